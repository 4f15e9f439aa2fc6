/*
 * Watch must run before Start, since Start reads unreadMs_ and Check calls expired_.
 */
#include "network/session/HandshakeLimit.h"

namespace zarle {

void HandshakeLimit::Watch(std::function<qint64()> unreadMs, std::function<void()> expired) {
    unreadMs_ = std::move(unreadMs);
    expired_ = std::move(expired);
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Check(); });
}

void HandshakeLimit::Start(int milliseconds) {
    limitMs_ = milliseconds;
    since_.start();
    unreadAtStart_ = unreadMs_();
    timer_.start(milliseconds);
}

void HandshakeLimit::Stop() {
    timer_.stop();
}

void HandshakeLimit::Check() {
    // Example: with a 5000 ms limit, 6000 ms elapsed and 2000 ms newly unread, readable is 4000,
    // so the timer is rearmed for 1000 ms.
    const qint64 readable = since_.elapsed() - (unreadMs_() - unreadAtStart_);
    if (readable < limitMs_) {
        timer_.start(static_cast<int>(limitMs_ - readable));
        return;
    }
    expired_();
}

} // namespace zarle
