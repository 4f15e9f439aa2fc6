#include "network/windows/ChatPlace.h"

#include "platform/forms/OnScreen.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace zarle {

namespace {

int64_t Area(QSize size) {
    return int64_t(size.width()) * size.height();
}

void SortedOnce(std::vector<int>& edges) {
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}

// Rectangles of `room` that meet none of `obstacles`, each at least `least` in size. Every free
// rectangle as large as it can be lies in one of them: for each top left corner against an edge
// of the room or of an obstacle, the free rectangle grown down as far as it goes, then widened to
// the right, one rectangle for each obstacle that cuts it lower.
std::vector<QRect> FreeRects(const QRect& room, std::vector<QRect> obstacles, QSize least) {
    std::erase_if(obstacles, [&](const QRect& o) { return !o.intersects(room); });
    std::sort(obstacles.begin(), obstacles.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    std::vector<int> lefts{room.left()};
    std::vector<int> tops{room.top()};
    for (const QRect& o : obstacles) {
        if (o.right() + least.width() <= room.right()) lefts.push_back(o.right() + 1);
        if (o.bottom() + least.height() <= room.bottom()) tops.push_back(o.bottom() + 1);
    }
    SortedOnce(lefts);
    SortedOnce(tops);

    std::vector<QRect> free;
    const auto keep = [&](int left, int top, int right, int bottom) {
        if (right - left + 1 >= least.width()) free.emplace_back(QPoint(left, top), QPoint(right, bottom));
    };
    for (const int top : tops) {
        for (const int left : lefts) {
            int bottom = room.bottom();
            bool open = true;
            for (const QRect& o : obstacles) {
                if (o.right() < left || o.bottom() < top || o.top() > bottom) continue;
                // The obstacles sorted by their left edges: those over the corner's column come first.
                if (o.left() > left) keep(left, top, o.left() - 1, bottom);
                if (o.top() <= top) {
                    open = false;
                    break;
                }
                bottom = o.top() - 1;
                if (bottom - top + 1 < least.height()) {
                    open = false;
                    break;
                }
            }
            if (open) keep(left, top, room.right(), bottom);
        }
    }
    return free;
}

// Which side of the board `chat` stands on, in the order of choice: below, right, above, left;
// over the board last.
int SideRank(const QRect& chat, const QRect& board) {
    if (chat.top() > board.bottom()) return 0;
    if (chat.left() > board.right()) return 1;
    if (chat.bottom() < board.top()) return 2;
    if (chat.right() < board.left()) return 3;
    return 4;
}

// Within the free rectangles: the largest chat window up to `wanted`, then on the side chosen
// first, then nearest the place centred on the board and level with its bottom edge.
std::optional<QRect> LargestFree(QSize wanted, QSize least, const QRect& room,
                                 const std::vector<QRect>& obstacles, const QRect& board) {
    struct Choice {
        int64_t Area;
        int Side;
        int64_t Distance;
        bool BetterThan(const Choice& o) const {
            return std::tie(o.Area, Side, Distance) < std::tie(Area, o.Side, o.Distance);
        }
    };
    std::optional<QRect> best;
    Choice chosen{};
    for (const QRect& free : FreeRects(room, obstacles, least)) {
        const QSize size = wanted.boundedTo(free.size());
        const QPoint aim(board.left() + board.width() / 2 - size.width() / 2,
                         board.bottom() + 1 - size.height());
        const QRect chat(QPoint(std::clamp(aim.x(), free.left(), free.right() + 1 - size.width()),
                                std::clamp(aim.y(), free.top(), free.bottom() + 1 - size.height())),
                         size);
        const QPoint off = chat.topLeft() - aim;
        const Choice choice{Area(size), SideRank(chat, board),
                            int64_t(off.x()) * off.x() + int64_t(off.y()) * off.y()};
        if (best && !choice.BetterThan(chosen)) continue;
        best = chat;
        chosen = choice;
    }
    return best;
}

} // namespace

QRect ChatPlace(QSize wanted, QSize least, const BoardSight& board, const QRect& room) {
    least = least.boundedTo(room.size());
    wanted = wanted.expandedTo(least);
    const std::vector<QRect> beside{board.Frame};
    std::vector<QRect> shown = board.Needed;
    shown.insert(shown.end(), board.Shown.begin(), board.Shown.end());
    for (const std::vector<QRect>* obstacles :
         std::initializer_list<const std::vector<QRect>*>{&beside, &shown, &board.Needed})
        if (const auto place = LargestFree(wanted, least, room, *obstacles, board.Frame)) return *place;
    return FrameInside(
        {{board.Frame.right() + 1 - least.width(), board.Frame.bottom() + 1 - least.height()}, least}, room);
}

} // namespace zarle
