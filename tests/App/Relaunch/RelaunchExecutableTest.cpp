// The real executable: an instance started by a relaunch waits until the
// running one has ended before it touches the projects; a start finds the
// running instance through a runtime folder of ours, whatever the session's
// runtime folder is, and runs when it cannot have one.
#include "ForeignInstance.h"
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/ProcessLauncher.h"
#include "Platform/Process/RuntimeFolder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

namespace veltrana {
namespace {

// Each test runs the real program inside its own temporary home. start() hands environment_ to a
// process as it is at that moment, so a test that changes a variable affects later starts and
// leaves running instances alone.
class RelaunchExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        const QString runtime = home_.filePath("run");
        ASSERT_TRUE(QDir().mkpath(runtime));
        // Owner-only access is needed here. With a folder open to others, as in the 0755 case
        // further down, the program puts its lock in a folder under TMPDIR instead.
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment_ = QProcessEnvironment::systemEnvironment();
        // The home and the XDG folders all lead into home_, so the started programs find no
        // projects of the user running the tests, and projectCount() begins at 0.
        environment_.insert("HOME", home_.path());
        environment_.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment_.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment_.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        environment_.insert("XDG_RUNTIME_DIR", runtime);
        // The private runtime folder made when the session's is not usable.
        ASSERT_TRUE(QDir().mkpath(home_.filePath("tmp")));
        environment_.insert("TMPDIR", home_.filePath("tmp"));
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
        // Two instances often run side by side here; this holds each one's OpenMP work to a single
        // thread.
        environment_.insert("OMP_THREAD_LIMIT", "1");
    }

    // Also runs after a failed ASSERT has left a test early, when instances may still be up. Each
    // gets 10 seconds to end on SIGTERM before it is killed, so none is left using home_ when that
    // folder is removed.
    void TearDown() override {
        for (auto& process : processes_) {
            if (process->state() == QProcess::NotRunning) continue;
            process->terminate();
            if (!process->waitForFinished(10000)) process->kill();
            process->waitForFinished(5000);
        }
    }

    // Starts the program; with `keepErrors`, its standard error is kept for
    // readAllStandardError() instead of passed on.
    QProcess& start(const QStringList& arguments, bool keepErrors = false) {
        // Held by pointer so that the reference returned to the test stays valid when a later
        // start makes the vector grow.
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment_);
        process->setProcessChannelMode(keepErrors ? QProcess::SeparateChannels
                                                  : QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(QStringLiteral(VELTRANA_EXECUTABLE), arguments);
        // An EXPECT, because ASSERT macros return without a value and cannot be used in a function
        // that returns a reference.
        EXPECT_TRUE(process->waitForStarted(10000));
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // The project folders in the library.
    int projectCount() const {
        // A missing Projects folder lists as empty and counts as 0, so tests can poll this before
        // the first instance has created anything.
        return static_cast<int>(QDir(home_.filePath("data/Veltrana/Projects"))
                                    .entryList({QStringLiteral("*.veltproj")}, QDir::Dirs)
                                    .size());
    }

    static void quit(QProcess& process) {
        process.terminate();  // SIGTERM: the normal quit
        // A failure here returns from quit() only; the calling test carries on.
        ASSERT_TRUE(process.waitForFinished(15000));
        // A process killed by an unhandled SIGTERM would be reported as CrashExit, so this shows
        // that the program caught the signal and shut down by itself.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // Declared first and so destroyed last, after the process objects that work inside it.
    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(RelaunchExecutable, TheRelaunchedInstanceStartsOnlyAfterTheOldOneEnded) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000))
        << "A gives its tutorial a folder";

    // The marker argument is what makes B wait for A. Without it B would ask the running instance
    // and end, as in the next test.
    QProcess& b = start({QString::fromLatin1(kRelaunchedMarkerArgument)});
    // Nothing signals that B is waiting, so the test allows it time to go wrong: a B that did not
    // wait would add a second project folder.
    QTest::qWait(2500);
    EXPECT_EQ(b.state(), QProcess::Running);
    EXPECT_EQ(projectCount(), 1) << "B waits while A runs";

    quit(a);
    // The count goes from 1 to 2 because B, once running, creates a project of its own beside the
    // one A left.
    EXPECT_TRUE(test::waitUntil([&] { return projectCount() == 2; }, 20000)) << "B starts once A is gone";
    EXPECT_EQ(b.state(), QProcess::Running);
    quit(b);
}

TEST_F(RelaunchExecutable, ASecondStartByHandAsksTheRunningOneAndEnds) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000));
    QProcess& b = start({});
    // B has to end by itself, with code 0 and no new folder: handing over to the running instance
    // counts as success.
    ASSERT_TRUE(b.waitForFinished(30000)) << "B ends";
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b.exitCode(), 0);
    EXPECT_EQ(projectCount(), 1) << "B made nothing";
    EXPECT_EQ(a.state(), QProcess::Running);
    quit(a);
}

TEST_F(RelaunchExecutable, ALockHolderThatDoesNotAnswerEndsTheSecondStartWithAnError) {
    // This test holds the lock and answers nothing.
    const auto lock = InstanceLock::acquire(home_.filePath("run/com.veltrana.Veltrana.lock")).lock;
    // The lock stays held until this variable goes out of scope at the end of the test, so B meets
    // a held lock with nobody listening behind it.
    ASSERT_NE(lock, nullptr);
    QProcess& b = start({});
    ASSERT_TRUE(b.waitForFinished(30000));
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    // B must give up in an orderly way: a normal exit with an error code, neither a crash nor a
    // hang, and no project made.
    EXPECT_NE(b.exitCode(), 0);
    EXPECT_EQ(projectCount(), 0);
}

TEST_F(RelaunchExecutable, ARuntimeFolderThatIsNotOursNeverStopsAStartAndTheNextStartStillFindsIt) {
    struct Case {
        const char* name;
        // Prepares the session's runtime folder; returns XDG_RUNTIME_DIR.
        std::function<QString()> session;
        // Cases marked with this are skipped where ForeignInstance::available() says no.
        bool needsRoot = false;
    };
    // Lives outside the case list because the lambda that fills it returns while the foreign
    // instance must go on holding its lock and socket until the pass is over.
    std::unique_ptr<test::ForeignInstance> planted;
    const std::vector<Case> cases{
        {"missing", [&] { return home_.filePath("gone/run"); }},
        {"open to others",
         [&] {
             QDir().mkpath(home_.filePath("open"));
             ::chmod(QFile::encodeName(home_.filePath("open")).constData(), 0755);
             return home_.filePath("open");
         }},
        {"shared, with another user's lock and listening socket",
         [&] {
             const QString shared = home_.filePath("shared");
             QDir().mkpath(shared);
             ::chmod(QFile::encodeName(home_.path()).constData(), 0711);
             ::chmod(QFile::encodeName(shared).constData(), 01777);
             // Uses the very file names the program looks for, so a start that accepted this
             // folder would run into the other user's lock.
             planted = std::make_unique<test::ForeignInstance>(shared + "/com.veltrana.Veltrana.socket",
                                                               shared + "/com.veltrana.Veltrana.lock");
             // An empty path makes the ASSERT after the call fail, so a foreign instance that did
             // not come up cannot pass for a tested case.
             return planted->ready() ? shared : QString();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !test::ForeignInstance::available()) continue;
        // The previous pass left one project behind. Without this removal the wait for a count of
        // 1 would succeed before A had started.
        QDir(home_.filePath("data")).removeRecursively();
        const QString session = c.session();
        ASSERT_FALSE(session.isEmpty());
        environment_.insert("XDG_RUNTIME_DIR", session);

        QProcess& a = start({});
        ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000)) << "A runs";
        QProcess& b = start({});
        ASSERT_TRUE(b.waitForFinished(30000)) << "B finds A and ends";
        EXPECT_EQ(b.exitCode(), 0);
        EXPECT_EQ(projectCount(), 1);
        EXPECT_EQ(a.state(), QProcess::Running);
        // Looked at while A still runs: the lock lies in the fallback folder under TMPDIR, which
        // is how B found A despite the unusable session folder.
        EXPECT_TRUE(QFileInfo::exists(home_.filePath("tmp/") + RuntimeFolder::fallbackName() +
                                      "/com.veltrana.Veltrana.lock"));
        quit(a);
        planted.reset();
    }
}

TEST_F(RelaunchExecutable, WithoutAnyRuntimeFolderOfOursTheProgramRunsAndSaysSoOnce) {
    environment_.insert("XDG_RUNTIME_DIR", home_.filePath("gone/run"));
    QFile plain(home_.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // TMPDIR now names a plain file, so no fallback folder can be created beneath it either.
    environment_.insert("TMPDIR", home_.filePath("plain"));

    QProcess& a = start({}, true);
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000)) << "A runs";
    QTest::qWait(500);
    EXPECT_EQ(a.state(), QProcess::Running);
    // Quitting before reading makes the captured error output complete, so the count of exactly 1
    // also covers messages written during shutdown.
    quit(a);
    const QString errors = QString::fromLocal8Bit(a.readAllStandardError());
    EXPECT_EQ(errors.count(home_.filePath("plain/") + RuntimeFolder::fallbackName()), 1)
        << errors.toStdString();
}

TEST_F(RelaunchExecutable, HostedStartsNeitherAskNorAnswer) {
    QProcess& a = start({});
    ASSERT_TRUE(test::waitUntil([&] { return projectCount() == 1; }, 30000));
    // Set after A has started, so only the second instance sees it.
    environment_.insert(QStringLiteral("VELTRANA_HOSTED"), QString());
    QProcess& hosted = start({});
    // Long enough to notice a hosted start that ends by itself, as a normal second start does.
    QTest::qWait(2500);
    EXPECT_EQ(hosted.state(), QProcess::Running) << "a hosted run beside a normal one";
    quit(hosted);
    quit(a);
}

}  // namespace
}  // namespace veltrana
