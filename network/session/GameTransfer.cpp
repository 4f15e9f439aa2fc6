// A whole game sent to every remote player (the host restored or restarted one).

#include "network/session/InternetSession.h"

#include "network/protocol/GameStateList.h"
#include "network/protocol/Messages.h"
#include "network/protocol/OldGameStateList.h"

#include "base/text/VbText.h"

namespace zarle {

// The layout goes first, which every remote's program answers; then the game, which each player
// takes up with the DEAL button: the host's player is not held meanwhile, but nobody moves until
// every remote has the game.
void InternetSession::SendRecover() {
    if (s_.IsHost == 0 || s_.NetMode == 0) return;
    const std::string waiting = "Waiting for opponent";
    Status(waiting);
    std::string notice;
    if (s_.RestartMode) {
        notice = "ZARLE: Host has restarted this game.";
    } else if (s_.SecureSave) {
        notice = "ZARLE: This is a secure saved game, saved as: " + s_.SaveDesc;
    } else {
        notice = "ZARLE: This is NOT a secure saved game.";
    }
    s_.SecureSave = false;
    Broadcast(SystemChatLine(notice), 0);

    std::string list;
    if (MultiplayerPeer(net_.PeerVersion)) {
        const InputHold exchange(p_.Waiter, true);
        const auto layout = SendLayout({});
        if (!layout || SitIn(*layout) != WaitEnd::Done) {
            p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
            return;
        }
        list = WriteGameStateList(s_);
    } else {
        const auto old = OldPeerGameStateList();
        if (!old) return;
        list = *old;
    }
    p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
    AwaitPeersThen({"RC " + list, NetGameState, PeerWait::By::Person, "WAITING for Opponent", waiting},
                   [this] { ResumeSentGame(); });
}

void InternetSession::ResumeSentGame() {
    Broadcast(ResumeTag, 0);
    p_.Board.ShowFrames(true);
    p_.Sound.PlayCardSound(CardSoundFlip);
    p_.Board.Redraw();
    net_.RecoverText.clear();
    if (s_.PTurn >= 2)
        p_.Game.ComputerTurn();
    else if (s_.PTurn == 1)
        p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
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
