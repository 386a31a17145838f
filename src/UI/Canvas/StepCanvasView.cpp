/*
 * Shows the selected step in the canvas area and keeps the stage, the tool dock and the mode hint
 * laid out around it. Changes in the app state and the render cache lead to refresh(), which picks
 * one kind of content and, for an image, hands it to layoutStage() to be sized and given to the
 * stage. Zoom, mode and viewport size changes run layoutStage() again on the content the stage
 * already holds. Each layout also updates the zoom anchor's stage frame, from which the next zoom
 * change plans its scroll position. Waits for image loading carry the step's id, so a late result
 * cannot mark another step as unreadable.
 */
#include "UI/Canvas/StepCanvasView.h"

#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "App/StepRenderCache.h"
#include "App/TourAnchorRegistry.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Canvas/CanvasCards.h"
#include "UI/Canvas/CanvasChrome.h"
#include "UI/Canvas/CanvasInput.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/ContourLayer.h"
#include "UI/Canvas/NoteLayer.h"
#include "UI/Canvas/RedactionLayer.h"
#include "UI/Canvas/StageBaseGesture.h"
#include "UI/Canvas/StepCaptionBar.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/TourRegionProbe.h"
#include "UI/Common/UiText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace veltrana {

namespace {

// Scroll bars drawn over the content (thin, shown while scrolling) instead
// of taking room from it, so the stage keeps its centre when they appear.
class OverlayScrollBarStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Returning 1 makes the bars transient; every other hint comes from the proxied style, so
        // the bars otherwise look native.
        if (hint == QStyle::SH_ScrollBar_Transient) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Ends editing in a focused editable text field of the application, which
// commits what was typed (used when no editor window hook is installed).
void endFocusedTextEditing() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    // Each cast gives null for another widget type, so at most one branch runs. A read-only field
    // keeps its focus, as it has no typed text to commit.
    if (auto* line = qobject_cast<QLineEdit*>(focus); line && !line->isReadOnly()) {
        line->clearFocus();
    } else if (auto* text = qobject_cast<QTextEdit*>(focus); text && !text->isReadOnly()) {
        text->clearFocus();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus); plain && !plain->isReadOnly()) {
        plain->clearFocus();
    }
}

// The margin depends on the mode, which is why modeChanged() must lay out the stage again although
// the image and the zoom stay the same.
double stageTopMargin(CanvasInteractionMode mode) {
    return mode == CanvasInteractionMode::select ? canvas::kStageTopMarginSelect
                                                 : canvas::kStageTopMarginDrawing;
}

}  // namespace

// Builds the widgets from back to front, connects them, and calls refresh() last: refresh()
// reaches layoutViewport(), which uses the cards, the scroll area, the dock, its shadow and the
// hint without null checks. A widget added to that layout has to be created before that call.
StepCanvasView::StepCanvasView(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("stepCanvasView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    captionBar_ = new StepCaptionBar(state_, this);
    column->addWidget(captionBar_);
    divider_ = new QWidget(this);
    divider_->setObjectName(QStringLiteral("stepCaptionDivider"));
    divider_->setFixedHeight(1);
    // The divider has no paint code of its own; eventFilter() draws its line.
    divider_->installEventFilter(this);
    column->addWidget(divider_);

    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("StepCanvasViewport"));
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
    column->addWidget(viewport_, 1);

    placeholder_ = new QLabel(uiText("请在左侧选择一个步骤"), viewport_);
    placeholder_->setObjectName(QStringLiteral("canvasPlaceholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    textOnlyCard_ = new TextOnlyStepCard(viewport_);
    loadingCard_ = new LoadingCard(viewport_);

    scrollArea_ = new QScrollArea(viewport_);
    scrollArea_->setObjectName(QStringLiteral("canvasZoomViewport"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop: the zoom buttons and the gestures move the picture.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // layoutStage() sets the host's size itself. A resizable host would be stretched to the
    // viewport and lose the room a zoomed stage scrolls in.
    scrollArea_->setWidgetResizable(false);
    // Centring comes from the origin that stageHostLayout() gives the stage inside the host, so
    // the scroll area must not shift the host as well.
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->viewport()->setAutoFillBackground(false);
    scrollArea_->setAutoFillBackground(false);
    scrollArea_->setMouseTracking(true);
    scrollArea_->viewport()->setMouseTracking(true);
    auto* overlayBars = new OverlayScrollBarStyle;
    // QWidget::setStyle() does not take ownership, so the view owns the one style object that both
    // bars share.
    overlayBars->setParent(this);
    scrollArea_->horizontalScrollBar()->setStyle(overlayBars);
    scrollArea_->verticalScrollBar()->setStyle(overlayBars);
    // Off until layoutStage() finds a zoom large enough to scroll.
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stageHost_ = new StageHost;
    stageHost_->setAutoFillBackground(false);
    // The scroll area takes ownership of the host, which is why the host was created without a
    // parent.
    scrollArea_->setWidget(stageHost_);
    scrollArea_->installEventFilter(this);
    // A mouse event goes to the innermost widget under the pointer, so each nested widget is
    // watched; eventFilter() maps all their positions to viewport_.
    for (QWidget* tracked : {scrollArea_->viewport(), static_cast<QWidget*>(stageHost_),
                             static_cast<QWidget*>(stageHost_->stage())})
        tracked->installEventFilter(this);
    // Scrolling moves the stage within viewport_ without a layout, so the anchor's frame has to be
    // read again here.
    connect(scrollArea_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updateStageFrame(); });
    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { updateStageFrame(); });

    // Above the image, bottom to top: the base gesture with its previews, then
    // the overlays, which take their presses first.
    stageHost_->stage()->addLayer(std::make_unique<StageBaseGesture>(*this, *stageHost_->stage()));
    // Dispatch runs top first: note bubbles, redaction boxes, the contour, then
    // the base gesture.
    stageHost_->stage()->addLayer(std::make_unique<ContourLayer>(*this, *stageHost_->stage()));
    stageHost_->stage()->addLayer(std::make_unique<RedactionLayer>(*this, *stageHost_->stage()));
    stageHost_->stage()->addLayer(std::make_unique<NoteLayer>(*this, *stageHost_->stage()));
    connect(stageHost_->stage(), &StepCanvasStage::hoverChanged, this, [this](bool hovering) {
        // The flag is kept so that modeChanged() can change the cursor at once while the pointer
        // stays on the image.
        isHoveringImage = hovering;
        updateCursor(hovering);
    });

    dockShadow_ = new ToolDockShadow(viewport_);
    dock_ = new ToolDock(viewport_);
    dock_->installEventFilter(this);
    modeHint_ = new ModeHint(viewport_);

    TourAnchorRegistry& anchors = state_.tourAnchors();
    new TourRegionProbe(captionBar_, InteractiveTourStep::stepHeader, anchors);
    new TourRegionProbe(stageHost_->stage(), InteractiveTourStep::canvas, anchors);
    new TourRegionProbe(dock_, InteractiveTourStep::toolDock, anchors);

    connect(dock_, &ToolDock::toolChosen, this, &StepCanvasView::selectTool);
    connect(dock_, &ToolDock::zoomOutClicked, this, [this] { state_.zoomOutCanvas(); });
    connect(dock_, &ToolDock::zoomInClicked, this, [this] { state_.zoomInCanvas(); });
    connect(dock_, &ToolDock::resetZoomClicked, this, &StepCanvasView::resetZoom);

    connect(&state_, &AppState::selectedStepIDChanged, this, &StepCanvasView::selectedStepChanged);
    connect(&state_, &AppState::documentChanged, this, &StepCanvasView::refresh);
    connect(&state_, &AppState::canvasZoomScaleChanged, this, &StepCanvasView::zoomChanged);
    connect(&state_, &AppState::canvasModeChanged, this, &StepCanvasView::modeChanged);
    neighbourDisplayTimer_ = new QTimer(this);
    // Starting a running timer restarts it, so a quick series of layouts, as in a window resize,
    // ends in one round of neighbour work 150 ms after the last.
    neighbourDisplayTimer_->setSingleShot(true);
    neighbourDisplayTimer_->setInterval(150);
    connect(neighbourDisplayTimer_, &QTimer::timeout, this, &StepCanvasView::prepareNeighbourDisplayImages);

    StepRenderCache& cache = state_.renderCache();
    connect(&cache, &StepRenderCache::canvasImagesChanged, this, &StepCanvasView::renderCacheChanged);
    connect(&cache, &StepRenderCache::thumbnailsChanged, this, &StepCanvasView::renderCacheChanged);

    // Set before any zoom signal can arrive: zoomChanged() takes the old zoom from here.
    shownZoom_ = state_.canvasZoomScale();
    dock_->setMode(state_.canvasMode());
    dock_->setZoom(shownZoom_);
    modeHint_->setMode(state_.canvasMode());
    // Shows what the cache holds already; startImageWork() then asks for the rest, which comes
    // back through the cache's signals or settleFinished().
    refresh();
    startImageWork();
}

StepCanvasView::~StepCanvasView() {
    // All of this has to happen in the destructor's body. The stage's layers hold references to
    // this view, and the child widgets are destroyed only later, by the QWidget base, when this
    // class's members are already gone.
    settleWait_.cancel();
    removeEventMonitors();
    // A drag in progress ends with the view.
    stage()->loseMouse();
}

// ---- Input

void StepCanvasView::installEventMonitors() {
    // A second show event without a hide between them would otherwise leave two monitors handling
    // the same events.
    removeEventMonitors();
    eventMonitor = new CanvasEventMonitor(*this);
    qApp->installEventFilter(eventMonitor);
}

void StepCanvasView::removeEventMonitors() {
    // Makes a repeated call harmless: hideEvent() and the destructor may both get here.
    if (!eventMonitor) return;
    qApp->removeEventFilter(eventMonitor);
    // Later: this may run inside the monitor's own handling.
    eventMonitor->deleteLater();
    // Cleared at once, so a new monitor can be installed while the old one still waits for its
    // deletion.
    eventMonitor = nullptr;
}

// Takes the hover state as an argument, so hideEvent() can ask for the cursor of a pointer that is
// not on the image.
void StepCanvasView::updateCursor(bool hovering) {
    stage()->setCursor(canvas::cursorShape(hovering, state_.canvasMode()));
}

void StepCanvasView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The monitor filters the events of the whole application, so it is installed only while the
    // canvas is shown.
    installEventMonitors();
}

void StepCanvasView::hideEvent(QHideEvent* event) {
    removeEventMonitors();
    // A hidden stage may never get the release of a press in progress, so the press ends here.
    stage()->loseMouse();
    if (isHoveringImage) updateCursor(false);
    QWidget::hideEvent(event);
}

StepCanvasStage* StepCanvasView::stage() const {
    return stageHost_->stage();
}

// Returns a copy, so the caller's step stays valid when the document changes while it is in use.
std::optional<TutorialStep> StepCanvasView::selectedStep() const {
    const auto index = state_.selectedStepIndex();
    if (!index) return std::nullopt;
    return state_.document().steps[*index];
}

// Measures viewport_ rather than the scroll area's inner viewport, so the fit cannot depend on the
// scroll bars.
QSizeF StepCanvasView::viewportSize() const {
    return QSizeF(viewport_->size());
}

// ---- Selection and content

void StepCanvasView::selectedStepChanged() {
    // Typing in the caption ends for the step it belongs to, before anything moves on.
    captionBar_->endEditing();
    state_.clearAnnotationSelection(false);
    // Forgets the earlier failure, so a step that could not be read shows the loading card again
    // while startImageWork() makes a new attempt.
    unreadableStepID_.reset();
    refresh();
    // Scrolled back after refresh(), when the host has the new step's size. The zoom itself is
    // kept from step to step.
    scrollArea_->horizontalScrollBar()->setValue(0);
    scrollArea_->verticalScrollBar()->setValue(0);
    startImageWork();
}

void StepCanvasView::renderCacheChanged(const QUuid& stepID) {
    const auto& selected = state_.selectedStepID();
    // A null id names no single step, so it is taken to concern the selected one too.
    if (stepID.isNull() || (selected && *selected == stepID)) {
        refresh();
    } else if (content_ == Content::stage) {
        // A neighbour's new canvas image gets its display image too.
        neighbourDisplayTimer_->start();
    }
}

void StepCanvasView::refresh() {
    // The cases run in a fixed order: no step, a text-only step, the canvas image, the thumbnail,
    // and last a card. As an image is looked up before the unreadable mark, one that arrives late
    // replaces the card even if the mark is still set.
    const auto step = selectedStep();
    if (!step) {
        captionBar_->hide();
        divider_->hide();
        shownStepID_.reset();
        setContent(Content::placeholder);
        return;
    }
    shownStepID_ = step->id;
    captionBar_->showStep(*step, state_.document().steps.size(), state_.selectedStepIndex());
    captionBar_->show();
    divider_->show();
    if (step->isTextOnly()) {
        textOnlyCard_->showStep(*step);
        setContent(Content::textOnlyCard);
        return;
    }
    const StepRenderCache& cache = state_.renderCache();
    std::optional<QImage> image = cache.canvasImage(*step);
    bool isThumbnail = false;
    if (!image) {
        image = cache.thumbnail(*step);
        isThumbnail = image.has_value();
    }
    if (!image) {
        // The mark counts only for the step it was set for; until settleFinished() sets it, a step
        // without an image is shown as loading.
        const bool unreadable = unreadableStepID_ && *unreadableStepID_ == step->id;
        if (unreadable) {
            loadingCard_->showUnreadable(step->index);
        } else {
            loadingCard_->showLoading(step->index);
        }
        setContent(unreadable ? Content::unreadableCard : Content::loadingCard);
        return;
    }
    // Only the step, the image and the thumbnail flag are filled in here; layoutStage() works out
    // the sizes, the scale and the display image.
    StageContent next;
    next.step = *step;
    next.image = *image;
    next.isShowingThumbnail = isThumbnail;
    // A screen reader names the screenshot by its step's number.
    stage()->setAccessibleName(uiText("第 %1 步截图", {QString::number(step->index)}));
    // Must come before layoutStage(): updateStageFrame() does nothing unless content_ is already
    // the stage.
    setContent(Content::stage);
    layoutStage(std::move(next));
}

void StepCanvasView::setContent(Content content) {
    // Compared before content_ is overwritten; it decides whether a signal is sent at the end.
    const bool changed = content != content_;
    content_ = content;
    const bool showsStage = content == Content::stage;
    placeholder_->setVisible(content == Content::placeholder);
    textOnlyCard_->setVisible(content == Content::textOnlyCard);
    loadingCard_->setVisible(content == Content::loadingCard || content == Content::unreadableCard);
    scrollArea_->setVisible(showsStage);
    dock_->setVisible(showsStage);
    dockShadow_->setVisible(showsStage);
    if (!showsStage) {
        modeHint_->hide();
    } else if (modeHint_->isShown()) {
        modeHint_->show();
    }
    // The stage is left out because it still holds the previous content; refresh() calls
    // layoutStage() with the new one right after.
    layoutViewport(false);
    // For the stage, layoutStage() sends the signal once the new geometry is in place, so
    // listeners do not read the old one.
    if (!showsStage && changed) emit contentChanged();
}

// Places the children of viewport_ by hand, since they overlap and no layout manages them. A
// resize passes true to size the stage as well.
void StepCanvasView::layoutViewport(bool withStage) {
    const QSize size = viewport_->size();
    placeholder_->setGeometry(viewport_->rect());
    // Set again on each layout, so the text follows a palette change the next time this runs.
    QPalette secondary = placeholder_->palette();
    secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, palette()));
    placeholder_->setPalette(secondary);
    if (content_ == Content::textOnlyCard) {
        // Leaves 20 points on each side: a viewport 800 wide offers the card 760.
        const QSize card = textOnlyCard_->sizeFor(size.width() - 40);
        textOnlyCard_->setGeometry(
            QRect(QPoint((size.width() - card.width()) / 2, (size.height() - card.height()) / 2), card));
    }
    if (content_ == Content::loadingCard || content_ == Content::unreadableCard) {
        const QSize card = loadingCard_->sizeHint();
        loadingCard_->setGeometry(
            QRect(QPoint((size.width() - card.width()) / 2, (size.height() - card.height()) / 2), card));
    }
    scrollArea_->setGeometry(viewport_->rect());
    // A canvas narrower than the dock with its titles shows the tools' symbols only.
    dock_->setCompact(dock_->widthWithTitles() > size.width() - 2 * 14);
    // Read after setCompact(), as the dock's size depends on whether its titles show. In a
    // viewport of 800 × 600, a dock of 300 × 44 lands at x = 250, y = 542, 14 above the bottom
    // edge.
    const QSize dock = dock_->sizeHint();
    dock_->setGeometry(
        QRect(QPoint((size.width() - dock.width()) / 2, size.height() - 14 - dock.height()), dock));
    dockShadow_->follow(dock_->geometry());
    const QSize hint = modeHint_->sizeHint();
    modeHint_->setGeometry(QRect(QPoint((size.width() - hint.width()) / 2, 10), hint));
    // The order of these calls sets the stacking: the shadow goes below the dock, the hint above
    // the shadow, and the dock on top of both.
    dockShadow_->stackUnder(dock_);
    modeHint_->raise();
    dock_->raise();
    if (withStage && content_ == Content::stage) layoutStage();
}

void StepCanvasView::layoutStage() {
    // The content is passed by value, so the stage's own copy stays intact until setContent()
    // replaces it. QImage shares its pixels, which keeps the copy cheap.
    layoutStage(stage()->content());
}

void StepCanvasView::layoutStage(StageContent next) {
    // Before the first image the stage holds empty content, and there is nothing to measure.
    if (next.image.isNull()) return;
    const QSizeF viewport = viewportSize();
    next.pixelSize =
        canvas::pixelSize(static_cast<double>(next.step.imagePixelWidth),
                          static_cast<double>(next.step.imagePixelHeight), QSizeF(next.image.size()));
    // The size at zoom 1, kept for planZoomAnchor(). The values below build on each other in this
    // order: stage size, points per pixel, annotation unit. An image 2000 pixels wide on a stage
    // of 1000 points has a display scale of 0.5.
    fittedSize_ = canvas::fittedSize(next.pixelSize, viewport);
    next.stageSize = canvas::stageSize(fittedSize_, state_.canvasZoomScale());
    next.displayScale = canvas::displayScale(next.stageSize, next.pixelSize);
    next.overlayUnit = canvas::overlayUnit(next.pixelSize, next.displayScale);
    const canvas::StageHostLayout host =
        canvas::stageHostLayout(viewport, next.stageSize, stageTopMargin(state_.canvasMode()));
    const bool scrolls = state_.canvasZoomScale() > canvas::kScrollIndicatorZoom;
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scrollArea_->setHorizontalScrollBarPolicy(policy);
    scrollArea_->setVerticalScrollBarPolicy(policy);
    // Rounded up, so that a fractional size never cuts the host's edge: 900.2 becomes 901.
    stageHost_->resize(static_cast<int>(std::ceil(host.hostSize.width())),
                       static_cast<int>(std::ceil(host.hostSize.height())));
    // Widgets need whole points, while StageContent keeps the exact size: a stage 640.4 wide gets
    // a widget of 640, and the layers still see 640.4.
    const QRect geometry(qRound(host.stageOrigin.x()), qRound(host.stageOrigin.y()),
                         qRound(next.stageSize.width()), qRound(next.stageSize.height()));
    // Has to be compared before setGeometry(), after which the two would be equal.
    const bool moved = stage()->geometry() != geometry;
    stage()->setGeometry(geometry);
    if (!next.isShowingThumbnail) {
        // Made here when it was not made ahead (the same work the layer would do).
        const auto display = state_.renderCache().ensureDisplayImage(displayRequest(next.step, next.image));
        // A null display image makes the image layer produce its own while painting, so a failure
        // here costs time but not the picture.
        next.display = display ? *display : DisplayImage();
    } else {
        next.display = DisplayImage();
    }
    // Comes after setGeometry(), so the layers that hear of the new content find the widget at its
    // new size. `next` is moved from here and must not be read below.
    stage()->setContent(std::move(next));
    // The neighbours' display images depend on the same viewport and zoom, so each layout asks for
    // them again.
    neighbourDisplayTimer_->start();
    // The shadow behind the stage changes only with its place and size (a
    // repaint of the host would repaint the whole stage above it).
    if (moved) stageHost_->update();
    updateStageFrame();
    emit contentChanged();
}

void StepCanvasView::updateStageFrame() {
    if (content_ != Content::stage) return;
    // mapTo() includes the scroll position: a stage at x = 100 in the host, scrolled by 30, gives
    // 70.
    const QPoint origin = stage()->mapTo(viewport_, QPoint(0, 0));
    zoomAnchor.stageFrame = QRectF(QPointF(origin), stage()->content().stageSize);
}

StepRenderCache::DisplayRequest StepCanvasView::displayRequest(const TutorialStep& step,
                                                               const QImage& image) const {
    // Repeats the size calculation of layoutStage(). The two must stay alike, or an image prepared
    // for a neighbour would not fit when that step is selected.
    const QSizeF pixels = canvas::pixelSize(static_cast<double>(step.imagePixelWidth),
                                            static_cast<double>(step.imagePixelHeight), QSizeF(image.size()));
    const QSizeF stageSize =
        canvas::stageSize(canvas::fittedSize(pixels, viewportSize()), state_.canvasZoomScale());
    const double ratio = stage()->devicePixelRatioF();
    // Both the size and the radius are in device pixels: at a ratio of 1.5 the corner radius of 10
    // becomes 15.
    return {step.id, StageImageLayer::deviceSize(stageSize, ratio), StageImageLayer::kCornerRadius * ratio};
}

void StepCanvasView::prepareNeighbourDisplayImages() {
    const auto index = state_.selectedStepIndex();
    // The selection or the content may have changed while the timer ran.
    if (!index || content_ != Content::stage) return;
    const std::vector<TutorialStep>& steps = state_.document().steps;
    StepRenderCache& cache = state_.renderCache();
    std::vector<StepRenderCache::DisplayRequest> requests;
    // The next step goes first. At index 0 the subtraction wraps to the largest unsigned value,
    // which the check below rejects.
    for (const std::size_t at : {*index + 1, *index - 1}) {
        if (at >= steps.size()) continue;  // also the wrap-around below the first
        // A neighbour without its canvas image is skipped; when that image arrives,
        // renderCacheChanged() starts the timer again.
        if (const auto image = cache.canvasImage(steps[at])) requests.push_back(displayRequest(steps[at], *image));
    }
    cache.prepareDisplayImages(requests);
}

// ---- Image work per selected step

void StepCanvasView::startImageWork() {
    // Drops the wait for the step selected before; the empty future then stands for no wait if no
    // step is selected.
    settleWait_.cancel();
    settleWait_ = QFuture<void>();
    const auto step = selectedStep();
    if (!step) return;
    settleWait_ = state_.renderCache().ensureSettled(*step);
    // Captured by value, because another step may be selected by the time the work settles.
    const QUuid id = step->id;
    guarded(settleWait_).then(this, [this, id] { settleFinished(id); });
}

void StepCanvasView::settleFinished(const QUuid& stepID) {
    const auto step = selectedStep();
    // A late result for another step is ignored here, and a text-only step has no screenshot that
    // could fail.
    if (step && step->id == stepID && !step->isTextOnly()) {
        const StepRenderCache& cache = state_.renderCache();
        if (!cache.canvasImage(*step) && !cache.thumbnail(*step)) {
            // Settled with nothing to show: the screenshot cannot be read.
            unreadableStepID_ = stepID;
            refresh();
        }
    }
    // Runs for whichever step is selected now, and only after a wait has ended, so the selected
    // step's image is asked for before its neighbours'.
    state_.prefetchNeighbourSteps();
}

// ---- Tools and zoom

void StepCanvasView::selectTool(CanvasInteractionMode mode) {
    // Text editing ends before the mode changes, so what was typed is committed under the old
    // tool. This also happens when the chosen tool is already active.
    state_.shell().resignTextEditing();
    endFocusedTextEditing();
    if (state_.canvasMode() != mode) state_.setCanvasMode(mode);
    // Outside the check above, so choosing the select tool again still closes an open note.
    if (mode == CanvasInteractionMode::select) state_.finishEditingTextNote();
}

void StepCanvasView::resetZoom() {
    // The view follows through the state's zoom signal and zoomChanged(), as with the zoom
    // buttons.
    state_.setCanvasZoomScale(1.0);
}

QString StepCanvasView::zoomLabel() const {
    return canvas::zoomLabel(state_.canvasZoomScale(), uiText("适应"));
}

void StepCanvasView::modeChanged() {
    const CanvasInteractionMode mode = state_.canvasMode();
    dock_->setMode(mode);
    modeHint_->setMode(mode);
    if (content_ != Content::stage) {
        modeHint_->hide();
        return;
    }
    const QSize hint = modeHint_->sizeHint();
    // The hint's width may change with its mode, so it is centred again: 200 wide in a viewport of
    // 800 puts it at x = 300.
    modeHint_->setGeometry(QRect(QPoint((viewport_->width() - hint.width()) / 2, 10), hint));
    modeHint_->raise();
    // The top margin differs between select and the drawing tools, so the stage may move.
    layoutStage();
    if (isHoveringImage) updateCursor(true);
}

void StepCanvasView::zoomChanged() {
    // The state already holds the new zoom when this runs, so shownZoom_ is the one record of the
    // old. It is updated even without a stage, so the next change starts from the right value.
    const double oldZoom = shownZoom_;
    const double newZoom = state_.canvasZoomScale();
    shownZoom_ = newZoom;
    dock_->setZoom(newZoom);
    if (content_ != Content::stage) return;
    // Planned before layoutStage(), which overwrites the stage frame in zoomAnchor with the one
    // for the new size.
    const std::optional<ZoomAnchorPlan> plan =
        planZoomAnchor(oldZoom, newZoom, zoomAnchor, fittedSize_, viewportSize());
    // The stage takes its new size in this same turn, before anything paints,
    // and the scroll position follows at once.
    layoutStage();
    if (plan) {
        // The stage's position in the host after the layout; the one from before would give a
        // wrong offset.
        const QPointF origin(stage()->pos());
        const QPointF offset = zoomAnchorScrollOffset(*plan, origin);
        // QScrollBar clamps the value to its range, so an offset past the edge stops there.
        scrollArea_->horizontalScrollBar()->setValue(qRound(offset.x()));
        scrollArea_->verticalScrollBar()->setValue(qRound(offset.y()));
    }
    // Leaves the frame matching the final scroll position, from which the next zoom change is
    // planned.
    updateStageFrame();
}

// ---- Events

bool StepCanvasView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        switch (event->type()) {
            case QEvent::Resize:
                layoutViewport(true);
                break;
            case QEvent::Paint: {
                // The filter runs before the widget's own paint handling, so the background is
                // filled first. The painter must end within this case, before the event goes on.
                QPainter painter(viewport_);
                painter.fillRect(viewport_->rect(), canvas::underPageColor(palette()));
                break;
            }
            case QEvent::Leave:
                // Qt sends no Leave when the pointer moves onto a child widget, so this means it
                // left the whole canvas area.
                zoomAnchor.pointer.reset();
                break;
            default:
                break;
        }
    }
    if (watched == divider_ && event->type() == QEvent::Paint) {
        QPainter painter(divider_);
        painter.fillRect(divider_->rect(),
                         withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.1));
    }
    if (watched == scrollArea_) {
        if (event->type() == QEvent::Enter) isHoveringStage = true;
        if (event->type() == QEvent::Leave) isHoveringStage = false;
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::HoverMove) {
        // The divider is watched too but lies outside viewport_, so its events must not set the
        // pointer.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && (widget == viewport_ || viewport_->isAncestorOf(widget))) {
            const QPointF local = event->type() == QEvent::MouseMove
                                      ? static_cast<QMouseEvent*>(event)->position()
                                      : static_cast<QHoverEvent*>(event)->position();
            // Positions arrive in the coordinates of the widget that got the event: (5, 5) on a
            // stage whose corner is at (70, 20) becomes (75, 25).
            zoomAnchor.pointer = QPointF(widget->mapTo(viewport_, local.toPoint()));
        }
    }
    // The filter only observes: the base returns false, so each event still reaches its widget.
    return QWidget::eventFilter(watched, event);
}

}  // namespace veltrana
