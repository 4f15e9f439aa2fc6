#include "board/menus/MenuPopups.h"

#include <QMenu>
#include <QPointer>

namespace zarle {

PopupItems PopupItemsOf(Popup popup, const GameState& game, const DisplayMenuState& display) {
    switch (popup) {
    case Popup::Noise: return {{"Full Sound", "Some Sound", "No Sound"}, 0, game.SoundLevel, {}};
    case Popup::DisplaySize:
        // The entries say what they do and offer only what the board can do now: the rows stay down
        // while the cards are small, and a small screen keeps its small cards.
        return {{display.RowsCaption, display.SizeCaption, "Reset Default Window Size"},
                0,
                -1,
                {display.RowsEnabled, display.SizeEnabled}};
    case Popup::ToInternet:
        return {{"Zarle's Site", "ZarleNET Online Gaming Site", "IP Address Check"}, 1, -1, {}};
    }
    return {};
}

int ShowPopup(const PopupItems& items, QWidget* parent, QPoint at) {
    // The window it opens from may go while the pop-up waits (the menu closes as the board is laid
    // out anew): the pop-up then goes with it, and nothing is chosen.
    const QPointer<QMenu> menu = new QMenu(parent);
    for (size_t i = 0; i < items.Captions.size(); ++i) {
        QAction* action = menu->addAction(QString::fromStdString(items.Captions[i]));
        action->setData(items.FirstIndex + static_cast<int>(i));
        action->setEnabled(i >= items.Enabled.size() || items.Enabled[i]);
        if (items.FirstIndex + static_cast<int>(i) == items.DefaultItem) menu->setDefaultAction(action);
    }
    const QAction* chosen = menu->exec(at);
    if (!menu) return -1;
    const int choice = chosen ? chosen->data().toInt() : -1;
    delete menu;
    return choice;
}

} // namespace zarle
