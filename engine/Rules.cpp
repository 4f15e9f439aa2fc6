/*
 * Answers rule questions from the game state alone: whether a value fits a center, where a card is
 * best played, whose side top has a value, the side-pile margin, the turn order, and how a remote
 * numbers the host's seats. FitsCenter and PlayerMissedMove build on FitOnCenter. A wild's center
 * comes from WildCenter, which tries to avoid the PlanCenter that Ck_Player leaves behind. None of
 * these functions touches the board.
 */
#include "engine/Rules.h"

namespace zarle {

namespace {

// Ck_Player leaves a center number in PlanCenter; until it has run, or when the number of centers
// has changed since, the first center stands in for it.
int KnownPlanCenter(const GameState& s) {
    return s.PlanCenter >= 1 && s.PlanCenter <= s.NumCenters ? s.PlanCenter : 1;
}

// Gives the last center that suits a wild. With NoWildAce only centers holding cards count, and
// PlanCenter is used only when no other center holds cards. Otherwise any center whose count
// differs from PlanCenter's counts. With no candidate the answer is 1, which may be PlanCenter
// itself.
int WildCenter(const GameState& s) {
    const int plan = KnownPlanCenter(s);
    int best = 0;
    if (s.NoWildAce) {
        int lastFilled = 0;
        for (int c = 1; c <= s.NumCenters; ++c) {
            if (s.CenterCount[c] == 0) continue;
            lastFilled = c;
            if (c != plan) best = c;
        }
        if (best == 0) best = lastFilled;
    } else {
        for (int c = 1; c <= s.NumCenters; ++c) {
            if (c != plan && s.CenterCount[c] != s.CenterCount[plan]) best = c;
        }
    }
    return best == 0 ? 1 : best;
}

} // namespace

CenterFit FitOnCenter(const GameState& s, int value, int center) {
    if (center < 1 || center > s.NumCenters || center > MaxCenters) return CenterFit::OutOfSequence;
    const int count = s.CenterCount[center];
    if (count >= CenterFull) return CenterFit::OutOfSequence;
    // A wild on an empty center would be an Ace; with NoWildAce this is reported as WildAsAce,
    // which FitsCenter treats as not fitting.
    if (value == WildValue) return count == 0 && s.NoWildAce ? CenterFit::WildAsAce : CenterFit::Fits;
    return value >= 1 && value == count + 1 ? CenterFit::Fits : CenterFit::OutOfSequence;
}

bool FitsCenter(const GameState& s, int value, int center) {
    return FitOnCenter(s, value, center) == CenterFit::Fits;
}

int16_t CenterBestToPlay(const GameState& s, int value, bool placeWild) {
    if (value == WildValue) return static_cast<int16_t>(placeWild ? WildCenter(s) : 1);
    // k cards still have to go onto center c before the value fits; a center restarts after Queen.
    for (int k = 1; k <= 11; ++k) {
        for (int c = 1; c <= s.NumCenters; ++c) {
            const int reached = s.CenterCount[c] + k;
            if (reached == value || (reached > CenterFull && reached - CenterFull == value)) {
                return static_cast<int16_t>(c);
            }
        }
    }
    return 1;
}

bool PlayerMissedMove(const GameState& s) {
    const int side = s.PlayerCards[1].Value;
    if (side == WildValue) return false;
    for (int c = 1; c <= s.NumCenters; ++c) {
        if (FitsCenter(s, side, c)) return true;
    }
    return false;
}

int16_t DoTheMargin(const GameState& s) {
    // Seat 3's pile is counted only with three or more players, and seat 4's only with four.
    int margin = s.SideCount + s.SeatRec1.SideCount;
    if (s.NumPlayers > 2) margin += s.SeatRec2.SideCount;
    if (s.NumPlayers == 4) margin += s.SeatRec3.SideCount;
    return static_cast<int16_t>(margin);
}

void WhosOnFirst(GameState& s) {
    const int players = s.NumPlayers;
    const int first = s.PTurn >= 1 && s.PTurn <= players ? s.PTurn : 1;
    // Rotates the seats so that the first seat leads: with four players and PTurn 3, TurnOrder
    // becomes 3, 4, 1, 2.
    for (int i = 1; i <= players; ++i) s.TurnOrder[i] = static_cast<int16_t>((first + i - 2) % players + 1);
    s.TurnPos = 1;
    s.PTurn = s.TurnOrder[1];
}

void PturnCalculate(GameState& s, int seatMode) {
    const int host = s.PTurn;
    int local = host;
    if (seatMode == 1) {
        // Example: with seatMode 1 and three players, host seat 1 becomes 3 and host seat 2
        // becomes 1.
        local = host == 1 ? s.NumPlayers : host - 1;
    } else if (seatMode == 2) {
        if (host == 1)
            local = s.NumPlayers == 4 ? 3 : 2;
        else if (host == 2)
            local = s.NumPlayers;
        else
            local = host - 2;
    } else {
        local = host == 4 ? 1 : host + 1;
    }
    s.PTurn = static_cast<int16_t>(local);
}

int LocalSeatOfHostSeat(const GameState& s, int seatMode, int hostSeat) {
    if (s.NetMode == 0 || s.IsHost != 0) return hostSeat;
    const int players = s.NumPlayers;
    const int own = players == 2 ? 2 : seatMode + 1;
    // Adding players before the second modulo keeps C++'s negative remainder in range. With four
    // players and seatMode 2 (own seat 3), host seat 1 gives (-2 % 4 + 4) % 4 + 1 = 3, and host
    // seat 3 gives 1.
    return ((hostSeat - own) % players + players) % players + 1;
}

std::string PlayerNameOf(const GameState& s, int value) {
    if (s.PlayerCards[1].Value == value) return s.PlayerName;
    if (s.NumPlayers <= 2) return "";
    for (int seat = 2; seat <= s.NumPlayers; ++seat) {
        const SeatRecord& rec = s.Seat(seat);
        // The seat whose name matches WorkName is passed over, so the opponent now playing is
        // never named.
        if (rec.Name != s.WorkName && rec.Slots[1].Value == value) return rec.Name;
    }
    return "";
}

} // namespace zarle
