// The board after the player's own steps: the status bar's panels keep saying what they are for
// after a turn, hold nothing of the last game once a new one begins and name an opponent who takes
// a seat at once; a keypad move left pending goes with the game; and the menu strip the pointer
// shows stays in front of the computer's cards as it refills its hand.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/engine/LastCardsGame.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "engine/BoardPort.h"
#include "opponents/dialogs/frmMulti.h"
#include "persistence/dialogs/frmSave.h"
#include "persistence/dialogs/frmWelcome.h"
#include "platform/controls/Label.h"
#include "platform/controls/StatusBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace zarle::test {
namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

// The keypad key of a slot or center number (slot 10 is keypad 0).
QString Keypad(int n) {
    return QString("KP_%1").arg(n % 10);
}

class PlayedBoard : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
        ASSERT_EQ(Start(), StartOutcome::Running);
        FramedAndSettled(Board());
        CloseTheTip();
    }

    // The player's click on the tip of the day's OK, where the tip shows.
    static void CloseTheTip() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmTip")) {
                FramedAndSettled(*w);
                if (QAbstractButton* ok = Button(*w, "OK")) XClick(*ok, QPoint(-1, -1), 1, 300);
            }
    }

    // The button of a window that reads `text` (its shortcut marker left out).
    static QAbstractButton* Button(QWidget& window, const QString& text) {
        for (auto* b : window.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove('&') == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QWidget& Board() { return Window->Window(); }
    QWidget* Control(ControlId id) { return static_cast<FrmZarle&>(Window->Surface()).ControlWidget(id); }
    StatusBar& Bar() { return *static_cast<StatusBar*>(Control({Ctl::StatusBar1, 0})); }

    bool HumansTurn() {
        return QTest::qWaitFor([&] { return Game->PTurn == 1 || Game->PTurn == 0; }, 10000) &&
               Game->PTurn == 1;
    }

    // A slot of the human's whose card fits a center now, and that center; {0, 0} when none.
    std::pair<int, int> FittingPlay() const {
        for (int slot = 1; slot <= 10; ++slot) {
            const int value = Game->PlayerCards[slot].Value;
            for (int c = 1; c <= Game->NumCenters && value != 0; ++c)
                if (value == Game->CenterCount[c] + 1) return {slot, c};
        }
        return {0, 0};
    }

    // The keypad's move: the card's slot, Enter, then the pile.
    static void KeypadMove(int slot, int pile) {
        XKeypadKeys({Keypad(slot), QStringLiteral("Return"), Keypad(pile)});
    }

    // Cards played in the human's turn so far; the end of the turn starts the count again.
    int PlayedThisTurn() const {
        const auto& run = Game->Stats[HumanTurnRow];
        return run[0] + run[1] + run[2];
    }

    // Deals, then plays turns until one has played a card onto a center and ended.
    void PlayATurnWithACardPlayed() {
        XClick(*Control({Ctl::Command2, 0}), QPoint(-1, -1), 1, 500);
        for (int turn = 0; turn < 20; ++turn) {
            ASSERT_TRUE(HumansTurn()) << "the game ended before the player could play a card";
            if (const auto [slot, center] = FittingPlay(); slot != 0) KeypadMove(slot, center);
            const bool played = PlayedThisTurn() != 0;
            const int hand = FirstHandSlot();
            ASSERT_NE(hand, 0) << "no hand card to end the turn with";
            KeypadMove(hand, 7);
            if (played) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return PlayedThisTurn() == 0; }, 5000)) << "the turn did not end";
                return;
            }
        }
        FAIL() << "no card fitted a center in twenty turns";
    }

    // Ends the human's turn with a hand card onto the first hold pile.
    void EndTurn() {
        const int hand = FirstHandSlot();
        ASSERT_NE(hand, 0) << "no hand card to end the turn with";
        KeypadMove(hand, 7);
    }

    int FirstHandSlot() const {
        for (int slot = 2; slot <= 6; ++slot)
            if (Game->PlayerCards[slot].Id != 0) return slot;
        return 0;
    }

    std::string Panel(int panel) { return Bar().Text(panel).toStdString(); }
    std::string StatusLineText() {
        return static_cast<Label*>(Control({Ctl::Label9, StatusLine}))->Caption().toStdString();
    }
};

// A turn with a card played puts the game's best run in the undo panel's tool tip; the panel still
// reads "Undo".
TEST_F(PlayedBoard, TheUndoPanelStillSaysUndoAfterATurn) {
    PlayATurnWithACardPlayed();
    if (HasFatalFailure()) return;
    const int undo = Bar().PanelWithKey("Undo");
    ASSERT_EQ(undo, UndoPanel);
    EXPECT_EQ(Bar().Text(undo).toStdString(), "Undo");
    EXPECT_TRUE(Bar().ToolTipText(undo).contains("Best run this game: ")) << Bar().ToolTipText(undo).toStdString();
}

// A turn played shows its runs; F2 starts a new game, and while the player says who he is the board
// is clear of the last game, its runs with it.
TEST_F(PlayedBoard, ANewGameTakesTheLastGamesRunsOffTheStatusBar) {
    PlayATurnWithACardPlayed();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(HumansTurn());
    ASSERT_NE(Panel(HumanRunPanel), "") << "the turn showed no run";
    ASSERT_NE(Panel(OpponentPlaysPanel), "") << "the computer's turn showed no plays";
    std::string runs = "not looked at";
    const ModalWatch<frmWelcome> welcome([&](frmWelcome&) {
        runs = Panel(HumanRunPanel) + "|" + Panel(OpponentRunPanel) + "|" + Panel(OpponentPlaysPanel);
        XKeys({"Return"});
    });
    XKeys({"F2"});
    ASSERT_TRUE(welcome.Ran()) << "F2 did not ask who plays";
    EXPECT_EQ(runs, "||");
}

// The player changes his opponent in the opponents setup during a game: the status bar names the
// new one as soon as the setup closes.
TEST_F(PlayedBoard, AnotherOpponentIsNamedOnTheStatusBarAtOnce) {
    XClick(*Control({Ctl::Command2, 0}), QPoint(-1, -1), 1, 500);
    ASSERT_TRUE(HumansTurn());
    const std::string before = Game->SeatRec1.Name;
    ASSERT_NE(Panel(OpponentNamePanel).find(before), std::string::npos);
    const ModalWatch<frmMulti> setup([&](frmMulti& dialog) {
        XClick(*dialog.CboOpponent);
        XKeys({"Down", "Return"});
        XClick(*dialog.CmdApply);
        XClick(*dialog.cmdDone);
    });
    XKeys({"F10"});
    ASSERT_TRUE(setup.Ran()) << "F10 did not open the opponents setup";
    const std::string after = Game->SeatRec1.Name;
    ASSERT_NE(after, before) << "no other opponent was chosen";
    EXPECT_EQ(Panel(OpponentNamePanel).find(before), std::string::npos) << Panel(OpponentNamePanel);
    EXPECT_NE(Panel(OpponentNamePanel).find(after), std::string::npos) << Panel(OpponentNamePanel);
}

// Near the end of a game the player picks a card with the keypad and then wins with the mouse: the
// game's result stands on the status line and nothing of the keypad's move is left.
TEST_F(PlayedBoard, AKeypadMoveLeftPendingGoesWithTheGame) {
    ASSERT_TRUE(testing::WriteLastCardsGame(Root(), 3, 1));
    Game->NoLoseAnimation = true;
    const ModalWatch<frmSave> restore([](frmSave&) { XKeys({"Return"}); });
    XKeys({"ctrl+r"});
    ASSERT_TRUE(restore.Ran()) << "Ctrl+R did not show the saved games";
    ASSERT_TRUE(HumansTurn());
    // The Ace by a double-click, a card picked with the keypad, then the Two, the last side card.
    XDoubleClick(*Control({Ctl::Picture7, 1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->CenterCount[1] == 1; }, 5000)) << "the Ace was not played";
    XKeypadKeys({"KP_7"});
    ASSERT_EQ(StatusLineText(), "Move card: 7");
    XDoubleClick(*Control({Ctl::Picture7, 1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 0; }, 10000)) << "the game did not end";
    QTest::qWait(100);
    EXPECT_TRUE(StatusLineText().starts_with("That was your LAST CARD!")) << StatusLineText();
    EXPECT_FALSE(Control({Ctl::lblHighlight, 0})->isVisible()) << "the keypad's marker stays on the board";
}

// Whether `above` is painted over `below`, siblings both: later ones lie in front.
bool InFront(const QWidget* above, const QWidget* below) {
    const QObjectList& order = above->parentWidget()->children();
    return order.indexOf(const_cast<QWidget*>(above)) > order.indexOf(const_cast<QWidget*>(below));
}

// The pointer rests on the board's top edge while the player ends turns by keys: the strip it
// shows stays in front of each card the computer deals itself from the stock, which flies up under
// it to the computer's hand.
TEST_F(PlayedBoard, TheComputersRefilledCardsPassUnderTheMenuStripThePointerShows) {
    XClick(*Control({Ctl::Command2, 0}), QPoint(-1, -1), 1, 500);
    QWidget* strip = Control({Ctl::picPanel, 0});
    ASSERT_NE(strip, nullptr);
    int underStrip = 0;
    std::string inFront;
    // The watch goes with this case's locals, also when an assertion ends it early.
    const struct StopWatching {
        InstantWaiter& Waiter;
        ~StopWatching() { Waiter.OnWait = nullptr; }
    } stopWatching{Waiter};
    Waiter.OnWait = [&] {
        if (Game->PTurn != 2 || !strip->isVisible()) return;
        for (int slot = 2; slot <= 6; ++slot) {
            const QWidget* card = Control({Ctl::Picture1, slot});
            if (!card || !card->isVisible() || !card->geometry().intersects(strip->geometry())) continue;
            ++underStrip;
            if (!InFront(strip, card) && inFront.empty()) inFront = card->objectName().toStdString();
        }
    };
    // Until the computer has refilled its hand once with the strip shown.
    for (int turn = 0; turn < 6 && underStrip == 0; ++turn) {
        ASSERT_TRUE(HumansTurn()) << "the game ended first";
        XMoveTo(Board(), QPoint(Board().width() / 2, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 3000)) << "the pointer at the top edge shows no strip";
        EndTurn();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn != 2; }, 10000));
    }
    EXPECT_GT(underStrip, 0) << "no refilled card flew under the strip";
    EXPECT_EQ(inFront, "") << "a refilled card flew over the strip";
}

} // namespace
} // namespace zarle::test
