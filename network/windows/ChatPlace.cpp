#include "network/windows/ChatPlace.h"

#include <algorithm>

namespace zarle {

namespace {

int Clamped(int start, int length, int roomStart, int roomLength) {
    return std::clamp(start, roomStart, std::max(roomStart, roomStart + roomLength - length));
}

} // namespace

QRect ChatPlaceBesideBoard(QSize chat, const QRect& board, const QRect& room) {
    const int centred = Clamped(board.left() + (board.width() - chat.width()) / 2, chat.width(), room.left(),
                                room.width());
    const int bottomAligned = Clamped(board.bottom() + 1 - chat.height(), chat.height(), room.top(), room.height());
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
