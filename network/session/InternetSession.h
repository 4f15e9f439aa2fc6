#pragma once
// The internet session: the one door through which the engine, the opponents, the board and the
// saved games reach the network. It keeps the sockets and the waits on the peers, dispatches every
// received line, starts and ends a network game on this side and says why it ended. Each part with
// state of its own keeps its behaviour too: the host's lobby (HostLobby: joining, refusing, seating,
// the handshake), the remote seats' turn (RemoteSeatTurn: their lines, moves and piles), the
// transfer of a whole game (GameTransfer), the waits with their limit (PeerWaits) and the boxes
// shown to the player (SessionBoxes); each reaches the sockets and the waits through a narrow link.
//
// Every line is handled as it arrives, whatever window is open, and nothing that handles a line
// sits in a wait or a question: what a line sets going (a continuation of a wait, a remote seat's
// move) plays out from the event loop once that line has been dealt with, before the next one. A
// wait on the peers is one call (AwaitPeers), which says what it waits for and on whom; a wait on a
// person holds nobody, and the game goes on from the answer.

#include "network/protocol/ChatPort.h"
#include "network/protocol/SessionState.h"
#include "network/protocol/WireLine.h"
#include "network/session/ChatAllowance.h"
#include "network/session/GameTransfer.h"
#include "network/session/HandshakeLimit.h"
#include "network/session/HostLobby.h"
#include "network/session/PeerWaits.h"
#include "network/session/RemoteSeatTurn.h"
#include "network/session/SessionBoxes.h"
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
#include <vector>

namespace zarle {

inline constexpr int DefaultNetPort = 41001;

// The bounds a session keeps against a peer that misbehaves; tests and the fuzzer shorten them.
struct SessionLimits {
    int HandshakeMs = 15000; // from a joiner's hello to its name, and from connecting to the host's hello
    int SliceMs = 20;        // received lines are handed on for this long, then the event loop runs
    int ChatBurst = 30;      // chat lines a peer may send at once,
    int ChatPerSecond = 10;  // and after that; the rest are dropped
    int ExchangeMs = 60000;  // a wait on a peer's program, with nothing heard from that peer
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

// How often a caller sat in a wait on the peers, and how often it did so while a peer's line was
// being handled, which nothing should.
struct NestedWaitCount {
    int All = 0;
    int InLines = 0;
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
    // The game in play has ended on this side: its player is asked once whether to keep it, and
    // the board is cleared after the answer, unless another game has begun meanwhile.
    void AskSaveEndedGame() { AskSaveEndedGame(EndedGame()); }

    int ListeningPort() const { return sockets_.ListeningPort(); }
    const NetPlayerRec& Player(int index) const { return lobby_.Player(index); }
    int PlayerCount() const { return lobby_.PlayerCount(); }
    // Some wait on the peers is open (a new game waits for DEAL, a move for its answers...).
    bool WaitingOnPeers() const { return waits_.Waiting(); }
    // The connection in board seat 2..4 takes the name the player gave it; never an empty one.
    void RenameSeat(int boardSeat, const std::string& name) { lobby_.RenameSeat(boardSeat, name); }
    // The peek switch tells the peers: a chat notice with `chatText`, then the peek state.
    void SendPeekNotice(std::string_view chatText, bool peekOn);
    // The chat receiver that gets the chat family of lines and the system's notices.
    void SetChat(ChatPort& chat) { chat_ = &chat; }
    void SetLimits(SessionLimits limits);
    NestedWaitCount NestedWaits() const { return nested_; }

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
    int GamesEnded() const override { return gamesOver_; }

    // RemoteSeatPort.
    void PlayRemoteTurns() override;
    int SocketIndexOfSeat(int netSeat) override { return lobby_.SocketOfSeat(netSeat); }

  private:
    static constexpr std::string_view RefusedJoin =
        "You cannot join this game. The host is playing someone else.";
    static constexpr std::string_view EndedQuestion =
        "This game has ended. Would you like to save this game?";

    // The game that has ended, kept as it stands for the question about it: nothing when no game
    // is on, or when the player is being asked about it already.
    std::shared_ptr<const GameState> EndedGame();
    void AskSaveEndedGame(std::shared_ptr<const GameState> ended,
                          std::string question = std::string(EndedQuestion));
    void PrepareConnection(int isHost);
    // Once the first handshake is done: play begins as soon as the line that did it is dealt with.
    void BeginPlayLater();
    void BeginPlay();

    // Socket events.
    void OnLine(int index, const std::string& line);
    void OnLost(int index);
    void OnTooLong(int index);
    void OnError(int index, int number, const std::string& description);
    // The peer sent a chat line or a peek state.
    void ChatFamilyLine(int index, const std::string& line);

    // The dispatcher.
    void GetMessage(int index, const WireLine& w);
    // False when the message ends the dispatch at once, without the closing steps.
    bool HostSwitch(int index, const WireLine& w);
    bool RemoteSwitch(const WireLine& w);
    void ClosingSteps(int index);
    void HostLost(int index, const std::string& why = {});
    bool RemoteHelloCounted(const WireLine& w);
    void RemoteHello();
    void RemoteName(const WireLine& w);
    void RemoteNewGame();
    void RemoteLayout(const WireLine& w);
    // The host has gone, for `why`: the game may be kept, and the network game ends on this side.
    void HostGone(const std::string& why, std::string_view title = "ZarleNET");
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
    std::string PeerName(int index) const;

    // The waits.
    // Opens a wait for the answers of those the wait's line goes to, and sends the line.
    std::optional<int> OpenWait(const PeerWait& wait, std::function<void()> then);
    // Sits in an open wait, the events running, until it has ended.
    WaitEnd SitIn(int id);
    // A caller sits in a wait that has not ended yet.
    bool ExchangeUnderWay() const;
    // A line from a peer answers an open wait, or waits for a turn played out here.
    void Answer(int index, const WireLine& w);
    void TurnLine(int index, const WireLine& w);
    // A game, table or whole game begins, or the game in play ends: what waited for the game in
    // play ends with it. `tag` is the line that says so.
    void GameOver(std::string_view tag);
    // What the peers' lines set going (a continuation that is due, the remote seats' lines) plays
    // out with the player's keys and clicks held, which go on once it is over: a window opened in
    // the middle of it would keep the rest back until it closed, and with it the answers the peers'
    // programs wait for. Within a line's handling it plays out once that line has been dealt with,
    // before the next one is handed on.
    void PlayOut();
    void PlayOutSoon();
    void LineDealtWith();
    // On a remote: the host's line a wait is about to await has already come.
    bool AlreadyCame(int code);
    void ShowWaitMarks(const PeerWait& wait, bool shown);
    void ShowStillWaiting(const SocketSet& owed);
    void ProcessEvents();

    // Moves.
    void SendToPeers(const std::string& line);
    // Peers from "74" on show a chat line marked as the system's apart from the players' lines.
    bool PeerTakesSystemLines() const;
    // This side's next chat line, marked as the system's.
    std::string SystemChatLine(std::string_view text);
    // The host's line to every seated remote but one, as it stands.
    void Broadcast(std::string_view msg, int exceptIndex);
    // This side's play with its peers' answers.
    bool PlayAnswered(const std::string& line, NetCode answer);
    // " W A I T " on the prompt line while this side's move is exchanged.
    class MoveMark {
      public:
        explicit MoveMark(InternetSession& session);
        ~MoveMark();
        MoveMark(const MoveMark&) = delete;
        MoveMark& operator=(const MoveMark&) = delete;

      private:
        InternetSession& session_;
    };
    // The host passes a remote seat's line on to the other remotes; `then` once they have answered.
    void Relay(const std::string& line, NetCode answer, int mover, std::function<void()> then);

    // Board helpers.
    void Label(int index, std::string_view text);
    void Prompt(const std::string& text);
    void Status(std::string_view text);

    GameState& s_;
    SessionState& net_;
    SessionPorts p_;
    ChatPort* chat_;
    SessionSockets sockets_;
    PeerWaits waits_;
    SessionBoxes boxes_;
    HostLobby lobby_;
    RemoteSeatTurn turn_;
    GameTransfer transfer_;
    int lastSocket_ = -1;
    std::array<ChatAllowance, MaxSockets> chatAllowance_;
    bool saveAsked_ = false;
    // Connecting until play begins; Leaving once this side has said goodbye, or the host's last
    // remote has gone, when the peers' answers while its last lines go out change nothing and
    // nobody joins.
    enum class Phase { Off, Connecting, Playing, Leaving };
    Phase phase_ = Phase::Off;
    // Counts the games in play that ended (a new game, table or whole game, or an end).
    int gamesOver_ = 0;
    // A network game was dealt or taken up on this side: the local game of before is gone.
    bool gameHere_ = false;
    // On a remote: the host's request the Deal button answers, and the host's "OK" lines that came
    // while nothing awaited them (a stalemate's decision, taken once this side comes to it).
    NetCode dealAsked_ = NetNone;
    int strayOks_ = 0;
    // On a remote: the host's hello is awaited within the handshake limit, and its name, once it
    // has come, names the host.
    HandshakeLimit hostHello_;
    bool hostSaidHello_ = false;
    std::string hostName_;
    // The prompt line names whom a wait waits for.
    bool whomShown_ = false;
    // What a peer said just before its goodbye about why it closes the connection.
    std::array<std::string, MaxSockets> closingReason_;
    bool undoLogSuspended_ = false;
    std::string ownVersion_;
    SessionLimits limits_;
    // Lines being handled, the waits callers sit in, and a play-out due once the line is dealt with.
    int lineDepth_ = 0;
    std::vector<int> sitIn_;
    bool playOutDue_ = false;
    NestedWaitCount nested_;
};

} // namespace zarle
