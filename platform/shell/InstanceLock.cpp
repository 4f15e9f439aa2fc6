#include "platform/shell/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zarle {

namespace {

// The process that holds the lock on `folder`, as the system lists its locks; 0 when not found.
pid_t LockHolder(int folder) {
    struct stat info {};
    if (::fstat(folder, &info) != 0) return 0;
    std::ifstream locks("/proc/locks");
    // "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF"; a waiting lock has "->" after the number.
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, file;
        pid_t pid = 0;
        if (!(fields >> number >> kind >> advisory >> mode >> pid >> file) || kind != "FLOCK") continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (major == ::major(info.st_dev) && minor == ::minor(info.st_dev) && inode == info.st_ino)
            return pid;
    }
    return 0;
}

bool RunByAnotherUser(pid_t pid) {
    struct stat info {};
    return pid > 0 && ::stat(("/proc/" + std::to_string(pid)).c_str(), &info) == 0 &&
           info.st_uid != ::getuid();
}

} // namespace

QString InstanceLockPath(const QString& name, const QString& programFolder) {
    // The session's runtime folder belongs to the user alone; in a shared temporary folder the
    // user's id in the name keeps one user's lock from shutting out the others.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    const QByteArray key = (canonical.isEmpty() ? QDir::cleanPath(programFolder) : canonical).toUtf8();
    const QString folderId =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    return QDir(folder).filePath(QStringLiteral("%1-%2-%3.lock").arg(name).arg(::getuid()).arg(folderId));
}

InstanceLock::InstanceLock(const QString& name, const QString& programFolder) {
    folder_ = ::open(QFile::encodeName(programFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0) {
        if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EWOULDBLOCK) {
            otherUser_ = RunByAnotherUser(LockHolder(folder_));
            return;
        }
    }
    file_.emplace(InstanceLockPath(name, programFolder));
    held_ = file_->tryLock(0);
}

InstanceLock::~InstanceLock() {
    if (folder_ >= 0) ::close(folder_);
}

} // namespace zarle
