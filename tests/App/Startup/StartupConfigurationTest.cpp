// The start-up decision from the environment: normal and hosted mode, the
// hosted library folder, the switches, and settings that never reach the
// user's configuration folder in a hosted run.
#include "TestSupport.h"

#include "App/StartupConfiguration.h"
#include "Models/DocumentStore.h"
#include "Platform/Settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrana {
namespace {

// nullopt leaves the variable out, while an empty string sets it with no value. The two must stay
// apart because the mode depends on presence alone.
QProcessEnvironment environmentWith(std::optional<QString> hosted) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin"));
    if (hosted) environment.insert(QString::fromLatin1(kHostedModeVariable), *hosted);
    return environment;
}

TEST(StartupConfiguration, ModeFromTheEnvironment) {
    struct Case {
        const char* what;
        QProcessEnvironment environment;
        bool hosted;
    };
    // The value is never looked at: an empty string and even "0" mean a hosted run. Only a missing
    // variable gives the normal mode.
    const Case cases[] = {
        {"no variable", environmentWith(std::nullopt), false},
        {"an empty environment", QProcessEnvironment(), false},
        {"set but empty", environmentWith(QString()), true},
        {"set", environmentWith(QStringLiteral("1")), true},
        {"set to 0", environmentWith(QStringLiteral("0")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartupConfiguration s = decideStartup(c.environment);
        EXPECT_EQ(s.isHosted(), c.hosted);
        // The six switches move together: all on in a normal run, all off in a hosted one.
        for (const bool on : {s.moveDeletedProjectsToTrash, s.registerHotkeys, s.observeLifecycle,
                              s.bootstrap, s.promptTour, s.startUpdater})
            EXPECT_EQ(on, !c.hosted);
        if (!c.hosted) {
            EXPECT_EQ(s.libraryRoot, DocumentStore::projectsRootURL());
            // An empty settingsFolder is the sign for the standard settings, so a hosted run has
            // to name a folder of its own.
            EXPECT_TRUE(s.settingsFolder.isEmpty()) << "the standard settings";
        }
    }
}

TEST(StartupConfiguration, HostedRunsGetANewUncreatedFolderEachStart) {
    const QRegularExpression name(
        QStringLiteral("^VeltranaHostTest-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    // The environment is the same for both calls, so the difference in the folders comes from a
    // new id per start. The pattern accepts upper-case hex digits only, without braces.
    const StartupConfiguration first = decideStartup(environmentWith(QString()));
    const StartupConfiguration second = decideStartup(environmentWith(QString()));
    for (const StartupConfiguration* s : {&first, &second}) {
        const QFileInfo root(s->libraryRoot);
        // Both sides go through absolutePath(), so a trailing slash in the temporary path makes no
        // difference.
        EXPECT_EQ(root.absolutePath(), QDir(QDir::tempPath()).absolutePath());
        EXPECT_TRUE(name.match(root.fileName()).hasMatch()) << s->libraryRoot.toStdString();
        // decideStartup() only picks the paths; neither the library nor the settings folder exists
        // after it.
        EXPECT_FALSE(root.exists()) << "not made at start";
        EXPECT_FALSE(QFileInfo::exists(s->settingsFolder));
    }
    EXPECT_NE(first.libraryRoot, second.libraryRoot);
}

TEST(StartupConfiguration, HostedSettingsLeaveTheConfigFolderEmpty) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Set before either store is made, so that a store going to the user's configuration would
    // write into this empty folder, where the test can see it. The user's real folder is not
    // touched, not even by the normal store at the end.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    const StartupConfiguration hosted = decideStartup(environmentWith(QString()));
    auto settings = makeSettingsStore(hosted);
    EXPECT_FALSE(settings->persistentDomain(QString::fromLatin1(kApplicationSettingsDomain)).has_value())
        << "empty at first";
    ASSERT_TRUE(settings->setDomainValue(QString::fromLatin1(kApplicationSettingsDomain),
                                         QStringLiteral("autoPrivacyRedactionEnabled"), false));
    EXPECT_TRUE(QDir(config.path()).isEmpty()) << "nothing under XDG_CONFIG_HOME";
    // Looks for presence, not truth: the stored value is false, and has_value() still has to be
    // true.
    EXPECT_TRUE(settings
                    ->domainValue(QString::fromLatin1(kApplicationSettingsDomain),
                                  QStringLiteral("autoPrivacyRedactionEnabled"))
                    .has_value());
    // This folder lies outside config, whose destructor would not remove it.
    QDir(hosted.settingsFolder).removeRecursively();

    // The normal run's store is the user's.
    auto normal = makeSettingsStore(decideStartup(environmentWith(std::nullopt)));
    // The counterpart to the hosted run: the same kind of write now does land in the folder, which
    // shows that the emptiness check above was able to fail.
    ASSERT_TRUE(
        normal->setDomainValue(QString::fromLatin1(kApplicationSettingsDomain), QStringLiteral("probe"), 1));
    EXPECT_FALSE(QDir(config.path()).isEmpty());
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
}  // namespace veltrana
