/*
 * Opens, tracks and closes the board's small windows. Each is held in a QPointer, so a window the
 * player closes leaves its pointer null. Close unloads and deletes a window that code closes.
 * CounterUpdate must create the counter before ShowCounter places and shows it. The counter's last
 * place is kept in the start-up state in twips, and PlaceCounter prefers it over searching for a
 * free place.
 */
#include "board/windows/SmallWindows.h"

#include "board/windows/CounterPlace.h"
#include "platform/forms/OnScreen.h"
#include "platform/forms/WindowFrame.h"
#include "platform/screen/ScreenMetrics.h"
#include "platform/units/Twips.h"
#include "board/windows/DisplayStats.h"

#include <QScreen>

#include <cmath>

namespace zarle {

namespace {

// The pointer is cleared before Unload, so any call made while the window unloads finds no window
// to close again.
template <class Window> void Close(QPointer<Window>& window) {
    if (!window) return;
    Window* w = window;
    window = nullptr;
    w->Unload();
    delete w;
}

// A window closed by the player or by code is gone from then on, and deleted soon after.
template <class Window> void ReleaseOnClose(QPointer<Window>& window) {
    // A window the player closes deletes itself. The Unloaded handler clears the member at once;
    // it holds the member by reference, which the destructor's closes keep valid.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &Form::Unloaded, window, [&window] { window = nullptr; });
}

// Pixels of the screen in the twips the settings file keeps places in.
WindowPlace InTwips(QPoint at) {
    // Each coordinate is rounded to the nearest whole unit, both here and in InPixels.
    return {int(std::lround(ToTwips(at.x()))), int(std::lround(ToTwips(at.y())))};
}

QPoint InPixels(const WindowPlace& place) {
    return {int(std::lround(ToPixels(place.Left))), int(std::lround(ToPixels(place.Top)))};
}

} // namespace

SmallWindows::~SmallWindows() {
    Close(tip_);
    Close(counter_);
    for (QPointer<DeckView>& view : deckViews_) Close(view);
}

void SmallWindows::ShowTip() {
    // The tip window is created once and then reused while it stays open.
    if (!tip_) {
        tip_ = new frmTip(p_.Game.AppPath, p_.StartUp.ShowTipsSetting, p_.Help, p_.Pictures, &p_.BoardWindow);
        ReleaseOnClose(tip_);
    }
    tip_->show();
    tip_->raise();
    // Kept above the board as a tool window, which the window manager does not focus by itself:
    // the player's Return and Esc are for the tip.
    tip_->activateWindow();
}

void SmallWindows::ShowTipAtStartUp() {
    if (p_.StartUp.ShowTipsSetting == 1) ShowTip();
}

void SmallWindows::ShowCounter() {
    // After CounterUpdate, counter_ always holds a window. An already visible counter is not
    // moved.
    CounterUpdate();
    if (!counter_->isVisible()) PlaceCounter();
    counter_->show();
    counter_->raise();
}

// Where the player put it, or where it covers nothing of the board as it is now.
void SmallWindows::PlaceCounter() {
    QWidget& board = p_.BoardWindow;
    // A saved place wins outright over any search.
    if (p_.StartUp.Counter) return MoveFrameTo(*counter_, InPixels(*p_.StartUp.Counter));
    const QScreen* screen = board.screen();
    // With no screen known, the window stays where Qt puts it.
    if (!screen) return;
    const QRect frame = WindowFrame(board);
    const QRect inside(board.mapToGlobal(QPoint(0, 0)), board.size());
    std::vector<QRect> avoid = BoardControlsOnScreen(p_.Board.Model(), inside);
    // The strip between the frame's top and the inside holds the title bar; inside.top() - 1 is
    // the strip's last row.
    avoid.emplace_back(frame.topLeft(), QPoint(frame.right(), inside.top() - 1)); // the title bar
    // The counter may not be framed yet, so its frame is estimated from the expected decorations,
    // because FreeCounterPlace works in frame sizes.
    const QSize size = counter_->size().grownBy(ExpectedFrame(*counter_));
    MoveFrameTo(*counter_, FreeCounterPlace(size, frame, avoid, screen->availableGeometry()));
}

void SmallWindows::CounterUpdate() {
    if (!counter_) {
        counter_ = new frmCounter(p_.Game, &p_.BoardWindow);
        ReleaseOnClose(counter_);
        // Each move the player makes is stored in twips, so the next PlaceCounter, or the next
        // start, reopens the counter there.
        WatchPlayerMoves(*counter_, [this](QPoint at) { p_.StartUp.Counter = InTwips(at); });
    }
    counter_->LblGrid->SetCaption(QString::fromStdString(CounterText(p_.Game)));
}

void SmallWindows::DebugShowDeck() {
    // Views the player closed are dropped before the new one is added.
    std::erase_if(deckViews_, [](const QPointer<DeckView>& v) { return v.isNull(); });
    auto* view = new DeckView(p_.Game, p_.Pictures, p_.BoardWindow.size(), &p_.BoardWindow);
    deckViews_.emplace_back(view);
    view->show();
}

DeckView* SmallWindows::LastDeckView() const {
    // Newest first, skipping views that have closed.
    for (auto it = deckViews_.rbegin(); it != deckViews_.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

void SmallWindows::DisplayStats() {
    GameState& g = p_.Game;
    const ScreenMetrics screen = ReadScreenMetrics(&p_.BoardWindow);
    p_.StartUp.TitleBarHeight = static_cast<int16_t>(screen.captionHeight);
    // A zero pixel count falls back to 15 twips per pixel, the ratio at 96 dots per inch. For
    // example, 28800 twips across 1920 pixels gives 15.
    const double tppX = screen.widthPixels > 0 ? double(screen.widthTwips) / screen.widthPixels : 15;
    const double tppY = screen.heightPixels > 0 ? double(screen.heightTwips) / screen.heightPixels : 15;
    const int32_t heightTw = p_.Board.Layout().State().ScreenHeightTw;
    const QSize window = WindowFrame(p_.BoardWindow).size();
    const DisplayFacts facts{TwipsToPixels(g.ScreenTwips, tppX),
                             TwipsToPixels(heightTw, tppY),
                             p_.Profile.BitsPerPixel,
                             g.ScreenTwips,
                             heightTw,
                             !p_.StartUp.LargeFonts,
                             window.width(),
                             window.height(),
                             p_.StartUp.TitleBarHeight};
    g.MsgText = DisplayStatsText(facts);
    g.MsgAnswer = static_cast<int16_t>(p_.Box.MsgBox(g.MsgText, MbInformation, ""));
}

bool SmallWindows::IsLoaded(std::string_view formName) const {
    if (formName == "frmTip") return tip_ != nullptr;
    if (formName == "frmCounter") return counter_ != nullptr;
    if (formName == "frmStdSm") return LastDeckView() != nullptr;
    return false;
}

void SmallWindows::Unload(std::string_view formName) {
    if (formName == "frmTip") Close(tip_);
    if (formName == "frmCounter") Close(counter_);
    if (formName == "frmStdSm")
        for (QPointer<DeckView>& view : deckViews_) Close(view);
}

} // namespace zarle
