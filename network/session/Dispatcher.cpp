// The dispatcher's common part: the hello's count, the duplicate filter, then the host's or the
// remote's switch and the closing steps. A line that answers a wait is taken by it; a move or step
// of the seat on turn waits for that turn.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"

#include "base/text/VbText.h"

namespace zarle {

// Each socket's hello counts once: a second one would change the table under the game in play.
// On the host the version of every joiner after the first must allow more than two players.
bool InternetSession::HelloCounted(int index, const WireLine& w) {
    if (table_.Players[index].Phase >= JoinPhase::HelloParked) return false;
    if (s_.IsHost != 0 && table_.AnswerUnderWay()) {
        // The joiner is not to blame for the wait: its limit starts again once its answer is taken.
        table_.ParkedHello[index] = w;
        table_.Players[index].Phase = JoinPhase::HelloParked;
        table_.Handshake[index].Stop();
        return false;
    }
    // A joiner that has said hello is told why it cannot join.
    if (s_.IsHost != 0) {
        if (const std::string why = RefusalReason(index); !why.empty()) {
            RefuseJoiner(index, why, true);
            return false;
        }
    }
    table_.Players[index].Phase = JoinPhase::HelloAnswered;
    s_.HandSortOn = w.OldHello;
    if (s_.IsHost == 0) {
        net_.PeerVersion = w.Version;
        if (MultiplayerPeer(w.Version))
            net_.SeatMode = static_cast<int16_t>(w.SeatMode);
        else
            PlayOlderPeer(0);
        return true;
    }
    if (s_.NetMode == 99) s_.NetMode = 0;
    ++s_.NetMode;
    if (s_.NetMode == 1) {
        net_.PeerVersion = w.Version;
    } else if (!MultiplayerPeer(net_.PeerVersion)) {
        return false;
    }
    if (MultiplayerPeer(w.Version)) return true;
    if (s_.NetMode > 1) {
        --s_.NetMode;
        NetRejectBusy(index);
        TellRefusal("An opponent tried to join this game who is not using ZarleNET Multiplayer. They cannot "
                    "join this game.",
                    MbCritical, "Connection Request Denied");
        return false;
    }
    return PlayOlderPeer(index);
}

// The peer plays an older version: two players, three centers, and its rules. On the host the
// table is kept as it was until the joiner sits down.
bool InternetSession::PlayOlderPeer(int index) {
    std::string text = "Your opponent does not have the lastest version of ZarleNET." + std::string(CRLF) +
                       "Not all online game features are available.";
    if (s_.IsHost != 0)
        table_.Before = HostTable::TableBefore{index,         s_.NumPlayers, s_.NumCenters, s_.DeckSize,
                                               s_.SideSizeM1, s_.ForcedMask, s_.NoWildAce};
    if (s_.NumPlayers != 2 || s_.NumCenters != 3) {
        const int players = s_.NumPlayers, centers = s_.NumCenters;
        s_.NumPlayers = 2;
        s_.NumCenters = 3;
        s_.DeckSize = 104;
        p_.Game.ChangeLayout(players, centers);
    }
    if (Val(net_.PeerVersion) < 52) {
        text += std::string(CRLF) + std::string(CRLF) + "Only House Rules are in effect.";
        s_.SideSizeM1 = 19;
        s_.ForcedMask = 0;
        s_.NoWildAce = false;
    }
    if (s_.IsHost == 0) {
        Box(text, MbInformation, "Playing older version.");
        return true;
    }
    return AskAboutJoiner(index, [&] { Box(text, MbInformation, "Playing older version."); });
}

// On the host a joiner's handshake goes hello, then name; a line out of that order is refused on
// its own socket and changes nothing else.
bool InternetSession::InOrder(int index, int code) const {
    if (s_.IsHost == 0) return true;
    // A parked answer is taken up by NextJoiner; until then the joiner has nothing to say.
    switch (table_.Players[index].Phase) {
    case JoinPhase::Seated: return true;
    case JoinPhase::HelloSent: return code == NetHello;
    case JoinPhase::HelloAnswered: return code == NetName;
    default: return false;
    }
}

void InternetSession::GetMessage(int index, const WireLine& w) {
    // Only the host ends a game (when one leaves or joins); a remote's "EG" means nothing to it.
    if (s_.IsHost != 0 && w.Code == NetEndGame) return;
    if (!InOrder(index, w.Code)) return;
    net_.NetState = static_cast<int16_t>(w.Code);
    if (w.Code == NetHello && !HelloCounted(index, w)) {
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
    // What the line made due may run long (a deal, a card that flies): the closing steps are done
    // by then.
    PlayOut();
}

void InternetSession::Answer(int index, const WireLine& w) {
    // A line of a game the host has ended, which crossed the host's line on the wire.
    if (s_.IsHost != 0 && table_.Players[index].PastGame) return;
    const bool move = w.Code == NetPlay && !w.Arg.empty();
    if (!move && waits_.Take(index, w.Code)) return;
    // An answer nobody awaits any more from a remote that is not on turn: a late one.
    const bool onTurn = s_.PTurn >= 2 && index == SocketIndexOfSeat(s_.PTurn - 1);
    if (!move && s_.IsHost != 0 && !onTurn) return;
    TurnLine(index, w);
}

void InternetSession::TurnLine(int index, const WireLine& w) {
    // A remote lags behind: the mover's lines may come before this side has begun its turn.
    const bool othersTurn = s_.PTurn >= 2 && s_.PTurn <= s_.NumPlayers;
    if (turn_.Active() || othersTurn || (turn_.OwnTurnEnding && s_.PTurn == 1)) {
        turn_.Lines.push_back({index, w});
        return;
    }
    if (w.Code == NetPlay && !w.Arg.empty()) {
        // On this side's turn a move from elsewhere is out of place; it is told as such when this
        // side's own move goes out, or at once while that move awaits its answers. Without a game
        // nobody may move.
        if (s_.PTurn == 1 && !waits_.ExchangeUnderWay())
            turn_.Lines.push_back({index, w});
        else
            ProtocolError(index, NotOnTurn);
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
