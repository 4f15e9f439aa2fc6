/*
 * Sets up scripted tables for the session tests. A remote NetSide joins a ScriptedPeer host over
 * loopback. RemoteSeatTurn then finishes the handshake and sets the state so seat 2 is to move.
 * Script feeds the host's replies one per received line.
 */
#include "tests/network/session/ScriptedTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::testing {

bool Told(const NetSide& side, const std::string& text) {
    const auto boxes = side.Boxes();
    return std::ranges::any_of(boxes,
                               [&](const std::string& box) { return box.find(text) != std::string::npos; });
}

MoveAnsweringJoiner::MoveAnsweringJoiner(const std::string& name, int port) : ScriptedJoiner(name, port) {
    // Keeps the base handler and runs it first on each line, then echoes a bare PC, WT or OK tag
    // back.
    const auto handshake = Peer.OnLine;
    Peer.OnLine = [this, handshake](const std::string& line) {
        handshake(line);
        for (const char* tag : {"PC", "WT", "OK"})
            if (line.starts_with(tag)) Peer.Send(std::string(tag) + "\n");
        if (OnLine) OnLine(line);
    };
}

RemoteAtScriptedHost::RemoteAtScriptedHost() : Side("Pat") {
    const int port = Host.Listen();
    EXPECT_TRUE(Side.Session.BeginJoin("127.0.0.1", port));
    EXPECT_TRUE(RunUntil([&] { return Host.Connected(); }));
}

RemoteSeatTurn::RemoteSeatTurn() {
    Host.Send("IP ^ 8. 2. 0^ 1\nNM Hal\nLO  2  1\n");
    // Waits for the remote's three answers, one each to IP, NM and LO, then clears them so tests
    // see only later lines.
    EXPECT_TRUE(RunUntil([&] { return Host.Lines.size() == 3; }));
    EXPECT_TRUE(RunUntil([&] { return Side.Session.Playing(); }));
    Host.Lines.clear();
    GameState& s = Side.State;
    SeatRecord& seat = s.SeatRec1;
    seat.SideCount = 2;
    seat.SideCards[1] = CardOfId(5);
    seat.SideCards[2] = CardOfId(1);
    seat.Slots[1] = CardOfId(1);
    // Gives slot 2 card 2, slot 3 card 9, and slots 4 to 6 cards 11, 12 and 13.
    for (int k = 2; k <= 6; ++k) seat.Slots[k] = CardOfId(k == 2 ? 2 : k == 3 ? 9 : 7 + k);
    s.SideCount = 1;
    s.SideCards[1] = CardOfId(20);
    s.PlayerCards[1] = s.SideCards[1];
    s.PTurn = 2;
    // TurnOrder[TurnPos] is 2, matching PTurn.
    s.TurnOrder = {0, 2, 1};
    s.TurnPos = 1;
    s.OppTurnSign = 1; // the seat's hand is dealt
    s.OwnTurnSign = 1;
}

void RemoteSeatTurn::Script(std::deque<std::string> lines) {
    script_ = std::move(lines);
    Host.OnLine = [this](const std::string&) {
        if (script_.empty()) return;
        Host.Send(script_.front());
        script_.pop_front();
    };
    // The first line goes out at once; each later one waits for a line from the remote.
    Host.Send(script_.front());
    script_.pop_front();
}

} // namespace zarle::testing
