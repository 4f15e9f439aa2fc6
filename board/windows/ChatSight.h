#pragma once
// What the board shows where on the screen, for the chat window to keep clear of: what the player
// must see, and the rest.

#include "network/windows/ChatPlace.h"
#include "rendering/model/BoardModel.h"

class QWidget;

namespace zarle {

// The board's controls on the screen, `board` being the widget the model's places are measured
// in, at a table of `players`: every control that shows, and each seat's piles and the message
// lines, the Deal button and the menu strip where the layout puts them while they are hidden,
// since they come and go in play. The frame is the board window's.
BoardSight SightOfBoard(const BoardModel& model, const QWidget& board, int players);

} // namespace zarle
