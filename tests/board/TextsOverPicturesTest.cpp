// Every text a player reads over a picture of the table stands out from it, in every window that
// draws one: over each table background the program ships and the plain table colour, the board's
// captions (its opponents' names and hold boxes among them), the welcome prompt and the
// preferences' sample of the message font; over both skins, the chat window's title, the
// hidden-cards window's caption and the menu strip's rules and level.

#include "tests/support/board/BoardTable.h"
#include "tests/support/board/CaptionContrast.h"

#include "board/input/HoldInfo.h"
#include "board/menus/MenuStrip.h"
#include "board/windows/frmHold.h"
#include "network/windows/frmChat.h"
#include "persistence/dialogs/frmOptions.h"
#include "persistence/dialogs/frmWelcome.h"
#include "platform/controls/Label.h"
#include "base/text/VbText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

// Text reads from this contrast ratio on.
constexpr double Readable = 4.5;

class NoManual : public HelpPort {
  public:
    void ShowHelp(std::string_view) override {}
};

const Label& BoardLabel(BoardTable& t, ControlId id) {
    return *dynamic_cast<const Label*>(t.Widget(id));
}

double ContrastOnItsWindow(const Label& label) {
    return CaptionContrast(label.window()->grab().toImage(), label);
}

// The table backgrounds the game ships, each as the player chooses it, and the plain table colour.
std::vector<std::string> ShipBackgrounds(BoardTable& t) {
    const QDir shipped(QStringLiteral(ZARLE_SHIPPED_BACKGROUNDS));
    QDir().mkpath(t.Folder.filePath("backgrounds"));
    std::vector<std::string> names;
    for (const QString& file : shipped.entryList(QDir::Files, QDir::Name)) {
        QFile::copy(shipped.filePath(file), t.Folder.filePath("backgrounds/" + file));
        names.push_back(file.toStdString());
    }
    t.Profile.BackList = names;
    t.Profile.BackCount = static_cast<int16_t>(names.size());
    return names;
}

// The longest caption each of the board's message lines shows, shown at once.
void ShowMessages(BoardPresenter& board) {
    const std::pair<ControlId, std::string> messages[] = {
        {{Ctl::Label9, 0}, "Opponent" + Crlf + "ALERTED"},
        {{Ctl::Label9, 1}, "It was a tie..." + Crlf + "We flipped for it."},
        {{Ctl::Label9, 2}, Crlf + Crlf + "YOU go first"},
        {{Ctl::LabelPeek, 0}, Crlf + "Opponent is PEEKING!"},
    };
    for (const auto& [line, caption] : messages) {
        board.SetCaption(line, caption);
        board.SetVisible(line, true);
    }
    board.SetCaption({Ctl::Label9, 3}, "Tester");
}

TEST(TextsOverPictures, EveryTextOverTheTableReadsOnEveryShippedBackground) {
    NoManual manual;
    for (const int players : {2, 3, 4}) {
        BoardTable t({players, players > 2 ? 4 : 3});
        std::vector<std::string> backgrounds = ShipBackgrounds(t);
        ASSERT_GE(backgrounds.size(), 5u);
        backgrounds.push_back("the plain table colour");
        BoardPresenter& board = t.Board();
        ShowMessages(board);
        std::vector<ControlId> captions = {{Ctl::Label9, 0}, {Ctl::Label9, 1},    {Ctl::Label9, 2},
                                           {Ctl::Label9, 3}, {Ctl::LabelPeek, 0}, {Ctl::Label10, 0},
                                           {Ctl::Label3, 0}};
        // The opponents' panels: each one's name and its hold piles' box.
        for (int seat = 2; seat <= players; ++seat) {
            captions.push_back({Ctl::Label9, seat + 2});
            captions.push_back({Ctl::Label3, seat - 1});
        }
        WelcomePrompt prompt(t.Window->PlayerProfiles());
        for (size_t i = 0; i < backgrounds.size(); ++i) {
            SCOPED_TRACE(std::to_string(players) + " players on " + backgrounds[i]);
            t.Profile.BackIdx = static_cast<int16_t>(i + 1);
            if (i < static_cast<size_t>(t.Profile.BackCount))
                board.BackgroundPaint();
            else
                board.ClearPaintedBoard();
            const QImage window = t.Window->Window().grab().toImage();
            for (const ControlId id : captions)
                EXPECT_GE(CaptionContrast(window, BoardLabel(t, id)), Readable)
                    << ControlName(id.family) << "(" << id.index << ")";
            if (players > 2) continue; // the same pictures again
            frmWelcome welcome(prompt, &t.Window->Window());
            welcome.show();
            EXPECT_GE(ContrastOnItsWindow(*welcome.Label1), Readable) << "the welcome prompt";
            frmOptions preferences(t.Game, t.Profile, t.Window->Looks().PreferencesPort(), manual, false,
                                   &t.Window->Window());
            preferences.show();
            preferences.findChild<QTabWidget*>()->setCurrentIndex(2);
            EXPECT_GE(ContrastOnItsWindow(*preferences.LblFont[0]), Readable)
                << "the preferences' font sample on the mat";
            EXPECT_GE(ContrastOnItsWindow(*preferences.LblFont[1]), Readable)
                << "the preferences' font sample on the picture";
        }
    }
}

TEST(TextsOverPictures, EveryTextOverASkinReadsOnBothSkins) {
    BoardTable t;
    t.Window->Window().show();
    const char* skins[] = {"wood", "metal"};
    for (const int skin : {0, 1}) {
        SCOPED_TRACE(skins[skin]);
        t.Profile.BackgroundIdx = static_cast<int16_t>(skin);
        t.Window->Looks().PreferencesPort().ApplySkin();

        t.Window->Commands().Strip().ShowStrip();
        ASSERT_TRUE(QTest::qWaitFor([&] { return t.Widget({Ctl::picPanel, 0})->isVisible(); }));
        const QImage board = t.Window->Window().grab().toImage();
        EXPECT_GE(CaptionContrast(board, BoardLabel(t, {Ctl::lblRules, 0})), Readable) << "the rules on the strip";
        EXPECT_GE(CaptionContrast(board, BoardLabel(t, {Ctl::lblLevel, 0})), Readable) << "the level on the strip";

        InternetWindows& internet = t.Window->Internet().Windows();
        internet.ShowChat();
        ASSERT_NE(internet.ChatWindow(), nullptr);
        EXPECT_GE(ContrastOnItsWindow(*internet.ChatWindow()->Label1), Readable) << "the chat's title";
        internet.UnloadChat();

        frmHold hold(t.Game, t.Profile, t.Window->Pictures(), &t.Window->Window());
        hold.ShowListing(HoldInfo(t.Game.SideCards, 5));
        EXPECT_GE(ContrastOnItsWindow(*hold.lblHold), Readable) << "the hidden cards' caption";
    }
}

} // namespace
} // namespace zarle::test
