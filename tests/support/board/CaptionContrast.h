#pragma once
// How well a label's caption stands out from what lies right around its letters on a picture of
// its window, as a contrast ratio (1 to 21; text reads from 4.5).

#include <QImage>

namespace zarle {
class Label;
}

namespace zarle::test {

// `window` is a picture of the label's window, as grab() gives it.
double CaptionContrast(const QImage& window, const Label& label);

} // namespace zarle::test
