// A Game menu key pressed while the computer plays: the turn is played to its end without a box,
// and then the key does its command, as it would have on the player's turn. The key is pressed as
// the computer's first card flies, as a player's impatient key is, with the program's own pauses.

#include "tests/board/playing/RestoredGame.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <optional>

namespace zarle::test {
namespace {

struct HeldKey {
    const char* Key;    // xdotool's name
    const char* Window; // the window its command opens; null for none
};

std::ostream& operator<<(std::ostream& out, const HeldKey& k) {
    return out << k.Key;
}

// Who is to move when a key from the keyboard first reaches the program.
class KeyArrival : public QObject {
  public:
    explicit KeyArrival(const GameState& game) : game_(game) { qApp->installEventFilter(this); }
    ~KeyArrival() override { qApp->removeEventFilter(this); }
    int TurnWhenPressed = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && event->spontaneous() && TurnWhenPressed == 0)
            TurnWhenPressed = game_.PTurn;
        return QObject::eventFilter(watched, event);
    }

  private:
    const GameState& game_;
};

class KeysDuringComputerTurn : public RestoredGameTest, public ::testing::WithParamInterface<HeldKey> {
  protected:
    // Presses `key` without waiting for the application to take it.
    static void XKeyNow(const char* key) {
        QProcess xdotool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", PlayerStepsEnvironment::Display());
        xdotool.setProcessEnvironment(env);
        xdotool.setProgram("xdotool");
        xdotool.setArguments({"key", key});
        EXPECT_TRUE(xdotool.startDetached()) << "xdotool could not be run";
    }

    int CardsOnCenters() const { return Game->CenterCount[1] + Game->CenterCount[2] + Game->CenterCount[3]; }
};

TEST_P(KeysDuringComputerTurn, WaitForTheTurnToEndAndThenDoTheirCommand) {
    const HeldKey key = GetParam();
    RestoreInSlotOne(ComputerPlaysAceTwoThree());
    if (HasFatalFailure()) return;
    const CardRec hand[] = {Game->PlayerCards[2], Game->PlayerCards[3], Game->PlayerCards[4]};

    // Boxes shown while a computer seat is to move.
    std::vector<std::string> boxes;
    Box.WhileOpen = [&] {
        if (Game->PTurn >= 2) boxes.push_back(Box.Shown.back().Text);
    };
    std::optional<KeyArrival> arrival;
    QTimer press;
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (Game->PTurn < 2 || !Game->NoDoEvents) return;
        press.stop();
        arrival.emplace(*Game);
        XKeyNow(key.Key);
    });
    press.start();
    struct Opened {
        int Turn, CardsPlayed;
        bool Busy;
    };
    std::vector<Opened> opened;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!key.Window || !window || !window->isVisible() || window->objectName() != key.Window) return;
        if (window->property("answered").toBool()) return;
        window->setProperty("answered", true);
        opened.push_back({Game->PTurn, CardsOnCenters(), Game->GameBusy});
        Settled(*window);
        XKeys({"Escape"});
    });
    answer.start();

    XKeypadKeys({"KP_2", "Return", "KP_7"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 1 && !Game->GameBusy; }, 15000))
        << "the turn did not come back";
    QTest::qWait(500);
    ASSERT_TRUE(arrival) << "no card of the computer's flew";
    ASSERT_GE(arrival->TurnWhenPressed, 2) << "the key came when the computer no longer played";
    EXPECT_EQ(boxes, std::vector<std::string>{}) << "a box stopped the turn";
    if (key.Window) {
        ASSERT_EQ(opened.size(), 1u) << key.Window << " did not open once";
        EXPECT_EQ(opened[0].Turn, 1) << "it opened during the computer's turn";
        EXPECT_FALSE(opened[0].Busy) << "it opened during the computer's turn";
        EXPECT_EQ(opened[0].CardsPlayed, 3) << "the computer's turn was not played out";
    } else {
        // Previous Turn: the player's turn again from its start, the computer's cards back in its
        // hand.
        EXPECT_EQ(CardsOnCenters(), 0);
        EXPECT_EQ(Game->PlayerCards[2], hand[0]);
        EXPECT_EQ(Game->PlayerCards[3], hand[1]);
        EXPECT_EQ(Game->PlayerCards[4], hand[2]);
        EXPECT_EQ(Game->SeatRec1.Slots[2].Value, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysDuringComputerTurn,
                         ::testing::Values(HeldKey{"F10", "frmMulti"}, HeldKey{"F4", nullptr},
                                           HeldKey{"ctrl+s", "frmSave"}),
                         [](const auto& info) {
                             std::string name = info.param.Key;
                             std::erase(name, '+');
                             return name;
                         });

} // namespace
} // namespace zarle::test
