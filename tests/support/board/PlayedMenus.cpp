#include "tests/support/board/PlayedMenus.h"

#include "tests/support/xscreen/PlayerSteps.h"

#include "board/FrmZarle.h"
#include "board/menus/MenuStrip.h"
#include "platform/controls/ListBox.h"

#include <QMenu>
#include <QTest>
#include <QWindow>

namespace zarle::test {

namespace {

// A point inside each title of the strip, in the strip's pixels.
constexpr QPoint TitlePoints[] = {{}, {100, 40}, {260, 40}, {420, 40}, {570, 40}};

} // namespace

// Not by its frame: the frame's size can reach the application late on a busy machine.
void Settled(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << window.objectName().toStdString() << " never showed";
    for (int settle = 0; settle < 10; ++settle) {
        const QRect seen = window.geometry();
        QTest::qWait(150);
        if (seen == window.geometry()) return;
    }
}

MenuWatch::MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, &strip, act] {
        frmMenu* window = strip.MenuWindow();
        if (!window || !window->isVisible() || !window->windowHandle()->isExposed()) return;
        poll_.stop();
        ran_ = true;
        act(*window);
    });
    poll_.start();
}

PopupWatch::PopupWatch(const QString& caption) {
    poll_.setInterval(20);
    QObject::connect(&poll_, &QTimer::timeout, [this, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || !menu->windowHandle()->isExposed()) return;
        for (QAction* action : menu->actions()) {
            if (action->text() != caption) continue;
            poll_.stop();
            ran_ = true;
            XClick(*menu, menu->actionGeometry(action).center());
            return;
        }
    });
    poll_.start();
}

QPoint TitlePoint(int menu) {
    return TitlePoints[menu];
}

void XChooseMenuEntry(GameWindow& window, int menu, int entry) {
    auto& form = static_cast<FrmZarle&>(window.Surface());
    MenuStrip& strip = window.Commands().Strip();
    XMoveTo(form, QPoint(form.width() / 2, 1));
    QWidget* panel = form.ControlWidget({Ctl::picPanel, 0});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 3000)) << "the pointer at the top edge shows no strip";
    // The title's click waits in the menu until it closes: the entry is clicked from inside that
    // wait.
    const MenuWatch choose(strip, [entry](frmMenu& menuWindow) {
        ListBox& list = *menuWindow.List1;
        XClick(*list.viewport(), list.visualItemRect(list.item(entry)).center());
    });
    XClick(*panel, TitlePoint(menu));
    EXPECT_TRUE(choose.Ran()) << "no menu opened";
}

} // namespace zarle::test
