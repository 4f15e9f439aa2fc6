// Writes a slot (1 unless given) of a program folder's saved games with a game a few cards from its
// end (LastCardsGame), under the name given ("Last cards" unless given), so that an end-to-end run
// can send it to the table, or restore it, and play it out by hand in a handful of moves.
//
//   e2e_last_cards PROGRAM_FOLDER PLAYERS [SLOT [NAME]]

#include "base/records/RecordFile.h"
#include "tests/support/engine/LastCardsGame.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    const int slot = argc >= 4 ? std::atoi(argv[3]) : 1;
    if (argc < 3 || argc > 5 || std::atoi(argv[2]) < 2 || std::atoi(argv[2]) > 3 || slot < 1 || slot > 14) {
        std::cerr << "usage: e2e_last_cards PROGRAM_FOLDER PLAYERS(2|3) [SLOT(1..14) [NAME]]\n";
        return 2;
    }
    zarle::RecordFile file(std::filesystem::path(argv[1]) / "Data" / "backup.sav",
                           zarle::SavedGameRecord::Size, zarle::RecordFile::Access::Create);
    zarle::SavedGameRecord game = zarle::testing::LastCardsGame(std::atoi(argv[2]));
    game.Name = argc == 5 ? argv[4] : "Last cards";
    const auto bytes = game.Encode();
    if (!file.IsOpen() || !file.Write(slot, bytes)) {
        std::cerr << "cannot write the saved game: " << file.Error() << "\n";
        return 1;
    }
    return 0;
}
