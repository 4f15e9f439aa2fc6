// The host's table: hellos to joiners, refusals, seats and the layout every remote is told.

#include "network/session/InternetSession.h"

#include "network/chat/AvatarFile.h"
#include "network/protocol/Messages.h"

#include "base/text/VbText.h"
#include "platform/net/Winsock.h"

#include <algorithm>

namespace zarle {

void InternetSession::SendHello(int index) {
    table_.Players[index].Phase = JoinPhase::HelloSent;
    table_.Handshake[index].Start(limits_.HandshakeMs);
    net_.OutMsg = HostHelloLine(ownVersion_, index);
    NetSend(net_.OutMsg, index);
}

void InternetSession::NextJoinerLater() {
    QMetaObject::invokeMethod(
        &sockets_, [this] { NextJoiner(); }, Qt::QueuedConnection);
}

void InternetSession::NextJoiner() {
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
        table_.Handshake[i].Start(limits_.HandshakeMs);
        GetMessage(i, answer);
        return;
    }
}

std::string InternetSession::RefusalReason(int element) const {
    if (phase_ == Phase::Leaving) return "The network game is ending.";
    const int seated = table_.Joined(JoinPhase::Seated);
    if (seated > 0 && !MultiplayerPeer(net_.PeerVersion))
        return "Your current opponent does not have ZarleNET Multiplayer so new players cannot join this "
               "game.";
    if (seated + 1 >= s_.NumPlayers)
        return "Your game is setup for " + CStr(s_.NumPlayers) +
               " players. Change the Player Setup if you want to add a player. Then ask the new opponent to "
               "connect.";
    // Three joiners at most; the last socket is there to turn one away.
    if (element >= MaxSockets - 1)
        return "Too many players are connecting at the same time. Ask the new opponent to connect again in a "
               "moment.";
    return {};
}

std::string InternetSession::RefusalText(const std::string& why) {
    return "A new opponent tried to join this game." + std::string(CRLF) + why;
}

// A connection that never said hello is turned away without a box: it may be anything.
void InternetSession::RefuseJoiner(int index, const std::string& why, bool saidHello) {
    NetRejectBusy(index);
    TellRefusal(RefusalText(why), MbInformation, "Connection Request Denied", saidHello);
}

void InternetSession::TurnAwayJoiners() {
    for (int i = 1; i <= table_.MaxSocket; ++i)
        if (table_.Players[i].State != 0 && table_.Players[i].Phase != JoinPhase::Seated)
            RefuseJoiner(i, RefusalReason(i), table_.Players[i].Phase >= JoinPhase::HelloParked);
}

void InternetSession::FreeElement(int index) {
    RestoreTable(index);
    table_.Handshake[index].Stop();
    sockets_.Close(index);
    if (index == table_.MaxSocket) --table_.MaxSocket;
    table_.Players[index] = NetPlayerRec{};
    // The next connection on this element starts afresh: its hello is no repeat of this one's.
    net_.LastCmd[index] = NetNone;
    NextJoinerLater();
}

void InternetSession::DropJoiner(int index) {
    const bool counted = table_.Players[index].Phase >= JoinPhase::HelloAnswered;
    FreeElement(index);
    if (counted && --s_.NetMode == 0) {
        // Nobody has joined after all: the host waits for its first joiner again.
        s_.NetMode = 99;
        net_.PeerVersion.clear();
        s_.HandSortOn = false;
    }
}

// The table an older joiner set goes back to the host's own once that joiner has gone.
void InternetSession::RestoreTable(int joiner) {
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

void InternetSession::NetRejectBusy(int index) {
    if (index < 1 || index > table_.MaxSocket) return;
    if (sockets_.State(index) != Winsock::StateClosed) {
        sockets_.Send(index, BusyLine() + "\n");
        sockets_.Send(index, std::string(GoodbyeTag) + "\n");
    }
    FreeElement(index);
}

void InternetSession::NetAssignSeats() {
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

void InternetSession::LookUpAvatar(SeatRecord& seat) {
    OpponentAvatarFile(s_.AppPath, s_.PlayerName, seat, false);
}

std::optional<int> InternetSession::SendLayout(std::function<void()> then) {
    if (s_.NetMode == 0) return std::nullopt;
    // The table changes: the game in play is over.
    GameOver(LayoutTag);
    SocketSet owed{};
    // A joiner whose name has not come yet has no seat; it gets the layout after its name.
    for (int i = 1; i <= table_.MaxSocket; ++i) owed[i] = table_.Seated(i) && table_.Players[i].Seat != 0;
    const int id = waits_.Open({"", NetLayout}, owed, std::move(then));
    const std::array<std::string, 3> names{s_.SeatRec1.Name, s_.SeatRec2.Name, s_.SeatRec3.Name};
    for (int i = 1; i <= table_.MaxSocket; ++i)
        if (owed[i])
            sockets_.Send(table_.Players[i].Socket,
                          LayoutLine(s_.NumPlayers, s_.NumCenters, table_.Players[i].Seat, names) + "\n");
    return id;
}

void InternetSession::ShowGameInfo() {
    const std::string crlf(CRLF);
    std::string text = "Number of players is " + CStr(s_.NumPlayers) + crlf;
    if (s_.NumPlayers == 2) text += "Number of centers is " + CStr(s_.NumCenters) + crlf;
    text += "To change number of players or centers, go to Player Setup." + crlf +
            "Press F2 or choose New to start the game.";
    Status(text);
}

WaitEnd InternetSession::SendNewTable() {
    NetAssignSeats();
    const InputHold exchange(p_.Waiter, true);
    const auto id = SendLayout({});
    ShowGameInfo();
    return id ? SitIn(*id) : WaitEnd::Aborted;
}

void InternetSession::RenameSeat(int boardSeat, const std::string& name) {
    if (name.empty()) return;
    if (const int index = SocketIndexOfSeat(boardSeat - 1); index != 0) table_.Players[index].Name = name;
}

} // namespace zarle
