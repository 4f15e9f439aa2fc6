// A whole game sent to every remote player (the host restored or restarted one).

#include "network/session/InternetSession.h"

#include "network/protocol/GameStateList.h"
#include "network/protocol/Messages.h"
#include "network/protocol/OldGameStateList.h"

#include "base/text/VbText.h"

namespace zarle {

void InternetSession::SendRecover() {
    if (s_.IsHost == 0 || s_.NetMode == 0) return;
    if (!TransferGame()) return;
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    p_.Board.ShowFrames(true);
    p_.Sound.PlayCardSound(CardSoundFlip);
    p_.Board.Redraw();
    net_.RecoverText.clear();
    Label(PromptLine, "");
    if (s_.PTurn >= 2)
        p_.Game.ComputerTurn();
    else if (s_.PTurn == 1)
        p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
}

// The player's keys and clicks wait until every remote has the game: a new game begun meanwhile
// would break into the transfer.
bool InternetSession::TransferGame() {
    const InputHold exchange(p_.Waiter, true);
    Status("Waiting for opponent");
    ++net_.ChatSeqOut;
    std::string notice;
    if (s_.RestartMode) {
        notice = "ZARLE: Host has restarted this game.";
    } else if (s_.SecureSave) {
        notice = "ZARLE: This is a secure saved game, saved as: " + s_.SaveDesc;
    } else {
        notice = "ZARLE: This is NOT a secure saved game.";
    }
    s_.SecureSave = false;
    // Peers from "74" on take it as a system line.
    NetBroadcast(ChatLine(net_.ChatSeqOut, (Val(net_.PeerVersion) >= 74 ? "$-" : "") + notice), 0);

    // A remote leaving ends the game ("EG"); the waits, which would no longer sleep, end with it.
    const auto broken = [this] {
        return s_.NetMode == 0 || s_.StopWait || net_.NetState == NetGoodbye || net_.NetState == NetEndGame;
    };
    if (MultiplayerPeer(net_.PeerVersion)) {
        const PeerExchange layout(*this);
        SendLayout();
        while (!(net_.NetState == NetLayout && net_.AckCount == s_.NumPlayers)) {
            if (broken()) return false;
            NetWaitReply(0);
        }
        net_.RecoverText = "RC " + WriteGameStateList(s_);
    } else {
        const auto list = OldPeerGameStateList();
        if (!list) return false;
        net_.RecoverText = "RC " + *list;
    }
    net_.AckCount = 1;
    acked_ = {};
    NetBroadcast(net_.RecoverText, 0);
    Label(PromptLine, "WAITING for Opponent");
    while (!(net_.NetState == NetGameState && net_.AckCount == s_.NumPlayers)) {
        if (broken()) return false;
        NetWaitReply(0);
    }
    NetBroadcast(ResumeTag, 0);
    return true;
}

std::optional<std::string> InternetSession::OldPeerGameStateList() {
    if (Val(net_.PeerVersion) <= 51) {
        s_.ShuffleApart = false;
        s_.NoWildAce = false;
        s_.ForcedMask = 0;
    }
    auto list = WriteOldGameStateList(s_, net_.PeerVersion);
    if (list) return list;
    Box("This saved game you are trying to send uses a custom number of Side cards. Your opponent is not "
        "playing with the current version of ZarleNET. This saved game cannot be sent.",
        MbCritical, "Opponent not current!");
    s_.SideSizeM1 = 19;
    p_.Game.ClearBoard();
    p_.Game.RulesRefresh();
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    return std::nullopt;
}

} // namespace zarle
