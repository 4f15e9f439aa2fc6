// The tip of the day on a screen with a window manager, as a player meets it: it has the keyboard
// focus as it opens, at start-up and from the Help menu, and Return or Esc closes it, also after a
// click on its text or its check box, or after its Help has shown the manual.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "platform/help/HelpWindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QTest>

namespace zarle::test {
namespace {

class TipKeys : public PlayedProgramTest {
  protected:
    // The tip once the window manager has put it on the screen.
    QPointer<frmTip> ShownTip() {
        QPointer<frmTip> tip = Window->Windows().TipWindow();
        if (!tip) return tip;
        Settled(*tip);
        return tip;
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

TEST_F(TipKeys, FromTheHelpMenuTheTipHasTheFocusAndReturnOrEscClosesItAfterAClickInside) {
    StartOnScreen();
    ASSERT_FALSE(Window->Windows().TipWindow());
    enum class Clicked { Nothing, Text, CheckBox };
    struct Case {
        const char* Key;
        Clicked Before;
    };
    const Case cases[] = {{"Return", Clicked::Nothing},
                          {"Escape", Clicked::Nothing},
                          {"Return", Clicked::Text},
                          {"Escape", Clicked::Text},
                          {"Return", Clicked::CheckBox}};
    for (const Case c : cases) {
        const char* clicked[] = {"nothing", "the text", "the check box"};
        SCOPED_TRACE(::testing::Message() << c.Key << " after a click on " << clicked[int(c.Before)]);
        XChooseMenuEntry(HelpMenu, DailyTipsEntry);
        const QPointer<frmTip> tip = ShownTip();
        ASSERT_TRUE(tip) << "Daily Tips showed no tip";
        EXPECT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == tip; }, 3000)) << "the tip has no focus";
        if (c.Before == Clicked::Text) XClick(*tip->lblTipText);
        if (c.Before == Clicked::CheckBox) XClick(*tip->chkLoadTipsAtStartup);
        XKeys({c.Key});
        EXPECT_TRUE(Closed(tip));
        if (tip) tip->close();
    }
}

// Help, by a click or by its key, then Esc in the manual: the tip has the keys back, and Return
// closes it as OK does rather than open the manual again.
TEST_F(TipKeys, ReturnAfterTheManualOfItsHelpClosesTheTip) {
    StartOnScreen();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Help by Alt+H" : "Help by a click");
        XChooseMenuEntry(HelpMenu, DailyTipsEntry);
        const QPointer<frmTip> tip = ShownTip();
        ASSERT_TRUE(tip) << "Daily Tips showed no tip";
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == tip; }, 3000)) << "the tip has no focus";
        if (byKey)
            XKeys({"alt+h"});
        else
            XClick(*tip->cmdHelp);
        ASSERT_NO_FATAL_FAILURE(XThroughTheManual(*tip));
        XKeys({"Return"}, 400);
        EXPECT_FALSE(ShownWindow("frmHelp")) << "Return opened the manual again";
        EXPECT_TRUE(Closed(tip)) << "Return left the tip open";
        if (QWidget* again = ShownWindow("frmHelp")) again->close();
        if (tip) tip->close();
    }
}

} // namespace
} // namespace zarle::test
