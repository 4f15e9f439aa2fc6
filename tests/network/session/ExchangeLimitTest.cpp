// The limit on a wait for a peer's answer: a wait that sleeps until something happens is woken
// once the limit is spent, however early the system's timer wakes it.
#include "network/session/ExchangeLimit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace zarle {
namespace {

constexpr int LimitMs = 300;

TEST(ExchangeLimitTest, ASleepingWaitSeesTheLimitSpentSoonAfterItIs) {
    for (int round = 0; round < 8; ++round) {
        ExchangeLimit limit;
        QElapsedTimer waited;
        waited.start();
        limit.Begin(LimitMs);
        // Nothing else happens meanwhile: only the limit's own timer can wake this sleep. A
        // last-resort timer ends a sleep that nothing woke, so the case fails instead of hanging.
        QTimer lastResort;
        lastResort.start(10 * LimitMs);
        while (!limit.Spent() && waited.elapsed() < 10 * LimitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        EXPECT_GE(waited.elapsed(), LimitMs) << "round " << round;
        EXPECT_LT(waited.elapsed(), 2 * LimitMs) << "round " << round << ": the wait slept on";
        limit.End();
    }
}

} // namespace
} // namespace zarle
