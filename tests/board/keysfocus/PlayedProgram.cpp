#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/windows/frmTip.h"
#include "platform/controls/ListBox.h"
#include "platform/settings/Registry.h"

#include <QTest>
#include <QTimer>
#include <QWindow>

namespace zarle::test {

namespace {

// The settings store (the tip's start-up choice, the board's place) in a scratch folder of this
// process, never the user's nor that of a test program running beside it; set before the
// application is made.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PlayerStepsEnvironment);

// A point inside each title of the strip, in the strip's pixels.
constexpr QPoint TitlePoints[] = {{}, {100, 40}, {260, 40}, {420, 40}, {570, 40}};

} // namespace

// Not by its frame: the frame's size can reach the application late on a busy machine.
void Settled(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString() << " never showed";
    for (int settle = 0; settle < 10; ++settle) {
        const QRect seen = window.geometry();
        QTest::qWait(150);
        if (seen == window.geometry()) return;
    }
}

void PlayedProgramTest::SetUp() {
    ZARLE_NEED_PLAYER_SCREEN();
    ProgramFolderTest::SetUp();
    ShowTipsAtStartUp(false);
}

void PlayedProgramTest::ShowTipsAtStartUp(bool show) {
    SaveSetting(TipsSettingsApp, TipsSettingsSection, ShowTipsKey, show ? "1" : "0");
}

void PlayedProgramTest::StartOnScreen() {
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    Settled(Window->Window());
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
        << "the board has no focus";
}

void PlayedProgramTest::XChooseMenuEntry(int menu, int entry) {
    MenuStrip& strip = Window->Commands().Strip();
    XMoveTo(Form(), QPoint(Form().width() / 2, 1));
    QWidget* panel = Form().ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000)) << "the pointer at the top edge shows no strip";
    // The title's click waits in the menu until it closes: the entry is clicked from inside that
    // wait.
    const MenuWatch choose(strip, [entry](frmMenu& window) {
        ListBox& list = *window.List1;
        XClick(*list.viewport(), list.visualItemRect(list.item(entry)).center());
    });
    XClick(*panel, TitlePoint(menu));
    EXPECT_TRUE(choose.Ran()) << "no menu opened";
}

MenuWatch::MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, &strip, act] {
        frmMenu* window = strip.MenuWindow();
        if (!window || !window->isVisible() || !window->windowHandle()->isExposed()) return;
        poll_.stop();
        ran_ = true;
        act(*window);
    });
    poll_.start();
}

QPoint TitlePoint(int menu) {
    return TitlePoints[menu];
}

} // namespace zarle::test
