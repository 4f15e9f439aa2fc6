#pragma once
// Tells whether another copy of the program is already running from the same program folder,
// whoever runs it and whatever its temporary folder: the copies of one folder share its data
// files, the turn-start copies of the saved games among them. The first copy holds a lock on the
// folder itself until it ends (the system drops it with a copy that crashed); taking it writes
// nothing. Where the folder's file system keeps no such locks, a lock file in the user's runtime
// folder (or in the temporary folder under the user's id), named after the program folder, keeps
// out at least the same user's second copy.

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

#include <optional>

namespace zarle {

class InstanceLock {
  public:
    // `name` names the program, `programFolder` the folder it runs from.
    explicit InstanceLock(const QString& name,
                          const QString& programFolder = QCoreApplication::applicationDirPath());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool AnotherIsRunning() const { return !held_; }
    // The copy that runs belongs to another user of this computer.
    bool RunningForAnotherUser() const { return otherUser_; }

  private:
    int folder_ = -1; // the program folder, locked while this copy runs
    std::optional<QLockFile> file_;
    bool held_ = false;
    bool otherUser_ = false;
};

// The lock file of that program in that folder for the user running this process.
QString InstanceLockPath(const QString& name, const QString& programFolder);

} // namespace zarle
