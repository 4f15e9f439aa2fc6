#pragma once
// The services of the computer opponents, the player files and saved games, and internet play
// that the engine calls.

#include "engine/GameState.h"
#include "engine/NetCodes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarle {

class OpponentsPort {
  public:
    virtual ~OpponentsPort() = default;
    // toRecord false loads the seat into the working copy; true stores the working copy back.
    virtual void SwapOpponentData(SeatRecord& rec, bool toRecord) = 0;
    // Plays the opponent seats from TurnPos on until the human moves or the game ends.
    virtual void ComputerTurn() = 0;
    // The working personality's remark on a wasted side-card value.
    virtual void Dumbness() = 0;
};

class PersistencePort {
  public:
    virtual ~PersistencePort() = default;
    // The whole game state as one saved-game record (6038 bytes), name left as it was.
    virtual std::vector<uint8_t> Saving() = 0;
    // Saving for the undo log, named with what an undo needs besides the board (the counts of the
    // turn so far).
    virtual std::vector<uint8_t> UndoRecord() { return Saving(); }
    virtual void SaveAuto() = 0;
    virtual void StatsAdd(int slot, int kind) = 0;
    virtual void StatsCk(int row, int who) = 0;
    virtual void StatsSave(int row, int who) = 0;
    // The player prompt, shown modally before a new local game.
    virtual void ShowWelcome() = 0;
    // The score categories of the current player's profile record; false when unreadable.
    virtual bool ReadPlayerScores(ScoreCategoryTable& scores) = 0;
    virtual void WritePlayerScores(const ScoreCategoryTable& scores) = 0;
    // The writes of a game's end between these two reach the files together or not at all; true
    // when they did (or wait, committed, to be put in place).
    virtual void BeginScoreUpdate() {}
    virtual bool EndScoreUpdate() { return true; }
    // The game has ended and is counted: its turn-start copies are emptied, so that none of its
    // turns is played (and counted) again, whatever happens before the next game.
    virtual void ClearTurnCopies() {}
};

// How a wait on the peers ended.
enum class WaitEnd {
    Done,     // every answer awaited has come
    PeerLeft, // a player at the table left, or the host ended the game in play
    NewGame,  // a new game, table or whole game began meanwhile
    Aborted,  // the network game ended on this side, or the program is closing
    Silent,   // a peer was silent through the limit; its connection has been ended
};

// What a wait on the peers is for and on whom. On the host the line goes to every seated remote and
// each one's answer is awaited; on a remote the line goes to the host, whose line is awaited.
struct PeerWait {
    // A peer's program answers by itself: the player's keys and clicks wait meanwhile, and a peer
    // silent through the limit is taken as lost. A person answers: nothing is held, no limit runs.
    enum class By { Program, Person };

    PeerWait(std::string send, NetCode answer, By who = By::Program, std::string prompt = {},
             std::string status = {})
        : Send(std::move(send)), Answer(answer), Who(who), Prompt(std::move(prompt)), Status(std::move(status)) {}

    std::string Send; // "" sends nothing
    NetCode Answer;   // the line awaited, by its code
    By Who;
    // Shown while the wait lasts: on the prompt line, and in the status box ("" shows none).
    std::string Prompt;
    std::string Status;
};

class NetworkPort {
  public:
    virtual ~NetworkPort() = default;
    // Both append the line-feed terminator themselves.
    virtual void NetSend(std::string_view msg, int index) = 0;
    virtual void NetBroadcast(std::string_view msg, int exceptIndex) = 0;
    // Sends the wait's line and waits here, the events running, until the answers have come or the
    // wait broke off. For a peer's program: a person's decision is awaited with AwaitPeersThen, so
    // that a window the player opens meanwhile holds nothing back.
    virtual WaitEnd AwaitPeers(const PeerWait& wait) = 0;
    // The same without holding the caller: `then` runs from the event loop once every answer has
    // come, and not at all when the wait broke off first.
    virtual void AwaitPeersThen(const PeerWait& wait, std::function<void()> then) = 0;
    // The human's last play (LastFrom to LastTo) with the peers' answers; false when the game in
    // play ended meanwhile.
    virtual bool Move_Transmit() = 0;
    // The last play and the end of the turn; NetMode is 0 afterwards when the connection was lost.
    virtual void Move_Transmit_Done() = 0;
    virtual void Scores_Net(std::string_view winnerName) = 0;
    // The chat window's send button.
    virtual void EnableChatSend(bool enable) = 0;
    // Ends the network game as a lost connection does (a peer sent what cannot be used).
    virtual void ConnectionLost() = 0;
    // The host changed the table: the game in play ends, the seats are assigned anew, the new
    // layout ("LO") goes to every peer, whose answers are awaited, and the game's information is
    // shown.
    virtual WaitEnd SendNewTable() = 0;
    // Sends the game just restored to every remote player and resumes play once they have taken it
    // up (the host).
    virtual void SendRecover() = 0;

    // --- What the session keeps of the exchange with the peers ---
    // On a remote, what its Deal button answers: the host's new game (NetNewGame), its whole game
    // (NetGameState), or nothing (NetNone).
    virtual NetCode DealAsked() const = 0;
    // The stock that the host's "DK" brought, taken: it is gone from the session afterwards.
    virtual std::string TakeArrivedStock() = 0;
    // The seat the host's "TR" named, taken: 0 once taken, so that a later "TR" cannot move a turn.
    virtual int TakeFirstTurnSeat() = 0;
    // A whole game is under way between the sides: the host sends one, or one arrived at a remote
    // and waits there to be taken up.
    virtual bool WholeGamePending() const = 0;
    virtual void SetWholeGamePending(bool pending) = 0;
    // The whole game that arrived is taken up.
    virtual void WholeGameTakenUp() = 0;
    // The version code the peer gave in its hello ("" before one came to a host).
    virtual std::string PeerVersion() const = 0;
    // On a remote, its own seat is the host's seat SeatMode + 1 (2 with two players).
    virtual int SeatMode() const = 0;
    // The peer's last "PK": it is looking at this side's cards.
    virtual bool OpponentPeeking() const = 0;
    // Counts the games in play that have ended over the network (a peer's new game, table, whole
    // game or end, or this side's own): a move begun under one count and carried on under another
    // belongs to a game that is over.
    virtual int GamesEnded() const { return 0; }
};

} // namespace zarle
