// Where the instance lock and socket live, whom a second start trusts, and
// what a start does for each state of the lock: the runtime folder is used
// only when it is ours, a channel planted by another local user is never
// asked, and a start that cannot have a lock runs instead of refusing.
#include "ForeignInstance.h"
#include "Platform/Process/InstanceChannel.h"
#include "Platform/Process/InstanceLock.h"
#include "Platform/Process/RuntimeFolder.h"
#include "Platform/Process/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace veltrana {
namespace {

using namespace std::chrono_literals;
using test::ForeignInstance;

bool setMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}
bool giveAway(const QString& path) {
    return ::chown(QFile::encodeName(path).constData(), ForeignInstance::kUser, ForeignInstance::kUser) == 0;
}
mode_t modeOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// A temporary folder with a place for the session's runtime folder and a
// temporary folder in which the private one of ours is made.
struct Folders {
    Folders() { QDir().mkpath(parent()); }
    QString session() const { return dir.filePath("session"); }
    QString parent() const { return dir.filePath("tmp"); }
    QString fallback() const { return parent() + QLatin1Char('/') + RuntimeFolder::fallbackName(); }
    QTemporaryDir dir;
};

TEST(RuntimeFolderTest, TheSessionFolderOnlyWhenItIsOursElseAPrivateFolderOfOurs) {
    struct Case {
        const char* name;
        // Makes the session folder; returns the value of XDG_RUNTIME_DIR.
        std::function<QString(const Folders&)> session;
        bool used;
        bool needsRoot = false;
    };
    const std::vector<Case> cases{
        {"ours, 0700",
         [](const auto& t) {
             return QDir().mkpath(t.session()) && setMode(t.session(), 0700) ? t.session() : QString();
         },
         true},
        {"unset", [](const auto&) { return QString(); }, false},
        {"relative", [](const auto&) { return QStringLiteral("run/user"); }, false},
        {"missing (su, ssh, containers)", [](const auto& t) { return t.session() + QStringLiteral("/gone"); },
         false},
        {"a file",
         [](const auto& t) {
             QFile file(t.session());
             return file.open(QIODevice::WriteOnly) ? t.session() : QString();
         },
         false},
        {"ours, open to others",
         [](const auto& t) {
             return QDir().mkpath(t.session()) && setMode(t.session(), 0755) ? t.session() : QString();
         },
         false},
        {"shared, world-writable",
         [](const auto& t) {
             return QDir().mkpath(t.session()) && setMode(t.session(), 01777) ? t.session() : QString();
         },
         false},
        {"another user's, 0700",
         [](const auto& t) {
             return QDir().mkpath(t.session()) && setMode(t.session(), 0700) && giveAway(t.session())
                        ? t.session()
                        : QString();
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !ForeignInstance::available()) continue;
        const Folders t;
        const QString value = c.session(t);
        if (std::string(c.name) != "unset") {
            ASSERT_FALSE(value.isEmpty());
        }
        const RuntimeFolder chosen = RuntimeFolder::choose(value, t.parent());
        ASSERT_TRUE(chosen.path) << chosen.problem.toStdString();
        EXPECT_TRUE(chosen.problem.isEmpty());
        EXPECT_EQ(*chosen.path, c.used ? t.session() : t.fallback());
        EXPECT_TRUE(RuntimeFolder::isPrivateFolder(*chosen.path));
        EXPECT_EQ(QFileInfo::exists(t.fallback()), !c.used) << "made only when needed";
    }
}

TEST(RuntimeFolderTest, APrivateFolderOfOursIsPutRightOrRefusedWhenSomeoneElseMadeIt) {
    struct Case {
        const char* name;
        std::function<bool(const Folders&)> plant;
        bool usable;
        bool needsRoot = false;
    };
    const std::vector<Case> cases{
        {"ours with a loose mode",
         [](const Folders& t) { return QDir().mkpath(t.fallback()) && setMode(t.fallback(), 0777); }, true},
        {"a link to a folder of ours",
         [](const Folders& t) {
             const QString ours = t.dir.filePath("ours");
             return QDir().mkpath(ours) && setMode(ours, 0700) && QFile::link(ours, t.fallback());
         },
         false},
        {"a file",
         [](const Folders& t) {
             QFile file(t.fallback());
             return file.open(QIODevice::WriteOnly);
         },
         false},
        {"another user's folder",
         [](const Folders& t) {
             return QDir().mkpath(t.fallback()) && setMode(t.fallback(), 0700) && giveAway(t.fallback());
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !ForeignInstance::available()) continue;
        const Folders t;
        ASSERT_TRUE(c.plant(t));
        const RuntimeFolder chosen = RuntimeFolder::choose(QString(), t.parent());
        EXPECT_EQ(chosen.path.has_value(), c.usable);
        if (c.usable) {
            EXPECT_EQ(modeOf(t.fallback()), 0700u);
        } else {
            EXPECT_TRUE(chosen.problem.startsWith(t.fallback() + QStringLiteral(": ")))
                << chosen.problem.toStdString();
        }
    }
    // A temporary folder in which nothing can be made.
    const Folders t;
    QFile file(t.dir.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const RuntimeFolder none = RuntimeFolder::choose(t.session(), t.dir.filePath("plain"));
    EXPECT_FALSE(none.path);
    EXPECT_FALSE(none.problem.isEmpty());
}

// An instance channel answering on its own thread (a second start in this
// process waits for the answer and blocks this thread).
class AnsweringInstance {
public:
    explicit AnsweringInstance(const QString& socketPath) {
        thread_.start();
        channel_ = std::make_unique<InstanceChannel>();
        channel_->moveToThread(&thread_);
        bool listening = false;
        QMetaObject::invokeMethod(
            channel_.get(), [&] { listening = channel_->listen(socketPath, [this] { ++shown_; }); },
            Qt::BlockingQueuedConnection);
        listening_ = listening;
    }
    ~AnsweringInstance() {
        QMetaObject::invokeMethod(
            channel_.get(), [this] { channel_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool listening() const { return listening_; }
    int shown() const { return shown_; }

private:
    QThread thread_;
    std::unique_ptr<InstanceChannel> channel_;
    bool listening_ = false;
    std::atomic<int> shown_{0};
};

class InstanceChannelTrust : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Another user's process reaches the folders inside.
        ASSERT_TRUE(setMode(dir_.path(), 0711));
    }
    QTemporaryDir dir_;
};

TEST_F(InstanceChannelTrust, OnlyOurOwnInstanceInAFolderOfOursIsAsked) {
    // Ours, in a private folder: asked and answered.
    const QString ours = dir_.filePath("ours");
    ASSERT_TRUE(QDir().mkpath(ours) && setMode(ours, 0700));
    {
        AnsweringInstance instance(ours + QStringLiteral("/a.socket"));
        ASSERT_TRUE(instance.listening());
        EXPECT_TRUE(InstanceChannel::askToShowMainWindow(ours + QStringLiteral("/a.socket"), 5s));
        EXPECT_EQ(instance.shown(), 1);
    }
    // Ours, in a folder others can write to: they could have put it there.
    const QString shared = dir_.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(shared) && setMode(shared, 01777));
    {
        AnsweringInstance instance(shared + QStringLiteral("/a.socket"));
        ASSERT_TRUE(instance.listening());
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(InstanceChannel::askToShowMainWindow(shared + QStringLiteral("/a.socket"), 5s));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "refused at once";
        EXPECT_EQ(instance.shown(), 0);
    }
    if (!ForeignInstance::available()) GTEST_SKIP() << "another user's instance needs root";

    // Another user's instance in a shared folder.
    {
        ForeignInstance planted(shared + QStringLiteral("/b.socket"));
        ASSERT_TRUE(planted.ready());
        EXPECT_FALSE(InstanceChannel::askToShowMainWindow(shared + QStringLiteral("/b.socket"), 5s));
    }
    // Another user's instance behind a socket file and folder that look like
    // ours: the peer itself is checked.
    const QString disguised = dir_.filePath("disguised");
    ASSERT_TRUE(QDir().mkpath(disguised) && setMode(disguised, 0777));
    {
        ForeignInstance planted(disguised + QStringLiteral("/c.socket"));
        ASSERT_TRUE(planted.ready());
        ASSERT_EQ(::chown(QFile::encodeName(disguised + QStringLiteral("/c.socket")).constData(), ::geteuid(),
                          ::getegid()),
                  0);
        ASSERT_TRUE(setMode(disguised, 0700));
        EXPECT_FALSE(InstanceChannel::askToShowMainWindow(disguised + QStringLiteral("/c.socket"), 5s));
    }
}

class SingleInstanceStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(setMode(dir_.path(), 0700));
        folder_.path = dir_.path();
    }
    QString lockPath() const { return InstanceLock::pathIn(dir_.path()); }
    QString socketPath() const { return InstanceChannel::socketPathFor(lockPath()); }
    QTemporaryDir dir_;
    RuntimeFolder folder_;
};

TEST_F(SingleInstanceStart, RunsFirstAloneOrEndsAccordingToTheLock) {
    using Outcome = SingleInstance::Outcome;
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched);
        const auto start = [&](const RuntimeFolder& folder) {
            return SingleInstance::start(folder, relaunched, 200ms, 500ms);
        };

        // Nobody holds the lock: this is the first instance.
        {
            SingleInstance first = start(folder_);
            EXPECT_EQ(first.outcome, Outcome::first);
            EXPECT_TRUE(first.lock);
            EXPECT_EQ(first.socketPath, socketPath());

            // Held by an instance that does not answer: after the wait of a
            // relaunch too, the start ends instead of writing beside it.
            const auto started = std::chrono::steady_clock::now();
            const SingleInstance second = start(folder_);
            EXPECT_EQ(second.outcome, Outcome::notAnswering);
            EXPECT_FALSE(second.lock);
            if (relaunched) {
                EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
            }

            // Held by an instance that answers: its window comes forward.
            AnsweringInstance answering(first.socketPath);
            ASSERT_TRUE(answering.listening());
            EXPECT_EQ(start(folder_).outcome, Outcome::shownElsewhere);
            EXPECT_EQ(answering.shown(), 1);
        }

        // No runtime folder of ours: the program runs alone and says why.
        const SingleInstance alone =
            start(RuntimeFolder{std::nullopt, QStringLiteral("/tmp/x: Permission denied")});
        EXPECT_EQ(alone.outcome, Outcome::alone);
        EXPECT_EQ(alone.problem, QStringLiteral("/tmp/x: Permission denied"));

        // A lock file that cannot be ours: alone too, never "already running".
        QFile::remove(lockPath());
        ASSERT_TRUE(QDir().mkpath(lockPath()));
        const SingleInstance blocked = start(folder_);
        EXPECT_EQ(blocked.outcome, Outcome::alone);
        EXPECT_TRUE(blocked.problem.startsWith(lockPath())) << blocked.problem.toStdString();
        ASSERT_TRUE(QDir().rmdir(lockPath()));
    }
}

}  // namespace
}  // namespace veltrana
