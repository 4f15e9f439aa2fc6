// One play of the human from a slot onto a center pile.

#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "engine/SeatPictures.h"
#include "engine/BoardPort.h"

#include "base/text/VbText.h"

#include <optional>

namespace zarle {

void Engine::Player_Move() {
    // Only during the human's turn, from a valid slot holding a card, onto a center pile that is
    // not yet full.
    if (s_.PTurn != 1) return;
    if (s_.SrcSlot < 1 || s_.SrcSlot > SlotCount || s_.CenterIdx < 1 || s_.CenterIdx > s_.NumCenters ||
        s_.PlayerCards[s_.SrcSlot].Value == 0 || s_.CenterCount[s_.CenterIdx] >= CenterFull) {
        return;
    }
    // The player's next keys and clicks wait until the move is done, over the network until its
    // acknowledgements are in: the pictures are disabled until then, and a discard keyed during the
    // move's pauses would end the turn in the middle of it.
    std::optional<InputHold> move(std::in_place, p_.Waiter, true);
    // Every slot picture is disabled for the move and stays disabled when the move ends early
    // below.
    p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
    // The count of ended network games before the card flies, compared with the count after it.
    const int game = p_.Net.GamesEnded();
    if (!s_.DragDropped) p_.Board.AnimateCard(Pics::Picture7, s_.SrcSlot, Pics::PicCenter, s_.CenterIdx);
    // A peer ended the game while the card flew (the host began a new one): the move belongs to a
    // game that is over, and goes nowhere.
    if (p_.Net.GamesEnded() != game) return;
    p_.Persistence.StatsAdd(s_.SrcSlot, HumanTurnRow);

    // The card is copied before its slot is emptied, so the rest of the move reads it from
    // MoveCard.
    s_.MoveCard = s_.PlayerCards[s_.SrcSlot];
    Add_Center();
    s_.LastFrom = s_.SrcSlot;
    s_.LastTo = s_.CenterIdx;
    const bool wild = s_.MoveCard.Value == WildValue;
    if (wild) {
        // Wilds played from the side card and wilds played from elsewhere are counted apart.
        AddSaturating(s_.SrcSlot == 1 ? s_.WildSide : s_.WildHand, 1);
        p_.Board.WildUpdate();
    }

    TakeFromSource();
    if (s_.SrcSlot == 1 && s_.SideCount == 0) {
        // The last side card: the human has won.
        p_.Board.ShowCard(Pics::PicCenter, s_.CenterIdx, s_.MoveCard.Id, CardSoundPlay);
        p_.Board.Refresh({Ctl::PicCenter, s_.CenterIdx});
        p_.Waiter.DoEvents();
        if (!Local()) p_.Net.Move_Transmit_Done();
        // The input hold is released before Game_End runs.
        move.reset();
        Game_End();
        return;
    }

    const int center = s_.CenterIdx;
    p_.Board.ShowCard(Pics::PicCenter, center, s_.CenterCards[center][s_.CenterCount[center]].Id,
                      CardSoundPlay);
    if (s_.DragDropped) {
        p_.Board.MoveTo({Ctl::Picture7, s_.SrcSlot}, s_.HomeLeft, s_.HomeTop);
    } else {
        Show(Ctl::Picture1, 0, false);
        if (s_.SrcSlot > 6) Show(Ctl::Picture7, s_.SrcSlot, true);
    }
    if (wild) ReactToWild();
    if (s_.SrcSlot == 1) RevealSideCard();
    const CardRec side = s_.PlayerCards[1];
    // A hand or hold card with the side card's value, the side card not being wild, draws the
    // working opponent's remark.
    if (s_.MoveCard.Value == side.Value && s_.SrcSlot > 1 && side.Value != WildValue) p_.Opponents.Dumbness();
    if (Local()) BlockingReaction();
    p_.Board.Refresh({Ctl::PicCenter, center});

    // Over the network the move goes on only while the game is in play and the connection holds.
    if (!Local() && (!p_.Net.Move_Transmit() || s_.NetMode == 0)) return;
    if (s_.CenterCount[center] == CenterFull) {
        Wait(s_.MoveDelay);
        Add_Used();
    }
    // An emptied hand is dealt anew.
    if (s_.HandCount == 0) Deal_Players(Pics::Picture7, s_.PlayerCards);
    // StaleState 1 ends the move here with the pictures still disabled; 2 is reset and the move
    // goes on.
    if (s_.StaleState == 1) return;
    if (s_.StaleState == 2) s_.StaleState = 0;
    p_.Board.Refresh({Ctl::PicCenter, center});
    if (s_.TempMovesOpen) WriteUndoRecord(++s_.MoveRecNo);
    p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
}

// Slot 1 is the side card, 2..6 the hand, and 7 and up the hold piles.
void Engine::TakeFromSource() {
    const int slot = s_.SrcSlot;
    if (slot == 1) {
        TakeSideCard();
    } else if (slot <= 6) {
        s_.PlayerCards[slot] = CardRec{};
        --s_.HandCount;
        Show(Ctl::Picture7, slot, false);
        p_.Board.ClearPicture({Ctl::Picture7, slot});
    } else {
        TakeHoldTop();
    }
}

void Engine::TakeSideCard() {
    // The side pile's top sits at index SideCount; once the count drops, the card beneath becomes
    // slot 1's.
    s_.SideCards[s_.SideCount] = CardRec{};
    --s_.SideCount;
    s_.PlayerCards[1] = s_.SideCards[s_.SideCount];
    if (s_.SideCount > 0) {
        // One more stack picture is hidden for each side card gone while any remain.
        ++s_.SidePos;
        Show(Ctl::Stack, s_.SidePos, false);
    }
    if (s_.DragDropped) {
        p_.Board.MoveTo({Ctl::Picture7, 1}, s_.HomeLeft, s_.HomeTop);
        s_.DragDropped = false;
    }
    if (s_.SideCount == 0) {
        Show(Ctl::Picture7, 1, false);
        return;
    }
    if (s_.SideCount == 1) {
        p_.Board.ClearPicture({Ctl::ImgHold, 0});
        Show(Ctl::ImgHold, 0, false);
    }
    // The next side card lies face down until it is turned over.
    p_.Board.SetBackColor({Ctl::Picture7, 1}, s_.DeckColor);
    p_.Board.ShowCard(Pics::Picture7, 1, 0, CardSilent);
}

void Engine::TakeHoldTop() {
    const int slot = s_.SrcSlot;
    // Slot 7 is hold pile 1. Slot 8 with HoldCount 3 takes pile 2's third card into the slot,
    // clears it from the pile and leaves a count of 2.
    const int pile = slot - 6;
    const int depth = s_.HoldCount[pile];
    s_.PlayerCards[slot] = s_.HoldCards[pile][depth];
    // An empty pile leaves nothing under the played card, so the slot is drawn as an empty pile.
    if (depth == 0) {
        p_.Board.ShowCard(Pics::Picture7, slot, 0, ShowEmptyPile);
        return;
    }
    s_.HoldCards[pile][depth] = CardRec{};
    --s_.HoldCount[pile];
    p_.Board.ShowCard(Pics::Picture7, slot, s_.PlayerCards[slot].Id, CardSoundPlay);
    p_.Board.Refresh({Ctl::Picture7, slot});
}

void Engine::ReactToWild() {
    const int center = s_.CenterIdx;
    const bool complete = s_.CenterCount[center] == CenterFull;
    if (s_.SoundLevel == AllSounds) {
        p_.Sound.PlayFile(s_.Sounds[1], SoundPlay::Async);
        // The sound gets a 0.75 s pause when the center is completed, the side card was played or
        // the hand is emptied.
        if (complete || s_.SrcSlot == 1 || s_.HandCount == 0) Wait(0.75f);
    } else if (complete) {
        Wait(s_.MoveDelay);
    }
    if (s_.CardStyle < 6) p_.Board.SetBackColor({Ctl::PicCenter, center}, CardBackWhite);
    // The rest applies only when the center's count now equals the side card's value. From hand or
    // hold the opponent remarks; from the side the status line comments.
    if (s_.CenterCount[center] != s_.PlayerCards[1].Value) return;
    if (s_.SrcSlot > 1)
        p_.Opponents.Dumbness();
    else
        Caption(Ctl::Label9, StatusLine, Crlf + "Murphy's Law strikes again!");
}

void Engine::RevealSideCard() {
    // A wild in a network game turns the next side card over without the move delay.
    const bool wildInNetGame = s_.MoveCard.Value == WildValue && !Local();
    if (!wildInNetGame) Wait(s_.MoveDelay);
    const CardRec top = s_.SideCards[s_.SideCount];
    p_.Board.ShowCard(Pics::Picture7, 1, top.Id, CardSoundFlip);
    s_.Deck.MarkSeen(top);
    if (p_.Board.IsFormLoaded("frmCounter")) p_.Board.CounterUpdate();
    p_.Board.Refresh({Ctl::Picture7, 1});
}

int Engine::BlockedSeat() const {
    const int count = s_.CenterCount[s_.CenterIdx];
    int blocked = 0;
    // Counting down from the last seat keeps the lowest seat whose side card equals the center's
    // count. With 4 players, seats 2 and 4 holding 5 and a center at 5, seat 2 is returned.
    for (int seat = s_.NumPlayers; seat >= 2; --seat) {
        if (s_.Seat(seat).Slots[1].Value == count) blocked = seat;
    }
    if (blocked == 0 || count != 1) return blocked;
    // An Ace on an empty center blocks nobody while another center is still empty.
    for (int c = 1; c <= s_.NumCenters; ++c) {
        if (c != s_.CenterIdx && s_.CenterCount[c] == 0) return 0;
    }
    return blocked;
}

void Engine::BlockingReaction() {
    const int seat = BlockedSeat();
    if (seat == 0) return;
    const SeatRecord& rec = s_.Seat(seat);
    do {
        // The comment number is drawn again until it differs from the one shown last.
        s_.CommentPick = static_cast<int16_t>(RndInt(10) + 1);
    } while (s_.CommentPick == s_.LastBlockComment);
    s_.LastBlockComment = s_.CommentPick;
    if (!s_.NoComments) Caption(Ctl::Label9, CommentLine, rec.Comments[s_.CommentPick]);
    if (s_.NumPlayers > 2) {
        p_.Board.ScaleAvatar(rec.Avatar);
        s_.AvatarSwapped = true;
    }
    p_.Waiter.DoEvents();
    if (s_.SoundLevel != AllSounds) return;
    // Sound 11 answers a side-card play; any other play draws a sound from 7 up that differs from
    // the last one.
    int k = 11;
    if (s_.SrcSlot != 1) {
        do {
            k = RndInt(4) + 7;
        } while (k == s_.LastBlockSound);
        s_.LastBlockSound = static_cast<int16_t>(k);
    }
    const bool complete = s_.CenterCount[s_.CenterIdx] == CenterFull;
    p_.Sound.PlayFile(rec.Sounds[k], complete ? SoundPlay::ToEnd : SoundPlay::Async);
}

} // namespace zarle
