#pragma once
// The drawn menus of the running board as a player uses them, by real X pointer and clicks: the
// pointer brought to the board's top edge shows the strip, a click on a title opens its menu, a
// click on an entry chooses it; an entry that opens a pop-up menu is answered by a click on the
// pop-up's entry.

#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

namespace zarle {
class FrmZarle;
class MenuStrip;
class frmMenu;
} // namespace zarle

namespace zarle::test {

// While alive, runs `act` from inside the wait of the next menu of `strip` to open, once it shows.
class MenuWatch {
  public:
    MenuWatch(MenuStrip& strip, std::function<void(frmMenu&)> act);
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// While alive, clicks the entry captioned `caption` of the next pop-up menu to open.
class PopupWatch {
  public:
    explicit PopupWatch(const QString& caption);
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

// Entries of the menus the tests choose, by their place in the menu's list.
inline constexpr int RulesEntry = 4;          // Game
inline constexpr int OpponentsSetupEntry = 5; // Game
inline constexpr int AddBackgroundEntry = 6;  // Options
inline constexpr int DisplaySizeEntry = 7;    // Options
inline constexpr int InternetScoresEntry = 1; // Internet
inline constexpr int DailyTipsEntry = 1;      // Help

// The middle of the title of `menu` (GameMenu..HelpMenu) as the strip draws it, in the strip's
// pixels: where the artwork paints the title on the banner, at the size the strip shows the banner.
QPoint TitlePoint(FrmZarle& board, int menu);

// Shows the strip with the pointer, clicks the title of `menu` (GameMenu..HelpMenu), then entry
// `entry` of the menu that opens. Returns once the menu has closed and its command has run.
void XChooseMenuEntry(FrmZarle& board, MenuStrip& strip, int menu, int entry);
// Options, Display Size, Make Display Smaller, by the pointer.
void XMakeDisplaySmaller(FrmZarle& board, MenuStrip& strip);

} // namespace zarle::test
