#pragma once
// What a window beside the board must not cover: every card, pile, avatar, box and message line
// the board shows, in screen pixels, as far as it lies in the board window.

#include <QRect>

#include <vector>

namespace zarle {
class FrmZarle;
}

namespace zarle::test {

std::vector<QRect> ShownBoardThings(const FrmZarle& board);

// The first of `things` that `window` covers, or an empty rectangle.
QRect FirstCovered(const QRect& window, const std::vector<QRect>& things);

} // namespace zarle::test
