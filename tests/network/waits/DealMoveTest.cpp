// A joiner that moves at once, with a move the rules do not allow, right after the deal: while the
// host is still dealing, once the deal is done on the joiner's turn or on the host's, or in answer
// to the host's own first move. The host ends that joiner's connection and says why, and a dealt
// game is offered for saving.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"


#include <gtest/gtest.h>

#include <string_view>

namespace zarle::test {
namespace {

constexpr std::string_view NotOnTurn = "a move from a player whose turn it is not";

struct EarlyMove {
    const char* Where;
    // The deal in which Ann moves: the one where she goes first, or the one where the host does.
    bool AnnFirst;
    // The host's line after which Ann moves ("DK", "TR", or "PC", the host's own first move), and
    // whether she answers that line first; her move stands in for the answer to "PC".
    std::string_view After;
    bool AnswerFirst;
    // The sides have been dealt when the move is found: the save is offered. Before that the box
    // says why the connection was closed.
    bool Dealt;
    // The player on the host moves once his turn has begun.
    bool HostMoves;
    std::string_view Why;
};

class DealMoveTest : public NetTableTest, public ::testing::WithParamInterface<EarlyMove> {};

TEST_P(DealMoveTest, AMoveOutOfPlaceRightAfterTheDealEndsThatConnectionWithTheSaveOffer) {
    const EarlyMove early = GetParam();
    SCOPED_TRACE(early.Where);
    StartOnRealWaits();
    testing::ScriptedPeer joiner;
    // The host deals again until the first seat is the one the case needs. When Ann goes first
    // in a deal that is not it, she discards and ends her turn, and the host deals again.
    bool moved = false, wantedDeal = false;
    const auto answer = [&](const std::string& line) {
        const std::string tag = line.substr(0, 2);
        if (tag == "IP") joiner.Send("IP ^ 8. 2. 0\n");
        if (tag == "NM") joiner.Send("NM Ann\n");
        if (tag == "LO" || tag == "GS" || line == "WT") joiner.Send(tag + "\n");
        // The host has taken her discard: her turn ends.
        if (line == "PC") joiner.Send("OK\n");
        if (tag == "PC" && line != "PC") {
            const bool movesNow = early.After == "PC";
            moved = moved || movesNow;
            joiner.Send(movesNow ? "PC  99# 9\n" : "PC\n");
        }
        if (tag != "DK" && tag != "TR") return;
        const std::string reply = tag + "\n";
        const bool annFirst = line == "TR  1";
        if (tag == "TR" && annFirst != early.AnnFirst) {
            joiner.Send(reply);
            if (annFirst) Later(200, [&] { joiner.Send("PC  2# 7\n"); });
            return;
        }
        wantedDeal = wantedDeal || tag == "TR";
        if (tag != early.After) return joiner.Send(reply);
        moved = true;
        joiner.Send(early.AnswerFirst ? reply + "PC  99# 9\n" : "PC  99# 9\n" + reply);
    };
    joiner.OnLine = answer;
    HostFor(joiner);
    if (HasFatalFailure()) return;

    Box.Answers = {AnswerNo};
    // A box stays open a moment, as the player reads it, and lets events through meanwhile.
    Box.WhileOpen = [] { testing::RunUntil([] { return false; }, 300); };
    DealUntil([&] { return moved || wantedDeal; });
    if (HasFatalFailure()) return;
    if (early.HostMoves) DiscardByKeypad();
    ASSERT_TRUE(testing::RunUntil([&] { return joiner.Closed(); }, 20000)) << LinesFrom(joiner);
    testing::Settle();
    const std::string why = "The connection to Ann was closed: protocol error (" + std::string(early.Why) + ").";
    EXPECT_EQ(Caption(StatusLine), why);
    EXPECT_EQ(joiner.Lines.back(), "GO");
    std::string boxes;
    for (const BoxShown& b : Box.Shown) boxes += b.Title + ": " + b.Text + "|";
    EXPECT_EQ(boxes, early.Dealt ? "Save Game: This game has ended. Would you like to save this game?|"
                                 : "ZarleNET: " + why + "|");
    EXPECT_EQ(Game->PTurn, 0) << "the ended game stays on the board";
}

constexpr std::string_view NotAllowed = "a move the rules do not allow: slot 99 to 9";

INSTANTIATE_TEST_SUITE_P(
    Points, DealMoveTest,
    ::testing::Values(EarlyMove{"before the deck's answer", true, "DK", false, false, false, NotOnTurn},
                      EarlyMove{"on her turn, before the first seat's answer", true, "TR", false, true, false,
                                NotAllowed},
                      EarlyMove{"on her turn, after the first seat's answer", true, "TR", true, true, false,
                                NotAllowed},
                      EarlyMove{"on the host's turn, before he moves", false, "TR", true, true, true, NotOnTurn},
                      EarlyMove{"on the host's turn, for the answer to his move", false, "PC", false, true, true,
                                NotOnTurn}),
    [](const auto& info) { return std::to_string(info.index); });

} // namespace
} // namespace zarle::test
