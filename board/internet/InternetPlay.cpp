#include "board/internet/InternetPlay.h"

#include "network/windows/frmChat.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace zarle {

InternetPlay::InternetPlay(InternetPlayParts parts)
    : SessionNetwork(session_), parts_(std::move(parts)), help_(parts_.Hooks.ShowHelp),
      offline_(parts_.Game, parts_.Box), sessionGame_(parts_.TheEngine, parts_.Opponents, SessionHooks()),
      chatView_(parts_.Board, BoardChatHooks{.LoadChatPicture = parts_.Hooks.ChatPicture,
                                             .AvatarSlap = parts_.Hooks.AvatarSlap,
                                             // The session asks when the quitting side's goodbye arrives.
                                             .AskSaveEndedGame = {}}),
      chatLink_(parts_.Game, session_),
      windows_(ChatServices{parts_.Game, exchange_, chatLink_, chatLog_, chatView_, parts_.Sound,
                            parts_.Waiter, parts_.Box},
               parts_.Profile, parts_.Window, parts_.Hooks.ReadUsers, parts_.Hooks.TablePicture,
               parts_.Hooks.ChatSight),
      session_(SessionPorts{parts_.Game, parts_.Profile, exchange_, parts_.Board, parts_.Box, parts_.Sound,
                            parts_.Waiter, windows_.Chat(), sessionGame_}) {}

BoardHooks InternetPlay::SessionHooks() {
    BoardHooks hooks = parts_.SessionHooks;
    hooks.RestoreLocalOpponents = [this] { BackToLocalTable(); };
    hooks.TakeBackLocalGame = [this] { TakeBackLocalGame(); };
    return hooks;
}

InternetPlay::~InternetPlay() = default;

// F11: hosts or joins a network game through the connect dialog, or ends the one under way once
// the player says so: a stray key must not end the game for everybody at the table. A connection
// still being made is given up at once.
void InternetPlay::SetupInternet() {
    GameState& s = parts_.Game;
    if (s.NetMode != 0) {
        if (s.NetMode != NetModeConnecting &&
            parts_.Box.MsgBox("Do you want to end this ZarleNET Online Game?", MbYesNo,
                              "TERMINATE ZarleNET Connection") != AnswerYes)
            return;
        session_.Leave();
        return;
    }
    KeepLocalTable();
    ConnectDialogPorts ports{s, windows_.Choices(), parts_.Box, help_, windows_.Log(),
                             [this] { sessionGame_.ClearBoard(); }, parts_.Hooks.ShowPlayerName,
                             // Cancelled: the local game goes on at its own table.
                             parts_.Hooks.RestoreProfileSeats};
    if (!windows_.Connect(std::move(ports))) return;
    // The board's picture is the last chat line's in a network game: a face the player called up at
    // home would read as a peer's.
    parts_.Board.SetVisible({Ctl::imgIcon, 0}, false);
    windows_.ShowChat();
    const auto& choices = windows_.Choices();
    if (s.IsHost == 1)
        session_.BeginHost(choices.NetPort);
    else
        session_.BeginJoin(choices.HostIP, choices.NetPort);
}

void InternetPlay::KeepLocalTable() {
    const GameState& s = parts_.Game;
    local_ = LocalTable{s.NumPlayers, s.NumCenters, parts_.Profile.PlayerRec.Seats,
                        parts_.Hooks.GameOnBoard ? parts_.Hooks.GameOnBoard() : std::nullopt};
}

void InternetPlay::BackToLocalTable() {
    GameState& s = parts_.Game;
    parts_.Profile.PlayerRec.Seats = local_.Seats;
    const int players = s.NumPlayers, centers = s.NumCenters;
    s.NumPlayers = local_.NumPlayers;
    s.NumCenters = local_.NumCenters;
    s.DeckSize = static_cast<int16_t>(PackSize * s.NumPlayers);
    if ((s.NumPlayers != players || s.NumCenters != centers) && parts_.SessionHooks.ChangeLayout)
        parts_.SessionHooks.ChangeLayout(players, centers);
    if (parts_.Hooks.RestoreProfileSeats) parts_.Hooks.RestoreProfileSeats();
    if (parts_.Hooks.LocalOpponentsShown) parts_.Hooks.LocalOpponentsShown();
}

// From the event loop: the session that ended may be in the middle of a peer's line.
void InternetPlay::TakeBackLocalGame() {
    if (!local_.Game || !parts_.Hooks.TakeBackGame || parts_.Game.StopWait) return;
    QTimer::singleShot(0, parts_.Window, [this, game = *std::exchange(local_.Game, std::nullopt)] {
        if (parts_.Game.NetMode == 0 && parts_.Game.PTurn == 0) parts_.Hooks.TakeBackGame(game);
    });
}

void InternetPlay::ShowScores() {
    if (parts_.Hooks.ReadUsers) parts_.Hooks.ReadUsers();
    if (parts_.Profile.UserList.empty()) {
        offline_.ShowScores();
        return;
    }
    windows_.ShowScores();
}

void InternetPlay::SetupPlayers() {
    if (parts_.Game.NetMode == 0) {
        offline_.SetupPlayers();
        return;
    }
    if (parts_.Hooks.SetupOpponents) parts_.Hooks.SetupOpponents();
}

bool InternetPlay::SetupPlayersWindow(SetupSession& session) {
    NetSetupHooks hooks;
    hooks.RenameSeatConnection = [this](int seat, const std::string& name) {
        session_.RenameSeat(seat, name);
    };
    hooks.ShowRules = parts_.Hooks.ShowRules;
    return !windows_.SetupPlayers(session, std::move(hooks));
}

void InternetPlay::ChatOffTop() {
    if (auto* chat = windows_.ChatWindow()) chat->SetOnTop(false);
}

void InternetPlay::SendPeekNotice(std::string_view chatText, bool peekOn) {
    session_.SendPeekNotice(chatText, peekOn);
}

void InternetPlay::EnableChatSend(bool enable) {
    session_.EnableChatSend(enable);
    if (auto* chat = windows_.ChatWindow()) chat->Command1->setEnabled(enable);
}

} // namespace zarle
