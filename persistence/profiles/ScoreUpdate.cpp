// The scores of a game's end written together: the player file, the settings file with the
// computer's records, the ranked lists of best runs, and the saved games, whose turn-start copies
// of the game just counted are emptied.

#include "persistence/profiles/Profiles.h"
#include "persistence/profiles/PlayerPlaces.h"
#include "base/records/DamagedFile.h"
#include "base/records/HighScoreRecord.h"
#include "base/records/SavedGameRecord.h"
#include "base/records/ScoreRecord.h"

#include <algorithm>

namespace zarle {

namespace {

// Each file as far as the records the game uses: bytes after them (a file grown by another
// program) are neither copied at every game's end nor kept. The player file keeps the records it
// holds on the disk now, those of players another copy of the game added since this one started
// too, up to the first record that holds nothing the game wrote.
std::vector<GroupFile> ScoreFiles(const std::filesystem::path& folder, const ProfileState& profile) {
    const int64_t known = std::max<int64_t>(profile.PlayerNameCount() + 1, profile.PlayerRecNo);
    RecordFile players(folder / "Players.sav", PlayerRecord::Size, RecordFile::Access::ReadOnly);
    const int64_t playerRecords = std::max(known, LastPlaceFrom(players, known + 1, LastPlayerRecord));
    return {{"Players.sav", uintmax_t(playerRecords) * PlayerRecord::Size},
            {"scores.ran", uintmax_t(SettingsFileRecords) * ScoreRecord::Size},
            {"highscore.ran", uintmax_t(HighScoreFileRecords) * HighScoreRecord::Size},
            {"backup.sav", uintmax_t(SaveFileRecords) * SavedGameRecord::Size}};
}

// "Players.sav.new" and "scores.ran.new": the copies that wait to be put in place.
std::string WaitingCopies(const std::vector<std::string>& names) {
    std::vector<std::string> copies;
    for (const std::string& name : names) copies.push_back(name + ".new");
    return Enumeration(copies);
}

} // namespace

void Profiles::BeginScoreUpdate() {
    scoreUpdate_.emplace(DataPath("Data"), ScoreFiles(DataPath("Data"), profile_));
}

bool Profiles::EndScoreUpdate() {
    if (!scoreUpdate_) return false;
    const bool saved = scoreUpdate_->Commit();
    const std::string error = scoreUpdate_->Error();
    const std::vector<std::string> waiting = scoreUpdate_->Waiting();
    const bool refused = scoreUpdate_->Refused();
    scoreUpdate_.reset();
    if (saved) return true;
    const std::string later = " put in place at the next start or at the end of the next game.";
    if (refused) {
        ReportWriteFailure("The scores of this game could not be saved.", error,
                           "Your scores, your best runs and the lists of best runs stay as they were before this "
                           "game. Those of an earlier game wait in " + WaitingCopies(waiting) + ", to be" + later);
        return false;
    }
    if (!waiting.empty()) {
        ReportWriteFailure("The scores of this game could not be put in place.", error,
                           "They wait in " + WaitingCopies(waiting) + ", to be" + later);
        return true;
    }
    ReportScoresNotSaved(error);
    return false;
}

void Profiles::ReportScoresNotSaved(const std::string& reason) {
    ReportWriteFailure("The scores of this game could not be saved.", reason,
                       "Your scores, your best runs and the lists of best runs stay as they were before "
                       "this game.");
}

void Profiles::FinishScoreUpdate() {
    std::vector<std::string> names;
    std::ranges::transform(ScoreFiles(DataPath("Data"), profile_), std::back_inserter(names), &GroupFile::Name);
    FinishFileGroupUpdate(DataPath("Data"), names);
}

} // namespace zarle
