// Every dialog the board opens, by the player's keys and menus under a window manager, opens
// centred on the board and wholly on the screen, whatever size its contents give it.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuEntries.h"
#include "platform/forms/WindowFrame.h"

#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <tuple>

namespace zarle::test {
namespace {

// Where the board stands: every dialog fits on the screen centred on it.
constexpr QPoint BoardPlace(150, 140);

class DialogPlaces : public PlayedProgramTest {
  protected:
    void SetUp() override {
        PlayedProgramTest::SetUp();
        OwnBoxes = true;
    }

    // Where `dialog` lies once framed, against the board's middle and the screen.
    void ExpectCentredOnTheBoard(QWidget& dialog) {
        const QRect frame = FramedAndSettled(dialog);
        const QPoint off = frame.center() - WindowFrame(Window->Window()).center();
        EXPECT_LE(std::abs(off.x()), 1) << "off the board's middle across by " << off.x();
        EXPECT_LE(std::abs(off.y()), 1) << "off the board's middle down by " << off.y();
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(frame)) << "it leaves the screen";
    }
};

TEST_F(DialogPlaces, EveryDialogOpensCentredOnTheBoard) {
    StartOnScreen();
    Window->Window().move(BoardPlace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowFrame(Window->Window()).topLeft() == BoardPlace; }, 3000));
    Settled(Window->Window());
    const auto keys = [](QStringList k) { return [k] { XKeys(k, 300); }; };
    const auto menu = [this](int m, int entry) { return [this, m, entry] { XChooseMenuEntry(m, entry); }; };
    struct Case {
        const char* What;
        std::function<void()> Open;
    };
    // Each waits for an answer; the comment editor and the backgrounds stay beside the board.
    const Case asking[] = {
        {"Speed (F5)", keys({"F5"})},
        {"Scores and Stats (F3)", keys({"F3"})},
        {"Opponents Setup (F10)", keys({"F10"})},
        {"Preferences (End)", keys({"End"})},
        {"Save (Ctrl+S)", keys({"ctrl+s"})},
        {"Restore (Ctrl+R)", keys({"ctrl+r"})},
        {"the connect dialog (F11)", keys({"F11"})},
        {"a message box (Ctrl+Delete)", keys({"ctrl+Delete"})},
        {"Rules", menu(GameMenu, RulesEntry)},
        {"Add Background's file dialog", menu(OptionsMenu, AddBackgroundEntry)},
        {"Internet Game Scores", menu(InternetMenu, InternetScoresEntry)},
    };
    for (const Case& c : asking) {
        SCOPED_TRACE(c.What);
        const ModalWatch<QDialog> dialog([&](QDialog& shown) {
            ExpectCentredOnTheBoard(shown);
            shown.done(QDialog::Rejected);
        });
        c.Open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Ran(); }, 5000)) << "it did not open";
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
            << "the board has no focus back";
    }
    for (const auto& [what, name, key] : {std::tuple{"Customize Comments (F6)", "frmCustom", "F6"},
                                          std::tuple{"Backgrounds (Ctrl+F9)", "frmBackground", "ctrl+F9"}}) {
        SCOPED_TRACE(what);
        XKeys({key}, 300);
        const QPointer<QWidget> shown = ShownWindow(name);
        ASSERT_TRUE(shown) << "it did not open";
        ExpectCentredOnTheBoard(*shown);
        shown->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
            << "the board has no focus back";
    }
}

} // namespace
} // namespace zarle::test
