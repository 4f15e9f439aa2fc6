/*
 * Replaces the C library's pwrite, ftruncate, rename and unlink (and their 64-bit names). Each
 * first counts the change, then either fails it on purpose or passes it to the kernel by a direct
 * system call. Tests set the three plain globals between runs.
 */
#include "tests/persistence/games/DiskChanges.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zarle::testing {

int ChangesLeft = -1;
bool DiskFull = false;
const char* Unreplaceable = "";

} // namespace zarle::testing

namespace {

using zarle::testing::ChangesLeft;

void CountChange() {
    // _exit skips exit handlers and buffer flushes, as a kill would; with ChangesLeft 2, two
    // changes pass and the third stops the process.
    if (ChangesLeft == 0) _exit(zarle::testing::KilledStatus);
    if (ChangesLeft > 0) --ChangesLeft;
}

ssize_t CountedWrite(int fd, const void* buf, size_t n, off_t offset) {
    CountChange();
    struct stat info {};
    // Only growth fails: with a 100-byte file, 10 bytes at offset 90 pass, 11 do not.
    if (zarle::testing::DiskFull && fstat(fd, &info) == 0 && offset + off_t(n) > info.st_size) {
        errno = ENOSPC;
        return -1;
    }
    // A direct system call, since calling pwrite here would reach this same function again.
    return syscall(SYS_pwrite64, fd, buf, n, offset);
}

int CountedTruncate(int fd, off_t length) {
    CountChange();
    return int(syscall(SYS_ftruncate, fd, length));
}

} // namespace

extern "C" ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset) {
    return CountedWrite(fd, buf, n, offset);
}
extern "C" ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset) {
    return CountedWrite(fd, buf, n, offset);
}
extern "C" int ftruncate(int fd, off_t length) {
    return CountedTruncate(fd, length);
}
extern "C" int ftruncate64(int fd, off_t length) {
    return CountedTruncate(fd, length);
}
extern "C" int rename(const char* from, const char* to) {
    CountChange();
    const char* name = std::strrchr(to, '/');
    // Only the name after the last slash is compared.
    if (*zarle::testing::Unreplaceable != '\0' && std::strcmp(name ? name + 1 : to, zarle::testing::Unreplaceable) == 0) {
        errno = EPERM;
        return -1;
    }
    return int(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
extern "C" int unlink(const char* path) {
    CountChange();
    return int(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}
