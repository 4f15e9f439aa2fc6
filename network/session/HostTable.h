#pragma once
// The host's table of connections: who has connected on which element, how far each has come
// through the join handshake and which seat each holds, with what waits for a joiner meanwhile (the
// limit of its handshake, its answer parked behind another joiner's, the table an older joiner
// changed). The host's lobby keeps it and changes it; it sends nothing itself.

#include "network/protocol/WireLine.h"
#include "network/session/HandshakeLimit.h"
#include "network/session/SessionSockets.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarle {

// How far a connection has come through the join handshake. On the host, for each joiner: the
// host's hello is out, the joiner's answer waits for another joiner's handshake to end, the answer
// has been taken (the joiner counts in NetMode and has the host's name), and the joiner has named
// itself and plays. Only a seated joiner holds a seat. On a remote, element 0 stands for the host:
// its hello has been answered once.
enum class JoinPhase { Free, HelloSent, HelloParked, HelloAnswered, Seated };

struct NetPlayerRec {
    std::string Name;
    int Socket = 0;
    int State = 0; // 0 free, 7 connected
    int Seat = 0;  // 1..3: the host's seats 2..4
    JoinPhase Phase = JoinPhase::Free;
    // Which connection this is, of all the host has accepted: an element freed and taken again is
    // another connection.
    int Connection = 0;
    // The host ended a game with this remote ("GS", "EG", "LO", "RC") that it has not answered yet:
    // a move of it that crossed the host's line is still on its way, and is dropped until the
    // remote answers the host's latest such line with `PastGameAnswer` ("EG" has none).
    bool PastGame = false;
    int PastGameAnswer = 0;
};

struct HostTable {
    // The table as it was before a joiner of an older version changed it, kept until it sits down.
    struct TableBefore {
        int Joiner = 0;
        int16_t NumPlayers = 0, NumCenters = 0, DeckSize = 0, SideSizeM1 = 0, ForcedMask = 0;
        bool NoWildAce = false;
    };

    std::array<NetPlayerRec, MaxSockets> Players{};
    // The highest element a connection has taken.
    int MaxSocket = 0;
    // A joiner that has not named itself this long after its hello is dropped.
    std::array<HandshakeLimit, MaxSockets> Handshake;
    // The answers to the host's hello that wait for another joiner's handshake.
    std::array<WireLine, MaxSockets> ParkedHello;
    std::optional<TableBefore> Before;
    // A refusal's box is open: further refusals are only logged.
    bool RefusalShown = false;

    // The connections in any phase.
    int PlayerCount() const;
    // The joiners that have come this far.
    int Joined(JoinPhase from) const;
    bool Seated(int index) const { return Players[static_cast<size_t>(index)].Phase == JoinPhase::Seated; }
    // The seated remotes, but `except`.
    SocketSet SeatedRemotes(int except = -1) const;
    // One joiner at a time goes from its answer to its name; another's answer waits meanwhile.
    bool AnswerUnderWay() const;
    // The connection in the host's seat netSeat + 1, or 0.
    int SocketOfSeat(int netSeat) const;
    // Every connection gone.
    void Clear();
};

} // namespace zarle
