#pragma once
// The session's waits on its peers. Each says which line it awaits from which connections and
// whether their program or their player owes it, and ends once every one has come or the wait
// broke off; the lines are taken as they arrive, whatever event loop runs then. A wait that a
// caller does not sit in has a continuation, which becomes due once the wait is done and runs when
// the session hands on what is due: once the line that did it has been dealt with, before the next.
//
// While a peer's program owes a line, a limit counts for that peer from the last line heard from
// it; a wait that lasts a few seconds says whom the game waits for.

#include "engine/NeighbourPorts.h"
#include "network/session/ExchangeLimit.h"
#include "network/session/SessionSockets.h"

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <list>
#include <optional>

namespace zarle {

struct PeerWaitHooks {
    // How long a peer's program has to answer.
    std::function<int()> LimitMs;
    // The limit passed with nothing heard from these connections while they owed their program's
    // line.
    std::function<void(const SocketSet& silent)> Silent;
    // A wait has lasted a few seconds: the message line names those it still waits for.
    std::function<void(const SocketSet& owed)> StillWaiting;
    // A wait's own marks go up as it opens and come down as it ends.
    std::function<void(const PeerWait& wait, bool shown)> Marks;
};

class PeerWaits {
  public:
    explicit PeerWaits(PeerWaitHooks hooks);

    // After this long a wait says whom it waits for.
    void SetNoticeMs(int milliseconds) { noticeMs_ = milliseconds; }

    // A wait for `wait.Answer` from each connection in `owed`. With `then` it runs on its own and is
    // forgotten once ended; without, its owner reads its end and closes it.
    int Open(const PeerWait& wait, const SocketSet& owed, std::function<void()> then = {});
    // How the wait ended, nothing while it is open; a wait that is gone has been aborted.
    std::optional<WaitEnd> End(int id) const;
    // Reads an owned wait's end and forgets the wait; one that has not ended ends as aborted.
    WaitEnd Close(int id);
    // The line `code` arrived from connection `index`: true when an open wait took it.
    bool Take(int index, int code);
    // Something arrived from the peer on `index`: it is not silent.
    void Heard(int index) { limit_.Heard(index); }
    // Every open wait ends so; continuations that are due but have not run yet are dropped.
    void EndAll(WaitEnd how);
    // Any wait is open, or a continuation is due.
    bool Waiting() const;
    // Runs the continuations that are due, oldest first, unless every wait ended since.
    void RunDue();
    bool AnyDue() const { return !due_.empty(); }
    // `then` is due at once, as a continuation is.
    void Defer(std::function<void()> then) { due_.push_back({std::move(then), generation_}); }

  private:
    struct Open_ {
        int Id = 0;
        PeerWait What;
        SocketSet Owed{};
        std::optional<WaitEnd> End;
        std::function<void()> Then;
        bool OnItsOwn = false; // nobody owns it: it has a continuation
        qint64 OpenedMs = 0;
    };

    void Finish(Open_& wait, WaitEnd how);
    void Forget();
    // The limit counts for the peers whose program owes a line.
    void UpdateLimit();
    const Open_* Latest() const;
    void Notice();

    PeerWaitHooks hooks_;
    std::list<Open_> waits_;
    int nextId_ = 1;
    // Bumped whenever every wait ends: a continuation due from before runs no more.
    int generation_ = 0;
    struct Due {
        std::function<void()> Then;
        int Generation = 0;
    };
    std::deque<Due> due_;
    ExchangeLimit limit_;
    QElapsedTimer clock_;
    QTimer notice_;
    int noticeMs_ = 3000;
};

} // namespace zarle
