#include "base/records/WholeFile.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace zarle {

namespace fs = std::filesystem;

namespace {

// Says that every copy of the group's update is whole and may be put in place.
constexpr const char* CommitMarkName = "update.commit";
// Where a refused update's files would be: a folder that is not there, so nothing is read or
// written.
constexpr const char* RefusedFolderName = "update.refused";
constexpr size_t CopyChunk = 64 * 1024;

std::string SystemError() {
    return std::strerror(errno);
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path path = file;
    path += suffix;
    return path;
}

// A group's copy, and the file a single replacement is written to first: told apart, so that the
// start's repair of a group never takes a replacement that was cut off for a copy.
fs::path CopyOf(const fs::path& file) {
    return WithSuffix(file, ".new");
}
fs::path ReplacementOf(const fs::path& file) {
    return WithSuffix(file, ".tmp");
}

bool Exists(const fs::path& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, so that a failing close is seen.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

// A new file made of what `fill` writes into it, flushed to the disk; "" or the error. `create`
// says how a file already there is met: O_TRUNC replaces it, O_EXCL fails, and a file that O_EXCL
// made and that could not be written whole is removed again.
template <class Fill> std::string WriteNewFile(const fs::path& path, Fill fill, int create = O_TRUNC) {
    const std::string failure = "Cannot write " + path.string() + ": ";
    Descriptor out(::open(path.c_str(), O_WRONLY | O_CREAT | create | O_CLOEXEC, 0644));
    if (out.Get() < 0) return failure + SystemError();
    std::string error = fill(out.Get());
    if (error.empty() && (::fsync(out.Get()) != 0 || !out.Close())) error = failure + SystemError();
    if (!error.empty() && create == O_EXCL) ::unlink(path.c_str());
    return error;
}

// A copy of the first `limit` bytes of `file` as the new file `copy`; "" or the error.
std::string CopyBytes(const fs::path& file, const fs::path& copy, uintmax_t limit, int create) {
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) return "Cannot read " + file.string() + ": " + SystemError();
    const auto fill = [&](int out) -> std::string {
        std::vector<uint8_t> chunk(CopyChunk);
        for (off_t offset = 0;;) {
            const size_t wanted = std::min<uintmax_t>(chunk.size(), limit - uintmax_t(offset));
            if (wanted == 0) return "";
            const ssize_t got = ::pread(in.Get(), chunk.data(), wanted, offset);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return "Cannot read " + file.string() + ": " + SystemError();
            if (got == 0) return "";
            if (!WriteAllAt(out, {chunk.data(), size_t(got)}, offset))
                return "Cannot write " + copy.string() + ": " + SystemError();
            offset += got;
        }
    };
    return WriteNewFile(copy, fill, create);
}

// A copy of the first `limit` bytes of `file` as "<file>.new"; "" or the error.
std::string CopyFile(const fs::path& file, uintmax_t limit) {
    return CopyBytes(file, CopyOf(file), limit, O_TRUNC);
}

// Flushes a copy made by the update's writers; "" or the error.
std::string Flush(const fs::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0 || ::fsync(file.Get()) != 0)
        return "Cannot write " + path.string() + ": " + SystemError();
    return "";
}

} // namespace

bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    // A regular file takes a short write only when it runs out of room; the rest is then tried
    // once more to get the reason.
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, size, offset);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            if (done == 0) errno = ENOSPC;
            return false;
        }
        data += done;
        size -= size_t(done);
        offset += done;
    }
    return true;
}

namespace {

// The replacement of `file`, written whole by `write`, renamed over it; "" or the error, and then no
// replacement is left.
template <class Write> std::string PutReplacement(const fs::path& file, Write write) {
    const fs::path replacement = ReplacementOf(file);
    std::string error = write(replacement);
    if (error.empty() && ::rename(replacement.c_str(), file.c_str()) != 0)
        error = "Cannot replace " + file.string() + ": " + SystemError();
    if (!error.empty()) ::unlink(replacement.c_str());
    return error;
}

} // namespace

std::string ReplaceFile(const fs::path& file, std::span<const uint8_t> bytes) {
    return PutReplacement(file, [&](const fs::path& replacement) {
        return WriteNewFile(replacement, [&](int out) -> std::string {
            if (WriteAllAt(out, bytes, 0)) return "";
            return "Cannot write " + replacement.string() + ": " + SystemError();
        });
    });
}

std::string ReplaceWithCopy(const fs::path& source, const fs::path& file) {
    return PutReplacement(file, [&](const fs::path& replacement) {
        return CopyBytes(source, replacement, UINTMAX_MAX, O_TRUNC);
    });
}

std::string CopyToNewFile(const fs::path& file, const fs::path& copy) {
    return CopyBytes(file, copy, UINTMAX_MAX, O_EXCL);
}

FileGroupUpdate::FileGroupUpdate(fs::path folder, const std::vector<GroupFile>& files) : folder_(std::move(folder)) {
    for (const GroupFile& file : files) names_.push_back(file.Name);
    // Copies made while an earlier commit still waits would be taken for whole ones.
    const std::string waiting = FinishFileGroupUpdate(folder_, names_);
    if (!waiting.empty()) {
        refused_ = true;
        NoteFailure(waiting);
        return;
    }
    for (const GroupFile& group : files) {
        const fs::path file = folder_ / group.Name;
        // A file that is not there has no copy; a writer that may create it creates the copy.
        if (!Exists(file)) continue;
        const std::string error = CopyFile(file, group.UsedBytes);
        if (!error.empty()) {
            NoteFailure(error);
            return;
        }
    }
}

FileGroupUpdate::~FileGroupUpdate() {
    if (committed_ || refused_) return;
    for (const std::string& name : names_) ::unlink(CopyOf(folder_ / name).c_str());
}

fs::path FileGroupUpdate::PathOf(const fs::path& file) const {
    const fs::path wanted = file.lexically_normal();
    for (const std::string& name : names_)
        if ((folder_ / name).lexically_normal() == wanted)
            return refused_ ? folder_ / RefusedFolderName / name : CopyOf(file);
    return file;
}

void FileGroupUpdate::NoteFailure(std::string error) {
    if (error_.empty()) error_ = std::move(error);
}

bool FileGroupUpdate::Commit() {
    if (!error_.empty()) return false;
    for (const std::string& name : names_) {
        const fs::path copy = CopyOf(folder_ / name);
        if (!Exists(copy)) continue;
        const std::string error = Flush(copy);
        if (!error.empty()) {
            NoteFailure(error);
            return false;
        }
    }
    const fs::path mark = folder_ / CommitMarkName;
    const std::string error = WriteNewFile(mark, [](int) { return std::string(); });
    if (!error.empty()) {
        NoteFailure(error);
        ::unlink(mark.c_str());
        return false;
    }
    // From here the copies are the files: what cannot be put in place now is put there later.
    committed_ = true;
    NoteFailure(FinishFileGroupUpdate(folder_, names_));
    return error_.empty();
}

std::vector<std::string> FileGroupUpdate::Waiting() const {
    std::vector<std::string> waiting;
    if (!Exists(folder_ / CommitMarkName)) return waiting;
    for (const std::string& name : names_)
        if (Exists(CopyOf(folder_ / name))) waiting.push_back(name);
    return waiting;
}

std::string FinishFileGroupUpdate(const fs::path& folder, std::span<const std::string> names) {
    const fs::path mark = folder / CommitMarkName;
    const bool committed = Exists(mark);
    std::string error;
    for (const std::string& name : names) {
        const fs::path file = folder / name;
        const fs::path copy = CopyOf(file);
        if (!Exists(copy)) continue;
        if (!committed)
            ::unlink(copy.c_str());
        else if (::rename(copy.c_str(), file.c_str()) != 0 && error.empty())
            error = "Cannot replace " + file.string() + ": " + SystemError();
    }
    if (committed && error.empty()) ::unlink(mark.c_str());
    return error;
}

} // namespace zarle
