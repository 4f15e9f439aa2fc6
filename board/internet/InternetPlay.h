#pragma once
// Internet play in the running program: the session that sends, waits and dispatches, the
// internet windows beside the board, and the Internet menu's commands. It is the network port the
// engine, the opponents and the saved games talk to; without a network game every call is the
// session's quiet one.

#include "board/commands/InternetCommands.h"
#include "network/chat/BoardChatView.h"
#include "network/session/EngineSessionGame.h"
#include "network/session/InternetSession.h"
#include "network/session/SessionNetwork.h"
#include "network/windows/InternetWindows.h"
#include "network/windows/SessionChatLink.h"

#include "base/records/SavedGameRecord.h"

#include <functional>
#include <optional>

class QWidget;

namespace zarle {

class ComputerPlayer;
class Engine;

// What internet play reaches of the board window, by name.
struct InternetBoardHooks {
    std::function<void(std::string_view keyword)> ShowHelp; // the manual at a topic
    std::function<bool(std::string_view path)> ChatPicture; // into the board's chat picture
    std::function<void()> AvatarSlap;
    std::function<void()> ShowPlayerName;
    std::function<void()> SetupOpponents; // the opponents setup, which shows the internet one
    std::function<void()> ReadUsers;
    std::function<void()> ShowRules;
    // The opponent seats back from the player's profile; the table and the game stay as they are.
    std::function<void()> RestoreProfileSeats;
    // The status bar and the wild-card counts name the local opponents again.
    std::function<void()> LocalOpponentsShown;
    std::function<QImage()> TablePicture;  // the chat window's backdrop
    std::function<BoardSight()> ChatSight; // what the board shows where, for the chat to keep clear of
    // The game on the board as its record, when there is one, and that game put back.
    std::function<std::optional<SavedGameRecord>()> GameOnBoard;
    std::function<void(const SavedGameRecord&)> TakeBackGame;
};

struct InternetPlayParts {
    GameState& Game;
    ProfileState& Profile;
    BoardPort& Board;
    SoundPort& Sound;
    WaitPort& Waiter;
    MessageBoxPort& Box;
    Engine& TheEngine;
    ComputerPlayer& Opponents;
    QWidget* Window;
    // The session's hooks into the board: layout, captions, the save of an ended game, the beep.
    // The local opponents and the local game are internet play's own to bring back.
    BoardHooks SessionHooks;
    InternetBoardHooks Hooks;
};

class InternetPlay final : public SessionNetwork, public RemoteSeatPort, public InternetCommands {
  public:
    explicit InternetPlay(InternetPlayParts parts);
    ~InternetPlay() override;

    InternetSession& Session() { return session_; }
    InternetWindows& Windows() { return windows_; }
    // The internet players setup inside the opponents setup; true when it was cancelled.
    bool SetupPlayersWindow(SetupSession& session);

    // InternetCommands.
    void SetupInternet() override;
    void ShowScores() override;
    void SetupPlayers() override;
    void ChatOffTop() override;
    void SendPeekNotice(std::string_view chatText, bool peekOn) override;

    // NetworkPort: the session's, but the score files and the chat's send button are the windows'.
    void Scores_Net(std::string_view winnerName) override { windows_.ScoresNet(winnerName); }
    void EnableChatSend(bool enable) override;

    // RemoteSeatPort: a remote player's seat is played by the session.
    void PlayRemoteTurns() override { session_.PlayRemoteTurns(); }
    int SocketIndexOfSeat(int netSeat) override { return session_.SocketIndexOfSeat(netSeat); }

  private:
    // The player's table at home as the network game found it: the opponents, their seats, and the
    // game on the board, which the connect dialog clears.
    struct LocalTable {
        int16_t NumPlayers = 2;
        int16_t NumCenters = 3;
        std::array<OpponentSlot, 4> Seats{};
        std::optional<SavedGameRecord> Game;
    };

    BoardHooks SessionHooks();
    void KeepLocalTable();
    // The network game has ended: the local opponents sit at the table they had.
    void BackToLocalTable();
    // Nothing of a network game was dealt here: the local game comes back too.
    void TakeBackLocalGame();

    class HelpRelay final : public HelpPort {
      public:
        explicit HelpRelay(std::function<void(std::string_view)> show) : show_(std::move(show)) {}
        void ShowHelp(std::string_view keyword) override {
            if (show_) show_(keyword);
        }

      private:
        std::function<void(std::string_view)> show_;
    };

    InternetPlayParts parts_;
    LocalTable local_;
    HelpRelay help_;
    NoInternetCommands offline_; // the refusals while no network game is on
    EngineSessionGame sessionGame_;
    // The exchange with the peers, kept by the session and its chat.
    SessionState exchange_;
    BoardChatView chatView_;
    ChatLog chatLog_;
    SessionChatLink chatLink_;
    InternetWindows windows_;
    InternetSession session_;
};

} // namespace zarle
