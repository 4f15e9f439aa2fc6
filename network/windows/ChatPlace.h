#pragma once
// Where the chat window stands by its board, so that the player's own cards, the centers, the
// message lines and the Deal button stay in sight on every screen.

#include <QRect>
#include <QSize>

#include <vector>

namespace zarle {

// The board as the chat window sees it on the screen, in screen pixels.
struct BoardSight {
    QRect Frame; // the board window's frame, title bar included
    // What the player must see: the board's title bar, the player's own piles, the centers and
    // the stock, the opponents' side cards, the message lines, the Deal button and the menu strip,
    // each where the layout puts it, dealt or not.
    std::vector<QRect> Needed;
    // The rest the board shows: the opponents' hands and hold piles, the avatar, the status bar.
    std::vector<QRect> Shown;
};

// The chat window's frame, `wanted` in size where there is room for it and never smaller than
// `least`, inside the screen's available `room`. In this order of choice: beside the board; over
// a part of the board that shows nothing; over what the player need not see. In each, the largest
// it can be; then below the board, to its right, above it, to its left; then nearest the place
// centred on the board and level with its bottom edge. Where none of these has room, the least
// size at the board's lower right corner.
QRect ChatPlace(QSize wanted, QSize least, const BoardSight& board, const QRect& room);

} // namespace zarle
