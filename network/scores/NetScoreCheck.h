#pragma once
// An internet score file checked as the other score files are. A record that cannot be read (a
// name that is not text, fewer than no games, wins below none or above its games) is taken out:
// of a 3- or 4-player file with its whole line-up. Record 1 keeps the owner's totals in range and
// names the records in use within the file. A damaged file is kept beside itself and written
// again with what is sound, so that its damage is told once (one of which no copy can be kept is
// left as it is); only the records in use are read, however long the file is.

#include "base/records/ScoreRecord.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zarle {

struct CheckedNetScores {
    std::vector<NetScoreRecord> Records; // record 1, then the sound records in use; none when unreadable
    std::string Notice;                  // what was found and done, for the "Damaged files" box
    bool LeftDamaged = false;            // no copy could be kept: the file is as it was, damage and all
};

CheckedNetScores HealNetScoreFile(const std::filesystem::path& path, int players);

} // namespace zarle
