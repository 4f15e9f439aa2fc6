// Opponents' names of twenty wide letters at tables of three and four, on the host and on a remote,
// at both display sizes: each name shows on its seat's box at a readable size, clear of the seat's
// hand, which leaves it room for no more than its beginning, and the box's "HOLD piles" caption
// shows beside it, clear of it and inside the box.

#include "tests/network/waits/NetTable.h"
#include "tests/support/PicturesFolder.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "platform/controls/Label.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>
#include <ostream>
#include <vector>

namespace zarle::test {
namespace {

// Checks, for eight cases (host or remote, three or four players, large or smaller display), that
// long opponent names stay readable and clear of the seat's hand and of its box caption. The table
// is built either by joining a scripted host that sends a layout line naming the seats, or by
// hosting and letting scripted joiners in one at a time. ExpectEveryNameBesideItsBoxCaption then
// saves a picture of the window and compares, in window coordinates, each seat's name label, its
// box label and its hand cards.
const std::string Ws(20, 'W');
const std::string Ms(20, 'M');

// One case of the suite; SeatsCaseName makes it the test's name and its picture's file name, so
// {true, 3, true} gives "Host3PlayersSmaller".
struct SeatsCase {
    bool Host;
    int Players;
    bool Smaller; // the display made smaller
};

// Lets gtest print a case readably in failure messages.
void PrintTo(const SeatsCase& c, std::ostream* out) {
    *out << (c.Host ? "host" : "remote") << ", " << c.Players << " players, "
         << (c.Smaller ? "smaller" : "large");
}

std::string SeatsCaseName(const ::testing::TestParamInfo<SeatsCase>& info) {
    return std::string(info.param.Host ? "Host" : "Remote") + std::to_string(info.param.Players) + "Players" +
           (info.param.Smaller ? "Smaller" : "Large");
}

class SeatNames : public NetTableTest, public ::testing::WithParamInterface<SeatsCase> {
  protected:
    // Null when the control is missing or is not a Label; the caller's ASSERT catches both.
    Label* LabelAt(ControlId id) {
        return dynamic_cast<Label*>(static_cast<FrmZarle&>(Window->Surface()).ControlWidget(id));
    }
    // Moves `r` from `w`'s own coordinates into the window's, so that rectangles of different
    // widgets can be compared.
    QRect OnBoard(const QWidget& w, const QRect& r) {
        return r.translated(w.mapTo(&Window->Window(), QPoint()));
    }

    // Every opponent's name at the table against its own box, and a picture of the board.
    void ExpectEveryNameBesideItsBoxCaption() {
        testing::Settle();
        // The TestParamInfo is built with index 0, which SeatsCaseName ignores, so the picture is
        // named after the case alone.
        const std::string picture = SeatsCaseName({GetParam(), 0}) + ".png";
        Window->Window().grab().save(
            QString::fromStdString(testing::PicturesFolder("seat-names").append(picture).string()));
        for (int seat = 2; seat <= Game->NumPlayers; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            // Seat s has its name at Label9(s + 2) and its box at Label3(s - 1): seat 2 reads
            // Label9(4) and Label3(1); its hand is Picture1, seat 3's Picture2, seat 4's Picture3.
            Label* name = LabelAt({Ctl::Label9, seat + 2});
            Label* box = LabelAt({Ctl::Label3, seat - 1});
            ASSERT_TRUE(name && box && name->isVisible() && box->isVisible());
            const QRect nameInk = OnBoard(*name, name->CaptionRect());
            const QRect boxCaption = OnBoard(*box, box->CaptionRect());
            const std::string shown = name->text().toStdString();
            EXPECT_GE(name->ShownFont().pointSizeF(), Label::FitFloorPoints)
                << shown << " is too small to read";
            const QString cut = name->ShownText();
            // A shortened name must keep more than five characters and, without its last
            // character, be a beginning of the full name.
            EXPECT_TRUE(cut == name->text() || (cut.size() > 5 && name->text().startsWith(cut.chopped(1))))
                << shown << " is cut short to " << cut.toStdString();
            for (int slot = 2; slot <= 6; ++slot) {
                const QWidget* card = static_cast<FrmZarle&>(Window->Surface())
                                          .ControlWidget({seat == 2   ? Ctl::Picture1
                                                          : seat == 3 ? Ctl::Picture2
                                                                      : Ctl::Picture3,
                                                          slot});
                ASSERT_TRUE(card);
                EXPECT_FALSE(nameInk.intersects(OnBoard(*card, card->rect())) ||
                             boxCaption.intersects(OnBoard(*card, card->rect())))
                    << shown << " or its box's caption lies under the hand's card " << slot;
            }
            EXPECT_TRUE(OnBoard(*name, name->rect()).contains(nameInk)) << shown << " runs out of its line";
            EXPECT_TRUE(Window->Window().rect().contains(nameInk)) << shown << " runs out of the window";
            EXPECT_TRUE(OnBoard(*box, box->rect()).contains(boxCaption))
                << "the box's caption is pushed out of the box by " << shown;
            EXPECT_FALSE(nameInk.intersects(boxCaption)) << shown << " runs into the box's caption";
        }
    }
};

TEST_P(SeatNames, ShowReadableBesideTheirHoldPilesCaptionClearOfTheHand) {
    const SeatsCase c = GetParam();
    // Seat s takes names[s - 2], so seats 2, 3 and 4 get Ws, Ms and Ws, and neighbouring seats
    // differ.
    const std::vector<std::string> names{Ws, Ms, Ws};
    StartOnRealWaits();
    if (c.Smaller) MakeDisplaySmaller();
    if (!c.Host) {
        testing::ScriptedPeer host;
        const int port = host.Listen();
        SeatsTheProgram(host);
        Join(port);
        ASSERT_EQ(Game->NetMode, 1) << LinesFrom(host);
        // At four players the line is "LO  4  1|" followed by the three names, each ending in "|".
        std::string layout = "LO  " + std::to_string(c.Players) + "  1|";
        for (int seat = 2; seat <= c.Players; ++seat) layout += names[seat - 2] + "|";
        host.Send(layout + "\n");
        ASSERT_TRUE(testing::RunUntil([&] { return Game->NumPlayers == c.Players; }, 10000))
            << LinesFrom(host);
        ExpectEveryNameBesideItsBoxCaption();
        return;
    }
    // The host sets the table while it waits for its players; each player after the first is let in.
    std::vector<std::unique_ptr<testing::ScriptedJoiner>> joiners;
    // Host() runs the program's own waits, so the table is set from a timer polling every 20 ms;
    // it stops itself on the first tick that finds the program hosting with the chat window shown,
    // so the table is set and the first joiner sent once.
    QTimer whileWaiting;
    QObject::connect(&whileWaiting, &QTimer::timeout, [&] {
        if (Game->IsHost != 1 || !ShownWindow("frmChat")) return;
        whileWaiting.stop();
        SetTableByKey(c.Players);
        joiners.push_back(std::make_unique<testing::ScriptedJoiner>(names[0], HostPort()));
    });
    whileWaiting.start(20);
    Box.Answers = {AnswerYes, AnswerYes};
    Host();
    ASSERT_TRUE(testing::RunUntil([&] { return !joiners.empty() && joiners.back()->Seated(); }, 20000));
    // Each further joiner connects only after the one before is seated, so seats fill in order and
    // names[seat - 2] lands on its seat.
    for (int seat = 3; seat <= c.Players; ++seat) {
        joiners.push_back(std::make_unique<testing::ScriptedJoiner>(names[seat - 2], HostPort()));
        ASSERT_TRUE(testing::RunUntil([&] { return joiners.back()->Seated(); }, 10000))
            << "the player of seat " << seat << " was not seated";
    }
    ExpectEveryNameBesideItsBoxCaption();
}

INSTANTIATE_TEST_SUITE_P(HostAndRemote, SeatNames,
                         ::testing::Values(SeatsCase{true, 3, false}, SeatsCase{true, 3, true},
                                           SeatsCase{true, 4, false}, SeatsCase{true, 4, true},
                                           SeatsCase{false, 3, false}, SeatsCase{false, 3, true},
                                           SeatsCase{false, 4, false}, SeatsCase{false, 4, true}),
                         SeatsCaseName);

} // namespace
} // namespace zarle::test
