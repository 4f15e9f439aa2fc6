// Options, Display Size as the player sees the pop-up: while the cards are small the rows cannot
// move up, so "Move Cards Up" is not offered, and each entry does what it reads. At two, three and
// four players none of the player's cards is cut at any step.

#include "tests/board/keysfocus/PlayedProgram.h"

#include "board/menus/MenuPopups.h"
#include "platform/controls/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace zarle::test {
namespace {

struct PopupEntry {
    std::string Caption;
    bool Enabled;
    bool operator==(const PopupEntry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PopupEntry& e) {
    return out << '"' << e.Caption << '"' << (e.Enabled ? "" : " (greyed)");
}

class DisplaySizeMenu : public PlayedProgramTest, public ::testing::WithParamInterface<int> {
  protected:
    // Options, Display Size; in the pop-up, a click on `caption`. The entries the pop-up showed.
    // A click on a greyed entry chooses nothing: Esc then puts the pop-up away, and the pointer the
    // menu.
    std::vector<PopupEntry> XChooseDisplaySize(const QString& caption) {
        std::vector<PopupEntry> shown;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown.empty()) {
                // Nothing was chosen: the pointer in the strip's left margin closes the menu.
                if (popup || !Window->Commands().Strip().MenuPanelOpen()) return;
                poll.stop();
                if (QWidget* strip = Form().ControlWidget({Ctl::picPanel, 0})) XMoveTo(*strip, QPoint(4, 40));
                return;
            }
            if (!popup || !popup->windowHandle() || !popup->windowHandle()->isExposed()) return;
            QAction* wanted = nullptr;
            for (QAction* action : popup->actions()) {
                shown.push_back({action->text().toStdString(), action->isEnabled()});
                if (action->text() == caption) wanted = action;
            }
            if (wanted) XClick(*popup, popup->actionGeometry(wanted).center(), 1, 300);
            if (QApplication::activePopupWidget() == popup) XKeys({"Escape"});
        });
        poll.start();
        XChooseMenuEntry(OptionsMenu, DisplaySizeEntry);
        EXPECT_FALSE(shown.empty()) << "no display size pop-up";
        return shown;
    }

    // Each of the player's cards shows whole: its picture lies inside the board, above the status
    // bar, and the card drawn in it is no larger than the picture.
    void ExpectNoCardCut(const char* step) {
        QTest::qWait(200);
        QRect inside = Form().rect();
        if (const QWidget* bar = Form().ControlWidget({Ctl::StatusBar1, 0}); bar && bar->isVisible())
            inside.setBottom(bar->mapTo(&Form(), QPoint(0, 0)).y() - 1);
        for (int slot = 1; slot <= 10; ++slot) {
            const auto* card = dynamic_cast<const PictureBox*>(Form().ControlWidget({Ctl::Picture7, slot}));
            if (!card || !card->isVisible()) continue;
            const QRect at(card->mapTo(&Form(), QPoint(0, 0)), card->size());
            EXPECT_TRUE(inside.contains(at))
                << step << ": slot " << slot << " at " << at.x() << "," << at.y() << " " << at.width() << "x"
                << at.height() << " on a board of " << inside.width() << "x" << inside.height();
            const QSize drawn = card->Picture().deviceIndependentSize().toSize();
            EXPECT_TRUE(drawn.width() <= at.width() && drawn.height() <= at.height())
                << step << ": slot " << slot << " draws a card of " << drawn.width() << "x" << drawn.height()
                << " in a picture of " << at.width() << "x" << at.height();
        }
    }
};

const std::string Up = "Move Cards Up", Down = "Move Cards Down", Smaller = "Make Display Smaller",
                  Larger = "Make Display Larger", Reset = "Reset Default Window Size";

TEST_P(DisplaySizeMenu, OffersOnlyWhatTheCardsCanDoAndDoesWhatItReads) {
    const int players = GetParam();
    StartOnScreen();
    if (players > 2) SeatOpponents(players - 1);
    ASSERT_EQ(Game->NumPlayers, players);
    XKeys({"F2"}, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PlayerCards[6].Id != 0; }, 10000)) << "F2 dealt no hand";

    // The player's clicks in the pop-up, what it showed each time, and the display size after.
    struct Step {
        std::string Chosen;
        std::vector<PopupEntry> Shown;
        int16_t DisplaySize;
    };
    const Step steps[] = {
        {Smaller, {{Up, true}, {Smaller, true}, {Reset, true}}, 2},
        // Small cards: the rows stay down.
        {Up, {{Up, false}, {Larger, true}, {Reset, true}}, 2},
        // Large again: the rows may go up, and from there the display becomes smaller, not larger.
        {Larger, {{Up, false}, {Larger, true}, {Reset, true}}, 0},
        {Up, {{Up, true}, {Smaller, true}, {Reset, true}}, 1},
        {Smaller, {{Down, true}, {Smaller, true}, {Reset, true}}, 2},
    };
    for (const Step& step : steps) {
        const std::string trace = step.Chosen + " to display size " + std::to_string(step.DisplaySize);
        SCOPED_TRACE(trace);
        EXPECT_EQ(XChooseDisplaySize(QString::fromStdString(step.Chosen)), step.Shown);
        ASSERT_EQ(Game->DisplaySize, step.DisplaySize);
        ExpectNoCardCut(trace.c_str());
    }
}

// The drop-down menu the pop-up opens from can close under it (the board laid out anew by a peer's
// message): the pop-up goes with it and nothing is chosen.
TEST(DisplaySizePopup, GoesWithTheWindowItOpensFrom) {
    ZARLE_NEED_PLAYER_SCREEN();
    auto* menuWindow = new QWidget;
    menuWindow->show();
    QTimer::singleShot(300, menuWindow, [menuWindow] {
        if (QApplication::activePopupWidget()) menuWindow->deleteLater();
    });
    const PopupItems items = PopupItemsOf(Popup::DisplaySize, GameState{}, DisplayMenuState{});
    EXPECT_EQ(ShowPopup(items, menuWindow, QPoint(100, 100)), -1);
    QTest::qWait(50);
}

INSTANTIATE_TEST_SUITE_P(Players, DisplaySizeMenu, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Players"; });

} // namespace
} // namespace zarle::test
