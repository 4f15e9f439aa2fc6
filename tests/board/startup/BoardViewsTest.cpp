// The card counter, the developer's deck view and the display report, on the running program.

#include "board/FrmZarle.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "base/text/VbText.h"
#include "tests/support/board/WindowEvents.h"
#include "board/windows/DisplayStats.h"
#include "platform/forms/WindowFrame.h"

#include <QAbstractButton>
#include <QScreen>
#include <QStringList>

namespace zarle::test {
namespace {

class BoardViewsTest : public ProgramFolderTest {
  protected:
    // Clicks the board's Command2 button as a player would. A failed ASSERT_NE here returns only
    // from Deal, so the calling test carries on and must not depend on the deal having happened.
    void Deal() {
        auto* deal = qobject_cast<QAbstractButton*>(
            static_cast<FrmZarle&>(Window->Surface()).ControlWidget({Ctl::Command2}));
        ASSERT_NE(deal, nullptr);
        deal->click();
    }
};

// Splits on CRLF only, so a text ending in a break gives one trailing element after the last line.
QStringList GridLines(const std::string& text) {
    return QString::fromStdString(text).split("\r\n");
}

TEST(CounterText, ALinePerSuitOfEveryPackWithTheWiderGapAfterTheTenthColumn) {
    GameState g;
    g.DeckSize = 104;
    g.Deck(2, 1) = 1;  // Ace of the first suit
    g.Deck(2, 10) = 1; // its ten
    g.Deck(2, 66) = 1; // the Ace of the sixth line (second pack, second suit)
    const QStringList lines = GridLines(CounterText(g));
    // 104 cards make 104/13 = 8 suit lines, and the break after the last line adds a ninth
    // element.
    ASSERT_EQ(lines.size(), 9) << "8 lines and the blank that follows the last break";
    EXPECT_EQ(lines[0], " 1 " + QString(" _ ").repeated(8) + " 1  " + QString(" _ ").repeated(3));
    const QString unseen = " " + QString(" _ ").repeated(9) + " _  " + QString(" _ ").repeated(3);
    for (int line = 1; line < 8; ++line)
        if (line != 5) {
            EXPECT_EQ(lines[line], unseen) << line;
        }
    EXPECT_EQ(lines[5], "  1 " + QString(" _ ").repeated(8) + " _  " + QString(" _ ").repeated(3));
    EXPECT_EQ(lines[8], " ");

    // 208 cards make 16 suit lines, plus the trailing blank, which gives 17 elements.
    g.DeckSize = 208;
    EXPECT_EQ(GridLines(CounterText(g)).size(), 17) << "four players: 16 lines";
}

// The grid must equal CounterText of the live game both when it opens and after each refresh. Only
// F8 or Return closes it, and a new deal unloads it.
TEST_F(BoardViewsTest, TheCounterFollowsTheDealAndClosesOnEnterOrF8Only) {
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    SmallWindows& windows = Window->Windows();
    BoardPort& board = Window->Board();
    Deal();
    windows.ShowCounter();
    frmCounter* counter = windows.CounterWindow();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->isVisible());
    EXPECT_TRUE(board.IsFormLoaded("frmCounter"));
    EXPECT_EQ(counter->LblGrid->Caption().toStdString(), CounterText(*Game));
    EXPECT_EQ(counter->Label1->Caption(), CounterHeader);
    EXPECT_EQ(counter->Image1.At(1), nullptr) << "two players: one picture of suits";
    EXPECT_GT(counter->LblGrid->Caption().count('1'), 5) << "the dealt side-pile tops and hand";
    SavePicture(*counter, "card-counter");

    // Marking card 52 seen alone does not change the window; CounterUpdate rebuilds the caption
    // from the game.
    Game->Deck(2, 52) = 1; // a card comes face up: the engine asks for a refresh
    board.CounterUpdate();
    EXPECT_EQ(counter->LblGrid->Caption().toStdString(), CounterText(*Game));

    PressKey(*counter, Qt::Key_A);
    EXPECT_TRUE(counter->isVisible()) << "any other key does nothing";
    PressKey(*counter, Qt::Key_F8);
    EXPECT_FALSE(board.IsFormLoaded("frmCounter"));
    windows.ShowCounter();
    PressKey(*windows.CounterWindow(), Qt::Key_Return);
    EXPECT_FALSE(board.IsFormLoaded("frmCounter"));

    windows.ShowCounter();
    // Window->Deal skips the Command2 click but still clears the board, and the counter goes with
    // it.
    Window->Deal(); // a new deal clears the board, which unloads the counter
    EXPECT_FALSE(board.IsFormLoaded("frmCounter"));
    Close();
}

// With 208 cards the grid needs 16 line heights. The second picture of suits is placed half the
// grid's height below the first, which is where line nine starts.
TEST_F(BoardViewsTest, TheCounterOfFourPlayersHasRoomForSixteenLines) {
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    Game->NumPlayers = 4;
    Game->DeckSize = 208;
    Window->Windows().ShowCounter();
    frmCounter* counter = Window->Windows().CounterWindow();
    ASSERT_NE(counter->Image1.At(1), nullptr);
    const int lineH = QFontMetrics(counter->LblGrid->font()).lineSpacing();
    EXPECT_GE(counter->LblGrid->height(), 16 * lineH);
    EXPECT_LE(counter->LblGrid->geometry().bottom(), counter->height());
    EXPECT_EQ(counter->Image1.At(1)->y() - counter->Image1.At(0)->y(), counter->LblGrid->height() / 2)
        << "the second picture of suits starts at the ninth line";
    SavePicture(*counter, "card-counter-4-players");
    Close();
}

// The /doduv start makes each deal open a deck view. The view takes the board's size, grown to at
// least 19*45+71 by 5*75+96 and then capped by the screen's room minus the window frame.
TEST_F(BoardViewsTest, EachDealInDeveloperModeOpensAViewOfTheShuffledDeck) {
    ASSERT_EQ(Start("Tester", "/doduv"), StartOutcome::Running);
    Deal();
    DeckView* view = Window->Windows().LastDeckView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), "The Shuffled Deck");
    EXPECT_TRUE(Window->Board().IsFormLoaded("frmStdSm"));
    const QSize frame = WindowFrame(*view).size() - view->size();
    const QSize room = view->screen()->availableGeometry().size() - frame;
    EXPECT_EQ(view->size(), Window->Window().size().expandedTo({19 * 45 + 71, 5 * 75 + 96}).boundedTo(room))
        << "as large as the board, and as the faces need, as far as the screen has room";
    // 104 cards: six rows of twenty, the last with four.
    EXPECT_EQ(DeckView::FacePosition(1), QPoint(0, 0));
    // Faces are 45 by 75 and run twenty to a row, so card 21 starts row 1 at (0, 75). Card 104 has
    // index 103, which puts it in row 5, column 3.
    EXPECT_EQ(DeckView::FacePosition(21), QPoint(0, 75));
    EXPECT_EQ(DeckView::FacePosition(104), QPoint(3 * 45, 5 * 75));
    SavePicture(*view, "deck-view");
    Window->Deal();
    EXPECT_NE(Window->Windows().LastDeckView(), view) << "a new view for the new deck";
    Close();
}

// Each bit depth maps to a name. Any depth without a name, such as 15, gives an empty string.
TEST(DisplayStats, TheReportNamesTheColourDepthAndTheFontSize) {
    const std::pair<int, const char*> depths[] = {{4, "(16 Color)"},    {8, "(256 Color)"},
                                                  {16, "(High Color)"}, {24, "(True Color)"},
                                                  {32, "(True Color)"}, {15, ""}};
    for (const auto& [bits, name] : depths) EXPECT_EQ(ColorDepthName(bits), name) << bits;
    const DisplayFacts facts{1920, 1080, 24, 28800, 16200, true, 1000, 700, 23};
    EXPECT_EQ(DisplayStatsText(facts),
              "Resolution: \r\n 1920 X  1080 pixels\r\n 24 bits per pixel  (True Color)"
              "\r\n\r\n28800 X 16200\r\nNormal (small fonts)\r\n\r\nThis window:\r\n 1000"
              "\r\n 700\r\nTitlebar height:  23");
    // Only the font size changes here, so the report switches to "Large Fonts" and keeps
    // everything else.
    DisplayFacts large = facts;
    large.SmallFonts = false;
    EXPECT_NE(DisplayStatsText(large).find("\r\nLarge Fonts\r\n"), std::string::npos);
}

// The report appears as one information box whose text is also left in Game->MsgText. The window
// size it gives includes the frame, and its twips line starts with ScreenTwips.
TEST_F(BoardViewsTest, TheDisplayReportMeasuresTheRealScreenAndWindow) {
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    Box.Shown.clear();
    Window->Windows().DisplayStats();
    ASSERT_EQ(Box.Shown.size(), 1u);
    EXPECT_EQ(Box.Shown[0].Style, MbInformation);
    const std::string& text = Box.Shown[0].Text;
    EXPECT_EQ(text, Game->MsgText);
    const QSize window = WindowFrame(Window->Window()).size();
    EXPECT_NE(text.find("This window:\r\n " + std::to_string(window.width()) + "\r\n " +
                        std::to_string(window.height()) + "\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(CStr(Game->ScreenTwips) + " X "), std::string::npos) << text;
    Close();
}

} // namespace
} // namespace zarle::test
