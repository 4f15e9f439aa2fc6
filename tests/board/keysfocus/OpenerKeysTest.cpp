// A window opened from another one gives the keyboard back to it when it closes, by real keys
// under a window manager: the file dialogs and the manual of Customize Comments, the manual of the
// tip of the day (which comes above the tip while it is open) and of the dialogs that ask.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "board/windows/frmTip.h"
#include "network/windows/frmPlayers.h"
#include "opponents/dialogs/OpponentDialogs.h"
#include "opponents/dialogs/frmCustom.h"
#include "persistence/dialogs/frmRules.h"
#include "platform/help/HelpWindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace zarle::test {
namespace {

class OpenerKeys : public PlayedProgramTest {
  protected:
    // The manual once it shows, settled on the screen.
    static QPointer<HelpWindow> ShownManual() {
        QPointer<HelpWindow> manual;
        (void)QTest::qWaitFor([&] { return (manual = qobject_cast<HelpWindow*>(ShownWindow("frmHelp"))) != nullptr; },
                        5000);
        if (manual) Settled(*manual);
        return manual;
    }

    static bool HasKeys(const QWidget* window) {
        return QTest::qWaitFor([&] { return window && XFocusedWindow() == window; }, 3000);
    }
};

// Each way out of Customize Comments and back, by keys with the focus in one of its lines: a
// letter typed afterwards lands in that line, not on the board.
TEST_F(OpenerKeys, CustomizeCommentsHasTheKeysBackAfterItsFileDialogsAndItsManual) {
    StartOnScreen();
    XKeys({"F6"});
    const QPointer<frmCustom> editor = Window->Dialogs().CustomComments();
    ASSERT_TRUE(editor) << "F6 opened no Customize Comments";
    Settled(*editor);
    ASSERT_TRUE(HasKeys(editor)) << "Customize Comments has no focus";
    QLineEdit& line = *editor->Text1[3];
    XClick(line);
    struct Case {
        const char* What;
        QStringList Keys;
        bool FileDialog;
    };
    const Case cases[] = {{"Open", {"alt+f", "o"}, true},
                          {"Save", {"alt+f", "s"}, true},
                          {"the manual", {"alt+h", "h"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const QString before = line.text();
        const ModalWatch<QFileDialog> fileDialog([&](QFileDialog& dialog) {
            EXPECT_TRUE(HasKeys(&dialog)) << "the file dialog has no focus";
            XKeys({"Escape"});
        });
        XKeys(c.Keys, 300);
        if (c.FileDialog) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return fileDialog.Ran(); }, 5000)) << "no file dialog";
        } else {
            const QPointer<HelpWindow> manual = ShownManual();
            ASSERT_TRUE(manual) << "no manual";
            EXPECT_TRUE(HasKeys(manual)) << "the manual has no focus";
            XKeys({"Escape"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return !manual || !manual->isVisible(); }, 3000));
        }
        ASSERT_TRUE(editor && editor->isVisible());
        EXPECT_TRUE(HasKeys(editor)) << "Customize Comments did not get the keys back";
        XType("q");
        EXPECT_EQ(line.text(), before + "q") << "the letter did not reach the line";
    }
    editor->close();
}

// The tip's Help opens the manual above the tip, with the keys; once the manual closes, the tip is
// on top of the board again where it was, the same window, and has the keys: Esc closes it.
TEST_F(OpenerKeys, TheManualOpensAboveTheTipAndTheTipHasTheKeysBack) {
    StartOnScreen();
    XChooseMenuEntry(HelpMenu, DailyTipsEntry);
    const QPointer<frmTip> tip = Window->Windows().TipWindow();
    ASSERT_TRUE(tip) << "Daily Tips showed no tip";
    const QRect before = Settled(*tip);
    const WId tipWindow = tip->winId();
    ASSERT_TRUE(HasKeys(tip)) << "the tip has no focus";

    XClick(*tip->cmdHelp);
    const QPointer<HelpWindow> manual = ShownManual();
    ASSERT_TRUE(manual) << "the tip's Help opened no manual";
    EXPECT_TRUE(QTest::qWaitFor([&] { return XStackedAbove(*manual, *tip); }, 3000)) << "the manual is under the tip";
    EXPECT_TRUE(HasKeys(manual)) << "the manual has no focus";
    XKeys({"Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manual || !manual->isVisible(); }, 3000)) << "Esc left the manual open";

    ASSERT_TRUE(tip);
    EXPECT_TRUE(HasKeys(tip)) << "the tip did not get the keys back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return XStackedAbove(*tip, Window->Window()); }, 3000))
        << "the tip is not back over the board";
    EXPECT_EQ(Settled(*tip), before);
    EXPECT_EQ(tip->winId(), tipWindow) << "the tip was made anew";
    XKeys({"Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tip || !tip->isVisible(); }, 3000)) << "Esc did not close the tip";
}

// A window that asks (modal) opens the manual over itself, and the manual takes the keys: Esc
// closes the manual alone, and the window that asks has the keys again. Return then does what the
// window's default button does (the rules' Apply) rather than open the manual again.
TEST_F(OpenerKeys, TheManualOfAWindowThatAsksTakesTheKeysAndGivesThemBack) {
    StartOnScreen();
    const auto throughTheManual = [](QDialog& asking, QPushButton& help, const QString& closeKey) {
        XClick(help);
        const QPointer<HelpWindow> manual = ShownManual();
        ASSERT_TRUE(manual) << "Help opened no manual";
        EXPECT_TRUE(HasKeys(manual)) << "the manual has no focus";
        EXPECT_TRUE(QTest::qWaitFor([&] { return XStackedAbove(*manual, asking); }, 3000))
            << "the manual is under the window that asks";
        XKeys({"Escape"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manual || !manual->isVisible(); }, 3000))
            << "Esc did not close the manual";
        EXPECT_TRUE(asking.isVisible()) << "Esc closed the window that asks";
        EXPECT_TRUE(HasKeys(&asking)) << "the window that asks did not get the keys back";
        XKeys({closeKey}, 400);
        EXPECT_FALSE(ShownWindow("frmHelp")) << closeKey.toStdString() << " opened the manual again";
        if (QWidget* again = ShownWindow("frmHelp")) again->close();
    };
    {
        SCOPED_TRACE("the connect dialog");
        const ModalWatch<frmPlayers> connect(
            [&](frmPlayers& dialog) { throughTheManual(dialog, *dialog.cmdHelp, "Escape"); });
        XKeys({"F11"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return connect.Ran(); }, 5000)) << "F11 opened no connect dialog";
    }
    {
        SCOPED_TRACE("the rules");
        const ModalWatch<frmRules> rules([&](frmRules& dialog) { throughTheManual(dialog, *dialog.cmdHelp, "Return"); });
        XChooseMenuEntry(GameMenu, RulesEntry);
        EXPECT_TRUE(rules.Ran()) << "no Rules";
    }
}

} // namespace
} // namespace zarle::test
