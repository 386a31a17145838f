#pragma once

// The inspector: the right-hand pane of the editor window. It shows the
// settings of the selected step, or of the object selected on the canvas, in
// one panel chosen from the application state's inspectorContext:
//
//   nothing (or an unknown id) selected   only "未选择步骤"
//   otherwise                             header (68 px: back, symbol,
//                                         title, subtitle, "重置"), a line,
//                                         and the panel in a scroll area
//
// Panel choice, first match wins: a text-only step's card (whatever the
// context); a text note found in the step; the step overview (also for a note
// id the step lacks, under the note's header); the highlight and contour
// panel; the redaction panel; the arrows panel.
//
// The panel lives as long as the context stays equal: another step in the
// same context refreshes the same panel in place (a slider being dragged is
// left where the hand holds it); another context, or another note, builds a
// new panel that cross-fades in over 0.14 s. The header changes at once.
//
// showMetadata (whether the overview's source-info group is open) starts
// false and is kept across step and context changes while the view lives.
//
// The view keeps no document data: every value is read from the state when a
// field it reads changes, and every change goes through the state's verbs.

#include "App/InspectorContext.h"
#include "Models/TutorialStep.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace veltrana {

class AppState;
class IconHitButtonBody;

// The body of an inspector panel: built once for a context, refreshed in
// place from the step it shows.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void refresh(const TutorialStep& step) = 0;
};

class StepInspectorView final : public QWidget {
    Q_OBJECT
public:
    // The choice of the highlight pickers; the raw values are the Chinese
    // source texts of their titles.
    enum class HighlightModeOption { contour, circle, hidden };
    static QString rawValue(HighlightModeOption option);
    static std::optional<HighlightModeOption> optionFromRawValue(const QString& raw);
    static QString title(HighlightModeOption option);
    // The option a step shows.
    static HighlightModeOption highlightMode(const TutorialStep& step);
    // Applies a picker choice to `shownStep` (nothing once it is no longer the
    // selected step): the contour (and its detection when the step has no
    // rectangle at all), the classic ring (contour deselected first), hidden.
    static void applyHighlightMode(AppState& state, HighlightModeOption option,
                                   const TutorialStep& shownStep);

    // The step has a fitted contour (a detected or a recorded element rectangle).
    static bool hasFittedContour(const TutorialStep& step);
    // The contour panel's flag: ring shown, contour shape, fitted contour.
    static bool contourFlag(const TutorialStep& step);
    // Value labels: per-mille rounded half away from zero then "%"; one
    // decimal then "x". A value that cannot be shown gives "—".
    static QString ringLabel(double ratio);
    static QString zoomLabel(double scale);

    // Which panel a step and a context get.
    enum class PanelKind { textOnlyStepCard, textNote, stepOverview, contour, redaction, arrows };
    static PanelKind panelFor(const TutorialStep& step, const InspectorContext& context);
    static QString panelName(PanelKind kind);

    explicit StepInspectorView(AppState& state, QWidget* parent = nullptr);
    ~StepInspectorView() override;

    bool showMetadata() const { return showMetadata_; }
    void setShowMetadata(bool show);

    // For tests and the tour: what is on screen now.
    bool isShowingStep() const;
    InspectorPanel* panel() const { return panel_; }
    QLabel* headerTitle() const { return title_; }
    QLabel* headerSubtitle() const { return subtitle_; }
    QString headerSymbol() const { return symbolName_; }
    QWidget* backButton() const;
    QWidget* resetButton() const;
    // Whether a cross-fade is running.
    bool isCrossFading() const { return fade_ != nullptr; }

    static constexpr int kHeaderHeight = 68;
    static constexpr int kCrossFadeMilliseconds = 140;

signals:
    void showMetadataChanged(bool show);

private:
    void buildHeader(QWidget* pane);
    void refresh();
    void refreshHeader(const InspectorContext& context, const TutorialStep& step);
    void replacePanel(PanelKind kind, const InspectorContext& context, const TutorialStep& step);
    InspectorPanel* makePanel(PanelKind kind, const TutorialStep& step, const InspectorContext& context);

    AppState& state_;
    bool showMetadata_ = false;

    QStackedLayout* pages_ = nullptr;
    QWidget* emptyPane_ = nullptr;
    QWidget* stepPane_ = nullptr;
    QWidget* header_ = nullptr;
    IconHitButtonBody* back_ = nullptr;
    QLabel* symbol_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* reset_ = nullptr;
    QString symbolName_;
    QScrollArea* scroll_ = nullptr;

    InspectorPanel* panel_ = nullptr;
    std::optional<InspectorContext> panelContext_;
    std::optional<PanelKind> panelKind_;
    QPointer<QWidget> fade_;
};

}  // namespace veltrana
