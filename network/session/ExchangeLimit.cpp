#include "network/session/ExchangeLimit.h"

#include <algorithm>

namespace zarle {

ExchangeLimit::ExchangeLimit() {
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] {
        const SocketSet silent = Spent();
        if (std::ranges::any_of(silent, [](bool b) { return b; }) && spent_) spent_(silent);
    });
}

void ExchangeLimit::Owe(const SocketSet& owed, int limitMs) {
    const qint64 now = clock_.elapsed();
    bool began = false;
    for (size_t i = 0; i < owed.size(); ++i) {
        if (owed[i] && !owed_[i]) {
            since_[i] = now;
            began = true;
        }
    }
    owed_ = owed;
    limitMs_ = limitMs;
    // The timer is left to run out when nobody owes any more: a wake that finds nobody owing does
    // nothing, and waits that come one after another do not set it again each time.
    if (!Running()) return;
    // A peer that begins to owe has the whole limit: an earlier wake finds that and sleeps on.
    if (began || !wake_.isActive()) Arm();
}

void ExchangeLimit::Rest() {
    owed_ = {};
    wake_.stop();
}

bool ExchangeLimit::Running() const {
    return std::ranges::any_of(owed_, [](bool b) { return b; });
}

void ExchangeLimit::Heard(int index) {
    if (index >= 0 && index < MaxSockets) heard_[static_cast<size_t>(index)] = clock_.elapsed();
}

qint64 ExchangeLimit::QuietMs(int index) const {
    const auto i = static_cast<size_t>(index);
    return clock_.elapsed() - std::max(since_[i], heard_[i]);
}

SocketSet ExchangeLimit::Spent() {
    SocketSet silent{};
    for (int i = 0; i < MaxSockets; ++i)
        silent[static_cast<size_t>(i)] = owed_[static_cast<size_t>(i)] && QuietMs(i) >= limitMs_;
    // A wake that came early must not leave the limit with nothing left to tell it.
    Arm(silent);
    return silent;
}

// The timer wakes when the next peer that owes, and is not told of already, runs out of time.
void ExchangeLimit::Arm(const SocketSet& told) {
    qint64 nextMs = -1;
    for (int i = 0; i < MaxSockets; ++i) {
        if (!owed_[static_cast<size_t>(i)] || told[static_cast<size_t>(i)]) continue;
        const qint64 leftMs = std::max<qint64>(0, limitMs_ - QuietMs(i));
        if (nextMs < 0 || leftMs < nextMs) nextMs = leftMs;
    }
    if (nextMs < 0) return;
    if (!wake_.isActive() || wake_.remainingTime() > nextMs) wake_.start(static_cast<int>(nextMs));
}

} // namespace zarle
