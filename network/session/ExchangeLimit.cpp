#include "network/session/ExchangeLimit.h"

namespace zarle {

void ExchangeLimit::Begin(int milliseconds) {
    if (depth_++ > 0) return;
    limitMs_ = milliseconds;
    wake_.setSingleShot(true);
    Restart();
}

void ExchangeLimit::End() {
    if (depth_ == 0 || --depth_ > 0) return;
    wake_.stop();
}

void ExchangeLimit::Heard() {
    if (depth_ > 0) Restart();
}

bool ExchangeLimit::Spent() const {
    return depth_ > 0 && quiet_.elapsed() >= limitMs_;
}

void ExchangeLimit::Restart() {
    quiet_.start();
    // The timeout only wakes the wait; the wait itself looks at Spent.
    wake_.start(limitMs_);
}

} // namespace zarle
