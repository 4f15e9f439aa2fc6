// The deal's word on who goes first ("YOU go first", "My 1 beats your 1 ...") in a network game, on
// the remote's board: it goes from the comment line once the first turn has ended, whoever took it,
// while a chat line shown there meanwhile stays.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <ostream>
#include <string>

namespace zarle::test {
namespace {

struct FirstTurnCase {
    bool HostFirst;
    bool ChatDuringTheTurn; // the host says something while it takes the first turn
};

void PrintTo(const FirstTurnCase& c, std::ostream* out) {
    *out << (c.HostFirst ? "the host" : "the player") << " first"
         << (c.ChatDuringTheTurn ? ", with a chat line" : "");
}

class FirstTurnNotice : public NetTableTest, public ::testing::WithParamInterface<FirstTurnCase> {
  protected:
    std::string CommentLineText() {
        return static_cast<Label&>(Picture(Ctl::Label9, CommentLine)).Caption().toStdString();
    }
};

TEST_P(FirstTurnNotice, GoesWhenTheFirstTurnHasEnded) {
    const FirstTurnCase c = GetParam();
    StartOnRealWaits();
    testing::ScriptedPeer host;
    // The host's turn: a chat line first where the case has one, then a discard from its hand onto
    // a hold pile. The host answers the player's moves and the end of his turn, and ends its own
    // after the player has taken its discard.
    bool hostEndedItsTurn = false;
    const auto hostsTurn = [&](const std::string& discard) {
        if (c.ChatDuringTheTurn) host.Send("SY  1#Hal: good luck\n");
        Later(400, [&host, discard] { host.Send(discard + "\n"); });
    };
    // The deal's word on who goes first, as the comment line shows it; the host's first turn begins
    // once it shows.
    std::string notice;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::string now = CommentLineText();
        if (!notice.empty() ||
            (now.find("FIRST!") == std::string::npos && now.find("go first") == std::string::npos))
            return;
        notice = now;
        if (c.HostFirst) hostsTurn("PC  2# 7");
    });
    watch.start(5);
    JoinAndDealAcesAndTwos(
        host,
        [&](const std::string& line) {
            if (line.starts_with("PC ")) host.Send("PC\n");
            if (line == "PC") {
                host.Send("OK\n");
                hostEndedItsTurn = true;
            } else if (line == "OK" && hostEndedItsTurn) {
                hostEndedItsTurn = false;
            } else if (line == "OK") {
                host.Send("OK\n");
                hostsTurn("PC  3# 8");
            }
        },
        "LO  2  1", c.HostFirst ? "TR  2" : "TR  1");
    if (HasFatalFailure()) return;
    ASSERT_FALSE(notice.empty()) << "the deal did not say who goes first";
    if (!c.HostFirst) {
        EXPECT_EQ(notice, "\r\n\r\nYOU go first");
        // The player's first turn: his Ace onto his first hold pile; then the host's turn.
        DiscardByKeypad();
        ASSERT_TRUE(testing::RunUntil([&] { return Game->PTurn == 1 && Game->HandCount == 5; }, 10000))
            << LinesFrom(host);
        testing::Settle();
    }
    EXPECT_NE(CommentLineText(), notice) << "the first turn is over";
    if (c.ChatDuringTheTurn) EXPECT_EQ(CommentLineText(), "good luck") << "the chat line was taken away";
}

INSTANTIATE_TEST_SUITE_P(WhoGoesFirst, FirstTurnNotice,
                         ::testing::Values(FirstTurnCase{false, false}, FirstTurnCase{true, false},
                                           FirstTurnCase{true, true}),
                         [](const auto& info) {
                             return std::string(info.param.HostFirst ? "HostFirst" : "PlayerFirst") +
                                    (info.param.ChatDuringTheTurn ? "WithAChatLine" : "");
                         });

} // namespace
} // namespace zarle::test
