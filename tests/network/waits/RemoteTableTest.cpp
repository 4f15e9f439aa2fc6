// A remote's board when its host sets the table anew: from two players to four, every seat's hold
// piles show before the deal, as at a table of four from the start.

#include "tests/network/waits/NetTable.h"

#include "board/FrmZarle.h"

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

class RemoteTableTest : public NetTableTest {};

TEST_F(RemoteTableTest, AHostSwitchingToFourPlayersShowsEverySeatsHoldPiles) {
    StartOnRealWaits();
    testing::ScriptedPeer host;
    JoinSeated(host);
    if (HasFatalFailure()) return;

    const size_t before = host.Lines.size();
    host.Send("LO  4  1|Pat|Bea|Cy|\n");
    ASSERT_TRUE(testing::RunUntil([&] { return Game->NumPlayers == 4 && host.Lines.size() > before; }, 10000))
        << LinesFrom(host, before);
    testing::Settle();
    std::string missing;
    for (const Ctl seat : {Ctl::Picture7, Ctl::Picture1, Ctl::Picture2, Ctl::Picture3})
        for (int hold = 7; hold <= 10; ++hold)
            if (!Picture(seat, hold).isVisible()) missing += std::string(ControlName(seat)) + "(" + std::to_string(hold) + ") ";
    EXPECT_EQ(missing, "") << "hold piles not shown";
}

} // namespace
} // namespace zarle::test
