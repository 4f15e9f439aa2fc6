#pragma once
// The program's own sound resources, ids 105..123 (named in the engine), and the card effects'.

#include "engine/Sounds.h"

namespace zarle {

// The resource of card effect 1..5 in the card-sound set of the skin: `backgroundIdx` 1 picks
// 111..115, any other value 116..120. 0 for an effect outside 1..5.
int CardSoundId(int effect, int backgroundIdx);

} // namespace zarle
