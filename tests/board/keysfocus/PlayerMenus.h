#pragma once
// The drawn menus as a player uses them on the virtual screen: the pointer brought to the
// board's top edge shows the strip, a click on a title opens its menu, a click on an entry
// chooses it.

#include <QPoint>

class QWidget;

namespace zarle {
class FrmZarle;
class MenuStrip;
} // namespace zarle

namespace zarle::test {

// Moves the real pointer to a point of `widget`, then lets the application take the move.
void XMoveTo(QWidget& widget, QPoint at, int settleMs = 150);

// Shows the strip with the pointer, clicks the title of `menu` (GameMenu..HelpMenu), then entry
// `entry` of the menu that opens. Returns once the menu has closed and its command has run.
void XChooseMenuEntry(FrmZarle& board, MenuStrip& strip, int menu, int entry);

} // namespace zarle::test
