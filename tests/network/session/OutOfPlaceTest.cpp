// Lines and silences that the state they come to does not expect: a seated player that names itself
// again has sent a line out of place; one peer that keeps talking does not keep a silent one at the
// table; a host that accepts the connection and never says hello is given up within the
// handshake's limit.

#include "tests/network/session/ScriptedTables.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

namespace zarle::testing {
namespace {

TEST(OutOfPlaceTest, ASeatedPlayerNamingItselfAgainIsAProtocolError) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    ScriptedJoiner bob("Bob", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return bob.Seated() && !host.Session.WaitingOnPeers(); }));
    host.State.PTurn = 1; // a game is on
    bob.Peer.Send("NM Bob\n");
    ASSERT_TRUE(RunUntil([&] { return bob.Peer.Closed(); }));
    Settle();
    const std::string why =
        "The connection to Bob was closed: protocol error (a line that belongs to joining, "
        "from a player at the table).";
    EXPECT_EQ(host.Caption("Label9(1)"), why);
    EXPECT_TRUE(Told(host, "This game has ended. Would you like to save this game?"));
    EXPECT_FALSE(bob.Refused()) << "Bob was turned away as a stranger";
    EXPECT_EQ(host.State.NetMode, 1);
    EXPECT_FALSE(ann.Peer.Closed());
    EXPECT_EQ(ann.Peer.Lines.back(), "EG") << "Ann is not told the game has ended";
}

// The host waits for both remotes' answers to a new table; Ann answers and then keeps sending
// lines, Bob never answers.
TEST(OutOfPlaceTest, OnePeerTalkingKeepsNoSilentOneAtTheTable) {
    constexpr int LimitMs = 500;
    NetSide host("Hal", 3);
    host.Session.SetLimits(SessionLimits{.ExchangeMs = LimitMs});
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    ScriptedJoiner bob("Bob", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return bob.Seated() && !host.Session.WaitingOnPeers(); }));
    bob.Peer.OnLine = nullptr;
    QTimer talking;
    QObject::connect(&talking, &QTimer::timeout, [&] { ann.Peer.Send("XX\n"); });
    talking.start(50);
    QElapsedTimer waited;
    waited.start();
    host.Session.SendNewTable();
    EXPECT_LT(waited.elapsed(), 4 * LimitMs) << "the silent one was kept while the other talked";
    EXPECT_TRUE(RunUntil([&] { return bob.Peer.Closed(); }, 4 * LimitMs));
    EXPECT_FALSE(ann.Peer.Closed());
    EXPECT_EQ(host.State.NetMode, 1);
}

TEST(OutOfPlaceTest, AHostThatNeverSaysHelloIsGivenUp) {
    NetSide side("Pat");
    side.Session.SetLimits(SessionLimits{.HandshakeMs = 1000});
    ScriptedPeer host;
    const int port = host.Listen();
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(side.Session.BeginJoin("127.0.0.1", port));
    ASSERT_TRUE(RunUntil([&] { return side.State.NetMode == 0; }, 5000)) << "still waiting for the hello";
    EXPECT_GE(waited.elapsed(), 1000);
    EXPECT_TRUE(Told(side, "The network game has ended: The host has not answered for 1 seconds."))
        << side.Log.Dump();
    EXPECT_TRUE(RunUntil([&] { return host.Closed(); }));
}

} // namespace
} // namespace zarle::testing
