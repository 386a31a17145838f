// The real executable: an instance started by a relaunch waits until the
// running one has ended before it touches the projects.
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/ProcessLauncher.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veltrana {
namespace {

class RelaunchExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        const QString runtime = home_.filePath("run");
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("HOME", home_.path());
        environment_.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment_.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        environment_.insert("XDG_RUNTIME_DIR", runtime);
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
        environment_.insert("OMP_THREAD_LIMIT", "1");
    }

    void TearDown() override {
        for (auto& process : processes_) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(10000)) process->kill();
            process->waitForFinished(5000);
        }
    }

    QProcess& start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(QStringLiteral(VELTRANA_EXECUTABLE), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // The project folders in the library.
    int projectCount() const {
        return static_cast<int>(QDir(home_.filePath("data/Veltrana/Projects"))
                                    .entryList({QStringLiteral("*.veltproj")}, QDir::Dirs)
                                    .size());
    }

    static void quit(QProcess& process) {
        process.terminate();  // SIGTERM: the normal quit
        ASSERT_TRUE(process.waitForFinished(15000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(RelaunchExecutable, TheRelaunchedInstanceStartsOnlyAfterTheOldOneEnded) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000))
        << "A gives its tutorial a folder";

    QProcess& b = start({QString::fromLatin1(kRelaunchedMarkerArgument)});
    QTest::qWait(2500);
    EXPECT_EQ(b.state(), QProcess::Running);
    EXPECT_EQ(projectCount(), 1) << "B waits while A runs";

    quit(a);
    EXPECT_TRUE(test::waitUntil([&] { return projectCount() == 2; }, 20000)) << "B starts once A is gone";
    EXPECT_EQ(b.state(), QProcess::Running);
    quit(b);
}

TEST_F(RelaunchExecutable, ASecondStartByHandAsksTheRunningOneAndEnds) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000));
    QProcess& b = start({});
    ASSERT_TRUE(b.waitForFinished(30000)) << "B ends";
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(projectCount(), 1) << "B made nothing";
    EXPECT_EQ(a.state(), QProcess::Running);
    quit(a);
}

TEST_F(RelaunchExecutable, ALockHolderThatDoesNotAnswerEndsTheSecondStartWithAnError) {
    // This test holds the lock and answers nothing.
    const auto lock = InstanceLock::acquire(home_.filePath("run/com.veltrana.Veltrana.lock"));
    ASSERT_NE(lock, nullptr);
    QProcess& b = start({});
    ASSERT_TRUE(b.waitForFinished(30000));
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(b.exitCode(), 0);
    EXPECT_EQ(projectCount(), 0);
}

TEST_F(RelaunchExecutable, HostedStartsNeitherAskNorAnswer) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000));
    environment_.insert(QStringLiteral("VELTRANA_HOSTED"), QString());
    QProcess& hosted = start({});
    QTest::qWait(2500);
    EXPECT_EQ(hosted.state(), QProcess::Running) << "a hosted run beside a normal one";
    quit(hosted);
    quit(a);
}

}  // namespace
}  // namespace veltrana
