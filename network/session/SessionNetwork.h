#pragma once
// The engine's network port answered by a side's session. A side that adds to a call (the score
// files, a harness that records the moves) derives from it and overrides that call.

#include "network/session/InternetSession.h"

namespace zarle {

class SessionNetwork : public NetworkPort {
  public:
    // The session may still be under construction: it is only called later.
    explicit SessionNetwork(InternetSession& session) : to_(session) {}

    void NetSend(std::string_view msg, int index) override { to_.NetSend(msg, index); }
    void NetBroadcast(std::string_view msg, int exceptIndex) override { to_.NetBroadcast(msg, exceptIndex); }
    WaitEnd AwaitPeers(const PeerWait& wait) override { return to_.AwaitPeers(wait); }
    void AwaitPeersThen(const PeerWait& wait, std::function<void()> then) override {
        to_.AwaitPeersThen(wait, std::move(then));
    }
    bool Move_Transmit() override { return to_.Move_Transmit(); }
    void Move_Transmit_Done() override { to_.Move_Transmit_Done(); }
    void Scores_Net(std::string_view winnerName) override { to_.Scores_Net(winnerName); }
    void EnableChatSend(bool enable) override { to_.EnableChatSend(enable); }
    void ConnectionLost() override { to_.ConnectionLost(); }
    WaitEnd SendNewTable() override { return to_.SendNewTable(); }
    void SendRecover() override { to_.SendRecover(); }
    NetCode DealAsked() const override { return to_.DealAsked(); }
    std::string TakeArrivedStock() override { return to_.TakeArrivedStock(); }
    int TakeFirstTurnSeat() override { return to_.TakeFirstTurnSeat(); }
    bool WholeGamePending() const override { return to_.WholeGamePending(); }
    void SetWholeGamePending(bool pending) override { to_.SetWholeGamePending(pending); }
    void WholeGameTakenUp() override { to_.WholeGameTakenUp(); }
    std::string PeerVersion() const override { return to_.PeerVersion(); }
    int SeatMode() const override { return to_.SeatMode(); }
    bool OpponentPeeking() const override { return to_.OpponentPeeking(); }
    int GamesEnded() const override { return to_.GamesEnded(); }

  private:
    InternetSession& to_;
};

} // namespace zarle
