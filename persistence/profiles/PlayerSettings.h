#pragma once
// The settings of the game and of the profile that the player's record keeps, copied into the
// record for a save and back out of it when a profile is applied.

#include "base/records/PlayerRecord.h"
#include "base/records/ProfileState.h"
#include "engine/GameState.h"

namespace zarle {

void SettingsToRecord(const GameState& s, const ProfileState& profile, PlayerRecord& rec);
void SettingsFromRecord(const PlayerRecord& rec, GameState& s, ProfileState& profile);

} // namespace zarle
