// The host's side of the dispatcher: joiners' hellos and names, the remotes' acknowledgements and
// a remote leaving.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"
#include "network/scores/PeerName.h"

#include "base/text/VbText.h"

#include <algorithm>

namespace zarle {

bool InternetSession::HostSwitch(int index, const WireLine& w) {
    switch (net_.NetState) {
    case NetHello:
        NetSend(NameLine(s_.PlayerName), index);
        if (s_.HandSortOn)
            Box("Your opponent is playing with an old version of ZarleNET. Not all features will be "
                "available.",
                MbExclamation, "ZarleNET");
        return true;
    case NetName: return HostName(index, w);
    case NetNewGame:
        CountAck(index);
        Label(PromptLine, "");
        net_.ReplyFlag = true;
        return true;
    case NetDeck: CountAck(index); return true;
    case NetFirstTurn:
        CountAck(index);
        Label(PromptLine, " ");
        return true;
    case NetGoodbye: HostLost(index); return true;
    case NetGameState:
        CountAck(index);
        net_.ReplyFlag = true;
        return true;
    case NetLayout:
        net_.LastCmd[index] = NetNone;
        CountAck(index);
        net_.ReplyFlag = true;
        return false;
    default: return true;
    }
}

bool InternetSession::HostName(int index, const WireLine& w) {
    // The joiner has answered in time; the host's own answer may take as long as the player likes.
    handshakeLimit_[index].Stop();
    const std::string name = ArrivingPeerName(w.Arg);
    if (const std::string why = RefusalReason(index); !why.empty()) {
        // Every seat is taken (the table was made smaller meanwhile): the joiner is told so
        // instead of waiting for an answer.
        --s_.NetMode;
        net_.NetState = net_.LastCmd[index];
        RefuseJoiner(index, why);
        return false;
    }
    if (s_.NetMode > 1 && p_.Box.MsgBox(name + " has requested to join this game. Accept the request?",
                                        MbYesNo, "New opponent joining") != AnswerYes) {
        NetRejectBusy(index);
        net_.LastCmd[index] = net_.NetState;
        --s_.NetMode;
        return false;
    }
    // The joiner may have gone while the question was open.
    if (players_[index].Phase != JoinPhase::HelloAnswered) return false;
    if (s_.NetMode <= 1) p_.Sound.PlayResource(SoundId::Notice, SoundPlay::Async);
    Label(CommentLine, name + " has joined the game.");
    chat_->SystemLine(name + " has joined the game.");
    int seat = players_[index].Seat;
    if (s_.NetMode == index) {
        seat = index;
    } else {
        for (int s = 3; s >= 1; --s) {
            bool held = false;
            for (int i = 1; i <= 3; ++i) held = held || players_[i].Seat == s;
            if (!held) seat = s;
        }
    }
    players_[index].Seat = seat;
    if (seat == 1) {
        s_.OppName1 = name;
        s_.SeatRec1.Name = name;
    }
    players_[index].Name = name;
    players_[index].Phase = JoinPhase::Seated;
    NextJoinerLater();
    if (!MultiplayerPeer(net_.PeerVersion)) {
        LookUpAvatar(s_.SeatRec1);
        NetSend("GS", 1);
        p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
        p_.Game.NameCaptions();
        return true;
    }
    if (seat == 2) s_.SeatRec2.Name = name;
    if (seat == 3) s_.SeatRec3.Name = name;
    NetAssignSeats();
    SendLayout();
    ShowGameInfo();
    if (s_.WorkSideCount != 0 || s_.SideCount != 0) {
        p_.Game.ClearBoard();
        NetBroadcast("EG", index);
        // The game in play has ended: a deal or a turn under way stops waiting, as when one leaves.
        net_.NetState = NetEndGame;
    }
    p_.Game.NameCaptions();
    return true;
}

int InternetSession::Joined(JoinPhase from) const {
    return static_cast<int>(std::ranges::count_if(players_.begin() + 1, players_.end(),
                                                  [from](const NetPlayerRec& p) { return p.Phase >= from; }));
}

// A seated remote has left (why: "" when it quit or its connection was lost). The others are told
// the game has ended; with nobody left the network game ends here too.
void InternetSession::HostLost(int index, const std::string& why) {
    const std::string name = players_[index].Name;
    sockets_.Close(index);
    handshakeLimit_[index].Stop();
    players_[index] = NetPlayerRec{};
    net_.LastCmd[index] = NetEndGame;
    // A move of the remote's that waited goes with it.
    if (pendingMoveSocket_ == index) pendingMove_ = false;
    // With nobody left the network game ends once the host has been told: nobody joins meanwhile.
    const bool last = Joined(JoinPhase::Seated) == 0;
    if (last)
        phase_ = Phase::Leaving;
    else
        s_.NetMode = static_cast<int16_t>(Joined(JoinPhase::HelloAnswered));
    const std::string text = why.empty() ? name + " quit the game." : why;
    Label(StatusLine, text);
    chat_->SystemLine(text);
    if (last) TurnAwayJoiners();
    if (s_.PTurn == 0) Box(text, MbCritical, "ZarleNET");
    AskSaveEndedGame();
    net_.NetState = NetEndGame;
    net_.AckCount = s_.NumPlayers;
    if (last) {
        NetCleanUp();
        s_.IsHost = 0;
        net_.ReplyFlag = true;
        if (!why.empty()) Label(StatusLine, text);
    } else {
        p_.Game.ClearBoard();
        NetBroadcast("EG", index);
        p_.Waiter.Wait(0.5f);
    }
    net_.AckCount = s_.NumPlayers;
}

} // namespace zarle
