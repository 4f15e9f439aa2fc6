#include "tests/support/board/CaptionContrast.h"

#include "platform/controls/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zarle::test {

namespace {

// Where a label's caption is drawn on its window.
QRect CaptionRect(const Label& label) {
    const QRect text = label.CaptionRect();
    return QRect(label.mapTo(label.window(), text.topLeft()), text.size());
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A pixel of the letters: at most this far from their colour in each channel, so that the thin
// strokes of a small font count whole.
bool Near(QRgb a, QRgb b) {
    constexpr int InkSpread = 64;
    return std::abs(qRed(a) - qRed(b)) <= InkSpread && std::abs(qGreen(a) - qGreen(b)) <= InkSpread &&
           std::abs(qBlue(a) - qBlue(b)) <= InkSpread;
}

// The contrast between a caption's letters and what lies right around them on the window. At each
// edge of a letter the two pixels beyond it are looked at (the first may be a blend of the letter
// and its ground), and the one that stands out from the letter more is the letter's ground there;
// the median over all edges is the caption's.
} // namespace

double CaptionContrast(const QImage& window, const Label& label) {
    const QRgb ink = label.palette().color(QPalette::WindowText).rgb();
    const double inkLuminance = Luminance(ink);
    const QRect area = CaptionRect(label).intersected(window.rect());
    std::vector<double> grounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!Near(window.pixel(x, y), ink)) continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = QPoint(x, y) + step;
                const QPoint beyond = next + step;
                if (!window.rect().contains(beyond) || Near(window.pixel(next), ink)) continue;
                const double a = Luminance(window.pixel(next));
                const double b = Luminance(window.pixel(beyond));
                grounds.push_back(Contrast(inkLuminance, a) > Contrast(inkLuminance, b) ? a : b);
            }
        }

    if (grounds.empty()) return 0;
    std::nth_element(grounds.begin(), grounds.begin() + grounds.size() / 2, grounds.end());
    return Contrast(inkLuminance, grounds[grounds.size() / 2]);
}

} // namespace zarle::test
