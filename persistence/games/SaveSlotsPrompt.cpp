/*
 * Keeps the state of the saved-games window as plain data that the window draws: each slot's text,
 * the chosen slot, a message line, a cursor position, and the Closed and Cancelled outcome.
 * Form_Load, mouse clicks and arrow keys all choose a slot through Text1_Click, and typing chooses
 * one through Text1_Change. Either path marks pickedByPlayer_ once the player acts. cmdSave_Click
 * cleans and checks the name and may confirm an overwrite through MaySaveOver. It then leaves
 * SaveSlot and SaveDesc in the shared GameState for SavedGames to act on once the window closes.
 */
#include "persistence/games/SaveSlotsPrompt.h"

#include "base/text/VbText.h"
#include "engine/Utilities.h"
#include "persistence/games/SavedGames.h"

#include <ctime>

namespace zarle {

namespace {

constexpr int KeyUp = 38;
constexpr int KeyDown = 40;

// Gives the locale's date (%x), an underscore and a 24-hour time. If strftime cannot fit the text
// in 40 bytes it returns 0, and the stamp becomes empty.
std::string LocalShortDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    return std::strftime(text, sizeof text, "%x_%H:%M", &local) > 0 ? text : "";
}

} // namespace

// DateTimeStamp starts as the local clock; the window may replace it with its own formatter.
SaveSlotsPrompt::SaveSlotsPrompt(GameState& state, SavedGames& games, MessageBoxPort& box, SaveMode mode)
    : DateTimeStamp(LocalShortDateTime), s_(state), games_(games), box_(box), mode_(mode) {}

std::string SaveSlotsPrompt::Caption() const {
    switch (mode_) {
    case SaveMode::Save: return "Save";
    case SaveMode::NetSave: return "NET Save";
    case SaveMode::Restore: return "Restore";
    }
    return "";
}

SaveSlotsPrompt::Look SaveSlotsPrompt::LookOf(int index) const {
    // Slot 0 means nothing is chosen, so it is never highlighted. Only the chosen slot differs:
    // Proposed while saving, Chosen while restoring.
    if (index == 0 || index != SelSlot) return Look::Normal;
    return Saving() ? Look::Proposed : Look::Chosen;
}

void SaveSlotsPrompt::Form_Load() {
    SelSlot = 0;
    // The AutoSave box is hidden in a network context even when the caller made it visible.
    if (!Local()) AutoSaveVisible = false;
    if (const int start = StartSlot(); start != 0) Text1_Click(start);
    // Text1_Click has just set this flag. Clearing it makes the opening slot the window's choice,
    // so MaySaveOver still asks before that slot's game is replaced.
    pickedByPlayer_ = false;
}

int SaveSlotsPrompt::StartSlot() const {
    if (Saving()) {
        // Only user slots 1..UserSlots are candidates for a save. A restore instead walks every
        // choosable slot through NextSlot.
        for (int slot = 1; slot <= UserSlots; ++slot)
            if (!Slots[slot].HoldsGame && Slots[slot].Enabled && Slots[slot].Visible) return slot;
        return Slots[1].Enabled && Slots[1].Visible ? 1 : 0;
    }
    const auto names = games_.SlotNames();
    // Network saves that this context refuses are skipped, so a local game never opens on one.
    for (int slot = NextSlot(0, 1); slot != 0; slot = NextSlot(slot, 1))
        if (!RefusedHere(names[slot].Name)) return slot;
    return 0;
}

bool SaveSlotsPrompt::RefusedHere(const std::string& saveName) const {
    // rfind(x, 0) == 0 is a starts-with test. The refusal applies only to a local game outside
    // DevMode.
    return saveName.rfind(NetMark, 0) == 0 && Local() && !s_.DevMode;
}

void SaveSlotsPrompt::Text1_MouseDown(int index) {
    // Only a local save empties an unchosen user slot on mouse down; the click that follows fills
    // it with the proposal.
    if (Saving() && Local() && index >= 1 && index <= UserSlots && index != SelSlot)
        Slots[index].Text.clear();
}

std::string SaveSlotsPrompt::ProposedName() const {
    const std::string players = std::to_string(s_.NumPlayers) + "P_";
    // For a local game, 3 players gives "3P_"; Text1_Click puts the cursor after it, so the player
    // types the rest.
    if (Local()) return players;
    // The host names the opponent from SeatRec1; a guest names the dealer.
    const std::string& opponent = s_.IsHost != 0 ? s_.SeatRec1.Name : s_.DealerName;
    return "NET" + players + (DateTimeStamp ? DateTimeStamp() : "") + opponent;
}

void SaveSlotsPrompt::ChooseToSave(int index) {
    Message.clear();
    CursorAt = -1;
    for (int slot = 1; slot <= UserSlots; ++slot) {
        // Every other user slot goes back to its listed name, so only one slot ever holds edited
        // text. The caller fills the chosen slot itself.
        if (slot != index) Slots[slot].Text = SlotNames[slot];
    }
    SelSlot = index;
}

void SaveSlotsPrompt::Text1_Click(int index) {
    // Disabled slots cannot be chosen. In a restore the caller disables every slot without a game.
    if (index < 1 || index > AutoSaveSlot || !Slots[index].Enabled) return;
    Message.clear();
    CursorAt = -1;
    if (Saving()) {
        // The automatic-save entry is never a target for a save.
        if (index > UserSlots) return;
        pickedByPlayer_ = true;
        // A click in the slot already chosen only places the cursor: the typing stays.
        if (index == SelSlot) return;
        ChooseToSave(index);
        Slots[index].Text = ProposedName();
        // With the proposal "2P_", the cursor goes to character 3.
        if (Local()) CursorAt = static_cast<int>(Slots[index].Text.size());
        return;
    }
    SelSlot = index;
    // SecureSave is reset on every restore click. It becomes true again only for a network save
    // chosen in a network game.
    s_.SecureSave = false;
    const auto names = games_.SlotNames();
    const std::string& name = names[index].Name;
    // An ordinary save needs no further checks.
    if (name.rfind(NetMark, 0) != 0) return;
    if (RefusedHere(name)) {
        box_.MsgBox("Saved Internet games can only be restored online from the Internet Menu.", MbInformation,
                    "Internet Game");
        // After a refusal nothing is chosen, so cmdSave_Click would ask for a slot.
        SelSlot = 0;
    } else if (!Local()) {
        s_.SecureSave = true;
    }
}

void SaveSlotsPrompt::Text1_Change(int index, const std::string& text) {
    // In a restore the text is read-only and typing is ignored.
    if (index < 1 || index > AutoSaveSlot || ReadOnly()) return;
    // Typing into an unchosen user slot chooses it as the player's own pick. Typing into the
    // automatic-save entry only stores the text.
    if (index <= UserSlots && index != SelSlot) {
        ChooseToSave(index);
        pickedByPlayer_ = true;
    }
    Slots[index].Text = text;
}

int SaveSlotsPrompt::NextSlot(int from, int step) const {
    // The walk runs from from+step and stays within 1..AutoSaveSlot. For example, from 10 with
    // step 1 and slot 11 hidden, it returns 0.
    for (int slot = from + step; slot >= 1 && slot <= AutoSaveSlot; slot += step)
        if (Slots[slot].Enabled && Slots[slot].Visible) return slot;
    return 0;
}

int SaveSlotsPrompt::Text1_KeyDown(int index, int keyCode) {
    if ((keyCode != KeyUp && keyCode != KeyDown) || index < 1 || index > AutoSaveSlot) return 0;
    const int next = NextSlot(index, keyCode == KeyUp ? -1 : 1);
    // At either end the current slot is clicked again. In a save that click returns early, so the
    // typing is kept.
    const int slot = next != 0 ? next : index;
    Text1_Click(slot);
    return slot;
}

bool SaveSlotsPrompt::cmdSave_Click() {
    if (SelSlot == 0) {
        Message = "Select a game slot!";
        return false;
    }
    std::string& text = Slots[SelSlot].Text;
    // The network mark is the program's own: a name typed with it keeps only the player's part.
    text = Trim(text);
    while (text.rfind(NetMark, 0) == 0) text = Trim(text.substr(NetMark.size()));
    if (text.empty()) text = "saved game" + Str(SelSlot);
    // The save file keeps single-byte letters: any other would come back as "?".
    if (UnkeptCharacter(box_, text, "A saved game's name")) {
        // The cursor moves to the end of the name so the player can correct it.
        CursorAt = static_cast<int>(text.size());
        return false;
    }
    // Only a name that can be saved asks whether to replace the game in the slot.
    if (!MaySaveOver()) return false;
    Cancelled = false;
    // The outcome reaches SavedGames only through GameState: SaveSlot and SaveDesc are read after
    // the window closes.
    s_.SaveSlot = static_cast<int16_t>(SelSlot);
    s_.SaveDesc = text;
    // Local() is always false in NetSave mode, so every NetSave description gets the mark.
    if (mode_ == SaveMode::NetSave && !Local()) s_.SaveDesc = NetMark + s_.SaveDesc;
    Closed = true;
    return true;
}

bool SaveSlotsPrompt::MaySaveOver() {
    // No question is needed when restoring, when the player picked the slot, or when the slot is
    // empty.
    if (!Saving() || pickedByPlayer_ || !Slots[SelSlot].HoldsGame) return true;
    const int answer =
        box_.MsgBox("Slot" + Str(SelSlot) + " holds the saved game \"" + Trim(SlotNames[SelSlot]) + "\"." +
                        Crlf + "Do you want to replace it with this game?",
                    MbYesNo | MbDefaultButton2, "Save game?");
    // A Yes counts as the player's pick, so pressing Save again does not ask twice. A No keeps the
    // window open, and MbDefaultButton2 makes No the default button.
    pickedByPlayer_ = answer == AnswerYes;
    return pickedByPlayer_;
}

bool SaveSlotsPrompt::Command2_Click() {
    if (Saving() && SelSlot != 0) {
        const int answer =
            box_.MsgBox("Did you want to save this game?" + Crlf + "Click the Save button to save.", MbYesNo,
                        "Save game?");
        // Yes returns the user to the window without cancelling.
        if (answer == AnswerYes) return false;
    }
    Cancel();
    return true;
}

void SaveSlotsPrompt::Form_QueryUnload() {
    // Nothing happens if the window was already closed by Save or by Cancel.
    if (!Closed) Cancel();
}

void SaveSlotsPrompt::Cancel() {
    Cancelled = true;
    // A network context also drops the secure-save request made by a restore click.
    if (!Local()) s_.SecureSave = false;
    Closed = true;
}

void SaveSlotsPrompt::Check1_Click(bool ticked) {
    AutoSaveTicked = ticked;
    // The auto-save setting is toggled only when the tick differs from the current TempMovesOpen
    // state.
    if (ticked != s_.TempMovesOpen) games_.SetAutoSave(ticked);
    Slots[AutoSaveSlot].Visible = ticked;
    // Hiding the entry also drops it as the chosen slot.
    if (!ticked && SelSlot == AutoSaveSlot) SelSlot = 0;
}

void SaveSlotsPrompt::Check1_MouseUp(bool ticked) {
    if (!ticked || s_.PTurn == 0) return;
    // TurnCounter 1 is odd, so SaveAuto writes the board to the odd turn-start slot and then to
    // the latest copy.
    s_.TurnCounter = 1;
    games_.SaveAuto();
}

} // namespace zarle
