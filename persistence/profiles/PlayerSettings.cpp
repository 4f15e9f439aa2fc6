#include "persistence/profiles/PlayerSettings.h"

#include "base/text/VbText.h"
#include "persistence/profiles/WideFields.h"

#include <type_traits>

namespace zarle {

namespace {

// The settings, one list for both directions: `move(stateField, recordField)` copies one pair the
// way its caller goes. The names, the deck colour and the switches the board shows are read and
// written each their own way, by the profile's save and its application.
template <class State, class Profile, class Record, class Move>
void EachSettingField(State& s, Profile& profile, Record& rec, Move move) {
    move(profile.FontColor, rec.FontColor);
    move(profile.MatColor, rec.MatColor);
    move(profile.MsgFontSize, rec.MsgFontSize);
    move(profile.TableBack, rec.TableBack);
    move(profile.SpeedLevel, rec.SpeedLevel);
    move(profile.AnimSpeed, rec.AnimSpeed);
    move(s.SoundLevel, rec.SoundLevel);
    move(profile.BackgroundIdx, rec.BackgroundIdx);
    move(s.CardStyle, rec.CardStyle);
    move(profile.BackDesign, rec.BackDesign);
    move(profile.HoldWinLeft, rec.HoldWinLeft);
    move(profile.HoldWinTop, rec.HoldWinTop);
    move(profile.FontBackdrop, rec.FontBackdrop);
    move(s.NoLoseAnimation, rec.NoLoseAnimation);
    move(s.NoWinAnimation, rec.NoWinAnimation);
    move(s.NumPlayers, rec.NumPlayers);
    move(s.NumCenters, rec.NumCenters);
    move(s.SideSizeM1, rec.SideSizeM1);
    move(s.ForcedMask, rec.ForcedMask);
    move(s.ShuffleApart, rec.ShuffleApart);
    move(s.NoWildAce, rec.NoWildAce);
}

// The record keeps a switch as a 16-bit flag, the mat colour as a signed number and the hidden-cards
// window's place in 16 bits, which its nearest place fits (the settings file keeps it whole).
template <class To, class From> To Converted(const From& value) {
    if constexpr (std::is_same_v<To, bool>)
        return FromVbBool(value);
    else if constexpr (std::is_same_v<From, bool>)
        return ToVbBool(value);
    else if constexpr (std::is_same_v<To, int16_t> && std::is_same_v<From, int>)
        return CutToField(value);
    else
        return static_cast<To>(value);
}

constexpr auto ToRecord = [](const auto& state, auto& record) {
    record = Converted<std::remove_cvref_t<decltype(record)>>(state);
};
constexpr auto FromRecord = [](auto& state, const auto& record) {
    state = Converted<std::remove_cvref_t<decltype(state)>>(record);
};

} // namespace

void SettingsToRecord(const GameState& s, const ProfileState& profile, PlayerRecord& rec) {
    EachSettingField(s, profile, rec, ToRecord);
}

void SettingsFromRecord(const PlayerRecord& rec, GameState& s, ProfileState& profile) {
    EachSettingField(s, profile, rec, FromRecord);
}

} // namespace zarle
