#pragma once
// Comment sets as the comment-set editor reads and writes them: twenty lines of at most 100
// characters in users/<set>.cmt. A set's name is a bare file name in users/; anything else is
// refused before a path is made from it.

#include "base/records/DamagedFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zarle {

inline constexpr int CommentSetLines = 20;
inline constexpr size_t CommentLineWidth = 100;
inline constexpr std::string_view CommentSetExtension = ".cmt";

using CommentSetText = std::array<std::string, CommentSetLines>;

// A comment set as read, with the damage found: a file longer than its twenty records, a record
// cut short, or lines that are not text. A set of fewer records is sound.
struct CommentSetRead {
    CommentSetText Lines;
    Damage Found = Damage::None;
};

// Lines 1..20 of a comment-set file anywhere (a set may be opened from another folder); missing
// records and lines that are not text read as empty lines, lines after the twentieth are never
// read. Nothing when the file cannot be opened or read.
std::optional<CommentSetRead> ReadCommentSetFile(const std::filesystem::path& file);

// A damaged set made sound so that it is told once: a set longer than its twenty lines is cut
// after them, one cut short inside a line is written whole, and either keeps saying its lines (a
// copy of the damaged file kept beside it); a set holding garbage is moved aside whole, and the
// seat says the personality's own lines, as with no set at all. A set that can be neither copied
// nor moved aside is left as it is, and read the same way.
struct CommentSetRepair {
    std::optional<CommentSetText> Lines; // what the seat says; none when moved aside
    std::string Done;                    // what was done, for the note
    DamagedCopy Copy;
};
CommentSetRepair RepairCommentSetFile(const std::filesystem::path& file, const CommentSetRead& read);

// The twenty lines as the file's records, each blank-padded to 100 characters, written whole in
// place of the file; "" when written, else the error (the file is then as it was).
std::string WriteCommentSetFile(const std::filesystem::path& file, const CommentSetText& lines);

// The first line (1..20) longer than 100 characters as the file keeps them, 0 when none is.
int FirstOverlongLine(const CommentSetText& lines);

// The set's name from what was typed: a trailing ".cmt" (in any case) cut off once.
std::string CommentSetName(std::string_view typed);

// users/<name>.cmt, or nothing when the name is no bare file name.
std::optional<std::filesystem::path> CommentSetPath(const std::filesystem::path& programFolder,
                                                    std::string_view name);

} // namespace zarle
