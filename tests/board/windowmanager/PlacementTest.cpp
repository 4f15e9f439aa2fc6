// The board window under openbox: placed by its frame, so the title bar is on screen, and the
// same window again after an exit and a new start; never smaller than the board it shows.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "platform/forms/WindowFrame.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zarle::test {
namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

class UnderWindowManager : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
    }

    QWidget& Board() { return Window->Window(); }

    QRect Framed() { return FramedAndSettled(Board()); }
};

TEST_F(UnderWindowManager, TheTitleBarIsOnScreenAndARestartGivesTheSameWindow) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    const QRect first = Framed();
    EXPECT_GE(first.left(), 0);
    EXPECT_GE(first.top(), 0);
    EXPECT_GT(Board().geometry().top(), first.top()) << "a title bar above the board";
    Close();

    ASSERT_EQ(Start(), StartOutcome::Running);
    EXPECT_EQ(Framed(), first);

    // Where the player put it, it comes back.
    Board().move(90, 70);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowFrame(Board()).topLeft() == QPoint(90, 70); }, 3000));
    const QRect moved = Framed();
    Close();
    ASSERT_EQ(Start(), StartOutcome::Running);
    EXPECT_EQ(Framed(), moved);
}

TEST_F(UnderWindowManager, TheWindowIsNeverSmallerThanItsBoard) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    Framed();
    auto& frm = static_cast<FrmZarle&>(Window->Surface());
    const auto bottomRight = [&](ControlId id) {
        const QWidget* w = frm.ControlWidget(id);
        return w ? w->mapTo(&Board(), QPoint(w->width(), w->height())) : QPoint();
    };
    const QWidget* status = frm.ControlWidget({Ctl::StatusBar1});
    ASSERT_NE(status, nullptr);

    Board().resize(200, 150);
    QTest::qWait(300);
    const QWidget* avatar = frm.ControlWidget({Ctl::ImgAvatar});
    ASSERT_NE(avatar, nullptr);
    EXPECT_GE(Board().width(), bottomRight({Ctl::Picture7, 10}).x() + avatar->width())
        << "the avatar beside the hold piles, not over them";
    EXPECT_GE(Board().height(), bottomRight({Ctl::Picture7, 2}).y() + status->height())
        << "the status bar stays below the hand";
}

// A new board of another size fits the window to it where the player put the window.
TEST_F(UnderWindowManager, ANewBoardSizesTheWindowWhereThePlayerPutIt) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    const QRect two = Framed();
    Board().move(250, 180);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowFrame(Board()).topLeft() == QPoint(250, 180); }, 3000));
    Framed();
    const auto relayout = [&](int players) {
        const int before = Game->NumPlayers;
        const int centers = Game->NumCenters;
        Game->NumPlayers = static_cast<int16_t>(players);
        Game->NumCenters = static_cast<int16_t>(players > 2 ? 4 : 3);
        Window->Board().Layout().ChangeLayout(before, centers);
        Window->Board().Present();
        QTest::qWait(300);
        return Framed();
    };
    const QRect three = relayout(3);
    EXPECT_EQ(three.topLeft(), QPoint(250, 180));
    EXPECT_NE(three.size(), two.size());
    const QRect back = relayout(2);
    EXPECT_EQ(back.topLeft(), QPoint(250, 180));
    EXPECT_EQ(back.size(), two.size());
}

// Every window the program opens lies wholly inside the screen's available area, title bar
// included, whether the board stands at the screen's top left corner or leaves too little room
// above and below it: the manual, the deck view as large as the board, the card counter and the
// tip of the day.
TEST_F(UnderWindowManager, EveryWindowOpensInsideTheScreen) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    Framed();
    const QRect screen = Board().screen()->availableGeometry();
    const auto expectInside = [&](const char* name, const std::function<QWidget*()>& open) {
        QWidget* w = open();
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return w->isVisible() && WindowFrame(*w) != w->geometry(); }, 5000))
            << name << " has no frame";
        QTest::qWait(500);
        const QRect frame = WindowFrame(*w);
        EXPECT_TRUE(screen.contains(frame)) << name << " at " << frame.x() << "," << frame.y() << " "
                                            << frame.width() << "x" << frame.height();
        w->close();
    };
    for (const QPoint board : {screen.topLeft(), screen.topLeft() + QPoint(200, 300)}) {
        SCOPED_TRACE(::testing::Message() << "the board at " << board.x() << "," << board.y());
        Board().move(board);
        ASSERT_TRUE(QTest::qWaitFor([&] { return WindowFrame(Board()).topLeft() == board; }, 3000));
        expectInside("the manual", [&] {
            Window->Help().ShowHelp("");
            return ShownWindow("frmHelp");
        });
        expectInside("the deck view", [&] {
            Window->Windows().DebugShowDeck();
            return static_cast<QWidget*>(Window->Windows().LastDeckView());
        });
        expectInside("the card counter", [&] {
            Window->Windows().ShowCounter();
            return ShownWindow("frmCounter");
        });
        expectInside("the tip of the day", [&] {
            Window->Windows().ShowTip();
            return ShownWindow("frmTip");
        });
    }
}

// A window kept on top lies under a window that asks while it is open, so that the asking one
// reads whole, and is back on top of the board where it was after Esc: the same window, neither
// moved nor made anew. The tip of the day as the program starts under the connect dialog (F11),
// the card counter (F8) under the scores (F3).
TEST_F(UnderWindowManager, AWindowKeptOnTopGoesUnderAWindowThatAsksAndComesBack) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    Framed();
    struct Case {
        const char* kept;
        const char* openKey; // none: it shows as the program starts
        const char* askKey;
    };
    for (const Case& c : {Case{"frmTip", "", "F11"}, Case{"frmCounter", "F8", "F3"}}) {
        SCOPED_TRACE(c.kept);
        // The board has the keys: the player clicks its empty table at the left.
        XClick(Board(), QPoint(20, Board().height() / 2));
        if (*c.openKey) XKeys({c.openKey});
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShownWindow(c.kept) != nullptr; }, 5000)) << "it did not show";
        QWidget& kept = *ShownWindow(c.kept);
        XClick(Board(), QPoint(20, Board().height() / 2));
        const KeptOnTopThroughAnswer seen =
            XThroughAnAnswer(kept, Board(), [&] { XKeys({c.askKey}); }, "Escape");
        ASSERT_TRUE(seen.Asked) << "the window that asks did not show or close";
        EXPECT_TRUE(seen.UnderTheAsking) << "it lies over the window that asks";
        EXPECT_TRUE(seen.BackOverBoard);
        EXPECT_EQ(seen.After, seen.Before);
        EXPECT_TRUE(seen.SameWindow) << "it was made anew";
        kept.close();
    }
}

} // namespace
} // namespace zarle::test
