// The board window's keys: shortcuts of the menus, the keypad move, emoticons, sound keys and a
// few hidden views.

#include "board/GameWindow.h"
#include "board/commands/BoardCommands.h"
#include "board/menus/frmBackground.h"
#include "board/windows/frmSplash.h"
#include "platform/input/KeyCodes.h"

#include <array>
#include <filesystem>

namespace zarle {

namespace {

// The key codes follow the Windows virtual-key numbering (Escape 27, F1 to F12 as 112 to 123), and
// letters arrive as their uppercase ASCII codes, so KeyR and KeyS equal 'R' and 'S'.
constexpr int EscKey = 27;
constexpr int AltKey = 18;
constexpr int HomeKey = 36;
constexpr int EndKey = 35;
constexpr int PageUpKey = 33;
constexpr int UpKey = 38;
constexpr int DownKey = 40;
constexpr int BackspaceKey = 8;
constexpr int DeleteKey = 46;
constexpr int EqualsKey = 187;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
constexpr int KeyR = 82;
constexpr int KeyS = 83;
// FormControlCodes matches the modifier mask exactly, so combinations without a case here, such as
// Ctrl+Alt, reach its default branch and do nothing.
constexpr int CtrlShift = CtrlMask | ShiftMask;
constexpr int CtrlShiftAlt = CtrlMask | ShiftMask | AltMask;

struct Emoticon {
    char Key;
    const char* File;
};
// Looked up by LetterKey for unmodified letter keys; a letter with no entry here hides the icon
// rather than showing one.
constexpr std::array<Emoticon, 13> Emoticons{{{'A', "Angry.gif"},
                                              {'B', "Begging.gif"},
                                              {'C', "Crying.gif"},
                                              {'D', "Dumb_Move.gif"},
                                              {'E', "Embarrassed.gif"},
                                              {'F', "Hotflash.gif"},
                                              {'G', "Grinning.gif"},
                                              {'K', "Skull.gif"},
                                              {'M', "Mischievous.gif"},
                                              {'N', "Noose.gif"},
                                              {'S', "Sad.gif"},
                                              {'W', "Wink.gif"},
                                              {'X', "Shoot.gif"}}};

// Joins the three parts with std::filesystem, so for example the 'W' emoticon resolves to the
// Wink.gif file inside the Icons folder under the program path.
std::string ProgramFile(const std::string& appPath, const char* folder, const char* name) {
    return (std::filesystem::path(appPath) / folder / name).string();
}

} // namespace

// Dispatches a key press in a fixed order: the card-flow stop, then the ending and closing guards,
// then the keypad move, and only then the modifier switch.
void BoardCommands::FormControlCodes(int keyCode, int shift) {
    // Qt reports the Alt key's own press without its modifier.
    if (keyCode == AltKey) shift |= AltMask;
    // Cleared for every key, including one that only stops the animation or is swallowed by the
    // keypad move.
    s_.AwaitHuman = false;
    // The first key during a card-flow animation only stops it.
    if (s_.FlowRunning && !s_.FlowStop) {
        s_.FlowStop = true;
        return;
    }
    if (s_.GameEnding || Closing()) return;
    // The keypad move gets the key first; any key it does not take drops a half-made move, so F1
    // pressed after keypad 3 cancels the "Move card: 3" prompt before help opens.
    if (keypad_.Key(keyCode)) return;
    keypad_.Cancel();
    if (keyCode == EscKey) HideStrip();
    switch (shift) {
    case 0:
        // While a connection is made only F11 (give up) counts, and on the host F10: the table is
        // set up while the players join.
        if (s_.NetMode == NetModeConnecting && keyCode != F11 && !(keyCode == F10 && s_.IsHost == 1)) return;
        if (keyCode == HomeKey)
            Home(shift);
        else
            FunctionKey(keyCode);
        break;
    case AltMask:
        // Alt+Home is left to do nothing, while every other Alt combination only brings up the
        // strip.
        if (keyCode != HomeKey) strip_->ShowStrip();
        break;
    case CtrlMask:
        if (keyCode == HomeKey)
            Home(shift);
        else
            CtrlKey(keyCode);
        break;
    case CtrlShift:
        if (keyCode == HomeKey)
            Home(shift);
        else
            CtrlShiftKey(keyCode);
        break;
    case CtrlShiftAlt:
        if (keyCode == HomeKey) Home(shift);
        break;
    default: break;
    }
}

// Keys without modifiers.
bool BoardCommands::FunctionKey(int keyCode) {
    // A game counts as local when NetMode is 0; F2 also works for the host, F4 only locally, and
    // F10 goes to the Game menu's entry 5 in a network game, which asks the internet commands for
    // the players setup.
    const bool local = s_.NetMode == 0;
    switch (keyCode) {
    case F1: MenuHelp(0, 0); break;
    case F2:
        if (local || s_.IsHost == 1) MenuGame(0);
        break;
    case F3: MenuGame(10); break;
    case F4:
        if (local) GameMenuKey(7);
        break;
    case F5: MenuOptions(0, 0); break;
    case F6: MenuOptions(4, 0); break;
    case F7: MenuHelp(2, 0); break;
    case F8: MenuHelp(3, 0); break;
    case F9: MenuHelp(4, 0); break;
    case F10:
        if (local)
            GameMenuKey(5);
        else
            MenuGame(5);
        break;
    case F11: MenuInternet(0); break;
    case F12: MenuGame(12); break;
    case UpKey:
    case DownKey: w_.Looks().backgrounds(keyCode); break;
    case BackspaceKey:
        if (local && s_.PTurn == 1) w_.Saves().RestartCurrentTurn();
        break;
    case EndKey: MenuOptions(2, 0); break;
    case PageUpKey:
        if (!local) internet_->ChatOffTop();
        break;
    default:
        // Unmodified letters, digits and "=" fall through to the emoticon and sound keys; any
        // other key returns false.
        if (keyCode >= 'A' && keyCode <= 'Z') {
            LetterKey(keyCode);
        } else if ((keyCode >= '0' && keyCode <= '9') || keyCode == EqualsKey) {
            SoundKey(keyCode);
        } else {
            return false;
        }
    }
    return true;
}

// Searches the 13 entries one by one; the first match shows its picture and repaints the board at
// once.
void BoardCommands::LetterKey(int keyCode) {
    for (const Emoticon& icon : Emoticons) {
        if (icon.Key != keyCode) continue;
        Control& image = w_.Board().Model().Edit(Ctl::imgIcon);
        image.Picture = ProgramFile(s_.AppPath, "Icons", icon.File);
        w_.Board().SetVisible({Ctl::imgIcon, 0}, true);
        w_.Board().Present();
        return;
    }
    w_.Board().SetVisible({Ctl::imgIcon, 0}, false);
}

// The personality's sounds: 1..9 events 3..11, 0 event 12, "=" event 13; the player asked for
// them, so they play at every sound level.
void BoardCommands::SoundKey(int keyCode) {
    w_.Board().SetVisible({Ctl::imgIcon, 0}, true);
    // "1" gives 1 - 0 + 2 = 3 and "9" gives 11, so the digits cover events 3..11, then "0" gives
    // 12 and "=" gives 13.
    const int event = keyCode == EqualsKey ? 13 : keyCode == '0' ? 12 : keyCode - '0' + 2;
    sound_.PlayFileAtAnyLevel(s_.Sounds[event], SoundPlay::Async);
}

// Plain Home plays the intro sound and shows a message; with modifiers it starts the card flow in
// mode 1 (Ctrl), 2 (Ctrl+Shift) or 0 (Ctrl+Shift+Alt).
void BoardCommands::Home(int shift) {
    switch (shift) {
    case 0:
        sound_.PlayFileAtAnyLevel(ProgramFile(s_.AppPath, "Sounds", "IntroB.wav"), SoundPlay::Async);
        Message("There's no place like home.", MbOkOnly, "");
        break;
    case CtrlMask: w_.Looks().AnimateCardsFlow(1); break;
    case CtrlShift: w_.Looks().AnimateCardsFlow(2); break;
    case CtrlShiftAlt: w_.Looks().AnimateCardsFlow(0); break;
    default: break;
    }
}

// Returns false for a key without a Ctrl action, so the caller can tell a handled key apart.
bool BoardCommands::CtrlKey(int keyCode) {
    switch (keyCode) {
    case KeyS: GameMenuKey(1); break;
    case KeyR: GameMenuKey(2); break;
    case F3: w_.ShowScoreboard(1); break;
    case DeleteKey: Message("What are you trying to Delete?", MbOkOnly, ""); break;
    case F11: w_.Windows().DisplayStats(); break;
    case F9: (new frmBackground(s_.AppPath, w_.Profile().BackList, &w_.Window()))->show(); break;
    case F6: w_.Board().Flash(w_.Profile().PersonalityIdx); break;
    case F5: {
        // WA_DeleteOnClose makes Qt delete the splash when it closes, so showing it again creates
        // a fresh one.
        auto* splash = new frmSplash(w_.Pictures());
        splash->setAttribute(Qt::WA_DeleteOnClose);
        splash->show();
        break;
    }
    case F4: w_.Avatar().ImgAvatar_Click(); break;
    default: return false;
    }
    return true;
}

// Ctrl+Shift+F8 toggles DevMode for two fixed player names only; DevMode is what lets CardCounter
// open during a network game.
void BoardCommands::CtrlShiftKey(int keyCode) {
    if (keyCode == F3) {
        w_.ShowScoreboard(2);
    } else if (keyCode == F8 && (s_.PlayerName == "Doriza Zado" || s_.PlayerName == "Zado")) {
        s_.DevMode = !s_.DevMode;
    }
}

} // namespace zarle
