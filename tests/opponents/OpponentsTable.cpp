/*
 * Sets up a test table whose computer player and engine share one GameState and one set of
 * recording fakes, with the names, sounds and center count for 2 or 3 players. Card gives out each
 * card id at most once, tracked in used_. So Centers, Human and Seat build a position from
 * distinct real cards, and FillStock then moves every id still unused into the deck. FillStock
 * must come after the layout, since after it Card has nothing left to give. Moves and Line read
 * back what the fakes recorded in Log.
 */
#include "tests/opponents/OpponentsTable.h"

#include "engine/HoldPiles.h"

#include <regex>

namespace zarle::testing {

OpponentsTable::OpponentsTable(int players)
    : Opponents(State, Game,
                OpponentsPorts{Board, Sound, Waiter, Random, Persistence, Net, Window, Timer, &Remote}),
      Game(State, EnginePorts{Board, Sound, Waiter, Box, Random, Opponents, Persistence, Net}),
      used_(MaxDeckSize + 1, false) {
    State.NumPlayers = static_cast<int16_t>(players);
    // Two players get 3 centers; any larger count gets 4.
    State.NumCenters = static_cast<int16_t>(players > 2 ? 4 : 3);
    State.DeckSize = static_cast<int16_t>(PackSize * players);
    State.SideSizeM1 = 19;
    State.Seat3Shown = players > 2;
    State.Seat4Shown = players == 4;
    State.PlayerName = "Pat";
    State.SeatRec1.Name = "Zarle";
    State.SeatRec2.Name = "Quenor";
    State.SeatRec3.Name = "Vova";
    State.MoveDelay = 0.5f;
    // Event k is named "snd<k>.wav" for k from 1 to SoundEvents-1, and every opponent seat gets
    // the same names, so a test can match a file name such as "snd12.wav" whichever seat plays.
    for (int k = 1; k < SoundEvents; ++k) State.Sounds[k] = "snd" + std::to_string(k) + ".wav";
    for (int seat = 2; seat <= MaxPlayers; ++seat) State.Seat(seat).Sounds = State.Sounds;
}

CardRec OpponentsTable::Card(int value) {
    // Ids of one value are 13 apart, so value 5 tries ids 5, 18, 31 and so on up to DeckSize and
    // takes the first unused one; it throws once all are used.
    for (int id = value; id <= State.DeckSize; id += 13) {
        if (used_[id]) continue;
        used_[id] = true;
        return CardOfId(id);
    }
    throw std::runtime_error("no card of value " + std::to_string(value) + " left");
}

void OpponentsTable::Centers(const std::vector<int>& counts) {
    for (size_t i = 0; i < counts.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        State.CenterCount[c] = static_cast<int16_t>(counts[i]);
        // Each center counts up from 1, so {5, 0, 9} gives center 1 the cards 1..5, leaves center
        // 2 empty and gives center 3 the cards 1..9, using up those values.
        for (int k = 1; k <= counts[i]; ++k) State.CenterCards[c][k] = Card(k);
    }
}

void OpponentsTable::Human(const std::vector<int>& side, const std::vector<int>& hand,
                           const std::vector<int>& holdTops) {
    State.SideCount = static_cast<int16_t>(side.size());
    for (size_t i = 0; i < side.size(); ++i) State.SideCards[i + 1] = Card(side[i]);
    // PlayerCards[1] mirrors the top side card, the last element listed.
    State.PlayerCards[1] = State.SideCards[State.SideCount];
    for (size_t i = 0; i < hand.size(); ++i) State.PlayerCards[2 + i] = Card(hand[i]);
    for (size_t i = 0; i < holdTops.size(); ++i) {
        // A 0 leaves that hold pile's top slot (7 onward) untouched.
        if (holdTops[i] != 0) State.PlayerCards[7 + i] = Card(holdTops[i]);
    }
}

void OpponentsTable::Seat(int seat, const std::vector<int>& side, const std::vector<int>& hand,
                          const std::vector<std::vector<int>>& holds) {
    SeatRecord& rec = State.Seat(seat);
    rec.SideCount = static_cast<int16_t>(side.size());
    // The side pile's position comes from the seat number, less SideSizeM1.
    rec.SidePos = static_cast<int16_t>(FramesPerSeat * seat - State.SideSizeM1);
    for (size_t i = 0; i < side.size(); ++i) rec.SideCards[i + 1] = Card(side[i]);
    rec.Slots[1] = rec.SideCards[rec.SideCount];
    for (size_t i = 0; i < hand.size(); ++i) rec.Slots[2 + i] = Card(hand[i]);
    for (size_t p = 0; p < holds.size(); ++p) {
        const int pile = static_cast<int>(p) + 1;
        // The pile and its run mark as the seat's own discards would have built them.
        rec.HoldInfo[pile] = {};
        for (int value : holds[p]) PutOnHoldPile(rec.HoldCards, rec.HoldInfo, pile, Card(value));
        // Reading the depth back from HoldInfo keeps the slot in step with whatever PutOnHoldPile
        // recorded.
        const int depth = rec.HoldInfo[pile][HoldDepthCol];
        rec.Slots[pile + 6] = depth > 0 ? rec.HoldCards[pile][depth] : CardRec{};
    }
}

void OpponentsTable::FillStock() {
    int n = 0;
    for (int id = 1; id <= State.DeckSize; ++id) {
        if (used_[id]) continue;
        used_[id] = true;
        // Unused ids go into deck positions 1..n in ascending order, so the stock order is fixed
        // for a given layout.
        State.Deck.SetCard(++n, CardOfId(id));
    }
    State.StockCount = static_cast<int16_t>(n);
}

void OpponentsTable::StartTurnOf(int seat) {
    // The order is simply 1..NumPlayers; only the current position and player change.
    for (int i = 1; i <= State.NumPlayers; ++i) State.TurnOrder[i] = static_cast<int16_t>(i);
    State.TurnPos = static_cast<int16_t>(seat);
    State.PTurn = static_cast<int16_t>(seat);
    State.OppTurnSign = 1; // the hand is already dealt
    State.OwnTurnSign = 1;
    State.HandCount = 5;
}

std::vector<std::string> OpponentsTable::Moves() const {
    // Only flights from Picture1 to 3 onto a center match; "Picture1(1) -> PicCenter(1)" becomes
    // "1>1".
    static const std::regex flight(R"(AnimateCard Picture[123]\((\d+)\) -> PicCenter\((\d)\))");
    std::vector<std::string> moves;
    for (const std::string& line : Log.Lines()) {
        std::smatch m;
        if (std::regex_match(line, m, flight)) moves.push_back(m[1].str() + ">" + m[2].str());
    }
    return moves;
}

void OpponentsTable::NumberedComments() {
    // Runs k from 1 to CommentLines-1 and copies the working lines into seats 2..MaxPlayers, so
    // whichever seat is swapped in says "line k".
    for (int k = 1; k < CommentLines; ++k) {
        State.Comments[k] = "line " + std::to_string(k);
        for (int seat = 2; seat <= MaxPlayers; ++seat) State.Seat(seat).Comments[k] = State.Comments[k];
    }
}

std::vector<std::string> OpponentsTable::Line(int line) const {
    // Collects every caption logged for Label9 at that index, in the order set.
    return Log.Starting({"Label9(" + std::to_string(line) + ") = "});
}

} // namespace zarle::testing
