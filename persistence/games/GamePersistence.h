/*
 * Implements PersistencePort by handing each call straight on: saved-game calls to SavedGames,
 * statistics calls to Statistics, and the welcome and player-score calls to ProfilePersistence.
 */
#pragma once
// The engine's calls into the player files, saved games and statistics, in one port.

#include "engine/NeighbourPorts.h"
#include "persistence/profiles/ProfilePersistence.h"
#include "persistence/games/SavedGames.h"
#include "persistence/games/Statistics.h"

namespace zarle {

class GamePersistence final : public PersistencePort {
  public:
    // Only references are kept, so the three objects must outlive this one.
    GamePersistence(ProfilePersistence& profiles, SavedGames& games, Statistics& statistics)
        : profiles_(profiles), games_(games), statistics_(statistics) {}

    std::vector<uint8_t> Saving() override { return games_.Saving(); }
    std::vector<uint8_t> UndoRecord() override { return games_.UndoRecord(); }
    void SaveAuto() override { games_.SaveAuto(); }
    void StatsAdd(int slot, int kind) override { statistics_.StatsAdd(slot, kind); }
    void StatsCk(int row, int who) override { statistics_.StatsCk(row, who); }
    void StatsSave(int row, int who) override { statistics_.StatsSave(row, who); }
    void ShowWelcome() override { profiles_.ShowWelcome(); }
    bool ReadPlayerScores(ScoreCategoryTable& scores) override { return profiles_.ReadPlayerScores(scores); }
    void WritePlayerScores(const ScoreCategoryTable& scores) override { profiles_.WritePlayerScores(scores); }
    // An update is opened through the profiles but closed through the statistics, so its two
    // halves reach different objects.
    void BeginScoreUpdate() override { profiles_.BeginScoreUpdate(); }
    bool EndScoreUpdate() override { return statistics_.EndScoreUpdate(); }
    void ClearTurnCopies() override { games_.ClearTurnCopies(); }

  private:
    ProfilePersistence& profiles_;
    SavedGames& games_;
    Statistics& statistics_;
};

} // namespace zarle
