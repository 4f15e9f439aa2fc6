// A game that a computer seat wins while the player's discards come faster than his turn ends: the
// second discard, typed during the first one's pause, neither ends the turn a second time nor lets
// the first one hand on the turn over the finished game. The game is counted once, its turn-start
// copies stay empty, and the program started again from its files finds nothing damaged. Played
// by real keys after Restart Current Game and after a stalemate reshuffled.

#include "tests/support/board/MenuSteps.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/engine/LastCardsGame.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "persistence/dialogs/frmSave.h"
#include "persistence/games/SavedGames.h"

#include <QTest>

namespace zarle::test {
namespace {

constexpr int RestartCurrentGameEntry = 8;
constexpr int TurnStartSlots[] = {11, 12, LatestAutoSlot};

class FinishedGame : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
        // The program's own pauses, which let the player's keys in unless they are held.
        OwnWaits = true;
    }

    // The game saved in slot 1, started and restored by Ctrl+R and Enter.
    void RestoreFromSlotOne(SavedGameRecord game) {
        game.Name = "Last cards";
        {
            RecordFile saves(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::Create);
            ASSERT_TRUE(WriteRecord(saves, 1, game));
        }
        ASSERT_EQ(Start(), StartOutcome::Running);
        FramedAndSettled(Window->Window());
        if (ShownWindow("frmTip")) XCloseShownWindow("frmTip");
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000));
        const ModalWatch<frmSave> restore([](frmSave&) { XKeys({"Return"}); });
        XKeys({"ctrl+r"});
        ASSERT_TRUE(restore.Ran()) << "no Restore Game window";
        ASSERT_EQ(Game->PTurn, 1) << "the game in slot 1 was not restored";
    }

    // Escape, the hand card of slot 2 onto hold pile 1, Escape, slot 3 onto hold pile 2, as fast as
    // one types; returns once everything the keys started has ended.
    static void TwoDiscardsAtOnce() {
        XKeypadKeys({"Escape", "KP_2", "Return", "KP_7", "Escape", "KP_3", "Return", "KP_8"});
    }

    // The player's games overall, as Players.sav holds them.
    int GamesPlayed() const {
        RecordFile players(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadOnly);
        for (int n = 2; n <= players.Count(); ++n) {
            const PlayerRecord rec = ReadRecord<PlayerRecord>(players, n);
            if (rec.Seats[0].Name == "Tester") return rec.Games[0];
        }
        return -1;
    }

    // Seat 2 has won: counted once, nothing plays on, no turn-start copy holds the game, and the
    // next start of the program calls none of its files damaged.
    void ExpectOneFinishedGame(int gamesBefore) {
        EXPECT_EQ(Game->SeatRec1.SideCount, 0) << "seat 2 did not win";
        EXPECT_EQ(Game->PTurn, 0) << "a turn started after the win";
        const std::string status = Window->Board().Model().Get(Ctl::Label9, StatusLine).Caption;
        EXPECT_NE(status.find("WON with a margin"), std::string::npos) << status;
        EXPECT_EQ(GamesPlayed(), gamesBefore + 1) << "the game was not counted once";
        {
            RecordFile saves(File("Data/backup.sav"), SavedGameRecord::Size, RecordFile::Access::ReadOnly);
            for (const int slot : TurnStartSlots)
                EXPECT_EQ(ReadRecord<SavedGameRecord>(saves, slot).PTurn, 0) << "turn-start copy " << slot;
        }
        Close();
        Box.Shown.clear();
        ASSERT_EQ(Start(), StartOutcome::Running);
        for (const BoxShown& box : Box.Shown) EXPECT_NE(box.Title, "Damaged files") << box.Text;
        EXPECT_EQ(GamesPlayed(), gamesBefore + 1);
    }
};

TEST_F(FinishedGame, AfterRestartCurrentGameASecondDiscardInTheTurnEndsPauseCountsNothingAgain) {
    RestoreFromSlotOne(testing::LastCardsGame(3));
    if (HasFatalFailure()) return;
    XChooseMenuEntry(static_cast<FrmZarle&>(Window->Surface()), Window->Commands().Strip(), GameMenu,
                     RestartCurrentGameEntry);
    ASSERT_EQ(Box.Shown.back().Text, "Start this game over from the beginning?");
    const int gamesBefore = GamesPlayed();
    XKeypadKeys({"KP_1", "Return", "KP_1"}); // the Ace from the side pile onto center 1
    ASSERT_EQ(Game->CenterCount[1], 1);
    TwoDiscardsAtOnce();
    ExpectOneFinishedGame(gamesBefore);
}

TEST_F(FinishedGame, AfterAStalemateReshuffledASecondDiscardInTheTurnEndsPauseCountsNothingAgain) {
    RestoreFromSlotOne(testing::StalemateAheadGame());
    if (HasFatalFailure()) return;
    const int gamesBefore = GamesPlayed();
    Box.Answers = {AnswerYes}; // reshuffle the cards in play
    // The last hand card, an Ace, onto center 1: there is no card to refill the hand.
    XKeypadKeys({"KP_2", "Return", "KP_1"});
    ASSERT_EQ(Box.Shown.back().Title, "Stalemate");
    ASSERT_EQ(Game->PTurn, 1);
    ASSERT_EQ(Game->CenterCount[1], 0) << "the centers were not reshuffled";
    XKeypadKeys({"Escape", "KP_1", "Return", "KP_1"}); // the Ace from the side pile onto center 1
    ASSERT_EQ(Game->CenterCount[1], 1);
    TwoDiscardsAtOnce();
    ExpectOneFinishedGame(gamesBefore);
}

} // namespace
} // namespace zarle::test
