// A computer seat that wins with a card from a hold pile played just before its last side card:
// its empty side pile shows no card, neither when the game is over nor in the next game. Played as
// the testers did: a saved game restored by Ctrl+R and Enter, the player's discard typed at once.

#include "tests/board/playing/RestoredGame.h"

#include "persistence/dialogs/frmWelcome.h"
#include "platform/controls/PictureBox.h"

#include <QApplication>
#include <QTest>

#include <optional>
#include <vector>

namespace zarle::test {
namespace {

class WinnersSidePile : public RestoredGameTest {
  protected:
    // Every picture the board shows over seat 2's side pile.
    std::vector<std::string> PicturesOverSeat2Side() {
        const QWidget* side = Form().ControlWidget({Ctl::Picture1, 1});
        if (!side) return {"no side pile"};
        const QRect place(side->mapTo(&Form(), QPoint(0, 0)), side->size());
        std::vector<std::string> shown;
        for (const Ctl family : {Ctl::Picture7, Ctl::Picture1, Ctl::PicCenter})
            for (int i = 0; i <= 10; ++i) {
                const auto* picture = dynamic_cast<const PictureBox*>(Form().ControlWidget({family, i}));
                if (!picture || !picture->isVisible()) continue;
                if (QRect(picture->mapTo(&Form(), QPoint(0, 0)), picture->size()).intersects(place))
                    shown.push_back(std::string(family == Ctl::Picture1 ? "Picture1(" : "a pile(") +
                                    std::to_string(i) + ")");
            }
        return shown;
    }
};

TEST_F(WinnersSidePile, ShowsNoCardOnceTheLastSideCardIsPlayed) {
    RestoreInSlotOne(HoldCardThenLastSideCard());
    if (HasFatalFailure()) return;
    XKeypadKeys({"KP_2", "Return", "KP_7"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 0; }, 20000)) << "seat 2 did not win";
    ASSERT_EQ(Game->SeatRec1.SideCount, 0);
    ASSERT_EQ(Game->CenterCount[1], 6) << "seat 2 did not play its Five and its Six";
    EXPECT_EQ(PicturesOverSeat2Side(), std::vector<std::string>{}) << "after the win";

    // The next game: nothing of the last one is left where seat 2's side pile will be dealt.
    std::optional<std::vector<std::string>> beforeTheDeal;
    QTimer welcome;
    welcome.setInterval(20);
    QObject::connect(&welcome, &QTimer::timeout, [&] {
        auto* asking = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
        if (!asking || !asking->isVisible()) return;
        welcome.stop();
        beforeTheDeal = PicturesOverSeat2Side();
        asking->Command1->click();
    });
    welcome.start();
    XKeys({"F2"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return beforeTheDeal.has_value(); }, 10000)) << "F2 asked for no name";
    EXPECT_EQ(*beforeTheDeal, std::vector<std::string>{}) << "in the next game";
}

} // namespace
} // namespace zarle::test
