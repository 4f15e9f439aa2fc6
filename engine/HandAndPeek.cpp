// Rearranging a hand, showing the opponents' hands, and the report of a refused play.

#include "engine/Engine.h"
#include "engine/SeatPictures.h"

#include "base/text/VbText.h"

#include <utility>

namespace zarle {

// Moves slot from's card to slot to (both 2..6) and shifts the cards between by one: from 5 to 2
// puts 4, 3, 2 into 5, 4, 3 and the kept card into 2. With HandSortOn set no card moves and the
// range is only redrawn.
void Engine::Hand_Sort(SlotRow& cards, Pics pics, int& from, int& to) {
    if (from < 2 || from > 6 || to < 2 || to > 6) return;
    if (!s_.HandSortOn) {
        const CardRec kept = cards[from];
        PlaySound(SoundId::Sweep);
        if (pics != Pics::Picture7 && from != to) {
            // Towards a higher slot the flight is shown from the target back to the source.
            if (from > to)
                p_.Board.AnimateCard(pics, from, pics, to);
            else
                p_.Board.AnimateCard(pics, to, pics, from);
        }
        if (from > to) {
            for (int k = from; k > to; --k) cards[k] = cards[k - 1];
        } else {
            for (int k = from; k < to; ++k) cards[k] = cards[k + 1];
        }
        cards[to] = kept;
    }
    // The caller's from and to come back ordered low to high, and the redraw covers every slot
    // between them.
    if (from > to) std::swap(from, to);
    for (int k = from; k <= to; ++k) {
        const ControlId picture = PicControl(pics, k);
        if (cards[k].Value == 0) {
            p_.Board.ClearPicture(picture);
            p_.Board.SetVisible(picture, false);
            continue;
        }
        if (pics == Pics::Picture7) p_.Board.SetVisible(picture, true);
        // Cards show face up on the human's turn or while peeking, otherwise as backs (Id 0).
        const bool faceUp = s_.PTurn == 1 || s_.PeekOn;
        p_.Board.ShowCard(pics, k, faceUp ? cards[k].Id : 0, CardSilent);
        Wait(0.02f);
        p_.Board.Refresh(picture);
    }
}

void Engine::Peek() {
    GoUpdateOpponents();
    for (int seat = 2; seat <= MaxPlayers; ++seat) {
        // Seats 3 and 4 are skipped unless they are shown at this table.
        if ((seat == 3 && !s_.Seat3Shown) || (seat == 4 && !s_.Seat4Shown)) continue;
        const Pics pics = SeatPics(seat);
        const SlotRow& slots = s_.Seat(seat).Slots;
        for (int k = 2; k <= 6; ++k) {
            if (slots[k].Value == 0) continue;
            p_.Board.ShowCard(pics, k, s_.PeekOn ? slots[k].Id : 0, CardSoundFlip);
            // Only a peek raises the cards and counts them as seen in the deck.
            if (!s_.PeekOn) continue;
            p_.Board.BringToFront(PicControl(pics, k));
            s_.Deck.MarkSeen(slots[k]);
        }
    }
    PlaySound(SoundId::Sweep);
}

void Engine::CheatError() {
    Caption(Ctl::Label9, StatusLine, "That card cannot be played to any Center pile.");
    if (s_.PTurn > 1) {
        Caption(Ctl::Label9, StatusLine, std::string(CRLF) + "     It's NOT your turn!");
    } else {
        // MsgText holds the first half of this message and is emptied once the alert has sounded.
        s_.MsgText = "Center piles are built up in sequence. ";
        Caption(Ctl::Label9, StatusLine, s_.MsgText + "That card cannot be played to that Center pile yet.");
    }
    PlaySound(SoundId::Alert);
    s_.MsgText = "";
}

} // namespace zarle
