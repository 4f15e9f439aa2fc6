// The host's side of the dispatcher: joiners' hellos and names, the remotes' answers, and a remote
// leaving.

#include "network/session/InternetSession.h"

#include "network/protocol/Messages.h"
#include "network/scores/PeerName.h"

#include "base/text/VbText.h"

#include <algorithm>

namespace zarle {

bool InternetSession::HostSwitch(int index, const WireLine& w) {
    switch (w.Code) {
    case NetHello:
        NetSend(NameLine(s_.PlayerName), index);
        if (s_.HandSortOn)
            return AskAboutJoiner(index, [this] {
                Box("Your opponent is playing with an old version of ZarleNET. Not all features will be "
                    "available.",
                    MbExclamation, "ZarleNET");
            });
        return true;
    case NetName: return HostName(index, w);
    case NetGoodbye: HostLost(index, closingReason_[static_cast<size_t>(index)]); return true;
    case NetNewGame:
    case NetGameState:
    case NetLayout:
        // The remote has taken up what the host began last: its lines are of the new game now.
        if (w.Code == table_.Players[index].PastGameAnswer) table_.Players[index].PastGame = false;
        waits_.Take(index, w.Code);
        if (w.Code != NetLayout) return true;
        // The next "LO" of this remote is no repeat.
        net_.LastCmd[index] = NetNone;
        return false;
    case NetDeck:
    case NetFirstTurn: waits_.Take(index, w.Code); return true;
    case NetPlay:
    case NetStep:
    case NetTurnOver: Answer(index, w); return true;
    default: return true;
    }
}

bool InternetSession::AskAboutJoiner(int index, const std::function<void()>& ask) {
    // The joiner waits for the host's player, who is not to be hurried.
    table_.Handshake[index].Stop();
    ask();
    if (table_.Players[index].Phase != JoinPhase::HelloAnswered) return false;
    table_.Handshake[index].Start(limits_.HandshakeMs);
    return true;
}

bool InternetSession::HostName(int index, const WireLine& w) {
    // The joiner has answered in time; the host's own answer may take as long as the player likes.
    table_.Handshake[index].Stop();
    const std::string name = ArrivingPeerName(w.Arg);
    if (const std::string why = RefusalReason(index); !why.empty()) {
        // Every seat is taken (the table was made smaller meanwhile): the joiner is told so
        // instead of waiting for an answer.
        --s_.NetMode;
        net_.NetState = net_.LastCmd[index];
        RefuseJoiner(index, why, true);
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
    if (table_.Players[index].Phase != JoinPhase::HelloAnswered) {
        Label(CommentLine, name + " left before joining the game.");
        chat_->SystemLine(name + " left before joining the game.");
        return false;
    }
    if (s_.NetMode <= 1) p_.Sound.PlayResource(SoundId::Notice, SoundPlay::Async);
    Label(CommentLine, name + " has joined the game.");
    chat_->SystemLine(name + " has joined the game.");
    int seat = table_.Players[index].Seat;
    if (s_.NetMode == index) {
        seat = index;
    } else {
        for (int s = 3; s >= 1; --s) {
            bool held = false;
            for (int i = 1; i <= 3; ++i) held = held || table_.Players[i].Seat == s;
            if (!held) seat = s;
        }
    }
    table_.Players[index].Seat = seat;
    if (seat == 1) {
        s_.OppName1 = name;
        s_.SeatRec1.Name = name;
    }
    table_.Players[index].Name = name;
    table_.Players[index].Phase = JoinPhase::Seated;
    // The table an older joiner made is the table now.
    table_.Before.reset();
    NextJoinerLater();
    if (!MultiplayerPeer(net_.PeerVersion)) {
        LookUpAvatar(s_.SeatRec1);
        // The first game begins once the joiner has answered it.
        SocketSet joiner{};
        joiner[static_cast<size_t>(index)] = true;
        waits_.Open({"", NetNewGame}, joiner, [this] { BeginPlayLater(); });
        NetSend("GS", index);
        p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
        p_.Game.NameCaptions();
        return true;
    }
    if (seat == 2) s_.SeatRec2.Name = name;
    if (seat == 3) s_.SeatRec3.Name = name;
    const bool gameInPlay = s_.WorkSideCount != 0 || s_.SideCount != 0;
    NetAssignSeats();
    // Play begins once the first joiner has the table.
    SendLayout([this] { BeginPlayLater(); });
    ShowGameInfo();
    if (gameInPlay) {
        p_.Game.ClearBoard();
        Broadcast(EndGameTag, index);
    }
    p_.Game.NameCaptions();
    return true;
}

// A seated remote has left (why: "" when it quit or its connection was lost). The others are told
// the game has ended before the host's player is asked anything; with nobody left the network game
// ends here too.
void InternetSession::HostLost(int index, const std::string& why) {
    const std::string name = table_.Players[index].Name;
    sockets_.Close(index);
    table_.Handshake[index].Stop();
    table_.Players[index] = NetPlayerRec{};
    net_.LastCmd[index] = NetEndGame;
    // With nobody left the network game ends once the host has been told: nobody joins meanwhile.
    const bool last = table_.Joined(JoinPhase::Seated) == 0;
    const std::string text = why.empty() ? name + " quit the game." : why;
    if (last) {
        phase_ = Phase::Leaving;
        GameOver(EndGameTag);
        TurnAwayJoiners();
    } else {
        s_.NetMode = static_cast<int16_t>(table_.Joined(JoinPhase::HelloAnswered));
        NetBroadcast(EndGameTag, index);
    }
    Label(StatusLine, text);
    chat_->SystemLine(text);
    if (s_.PTurn == 0) p_.Box.Notice(text, MbCritical, "ZarleNET", {});
    AskSaveEndedGame();
    // Another remote may have left while the player was asked, and the network game ended with it.
    if (s_.NetMode == 0 && !last) return;
    if (last) {
        NetCleanUp();
        s_.IsHost = 0;
        if (!why.empty()) Label(StatusLine, text);
        return;
    }
    p_.Game.ClearBoard();
    p_.Waiter.Wait(0.5f);
}

} // namespace zarle
