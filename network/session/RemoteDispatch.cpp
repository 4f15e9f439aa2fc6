// The remote's side of the dispatcher: the host's hello and name, new games, the deal, the table
// layout, a whole game, the end of a game and the host leaving.

#include "network/session/InternetSession.h"

#include "network/chat/AvatarFile.h"
#include "network/protocol/Messages.h"
#include "network/protocol/TableLayout.h"
#include "network/scores/PeerName.h"

#include "base/text/VbText.h"

namespace zarle {

bool InternetSession::RemoteSwitch(const WireLine& w) {
    switch (w.Code) {
    case NetHello: RemoteHello(); return true;
    case NetName: RemoteName(w); return true;
    case NetNewGame: RemoteNewGame(); return true;
    case NetDeck:
        net_.RecoverText = w.Arg;
        waits_.Take(0, NetDeck);
        return true;
    case NetFirstTurn:
        // Only the deal takes the seat up: a "TR" in the middle of a game must not move the turn.
        net_.FirstTurnSeat = static_cast<int16_t>(w.Num1);
        if (!MultiplayerPeer(net_.PeerVersion))
            net_.FirstTurnSeat = static_cast<int16_t>(net_.FirstTurnSeat == 1 ? 2 : 1);
        waits_.Take(0, NetFirstTurn);
        return true;
    case NetGoodbye: {
        const std::string said = closingReason_[0];
        const bool refused = said == RefusedJoin;
        HostGone(said.empty() ? "Dealer has terminated game." : said, refused ? "Impossible" : "ZarleNET");
        net_.NetState = NetNone;
        return true;
    }
    case NetGameState:
        GameOver(GameStateTag);
        dealAsked_ = NetGameState;
        if (!transfer_.Receive(w.Arg)) ProtocolError(0, "a game state that does not add up");
        return true;
    case NetResume: waits_.Take(0, NetResume); return true;
    case NetLayout:
        GameOver(LayoutTag);
        RemoteLayout(w);
        return true;
    case NetEndGame:
        GameOver(EndGameTag);
        p_.Game.ClearBoard();
        Label(StatusLine, "Host has ended this game. Wait for the start of a new game.");
        return true;
    case NetPlay:
    case NetStep:
    case NetTurnOver: Answer(0, w); return true;
    default: return true;
    }
}

void InternetSession::HostGone(const std::string& why, std::string_view title) {
    // Nothing more comes from the host: what waited on it ends, and the player is told why, then
    // asked about the game that has ended.
    phase_ = Phase::Leaving;
    waits_.EndAll(WaitEnd::Aborted);
    turn_.Stop();
    sockets_.Close(0);
    Label(StatusLine, why);
    chat_->SystemLine(why);
    boxes_.Tell(why, MbCritical, std::string(title),
                [this, ended = EndedGame()] { AskSaveEndedGame(ended); });
    NetCleanUp();
}

void InternetSession::RemoteHello() {
    Status("Waiting for dealer to start game...");
    if (s_.HandSortOn) {
        std::vector<SessionBoxes::Notice> told{
            {"Your opponent is not playing with the latest version of ZarleNET. Not all features will be "
             "available.",
             MbExclamation, "ZarleNET"}};
        // A host without a version knows only the number cards.
        if (s_.CardStyle > 5) {
            told.push_back(
                {"Unable to use picture playing cards!" + std::string(CRLF) + "Switching to number cards!",
                 MbExclamation, "ZarleNET"});
            s_.CardStyle = 1;
            p_.Board.Redraw();
        }
        boxes_.TellInTurn(std::move(told));
    }
    NetSend(JoinerHelloLine(ownVersion_), 0);
    s_.NetMode = 1;
}

void InternetSession::RemoteName(const WireLine& w) {
    s_.OppName1 = ArrivingPeerName(w.Arg);
    hostName_ = s_.OppName1;
    s_.DealerName = s_.OppName1;
    s_.SeatRec1.Name = s_.OppName1;
    NetSend(NameLine(s_.PlayerName), 0);
    Label(CommentLine, "You are connected to Host: " + s_.OppName1);
    chat_->SystemLine("You are connected to Host: " + s_.OppName1);
    OpponentAvatarFile(s_.AppPath, s_.PlayerName, s_.SeatRec1, false);
    p_.Game.NameCaptions();
}

void InternetSession::RemoteNewGame() {
    if (MultiplayerPeer(net_.PeerVersion) || phase_ == Phase::Playing) {
        GameOver(NewGameTag);
        dealAsked_ = NetNewGame;
        p_.Game.ClearBoard();
        Status("Click the DEAL button to begin.");
        p_.Board.EnablePic(Pics::Picture7, false, 1, SlotCount);
        Label(CommentLine, "Click the DEAL button to begin:");
        Label(StatusLine, std::string(CRLF) + "HOST began a NEW GAME!");
        p_.Game.Beep();
        p_.Board.SetVisible({Ctl::Command2, 0}, true);
    } else {
        // A host of an older version begins the first game as soon as the joiner is there.
        NetSend("GS", 0);
        p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
        BeginPlayLater();
    }
    Label(PromptLine, "");
}

void InternetSession::RemoteLayout(const WireLine& w) {
    const auto layout = ReadTableLayout(w, s_.DealerName);
    if (!layout) {
        ProtocolError(0, "a table layout that does not fit");
        return;
    }
    dealAsked_ = NetNone;
    p_.Game.ClearBoard();
    p_.Profile.PrevNumPlayers = s_.NumPlayers;
    p_.Profile.PrevNumCenters = s_.NumCenters;
    for (int i = 0; i < 3; ++i)
        if (layout->SeatNames[i]) s_.Seat(i + 2).Name = ArrivingPeerName(*layout->SeatNames[i]);
    net_.SeatMode = layout->SeatMode;
    s_.NumPlayers = layout->NumPlayers;
    s_.NumCenters = layout->NumCenters;
    if (s_.NumPlayers != p_.Profile.PrevNumPlayers || s_.NumCenters != p_.Profile.PrevNumCenters)
        p_.Game.ChangeLayout(p_.Profile.PrevNumPlayers, p_.Profile.PrevNumCenters);
    NetSend("LO", 0);
    s_.NetMode = static_cast<int16_t>(s_.NumPlayers - 1);
    s_.DeckSize = static_cast<int16_t>(PackSize * s_.NumPlayers);
    for (int seat = 2; seat <= s_.NumPlayers; ++seat)
        OpponentAvatarFile(s_.AppPath, s_.PlayerName, s_.Seat(seat), false);
    p_.Game.NameCaptions();
    p_.Game.RulesRefresh();
    if (phase_ != Phase::Playing) net_.NetState = NetLayoutEarly;
    // Play begins once the table is known.
    BeginPlayLater();
}

} // namespace zarle
