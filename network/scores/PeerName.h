#pragma once
// Names that arrive from other players are shown, stored in record files and used in file names,
// so they are cleaned first: no field separators, colons, path separators or control characters,
// and no longer than the records hold.

#include <string>
#include <string_view>

namespace zarle {

// Stands for a player whose name is empty once cleaned.
inline constexpr std::string_view NamelessPeer = "Opponent";

// The name (UTF-8) without "|", ":", "/", "\" and control characters, trimmed of blanks and cut to
// the 20 characters of a record's name field.
std::string CleanPeerName(std::string_view name);
// A name as a peer sends it: cleaned, and never empty.
std::string ArrivingPeerName(std::string_view name);

} // namespace zarle
