#include "board/windows/ChatSight.h"

#include "board/windows/CounterPlace.h"
#include "engine/GameState.h"
#include "platform/forms/WindowFrame.h"

#include <QWidget>

namespace zarle {

namespace {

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

// What a control is to the chat window: one the player must see (the own piles, the other seats'
// side piles, the centers and the stock, the message lines, the notices, the Deal button, the turn
// markers and the menu strip) or one it may cover at a pinch; and whether it counts where the
// layout has put it while it is hidden, since it comes and goes in play.
struct Role {
    bool Needed = false;
    bool EvenHidden = false;
};

Role RoleOf(ControlId id, int players) {
    if (const int seat = SeatOf(id)) {
        const bool sidePile = id.family == Ctl::Stack || (id.family != Ctl::Label3 && id.index == 1);
        return {seat == 1 || sidePile, seat <= players};
    }
    switch (id.family) {
    case Ctl::Label9: return {true, id.index <= 4 || id.index - 2 <= players}; // 5 and 6 name seats 3 and 4
    case Ctl::StatusMsg:
    case Ctl::LabelPeek:
    case Ctl::Command2:
    case Ctl::ImgTurn1:
    case Ctl::ImgTurn2:
    case Ctl::picPanel: return {true, true};
    case Ctl::PicCenter:
    case Ctl::LblWild:
    case Ctl::Label1:
    case Ctl::Label10: return {true, false};
    default: return {};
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
        const Role role = RoleOf(id, players);
        if (!c.Visible && !role.EvenHidden) return;
        const QRect shown = ControlOnScreen(c, inside);
        if (!shown.isEmpty())
            (role.Needed ? sight.Needed : sight.Shown).push_back(shown.marginsAdded(Clearance));
    });
    return sight;
}

} // namespace zarle
