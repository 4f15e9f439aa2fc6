#pragma once
// What a record of the player file holds, read as the game wrote it: a player, the empty place a
// deleted player leaves (a blank name over the rest of the record), or nothing the game wrote
// (zeros, or bytes whose texts are not text).

#include "base/records/RecordFile.h"

#include <cstdint>
#include <span>

namespace zarle {

enum class PlayerPlace { Player, Empty, Nothing };

PlayerPlace PlaceOf(std::span<const uint8_t> bytes);

// The last record from `from` on, up to `last`, before the first that holds nothing the game
// wrote; `from` - 1 when record `from` holds nothing already.
int64_t LastPlaceFrom(RecordFile& players, int64_t from, int64_t last);

} // namespace zarle
