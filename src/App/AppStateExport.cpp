/*
 * Copies the document's outline to the clipboard as Markdown and exports the document to files in
 * the background. An export starts on the caller's side, where the state is checked and copied,
 * then a pool thread builds the assets and runs the exporter for the chosen format. Failures come
 * back as text in the outcome, and a continuation on the AppState turns that outcome into URLs, a
 * banner or an error message. The isExporting_ flag spans the whole run and keeps a second export
 * from starting.
 */
#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "App/ExportAssets.h"
#include "App/StepRenderCache.h"
#include "ExportEngine/ExportError.h"
#include "ExportEngine/HTMLExporter.h"
#include "ExportEngine/MarkdownExporter.h"
#include "ExportEngine/PDFExporter.h"
#include "ExportEngine/SocialCardExporter.h"
#include "Models/FileSystemError.h"
#include "Models/Labels.h"
#include "Models/Localization.h"
#include "Platform/Clipboard/Clipboard.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace veltrana {

namespace {

// The exporter of each format.
std::shared_ptr<const TutorialExporter> makeExporter(ExportFormat format) {
    switch (format) {
        case ExportFormat::markdown:
            return std::make_shared<MarkdownExporter>(format);
        case ExportFormat::html:
            return std::make_shared<HTMLExporter>(format);
        case ExportFormat::pdf:
            return std::make_shared<PDFExporter>(format);
        // Both image formats share one exporter class, which tells them apart by the format it is
        // given.
        case ExportFormat::xiaohongshuLongImage:
        case ExportFormat::xiaohongshuCards3x4:
            return std::make_shared<SocialCardExporter>(format);
    }
    // Reached only when the value matches no case above, so the function never returns null.
    return std::make_shared<MarkdownExporter>(format);
}

// An empty result means the export failed, and error then holds the text to show; on success error
// is empty.
struct ExportOutcome {
    std::optional<ExportResult> result;
    QString error;
};

QString joinedNumbers(const std::vector<int>& numbers) {
    QStringList texts;
    for (int n : numbers) texts.append(QString::number(n));
    return texts.join(QStringLiteral(", "));
}

}  // namespace

void AppState::copyMarkdownOutline() {
    if (document_.steps.empty()) return;
    std::vector<RenderedStepAsset> assets;
    assets.reserve(document_.steps.size());
    // The loader of each asset returns no image, so the outline is built without decoding a
    // screenshot. The flag only records whether the step names an image file.
    for (const TutorialStep& step : document_.steps)
        assets.emplace_back(step, !step.imageFileName.isEmpty(), std::nullopt,
                            [] { return std::optional<QImage>(); });
    const QString text = MarkdownExporter::markdown(
        document_, assets, {false, true, SocialTheme::warmEditorial}, &MarkdownExporter::assetPath);
    clipboard_->setPlainText(text);
    setStatusBanner(localizedString(StringTable::App, "已复制 Markdown 大纲到剪贴板"));
}

QFuture<void> AppState::exportDocument(ExportFormat format, const QString& folder,
                                       const ExportOptions& options) {
    // A request made during an export gets an already finished future and no message, and leaves
    // the running export's folder and URLs alone.
    if (isExporting_) return QtFuture::makeReadyFuture();
    if (document_.steps.empty()) {
        setLastErrorMessage(ExportError::emptyDocument().errorDescription());
        return QtFuture::makeReadyFuture();
    }
    setIsExporting(true);
    lastExportFolder_ = folder;
    setLastErrorMessage(std::nullopt);
    setLastExportURLs({});

    // Everything the task needs, by value: later edits change nothing written.
    StepRenderCache::ExportImages images = renderCache_->exportImages(document_.steps);
    // A factory set in exporters_ takes precedence; if there is none, or it returns null, the
    // built-in exporter is used.
    std::shared_ptr<const TutorialExporter> exporter = exporters_ ? exporters_(format) : nullptr;
    if (!exporter) exporter = makeExporter(format);
    // The lambda does not capture this, so the worker never reads AppState members while the user
    // edits.
    QFuture<ExportOutcome> task = QtConcurrent::run(
        QThreadPool::globalInstance(),
        [exporter, document = document_, images = std::move(images), store = documentStore_, folder,
         options]() -> ExportOutcome {
            try {
                const std::vector<RenderedStepAsset> assets =
                    buildExportAssets(document.steps, images, store);
                return {exporter->exportTutorial(document, assets, folder, options), QString()};
            } catch (const ExportError& error) {
                return {std::nullopt, error.errorDescription()};
            } catch (const FileSystemError& error) {
                return {std::nullopt, error.errorDescription()};
            } catch (const std::exception& error) {
                return {std::nullopt, QString::fromUtf8(error.what())};
            }
        });
    return guarded(task).then(this, [this, format](const ExportOutcome& outcome) {
        // The URLs were cleared at the start, so after a failure none from an earlier export
        // remain.
        if (!outcome.result) {
            setLastErrorMessage(outcome.error);
            setIsExporting(false);
            return;
        }
        const ExportResult& result = *outcome.result;
        setLastExportURLs(result.outputURLs);
        setStatusBanner(localizedString(StringTable::App, "导出成功（%1）", {displayName(format)}));
        // A partial export still counts as a success: its warnings use the error message, next to
        // the banner. With steps 2 and 5 unreadable, the first warning lists "2, 5".
        QStringList warnings;
        if (!result.stepsWithoutImage.empty()) {
            warnings.append(localizedString(StringTable::App,
                                            "导出完成，但第 %1 步的截图无法读取，已导出为无图步骤",
                                            {joinedNumbers(result.stepsWithoutImage)}));
        }
        if (!result.skippedOutputs.isEmpty()) {
            warnings.append(localizedString(StringTable::App, "导出完成，但以下文件未能生成：%1",
                                            {result.skippedOutputs.join(QStringLiteral(", "))}));
        }
        if (!warnings.isEmpty()) setLastErrorMessage(warnings.join(u'\n'));
        // Lowered last, so the results are published before another export can begin and clear
        // them.
        setIsExporting(false);
    });
}

}  // namespace veltrana
