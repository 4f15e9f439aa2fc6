#pragma once
// A whole game between the sides. The host sends the game it restored or restarted to every remote
// player: the layout first, which every remote's program answers, then the game ("RC"), which each
// player takes up with the DEAL button; the host's player is not held meanwhile, but nobody moves
// until every remote has the game, and then the resume ("RS") lets play go on. A remote lays the
// game that arrived out on its board, where it waits for its player. Either way the transfer keeps
// whether such a game is under way.

#include "network/protocol/SessionState.h"
#include "network/session/SessionGamePort.h"

#include "engine/BoardPort.h"
#include "engine/GameState.h"
#include "engine/NeighbourPorts.h"
#include "engine/ServicePorts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarle {

// What the transfer asks of the session.
struct TransferLink {
    // The layout to every seated remote, sat in until each has answered: false when the wait broke
    // off.
    std::function<bool()> LayOutTable;
    // A line to every seated remote.
    std::function<void(std::string_view)> Broadcast;
    // This side's next chat line, marked as the system's.
    std::function<std::string(std::string_view)> SystemChatLine;
    std::function<void(const PeerWait&, std::function<void()>)> AwaitPeersThen;
};

struct TransferPorts {
    GameState& State;
    SessionState& Exchange;
    BoardPort& Board;
    MessageBoxPort& Box;
    SoundPort& Sound;
    SessionGamePort& Game;
};

class GameTransfer {
  public:
    GameTransfer(TransferPorts ports, TransferLink link)
        : s_(ports.State), p_(ports), link_(std::move(link)) {}

    // A whole game is under way: the host sends one, or one arrived at a remote and waits there to
    // be taken up.
    bool Pending() const { return netRestore_; }
    void SetPending(bool pending) { netRestore_ = pending; }

    // The host sends the game in play to every remote player and resumes it once they have all
    // taken it up.
    void Send();
    // A remote lays the host's game (the list after "RC") out on its board for its player to take
    // up; false when it does not add up.
    bool Receive(std::string_view list);

  private:
    // Once every remote has taken up the game sent: the resume, and play goes on.
    void Resume();
    // The older game-state list for a two-player peer; nothing when that peer cannot take the game
    // (it has been said why).
    std::optional<std::string> OldPeerList();
    void Status(std::string_view text);

    GameState& s_;
    TransferPorts p_;
    TransferLink link_;
    bool netRestore_ = false;
};

} // namespace zarle
