// Pressing, dragging and letting go of the human's card pictures.

#include "board/input/BoardInput.h"

#include "rendering/model/VbRound.h"
#include "base/text/VbText.h"
#include "platform/input/KeyCodes.h"
#include "board/input/SlideHome.h"

namespace zarle {

void BoardInput::Picture7_MouseDown(int index, int button, int shift, float x, float y) {
    // The target slot is recorded for both buttons, before any other check.
    if (index < 1 || index > SlotCount) return;
    s_.TargetSlot = static_cast<int16_t>(index);
    HumanActed();
    CloseMenuStrip();
    if (button == RightButton) {
        st_.RightPressed = true;
        // While NoDoEvents is set, a right press only marks RightPressed, and the double-click
        // handler then ignores the card.
        if (s_.NoDoEvents) return;
        st_.InfoSlot = static_cast<int16_t>(index);
        // A right press on a hand card picks it up like a left one.
        if (index != 1 && !IsHoldSlot(index)) {
            st_.RightPressed = false;
            StartDrag(index, x, y);
            return;
        }
        // Only slot 1, the side pile, and the hold slots get here.
        RightPressInfo(index, shift);
        return;
    }
    st_.RightPressed = false;
    StartDrag(index, x, y);
}

// In a local game the first press ends the computer's wait for the human, and brings the human's
// own avatar back.
void BoardInput::HumanActed() {
    if (s_.NetMode != 0) return;
    if (s_.AwaitHuman) s_.AwaitHuman = false;
    // The human's avatar comes back only when a file is set, more than two players sit at the
    // table, and it was swapped out.
    if (!s_.AvatarFile.empty() && s_.NumPlayers > 2 && s_.AvatarSwapped) {
        p_.Board.ScaleAvatar(s_.AvatarFile);
        s_.AvatarSwapped = false;
    }
}

void BoardInput::CloseMenuStrip() {
    // Nothing is done unless the panel is visible; otherwise the panel is hidden and the drop-down
    // closed.
    if (!p_.Board.Model().Get(Ctl::picPanel).Visible) return;
    p_.Board.SetVisible({Ctl::picPanel, 0}, false);
    p_.Board.CloseDropDownMenu();
}

void BoardInput::RightPressInfo(int index, int shift) {
    if (IsHoldSlot(index)) {
        ShowHidden(HoldInfo(index, s_.HoldCards, s_.HoldCount), 0);
        return;
    }
    // The side pile's hidden cards show with Ctrl in developer mode or once the game is over;
    // otherwise only its count is shown.
    if ((shift == CtrlMask && s_.DevMode) || GameOver()) {
        ShowHidden(HoldInfo(s_.SideCards, s_.SideCount), 0);
        return;
    }
    Caption(StatusLine, s_.PlayerName + " SIDE : " + Str(s_.SideCount));
}

void BoardInput::StartDrag(int index, float x, float y) {
    const bool dealButtonShown = p_.Board.Model().Get(Ctl::Command2).Visible;
    // While another seat plays (PTurn above 1) and the command button is hidden, a press counts as
    // cheating and nothing moves.
    if (s_.PTurn > 1 && !dealButtonShown) {
        p_.GameEngine.CheatError();
        return;
    }
    s_.SrcSlot = static_cast<int16_t>(index);
    if (GameOver()) return;
    Caption(StatusLine, "");
    // An empty slot from 8 up is not picked up.
    if (s_.PlayerCards[index].Id == 0 && index >= 8) return;
    // A drag already under way is not restarted by a second press.
    if (st_.Dragging != 0) return;
    st_.Dragging = 1;
    // The home position is rounded once. MouseUp compares against it to see whether the card
    // moved, and SlideHome returns the card there.
    const PilePlace home = PlaceOf({Ctl::Picture7, index});
    s_.HomeLeft = static_cast<int16_t>(VbRound(home.Left));
    s_.HomeTop = static_cast<int16_t>(VbRound(home.Top));
    if (IsHoldSlot(index)) ShowCardBeneathHoldTop(index);
    // The grab point inside the card, which MouseMove keeps under the cursor.
    st_.GrabX = static_cast<int16_t>(VbRound(x));
    st_.GrabY = static_cast<int16_t>(VbRound(y));
    p_.Board.BringToFront({Ctl::Picture7, index});
}

// The spare picture shows what stays on a hold pile while its top is carried away.
void BoardInput::ShowCardBeneathHoldTop(int slot) {
    // Hold slot to pile number, for example slot 7 → pile 1.
    const int pile = slot - 6;
    const int depth = s_.HoldCount[pile];
    MoveTo({Ctl::Picture1, 0}, s_.HomeLeft, s_.HomeTop);
    // A depth outside 1..HoldDepth shows the empty-pile picture instead of a card.
    if (depth > 0 && depth <= HoldDepth) {
        s_.WorkSlots[0].Id = s_.HoldCards[pile][depth].Id;
        p_.Board.ShowCard(Pics::Picture1, 0, s_.WorkSlots[0].Id, CardSilent);
    } else {
        p_.Board.ShowCard(Pics::Picture1, 0, 0, ShowEmptyPile);
    }
    p_.Board.SetVisible({Ctl::Picture1, 0}, true);
}

void BoardInput::Picture7_MouseMove(int index, int, int, float x, float y) {
    // Any move over a card hides the highlight, even when no drag is under way.
    if (p_.Board.Model().Get(Ctl::lblHighlight).Visible) p_.Board.SetVisible({Ctl::lblHighlight, 0}, false);
    if (st_.Dragging != 1 || index < 1 || index > SlotCount) return;
    const PilePlace at = PlaceOf({Ctl::Picture7, index});
    // x and y are relative to the card. With the card at left 100, grabbed at 20 and the mouse now
    // at 35, the card moves by 15, to 115.
    MoveTo({Ctl::Picture7, index}, VbRound(at.Left + VbRound(x - st_.GrabX)),
           VbRound(at.Top + VbRound(y - st_.GrabY)));
}

void BoardInput::Picture7_MouseUp(int index, int, int, float, float) {
    // Runs on every release, even when not dragging: the spare picture and its work slot are
    // cleared.
    s_.DragDropped = false;
    p_.Board.SetVisible({Ctl::Picture1, 0}, false);
    s_.WorkSlots[0].Id = 0;
    if (st_.Dragging != 1 || index < 1 || index > SlotCount) return;
    st_.Dragging = 0;
    const PilePlace at = PlaceOf({Ctl::Picture7, index});
    // A release at the home spot is a plain click, so no drop is looked for.
    if (VbRound(at.Left) == s_.HomeLeft && VbRound(at.Top) == s_.HomeTop) return;

    const DropTarget drop = FindDropTarget(SceneNow(), index);
    if (drop.SideCardRefused) Caption(StatusLine, SideCardOnlyToCenter);
    st_.DropPiles = drop.Piles;
    // -1 means no pile under the card.
    if (drop.Target == -1) {
        SlideHome(index);
        return;
    }
    const ControlId pile = drop.Piles == PileArray::PicCenter ? ControlId{Ctl::PicCenter, drop.Target}
                                                              : ControlId{Ctl::Picture7, drop.Target};
    const PilePlace snap = PlaceOf(pile);
    // The card snaps onto the pile before the move is handled.
    MoveTo({Ctl::Picture7, index}, VbRound(snap.Left), VbRound(snap.Top));
    if (drop.Piles == PileArray::Picture7) {
        DropOnOwnPile(index, drop.Target);
        return;
    }
    if (!DropOnCenter(drop.Target)) SlideHome(index);
}

DropScene BoardInput::SceneNow() const {
    DropScene scene;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        scene.Slots[slot] = PlaceOf({Ctl::Picture7, slot});
        scene.SlotHoldsCard[slot] = s_.PlayerCards[slot].Id != 0;
    }
    for (int c = 1; c <= MaxCenters; ++c) scene.Centers[c] = PlaceOf({Ctl::PicCenter, c});
    scene.NumCenters = s_.NumCenters;
    scene.DropSpanHalf = p_.Board.Layout().State().DropSpanHalf;
    return scene;
}

void BoardInput::DropOnOwnPile(int index, int target) {
    s_.SrcSlot = static_cast<int16_t>(index);
    s_.TargetSlot = static_cast<int16_t>(target);
    s_.LastFrom = s_.SrcSlot;
    s_.LastTo = s_.TargetSlot;
    // Slots 2..6 are disabled during the move. A drop on a hold slot ends the turn and returns
    // before the re-enable below.
    p_.Board.EnablePic(Pics::Picture7, false, 2, 6);
    if (IsHoldSlot(target)) {
        p_.GameEngine.Player_EndTurn();
        if (s_.StopWait) p_.Board.UnloadBoard();
        return;
    }
    if (!s_.HandSortOn) {
        // The engine orders its two slots; the peers are told the slot the card went to.
        int from = index;
        int to = target;
        p_.GameEngine.Hand_Sort(s_.PlayerCards, Pics::Picture7, from, to);
        if (s_.NetMode != 0) {
            // The peer is sent the target plus 10, for example slot 3 → 13.
            s_.LastTo = static_cast<int16_t>(target + 10);
            p_.Net.Move_Transmit();
        }
    }
    p_.Board.EnablePic(Pics::Picture7, true, 1, SlotCount);
    SlideHome(index);
}

bool BoardInput::DropOnCenter(int target) {
    Caption(StatusLine, " ");
    if (s_.NetMode == 0) Caption(CommentLine, " ");
    s_.CenterIdx = static_cast<int16_t>(target);
    // The game ended while the card was carried.
    if (GameOver()) return false;
    p_.GameEngine.Legal();
    // Legal marks a refused play with PTurn 99. The turn goes back to the human and the drop is
    // forgotten, so the caller slides the card home.
    if (s_.PTurn == 99) {
        s_.PTurn = 1;
        st_.DropPiles = PileArray::None;
        return false;
    }
    // Compared after Player_Move: an unchanged count means the engine refused the card.
    const int16_t countBefore = s_.CenterCount[target];
    s_.DragDropped = true;
    p_.GameEngine.Player_Move();
    // A play the engine turned down leaves the card where it was: it goes back home.
    if (s_.CenterCount[target] == countBefore) {
        s_.DragDropped = false;
        return false;
    }
    return true;
}

void BoardInput::SlideHome(int index) {
    const PilePlace at = PlaceOf({Ctl::Picture7, index});
    // The card is moved along each step of the path, which runs from its current spot toward the
    // home spot stored by StartDrag.
    for (const PixelPoint& step : SlideHomePath(VbRound(at.Left), VbRound(at.Top), s_.HomeLeft, s_.HomeTop))
        MoveTo({Ctl::Picture7, index}, step.X, step.Y);
}

} // namespace zarle
