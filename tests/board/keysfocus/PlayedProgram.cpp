/*
 * Drives the started program with real X input. SetUp writes the tip-of-the-day setting as off, so
 * the board has the focus when it starts. StartOnScreen then waits until the window manager has
 * placed and focused the board. The other helpers open the counter, choose entries through the
 * drawn menu strip, and seat opponents in a watched dialog. Each of them polls with a timeout.
 */
#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "board/windows/frmTip.h"
#include "opponents/dialogs/frmMulti.h"
#include "platform/settings/Registry.h"

#include <QPushButton>
#include <QRadioButton>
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

} // namespace

void PlayedProgramTest::SetUp() {
    ZARLE_NEED_PLAYER_SCREEN();
    ProgramFolderTest::SetUp();
    // This runs after the base SetUp and before any Start, so the program reads it when it starts.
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

QPointer<QWidget> PlayedProgramTest::XOpenCounter() {
    XKeys({"F8"});
    QPointer<QWidget> counter;
    (void)QTest::qWaitFor([&] { return (counter = ShownWindow("frmCounter")) != nullptr; }, 5000);
    if (counter) FramedAndSettled(*counter);
    return counter;
}

void PlayedProgramTest::XChooseMenuEntry(int menu, int entry) {
    test::XChooseMenuEntry(Form(), Window->Commands().Strip(), menu, entry);
}

void PlayedProgramTest::SeatOpponents(int opponents, bool answerWelcome) {
    if (answerWelcome) AnswerWelcomeWith("Tester");
    const ModalWatch<frmMulti> setup([&](frmMulti& setup) {
        // The size and Done's screen point are taken before the radio click. The second click then
        // goes where Done was when the window opened, and it misses if the choice moved or resized
        // the window.
        const QRect opened = setup.geometry();
        const QPoint done = setup.cmdDone->mapToGlobal(setup.cmdDone->rect().center());
        // Option1 counts from zero, so 3 opponents clicks Option1[2].
        XClick(*setup.Option1[opponents - 1]);
        EXPECT_EQ(setup.geometry(), opened) << "the window changed its size";
        XClick(setup, setup.mapFromGlobal(done));
        if (setup.isVisible()) {
            ADD_FAILURE() << "the click where Done was did not close the window";
            // The button itself closes the window, so the modal step ends and the test goes on.
            setup.cmdDone->click();
        }
    });
    XChooseMenuEntry(GameMenu, OpponentsSetupEntry);
    ASSERT_TRUE(setup.Ran()) << "no Opponents Setup";
}

} // namespace zarle::test
