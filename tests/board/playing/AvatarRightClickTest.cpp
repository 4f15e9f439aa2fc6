// The opponent's avatar beside the board, clicked as a player does: a right click opens the avatar
// chooser and nothing else; a left click slaps.

#include "tests/board/keysfocus/PlayedProgram.h"

#include <QFileDialog>

namespace zarle::test {
namespace {

class AvatarRightClick : public PlayedProgramTest {
  protected:
    bool Slapped() const { return Window->Board().Model().Get(Ctl::imgSlap).Visible; }
    int SlapSounds() const {
        return static_cast<int>(std::ranges::count_if(
            Sound.AnyLevelFiles, [](const std::string& file) { return file.ends_with("slap.wav"); }));
    }
};

TEST_F(AvatarRightClick, OnlyOpensTheChooser) {
    StartOnScreen();
    QWidget* avatar = Form().ControlWidget({Ctl::ImgAvatar});
    ASSERT_NE(avatar, nullptr);
    const ModalWatch<QFileDialog> chooser([](QFileDialog&) { XKeys({"Escape"}); });
    XClick(*avatar, QPoint(-1, -1), 3, 300);
    EXPECT_TRUE(chooser.Ran()) << "no avatar chooser";
    EXPECT_FALSE(Slapped()) << "the right click slapped";
    EXPECT_EQ(SlapSounds(), 0);

    XClick(*avatar);
    EXPECT_TRUE(Slapped()) << "a left click did not slap";
    EXPECT_EQ(SlapSounds(), 1);
}

} // namespace
} // namespace zarle::test
