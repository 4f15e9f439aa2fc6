#pragma once
// Where the card counter opens: where the player last put it, or else where it covers nothing the
// board shows, beside the board where the screen has room, as near as can be to the board's top
// right corner, where it always opened.

#include "rendering/model/BoardModel.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace zarle {

// The top-left corner of a window frame of `size` inside `screen` that covers none of `avoid`, and
// of the board's frame `board` as little as can be, nearest the board's top right corner; where
// every place covers some of `avoid`, the one that covers least. Screen pixels.
QPoint FreeCounterPlace(QSize size, const QRect& board, const std::vector<QRect>& avoid, const QRect& screen);

// Where a control of the board lies on the screen, as far as it lies in the board's inside
// `inside`.
QRect ControlOnScreen(const Control& control, const QRect& inside);

// What the board shows, on the screen: every control of the board's model, its piles, pictures,
// boxes, message lines, menu strip and status bar, the piles not yet dealt too, as far as it lies
// in the board's inside `inside`.
std::vector<QRect> BoardControlsOnScreen(const BoardModel& model, const QRect& inside);

// Tells `moved` the top-left corner of `window`'s frame whenever the player moves it, once the
// window manager has shown it framed where the program put it.
void WatchPlayerMoves(QWidget& window, std::function<void(QPoint)> moved);

} // namespace zarle
