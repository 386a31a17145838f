#pragma once

#include "App/TimerSource.h"
#include "Models/Enums.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace veltrana {

class AppState;
class BusyIndicator;
class ExportFormatCard;
class FolderChooser;
class FullHitActionButtonBody;
class LinkButton;

// The export sheet: how many steps will be exported, one card per output
// format, the visual theme for the two image formats, the two output
// options, the outcome of the last export started here (an error row or a
// success panel), and three ways out: copy the outline as Markdown, cancel,
// or choose a folder and export.
//
// Built afresh for every presentation from the state alone, so every choice
// starts at its initial value: the long image, the warm editorial theme,
// metadata header on, watermark off. Showing it clears the state's last
// export outputs. It writes nothing itself: it starts the state's export and
// copy operations and shows what they left in the state. Every way it closes
// ("关闭", "取消", Escape, Ctrl+Escape) ends as QDialog::reject; an export it
// started goes on after it closed and still shows its first file in the file
// manager.
//
// `folderChooser` asks for the destination (empty: the desktop's dialog).
class ExportSheetView final : public QDialog {
    Q_OBJECT
public:
    enum class ResultArea { nothing, errorRow, successPanel };

    explicit ExportSheetView(AppState& state, QWidget* parent = nullptr,
                             std::shared_ptr<FolderChooser> folderChooser = {});
    ~ExportSheetView() override;

    // The sheet's own choices and outcome.
    ExportFormat selectedFormat() const { return selectedFormat_; }
    SocialTheme socialTheme() const { return socialTheme_; }
    bool includeMetadataHeader() const { return includeMetadataHeader_; }
    bool includeWatermark() const { return includeWatermark_; }
    const std::optional<QString>& exportError() const { return exportError_; }
    bool didCopyMarkdown() const { return didCopyMarkdown_; }
    ResultArea resultArea() const;

    // "将导出全部 N 个步骤", every step of the open tutorial counted.
    QString exportScopeCaption() const;
    // The line under a format's name.
    static QString formatDescription(ExportFormat format);
    // The symbol of a format's card.
    static QString formatSymbol(ExportFormat format);

    // The actions of the header, footer and result area.
    void closeSheet();
    void copyMarkdownAction();
    void chooseFolderAndExport();
    void revealExportedFiles();
    // Run at every showing: no outputs in the state, no error row.
    void resetOnAppear();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeFormatList();
    QWidget* makeThemeRow();
    QWidget* makeOptionToggles();
    QWidget* makeResultArea();
    QWidget* makeFooter();

    void selectFormat(ExportFormat format);
    void setDidCopyMarkdown(bool value);
    void refreshCaption();
    void refreshResultArea();
    void refreshFooter();
    void refreshThemeRow();
    void fitHeight();
    void centreSpinner();
    // After the state's export returned: the first written file shown in the
    // file manager, or the error kept for the error row. `sheet` may be gone.
    static void finishExport(AppState& state, QPointer<ExportSheetView> sheet);

    AppState& state_;
    std::shared_ptr<FolderChooser> folderChooser_;

    ExportFormat selectedFormat_ = ExportFormat::xiaohongshuLongImage;
    SocialTheme socialTheme_ = SocialTheme::warmEditorial;
    bool includeMetadataHeader_ = true;
    bool includeWatermark_ = false;
    std::optional<QString> exportError_;
    // What a partial export warned of, shown under the success line.
    std::optional<QString> exportWarning_;
    bool didCopyMarkdown_ = false;
    // The export button had the focus when the export started.
    bool focusReturnsToExport_ = false;
    // One turn-back per copy press; the first to run clears the done state.
    std::vector<std::unique_ptr<TimerSource::Timer>> copyResets_;

    QVBoxLayout* root_ = nullptr;
    QLabel* caption_ = nullptr;
    QButtonGroup* formats_ = nullptr;
    std::vector<ExportFormatCard*> cards_;
    QWidget* themeBlock_ = nullptr;
    QButtonGroup* themes_ = nullptr;
    QCheckBox* metadataToggle_ = nullptr;
    QCheckBox* watermarkToggle_ = nullptr;
    QWidget* resultArea_ = nullptr;
    QWidget* errorRow_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* successPanel_ = nullptr;
    QLabel* successText_ = nullptr;
    QLabel* warningText_ = nullptr;
    LinkButton* revealButton_ = nullptr;
    FullHitActionButtonBody* closeButton_ = nullptr;
    FullHitActionButtonBody* copyButton_ = nullptr;
    FullHitActionButtonBody* cancelButton_ = nullptr;
    FullHitActionButtonBody* exportButton_ = nullptr;
    BusyIndicator* spinner_ = nullptr;
};

}  // namespace veltrana
