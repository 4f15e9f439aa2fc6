// The message lines, the peek notice, the Deal button and the icon around the placed piles.

#include "rendering/layout/BoardLayout.h"
#include "rendering/layout/LayoutMeasures.h"

#include <algorithm>

namespace zarle {

namespace {

// What a caption keeps between itself and the pile beside it, whose border lies around the card.
constexpr int CaptionGapPx = 6;
// A prompt and a caption or box on its right keep this much apart.
constexpr int PromptGapPx = 6;

} // namespace

void BoardLayout::LayoutMessages() {
    SetScale(ScaleMode::Pixels);
    MovePx(Ctl::Label9, 3, LeftPx(Ctl::Picture7, 1), TopPx(Ctl::Picture7, 1) + st_.CardH + 6);
    SetTopPx(Ctl::Label9, 4, TopPx(Ctl::Picture1, 1) + (gs_.NumPlayers == 2 ? st_.CardH : 80));
    SetLeftPx(Ctl::imgIcon, 0, LeftPx(Ctl::imgMenu) + WidthPx(Ctl::imgMenu));
    // The network status lies over the player's hand, which is empty while it tells what to do
    // next, clear of the Deal button and the message lines.
    MovePx(Ctl::StatusMsg, 0, LeftPx(Ctl::Picture7, 2), TopPx(Ctl::Picture7, 2));
    if (gs_.NumCenters <= 3)
        LayoutTwoPlayerMessages(false);
    else if (gs_.NumPlayers <= 2)
        LayoutTwoPlayerMessages(true);
    else
        LayoutMultiPlayerMessages();
}

void BoardLayout::LayoutMultiPlayerMessages() {
    const double boxLeft = LeftPx(Ctl::Label10);
    const double boxWidth = WidthPx(Ctl::Label10);
    const double boxBottom = TopPx(Ctl::Label10) + HeightPx(Ctl::Label10);
    MovePx(Ctl::Label9, PromptLine, st_.CenterLeft + boxWidth, TopPx(Ctl::Label10));
    if (gs_.ScreenTwips > WideScreenTwips) {
        MovePx(Ctl::Label9, StatusLine, 3, boxBottom);
        SetWidthPx(Ctl::Label9, StatusLine, 1.75 * boxWidth);
    } else {
        MovePx(Ctl::Label9, StatusLine, LeftPx(Ctl::ImgTurn1) + WidthPx(Ctl::ImgTurn1),
               TopPx(Ctl::Label1) + HeightPx(Ctl::Label1));
        SetWidthPx(Ctl::Label9, StatusLine, 1.4 * boxWidth);
    }
    MovePx(Ctl::Label9, CommentLine, 446, 193);
    SetWidthPx(Ctl::Label9, CommentLine, 266);
    FitPromptLeftOf(LeftPx(Ctl::Label9, CommentLine));
    MovePx(Ctl::imgIcon, 0, LeftPx(Ctl::Picture7, 7) - WidthPx(Ctl::imgIcon),
           TopPx(Ctl::Label9, CommentLine));
    MovePx(Ctl::Command2, 0, boxLeft + boxWidth + 6, TopPx(Ctl::PicCenter, 4) - HeightPx(Ctl::Command2) - 13);
    MovePx(Ctl::LabelPeek, 0, LeftPx(Ctl::Command2), TopPx(Ctl::Command2) + HeightPx(Ctl::Command2));
}

void BoardLayout::LayoutTwoPlayerMessages(bool fourCenters) {
    const double boxLeft = LeftPx(Ctl::Label10);
    const double boxWidth = WidthPx(Ctl::Label10);
    const double boxBottom = TopPx(Ctl::Label10) + HeightPx(Ctl::Label10);
    if (fourCenters) {
        // Above the centers a prompt of two lines would run into seat 2's hand and the centers'
        // box: it stands left of them, over the peek notice it goes with.
        MovePx(Ctl::Label9, PromptLine, 6, TopPx(Ctl::PicCenter, 3));
        FitPromptLeftOf(boxLeft);
        MovePx(Ctl::Label9, StatusLine, 3, TopPx(Ctl::Picture7, 1));
        SetWidthPx(Ctl::Label9, StatusLine, boxWidth);
        MovePx(Ctl::LabelPeek, 0, 3, TopPx(Ctl::PicCenter, 3) + st_.CardW / 2.0);
        MovePx(Ctl::Label9, CommentLine, 6, TopPx(Ctl::PicCenter, 1) - 20);
        SetWidthPx(Ctl::Label9, CommentLine, boxLeft - 10);
        // Right of the centers it would cover the player's "HOLD piles": it stands under them.
        MovePx(Ctl::Command2, 0, LeftPx(Ctl::PicCenter, 3),
               boxBottom + (st_.RowTop2 - boxBottom - HeightPx(Ctl::Command2)) / 2);
        SetTopPx(Ctl::imgIcon, 0, TopPx(Ctl::Label9, CommentLine) - HeightPx(Ctl::imgIcon));
        return;
    }
    MovePx(Ctl::Label9, PromptLine, LeftPx(Ctl::PicCenter, 2), boxBottom + HeightPx(Ctl::Label9, PromptLine));
    FitPromptLeftOf(LeftPx(Ctl::Label3, 0));
    // Both lie under the centers' box: the status line stops short of the prompt, which shows while
    // it does (" W A I T " during a move's wait, whom a wait waits for).
    MovePx(Ctl::Label9, StatusLine, 6, boxBottom);
    SetWidthPx(Ctl::Label9, StatusLine,
               std::min(boxWidth, LeftPx(Ctl::Label9, PromptLine) - PromptGapPx - 6));
    MovePx(Ctl::Label9, CommentLine, 20, CommentLineTopPx);
    SetWidthPx(Ctl::Label9, CommentLine, boxLeft + boxWidth - 20);
    MovePx(Ctl::LabelPeek, 0, LeftPx(Ctl::Picture7, 6) + st_.CardW + CaptionGapPx, st_.RowTop2);
    MovePx(Ctl::Command2, 0, LeftPx(Ctl::PicCenter, 3), st_.RowTop2 - 2 * HeightPx(Ctl::Command2));
    SetTopPx(Ctl::imgIcon, 0, TopPx(Ctl::PicCenter, 1));
}

// A long prompt ("WAITING for Opponent", " CLEARING Opponents's Cards ") wraps onto the lines
// below rather than run into what stands on its right.
void BoardLayout::FitPromptLeftOf(double rightPx) {
    SetWidthPx(Ctl::Label9, PromptLine, rightPx - PromptGapPx - LeftPx(Ctl::Label9, PromptLine));
}

} // namespace zarle
