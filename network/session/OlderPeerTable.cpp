/*
 * Puts an older peer's table in place: two players at three centers, plus only the house rules
 * when the peer's version reads below 52. Returns the text of the box that tells the player.
 */
#include "network/session/OlderPeerTable.h"

#include "base/text/VbText.h"

namespace zarle {

std::string TakeOlderPeersTable(GameState& s, SessionGamePort& game, const std::string& peerVersion) {
    std::string text = "Your opponent does not have the lastest version of ZarleNET." + std::string(CRLF) +
                       "Not all online game features are available.";
    // The layout changes only when it differs, and ChangeLayout is given the counts from before.
    if (s.NumPlayers != 2 || s.NumCenters != 3) {
        const int players = s.NumPlayers, centers = s.NumCenters;
        s.NumPlayers = 2;
        s.NumCenters = 3;
        s.DeckSize = 104;
        game.ChangeLayout(players, centers);
    }
    // For example, a peer of "51" gets the extra paragraph and the house-rule settings, while one
    // of "60" keeps the rules already set.
    if (Val(peerVersion) < 52) {
        text += std::string(CRLF) + std::string(CRLF) + "Only House Rules are in effect.";
        s.SideSizeM1 = 19;
        s.ForcedMask = 0;
        s.NoWildAce = false;
    }
    return text;
}

} // namespace zarle
