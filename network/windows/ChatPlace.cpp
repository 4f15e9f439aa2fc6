#include "network/windows/ChatPlace.h"

#include "platform/forms/OnScreen.h"

#include <algorithm>

namespace zarle {

QRect ChatPlaceBesideBoard(QSize chat, const QRect& board, const QRect& room) {
    // Centred on the board across, level with its bottom edge down, each kept inside the room.
    const QRect lined = FrameInside(
        {{board.left() + (board.width() - chat.width()) / 2, board.bottom() + 1 - chat.height()}, chat}, room);
    const int centred = lined.left();
    const int bottomAligned = lined.top();
    const QRect sides[] = {
        {{centred, board.bottom() + 1}, chat},
        {{board.right() + 1, bottomAligned}, chat},
        {{centred, board.top() - chat.height()}, chat},
        {{board.left() - chat.width(), bottomAligned}, chat},
    };
    for (const QRect& side : sides)
        if (room.contains(side)) return side;
    return {{std::max(room.left(), board.right() + 1 - chat.width()),
             std::max(room.top(), board.bottom() + 1 - chat.height())},
            chat};
}

} // namespace zarle
