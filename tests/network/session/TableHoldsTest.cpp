// One peer, however it behaves, never takes the host's table down: a line out of order, a
// connection that leaves or stays silent during its handshake, a flood of connections or of lines.
// After each, the next well-behaved joiner is seated.

#include "tests/network/session/ScriptedTables.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace zarle::testing {
namespace {

// Nothing of the table changed and nobody was told anything.
void ExpectUntouched(NetSide& host) {
    EXPECT_EQ(host.State.NetMode, 99);
    EXPECT_EQ(host.State.IsHost, 1);
    EXPECT_FALSE(host.Session.Playing());
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(host.Caption("Label9(1)"), "");
    EXPECT_EQ(host.Chat.Ended, 0) << "the chat window stays open";
}

// The next joiner is seated, as the first would have been.
void ExpectSeatsNextJoiner(NetSide& host, int joinedBefore) {
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated(); }));
    EXPECT_EQ(host.State.NetMode, joinedBefore + 1);
    EXPECT_FALSE(ann.Refused());
}

TEST(TableHoldsTest, ALineOutOfOrderIsRefusedOnItsOwnSocketOnly) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedPeer eve;
    eve.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) eve.Send("NM Eve\nGS\nLO\nDK\nPC  1# 1\n");
    };
    eve.ConnectTo(host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return !eve.Lines.empty(); }));
    Settle();
    ExpectUntouched(host);
    EXPECT_FALSE(eve.Closed());

    // In order now, the same joiner is seated, and the next one too.
    eve.OnLine = [&](const std::string& line) {
        if (line.starts_with("NM")) eve.Send("NM Eve\n");
        if (line.starts_with("LO")) eve.Send("LO\n");
    };
    eve.Send("IP ^ 8. 2. 0\n");
    ASSERT_TRUE(RunUntil([&] { return eve.Lines.back().starts_with("LO"); }));
    EXPECT_EQ(host.State.NetMode, 1);
    EXPECT_EQ(host.State.SeatRec1.Name, "Eve");
    ExpectSeatsNextJoiner(host, 1);
}

TEST(TableHoldsTest, AConnectionThatLeavesDuringItsHandshakeIsDroppedQuietly) {
    for (const bool answersHello : {false, true}) {
        SCOPED_TRACE(answersHello ? "after answering the hello" : "at the hello");
        NetSide host("Hal", 2);
        ASSERT_TRUE(host.Session.BeginHost(0));
        ScriptedPeer eve;
        eve.OnLine = [&](const std::string& line) {
            if (answersHello && line.starts_with("IP")) eve.Send("IP ^ 8. 2. 0\n");
            if (line.starts_with(answersHello ? "NM" : "IP")) eve.Close();
        };
        eve.ConnectTo(host.Session.ListeningPort());
        ASSERT_TRUE(RunUntil([&] { return eve.Closed(); }));
        ASSERT_TRUE(RunUntil([&] { return host.Session.PlayerCount() == 0; }));
        Settle();
        ExpectUntouched(host);
        EXPECT_EQ(host.Exchange.PeerVersion, "");
        ExpectSeatsNextJoiner(host, 0);
    }
}

TEST(TableHoldsTest, ASilentConnectionIsDroppedAfterTheHandshakeTimeLimit) {
    NetSide host("Hal", 2);
    host.Session.SetLimits(SessionLimits{.HandshakeMs = 400});
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedPeer eve; // says nothing
    eve.ConnectTo(host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return !eve.Lines.empty(); }));
    ASSERT_TRUE(RunUntil([&] { return eve.Closed(); }, 3000));
    Settle();
    ExpectUntouched(host);
    ExpectSeatsNextJoiner(host, 0);
}

// A connection that has not finished its hello holds no seat: a player who joins meanwhile is
// seated at once. The connection is turned away, because the table is full, once it answers the
// hello; one that never does is dropped at the handshake limit without a word to the host.
TEST(TableHoldsTest, AnUnfinishedConnectionHoldsNoSeat) {
    struct Case {
        const char* Name;
        std::string Said;     // its answer to the host's hello, as it comes
        bool FinishesLate;    // the rest of the hello follows once Bea sits
    };
    for (const Case& c : {Case{"silent", "", false}, Case{"half a hello", "IP ^ 8. 2", false},
                          Case{"a hello finished late", "IP ^ 8. 2", true}}) {
        SCOPED_TRACE(c.Name);
        NetSide host("Hal", 2);
        host.Session.SetLimits(SessionLimits{.HandshakeMs = 1500});
        ASSERT_TRUE(host.Session.BeginHost(0));
        ScriptedPeer eve;
        eve.OnLine = [&](const std::string& line) {
            if (line.starts_with("IP") && !c.Said.empty()) eve.Send(c.Said);
        };
        eve.ConnectTo(host.Session.ListeningPort());
        ASSERT_TRUE(RunUntil([&] { return !eve.Lines.empty(); }));

        ScriptedJoiner bea("Bea", host.Session.ListeningPort());
        ASSERT_TRUE(RunUntil([&] { return bea.Seated(); }, 1000)) << "well within the handshake limit";
        EXPECT_FALSE(bea.Refused());
        EXPECT_EQ(host.State.NetMode, 1);
        EXPECT_EQ(host.State.SeatRec1.Name, "Bea");
        if (c.FinishesLate) eve.Send(". 0\n");
        ASSERT_TRUE(RunUntil([&] { return eve.Closed(); }, 3000));
        EXPECT_EQ(std::ranges::any_of(eve.Lines,
                                      [](const std::string& line) {
                                          return line.find("Sorry I'm busy!") != std::string::npos;
                                      }),
                  c.FinishesLate);
        EXPECT_EQ(Told(host, "Your game is setup for 2 players."), c.FinishesLate)
            << "only a connection that said hello is told of in a box";
        EXPECT_FALSE(bea.Peer.Closed());
        EXPECT_EQ(host.State.NetMode, 1);
    }
}

// Players who knock at the same moment are each seated while seats are free; one too many is
// told the table is full.
TEST(TableHoldsTest, JoinersKnockingAtOnceAreSeatedWhileSeatsAreFree) {
    for (const int players : {2, 3}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        NetSide host("Hal", players);
        ASSERT_TRUE(host.Session.BeginHost(0));
        ScriptedJoiner ann("Ann", host.Session.ListeningPort());
        ScriptedJoiner bea("Bea", host.Session.ListeningPort());
        const auto done = [](const ScriptedJoiner& j) { return j.Seated() || j.Refused(); };
        ASSERT_TRUE(RunUntil([&] { return done(ann) && done(bea); }));
        Settle();
        EXPECT_EQ(int(ann.Seated()) + int(bea.Seated()), players - 1);
        EXPECT_EQ(host.State.NetMode, players - 1);
        if (players == 2) {
            EXPECT_TRUE(Told(host, "Your game is setup for 2 players."));
        } else {
            EXPECT_NE(host.Session.Player(1).Seat, host.Session.Player(2).Seat);
            EXPECT_FALSE(Told(host, "Connection Request Denied"));
        }
    }
}

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Ann has joined but not yet taken the layout. Meanwhile two connections say nothing and a third,
// Cy, is turned away: its box stays open longer than the handshake limit while Bea connects and
// answers at once. Her lines are read while the box is open: she is seated meanwhile.
TEST(TableHoldsTest, ABoxAboutAnotherConnectionCostsAJoinerNoneOfItsHandshakeTime) {
    constexpr int Limit = 300;
    NetSide host("Hal", 3);
    host.Session.SetLimits(SessionLimits{.HandshakeMs = Limit});
    const int port = FreePort();
    ScriptedPeer ann; // takes the layout only after the box
    ann.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) ann.Send("IP ^ 8. 2. 0\n");
        if (line.starts_with("NM")) ann.Send("NM Ann\n");
    };
    std::array<ScriptedPeer, 2> silent;
    std::unique_ptr<ScriptedJoiner> cy;
    std::unique_ptr<ScriptedJoiner> bea;
    bool boxOpened = false, boxAnswered = false, seatedWhileOpen = false;
    host.Box.WhileOpen = [&] {
        if (boxOpened) return;
        boxOpened = true;
        silent[0].Close();
        ASSERT_TRUE(RunUntil([&] { return host.Session.PlayerCount() < 3; }));
        bea = std::make_unique<ScriptedJoiner>("Bea", port);
        RunUntil([] { return false; }, 4 * Limit);
        seatedWhileOpen = bea->Seated();
        boxAnswered = true;
    };
    int step = 0;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&] {
        const auto greeted = [](const ScriptedPeer& p) { return !p.Lines.empty(); };
        if (step == 0) {
            ann.ConnectTo(port);
            ++step;
        } else if (step == 1 && std::ranges::any_of(ann.Lines, [](auto& l) { return l.starts_with("LO"); })) {
            for (ScriptedPeer& p : silent) p.ConnectTo(port);
            ++step;
        } else if (step == 2 && greeted(silent[0]) && greeted(silent[1])) {
            cy = std::make_unique<ScriptedJoiner>("Cy", port);
            ++step;
        } else if (step == 3 && boxAnswered) {
            ann.Send("LO\n");
            ++step;
        }
    });
    steps.start(10);
    ASSERT_TRUE(host.Session.BeginHost(port));
    ASSERT_TRUE(RunUntil([&] { return step == 4; }, 10000));
    ASSERT_TRUE(boxOpened);
    EXPECT_TRUE(Told(host, "Too many players are connecting at the same time."));
    ASSERT_NE(bea, nullptr);
    EXPECT_TRUE(seatedWhileOpen);
    ASSERT_TRUE(RunUntil([&] { return bea->Seated() || bea->Peer.Closed(); }));
    EXPECT_TRUE(bea->Seated());
    EXPECT_FALSE(bea->Peer.Closed());
    EXPECT_EQ(host.State.NetMode, 2);
}

// The last remote has quit: the network game ends once the host has answered the box that says
// so. A connection still in its handshake, and whoever knocks meanwhile, is turned away, not
// seated into a game about to end.
TEST(TableHoldsTest, WhileTheLastRemotesQuitIsShownJoinersAreTurnedAway) {
    NetSide host("Hal", 3);
    ASSERT_TRUE(host.Session.BeginHost(0));
    const int port = host.Session.ListeningPort();
    ScriptedJoiner ann("Ann", port);
    ASSERT_TRUE(RunUntil([&] { return ann.Seated() && !host.Session.WaitingOnPeers(); }));
    ScriptedPeer eve; // in its handshake
    eve.ConnectTo(port);
    ASSERT_TRUE(RunUntil([&] { return !eve.Lines.empty(); }));
    std::unique_ptr<ScriptedJoiner> bea;
    host.Box.WhileOpen = [&] {
        if (bea) return;
        bea = std::make_unique<ScriptedJoiner>("Bea", port);
        RunUntil([&] { return bea->Peer.Closed() || bea->Seated(); }, 1000);
    };
    ann.Peer.Send("GO\n");
    ASSERT_TRUE(RunUntil([&] { return host.State.NetMode == 0; }));
    ASSERT_NE(bea, nullptr) << "the quit was shown in a box";
    ASSERT_TRUE(RunUntil([&] { return bea->Peer.Closed() && eve.Closed(); }));
    for (const ScriptedPeer* p : {&bea->Peer, &eve}) {
        EXPECT_TRUE(std::ranges::any_of(p->Lines, [](const std::string& line) {
            return line.find("Sorry I'm busy!") != std::string::npos;
        }));
        EXPECT_EQ(p->Lines.back(), "GO");
    }
    EXPECT_FALSE(bea->Seated());
    EXPECT_EQ(host.State.IsHost, 0);
    EXPECT_EQ(host.Boxes().size(), 1u) << "the quit alone is a box";
    EXPECT_TRUE(Told(host, "Ann quit the game."));
    const auto refusals =
        std::ranges::count(host.Chat.System, std::string("Connection Request Denied: A new opponent tried to "
                                                         "join this game. The network game is ending."));
    EXPECT_EQ(refusals, 2);
}

TEST(TableHoldsTest, AConnectionFloodIsLoggedWithAtMostOneBoxOpen) {
    NetSide host("Hal", 2);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated() && !host.Session.WaitingOnPeers(); }));
    // A box lets events through while it is open, as a modal one does.
    int deepest = 0;
    host.Box.WhileOpen = [&] {
        deepest = std::max(deepest, host.Box.Open);
        RunUntil([] { return false; }, 30);
    };
    constexpr int Knocks = 100;
    std::vector<std::unique_ptr<ScriptedJoiner>> flood;
    for (int i = 0; i < Knocks; ++i)
        flood.push_back(std::make_unique<ScriptedJoiner>("Eve" + std::to_string(i), host.Session.ListeningPort()));
    ASSERT_TRUE(RunUntil(
        [&] { return std::ranges::all_of(flood, [](const auto& j) { return j->Peer.Closed(); }); }, 20000));
    EXPECT_EQ(deepest, 1);
    const auto refusals = std::ranges::count_if(host.Chat.System, [](const std::string& line) {
        return line.starts_with("Connection Request Denied: A new opponent tried to join this game.");
    });
    EXPECT_EQ(refusals, Knocks);
    EXPECT_EQ(host.State.NetMode, 1);
    EXPECT_FALSE(ann.Peer.Closed());
}

// Counts the ticks of the event loop while a flood of lines is being handled.
struct TickCounter {
    explicit TickCounter(std::function<long()> handled, long lines) {
        QObject::connect(&tick, &QTimer::timeout, [this, handled, lines] {
            const long now = handled();
            if (now > 0 && now < lines) ++Between;
            if (Step) Step();
        });
        tick.start(0);
    }
    QTimer tick;
    std::function<void()> Step;
    int Between = 0;
};

constexpr long FloodLines = 300;

// The lines of one arrival are handed on a few at a time, with the event loop running between, on
// the host and on a remote, whatever the session is doing.
TEST(TableHoldsTest, AFloodOfLinesLetsTheEventLoopRunBetweenThem) {
    {
        NetSide host("Hal", 2);
        host.Session.SetLimits(SessionLimits{.SliceMs = 0, .ChatBurst = 2 * FloodLines});
        ASSERT_TRUE(host.Session.BeginHost(0));
        ScriptedJoiner ann("Ann", host.Session.ListeningPort());
        ASSERT_TRUE(RunUntil([&] { return ann.Seated() && !host.Session.WaitingOnPeers(); }));
        const auto handled = [&] { return static_cast<long>(host.Chat.Lines.size()); };
        std::string flood;
        for (long i = 0; i < FloodLines; ++i) flood += "SY " + std::to_string(i) + "#Ann: hello\n";
        TickCounter ticks(handled, FloodLines);
        ann.Peer.Send(flood);
        ASSERT_TRUE(RunUntil([&] { return handled() == FloodLines; }));
        EXPECT_GT(ticks.Between, 0) << "handed on by the pump";
    }
    {
        NetSide remote("Pat");
        remote.Session.SetLimits(SessionLimits{.SliceMs = 0});
        ScriptedPeer host;
        const int port = host.Listen();
        const std::string ended =
            "Label9(1) = \"Host has ended this game. Wait for the start of a new game.\"";
        const auto handled = [&] { return std::ranges::count(remote.Log.Lines(), ended); };
        TickCounter ticks(handled, FloodLines);
        bool sent = false;
        ticks.Step = [&] {
            if (!sent && host.Connected()) {
                sent = true;
                std::string flood = "IP ^ 8. 2. 0^ 1\nNM Hal\n";
                for (long i = 0; i < FloodLines; ++i) flood += "EG\nXX\n";
                host.Send(flood);
            }
            if (handled() == FloodLines) host.Send("LO  2  1\n"); // the table: the wait ends
        };
        ASSERT_TRUE(remote.Session.BeginJoin("127.0.0.1", port));
        ASSERT_TRUE(RunUntil([&] { return remote.Session.Playing(); }));
        EXPECT_EQ(handled(), FloodLines);
        EXPECT_GT(ticks.Between, 0) << "handed on by the pump";
    }
}

TEST(TableHoldsTest, AChatFloodIsCutWithOneNotice) {
    NetSide host("Hal", 2);
    ASSERT_TRUE(host.Session.BeginHost(0));
    ScriptedJoiner ann("Ann", host.Session.ListeningPort());
    ASSERT_TRUE(RunUntil([&] { return ann.Seated() && !host.Session.WaitingOnPeers(); }));
    std::string flood;
    for (int i = 0; i < 100000; ++i) flood += "SY " + std::to_string(i % 30000) + "#Ann: hello everybody\n";
    ann.Peer.Send(flood + "GS\n");
    ASSERT_TRUE(RunUntil(
        [&] { return host.Exchange.LastCmd[1] == NetNewGame; }, 20000));
    EXPECT_GT(host.Chat.Lines.size(), 0u);
    EXPECT_LT(host.Chat.Lines.size(), 200u);
    const auto notices = std::ranges::count_if(host.Chat.System, [](const std::string& line) {
        return line.find("Ann sent too many chat lines") != std::string::npos;
    });
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(ann.Peer.Closed());
}

} // namespace
} // namespace zarle::testing
