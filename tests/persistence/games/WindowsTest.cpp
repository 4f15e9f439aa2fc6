// The saved-games and scoreboard windows on screen: opened as the menus open them, driven with
// mouse and keys, checked by what they wrote to the files; pictures of each are saved under
// dialog-shots/ for review, with the standard and a large font.

#include "tests/persistence/games/GamesFixture.h"
#include "persistence/games/HighScores.h"
#include "tests/support/PicturesFolder.h"
#include "base/records/RecordFile.h"
#include "persistence/games/SavedGameCopy.h"
#include "base/records/ScoreRecord.h"
#include "persistence/games/Scoreboard.h"
#include "persistence/dialogs/frmSave.h"
#include "persistence/dialogs/frmScoreStat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace zarle::testing {
namespace {

// One application for the whole run, left for the process to end.
void App() {
    // QApplication keeps references to argc and argv for its whole life, so both are static; a
    // function-local static is built only on the first call, so every fixture's SetUp can call
    // App() and all tests share one application.
    static int argc = 1;
    static char name[] = "games_window_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    (void)app;
}

// The standard font, and one half as large again as a large-fonts screen has it.
struct FontSize {
    // Appended to each picture's file name, so the two fonts give two pictures of one window.
    const char* name;
    // Multiplies the application font's point size: 1.5 turns a 10-point font into 15 points.
    double scale;
};
const FontSize FontSizes[] = {{"standard", 1.0}, {"large-fonts", 1.5}};

// Sets the scaled font for as long as it lives and puts the earlier font back when destroyed, so
// one loop pass's font never carries into the next pass or test.
class ScopedFont {
  public:
    explicit ScopedFont(double scale) : kept_(QApplication::font()) {
        QFont font = kept_;
        font.setPointSizeF(kept_.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    ~ScopedFont() { QApplication::setFont(kept_); }

  private:
    QFont kept_;
};

// Renders the window into a pixmap and writes a PNG, its format taken from the extension; a failed
// save is a non-fatal expectation naming the file, so the test still runs on.
void SavePicture(QWidget& window, const std::string& name) {
    const QString folder = QString::fromStdString(zarle::testing::PicturesFolder("dialog-shots").string());
    const QString file = folder + "/" + QString::fromStdString(name) + ".png";
    EXPECT_TRUE(window.grab().save(file)) << file.toStdString();
}

// The window fits a screen of the small display size (800 x 600) with the standard font, and a
// 1024 x 768 screen with large fonts.
void ExpectFitsScreen(QWidget& window, double scale) {
    // A scale above 1 means large fonts and the larger screen: at 1.5 the window may be at most
    // 1024 wide and 728 high.
    const QSize room = scale > 1 ? QSize(1024, 768) : QSize(800, 600);
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height() - 40); // the task bar
}

// Runs `drive` on the modal window once it is up.
template <class Window> void WhenShown(std::function<void(Window&)> drive) {
    // A zero-delay timer fires only once an event loop runs, which is the modal window's own loop,
    // so WhenShown must be called before the call that opens the window, and drive then runs with
    // the window up.
    QTimer::singleShot(0, [drive] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        // An ASSERT here returns only from the lambda; drive is then skipped.
        ASSERT_NE(window, nullptr);
        drive(*window);
    });
}

void Click(QWidget* widget) {
    // A click on a hidden or disabled widget marks the test failed and is not sent, so a widget
    // the window has hidden cannot be clicked by mistake.
    ASSERT_TRUE(widget->isVisible() && widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// n counts from 1: with n = 4 the bytes from 3 * length up to 4 * length come back; the file must
// hold at least n * length bytes, which the callers check or know.
std::vector<uint8_t> RecordBytes(const std::vector<uint8_t>& file, int n, size_t length) {
    const auto from = file.begin() + static_cast<std::ptrdiff_t>((n - 1) * length);
    return {from, from + static_cast<std::ptrdiff_t>(length)};
}

// Copies the encoding into a byte vector so that it compares with RecordBytes' result in
// EXPECT_EQ.
std::vector<uint8_t> Encoded(const SavedGameRecord& record) {
    const auto bytes = record.Encode();
    return {bytes.begin(), bytes.end()};
}

class SaveWindowTest : public GamesTest {
  protected:
    void SetUp() override {
        // App() runs before the base set-up so the application exists before the tests open any
        // window.
        App();
        GamesTest::SetUp();
    }
    SaveWindow window{nullptr};
    // Members are built in declaration order, so window exists before games receives it among its
    // ports and opens it from SaveGame and RestoreGame.
    SavedGames games{state, profiles,
                     SavedGamesPorts{Game, Board, View, Opponents, Sound, Waiter, Box, Net, window}};
};

TEST_F(SaveWindowTest, ASaveTypedIntoASlotIsWrittenThere) {
    for (const FontSize& font : FontSizes) {
        ScopedFont scoped(font.scale);
        // Three players make the proposed name start "3P_"; removing the file leaves only the two
        // slots written below, so each font pass starts alike.
        Deal(3);
        std::filesystem::remove(games.SaveFile());
        SavedGameRecord kept = BoardRecord();
        kept.Name = "kept";
        WriteSlot(1, kept);
        WriteSlot(2, kept);
        WhenShown<frmSave>([&](frmSave& w) {
            EXPECT_EQ(w.cmdSave->text(), "Save");
            EXPECT_FALSE(w.Check1->isVisible());
            EXPECT_FALSE(w.Text1[AutoSaveSlot]->isVisible());
            EXPECT_EQ(w.Text1[4]->text(), "game 4");
            // The first empty slot is the one chosen.
            EXPECT_EQ(w.Text1[3]->text(), "3P_");
            // The chosen slot is tinted with the window's tooltip background.
            EXPECT_EQ(w.Text1[3]->palette().color(QPalette::Base), w.palette().color(QPalette::ToolTipBase));
            // Choosing slot 4 gives slot 3 back its plain "game 3" and moves the proposal, with
            // the cursor after its three characters, so the typing below appends to it.
            Click(w.Text1[4]);
            EXPECT_EQ(w.Text1[3]->text(), "game 3");
            EXPECT_EQ(w.Text1[4]->text(), "3P_");
            EXPECT_EQ(w.Text1[4]->cursorPosition(), 3);
            QTest::keyClicks(w.Text1[4], "friday");
            EXPECT_EQ(w.Label1->text(), "");
            ExpectFitsScreen(w, font.scale);
            SavePicture(w, std::string("saved-games-save-") + font.name);
            Click(w.cmdSave);
        });
        // Opens the window modally; the queued lambda drives it and its click on Save ends the
        // dialog.
        games.SaveGame();
        SavedGameRecord expected = BoardRecord();
        expected.Name = "3P_friday";
        const auto file = ReadBytes(games.SaveFile());
        // The save wrote slot 4 only, so the file grows to exactly four records and the skipped
        // slot 3 stays all zero bytes.
        ASSERT_EQ(file.size(), 4 * SavedGameRecord::Size);
        EXPECT_EQ(RecordBytes(file, 4, SavedGameRecord::Size), Encoded(expected));
        for (int slot = 1; slot <= 2; ++slot) EXPECT_EQ(RecordBytes(file, slot, SavedGameRecord::Size), Encoded(kept));
        EXPECT_EQ(RecordBytes(file, 3, SavedGameRecord::Size), std::vector<uint8_t>(SavedGameRecord::Size, 0));
    }
}

// A network save proposes the date and time as the screen writes them; where that writing has
// letters the save file cannot keep (the Greek afternoon "Μ.Μ."), in numbers, so that the
// name proposed is saved as it stands.
TEST_F(SaveWindowTest, ANetworkSaveProposesANameTheSaveFileKeeps) {
    Deal(2);
    std::filesystem::remove(games.SaveFile());
    // Network mode as the host, with Ann on the first seat, makes the proposal start "NET2P_" and
    // end in her name.
    state.NetMode = 1;
    state.IsHost = 1;
    state.SeatRec1.Name = "Ann";
    // The default locale before the loop, restored after it so later tests format as before.
    const QLocale kept;
    for (const QLocale& screen : {QLocale(QLocale::English), QLocale(QLocale::Greek)}) {
        SCOPED_TRACE(screen.name().toStdString());
        QLocale::setDefault(screen);
        std::string proposed;
        WhenShown<frmSave>([&](frmSave& w) {
            proposed = w.Text1[1]->text().toStdString();
            Click(w.cmdSave);
            // A closed window means the name was accepted; otherwise the failure is recorded and
            // the window rejected so SaveGame returns instead of waiting.
            if (!w.isVisible()) return;
            ADD_FAILURE() << "the name proposed was refused";
            w.done(QDialog::Rejected);
        });
        games.SaveGame();
        EXPECT_TRUE(proposed.starts_with("NET2P_")) << proposed;
        EXPECT_TRUE(proposed.ends_with("Ann")) << proposed;
        // The slot holds the proposal with "^^" before it, and no message box was shown for either
        // locale.
        EXPECT_EQ(SlotRecord(1).Name, "^^" + proposed);
        EXPECT_TRUE(Log.Starting({"MsgBox"}).empty()) << Log.Dump();
    }
    QLocale::setDefault(kept);
}

TEST_F(SaveWindowTest, CancelAfterChoosingASlotAsksOnceAndWritesNothing) {
    Deal(2);
    const auto before = ReadBytes(games.SaveFile());
    // Answers the one question the cancel asks; No keeps the file unchanged.
    Box.Answers = {AnswerNo};
    WhenShown<frmSave>([&](frmSave& w) {
        // Slot 7 is chosen before Command2 cancels, so the cancel has a choice to ask about.
        Click(w.Text1[7]);
        Click(w.Command2);
        EXPECT_FALSE(w.isVisible());
    });
    games.SaveGame();
    EXPECT_EQ(Log.Starting({"MsgBox"}).size(), 1u);
    EXPECT_TRUE(games.DialogCancelled());
    EXPECT_EQ(ReadBytes(games.SaveFile()), before);
}

TEST_F(SaveWindowTest, RestoringASlotAndTickingAutoSave) {
    for (const FontSize& font : FontSizes) {
        ScopedFont scoped(font.scale);
        Deal(2);
        PlayTurns(3);
        SavedGameRecord saved = BoardRecord();
        saved.Name = "evening";
        WriteSlot(2, saved);
        SavedGameRecord damaged = saved;
        // Two equal cards in the deck make the record read as damaged, so slot 4 shows "(damaged)"
        // and cannot be chosen.
        damaged.Deck[1] = damaged.Deck[2];
        WriteSlot(4, damaged);
        Deal(2, 26, 4);
        Game.TempMoves_Open(false);
        WhenShown<frmSave>([&](frmSave& w) {
            EXPECT_EQ(w.cmdSave->text(), "Restore");
            // In restore mode the empty slot 1 is disabled and the filled ones are read-only.
            EXPECT_FALSE(w.Text1[1]->isEnabled());
            EXPECT_EQ(w.Text1[2]->text(), "evening");
            EXPECT_EQ(w.Text1[4]->text(), "game 4 (damaged)");
            EXPECT_FALSE(w.Text1[4]->isEnabled());
            EXPECT_TRUE(w.Text1[2]->isReadOnly());
            EXPECT_FALSE(w.Check1->isChecked());
            // AutoSave on in the middle of a game: the copies are written at once.
            Click(w.Check1);
            EXPECT_TRUE(state.TempMovesOpen);
            EXPECT_TRUE(w.Text1[AutoSaveSlot]->isVisible());
            SavedGameRecord copy = BoardRecord();
            copy.Name = "AutoSave";
            const auto file = ReadBytes(games.SaveFile());
            EXPECT_EQ(RecordBytes(file, 12, SavedGameRecord::Size), Encoded(copy));
            EXPECT_EQ(RecordBytes(file, 14, SavedGameRecord::Size), Encoded(copy));
            Click(w.Text1[2]);
            ExpectFitsScreen(w, font.scale);
            SavePicture(w, std::string("saved-games-restore-") + font.name);
            Click(w.cmdSave);
        });
        games.RestoreGame();
        // The restored board equals the saved record once WorkSideCount, WorkSidePos and Name,
        // which the board record does not carry over, are copied across.
        SavedGameRecord back = BoardRecord();
        back.WorkSideCount = saved.WorkSideCount;
        back.WorkSidePos = saved.WorkSidePos;
        back.Name = saved.Name;
        EXPECT_EQ(back, saved);
        SavedGameRecord copy = saved;
        copy.Name = "AutoSave";
        const auto file = ReadBytes(games.SaveFile());
        // After the restore slot 2 is untouched and slots 11 and 12 hold copies of the restored
        // game named "AutoSave".
        EXPECT_EQ(RecordBytes(file, 2, SavedGameRecord::Size), Encoded(saved));
        EXPECT_EQ(RecordBytes(file, 11, SavedGameRecord::Size), Encoded(copy));
        EXPECT_EQ(RecordBytes(file, 12, SavedGameRecord::Size), Encoded(copy));
    }
}

// The window from the keyboard alone: the cursor starts in the slot chosen (the first empty one to
// save, the first game to restore), the arrows and Tab choose another, and Enter saves or restores
// the slot shown as chosen; with none to restore, Enter asks for one.
TEST_F(SaveWindowTest, TheWindowIsUsedFromTheKeyboard) {
    Deal(2);
    std::filesystem::remove(games.SaveFile());
    // Focus goes only to an active window, so the helper waits for activation before checking the
    // cursor starts on startSlot.
    const auto keys = [](frmSave& w, int startSlot, const std::function<void(frmSave&)>& press) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(QApplication::focusWidget(), w.Text1[startSlot]);
        press(w);
    };
    // Compares a slot's background with a window palette role: the tooltip colour marks the chosen
    // slot when saving, the highlight colour when restoring.
    const auto chosenLook = [](frmSave& w, int slot, QPalette::ColorRole role) {
        return w.Text1[slot]->palette().color(QPalette::Base) == w.palette().color(role);
    };
    WhenShown<frmSave>([&](frmSave& w) {
        keys(w, 1, [&](frmSave& w) {
            EXPECT_TRUE(chosenLook(w, 1, QPalette::ToolTipBase)) << "shown as the slot chosen";
            QTest::keyClicks(w.Text1[1], "friday");
            EXPECT_EQ(w.Text1[1]->text().toStdString(), "2P_friday") << "typed after the name proposed";
            QTest::keyClick(w.Text1[1], Qt::Key_Return);
        });
    });
    games.SaveGame();
    EXPECT_EQ(SlotRecord(1).Name, "2P_friday");

    WhenShown<frmSave>([&](frmSave& w) {
        // Slot 1 now holds "2P_friday", so the second save starts on slot 2, the first empty one.
        keys(w, 2, [](frmSave& w) {
            EXPECT_EQ(w.Text1[2]->text().toStdString(), "2P_");
            QTest::keyClick(w.Text1[2], Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), w.cmdSave) << "the slots are one stop of Tab";
            EXPECT_EQ(w.Text1[2]->text().toStdString(), "2P_") << "Tab chose another slot";
            QTest::keyClick(w.cmdSave, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), w.Text1[2]) << "Shift+Tab is not back in the slot chosen";
            // Down moves focus and the choice together: slot 2 returns to "game 2" and slot 3
            // takes the proposal.
            QTest::keyClick(w.Text1[2], Qt::Key_Down);
            ASSERT_EQ(QApplication::focusWidget(), w.Text1[3]);
            EXPECT_EQ(w.Text1[2]->text().toStdString(), "game 2");
            EXPECT_EQ(w.Text1[3]->text().toStdString(), "2P_");
            QTest::keyClick(w.Text1[3], Qt::Key_Down);
            ASSERT_EQ(QApplication::focusWidget(), w.Text1[4]);
            QTest::keyClick(w.Text1[4], Qt::Key_Up);
            EXPECT_EQ(w.Text1[4]->text().toStdString(), "game 4");
            // Typed into whatever has focus, which after Down then Up is slot 3, so slot 3 reads
            // "2P_x" and Return saves there.
            QTest::keyClicks(QApplication::focusWidget(), "x");
            EXPECT_EQ(w.Text1[3]->text().toStdString(), "2P_x");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
    });
    games.SaveGame();
    EXPECT_EQ(SlotRecord(3).Name, "2P_x");
    EXPECT_EQ(SlotRecord(1).Name, "2P_friday");

    // Restore mode: the cursor starts on slot 1 and Down skips the empty slot 2 to land on slot 3.
    Deal(2, 26, 4);
    WhenShown<frmSave>([&](frmSave& w) {
        keys(w, 1, [&](frmSave& w) {
            EXPECT_TRUE(chosenLook(w, 1, QPalette::Highlight)) << "shown as the slot chosen";
            QTest::keyClick(w.Text1[1], Qt::Key_Down);
            ASSERT_EQ(QApplication::focusWidget(), w.Text1[3]) << "past the empty slot 2";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(w.isVisible());
        });
    });
    games.RestoreGame();
    EXPECT_EQ(state.SaveSlot, 3);
    EXPECT_EQ(state.SideSizeM1, 19) << "the game of slot 3 is on the board";

    // With the file gone there is nothing to restore: Return only shows the request and Escape
    // closes the window as a cancel.
    std::filesystem::remove(games.SaveFile());
    WhenShown<frmSave>([&](frmSave& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_EQ(QApplication::focusWidget(), w.cmdSave) << "no slot to restore, none chosen";
        QTest::keyClick(w.cmdSave, Qt::Key_Return);
        EXPECT_EQ(w.Label1->text(), "Select a game slot!");
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.cmdSave, Qt::Key_Escape);
    });
    games.RestoreGame();
    EXPECT_TRUE(games.DialogCancelled());
}

// The AutoSave box stays under the mouse: the window keeps its size as the automatic-save slot
// comes and goes.
TEST_F(SaveWindowTest, TickingAutoSaveOnAndOffKeepsTheWindowsSize) {
    Deal(2);
    WhenShown<frmSave>([&](frmSave& w) {
        // The loop unticks and then reticks the box, comparing each time with the geometry the
        // window opened with.
        ASSERT_TRUE(w.Check1->isChecked());
        const QRect window = w.geometry();
        const QRect box = w.Check1->geometry();
        for (const bool ticked : {false, true}) {
            Click(w.Check1);
            ASSERT_EQ(w.Check1->isChecked(), ticked);
            // Lets any pending relayout and resize take effect before the geometry is read.
            w.layout()->activate();
            QApplication::processEvents();
            EXPECT_EQ(w.geometry(), window) << ticked;
            EXPECT_EQ(w.Check1->geometry(), box) << ticked;
            if (!ticked) SavePicture(w, "saved-games-restore-autosave-off");
        }
        Click(w.Command2);
    });
    games.RestoreGame();
}

class ScoreWindowTest : public GamesTest {
  protected:
    void SetUp() override {
        App();
        GamesTest::SetUp();
        // Bob gets 12 games, 2 wins and a best run; the file holds a header naming Pat, then Ann,
        // Pat and Bob as records 2 to 4.
        PlayerRecord ann = Player("Ann"), bob = Player("Bob");
        bob.Games[0] = 12;
        bob.Wins[0] = 2;
        bob.BestRuns[0] = {3, 9, 2};
        WritePlayers({Header("Pat"), ann, Player("Pat"), bob});
        profile.PlayerNames = {"Ann", "Pat", "Bob"};
        // Record 3 is Pat, so Pat is the player at the screen.
        profile.PlayerRecNo = 3;
        profile.PersonalityIdx = 1;
        std::vector<HighScoreRecord> runs;
        // Four runs, the second by Zarle and the rest by Bob; the fourth field counts 12, 11, 10,
        // 9 and the last 17, 16, 14, 13.
        for (int i = 0; i < 4; ++i)
            runs.push_back({45270.75 - i * 31, i == 1 ? "Zarle" : "Bob", int16_t(3 - i / 2), int16_t(12 - i),
                            2, int16_t(17 - i - i / 2)});
        ASSERT_EQ(HighScoreFile(DataFile("highscore.ran")).Write(RunListFirst, runs), "");
        // The side-run list holds only the third run, Bob's.
        ASSERT_EQ(HighScoreFile(DataFile("highscore.ran")).Write(SideListFirst, {runs[2]}), "");
        RecordFile scores(DataFile("scores.ran"), ScoreRecord::Size, RecordFile::Access::ReadWrite);
        WriteRecord(scores, 10, ScoreRecord{"Zarle", 2, 11, 2, 15});
    }
    // An empty cell has no item, and reads as an empty string so that it compares with "".
    QString Cell(QTableWidget* grid, int row, int column) {
        QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    void ClickCell(QTableWidget* grid, int row, int column) {
        // visualItemRect is in viewport coordinates, so the click goes to the viewport at the
        // cell's centre; the cell must hold an item.
        const QRect cell = grid->visualItemRect(grid->item(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void ClickTab(frmScoreStat& w, int tab) {
        QTabBar* bar = w.SSTab1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(w.SSTab1->currentIndex(), tab);
    }
    Scoreboard scoreboard{state, profiles, Box};
    ScoreboardWindow window{scoreboard, profile, nullptr};
};

TEST_F(ScoreWindowTest, DeletePlayerOnTheScoresTab) {
    const auto before = PlayersBytes();
    WhenShown<frmScoreStat>([&](frmScoreStat& w) {
        EXPECT_EQ(w.windowTitle(), "Scores and Stats");
        EXPECT_EQ(w.SSTab1->currentIndex(), ScoresTab);
        EXPECT_EQ(Cell(w.GridScores, 0, 0), "Zarle (& friends)");
        EXPECT_EQ(Cell(w.GridScores, 0, 1), "26");
        EXPECT_EQ(Cell(w.GridScores, 3, 0), "Bob");
        EXPECT_EQ(Cell(w.GridScores, 3, 3), "10");
        EXPECT_EQ(w.GridScores->rowCount(), 11);

        Click(w.Maintance[0]);
        EXPECT_EQ(w.Label1->text(), "Select a player");
        ClickCell(w.GridScores, 0, 0);
        // Row 0 selects player 1: rows are counted from 1 and 0 means nothing selected.
        EXPECT_EQ(w.SelectedRow(), 1);
        Click(w.Maintance[0]);
        EXPECT_EQ(w.Label1->text(), "Sorry, Zarle stays.");
        // Row 2 is Pat, the player at the screen: her scores are cleared, her record stays.
        ClickCell(w.GridScores, 2, 0); // the player's own row
        Click(w.Maintance[0]);
        EXPECT_EQ(w.Label1->text(), "Scores removed!");
        ClickCell(w.GridScores, 1, 2); // not a name: nothing selected
        EXPECT_EQ(w.SelectedRow(), 0);
        ClickCell(w.GridScores, 1, 0); // Ann
        Click(w.Maintance[0]);
        EXPECT_EQ(w.Label1->text(), "Player removed!");
        // Ann's row is gone and the rows below moved up, leaving row 3 empty.
        EXPECT_EQ(Cell(w.GridScores, 1, 0), "Pat");
        EXPECT_EQ(Cell(w.GridScores, 3, 0), "");
        Click(w.cmdClose);
    });
    window.ShowModal(ScoresTab);
    // Ann's record is gone, the later ones moved down, Pat's scores cleared.
    auto expected = RecordBytes(before, 1, PlayerRecord::Size);
    PlayerRecord pat = Player("Pat");
    pat.Games = pat.Wins = pat.Margin = {};
    const auto patBytes = pat.Encode();
    expected.insert(expected.end(), patBytes.begin(), patBytes.end());
    const auto bob = RecordBytes(before, 4, PlayerRecord::Size);
    expected.insert(expected.end(), bob.begin(), bob.end());
    EXPECT_EQ(PlayersBytes(), expected);
    // Pat's record moved from 3 to 2 when Ann's was removed.
    EXPECT_EQ(profile.PlayerRecNo, 2);
}

TEST_F(ScoreWindowTest, EveryTabAndClearBestRunStats) {
    for (const FontSize& font : FontSizes) {
        ScopedFont scoped(font.scale);
        WhenShown<frmScoreStat>([&](frmScoreStat& w) {
            ExpectFitsScreen(w, font.scale);
            SavePicture(w, std::string("scoreboard-scores-") + font.name);
            ClickTab(w, StatisticsTab);
            // The player list starts with Pat, the player at the screen, and holds all three
            // players.
            EXPECT_EQ(w.Combo1->itemText(0), "Pat");
            EXPECT_EQ(w.Combo1->count(), 3);
            EXPECT_EQ(Cell(w.GridStats, 0, 0), "7");
            EXPECT_EQ(w.GridStats->verticalHeaderItem(1)->text(), "Level:Average");
            w.Combo1->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so
            // the signal is sent by hand to load Bob's statistics.
            emit w.Combo1->activated(2); // Bob
            EXPECT_EQ(Cell(w.GridStats, 0, 2), "10");
            EXPECT_EQ(Cell(w.GridRun, 2, 3), "14");
            SavePicture(w, std::string("scoreboard-statistics-") + font.name);
            ClickTab(w, HighScoresTab);
            EXPECT_EQ(w.GridHigh->verticalHeaderItem(9)->text(), "10");
            EXPECT_EQ(Cell(w.GridHigh, 1, 1), "Zarle");
            EXPECT_EQ(Cell(w.GridHigh, 0, 5), "17");
            // Only four runs were written, so row 6 of the ten-row list is empty.
            EXPECT_EQ(Cell(w.GridHigh, 6, 1), "");
            SavePicture(w, std::string("scoreboard-high-scores-") + font.name);
            // Switches to the side-run list, whose one entry is Bob's run.
            Click(w.cmdSwitch);
            EXPECT_EQ(w.lblBest->text(), "Best Side Run");
            EXPECT_EQ(Cell(w.GridHigh, 0, 1), "Bob");
            Click(w.cmdClose);
        });
        window.ShowModal(ScoresTab);
    }

    // Ctrl+Shift+F3 opens on the high scores; clearing empties both lists and the computer's runs.
    const auto scoresBefore = ReadBytes(DataFile("scores.ran"));
    WhenShown<frmScoreStat>([&](frmScoreStat& w) {
        EXPECT_EQ(w.SSTab1->currentIndex(), HighScoresTab);
        // Clearing asks first; the logged line shows the question, its title and the answer the
        // box gave.
        Click(w.cmdClear);
        EXPECT_EQ(Cell(w.GridHigh, 0, 1), "");
        Click(w.cmdClose);
    });
    window.ShowModal(HighScoresTab);
    EXPECT_TRUE(
        Log.Has("MsgBox \"Clear all the high statistics in this table?\" 4 \"Delete Statistics\" -> 6"));
    // After clearing, the whole high-score file is 20 empty encoded records.
    std::vector<uint8_t> empties;
    for (int n = 0; n < 20; ++n) {
        const auto one = HighScoreRecord{}.Encode();
        empties.insert(empties.end(), one.begin(), one.end());
    }
    EXPECT_EQ(ReadBytes(DataFile("highscore.ran")), empties);
    auto expected = scoresBefore;
    // The only change to scores.ran: 8 bytes from offset 20 of record 10, the computer's record
    // written in the fixture, are zeroed.
    std::fill_n(expected.begin() + 9 * ScoreRecord::Size + 20, 8, uint8_t{0});
    EXPECT_EQ(ReadBytes(DataFile("scores.ran")), expected);
}

} // namespace
} // namespace zarle::testing
