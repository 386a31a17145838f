// The single-instance lock: exclusive, waited for up to a limit, never
// through a link, and never handed to programs this process starts.
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/QtProcessLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace veltrana {
namespace {

using namespace std::chrono_literals;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.filePath("instance.lock"); }
    QTemporaryDir dir_;
};

TEST_F(InstanceLockTest, OneHolderAtATime) {
    auto first = InstanceLock::acquire(path());
    ASSERT_TRUE(first);
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "private to the user";
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(InstanceLock::acquire(path())) << "a plain start does not wait";
    EXPECT_LT(std::chrono::steady_clock::now() - started, 40ms);
    EXPECT_FALSE(InstanceLock::acquire(path(), 150ms)) << "held past the limit";
    EXPECT_GE(std::chrono::steady_clock::now() - started, 150ms);
    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(path())) << "released with its holder";
}

TEST_F(InstanceLockTest, AWaitingStartGetsTheLockOnceTheHolderEnds) {
    auto holder = InstanceLock::acquire(path());
    ASSERT_TRUE(holder);
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        holder.reset();
    });
    const auto started = std::chrono::steady_clock::now();
    const auto waited = InstanceLock::acquire(path(), 10s);
    const auto took = std::chrono::steady_clock::now() - started;
    release.join();
    EXPECT_TRUE(waited);
    EXPECT_GE(took, 150ms);
    EXPECT_LT(took, 5s);
}

TEST_F(InstanceLockTest, ALinkIsRefused) {
    QFile target(dir_.filePath("elsewhere"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), path()));
    EXPECT_FALSE(InstanceLock::acquire(path()));
    EXPECT_FALSE(InstanceLock::acquire(dir_.filePath("missing/instance.lock")));
}

TEST_F(InstanceLockTest, AStartedProgramDoesNotKeepTheLock) {
    auto holder = InstanceLock::acquire(path());
    ASSERT_TRUE(holder);
    QtProcessLauncher launcher;
    ASSERT_TRUE(launcher.startDetached(QStringLiteral("/bin/sleep"), {QStringLiteral("3")}));
    holder.reset();
    // Were the descriptor inherited, the child would hold the lock for 3 s.
    EXPECT_TRUE(InstanceLock::acquire(path()));
}

TEST(InstanceLockPath, LivesInTheRuntimeFolder) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", "/run/user/4242");
    EXPECT_EQ(InstanceLock::defaultPath(), QStringLiteral("/run/user/4242/com.veltrana.Veltrana.lock"));
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
}  // namespace veltrana
