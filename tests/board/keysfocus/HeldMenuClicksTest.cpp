// The menu strip during a slow deal: the pointer at the board's top edge shows it as at any other
// time, and a click on a title waits, as a key does, until the hands are dealt; the menu clicked
// opens then.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"

#include <QTest>
#include <QTimer>

namespace zarle::test {
namespace {

constexpr float SlowestMoveDelay = 0.9f;

class HeldMenuClicks : public PlayedProgramTest {
  protected:
    void SetUp() override {
        PlayedProgramTest::SetUp();
        OwnWaits = true;
    }
};

TEST_F(HeldMenuClicks, AClickOnAMenuTitleDuringASlowDealOpensTheMenuOnceDealt) {
    StartOnScreen();
    Game->MoveDelay = SlowestMoveDelay;
    MenuStrip& strip = Window->Commands().Strip();
    QWidget* panel = Form().ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(panel, nullptr);
    // The hand's last card is among the deal's last.
    const auto handDealt = [&] { return Game->PlayerCards[6].Id != 0; };
    struct {
        bool HandDealt = true;
        bool StripShown = false;
    } atClick;
    // Two seconds into the deal: the pointer to the top edge, then a click on the Help title.
    QTimer::singleShot(2000, [&] {
        XMoveTo(Form(), QPoint(Form().width() / 2, 1));
        atClick.StripShown = panel->isVisible();
        atClick.HandDealt = handDealt();
        XClick(*panel, TitlePoint(Form(), HelpMenu));
    });
    int opened = 0;
    bool dealtWhenOpened = false;
    const MenuWatch menu(strip, [&](frmMenu&) {
        opened = strip.MenuNo();
        dealtWhenOpened = handDealt();
        XKeys({"Escape"});
        // The rest of the game need not be slow.
        Game->MoveDelay = 0;
    });
    XKeys({"F2"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened != 0; }, 10000)) << "no menu opened";
    EXPECT_FALSE(atClick.HandDealt) << "the click came after the deal";
    EXPECT_TRUE(atClick.StripShown) << "the pointer at the top edge showed no strip";
    EXPECT_EQ(opened, HelpMenu);
    EXPECT_TRUE(dealtWhenOpened);
}

} // namespace
} // namespace zarle::test
