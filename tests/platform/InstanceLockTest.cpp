// The single-copy lock between real processes: one copy per program folder, whoever runs it and
// whatever its temporary folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// The user who owns nothing.
constexpr uid_t Nobody = 65534;

// Each test gets its own lock name and its own folders for temporary files and programs. Probes of
// one test therefore meet only each other's locks, and the folders are removed with the fixture.
class InstanceLockProcessTest : public ::testing::Test {
  protected:
    // Starts a probe for that program folder, with its own runtime and temporary folders when
    // given, as `user` when given; it answers "held", "busy" or "busy other".
    std::unique_ptr<QProcess> Start(const QString& folder, const QString& runtime = {},
                                    const QString& temp = {}, uid_t user = 0) {
        // The probe is handed back in a unique_ptr. A probe that was never stopped is killed when
        // the pointer goes, as QProcess does on destruction, and that frees its lock.
        auto probe = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // TMPDIR is always set, to the fixture's folder when none is given, so every probe's
        // temporary folder is known. The session test then shows the lock does not depend on it.
        env.insert(QStringLiteral("TMPDIR"), temp.isEmpty() ? temp_.path() : temp);
        // With no runtime folder given, XDG_RUNTIME_DIR is removed rather than inherited, so the
        // probe also runs as if none existed.
        if (runtime.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        probe->setProcessEnvironment(env);
        // A user of 0 means the test's own user. The modifier runs in the child before the probe
        // starts.
        if (user != 0)
            probe->setChildProcessModifier([user] {
                // The group is changed first, because once the user is dropped the group can no
                // longer be changed. On failure the child exits with 3 and prints nothing, so
                // Answer gives "no answer".
                if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(3);
            });
        QDir().mkpath(folder);
        // The lock name and the program folder become the probe's argv[1] and argv[2].
        probe->start(QStringLiteral(ZARLE_LOCK_PROBE), {name_, folder});
        return probe;
    }
    // Waits up to 10 s for the first line. A probe that exits or stays silent gives "no answer",
    // so a failed check still shows something readable.
    static QString Answer(QProcess& probe) {
        if (!probe.waitForReadyRead(10000)) return QStringLiteral("no answer");
        return QString::fromUtf8(probe.readLine()).trimmed();
    }
    // Closing the probe's input ends its reading loop, so it exits and gives up the lock. Waiting
    // for it to finish means the next Start already finds the lock free.
    static void Stop(QProcess& probe) {
        probe.closeWriteChannel();
        probe.waitForFinished(10000);
    }
    QString Folder(const QString& name) const { return folders_.filePath(name); }

    QTemporaryDir temp_;
    QTemporaryDir folders_;
    const QString name_ = QStringLiteral("zarlenet-test-") + QUuid::createUuid().toString(QUuid::Id128);
};

TEST_F(InstanceLockProcessTest, OneCopyPerProgramFolder) {
    auto first = Start(Folder(QStringLiteral("a")));
    ASSERT_EQ(Answer(*first), QStringLiteral("held"));

    auto again = Start(Folder(QStringLiteral("a")));
    EXPECT_EQ(Answer(*again), QStringLiteral("busy")) << "the same folder never runs twice";
    auto other = Start(Folder(QStringLiteral("b")));
    EXPECT_EQ(Answer(*other), QStringLiteral("held")) << "a copy in another folder runs beside it";
    Stop(*other);

    // The first copy must be stopped before "after" starts, or "after" would answer "busy".
    Stop(*first);
    auto after = Start(Folder(QStringLiteral("a")));
    EXPECT_EQ(Answer(*after), QStringLiteral("held")) << "the lock goes with the copy that held it";
    Stop(*after);
}

// The probes differ in runtime and temporary folders but share the program folder. Only the folder
// decides, so every later copy is kept out, including the one with no runtime folder.
TEST_F(InstanceLockProcessTest, AnotherSessionOnTheSameFolderIsKeptOut) {
    // One player's two sessions, or two users: each with runtime and temporary folders of its own.
    QTemporaryDir mine, theirs, myTemp, theirTemp;
    auto first = Start(Folder(QStringLiteral("a")), mine.path(), myTemp.path());
    ASSERT_EQ(Answer(*first), QStringLiteral("held"));
    auto second = Start(Folder(QStringLiteral("a")), theirs.path(), theirTemp.path());
    EXPECT_EQ(Answer(*second), QStringLiteral("busy")) << "the copies would share the folder's files";
    auto unset = Start(Folder(QStringLiteral("a")));
    EXPECT_EQ(Answer(*unset), QStringLiteral("busy"));
    Stop(*first);
}

TEST_F(InstanceLockProcessTest, AnotherUsersCopyIsToldApart) {
    if (::getuid() != 0) GTEST_SKIP() << "only the superuser starts a copy as another user";
    // The other user reaches the folder as the players of one installation do.
    for (const QString& path : {folders_.path(), Folder(QStringLiteral("shared"))}) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    QTemporaryDir theirTemp;
    // The other user's temporary folder is made writable by everyone, so that user can create
    // files there.
    QFile::setPermissions(theirTemp.path(), QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                QFileDevice::ExeOther | QFileDevice::ReadOwner |
                                                QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto theirs = Start(Folder(QStringLiteral("shared")), {}, theirTemp.path(), Nobody);
    ASSERT_EQ(Answer(*theirs), QStringLiteral("held"));
    auto mine = Start(Folder(QStringLiteral("shared")));
    EXPECT_EQ(Answer(*mine), QStringLiteral("busy other"));
    Stop(*theirs);
}

// kill() ends the probe without any cleanup of its own, so the next copy getting "held" shows the
// lock is not left behind by a crash.
TEST_F(InstanceLockProcessTest, ACrashedCopyLeavesNoLockBehind) {
    auto first = Start(Folder(QStringLiteral("a")));
    ASSERT_EQ(Answer(*first), QStringLiteral("held"));
    first->kill();
    first->waitForFinished(10000);
    auto next = Start(Folder(QStringLiteral("a")));
    EXPECT_EQ(Answer(*next), QStringLiteral("held"));
    Stop(*next);
}

} // namespace
