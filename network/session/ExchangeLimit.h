#pragma once
// How long each peer whose program owes this side a line has been silent. A peer counts from the
// moment it began to owe, or from the last line heard from it, whichever is later: one that keeps
// talking keeps only itself from being taken as silent. A timer tells once some peer that owes has
// been silent for the whole limit, whatever event loop runs then.

#include "network/session/SessionSockets.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace zarle {

class ExchangeLimit {
  public:
    ExchangeLimit();
    // Called from the event loop with the peers that owed a line through the whole limit.
    void OnSpent(std::function<void(const SocketSet& silent)> spent) { spent_ = std::move(spent); }
    // The peers that owe a line now, and the limit they have; nobody: the limit rests (its timer may
    // still wake, to find nobody owing).
    void Owe(const SocketSet& owed, int limitMs);
    bool Running() const;
    // Nobody owes anything and the timer stops.
    void Rest();
    // Something arrived from the peer on `index`: it is not silent.
    void Heard(int index);
    // The peers that have owed a line through the whole limit. Until one has, the timer stays armed
    // for the time that is left.
    SocketSet Spent();

  private:
    qint64 QuietMs(int index) const;
    void Arm(const SocketSet& told = {});

    QElapsedTimer clock_;
    SocketSet owed_{};
    // When each peer began to owe, and when it was last heard from, on clock_.
    std::array<qint64, MaxSockets> since_{};
    std::array<qint64, MaxSockets> heard_{};
    int limitMs_ = 0;
    QTimer wake_;
    std::function<void(const SocketSet&)> spent_;
};

} // namespace zarle
