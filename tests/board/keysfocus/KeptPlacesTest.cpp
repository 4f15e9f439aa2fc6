// Where the player put the board and the hidden-cards window on a large screen, and the size he
// gave the board, they open again after Exit (F12) and a new start, beyond the 2,184 pixels that
// 16-bit twips reach (the card counter's own test puts it there too); and what a 4K screen kept
// lands on a smaller screen.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/PlayerRecord.h"
#include "board/windows/frmHold.h"
#include "persistence/profiles/WindowPlacement.h"
#include "platform/controls/Label.h"
#include "platform/forms/WindowFrame.h"

#include <QPointer>
#include <QScreen>
#include <QTest>

namespace zarle::test {
namespace {

// Places and sizes as the player's drags leave them; the case's name gives the screen its size.
struct FarPlaces {
    const char* Screen;
    QPoint BoardAt;    // the board's frame
    QSize BoardInside; // empty: the size it opens at
    QPoint HoldAt;
};

class KeptPlaces : public PlayedProgramTest {
  protected:
    QWidget& Board() { return Window->Window(); }

    // F2, and the second hand card onto the first hold pile by the keypad; the turn comes back.
    void XDealAndHoldACard() {
        XKeys({"F2"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 1 && !Game->GameBusy; }, 20000)) << "no deal";
        XKeypadKeys({"KP_2", "Return", "KP_7"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Game->PTurn == 1 && !Game->GameBusy && Game->PlayerCards[7].Id != 0; }, 20000))
            << "the turn did not come back with a card on the hold pile";
    }

    // A right click on the first hold pile; the hidden-cards window once it shows.
    QPointer<frmHold> XOpenHoldWindow() {
        XClick(*Form().ControlWidget({Ctl::Picture7, 7}), QPoint(-1, -1), 3);
        QPointer<frmHold> hold;
        (void)QTest::qWaitFor([&] { return (hold = dynamic_cast<frmHold*>(ShownWindow("frmHold"))); }, 5000);
        if (hold) Settled(*hold);
        return hold;
    }

    // Exit by its key, from the board.
    void XExit() {
        XClick(Board(), QPoint(20, Board().height() / 2));
        XKeys({"F12"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return Board().isHidden(); }, 5000))
            << "F12 did not end the program";
    }
};

class KeptPlacesOnALargeScreen : public KeptPlaces, public ::testing::WithParamInterface<FarPlaces> {};

TEST_P(KeptPlacesOnALargeScreen, OpenWhereThePlayerPutThemAfterANewStart) {
    const FarPlaces& c = GetParam();
    StartOnScreen();
    const QRect board = XDragFrameTo(Board(), c.BoardAt);
    ASSERT_LE((board.topLeft() - c.BoardAt).manhattanLength(), 4)
        << "the drag put the board at " << board.x();
    if (!c.BoardInside.isEmpty()) XResize(Board(), c.BoardInside);
    const QRect boardKept = FramedAndSettled(Board());
    const QSize insideKept = Board().size();

    XDealAndHoldACard();
    if (HasFatalFailure()) return;
    QPointer<frmHold> hold = XOpenHoldWindow();
    ASSERT_TRUE(hold) << "a right click on the hold pile opened no hidden-cards window";
    // Dragged anywhere on it, and kept where it stands by a click.
    const QPoint caption = hold->lblHold->mapToGlobal(QPoint(20, hold->lblHold->height() / 2));
    XDrag(caption, caption + c.HoldAt - hold->pos());
    XClick(*hold->lblHold, QPoint(20, hold->lblHold->height() / 2));
    const QPoint holdKept = hold->pos();
    // Its own move starts a few pixels into the drag.
    ASSERT_LE((holdKept - c.HoldAt).manhattanLength(), 30) << "the drag put the window at " << holdKept.x();
    XClick(hold->cmdExit[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hold->isVisible(); }, 3000)) << "X did not close it";
    hold = XOpenHoldWindow();
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->pos(), holdKept) << "the next right click moved the hidden-cards window";
    XExit();
    if (HasFatalFailure()) return;

    StartOnScreen();
    EXPECT_EQ(WindowFrame(Board()).topLeft(), boardKept.topLeft()) << "a new start moved the board";
    EXPECT_EQ(Board().size(), insideKept) << "a new start sized the board anew";
    XDealAndHoldACard();
    if (HasFatalFailure()) return;
    hold = XOpenHoldWindow();
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->pos(), holdKept) << "a new start moved the hidden-cards window";
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptPlacesOnALargeScreen,
                         // A hidden-cards window on a 2560x1440 screen ends short of 2,184 pixels: its right
                         // edge is kept on the screen.
                         ::testing::Values(FarPlaces{"3840x2160", {2600, 300}, {}, {3150, 320}},
                                           FarPlaces{"2560x1440", {60, 80}, {2400, 760}, {1950, 300}}),
                         [](const ::testing::TestParamInfo<FarPlaces>& info) {
                             return std::string("Screen") + info.param.Screen;
                         });

// The board, the hidden-cards window and the counter kept far out on a 4K screen, as the case above
// leaves the files, open on a 1280x1024 screen whole and inside it.
TEST_F(KeptPlaces, FromA4KScreenLandOnAScreen1280x1024) {
    StartOnScreen();
    XExit();
    if (HasFatalFailure()) return;
    {
        RecordFile scores(Root() / "Data/scores.ran", ScoreRecord::Size, RecordFile::Access::ReadWrite);
        ASSERT_TRUE(WriteWindowSettings(scores, 0, {PlacementState::Normal, 39000, 4500, 36000, 11400}));
        ASSERT_TRUE(WriteCounterPlace(scores, {51000, 27750}));
        RecordFile players(Root() / "Data/Players.sav", PlayerRecord::Size, RecordFile::Access::ReadWrite);
        ASSERT_EQ(Profile->PlayerRecNo, 2);
        PlayerRecord tester = ReadRecord<PlayerRecord>(players, 2);
        tester.HoldWinLeft = 32767;
        tester.HoldWinTop = 4800;
        ASSERT_TRUE(WriteRecord(players, 2, tester));
        ASSERT_TRUE(WriteHoldWindowPlace(scores, 2, {47250, 4800}));
    }

    StartOnScreen();
    const QRect screen = Board().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(FramedAndSettled(Board()))) << "the board leaves the screen";
    const QPointer<QWidget> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    EXPECT_TRUE(screen.contains(WindowFrame(*counter))) << "the counter leaves the screen";
    XCloseShownWindow("frmCounter", "F8");
    XDealAndHoldACard();
    if (HasFatalFailure()) return;
    const QPointer<frmHold> hold = XOpenHoldWindow();
    ASSERT_TRUE(hold);
    EXPECT_TRUE(screen.contains(hold->geometry())) << "the hidden-cards window leaves the screen";
}

} // namespace
} // namespace zarle::test
