/*
 * Builds the opponent texts of the status bar and writes them through BoardPort. The functions
 * keep no state of their own: each reads the seat or game it is given. They fill the panels for a
 * seat, follow a seat's change of opponent, and restore the first opponent when the shown seat has
 * left the table.
 */
#include "board/input/StatusPanels.h"

#include "base/text/VbText.h"

namespace zarle {

namespace {

constexpr int32_t NarrowScreenTwips = 9600;
// Row of SeatStats counting plays by source.
constexpr int PlaysBySourceRow = 1; // side, hand and hold plays in columns 0..2

} // namespace

std::string PlaysText(const SeatRecord& rec) {
    std::string text;
    long long sum = 0;
    for (int source = 0; source < 3; ++source) {
        const int count = rec.SeatStats[PlaysBySourceRow][source];
        text += Str(count) + "-";
        sum += count;
    }
    // For counts 5, 3, 0 the sum is 8, and the header shows the result as " 5- 3- 0- [ 8 ]".
    return text + " [" + Str(sum) + " ]";
}

std::string WildPanelText(int32_t screenTwips, int side, int hand) {
    // Wider than 9600 twips gets the "Wild: " label; a narrow screen gets the bare "side/hand"
    // numbers.
    return std::string(screenTwips > NarrowScreenTwips ? "Wild: " : "") + Str(side) + "/" + Str(hand);
}

void StatusBar_PlayerCounts(BoardPort& board, const GameState& game, const SeatRecord& rec) {
    board.SetPanelText(OpponentPlaysPanel, PlaysText(rec));
    board.SetPanelText(6, "");
    board.SetPanelText(OpponentNamePanel, rec.Name);
    // The tooltip is set only in a local game, and only when Level indexes LevelNames inside 0..2.
    if (game.NetMode == 0 && rec.Level >= 0 && rec.Level <= 2)
        board.SetPanelToolTip(OpponentNamePanel, game.LevelNames[rec.Level]);
    board.SetPanelText(OpponentWildPanel, WildPanelText(game.ScreenTwips, rec.WildSide, rec.WildHand));
    board.SetPanelToolTip(OpponentWildPanel, rec.Name + ": Side/Hand");
}

void RenameOpponentPanel(BoardPort& board, const std::string& before, const std::string& after) {
    // An empty old name or an unchanged name leaves the panel alone.
    if (before.empty() || before == after) return;
    const std::string shown = board.PanelText(OpponentNamePanel);
    if (shown == before)
        board.SetPanelText(OpponentNamePanel, after);
    else if (shown == before + ":")
        board.SetPanelText(OpponentNamePanel, after + ":");
}

void KeepOpponentPanelsAtTable(BoardPort& board, const GameState& game) {
    std::string shown = board.PanelText(OpponentNamePanel);
    // The trailing colon is stripped, so "Zarle:" matches the seat name "Zarle".
    if (!shown.empty() && shown.back() == ':') shown.pop_back();
    if (shown.empty()) return;
    // Seats 2..NumPlayers are the opponents; if any still carries the shown name, the panels are
    // left as they are.
    for (int seat = 2; seat <= game.NumPlayers; ++seat)
        if (game.Seat(seat).Name == shown) return;
    board.SetPanelText(OpponentNamePanel, game.OppName1 + ":");
    if (game.NetMode == 0 && game.SeatRec1.Level >= 0 && game.SeatRec1.Level <= 2)
        board.SetPanelToolTip(OpponentNamePanel, game.LevelNames[game.SeatRec1.Level]);
    for (int panel : {OpponentRunPanel, OpponentPlaysPanel, OpponentWildPanel}) board.SetPanelText(panel, "");
    board.SetPanelToolTip(OpponentWildPanel, " Opponent: Side/Hand");
}

int NextShownOpponent(int shown, int numPlayers) {
    // Wraps after the last opponent. With 4 players, 1 → 2, 2 → 3 and 3 → 1.
    return shown + 1 > numPlayers - 1 ? 1 : shown + 1;
}

} // namespace zarle
