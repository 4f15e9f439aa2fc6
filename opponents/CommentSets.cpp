/*
 * Reads, repairs and writes comment-set files as fixed-size CommentRecord records, and turns a
 * typed name into a users/ path. ReadCommentSetFile grades damage from the file size and the text
 * it found. RepairCommentSetFile acts on that grade, either moving a garbage set aside or keeping
 * a copy and rewriting the lines with WriteCommentSetFile.
 */
#include "opponents/CommentSets.h"

#include "base/records/CommentRecord.h"
#include "opponents/DataFiles.h"
#include "base/records/RecordFile.h"
#include "base/text/VbText.h"
#include "base/records/WholeFile.h"

#include <algorithm>
#include <system_error>

namespace zarle {

namespace fs = std::filesystem;

std::optional<CommentSetRead> ReadCommentSetFile(const fs::path& file) {
    RecordFile set(file, CommentRecord::Size, RecordFile::Access::ReadOnly);
    if (!set.IsOpen()) return std::nullopt;
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    CommentSetRead read;
    bool garbage = false;
    for (int n = 1; n <= CommentSetLines; ++n) {
        std::string line = ReadRecord<CommentRecord>(set, n).Text;
        // Any read error drops the whole set; a line holding control characters is blanked and
        // marks the set as garbage.
        if (!set.Error().empty()) return std::nullopt;
        if (HasControlCharacters(line)) {
            garbage = true;
            line.clear();
        }
        read.Lines[n - 1] = std::move(line);
    }
    // A set of fewer lines is sound: the lines it lacks are empty.
    read.Found = DamageBySize(size, CommentRecord::Size, 1, CommentSetLines);
    if (read.Found == Damage::Empty) read.Found = Damage::None;
    // Size damage outranks garbage: a set that is both too long and holding control characters is
    // graded by its size.
    if (read.Found == Damage::None && garbage) read.Found = Damage::Garbage;
    return read;
}

std::string WriteCommentSetFile(const fs::path& file, const CommentSetText& lines) {
    std::vector<uint8_t> bytes;
    for (const std::string& line : lines) {
        const auto record = CommentRecord{line}.Encode();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return ReplaceFile(file, bytes);
}

CommentSetRepair RepairCommentSetFile(const fs::path& file, const CommentSetRead& read) {
    CommentSetRepair repair;
    if (read.Found == Damage::Garbage) {
        repair.Copy = MoveDamagedAside(file);
        repair.Done = "The personality's own lines are used instead.";
        return repair;
    }
    repair.Copy = KeepDamagedCopy(file);
    repair.Lines = read.Lines;
    // Done stays empty when the copy was left as it is or the rewrite failed; the rewrite writes
    // the lines as read, all twenty records whole.
    if (!repair.Copy.LeftAsItIs() && WriteCommentSetFile(file, read.Lines).empty())
        repair.Done = read.Found == Damage::TooLong
                          ? "It was cut after its " + Counted(CommentSetLines, "line", "lines") + "."
                          : "Its last line was read as far as it goes and the set written whole again.";
    return repair;
}

int FirstOverlongLine(const CommentSetText& lines) {
    const auto longer = std::ranges::find_if(
        lines, [](const std::string& line) { return Utf8ToLatin1(line).size() > CommentLineWidth; });
    // The result is 1-based; the width counts the Latin-1 bytes the file keeps, so a two-byte
    // UTF-8 character counts once.
    return longer == lines.end() ? 0 : static_cast<int>(longer - lines.begin()) + 1;
}

std::string CommentSetName(std::string_view typed) {
    const size_t n = CommentSetExtension.size();
    // Only one suffix is removed: "a.cmt.cmt" becomes "a.cmt".
    if (typed.size() >= n && EqualsNoCase(typed.substr(typed.size() - n), CommentSetExtension))
        typed.remove_suffix(n);
    return std::string(typed);
}

std::optional<fs::path> CommentSetPath(const fs::path& programFolder, std::string_view name) {
    if (!IsPlainFileName(name) || Trim(name).empty()) return std::nullopt;
    return programFolder / "users" / (std::string(name) + std::string(CommentSetExtension));
}

} // namespace zarle
