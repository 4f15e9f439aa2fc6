#pragma once
// The host's lobby: the table of connections and everything that changes it. It accepts or turns
// away a joiner's connection, takes each joiner through the handshake (hello, then name, one joiner
// at a time, within the handshake limit), asks the host's player about a second or third joiner
// without holding anything meanwhile, seats the joiner and tells every remote the table. A joiner's
// line that does not belong where its handshake stands is refused on its own connection; a seated
// player that says hello or names itself again has sent a line out of place.

#include "network/protocol/SessionState.h"
#include "network/protocol/WireLine.h"
#include "network/session/HostTable.h"
#include "network/session/SessionBoxes.h"
#include "network/session/SessionGamePort.h"

#include "engine/BoardPort.h"
#include "engine/GameState.h"
#include "engine/NeighbourPorts.h"
#include "engine/ServicePorts.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zarle {

// What the lobby asks of the session: its sockets, its waits and its dispatcher.
struct LobbyLink {
    // A line to one connection, as it stands.
    std::function<void(int index, std::string_view line)> Send;
    std::function<int(int index, qintptr request)> Accept;
    std::function<void(int index)> Close;
    std::function<int(int index)> SocketState;
    // How long, in all, the connection's lines waited unread.
    std::function<qint64(int index)> UnreadMs;
    // A wait for `wait.Answer` from the connections in `owed`; with `then` it goes on by itself.
    std::function<int(const PeerWait& wait, const SocketSet& owed, std::function<void()> then)> Await;
    // A joiner's line handled as if it had just arrived (an answer that waited its turn).
    std::function<void(int index, const WireLine& w)> Dispatch;
    // The first handshake is done: play begins once the line under way is dealt with.
    std::function<void()> BeginPlayLater;
    // The table changes: the game in play is over for every seated remote.
    std::function<void(std::string_view tag)> GameOver;
    std::function<void(std::string_view msg, int exceptIndex)> Broadcast;
    // The network game is ending: nobody joins.
    std::function<bool()> Ending;
    // A line for the chat window's log.
    std::function<void(std::string_view text)> SystemLine;
};

struct LobbyPorts {
    GameState& State;
    SessionState& Exchange;
    BoardPort& Board;
    SoundPort& Sound;
    SessionGamePort& Game;
    SessionBoxes& Boxes;
};

class HostLobby {
  public:
    HostLobby(LobbyPorts ports, LobbyLink link);

    void SetHandshakeMs(int milliseconds) { handshakeMs_ = milliseconds; }
    void SetOwnVersion(std::string version) { ownVersion_ = std::move(version); }

    // A joiner knocks: it gets a connection of its own and the host's hello, or is turned away.
    void Request(qintptr request);
    // A line from a connection that has not sat down yet.
    void JoinerLine(int index, const WireLine& w);
    // False for a line a seated player has no business sending: its hello or its name again.
    static bool SeatedMaySend(int code) { return code != NetHello && code != NetName; }
    // A joiner's connection was lost, or sent a line too long, before it sat down.
    void JoinerGone(int index) { DropJoiner(index); }
    // A seated player has left: its connection and its seat are freed. True when nobody is seated.
    bool Leaves(int index);
    // Every connection still in its handshake is told why it cannot join: the network game ends.
    void TurnAwayJoiners();
    void Clear();

    // The table.
    const NetPlayerRec& Player(int index) const { return table_.Players.at(static_cast<size_t>(index)); }
    int PlayerCount() const { return table_.PlayerCount(); }
    int Joined(JoinPhase from) const { return table_.Joined(from); }
    bool Seated(int index) const { return index >= 1 && index < MaxSockets && table_.Seated(index); }
    SocketSet SeatedRemotes(int except = -1) const { return table_.SeatedRemotes(except); }
    int SocketOfSeat(int netSeat) const { return table_.SocketOfSeat(netSeat); }
    int MaxSocket() const { return table_.MaxSocket; }
    // The connection in board seat 2..4 takes the name the player gave it; never an empty one.
    void RenameSeat(int boardSeat, const std::string& name);

    // The seats to the connections, and the table to every seated remote with the wait for their
    // answers (nothing when no network game is on).
    void AssignSeats();
    std::optional<int> SendLayout(std::function<void()> then);
    void ShowGameInfo();

    // The host ended the game in play with every seated remote, which answers it with `answer`
    // ("EG" has none): until then its moves of the old game are still on their way.
    void GameEnded(int answer);
    // A line of a game the host has ended, which crossed the host's line on the wire.
    bool FromEndedGame(int index) const { return Seated(index) && table_.Players[index].PastGame; }
    // The remote answered the host's line of code `code`.
    void TookUp(int index, int code);

  private:
    void SendHello(int index);
    bool Hello(int index, const WireLine& w);
    void Name(int index, const WireLine& w);
    void Seat(int index, const std::string& name);
    // The joiner on `index` is still the one that was asked about.
    bool StillAsking(int index, int connection) const;
    // Once a joiner sat down or left: the next answer waiting is taken, or, when nobody else can
    // join now, every connection that has answered its hello is told why. Runs from the event
    // loop, after the handler under way.
    void NextJoinerLater();
    void NextJoiner();
    // Why nobody can join now, as the host is told it; "" when a seat is free. `element` is the
    // connection a new joiner came on.
    std::string RefusalReason(int element) const;
    // The joiner is told the host is busy and dropped; the host is told why, in a box too when the
    // joiner said hello.
    void RefuseJoiner(int index, const std::string& why, bool saidHello);
    // A joiner that has not finished its handshake leaves without a word to anyone.
    void DropJoiner(int index);
    void FreeElement(int index);
    void NetRejectBusy(int index);
    // A joiner turned away: logged, and told in a box unless one is open already.
    void TellRefusal(const std::string& text, int style, std::string_view title, bool box = true);
    static std::string RefusalText(const std::string& why);
    // The table an older joiner changed goes back to the host's own once that joiner has gone.
    void RestoreTable(int joiner);
    void LookUpAvatar(SeatRecord& seat);
    void Label(int index, std::string_view text);

    GameState& s_;
    SessionState& net_;
    LobbyPorts p_;
    LobbyLink link_;
    HostTable table_;
    std::string ownVersion_;
    int handshakeMs_ = 15000;
    int connections_ = 0; // every accepted connection gets the next number
    QObject context_;     // for what runs from the event loop
};

} // namespace zarle
