// Where the board's captions lie: a label shows its whole caption, a King's tag hugs its value
// clear of the "Centers" caption, a "HOLD piles" box keeps room above its cards, a name stands on
// one line, an opponent's name on a box's edge fits in the room before the box's caption and the
// seat's hand and keeps the caption clear of it, and the lines that name the seats keep to the
// room the piles and boxes leave them.

#include "board/FrmZarle.h"

#include "platform/controls/Label.h"
#include "platform/controls/StatusBar.h"

#include <algorithm>
#include <climits>

namespace zarle {

namespace {

// The band the layout leaves between a hold box's top and its cards, and the gap the caption keeps
// above the cards.
constexpr int HoldCaptionBandPx = 4;
constexpr int CaptionGap = 1;
// Room on either side of a King's value in its tag.
constexpr int TagPadding = 1;
// The opponents' name lines, and the room a box's caption keeps after a name and before a card.
constexpr int FirstNameLine = 4;
constexpr int LastNameLine = 6;
constexpr int NameGap = 6;
// What a message line keeps between itself and a pile, box or picture, and a name from the edge.
constexpr int RoomGap = 4;
constexpr int EdgeGap = 3;
// The border a pile draws around its card.
constexpr int PileBorderPx = 1;
// The opponents' card pictures, whose hands lie over their boxes.
constexpr Ctl SeatPictures[] = {Ctl::Picture1, Ctl::Picture2, Ctl::Picture3};

} // namespace

bool IsNameLine(ControlId id) {
    return id.family == Ctl::Label9 && id.index >= PlayerNameLine && id.index <= LastNameLine;
}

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
    if (id.family == Ctl::LblWild) return PlaceWildTag(*label, given);
    // The rules and level captions stand right-aligned on the menu strip, each on a line of its own:
    // a caption longer than its place grows to the left rather than wrap onto the next.
    if (IsMenuStripCaption(id.family)) {
        const QSize line = label->fontMetrics().size(0, label->text()) + QSize(2, 0);
        const int width = std::max(given.width(), line.width());
        label->setGeometry(std::max(0, given.right() + 1 - width), given.top(), width,
                           std::max(given.height(), line.height()));
        return;
    }
    if (IsNameLine(id)) {
        PlaceName(*label, given);
    } else {
        label->setGeometry(
            given.adjusted(0, 0, 0, std::max(0, label->CaptionHeight(given.width()) - given.height())));
    }
    if (id.family == Ctl::Label9) IndentBoxCaptions();
}

// A name reads whole on its line: the line reaches as far as the name does, up to the board's edge;
// a name longer than that comes in a smaller font, down to a floor. It starts under the border of
// the side pile it stands under.
void FrmZarle::PlaceName(Label& name, const QRect& given) {
    const int needed = name.sizeHint().width();
    const int room = std::max(given.width(), width() - given.left() - EdgeGap);
    const int lineWidth = std::clamp(needed, given.width(), room);
    name.setGeometry(given.left(), given.top() + PileBorderPx, lineWidth,
                     std::max(given.height(), name.sizeHint().height()));
    name.SetFitWidth(needed > lineWidth ? lineWidth : 0);
}

// A King's tag is as narrow as its value, at the right end of the place it is given, and right of
// the "Centers" caption where it would stand on it (small cards leave the caption no room beside a
// tag over the first pile).
void FrmZarle::PlaceWildTag(Label& tag, const QRect& given) {
    const int tagWidth = tag.sizeHint().width() + 2 * TagPadding;
    int left = given.right() + 1 - tagWidth;
    if (const auto* centers = dynamic_cast<const Label*>(arrays_.At({Ctl::Label10, 0}));
        centers && !centers->isHidden()) {
        const QRect caption = centers->CaptionRect().translated(centers->pos());
        if (QRect(left, given.top(), tagWidth, given.height()).intersects(caption))
            left = caption.right() + 1 + TagPadding;
    }
    tag.setGeometry(left, given.top(), tagWidth, given.height());
}

// A "HOLD piles" box leaves its caption a thin band above the cards it holds: the box grows
// upward by what the caption's line needs beyond it, at any card size and font size.
void FrmZarle::PlaceHoldBox(QWidget& box, const QRect& bounds) {
    const int frame = static_cast<const QFrame&>(box).frameWidth();
    const int room = std::max(0, box.fontMetrics().height() + frame + CaptionGap - HoldCaptionBandPx);
    box.setGeometry(bounds.adjusted(0, -room, 0, 0));
    IndentBoxCaptions();
}

int FrmZarle::HandOver(const QRect& band) const {
    int left = INT_MAX;
    for (const Ctl seat : SeatPictures)
        for (int slot = FirstHandSlot; slot <= LastHandSlot; ++slot)
            if (const QWidget* card = arrays_.At({seat, slot}); card && card->geometry().intersects(band))
                left = std::min(left, card->x());
    return left;
}

// An opponent's name that stands on a box's top edge (the three- and four-player board) keeps to
// the room the box's caption leaves it before the box's end and before the seat's hand, whose cards
// lie over the edge: in a smaller font where it is long, cut short where even that is too wide
// (twenty wide letters), never under a card. The caption is pushed to the right of it.
void FrmZarle::IndentPastNames(Label& box) {
    const QRect captionLine(box.pos(), QSize(box.width(), box.frameWidth() + box.fontMetrics().height()));
    const int captionLeft = box.x() + box.CaptionRect().left() - box.CaptionOffset();
    const int captionWidth = box.fontMetrics().boundingRect(box.text()).width();
    const int captionEnd = std::min(box.x() + box.contentsRect().right(), HandOver(captionLine) - NameGap);
    const int namesEnd = captionEnd - captionWidth - NameGap;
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

// Names first drawn as their lines take them: only one on a box's edge is fitted to it.
void FrmZarle::IndentBoxCaptions() {
    for (int line = FirstNameLine; line <= LastNameLine; ++line)
        if (auto* name = dynamic_cast<Label*>(arrays_.At({Ctl::Label9, line})))
            if (const auto given = labelBoxes_.find(ControlKey({Ctl::Label9, line}));
                given != labelBoxes_.end())
                PlaceName(*name, given->second);
    for (const auto& [index, bounds] : holdBoxes_)
        if (auto* box = dynamic_cast<Label*>(arrays_.At({Ctl::Label3, index}))) IndentPastNames(*box);
}

void FrmZarle::ChangesApplied() {
    if (!captionsToFit_) return;
    captionsToFit_ = false;
    FitCaptions();
}

void FrmZarle::FitCaptions() {
    for (int tag = 1; tag <= MaxCenters; ++tag) PlaceLabel({Ctl::LblWild, tag});
    PlaceLabel({Ctl::Label9, PlayerNameLine});
    for (const int line : {StatusLine, CommentLine}) FitMessageLine(line);
    AskLeastInside();
}

std::vector<QRect> FrmZarle::LaidOutBlocks() const {
    std::vector<QRect> blocks;
    // A side pile's frames stand for its cards, shown or not yet dealt.
    for (int frame = 1; frame <= 4 * FramesPerSeat; ++frame)
        if (const QWidget* w = arrays_.At({Ctl::Stack, frame})) blocks.push_back(w->geometry());
    constexpr Ctl Shown[] = {Ctl::Label3,   Ctl::Label10,   Ctl::Label1,   Ctl::PicCenter,
                             Ctl::Command2, Ctl::ImgAvatar, Ctl::ImgTurn1, Ctl::ImgTurn2};
    for (const Ctl family : Shown)
        for (int index = 0; index <= MaxCenters; ++index)
            if (const QWidget* w = arrays_.At({family, index}); w && !w->isHidden())
                blocks.push_back(w->geometry());
    return blocks;
}

// The room of a message line from its place: up to the first block beside its first line (and no
// further than `right`), and down to the first block below it or the status bar. A block that only
// touches the line's top is above it.
QRect FrmZarle::MessageRoom(const QRect& place, int firstLine, int right) const {
    const std::vector<QRect> blocks = LaidOutBlocks();
    // A line placed right at the bottom edge of a block or of a name above it starts clear of it.
    std::vector<QRect> above = blocks;
    for (int line = PlayerNameLine; line <= LastNameLine; ++line)
        if (const auto* name = dynamic_cast<const Label*>(arrays_.At({Ctl::Label9, line}));
            name && !name->isHidden() && !name->text().isEmpty())
            above.push_back(name->CaptionRect().translated(name->pos()));
    QRect given = place;
    for (const QRect& b : above)
        if (b.top() < place.top() && b.bottom() >= place.top() && b.bottom() <= place.top() + RoomGap &&
            b.left() <= right && b.right() >= place.left())
            given.moveTop(std::max(given.top(), b.bottom() + 1));
    const int firstLineBottom = given.top() + firstLine;
    for (const QRect& b : blocks)
        if (b.left() > given.left() && b.top() <= firstLineBottom && b.bottom() > given.top() + RoomGap)
            right = std::min(right, b.left() - RoomGap);
    const QWidget* bar = arrays_.At({Ctl::StatusBar1, 0});
    int bottom = (bar && !bar->isHidden() ? bar->y() : height()) - 1;
    for (const QRect& b : blocks)
        if (b.top() > firstLineBottom && b.left() <= right && b.right() >= given.left())
            bottom = std::min(bottom, b.top() - RoomGap);
    return QRect(given.topLeft(), QPoint(std::max(given.left(), right), std::max(given.top(), bottom)));
}

// The status and comment lines name the seats ("<name> goes FIRST!", "<name>'s turn"): they end
// before the piles and boxes beside them and above those below them, a word longer than the line
// broken where the line ends. A text too long for its place there reaches on to the right as far as
// the board is free, and only where even that is short comes in a smaller font, down to a floor.
void FrmZarle::FitMessageLine(int line) {
    const ControlId id{Ctl::Label9, line};
    auto* label = dynamic_cast<Label*>(arrays_.At(id));
    const auto given = labelBoxes_.find(ControlKey(id));
    if (!label || given == labelBoxes_.end()) return;
    const int firstLine = label->fontMetrics().height();
    QRect room = MessageRoom(given->second, firstLine, given->second.right());
    label->SetFitHeight(0);
    if (label->CaptionHeight(room.width()) > room.height())
        room = MessageRoom(given->second, firstLine, width() - 1 - RoomGap);
    label->SetFitHeight(room.height());
    label->setGeometry(room.left(), room.top(), room.width(), label->CaptionHeight(room.width()));
}

} // namespace zarle
