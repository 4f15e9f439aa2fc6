#pragma once
// Recording stand-ins for the player files and saved games, and for internet play with a
// simulated peer.

#include "engine/GameState.h"
#include "engine/IdleServices.h"
#include "engine/NeighbourPorts.h"
#include "tests/support/engine/Transcript.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarle::testing {

class FakePersistence : public PersistencePort {
  public:
    explicit FakePersistence(Transcript& transcript) : t_(transcript) {}

    std::vector<uint8_t> Saving() override;
    void SaveAuto() override { t_.Add("SaveAuto"); }
    void StatsAdd(int slot, int kind) override { Call("StatsAdd", slot, kind); }
    void StatsCk(int row, int who) override { Call("StatsCk", row, who); }
    void StatsSave(int row, int who) override { Call("StatsSave", row, who); }
    void ShowWelcome() override { t_.Add("ShowWelcome"); }
    bool ReadPlayerScores(ScoreCategoryTable& scores) override;
    void WritePlayerScores(const ScoreCategoryTable& scores) override;

    // The profile's score categories as the player file holds them.
    ScoreCategoryTable StoredScores{};
    bool ProfileReadable = true;
    // Each saved state is a record whose first two bytes count the saves made.
    int SavesMade = 0;

  private:
    void Call(const char* name, int a, int b) {
        t_.Add(std::string(name) + " " + std::to_string(a) + " " + std::to_string(b));
    }
    Transcript& t_;
};

// A network whose peers are simulated: a wait runs the scripted peer events one after the other
// until one brings what it awaits; a wait with nothing left to happen finds the connection lost.
// It keeps the last code that arrived and the answers counted under the session's names; a wait
// that does not hold its caller runs its continuation at once.
class FakeNetwork : public NetworkPort {
  public:
    FakeNetwork(Transcript& transcript, GameState& state) : t_(transcript), s_(state) {}

    void NetSend(std::string_view msg, int index) override;
    void NetBroadcast(std::string_view msg, int exceptIndex) override;
    WaitEnd AwaitPeers(const PeerWait& wait) override;
    void AwaitPeersThen(const PeerWait& wait, std::function<void()> then) override;
    bool Move_Transmit() override {
        t_.Add("Move_Transmit");
        return true;
    }
    void Move_Transmit_Done() override { t_.Add("Move_Transmit_Done"); }
    void Scores_Net(std::string_view winnerName) override { t_.Add("Scores_Net " + Quoted(winnerName)); }
    void EnableChatSend(bool enable) override { t_.Add(enable ? "ChatSend on" : "ChatSend off"); }
    void ConnectionLost() override;
    WaitEnd SendNewTable() override {
        t_.Add("SendNewTable");
        return Await(NetLayout);
    }
    void SendRecover() override { t_.Add("SendRecover"); }
    // The host's request as the last code that arrived.
    NetCode DealAsked() const override {
        return NetState == NetNewGame || NetState == NetGameState ? static_cast<NetCode>(NetState) : NetNone;
    }
    std::string TakeArrivedStock() override { return std::exchange(RecoverText, {}); }
    int TakeFirstTurnSeat() override { return std::exchange(FirstTurnSeat, 0); }
    bool WholeGamePending() const override { return NetRestore == 1; }
    void SetWholeGamePending(bool pending) override { NetRestore = pending ? 1 : 0; }
    void WholeGameTakenUp() override { NetRestore = 0; }
    std::string PeerVersion() const override { return Version; }
    int SeatMode() const override { return Seat; }
    bool OpponentPeeking() const override { return false; }

    GameState& Game() { return s_; }

    // What the peers do, one event per pass of waiting.
    std::deque<std::function<void(FakeNetwork&)>> PeerEvents;
    // Every message sent or broadcast, whole.
    std::vector<std::string> Sent;

    int NetState = NetNone;
    int AckCount = 0;
    std::string RecoverText;
    int FirstTurnSeat = 0;
    int NetRestore = 0;
    std::string Version{OwnVersionCode}; // what PeerVersion() answers
    int Seat = 0;                        // what SeatMode() answers

  private:
    // Runs peer events until `answer` has come from every peer, or the wait broke off.
    WaitEnd Await(int answer);

    Transcript& t_;
    GameState& s_;
};

// No network game under way, but a peer's version to be asked.
class PeerOfVersion : public NoNetwork {
  public:
    std::string Version{OwnVersionCode};
    std::string PeerVersion() const override { return Version; }
};

// Peer events of the usual kind: the message with this code arrived and every peer answered.
std::function<void(FakeNetwork&)> PeerAnswers(NetCode code);
// A "DK" arrived with this text after its tag.
std::function<void(FakeNetwork&)> PeerSendsDeck(std::string text);
// A "TR" arrived naming this seat.
std::function<void(FakeNetwork&)> PeerSendsFirstSeat(int seat);

} // namespace zarle::testing
