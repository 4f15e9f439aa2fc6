// The Options, Internet and Help menus' commands.

#include "board/GameWindow.h"
#include "rendering/sound/SoundEffects.h"
#include "engine/Utilities.h"
#include "board/commands/BoardCommands.h"
#include "engine/WebSites.h"
#include "board/windows/frmAbout.h"
#include "base/text/VbText.h"

namespace zarle {

namespace {

// Resource id passed to PlayResource when peeking starts in a network game.
constexpr int PeekAlertSound = 105;

// ChangeNoise decides by the sound level itself; what it plays goes out as it is.
class PortOutput : public SoundOutput {
  public:
    // Maps untilEnd to SoundPlay::ToEnd and otherwise to Async, bypassing the port's level check.
    explicit PortOutput(SoundPort& port) : port_(port) {}
    void PlayFile(const std::string& path, bool untilEnd) override {
        port_.PlayFileAtAnyLevel(path, untilEnd ? SoundPlay::ToEnd : SoundPlay::Async);
    }

  private:
    SoundPort& port_;
};

} // namespace

void BoardCommands::MenuOptions(int index, int choice) {
    HideStrip();
    if (Closing()) return;
    switch (index) {
    case 0: w_.Dialogs().ShowSpeed(); break;
    case 1: ChangeNoise(); break;
    case 2: w_.Looks().ShowPreferences(); break;
    case 4: w_.Dialogs().ShowCustomComments(); break;
    case 5: w_.Looks().backgrounds(32); break;
    case 6: w_.Looks().AddBackground(); break;
    case 7: DisplaySize(choice); break;
    default: break;
    }
}

// The sound level was chosen in the pop-up already; the personality answers it.
void BoardCommands::ChangeNoise() {
    // ChangeNoise writes through the adapter; the personality's sounds are copied in, so
    // PersonalitySounds must hold at least as many entries as s_.Sounds.
    PortOutput out(sound_);
    PersonalitySounds sounds;
    std::copy(s_.Sounds.begin(), s_.Sounds.end(), sounds.begin());
    const std::string line =
        zarle::ChangeNoise(out, {s_.AppPath, s_.SoundLevel, w_.Profile().BackgroundIdx}, sounds);
    // The returned remark goes on the comment line.
    w_.Board().SetCaption({Ctl::Label9, CommentLine}, line);
}

// An entry the pop-up greys does nothing: small cards keep their rows down.
void BoardCommands::DisplaySize(int choice) {
    BoardLayout& layout = w_.Board().Layout();
    const DisplayMenuState& entries = layout.State().DisplayMenu;
    // Choice 0 changes rows and 1 changes size; any other choice fits the form to the board, and
    // the board is presented after either path.
    if ((choice == 0 && !entries.RowsEnabled) || (choice == 1 && !entries.SizeEnabled)) return;
    if (choice == 0 || choice == 1)
        layout.ChangeDisplay(choice);
    else
        layout.SizeFormToBoard();
    w_.Board().Present();
}

void BoardCommands::MenuInternet(int index) {
    HideStrip();
    if (Closing()) return;
    switch (index) {
    case 0: internet_->SetupInternet(); break;
    case 1: internet_->ShowScores(); break;
    case 3: internet_->SetupPlayers(); break;
    case 5: w_.Saves().SaveNetGame(); break;
    case 6: w_.Saves().SendSavedNetGame(false); break;
    // Entries 8 and 9 go through MenuGame, so a queued new game or a closing window blocks them
    // there too.
    case 8: MenuGame(0); break;
    case 9: MenuGame(8); break;
    default: break;
    }
}

void BoardCommands::MenuHelp(int index, int choice) {
    HideStrip();
    if (Closing()) return;
    switch (index) {
    case 0: w_.Help().ShowHelp(""); break;
    case 1: w_.Windows().ShowTip(); break;
    case 2: Peek(); break;
    case 3: CardCounter(); break;
    case 4: {
        // Toggles the status bar from its current visibility.
        const bool shown = w_.Board().Model().Get(Ctl::StatusBar1).Visible;
        w_.Board().SetVisible({Ctl::StatusBar1, 0}, !shown);
        break;
    }
    case 6: VisitSite(choice); break;
    case 7: ShowAbout(s_.AppPath, w_.Pictures(), sound_, &w_.Window()); break;
    default: break;
    }
}

void BoardCommands::Peek() {
    // Does nothing while a deal is in progress.
    if (s_.DealPos) return;
    const bool network = s_.NetMode != 0;
    // Only switching peeking on in a network game asks first; a No leaves PeekOn unchanged.
    if (network && !s_.PeekOn &&
        box_.MsgBox("Are you sure you want to peek at your opponent's cards? They will be notified!", MbYesNo,
                    "Cheater") == AnswerNo)
        return;
    s_.PeekOn = !s_.PeekOn;
    BoardPresenter& board = w_.Board();
    if (!network) {
        board.SetCaption({Ctl::Label9, CommentLine},
                         s_.PeekOn ? "Some people like to watch..." + Crlf + Crlf + "CHEATER"
                                   : "Going Blind?" + Crlf +
                                         "Why should I bother to keep score if you're going to cheat?");
    } else if (s_.PeekOn) {
        board.SetCaption({Ctl::LabelPeek, 0}, Crlf + "You're PEEKING!");
        board.SetVisible({Ctl::LabelPeek, 0}, true);
        internet_->SendPeekNotice("ZARLE: You're being watched.", true);
        board.SetCaption({Ctl::Label9, PromptLine}, "Opponent" + Crlf + "ALERTED");
    } else {
        internet_->SendPeekNotice("ZARLE: Nobody's looking now.", false);
        board.SetCaption({Ctl::Label9, PromptLine}, "Opponent has" + Crlf + "been informed.");
        // LabelPeek is shared with the opponent's state, so switching off shows the opponent's
        // peeking instead of just hiding it.
        const bool peeking = w_.Internet().OpponentPeeking();
        board.SetCaption({Ctl::LabelPeek, 0}, Crlf + (peeking ? "Opponent is PEEKING!" : ""));
        board.SetVisible({Ctl::LabelPeek, 0}, peeking);
    }
    // The engine is told after PeekOn has flipped; the counter window is refreshed only in a local
    // game.
    w_.TheEngine().Peek();
    if (!network && w_.Windows().IsLoaded("frmCounter")) w_.Windows().CounterUpdate();
    if (network && s_.PeekOn) sound_.PlayResource(PeekAlertSound, SoundPlay::Async);
}

void BoardCommands::CardCounter() {
    // DevMode lifts the network-game refusal.
    if (s_.NetMode != 0 && !s_.DevMode) {
        Message("Count your own cards during a Net game!", MbExclamation, "Count by yourself");
        return;
    }
    w_.Windows().ShowCounter();
}

// Any other choice opens the address opened last.
void BoardCommands::VisitSite(int choice) {
    switch (choice) {
    case 1: siteAddress_ = GameSiteAddress; break;
    case 2: siteAddress_ = OnlineSiteAddress; break;
    case 3: siteAddress_ = IpAddressPage; break;
    default: break;
    }
    // Choices 1..3 store their address in siteAddress_, which persists between calls; while it is
    // empty nothing opens.
    if (siteAddress_.empty()) return;
    OpenBrowser(box_, browser_, siteAddress_);
}

} // namespace zarle
