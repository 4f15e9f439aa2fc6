// A joiner that moves at once, with a move the rules do not allow, while the host is still dealing:
// the host ends that joiner's connection and says why, and the dealt game is offered for saving.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "platform/controls/Label.h"

#include <gtest/gtest.h>


namespace zarle::test {
namespace {

struct EarlyMove {
    const char* Where;
    // The deal's line after which the joiner moves, and whether it answers that line first.
    const char* After;
    bool AnswerFirst;
    // The sides have been dealt when the move arrives: the save is offered. Before that the box
    // says why the connection was closed.
    bool Dealt;
};

class DealMoveTest : public NetTableTest, public ::testing::WithParamInterface<EarlyMove> {};

TEST_P(DealMoveTest, AMoveTheRulesRefuseDuringTheDealOffersTheSave) {
    const EarlyMove early = GetParam();
    SCOPED_TRACE(early.Where);
    StartOnRealWaits();
    testing::ScriptedPeer joiner;
    // Ann moves at once only in a deal where she goes first ("TR  1" to her); the host deals again
    // until she does.
    bool moved = false;
    const auto answer = [&](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") joiner.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") joiner.Send("NM Ann\n");
        if (tag == "LO" || tag == "GS") joiner.Send(tag + "\n");
        if (tag != "DK" && tag != "TR") return;
        const std::string reply = tag + "\n";
        const bool first = tag == "DK" || line == "TR  1";
        if (tag != early.After || !first) return joiner.Send(reply);
        moved = true;
        joiner.Send(early.AnswerFirst ? reply + "PC  99# 9\n" : "PC  99# 9\n" + reply);
    };
    joiner.OnLine = answer;
    HostFor(joiner);
    if (HasFatalFailure()) return;

    Box.Answers = {AnswerNo};
    for (int deal = 0; deal < 12 && !moved; ++deal) {
        testing::Settle();
        XKeys({"F2"});
        ASSERT_TRUE(testing::RunUntil([&] { return moved || Game->PTurn == 1; }, 20000)) << LinesFrom(joiner);
    }
    ASSERT_TRUE(moved) << "the host went first in every deal";
    ASSERT_TRUE(testing::RunUntil([&] { return joiner.Closed(); }, 20000)) << LinesFrom(joiner);
    testing::Settle();
    const std::string why =
        std::string("The connection to Ann was closed: protocol error (") +
        (early.Dealt ? "a move the rules do not allow: slot 99 to 9)." : "a move from a player whose turn it is not).");
    EXPECT_EQ(static_cast<Label&>(Picture(Ctl::Label9, StatusLine)).Caption().toStdString(), why);
    EXPECT_EQ(joiner.Lines.back(), "GO");
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, early.Dealt ? "Save Game: This game has ended. Would you like to save this game?|"
                                 : "ZarleNET: " + why + "|");
    EXPECT_EQ(Game->PTurn, 0) << "the ended game stays on the board";
}

INSTANTIATE_TEST_SUITE_P(
    Points, DealMoveTest,
    ::testing::Values(EarlyMove{"before the deck's answer", "DK", false, false},
                      EarlyMove{"before the first seat's answer", "TR", false, true},
                      EarlyMove{"after the first seat's answer", "TR", true, true}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace
} // namespace zarle::test
