/*
 * Collects the on-screen rectangles of the visible board controls across a fixed list of control
 * families, each clipped to the board window, and finds the first of them that another window
 * overlaps. Indices 0 to LastControlIndex are tried in each family, and absent or hidden controls
 * are skipped.
 */
#include "tests/support/board/BoardThings.h"

#include "board/FrmZarle.h"

namespace zarle::test {

namespace {

// The largest index a board control family has (the side piles' frames).
constexpr int LastControlIndex = 110;

} // namespace

std::vector<QRect> ShownBoardThings(const FrmZarle& board) {
    const QRect window = board.window()->geometry();
    std::vector<QRect> things;
    for (const Ctl family : {Ctl::Picture7, Ctl::Picture1, Ctl::Picture2, Ctl::Picture3, Ctl::PicCenter, Ctl::Label9,
                             Ctl::Label3, Ctl::Label1, Ctl::Label10, Ctl::LabelPeek, Ctl::StatusMsg, Ctl::Command2,
                             Ctl::Stack, Ctl::ImgAvatar}) {
        for (int i = 0; i <= LastControlIndex; ++i) {
            const QWidget* w = board.ControlWidget({family, i});
            if (!w || !w->isVisible()) continue;
            // The widget's corner is mapped to screen coordinates before clipping, so only the
            // part lying inside the board window counts.
            const QRect shown = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) & window;
            if (!shown.isEmpty()) things.push_back(shown);
        }
    }
    return things;
}

QRect FirstCovered(const QRect& window, const std::vector<QRect>& things) {
    // Rectangles are tried in the order given, so with ShownBoardThings the earlier family wins.
    for (const QRect& thing : things)
        if (window.intersects(thing)) return thing;
    return {};
}

} // namespace zarle::test
