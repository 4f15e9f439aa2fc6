#pragma once
// Measures several parts of the layout share.

#include <cstdint>

namespace zarle {

// A screen wider than this (in twips) counts as wide: it gets the longer texts and wider panels.
inline constexpr int32_t WideScreenTwips = 12000;
// The wild-card tags stand this many pixels above their center piles.
inline constexpr int LabelAbovePile = 26;
// What making the two-player board smaller scales it by.
inline constexpr double SmallBoardScale = 0.8;
// The two-player board's comment line stands this many pixels from the top, at the large size.
inline constexpr int CommentLineTopPx = 120;
// Count labels per hold pile: labels k and k + 4 cover pile k.
inline constexpr int HoldCountLabels = 4;

} // namespace zarle
