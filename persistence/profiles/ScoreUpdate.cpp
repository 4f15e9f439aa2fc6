// The scores of a game's end written together: the player file, the settings file with the
// computer's records, the ranked lists of best runs, and the saved games, whose turn-start copies
// of the game just counted are emptied.

#include "persistence/profiles/Profiles.h"
#include "base/records/HighScoreRecord.h"
#include "base/records/SavedGameRecord.h"
#include "base/records/ScoreRecord.h"

#include <algorithm>

namespace zarle {

namespace {

// Each file as far as the records the game uses, the player file as far as the players it knows:
// bytes after them (a file grown by another program) are neither copied at every game's end nor
// kept.
std::vector<GroupFile> ScoreFiles(const ProfileState& profile) {
    const int64_t playerRecords = std::max<int64_t>(profile.PlayerNameCount() + 1, profile.PlayerRecNo);
    return {{"Players.sav", uintmax_t(playerRecords) * PlayerRecord::Size},
            {"scores.ran", uintmax_t(SettingsFileRecords) * ScoreRecord::Size},
            {"highscore.ran", uintmax_t(HighScoreFileRecords) * HighScoreRecord::Size},
            {"backup.sav", uintmax_t(SaveFileRecords) * SavedGameRecord::Size}};
}

} // namespace

void Profiles::BeginScoreUpdate() {
    scoreUpdate_.emplace(DataPath("Data"), ScoreFiles(profile_));
}

void Profiles::EndScoreUpdate() {
    if (!scoreUpdate_) return;
    const bool saved = scoreUpdate_->Commit();
    const std::string error = scoreUpdate_->Error();
    scoreUpdate_.reset();
    if (!saved) ReportScoresNotSaved(error);
}

void Profiles::ReportScoresNotSaved(const std::string& reason) {
    ReportWriteFailure("The scores of this game could not be saved.", reason,
                       "Your scores, your best runs and the lists of best runs stay as they were before "
                       "this game.");
}

void Profiles::FinishScoreUpdate() {
    std::vector<std::string> names;
    std::ranges::transform(ScoreFiles(profile_), std::back_inserter(names), &GroupFile::Name);
    FinishFileGroupUpdate(DataPath("Data"), names);
}

} // namespace zarle
