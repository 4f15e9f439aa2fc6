// Writes a slot (1 unless given) of a program folder's saved games with a game a few cards from its
// end (LastCardsGame), under the name given ("Last cards" unless given), so that
// an end-to-end run can send it to the table, or restore it, and play it out by hand.
//
//   e2e_last_cards PROGRAM_FOLDER PLAYERS [SLOT [NAME]]

#include "tests/support/engine/LastCardsGame.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const int slot = argc >= 4 ? std::atoi(argv[3]) : 1;
    if (argc < 3 || argc > 5 || std::atoi(argv[2]) < 2 || std::atoi(argv[2]) > 3 || slot < 1 || slot > 14) {
        std::cerr << "usage: e2e_last_cards PROGRAM_FOLDER PLAYERS(2|3) [SLOT(1..14) [NAME]]\n";
        return 2;
    }
    if (!zarle::testing::WriteLastCardsGame(argv[1], std::atoi(argv[2]), slot,
                                            argc == 5 ? argv[4] : "Last cards")) {
        std::cerr << "cannot write the saved game\n";
        return 1;
    }
    return 0;
}
