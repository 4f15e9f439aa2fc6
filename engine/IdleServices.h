#pragma once
// Neighbouring services for a table that does without them: no network game, and nothing saved
// (a saved state is an empty record, no statistics are kept, no player scores are read).

#include "engine/NeighbourPorts.h"

namespace zarle {

class NoNetwork : public NetworkPort {
  public:
    void NetSend(std::string_view, int) override {}
    void NetBroadcast(std::string_view, int) override {}
    WaitEnd AwaitPeers(const PeerWait&) override { return WaitEnd::Aborted; }
    void AwaitPeersThen(const PeerWait&, std::function<void()>) override {}
    bool Move_Transmit() override { return true; }
    void Move_Transmit_Done() override {}
    void Scores_Net(std::string_view) override {}
    void EnableChatSend(bool) override {}
    void ConnectionLost() override {}
    WaitEnd SendNewTable() override { return WaitEnd::Aborted; }
    void SendRecover() override {}
    NetCode DealAsked() const override { return NetNone; }
    std::string TakeArrivedStock() override { return {}; }
    int TakeFirstTurnSeat() override { return 0; }
    bool WholeGamePending() const override { return false; }
    void SetWholeGamePending(bool) override {}
    void WholeGameTakenUp() override {}
    std::string PeerVersion() const override { return std::string(OwnVersionCode); }
    int SeatMode() const override { return 0; }
    bool OpponentPeeking() const override { return false; }
};

class NoSavedGames : public PersistencePort {
  public:
    std::vector<uint8_t> Saving() override { return {}; }
    void SaveAuto() override {}
    void StatsAdd(int, int) override {}
    void StatsCk(int, int) override {}
    void StatsSave(int, int) override {}
    void ShowWelcome() override {}
    bool ReadPlayerScores(ScoreCategoryTable&) override { return false; }
    void WritePlayerScores(const ScoreCategoryTable&) override {}
};

} // namespace zarle
