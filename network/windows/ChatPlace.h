#pragma once
// Where the chat window stands beside its board, so that the board's cards, piles and message
// lines stay in sight.

#include <QRect>
#include <QSize>

namespace zarle {

// The chat window's place for a window of `chat` size (no wider than the board) beside the board's
// frame `board`, inside the screen's available `room`: below the board, centred under it, when
// there is room there; else to its right, above it or to its left; over the board's lower right
// corner only when no side has room.
QRect ChatPlaceBesideBoard(QSize chat, const QRect& board, const QRect& room);

} // namespace zarle
