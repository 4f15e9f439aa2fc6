/*
 * Drives the board's drawn menus by pointer. MenuWatch and PopupWatch each poll a 20 ms timer for
 * their window to show, then act on it once; this lets a test click inside a menu while the click
 * that opened it has not yet returned. XChooseMenuEntry brings up the strip, arms a MenuWatch and
 * then clicks the title. XMakeDisplaySmaller arms a PopupWatch before that, so the pop-up opened
 * by the entry gets answered. A watch has to be built before the click that opens its window.
 */
#include "tests/support/board/MenuSteps.h"

#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuEntries.h"
#include "board/menus/MenuStrip.h"
#include "board/menus/frmMenu.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PictureBox.h"
#include "rendering/cards/MenuBannerTitles.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace zarle::test {

MenuWatch::MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, &strip, act] {
        frmMenu* window = strip.MenuWindow();
        // The watch waits until the window system reports the window exposed, not just visible, so
        // the click reaches a window that is on screen.
        if (!window || !window->isVisible() || !window->windowHandle()->isExposed()) return;
        // The timer is stopped before `act` runs, so `act` runs only once even if events are
        // processed during it.
        poll_.stop();
        ran_ = true;
        act(*window);
    });
    poll_.start();
}

PopupWatch::PopupWatch(const QString& caption) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, caption] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || !popup->windowHandle() || !popup->windowHandle()->isExposed()) return;
        poll_.stop();
        ran_ = true;
        for (QAction* action : popup->actions())
            if (action->text() == caption) return XClick(*popup, popup->actionGeometry(action).center());
        ADD_FAILURE() << "the pop-up menu has no entry " << caption.toStdString();
        // Closing the unanswered pop-up lets the code waiting on it go on instead of hanging the
        // test.
        popup->close();
    });
    poll_.start();
}

QPoint TitlePoint(FrmZarle& board, int menu) {
    const auto* strip = dynamic_cast<PictureBox*>(board.ControlWidget({Ctl::picPanel, 0}));
    const QSizeF drawn = strip ? strip->Picture().deviceIndependentSize() : QSizeF();
    EXPECT_FALSE(drawn.isEmpty()) << "the strip shows no banner";
    if (drawn.isEmpty()) return {};
    // Menus are numbered from GameMenu, so menu - GameMenu indexes BannerTitles; at() throws for a
    // menu outside that list.
    const art::BannerTitle& title = art::BannerTitles.at(static_cast<size_t>(menu - GameMenu));
    // The artwork's title position is scaled to the shown size: x = MiddleX × shown width /
    // BannerWidth, and likewise y with the banner's height.
    return QPointF(title.MiddleX() * drawn.width() / art::BannerWidth,
                   art::BannerTitleMiddleY * drawn.height() / art::BannerHeight)
        .toPoint();
}

void XChooseMenuEntry(FrmZarle& board, MenuStrip& strip, int menu, int entry) {
    // The pointer goes one pixel below the top edge, at the middle, where it makes the strip show.
    XMoveTo(board, QPoint(board.width() / 2, 1));
    QWidget* panel = board.ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000)) << "the pointer at the top edge shows no strip";
    // The title's click waits in the menu until it closes: the entry is clicked from inside that
    // wait.
    const MenuWatch choose(strip, [entry](frmMenu& window) {
        ListBox& list = *window.List1;
        XClick(*list.viewport(), list.visualItemRect(list.item(entry)).center());
    });
    XClick(*panel, TitlePoint(board, menu));
    EXPECT_TRUE(choose.Ran()) << "no menu opened";
}

void XMakeDisplaySmaller(FrmZarle& board, MenuStrip& strip) {
    // The pop-up watch is armed before the entry is chosen, since the pop-up opens while
    // XChooseMenuEntry is still inside its clicks.
    const PopupWatch smaller("Make Display Smaller");
    XChooseMenuEntry(board, strip, OptionsMenu, DisplaySizeEntry);
    EXPECT_TRUE(smaller.Ran()) << "no display size menu";
}

} // namespace zarle::test
