/*
 * Shows the saved projects as a scrolling list of rows and turns presses on them into calls on the
 * application state. The state's signals drive the display: syncRows() matches the rows to
 * recentProjects(), and syncOpenBadge() and syncDuplicating() adjust single marks. rowsByID_ finds
 * a row by project id, while order_ holds the same rows in display order; syncRows() changes both
 * together. Previews load lazily: scrolling, resizing, showing and syncing ask
 * scheduleVisibleThumbnails(), which makes one pass over the rows near the visible part.
 */
#include "UI/Library/ProjectLibrarySheetView.h"

#include "UI/Common/Look.h"
#include "UI/Common/SheetKeys.h"

#include "App/AppState.h"
#include "Platform/Desktop/FileManager.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/PlainText.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Library/AsyncProjectThumbnailView.h"
#include "UI/Library/ProjectDuplication.h"
#include "UI/Library/ProjectLibraryRow.h"
#include "UI/Library/ProjectThumbnailLoader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// How far beyond the visible part of the list previews start decoding.
constexpr int kPreviewMargin = 120;
// How many rows are made in one turn of the event loop.
constexpr int kRowsPerTurn = 30;

// Plain text is forced so that characters such as < show as typed and are not read as markup.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Screen readers meet each row as a group named by its project's title.
QAccessibleInterface* rowAccessibility(const QString& className, QObject* object) {
    // Qt asks a factory with the object's class name and then with those of its base classes; null
    // for the others leaves them to the next factory. The widget check comes before the cast.
    if (className == QLatin1String("veltrana::ProjectLibraryRow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

void installRowAccessibility() {
    // A static local is initialised once per process, so opening the sheet again does not install
    // the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(rowAccessibility);
        return true;
    }();
    Q_UNUSED(installed);
}

// The list's inset panel: a rounded control-coloured background with a
// hairline between rows.
class ListContent final : public QWidget {
public:
    explicit ListContent(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(semanticColor(SemanticColor::ControlBackground, palette()));
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        painter.setPen(QPen(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.08), 1));
        // The rows are direct children of this widget; the search stays at that level and does not
        // walk into each row's labels and buttons.
        const QList<ProjectLibraryRow*> children =
            findChildren<ProjectLibraryRow*>(Qt::FindDirectChildrenOnly);
        for (const ProjectLibraryRow* row : children) {
            // A row that is not shown yet may not have its final place, so no line is drawn for
            // it.
            if (!row->isVisible()) continue;
            // bottom() is the row's last pixel, so this is the one pixel gap left by the layout's
            // spacing: a row 50 high at 4 ends at 53, the line takes 54 and the next row starts at
            // 55. The added 0.5 centres the pen on that pixel, which keeps the line sharp.
            const int y = row->geometry().bottom() + 1;
            // Skips a line that would touch the panel's lower edge: in a panel 300 high, from 298
            // on.
            if (y >= height() - 2) continue;
            painter.drawLine(QPointF(94, y + 0.5), QPointF(width() - 10, y + 0.5));
        }
    }
};

}  // namespace

ProjectLibrarySheetView::ProjectLibrarySheetView(AppState& state, QWidget* parent)
    : QDialog(parent), state_(state), loader_(std::make_shared<ProjectThumbnailLoader>()) {
    // Comes before the first row is made, so that a screen reader never meets a row without the
    // factory in place.
    installRowAccessibility();
    setObjectName(QStringLiteral("project-library-sheet"));
    setWindowTitle(uiText("本地历史工程（.veltproj）"));
    setFixedSize(kWidth, kHeight);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(20, 20, 20, 20);
    root->setSpacing(14);
    root->addWidget(makeHeader());

    auto* divider = new QFrame(this);
    // No frame is drawn; the line is the widget's own background, one pixel high, coloured through
    // the Window role.
    divider->setFrameShape(QFrame::NoFrame);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette dividerPalette = divider->palette();
    dividerPalette.setColor(QPalette::Window, semanticColor(SemanticColor::Tertiary, palette()));
    divider->setPalette(dividerPalette);
    root->addWidget(divider);

    // The empty state and the list sit in the same column with the same stretch; syncRows() shows
    // one and hides the other.
    emptyState_ = makeEmptyState();
    root->addWidget(emptyState_, 1);

    list_ = new QScrollArea(this);
    list_->setObjectName(QStringLiteral("project-list"));
    list_->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop: Tab moves through the rows' controls, and the list
    // scrolls to the one that takes the focus.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumHeight(220);
    listContent_ = new ListContent(list_);
    listLayout_ = new QVBoxLayout(listContent_);
    listLayout_->setContentsMargins(0, 4, 0, 4);
    listLayout_->setSpacing(1);
    // This stretch stays the last item and pushes a short list to the top; syncRows() inserts rows
    // by index, ahead of it.
    listLayout_->addStretch(1);
    list_->setWidget(listContent_);
    list_->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which switches the background fill on; a filled rectangle would
    // show behind the panel's rounded corners.
    listContent_->setAutoFillBackground(false);
    root->addWidget(list_, 1);
    // The range of visible rows depends on the viewport's size and the content's size, so both are
    // watched.
    list_->viewport()->installEventFilter(this);
    listContent_->installEventFilter(this);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ProjectLibrarySheetView::scheduleVisibleThumbnails);

    connect(&state_, &AppState::recentProjectsChanged, this, &ProjectLibrarySheetView::syncRows);
    connect(&state_, &AppState::documentChanged, this, &ProjectLibrarySheetView::syncOpenBadge);
    // The duplication object belongs to the state and outlives this sheet; with the sheet as
    // receiver, the connection ends when the sheet is destroyed.
    connect(&ProjectDuplication::of(state_), &ProjectDuplication::duplicatingChanged, this,
            &ProjectLibrarySheetView::syncDuplicating);
    // Closing the sheet drops the previews not yet decoding.
    connect(this, &QDialog::finished, this, [this] { loader_->cancelPending(); });
    // The state's signals report changes only, so the first fill is done by hand.
    syncRows();
}

// Covers a sheet destroyed without finished having been emitted.
ProjectLibrarySheetView::~ProjectLibrarySheetView() {
    loader_->cancelPending();
}

// The buttons carry object names that other code looks up: showEvent() finds the close button by
// "close-library".
QWidget* ProjectLibrarySheetView::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = textLabel(uiText("本地历史工程（.veltproj）"), textStyle(font(), 18, QFont::Bold),
                            semanticColor(SemanticColor::Primary, palette()), header);
    title->setObjectName(QStringLiteral("library-title"));
    texts->addWidget(title);
    auto* caption =
        textLabel(uiText("全部保存在本机用户数据目录，0 云端上传，启动时自动恢复最近项目。"),
                  textStyle(font(), 11), semanticColor(SemanticColor::Secondary, palette()), header);
    caption->setObjectName(QStringLiteral("library-caption"));
    caption->setWordWrap(true);
    texts->addWidget(caption);
    row->addLayout(texts, 1);
    row->addSpacing(12);

    auto* newTutorial =
        new FullHitActionButtonBody({.prominent = true, .fullWidth = false}, uiText("新建教程"), header);
    newTutorial->setObjectName(QStringLiteral("new-tutorial"));
    newTutorial->setSymbol(QStringLiteral("plus"));
    newTutorial->setFocusPolicy(Qt::StrongFocus);
    connect(newTutorial, &QAbstractButton::clicked, this, &ProjectLibrarySheetView::newTutorialAction);
    row->addWidget(newTutorial, 0, Qt::AlignVCenter);

    auto* close =
        new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, uiText("关闭"), header);
    close->setObjectName(QStringLiteral("close-library"));
    close->setFocusPolicy(Qt::StrongFocus);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(close, 0, Qt::AlignVCenter);
    return header;
}

QWidget* ProjectLibrarySheetView::makeEmptyState() {
    auto* empty = new QWidget(this);
    empty->setObjectName(QStringLiteral("library-empty-state"));
    empty->setMinimumHeight(220);
    auto* column = new QVBoxLayout(empty);
    column->setSpacing(10);
    column->addStretch(1);
    const QColor secondary = semanticColor(SemanticColor::Secondary, palette());
    auto* icon = new QLabel(empty);
    icon->setObjectName(QStringLiteral("library-empty-icon"));
    const qreal ratio = devicePixelRatioF();
    // Drawn in device pixels and then marked with the ratio, so it stays sharp: at 1.5 the image
    // is 48 pixels wide and shows as 32.
    QImage folder = IconProvider::image(QStringLiteral("folder"), int(32 * ratio), secondary);
    folder.setDevicePixelRatio(ratio);
    icon->setPixmap(QPixmap::fromImage(folder));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    auto* text = textLabel(uiText("暂无保存的历史工程"), font(), secondary, empty);
    text->setObjectName(QStringLiteral("library-empty-text"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(1);
    return empty;
}

// ---- Rows ---------------------------------------------------------------------

std::vector<ProjectLibraryRow*> ProjectLibrarySheetView::rows() const {
    return order_;
}

// Null for an unknown id, and also for a project whose row is still waiting for a later turn.
ProjectLibraryRow* ProjectLibrarySheetView::row(const QUuid& projectID) const {
    return rowsByID_.value(projectID, nullptr);
}

QMessageBox* ProjectLibrarySheetView::deleteConfirmation() const {
    return confirmation_.data();
}

// Asks for the hidden flags and not for visibility, so the answer is right before the sheet itself
// is shown.
bool ProjectLibrarySheetView::isShowingEmptyState() const {
    return !emptyState_->isHidden() && list_->isHidden();
}

// Matches rows to projects by id. Rows still wanted are moved from rowsByID_ to kept, so what is
// left in rowsByID_ after the loop belongs to projects that are gone. With 70 new projects the
// first pass makes 30 rows, the second 30 and the third 10.
void ProjectLibrarySheetView::syncRows() {
    const std::vector<ProjectSummary>& projects = state_.recentProjects();
    QHash<QUuid, ProjectLibraryRow*> kept;
    std::vector<ProjectLibraryRow*> order;
    order.reserve(projects.size());
    // A long list is built a part per turn of the event loop, so that the
    // sheet shows its first rows at once; rows that exist are always kept.
    int built = 0;
    bool incomplete = false;
    for (const ProjectSummary& project : projects) {
        // Two summaries with one id (a folder copied by hand): the first wins.
        if (kept.contains(project.id)) continue;
        ProjectLibraryRow* row = rowsByID_.take(project.id);
        if (row) {
            row->setSummary(project);
        } else if (built >= kRowsPerTurn) {
            incomplete = true;
            // Goes on instead of stopping: rows that exist further down must still be taken, or
            // they would be deleted below as gone.
            continue;
        } else {
            ++built;
            row = new ProjectLibraryRow(project, loader_, listContent_);
            connect(row, &ProjectLibraryRow::openRequested, this,
                    &ProjectLibrarySheetView::openProjectAction);
            connect(row, &ProjectLibraryRow::duplicateRequested, this,
                    &ProjectLibrarySheetView::duplicateProjectAction);
            connect(row, &ProjectLibraryRow::revealRequested, this,
                    &ProjectLibrarySheetView::revealProjectAction);
            connect(row, &ProjectLibraryRow::deleteRequested, this,
                    &ProjectLibrarySheetView::askDeleteProjectAction);
            // A copy may have started before this row existed, and its signal will not come again,
            // so the state is read here.
            row->setDuplicating(ProjectDuplication::of(state_).isDuplicating(project.projectURL));
        }
        kept.insert(project.id, row);
        order.push_back(row);
    }
    // Rows of projects no longer listed go.
    for (ProjectLibraryRow* gone : std::as_const(rowsByID_)) {
        // order_ still points to the row and is walked again below, so the pointer must leave it
        // before the delete.
        std::erase(order_, gone);
        listLayout_->removeWidget(gone);
        delete gone;
    }
    rowsByID_ = std::move(kept);

    // Compares pointers, so when only the contents of the projects changed, the layout is left
    // alone and the scroll position is not disturbed.
    if (order != order_) {
        for (ProjectLibraryRow* row : order_) listLayout_->removeWidget(row);
        // Index i counts from the top, which keeps the rows ahead of the trailing stretch.
        for (std::size_t i = 0; i < order.size(); ++i) listLayout_->insertWidget(int(i), order[i]);
        order_ = std::move(order);
    }
    const bool empty = order_.empty();
    emptyState_->setVisible(empty);
    list_->setVisible(!empty);
    syncOpenBadge();
    listContent_->update();
    scheduleVisibleThumbnails();
    // The flag keeps several syncs in one turn from queuing several timers. It is cleared before
    // syncRows() runs again, so that pass can queue the next part. With the sheet as context, the
    // timer does nothing once the sheet is destroyed.
    if (incomplete && !rowsScheduled_) {
        rowsScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            rowsScheduled_ = false;
            syncRows();
        });
    }
}

// Runs on a document change and at the end of each sync, so rows made in a later turn get their
// badge too.
void ProjectLibrarySheetView::syncOpenBadge() {
    const QUuid openID = state_.document().id;
    for (ProjectLibraryRow* row : order_) row->setOpen(row->summary().id == openID);
}

// The signal carries just the path, not whether the copy started or ended, so the current state is
// asked for.
void ProjectLibrarySheetView::syncDuplicating(const QString& projectURL) {
    const ProjectDuplication& duplication = ProjectDuplication::of(state_);
    for (ProjectLibraryRow* row : order_)
        if (row->summary().projectURL == projectURL)
            row->setDuplicating(duplication.isDuplicating(projectURL));
}

// Gathers many requests into one pass: a scroll that reports ten positions within one turn starts
// one timer. Running on the next turn also lets pending layout work finish first.
void ProjectLibrarySheetView::scheduleVisibleThumbnails() {
    if (thumbnailsScheduled_) return;
    thumbnailsScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        thumbnailsScheduled_ = false;
        startVisibleThumbnails();
    });
}

void ProjectLibrarySheetView::startVisibleThumbnails() {
    // Nothing is decoded for a hidden sheet; showEvent() schedules a new pass.
    if (!isVisible() || list_->isHidden()) return;
    // Until the scroll area has given the list its full height, the rows'
    // places are not final: ask again a moment later.
    if (listContent_->height() < listLayout_->minimumSize().height()) {
        QTimer::singleShot(16, this, &ProjectLibrarySheetView::scheduleVisibleThumbnails);
        return;
    }
    // Row places and the scroll value share the content's coordinates. Scrolled to 400 with a
    // viewport 500 high, the range is 280 to 1020: a row starting at 1000 loads, one starting at
    // 1021 waits.
    const int top = list_->verticalScrollBar()->value() - kPreviewMargin;
    const int bottom = list_->verticalScrollBar()->value() + list_->viewport()->height() + kPreviewMargin;
    for (ProjectLibraryRow* row : order_) {
        // A row just made is shown (and placed) on the next turn.
        if (!row->isVisible()) continue;
        const QRect place = row->geometry();
        if (place.bottom() < top || place.top() > bottom) continue;
        // Called on each pass for the rows in range, including those asked before, so
        // startLoading() has to bear repeated calls.
        row->preview()->startLoading();
    }
}

// Watches without consuming: the event goes on to the base class in every case.
bool ProjectLibrarySheetView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == list_->viewport() || watched == listContent_) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        scheduleVisibleThumbnails();
    return QDialog::eventFilter(watched, event);
}

// ---- Actions --------------------------------------------------------------------

void ProjectLibrarySheetView::newTutorialAction() {
    // The tutorial is replaced first, and then the sheet closes as accepted.
    state_.newBlankTutorial();
    accept();
}

void ProjectLibrarySheetView::openProjectAction(const ProjectSummary& project) {
    // The open clears the sheet's flag, which closes it.
    state_.openProject(project.projectURL);
}

void ProjectLibrarySheetView::duplicateProjectAction(const ProjectSummary& project) {
    // The result is not needed: false means a copy of this project already runs. The spinner
    // follows duplicatingChanged and is not set here.
    ProjectDuplication::of(state_).start(project.projectURL);
}

void ProjectLibrarySheetView::revealProjectAction(const ProjectSummary& project) {
    // Without a file manager the press does nothing.
    if (const auto& fileManager = state_.fileManager())
        fileManager->revealItems({QUrl::fromLocalFile(project.projectURL)});
}

QString ProjectLibrarySheetView::deleteTitle(const ProjectSummary& project) {
    return uiText("删除工程「%1」？", {bidiIsolated(plainDisplayText(project.title))});
}

QString ProjectLibrarySheetView::deleteMessage(const ProjectSummary& project) {
    // The count is given as a number and as the text for %1, as in the row's step count.
    return uiCountText("共 %1 个步骤及全部截图会被移到回收站，可在回收站中恢复。",
                       static_cast<int>(project.stepCount), {QString::number(project.stepCount)});
}

void ProjectLibrarySheetView::askDeleteProjectAction(const ProjectSummary& project) {
    // One question at a time: a second press while the box is open must not replace the pending
    // project under it.
    if (confirmation_) return;
    // Kept as a copy, because the reference points into the row, and a sync may update or delete
    // that row while the box is open.
    projectPendingDeletion_ = project;
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("delete-project-confirmation"));
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(uiText("删除工程"));
    box->setText(deleteTitle(project));
    box->setInformativeText(deleteMessage(project));
    // The message box guesses rich text for its second line otherwise.
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton* trash = box->addButton(uiText("移到回收站"), QMessageBox::DestructiveRole);
    trash->setObjectName(QStringLiteral("confirm-delete"));
    QPushButton* cancel = box->addButton(uiText("取消"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel-delete"));
    // Return and Escape both land on cancel, so deleting takes a deliberate choice of the other
    // button.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QDialog::finished, this, [this, box, trash] {
        // Only the trash button confirms; closing the box in another way counts as no.
        const bool confirmed = box->clickedButton() == trash;
        confirmation_ = nullptr;
        // Deleted later and not at once, because the box is still emitting this signal.
        box->deleteLater();
        if (confirmed)
            confirmDeleteProjectAction();
        else
            projectPendingDeletion_.reset();
    });
    confirmation_ = box;
    // open() returns immediately, so the answer arrives through the finished handler above and
    // confirmation_ must be set before.
    box->open();
}

// Does nothing without a pending project. The path is copied out first, so the deletion does not
// depend on the pending record.
void ProjectLibrarySheetView::confirmDeleteProjectAction() {
    if (!projectPendingDeletion_) return;
    const QString projectURL = projectPendingDeletion_->projectURL;
    state_.deleteProject(projectURL);
    projectPendingDeletion_.reset();
}

void ProjectLibrarySheetView::refreshOnAppear() {
    state_.refreshProjectLibrary();
}

void ProjectLibrarySheetView::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they neither refresh the list nor move the focus.
    if (!event->spontaneous()) refreshOnAppear();
    QDialog::showEvent(event);
    // Return at once closes, never starts a new tutorial.
    if (!event->spontaneous())
        if (auto* close = findChild<QAbstractButton*>(QStringLiteral("close-library"))) close->setFocus();
    scheduleVisibleThumbnails();
}

void ProjectLibrarySheetView::keyPressEvent(QKeyEvent* event) {
    // Keys the shared sheet handling takes end here, with reject() as its way to close; the rest
    // keep the dialog's normal behaviour.
    if (handleSheetKey(*this, event, [this] { reject(); })) return;
    QDialog::keyPressEvent(event);
}

}  // namespace veltrana
