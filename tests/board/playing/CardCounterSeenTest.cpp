// The card counter (F8) shows the cards this player has seen face up: after the deal his hand and
// the side piles' tops, never the computer's hand, which shows only its backs. What the computer
// plays and discards comes face up and is counted, also while the counter is closed; a peek (F7)
// shows its hand, which is then counted too.

#include "tests/board/playing/RestoredGame.h"

#include "board/windows/frmCounter.h"
#include "platform/controls/Label.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace zarle::test {
namespace {

using CardIds = std::set<int>;

class CardCounterSeen : public RestoredGameTest {
  protected:
    // F8; the counter once it shows.
    frmCounter* XOpenCounter() {
        XKeys({"F8"});
        frmCounter* counter = nullptr;
        (void)QTest::qWaitFor(
            [&] { return (counter = dynamic_cast<frmCounter*>(ShownWindow("frmCounter"))); }, 5000);
        if (counter) Settled(*counter);
        return counter;
    }

    // The cards the counter marks as seen: its grid reads a line of thirteen per suit, a card's id
    // after another.
    static CardIds Counted(const frmCounter& counter) {
        CardIds seen;
        int id = 0;
        for (const QString& line : counter.LblGrid->Caption().split(QRegularExpression("\r?\n")))
            for (const QString& mark : line.split(u' ', Qt::SkipEmptyParts)) {
                ++id;
                if (mark != "_") seen.insert(id);
            }
        return seen;
    }

    // Every card but those in the stock, under a side pile's top and in a computer's hand: the
    // cards that have shown face up on this player's board.
    CardIds FaceUpSoFar() const {
        const GameState& g = *Game;
        CardIds hidden;
        for (int k = 1; k <= g.StockCount; ++k) hidden.insert(g.Deck.CardAt(k).Id);
        for (int k = 1; k < g.SideCount; ++k) hidden.insert(g.SideCards[k].Id);
        for (int seat = 2; seat <= g.NumPlayers; ++seat) {
            const SeatRecord& rec = g.Seat(seat);
            for (int k = 1; k < rec.SideCount; ++k) hidden.insert(rec.SideCards[k].Id);
            for (const CardRec card : ComputerHand(seat)) hidden.insert(card.Id);
        }
        CardIds seen;
        for (int id = 1; id <= g.DeckSize; ++id)
            if (!hidden.contains(id)) seen.insert(id);
        return seen;
    }

    std::vector<CardRec> ComputerHand(int seat) const {
        std::vector<CardRec> hand;
        for (int slot = 2; slot <= 6; ++slot)
            if (const CardRec card = Game->Seat(seat).Slots[slot]; card.Id != 0) hand.push_back(card);
        return hand;
    }
};

TEST_F(CardCounterSeen, AfterTheDealCountsOnlyTheCardsDealtFaceUp) {
    StartOnScreen();
    XKeys({"F2"}, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 1 && !Game->GameBusy; }, 20000))
        << "no turn of the player's";
    const QPointer<frmCounter> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    const CardIds counted = Counted(*counter);
    EXPECT_EQ(counted, FaceUpSoFar());
    for (const CardRec card : ComputerHand(2))
        EXPECT_FALSE(counted.contains(card.Id)) << "the computer's card " << card.Id;
}

TEST_F(CardCounterSeen, CountsWhatTheComputerPlayedWhileItWasClosedAndWhatAPeekShows) {
    RestoreInSlotOne(ComputerPlaysAceTwoThree());
    if (HasFatalFailure()) return;
    XKeypadKeys({"KP_2", "Return", "KP_7"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game->PTurn == 1 && !Game->GameBusy; }, 15000))
        << "the turn did not come back";
    ASSERT_EQ(Game->CenterCount[1] + Game->CenterCount[2] + Game->CenterCount[3], 3)
        << "the computer played no Ace, Two, Three";

    QPointer<frmCounter> counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    EXPECT_EQ(Counted(*counter), FaceUpSoFar());
    for (const CardRec card : ComputerHand(2))
        EXPECT_FALSE(Counted(*counter).contains(card.Id)) << "the computer's card " << card.Id;

    XKeys({"F8"}); // the counter closes, the board has the keys again
    ASSERT_TRUE(QTest::qWaitFor([&] { return XFocusedWindow() == &Window->Window(); }, 3000));
    XKeys({"F7"});
    ASSERT_TRUE(Game->PeekOn);
    counter = XOpenCounter();
    ASSERT_TRUE(counter) << "F8 opened no card counter";
    const CardIds peeked = Counted(*counter);
    for (const CardRec card : ComputerHand(2))
        EXPECT_TRUE(peeked.contains(card.Id)) << "the peeked card " << card.Id;
}

} // namespace
} // namespace zarle::test
