/*
 * Lets the player move a window by dragging, with the left button, the window or any part attached
 * to it. A press notes where the mouse was and how far that lies from the frame's top-left corner.
 * Once the mouse has gone the drag distance, the window system is asked to take over the move;
 * where it cannot, the window follows the mouse itself. A release that ends a move is swallowed.
 */
#include "platform/forms/WindowDragger.h"

#include "platform/forms/WindowFrame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zarle {

// The dragger is the window's child, so it goes with the window.
WindowDragger::WindowDragger(QWidget* window) : QObject(window), window_(window) {
    Attach(window);
}

void WindowDragger::Attach(QWidget* part) {
    if (part) part->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressed_ = true;
            moving_ = false;
            pressAt_ = mouse->globalPosition().toPoint();
            // Measured from the frame, as move() places a window's frame, so the grabbed point
            // stays under the mouse.
            grabOffset_ = pressAt_ - WindowFrame(*window_).topLeft();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed_ || !(mouse->buttons() & Qt::LeftButton)) break;
        const QPoint now = mouse->globalPosition().toPoint();
        if (!moving_) {
            // With a drag distance of 10, going 4 right and 3 down (7) is not yet a move.
            if ((now - pressAt_).manhattanLength() < QApplication::startDragDistance()) break;
            moving_ = true;
            // The window system takes over the whole move when it can.
            if (window_->windowHandle() && window_->windowHandle()->startSystemMove()) {
                // The rest of this press is left to the window system; the release still clears
                // the flags.
                pressed_ = false;
                break;
            }
        }
        window_->move(now - grabOffset_);
        break;
    }
    case QEvent::MouseButtonRelease: {
        const bool moved = moving_;
        pressed_ = false;
        moving_ = false;
        // The end of a move is no click on the part under the mouse.
        if (moved) return true;
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zarle
