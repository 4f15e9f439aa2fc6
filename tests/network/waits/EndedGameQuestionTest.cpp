// The question about a game that has ended answers for that game, whatever the peers' lines do
// while it is open: at a table of three the first remote leaves, and the second leaves while the
// host's player reads "This game has ended. Would you like to save this game?"; Yes saves the game
// that was being played.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "persistence/games/SavedGameCopy.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::test {
namespace {

class EndedGameQuestionTest : public NetTableTest {};

// A joiner that answers every line of the host as a remote's program does, and whose player
// presses DEAL at once.
void AnswersAsARemote(testing::ScriptedPeer& peer, const std::string& name) {
    peer.OnLine = [&peer, name](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") peer.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") peer.Send("NM " + name + "\n");
        if (tag == "LO" || tag == "GS" || tag == "DK" || tag == "TR") peer.Send(tag + "\n");
    };
}

TEST_F(EndedGameQuestionTest, YesSavesTheGameThatEndedThoughTheOtherRemoteLeavesMeanwhile) {
    StartOnRealWaits();
    testing::ScriptedPeer ann, bob;
    HostAnn(ann);
    if (HasFatalFailure()) return;
    SetTableByKey(3);
    if (HasFatalFailure()) return;
    Box.Answers = {AnswerYes}; // Bob may join
    AnswersAsARemote(bob, "Bob");
    bob.ConnectTo(HostPort());
    ASSERT_TRUE(testing::RunUntil(
        [&] { return Game->NetMode == 2 && !Window->Internet().Session().WaitingOnPeers(); }, 10000))
        << LinesFrom(bob);
    testing::Settle();
    XKeys({"F2"});
    ASSERT_TRUE(testing::RunUntil(
        [&] { return Game->PTurn != 0 && !Window->Internet().Session().WaitingOnPeers(); }, 20000))
        << "no game was dealt; Bob got " << LinesFrom(bob);
    testing::Settle();

    std::optional<GameState> atQuestion;
    Box.Answers = {AnswerYes};
    Box.WhileOpen = [&] {
        if (Box.Shown.back().Title != "Save Game" || atQuestion) return;
        atQuestion = *Game;
        bob.Close();
        testing::RunUntil([&] { return Window->Internet().Session().PlayerCount() == 0; }, 3000);
    };
    SaveWhenAsked("kept");
    ann.Close();
    const bool saved = testing::RunUntil([&] { return Game->NetMode == 0 && AtSave.has_value(); }, 10000);
    testing::Settle();
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    ASSERT_TRUE(saved) << "the save window never showed; the boxes: " << boxes;
    EXPECT_EQ(std::ranges::count_if(Box.Shown, [](const BoxShown& b) { return b.Title == "Save Game"; }), 1)
        << boxes;
    EXPECT_EQ(boxes.find("There's no game to save!"), std::string::npos) << boxes;
    ASSERT_TRUE(atQuestion);
    SavedGameRecord expected = SavedSlot(1);
    FillSavedGame(*atQuestion, expected);
    EXPECT_TRUE(SavedSlot(1) == expected) << "the game saved is not the one that ended";
    EXPECT_EQ(SavedSlot(1).PTurn, atQuestion->PTurn);
}

} // namespace
} // namespace zarle::test
