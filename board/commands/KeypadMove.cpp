/*
 * Runs the two-step keyboard move. Key sends digits and Enter to ChooseSource or ChooseTarget, and
 * the step is read back from the status line caption. The constructor's caption watch calls
 * StatusLineWritten whenever the status line changes, so any foreign text there drops the pending
 * slot and hides the marker. keySlot_ is the only state this class keeps itself; moves are made
 * through GameState fields and Engine calls.
 */
#include "board/commands/KeypadMove.h"

#include "rendering/model/VbRound.h"

namespace zarle {

namespace {

const std::string TargetPrompt = "Move card to which pile?";

bool IsHandSlot(int slot) {
    return slot >= 2 && slot <= 6;
}

} // namespace

KeypadMove::KeypadMove(GameState& game, BoardPresenter& board, Engine& engine)
    : s_(game), board_(board), engine_(engine) {
    // Every Status call here also triggers this watch; StatusLineWritten keeps the move only while
    // the text equals one of the two prompts.
    board_.SetCaptionWatch([this](ControlId control) {
        if (control == ControlId{Ctl::Label9, StatusLine}) StatusLineWritten();
    });
}

void KeypadMove::StatusLineWritten() {
    if (keySlot_ == 0) return;
    const std::string& shown = board_.Model().Get(Ctl::Label9, StatusLine).Caption;
    if (shown == SourcePrompt() || shown == TargetPrompt) return;
    keySlot_ = 0;
    Highlight(false);
}

std::string KeypadMove::SourcePrompt() const {
    return "Move card: " + std::to_string(keySlot_);
}

bool KeypadMove::Key(int keyCode) {
    // Keypad 0..9 arrive as 96..105; Enter counts only while Command2 is hidden.
    const bool keypad = keyCode >= KeypadFirst && keyCode <= KeypadLast;
    const bool enter = keyCode == EnterKey && !board_.Model().Get(Ctl::Command2).Visible;
    if (s_.PTurn != 1 || !(keypad || enter)) return false;
    // Enter with no slot chosen returns false, so the key goes on to the other commands.
    if (ChoosingTarget())
        ChooseTarget(keyCode);
    else if (keypad || keySlot_ != 0)
        ChooseSource(keyCode);
    else
        return false;
    return true;
}

void KeypadMove::Cancel() {
    Highlight(false);
    if (keySlot_ == 0) return;
    // Writing the empty status triggers the watch, which resets keySlot_ to 0.
    Status("");
}

bool KeypadMove::ChoosingTarget() const {
    return board_.Model().Get(Ctl::Label9, StatusLine).Caption == TargetPrompt;
}

void KeypadMove::ChooseSource(int keyCode) {
    if (keyCode != EnterKey) {
        // Keypad 3 (code 99) gives digit 3 and the prompt "Move card: 3"; keypad 0 maps to slot
        // 10.
        const int digit = keyCode - KeypadFirst;
        // keySlot_ must change before Status: the watch compares the caption with SourcePrompt(),
        // so the old slot's number would drop the move.
        keySlot_ = digit == 0 ? 10 : digit;
        Status(SourcePrompt());
        // The marker is a little larger than a card and rings it all round.
        const Control& slot = board_.Model().Get(Ctl::Picture7, keySlot_);
        const Control& marker = board_.Model().Get(Ctl::lblHighlight);
        // The marker is centered in twips before conversion: a 1000-twip slot and a 1100-twip
        // marker give an offset of -50, so 50 twips stick out on each side.
        board_.MoveTo({Ctl::lblHighlight, 0}, VbRound(ToPixels(slot.Left + (slot.Width - marker.Width) / 2)),
                      VbRound(ToPixels(slot.Top + (slot.Height - marker.Height) / 2)));
        Highlight(true);
        return;
    }
    // Enter on an empty slot (Id 0) clears the prompt, which ends the move.
    if (s_.PlayerCards[keySlot_].Id != 0) {
        Status(TargetPrompt);
        return;
    }
    Status("");
}

void KeypadMove::ChooseTarget(int keyCode) {
    // The source is saved first because Status("") lets the watch reset keySlot_.
    const int source = keySlot_;
    Status("");
    const int digit = keyCode == EnterKey ? -1 : keyCode - KeypadFirst;
    // A card the board holds back (a move under way, a game being handed over) stays, as it does
    // under the mouse.
    if (!board_.Model().Get(Ctl::Picture7, source).Enabled) return;
    if (digit >= 1 && digit <= 4) {
        s_.SrcSlot = static_cast<int16_t>(source);
        PlayToCenter(digit);
    } else if ((digit >= 6 || digit == 0) && IsHandSlot(source)) {
        s_.SrcSlot = static_cast<int16_t>(source);
        PutOnHold(digit == 0 ? 10 : digit);
    }
}

void KeypadMove::PlayToCenter(int center) {
    s_.CenterIdx = static_cast<int16_t>(center);
    if (center > s_.NumCenters) return;
    engine_.Legal();
    // A PTurn of 99 after Legal restores the turn to the human and makes no move.
    if (s_.PTurn == 99) {
        s_.PTurn = 1;
        return;
    }
    s_.DragDropped = false;
    engine_.Player_Move();
    // A winning card leaves the result on the status line.
    if (s_.PTurn != 0) Status("Done!");
}

// Keypad 6 names no hold pile: the card stays.
void KeypadMove::PutOnHold(int target) {
    s_.TargetSlot = static_cast<int16_t>(target);
    if (target < 7) return;
    const Control& from = board_.Model().Get(Ctl::Picture7, s_.SrcSlot);
    s_.HomeLeft = static_cast<int16_t>(VbRound(ToPixels(from.Left)));
    s_.HomeTop = static_cast<int16_t>(VbRound(ToPixels(from.Top)));
    s_.LastFrom = s_.SrcSlot;
    s_.LastTo = s_.TargetSlot;
    engine_.Player_EndTurn();
}

void KeypadMove::Status(const std::string& text) {
    board_.SetCaption({Ctl::Label9, StatusLine}, text);
}

void KeypadMove::Highlight(bool shown) {
    // Returns early when the marker already has the wanted state; it is raised only when being
    // shown.
    if (board_.Model().Get(Ctl::lblHighlight).Visible == shown) return;
    if (shown) board_.BringToFront({Ctl::lblHighlight, 0});
    board_.SetVisible({Ctl::lblHighlight, 0}, shown);
}

} // namespace zarle
