/*
 * Turns pointer events into the strip's showing, hiding and menus. The constructor wires the board
 * form's mouse events, the program losing focus and held input. eventFilter wires strip controls
 * as they appear and closes the menu when the panel hides. A press on a title goes through TitleAt
 * to OpenMenu. OpenMenu builds a frmMenu, places it and runs a nested event loop until the window
 * unloads. Entries are vetted by Pick, which may show a pop-up through choose_, and the chosen
 * command runs only after the loop ends. menu_ marks the open menu: UnloadMenu clears it, and
 * OpenMenu's handler clears it only while it still names its own window.
 */
#include "board/menus/MenuStrip.h"

#include "platform/forms/WindowFrame.h"
#include "rendering/cards/CardArt.h"
#include "rendering/cards/CardArtPaths.h"
#include "rendering/cards/MenuBannerTitles.h"
#include "board/FrmZarle.h"
#include "platform/controls/ListBox.h"
#include "platform/wait/UserInputGate.h"

#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace zarle {

namespace {

// Sound resource ids handed to the sound port.
constexpr int TitleClickSound = 107;
constexpr int StripHoverSound = 106;
// In board pixels: a pointer above this line shows the strip.
constexpr float TopEdgePx = 5;
// In the strip's pixels: a move left of this margin or above the top margin closes an open menu.
constexpr float StripLeftMarginPx = 10;
constexpr float StripTopMarginPx = 23;
// How often OpenMenu checks StopWait while its menu waits.
constexpr int ClosingCheckMs = 50;
constexpr int MessageLines = 7;

// Where each menu opens, in twips right of the board window's left edge.
int MenuOffsetTwips(int menu, bool largeFonts, int skin) {
    // Any menu other than Game, Options or Internet, which is Help, takes the default offset.
    switch (menu) {
    case GameMenu: return skin == 0 ? 400 : 600;
    case OptionsMenu: return largeFonts ? 2200 : 2850;
    case InternetMenu: return largeFonts ? 4100 : 5200;
    default: return largeFonts ? 6000 : 7550;
    }
}

// Divides MenuOffsetTwips, e.g. Options with normal fonts: 2850 / 15 = 190 pixels right of the
// frame's left edge.
constexpr int TwipsPerBoardPixel = 15;

// What a menu press finally chose.
struct MenuOutcome {
    // Set only when Pick accepted the entry; Choice stays 0 unless a pop-up gave one.
    bool Chosen = false;
    int Item = -1;
    int Choice = 0;
};

} // namespace

MenuStrip::MenuStrip(MenuStripParts parts) : p_(parts) {
    // The pop-up's parent is the open menu window when there is one, so the pop-up goes with that
    // window.
    choose_ = [this](Popup, const PopupItems& items) {
        return ShowPopup(items, menu_ ? static_cast<QWidget*>(menu_) : &p_.Form, QCursor::pos());
    };
    // The form's ChildPolished events let controls created later be wired too.
    p_.Form.installEventFilter(this);
    connect(&p_.Form.Events(), &ControlEvents::MouseMove, this, [this](MouseArgs a) { Form_MouseMove(a.y); });
    connect(&p_.Form.Events(), &ControlEvents::MouseDown, this, [this] { Form_MouseDown(); });
    // A click in another program closes the menu as a click on the board does.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive) UnloadMenu();
    });
    UserInputGate::WatchHeldPointer(*this, [this](QWindow& window, QPoint at) {
        // Only the board's own window counts, and the point is mapped from that window's
        // coordinates to the screen.
        if (&window == p_.Form.window()->windowHandle()) HeldPointerAt(window.mapToGlobal(at));
    });
    AttachControls();
}

MenuStrip::~MenuStrip() {
    p_.Form.removeEventFilter(this);
    UnloadMenu();
}

// The strip's controls come and go with the layout: each is wired once it is polished. Whoever
// hides the strip closes its menu with it.
bool MenuStrip::eventFilter(QObject* watched, QEvent* event) {
    // AttachControls may run many times; Attach skips widgets it already wired.
    if (watched == &p_.Form && event->type() == QEvent::ChildPolished) AttachControls();
    // Resetting the flag makes the next hover over the shown strip play its sound again.
    if (event->type() == QEvent::Hide && watched == p_.Form.ControlWidget({Ctl::picPanel, 0})) {
        panelSoundPlayed_ = false;
        UnloadMenu();
    }
    // Events are only watched, never consumed.
    return QObject::eventFilter(watched, event);
}

void MenuStrip::AttachControls() {
    // Drops entries whose widgets were destroyed, so the list holds only live controls.
    std::erase_if(attached_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    for (const ControlId id : {ControlId{Ctl::picPanel, 0}, ControlId{Ctl::imgMenu, 0}})
        if (QWidget* w = p_.Form.ControlWidget(id)) Attach(id, w);
    for (int line = 0; line < MessageLines; ++line)
        if (QWidget* w = p_.Form.ControlWidget({Ctl::Label9, line})) Attach({Ctl::Label9, line}, w);
}

void MenuStrip::Attach(ControlId id, QWidget* widget) {
    // Without this check a widget met twice would get its handlers connected twice, and each event
    // would run them twice.
    if (std::find(attached_.begin(), attached_.end(), widget) != attached_.end()) return;
    ControlEvents* found = nullptr;
    // Only these control types carry ControlEvents; any other widget is left unrecorded, so a
    // later pass tries it again.
    if (auto* control = dynamic_cast<VbControl<QWidget>*>(widget)) found = &control->Events();
    if (auto* label = dynamic_cast<VbControl<QLabel>*>(widget)) found = &label->Events();
    if (!found) return;
    attached_.emplace_back(widget);
    ControlEvents& events = *found;
    switch (id.family) {
    case Ctl::picPanel:
        // Lets eventFilter see the panel's Hide event.
        widget->installEventFilter(this);
        connect(&events, &ControlEvents::MouseMove, this,
                [this](MouseArgs a) { picPanel_MouseMove(a.x, a.y); });
        connect(&events, &ControlEvents::MouseDown, this,
                [this](MouseArgs a) { picPanel_MouseDown(a.x, a.y); });
        break;
    case Ctl::imgMenu:
        connect(&events, &ControlEvents::MouseMove, this, [this] { imgMenu_MouseMove(); });
        break;
    // Label9 message lines act like a press on the board.
    default: connect(&events, &ControlEvents::MouseDown, this, [this] { Form_MouseDown(); }); break;
    }
}

bool MenuStrip::StripShown() const {
    // Reads the model's visibility, not the widget's.
    return p_.Board.Model().Get(Ctl::picPanel).Visible;
}

void MenuStrip::ShowStrip() {
    if (p_.Game.GameEnding) return;
    // Brought to the front each time, even when already shown.
    p_.Board.BringToFront({Ctl::picPanel, 0});
    if (!StripShown()) p_.Board.SetVisible({Ctl::picPanel, 0}, true);
    // At once, also while a card flies.
    p_.Board.Present();
}

void MenuStrip::HideStrip() {
    // Returning early keeps an already hidden strip from closing the menu or resetting the sound
    // flag.
    if (!StripShown()) return;
    p_.Board.SetVisible({Ctl::picPanel, 0}, false);
    UnloadMenu();
    panelSoundPlayed_ = false;
}

void MenuStrip::UnloadMenu() {
    // menu_ is cleared before Unload, so OpenMenu's Unloaded handler finds another value and
    // leaves menu_ alone.
    frmMenu* window = menu_;
    menu_ = nullptr;
    if (window) window->Unload();
}

void MenuStrip::imgMenu_MouseMove() {
    ShowStrip();
}

void MenuStrip::HeldPointerAt(QPoint global) {
    const QWidget* tab = p_.Form.ControlWidget({Ctl::imgMenu, 0});
    const bool onTab = tab && tab->isVisible() && tab->rect().contains(tab->mapFromGlobal(global));
    const QPoint inForm = p_.Form.mapFromGlobal(global);
    if (onTab || (p_.Form.rect().contains(inForm) && inForm.y() < TopEdgePx)) ShowStrip();
}

void MenuStrip::Form_MouseMove(float y) {
    if (y < TopEdgePx) ShowStrip();
}

// The board and its message lines: a press stops the card flow and puts the strip away.
void MenuStrip::Form_MouseDown() {
    if (!p_.Game.FlowStop) p_.Game.FlowStop = true;
    HideStrip();
}

void MenuStrip::picPanel_MouseMove(float x, float y) {
    if (!panelSoundPlayed_) {
        PlayStripSound(StripHoverSound);
        panelSoundPlayed_ = true;
    }
    // E.g. a move at y = 10 lies above the 23-pixel margin and closes the open menu.
    if ((x < StripLeftMarginPx || y < StripTopMarginPx) && MenuPanelOpen()) UnloadMenu();
}

// The titles lie where the banner's artwork paints them: the strip shows it at its own size.
int MenuStrip::TitleAt(float x, float y) {
    // The +1 makes the bottom and right edges inclusive for fractional points, e.g. x = Right +
    // 0.5 still hits.
    if (y < art::BannerTitleTop || y >= art::BannerTitleBottom + 1) return 0;
    for (size_t i = 0; i < art::BannerTitles.size(); ++i)
        if (x >= art::BannerTitles[i].Left && x < art::BannerTitles[i].Right + 1) return GameMenu + static_cast<int>(i);
    return 0;
}

void MenuStrip::picPanel_MouseDown(float x, float y) {
    const int menu = TitleAt(x, y);
    if (menu == 0) {
        UnloadMenu();
        return;
    }
    PlayStripSound(TitleClickSound);
    // A click on a title while a menu is open replaces that menu.
    UnloadMenu();
    if (menu == GameMenu && p_.GameRefused()) return;
    if (menu == InternetMenu && p_.Game.PTurn > 1 && p_.Game.NetMode == 0) return;
    OpenMenu(menu);
}

void MenuStrip::OpenMenu(int menu) {
    GameState& g = p_.Game;
    // Shared by this function and the window's callback, so the result stays valid whichever is
    // released first.
    auto outcome = std::make_shared<MenuOutcome>();
    const int skin = p_.Profile.BackgroundIdx == 1 ? 1 : 0;
    auto* window =
        new frmMenu(QPixmap::fromImage(LoadCardArt(art::MenuTitle(skin))), [this, menu, outcome](int item) {
            int choice = 0;
            if (!Pick(menu, item, choice)) return false;
            *outcome = {true, item, choice};
            return true;
        });
    // Indexed by menu 1 to 4; slot 0 is never shown.
    const char* titles[] = {"", "Game", "Options", "Internet", "Help"};
    window->setWindowTitle(QString(titles[menu]) + " menu");
    menu_ = window;
    menuNo_ = menu;
    // The entries reflect the game's conditions at the moment the menu opens.
    window->LoadList(MenuEntries(menu, ConditionsNow()));
    PlaceMenu(*window, menu);

    QEventLoop loop;
    connect(window, &Form::Unloaded, &loop, [this, window, &loop] {
        // A title pressed during this wait may already have opened another menu in menu_, which
        // must be kept.
        if (menu_ == window) menu_ = nullptr;
        loop.quit();
    });
    // A close of the program asked for meanwhile ends the wait too.
    QTimer closing;
    closing.setInterval(ClosingCheckMs);
    connect(&closing, &QTimer::timeout, this, [this, &g] {
        if (g.StopWait) UnloadMenu();
    });
    window->show();
    closing.start();
    // If the window unloaded before this point, the quit already happened and exec would wait with
    // nothing left to end it.
    if (menu_ == window) loop.exec();
    closing.stop();

    // The command runs only once the window is gone, and not while the program is closing.
    if (outcome->Chosen && !g.StopWait) p_.Dispatch(menu, outcome->Item, outcome->Choice);
    menuNo_ = 0;
    // The player chose Exit or closed the program meanwhile.
    if (g.StopWait) p_.Form.close();
}

void MenuStrip::PlaceMenu(frmMenu& window, int menu) {
    // The left edge is measured from the outer frame; the top edge from the client area, just
    // below the panel.
    const QRect frame = WindowFrame(p_.Form);
    const QPoint client = p_.Form.mapToGlobal(QPoint(0, 0));
    const Control& panel = p_.Board.Model().Get(Ctl::picPanel);
    const int skin = p_.Profile.BackgroundIdx == 1 ? 1 : 0;
    const int left = frame.left() + MenuOffsetTwips(menu, p_.LargeFonts, skin) / TwipsPerBoardPixel;
    const int top = client.y() + static_cast<int>(ToPixels(panel.Top + panel.Height));
    window.move(left, top);
}

MenuConditions MenuStrip::ConditionsNow() const {
    const GameState& g = p_.Game;
    return {g.NetMode, g.IsHost, g.PeekOn, p_.Board.Model().Get(Ctl::StatusBar1).Visible};
}

bool MenuStrip::Pick(int menu, int item, int& choice) {
    GameState& g = p_.Game;
    const auto itemsOf = [&](Popup popup) {
        return PopupItemsOf(popup, g, p_.Board.Layout().State().DisplayMenu);
    };
    // Options entry 1 is accepted only when the level changes, so dismissing the pop-up or picking
    // the same level keeps the menu open.
    if (menu == OptionsMenu && item == 1) {
        const int before = g.SoundLevel;
        const int chosen = choose_(Popup::Noise, itemsOf(Popup::Noise));
        if (chosen >= 0) g.SoundLevel = static_cast<int16_t>(chosen);
        return g.SoundLevel != before;
    }
    if (menu == OptionsMenu && item == 7) {
        // Any pop-up item counts, including 0; -1 means dismissed.
        choice = choose_(Popup::DisplaySize, itemsOf(Popup::DisplaySize));
        return choice >= 0;
    }
    if (menu == HelpMenu && item == 6) {
        choice = choose_(Popup::ToInternet, itemsOf(Popup::ToInternet));
        // The ToInternet items start at 1, so any pick counts and a dismissal (-1) keeps the menu
        // open.
        return choice > 0;
    }
    // Every other entry is chosen at once.
    return true;
}

void MenuStrip::PlayStripSound(int id) {
    // Played asynchronously, so the pointer handling goes on without waiting for the sound.
    p_.Sound.PlayResource(id, SoundPlay::Async);
}

} // namespace zarle
