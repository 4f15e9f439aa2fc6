#pragma once
// The internet session: the one door through which the engine, the opponents, the board and the
// saved games reach the network. It starts and ends a network game on this side, keeps the host's
// table of connections, sends and waits, dispatches every received line, replays a remote seat's
// moves and transfers a whole game.

#include "network/protocol/ChatPort.h"
#include "network/protocol/SessionState.h"
#include "network/protocol/WireLine.h"
#include "network/session/ChatAllowance.h"
#include "network/session/ExchangeLimit.h"
#include "network/session/HandshakeLimit.h"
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
#include <utility>

namespace zarle {

inline constexpr int DefaultNetPort = 41001;

// How far a connection has come through the join handshake. On the host, for each joiner: the
// host's hello is out, the joiner's answer waits for another joiner's handshake to end, the answer
// has been taken (the joiner counts in NetMode and has the host's name), and the joiner has named
// itself and plays. Only a seated joiner holds a seat. On a remote, element 0 stands for the host:
// its hello has been answered once.
enum class JoinPhase { Free, HelloSent, HelloParked, HelloAnswered, Seated };

struct NetPlayerRec {
    std::string Name;
    int Socket = 0;
    int State = 0; // 0 free, 7 connected
    int Seat = 0;  // 1..3: the host's seats 2..4
    JoinPhase Phase = JoinPhase::Free;
};

// The bounds a session keeps against a peer that misbehaves; tests and the fuzzer shorten them.
struct SessionLimits {
    int HandshakeMs = 15000; // from a joiner's hello to its name
    int SliceMs = 20;        // received lines are handed on for this long, then the event loop runs
    int ChatBurst = 30;      // chat lines a peer may send at once,
    int ChatPerSecond = 10;  // and after that; the rest are dropped
    int ExchangeMs = 60000;  // a wait on a peer's part of an exchange, with nothing heard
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

    // Starting: the host listens, a remote connects; both wait for the first handshake. False when
    // the set-up failed (the reason has been shown).
    bool StartHost(int port);
    bool Join(const std::string& hostAddress, int port);
    // The set-up without its wait, for a caller that runs events itself.
    bool BeginHost(int port);
    bool BeginJoin(const std::string& hostAddress, int port);
    // Play can begin once the first handshake is done (the wait of StartHost and Join).
    void BeginPlay();
    // The user ends the network game: the goodbye lines go out, the game may be saved.
    void Leave();
    // The program closes: the goodbye lines go out and every wait ends.
    void ShutDown();
    // Ends the network game on this side.
    void NetCleanUp();

    int ListeningPort() const { return sockets_.ListeningPort(); }
    const NetPlayerRec& Player(int index) const { return players_.at(static_cast<size_t>(index)); }
    int PlayerCount() const;
    // The connection in board seat 2..4 takes the name the player gave it; never an empty one.
    void RenameSeat(int boardSeat, const std::string& name);
    // The chat receiver that gets the chat family of lines and the system's notices.
    void SetChat(ChatPort& chat) { chat_ = &chat; }
    void SetLimits(SessionLimits limits);

    // NetworkPort.
    void NetSend(std::string_view msg, int index) override;
    void NetBroadcast(std::string_view msg, int exceptIndex) override;
    void NetWaitReply(int index) override;
    void Move_Transmit() override;
    void Move_Transmit_Done() override;
    void Scores_Net(std::string_view) override {}
    void EnableChatSend(bool enable) override;
    void ConnectionLost() override;
    void SendNewTable() override;
    void SendRecover() override;
    int LastCode() const override { return net_.NetState; }
    void TakeAsGoodbye() override { net_.NetState = NetGoodbye; }
    void ForgetLastCode() override { net_.NetState = NetNone; }
    // A stalemate's decision read before then is handed over by the wait (NetWaitReply).
    void AwaitHostsDecision() override { net_.NetState = NetStep; }
    int AnswersCounted() const override { return net_.AckCount; }
    void BeginAnswers() override { net_.AckCount = 1; }
    std::string TakeArrivedStock() override { return std::exchange(net_.RecoverText, {}); }
    int TakeFirstTurnSeat() override { return std::exchange(net_.FirstTurnSeat, int16_t{0}); }
    void EndOpponentWait() override { net_.ReplyFlag = true; }
    bool WholeGamePending() const override { return net_.NetRestore == 1; }
    void SetWholeGamePending(bool pending) override { net_.NetRestore = pending ? 1 : 0; }
    // The host's "RS" that follows the game is then taken for a repeat, and changes nothing.
    void WholeGameTakenUp() override {
        net_.NetRestore = 0;
        net_.LastCmd[0] = NetResume;
    }
    std::string PeerVersion() const override { return net_.PeerVersion; }
    int SeatMode() const override { return net_.SeatMode; }
    bool OpponentPeeking() const override { return net_.OpponentPeeking; }
    void BeginPeerExchange() override;
    void EndPeerExchange() override;

    // RemoteSeatPort.
    void Opponent() override;
    int SocketIndexOfSeat(int netSeat) override;

    // Waits.
    void NetWaitAllPlayers();
    void WaitForOpponent();

  private:
    void PrepareConnection(int isHost);
    // Waits for the first handshake, then play begins; false when the network game ended first.
    bool PlayOnceConnected();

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
    // The host's joiners that have come this far.
    int Joined(JoinPhase from) const;
    void RemoteHello(const WireLine& w);
    void RemoteLayout(const WireLine& w);
    void RemoteGameState(const WireLine& w);
    bool HelloCounted(int index, const WireLine& w);
    // False for a joiner's line that does not belong to where its handshake stands.
    bool InOrder(int index, int code) const;
    void PlayOlderPeer();
    // The host has gone, for `why`: the game may be kept, and the network game ends on this side.
    void HostGone(const std::string& why);
    // A peer sent what cannot be used: its connection ends as if it had been lost, with the same
    // offer to keep the game, and this side says why.
    void ProtocolError(int index, std::string_view what);
    // The remote ends the network game for `why`, told to the host too, with the offer to keep
    // the game.
    void LeaveHost(const std::string& why);
    // The host has been silent through a whole exchange's limit.
    void HostSilent();
    // On the host: the remotes an exchange waits on have been silent through its limit; their
    // connections end.
    void JoinersSilent();
    std::string SilenceText(const std::string& name) const;
    // The chat family of lines from one peer: false for a line over its allowance.
    bool ChatAllowed(int index);

    // The host's table.
    void SendHello(int index);
    // One joiner at a time goes from its answer to its name; another's answer waits meanwhile.
    bool AnswerUnderWay() const;
    // Once a joiner sat down or left: the next answer waiting is taken, or, when nobody else can
    // join now, every connection still in its handshake is told why. Runs from the event loop,
    // after the handler under way.
    void NextJoinerLater();
    void NextJoiner();
    // Why nobody can join now, as the host is told it; "" when a seat is free. `element` is the
    // socket a new connection came on.
    std::string RefusalReason(int element) const;
    // The joiner is told the host is busy and dropped; the host is told why.
    void RefuseJoiner(int index, const std::string& why);
    // Every connection still in its handshake, once the network game is ending.
    void TurnAwayJoiners();
    // A joiner that has not finished its handshake leaves without a word to anyone.
    void DropJoiner(int index);
    void FreeElement(int index);
    // A joiner turned away: logged, and told in a box unless one is open already.
    void TellRefusal(const std::string& text, int style, std::string_view title);
    void NetRejectBusy(int index);
    void NetAssignSeats();
    // The avatar the player chose for the opponent of that name, when there is one.
    void LookUpAvatar(SeatRecord& seat);
    void SendLayout();
    void ShowGameInfo();
    void AskSaveEndedGame();
    // The older game-state list for a two-player peer; nothing when that peer cannot take the game
    // (it has been said why).
    std::optional<std::string> OldPeerGameStateList();
    // The transfer itself, up to the resume line; false when it broke off.
    bool TransferGame();

    // Moves.
    void Move_Transmit_PlayCard();
    void SendToPeers(const std::string& line);
    // Waits until NetState is `code` with every peer's acknowledgement; false when the exchange
    // broke off. While this side's turn goes on after the answers, nobody else may move meanwhile.
    bool WaitForAnswers(int code, bool turnGoesOn);
    // On the host, a joiner's move arrived during the host's own move: that joiner's connection
    // ends.
    bool MovedOutOfTurn();
    bool Aborted() const;
    // The host passes a remote seat's message on to the other remotes and waits for their answers.
    bool Relay(const std::string& line);
    // Waits for the mover's next card; false when the turn or the exchange broke off.
    bool AwaitMove();
    // Replays one card of the remote seat onto a center; false when its side pile is empty now.
    bool PlayRemoteCard(int src);
    void DiscardRemoteCard(int src, int slot);
    // A remote seat's hand refilled from the stock; false when a stalemate stopped the game.
    bool RefillRemoteHand();
    void RemoteSeatWins();

    // Board helpers.
    void Label(int index, std::string_view text);
    void Status(std::string_view text);
    void Box(std::string_view text, int style, std::string_view title);
    void ProcessEvents();
    void LetEventsRun();
    void PullOneLine();

    GameState& s_;
    SessionState& net_;
    SessionPorts p_;
    ChatPort* chat_;
    SessionSockets sockets_;
    std::array<NetPlayerRec, MaxSockets> players_{};
    int maxSocket_ = 0;
    int lastSocket_ = -1;
    // A joiner that has not named itself this long after its hello is dropped.
    std::array<HandshakeLimit, MaxSockets> handshakeLimit_;
    // The answers to the host's hello that wait for another joiner's handshake.
    std::array<WireLine, MaxSockets> parkedHello_;
    std::array<ChatAllowance, MaxSockets> chatAllowance_;
    ExchangeLimit exchange_;
    bool refusalShown_ = false;
    // Connecting until play begins; Leaving once this side has said goodbye, or the host's last
    // remote has gone, when the peers' answers while its last lines go out change nothing and
    // nobody joins.
    enum class Phase { Off, Connecting, Playing, Leaving };
    Phase phase_ = Phase::Off;
    int moveFrom_ = 0;
    int moveTo_ = 0;
    // A peer's move that arrived and waits for the remote seat's turn to replay it.
    bool pendingMove_ = false;
    int pendingMoveSocket_ = 0;
    // A bare "PC" (an answer) that came while the remote seat's next card was awaited.
    bool awaitingMove_ = false;
    bool barePlay_ = false;
    // On a remote: the host's "OK" lines not answered yet; one left over is a stalemate decision.
    int unansweredOks_ = 0;
    void CountHostsOk(int code);
    // Which code each socket last acknowledged in the running round of acknowledgements.
    std::array<int, MaxSockets> acked_{};
    // With two or more remotes, the host's running round: the code it awaits and the sockets asked
    // that have not answered yet.
    int awaited_ = NetNone;
    std::array<bool, MaxSockets> asked_{};
    void AskForAnswers(int code, int exceptIndex);
    void CountAck(int index);
    bool undoLogSuspended_ = false;
    std::string ownVersion_;
    SessionLimits limits_;
};

} // namespace zarle
