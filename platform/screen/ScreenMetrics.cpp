/*
 * Reads the size, density, colour depth and title bar height of the screen a window is on, or of
 * the primary screen, into a ScreenMetrics. Without a QApplication or any screen it returns the
 * struct as constructed. Sizes are also given in twips, each axis at its own logical DPI.
 */
#include "platform/screen/ScreenMetrics.h"

#include "platform/forms/WindowFrame.h"
#include "platform/units/Twips.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace zarle {

namespace {

// A shown window knows its real frame; before that the style's title bar height stands in.
int CaptionHeightOf(const QWidget* window) {
    if (window && window->isWindow() && window->isVisible()) {
        // The gap between the window's geometry top and its frame's top is the caption's height.
        const int frameTop = window->geometry().top() - WindowFrame(*window).top();
        if (frameTop > 0) return frameTop;
    }
    return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
}

} // namespace

ScreenMetrics ReadScreenMetrics(const QWidget* window) {
    ScreenMetrics m;
    // Only a widget application goes on; under a bare core or GUI application the metrics stay as
    // constructed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return m;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return m;
    m.widthPixels = screen->geometry().width();
    m.heightPixels = screen->geometry().height();
    m.logicalDpiX = screen->logicalDotsPerInchX();
    m.logicalDpiY = screen->logicalDotsPerInchY();
    m.widthTwips = PixelsToTwips(m.widthPixels, TwipsPerPixelAt(m.logicalDpiX));
    m.heightTwips = PixelsToTwips(m.heightPixels, TwipsPerPixelAt(m.logicalDpiY));
    m.bitsPerPixel = screen->depth();
    // Both sides are rounded, so a DPI within half a dot of StandardDpi does not count as large
    // fonts.
    m.largeFonts = std::lround(m.logicalDpiX) != std::lround(StandardDpi);
    m.captionHeight = CaptionHeightOf(window);
    return m;
}

} // namespace zarle
