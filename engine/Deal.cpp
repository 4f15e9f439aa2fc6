// Building and shuffling the deck, the side-pile deal and the flip for first.

#include "engine/DeckMessage.h"
#include "engine/Engine.h"
#include "engine/Rules.h"

#include "base/text/VbText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarle {

// Ten passes, each swapping every position in first..last with a random one in
// offset+1..offset+StockCount. RndInt(n) gives 0..n-1, as the + 1 shows. For pack 2 of a shuffle
// apart, positions PackSize+1..2*PackSize trade only among themselves.
void Engine::ShuffleDeck(int first, int last, int offset) {
    // Every draw ranges over 1..StockCount (+ offset): callers set StockCount to the range's size.
    const int range = s_.StockCount;
    if (range < 1) return;
    for (int pass = 0; pass < 10; ++pass) {
        for (int i = first; i <= last; ++i) {
            const int j = RndInt(range) + 1 + offset;
            const CardRec atI = s_.Deck.CardAt(i);
            s_.Deck.SetCard(i, s_.Deck.CardAt(j));
            s_.Deck.SetCard(j, atI);
        }
    }
}

bool Engine::SetUp() {
    s_.GameBusy = true;
    if (Local() && s_.SavedMoveDelay != 0) s_.MoveDelay = s_.SavedMoveDelay;
    if (Remote()) ClearBoard();
    if (Local()) s_.IsHost = 0;
    // A two-player game uses two packs.
    s_.DeckSize = static_cast<int16_t>(PackSize * s_.NumPlayers);

    // A deal that breaks off must not leave the board refusing to close.
    auto abandon = [this] {
        s_.GameBusy = false;
        return false;
    };
    if (!Remote()) {
        // The deck is filled with card ids 1..DeckSize in order before shuffling. A remote game
        // skips this and takes the host's deck instead.
        for (int i = 1; i <= s_.DeckSize; ++i) s_.Deck.SetCard(i, CardOfId(i));
        if (s_.ShuffleApart) {
            s_.StockCount = PackSize;
            for (int k = 1; k <= s_.NumPlayers; ++k) {
                ShuffleDeck(PackSize * (k - 1) + 1, PackSize * k, PackSize * (k - 1));
            }
        } else {
            s_.StockCount = s_.DeckSize;
            ShuffleDeck(1, s_.DeckSize);
        }
        // A shuffle apart left StockCount at one pack, so it is reset to the whole deck here.
        s_.StockCount = s_.DeckSize;
    }
    if (Host() && !SendDeck()) return abandon();
    if (Remote() && !ReceiveDeck()) return abandon();
    if (!Local()) RulesRefresh();

    for (int seat = 2; seat <= s_.NumPlayers; ++seat) {
        // Each seat's pile of SideSizeM1 + 1 frames starts SideSizeM1 frames before frame
        // FramesPerSeat * seat, so it ends exactly on that frame.
        s_.Seat(seat).SidePos = static_cast<int16_t>(FramesPerSeat * seat - s_.SideSizeM1);
        s_.Seat(seat).SideCount = static_cast<int16_t>(s_.SideSizeM1 + 1);
    }
    if (s_.DevMode) p_.Board.DebugShowDeck();
    DealSidePiles();
    FlipForFirst();
    // The remote waits here for the host's first seat and replaces the flip's result with it.
    if (Remote() && !ReceiveFirstSeat()) return abandon();
    WhosOnFirst(s_);
    if (Host() && !SendFirstSeat()) return abandon();
    s_.OppTurnSign = 1;
    s_.OwnTurnSign = 2;
    return true;
}

bool Engine::SendDeck() {
    return PeersAnswered({DeckMessage(s_, p_.Net.PeerVersion(), s_.DeckSize, true), NetDeck});
}

bool Engine::ReceiveDeck() {
    // The deal begins once the host's deck has come (AnswerHostsDeal): this takes it up.
    if (!PeersAnswered({"", NetDeck})) return false;
    const auto deck =
        ParseDeckMessage(p_.Net.TakeArrivedStock(), p_.Net.PeerVersion(), s_.DeckSize, true, s_.DeckSize);
    if (!deck) {
        RejectPeerMessage();
        return false;
    }
    for (int i = 1; i <= s_.DeckSize; ++i) s_.Deck.SetCard(i, deck->Cards[i - 1]);
    if (deck->HasRules) {
        s_.SideSizeM1 = deck->SideSizeM1;
        s_.ForcedMask = deck->ForcedMask;
        s_.NoWildAce = deck->NoWildAce;
        if (deck->HasShuffleApart) s_.ShuffleApart = deck->ShuffleApart;
        s_.SidePos = static_cast<int16_t>(FramesPerSeat - s_.SideSizeM1);
        s_.WorkSidePos = static_cast<int16_t>(2 * FramesPerSeat - s_.SideSizeM1);
    }
    p_.Net.NetSend("DK", 1);
    return true;
}

void Engine::DealSidePiles() {
    const int players = s_.NumPlayers;
    s_.SideCount = 0;
    s_.WorkSideCount = 0;
    // Deals from the top of the deck down, one card per seat a round, for SideSizeM1 + 1 rounds.
    // With 104 cards, 2 players and SideSizeM1 9, p runs 104, 102, ... 86, which is 10 rounds
    // using cards 104 down to 85, and the stock keeps 84.
    for (int p = s_.DeckSize; p >= s_.DeckSize - s_.SideSizeM1 * players; p -= players) {
        ++s_.SideCount;
        ++s_.WorkSideCount;
        // Host seat t receives position p - (t - 1); every side deals to the same people.
        for (int hostSeat = 1; hostSeat <= players; ++hostSeat) {
            const CardRec card = s_.Deck.CardAt(p - (hostSeat - 1));
            // The host seat is mapped to this machine's seat, so host and peer give each person
            // the same cards.
            const int seat = LocalSeatOfHostSeat(s_, p_.Net.SeatMode(), hostSeat);
            if (seat == 1)
                s_.SideCards[s_.SideCount] = card;
            else
                s_.Seat(seat).SideCards[s_.WorkSideCount] = card;
        }
        // The dealt positions are emptied, leaving only the stock in the deck.
        for (int q = p; q > p - players; --q) s_.Deck.SetCard(q, CardRec{});
    }
    s_.StockCount = static_cast<int16_t>(s_.DeckSize - players * (s_.SideSizeM1 + 1));
    // The last card dealt onto each side pile becomes that player's slot 1, and the flip below
    // compares those cards.
    s_.PlayerCards[1] = s_.SideCards[s_.SideCount];
    for (int seat = 2; seat <= players; ++seat) {
        SeatRecord& rec = s_.Seat(seat);
        rec.Slots[1] = rec.SideCards[s_.WorkSideCount];
    }
}

void Engine::FlipForFirst() {
    // The flip always compares MaxPlayers entries, seat 1 from PlayerCards and the others from
    // their slot 1.
    std::array<std::pair<int, int>, MaxPlayers> flip{}; // (value, seat)
    flip[0] = {s_.PlayerCards[1].Value, 1};
    for (int seat = 2; seat <= MaxPlayers; ++seat) flip[seat - 1] = {s_.Seat(seat).Slots[1].Value, seat};
    // Highest first; equal values keep their seat order.
    std::stable_sort(flip.begin(), flip.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    s_.PTurn = static_cast<int16_t>(flip[0].second);
    s_.FlipTies = 0;
    for (size_t i = 1; i < flip.size() && flip[i].first == flip[0].first; ++i) ++s_.FlipTies;
    // FlipTies counts the seats equal to the top value. A tie picks at random among those seats:
    // with values 12, 12, 5 it is RndInt(2) over the first two.
    if (s_.FlipTies > 0) s_.PTurn = static_cast<int16_t>(flip[RndInt(s_.FlipTies + 1)].second);
}

bool Engine::ReceiveFirstSeat() {
    if (!PeersAnswered({"", NetFirstTurn})) return false;
    s_.PTurn = static_cast<int16_t>(p_.Net.TakeFirstTurnSeat());
    // A seat outside 1..NumPlayers is rejected, and the deal is abandoned.
    if (s_.PTurn < 1 || s_.PTurn > s_.NumPlayers) {
        RejectPeerMessage();
        return false;
    }
    // "TR" acknowledges the first seat, as "DK" acknowledges the deck.
    p_.Net.NetSend("TR", 1);
    if (MultiplayerPeer(p_.Net.PeerVersion()) && s_.NumPlayers >= 3) PturnCalculate(s_, p_.Net.SeatMode());
    return true;
}

bool Engine::SendFirstSeat() {
    int trSeat = s_.PTurn;
    // In a two-player game the remote numbers itself 1.
    if (s_.NumPlayers == 2 && MultiplayerPeer(p_.Net.PeerVersion())) trSeat = s_.PTurn == 1 ? 2 : 1;
    // A host whose own seat 1 goes first sends "TR 2" to a two-player multiplayer peer.
    return PeersAnswered({"TR " + Str(trSeat), NetFirstTurn});
}

} // namespace zarle
