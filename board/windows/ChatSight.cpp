#include "board/windows/ChatSight.h"

#include "board/windows/CounterPlace.h"
#include "platform/forms/WindowFrame.h"

#include <QWidget>

namespace zarle {

namespace {

constexpr int FramesPerSeat = 25; // Stack(1..25) the player's side pile, 26..50 seat 2's, ...
// Room kept around each control: a picture's border lies outside its place, and a window right
// against a card reads as lying on it.
constexpr QMargins Clearance(3, 3, 3, 3);

// The seat (1 the player, 2..4 the opponents) whose pile or frame the control is; 0 for none.
int SeatOf(ControlId id) {
    switch (id.family) {
    case Ctl::Picture7: return id.index >= 1 ? 1 : 0;
    case Ctl::Picture1: return id.index >= 1 ? 2 : 0;
    case Ctl::Picture2: return id.index >= 1 ? 3 : 0;
    case Ctl::Picture3: return id.index >= 1 ? 4 : 0;
    case Ctl::Stack: return id.index >= 1 ? (id.index - 1) / FramesPerSeat + 1 : 0;
    case Ctl::Label3: return id.index + 1;
    case Ctl::lblHoldCard: return 1;
    default: return 0;
    }
}

// What the player must see: the own piles, the other seats' side piles, the centers and the
// stock, the message lines, the notices, the Deal button, the turn markers and the menu strip.
bool Needed(ControlId id) {
    switch (id.family) {
    case Ctl::Picture1:
    case Ctl::Picture2:
    case Ctl::Picture3: return id.index == 1;
    case Ctl::Stack: return SeatOf(id) >= 1;
    case Ctl::Label3: return id.index == 0;
    case Ctl::Picture7:
    case Ctl::lblHoldCard:
    case Ctl::PicCenter:
    case Ctl::LblWild:
    case Ctl::Label1:
    case Ctl::Label10:
    case Ctl::Label9:
    case Ctl::StatusMsg:
    case Ctl::LabelPeek:
    case Ctl::Command2:
    case Ctl::ImgTurn1:
    case Ctl::ImgTurn2:
    case Ctl::picPanel: return true;
    default: return false;
    }
}

// Shown now, or bound to show in play where the layout has put it.
bool InPlay(ControlId id, const Control& c, int players) {
    if (c.Visible) return true;
    if (const int seat = SeatOf(id)) return seat <= players;
    switch (id.family) {
    case Ctl::Label9: return id.index <= 4 || id.index - 2 <= players; // 5 and 6 name seats 3 and 4
    case Ctl::StatusMsg:
    case Ctl::LabelPeek:
    case Ctl::Command2:
    case Ctl::ImgTurn1:
    case Ctl::ImgTurn2:
    case Ctl::picPanel: return true;
    default: return false;
    }
}

} // namespace

BoardSight SightOfBoard(const BoardModel& model, const QWidget& board, int players) {
    BoardSight sight;
    sight.Frame = WindowFrame(*board.window());
    const QRect inside(board.mapToGlobal(QPoint(0, 0)), board.size());
    // The title bar: the player moves the board by it.
    if (inside.top() > sight.Frame.top())
        sight.Needed.emplace_back(sight.Frame.topLeft(), QPoint(sight.Frame.right(), inside.top() - 1));
    model.ForEachLoaded([&](ControlId id, ControlKind, const Control& c) {
        if (!InPlay(id, c, players)) return;
        const QRect shown = ControlOnScreen(c, inside);
        if (!shown.isEmpty()) (Needed(id) ? sight.Needed : sight.Shown).push_back(shown.marginsAdded(Clearance));
    });
    return sight;
}

} // namespace zarle
