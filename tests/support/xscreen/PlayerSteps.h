#pragma once
// A test program whose windows open on a virtual X screen with a window manager, driven by real X
// keys and clicks (xdotool), as a player's would be: the window manager decides focus and frames.
// Register the environment once per test program; cases skip with the reason where the screen or
// xdotool cannot run.

#include "tests/support/xscreen/VirtualScreen.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include <QWidget>

namespace zarle::test {

// Starts the screen before the application, which then opens on it, with a settings folder of
// the program's own, so test programs neither share settings with each other nor with the user.
// The screen is 1280x1024, or the size that the names of the cases to run ask for, as "1366x768"
// in a case's name does: CTest runs each case alone, on a screen of the size it names.
class PlayerStepsEnvironment : public ::testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;
    // Empty when the screen, its window manager and xdotool are there and the running case has
    // the screen size it names; otherwise why not.
    static QString Failure();
    static const QString& Display();
    static QSize ScreenSize();

  private:
    int argc_ = 1;
    char name_[16] = "player_steps";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
    QTemporaryDir settings_;
};

// In a case's SetUp: GTEST_SKIP()s where the screen cannot be had.
#define ZARLE_NEED_PLAYER_SCREEN()                                                                    \
    if (!::zarle::test::PlayerStepsEnvironment::Failure().isEmpty())                                  \
    GTEST_SKIP() << "No virtual screen for the case: "                                               \
                 << ::zarle::test::PlayerStepsEnvironment::Failure().toStdString()

// Real X input, sent by xdotool to whatever window has the X focus (keys) or lies under the
// pointer (clicks), then the application's events run for `settleMs`.
// Keys are xdotool key names: "Return", "Escape", "F2", "ctrl+s", "KP_Add".
void XKeys(const QStringList& keys, int settleMs = 150);
void XType(const QString& text, int settleMs = 150);
// Tab pressed until the application's focus is on a widget `wanted` takes, as a player goes round
// a window's controls; false when 30 presses never came to one.
bool XTabTo(const std::function<bool(QWidget*)>& wanted);
bool XTabTo(std::initializer_list<const QWidget*> anyOf);
// Keys pressed by their keycodes alone, with Num Lock on, as a real keyboard's keypad sends its
// digits (xdotool would press Num Lock around each, which the board takes as a key of its own).
void XKeypadKeys(const QStringList& keys, int settleMs = 300);
// A click at a point of `widget` (its centre unless given), in screen coordinates.
void XClick(QWidget& widget, QPoint at = QPoint(-1, -1), int button = 1, int settleMs = 150);
void XDoubleClick(QWidget& widget, QPoint at = QPoint(-1, -1), int settleMs = 150);
// The pointer to a point of `widget`, with no click.
void XMoveTo(QWidget& widget, QPoint at, int settleMs = 150);
// Asks the window manager to make `window`'s inside `size`, as the player's drag of its edge does,
// and waits until the window has taken the size the window manager gave it.
void XResize(QWidget& window, QSize size);
// The left button held down at `from` and let go at `to`, screen points, as a player drags a
// window by its title bar.
void XDrag(QPoint from, QPoint to, int settleMs = 300);
// The top-level window named `objectName` that shows, if any.
QWidget* ShownWindow(const char* objectName);
// Waits for the top-level window named `objectName` to show, then closes it by `key` as a player
// does: a click on it first when the window manager left the focus elsewhere.
void XCloseShownWindow(const char* objectName, const QString& key = QStringLiteral("Escape"));
// The window that has the X input focus now, as the window manager gave it; nullptr when it is
// none of the application's.
QWidget* XFocusedWindow();
// Once Help was pressed in `opener`: waits for the manual to show with the keys, closes it by Esc
// as a player does, and waits for `opener` to have the keys again.
void XThroughTheManual(QWidget& opener);
// Waits until `window` shows on the screen and the window manager has left it in place, framed
// or not; its frame then. Not by its frame: the frame's size can reach the application late on a
// busy machine.
QRect Settled(QWidget& window);
// Waits until the window manager has framed `window` and left it in place; its frame then.
QRect FramedAndSettled(QWidget& window, int timeoutMs = 8000);
// A player's drag of a framed window by its title bar until the frame's top-left stands at `at`;
// the frame once the window manager has left it in place.
QRect XDragFrameTo(QWidget& window, QPoint at);
// The application's X windows as the window manager stacks them, lowest first.
std::vector<unsigned long> XStackingOrder();
// Whether the window manager shows `upper` above `lower` (false when either is not stacked).
bool XStackedAbove(const QWidget& upper, const QWidget& lower);

// What a window kept on top (`kept`) went through while `open` showed a window that waits for an
// answer, which the player then gave by `answerKey`.
struct KeptOnTopThroughAnswer {
    bool Asked = false;           // the waiting window showed, and the answer closed it
    bool UnderTheAsking = false;  // the waiting window lay over `kept` while it was open
    bool BackOverBoard = false;   // `kept` lay over `board` again after the answer
    QRect Before, After;          // `kept`'s frame before and after
    bool SameWindow = false;      // `kept` is the same X window after as before
};
KeptOnTopThroughAnswer XThroughAnAnswer(QWidget& kept, QWidget& board, const std::function<void()>& open,
                                        const QString& answerKey);

// How long a modal window may stay open once the steps meant for it are done.
inline constexpr int ModalStepsMs = 15000;

// While alive, runs `act` from inside the wait of the next modal window of type Dialog, once it
// is settled on the screen; the command that opened it returns after it closed.
template <class Dialog> class ModalWatch {
  public:
    explicit ModalWatch(std::function<void(Dialog&)> act) {
        poll_.setInterval(20);
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll_.stop();
            Settled(*dialog);
            ran_ = true;
            const QPointer<Dialog> shown(dialog);
            act(*dialog);
            // Steps that leave the window open fail the case instead of holding it for ever.
            if (!QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, ModalStepsMs)) {
                ADD_FAILURE() << shown->metaObject()->className() << " stayed open after the steps";
                shown->close();
            }
        });
        poll_.start();
    }
    bool Ran() const { return ran_; }

  private:
    QTimer poll_;
    bool ran_ = false;
};

} // namespace zarle::test
