// The single-instance lock: exclusive, waited for up to a limit, never
// through a link or in another user's file, and never handed to programs this
// process starts.
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/QtProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace veltrana {
namespace {

using namespace std::chrono_literals;

// Each test gets its own temporary folder, so lock files of different tests never meet.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath("instance.lock"); }
    QTemporaryDir dir_;
};

TEST_F(InstanceLockTest, OneHolderAtATime) {
    // Keeps only the lock from the attempt, so first is the sole owner and first.reset() below
    // releases it.
    auto first = InstanceLock::acquire(path()).lock;
    ASSERT_TRUE(first);
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "private to the user";
    const auto started = std::chrono::steady_clock::now();
    // Both attempts come from this process, so the lock has to exclude a second holder here too.
    // Record locks owned by the process, as fcntl with F_SETLK takes them, would let this one in.
    const InstanceLockAttempt once = InstanceLock::acquire(path());
    EXPECT_FALSE(once.lock) << "a plain start does not wait";
    EXPECT_TRUE(once.heldByAnother);
    EXPECT_TRUE(once.problem.isEmpty());
    EXPECT_LT(std::chrono::steady_clock::now() - started, 40ms);
    const InstanceLockAttempt waited = InstanceLock::acquire(path(), 150ms);
    EXPECT_FALSE(waited.lock) << "held past the limit";
    EXPECT_TRUE(waited.heldByAnother);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(path()).lock) << "released with its holder";
}

TEST_F(InstanceLockTest, AWaitingStartGetsTheLockOnceTheHolderEnds) {
    auto holder = InstanceLock::acquire(path()).lock;
    ASSERT_TRUE(holder);
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        holder.reset();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto waited = InstanceLock::acquire(path(), 10s).lock;
    const auto took = std::chrono::steady_clock::now() - started;
    release.join();
    EXPECT_TRUE(waited);
    // Less than the 200 ms sleep, because the thread may have started sleeping before the clock
    // was read.
    EXPECT_GE(took, 150ms);
    // Well below the 10 s limit, which shows that the wait ends soon after the release and does
    // not run to its limit.
    EXPECT_LT(took, 5s);
}

TEST_F(InstanceLockTest, ALockFileThatIsNotOursIsAProblemNotAHolder) {
    QFile target(dir_.filePath("elsewhere"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    struct Case {
        const char* name;
        std::function<bool(const QString&)> plant;
        bool needsRoot;
    };
    const std::vector<Case> cases{
        {"link", [&](const QString& lock) { return QFile::link(target.fileName(), lock); }, false},
        {"folder", [](const QString& lock) { return QDir().mkpath(lock); }, false},
        {"missing folder", [](const QString&) { return true; }, false},
        {"another user's file",
         [](const QString& lock) {
             // The file is created as ours and then given away; changing the owner needs root,
             // hence needsRoot.
             QFile file(lock);
             return file.open(QIODevice::WriteOnly) &&
                    ::chown(QFile::encodeName(lock).constData(), 65534, 65534) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && ::geteuid() != 0) continue;
        // Each case plants at its own path, such as "link" in the temporary folder, so they do not
        // disturb each other. The missing folder case needs a path whose parent does not exist.
        // The std::string makes this a comparison of text, not of pointers.
        const QString lock = c.name == std::string("missing folder")
                                 ? dir_.filePath("missing/instance.lock")
                                 : dir_.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.plant(lock));
        const InstanceLockAttempt attempt = InstanceLock::acquire(lock);
        EXPECT_FALSE(attempt.lock);
        EXPECT_FALSE(attempt.heldByAnother) << "nobody was found holding it";
        EXPECT_TRUE(attempt.problem.startsWith(lock + QStringLiteral(": "))) << attempt.problem.toStdString();
    }
}

TEST_F(InstanceLockTest, AStartedProgramDoesNotKeepTheLock) {
    auto holder = InstanceLock::acquire(path()).lock;
    ASSERT_TRUE(holder);
    QtProcessLauncher launcher;
    // Started while the lock is held, since otherwise there would be nothing to inherit. An
    // inherited descriptor refers to the same open file, so closing ours would not close the
    // child's.
    ASSERT_TRUE(launcher.startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("3")}));
    holder.reset();
    // Were the descriptor inherited, the child would hold the lock for 3 s.
    EXPECT_TRUE(InstanceLock::acquire(path()).lock);
}

}  // namespace
}  // namespace veltrana
