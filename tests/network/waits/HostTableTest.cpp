// The host's board while it waits for its players, as the player sets the table by the menus and
// the opponents setup: switched from two players to four it shows the new table's piles and no
// card of the old one, at both display sizes; a player who joins is named in the status bar's
// opponent panel. A table made larger while a player sits at it waits for nobody in the new seat:
// the next joiner takes it and the game begins.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "engine/BoardPort.h"
#include "opponents/dialogs/OpponentChoiceForm.h"
#include "platform/controls/StatusBar.h"

#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

namespace zarle::test {
namespace {

class HostTableTest : public NetTableTest, public ::testing::WithParamInterface<bool> {
  protected:
    FrmZarle& Form() { return static_cast<FrmZarle&>(Window->Surface()); }

    // The side piles and hands of every seat, and the human's side-pile backing, that show.
    std::string CardsShown() {
        std::string shown;
        for (const Ctl seat : {Ctl::Picture7, Ctl::Picture1, Ctl::Picture2, Ctl::Picture3})
            for (int slot = 1; slot <= 6; ++slot)
                if (QWidget* w = Form().ControlWidget({seat, slot}); w && w->isVisible())
                    shown += std::string(ControlName(seat)) + "(" + std::to_string(slot) + ") ";
        if (QWidget* w = Form().ControlWidget({Ctl::ImgHold, 0}); w && w->isVisible()) shown += "ImgHold ";
        return shown;
    }

    std::string OpponentPanel() {
        auto* bar = qobject_cast<StatusBar*>(Form().ControlWidget({Ctl::StatusBar1, 0}));
        return bar ? bar->Text(OpponentNamePanel).toStdString() : "no status bar";
    }
};

std::string NameOf(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SmallDisplay" : "LargeDisplay";
}

TEST_P(HostTableTest, FourPlayersShowNoCardOfTheTwoPlayerTableAndAJoinerIsNamed) {
    const bool small = GetParam();
    StartOnRealWaits();
    if (small) MakeDisplaySmaller();
    // Hosting waits for its players inside F11's handler, where the player sets the table.
    std::string twoPlayers = "not looked at", fourPlayers = "not looked at";
    bool setUp = false;
    testing::ScriptedPeer joiner;
    joiner.OnLine = [&](const std::string& line) {
        if (line.starts_with("IP")) joiner.Send("IP ^ 8. 2. 0\n");
        if (line.starts_with("NM")) joiner.Send("NM Ann\n");
        if (line.starts_with("LO")) joiner.Send("LO\n");
    };
    QTimer whileWaiting;
    QObject::connect(&whileWaiting, &QTimer::timeout, [&] {
        if (Game->IsHost != 1) return;
        whileWaiting.stop();
        twoPlayers = CardsShown();
        const ModalWatch<OpponentChoiceForm> setup([](OpponentChoiceForm& setup) {
            XClick(*setup.Option1[2]);
            XClick(*setup.cmdDone);
        });
        XKeys({"F10"});
        setUp = QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 10000) && setup.Ran();
        fourPlayers = CardsShown();
        joiner.ConnectTo(HostPort());
    });
    whileWaiting.start(50);
    Host();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(setUp) << "the opponents setup never closed";
    EXPECT_EQ(Game->NumPlayers, 4);
    EXPECT_EQ(twoPlayers, "") << "waiting for players, two at the table";
    EXPECT_EQ(fourPlayers, "") << "waiting for players, four at the table";
    EXPECT_TRUE(QTest::qWaitFor([&] { return OpponentPanel() == "Ann:"; }, 10000))
        << "the opponent panel reads \"" << OpponentPanel() << "\"; the joiner got " << LinesFrom(joiner);
}

INSTANTIATE_TEST_SUITE_P(BothDisplaySizes, HostTableTest, ::testing::Values(false, true), NameOf);

class LargerTableTest : public NetTableTest {};

// Ann sits at the host's table of two; the host's player makes it a table of three with F10.
TEST_F(LargerTableTest, TheNewSeatIsAwaitedByNobodyUntilAJoinerTakesIt) {
    StartOnRealWaits(ShortLimitMs);
    testing::ScriptedPeer ann;
    HostAnn(ann);
    if (HasFatalFailure()) return;
    testing::Settle();
    // Ann answers the new table at once: a moment after the setup has closed nothing is awaited.
    std::optional<bool> waiting;
    QElapsedTimer sinceSet;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Game->NumPlayers != 3 || QApplication::activeModalWidget()) return;
        if (!sinceSet.isValid()) sinceSet.start();
        if (sinceSet.elapsed() < AnswerMs) return;
        watch.stop();
        waiting = Window->Internet().Session().WaitingOnPeers();
    });
    watch.start(20);
    SetTableByKey(3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(testing::RunUntil([&] { return waiting.has_value(); }));
    EXPECT_FALSE(*waiting) << "the host still waits after Ann answered the table: " << LinesFrom(ann);
    // Past the limit nobody has been dropped for the seat nobody holds.
    testing::RunUntil([] { return false; }, ShortLimitMs + 500);
    EXPECT_EQ(Game->NetMode, 1) << LinesFrom(ann);

    Box.Answers = {AnswerYes}; // Bob may join
    testing::ScriptedJoiner bob("Bob", HostPort());
    ASSERT_TRUE(testing::RunUntil([&] { return bob.Seated(); }, 10000)) << LinesFrom(bob.Peer);
    testing::Settle();
    XKeys({"F2"});
    EXPECT_TRUE(testing::RunUntil([&] { return bob.Peer.Lines.back() == "GS"; })) << LinesFrom(bob.Peer);
    EXPECT_EQ(Game->NetMode, 2);
}

} // namespace
} // namespace zarle::test
