// The dispatcher's common part: a joiner's handshake to the host's lobby, the duplicate filter,
// then the host's or the remote's switch and the closing steps. A line that answers a wait is taken
// by it; a move or step of the seat on turn waits for that turn. What a line sets going plays out
// once it has been dealt with.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"
#include "network/session/OlderPeerTable.h"

#include "base/text/VbText.h"

namespace zarle {

void InternetSession::GetMessage(int index, const WireLine& w) {
    if (s_.IsHost != 0) {
        // A joiner's lines belong to its handshake until it has sat down.
        if (!lobby_.Seated(index)) {
            lobby_.JoinerLine(index, w);
            PlayOutSoon();
            return;
        }
        // Only the host ends a game (when one leaves or joins); a remote's "EG" means nothing to it.
        if (w.Code == NetEndGame) return;
        if (!HostLobby::SeatedMaySend(w.Code)) {
            ProtocolError(index, "a line that belongs to joining, from a player at the table");
            return;
        }
    }
    net_.NetState = static_cast<int16_t>(w.Code);
    if (s_.IsHost == 0 && w.Code == NetHello && !RemoteHelloCounted(w)) {
        net_.NetState = NetNone;
        return;
    }
    // A remote handles every "LO", and every "OK": the host's decision on a stalemate may follow
    // the end of a turn at once.
    const bool exempt = s_.IsHost == 0 && (w.Code == NetLayout || w.Code == NetTurnOver);
    if (index == lastSocket_ && !exempt && net_.NetState == net_.LastCmd[index] &&
        net_.NetState != NetGoodbye)
        return;
    lastSocket_ = index;
    if (s_.IsHost != 0 ? HostSwitch(index, w) : RemoteSwitch(w)) ClosingSteps(index);
    // What the line made due may run long (a deal, a card that flies): it plays out once this line
    // has been dealt with.
    PlayOutSoon();
}

// The host's hello counts once: a second one would change the table under the game in play.
bool InternetSession::RemoteHelloCounted(const WireLine& w) {
    if (std::exchange(hostSaidHello_, true)) return false;
    hostHello_.Stop();
    s_.HandSortOn = w.OldHello;
    net_.PeerVersion = w.Version;
    if (MultiplayerPeer(w.Version))
        net_.SeatMode = static_cast<int16_t>(w.SeatMode);
    else
        boxes_.Tell(TakeOlderPeersTable(s_, p_.Game, net_.PeerVersion), MbInformation,
                    "Playing older version.");
    return true;
}

void InternetSession::Answer(int index, const WireLine& w) {
    // A line of a game the host has ended, which crossed the host's line on the wire.
    if (s_.IsHost != 0 && lobby_.FromEndedGame(index)) return;
    const bool move = w.Code == NetPlay && !w.Arg.empty();
    // The mover's program owed its line to the turn played out here: the turn takes it.
    if (turn_.OwedBy(index)) return turn_.Keep(index, w);
    if (!move && waits_.Take(index, w.Code)) return;
    // An answer nobody awaits any more from a remote that is not on turn: a late one.
    const bool onTurn = s_.PTurn >= 2 && index == lobby_.SocketOfSeat(s_.PTurn - 1);
    if (!move && s_.IsHost != 0 && !onTurn) return;
    TurnLine(index, w);
}

void InternetSession::TurnLine(int index, const WireLine& w) {
    // A remote lags behind: the mover's lines may come before this side has begun its turn.
    const bool othersTurn = s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers;
    if (turn_.Active() || othersTurn || (turn_.OwnTurnEnding() && s_.PTurn == 1)) {
        turn_.Keep(index, w);
        return;
    }
    if (w.Code == NetPlay && !w.Arg.empty()) {
        // On this side's turn a move from elsewhere is out of place; it is told as such when this
        // side's own move goes out, or at once while that move awaits its answers. Without a game
        // nobody may move.
        if (s_.PTurn == 1 && !ExchangeUnderWay())
            turn_.Keep(index, w);
        else
            ProtocolError(index, MoveOutOfTurn);
        return;
    }
    // An "OK" from the host that nothing awaits yet is its decision on a stalemate that this side
    // has still to come to.
    if (s_.IsHost == 0 && w.Code == NetTurnOver) ++strayOks_;
}

void InternetSession::ClosingSteps(int index) {
    net_.LastCmd[index] = net_.NetState;
}

} // namespace zarle
