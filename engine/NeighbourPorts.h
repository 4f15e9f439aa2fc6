#pragma once
// The services of the computer opponents, the player files and saved games, and internet play
// that the engine calls.

#include "engine/GameState.h"
#include "engine/NetCodes.h"

#include <cstdint>
#include <string>
#include <string_view>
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
    // The writes of a game's end between these two reach the files together or not at all.
    virtual void BeginScoreUpdate() {}
    virtual void EndScoreUpdate() {}
    // The game has ended and is counted: its turn-start copies are emptied, so that none of its
    // turns is played (and counted) again, whatever happens before the next game.
    virtual void ClearTurnCopies() {}
};

class NetworkPort {
  public:
    virtual ~NetworkPort() = default;
    // Both append the line-feed terminator themselves.
    virtual void NetSend(std::string_view msg, int index) = 0;
    virtual void NetBroadcast(std::string_view msg, int exceptIndex) = 0;
    // One pass of waiting for a peer's message; the dispatcher may change the network state.
    virtual void NetWaitReply(int index) = 0;
    // The human's last play (LastFrom to LastTo) with the peers' answers; the outcome is LastCode().
    virtual void Move_Transmit() = 0;
    // The last play and the end of the turn; NetMode is 0 afterwards when the connection was lost.
    virtual void Move_Transmit_Done() = 0;
    virtual void Scores_Net(std::string_view winnerName) = 0;
    // The chat window's send button.
    virtual void EnableChatSend(bool enable) = 0;
    // Ends the network game as a lost connection does (a peer sent what cannot be used).
    virtual void ConnectionLost() = 0;
    // The host changed the table: the seats are assigned anew, the new layout ("LO") goes to every
    // peer and the game's information is shown. The peers' answers arrive through NetWaitReply.
    virtual void SendNewTable() = 0;
    // Sends the game just restored to every remote player and resumes play (the host).
    virtual void SendRecover() = 0;

    // --- What the session keeps of the exchange with the peers ---
    // The NetCode of the last message handled; NetGoodbye also once the connection is lost.
    virtual int LastCode() const = 0;
    // This side finds the connection lost: what waits on the peers ends as at their goodbye.
    virtual void TakeAsGoodbye() = 0;
    // Nothing handled so far counts for what comes (a computer seat's turn begins).
    virtual void ForgetLastCode() = 0;
    // A remote at a stalemate waits for the host's decision: the code handled last is no answer.
    virtual void AwaitHostsDecision() = 0;
    // The acknowledgements counted in the running round, this side's own included.
    virtual int AnswersCounted() const = 0;
    // A new round of acknowledgements starts, with this side's own.
    virtual void BeginAnswers() = 0;
    // The stock that the host's "DK" brought, taken: it is gone from the session afterwards.
    virtual std::string TakeArrivedStock() = 0;
    // The seat the host's "TR" named, taken: 0 once taken, so that a later "TR" cannot move a turn.
    virtual int TakeFirstTurnSeat() = 0;
    // The human has answered: a wait for the opponent is over.
    virtual void EndOpponentWait() = 0;
    // A whole game is under way between the sides: the host sends one, or one arrived at a remote
    // and waits there to be taken up.
    virtual bool WholeGamePending() const = 0;
    virtual void SetWholeGamePending(bool pending) = 0;
    // The whole game that arrived is taken up: the host's "RS" after it is no news.
    virtual void WholeGameTakenUp() = 0;
    // The version code the peer gave in its hello ("" before one came to a host).
    virtual std::string PeerVersion() const = 0;
    // On a remote, its own seat is the host's seat SeatMode + 1 (2 with two players).
    virtual int SeatMode() const = 0;
    // The peer's last "PK": it is looking at this side's cards.
    virtual bool OpponentPeeking() const = 0;
    // This side waits on the peers' part of an exchange, which they make without a person's say
    // (an answer, the deck, the stock): a peer silent through it for too long is taken as lost.
    virtual void BeginPeerExchange() {}
    virtual void EndPeerExchange() {}
};

// A wait on the peers' part of an exchange for its lifetime, when asked to.
class PeerExchange {
  public:
    PeerExchange(NetworkPort& net, bool exchange = true) : net_(exchange ? &net : nullptr) {
        if (net_) net_->BeginPeerExchange();
    }
    ~PeerExchange() {
        if (net_) net_->EndPeerExchange();
    }
    PeerExchange(const PeerExchange&) = delete;
    PeerExchange& operator=(const PeerExchange&) = delete;

  private:
    NetworkPort* net_;
};

} // namespace zarle
