/*
 * Converts between pixels and twips using the primary screen's horizontal logical resolution, and
 * falls back to 96 dpi when the program has no GUI application or no screen. Every whole-number
 * result goes through the same half-to-even rounding, so PixelsToTwips, TwipsToPixels and
 * WholePixels treat halves alike.
 */
#include "platform/units/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace zarle {

// A zero or negative dpi falls back to the standard 96, which gives 15 twips per pixel.
double TwipsPerPixelAt(double logicalDpi) {
    return logicalDpi > 0 ? TwipsPerInch / logicalDpi : TwipsPerInch / StandardDpi;
}

namespace {

// nearbyint follows the default rounding mode, which sends halves to the even neighbour.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Only a QGuiApplication has screens. Under a plain QCoreApplication, or before any application
// exists, this returns null and callers use 96 dpi.
const QScreen* PrimaryScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                        : nullptr;
}

} // namespace

double TwipsPerPixelX() {
    const QScreen* screen = PrimaryScreen();
    return TwipsPerPixelAt(screen ? screen->logicalDotsPerInchX() : StandardDpi);
}

int PixelsToTwips(double pixels, double twipsPerPixel) {
    return RoundHalfEven(pixels * twipsPerPixel);
}

int TwipsToPixels(double twips, double twipsPerPixel) {
    return RoundHalfEven(twips / twipsPerPixel);
}

double PixelsToScale(double pixels, ScaleUnit unit, double twipsPerPixel) {
    return unit == ScaleUnit::Twips ? pixels * twipsPerPixel : pixels;
}

double ScaleToPixels(double value, ScaleUnit unit, double twipsPerPixel) {
    return unit == ScaleUnit::Twips ? value / twipsPerPixel : value;
}

// Example: 22.5 twips at 15 twips per pixel are 1.5 pixels, which round to 2. A value already in
// pixels is only rounded.
int WholePixels(double value, ScaleUnit unit, double twipsPerPixel) {
    return RoundHalfEven(ScaleToPixels(value, unit, twipsPerPixel));
}

} // namespace zarle
