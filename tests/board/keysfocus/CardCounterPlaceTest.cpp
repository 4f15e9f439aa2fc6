// The card counter (F8) under a window manager: it opens where it covers none of the dealt
// board's cards, piles, avatars and message lines, at every table size and both display sizes;
// where the player drags it, it opens again, at the next F8 and after a new start, far out on a
// large screen too.

#include "tests/board/keysfocus/PlayedProgram.h"
#include "tests/support/board/BoardThings.h"
#include "tests/support/board/TableCases.h"

#include "platform/forms/WindowFrame.h"

#include <QPointer>
#include <QScreen>
#include <QTest>

namespace zarle::test {
namespace {

class CardCounterPlace : public PlayedProgramTest {
  protected:
    // F8 in the counter closes it, and the board has the keys again.
    void XCloseCounter() {
        XCloseShownWindow("frmCounter", "F8");
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
            << "the board has no focus back";
    }
};

class CardCounterOnEveryTable : public CardCounterPlace, public ::testing::WithParamInterface<TableCase> {};

TEST_P(CardCounterOnEveryTable, OpensClearOfTheDealtBoard) {
    const TableCase table = GetParam();
    StartOnScreen();
    if (table.Players > 2) SeatOpponents(table.Players - 1);
    ASSERT_EQ(Game->NumPlayers, table.Players);
    if (table.Smaller) XMakeDisplaySmaller(Form(), Window->Commands().Strip());
    XKeys({"F2"}, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PlayerCards[6].Id != 0; }, 10000)) << "F2 dealt no hand";
    Settled(Window->Window());

    const QPointer<QWidget> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    const QRect frame = WindowFrame(*counter);
    const QRect covered = FirstCovered(frame, ShownBoardThings(Form()));
    EXPECT_TRUE(covered.isEmpty()) << "the counter at " << frame.x() << "," << frame.y() << " "
                                   << frame.width() << "x" << frame.height() << " covers the board's "
                                   << covered.x() << "," << covered.y() << " " << covered.width() << "x"
                                   << covered.height();
    EXPECT_TRUE(counter->screen()->availableGeometry().contains(frame)) << "the counter leaves the screen";
    XCloseCounter();
}

INSTANTIATE_TEST_SUITE_P(Tables, CardCounterOnEveryTable, EveryTable, TableCaseName);

TEST_F(CardCounterPlace, OpensWhereThePlayerDraggedItAtTheNextF8AndAfterANewStart) {
    StartOnScreen();
    QPointer<QWidget> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    const QRect opened = WindowFrame(*counter);
    const QRect dragged = XDragFrameTo(*counter, opened.topLeft() + QPoint(-180, 260));
    ASSERT_NE(dragged.topLeft(), opened.topLeft()) << "the drag did not move the counter";
    XCloseCounter();

    counter = XOpenCounter();
    ASSERT_TRUE(counter) << "a second F8 opened no card counter";
    EXPECT_EQ(WindowFrame(*counter), dragged) << "F8 forgot where the counter was dragged";
    XCloseCounter();

    Close();
    StartOnScreen();
    counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 after a new start opened no card counter";
    EXPECT_EQ(WindowFrame(*counter), dragged) << "a new start forgot where the counter was dragged";
    XCloseCounter();
}

// A place on a large screen, as the player's drag puts the counter's frame there; the case's name
// gives the screen its size.
struct FarPlace {
    const char* Screen;
    QPoint At;
};

class CardCounterFarOut : public CardCounterPlace, public ::testing::WithParamInterface<FarPlace> {};

TEST_P(CardCounterFarOut, OpensWhereThePlayerPutItAfterANewStart) {
    const QPoint wanted = GetParam().At;
    StartOnScreen();
    QPointer<QWidget> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    const QRect dragged = XDragFrameTo(*counter, wanted);
    // The window manager may end a drag a pixel off.
    ASSERT_LE((dragged.topLeft() - wanted).manhattanLength(), 4)
        << "the drag put the counter at " << dragged.x() << "," << dragged.y();
    XCloseCounter();

    Close();
    StartOnScreen();
    counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 after a new start opened no card counter";
    EXPECT_EQ(WindowFrame(*counter).topLeft(), dragged.topLeft()) << "a new start moved the counter";
    XCloseCounter();
}

INSTANTIATE_TEST_SUITE_P(LargeScreens, CardCounterFarOut,
                         ::testing::Values(FarPlace{"2560x1440", {2207, 300}},
                                           FarPlace{"3840x2160", {3400, 1850}}),
                         [](const ::testing::TestParamInfo<FarPlace>& info) {
                             return std::string("Screen") + info.param.Screen;
                         });

} // namespace
} // namespace zarle::test
