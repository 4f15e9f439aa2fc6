/*
 * Implements the recording persistence and the scripted network. Persistence logs each call, keeps
 * score tables in StoredScores and returns numbered save records. The network records every
 * message whole in Sent and logs it, possibly shortened. Await runs the queued peer events one at
 * a time until the awaited code has come, and the factory functions at the end build the common
 * peer events.
 */
#include "tests/support/engine/FakeNeighbours.h"

namespace zarle::testing {

std::vector<uint8_t> FakePersistence::Saving() {
    ++SavesMade;
    t_.Add("Saving");
    // A zero-filled record of fixed size, with the save count in its first two bytes, low byte
    // first: the 300th save gives bytes 44 and 1.
    std::vector<uint8_t> record(6038, 0);
    record[0] = static_cast<uint8_t>(SavesMade & 0xFF);
    record[1] = static_cast<uint8_t>(SavesMade >> 8);
    return record;
}

bool FakePersistence::ReadPlayerScores(ScoreCategoryTable& scores) {
    t_.Add("ReadPlayerScores");
    // An unreadable profile leaves `scores` untouched and returns false.
    if (!ProfileReadable) return false;
    scores = StoredScores;
    return true;
}

void FakePersistence::WritePlayerScores(const ScoreCategoryTable& scores) {
    t_.Add("WritePlayerScores");
    StoredScores = scores;
}

void FakeNetwork::NetSend(std::string_view msg, int index) {
    Sent.emplace_back(msg);
    t_.Add("NetSend " + Quoted(msg) + " " + std::to_string(index));
}

void FakeNetwork::NetBroadcast(std::string_view msg, int exceptIndex) {
    Sent.emplace_back(msg);
    // Only the transcript line is shortened, to 40 characters and "..."; Sent keeps the whole
    // message.
    const std::string shown = msg.size() > 40 ? std::string(msg.substr(0, 40)) + "..." : std::string(msg);
    t_.Add("NetBroadcast " + Quoted(shown) + " " + std::to_string(exceptIndex));
}

WaitEnd FakeNetwork::AwaitPeers(const PeerWait& wait) {
    if (!wait.Send.empty()) {
        // A host broadcasts with index 0 as the exception, and a remote sends to index 1.
        if (s_.IsHost != 0)
            NetBroadcast(wait.Send, 0);
        else
            NetSend(wait.Send, 1);
    }
    return Await(wait.Answer);
}

void FakeNetwork::AwaitPeersThen(const PeerWait& wait, std::function<void()> then) {
    // The continuation runs only when the wait ends Done; on any other end it is dropped.
    if (AwaitPeers(wait) == WaitEnd::Done) then();
}

WaitEnd FakeNetwork::Await(int answer) {
    // A host counts its own answer; a remote's line may have come before this side waited for it.
    AckCount = 1;
    if (NetState != answer) NetState = NetNone;
    for (;;) {
        const bool remote = s_.IsHost == 0;
        // A remote is done as soon as the code arrives, while a host also needs the count to reach
        // NumPlayers: with 3 players, PeerAnswers sets it to 3 in one event.
        if (NetState == answer && (remote || AckCount == s_.NumPlayers)) return WaitEnd::Done;
        // The awaited code is tested before these, so a match wins over a stop or a goodbye.
        if (s_.NetMode == 0 || s_.StopWait) return WaitEnd::Aborted;
        if (NetState == NetGoodbye) return WaitEnd::Aborted;
        if (NetState == NetEndGame) return WaitEnd::PeerLeft;
        if (remote && (NetState == NetNewGame || NetState == NetLayout || NetState == NetGameState))
            return WaitEnd::NewGame;
        // With no events left the wait ends Aborted and the goodbye code is set.
        if (PeerEvents.empty()) {
            t_.Add("Connection lost");
            NetState = NetGoodbye;
            return WaitEnd::Aborted;
        }
        auto event = std::move(PeerEvents.front());
        // The event is popped before it runs, so it can add further events to the queue.
        PeerEvents.pop_front();
        event(*this);
    }
}

void FakeNetwork::ConnectionLost() {
    t_.Add("ConnectionLost");
    s_.NetMode = 0;
}

std::function<void(FakeNetwork&)> PeerAnswers(NetCode code) {
    return [code](FakeNetwork& n) {
        n.NetState = code;
        // The count jumps to every player at once, so a host's wait ends on this one event.
        n.AckCount = n.Game().NumPlayers;
    };
}

std::function<void(FakeNetwork&)> PeerSendsDeck(std::string text) {
    return [text = std::move(text)](FakeNetwork& n) {
        // The text waits in RecoverText until TakeArrivedStock takes it and clears it.
        n.RecoverText = text;
        n.NetState = NetDeck;
    };
}

std::function<void(FakeNetwork&)> PeerSendsFirstSeat(int seat) {
    return [seat](FakeNetwork& n) {
        n.FirstTurnSeat = seat;
        n.NetState = NetFirstTurn;
    };
}

} // namespace zarle::testing
