#pragma once

// Shared pieces of the project tests: the interface language, saved projects
// written straight into the harness's library, waiting for listings, and a
// plain file in place of the library root.

#include "AppStateHarness.h"
#include "TestSupport.h"
#include "TrashInDataFolder.h"

#include "Models/DocumentStore.h"
#include "Models/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace veltrana::test {

class ProjectsTest : public ::testing::Test {
protected:
    ProjectsTest() { setInterfaceLanguageOverride(CopyLanguage::zhHans); }
    ~ProjectsTest() override { setInterfaceLanguageOverride(std::nullopt); }

    static AppStateHarness::Options launching() {
        AppStateHarness::Options options;
        options.bootstrap = true;
        return options;
    }

    static bool launchDone(AppStateHarness& h) { return h.state().launchTask().isFinished(); }

    // Waits for the latest refresh to end.
    static void waitForListing(AppStateHarness& h) {
        const AppTaskHandle task = h.state().activeLibraryRefreshTask();
        ASSERT_TRUE(task);
        ASSERT_TRUE(waitUntil([&] { return task->completion.isFinished(); }));
    }
    static void listNow(AppStateHarness& h) {
        h.state().refreshProjectLibrary();
        waitForListing(h);
    }

    // A saved project with `steps` image steps (no image files), updated
    // `secondsAgo` seconds before now; returns its folder.
    static QString saveProject(AppStateHarness& h, const QString& title, int steps, int secondsAgo) {
        TutorialDocument document = AppStateHarness::documentWithSteps(steps);
        document.title = title;
        document.updatedAt = document.updatedAt.addSecs(-secondsAgo);
        const DocumentStore store(document.id, h.projectsRoot());
        store.saveManifest(document);
        return store.projectURL();
    }

    static QStringList titles(AppStateHarness& h) {
        QStringList list;
        for (const ProjectSummary& summary : h.state().recentProjects()) list << summary.title;
        return list;
    }

    // A plain file where the library root folder should be.
    static void blockLibraryRoot(AppStateHarness& h) {
        QDir().mkpath(QFileInfo(h.projectsRoot()).path());
        QDir(h.projectsRoot()).removeRecursively();
        QFile file(h.projectsRoot());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("blocked");
    }
    static void unblockLibraryRoot(AppStateHarness& h) { ASSERT_TRUE(QFile::remove(h.projectsRoot())); }
};

}  // namespace veltrana::test
