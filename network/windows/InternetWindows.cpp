#include "network/windows/InternetWindows.h"

#include "network/scoreswindow/frmScoresNet.h"
#include "network/windows/KeptConnection.h"
#include "network/windows/frmChat.h"

#include <QLineEdit>

namespace zarle {

InternetWindows::InternetWindows(ChatServices services, const ProfileState& profile, QWidget* board,
                                 std::function<void()> readUsers, std::function<QImage()> tablePicture,
                                 std::function<BoardSight()> boardSight)
    : services_(services), profile_(profile), receiver_(services), board_(board),
      readUsers_(std::move(readUsers)), tablePicture_(std::move(tablePicture)),
      boardSight_(std::move(boardSight)) {
    LoadKeptConnection(choices_);
}

InternetWindows::~InternetWindows() {
    delete chat_.data();
    delete scores_.data();
}

bool InternetWindows::Connect(ConnectDialogPorts ports) {
    frmPlayers dialog(std::move(ports), board_);
    dialog.exec();
    if (services_.Game.NetMode != NetModeConnecting) return false;
    KeepConnection(choices_);
    return true;
}

void InternetWindows::ShowChat() {
    if (!chat_)
        chat_ =
            new frmChat(services_, choices_, board_, tablePicture_ ? tablePicture_() : QImage(), boardSight_);
    chat_->show();
    chat_->raise();
    chat_->Text2->setFocus();
}

frmChat* InternetWindows::ChatWindow() const {
    return chat_.data();
}

// The chat window goes with the network game, its log and typing line with it: the next game
// opens a window of its own. The chat sounds installed for the game's personalities were deleted
// with the game: the next game installs its own.
void InternetWindows::SessionChat::SessionEnded() {
    w_.UnloadChat();
    w_.choices_.ChatSoundNames = {};
}

// The window may be the one whose handler ended the game: it goes once that handler is done.
void InternetWindows::UnloadChat() {
    if (frmChat* chat = chat_.data()) {
        chat_ = nullptr;
        services_.Log.Unwatch(chat);
        chat->close();
        chat->deleteLater();
    }
    services_.Log.Set("");
}

bool InternetWindows::SetupPlayers(SetupSession& session, NetSetupHooks hooks) {
    if (chat_) {
        // The network game, and its chat window with it, may end while the setup is open.
        QPointer<frmChat> chat = chat_;
        if (!hooks.ChatSoundsChanged)
            hooks.ChatSoundsChanged = [chat] {
                if (chat) chat->GetSoundList();
            };
        if (!hooks.ChatPhrasesChanged)
            hooks.ChatPhrasesChanged = [chat] {
                if (chat) chat->ShowPhrases();
            };
    }
    frmMultiNET dialog(session, choices_, std::move(hooks), board_);
    dialog.exec();
    return !dialog.DialogCancelled();
}

void InternetWindows::ShowScores() {
    if (!scores_) scores_ = new frmScoresNet(services_.Game, profile_, services_.Box, readUsers_, board_);
    scores_->show();
    scores_->raise();
}

NetScoreUpdate InternetWindows::ScoresNet(std::string_view winnerName) {
    // A listing never shows a file being rewritten.
    if (scores_) scores_->close();
    const auto done = Scores_Net(services_.Game, services_.Box, winnerName, choices_.NetScoreFile);
    if (done.NewDefaultFile && readUsers_) readUsers_();
    return done;
}

} // namespace zarle
