// The desktop stand-ins on a real bus (a D-Bus daemon of the test's own)
// and a real file dialog: the file manager's ShowItems as a file manager
// receives it, the fallback to opening the folder, an answer that comes
// late, and the folder chooser.
#include "Platform/Desktop/DBusFileManager.h"
#include "Platform/Desktop/DialogFolderChooser.h"
#include "Platform/Desktop/FakeUrlOpener.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace veltrana {
namespace {

using test::waitUntil;

const QString kService = QStringLiteral("org.freedesktop.FileManager1");
const QString kPath = QStringLiteral("/org/freedesktop/FileManager1");

// A session bus of the test's own (a dbus-daemon it starts), so that tests
// running at the same time never see each other's file manager.
class PrivateBus {
public:
    // If the daemon does not start, connection_ stays null and isConnected() gives false, which is
    // why each test asserts isConnected() before it uses the bus. --print-address=1 makes the
    // daemon write its address as a line on standard output; --nofork keeps it the direct child of
    // daemon_, so that terminate() reaches it.
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                      QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(10000)) return;
        QElapsedTimer clock;
        // The loop waits for a complete line, since a read could otherwise return half an address.
        // The clock ends the waiting after about ten seconds if no line comes.
        clock.start();
        while (!daemon_.canReadLine() && clock.elapsed() < 10000) daemon_.waitForReadyRead(200);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        // QtDBus looks connections up by name, and connectToBus() with a name in use returns the
        // existing connection. The counter gives each bus a fresh name (private-bus-1,
        // private-bus-2), so a later test is not handed a connection to an earlier daemon.
        static int instances = 0;
        name_ = QStringLiteral("private-bus-%1").arg(++instances);
        connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address_, name_));
    }
    ~PrivateBus() {
        // QDBusConnection is a counted reference, so both this copy and the registered name have
        // to go before the daemon is stopped. Tests declare the bus first; it is then destroyed
        // last, after the services and managers that use it.
        connection_.reset();
        QDBusConnection::disconnectFromBus(name_);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    bool isConnected() const { return connection_ && connection_->isConnected(); }
    const QString& address() const { return address_; }
    QDBusConnection connection() const { return *connection_; }
    bool ownsFileManagerName() const {
        return connection_->interface()->isServiceRegistered(kService).value();
    }

private:
    QProcess daemon_;
    QString address_;
    QString name_;
    std::unique_ptr<QDBusConnection> connection_;
};

// A file manager of our own on its own connection to the bus, so calls to it
// travel through the bus daemon like calls to a real one.
class FakeFileManagerService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // name_ must stay declared before connection_: members are initialized in declaration order,
    // and the connection is opened under that name. A delay of 0 answers at once.
    explicit FakeFileManagerService(const PrivateBus& bus, int replyDelayMs = 0)
        : name_(QStringLiteral("fake-file-manager-%1").arg(++instances)),
          connection_(QDBusConnection::connectToBus(bus.address(), name_)),
          replyDelayMs_(replyDelayMs) {}
    ~FakeFileManagerService() override {
        connection_.unregisterObject(kPath);
        connection_.unregisterService(kService);
        QDBusConnection::disconnectFromBus(name_);
    }
    // The object is registered before the service name, so whoever sees the name on the bus
    // already finds something at the path. The first step that fails ends the chain.
    bool start() {
        return connection_.isConnected() &&
               connection_.registerObject(kPath, this, QDBusConnection::ExportAllSlots) &&
               connection_.registerService(kService);
    }

    QList<QStringList> calls;
    QStringList startupIds;
    // Counts answers, not calls: with a delay it lags behind calls.size() until the timer has
    // fired.
    int replies = 0;

public slots:
    // ExportAllSlots publishes this slot under its own name, with the D-Bus signature taken from
    // its parameter types, so a rename or a changed type alters what callers can reach. On the
    // early return QtDBus sends the empty reply itself.
    void ShowItems(const QStringList& uris, const QString& startupId) {
        calls.append(uris);
        startupIds.append(startupId);
        if (replyDelayMs_ <= 0) {
            ++replies;
            return;
        }
        // Turns off the automatic reply. The message() and connection() of QDBusContext are valid
        // only during the call, so the reply and the connection are copied for the timer to use
        // later.
        setDelayedReply(true);
        const QDBusMessage reply = message().createReply();
        QDBusConnection connection = this->connection();
        // With this as its context the timer is dropped if the service is destroyed first, so the
        // lambda cannot run on a dead object.
        QTimer::singleShot(replyDelayMs_, this, [this, reply, connection]() mutable {
            connection.send(reply);
            ++replies;
        });
    }

private:
    static inline int instances = 0;
    QString name_;
    QDBusConnection connection_;
    int replyDelayMs_;
};

TEST(DBusFileManager, AFileManagerOnTheBusReceivesEveryNameExactly) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isConnected());
    FakeFileManagerService service(bus);
    ASSERT_TRUE(service.start());
    QTemporaryDir dir;
    // Most names hold a character with a meaning of its own in a URI: # starts a fragment, % an
    // escape, ? a query. So c#1.png has to travel as c%231.png and 100%.pdf as 100%25.pdf. The
    // files themselves are not created.
    const QStringList names = {QStringLiteral("a b.md"), QStringLiteral("c#1.png"),
                               QStringLiteral("100%.pdf"), QStringLiteral("why?.html"),
                               QStringLiteral("教程 第2步.png")};
    QList<QUrl> urls;
    for (const QString& name : names) urls.append(QUrl::fromLocalFile(dir.filePath(name)));
    auto opener = std::make_shared<FakeUrlOpener>();
    DBusFileManager manager(opener, bus.connection());
    manager.revealItems(urls);
    ASSERT_TRUE(waitUntil([&] { return service.calls.size() == 1; }, 10000));
    ASSERT_EQ(service.calls[0].size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString uri = service.calls[0][i];
        SCOPED_TRACE(uri.toStdString());
        // Fully encoded: nothing of the name can be read as a URI delimiter.
        EXPECT_TRUE(uri.startsWith(QStringLiteral("file:///")));
        EXPECT_FALSE(uri.contains(u' ') || uri.contains(u'?') || uri.contains(u'#'));
        for (const QChar c : uri) EXPECT_LT(c.unicode(), 128);
        // StrictMode reports a malformed URI as invalid, where the default tolerant mode would
        // repair a stray % and hide the mistake.
        const QUrl decoded(uri, QUrl::StrictMode);
        ASSERT_TRUE(decoded.isValid());
        EXPECT_EQ(decoded.toLocalFile(), dir.filePath(names[i]));
    }
    EXPECT_EQ(service.startupIds, QStringList{QString()});
    EXPECT_TRUE(opener->opened.isEmpty());
}

// Four items in two folders make two openings, in order of first appearance: the directory itself
// for guide.md and notes #1.txt, then assets for both step images.
TEST(DBusFileManager, WithoutAFileManagerEachFolderIsOpenedOnce) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isConnected());
    ASSERT_FALSE(bus.ownsFileManagerName());
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("assets"));
    auto opener = std::make_shared<FakeUrlOpener>();
    DBusFileManager manager(opener, bus.connection());
    manager.revealItems({QUrl::fromLocalFile(dir.filePath(QStringLiteral("guide.md"))),
                         QUrl::fromLocalFile(dir.filePath(QStringLiteral("assets/step-01.png"))),
                         QUrl::fromLocalFile(dir.filePath(QStringLiteral("assets/step-02.png"))),
                         QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes #1.txt")))});
    ASSERT_TRUE(waitUntil([&] { return opener->opened.size() == 2; }, 10000));
    EXPECT_EQ(opener->opened, (QList<QUrl>{QUrl::fromLocalFile(QDir(dir.path()).absolutePath()),
                                           QUrl::fromLocalFile(dir.filePath(QStringLiteral("assets")))}));
    // The wait above ends the moment the second URL is there, so pending events run once more to
    // let a surplus third opening show up.
    QApplication::processEvents();
    EXPECT_EQ(opener->opened.size(), 2);

    // Nothing to show, nothing opened.
    manager.revealItems({});
    QTest::qWait(200);
    EXPECT_EQ(opener->opened.size(), 2);
}

TEST(DBusFileManager, ASlowFileManagerNeverStallsTheEventLoop) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isConnected());
    FakeFileManagerService service(bus, 2000);
    ASSERT_TRUE(service.start());
    auto opener = std::make_shared<FakeUrlOpener>();
    DBusFileManager manager(opener, bus.connection());
    QElapsedTimer clock;
    clock.start();
    // The answer comes 2000 ms after the call arrives, so returning in under 500 ms means not
    // waiting for it. The service lives in this same thread and needs the loop to run before it
    // can answer.
    manager.revealItems({QUrl::fromLocalFile(QStringLiteral("/tmp/x.md"))});
    EXPECT_LT(clock.elapsed(), 500) << "the call waited for the answer";

    // The loop keeps turning while the answer is outstanding.
    int ticks = 0;
    qint64 longestGap = 0;
    qint64 last = clock.elapsed();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticker.start(20);
    ASSERT_TRUE(waitUntil([&] { return service.replies == 1; }, 15000));
    // The bound is 1900 because a coarse Qt timer may be off by 5%, here 100 ms. A 20 ms ticker
    // could fire about 100 times in two seconds, so asking for more than 20 leaves room for a slow
    // machine.
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_GT(ticks, 20);
    EXPECT_LT(longestGap, 1000);
    QTest::qWait(100);
    EXPECT_TRUE(opener->opened.isEmpty()) << "a late success is not a failure";
}

// The real chooser, offscreen: a window-modal directory dialog that returns
// at once, with the accept label and start folder given; one answer however
// it ends.
TEST(DialogFolderChooser, OpensWindowModalAndAnswersOnce) {
    QTemporaryDir dir;
    QMainWindow window;
    window.show();
    DialogFolderChooser chooser;
    struct Run {
        const char* name;
        std::function<void(QFileDialog&)> end;
        std::optional<QString> expected;
    };
    const QString chosen = QDir(dir.path()).absolutePath();
    const std::vector<Run> runs = {
        {"accepted",
         [&](QFileDialog& d) {
             // The dialog opens inside the chosen folder. Moving to its parent and selecting it
             // there makes the folder itself the accepted selection.
             d.setDirectory(QFileInfo(chosen).absolutePath());
             d.selectFile(chosen);
             // accept() is protected in QFileDialog, so it is invoked through the meta-object.
             QMetaObject::invokeMethod(&d, "accept");
         },
         chosen},
        {"cancelled", [](QFileDialog& d) { d.reject(); }, std::nullopt},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        int answers = 0;
        std::optional<QString> answer;
        chooser.chooseFolder(&window, QStringLiteral("导出到此处"), dir.path(),
                             [&](std::optional<QString> folder) {
                                 ++answers;
                                 answer = folder;
                             });
        // Found by object name among the window's descendants. A dialog surviving from the
        // previous run could be found instead, so each run ends by waiting until its own is
        // deleted.
        auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("folderChooser"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(answers, 0) << "answered before the user did";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(dialog->testOption(QFileDialog::ShowDirsOnly));
        EXPECT_FALSE(dialog->testOption(QFileDialog::ReadOnly));
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("导出到此处"));
        EXPECT_EQ(dialog->directory().absolutePath(), chosen) << "opens in the folder asked for";
        QPointer<QFileDialog> guard(dialog);
        run.end(*dialog);
        QApplication::processEvents();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, run.expected);
        EXPECT_TRUE(waitUntil([&] { return guard.isNull(); }, 3000)) << "the dialog is left behind";
    }

    // A parent that goes first takes the dialog with it, unanswered.
    int answers = 0;
    auto* parent = new QWidget(&window);
    chooser.chooseFolder(parent, QStringLiteral("导出到此处"), QString(),
                         [&](std::optional<QString>) { ++answers; });
    delete parent;
    QApplication::processEvents();
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace veltrana

#include "DesktopServicesTest.moc"
