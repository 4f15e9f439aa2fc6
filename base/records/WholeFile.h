#pragma once
// Files written whole: the new bytes go into "<file>.new" beside the file, which is then renamed
// over it, so that a program killed on the way leaves the old file or the new one, never a mix.
// Files of one folder that must change together go through a FileGroupUpdate. Errors name the
// file and give the system's reason.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace zarle {

// Writes the buffer at `offset` in as many positioned writes as it takes; false (errno set) when
// the file takes no more.
bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset);

// The bytes of `file` written whole in its place; "" when done, else the error (the file is then
// as it was).
std::string ReplaceFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// A copy of `source` written whole in the place of `file`; "" when done, else the error (`file` is
// then as it was, and no part of the copy is left).
std::string ReplaceWithCopy(const std::filesystem::path& source, const std::filesystem::path& file);

// A copy of `file` as the new file `copy`, flushed to the disk; "" when it is whole, else the error.
// A file already at `copy` is never replaced, and a copy that fails leaves no file behind.
std::string CopyToNewFile(const std::filesystem::path& file, const std::filesystem::path& copy);

// A file of an update, with the bytes of it that the update reads and writes: a copy takes those
// and leaves out whatever lies after them.
struct GroupFile {
    std::string Name;
    uintmax_t UsedBytes = UINTMAX_MAX;
};

// An update of several files of one folder. Each file is copied to "<file>.new" when the update
// opens, as far as its used bytes; the update reads and writes the copies, and Commit puts them all
// in place. A program killed during the commit, or a copy that cannot be put in place, leaves a
// mark in the folder, and FinishFileGroupUpdate (at the next start or the next update's opening)
// puts the rest in place; killed before it, the copies are dropped there. While an earlier
// committed update still waits, a new one is refused whole: it reads and writes none of the files
// and never touches the copies that wait.
class FileGroupUpdate {
  public:
    FileGroupUpdate(std::filesystem::path folder, const std::vector<GroupFile>& files);
    // Drops the copies this update made unless they were committed.
    ~FileGroupUpdate();
    FileGroupUpdate(const FileGroupUpdate&) = delete;
    FileGroupUpdate& operator=(const FileGroupUpdate&) = delete;

    // What the update reads and writes for `file`: its copy, or the file itself when it is not
    // one of the group (for a refused update, a place where nothing can be read or written).
    std::filesystem::path PathOf(const std::filesystem::path& file) const;
    // The first failure of the update, its own or one a writer of the copies noted.
    void NoteFailure(std::string error);
    const std::string& Error() const { return error_; }
    // Puts the copies in place; false after a failure. A failure before the commit changes
    // nothing; one after it leaves the copies waiting (Waiting()).
    bool Commit();
    // The names of the group whose committed copies wait to be put in place: this update's after a
    // commit that could not finish, or an earlier one's that refused this update.
    std::vector<std::string> Waiting() const;
    // An earlier committed update still waited when this one opened.
    bool Refused() const { return refused_; }

  private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::string error_;
    bool committed_ = false;
    bool refused_ = false;
};

// For the group `names` of `folder`: finishes a commit that was under way, or drops the copies of
// an update that never committed. "" when no committed copy waits any longer, else why one could
// not be put in place.
std::string FinishFileGroupUpdate(const std::filesystem::path& folder, std::span<const std::string> names);

} // namespace zarle
