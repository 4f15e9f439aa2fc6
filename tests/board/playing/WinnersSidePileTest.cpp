// A computer seat that wins with a card from a hold pile played just before its last side card:
// its empty side pile shows no card, neither when the game is over nor in the next game. Played as
// the testers did: a saved game restored by Ctrl+R and Enter, the player's discard typed at once.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "base/records/RecordFile.h"
#include "persistence/dialogs/frmSave.h"
#include "persistence/dialogs/frmWelcome.h"
#include "platform/controls/PictureBox.h"

#include <QApplication>
#include <QTest>

#include <optional>
#include <vector>

namespace zarle::test {
namespace {

CardRec Card(int id) {
    return {static_cast<int16_t>(id), static_cast<int16_t>((id - 1) % 13 + 1)};
}

// Two players, the player to move with ten side cards and a hand that fits no center. Seat 2 holds
// its last side card, a Six; its first hold pile a Five on another Six; center 1 has reached Four.
// Its turn plays the Five from the hold pile, then the side card, and wins.
SavedGameRecord HoldCardThenLastSideCard() {
    constexpr int SideSix = 6, HoldSix = 19, HoldFive = 31;
    SavedGameRecord r;
    std::vector<bool> used(2 * 52 + 1, false);
    const auto take = [&](int id) {
        used[id] = true;
        return Card(id);
    };
    r.NumPlayers = 2;
    r.NumCenters = 3;
    r.SideSizeM1 = 9;
    r.PTurn = 1;
    r.HandCount = 5;
    for (int c = 1; c <= 4; ++c) r.CenterCards[1][c] = take(39 + c); // Ace..Four
    r.CenterCount[1] = 4;

    for (int k = 1; k <= 10; ++k) r.SideCards[k] = take(52 + 13 * (k % 4) + 9 + k / 4); // Nines..Jacks
    r.SideCount = 10;
    r.PlayerCards[1] = r.SideCards[10];
    for (int k = 2; k <= 6; ++k) r.PlayerCards[k] = take(13 + 6 + k); // Eight..Queen
    auto& seat = r.Seats[0];
    seat.SideCards[1] = take(SideSix);
    seat.SideCount = 1;
    seat.Slots[1] = seat.SideCards[1];
    for (int k = 2; k <= 6; ++k) seat.Slots[k] = take(26 + 5 + k); // Seven..Jack
    seat.HoldCards[1][1] = take(HoldSix);
    seat.HoldCards[1][2] = take(HoldFive);
    seat.HoldInfo[1][1] = 2;
    seat.HoldInfo[1][2] = 2; // the top one below the card under it
    seat.Slots[7] = seat.HoldCards[1][2];
    r.WorkSideCount = seat.SideCount;
    for (int id = 1; id < static_cast<int>(used.size()); ++id)
        if (!used[id]) r.Deck[++r.StockCount] = Card(id);
    return r;
}

class WinnersSidePile : public PlayedProgramTest {
  protected:
    void SetUp() override {
        PlayedProgramTest::SetUp();
        if (IsSkipped()) return;
        // The program's own pauses, as a player meets them.
        OwnWaits = true;
    }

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
    SavedGameRecord game = HoldCardThenLastSideCard();
    game.Name = "Hold card, then the last";
    {
        RecordFile saves(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::Create);
        ASSERT_TRUE(WriteRecord(saves, 1, game));
    }
    StartOnScreen();
    const ModalWatch<frmSave> restore([](frmSave&) { XKeys({"Return"}); });
    XKeys({"ctrl+r"});
    ASSERT_TRUE(restore.Ran()) << "no Restore Game window";
    ASSERT_EQ(Game->PTurn, 1) << "the game in slot 1 was not restored";

    // The fastest speed, and no winner's animation: the player's choices, for a short run.
    Game->MoveDelay = 0.05f;
    Game->NoWinAnimation = true;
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
