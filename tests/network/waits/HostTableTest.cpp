// The host's board while it waits for its players, as the player sets the table by the menus and
// the opponents setup: switched from two players to four it shows the new table's piles and no
// card of the old one, at both display sizes; a player who joins is named in the status bar's
// opponent panel.

#include "tests/network/waits/NetTable.h"
#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "engine/BoardPort.h"
#include "opponents/dialogs/OpponentChoiceForm.h"
#include "platform/controls/StatusBar.h"

#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

} // namespace
} // namespace zarle::test
