// The host's lobby: connections accepted and turned away, each joiner's handshake, the question
// about a second or third joiner, the seats and the table every remote is told.

#include "network/session/HostLobby.h"

#include "network/chat/AvatarFile.h"
#include "network/protocol/Messages.h"
#include "network/scores/PeerName.h"
#include "network/session/OlderPeerTable.h"

#include "base/text/VbText.h"
#include "platform/net/Winsock.h"

namespace zarle {

HostLobby::HostLobby(LobbyPorts ports, LobbyLink link)
    : s_(ports.State), net_(ports.Exchange), p_(ports), link_(std::move(link)) {
    for (int i = 1; i < MaxSockets; ++i) {
        table_.Handshake[i].Watch([this, i] { return link_.UnreadMs(i); },
                                  [this, i] {
                                      if (s_.IsHost != 0 && table_.Players[i].State != 0 && !table_.Seated(i))
                                          DropJoiner(i);
                                  });
    }
}

void HostLobby::Label(int index, std::string_view text) {
    p_.Board.SetCaption({Ctl::Label9, index}, text);
}

void HostLobby::Clear() {
    table_.Clear();
}

// --- Connections ---

void HostLobby::Request(qintptr request) {
    // Connections count from their accept on, before their hello is answered: joiners that knock
    // at the same moment each get an element of their own.
    const int joined = PlayerCount();
    int element = 0;
    if (table_.MaxSocket < MaxSockets - 1 && table_.MaxSocket <= joined) {
        element = ++table_.MaxSocket;
    } else {
        for (int i = 1; i <= table_.MaxSocket && element == 0; ++i)
            if (table_.Players[i].State == 0) element = i;
    }
    // Every element is taken: the request is turned away before a word is said.
    if (element == 0)
        return TellRefusal(RefusalText(RefusalReason(MaxSockets - 1)), MbInformation,
                           "Connection Request Denied", false);
    if (link_.Accept(element, request) != 0) return;
    table_.Players[element] = NetPlayerRec{"", element, 7, 0, JoinPhase::HelloSent};
    table_.Players[element].Connection = ++connections_;
    // A network game that ends takes nobody in; anyone else is told why it cannot join once it
    // has answered the hello, so that a connection that never says a word is never shown.
    if (link_.Ending()) {
        RefuseJoiner(element, RefusalReason(element), false);
        return;
    }
    SendHello(element);
}

void HostLobby::SendHello(int index) {
    table_.Players[index].Phase = JoinPhase::HelloSent;
    table_.Handshake[index].Start(handshakeMs_);
    net_.OutMsg = HostHelloLine(ownVersion_, index);
    link_.Send(index, net_.OutMsg);
}

// A joiner's handshake goes hello, then name; a line out of that order is refused on its own
// connection and changes nothing else. A parked answer is taken up by NextJoiner; until then the
// joiner has nothing to say.
void HostLobby::JoinerLine(int index, const WireLine& w) {
    const JoinPhase phase = table_.Players[index].Phase;
    if (phase == JoinPhase::HelloSent && w.Code == NetHello) {
        if (Hello(index, w)) net_.LastCmd[index] = NetHello;
    } else if (phase == JoinPhase::HelloAnswered && w.Code == NetName) {
        net_.LastCmd[index] = NetName;
        Name(index, w);
    }
}

// Each connection's hello counts once. The version of every joiner after the first must allow
// more than two players; an older first joiner makes the table its own until it has gone.
bool HostLobby::Hello(int index, const WireLine& w) {
    if (table_.AnswerUnderWay()) {
        // The joiner is not to blame for the wait: its limit starts again once its answer is taken.
        table_.ParkedHello[index] = w;
        table_.Players[index].Phase = JoinPhase::HelloParked;
        table_.Handshake[index].Stop();
        return false;
    }
    // A joiner that has said hello is told why it cannot join.
    if (const std::string why = RefusalReason(index); !why.empty()) {
        RefuseJoiner(index, why, true);
        return false;
    }
    table_.Players[index].Phase = JoinPhase::HelloAnswered;
    s_.HandSortOn = w.OldHello;
    if (s_.NetMode == NetModeConnecting) s_.NetMode = 0;
    ++s_.NetMode;
    if (s_.NetMode == 1) {
        net_.PeerVersion = w.Version;
    } else if (!MultiplayerPeer(net_.PeerVersion)) {
        return false;
    }
    const bool older = !MultiplayerPeer(w.Version);
    if (older && s_.NetMode > 1) {
        --s_.NetMode;
        NetRejectBusy(index);
        TellRefusal("An opponent tried to join this game who is not using ZarleNET Multiplayer. They cannot "
                    "join this game.",
                    MbCritical, "Connection Request Denied");
        return false;
    }
    // The boxes hold nothing: the joiner has its answer at once.
    link_.Send(index, NameLine(s_.PlayerName));
    if (older) {
        table_.Before = HostTable::TableBefore{index,         s_.NumPlayers, s_.NumCenters, s_.DeckSize,
                                               s_.SideSizeM1, s_.ForcedMask, s_.NoWildAce};
        p_.Boxes.Tell(TakeOlderPeersTable(s_, p_.Game, net_.PeerVersion), MbInformation,
                      "Playing older version.");
    }
    if (s_.HandSortOn)
        p_.Boxes.Tell(
            "Your opponent is playing with an old version of ZarleNET. Not all features will be available.",
            MbExclamation, "ZarleNET");
    return true;
}

void HostLobby::Name(int index, const WireLine& w) {
    // The joiner has answered in time; the host's own answer may take as long as the player likes.
    table_.Handshake[index].Stop();
    const std::string name = ArrivingPeerName(w.Arg);
    if (const std::string why = RefusalReason(index); !why.empty()) {
        // Every seat is taken (the table was made smaller meanwhile): the joiner is told so
        // instead of waiting for an answer.
        --s_.NetMode;
        RefuseJoiner(index, why, true);
        return;
    }
    if (s_.NetMode <= 1) {
        Seat(index, name);
        return;
    }
    // The answer goes on from where the player gives it; the joiner's handshake waits meanwhile,
    // and so does any other joiner's.
    const int connection = table_.Players[index].Connection;
    p_.Boxes.Ask(name + " has requested to join this game. Accept the request?", MbYesNo,
                 "New opponent joining", [this, index, connection, name](int answer) {
                     if (!StillAsking(index, connection)) {
                         if (s_.NetMode == 0 || link_.Ending()) return;
                         Label(CommentLine, name + " left before joining the game.");
                         link_.SystemLine(name + " left before joining the game.");
                         return;
                     }
                     if (answer == AnswerYes) {
                         if (const std::string why = RefusalReason(index); !why.empty()) {
                             --s_.NetMode;
                             RefuseJoiner(index, why, true);
                             return;
                         }
                         Seat(index, name);
                         return;
                     }
                     --s_.NetMode;
                     NetRejectBusy(index);
                 });
}

bool HostLobby::StillAsking(int index, int connection) const {
    const NetPlayerRec& joiner = table_.Players[static_cast<size_t>(index)];
    return s_.IsHost != 0 && s_.NetMode != 0 && joiner.Connection == connection &&
           joiner.Phase == JoinPhase::HelloAnswered;
}

void HostLobby::Seat(int index, const std::string& name) {
    if (s_.NetMode <= 1) p_.Sound.PlayResource(SoundId::Notice, SoundPlay::Async);
    Label(CommentLine, name + " has joined the game.");
    link_.SystemLine(name + " has joined the game.");
    int seat = table_.Players[index].Seat;
    if (s_.NetMode == index) {
        seat = index;
    } else {
        for (int s = 3; s >= 1; --s) {
            bool held = false;
            for (int i = 1; i <= 3; ++i) held = held || table_.Players[i].Seat == s;
            if (!held) seat = s;
        }
    }
    table_.Players[index].Seat = seat;
    if (seat == 1) {
        s_.OppName1 = name;
        s_.SeatRec1.Name = name;
    }
    table_.Players[index].Name = name;
    table_.Players[index].Phase = JoinPhase::Seated;
    // The table an older joiner made is the table now.
    table_.Before.reset();
    NextJoinerLater();
    if (!MultiplayerPeer(net_.PeerVersion)) {
        LookUpAvatar(s_.SeatRec1);
        // The first game begins once the joiner has answered it.
        SocketSet joiner{};
        joiner[static_cast<size_t>(index)] = true;
        link_.Await({"", NetNewGame}, joiner, [this] { link_.BeginPlayLater(); });
        link_.Send(index, "GS");
        p_.Board.SetVisible({Ctl::StatusMsg, 0}, false);
        p_.Game.NameCaptions();
        return;
    }
    if (seat == 2) s_.SeatRec2.Name = name;
    if (seat == 3) s_.SeatRec3.Name = name;
    const bool gameInPlay = s_.WorkSideCount != 0 || s_.SideCount != 0;
    AssignSeats();
    // Play begins once the first joiner has the table.
    SendLayout([this] { link_.BeginPlayLater(); });
    ShowGameInfo();
    if (gameInPlay) {
        p_.Game.ClearBoard();
        link_.Broadcast(EndGameTag, index);
    }
    p_.Game.NameCaptions();
}

bool HostLobby::Leaves(int index) {
    const int seat = table_.Players[index].Seat;
    link_.Close(index);
    table_.Handshake[index].Stop();
    table_.Players[index] = NetPlayerRec{};
    // Its name leaves the board with it.
    if (seat >= 1 && seat <= 3) {
        s_.Seat(seat + 1).Name.clear();
        if (seat == 1) s_.OppName1.clear();
    }
    return table_.Joined(JoinPhase::Seated) == 0;
}

// --- Turning joiners away ---

void HostLobby::NextJoinerLater() {
    QMetaObject::invokeMethod(
        &context_, [this] { NextJoiner(); }, Qt::QueuedConnection);
}

void HostLobby::NextJoiner() {
    if (s_.IsHost == 0 || s_.NetMode == 0 || table_.AnswerUnderWay()) return;
    for (int i = 1; i <= table_.MaxSocket; ++i) {
        // A connection that has not answered its hello is told why once it does.
        if (table_.Players[i].State == 0 || table_.Players[i].Phase != JoinPhase::HelloParked) continue;
        if (const std::string why = RefusalReason(i); !why.empty()) {
            RefuseJoiner(i, why, true);
            continue;
        }
        const WireLine answer = table_.ParkedHello[i];
        table_.Players[i].Phase = JoinPhase::HelloSent;
        table_.Handshake[i].Start(handshakeMs_);
        link_.Dispatch(i, answer);
        return;
    }
}

std::string HostLobby::RefusalReason(int element) const {
    if (link_.Ending()) return "The network game is ending.";
    const int seated = table_.Joined(JoinPhase::Seated);
    if (seated > 0 && !MultiplayerPeer(net_.PeerVersion))
        return "Your current opponent does not have ZarleNET Multiplayer so new players cannot join this "
               "game.";
    if (seated + 1 >= s_.NumPlayers)
        return "Your game is setup for " + CStr(s_.NumPlayers) +
               " players. Change the Player Setup if you want to add a player. Then ask the new opponent to "
               "connect.";
    // Three joiners at most; the last element is there to turn one away.
    if (element >= MaxSockets - 1)
        return "Too many players are connecting at the same time. Ask the new opponent to connect again in a "
               "moment.";
    return {};
}

std::string HostLobby::RefusalText(const std::string& why) {
    return "A new opponent tried to join this game." + std::string(CRLF) + why;
}

// A connection that never said hello is turned away without a box: it may be anything.
void HostLobby::RefuseJoiner(int index, const std::string& why, bool saidHello) {
    NetRejectBusy(index);
    TellRefusal(RefusalText(why), MbInformation, "Connection Request Denied", saidHello);
}

void HostLobby::TurnAwayJoiners() {
    for (int i = 1; i <= table_.MaxSocket; ++i)
        if (table_.Players[i].State != 0 && table_.Players[i].Phase != JoinPhase::Seated)
            RefuseJoiner(i, RefusalReason(i), table_.Players[i].Phase >= JoinPhase::HelloParked);
}

// The refusal is logged, and shown in a box that holds nothing up; while it is open, further
// refusals are only logged: a flood never stacks boxes. Nor does a network game that is ending,
// whose own box says why.
void HostLobby::TellRefusal(const std::string& text, int style, std::string_view title, bool box) {
    std::string logged = text;
    for (size_t at; (at = logged.find(Crlf)) != std::string::npos;) logged.replace(at, Crlf.size(), " ");
    link_.SystemLine(std::string(title) + ": " + logged);
    if (!box || table_.RefusalShown || link_.Ending()) return;
    table_.RefusalShown = true;
    p_.Boxes.Tell(text, style, std::string(title), [this] { table_.RefusalShown = false; });
}

void HostLobby::FreeElement(int index) {
    RestoreTable(index);
    table_.Handshake[index].Stop();
    link_.Close(index);
    if (index == table_.MaxSocket) --table_.MaxSocket;
    table_.Players[index] = NetPlayerRec{};
    // The next connection on this element starts afresh: its hello is no repeat of this one's.
    net_.LastCmd[index] = NetNone;
    NextJoinerLater();
}

void HostLobby::DropJoiner(int index) {
    const bool counted = table_.Players[index].Phase >= JoinPhase::HelloAnswered;
    FreeElement(index);
    if (counted && --s_.NetMode == 0) {
        // Nobody has joined after all: the host waits for its first joiner again.
        s_.NetMode = NetModeConnecting;
        net_.PeerVersion.clear();
        s_.HandSortOn = false;
    }
}

void HostLobby::RestoreTable(int joiner) {
    if (!table_.Before || table_.Before->Joiner != joiner) return;
    const HostTable::TableBefore was = *table_.Before;
    table_.Before.reset();
    const int players = s_.NumPlayers, centers = s_.NumCenters;
    s_.NumPlayers = was.NumPlayers;
    s_.NumCenters = was.NumCenters;
    s_.DeckSize = was.DeckSize;
    s_.SideSizeM1 = was.SideSizeM1;
    s_.ForcedMask = was.ForcedMask;
    s_.NoWildAce = was.NoWildAce;
    if (s_.NumPlayers != players || s_.NumCenters != centers) p_.Game.ChangeLayout(players, centers);
    p_.Game.RulesRefresh();
}

void HostLobby::NetRejectBusy(int index) {
    if (index < 1 || index > table_.MaxSocket) return;
    if (link_.SocketState(index) != Winsock::StateClosed) {
        link_.Send(index, BusyLine());
        link_.Send(index, GoodbyeTag);
    }
    FreeElement(index);
}

// --- Seats and the table ---

void HostLobby::AssignSeats() {
    if (s_.NetMode != 3) {
        const int s1 = table_.Players[1].State, s2 = table_.Players[2].State;
        if (s1 != 0 && s_.NetMode > 1 && s2 == 0) table_.Players[3].Seat = 2;
        if (s1 == 0 || s_.NetMode < 2) {
            if (s_.NetMode != 1) {
                table_.Players[2].Seat = 1;
                table_.Players[3].Seat = 2;
            } else {
                const int first = s1 != 0 ? 1 : s2 != 0 ? 2 : 3;
                table_.Players[first].Seat = 1;
            }
        }
    }
    for (int i = 1; i <= 3; ++i) {
        const int seat = table_.Players[i].Seat;
        if (table_.Players[i].Phase != JoinPhase::Seated || seat < 1 || seat > 3) continue;
        s_.Seat(seat + 1).Name = table_.Players[i].Name;
        LookUpAvatar(s_.Seat(seat + 1));
    }
    s_.OppName1 = s_.SeatRec1.Name;
}

void HostLobby::LookUpAvatar(SeatRecord& seat) {
    OpponentAvatarFile(s_.AppPath, s_.PlayerName, seat, false);
}

std::optional<int> HostLobby::SendLayout(std::function<void()> then) {
    if (s_.NetMode == 0) return std::nullopt;
    // The table changes: the game in play is over.
    link_.GameOver(LayoutTag);
    SocketSet owed{};
    // A joiner whose name has not come yet has no seat; it gets the layout after its name.
    for (int i = 1; i <= table_.MaxSocket; ++i) owed[i] = table_.Seated(i) && table_.Players[i].Seat != 0;
    const int id = link_.Await({"", NetLayout}, owed, std::move(then));
    const std::array<std::string, 3> names{s_.SeatRec1.Name, s_.SeatRec2.Name, s_.SeatRec3.Name};
    for (int i = 1; i <= table_.MaxSocket; ++i)
        if (owed[i])
            link_.Send(table_.Players[i].Socket,
                       LayoutLine(s_.NumPlayers, s_.NumCenters, table_.Players[i].Seat, names));
    return id;
}

void HostLobby::ShowGameInfo() {
    const std::string crlf(CRLF);
    std::string text = "Number of players is " + CStr(s_.NumPlayers) + crlf;
    if (s_.NumPlayers == 2) text += "Number of centers is " + CStr(s_.NumCenters) + crlf;
    text += "To change number of players or centers, go to Player Setup." + crlf +
            "Press F2 or choose New to start the game.";
    p_.Board.SetCaption({Ctl::StatusMsg, 0}, text);
    p_.Board.SetVisible({Ctl::StatusMsg, 0}, true);
}

void HostLobby::RenameSeat(int boardSeat, const std::string& name) {
    if (name.empty()) return;
    if (const int index = SocketOfSeat(boardSeat - 1); index != 0) table_.Players[index].Name = name;
}

// --- Games crossing on the wire ---

void HostLobby::GameEnded(int answer) {
    for (NetPlayerRec& player : table_.Players) {
        if (player.Phase != JoinPhase::Seated) continue;
        player.PastGame = true;
        player.PastGameAnswer = answer;
    }
}

void HostLobby::TookUp(int index, int code) {
    if (Seated(index) && code == table_.Players[index].PastGameAnswer) table_.Players[index].PastGame = false;
}

} // namespace zarle
