// Names of twenty wide letters on the board, in the running program on a virtual X screen with
// openbox, started afresh from a player file that seats them: the player's own name, the
// opponents' names on their panels and the messages that name them ("<name> goes FIRST!",
// "<name>'s turn", the welcome) read whole, at a readable size, clear of every card and pile, of
// the boxes and of each other, at two to four players and both display sizes, and so they stay
// on a board the player narrows as far as it goes.

#include "tests/support/PicturesFolder.h"
#include "tests/support/board/MenuSteps.h"
#include "tests/support/board/ProgramFolderFixture.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "base/records/PlayerRecord.h"
#include "base/records/RecordFile.h"
#include "base/records/ScoreRecord.h"
#include "board/FrmZarle.h"
#include "board/windows/frmTip.h"
#include "platform/controls/Label.h"
#include "platform/controls/StatusBar.h"
#include "platform/settings/Registry.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace zarle::test {
namespace {

const std::string Crlf = "\r\n";
// The smallest font a name or a message may come in and still be read.
constexpr double ReadablePoints = 7;
// An opponent's name cut short keeps more letters than this.
constexpr int MostCutName = 5;

enum class Display { Large, Small };

struct Layout {
    int Players;
    Display Size;
    int Centers;
};

std::string NameOf(const ::testing::TestParamInfo<Layout>& info) {
    return std::to_string(info.param.Players) + "Players" + std::to_string(info.param.Centers) + "Centers" +
           (info.param.Size == Display::Large ? "Large" : "Small");
}

// What the board says with a seat's name in it, on the line it says it on.
struct Message {
    ControlId Line;
    std::string Text;
};

std::vector<Message> MessagesNaming(const std::string& name) {
    return {
        {{Ctl::Label9, CommentLine}, name + " has the highest card." + Crlf + name + " goes FIRST!"},
        {{Ctl::Label9, CommentLine}, name + " won the toss --" + Crlf + "So " + name + " goes FIRST!"},
        {{Ctl::Label9, StatusLine}, name + "'s turn"},
        {{Ctl::Label9, StatusLine}, name + "'s turn is over..."},
        {{Ctl::Label9, StatusLine}, "New game after " + name + "'s turn..."},
    };
}

bool IsBox(ControlId id) {
    return id.family == Ctl::Label3 || id.family == Ctl::Label10;
}
// Names and wild tags belong on or in a box; messages keep out of every box.
bool BelongsToABox(ControlId id) {
    return IsBox(id) || (id.family == Ctl::Label9 && id.index > CommentLine) || id.family == Ctl::LblWild;
}
bool IsCaption(Ctl family) {
    return family == Ctl::Label9 || family == Ctl::LabelPeek || family == Ctl::LblWild || IsBox({family, 0});
}
// What captions must keep off: the cards and piles with their frames, the pictures and the button.
bool IsObstacle(Ctl family) {
    switch (family) {
    case Ctl::Picture1:
    case Ctl::Picture2:
    case Ctl::Picture3:
    case Ctl::Picture7:
    case Ctl::PicCenter:
    case Ctl::Stack:
    case Ctl::ImgHold:
    case Ctl::ImgAvatar:
    case Ctl::ImgTurn1:
    case Ctl::ImgTurn2:
    case Ctl::imgIcon:
    case Ctl::Command2: return true;
    default: return false;
    }
}

class LongNames : public ProgramFolderTest, public ::testing::WithParamInterface<Layout> {
  protected:
    void SetUp() override {
        ZARLE_NEED_PLAYER_SCREEN();
        ProgramFolderTest::SetUp();
        // No tip of the day over the board as it starts.
        SaveSetting(TipsSettingsApp, TipsSettingsSection, ShowTipsKey, "0");
    }

    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }

    // A new start on a player file whose player and every opponent are `name`, at the layout's
    // table and display size.
    void StartWith(const std::string& name) {
        const Layout l = GetParam();
        std::filesystem::copy_file(File("Data/PMS/Zadure.pms"), File("Data/PMS/" + name + ".pms"),
                                   std::filesystem::copy_options::overwrite_existing);
        {
            RecordFile players(File("Data/Players.sav"), PlayerRecord::Size, RecordFile::Access::ReadWrite);
            PlayerRecord rec = ReadRecord<PlayerRecord>(players, 1);
            rec.NumPlayers = static_cast<int16_t>(l.Players);
            rec.NumCenters = static_cast<int16_t>(l.Centers);
            for (int seat = 1; seat <= 3; ++seat) {
                rec.Seats[seat].Name = name;
                rec.Seats[seat].Avatar = "Zadure.jpg";
                rec.Seats[seat].Comments = "Default Personality";
            }
            rec.Seats[0].Name = name;
            ASSERT_TRUE(WriteRecord(players, 1, rec));
            ASSERT_TRUE(WriteRecord(players, 2, rec));
        }
        ScoreRecord sizes = SettingsRecord(14);
        sizes.Value2 = static_cast<int16_t>(20 + (l.Size == Display::Small ? 2 : 0));
        sizes.Value3 = 0;
        WriteSettingsRecord(14, sizes);
        ASSERT_EQ(Start(name), StartOutcome::Running);
        ASSERT_EQ(Game->NumPlayers, l.Players);
        ASSERT_EQ(Game->DisplaySize >= 2, l.Size == Display::Small);
        FramedAndSettled(Window->Window());
        ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000))
            << "the board has no focus";
    }

    QRect OnWindow(const QWidget& w) { return QRect(w.mapTo(&Window->Window(), QPoint(0, 0)), w.size()); }

    // The pixels a caption paints on the window: a box's caption line only, any other label's every
    // letter with its outline, as the label draws it.
    std::vector<QRect> Ink(ControlId id, const Label& label) {
        if (IsBox(id)) return {label.CaptionRect().translated(OnWindow(label).topLeft())};
        QImage painted(label.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        const_cast<Label&>(label).render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        std::vector<QRect> ink;
        const QPoint at = OnWindow(label).topLeft();
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (qAlpha(painted.pixel(x, y)) > 0) ink.emplace_back(at + QPoint(x, y), QSize(1, 1));
        return ink;
    }
    static QRect Bounds(const std::vector<QRect>& ink) {
        QRect all;
        for (const QRect& r : ink) all |= r;
        return all;
    }
    static bool Touches(const std::vector<QRect>& ink, const QRect& place) {
        for (const QRect& r : ink)
            if (r.intersects(place)) return true;
        return false;
    }

    // Every shown caption against its own label, the window above the status bar, the cards and
    // pictures, the boxes and the other captions; its font no smaller than a readable one.
    void ExpectEveryCaptionClear(const std::string& when) {
        struct Shown {
            ControlId Id;
            QWidget* Widget;
        };
        std::vector<Shown> captions, obstacles, boxes;
        for (int family = 0; family <= static_cast<int>(Ctl::lblHoldCard); ++family)
            for (int index = 0; index <= 100; ++index) {
                const ControlId id{static_cast<Ctl>(family), index};
                QWidget* w = Form().ControlWidget(id);
                if (!w || !w->isVisible()) continue;
                if (IsObstacle(id.family)) obstacles.push_back({id, w});
                if (IsBox(id)) boxes.push_back({id, w});
                const auto* label = dynamic_cast<const Label*>(w);
                if (IsCaption(id.family) && label && !label->text().trimmed().isEmpty())
                    captions.push_back({id, w});
            }
        const QWidget& bar = *Form().ControlWidget({Ctl::StatusBar1});
        const QRect room(0, 0, Window->Window().width(),
                         bar.isVisible() ? OnWindow(bar).top() : Window->Window().height());
        std::vector<std::vector<QRect>> inks;
        for (const Shown& c : captions) inks.push_back(Ink(c.Id, *static_cast<const Label*>(c.Widget)));

        for (size_t i = 0; i < captions.size(); ++i) {
            const auto& label = *static_cast<const Label*>(captions[i].Widget);
            const ControlId id = captions[i].Id;
            const QRect ink = Bounds(inks[i]);
            SCOPED_TRACE(when + ": " + label.objectName().toStdString() + " \"" + label.text().toStdString() +
                         "\"");
            const auto where = [](const QRect& r) {
                return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
                       "x" + std::to_string(r.height());
            };
            if (!IsBox(id)) {
                // Broken into lines, but every letter shown; only an opponent's name on its box's
                // edge, between its side pile and its hand, may be cut short, to a beginning that
                // tells who it is.
                const auto letters = [](QString text) {
                    return text.remove(QRegularExpression(QStringLiteral("\\s"))).toStdString();
                };
                const QString shown = label.ShownText();
                const bool opponentsName = id.family == Ctl::Label9 && id.index > PlayerNameLine;
                if (opponentsName && shown.endsWith(QChar(0x2026)))
                    EXPECT_TRUE(shown.size() > MostCutName && label.text().startsWith(shown.chopped(1)))
                        << "cut short to " << shown.toStdString();
                else
                    EXPECT_EQ(letters(shown), letters(label.text())) << "cut short";
                EXPECT_TRUE(label.rect().adjusted(-2, -2, 2, 2).contains(label.CaptionRect()))
                    << "cut off by its own label " << where(OnWindow(label)) << "; the caption "
                    << where(label.CaptionRect().translated(OnWindow(label).topLeft()));
            }
            if (id.family == Ctl::Label9) {
                EXPECT_GE(label.ShownFont().pointSizeF(), ReadablePoints) << "too small to read";
            }
            EXPECT_TRUE(room.contains(ink))
                << "outside the board above the status bar " << where(room) << ": " << where(ink);
            for (const Shown& o : obstacles)
                EXPECT_FALSE(Touches(inks[i], OnWindow(*o.Widget)))
                    << "under or over " << o.Widget->objectName().toStdString() << "(" << o.Id.index
                    << ") at " << where(OnWindow(*o.Widget)) << "; the caption " << where(ink);
            if (!BelongsToABox(id)) {
                for (const Shown& b : boxes)
                    EXPECT_FALSE(Touches(inks[i], OnWindow(*b.Widget)))
                        << "in the box " << b.Widget->objectName().toStdString() << "(" << b.Id.index
                        << ") at " << where(OnWindow(*b.Widget)) << "; the caption " << where(ink);
            }
            for (size_t j = 0; j < captions.size(); ++j) {
                if (j == i || (IsBox(captions[j].Id) && !IsBox(id) && !BelongsToABox(id))) continue;
                EXPECT_FALSE(Touches(inks[i], Bounds(inks[j])))
                    << "overprints " << captions[j].Widget->objectName().toStdString() << " \""
                    << static_cast<const Label*>(captions[j].Widget)->text().toStdString() << "\" at "
                    << where(Bounds(inks[j])) << "; the caption " << where(ink);
            }
        }
    }

    void Show(const Message& m) {
        Window->Board().SetCaption(m.Line, m.Text);
        Window->Board().SetVisible(m.Line, true);
        QTest::qWait(20);
    }

    // Every center as a King on it leaves it: each tells its King's value in its tag.
    void ShowEveryKingsValue() {
        for (int center = 1; center <= Game->NumCenters; ++center)
            Show({{Ctl::LblWild, center}, " 1 "});
    }

    void SavePicture(const std::string& what) {
        const auto file =
            zarle::testing::PicturesFolder("long-names") / (NameOf({GetParam(), 0}) + "-" + what + ".png");
        Window->Window().grab().save(QString::fromStdString(file.string()));
    }
};

TEST_P(LongNames, ReadWholeAndClearOfEverything) {
    for (const std::string name : {"WWWWWWWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMMMMMMM"}) {
        SCOPED_TRACE(name);
        StartWith(name);
        ExpectEveryCaptionClear("welcomed");
        XKeys({"F2"}, 400);
        ASSERT_FALSE(Form().ControlWidget({Ctl::Command2})->isVisible()) << "F2 dealt no game";
        ShowEveryKingsValue();
        for (const Message& m : MessagesNaming(name)) {
            Show(m);
            ExpectEveryCaptionClear("during a game");
        }
        SavePicture(name.substr(0, 1) + "-dealt");
        // The board made as narrow and as low as the window manager lets the player make it.
        XResize(Window->Window(), QSize(845, 200));
        for (const Message& m : MessagesNaming(name)) {
            Show(m);
            ExpectEveryCaptionClear("on the narrowed board");
        }
        SavePicture(name.substr(0, 1) + "-narrowed");
        Close();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, LongNames,
                         ::testing::Values(Layout{2, Display::Large, 3}, Layout{2, Display::Small, 3},
                                           Layout{2, Display::Large, 4}, Layout{2, Display::Small, 4},
                                           Layout{3, Display::Large, 4}, Layout{3, Display::Small, 4},
                                           Layout{4, Display::Large, 4}, Layout{4, Display::Small, 4}),
                         NameOf);

} // namespace
} // namespace zarle::test
