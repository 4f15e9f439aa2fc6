/*
 * Converts positions and sizes between a caller's scale unit and a widget's pixels, taking twips
 * per pixel from the widget's logical DPI on each axis. The caller's rectangle is the outer
 * frame's, so BoundsOf reads the frame rectangle, and ResizeControl subtracts what the frame adds
 * before it resizes the widget itself.
 */
#include "platform/controls/Geometry.h"

#include "platform/forms/WindowFrame.h"

#include <QWidget>

#include <algorithm>

namespace zarle {

namespace {

double TppX(const QWidget& w) {
    return TwipsPerPixelAt(w.logicalDpiX());
}
double TppY(const QWidget& w) {
    return TwipsPerPixelAt(w.logicalDpiY());
}

// What a window's frame adds to its inner size.
QSize FrameExtra(const QWidget& control) {
    // A child widget has no frame of its own, so nothing is added.
    if (!control.isWindow()) return {0, 0};
    return WindowFrame(control).size() - control.geometry().size();
}

QRect OuterRect(const QWidget& control) {
    return WindowFrame(control);
}

int PixelsX(const QWidget& w, double value, ScaleUnit mode) {
    return WholePixels(value, mode, TppX(w));
}
int PixelsY(const QWidget& w, double value, ScaleUnit mode) {
    return WholePixels(value, mode, TppY(w));
}

} // namespace

Bounds BoundsOf(const QWidget& control, ScaleUnit mode) {
    const QRect r = OuterRect(control);
    return {PixelsToScale(r.x(), mode, TppX(control)), PixelsToScale(r.y(), mode, TppY(control)),
            PixelsToScale(r.width(), mode, TppX(control)), PixelsToScale(r.height(), mode, TppY(control))};
}

void MoveControl(QWidget& control, double left, double top, ScaleUnit mode) {
    control.move(PixelsX(control, left, mode), PixelsY(control, top, mode));
}

void ResizeControl(QWidget& control, double width, double height, ScaleUnit mode) {
    const QSize extra = FrameExtra(control);
    // The result is kept at 0 or more, so a size smaller than the frame gives an empty widget
    // rather than a negative size.
    control.resize(std::max(0, PixelsX(control, width, mode) - extra.width()),
                   std::max(0, PixelsY(control, height, mode) - extra.height()));
}

void SetBounds(QWidget& control, const Bounds& bounds, ScaleUnit mode) {
    // The move and the resize use the same unit, and each takes the pixel ratio from its own axis.
    MoveControl(control, bounds.left, bounds.top, mode);
    ResizeControl(control, bounds.width, bounds.height, mode);
}

void ZOrder(QWidget& control, int position) {
    // Position 1 sends the control behind its siblings; any other value brings it to the front.
    if (position == 1)
        control.lower();
    else
        control.raise();
}

} // namespace zarle
