// The menu strip, shown as the pointer on the menu tab shows it, stays in front of the computer's
// cards while they fly: a refilled card passes under it.

#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"

#include <QTest>

namespace zarle::test {
namespace {

class FlyingCards : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
    }
};

// Whether `above` is painted over `below`: later siblings lie in front.
bool StripInFront(const QWidget* above, const QWidget* below) {
    const QObjectList& order = above->parentWidget()->children();
    return order.indexOf(const_cast<QWidget*>(above)) > order.indexOf(const_cast<QWidget*>(below));
}

TEST_F(FlyingCards, PassUnderTheMenuStripWhileItShows) {
    ASSERT_EQ(Start(), StartOutcome::Running);
    QWidget& board = Window->Window();
    FramedAndSettled(board);
    Window->Deal();
    auto& form = static_cast<FrmZarle&>(Window->Surface());
    const QWidget* strip = form.ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(strip, nullptr);
    // What the pointer on the menu tab or the board's top edge runs.
    Window->Commands().Strip().ShowStrip();
    QTest::qWait(50);
    ASSERT_TRUE(strip->isVisible());

    // The computer turns its hand card up before it flies; the deal may have played that slot.
    constexpr int AnAce = 1;
    Window->Board().ShowCard(Pics::Picture1, 2, AnAce, CardSilent);
    const QWidget* card = form.ControlWidget({Ctl::Picture1, 2});
    int frames = 0;
    Waiter.OnWait = [&] {
        if (!card->isVisible() || !strip->isVisible()) return;
        ++frames;
        EXPECT_TRUE(StripInFront(strip, card)) << "the flying card over the strip";
    };
    Window->Board().AnimateCard(Pics::Picture1, 2, Pics::PicCenter, 1);
    Waiter.OnWait = nullptr;
    EXPECT_GT(frames, 0);
}

} // namespace
} // namespace zarle::test
