#pragma once

// The editor window (object name "main-editor", at least 1120 × 680, deleted
// when closed). Its content, all derived from the application state:
//
//   toolbar:  EditorToolbar, with the title block (the document title and the
//             subtitle "共 %1 步" / "本地离线图文教程工具") in its middle slot
//   splitter: sidebar column (256 – 340, first 284; the sidebar view with the
//             tour probe of the sidebar step)
//             | detail column: while the document has no steps the welcome page
//             with a toast 28 above its bottom; otherwise the editor split:
//             the canvas (at least 540 wide) with a toast 66 above its bottom
//             and, while showInspector, the inspector pane (292 – 360, first
//             308, with the probe of the inspector step)
//   overlays: the project-loading overlay over everything while a project
//             loads, the tour overlay above it
//   sheets:   the SheetPresenter over the four sheet flags and the language
//             alert
//
// A new window opens, with the window manager's frame around it, inside the
// available area of the screen under the pointer: 1280 × 800 where that
// fits, smaller on a smaller screen, never below the minimum (a screen
// smaller than that gets the minimum at its top-left corner). The frame is
// the one of an editor window already shown, else the one the manager names
// for a window not yet shown (the application shell asks it). Should the
// real frame, once the window is first on screen, not fit after all (the
// manager did not answer in time), the window is fitted again then.
//
// A switch between welcome page and editor builds the new branch afresh and
// deletes the old one; the inspector pane is built afresh each time
// showInspector turns on. The sidebar, canvas, inspector, sheets, tour overlay
// and probes come from an EditorViewFactories table (EditorViewFactories.h).
// When the application becomes active, the permission state is refreshed.
// The focus of a widget that goes, and the focus at activation, fall back to
// the inspector, the canvas stage or the step list (FocusKeeper), never to a
// text field.

#include "UI/Common/Eliding.h"
#include "UI/Window/EditorToastView.h"
#include "UI/Window/EditorViewFactories.h"
#include "UI/Window/WelcomePage.h"

#include <QMainWindow>
#include <QPointer>
#include <QSplitter>

#include <functional>

class QLabel;
class QVariantAnimation;

namespace veltrana {

class AppState;
class EditorToolbar;
class FocusKeeper;
class ProjectLoadingOverlay;
class SheetPresenter;

class MainEditorView final : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 1120;
    static constexpr int kMinimumHeight = 680;
    static constexpr int kSidebarMinimum = 256, kSidebarIdeal = 284, kSidebarMaximum = 340;
    static constexpr int kCanvasMinimum = 540;
    static constexpr int kInspectorMinimum = 292, kInspectorIdeal = 308, kInspectorMaximum = 360;
    static constexpr int kWelcomeToastInset = 28, kEditorToastInset = 66;
    // The inspector pane slides in and out when showInspector flips.
    static constexpr int kInspectorSlideMilliseconds = 160;

    static constexpr int kFirstWidth = 1280, kFirstHeight = 800;

    // The contents' rectangle of a new window on a screen whose available
    // area is `available`, with `frame` the window manager's frame around
    // the contents.
    static QRect initialGeometry(const QRect& available, const QMargins& frame);

    explicit MainEditorView(AppState& state, EditorViewFactories factories = defaultEditorViewFactories(),
                            QWidget* parent = nullptr);
    ~MainEditorView() override;

    EditorToolbar* toolbar() const { return toolbar_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    QSplitter* columns() const { return columns_; }
    // The sidebar column (its view inside) and the detail column.
    QWidget* sidebarColumn() const { return sidebarColumn_; }
    QWidget* detailColumn() const { return detailColumn_; }

    // The current branch's parts; null where the branch has none.
    WelcomePage* welcomePage() const { return welcome_; }
    QSplitter* editorSplit() const { return editorSplit_; }
    QWidget* canvasPane() const { return canvasPane_; }
    QWidget* inspectorPane() const { return inspectorPane_; }
    EditorToastView* toast() const { return toast_; }

    ProjectLoadingOverlay* loadingOverlay() const { return loadingOverlay_; }
    QWidget* tourOverlay() const { return tourOverlay_; }
    SheetPresenter* sheets() const { return sheets_; }

    // The toolbar's bottom edge in window coordinates (for the tour overlay).
    int toolbarBottomEdge() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void refreshTitle();
    void followDocument();
    void buildWelcomeBranch();
    void buildEditorBranch();
    void followInspector();
    // Slides the inspector pane between `from` and `to` pixels wide, then runs `done`.
    void slideInspector(QWidget* pane, int from, int to, std::function<void()> done);
    void finishInspectorSlide();
    void placeOverlays();

    AppState& state_;
    EditorViewFactories factories_;
    EditorToolbar* toolbar_ = nullptr;
    ElidingLabel* title_ = nullptr;
    ElidingLabel* subtitle_ = nullptr;
    QSplitter* columns_ = nullptr;
    QWidget* sidebarColumn_ = nullptr;
    QWidget* detailColumn_ = nullptr;
    QPointer<QWidget> branch_;
    bool branchHasSteps_ = false;
    QPointer<WelcomePage> welcome_;
    QPointer<QSplitter> editorSplit_;
    QPointer<QWidget> canvasPane_;
    QPointer<QWidget> inspectorPane_;
    QPointer<QVariantAnimation> inspectorSlide_;
    std::function<void()> inspectorSlideDone_;
    QPointer<EditorToastView> toast_;
    ProjectLoadingOverlay* loadingOverlay_ = nullptr;
    QWidget* tourOverlay_ = nullptr;
    SheetPresenter* sheets_ = nullptr;
    FocusKeeper* focusKeeper_ = nullptr;
    // Until the window was first on screen with its real frame.
    bool frameChecked_ = false;
};

// The window title for a document title: shown exactly as written (Qt would
// otherwise take "[*]" for its modified-marker placeholder).
QString literalWindowTitle(const QString& title);

}  // namespace veltrana
