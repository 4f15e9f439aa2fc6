/*
 * Finds where the card counter's frame should open and reports where the player drags it.
 * Candidates builds frame corners that line up with an edge of the screen, the board or a
 * rectangle to avoid, and sorts them by distance from the board's top right corner.
 * FreeCounterPlace then scores each corner by how much it covers, first of the rectangles to avoid
 * and then of the board. ControlOnScreen and BoardControlsOnScreen turn the model's twips into
 * screen pixels, clipped to the board's inside, to supply those rectangles. PlayerMoves, installed
 * by WatchPlayerMoves, stays quiet until the window manager has framed the window.
 */
#include "board/windows/CounterPlace.h"

#include "platform/forms/WindowFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zarle {

namespace {

// The places where a frame touches an edge of the screen, of the board or of something to avoid,
// nearest the board's top right corner first: a free place nearest the corner, if there is one,
// is among them.
std::vector<QPoint> Candidates(QSize size, const QRect& board, const std::vector<QRect>& avoid,
                               const QRect& screen) {
    // QRect's right() and bottom() are inclusive, so right() + 1 is the first pixel past an edge;
    // x = board.right() + 1 puts the frame flush against the board's right side.
    std::vector<int> xs{screen.left(), screen.right() + 1 - size.width(), board.right() + 1,
                        board.right() + 1 - size.width(), board.left() - size.width()};
    std::vector<int> ys{screen.top(), screen.bottom() + 1 - size.height(), board.top(), board.bottom() + 1,
                        board.top() - size.height()};
    // Each rectangle to avoid adds the corner that puts the frame flush before it and the corner
    // that puts it just after it, on both axes.
    for (const QRect& thing : avoid) {
        xs.insert(xs.end(), {thing.left() - size.width(), thing.right() + 1});
        ys.insert(ys.end(), {thing.top() - size.height(), thing.bottom() + 1});
    }
    // Every x is paired with every y, so shared edges are merged first; this keeps the grid of
    // corners small.
    for (std::vector<int>* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    std::vector<QPoint> places;
    // Only frames wholly on the screen are kept. For example, with screen x from 0 to 1919 and a
    // width of 200, x = 1720 is kept and x = 1721 is dropped.
    for (const int x : xs)
        for (const int y : ys)
            if (screen.contains(QRect({x, y}, size))) places.emplace_back(x, y);
    const QPoint corner = board.topRight();
    // Measured from the frame's top right pixel (x + width - 1, y) to the board's top right
    // corner, squared in 64 bits. A frame at (board.right() + 1, board.top()) lies width² away.
    // The stable sort keeps ties in the x-then-y order of the grid.
    const auto distance = [&](QPoint at) {
        const QPoint off = at + QPoint(size.width() - 1, 0) - corner;
        return int64_t(off.x()) * off.x() + int64_t(off.y()) * off.y();
    };
    std::stable_sort(places.begin(), places.end(),
                     [&](QPoint a, QPoint b) { return distance(a) < distance(b); });
    return places;
}

// A disjoint intersection is empty and counts as zero.
int64_t Area(const QRect& r) {
    return r.isEmpty() ? 0 : int64_t(r.width()) * r.height();
}

class PlayerMoves final : public QObject {
  public:
    PlayerMoves(QWidget& window, std::function<void(QPoint)> moved)
        : QObject(&window), window_(window), moved_(std::move(moved)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // The native QWindow exists only once the window has been shown. Expose events go to
            // that QWindow, so the filter is put on it as well.
            if (QWindow* native = window_.windowHandle()) native->installEventFilter(this);
            break;
        // By the time the window shows on the screen the window manager has framed it.
        case QEvent::Expose:
            // The first Expose after which the frame differs from the bare geometry records the
            // starting corner. Moves made before that, by the program placing the window, are
            // never reported.
            if (!at_ && WindowFrame(window_) != window_.geometry()) at_ = WindowFrame(window_).topLeft();
            break;
        case QEvent::Move:
            // Only the widget's own Move events count, and only when the frame's corner actually
            // changed.
            if (at_ && watched == &window_ && WindowFrame(window_).topLeft() != *at_) {
                at_ = WindowFrame(window_).topLeft();
                moved_(*at_);
            }
            break;
        default: break;
        }
        // Events are passed on, never consumed.
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    std::function<void(QPoint)> moved_;
    std::optional<QPoint> at_;
};

} // namespace

// The pairs compare as avoid area first, then board area. Starting from the maximum makes the
// first candidate win. A strict improvement is needed, so on a tie the nearer corner stays.
// Because candidates come nearest first, the first one that covers nothing ends the search.
QPoint FreeCounterPlace(QSize size, const QRect& board, const std::vector<QRect>& avoid,
                        const QRect& screen) {
    // What a place covers of the things to avoid, then of the board's empty table.
    using Covered = std::pair<int64_t, int64_t>;
    std::optional<QPoint> best;
    Covered least{std::numeric_limits<int64_t>::max(), 0};
    for (const QPoint at : Candidates(size, board, avoid, screen)) {
        const QRect frame(at, size);
        Covered covered{0, Area(frame & board)};
        for (const QRect& thing : avoid)
            if ((covered.first += Area(frame & thing)) > least.first) break;
        if (covered >= least) continue;
        best = at;
        least = covered;
        if (covered == Covered{0, 0}) break;
    }
    // A screen smaller than the window: its top left corner.
    return best.value_or(screen.topLeft());
}

// The control's twips are converted, rounded, offset by the board's inside corner and cut to the
// inside. A control lying wholly outside gives an empty rectangle.
QRect ControlOnScreen(const Control& c, const QRect& inside) {
    return QRect(inside.left() + int(std::lround(ToPixels(c.Left))),
                 inside.top() + int(std::lround(ToPixels(c.Top))), int(std::lround(ToPixels(c.Width))),
                 int(std::lround(ToPixels(c.Height)))) &
           inside;
}

// Visibility is not checked: every loaded control with a place inside counts.
std::vector<QRect> BoardControlsOnScreen(const BoardModel& model, const QRect& inside) {
    std::vector<QRect> controls;
    model.ForEachLoaded([&](ControlId, ControlKind, const Control& c) {
        const QRect shown = ControlOnScreen(c, inside);
        if (!shown.isEmpty()) controls.push_back(shown);
    });
    return controls;
}

void WatchPlayerMoves(QWidget& window, std::function<void(QPoint)> moved) {
    // The filter is parented to the window, so it is deleted along with it.
    new PlayerMoves(window, std::move(moved));
}

} // namespace zarle
