/*
 * One side of a network game, driven one step at a time. The constructor wires the fakes, session,
 * computer player and engine together and sets up a table for 2 to 4 players. Begin starts hosting
 * or joining. Step then seats the table, starts up to MaxGames games on the host, deals on a
 * remote when its Command2 button shows, and otherwise plays a simple move on its turn. When Step
 * returns false, the caller waits for network events.
 */
#include "fuzz/network_dispatch/DispatchSide.h"

#include "tests/support/engine/SimpleHuman.h"

namespace zarle::fuzzing {

// Members are built in declaration order, so Session gets game_ and opponents_ gets engine_ before
// those are constructed; only the references can be kept at that point.
DispatchSide::DispatchSide(bool host, int players, unsigned seed)
    : random_(seed),
      Session(SessionPorts{State, Profile, Exchange, board_, box_, sound_, waiter_, chat_, game_},
              MakeLinks()),
      opponents_(
          State, engine_,
          OpponentsPorts{board_, sound_, waiter_, random_, persistence_, Session, window_, timer_, &Session}),
      engine_(State, EnginePorts{board_, sound_, waiter_, box_, random_, opponents_, persistence_, Session}),
      game_(engine_, opponents_), host_(host) {
    State.PlayerName = host ? "Hal" : "Rita";
    State.NumPlayers = static_cast<int16_t>(players);
    // More than two players use four centre piles, two players use three.
    State.NumCenters = static_cast<int16_t>(players > 2 ? 4 : 3);
    State.DeckSize = static_cast<int16_t>(PackSize * players);
    State.SideSizeM1 = 19;
    State.MoveDelay = 0;
}

std::unique_ptr<SocketLinks> DispatchSide::MakeLinks() {
    auto links = std::make_unique<StandInLinks>();
    // Links keeps a raw pointer, while the session owns the links once the unique_ptr is handed
    // over.
    Links = links.get();
    return links;
}

std::string DispatchSide::Tail(size_t lines) const {
    const auto& all = log_.Lines();
    std::string out;
    // The start index drops to 0 when the transcript holds fewer lines than asked.
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) out += all[i] + "\n";
    return out;
}

void DispatchSide::Begin() {
    Session.SetLimits(SessionLimits{.HandshakeMs = HandshakeMs, .ExchangeMs = ExchangeMs});
    if (host_)
        Session.BeginHost(DefaultNetPort);
    else
        Session.BeginJoin("127.0.0.1", DefaultNetPort);
}

bool DispatchSide::Step() {
    GameState& s = State;
    if (s.NetMode == 0 || s.StopWait) return false;
    if (!playing_) {
        // The host waits until NetMode equals NumPlayers - 1; with 3 players that is 2.
        const bool seated = Session.Playing() && (!host_ || s.NetMode == s.NumPlayers - 1) &&
                            !Session.WaitingOnPeers();
        if (!seated) return false;
        playing_ = true;
        // Seating counts as a step, so the caller steps again without waiting.
        return true;
    }
    // A new game waits for the remotes' DEAL.
    if (host_ && s.PTurn == 0 && !s.GameBusy && !Session.WaitingOnPeers()) {
        // After MaxGames games the host has nothing more to start, and Finished can hold.
        if (gamesStarted_ == MaxGames) return false;
        ++gamesStarted_;
        engine_.Game_New();
        return true;
    }
    if (!host_ && board_.Visible["Command2"]) {
        // The flag is cleared before the click, so one showing of the button is clicked only once.
        board_.Visible["Command2"] = false;
        engine_.Command2_Click();
        return true;
    }
    return s.PTurn == 1 && !s.GameBusy && testing::PlaySimpleMove(s, engine_);
}

} // namespace zarle::fuzzing
