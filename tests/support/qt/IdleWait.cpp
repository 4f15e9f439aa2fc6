#include "tests/support/qt/IdleWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace zarle::testing {

bool RunUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        // Sleeps as the program's idle loop does; the timer wakes it to look at the clock.
        QTimer wake;
        wake.start(20);
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Settle() {
    RunUntil([] { return false; }, 100);
}

} // namespace zarle::testing
