// The tip of the day on a screen with a window manager, as a player meets it: it has the keyboard
// focus as it opens, at start-up and from the Help menu, and Return or Esc closes it, also after a
// click on its text.

#include "tests/board/keysfocus/PlayerMenus.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "platform/settings/Registry.h"

#include <QPointer>
#include <QTest>

namespace zarle::test {
namespace {

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

constexpr int DailyTipsEntry = 1;

class TipKeys : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
    }

    void ShowTipsAtStartUp(bool show) {
        SaveSetting(TipsSettingsApp, TipsSettingsSection, ShowTipsKey, show ? "1" : "0");
    }

    // The tip once the window manager has put it on the screen.
    QPointer<frmTip> ShownTip() {
        QPointer<frmTip> tip = Window->Windows().TipWindow();
        if (!tip) return tip;
        FramedAndSettled(*tip);
        return tip;
    }

    void ChooseDailyTips() {
        XChooseMenuEntry(static_cast<FrmZarle&>(Window->Surface()), Window->Commands().Strip(), HelpMenu,
                         DailyTipsEntry);
    }

    static bool Closed(const QPointer<frmTip>& tip) {
        return QTest::qWaitFor([&] { return !tip || !tip->isVisible(); }, 2000);
    }
};

TEST_F(TipKeys, AtStartUpTheTipHasTheFocusAndReturnOrEscClosesIt) {
    for (const char* key : {"Return", "Escape"}) {
        SCOPED_TRACE(key);
        ShowTipsAtStartUp(true);
        ASSERT_EQ(Start("Tester"), StartOutcome::Running);
        const QPointer<frmTip> tip = ShownTip();
        ASSERT_TRUE(tip) << "no tip at start-up";
        EXPECT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == tip; }, 3000)) << "the tip has no focus";
        XKeys({key});
        EXPECT_TRUE(Closed(tip));
        Close();
    }
}

TEST_F(TipKeys, FromTheHelpMenuTheTipHasTheFocusAndReturnOrEscClosesItAlsoAfterAClickOnItsText) {
    ShowTipsAtStartUp(false);
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    FramedAndSettled(Window->Window());
    ASSERT_FALSE(Window->Windows().TipWindow());
    struct Case {
        const char* Key;
        bool ClickText;
    };
    for (const Case c : {Case{"Return", false}, Case{"Escape", false}, Case{"Return", true}, Case{"Escape", true}}) {
        SCOPED_TRACE(::testing::Message() << c.Key << (c.ClickText ? " after a click on the text" : ""));
        ChooseDailyTips();
        const QPointer<frmTip> tip = ShownTip();
        ASSERT_TRUE(tip) << "Daily Tips showed no tip";
        EXPECT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == tip; }, 3000)) << "the tip has no focus";
        if (c.ClickText) XClick(*tip->lblTipText);
        XKeys({c.Key});
        EXPECT_TRUE(Closed(tip));
        if (tip) tip->close();
    }
}

} // namespace
} // namespace zarle::test
