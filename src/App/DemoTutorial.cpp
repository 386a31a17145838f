// The demo tutorial: its painted screenshots and the operation that loads it.
#include "App/DemoTutorial.h"

#include "App/AppState.h"
#include "App/BlankDocument.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"
#include "Models/BackgroundPool.h"
#include "Models/DocumentStore.h"
#include "Models/Localization.h"
#include "RenderEngine/SmartButtonContourDetector.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace veltrana {

namespace {

// Takes components from 0 to 1. The casts are needed because the literals are doubles and Qt 6's
// fromRgbF takes floats.
QColor srgb(double r, double g, double b) {
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}

// The size is set in pixels, not points, so 18 means 18 pixels of the image whatever the screen's
// resolution.
QFont demoFont(const QString& family, int pixelSize, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The const char* texts are source strings that beginDemoTutorial passes through localizedString.
// applicationName is used as it stands, so an entry that wants it translated does that itself. A
// null detail selects the text that is put together from parts.
struct DemoEntry {
    const char* title;
    const char* detail;
    QString applicationName;
    const char* buttonLabel;
    NormalizedPoint click;
    bool keyPanel;
};

}  // namespace

QImage renderDemoScreenshot(int width, int height, const QString& applicationName, const QString& buttonLabel,
                            double clickX, double clickY, bool drawKeyPanel) {
    // Each side is raised to at least 1, so a zero or negative size still gives an image that can
    // be painted on.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGBA8888_Premultiplied);
    // Read back from the image, so the layout below follows the raised size and not the arguments.
    const double w = image.width();
    const double h = image.height();
    image.fill(srgb(0.96, 0.97, 0.985));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // With no pen the shapes are filled without an outline. The text further down sets its own
    // pen.
    painter.setPen(Qt::NoPen);

    painter.fillRect(QRectF(0, 0, w, 56), srgb(0.92, 0.93, 0.95));
    const std::array<QColor, 3> buttons{srgb(0.99, 0.37, 0.34), srgb(0.99, 0.74, 0.18),
                                        srgb(0.16, 0.79, 0.26)};
    for (int i = 0; i < 3; ++i) {
        // The circles start at x 28, 50 and 72 and are 13 wide, so the last ends at 85, clear of
        // the application name that starts at 110.
        painter.setBrush(buttons[static_cast<std::size_t>(i)]);
        painter.drawEllipse(QRectF(28 + 22 * i, 21, 13, 13));
    }
    painter.fillRect(QRectF(0, 56, 260, h - 56), srgb(0.94, 0.95, 0.97));

    // The button has a fixed size around a scaled centre. At 1280 × 800 a click at (0.24, 0.36) is
    // pixel (307.2, 288), so the button covers x 217.2 to 397.2 and y 264 to 312.
    const QRectF button(clickX * w - 90, clickY * h - 24, 180, 48);
    painter.setBrush(srgb(0.13, 0.45, 0.96));
    painter.drawRoundedRect(button, 10, 10);

    painter.setFont(demoFont(QStringLiteral("Noto Sans CJK SC"), 18, QFont::DemiBold));
    painter.setPen(srgb(0.16, 0.18, 0.22));
    painter.drawText(QPointF(110, 39), applicationName);

    const QFont labelFont = demoFont(QStringLiteral("Noto Sans CJK SC"), 17, QFont::DemiBold);
    painter.setFont(labelFont);
    painter.setPen(Qt::white);
    const QFontMetricsF labelMetrics(labelFont);
    const double labelWidth = labelMetrics.horizontalAdvance(buttonLabel);
    // drawText places the baseline, not the middle of the text. With an ascent of 16 and a descent
    // of 4 the baseline falls 6 below the centre, and the text reaches 10 above it and 10 below
    // it.
    const double baseline = button.center().y() + (labelMetrics.ascent() - labelMetrics.descent()) / 2;
    painter.drawText(QPointF(button.center().x() - labelWidth / 2, baseline), buttonLabel);

    if (drawKeyPanel) {
        // These four fractions have to stay equal to the redaction rectangle in beginDemoTutorial,
        // or the solid block no longer covers the key. At 1280 × 800 the panel starts at (204.8,
        // 496) and measures 563.2 × 64.
        const QRectF panel(0.16 * w, 0.62 * h, 0.44 * w, 0.08 * h);
        painter.fillRect(panel, Qt::white);
        painter.setFont(demoFont(QStringLiteral("Noto Sans Mono CJK SC"), 18, QFont::Medium));
        painter.setPen(srgb(0.2, 0.2, 0.22));
        painter.drawText(QPointF(panel.left() + 14, panel.center().y() + 11),
                         QStringLiteral("API_KEY: ") + QLatin1String(kDemoSampleKey));
    }
    // Painting ends before the image is handed out, since an active painter still refers to it.
    painter.end();
    return image;
}

namespace {

// The one-thread pool that paints the demo's screenshots.
QThreadPool* demoPool() {
    // Made on the first call and shared by later ones. With a single thread, a second load's work
    // waits until the first has finished or noticed that it was called off.
    static QThreadPool* pool = makeBackgroundPool(1);
    return pool;
}

// The screenshots the background load wrote into the demo's images folder
// under temporary names, one entry per shot (empty where none was written).
// They take their own names only on the main thread, once the load is known
// to stand; whatever is left when the last holder goes (the load called off,
// superseded, or the state gone first) is removed, so a load called off
// leaves no file behind.
class StagedDemoImages {
public:
    // Keeps the store the load began with, so the main thread can later tell whether the state
    // still uses the same one.
    explicit StagedDemoImages(std::optional<DocumentStore> store) : store_(std::move(store)) {}
    ~StagedDemoImages() { discard(); }
    StagedDemoImages(const StagedDemoImages&) = delete;
    StagedDemoImages& operator=(const StagedDemoImages&) = delete;

    const std::optional<DocumentStore>& store() const { return store_; }

    // Writes `image` under a temporary name; nothing when there is no store
    // or the images folder is gone (it is never made here).
    void stage(const QImage& image) {
        // Stays empty without a store or when staging throws. It is still appended below, so entry
        // i of names_ belongs to shot i even after a failure.
        QString name;
        if (store_) {
            try {
                name = store_->stageImage(image);
            } catch (...) {
            }
        }
        names_.push_back(name);
    }
    // Gives staged shot `index` its file name; false when it was not staged
    // or cannot be renamed (it is then removed).
    bool commit(std::size_t index, const QString& fileName) {
        // A name is only filled in by a store, so a non-empty one also proves that store_ can be
        // dereferenced here and in discard().
        if (index >= names_.size() || names_[index].isEmpty()) return false;
        // The entry is emptied before the rename, so a later discard() cannot act on a file that
        // has already been given its own name or been removed.
        const QString name = std::exchange(names_[index], QString());
        try {
            store_->commitStagedImage(name, fileName);
            return true;
        } catch (...) {
            store_->discardStagedImage(name);
            return false;
        }
    }
    void discard() {
        // Each name is cleared as it is used, so calling this again, as the destructor does after
        // an explicit call, does nothing more.
        for (QString& name : names_)
            if (!name.isEmpty()) store_->discardStagedImage(std::exchange(name, QString()));
    }

private:
    const std::optional<DocumentStore> store_;
    std::vector<QString> names_;
};

}  // namespace

// The size has to match the imagePixelWidth and imagePixelHeight that beginDemoTutorial records.
// `written` stays false here; the caller sets it once the file is stored.
DemoShot paintDemoShot(const DemoStepPlan& plan, const SmartButtonContourDetector& detector) {
    DemoShot shot;
    shot.image = renderDemoScreenshot(1280, 800, plan.applicationName, plan.buttonLabel, plan.click.x,
                                      plan.click.y, plan.keyPanel);
    shot.detected = detector.detect(shot.image, plan.click);
    return shot;
}

// Opens a blank document, titles it and returns the plans without adding a step. The document
// stays empty until finishDemoTutorial, which is what startDemoTutorialLoad's continuation checks
// for before it fills it.
std::vector<DemoStepPlan> AppState::beginDemoTutorial() {
    newBlankTutorial();
    modifyDocument([](TutorialDocument& document) {
        document.title = localizedString(StringTable::App, "Linux 一键配置本机代理与导出教程");
        document.subtitle = localizedString(
            StringTable::App, "Veltrana 演示示例 · 支持箭头标注、文字气泡、手动打码与 4 种格式导出");
    });

    const std::array<DemoEntry, 3> entries{{
        {"打开「设置」并点击「网络」",
         "在左侧边栏定位到「网络」选项，进入当前 Wi-Fi 连接详情页。",
         localizedString(StringTable::App, "设置"),
         "网络",
         {0.24, 0.36},
         false},
        {"进入 API 密钥页（敏感信息已自动打码）",
         nullptr,
         QStringLiteral("Chrome"),
         "复制 API Key",
         {0.72, 0.48},
         true},
        {"点击「导出」生成 Markdown / PDF / 小红书长图",
         "全部渲染均在本机完成，0 后端上传，秒出高清图文说明书。",
         QStringLiteral("Veltrana"),
         "一键导出",
         {0.82, 0.2},
         false},
    }};

    std::vector<DemoStepPlan> plans;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DemoEntry& entry = entries[i];
        DemoStepPlan plan;
        plan.applicationName = entry.applicationName;
        plan.buttonLabel = localizedString(StringTable::App, entry.buttonLabel);
        plan.keyPanel = entry.keyPanel;
        plan.click = entry.click;
        TutorialStep& step = plan.step;
        step.id = QUuid::createUuid();
        // Steps count from 1, so the three entries get 1, 2 and 3.
        step.index = static_cast<std::int64_t>(i) + 1;
        step.timestamp = documentTimestampNow();
        step.title = localizedString(StringTable::App, entry.title);
        // For the entry without a detail, the key prefix is joined in between two translated
        // halves, which keeps it out of the translations.
        step.detail = entry.detail
                          ? localizedString(StringTable::App, entry.detail)
                          : localizedString(StringTable::App, "本地 OCR 自动识别邮箱与") +
                                QStringLiteral(" sk- ") +
                                localizedString(StringTable::App, "密钥并自动遮挡，局部放大镜同样安全。");
        // Built from the step's fresh id, so loading the demo twice gives different file names and
        // the second load does not overwrite the first one's images.
        step.imageFileName = step.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
        if (entry.keyPanel) {
            // Same rectangle as the panel painted by renderDemoScreenshot; change both together.
            step.redactions.push_back(
                RedactionRegion{QUuid::createUuid(), NormalizedRect{0.16, 0.62, 0.44, 0.08},
                                RedactionCategory::apiKey, RedactionStyle::solidBlock, true, std::nullopt});
            // x 0.38 is the middle of the panel, 0.16 + 0.44 / 2, and y 0.60 lies just above its
            // top edge at 0.62.
            step.arrows.push_back(ArrowAnnotation{QUuid::createUuid(), {0.38, 0.50}, {0.38, 0.60}});
            step.notes.push_back(TextNoteAnnotation{QUuid::createUuid(),
                                                    {0.38, 0.45},
                                                    localizedString(StringTable::App, "本地 OCR 自动打码区"),
                                                    TextNoteStyle::darkPill,
                                                    1.0});
        }
        step.imagePixelWidth = 1280;
        step.imagePixelHeight = 800;
        step.clickPoint = entry.click;
        step.clickContext.appName = entry.applicationName;
        step.clickContext.windowTitle = entry.applicationName;
        step.clickContext.elementRole = QStringLiteral("AXButton");
        // The translated label, the same text that is painted on the button.
        step.clickContext.elementTitle = plan.buttonLabel;
        step.clickContext.actionKind = ClickActionKind::leftClick;
        step.annotation.showHighlightRing = true;
        step.annotation.highlightShape = HighlightShape::smartContour;
        step.annotation.showStepBadge = true;
        step.annotation.showZoomCallout = true;
        step.annotation.ringRadiusRatio = 0.032;
        step.annotation.zoomScale = 2.2;
        plans.push_back(std::move(plan));
    }
    return plans;
}

// Pairs plans and shots by position and stops at the shorter list. Both loaders end here, with
// `written` already settled for each shot.
void AppState::finishDemoTutorial(std::vector<DemoStepPlan> plans, std::vector<DemoShot> shots) {
    std::vector<TutorialStep> steps;
    std::int64_t unsaved = 0;
    for (std::size_t i = 0; i < plans.size() && i < shots.size(); ++i) {
        TutorialStep step = std::move(plans[i].step);
        const DemoShot& shot = shots[i];
        // The images enter the cache before the steps enter the document, so a step never appears
        // there ahead of its picture.
        renderCache_->storeRawImage(shot.image, step.id);
        if (!shot.written) {
            renderCache_->markImageUnpersisted(step.id);
            ++unsaved;
        }
        // The fitted contour goes to both places, and when nothing was fitted both are left empty.
        step.clickContext.elementRect = shot.detected;
        step.annotation.detectedElementRect = shot.detected;
        steps.push_back(std::move(step));
    }
    // The steps are moved into the document, so `steps` holds nothing useful afterwards and the
    // code below reads document_.steps.
    modifyDocument([&steps](TutorialDocument& document) {
        for (TutorialStep& step : steps) document.steps.push_back(std::move(step));
        document.reindexSteps();
    });
    // front() needs a step to exist, so at least one plan with its shot has to come in.
    setSelectedStepID(document_.steps.front().id);
    renderCache_->documentDidChange(document_.steps);
    schedulePersist();
    refreshProjectLibrary();
    setStatusBanner(localizedString(StringTable::App,
                                    "已载入 3 步演示教程，可直接体验箭头/气泡标注、撤销栈与 4 种格式导出"));
    if (unsaved > 0)
        setLastErrorMessage(localizedString(StringTable::App,
                                            "演示教程有 %1 张截图未能保存到磁盘，请检查磁盘空间。",
                                            {QString::number(unsaved)}));
}

// Does the whole load in one call on the calling thread. Nothing can replace the document between
// the stages, so the images are written under their final names without staging.
void AppState::loadDemoTutorial() {
    std::vector<DemoStepPlan> plans = beginDemoTutorial();
    std::vector<DemoShot> shots;
    for (const DemoStepPlan& plan : plans) {
        DemoShot shot = paintDemoShot(plan, *contourDetector_);
        // Without a store no shot is marked written, so all three are counted as unsaved.
        if (documentStore_) {
            // A failed write only leaves this shot unwritten; the step is still shown from the
            // cache and the remaining shots are still tried.
            try {
                documentStore_->writeImage(shot.image, plan.step.imageFileName);
                shot.written = true;
            } catch (...) {
            }
        }
        shots.push_back(std::move(shot));
    }
    finishDemoTutorial(std::move(plans), std::move(shots));
}

// Prepares the document here, paints and stages on demoPool(), then returns to this object's
// thread to commit the files and add the steps.
void AppState::startDemoTutorialLoad() {
    std::vector<DemoStepPlan> plans = beginDemoTutorial();
    // The screenshots are painted, written and fitted away from the window,
    // under the loading overlay.
    setIsLoadingProject(true);
    setProjectLoadingTitle(localizedString(StringTable::App, "正在载入演示教程…"));
    setProjectLoadingProgress(0.3);
    setProjectLoadingDetail(localizedString(StringTable::App, "正在绘制演示截图…"));
    auto task = std::make_shared<AppTask>();
    demoLoadTask_ = task;
    const QPointer<AppState> self(this);
    // Taken after beginDemoTutorial, so it is the id of the new blank document.
    const QUuid demoID = document_.id;
    auto staged = std::make_shared<StagedDemoImages>(documentStore_);
    // The worker gets copies of the plans and the detector, so it never reads the state while the
    // main thread may be changing it.
    task->completion =
        guarded(QtConcurrent::run(demoPool(), [plans, detector = *contourDetector_, staged, task] {
            // A load called off (another project opened, a new tutorial)
            // paints and writes no more. What it wrote just before is only
            // staged and goes with it, and no folder is made: a folder the
            // user deleted meanwhile stays deleted.
            std::vector<DemoShot> shots;
            for (const DemoStepPlan& plan : plans) {
                if (task->isCancelled()) break;
                shots.push_back(paintDemoShot(plan, detector));
                // Checked again because painting and fitting take time; a load called off
                // meanwhile then writes nothing for this shot.
                if (task->isCancelled()) break;
                staged->stage(shots.back().image);
            }
            return shots;
        })).then(this, [self, task, demoID, plans, staged](std::vector<DemoShot> shots) {
            if (!self || task->isCancelled()) {
                // The task handle and the loading flag are left alone here, since by now they may
                // belong to a newer load.
                staged->discard();
                return;
            }
            AppState& state = *self;
            // The captured `task` still holds the object, so dropping the state's reference is
            // fine.
            state.demoLoadTask_.reset();
            // Cleared before the document is checked, so the overlay also goes away when the
            // result is dropped.
            state.setIsLoadingProject(false);
            // Only onto the blank demo tutorial it began with, in its folder.
            if (state.document_.id != demoID || !state.document_.steps.empty()) {
                staged->discard();
                return;
            }
            // If the state has moved to another store, nothing is committed: the shots stay
            // unwritten, finishDemoTutorial counts them as unsaved and the staged files are
            // removed below.
            if (state.documentStore_ == staged->store())
                for (std::size_t i = 0; i < shots.size(); ++i)
                    shots[i].written = staged->commit(i, plans[i].step.imageFileName);
            staged->discard();
            state.finishDemoTutorial(plans, std::move(shots));
        });
}

}  // namespace veltrana
