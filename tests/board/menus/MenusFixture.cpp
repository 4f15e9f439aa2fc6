/*
 * Helpers for the menu tests: SetUp points help calls at a recorder, StartAndDeal leaves seat 1 to
 * play, and OpenMenu presses a title's middle on the shown strip. The steps passed to OpenMenu run
 * from a zero-delay timer queued before the press, so they act on whatever menu window is open by
 * then.
 */
#include "tests/board/menus/MenusFixture.h"

#include "tests/support/board/WindowEvents.h"
#include "platform/controls/ListBox.h"
#include "rendering/cards/MenuBannerTitles.h"

#include <QCoreApplication>
#include <QTimer>

namespace zarle::test {

void MenusTest::SetUp() {
    ProgramFolderTest::SetUp();
    Help = &HelpCalls;
}

void MenusTest::StartAndDeal() {
    ASSERT_EQ(Start("Tester"), StartOutcome::Running);
    Window->Deal();
    ASSERT_EQ(Game->PTurn, 1);
}

void MenusTest::OpenMenu(int menu, const std::function<void(frmMenu*)>& inside) {
    Strip().ShowStrip();
    bool ran = false;
    // ran tells whether the event loop already ran the timer during the press.
    QTimer::singleShot(0, [&] {
        ran = true;
        frmMenu* window = Strip().MenuWindow();
        inside(window);
        // A test that forgot to close the menu must not hang.
        if (Strip().MenuWindow() == window && window) window->Unload();
    });
    // Titles are indexed from GameMenu, so GameMenu takes the first banner title.
    const art::BannerTitle& title = art::BannerTitles.at(static_cast<size_t>(menu - GameMenu));
    Strip().picPanel_MouseDown(static_cast<float>(title.MiddleX()), static_cast<float>(art::BannerTitleMiddleY));
    // No menu opened: the timer still runs once, with nothing to act on.
    if (!ran) QCoreApplication::processEvents();
}

void MenusTest::ClickEntry(frmMenu& menu, int index) {
    ListBox& list = *menu.List1;
    ClickWith(*list.viewport(), Qt::LeftButton, Qt::NoModifier,
              list.visualItemRect(list.item(index)).center());
}

std::vector<std::string> MenusTest::BoxTexts() const {
    std::vector<std::string> texts;
    for (const BoxShown& box : Box.Shown) texts.push_back(box.Text);
    return texts;
}

} // namespace zarle::test
