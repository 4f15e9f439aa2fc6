/*
 * Implements a label that shows its caption as plain text. Whenever it outlines, offsets, fits or
 * wraps the caption, it draws the caption itself instead of leaving it to QLabel. Wrapping is done
 * here with QTextLayout, and the same broken lines feed both the height reckoning and the drawing,
 * so an auto-sized label's height matches what it paints. FontAt shrinks the font in quarter-point
 * steps, down to FitFloorPoints, until the caption fits the fit width and, when wrapped, the fit
 * height. Changes to the caption, wrap, auto-size, border or font refit the label; the fit, offset
 * and outline setters only repaint it.
 */
#include "platform/controls/Label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace zarle {

namespace {

Qt::Alignment QtAlignmentOf(int alignment) {
    switch (alignment) {
    case Label::RightJustify: return Qt::AlignRight | Qt::AlignTop;
    case Label::Center: return Qt::AlignHCenter | Qt::AlignTop;
    // Any other value aligns left, which matches what SetAlignment stores.
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Light text gets a dark outline, dark text a light one.
QColor OutlineFor(const QColor& text) {
    // These are the Rec. 709 luminance weights. Pure yellow gives 0.9278, above 0.45, so it gets a
    // black outline; pure blue gives 0.0722, so it gets a white one.
    const double luminance = 0.2126 * text.redF() + 0.7152 * text.greenF() + 0.0722 * text.blueF();
    return luminance > 0.45 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

// The outline is the caption drawn once at each of these offsets, under the caption itself.
constexpr QPoint OutlineOffsets[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// The step a font is made smaller by when a caption is fitted.
constexpr qreal FitStepPoints = 0.25;
// Room enough for any caption's height.
constexpr int UnboundedHeight = 1 << 20;

// The width of a line's letters, the outline on both sides included.
int InkWidth(const QFont& font, const QString& line) {
    // The +2 is the one-pixel outline offset on each side.
    return QFontMetrics(font).boundingRect(line).width() + 2;
}

} // namespace

Label::Label(QWidget* parent) : VbControl<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(QtAlignmentOf(alignment_));
}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    // Only the displayed text has CR LF turned into LF; caption_ keeps what was set, for
    // Caption().
    setText(QString(caption).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    FitToCaption();
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment == RightJustify || alignment == Center ? alignment : LeftJustify;
    setAlignment(QtAlignmentOf(alignment_));
}

void Label::SetWordWrap(bool wrap) {
    setWordWrap(wrap);
    FitToCaption();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToCaption();
}

// A wrapped caption is as high as the lines it is broken into, in the font it is drawn in at that
// width, with the frame and margins around them.
int Label::CaptionHeight(int width) const {
    // An unwrapped caption takes QLabel's sizeHint, which ignores both the width and the fitted
    // font.
    return wordWrap() ? WrappedHeight(FontAt(width), width) : sizeHint().height();
}

int Label::WrappedHeight(const QFont& font, int labelWidth) const {
    // The width is at least 1, so a label narrower than its margins still breaks its lines.
    const int lineWidth = std::max(1, TextArea(labelWidth).width());
    const QRect lines = QFontMetrics(font).boundingRect(QRect(0, 0, lineWidth, UnboundedHeight), TextFlags(),
                                                        Lines(font, lineWidth));
    // height() minus contentsRect().height() is the frame and margins, which are added back around
    // the lines.
    return lines.height() + height() - contentsRect().height();
}

int Label::heightForWidth(int width) const {
    return wordWrap() ? CaptionHeight(width) : VbControl<QLabel>::heightForWidth(width);
}

// A framed label keeps half an "x" between its frame and the side its caption is aligned to; the
// caption's first line lies right under the top edge, where a box's caption belongs.
QRect Label::TextArea() const {
    return TextArea(width());
}

QRect Label::TextArea(int labelWidth) const {
    QRect area = contentsRect();
    // The area is widened or narrowed by the difference between the asked width and the current
    // one. On a 100-pixel label with a 96-pixel contents area, asking for 200 gives 196.
    area.setWidth(area.width() + labelWidth - width());
    const int m = frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
    if (align & Qt::AlignRight) area.setRight(area.right() - m);
    // The offset moves only the left edge, so the caption also loses that much width.
    return area.adjusted(captionOffset_, 0, 0, 0);
}

// A wrapped caption is drawn as the lines it was broken into.
int Label::TextFlags() const {
    return int(alignment());
}

QString Label::Lines(const QFont& font, int width) const {
    if (!wordWrap()) return text();
    QTextOption option;
    // Lines break at blanks, and inside a word only when the word is longer than a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            // An empty paragraph still takes a line, so blank lines keep their height.
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            // Trailing blanks are cut, so right-aligned and centred lines line up on their last
            // letter.
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
    }
    return lines.join(QLatin1Char('\n'));
}

QRect Label::CaptionRect() const {
    return QFontMetrics(ShownFont()).boundingRect(TextArea(), TextFlags(), ShownText());
}

void Label::SetFitWidth(int pixels) {
    pixels = std::max(0, pixels);
    // Setting the same value does not trigger a repaint.
    if (fitWidth_ == pixels) return;
    fitWidth_ = pixels;
    update();
}

void Label::SetFitHeight(int pixels) {
    pixels = std::max(0, pixels);
    if (fitHeight_ == pixels) return;
    fitHeight_ = pixels;
    update();
}

QFont Label::ShownFont() const {
    return FontAt(width());
}

QFont Label::FontAt(int labelWidth) const {
    QFont shown = font();
    // A font sized in pixels reports no point size, so it is never fitted.
    if (shown.pointSizeF() <= 0) return shown;
    const auto smaller = [&] {
        shown.setPointSizeF(std::max(FitFloorPoints, shown.pointSizeF() - FitStepPoints));
    };
    // Width is fitted on the whole text as one line, before any height fitting. A caption too wide
    // at 10 points tries 9.75, then 9.5, and so on, until it fits or reaches 7.
    if (fitWidth_ > 0)
        while (InkWidth(shown, text()) > fitWidth_ && shown.pointSizeF() > FitFloorPoints) smaller();
    if (fitHeight_ > 0 && wordWrap())
        while (WrappedHeight(shown, labelWidth) > fitHeight_ && shown.pointSizeF() > FitFloorPoints)
            smaller();
    return shown;
}

QString Label::ShownText() const {
    if (fitWidth_ == 0) return Lines(ShownFont(), TextArea().width());
    // With a fit width, the text stays on one line and is elided in the fitted font, leaving the 2
    // outline pixels that InkWidth counts.
    return QFontMetrics(ShownFont()).elidedText(text(), Qt::ElideRight, fitWidth_ - 2);
}

bool Label::DrawsItself() const {
    return outline_ || captionOffset_ != 0 || fitWidth_ != 0 || fitHeight_ != 0 || wordWrap();
}

void Label::SetTextOutline(bool outline) {
    if (outline_ == outline) return;
    outline_ = outline;
    update();
}

void Label::SetCaptionOffset(int pixels) {
    if (captionOffset_ == pixels) return;
    captionOffset_ = pixels;
    update();
}

void Label::SetBackStyle(int style) {
    // Only style 1 fills the background; every other value leaves the label transparent.
    setAutoFillBackground(style == 1);
}

void Label::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

void Label::SetForeColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::SetBorderStyle(int style) {
    setFrameStyle(style == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    FitToCaption();
}

void Label::CopyLook(const Label& from) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(from.frameStyle());
    setAutoFillBackground(from.autoFillBackground());
    setWordWrap(from.wordWrap());
    alignment_ = from.alignment_;
    setAlignment(from.alignment());
    autoSize_ = from.autoSize_;
    // The caption is set last, so FitToCaption sizes the label with the frame, wrap and auto-size
    // already copied.
    SetCaption(from.caption_);
}

void Label::changeEvent(QEvent* event) {
    VbControl<QLabel>::changeEvent(event);
    // A new font changes the caption's size, so an auto-sized label refits.
    if (event->type() == QEvent::FontChange) FitToCaption();
}

void Label::paintEvent(QPaintEvent* event) {
    if (!DrawsItself()) return VbControl<QLabel>::paintEvent(event);
    QPainter painter(this);
    painter.setFont(ShownFont());
    const QString shown = ShownText();
    const QRect area = TextArea();
    // The frame's top edge is clipped away from the left side up to half an x before the caption,
    // which leaves the gap the offset makes room for.
    if (captionOffset_ > 0) {
        const int gapEnd = area.left() - fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        painter.setClipRegion(QRegion(rect()).subtracted(QRect(0, 0, gapEnd, frameWidth())));
    }
    drawFrame(&painter);
    // Clipping is turned off before the text is drawn, so the caption itself is never cut.
    painter.setClipping(false);
    const int flags = TextFlags();
    const QColor fore =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (outline_) {
        painter.setPen(OutlineFor(fore));
        // Eight copies are drawn at one-pixel offsets before the caption, so the caption lies on
        // top.
        for (const QPoint& offset : OutlineOffsets) painter.drawText(area.translated(offset), flags, shown);
    }
    painter.setPen(fore);
    painter.drawText(area, flags, shown);
}

void Label::FitToCaption() {
    if (!autoSize_) return;
    // A wrapped label keeps its width and takes its caption's height; an unwrapped one takes both
    // from sizeHint.
    if (wordWrap())
        resize(width(), CaptionHeight(width()));
    else
        resize(sizeHint());
}

} // namespace zarle
