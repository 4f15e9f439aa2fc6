#pragma once
// Data files found damaged (empty, cut short, longer than their records, holding garbage or numbers
// out of range): the kind of damage, a copy of the damaged file kept beside it before it is rewritten, and the text of the one
// message that says what was found and what was done.

#include "base/records/ProfileState.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarle {

enum class Damage { None, Empty, CutShort, TooLong, Garbage, OutOfRange };

inline constexpr int64_t NoMostRecords = INT64_MAX;

// The damage a file of `size` bytes shows by its size alone when it should hold at least `fewest`
// and at most `most` records of `recordLength` bytes: empty, longer than its records (whatever the
// bytes after them hold, zeros too), or short of a whole record or of `fewest`.
Damage DamageBySize(uintmax_t size, size_t recordLength, int64_t fewest = 1, int64_t most = NoMostRecords);

// "1 record", "20 records": a count with its noun in the right number.
std::string Counted(int64_t count, std::string_view one, std::string_view many);

// True when text read from a file holds a control character (C0, DEL or C1), which no name or
// line the game writes does: the bytes are garbage.
bool HasControlCharacters(std::string_view utf8);

// The largest damaged file that is copied before its repair; a larger one is repaired uncopied.
inline constexpr uintmax_t LargestDamagedCopy = 4 * 1024 * 1024;

// What became of the copy of a damaged file.
struct DamagedCopy {
    std::optional<std::filesystem::path> Kept; // where the damaged bytes are
    bool TooLarge = false;                      // not copied: larger than LargestDamagedCopy
    // Why the file could not be kept (the system's reason): a repair then leaves it as it is.
    std::string Failed;
    bool Moving = false; // the file was to be moved aside whole rather than copied

    bool LeftAsItIs() const { return !Failed.empty(); }
};

// Copies `file` to a name of its own beside it ("<file>.damaged", else "<file>.damaged2", ...),
// so that the damaged bytes survive the repair; a copy kept of earlier damage stays until the
// player removes it. A copy that cannot be written whole (a full disk) leaves no file behind and
// takes no name.
DamagedCopy KeepDamagedCopy(const std::filesystem::path& file);
// Moves `file` to such a name: a damaged file with nothing left to use goes out of the way whole.
DamagedCopy MoveDamagedAside(const std::filesystem::path& file);

// "<file> is <damage>. <done>", and where the damaged file was kept, or why it was not; a file
// that could not be kept was left as it is, and the notice says so with the reason.
std::string DamageNotice(const std::filesystem::path& file, Damage damage, std::string_view done,
                         const DamagedCopy& copy = {});

// What a notice says it did, in pieces: "a, b and c", and the sentences that are not empty
// joined by blanks.
std::string Enumeration(const std::vector<std::string>& items);
std::string Sentences(const std::vector<std::string>& parts);

// Adds the notice to those to report unless `file` was reported before in this run.
void NoteDamagedFile(ProfileState& profile, const std::filesystem::path& file, std::string notice);

} // namespace zarle
