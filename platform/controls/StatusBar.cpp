/*
 * A status bar docked along the bottom of its parent window, holding panels numbered from 1, each
 * showing one elided line of text. Widths are laid out afresh on every query by LaidOutWidths, and
 * PanelRect, painting, tooltips and clicks all go through it. A change therefore only needs
 * Changed to repaint and re-lay out the bar. The bar follows its parent by filtering the parent's
 * resize events, and it re-docks when a font change alters its height. A click is reported only
 * when the press and the release fall on the same panel.
 */
#include "platform/controls/StatusBar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>

namespace zarle {

namespace {

constexpr int PanelGap = 2;
constexpr int TextMargin = 4;

} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    // Watching the parent lets the bar re-dock each time the window is resized.
    if (parent) parent->installEventFilter(this);
    Dock();
}

int StatusBar::AddPanel(const QString& key, const QString& text, int widthPixels) {
    panels_.push_back({key, text, {}, std::max(0, widthPixels)});
    Changed();
    // The return value is the new panel's number, counted from 1.
    return PanelCount();
}

int StatusBar::PanelWithKey(const QString& key) const {
    for (int i = 0; i < PanelCount(); ++i)
        if (panels_[i].key == key) return i + 1;
    // 0 means no panel has the key; with duplicate keys, the first panel found is returned.
    return 0;
}

const StatusBar::Panel* StatusBar::Find(int panel) const {
    // Numbers outside 1..PanelCount give null, so every accessor ignores them.
    return panel >= 1 && panel <= PanelCount() ? &panels_[panel - 1] : nullptr;
}

StatusBar::Panel* StatusBar::Find(int panel) {
    return panel >= 1 && panel <= PanelCount() ? &panels_[panel - 1] : nullptr;
}

QString StatusBar::Key(int panel) const {
    return Find(panel) ? Find(panel)->key : QString();
}

QString StatusBar::Text(int panel) const {
    return Find(panel) ? Find(panel)->text : QString();
}

void StatusBar::SetText(int panel, const QString& text) {
    if (Panel* p = Find(panel); p && p->text != text) {
        p->text = text;
        Changed();
    }
}

QString StatusBar::ToolTipText(int panel) const {
    return Find(panel) ? Find(panel)->toolTip : QString();
}

void StatusBar::SetToolTipText(int panel, const QString& tip) {
    // Changed is not called here, because the tip is read only when a tooltip event arrives.
    if (Panel* p = Find(panel)) p->toolTip = tip;
}

int StatusBar::Width(int panel) const {
    // This is the laid-out width, so a spring or content panel reports what it actually takes.
    return Find(panel) ? LaidOutWidths()[panel - 1] : 0;
}

void StatusBar::SetWidth(int panel, int pixels) {
    if (Panel* p = Find(panel)) {
        p->width = std::max(0, pixels);
        Changed();
    }
}

int StatusBar::MinWidth(int panel) const {
    return Find(panel) ? Find(panel)->minWidth : 0;
}

void StatusBar::SetMinWidth(int panel, int pixels) {
    if (Panel* p = Find(panel)) {
        p->minWidth = std::max(0, pixels);
        Changed();
    }
}

void StatusBar::SetAutoSize(int panel, int mode) {
    if (Panel* p = Find(panel)) {
        // Unknown modes become NoAutoSize.
        p->autoSize = mode == Spring || mode == Contents ? mode : NoAutoSize;
        Changed();
    }
}

// Fixed panels keep their width (at least the minimum), content panels fit their text,
// and spring panels share what is left of the bar evenly.
std::vector<int> StatusBar::LaidOutWidths() const {
    std::vector<int> widths;
    int used = 0, springs = 0;
    for (const Panel& p : panels_) {
        int w = p.width;
        if (p.autoSize == Contents)
            w = fontMetrics().horizontalAdvance(p.text) + 2 * TextMargin;
        if (p.autoSize == Spring) ++springs;
        w = std::max(w, p.minWidth);
        widths.push_back(w);
        if (p.autoSize != Spring) used += w;
    }
    // There is a gap before every panel and after the last one. For a bar 400 wide with a fixed
    // panel of 100 and one spring, spare is 400 - 100 - 2*3 = 294.
    const int spare = std::max(0, width() - used - PanelGap * (PanelCount() + 1));
    for (size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i].autoSize == Spring) widths[i] = std::max(panels_[i].minWidth, spare / springs);
    return widths;
}

QRect StatusBar::PanelRect(int panel) const {
    if (!Find(panel)) return {};
    const std::vector<int> widths = LaidOutWidths();
    int left = PanelGap;
    for (int i = 0; i < panel - 1; ++i) left += widths[i] + PanelGap;
    // Panels are inset by one gap at the top and bottom.
    return QRect(left, PanelGap, widths[panel - 1], height() - 2 * PanelGap);
}

int StatusBar::PanelAt(const QPoint& pos) const {
    for (int i = 1; i <= PanelCount(); ++i)
        if (PanelRect(i).contains(pos)) return i;
    return 0;
}

QSize StatusBar::sizeHint() const {
    // Only the height matters, both to Dock and to the layout.
    return {width(), fontMetrics().height() + 2 * (PanelGap + TextMargin)};
}

void StatusBar::Changed() {
    update();
    updateGeometry();
}

void StatusBar::Dock() {
    const QWidget* window = parentWidget();
    if (!window) return;
    const int h = sizeHint().height();
    // The bar spans the parent's full width, with its bottom on the parent's bottom edge.
    setGeometry(0, window->height() - h, window->width(), h);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) Dock();
    return QWidget::eventFilter(watched, event);
}

bool StatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int panel = PanelAt(help->pos());
        // Passing the panel's rectangle makes the tip close once the mouse leaves that panel; a
        // panel without a tip hides any shown tip.
        if (panel && !ToolTipText(panel).isEmpty())
            QToolTip::showText(help->globalPos(), ToolTipText(panel), this, PanelRect(panel));
        else
            QToolTip::hideText();
        // The event is consumed here, so QWidget shows no tooltip for the whole bar.
        return true;
    }
    // A new font changes sizeHint's height, so the bar re-docks.
    if (event->type() == QEvent::FontChange) Dock();
    return QWidget::event(event);
}

// The platform's own colours, not the window's: a table colour under black text cannot be read.
void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette colours = QApplication::palette(this);
    painter.fillRect(rect(), colours.color(QPalette::Window));
    painter.setPen(colours.color(QPalette::WindowText));
    for (int i = 1; i <= PanelCount(); ++i) {
        const QRect box = PanelRect(i);
        // Each panel gets a sunken bevel one pixel wide.
        qDrawShadePanel(&painter, box, colours, true, 1);
        const QRect textArea = box.adjusted(TextMargin, 0, -TextMargin, 0);
        painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(Text(i), Qt::ElideRight, textArea.width()));
    }
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    pressedPanel_ = PanelAt(event->position().toPoint());
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const int panel = PanelAt(event->position().toPoint());
    // A press on one panel released on another panel, or outside every panel, is not a click.
    const bool click = panel != 0 && panel == pressedPanel_;
    pressedPanel_ = 0;
    if (click) emit PanelClick(panel);
}

} // namespace zarle
