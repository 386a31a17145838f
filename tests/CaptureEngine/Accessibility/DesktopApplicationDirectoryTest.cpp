#include "Platform/Windows/DesktopApplicationDirectory.h"
#include "Platform/Windows/DesktopEntryIndex.h"
#include "Platform/Windows/FakeWindowList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

class DesktopEntries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(system.isValid());
    }

    void write(const QTemporaryDir& root, const QString& relativePath, const QByteArray& contents) {
        const QString path = QDir(root.path()).filePath(QStringLiteral("applications/") + relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    std::shared_ptr<DesktopEntryIndex> index() {
        return std::make_shared<DesktopEntryIndex>(QStringList{home.path(), system.path()});
    }

    QTemporaryDir home;
    QTemporaryDir system;
};

TEST_F(DesktopEntries, ParsesNameExecAndClass) {
    write(system, "org.gnome.Nautilus.desktop",
          "# comment\n[Desktop Entry]\nType=Application\nName=Files\nName[xx_YY]=Other\n"
          "Exec=env GTK_DEBUG=1 /usr/bin/nautilus --new-window %U\nStartupWMClass=org.gnome.Nautilus\n"
          "[Desktop Action new]\nName=New Window\nExec=other\n");
    write(system, "kde/kate.desktop",
          "[Desktop Entry]\nType=Application\nName=Kate\nExec=\"/opt/kate dir/kate\" -b\n");
    write(system, "link.desktop", "[Desktop Entry]\nType=Link\nName=Web\nURL=https://example.org\n");
    write(system, "gone.desktop", "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nHidden=true\n");
    const auto entries = index();

    const auto files = entries->findByWindowClass(QStringLiteral("org.gnome.Nautilus"),
                                                  QStringLiteral("Org.gnome.Nautilus"));
    ASSERT_TRUE(files);
    EXPECT_EQ(files->id, QStringLiteral("org.gnome.Nautilus"));
    EXPECT_EQ(files->name, QStringLiteral("Files"));
    EXPECT_EQ(files->executable, QStringLiteral("nautilus"));

    const auto kate = entries->findByExecutable(QStringLiteral("kate"));
    ASSERT_TRUE(kate);
    EXPECT_EQ(kate->id, QStringLiteral("kde-kate"));  // folders join with "-"
    EXPECT_EQ(kate->name, QStringLiteral("Kate"));

    EXPECT_FALSE(entries->findByExecutable(QStringLiteral("gone")));
    EXPECT_FALSE(entries->findByWindowClass(QStringLiteral("web"), QStringLiteral("Web")));
}

TEST_F(DesktopEntries, WindowClassMatchesStartupClassThenFileId) {
    write(system, "org.example.Editor.desktop",
          "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor\nStartupWMClass=ed-main\n");
    write(system, "org.example.Viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer\n");
    write(system, "gimp.desktop", "[Desktop Entry]\nType=Application\nName=GIMP\nExec=gimp-2.10\n");
    const auto entries = index();
    struct Case {
        QString instance, className;
        std::optional<QString> id;
    };
    const Case cases[] = {
        {"ed-main", "Ed-main", "org.example.Editor"},
        {"x", "ED-MAIN", "org.example.Editor"},      // class compared ignoring case last
        {"viewer", "Viewer", "org.example.Viewer"},  // last dotted part of the id
        {"gimp", "Gimp", "gimp"},
        {"unknown", "Unknown", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto entry = entries->findByWindowClass(c.instance, c.className);
        EXPECT_EQ(entry ? std::optional(entry->id) : std::nullopt, c.id) << c.className.toStdString();
    }
    // An interpreter names no application.
    write(system, "py.desktop", "[Desktop Entry]\nType=Application\nName=Py\nExec=python3 tool.py\n");
    EXPECT_FALSE(index()->findByExecutable(QStringLiteral("python3")));
}

TEST_F(DesktopEntries, EarlierDataFolderWinsForTheSameId) {
    write(home, "org.example.App.desktop", "[Desktop Entry]\nType=Application\nName=Mine\nExec=app\n");
    write(system, "org.example.App.desktop", "[Desktop Entry]\nType=Application\nName=System\nExec=app\n");
    const auto entry = index()->findByExecutable(QStringLiteral("app"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, QStringLiteral("Mine"));
}

TEST_F(DesktopEntries, ApplicationNameFallsBackToClassThenProcessName) {
    const qint32 self = static_cast<qint32>(QCoreApplication::applicationPid());
    write(system, "org.veltrana.Known.desktop",
          "[Desktop Entry]\nType=Application\nName=Known App\nExec=known\nStartupWMClass=KnownClass\n");
    auto windows = std::make_shared<FakeWindowList>();
    DesktopApplicationDirectory directory(windows, index());

    PlatformWindowInfo window;
    window.ownerPID = self;
    window.frame = QRectF(0, 0, 100, 100);
    window.wmClassInstance = QStringLiteral("known");
    window.wmClassName = QStringLiteral("KnownClass");
    windows->setWindows({window});
    auto app = directory.runningApplication(self);
    ASSERT_TRUE(app);
    EXPECT_EQ(*app,
              (RunningApplication{self, QStringLiteral("Known App"), QStringLiteral("org.veltrana.Known")}));

    window.wmClassName = QStringLiteral("SomethingElse");
    window.wmClassInstance = QStringLiteral("somethingelse");
    windows->setWindows({window});
    app = directory.runningApplication(self);
    ASSERT_TRUE(app);
    EXPECT_EQ(*app, (RunningApplication{self, QStringLiteral("SomethingElse"), std::nullopt}));

    windows->setWindows({});
    app = directory.runningApplication(self);
    ASSERT_TRUE(app);
    EXPECT_FALSE(app->localizedName->isEmpty());  // the process name
    EXPECT_EQ(app->bundleIdentifier, std::nullopt);

    EXPECT_EQ(directory.runningApplication(-5), std::nullopt);
    EXPECT_EQ(directory.runningApplication(0), std::nullopt);

    // The frontmost application owns the active window.
    EXPECT_EQ(directory.frontmostApplication(), std::nullopt);
    window.wmClassName = QStringLiteral("KnownClass");
    windows->setActiveWindow(window);
    app = directory.frontmostApplication();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->localizedName, QStringLiteral("Known App"));
}

// LibreOffice's menus are windows of their own, class "soffice", above its
// main window, class "libreoffice-writer": the main window names it.
TEST_F(DesktopEntries, ThePopupsOfAProcessNeverNameIt) {
    const qint32 self = static_cast<qint32>(QCoreApplication::applicationPid());
    write(system, "libreoffice-writer.desktop",
          "[Desktop Entry]\nType=Application\nName=LibreOffice Writer\nExec=libreoffice --writer %U\n"
          "StartupWMClass=libreoffice-writer\n");
    auto windows = std::make_shared<FakeWindowList>();
    DesktopApplicationDirectory directory(windows, index());
    const auto window = [self](const char* instance, const char* className, int layer) {
        PlatformWindowInfo info;
        info.ownerPID = self;
        info.frame = QRectF(0, 0, 200, 100);
        info.wmClassInstance = QString::fromLatin1(instance);
        info.wmClassName = QString::fromLatin1(className);
        info.layer = layer;
        return info;
    };
    const PlatformWindowInfo menu = window("soffice", "Soffice", WindowLayer::popupMenu);
    const PlatformWindowInfo tip = window("soffice", "Soffice", WindowLayer::tooltip);
    const PlatformWindowInfo writer = window("libreoffice-writer", "libreoffice-writer", WindowLayer::normal);
    const PlatformWindowInfo palette = window("libreoffice-writer", "libreoffice-writer", WindowLayer::floating);
    PlatformWindowInfo other = writer;
    other.ownerPID = self + 100000;
    other.wmClassName = QStringLiteral("Other");

    struct Case {
        const char* name;
        std::vector<PlatformWindowInfo> frontToBack;
        bool namedByEntry;
    };
    const Case cases[] = {
        {"a menu and a tooltip above the main window", {menu, tip, other, writer}, true},
        {"a menu above a window kept above", {menu, palette}, true},
        {"only a menu", {menu}, false},
    };
    for (const auto& c : cases) {
        windows->setWindows(c.frontToBack);
        const auto app = directory.runningApplication(self);
        ASSERT_TRUE(app) << c.name;
        ASSERT_TRUE(app->localizedName) << c.name;
        EXPECT_NE(*app->localizedName, QStringLiteral("Soffice")) << c.name;
        if (c.namedByEntry) {
            EXPECT_EQ(*app->localizedName, QStringLiteral("LibreOffice Writer")) << c.name;
            EXPECT_EQ(app->bundleIdentifier, QStringLiteral("libreoffice-writer")) << c.name;
        }
    }
}

}  // namespace
}  // namespace veltrana
