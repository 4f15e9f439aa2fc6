#pragma once
// The sequences of a game: deal, plays, refills, stalemate and end of game. They work on the
// game state and reach the board, sounds, pauses, boxes and the neighbouring subsystems only
// through the ports.

#include "engine/EnginePorts.h"
#include "engine/GameState.h"
#include "engine/NetCodes.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zarle {

class UndoLog;

class Engine {
  public:
    Engine(GameState& state, EnginePorts ports);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    GameState& State() { return s_; }
    // The open undo log, or nullptr while it is closed.
    UndoLog* UndoLogFile() { return undoLog_.get(); }

    // Board and seats.
    void ClearBoard();
    void GoUpdateOpponents();

    // The deal. SetUp answers false when a network wait broke off (nothing more to deal then).
    bool SetUp();
    void ShuffleDeck(int first, int last, int offset = 0);
    void GoDeal();
    // A turn begins (the turn driver's word): the deal's word on who goes first is for the first
    // turn only, and goes from the comment line once another has begun, unless something else has
    // been said there since (a chat line in a network game).
    void TurnBegins();
    void Deal_All();
    void DealCardAnimated(Pics pics, SlotRow& cards, int slot, int mode);
    void Command2_Click();

    // Center piles.
    void Legal();
    void Add_Center();
    void Add_Used();

    // Refill, reshuffle and stalemate.
    void Deal_Players(Pics pics, SlotRow& cards);
    void RESHUFFLE();
    void STALEMATE();
    void Stale_Recover();

    // The human's turn.
    void Player_Move();
    void Player_EndTurn();
    void PlayerGoBack(std::string_view rule);
    void StatusBar_Clear();

    // End of game.
    void Game_New();
    void Game_End();
    void DoTheMath();
    void DoTheUpdate(int category);

    // Hand order, peek and the illegal-move report.
    void Hand_Sort(SlotRow& cards, Pics pics, int& from, int& to);
    void Peek();
    void CheatError();

    // Undo log and shared utilities.
    void TempMoves_Open(bool open);
    void RulesRefresh();

  private:
    static constexpr const char* DealerErrorTitle = "Dealer Error";
    // Small helpers over the ports.
    void Caption(Ctl control, int index, std::string_view text);
    void Show(Ctl control, int index, bool visible);
    void PlaySound(int id);
    void PlayPersonalitySound(std::string_view path, SoundPlay how);
    // Int(Rnd x n): 0..n - 1.
    int RndInt(int n);
    void Wait(float seconds) { p_.Waiter.Wait(seconds); }
    bool Local() const { return s_.NetMode == 0; }
    bool Remote() const { return s_.NetMode != 0 && s_.IsHost == 0; }
    bool Host() const { return s_.NetMode != 0 && s_.IsHost != 0; }
    // Waits on the peers; true once every answer has come.
    bool PeersAnswered(PeerWait wait) { return p_.Net.AwaitPeers(wait) == WaitEnd::Done; }
    // With more remotes a remote waits for every one of them to press DEAL, not only for the host.
    PeerWait::By RemotesDealing() const {
        return s_.NumPlayers == 2 ? PeerWait::By::Program : PeerWait::By::Person;
    }
    // A peer's message that does not add up ends the network game as a lost connection does.
    void RejectPeerMessage();

    // Deal steps.
    // A new game on this side's board: the deal, after the remotes have all pressed DEAL.
    void StartNewGame();
    // The remote's DEAL: the host's new game or whole game is answered, and dealt or taken up once
    // the host goes on.
    void AnswerHostsDeal();
    bool SendDeck();
    bool ReceiveDeck();
    void DealSidePiles();
    void FlipForFirst();
    bool ReceiveFirstSeat();
    bool SendFirstSeat();
    void ShowSideStacks();
    void AnnounceOpponentFirst();
    void StartHumanFirst();
    // The player's own avatar on the board while the turn is his.
    void ShowOwnAvatar();
    void AnnounceFirstTurn(const std::string& text);
    void TakeUpReceivedGame();
    SlotRow& SlotsOfSeat(int seat);

    // Refill and stalemate steps.
    bool ReshuffleLocally();
    void SendStock();
    bool ReceiveStock();
    void GiveUpStalemate();
    // A remote waits for the host's decision without holding the play up.
    void AwaitHostsStalemateDecision();
    // The cards in play but the side piles, reshuffled and dealt anew; a redeal that fails gives the
    // stalemated game up.
    void ReshuffleCardsInPlay();
    void PlayGoesOnAfterStalemate();
    bool PushUsed(CardRec card);
    bool ClearCentersToUsed();
    bool ClearHumanToUsed();
    bool ClearOpponentsToUsed();
    bool Stale_ClearSeat(SeatRecord& rec, Pics pics);

    // Play steps.
    void TakeFromSource();
    void TakeSideCard();
    void TakeHoldTop();
    void ReactToWild();
    void RevealSideCard();
    void BlockingReaction();
    int BlockedSeat() const;
    bool DiscardRefusedByForcedRule();
    bool ForcedCardInPlay(int value) const;

    // End-of-game steps.
    // The host's new game goes to every remote; the deal follows once each has pressed DEAL.
    void AnnounceNetGame();
    void SetResultText(bool humanWon, int margin);
    void UpdateLocalScores();
    void CountNetGame(bool humanWon, const std::string& winnerName);
    // The session's scores on the board.
    void ShowNetScores();

    void WriteUndoRecord(int recordNo);

    GameState& s_;
    EnginePorts p_;
    std::unique_ptr<UndoLog> undoLog_;
    // The deal's word on who goes first while it may still stand, and the seat it names.
    std::string firstTurnNotice_;
    int firstTurnSeat_ = 0;
    // A remote is opening its wait for the host's stalemate decision: one that came before is taken
    // up at once.
    bool decisionAwaited_ = false;
};

} // namespace zarle
