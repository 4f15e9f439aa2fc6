#pragma once
// The exchange with the peers while a network game runs: what the dispatcher last handled, the
// answers counted, what arrived for the engine to take up, and the peer's version and this side's
// seat. The session and its chat keep it; the engine, the opponents and the saved games reach it
// only through the NetworkPort's calls.

#include "engine/NetCodes.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarle {

struct SessionState {
    std::string OutMsg;           // the last move or hello sent
    bool OpponentPeeking = false;
    int16_t ChatSeqOut = 0; // the counter of this side's chat lines
};

} // namespace zarle
