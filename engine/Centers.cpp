// Plays onto the center piles: the human's legality check, a card onto a center, and a completed
// center onto the used pile.

#include "engine/Engine.h"
#include "engine/Rules.h"

#include "base/text/VbText.h"

namespace zarle {

void Engine::Legal() {
    Caption(Ctl::Label9, StatusLine, " ");
    if (Local()) Caption(Ctl::Label9, CommentLine, " ");
    // A source slot outside 1..SlotCount or a center outside 1..NumCenters is refused, as are the
    // rule failures below, by writing 99 into PTurn. A card that fits leaves PTurn as it was.
    if (s_.SrcSlot < 1 || s_.SrcSlot > SlotCount || s_.CenterIdx < 1 || s_.CenterIdx > s_.NumCenters) {
        s_.PTurn = 99;
        return;
    }
    switch (FitOnCenter(s_, s_.PlayerCards[s_.SrcSlot].Value, s_.CenterIdx)) {
    case CenterFit::Fits: return;
    case CenterFit::WildAsAce:
        p_.Box.MsgBox("Wild card can not be used as an Ace.", MbInformation, "Rules Enforced");
        s_.PTurn = 99;
        return;
    case CenterFit::OutOfSequence:
        // A play out of sequence is refused on every turn, but only a turn other than 0 also goes
        // through CheatError.
        if (s_.PTurn != 0) CheatError();
        s_.PTurn = 99;
        return;
    }
}

void Engine::Add_Center() {
    const int c = s_.CenterIdx;
    // On a bad index or a full center nothing changes, not even the wild label.
    if (c < 1 || c > s_.NumCenters || s_.CenterCount[c] >= CenterFull) return;
    // The counts are 1-based, so the first card on a center is stored at index 1.
    const int n = ++s_.CenterCount[c];
    s_.CenterCards[c][n] = s_.MoveCard;
    // A wild card's label shows where it stands in the pile: a wild played as the third card reads
    // "3 ".
    if (s_.MoveCard.Value == WildValue) {
        const std::string wildCaption = Str(n) + " ";
        Caption(Ctl::LblWild, c, wildCaption);
        Show(Ctl::LblWild, c, true);
        p_.Board.SetToolTip({Ctl::PicCenter, c}, wildCaption);
    } else {
        p_.Board.SetToolTip({Ctl::PicCenter, c}, "");
        Show(Ctl::LblWild, c, false);
    }
}

void Engine::Add_Used() {
    const int c = s_.CenterIdx;
    if (c < 1 || c > s_.NumCenters) return;
    Caption(Ctl::Label9, PromptLine, " CLEARING ");
    Show(Ctl::Label9, PromptLine, true);
    Show(Ctl::LblWild, c, false);
    for (int k = 1; k <= s_.CenterCount[c]; ++k) {
        // PushUsed refuses once the used pile holds DeckSize cards, but the center's cards are
        // cleared either way.
        PushUsed(s_.CenterCards[c][k]);
        s_.CenterCards[c][k] = CardRec{};
    }
    s_.CenterCount[c] = 0;
    PlaySound(SoundId::Sweep);
    // The pauses before and after the empty-pile picture leave the " CLEARING " prompt in view
    // before it is hidden.
    Wait(2 * s_.MoveDelay);
    p_.Board.ShowCard(Pics::PicCenter, c, 0, ShowEmptyPile);
    Wait(2 * s_.MoveDelay);
    Show(Ctl::Label9, PromptLine, false);
}

bool Engine::PushUsed(CardRec card) {
    if (s_.UsedCount >= s_.DeckSize) return false;
    s_.UsedCards[++s_.UsedCount] = card;
    return true;
}

} // namespace zarle
