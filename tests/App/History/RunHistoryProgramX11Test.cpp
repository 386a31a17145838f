// The real program on a temporary home holding one project whose screenshots
// each show an e-mail address among many lines of text, in Chinese: the
// document-wide sensitive-text scan is started from the toolbar, the step
// badge is switched off while the scan is still reading, and after the scan
// has ended one Ctrl+Z takes back the badge and nothing else: every address
// stays covered in the manifest on disk.
#include "AppStateHarness.h"
#include "AtspiDriver.h"
#include "RunningProgram.h"
#include "TestSupport.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace veltrana {
namespace {

using test::AtspiDriver;
using test::RunningProgram;

constexpr int kSteps = 6;
constexpr QSize kShot{1600, 1000};
// Where each screenshot shows its address (normalised, top-left origin).
const QRectF kAddressBox{0.05, 0.45, 0.6, 0.06};

// A screenshot dense with text (so each recognition takes a while) and one
// e-mail address at kAddressBox.
QImage screenshot(int step) {
    QImage image(kShot, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    painter.setFont(font);
    for (int line = 0; line < 36; ++line) {
        const int y = 30 + line * 26;
        if (y > kAddressBox.top() * kShot.height() - 30 && y < kAddressBox.bottom() * kShot.height() + 30)
            continue;
        painter.drawText(40, y,
                         QStringLiteral("Step %1 line %2: quarterly report draft, review the figures and "
                                        "forward the summary to the team before Friday")
                             .arg(step)
                             .arg(line));
    }
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(QRectF(kAddressBox.x() * kShot.width(), kAddressBox.y() * kShot.height(),
                            kAddressBox.width() * kShot.width(), kAddressBox.height() * kShot.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("anna.berg%1@example.com").arg(step));
    return image;
}

// How many steps of the manifest hold an e-mail region over the address.
int coveredSteps(const TutorialDocument& document) {
    int covered = 0;
    for (const TutorialStep& step : document.steps) {
        const bool over = std::ranges::any_of(step.redactions, [](const RedactionRegion& region) {
            const QRectF rect(region.rect.x, region.rect.y, region.rect.width, region.rect.height);
            return region.category == RedactionCategory::email && region.isEnabled &&
                   rect.intersects(kAddressBox);
        });
        if (over) ++covered;
    }
    return covered;
}

std::optional<TutorialDocument> load(const DocumentStore& store) {
    try {
        return store.loadManifest();
    } catch (...) {
        return std::nullopt;
    }
}

TEST(RunHistoryProgram, BadgeToggledMidScanThenOneUndoKeepsEveryRedaction) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(AtspiDriver::enableAccessibilityBus());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString projects = home.filePath("data/Veltrana/Projects");
    ASSERT_TRUE(QDir().mkpath(projects));

    // The one project of the library: the program opens it at launch.
    TutorialDocument document = test::AppStateHarness::documentWithSteps(kSteps);
    const DocumentStore store(document.id, projects);
    for (int i = 0; i < kSteps; ++i) {
        TutorialStep& step = document.steps[std::size_t(i)];
        step.imagePixelWidth = kShot.width();
        step.imagePixelHeight = kShot.height();
        step.annotation.showStepBadge = true;
        store.writeImage(screenshot(i + 1), step.imageFileName);
    }
    store.saveManifest(document);

    RunningProgram program(VELTRANA_EXECUTABLE, home);
    ASSERT_TRUE(program.process.waitForStarted(10000));
    AtspiDriver driver(program.process.processId());

    const auto badge = driver.waitFor(QStringLiteral("check box"), QStringLiteral("显示步骤序号"), 30000);
    ASSERT_TRUE(badge) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::isChecked(*badge));

    // "全篇批量" → "全篇识别敏感词": the first item after the section header.
    const auto batch = driver.waitFor(QString(), QStringLiteral("全篇批量"));
    ASSERT_TRUE(batch) << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*batch));
    QThread::msleep(700);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Down")));
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("Return")));

    // While the second screenshot is read, the badge of step 1 goes off.
    const auto progress = [](int position) {
        return QStringLiteral("正在识别内置敏感词 %1 / %2 步…").arg(position).arg(kSteps);
    };
    ASSERT_TRUE(driver.waitFor(QString(), progress(2), 60000))
        << "the scan never reached step 2: " << driver.describeTree().toStdString();
    ASSERT_TRUE(AtspiDriver::clickCentre(*badge));
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto saved = load(store);
            return saved && !saved->steps[0].annotation.showStepBadge;
        },
        20000))
        << "the badge stayed on";
    bool midRun = false;
    for (int position = 2; position <= kSteps && !midRun; ++position)
        midRun = !driver.findAll(QString(), progress(position)).empty();
    ASSERT_TRUE(midRun) << "the scan ended before the toggle; the screenshots read too fast";

    // The scan ends with every address covered on disk.
    const QString summary =
        QStringLiteral("已在 %1 个步骤中自动打码 %1 处敏感信息（可 Ctrl+Z 撤销）").arg(kSteps);
    ASSERT_TRUE(driver.waitFor(QString(), summary, 120000))
        << "no summary: " << driver.describeTree().toStdString();
    ASSERT_TRUE(test::waitUntil(
        [&] {
            const auto saved = load(store);
            return saved && coveredSteps(*saved) == kSteps;
        },
        20000));

    // One undo: the badge comes back, and every redaction stays.
    QThread::msleep(300);
    ASSERT_TRUE(AtspiDriver::pressKeys(QStringLiteral("ctrl+z")));
    const auto badgeBack = [&] {
        return test::waitUntil(
            [&] {
                const auto saved = load(store);
                return saved && saved->steps[0].annotation.showStepBadge;
            },
            20000);
    };
    if (!badgeBack()) {
        // Without a Ctrl+Z binding in the focused widget, the toolbar's undo.
        const auto undo = driver.waitFor(QString(), QStringLiteral("撤销（Ctrl+Z）"));
        ASSERT_TRUE(undo) << driver.describeTree().toStdString();
        ASSERT_TRUE(AtspiDriver::clickCentre(*undo));
        ASSERT_TRUE(badgeBack()) << "one undo did not bring the badge back";
    }
    QThread::msleep(1500);  // past the save's debounce
    const auto saved = load(store);
    ASSERT_TRUE(saved);
    EXPECT_EQ(coveredSteps(*saved), kSteps) << "the undo of the badge took redactions away";
    ASSERT_TRUE(test::waitUntil([&] { return AtspiDriver::isChecked(*badge); }, 5000))
        << "the inspector still shows the badge off";
}

}  // namespace
}  // namespace veltrana
