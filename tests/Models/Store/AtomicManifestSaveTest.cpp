#include "Models/DocumentStore.h"

#include "StoreFixtures.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace veltrana {
namespace {

// A writer process killed at random moments while it saves manifests in a
// loop never leaves a manifest that fails to load: the file is always one
// whole document, the last one reported saved or the one being saved.
TEST(AtomicManifestSave, AKilledWriterNeverLeavesABrokenManifest) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QStringList names;
    for (int i = 0; i < 120; ++i) names << (i % 5 == 0 ? QString() : QStringLiteral("step-%1.png").arg(i));
    const TutorialDocument document = test::makeDocument("start", test::utcSeconds(1'700'000'000), names);
    const DocumentStore store(document.id, temp.path());
    QElapsedTimer saveTime;
    saveTime.start();
    store.saveManifest(document);
    // Kills land anywhere within about two saves: while encoding, writing,
    // syncing or renaming.
    const qint64 killWindowMicroseconds = std::max<qint64>(2'000, saveTime.nsecsElapsed() / 1000 * 2);
    const QRegularExpression titlePattern("^round (\\d+) write (\\d+)$");

    QElapsedTimer elapsed;
    elapsed.start();
    int rounds = 0;
    int torn = 0;
    while (rounds < 40 && elapsed.elapsed() < 4000) {
        ++rounds;
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer: alternates between a long and a short document so a
            // torn file could not pass for either, and reports each finished save.
            close(reports[0]);
            try {
                for (std::int64_t write = 1;; ++write) {
                    TutorialDocument next = document;
                    next.title = QStringLiteral("round %1 write %2").arg(rounds).arg(write);
                    if (write % 2 == 0) next.steps.resize(3);
                    store.saveManifest(next);
                    if (::write(reports[1], &write, sizeof write) != sizeof write) _exit(4);
                }
            } catch (...) {
                _exit(3);
            }
        }
        close(reports[1]);
        // Wait for the first finished save, then let the writer run a random while.
        pollfd first{reports[0], POLLIN, 0};
        ASSERT_EQ(poll(&first, 1, 10'000), 1) << "the writer never finished a save";
        const auto delay =
            std::chrono::microseconds(QRandomGenerator::global()->bounded(killWindowMicroseconds));
        std::this_thread::sleep_for(delay);
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;
        std::int64_t reported = 0;
        for (std::int64_t write = 0; read(reports[0], &write, sizeof write) == sizeof write;)
            reported = write;
        close(reports[0]);

        TutorialDocument loaded;
        ASSERT_NO_THROW(loaded = store.loadManifest()) << "round " << rounds;
        const QRegularExpressionMatch match = titlePattern.match(loaded.title);
        ASSERT_TRUE(match.hasMatch()) << loaded.title.toStdString();
        EXPECT_EQ(match.captured(1).toInt(), rounds);
        const std::int64_t written = match.captured(2).toLongLong();
        EXPECT_TRUE(written == reported || written == reported + 1) << written << " after " << reported;
        if (written != reported) ++torn;
        const std::size_t stepCount = written % 2 == 0 ? 3 : document.steps.size();
        EXPECT_EQ(loaded.steps,
                  std::vector<TutorialStep>(document.steps.begin(), document.steps.begin() + stepCount));
    }
    EXPECT_GE(rounds, 5);
    RecordProperty("rounds", rounds);
    RecordProperty("killedAfterRenameBeforeReport", torn);
}

}  // namespace
}  // namespace veltrana
