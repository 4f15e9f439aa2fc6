// Where the board's captions lie: a label shows its whole caption, a King's tag hugs its value,
// a "HOLD piles" box keeps room above its cards, and an opponent's name on a box's edge fits in
// the room before the box's caption and keeps the caption clear of it.

#include "board/FrmZarle.h"

#include "platform/controls/Label.h"

#include <algorithm>

namespace zarle {

namespace {

// The band the layout leaves between a hold box's top and its cards, and the gap the caption keeps
// above the cards.
constexpr int HoldCaptionBandPx = 4;
constexpr int CaptionGap = 1;
// Room on either side of a King's value in its tag.
constexpr int TagPadding = 1;
// The opponents' name lines, and the room a box's caption keeps after a name.
constexpr int FirstNameLine = 4;
constexpr int LastNameLine = 6;
constexpr int NameGap = 6;

} // namespace

// A caption is never cut off: a label too low for its text at its font grows downward to it, and
// one that takes the size of its text stays inside the window.
void FrmZarle::PlaceLabel(ControlId id) {
    auto* label = dynamic_cast<Label*>(arrays_.At(id));
    const auto box = labelBoxes_.find(ControlKey(id));
    if (!label || box == labelBoxes_.end()) return;
    const QRect& given = box->second;
    if (label->AutoSize()) {
        label->move(std::max(0, std::min(given.left(), width() - label->width())), given.top());
        return;
    }
    // A King's tag is as narrow as its value, at the right end of the place it is given.
    if (id.family == Ctl::LblWild) {
        const int tagWidth = label->sizeHint().width() + 2 * TagPadding;
        label->setGeometry(given.right() + 1 - tagWidth, given.top(), tagWidth, given.height());
        return;
    }
    // The rules and level captions stand right-aligned on the menu strip, each on a line of its own:
    // a caption longer than its place grows to the left rather than wrap onto the next.
    if (IsMenuStripCaption(id.family)) {
        const QSize line = label->fontMetrics().size(0, label->text()) + QSize(2, 0);
        const int width = std::max(given.width(), line.width());
        label->setGeometry(std::max(0, given.right() + 1 - width), given.top(), width,
                           std::max(given.height(), line.height()));
        return;
    }
    label->setGeometry(
        given.adjusted(0, 0, 0, std::max(0, label->CaptionHeight(given.width()) - given.height())));
    if (id.family == Ctl::Label9) IndentBoxCaptions();
}

// A "HOLD piles" box leaves its caption a thin band above the cards it holds: the box grows
// upward by what the caption's line needs beyond it, at any card size and font size.
void FrmZarle::PlaceHoldBox(QWidget& box, const QRect& bounds) {
    const int frame = static_cast<const QFrame&>(box).frameWidth();
    const int room = std::max(0, box.fontMetrics().height() + frame + CaptionGap - HoldCaptionBandPx);
    box.setGeometry(bounds.adjusted(0, -room, 0, 0));
    IndentBoxCaptions();
}

// An opponent's name that stands on a box's top edge (the three- and four-player board) keeps to
// the room the box's caption leaves it, in a smaller font where it is long (twenty wide letters),
// and pushes the caption to the right of it.
void FrmZarle::IndentPastNames(Label& box) {
    const QRect captionLine(box.pos(), QSize(box.width(), box.frameWidth() + box.fontMetrics().height()));
    const int captionLeft = box.x() + box.CaptionRect().left() - box.CaptionOffset();
    const int captionWidth = box.fontMetrics().boundingRect(box.text()).width();
    const int namesEnd = box.x() + box.contentsRect().right() - captionWidth - NameGap;
    int indent = 0;
    for (int line = FirstNameLine; line <= LastNameLine; ++line) {
        auto* name = dynamic_cast<Label*>(arrays_.At({Ctl::Label9, line}));
        if (!name || name->isHidden() || name->text().isEmpty()) continue;
        if (!name->CaptionRect().translated(name->pos()).intersects(captionLine)) continue;
        name->SetFitWidth(std::max(1, std::min(name->width(), namesEnd - name->x())));
        const QRect onBoard = name->CaptionRect().translated(name->pos());
        indent = std::max(indent, onBoard.right() + 1 + NameGap - captionLeft);
    }
    box.SetCaptionOffset(indent);
}

// Names first drawn in their own font: only one on a box's edge is fitted to it.
void FrmZarle::IndentBoxCaptions() {
    for (int line = FirstNameLine; line <= LastNameLine; ++line)
        if (auto* name = dynamic_cast<Label*>(arrays_.At({Ctl::Label9, line}))) name->SetFitWidth(0);
    for (const auto& [index, bounds] : holdBoxes_)
        if (auto* box = dynamic_cast<Label*>(arrays_.At({Ctl::Label3, index}))) IndentPastNames(*box);
}

} // namespace zarle
