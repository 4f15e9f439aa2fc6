/*
 * The welcome prompt's logic. Form_Load builds the names offered: the name in force first, then
 * the other names that show something, then an empty entry. The click handlers take the player's
 * name from that list. Command1_Click checks the typed name, then either switches to a known
 * player's record or adds a new one. A known name at list index i is record i + 2 of the player
 * file. The colour and picture getters give the prompt the profile's table look.
 */
#include "persistence/profiles/WelcomePrompt.h"

#include "base/text/VbText.h"
#include "engine/Utilities.h"
#include "persistence/profiles/ProfileText.h"

#include <algorithm>

namespace zarle {

namespace {

constexpr int HoldWindowDrop = 3200; // twips below the board's top for a new player

} // namespace

// entries_ is kept for Combo1_Click and Command1_Click, which index into it. The empty last entry
// is never counted as picked.
const std::vector<std::string>& WelcomePrompt::Form_Load() {
    GameState& s = profiles_.State();
    ProfileState& profile = profiles_.Profile();
    // With no name in force yet, the trimmed last player's name is offered first.
    if (s.PlayerName.empty()) s.PlayerName = Trim(profile.LastPlayerName);
    entries_ = {s.PlayerName};
    for (const auto& name : profile.PlayerNames) {
        // A record whose name was garbage is listed blank, and one cleared shows nothing: neither is
        // offered.
        if (name != s.PlayerName && !BlankName(name)) entries_.push_back(name);
    }
    entries_.emplace_back();
    return entries_;
}

void WelcomePrompt::Combo1_Click(int index) {
    if (index >= 0 && index < static_cast<int>(entries_.size()))
        profiles_.State().PlayerName = entries_[index];
}

// Only entries before the empty last one count as picked: with {A, B, ""}, picked 1 gives 2 < 3
// (true), and picked 2 gives 3 < 3 (false).
bool WelcomePrompt::PickedFromList(int picked) const {
    return picked >= 0 && picked + 1 < static_cast<int>(entries_.size());
}

// The comparison is on the upper-case form, so any mix of case is refused.
bool WelcomePrompt::RefusedName(const std::string& upperName) {
    MessageBoxPort& box = profiles_.Ports().Box;
    const std::string crlf(CRLF);
    if (upperName == "ZARLE") {
        box.MsgBox("There can ONLY be" + crlf + "ONE Zarle" + crlf + "and that's me!" + crlf +
                       "Enter your real name please.",
                   MbExclamation, "Impersonator Alert");
        return true;
    }
    if (upperName == "QUENOR") {
        box.MsgBox("Sorry dear, that name has been taken..." + crlf + "Enter another name please.",
                   MbExclamation, "Impersonator Alert");
        return true;
    }
    return false;
}

// A reserved name returns TryAgainEmpty and a blank one returns TryAgain. An accepted name ends up
// captioned in Label9(3).
WelcomeAnswer WelcomePrompt::Command1_Click(std::string_view text, int picked) {
    GameState& s = profiles_.State();
    ProfileState& profile = profiles_.Profile();
    ProfilePorts& ports = profiles_.Ports();
    const std::string name = TypedPlayerName(text);
    s.PlayerName = name;
    const std::string upperName = Upper(name);
    if (RefusedName(upperName)) return WelcomeAnswer::TryAgainEmpty;
    if (BlankName(name)) {
        ports.Box.MsgBox("Please enter a name..." + std::string(CRLF) +
                             "I'd like to know who I'm playing with!",
                         MbExclamation, "Unknown Player");
        return WelcomeAnswer::TryAgain;
    }
    const bool fromList = PickedFromList(picked);
    // Leaving the previous player saves that player first. Only a name that was typed, not one
    // picked from the list, goes through BadPlayerName.
    if (name != Trim(profile.LastPlayerName)) {
        // A game under way keeps what its player has done so far.
        if (!ports.View.IsVisible({Ctl::Command2})) profiles_.SavePlayer(false);
        if (!fromList && BadPlayerName(ports.Box, name)) return WelcomeAnswer::TryAgain;
    }

    // Trimmed names compare without case, so "ann " finds the record of "Ann".
    const auto known = std::ranges::find_if(
        profile.PlayerNames, [&](const std::string& n) { return Upper(Trim(n)) == upperName; });
    if (known == profile.PlayerNames.end()) {
        // A new player's record comes after the last; record numbers are 16-bit.
        if (profile.PlayerNameCount() + 2 > LastPlayerRecord) {
            ports.Box.MsgBox("There is no room for another player." + std::string(CRLF) +
                                 "Pick your name from the list, or delete a player in Scores and Stats.",
                             MbExclamation, "Too Many Players");
            return WelcomeAnswer::TryAgain;
        }
        profile.LastPlayerName = s.PlayerName;
        AddPlayer();
    } else {
        profile.SavePrefs = true;
        if (fromList) s.PlayerName = Trim(entries_[picked]);
        // Names start at record 2, so the third name (index 2) is record 4.
        const int recNo = static_cast<int>(known - profile.PlayerNames.begin()) + 2;
        // The same name again keeps the profile in force, unless that is not this player's own
        // record (the header, when the last name matched no record exactly).
        if (s.PlayerName != Trim(profile.LastPlayerName) || !RecordInForceHolds(upperName))
            SwitchToPlayer(recNo);
        profile.LastPlayerName = s.PlayerName;
    }
    ports.View.SetCaption({Ctl::Label9, 3}, s.PlayerName);
    return WelcomeAnswer::Accepted;
}

// This is true only when the record in force lies within the names list and its trimmed name
// matches without case.
bool WelcomePrompt::RecordInForceHolds(const std::string& upperName) const {
    const int recNo = profiles_.Profile().PlayerRecNo;
    const auto& names = profiles_.Profile().PlayerNames;
    return recNo >= 2 && recNo - 2 < static_cast<int>(names.size()) &&
           Upper(Trim(names[recNo - 2])) == upperName;
}

// The record number is set before Get_Preferences, which reads and places by it. ChangePreferences
// then applies the derived look, speed and fonts.
void WelcomePrompt::SwitchToPlayer(int recNo) {
    GameState& s = profiles_.State();
    ProfileState& profile = profiles_.Profile();
    profile.PlayerRecNo = static_cast<int16_t>(recNo);
    if (s.TempMovesOpen) profiles_.Ports().Calls.TempMoves_Open(false);
    RecordFile players = profiles_.OpenPlayerFile();
    profiles_.Get_Preferences(players, recNo);
    profiles_.ChangePreferences();
}

void WelcomePrompt::AddPlayer() {
    GameState& s = profiles_.State();
    ProfileState& profile = profiles_.Profile();
    ProfileView& view = profiles_.Ports().View;
    profile.SavePrefs = false;
    profile.PlayerNames.push_back(s.PlayerName);
    // After the push the count includes the new name, so with three names the new player is record
    // 4.
    profile.PlayerRecNo = static_cast<int16_t>(profile.PlayerNameCount() + 1);
    profiles_.SavePlayer(true);
    // A player file that cannot be written gave back no record: the name stays in force anyway.
    if (s.PlayerName.empty()) s.PlayerName = profile.LastPlayerName;
    // The new player's hold window starts level with the second Picture7.
    profile.HoldWinLeft = view.LeftTwips({Ctl::Picture7, 2});
    profile.HoldWinTop = view.BoardTopTwips() + HoldWindowDrop;
    profile.SavePrefs = true;
}

int32_t WelcomePrompt::TableColor() const {
    return static_cast<int32_t>(profiles_.Profile().MatColor);
}

int32_t WelcomePrompt::TextColor() const {
    return profiles_.Profile().FontColor;
}

std::optional<std::filesystem::path> WelcomePrompt::TablePicture() const {
    const ProfileState& profile = profiles_.Profile();
    const auto& list = profile.BackList;
    // BackIdx is 1-based into BackList. Zero, or the plain-table index backCount + 1 that
    // ChangePreferences sets, gives no picture.
    if (profile.BackIdx < 1 || profile.BackIdx > static_cast<int>(list.size())) return std::nullopt;
    return profiles_.DataPath("backgrounds/" + list[profile.BackIdx - 1]);
}

} // namespace zarle
