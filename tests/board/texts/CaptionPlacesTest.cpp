// Every caption of the board in the running program reads whole and clear of everything else the
// board draws: its letters lie inside its own label and touch no card, pile, box, button, picture
// or other caption (a King's tag never stands on the "Centers" caption), before a game and during one, with
// the menu strip shown, for two to four players and three or four centers, at the large display size and at
// the small one, chosen by the player from the menu or brought back by a new start.

#include "tests/support/board/DialogFixture.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "board/menus/MenuStrip.h"
#include "platform/controls/Label.h"
#include "platform/controls/StatusBar.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <string>
#include <vector>

namespace zarle::test {
namespace {

const std::string Crlf = "\r\n";

enum class Display { Large, SmallFromTheMenu, SmallAfterANewStart };

struct Layout {
    int Players;
    Display Size;
    int Centers = 4;
};

std::string NameOf(const ::testing::TestParamInfo<Layout>& info) {
    const char* sizes[] = {"Large", "SmallFromTheMenu", "SmallAfterANewStart"};
    return std::to_string(info.param.Players) + "Players" + std::to_string(info.param.Centers) + "Centers" +
           sizes[static_cast<int>(info.param.Size)];
}

struct Message {
    ControlId Line;
    std::string Caption;
};

// The game's own captions for each message line, the longest first; one at a time is shown.
const std::vector<Message> BeforeAGame = {
    {{Ctl::Label9, CommentLine}, "Welcome Tester to Zarle's World"},
    {{Ctl::LabelPeek, 0}, Crlf + "Opponent is PEEKING!"},
};
const std::vector<Message> DuringAGame = {
    {{Ctl::Label9, CommentLine}, Crlf + Crlf + "YOU go first"},
    {{Ctl::Label9, CommentLine}, "Some people like to watch..." + Crlf + Crlf + "CHEATER"},
    {{Ctl::Label9, PromptLine}, "Opponent" + Crlf + "ALERTED"},
    {{Ctl::Label9, PromptLine}, " CLEARING Opponents's Cards "},
    {{Ctl::Label9, PromptLine}, "WAITING for Opponent"},
    {{Ctl::Label9, StatusLine}, "It was a tie..." + Crlf + "We flipped for it."},
    {{Ctl::LabelPeek, 0}, Crlf + "You're PEEKING!"},
    {{Ctl::LabelPeek, 0}, Crlf + "New Stats Record!"},
};

class CaptionPlaces : public DialogTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        DialogTest::SetUp();
    }

    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }
    QWidget* At(ControlId id) { return Form().ControlWidget(id); }

    // The program at the layout's table and display size, as the player brings it there.
    void StartAtTheLayout() {
        const Layout l = GetParam();
        StartWith([&](PlayerRecord& r) {
            r.NumPlayers = static_cast<int16_t>(l.Players);
            r.NumCenters = static_cast<int16_t>(l.Centers);
            // The longest rules caption.
            r.SideSizeM1 = 25;
            r.ForcedMask = 7;
            r.NoWildAce = 1;
        });
        if (l.Size != Display::Large) {
            FramedAndSettled(Window->Window());
            const PopupWatch choice(QStringLiteral("Make Display Smaller"));
            XChooseMenuEntry(Form(), Window->Commands().Strip(), OptionsMenu, DisplaySizeEntry);
            ASSERT_TRUE(choice.Ran()) << "no display size menu";
        }
        if (l.Size == Display::SmallAfterANewStart) {
            Close();
            ASSERT_EQ(Start("Tester"), StartOutcome::Running);
        }
        ASSERT_EQ(Game->DisplaySize >= 2, l.Size >= Display::SmallFromTheMenu);
        FramedAndSettled(Window->Window());
    }

    void Show(const Message& m) {
        Window->Board().SetCaption(m.Line, m.Caption);
        Window->Board().SetVisible(m.Line, true);
        QTest::qWait(20);
    }

    // Where a caption's letters are inked on the window, their outline included: the caption is
    // drawn as the label draws it and the painted pixels are measured.
    QRect Inked(const Label& label) {
        const QRect text = label.CaptionRect();
        const QRect canvas = text.united(label.rect()).adjusted(-2, -2, 2, 2);
        QImage ink(canvas.size(), QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        {
            QPainter painter(&ink);
            painter.setFont(label.font());
            painter.setPen(Qt::black);
            const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    painter.drawText(text.translated(dx - canvas.left(), dy - canvas.top()), flags,
                                     label.text());
        }
        QRect inked;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                if (qAlpha(ink.pixel(x, y)) > 0) inked |= QRect(x, y, 1, 1);
        return QRect(label.mapTo(&Window->Window(), inked.topLeft() + canvas.topLeft()), inked.size());
    }
    QRect OnWindow(const QWidget& w) { return QRect(w.mapTo(&Window->Window(), QPoint(0, 0)), w.size()); }

    static bool IsBox(ControlId id) { return id.family == Ctl::Label3 || id.family == Ctl::Label10; }
    static bool BelongsToABox(ControlId id) {
        return IsBox(id) || (id.family == Ctl::Label9 && id.index > CommentLine) ||
               id.family == Ctl::LblWild || id.family == Ctl::lblHoldCard;
    }

    // Each shown caption against its own label and every other shown control of the board.
    void ExpectEveryCaptionClear(const std::string& when) {
        std::vector<std::pair<ControlId, QWidget*>> shown;
        for (int family = 0; family <= static_cast<int>(Ctl::lblHoldCard); ++family)
            for (int index = 0; index <= 100; ++index) {
                const ControlId id{static_cast<Ctl>(family), index};
                if (QWidget* w = At(id); w && w->isVisible()) shown.emplace_back(id, w);
            }
        const QWidget* strip = At({Ctl::picPanel, 0});
        for (const auto& [id, w] : shown) {
            const auto* label = dynamic_cast<const Label*>(w);
            if (!label || label->text().trimmed().isEmpty()) continue;
            const QRect ink = Inked(*label);
            const std::string name =
                w->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
            SCOPED_TRACE(when + ": " + name);
            EXPECT_TRUE(OnWindow(*w).adjusted(-2, -2, 2, 2).contains(ink))
                << "cut off by its own label at " << OnWindow(*w).x() << "," << OnWindow(*w).y() << " "
                << w->width() << "x" << w->height() << "; the caption at " << ink.x() << "," << ink.y() << " "
                << ink.width() << "x" << ink.height();
            EXPECT_TRUE(Window->Window().rect().contains(ink)) << "cut off by the window";
            for (const auto& [otherId, other] : shown) {
                if (other == w || other->isAncestorOf(w) || w->isAncestorOf(other)) continue;
                // The menu strip lies over the board: its captions meet only each other.
                if ((w->parentWidget() == strip) != (other->parentWidget() == strip)) continue;
                QRect place = OnWindow(*other);
                if (const auto* otherLabel = dynamic_cast<const Label*>(other)) {
                    if (otherLabel->text().trimmed().isEmpty() && !IsBox(otherId)) continue;
                    // Box captions, names and tags belong in or on a box: they keep off its caption.
                    if (!IsBox(otherId) || BelongsToABox(id)) place = Inked(*otherLabel);
                }
                EXPECT_FALSE(ink.intersects(place))
                    << "touches " << other->objectName().toStdString() << " at " << place.x() << ","
                    << place.y() << " " << place.width() << "x" << place.height() << "; the caption at "
                    << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            }
        }
    }
};

TEST_P(CaptionPlaces, EveryCaptionKeepsClearOfEverythingDrawn) {
    StartAtTheLayout();
    // A host waiting for its players shows the network status over the player's hand.
    Window->Board().SetCaption({Ctl::StatusMsg, 0}, "Give your IP address to the player(s)" + Crlf +
                                                        "waiting to connect to your game.");
    Window->Board().SetVisible({Ctl::StatusMsg, 0}, true);
    for (const Message& m : BeforeAGame) {
        Show(m);
        ExpectEveryCaptionClear("before a game");
    }
    Window->Board().SetVisible({Ctl::StatusMsg, 0}, false);
    Window->Board().SetVisible({Ctl::LabelPeek, 0}, false);

    Window->Deal();
    // A King on every center, standing for the widest value.
    for (int c = 1; c <= Game->NumCenters; ++c) Show({{Ctl::LblWild, c}, "12"});
    ExpectEveryCaptionClear("with a King's tag on every center");
    for (const Message& m : DuringAGame) {
        Show(m);
        ExpectEveryCaptionClear("during a game");
    }
    Window->Commands().Strip().ShowStrip();
    QTest::qWait(50);
    ExpectEveryCaptionClear("with the menu strip shown");
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, CaptionPlaces,
    ::testing::Values(Layout{2, Display::Large, 3}, Layout{2, Display::SmallFromTheMenu, 3},
                      Layout{2, Display::SmallAfterANewStart, 3}, Layout{2, Display::Large},
                      Layout{2, Display::SmallFromTheMenu}, Layout{2, Display::SmallAfterANewStart},
                      Layout{3, Display::Large}, Layout{3, Display::SmallFromTheMenu},
                      Layout{3, Display::SmallAfterANewStart}, Layout{4, Display::Large},
                      Layout{4, Display::SmallFromTheMenu}, Layout{4, Display::SmallAfterANewStart}),
    NameOf);

} // namespace
} // namespace zarle::test
