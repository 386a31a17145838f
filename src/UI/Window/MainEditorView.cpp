/*
 * Lays out the editor window: a toolbar with the title block, a sidebar column, and a detail
 * column that shows either the welcome page or the canvas with an optional inspector. State
 * signals drive it: a document change runs refreshTitle and followDocument, and an inspector flip
 * runs followInspector, which adds or removes the pane and may start a slide that
 * finishInspectorSlide ends. Size and position are first worked out from an expected frame, then
 * checked once against the real frame when the window is first exposed.
 */
#include "UI/Window/MainEditorView.h"

#include "App/AppState.h"
#include "App/PermissionManager.h"
#include "Platform/Application/ApplicationShell.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/SheetPresenter.h"
#include "UI/Common/UiText.h"
#include "UI/Window/EditorToastView.h"
#include "UI/Window/EditorToolbar.h"
#include "UI/Window/ProjectLoadingOverlay.h"
#include "UI/Window/WelcomePage.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWindow>

namespace veltrana {

namespace {

// A region that holds one view filling it (the toast lies over it).
QWidget* regionWith(QWidget* parent, const char* name) {
    auto* region = new QWidget(parent);
    region->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(region);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return region;
}

// The cast relies on the region coming from regionWith, which gives it a QVBoxLayout. A null view
// leaves the region empty.
void fill(QWidget* region, QWidget* view) {
    if (view) static_cast<QVBoxLayout*>(region->layout())->addWidget(view);
}

}  // namespace

QString literalWindowTitle(const QString& title) {
    QString escaped = title;
    // Qt shows "[*][*]" as "[*]" and drops a lone "[*]".
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return escaped;
}

// Returns the rectangle of the contents, without the frame. The minimum size wins over the room on
// the screen, so the result can be larger than a small screen; the spare space is then negative
// and counts as 0. With 300 pixels to spare across, a left frame of 8 and a screen starting at 0,
// x is 150 + 8 = 158.
QRect MainEditorView::initialGeometry(const QRect& available, const QMargins& frame) {
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    const QSize size(std::max(kMinimumWidth, std::min(kFirstWidth, roomWidth)),
                     std::max(kMinimumHeight, std::min(kFirstHeight, roomHeight)));
    // Centred; where the screen is too small, the frame's top-left corner
    // stays on it (the title bar can still be grabbed).
    const int x = available.left() + std::max(0, (roomWidth - size.width()) / 2) + frame.left();
    const int y = available.top() + std::max(0, (roomHeight - size.height()) / 2) + frame.top();
    return {QPoint(x, y), size};
}

namespace {

// The frame the window manager will put around a new editor window: as
// around an editor window already shown, else as the manager names it for a
// window of the same kind not yet shown, else a title bar of common height.
// (The probe stands in for the window itself: made this early, the window
// would be placed by its contents rather than by its frame.)
QMargins expectedFrame(ApplicationShell& shell) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<MainEditorView*>(window) && window->isVisible() && window->windowHandle())
            return window->windowHandle()->frameMargins();
    QWindow probe;
    probe.setFlags(Qt::Window);
    probe.resize(MainEditorView::kMinimumWidth, MainEditorView::kMinimumHeight);
    // Creates the native window without showing it, so that the shell has a real window to ask
    // about.
    probe.create();
    return shell.frameMarginsBeforeShow(&probe).value_or(QMargins(0, 32, 0, 0));
}

}  // namespace

MainEditorView::MainEditorView(AppState& state, EditorViewFactories factories, QWidget* parent)
    : QMainWindow(parent), state_(state), factories_(std::move(factories)) {
    setObjectName(QString::fromLatin1(kMainEditorWindowName));
    // Closing deletes the window, so it must be allocated with new, and a plain pointer to it
    // dangles after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The window opens on the screen under the mouse pointer, or on the primary one if the pointer
    // is on none.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QMargins frame = expectedFrame(state_.shell());
        const QRect contents = initialGeometry(screen->availableGeometry(), frame);
        resize(contents.size());
        // A window's position is its frame's.
        move(contents.topLeft() - QPoint(frame.left(), frame.top()));
    } else {
        resize(kFirstWidth, kFirstHeight);
    }
    focusKeeper_ = new FocusKeeper(this);

    toolbar_ = new EditorToolbar(state_, this);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // The title block between the toolbar's two groups.
    auto* block = new QVBoxLayout(toolbar_->titleSlot());
    block->setContentsMargins(12, 0, 12, 0);
    block->setSpacing(0);
    title_ = new ElidingLabel(toolbar_->titleSlot());
    title_->setObjectName(QStringLiteral("windowTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(textStyle(title_->font(), 13, QFont::Bold));
    subtitle_ = new ElidingLabel(toolbar_->titleSlot());
    subtitle_->setObjectName(QStringLiteral("windowSubtitle"));
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setFont(textStyle(subtitle_->font(), 11));
    QPalette secondary = subtitle_->palette();
    secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, palette()));
    subtitle_->setPalette(secondary);
    // The Ignored policy keeps a long title from widening the toolbar: the labels take the width
    // the slot has.
    for (ElidingLabel* label : {title_, subtitle_}) {
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        block->addWidget(label);
    }
    block->setAlignment(Qt::AlignVCenter);

    columns_ = new QSplitter(Qt::Horizontal, this);
    columns_->setObjectName(QStringLiteral("editorColumns"));
    columns_->setChildrenCollapsible(false);

    sidebarColumn_ = regionWith(columns_, "sidebarColumn");
    sidebarColumn_->setMinimumWidth(kSidebarMinimum);
    sidebarColumn_->setMaximumWidth(kSidebarMaximum);
    fill(sidebarColumn_, factories_.sidebar(state_, sidebarColumn_));
    factories_.probe(state_.tourAnchors(), InteractiveTourStep::sidebar, sidebarColumn_);

    detailColumn_ = regionWith(columns_, "detailColumn");
    columns_->addWidget(sidebarColumn_);
    columns_->addWidget(detailColumn_);
    columns_->setStretchFactor(0, 0);
    columns_->setStretchFactor(1, 1);
    // Uses the window's width, so it has to come after the resize above.
    columns_->setSizes({kSidebarIdeal, width() - kSidebarIdeal});
    setCentralWidget(columns_);

    loadingOverlay_ = new ProjectLoadingOverlay(state_, this);
    // The edge is computed at each call, so the overlay gets the toolbar's position at that
    // moment.
    tourOverlay_ = factories_.tourOverlay(state_, this, [this] { return toolbarBottomEdge(); });
    sheets_ = new SheetPresenter(state_, this, factories_.sheets);

    connect(&state_, &AppState::documentChanged, this, [this] {
        refreshTitle();
        followDocument();
    });
    connect(&state_, &AppState::showInspectorChanged, this, [this] {
        // A flip on screen slides the pane; a window being built places it at once.
        const bool slide = isVisible();
        followInspector();
        if (!slide) finishInspectorSlide();
    });
    connect(&state_, &AppState::isLoadingProjectChanged, this, [this] {
        // The tour overlay stays above the loading overlay.
        if (tourOverlay_) tourOverlay_->raise();
    });
    // Coming back to the application is the moment to look again at what may have changed outside
    // it, so other state changes are ignored.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) return;
        // The permission sheet refreshes on activation itself while it is up.
        if (sheets_->currentKind() != EditorSheet::permissions) state_.permissions().refreshOnActivation();
        state_.refreshLocalModelAvailability();
    });

    // These first calls stand in for signals that have not fired yet. followDocument needs the
    // detail column and placeOverlays needs the loading overlay, so they come last.
    refreshTitle();
    followDocument();
    placeOverlays();
}

MainEditorView::~MainEditorView() = default;

// QRect::bottom() is the last row inside the rectangle, hence the + 1: a toolbar at y 0 with
// height 48 has bottom() 47 and gives 48. A hidden toolbar gives 0, the window's top.
int MainEditorView::toolbarBottomEdge() const {
    return toolbar_->isVisible() ? toolbar_->geometry().bottom() + 1 : 0;
}

void MainEditorView::refreshTitle() {
    const TutorialDocument& document = state_.document();
    // Only the window title needs the escape; the label is set to plain text and takes the title
    // unchanged.
    setWindowTitle(literalWindowTitle(document.title));
    title_->setText(document.title);
    title_->setOwnToolTip(document.title);
    const auto count = static_cast<qlonglong>(document.steps.size());
    subtitle_->setText(count > 0 ? uiCountText("共 %1 步", static_cast<int>(count), {QString::number(count)})
                                 : uiText("本地离线图文教程工具"));
    toolbar_->titleSlot()->setAccessibleName(title_->text());
    toolbar_->titleSlot()->setAccessibleDescription(subtitle_->text());
}

// Runs on every document change but rebuilds only when the document gains its first step or loses
// its last. Going from 3 steps to 4 keeps the branch and its views; going from 1 to 0 swaps the
// editor for the welcome page. The first call finds no branch and always builds one.
void MainEditorView::followDocument() {
    const bool hasSteps = !state_.document().steps.empty();
    if (branch_ && hasSteps == branchHasSteps_) return;
    // The toast is a child of the old branch, so it is retired before that branch is hidden and
    // scheduled for deletion.
    if (toast_) toast_->retire();
    if (branch_) {
        // The old branch goes (later: the call may come from one of its views).
        branch_->hide();
        detailColumn_->layout()->removeWidget(branch_);
        branch_->deleteLater();
    }
    // All of these point into the old branch. Clearing them makes followInspector build a new pane
    // instead of taking the doomed one for the current one.
    welcome_ = nullptr;
    editorSplit_ = nullptr;
    canvasPane_ = nullptr;
    inspectorPane_ = nullptr;
    toast_ = nullptr;
    branchHasSteps_ = hasSteps;
    if (hasSteps)
        buildEditorBranch();
    else
        buildWelcomeBranch();
}

void MainEditorView::buildWelcomeBranch() {
    QWidget* region = regionWith(detailColumn_, "welcomeRegion");
    welcome_ = new WelcomePage(state_, region);
    fill(region, welcome_);
    // Created after the page and kept out of the layout, so it stacks above the page instead of
    // taking space beside it.
    toast_ = new EditorToastView(state_, kWelcomeToastInset, region);
    fill(detailColumn_, region);
    branch_ = region;
}

void MainEditorView::buildEditorBranch() {
    auto* split = new QSplitter(Qt::Horizontal, detailColumn_);
    split->setObjectName(QStringLiteral("editorSplit"));
    split->setChildrenCollapsible(false);
    QWidget* canvasPane = regionWith(split, "canvasPane");
    canvasPane->setMinimumWidth(kCanvasMinimum);
    fill(canvasPane, factories_.canvas(state_, canvasPane));
    // As on the welcome page, the toast must be created after the view it covers. Its parent is
    // the canvas pane, so it does not reach over the inspector.
    toast_ = new EditorToastView(state_, kEditorToastInset, canvasPane);
    split->addWidget(canvasPane);
    split->setStretchFactor(0, 1);
    editorSplit_ = split;
    canvasPane_ = canvasPane;
    fill(detailColumn_, split);
    branch_ = split;
    // followInspector returns at once without editorSplit_, so the split has to be stored first.
    followInspector();
    // A new editor opens with its inspector in place; only a flip slides it.
    finishInspectorSlide();
}

// Brings the pane in line with the flag and does nothing if they already agree. On the welcome
// page there is no split, so a flip is only picked up when buildEditorBranch calls this.
void MainEditorView::followInspector() {
    if (!editorSplit_) return;
    if (state_.showInspector() && !inspectorPane_) {
        finishInspectorSlide();  // a pane still sliding out goes now
        QWidget* pane = regionWith(editorSplit_, "inspectorPane");
        pane->setMinimumWidth(kInspectorMinimum);
        pane->setMaximumWidth(kInspectorMaximum);
        fill(pane, factories_.inspector(state_, pane));
        factories_.probe(state_.tourAnchors(), InteractiveTourStep::inspector, pane);
        editorSplit_->addWidget(pane);
        editorSplit_->setStretchFactor(1, 0);
        // A split not yet laid out can be narrower than its panes need. The lower bound keeps the
        // canvas share at kCanvasMinimum or more.
        const int total = std::max(editorSplit_->width(), kCanvasMinimum + kInspectorIdeal);
        editorSplit_->setSizes({total - kInspectorIdeal, kInspectorIdeal});
        inspectorPane_ = pane;
        if (isVisible()) {
            QPointer<QWidget> shown = pane;
            slideInspector(pane, 0, kInspectorIdeal, [shown] {
                if (!shown) return;
                shown->setMinimumWidth(kInspectorMinimum);
                shown->setMaximumWidth(kInspectorMaximum);
            });
        }
    } else if (!state_.showInspector() && inspectorPane_) {
        // Must run before inspectorPane_ is cleared: it ends a slide still bringing the pane in
        // and restores the pane's width limits.
        finishInspectorSlide();
        QPointer<QWidget> pane = inspectorPane_.data();
        // Cleared before the slide out, so the leaving pane no longer counts as the inspector and
        // a flip back on builds a new one.
        inspectorPane_ = nullptr;
        const auto remove = [pane] {
            if (!pane) return;
            pane->hide();
            // Takes the pane out of the splitter at once, since deleteLater waits for the event
            // loop. A pane added right after then gets index 1, which setStretchFactor expects.
            pane->setParent(nullptr);
            pane->deleteLater();
        };
        if (isVisible())
            slideInspector(pane, pane->width(), 0, remove);
        else
            remove();
    }
}

// Animates the pane's width from `from` to `to` and keeps `done` for finishInspectorSlide to call.
// The guarded pointers let a late step do nothing if the pane or the split has been deleted
// meanwhile.
void MainEditorView::slideInspector(QWidget* pane, int from, int to, std::function<void()> done) {
    QPointer<QWidget> target = pane;
    QPointer<QSplitter> split = editorSplit_;
    // The normal minimum would stop the pane from getting narrower than kInspectorMinimum. `done`
    // sets the limits again after a slide in.
    pane->setMinimumWidth(0);
    pane->setMaximumWidth(from);
    auto* slide = new QVariantAnimation(this);
    slide->setDuration(kInspectorSlideMilliseconds);
    slide->setStartValue(from);
    slide->setEndValue(to);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    // The maximum holds the pane to the current step and the canvas gets the rest: a split 1000
    // wide at step 200 is set to 800 and 200.
    const auto apply = [target, split](int width) {
        if (!target || !split) return;
        target->setMaximumWidth(width);
        const int total = split->width();
        if (split->count() > 1) split->setSizes({total - width, width});
    };
    connect(slide, &QVariantAnimation::valueChanged, this,
            [apply](const QVariant& value) { apply(value.toInt()); });
    connect(slide, &QVariantAnimation::finished, this, [this] { finishInspectorSlide(); });
    inspectorSlide_ = slide;
    inspectorSlideDone_ = std::move(done);
    apply(from);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Ends a slide, whether it ran out or is cut short, and does nothing if none is pending. It can
// therefore be called before any change to the pane.
void MainEditorView::finishInspectorSlide() {
    if (inspectorSlide_) {
        QVariantAnimation* slide = inspectorSlide_;
        // Forgetting the animation and disconnecting it before stop() keeps its signals from
        // calling back in here. DeleteWhenStopped then takes care of deleting it.
        inspectorSlide_ = nullptr;
        slide->disconnect(this);
        const int end = slide->endValue().toInt();
        slide->stop();
        if (editorSplit_ && inspectorPane_ && end > 0) {
            const int total = editorSplit_->width();
            editorSplit_->setSizes({total - end, end});
        }
    }
    // The callback is taken out before it is called, so it runs once even if it leads back here.
    if (auto done = std::exchange(inspectorSlideDone_, nullptr)) done();
}

void MainEditorView::placeOverlays() {
    if (loadingOverlay_->isVisible()) loadingOverlay_->setGeometry(rect());
    if (tourOverlay_) {
        tourOverlay_->setGeometry(rect());
        // Raised last, so the tour overlay ends up above everything else in the window, the
        // loading overlay included.
        tourOverlay_->raise();
    }
}

void MainEditorView::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The native handle is watched because Expose goes to the QWindow. A repeated show before the
    // check does not add the filter twice.
    if (!frameChecked_ && windowHandle()) windowHandle()->installEventFilter(this);
}

// The first exposure is when the real frame is looked at, and the flag makes this a single check.
// Suppose the expected title bar was 32 pixels, the real one is 40 and the height was limited by
// the screen: the window then hangs 8 pixels over the bottom, and the second calculation makes it
// 8 shorter.
bool MainEditorView::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && !frameChecked_ && handle->isExposed()) {
        frameChecked_ = true;
        handle->removeEventFilter(this);
        const QMargins frame = handle->frameMargins();
        const QScreen* screen = handle->screen();
        if (screen && !frame.isNull() &&
            !windowState().testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen)) {
            const QRect available = screen->availableGeometry();
            const QRect contents = initialGeometry(available, frame);
            // Moves the window only if its frame leaves the available area and the new place would
            // fit entirely, so a window that already fits stays put.
            if (!available.contains(frameGeometry()) && available.contains(contents.marginsAdded(frame))) {
                resize(contents.size());
                move(contents.topLeft() - QPoint(frame.left(), frame.top()));
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainEditorView::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeOverlays();
}

// The focus keeper gets the first say on Tab and Shift+Tab; Qt's own order applies only when it
// returns false.
bool MainEditorView::focusNextPrevChild(bool next) {
    return focusKeeper_->takeOverHandOn() || QMainWindow::focusNextPrevChild(next);
}

}  // namespace veltrana
