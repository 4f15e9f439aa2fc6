// A computer seat's cards on the board: a planned sequence played card by card, and the move of
// one card with its flight, sounds, remarks and the pictures it leaves behind.

#include "opponents/ComputerPlayer.h"

#include "base/text/VbText.h"
#include "engine/HoldPiles.h"
#include "engine/Rules.h"
#include "engine/SeatPictures.h"

#include <algorithm>

namespace zarle {

namespace {

// Back color a hand or hold picture takes once ShowSourceAfterPlay leaves it without a card.
constexpr uint32_t EmptySlotColor = 0x80C0FF;

} // namespace

// Plays the plan of CenterIdx. PlanState[c][1] counts the steps and PlanSteps[c][k] names the slot
// of step k. Each step puts the slot's card in MoveCard, empties a hand slot or takes a hold
// pile's top, and has Comp_Flip fly the card. Returns true only at a step naming the side card.
bool ComputerPlayer::Comp_Play() {
    const int c = s_.CenterIdx;
    if (c < 1 || c > s_.NumCenters) return false;
    const Pics pics = MovingPics();
    const int human = s_.PlayerCards[1].Value;
    // Read once; a plan cleared during the loop is caught instead by the check at the end of each
    // step.
    const int steps = plan_.PlanState[c][1];
    for (plan_.PlanSlot = 1; plan_.PlanSlot <= steps; ++plan_.PlanSlot) {
        if (s_.StopWait) return false; // a closing program plays no further card of the plan
        const int slot = plan_.PlanSteps[c][plan_.PlanSlot];
        if (slot == 1) return true; // the side card is the driver's to play
        if (slot < 2 || slot > SlotCount) return false;
        const CardRec card = s_.WorkSlots[slot];
        const bool wild = card.Value == WildValue;
        if (!FitsCenter(s_, card.Value, c)) return false;
        s_.MoveCard = card;
        if (wild) s_.WildPlaying = WildValue;
        plan_.DropPile = static_cast<int16_t>(slot);
        // Hand slots are emptied before the flip, as Comp_Flip requires; a hold slot keeps its
        // card until ShowSourceAfterPlay puts HoldTopNext in it.
        if (slot <= 6) s_.WorkSlots[slot] = CardRec{};
        const int lastSlot = plan_.PlanSteps[c][steps];
        // When the plan ends on a card of the human's side value, remark 26 is made and
        // PlanRemarkShown keeps Comp_Flip from clearing the comment line.
        if (CommentsOn() && s_.WorkSlots[lastSlot].Value == human) {
            SayComment(26);
            reactions_.PlanRemarkShown = true;
            Pause(s_.MoveDelay);
        }

        if (slot >= 7) {
            // Slot 7 is hold pile 1; the card left beneath goes to HoldTopNext for the spare
            // picture during the flight and for the refilled slot afterwards.
            plan_.HoldTopNext = TakeFromHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, slot - 6);
            Comp_Flip(slot, c, pics);
        } else {
            Comp_Flip(slot, c, pics);
            // The center's count already includes this card here, so a wild that reaches the
            // human's side value gets remark 27 and a longer pause.
            if (wild && s_.CenterCount[c] == human) {
                if (CommentsOn()) SayComment(27);
                Pause(3 * s_.MoveDelay);
            }
            p_.Board.Refresh({Ctl::PicCenter, c});
            Pause(s_.MoveDelay);
            --s_.HandCount;
            // With the last hand card gone a new hand is dealt and the plan of c is cleared, which
            // ends the loop at the check below; StaleState 1 ends it at once.
            if (HandEmpty()) {
                s_.CenterIdx = static_cast<int16_t>(c);
                if (s_.CenterCount[c] == CenterFull) engine_.Add_Used();
                engine_.Deal_Players(pics, s_.WorkSlots);
                plan_.SidePlay = SideStartAgain;
                plan_.SideRetry = true;
                plan_.PlanState[c][1] = 0;
                if (s_.StaleState == 1) return false;
                if (s_.StaleState == 2) s_.StaleState = 0;
                Pause(s_.MoveDelay);
            }
        }
        // The deal may move CenterIdx, so it is set back to c before the side-card reaction.
        s_.CenterIdx = static_cast<int16_t>(c);
        Comp_SideCompare(plan_.DropPile);
        p_.Board.Refresh({Ctl::PicCenter, c});
        if (s_.CenterCount[c] == CenterFull) engine_.Add_Used();
        if (plan_.PlanState[c][1] == 0) return false;
    }
    return false;
}

bool ComputerPlayer::HandEmpty() const {
    return std::none_of(s_.WorkSlots.begin() + 2, s_.WorkSlots.begin() + 7,
                        [](CardRec c) { return c.Value != 0; });
}

// Flies MoveCard from slot to center target, places it with Add_Center and refills the source
// picture. Remarks, sounds and the side comparison happen only for a local seat (NetMode 0).
void ComputerPlayer::Comp_Flip(int slot, int target, Pics seatPics) {
    const bool local = s_.NetMode == 0;
    plan_.DropPile = static_cast<int16_t>(slot);
    s_.CenterIdx = static_cast<int16_t>(target);
    if (local && !reactions_.PlanRemarkShown) Say(CommentLine, "");
    const bool wild = s_.MoveCard.Value == WildValue;
    if (slot == 1 && wild) {
        if (local) {
            // Before the flight, count + 1 equal to the human's side value means the wild takes
            // the place his card needed.
            if (s_.CenterCount[target] + 1 == s_.PlayerCards[1].Value) {
                if (CommentsOn()) SayComment(23);
                Pause(0.5f);
            }
            PlayPersonality(1, SoundPlay::ToEnd);
        }
        // A remote seat's wild from its side pile is counted like its wilds from hand and hold.
        ++s_.WorkWildSide;
        p_.Board.WildUpdate();
    }

    // The card flies with the window's input held back.
    s_.NoDoEvents = true;
    // The spare picture takes the deck color; for a hold pile it shows the card left beneath, or
    // the empty-pile look when HoldTopNext holds no card.
    const ControlId spare{Ctl::Picture1, 0};
    p_.Board.SetBackColor(spare, s_.DeckColor);
    if (slot == 1 && s_.WorkSideCount > 0) {
        p_.Board.ShowCard(Pics::Picture1, 0, 0, ShowEmptyPile);
    } else if (slot >= 7) {
        const int next = plan_.HoldTopNext.Id;
        p_.Board.ShowCard(Pics::Picture1, 0, next, next != 0 ? 0 : ShowEmptyPile);
    }
    if (slot > 1 && wild) {
        WildShow(seatPics);
    } else {
        if (slot >= 2 && slot <= 6) {
            p_.Board.BringToFront(PicControl(seatPics, slot));
            p_.Board.ShowCard(seatPics, slot, s_.MoveCard.Id, CardSoundFlip);
            p_.Board.Refresh(PicControl(seatPics, slot));
            Pause(s_.MoveDelay);
        }
        p_.Board.AnimateCard(seatPics, slot, Pics::PicCenter, target);
    }
    s_.NoDoEvents = false;

    p_.Persistence.StatsAdd(slot, OpponentTurnRow);
    engine_.Add_Center();
    ++cardsPlayed_;
    p_.Board.ShowCard(Pics::PicCenter, target, s_.CenterCards[target][s_.CenterCount[target]].Id, CardSilent);
    if (s_.WorkSideCount != 0) Pause(s_.MoveDelay);
    if (slot == 1) {
        p_.Board.SetVisible({Ctl::Stack, s_.WorkSidePos}, false);
        if (local) Comp_SideCompare(1);
    } else if (wild) {
        ++s_.WorkWildHand;
        p_.Board.WildUpdate();
    }
    ShowSourceAfterPlay(slot, seatPics);
    // A hand card showed face up for the first time as it flew.
    if (slot >= 2 && slot <= 6) s_.Deck.MarkSeen(s_.MoveCard);
    if (p_.Board.IsFormLoaded("frmCounter")) p_.Board.CounterUpdate();
    Pause(s_.MoveDelay);
    if (local && slot == 1 && wild) SideWildAftermath(target);
}

// A hand slot is cleared to EmptySlotColor. The side slot shows its new top, WorkSlots[1], while
// cards remain. A hold slot takes HoldTopNext both in WorkSlots and on the board, with the empty
// look when its value is 0.
void ComputerPlayer::ShowSourceAfterPlay(int slot, Pics seatPics) {
    const ControlId picture = PicControl(seatPics, slot);
    if (slot >= 2 && slot <= 6) {
        p_.Board.SetBackColor(picture, EmptySlotColor);
        p_.Board.ClearPicture(picture);
        return;
    }
    if (slot == 1) {
        if (s_.WorkSideCount == 0) return;
        const CardRec top = s_.WorkSlots[1];
        p_.Board.ShowCard(seatPics, 1, top.Id, CardSoundFlip);
        s_.Deck.MarkSeen(top);
        p_.Board.Refresh(picture);
        Pause(s_.MoveDelay);
        return;
    }
    s_.WorkSlots[slot] = plan_.HoldTopNext;
    if (plan_.HoldTopNext.Value == 0) {
        p_.Board.SetBackColor(picture, EmptySlotColor);
        p_.Board.ShowCard(seatPics, slot, 0, ShowEmptyPile);
        return;
    }
    p_.Board.ShowCard(seatPics, slot, plan_.HoldTopNext.Id, CardSoundFlip);
    p_.Board.Refresh(picture);
}

// A new side top equal to the target's count means the wild took the value that card needed. With
// the target at 5 and a new top of 5, another center at 4 still takes it and brings relief;
// otherwise comes dismay.
void ComputerPlayer::SideWildAftermath(int target) {
    const int next = s_.WorkSlots[1].Value;
    if (s_.WorkSideCount == 0 || next != s_.CenterCount[target]) return;
    bool roomElsewhere = false;
    for (int c = 1; c <= s_.NumCenters; ++c) roomElsewhere = roomElsewhere || s_.CenterCount[c] + 1 == next;
    if (roomElsewhere) {
        Say(CommentLine, "Lucky for me..." + Crlf + "There's still room to play this card.");
        Pause(1);
        return;
    }
    Say(CommentLine, "Argh!" + Crlf + "That bites! Murphy's Law!");
    p_.Waiter.DoEvents();
    if (s_.SoundLevel == AllSounds)
        p_.Sound.PlayFile(s_.Sounds[9], SoundPlay::ToEnd);
    else
        Pause(0.5f);
}

// Plays the wild of DropPile onto CenterIdx, turning a hand wild face up in its slot first;
// WildPlaying, set by Comp_Play, is cleared after the flight.
void ComputerPlayer::WildShow(Pics seatPics) {
    const int slot = plan_.DropPile;
    if (slot >= 2 && slot <= 6) {
        p_.Board.BringToFront(PicControl(seatPics, slot));
        p_.Board.ShowCard(seatPics, slot, s_.MoveCard.Id, CardSoundFlip);
        p_.Board.Refresh(PicControl(seatPics, slot));
    }
    if (s_.SoundLevel != AllSounds)
        Pause(0.5f);
    else
        p_.Sound.PlayFile(s_.Sounds[1], SoundPlay::ToEnd);
    p_.Board.AnimateCard(seatPics, slot, Pics::PicCenter, s_.CenterIdx);
    s_.WildPlaying = 0;
}

} // namespace zarle
