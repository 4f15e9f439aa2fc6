// The backgrounds window as the player uses it: Ctrl+F9 on the board opens it, and Esc closes it.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include <QTest>

namespace zarle::test {
namespace {

class BackgroundsWindow : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
    }
};

TEST_F(BackgroundsWindow, EscClosesIt) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    FramedAndSettled(Window->Window());
    XCloseShownWindow("frmTip");
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
        << "the board has no focus";
    XKeys({"ctrl+F9"});
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownWindow("frmBackground"); }, 5000)) << "Ctrl+F9 showed no backgrounds";
    XCloseShownWindow("frmBackground");
}

} // namespace
} // namespace zarle::test
