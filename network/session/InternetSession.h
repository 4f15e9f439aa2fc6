#pragma once
// The internet session: the one door through which the engine, the opponents, the board and the
// saved games reach the network. It starts and ends a network game on this side, keeps the host's
// table of connections, sends and waits, dispatches every received line, plays out the turns of
// the seats that people play elsewhere and transfers a whole game. Each of those parts keeps its
// own state: the host's table (HostTable), the waits with their limit (PeerWaits), the remote
// seats' turn (RemoteSeatTurn) and the transfer (GameTransfer).
//
// Every line is handled as it arrives, whatever window is open: the peers' answers, relays and
// chat never wait for one. A wait on the peers is one call (AwaitPeers), which says what it waits
// for and on whom; a wait on a person holds nobody, and the game goes on from the answer.

#include "network/protocol/ChatPort.h"
#include "network/protocol/SessionState.h"
#include "network/protocol/WireLine.h"
#include "network/session/ChatAllowance.h"
#include "network/session/GameTransfer.h"
#include "network/session/HostTable.h"
#include "network/session/PeerWaits.h"
#include "network/session/RemoteSeatTurn.h"
#include "network/session/SessionGamePort.h"
#include "network/session/SessionSockets.h"

#include "base/records/ProfileState.h"
#include "engine/BoardPort.h"
#include "engine/GameState.h"
#include "engine/NeighbourPorts.h"
#include "engine/ServicePorts.h"
#include "opponents/OpponentsPorts.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace zarle {

inline constexpr int DefaultNetPort = 41001;

// The bounds a session keeps against a peer that misbehaves; tests and the fuzzer shorten them.
struct SessionLimits {
    int HandshakeMs = 15000; // from a joiner's hello to its name
    int SliceMs = 20;        // received lines are handed on for this long, then the event loop runs
    int ChatBurst = 30;      // chat lines a peer may send at once,
    int ChatPerSecond = 10;  // and after that; the rest are dropped
    int ExchangeMs = 60000;  // a wait on a peer's program, with nothing heard
};

struct SessionPorts {
    GameState& State;
    ProfileState& Profile;
    SessionState& Exchange;
    BoardPort& Board;
    MessageBoxPort& Box;
    SoundPort& Sound;
    WaitPort& Waiter;
    ChatPort& Chat;
    SessionGamePort& Game;
};

class InternetSession : public NetworkPort, public RemoteSeatPort {
  public:
    // Without links the connections are Winsocks; a fuzzer brings stand-ins.
    explicit InternetSession(SessionPorts ports, std::unique_ptr<SocketLinks> links = nullptr);
    ~InternetSession() override;

    // Starting: the host listens, a remote connects; play begins by itself once the first
    // handshake is done. False when the set-up failed (the reason has been shown).
    bool BeginHost(int port);
    bool BeginJoin(const std::string& hostAddress, int port);
    // The first handshake is done and the network game is on.
    bool Playing() const { return phase_ == Phase::Playing; }
    // The user ends the network game: the goodbye lines go out, the game may be saved.
    void Leave();
    // The program closes: the goodbye lines go out and every wait ends.
    void ShutDown();
    // Ends the network game on this side.
    void NetCleanUp();

    int ListeningPort() const { return sockets_.ListeningPort(); }
    const NetPlayerRec& Player(int index) const { return table_.Players.at(static_cast<size_t>(index)); }
    int PlayerCount() const { return table_.PlayerCount(); }
    // Some wait on the peers is open (a new game waits for DEAL, a move for its answers...).
    bool WaitingOnPeers() const { return waits_.Waiting(); }
    // The connection in board seat 2..4 takes the name the player gave it; never an empty one.
    void RenameSeat(int boardSeat, const std::string& name);
    // The peek switch tells the peers: a chat notice with `chatText`, then the peek state.
    void SendPeekNotice(std::string_view chatText, bool peekOn);
    // The chat receiver that gets the chat family of lines and the system's notices.
    void SetChat(ChatPort& chat) { chat_ = &chat; }
    void SetLimits(SessionLimits limits);

    // NetworkPort.
    void NetSend(std::string_view msg, int index) override;
    void NetBroadcast(std::string_view msg, int exceptIndex) override;
    WaitEnd AwaitPeers(const PeerWait& wait) override;
    void AwaitPeersThen(const PeerWait& wait, std::function<void()> then) override;
    bool Move_Transmit() override;
    void Move_Transmit_Done() override;
    void Scores_Net(std::string_view) override {}
    void EnableChatSend(bool) override {}
    void ConnectionLost() override;
    WaitEnd SendNewTable() override;
    void SendRecover() override { transfer_.Send(); }
    NetCode DealAsked() const override { return dealAsked_; }
    std::string TakeArrivedStock() override;
    int TakeFirstTurnSeat() override;
    bool WholeGamePending() const override { return transfer_.Pending(); }
    void SetWholeGamePending(bool pending) override { transfer_.SetPending(pending); }
    void WholeGameTakenUp() override { transfer_.SetPending(false); }
    std::string PeerVersion() const override { return net_.PeerVersion; }
    int SeatMode() const override { return net_.SeatMode; }
    bool OpponentPeeking() const override { return net_.OpponentPeeking; }

    // RemoteSeatPort.
    void PlayRemoteTurns() override;
    int SocketIndexOfSeat(int netSeat) override { return table_.SocketOfSeat(netSeat); }

  private:
    static constexpr std::string_view NotOnTurn = "a move from a player whose turn it is not";

    void PrepareConnection(int isHost);
    // Once the first handshake is done: play begins as soon as the line that did it is dealt with.
    void BeginPlayLater();
    void BeginPlay();

    // Socket events.
    void OnLine(int index, const std::string& line);
    void OnLost(int index);
    void OnTooLong(int index);
    void OnRequest(qintptr request);
    void OnError(int index, int number, const std::string& description);

    // The dispatcher.
    void GetMessage(int index, const WireLine& w);
    // False when the message ends the dispatch at once, without the closing steps.
    bool HostSwitch(int index, const WireLine& w);
    bool RemoteSwitch(const WireLine& w);
    void ClosingSteps(int index);
    bool HostName(int index, const WireLine& w);
    void HostLost(int index, const std::string& why = {});
    void RemoteHello(const WireLine& w);
    void RemoteLayout(const WireLine& w);
    bool HelloCounted(int index, const WireLine& w);
    // False for a joiner's line that does not belong to where its handshake stands.
    bool InOrder(int index, int code) const;
    // The table for a peer of an older version; false when the joiner it came from left while the
    // host's player read about it.
    bool PlayOlderPeer(int index);
    // The host's box about a joiner: its handshake limit waits meanwhile. False when the joiner left
    // while the box was open.
    bool AskAboutJoiner(int index, const std::function<void()>& ask);
    // The host has gone, for `why`: the game may be kept, and the network game ends on this side.
    void HostGone(const std::string& why);
    // A peer sent what cannot be used: its connection ends as if it had been lost, with the same
    // offer to keep the game, and this side says why.
    void ProtocolError(int index, std::string_view what);
    // The remote ends the network game for `why`, and tells the host `told`, with the offer to
    // keep the game.
    void LeaveHost(const std::string& why, const std::string& told);
    // The peer on `index` is told why this side closes its connection, and goodbye.
    void SayGoodbye(int index, const std::string& why);
    // The peers owed their program's line through the whole limit: their connections end.
    void Silent(const SocketSet& silent);
    std::string SilenceText(const std::string& name) const;
    int ExchangeLimitMs() const;
    // The chat family of lines from one peer: false for a line over its allowance.
    bool ChatAllowed(int index);

    // The waits.
    // Opens a wait for the answers of those the wait's line goes to, and sends the line.
    std::optional<int> OpenWait(const PeerWait& wait, std::function<void()> then);
    // Sits in an open wait, the events running, until it has ended.
    WaitEnd SitIn(int id);
    // A line from a peer answers an open wait, or waits for a turn played out here.
    void Answer(int index, const WireLine& w);
    // A game, table or whole game begins, or the game in play ends: what waited for the game in
    // play ends with it. `tag` is the line that says so.
    void GameOver(std::string_view tag);
    // What the peers' lines set going (a deal, a game taken up, the remote seats' cards) plays out
    // with the player's keys and clicks held, which go on once it is over: a window opened in the
    // middle of it would keep the rest back until it closed, and with it the answers the peers'
    // programs wait for.
    void PlayOut();
    // On a remote: the host's line a wait is about to await has already come.
    bool AlreadyCame(int code);
    void ShowWaitMarks(const PeerWait& wait, bool shown);
    void ShowStillWaiting(const SocketSet& owed);
    void ClearStillWaiting();
    void ProcessEvents();

    // The host's table.
    void SendHello(int index);
    // Once a joiner sat down or left: the next answer waiting is taken, or, when nobody else can
    // join now, every connection that has answered its hello is told why. Runs from the event
    // loop, after the handler under way.
    void NextJoinerLater();
    void NextJoiner();
    // Why nobody can join now, as the host is told it; "" when a seat is free. `element` is the
    // socket a new connection came on.
    std::string RefusalReason(int element) const;
    // The joiner is told the host is busy and dropped; the host is told why, in a box too when the
    // joiner said hello.
    void RefuseJoiner(int index, const std::string& why, bool saidHello);
    // Every connection still in its handshake, once the network game is ending.
    void TurnAwayJoiners();
    // A joiner that has not finished its handshake leaves without a word to anyone.
    void DropJoiner(int index);
    void FreeElement(int index);
    // A joiner turned away: logged, and told in a box unless one is open already.
    void TellRefusal(const std::string& text, int style, std::string_view title, bool box = true);
    static std::string RefusalText(const std::string& why);
    void NetRejectBusy(int index);
    // The table an older joiner changed goes back to the host's own once that joiner has gone.
    void RestoreTable(int joiner);
    void NetAssignSeats();
    // The avatar the player chose for the opponent of that name, when there is one.
    void LookUpAvatar(SeatRecord& seat);
    // The table to every seated remote, and the wait for their answers.
    std::optional<int> SendLayout(std::function<void()> then);
    void ShowGameInfo();
    void AskSaveEndedGame();

    // Moves.
    void SendToPeers(const std::string& line);
    // Peers from "74" on show a chat line marked as the system's apart from the players' lines.
    bool PeerTakesSystemLines() const;
    // This side's next chat line, marked as the system's.
    std::string SystemChatLine(std::string_view text);
    // The host's line to every seated remote but one, as it stands.
    void Broadcast(std::string_view msg, int exceptIndex);
    // This side's play with its peers' answers, under the wait's mark.
    bool PlayAnswered(const std::string& line, NetCode answer);
    // The host passes a remote seat's line on to the other remotes and waits for their answers.
    bool Relay(const std::string& line, NetCode answer);

    // The remote seats' turns.
    // A move or step of the seat on turn, kept for its turn.
    void TurnLine(int index, const WireLine& w);
    void TakeTurnLines();
    void TakeTurnLine(const RemoteSeatTurn::Line& line);
    void BeginSeatTurn();
    void TakeMove(const WireLine& w);
    void TakeStep();
    void TakeTurnOver(bool won);
    // Replays one card of the remote seat onto a center; false when its side pile is empty now.
    bool PlayRemoteCard(int src);
    void DiscardRemoteCard(int src, int slot);
    // A remote seat's hand refilled from the stock; false when a stalemate stopped the game.
    bool RefillRemoteHand();
    void WinningCard();
    // The turn in hand is still the one begun (no new game or end came meanwhile).
    bool TurnStillOn(int generation) const;

    // Board helpers.
    void Label(int index, std::string_view text);
    void Prompt(const std::string& text);
    void Status(std::string_view text);
    void Box(std::string_view text, int style, std::string_view title);

    GameState& s_;
    SessionState& net_;
    SessionPorts p_;
    ChatPort* chat_;
    SessionSockets sockets_;
    HostTable table_;
    int lastSocket_ = -1;
    std::array<ChatAllowance, MaxSockets> chatAllowance_;
    bool saveAsked_ = false;
    // Connecting until play begins; Leaving once this side has said goodbye, or the host's last
    // remote has gone, when the peers' answers while its last lines go out change nothing and
    // nobody joins.
    enum class Phase { Off, Connecting, Playing, Leaving };
    Phase phase_ = Phase::Off;
    PeerWaits waits_;
    RemoteSeatTurn turn_;
    GameTransfer transfer_;
    // Counts the games in play that ended (a new game, table or whole game, or an end).
    int gamesOver_ = 0;
    // On a remote: the host's request the Deal button answers, and the host's "OK" lines that came
    // while nothing awaited them (a stalemate's decision, taken once this side comes to it).
    NetCode dealAsked_ = NetNone;
    int strayOks_ = 0;
    // The prompt line names whom a wait waits for.
    bool whomShown_ = false;
    // What a peer said just before its goodbye about why it closes the connection.
    std::array<std::string, MaxSockets> closingReason_;
    bool undoLogSuspended_ = false;
    std::string ownVersion_;
    SessionLimits limits_;
};

} // namespace zarle
