// A remote seat's piles as its moves replay them: the cards it plays onto the centers, the card it
// discards onto a hold pile, and its hand refilled from the stock.

#include "network/session/RemoteSeatTurn.h"

#include "engine/HoldPiles.h"
#include "engine/SeatPictures.h"

namespace zarle {

bool RemoteSeatTurn::RefillRemoteHand() {
    game_.Deal_Players(SeatPics(s_.PTurn), s_.WorkSlots);
    if (s_.StaleState == 1) return false;
    if (s_.StaleState == 2) s_.StaleState = 0;
    return true;
}

bool RemoteSeatTurn::PlayRemoteCard(int src) {
    const Pics pics = SeatPics(s_.PTurn);
    s_.MoveCard = s_.WorkSlots[src];
    if (s_.MoveCard.Value == WildValue) s_.WildPlaying = WildValue;
    CardRec holdNext{};
    if (src == 1) {
        --s_.WorkSideCount;
        if (s_.WorkSideCount > 0) ++s_.WorkSidePos;
        s_.WorkSlots[1] = s_.WorkSideCards[s_.WorkSideCount];
        if (s_.WorkSideCount == 0) return false;
    } else if (src >= 7) {
        holdNext = TakeFromHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, src - 6);
        s_.WorkSlots[src] = holdNext;
    } else {
        s_.WorkSlots[src] = CardRec{};
        --s_.HandCount;
    }
    game_.Comp_Flip(src, s_.CenterIdx, pics, holdNext);
    s_.WildPlaying = 0;
    if (s_.CenterCount[s_.CenterIdx] == CenterFull) game_.Add_Used();
    board_.Refresh({Ctl::PicCenter, s_.CenterIdx});
    return true;
}

// The mover's last side card ends the game, which is counted at once, before a player leaving
// meanwhile can clear the board; the turn's end follows.
void RemoteSeatTurn::WinningCard() {
    game_.Comp_Flip(1, s_.CenterIdx, SeatPics(s_.PTurn), CardRec{});
    s_.WildPlaying = 0;
    if (s_.CenterCount[s_.CenterIdx] == CenterFull) game_.Add_Used();
    board_.Refresh({Ctl::PicCenter, s_.CenterIdx});
    game_.Game_End();
}

void RemoteSeatTurn::DiscardRemoteCard(int src, int slot) {
    const Pics pics = SeatPics(s_.PTurn);
    const CardRec card = s_.WorkSlots[src];
    PutOnHoldPile(s_.WorkHoldCards, s_.WorkHoldInfo, slot - 6, card);
    s_.WorkSlots[slot] = card;
    s_.WorkSlots[src] = CardRec{};
    --s_.HandCount;
    board_.SetVisible(PicControl(pics, src), false);
    board_.ClearPicture(PicControl(pics, src));
    board_.ShowCard(pics, slot, card.Id, CardSilent);
}

} // namespace zarle
