#pragma once
// A peer of an older version plays two players at three centers, and one older still only the
// house rules.

#include "network/session/SessionGamePort.h"

#include "engine/GameState.h"

#include <string>

namespace zarle {

// Puts that table in place for a peer of `peerVersion` and says so: the text of the box that
// tells the player.
std::string TakeOlderPeersTable(GameState& s, SessionGamePort& game, const std::string& peerVersion);

} // namespace zarle
