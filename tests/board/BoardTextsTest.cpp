// What the board says can be read: every message line and notice shows its whole caption, and
// nothing covers it or runs into it, at both display sizes and for two to four players.

#include "tests/support/board/BoardTable.h"
#include "platform/controls/Label.h"
#include "base/text/VbText.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace zarle::test {
namespace {


// A table setting with a name that goes into the trace, so a failure says which board broke.
struct CaptionBoard {
    const char* name;
    TableSetting table;
};

// The values fill TableSetting in order: players, centers, a display size, then a screen width in
// twips. Values left out keep their defaults.
const CaptionBoard CaptionBoards[] = {
    {"2 players, 3 centers", {2, 3}},  {"2 players, 4 centers", {2, 4}},
    {"2 players, small", {2, 3, 2}},   {"2 players, 4 centers, small", {2, 4, 2}},
    {"2 players, rows up", {2, 3, 1}}, {"3 players", {3}},
    {"3 players, small", {3, 4, 2}},   {"4 players", {4}},
    {"4 players, small", {4, 4, 2}},   {"4 players, wide screen", {4, 4, 0, 19200}},
};

struct Message {
    ControlId line;
    std::string caption;
};

// The game's own captions, the longest each line shows.
std::vector<Message> Messages() {
    // The Crlf breaks count: each leading Crlf pushes the text down a line, so the label needs
    // room for the empty lines too.
    return {
        {{Ctl::Label9, 0}, "Opponent" + Crlf + "ALERTED"},
        {{Ctl::Label9, 1}, "It was a tie..." + Crlf + "We flipped for it."},
        {{Ctl::Label9, 2}, Crlf + Crlf + "YOU go first"},
        {{Ctl::LabelPeek, 0}, Crlf + "Opponent is PEEKING!"},
        {{Ctl::LabelPeek, 0}, Crlf + "New Stats Record!"},
        {{Ctl::StatusMsg, 0},
         "Give your IP address to the player(s)" + Crlf + "waiting to connect to your game."},
    };
}

// The height the caption needs at the label's width and font, its frame included.
int NeededHeight(const QLabel& label) {
    // The frame is the label's full height minus its contents rect, and it is added back to the
    // text's height.
    const QRect inside = label.contentsRect();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect text =
        label.fontMetrics().boundingRect(QRect(0, 0, inside.width(), 10000), flags, label.text());
    // For example, text 45 pixels high in a label 50 high with 44 inside needs 45 + (50 - 44) =
    // 51.
    return text.height() + label.height() - inside.height();
}

TEST(BoardTexts, EveryMessageLineShowsItsWholeCaption) {
    for (const CaptionBoard& b : CaptionBoards) {
        BoardTable t(b.table);
        // Dealing first, so each line is measured in the dealt layout.
        t.Window->Deal();
        for (const Message& m : Messages()) {
            SCOPED_TRACE(std::string(b.name) + ": " + ControlName(m.line.family) + " " + m.caption);
            // The caption is set and the line shown through the board, and the label's height is
            // then compared with what the text needs.
            t.Board().SetCaption(m.line, m.caption);
            t.Board().SetVisible(m.line, true);
            const auto* label = qobject_cast<const QLabel*>(t.Widget(m.line));
            ASSERT_NE(label, nullptr);
            EXPECT_GE(label->height(), NeededHeight(*label));
        }
    }
}

// Whether `above` is painted over `below`: later siblings lie in front.
bool InFront(const QWidget* above, const QWidget* below) {
    // Children are listed in stacking order, lowest first, so a higher index is painted later and
    // lies in front. Both widgets must share a parent.
    const QObjectList& order = above->parentWidget()->children();
    return order.indexOf(const_cast<QWidget*>(above)) > order.indexOf(const_cast<QWidget*>(below));
}

TEST(BoardTexts, TheNetworkStatusLiesInFrontClearOfTheDealButtonAndInsideTheWindow) {
    const std::string gameInfo = "Number of players is 4" + Crlf +
                                 "To change number of players or centers, go to Player Setup." + Crlf +
                                 "Press F2 or choose New to start the game.";
    for (const CaptionBoard& b : CaptionBoards) {
        SCOPED_TRACE(b.name);
        BoardTable t(b.table);
        // The deal button is shown, so the status must keep clear of it while both are visible.
        t.Board().SetVisible({Ctl::Command2, 0}, true);
        t.Board().SetCaption({Ctl::StatusMsg, 0}, gameInfo);
        t.Board().SetVisible({Ctl::StatusMsg, 0}, true);
        const QWidget* status = t.Widget({Ctl::StatusMsg, 0});
        const QWidget* deal = t.Widget({Ctl::Command2, 0});
        EXPECT_FALSE(status->geometry().intersects(deal->geometry()));
        EXPECT_TRUE(t.Window->Window().rect().contains(status->geometry())) << "inside the window";
        // Every other visible sibling that overlaps the status must lie behind it. Hidden widgets
        // are skipped because they cover nothing.
        for (const QObject* child : status->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (!other || other == status || other->isHidden() ||
                !other->geometry().intersects(status->geometry()))
                continue;
            EXPECT_TRUE(InFront(status, other)) << other->objectName().toStdString() << " covers it";
        }
    }
}

// Where a label's caption is drawn on the window.
QRect CaptionRect(const Label& label) {
    // CaptionRect is in the label's own coordinates. Mapping its top left to the window puts
    // captions from different parents in one frame.
    const QRect text = label.CaptionRect();
    return QRect(label.mapTo(label.window(), text.topLeft()), text.size());
}

const Label& LabelOf(BoardTable& t, ControlId id) {
    // Every id passed here must name a Label widget, since the cast result is used unchecked.
    return *dynamic_cast<const Label*>(t.Widget(id));
}

// The piles that lie over a place of the window.
std::vector<const QWidget*> CardsOver(BoardTable& t, const QRect& place) {
    std::vector<const QWidget*> over;
    // Four pile families with slots 1 to 10 each are searched. A slot with no widget, or one that
    // is hidden, is not counted.
    for (const Ctl seat : {Ctl::Picture7, Ctl::Picture1, Ctl::Picture2, Ctl::Picture3})
        for (int slot = 1; slot <= 10; ++slot)
            if (const QWidget* card = t.Widget({seat, slot});
                card && !card->isHidden() && card->geometry().intersects(place))
                over.push_back(card);
    return over;
}

std::string CardName(const QWidget* card) {
    return card->objectName().toStdString();
}

TEST(BoardTexts, TagsAndNamesKeepClearOfTheBoxCaptions) {
    for (const CaptionBoard& b : CaptionBoards) {
        SCOPED_TRACE(b.name);
        BoardTable t(b.table);
        // A King on every center shows every center's tag.
        for (int c = 1; c <= t.Game.NumCenters; ++c) {
            t.Game.CenterCount[c] = 12;
            for (int k = 1; k <= 11; ++k) t.Game.CenterCards[c][k] = CardOfId(k);
            t.Game.CenterCards[c][12] = CardOfId(13);
        }
        t.Board().Redraw();
        // Label10 is the box whose caption reads "Centers".
        const QRect centers = CaptionRect(LabelOf(t, {Ctl::Label10, 0}));
        for (int c = 1; c <= t.Game.NumCenters; ++c) {
            const QWidget* tag = t.Widget({Ctl::LblWild, c});
            ASSERT_FALSE(tag->isHidden());
            EXPECT_FALSE(tag->geometry().intersects(centers))
                << "the tag of center " << c << " on \"Centers\"";
        }
        // The window is grabbed once after the redraw, and pixels for every seat are read from
        // this image.
        const QImage window = t.Window->Window().grab().toImage();
        // Seat 1 is skipped. Seat s uses name line Label9 s + 2 and HOLD box Label3 s - 1, so seat
        // 2 pairs Label9 4 with Label3 1.
        for (int seat = 2; seat <= t.Game.NumPlayers; ++seat) {
            const QRect name = CaptionRect(LabelOf(t, {Ctl::Label9, seat + 2}));
            const QRect hold = CaptionRect(LabelOf(t, {Ctl::Label3, seat - 1}));
            EXPECT_FALSE(name.intersects(hold)) << "seat " << seat << "'s name on its \"HOLD piles\"";
            for (const QWidget* card : CardsOver(t, hold))
                ADD_FAILURE() << CardName(card) << " on seat " << seat << "'s \"HOLD piles\"";
            // A name standing on its box's top edge: the edge leaves off under it.
            const QWidget* box = t.Widget({Ctl::Label3, seat - 1});
            // Only a name whose caption crosses the box's one-pixel top row is checked further.
            if (!name.intersects(QRect(box->x(), box->y(), box->width(), 1))) continue;
            // The edge colour is sampled 8 pixels in from the box's right end as the reference.
            // Any pixel under the name with that colour means the edge is drawn through it.
            const QRgb edge = window.pixel(box->geometry().right() - 8, box->y());
            // The scan runs from the later of the name's and the box's left edges to the name's
            // right end. One failure per seat is reported, hence the break.
            for (int x = std::max(name.left(), box->x()); x <= name.right(); ++x)
                if (window.pixel(x, box->y()) == edge) {
                    ADD_FAILURE() << "seat " << seat << "'s box edge runs through its name at x " << x;
                    break;
                }
        }
    }
}

} // namespace
} // namespace zarle::test
