#include "network/session/ExchangeLimit.h"

namespace zarle {

ExchangeLimit::ExchangeLimit() {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] {
        if (Spent() && spent_) spent_();
    });
}

void ExchangeLimit::Begin(int milliseconds) {
    if (depth_++ > 0) return;
    limitMs_ = milliseconds;
    Restart();
}

void ExchangeLimit::End() {
    if (depth_ == 0 || --depth_ > 0) return;
    wake_.stop();
}

void ExchangeLimit::Heard() {
    if (depth_ > 0) Restart();
}

bool ExchangeLimit::Spent() {
    if (depth_ == 0) return false;
    const qint64 leftMs = limitMs_ - quiet_.elapsed();
    if (leftMs <= 0) return true;
    // A wake that came early must not leave the limit with nothing left to tell it.
    if (!wake_.isActive()) wake_.start(static_cast<int>(leftMs));
    return false;
}

void ExchangeLimit::Restart() {
    quiet_.start();
    wake_.start(limitMs_);
}

} // namespace zarle
