/*
 * Plays whole network games in-process and reports whether every side saw the same boards.
 * PlayNetGames starts one thread per side, and each thread builds a PlaySide joining a session, a
 * computer player, an engine and a session game over fake board and sound doors. Side 0 hosts and
 * publishes its port through Shared, and the remotes wait for that port, join, and count
 * themselves in so the host can start. Every move a side sends or replays pushes a Snapshot of its
 * board in the host's seat numbering. Once all threads end, the snapshots are compared index by
 * index against the host's, and counters and latencies are gathered.
 */
#include "tests/support/netplay/NetPlayHarness.h"

#include "opponents/ComputerPlayer.h"
#include "engine/Engine.h"
#include "network/session/EngineSessionGame.h"
#include "tests/support/engine/FakeBoard.h"
#include "tests/support/engine/FakeNeighbours.h"
#include "tests/support/engine/FakeServices.h"
#include "tests/support/engine/GameInvariants.h"
#include "network/session/InternetSession.h"
#include "network/session/SessionNetwork.h"
#include "tests/support/netplay/NetSide.h"
#include "tests/support/netplay/OutOfCards.h"
#include "tests/support/engine/SimpleHuman.h"
#include "tests/support/engine/Transcript.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sstream>

namespace zarle::testing {

namespace {

using Clock = std::chrono::steady_clock;

// What every side shares with the others: the host's port, the count of seated remotes, the end.
struct Shared {
    // The host's listening port; it stays 0 until the host listens, and remotes spin on it.
    std::atomic<int> Port{0};
    // The count of remotes that have reached play; the host's seated check waits for Players - 1.
    std::atomic<int> Joined{0};
    std::atomic<bool> Stop{false};
    std::mutex Lock;
    std::string Problem;
    // Only the first reason is kept, but every call sets Stop, so every loop and watchdog ends.
    void Fail(const std::string& why) {
        std::lock_guard<std::mutex> guard(Lock);
        if (Problem.empty()) Problem = why;
        Stop = true;
    }
};

struct Snapshot {
    std::string Board;
    Clock::time_point At;
    bool Sent = false; // this side made the move
};

// The host seat of a seat of this side, whose own seat is the host's seatMode + 1 on a remote.
int HostSeat(const GameState& s, int seatMode, int seat) {
    // On a remote, `own` is its seat in the host's numbering, and local seats rotate onto it: with
    // three players and seatMode 2, own is 3, so local seats 1, 2, 3 become 3, 1, 2.
    if (s.IsHost != 0) return seat;
    const int own = s.NumPlayers == 2 ? 2 : seatMode + 1;
    return (seat - 1 + own - 1) % s.NumPlayers + 1;
}

std::string BoardText(const GameState& s, int seatMode) {
    std::ostringstream out;
    // A "!" marks a card whose stored Value is not CardRank of its Id; only stock, used and center
    // cards carry this mark.
    auto card = [&out](CardRec c) { out << c.Id << (c.Value == CardRank(c.Id) ? "" : "!") << ' '; };
    out << "stock";
    for (int k = 1; k <= s.StockCount; ++k) card(s.Deck.CardAt(k));
    out << "|used";
    for (int k = 1; k <= s.UsedCount; ++k) card(s.UsedCards[k]);
    for (int c = 1; c <= s.NumCenters; ++c) {
        out << "|center";
        for (int k = 1; k <= s.CenterCount[c]; ++k) card(s.CenterCards[c][k]);
    }
    std::vector<std::string> seats(static_cast<size_t>(s.NumPlayers) + 1);
    for (int seat = 1; seat <= s.NumPlayers; ++seat) {
        std::ostringstream one;
        auto add = [&one](CardRec c) { one << c.Id << ' '; };
        // The seat whose turn it is (never seat 1) is read from the Work fields, not from its
        // record.
        const bool working = seat >= 2 && seat == s.PTurn;
        if (seat == 1) {
            one << "side";
            for (int k = 1; k <= s.SideCount; ++k) add(s.SideCards[k]);
            one << "hand";
            for (int k = 2; k <= 6; ++k) add(s.PlayerCards[k]);
            for (int h = 1; h <= HoldPiles; ++h) {
                one << "hold";
                for (int d = 1; d <= s.HoldCount[h]; ++d) add(s.HoldCards[h][d]);
                // The human's hold tops sit in PlayerCards[7..10], after the pile, and are skipped
                // when the slot is empty.
                if (s.PlayerCards[h + 6].Id != 0) add(s.PlayerCards[h + 6]);
            }
        } else {
            const SeatRecord& r = s.Seat(seat);
            const int sideCount = working ? s.WorkSideCount : r.SideCount;
            const SidePile& side = working ? s.WorkSideCards : r.SideCards;
            const SlotRow& row = working ? s.WorkSlots : r.Slots;
            one << "side";
            for (int k = 1; k <= sideCount; ++k) add(side[k]);
            one << "hand";
            for (int k = 2; k <= 6; ++k) add(row[k]);
            for (int h = 1; h <= HoldPiles; ++h) {
                one << "hold";
                const int depth = working ? s.WorkHoldInfo[h][1] : r.HoldInfo[h][1];
                for (int d = 1; d <= depth; ++d) add(working ? s.WorkHoldCards[h][d] : r.HoldCards[h][d]);
            }
        }
        // Seats are stored by host seat so the texts of all sides can be compared string for
        // string.
        seats[HostSeat(s, seatMode, seat)] = one.str();
    }
    for (int seat = 1; seat <= s.NumPlayers; ++seat) out << "|seat" << seat << ' ' << seats[seat];
    return out.str();
}

// The board of a side, which notes when a remote seat's discard shows on its hold pile: that is when
// the discard has reached this side, whenever the turn's end follows it.
class DiscardClockBoard : public FakeBoard {
  public:
    using FakeBoard::FakeBoard;
    void ShowCard(Pics pics, int index, int card, int mode) override {
        FakeBoard::ShowCard(pics, index, card, mode);
        // Only a silent show of a card in slot 7 or above of a picture other than Picture7 counts
        // as a discard landing.
        if (pics != Pics::Picture7 && index >= 7 && index <= SlotCount && card > 0 && mode == CardSilent)
            DiscardShown = Clock::now();
    }
    std::optional<Clock::time_point> DiscardShown;
};

// One side: its game and the recording doors between its engine and its session.
class PlaySide : public SessionNetwork, public SessionGamePort {
  public:
    // The random seed mixes options.Seed with the name's first character, so `name` must not be
    // empty.
    PlaySide(const std::string& name, int players, Shared& shared, const NetPlayOptions& options)
        : SessionNetwork(session_), options_(options), shared_(shared),
          random_(options.Seed * 31 + static_cast<unsigned>(name[0])),
          session_(SessionPorts{state_, profile_, exchange_, board_, box_, sound_, waiter_, chat_, *this}),
          opponents_(state_, engine_,
                     OpponentsPorts{board_, sound_, waiter_, random_, persistence_, *this, window_, timer_,
                                    &session_}),
          engine_(state_,
                  EnginePorts{board_, sound_, waiter_, box_, random_, opponents_, persistence_, *this}),
          game_(engine_, opponents_) {
        state_.PlayerName = name;
        state_.NumPlayers = static_cast<int16_t>(players);
        state_.NumCenters = static_cast<int16_t>(players > 2 ? 4 : 3);
        state_.DeckSize = static_cast<int16_t>(PackSize * players);
        // MoveDelay 0 drops animation pacing; SideSizeM1 19 sets the side pile depth for every
        // deal.
        state_.SideSizeM1 = 19;
        state_.MoveDelay = 0;
        // With EagerHumans, every pass of the waiter's events checks for the turn arriving.
        if (options.EagerHumans) waiter_.OnEvents = [this] { KeyAsTheTurnComes(); };
    }

    GameState& State() { return state_; }
    SessionState& Exchange() { return exchange_; }
    InternetSession& Session() { return session_; }
    Engine& Game() { return engine_; }
    FakeBoard& Board() { return board_; }
    std::vector<Snapshot> Snapshots;
    // The last lines of this side's board transcript, for a report that something went wrong.
    std::string Tail() const {
        const auto& lines = log_.Lines();
        std::string out;
        // NETPLAY_TAIL sets the line count (default 25); std::stoul throws if it is not a number.
        const size_t keep = std::getenv("NETPLAY_TAIL") ? std::stoul(std::getenv("NETPLAY_TAIL")) : 25;
        for (size_t i = lines.size() > keep ? lines.size() - keep : 0; i < lines.size(); ++i)
            out += "\n  " + lines[i];
        return out;
    }
    int Reshuffles = 0;
    int Stalemates = 0;
    // This counts transcript lines with "CLEARING Center", one per stalemate recovered by clearing
    // a center.
    int StaleRecoveries() const { return static_cast<int>(log_.Containing("CLEARING Center").size()); }

    // The scripted human: every card that fits a center (side pile first), then a discard. False
    // when the move changed nothing, so that the side sleeps until something arrives.
    bool HumanTurn() {
        const size_t before = Snapshots.size();
        PlayOneCard();
        // Only a move that reached Record adds a snapshot, so the count tells whether the move did
        // anything.
        return Snapshots.size() != before;
    }

    void PlayOneCard() {
        if (!PlaySimpleMove(state_, engine_, options_.Hoard)) shared_.Fail(state_.PlayerName + " has no move");
    }

    // What the event loop does first: the input held meanwhile goes on.
    void HandOnHeldInput() { waiter_.Player.HandOn(); }

    // NetworkPort: the engine's door, recording the human's moves on their way out.
    void NetSend(std::string_view msg, int index) override {
        // A DK sent while the stock is not full counts as a reshuffle rather than a fresh deal.
        if (msg.starts_with("DK") && state_.StockCount != state_.DeckSize) ++Reshuffles;
        session_.NetSend(msg, index);
    }
    void NetBroadcast(std::string_view msg, int exceptIndex) override {
        // A DK shorter than five characters per deck card counts as a reshuffle; a longer one does
        // not.
        if (msg.starts_with("DK") && msg.size() < 5 * static_cast<size_t>(state_.DeckSize)) ++Reshuffles;
        session_.NetBroadcast(msg, exceptIndex);
    }
    WaitEnd AwaitPeers(const PeerWait& wait) override {
        if (wait.Send.starts_with("DK") && wait.Send.size() < 5 * static_cast<size_t>(state_.DeckSize))
            ++Reshuffles;
        return session_.AwaitPeers(wait);
    }
    void AwaitPeersThen(const PeerWait& wait, std::function<void()> then) override {
        // A remote's wait for the host's decision on a stalemate.
        if (state_.StaleState == 1 && wait.Answer == NetTurnOver && wait.Send.empty()) ++Stalemates;
        session_.AwaitPeersThen(wait, std::move(then));
    }
    bool Move_Transmit() override {
        // Moves this side sends are recorded with Sent true and no loaded seat for the invariant
        // check.
        Record(true, 0);
        return session_.Move_Transmit();
    }
    void Move_Transmit_Done() override {
        Record(true, 0);
        session_.Move_Transmit_Done();
    }

    // SessionGamePort: the remote seats' moves recorded as they are replayed.
    void ClearBoard() override { game_.ClearBoard(); }
    void ChangeLayout(int players, int centers) override { game_.ChangeLayout(players, centers); }
    void NameCaptions() override {}
    void RulesRefresh() override { game_.RulesRefresh(); }
    void StoreSeatAtPlay() override { game_.StoreSeatAtPlay(); }
    void SaveGame(const GameState&) override {}
    bool UndoLogOpen() override { return false; }
    void OpenUndoLog(bool) override {}
    void RestoreLocalOpponents() override {}
    void TakeBackLocalGame() override {}
    void Beep() override {}
    void BeginSeatTurn() override { game_.BeginSeatTurn(); }
    void TurnComesToPlayer() override { game_.TurnComesToPlayer(); }
    void Deal_Players(Pics pics, SlotRow& cards) override { game_.Deal_Players(pics, cards); }
    void Hand_Sort(SlotRow& cards, Pics pics, int from, int to) override {
        game_.Hand_Sort(cards, pics, from, to);
        // A replayed move is recorded after the game applies it, with the seat in play as the
        // loaded seat.
        Record(false, state_.PTurn);
    }
    void Comp_Flip(int slot, int target, Pics pics, CardRec holdTopNext) override {
        game_.Comp_Flip(slot, target, pics, holdTopNext);
        Record(false, state_.PTurn);
    }
    void Move_End_Turn(Pics pics) override {
        // The snapshot is taken before the turn ends, dated to when the discard showed if it
        // showed earlier; std::exchange clears the mark for the next move.
        Record(false, state_.PTurn, std::exchange(board_.DiscardShown, std::nullopt));
        game_.Move_End_Turn(pics);
    }
    void Add_Used() override { game_.Add_Used(); }
    void Game_End() override { game_.Game_End(); }
    void ComputerTurn() override { game_.ComputerTurn(); }
    void DealFirstGame() override { game_.DealFirstGame(); }

  private:
    void KeyAsTheTurnComes() {
        const bool mine = state_.PTurn == 1;
        if (mine && !turnWasMine_)
            waiter_.Player.Input([this] {
                if (state_.PTurn == 1 && !state_.GameBusy && state_.StaleState == 0) PlayOneCard();
            });
        turnWasMine_ = mine;
    }

    // `shownAt`: when the move showed on the board, if that was before now.
    void Record(bool sent, int loadedSeat, std::optional<Clock::time_point> shownAt = std::nullopt) {
        std::string board = BoardText(state_, exchange_.SeatMode);
        Snapshots.push_back({std::move(board), shownAt.value_or(Clock::now()), sent});
        // The mark is cleared at every snapshot, so a discard only ever dates the move that
        // follows it.
        board_.DiscardShown.reset();
        if (!options_.CheckCards) return;
        const std::string problem = CheckGameInvariants(state_, loadedSeat);
        if (!problem.empty())
            shared_.Fail(state_.PlayerName + " after move " + std::to_string(Snapshots.size()) + ": " +
                         problem);
    }

    const NetPlayOptions& options_;
    Shared& shared_;
    // The fakes are declared before session_, opponents_, engine_ and game_, which take references
    // to them, and log_ comes before every fake that writes into it.
    GameState state_;
    ProfileState profile_;
    SessionState exchange_;
    Transcript log_;
    DiscardClockBoard board_{log_};
    FakeSound sound_{log_};
    FakeWaiter waiter_{log_};
    FakeMessageBox box_{log_};
    FakeRandom random_;
    FakePersistence persistence_{log_};
    QuietWindow window_;
    QuietTimer timer_;
    RecordingChat chat_;
    InternetSession session_;
    ComputerPlayer opponents_;
    Engine engine_;
    EngineSessionGame game_;
    bool turnWasMine_ = false;
};

// One pass of this side's idle event loop: it sleeps until something happens, as the program's
// own loop does (the watchdog's timer wakes it at the latest). A side sleeps only when it has
// nothing to do, or every move would wait for the watchdog.
void RunEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool DealButtonShown(FakeBoard& board) {
    // The Deal button counts as shown only when it has an entry in Visible and that entry is true.
    auto it = board.Visible.find("Command2");
    return it != board.Visible.end() && it->second;
}

void HostLoop(PlaySide& side, Shared& shared, const NetPlayOptions& o, NetPlayReport& report) {
    GameState& s = side.State();
    // BeginHost(0) lets the host listen on any free port; ListeningPort then gives the port to the
    // remotes.
    if (!side.Session().BeginHost(0)) return shared.Fail("the host cannot listen");
    shared.Port = side.Session().ListeningPort();
    const auto seated = [&] {
        // Play starts only when every remote is in NetMode, the session is playing and not
        // waiting, and each remote thread has counted itself in.
        return s.NetMode == o.Players - 1 && side.Session().Playing() && !side.Session().WaitingOnPeers() &&
               shared.Joined == o.Players - 1;
    };
    while (!seated()) {
        if (shared.Stop) return;
        RunEvents();
    }
    int started = 0;
    // A run-out position can still meet a completed center, whose cards the refill reshuffles:
    // then the cards run out again a few moves later, until a stalemate has come.
    int lastTransferAt = 0;
    const auto transferDue = [&] {
        const int moves = static_cast<int>(side.Snapshots.size());
        // The first transfer comes after TransferAfterMoves moves; later ones only with
        // RunOutOfCards, and only while no stalemate has been recovered by clearing.
        return o.TransferAfterMoves > 0 && moves >= lastTransferAt + o.TransferAfterMoves &&
               (report.Transfers == 0 || (o.RunOutOfCards && side.StaleRecoveries() == 0));
    };
    while (!shared.Stop) {
        side.HandOnHeldInput();
        if (s.NetMode == 0 || s.StopWait) return shared.Fail("the host lost its table" + side.Tail());
        // A new game waits for the remotes' DEAL, a game sent for theirs too.
        const bool waiting = side.Session().WaitingOnPeers();
        // PTurn 0 with nothing pending means no game is running. With Games 2, the first pass
        // starts game 1; after it GamesFinished is 1 and game 2 starts; after that GamesFinished
        // is 2 and the loop breaks.
        if (s.PTurn == 0 && !s.GameBusy && !waiting) {
            // A stalemate state of 1 or 3 is cleared before the next game starts.
            if (s.StaleState == 1 || s.StaleState == 3) s.StaleState = 0;
            if (started > 0) ++report.GamesFinished;
            if (started == o.Games) break;
            ++started;
            side.Game().Game_New();
            continue;
        }
        if (s.PTurn == 1 && !waiting) {
            if (transferDue()) {
                lastTransferAt = static_cast<int>(side.Snapshots.size());
                ++report.Transfers;
                // The stock and used pile are moved onto the hold piles before the whole game is
                // sent, so the next refill finds no card.
                if (o.RunOutOfCards) RunOutOfCards(s);
                side.Session().SendRecover();
                continue;
            }
            // When the human's move changed nothing, the loop falls through to sleep until a
            // peer's line arrives.
            if (side.HumanTurn()) continue;
        }
        RunEvents();
    }
    side.Session().Leave();
}

void RemoteLoop(PlaySide& side, Shared& shared) {
    GameState& s = side.State();
    while (shared.Port == 0) {
        if (shared.Stop) return;
        // The host may not be listening yet, so the remote polls the published port every
        // millisecond.
        QThread::msleep(1);
    }
    if (!side.Session().BeginJoin("127.0.0.1", shared.Port)) return shared.Fail("a remote cannot connect");
    while (!side.Session().Playing()) {
        if (shared.Stop || s.NetMode == 0) return shared.Fail("a remote was not seated");
        RunEvents();
    }
    // The count rises only once this remote is playing, which is what releases the host's seated
    // wait.
    ++shared.Joined;
    while (s.NetMode != 0 && !s.StopWait) {
        side.HandOnHeldInput();
        if (DealButtonShown(side.Board())) {
            // The button is hidden first so the next pass does not click it again before the board
            // updates.
            side.Board().Visible["Command2"] = false;
            side.Game().Command2_Click();
            continue;
        }
        // While the host decides a stalemate the player's cards are held back.
        if (s.PTurn == 1 && !s.GameBusy && s.StaleState == 0 && side.HumanTurn()) continue;
        RunEvents();
    }
}

} // namespace

NetPlayReport PlayNetGames(const NetPlayOptions& o) {
    NetPlayReport report;
    Shared shared;
    std::vector<std::unique_ptr<PlaySide>> sides(static_cast<size_t>(o.Players));
    std::vector<QThread*> threads;
    const auto started = Clock::now();
    for (int i = 0; i < o.Players; ++i) {
        // Each side is built inside its own thread, so its sockets and timers belong to that
        // thread's event loop.
        threads.push_back(QThread::create([&, i] {
            auto side =
                std::make_unique<PlaySide>(i == 0 ? "Hal" : "R" + std::to_string(i), o.Players, shared, o);
            // A side that broke off ends every wait of the others, as closing the program would.
            QTimer watchdog;
            QObject::connect(&watchdog, &QTimer::timeout, [&] {
                // When another side has stopped or time has run out, Fail keeps the first reason
                // and StopWait breaks this side's own waits.
                if (shared.Stop || Clock::now() - started > std::chrono::seconds(o.TimeLimitSeconds)) {
                    shared.Fail("the games did not finish in time");
                    side->State().StopWait = true;
                }
            });
            watchdog.start(50);
            if (i == 0)
                HostLoop(*side, shared, o, report);
            else
                RemoteLoop(*side, shared);
            // The goodbye lines leave before the sockets close with the thread that made them.
            for (int k = 0; k < 10; ++k) RunEvents();
            side->Session().NetCleanUp();
            for (int k = 0; k < 5; ++k) RunEvents();
            // The side moves out of the thread so its snapshots and session can be read after the
            // join.
            sides[static_cast<size_t>(i)] = std::move(side);
        }));
        threads.back()->start();
    }
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    report.Seconds = std::chrono::duration<double>(Clock::now() - started).count();
    report.Problem = shared.Problem;
    const auto& host = sides[0]->Snapshots;
    report.Moves = static_cast<int>(host.size());
    report.StaleRecoveries = sides[0]->StaleRecoveries();
    for (const auto& side : sides) {
        report.Reshuffles = std::max(report.Reshuffles, side->Reshuffles);
        report.Stalemates = std::max(report.Stalemates, side->Stalemates);
        report.StaleRecoveries = std::min(report.StaleRecoveries, side->StaleRecoveries());
        report.NestedWaits += side->Session().NestedWaits().All;
        report.NestedWaitsInLines += side->Session().NestedWaits().InLines;
        const auto& mine = side->Snapshots;
        // Only the common prefix is compared; the first board that differs ends the report with
        // both texts.
        for (size_t k = 0; k < std::min(host.size(), mine.size()); ++k) {
            if (mine[k].Board != host[k].Board) {
                report.Problem += side->State().PlayerName + " differs from the host after move " +
                                  std::to_string(k + 1) + ":\n" + mine[k].Board + "\n" + host[k].Board;
                return report;
            }
        }
        // NETPLAY_DEBUG adds each side's turn, net state, transcript tail and last three boards to
        // a failure report.
        if (!report.Problem.empty() && std::getenv("NETPLAY_DEBUG")) {
            const GameState& g = side->State();
            const SessionState& x = side->Exchange();
            report.Problem += "\n" + g.PlayerName + " PTurn " + std::to_string(g.PTurn) + " NetState " +
                              std::to_string(x.NetState) + (side->Session().WaitingOnPeers() ? " waiting" : "") +
                              " transcript:" + side->Tail();
            for (size_t k = mine.size() > 3 ? mine.size() - 3 : 0; k < mine.size(); ++k)
                report.Problem +=
                    "\n" + side->State().PlayerName + " " + std::to_string(k) + ": " + mine[k].Board;
        }
        // A difference in move counts is reported only when nothing else went wrong first.
        if (mine.size() != host.size() && report.Problem.empty()) {
            report.Problem = side->State().PlayerName + " saw " + std::to_string(mine.size()) +
                             " moves, the host " + std::to_string(host.size());
            return report;
        }
    }
    if (!report.Problem.empty()) return report;
    for (size_t k = 0; k < host.size(); ++k) {
        Clock::time_point sent{}, applied{};
        for (const auto& side : sides) {
            // The count check above ensures every side has a snapshot at index k here.
            const Snapshot& snap = side->Snapshots[k];
            if (snap.Sent)
                sent = snap.At;
            else
                applied = std::max(applied, snap.At);
        }
        // A move counts only when some side sent it and the latest applying side's time is not
        // earlier than the send.
        if (sent != Clock::time_point{} && applied >= sent)
            report.MoveLatencies.push_back(std::chrono::duration<double, std::milli>(applied - sent).count());
    }
    return report;
}

} // namespace zarle::testing
