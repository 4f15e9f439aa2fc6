// The first deal of the hands, the announcement of who goes first, and the Deal button.

#include "engine/Engine.h"
#include "engine/Rules.h"
#include "engine/SeatPictures.h"

#include "base/text/VbText.h"

namespace zarle {

// Takes the stock's top card (Deck position StockCount), puts it into the given slot, blanks that
// stock position and shortens the stock by one. With an empty stock the slot keeps what it had and
// nothing flies. The wait after each card is 0.02 s in mode 3, otherwise half of MoveDelay (0.25 s
// at the default 0.5).
void Engine::DealCardAnimated(Pics pics, SlotRow& cards, int slot, int mode) {
    if (s_.StockCount < 1) return;
    s_.DealPos = true;
    const CardRec card = s_.Deck.CardAt(s_.StockCount);
    cards[slot] = card;
    // The position is blanked so that the Deck holds only cards still in the stock, and StockCount
    // stays the top of what is left.
    s_.Deck.SetCard(s_.StockCount, CardRec{});
    --s_.StockCount;
    // Only a card dealt face up is seen: the other seats' hands come as backs.
    const bool faceUp = s_.PeekOn || pics == Pics::Picture7;
    if (faceUp) s_.Deck.MarkSeen(card);
    // A face-down card flies with id 0, so the board shows a back.
    p_.Board.DealCardFlight(pics, slot, faceUp ? card.Id : 0, mode);
    s_.DealPos = false;
    if (p_.Board.IsFormLoaded("frmCounter")) p_.Board.CounterUpdate();
    Wait(mode == 3 ? 0.02f : s_.MoveDelay / 2);
}

// Seat 1 is the human's own row; seats 2..4 use their SeatRecord slots, which Seat maps as 2 to
// SeatRec1, 3 to SeatRec2 and 4 to SeatRec3.
SlotRow& Engine::SlotsOfSeat(int seat) {
    return seat == 1 ? s_.PlayerCards : s_.Seat(seat).Slots;
}

void Engine::Deal_All() {
    // The hands are dealt round by round (slot 2 for every seat, then slot 3, and so on), each
    // round in the host's seat order mapped to this side's seats. Every side therefore hands out
    // the stock top in the same order. With two players this takes 10 cards off the stock.
    for (int slot = 2; slot <= 6; ++slot) {
        for (int hostSeat = 1; hostSeat <= s_.NumPlayers; ++hostSeat) {
            const int seat = LocalSeatOfHostSeat(s_, p_.Net.SeatMode(), hostSeat);
            DealCardAnimated(SeatPics(seat), SlotsOfSeat(seat), slot, CardSoundFirstDeal);
        }
    }
}

void Engine::ShowSideStacks() {
    // i walks the human's frames down from 25 and j the second seat's from 50, one frame per side
    // card but the top. With SideSizeM1 19 this shows frames 25..7 and 50..32, and when shown,
    // 75..57 for seat 3 and 100..82 for seat 4.
    for (int i = FramesPerSeat, j = 2 * FramesPerSeat; i >= FramesPerSeat + 1 - s_.SideSizeM1; --i, --j) {
        Show(Ctl::Stack, i, true);
        Show(Ctl::Stack, j, true);
        if (s_.Seat3Shown) Show(Ctl::Stack, j + FramesPerSeat, true);
        if (s_.Seat4Shown) Show(Ctl::Stack, j + 2 * FramesPerSeat, true);
    }
}

// Turns up the side tops, deals the hands while input is held, saves, and then starts whichever
// seat PTurn names. GameBusy stays set until that start is done or StopWait breaks off.
void Engine::GoDeal() {
    s_.GameBusy = true;
    // A notice from an earlier game is dropped, so TurnBegins cannot clear a comment line it no
    // longer owns.
    firstTurnNotice_.clear();
    Caption(Ctl::Label9, StatusLine, " ");
    if (Local()) Caption(Ctl::Label9, CommentLine, " ");
    PlaySound(SoundId::Deal);
    ShowSideStacks();

    // Each seat's side top (slot 1) goes face up and is marked seen. Seats beyond NumPlayers are
    // skipped.
    for (int seat : {2, 1, 3, 4}) {
        if (seat > s_.NumPlayers) continue;
        const CardRec top = SlotsOfSeat(seat)[1];
        p_.Board.ShowCard(SeatPics(seat), 1, top.Id, CardSilent);
        s_.Deck.MarkSeen(top);
    }
    Show(Ctl::ImgHold, 0, false);
    Wait(0.6f);
    PlaySound(SoundId::Sweep);

    {
        // The first player may be the human: his keys and clicks wait until every hand is dealt.
        const InputHold dealing(p_.Waiter, true);
        Deal_All();
    }
    p_.Persistence.SaveAuto();
    s_.TurnCounter = 1;
    StatusBar_Clear();
    p_.Board.WildUpdate();
    if (p_.Board.IsFormLoaded("frmCounter")) p_.Board.CounterUpdate();
    p_.Board.RefreshBoard();

    Show(Ctl::ImgTurn1, 0, s_.PTurn == 1);
    Show(Ctl::ImgTurn2, 0, s_.PTurn != 1);
    // FlipTies above 0 means the first seat was settled by a flip rather than by the highest card.
    if (s_.FlipTies > 0) {
        Caption(Ctl::Label9, StatusLine, "It was a tie..." + Crlf + "We flipped for it.");
        // The flip sound plays to its end so that the next message is not cut short.
        if (s_.SoundLevel != NoSounds) p_.Sound.PlayResource(SoundId::FlipForFirst, SoundPlay::ToEnd);
        Wait(0.5f);
    }
    // On StopWait no seat is started, and GameBusy is released so the board is not left locked.
    if (s_.StopWait) {
        s_.GameBusy = false;
        return;
    }
    if (s_.PTurn >= 2)
        AnnounceOpponentFirst();
    else
        StartHumanFirst();
}

void Engine::AnnounceOpponentFirst() {
    // The first seat is loaded into the working copy, so WorkName and WorkSlots name that seat for
    // the announcement and for ComputerTurn.
    p_.Opponents.SwapOpponentData(s_.Seat(s_.PTurn), false);
    const std::string& name = s_.WorkName;
    if (s_.FlipTies > 0) {
        AnnounceFirstTurn(name + " won the toss --" + Crlf + "So " + name + " goes FIRST!");
        if (s_.SoundLevel != NoSounds) p_.Sound.PlayResource(SoundId::FlipForFirst, SoundPlay::ToEnd);
        // The extra pause is for local games only; a network game goes straight on after
        // MoveDelay.
        if (Local()) Wait(2);
    } else {
        if (s_.NumPlayers == 2) {
            // With two players the first seat was decided by the side tops: the opponent's slot 1
            // against the human's.
            AnnounceFirstTurn("My " + Str(s_.WorkSlots[1].Value) + " beats" + Crlf + "your" +
                              Str(s_.PlayerCards[1].Value) + Crlf + "So I go FIRST!");
        } else {
            AnnounceFirstTurn(name + " has the highest card." + Crlf + name + " goes FIRST!");
        }
        if (Local()) Wait(1.85f);
    }
    Wait(s_.MoveDelay);
    p_.Opponents.ComputerTurn();
    s_.GameBusy = false;
}

// The text and seat are kept so that TurnBegins can later tell whether the comment line still
// shows this notice.
void Engine::AnnounceFirstTurn(const std::string& text) {
    Caption(Ctl::Label9, CommentLine, text);
    firstTurnNotice_ = text;
    firstTurnSeat_ = s_.PTurn;
}

void Engine::TurnBegins() {
    // The notice stands while its own seat is still on the move. It is forgotten once any other
    // seat's turn begins, and the line is blanked only if it still shows exactly that text, so a
    // chat line written there since stays.
    if (firstTurnNotice_.empty() || s_.PTurn == firstTurnSeat_) return;
    const ControlId line{Ctl::Label9, CommentLine};
    if (p_.Board.CaptionOf(line) == firstTurnNotice_) p_.Board.SetCaption(line, "");
    firstTurnNotice_.clear();
}

void Engine::StartHumanFirst() {
    AnnounceFirstTurn(Crlf + Crlf + "YOU go first");
    ShowOwnAvatar();
    // When the undo log is open, the first move of the game is record 1.
    if (s_.TempMovesOpen) {
        s_.MoveRecNo = 1;
        WriteUndoRecord(s_.MoveRecNo);
    }
    p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
    s_.GameBusy = false;
}

void Engine::ShowOwnAvatar() {
    // In a network game without an avatar the picture is cleared. An avatar file is drawn in any
    // network game, or in a local game with more than two players. A local two-player game leaves
    // the picture as it is.
    if (!Local() && s_.AvatarFile.empty()) {
        p_.Board.ClearPicture({Ctl::ImgAvatar, 0});
    } else if (!s_.AvatarFile.empty() && (!Local() || s_.NumPlayers > 2)) {
        p_.Board.ScaleAvatar(s_.AvatarFile);
    }
}

void Engine::Command2_Click() {
    // While the flow animation runs in a local game, the click only asks it to stop; Game_New
    // relies on this to stop the animation before a new game.
    if (Local() && s_.FlowRunning) {
        s_.FlowStop = true;
        return;
    }
    Show(Ctl::Command2, 0, false);
    Caption(Ctl::Label9, CommentLine, "");
    if (Local()) {
        Game_New();
        if (s_.StopWait) {
            s_.GameBusy = false;
            p_.Board.UnloadBoard();
        }
        return;
    }
    if (Host()) {
        GoDeal();
        return;
    }
    Show(Ctl::StatusMsg, 0, false);
    Show(Ctl::LabelPeek, 0, false);
    AnswerHostsDeal();
}

// The deal or the resume goes on from the event loop once the host has sent it, so that a window
// the player opens meanwhile does not hold it up.
void Engine::AnswerHostsDeal() {
    // What the host asked for decides the step. A new game waits for the GS answers, then sets up
    // and deals. A whole game waits for RC and is taken up. Any other answer does nothing.
    switch (p_.Net.DealAsked()) {
    case NetNewGame:
        p_.Net.AwaitPeersThen({"GS", NetDeck, RemotesDealing()}, [this] {
            if (SetUp()) GoDeal();
        });
        return;
    case NetGameState:
        // A peer that is not a multiplayer one gets RC at once, and the game is taken up without
        // any wait.
        if (!MultiplayerPeer(p_.Net.PeerVersion())) {
            p_.Net.NetSend("RC", 1);
            TakeUpReceivedGame();
            return;
        }
        p_.Net.AwaitPeersThen({"RC", NetResume, RemotesDealing()}, [this] {
            if (s_.SoundLevel != NoSounds) p_.Sound.PlayCardSound(CardSoundFlip);
            TakeUpReceivedGame();
        });
        return;
    default: return;
    }
}

// Shows the received game as it stands. PTurn decides whether the human's pictures are enabled or
// the computer side plays.
void Engine::TakeUpReceivedGame() {
    p_.Net.WholeGameTakenUp();
    p_.Board.ShowFrames(true);
    p_.Board.Redraw();
    const bool humanMoves = s_.PTurn == 1;
    Caption(Ctl::Label9, StatusLine,
            (humanMoves ? "     It's still your turn." : "     It's NOT your turn.") + Crlf);
    s_.OwnTurnSign = humanMoves ? 1 : 0;
    s_.OppTurnSign = humanMoves ? 0 : 1;
    Show(Ctl::ImgTurn1, 0, humanMoves);
    Show(Ctl::ImgTurn2, 0, !humanMoves);
    if (humanMoves)
        p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
    else
        p_.Opponents.ComputerTurn();
}

} // namespace zarle
