/*
 * Connects the engine's wait and message-box ports to the platform helpers: waits and event
 * pumping go to the shared Wait and DoEvents, input holds go to UserInputGate, and each box call
 * converts its UTF-8 text and title to QString before calling MsgBox, MsgBoxNotice or MsgBoxAsk.
 */
#include "board/BoardServices.h"

#include "platform/dialogs/MsgBox.h"
#include "platform/wait/UserInputGate.h"
#include "platform/wait/Wait.h"

#include <QApplication>
#include <QInputDialog>
#include <QTime>

namespace zarle {

void BoardWaiter::Wait(float seconds) {
    // The stop and no-events flags are read from the game state at each call.
    zarle::Wait(seconds, WaitFlags::Watching(game_.StopWait, game_.NoDoEvents));
}

void BoardWaiter::DoEvents() {
    zarle::DoEvents();
}

void BoardWaiter::HoldInput() {
    UserInputGate::Hold();
}

void BoardWaiter::ReleaseInput() {
    UserInputGate::Release();
}

int BoardMessageBox::MsgBox(std::string_view text, int style, std::string_view title) {
    return zarle::MsgBox(QString::fromStdString(std::string(text)), style,
                         QString::fromStdString(std::string(title)));
}

void BoardMessageBox::Notice(std::string_view text, int style, std::string_view title,
                             std::function<void()> closed) {
    MsgBoxNotice(QString::fromStdString(std::string(text)), style, QString::fromStdString(std::string(title)),
                 std::move(closed));
}

void BoardMessageBox::Ask(std::string_view text, int style, std::string_view title,
                          std::function<void(int)> answered) {
    MsgBoxAsk(QString::fromStdString(std::string(text)), style, QString::fromStdString(std::string(title)),
              std::move(answered));
}

std::string BoardMessageBox::InputBox(std::string_view prompt, std::string_view title) {
    // Parented to the active window; a cancelled dialog gives an empty string.
    return QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(std::string(title)),
                                 QString::fromStdString(std::string(prompt)))
        .toStdString();
}

// The time of day to the millisecond, so that two quick starts deal apart.
uint32_t ClockSeed() {
    // Ranges from 0 to 86399999 and repeats each day.
    return static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
}

} // namespace zarle
