#pragma once

// The centre pane of the editor: the selected step of the open tutorial.
// Top to bottom: the caption bar and a divider (only while a step is
// selected), then the viewport on the under-page colour, which shows one of
//
//   - the placeholder "请在左侧选择一个步骤" (no step selected),
//   - the text-only card (a step without screenshot),
//   - the loading card (neither the canvas image nor the thumbnail is there
//     yet), or the unreadable card once the screenshot proved unreadable,
//   - the zoom viewport: a scroll area centring the stage at exactly the
//     stage size between the top margin (16, or 42 with a drawing tool) and
//     the 66-point bottom margin; scroll bars only above 1.02,
//
// with the mode hint and the tool dock floating over the zoom viewport.
//
// The view observes the application state and its render cache and acts
// only through their operations; it decides no state. A document change
// repaints; it never recreates widgets. The view state the canvas's input
// handling shares (the hover flags of the image and stage, the zoom anchor
// tracker) is kept in plain members below; each layer keeps its own drags
// and hovers.

#include "App/CanvasInteractionMode.h"
#include "App/StepRenderCache.h"
#include "Models/NormalizedPoint.h"
#include "Models/NormalizedRect.h"
#include "Models/TutorialStep.h"
#include "UI/Canvas/CanvasGeometry.h"
#include "UI/Canvas/StepCanvasStage.h"

#include <QFuture>
#include <QUuid>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QTimer;

namespace veltrana {

class AppState;
class CanvasEventMonitor;
class LoadingCard;
class ModeHint;
class StepCaptionBar;
class TextOnlyStepCard;
class ToolDock;
class ToolDockShadow;

class StepCanvasView final : public QWidget {
    Q_OBJECT
public:
    enum class Content { placeholder, textOnlyCard, loadingCard, unreadableCard, stage };

    explicit StepCanvasView(AppState& state, QWidget* parent = nullptr);
    ~StepCanvasView() override;

    AppState& appState() const { return state_; }

    // ---- View state shared with the canvas's input handling (the layers
    // keep their own drags and hovers).
    bool isHoveringImage = false;
    bool isHoveringStage = false;
    CanvasZoomAnchorTracker zoomAnchor;
    // The application event filter of the canvas's keys and zoom while the
    // canvas is shown (none otherwise).
    CanvasEventMonitor* eventMonitor = nullptr;

    // ---- Input (keys, pinch and Ctrl+wheel, cursor; see CanvasInput.h).
    void installEventMonitors();
    void removeEventMonitors();
    // The stage's cursor for the tool while the pointer is over the image.
    void updateCursor(bool hovering);

    // ---- What is shown.
    Content content() const { return content_; }
    StepCaptionBar* captionBar() const { return captionBar_; }
    QWidget* viewport() const { return viewport_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    StepCanvasStage* stage() const;
    ModeHint* modeHint() const { return modeHint_; }
    ToolDock* toolDock() const { return dock_; }
    LoadingCard* loadingCard() const { return loadingCard_; }
    TextOnlyStepCard* textOnlyCard() const { return textOnlyCard_; }
    QLabel* placeholder() const { return placeholder_; }
    // The stage's size at zoom 1 in the current viewport (empty without a stage).
    QSizeF fittedSize() const { return fittedSize_; }

    // ---- The chrome's actions.
    // Ends text editing, then makes `mode` the tool (nothing is written when
    // it already is); choosing `select` also ends note editing.
    void selectTool(CanvasInteractionMode mode);
    // Zoom exactly 1 (stored silently when it already is).
    void resetZoom();
    // "适应" near 1, else the percentage.
    QString zoomLabel() const;

signals:
    // The content or the stage's geometry changed (tests and overlays).
    void contentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void selectedStepChanged();
    void refresh();
    void layoutViewport(bool withStage);
    void layoutStage();
    void layoutStage(StageContent next);
    void zoomChanged();
    void modeChanged();
    void renderCacheChanged(const QUuid& stepID);
    void startImageWork();
    void settleFinished(const QUuid& stepID);
    void updateStageFrame();
    // What the image layer draws for `step`'s canvas image `image` at the
    // current zoom in this viewport.
    StepRenderCache::DisplayRequest displayRequest(const TutorialStep& step, const QImage& image) const;
    // The neighbours of the selected step get their display images made
    // ahead, so moving to one only copies pixels.
    void prepareNeighbourDisplayImages();
    void setContent(Content content);
    QSizeF viewportSize() const;
    std::optional<TutorialStep> selectedStep() const;

    AppState& state_;
    StepCaptionBar* captionBar_ = nullptr;
    QWidget* divider_ = nullptr;
    QWidget* viewport_ = nullptr;
    QLabel* placeholder_ = nullptr;
    TextOnlyStepCard* textOnlyCard_ = nullptr;
    LoadingCard* loadingCard_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    StageHost* stageHost_ = nullptr;
    ModeHint* modeHint_ = nullptr;
    ToolDock* dock_ = nullptr;
    ToolDockShadow* dockShadow_ = nullptr;

    Content content_ = Content::placeholder;
    std::optional<QUuid> shownStepID_;
    double shownZoom_ = 1;
    QSizeF fittedSize_;
    QFuture<void> settleWait_;
    // Waits for the stage to rest before the neighbours' display images are made.
    QTimer* neighbourDisplayTimer_ = nullptr;
    std::optional<QUuid> unreadableStepID_;
};

}  // namespace veltrana
