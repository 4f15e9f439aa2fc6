// The menu titles as the player finds them: Alt shows the strip, and a real click on the middle of
// each title, where the strip draws it, opens that title's menu; at two, three and four players, at
// the large display size on a first start and after a new start that puts back a narrower board,
// and at the small size chosen from the menu and brought back by a new start.

#include "tests/support/board/DialogFixture.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "board/menus/MenuStrip.h"

#include <QTest>

#include <string>

namespace zarle::test {
namespace {

const char* const MenuNames[] = {"no menu", "Game", "Options", "Internet", "Help"};

class MenuTitles : public DialogTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        DialogTest::SetUp();
    }

    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }

    // The program started again on its folder, as the player starts it, with the tip put away.
    void StartAgain() {
        ASSERT_EQ(Start("Tester"), StartOutcome::Running);
        OnTheScreen();
    }
    void OnTheScreen() {
        FramedAndSettled(Form());
        XCloseShownWindow("frmTip");
    }

    // Alt, then a click on the middle of the title of `menu` as drawn: the menu that opened, closed
    // again by Esc; 0 when none did.
    int OpenedByItsTitle(int menu) {
        QWidget* strip = Form().ControlWidget({Ctl::picPanel, 0});
        if (!strip) return 0;
        XKeys({"alt"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 3000)) << "Alt showed no strip";
        MenuStrip& menus = Window->Commands().Strip();
        int opened = 0;
        const MenuWatch watch(menus, [&](frmMenu&) {
            opened = menus.MenuNo();
            XKeys({"Escape"});
        });
        XClick(*strip, TitlePoint(Form(), menu), 1, 300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menus.MenuPanelOpen(); }, 3000)) << "Esc left the menu open";
        return opened;
    }

    void ExpectEachTitleOpensItsMenu(const std::string& when) {
        for (int menu = GameMenu; menu <= HelpMenu; ++menu)
            EXPECT_EQ(MenuNames[OpenedByItsTitle(menu)], std::string(MenuNames[menu]))
                << when << ": the middle of \"" << MenuNames[menu] << "\" as drawn, board "
                << Form().width() << " wide";
    }
};

TEST_P(MenuTitles, TheMiddleOfEachTitleAsDrawnOpensItsMenu) {
    StartWith([](PlayerRecord& r) { r.NumPlayers = static_cast<int16_t>(GetParam()); });
    OnTheScreen();
    ExpectEachTitleOpensItsMenu("large, first start");

    // The player narrows the board as far as it goes; a new start puts it back so.
    XResize(Form(), QSize(Form().width() / 2, Form().height()));
    const int narrowed = Form().width();
    Close();
    StartAgain();
    EXPECT_EQ(Form().width(), narrowed) << "the new start did not put back the board's width";
    ExpectEachTitleOpensItsMenu("large, the narrowed board put back by a new start");

    const PopupWatch smaller(QStringLiteral("Make Display Smaller"));
    XChooseMenuEntry(Form(), Window->Commands().Strip(), OptionsMenu, DisplaySizeEntry);
    ASSERT_TRUE(smaller.Ran()) << "no display size menu";
    ASSERT_GE(Game->DisplaySize, 2);
    Settled(Form());
    ExpectEachTitleOpensItsMenu("small, chosen from the menu");

    Close();
    StartAgain();
    ASSERT_GE(Game->DisplaySize, 2);
    ExpectEachTitleOpensItsMenu("small, after a new start");
    Close();
}

INSTANTIATE_TEST_SUITE_P(Players, MenuTitles, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Players";
                         });

} // namespace
} // namespace zarle::test
