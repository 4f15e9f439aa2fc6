#pragma once
// The exchange with the peers while a network game runs: what the dispatcher last handled, what
// arrived for the engine to take up, and the peer's version and this side's seat. The session and
// its chat keep it; the engine, the opponents and the saved games reach it only through the
// NetworkPort's calls.

#include "engine/NetCodes.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarle {

struct SessionState {
    int16_t NetState = 0; // the NetCode of the last message handled; NetGoodbye also a lost connection
    std::string PeerVersion{OwnVersionCode};
    int16_t SeatMode = 0;    // on a remote, its seat is the host's seat SeatMode + 1
    std::string RecoverText; // the stock a host's "DK" brought until the deal or a reshuffle takes it
    std::string OutMsg;      // the last hello sent
    std::array<int16_t, 5> LastCmd{}; // per socket, the code last handled (the duplicate filter)
    int16_t FirstTurnSeat = 0;        // the seat the host's "TR" names; a remote's deal takes it
    bool OpponentPeeking = false;
    int16_t ChatSeqOut = 0; // the counter of this side's chat lines
};

} // namespace zarle
