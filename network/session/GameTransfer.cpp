// A whole game between the sides: the host sends it, a remote lays it out for its player.

#include "network/session/GameTransfer.h"

#include "network/protocol/GameStateList.h"
#include "network/protocol/Messages.h"
#include "network/protocol/OldGameStateList.h"

#include "base/text/VbText.h"
#include "engine/Rules.h"

namespace zarle {

void GameTransfer::Send() {
    // Only a host in a network game sends; otherwise the call returns before the status or chat
    // changes.
    if (s_.IsHost == 0 || s_.NetMode == 0) return;
    const std::string waiting = "Waiting for opponent";
    Status(waiting);
    std::string notice;
    // Restart wins over secure save. SecureSave is cleared after the notice, so a later send
    // without a new save says the game is not secure.
    if (s_.RestartMode) {
        notice = "ZARLE: Host has restarted this game.";
    } else if (s_.SecureSave) {
        notice = "ZARLE: This is a secure saved game, saved as: " + s_.SaveDesc;
    } else {
        notice = "ZARLE: This is NOT a secure saved game.";
    }
    s_.SecureSave = false;
    link_.Broadcast(link_.SystemChatLine(notice));
    // A seat in the middle of its turn keeps its piles in the working copy: they go into its record,
    // which the game sent is read from and which its turn takes up again when play resumes.
    if (s_.PTurn >= 2) p_.Game.StoreSeatAtPlay();

    std::string list;
    // A multiplayer peer gets the layout first. When that wait breaks off, the status message is
    // hidden and no game is sent. An older peer gets the older list, which may be refused.
    if (MultiplayerPeer(p_.Exchange.PeerVersion)) {
        if (!link_.LayOutTable()) {
            p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
            return;
        }
        list = WriteGameStateList(s_);
    } else {
        const auto old = OldPeerList();
        if (!old) return;
        list = *old;
    }
    // Picture7 slots 1..SlotCount stay disabled while the remotes take up the game. Resume enables
    // them again only on PTurn 1.
    p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
    link_.AwaitPeersThen({"RC " + list, NetGameState, PeerWait::By::Person, "WAITING for Opponent", waiting},
                         [this] { Resume(); });
}

void GameTransfer::Resume() {
    link_.Broadcast(ResumeTag);
    p_.Board.ShowFrames(true);
    p_.Sound.PlayCardSound(CardSoundFlip);
    p_.Board.Redraw();
    p_.Exchange.RecoverText.clear();
    // PTurn 2 or more hands play to ComputerTurn, and PTurn 1 gets its cards back. For PTurn 0,
    // the board is left as it is.
    if (s_.PTurn >= 2)
        p_.Game.ComputerTurn();
    else if (s_.PTurn == 1)
        p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
}

std::optional<std::string> GameTransfer::OldPeerList() {
    // A peer whose version reads 51 or lower gets the game with ShuffleApart, NoWildAce and
    // ForcedMask cleared.
    if (Val(p_.Exchange.PeerVersion) <= 51) {
        s_.ShuffleApart = false;
        s_.NoWildAce = false;
        s_.ForcedMask = 0;
    }
    auto list = WriteOldGameStateList(s_, p_.Exchange.PeerVersion);
    if (list) return list;
    p_.Box.MsgBox(
        "This saved game you are trying to send uses a custom number of Side cards. Your opponent is not "
        "playing with the current version of ZarleNET. This saved game cannot be sent.",
        MbCritical, "Opponent not current!");
    // The refused game is dropped: SideSizeM1 goes back to 19, the board is cleared and the rules
    // are refreshed.
    s_.SideSizeM1 = 19;
    p_.Game.ClearBoard();
    p_.Game.RulesRefresh();
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
    return std::nullopt;
}

bool GameTransfer::Receive(std::string_view list) {
    const SessionState& net = p_.Exchange;
    const auto game = MultiplayerPeer(net.PeerVersion)
                          ? ReadGameStateList(list, s_.NumPlayers == 2 ? 1 : net.SeatMode)
                          : ReadOldGameStateList(list, net.PeerVersion);
    // A list that fails to read, or that is for a different number of players, is rejected before
    // the board changes.
    if (!game || game->Game.NumPlayers != s_.NumPlayers) return false;
    // The counts are kept from before TakeReceivedGame, so ChangeLayout gets the previous values.
    // For example, 2 centers becoming 3 calls ChangeLayout(players, 2).
    const int players = s_.NumPlayers, centers = s_.NumCenters;
    p_.Game.ClearBoard();
    TakeReceivedGame(s_, *game);
    p_.Exchange.RecoverText.clear();
    if (s_.NumCenters != centers) p_.Game.ChangeLayout(players, centers);
    WhosOnFirst(s_);
    p_.Board.SetVisible({Ctl::ImgTurn1, 0}, s_.PTurn == 1);
    p_.Board.SetVisible({Ctl::ImgTurn2, 0}, s_.PTurn != 1);
    // This stays pending until the player takes the game up with the Deal button.
    netRestore_ = true;
    p_.Game.RulesRefresh();
    p_.Board.SetVisible({Ctl::ImgHold, 0}, true);
    Status("Click the Deal button to resume this game.");
    p_.Board.SetCaption({Ctl::Label9, StatusLine}, std::string(CRLF) + "HOST resumed a saved game.");
    // A peer older than FirstSecureSaveVersion cannot send a secure save, so the warning is shown.
    if (net.PeerVersion < FirstSecureSaveVersion) {
        p_.Board.SetCaption({Ctl::LabelPeek, 0}, "This is NOT a secure saved game.");
        p_.Board.SetVisible({Ctl::LabelPeek, 0}, true);
    }
    p_.Board.SetVisible({Ctl::Command2, 0}, true);
    p_.Game.Beep();
    return true;
}

void GameTransfer::Status(std::string_view text) {
    p_.Board.SetCaption({Ctl::StatusMsg, 0}, text);
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, true);
}

} // namespace zarle
