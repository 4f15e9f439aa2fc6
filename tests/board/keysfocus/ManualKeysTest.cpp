// The manual opened by F1 on the board: Esc closes it, wherever its focus is.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "platform/help/HelpWindow.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace zarle::test {
namespace {

class ManualKeys : public PlayedProgramTest {};

TEST_F(ManualKeys, EscClosesTheManual) {
    StartOnScreen();
    enum class Clicked { Nothing, Text, Contents };
    // Three runs share one board: Esc with the manual's first focus, after a click in its text,
    // and after a click in its contents. Each run reopens the manual with F1 and must end with the
    // board focused again, so the next run starts the same way.
    for (const Clicked before : {Clicked::Nothing, Clicked::Text, Clicked::Contents}) {
        const char* clicked[] = {"nothing", "the text", "the contents"};
        SCOPED_TRACE(::testing::Message() << "Esc after a click on " << clicked[int(before)]);
        XKeys({"F1"});
        QPointer<HelpWindow> manual;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) manual = help;
        ASSERT_TRUE(manual) << "F1 opened no manual";
        Settled(*manual);
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == manual; }, 3000)) << "the manual has no focus";
        if (before == Clicked::Text) XClick(*manual->Browser()->viewport());
        // The click lands 40 pixels in from the tree's left edge and 8 pixels down from its top.
        if (before == Clicked::Contents) XClick(*manual->Contents()->viewport(), QPoint(40, 8));
        XKeys({"Escape"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !manual || !manual->isVisible(); }, 2000));
        // Closes a manual that Esc left open, so that one failed run does not carry into the next.
        if (manual) manual->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
            << "the board has no focus back";
    }
}

} // namespace
} // namespace zarle::test
