// What internet play reaches of the board window. Called while the window's members are being
// made: every part is only referred to here, and used once the program runs.

#include "board/GameWindow.h"
#include "board/windows/ChatSight.h"

namespace zarle {

InternetPlayParts GameWindow::InternetParts() {
    BoardHooks sessionHooks{
        // The new seats' piles are drawn with the new layout, as the opponents setup does on this
        // side.
        .ChangeLayout =
            [this](int previousPlayers, int previousCenters) {
                profileView_.ChangeLayout(previousPlayers, previousCenters);
                profileView_.Redraw();
            },
        .NameCaptions = [this] { profileView_.NameCaptions(); },
        .SaveGame = [this](const GameState& ended) { savedGames_.SaveEndedGame(ended); },
        // The internet play that keeps the local table sets these.
        .RestoreLocalOpponents = {},
        .TakeBackLocalGame = {},
        .Beep = [this] { opponentWindow_.Beep(); },
    };
    InternetBoardHooks hooks{
        .ShowHelp = [this](std::string_view keyword) { helpPort_.ShowHelp(keyword); },
        .ChatPicture =
            [this](std::string_view path) {
                board_.Model().Edit(Ctl::imgIcon).Picture = std::string(path);
                board_.Present();
                return true;
            },
        .AvatarSlap = [this] { avatarClicks_.AvatarSlap(); },
        .ShowPlayerName =
            [this] {
                board_.SetCaption({Ctl::Label9, 3}, game_.PlayerName);
            },
        .SetupOpponents = [this] { dialogs_.SetupOpponents(); },
        .ReadUsers = [this] { profiles_.Read_Users(); },
        .ShowRules = [this] { ShowRules(); },
        .RestoreProfileSeats = [this] { profiles_.RestoreOpponentSeats(); },
        // The status bar starts anew: it names the local opponents, not the last one at the table,
        // and keeps none of the session's runs.
        .LocalOpponentsShown =
            [this] {
                input_.State().ShownOpponent = 1;
                engine_.StatusBar_Clear();
                board_.WildUpdate();
            },
        .TablePicture = [this] { return pictures_.imgSkin(profile_.BackgroundIdx); },
        .ChatSight = [this] { return SightOfBoard(board_.Model(), surface_->Widget(), game_.NumPlayers); },
        .GameOnBoard = [this] { return savedGames_.GameOnBoard(); },
        .TakeBackGame = [this](const SavedGameRecord& game) { savedGames_.TakeBack(game); },
    };
    return InternetPlayParts{
        game_,           profile_, board_,     soundPort_,          waitPort_,
        boxPort_,        engine_,  opponents_, &surface_->Widget(), std::move(sessionHooks),
        std::move(hooks)};
}

} // namespace zarle
