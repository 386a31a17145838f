/*
 * Builds the sidebar column and keeps it in step with AppState. Edits and button clicks go out as
 * calls on the state, and its documentChanged signal comes back through refreshHeader and
 * refreshContent, which update the two text fields and switch between the hint and the card list.
 * The id of the document last shown tells a replaced tutorial from a changed one. Fonts and
 * colours are set apart from this, in applyLook, once at construction and again when the font or
 * palette changes.
 */
#include "UI/Sidebar/StepSidebarView.h"

#include "App/AppState.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Sidebar/StepListView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// A one-pixel rule across the column.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    // The colour is read from the palette at each paint, so the rule needs no update of its own in
    // applyLook.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12));
    }
};

// The header's window-coloured band.
class Header final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), semanticColor(SemanticColor::WindowBackground, palette()));
    }
};

// Makes a frameless field with no margins, so its text lines up with the header layout's own 14
// pixel inset. The placeholder doubles as the accessible name, because the field has no label
// beside it.
QLineEdit* plainField(const QString& placeholder, const char* name, QWidget* parent) {
    auto* field = new ElidingLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setFrame(false);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(placeholder);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setTextMargins(0, 0, 0, 0);
    field->setContentsMargins(0, 0, 0, 0);
    return field;
}

}  // namespace

StepSidebarView::StepSidebarView(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("stepSidebar"));
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: title and subtitle.
    header_ = new Header(this);
    header_->setFixedHeight(kHeaderHeight);
    auto* headerLayout = new QVBoxLayout(header_);
    headerLayout->setContentsMargins(14, 0, 14, 0);
    headerLayout->setSpacing(4);
    // This stretch and the equal one after the fields centre the pair vertically in the fixed
    // header height.
    headerLayout->addStretch(1);
    title_ = plainField(uiText("输入教程标题…"), "sidebarTitleField", header_);
    subtitle_ = plainField(uiText("添加副标题（可选，显示在封面页）"), "sidebarSubtitleField", header_);
    headerLayout->addWidget(title_);
    headerLayout->addWidget(subtitle_);
    headerLayout->addStretch(1);
    root->addWidget(header_);
    root->addWidget(new Divider(this));

    // textEdited fires for the user's edits only, not for setText, so the texts set by
    // refreshHeader are not written back to the state as if they had been typed.
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.setDocumentTitle(text); });
    connect(subtitle_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.setDocumentSubtitle(text); });

    // The list area: the empty state or the cards.
    content_ = new QStackedWidget(this);
    empty_ = new QWidget(content_);
    empty_->setObjectName(QStringLiteral("sidebarEmptyState"));
    auto* emptyLayout = new QVBoxLayout(empty_);
    emptyLayout->setSpacing(8);
    emptyLayout->addStretch(1);
    auto* emptyTitle = new QLabel(uiText("还没有步骤"), empty_);
    emptyTitle->setObjectName(QStringLiteral("sidebarEmptyTitle"));
    emptyTitle->setAlignment(Qt::AlignCenter);
    auto* emptyHint = new QLabel(uiText("按 Ctrl+Shift+R 开始录制\n或点右侧先看演示"), empty_);
    emptyHint->setObjectName(QStringLiteral("sidebarEmptyHint"));
    emptyHint->setAlignment(Qt::AlignCenter);
    emptyTitle->setTextFormat(Qt::PlainText);
    emptyHint->setTextFormat(Qt::PlainText);
    emptyLayout->addWidget(emptyTitle);
    emptyLayout->addWidget(emptyHint);
    emptyLayout->addStretch(1);
    // The list gets references to this widget's two drag fields, so what it writes during a drag
    // is what draggingStepID() and dragDidRecordUndo() report.
    list_ = new StepListView(state_, draggingStepID_, dragDidRecordUndo_, content_);
    content_->addWidget(empty_);
    content_->addWidget(list_);
    // The stretch factor gives the list area all the height that the header, dividers and bottom
    // bar leave over.
    root->addWidget(content_, 1);
    root->addWidget(new Divider(this));

    // Bottom bar.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sidebarBottomBar"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 8, 12, 8);
    barLayout->setSpacing(8);
    insertText_ =
        new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, uiText("插文字步"), bar);
    insertText_->setObjectName(QStringLiteral("sidebarInsertTextStep"));
    insertText_->setSymbol(QStringLiteral("text.badge.plus"));
    insertText_->setToolTip(uiText("插入一条纯文字说明步骤"));
    newTutorial_ = new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, uiText("新建"), bar);
    newTutorial_->setObjectName(QStringLiteral("sidebarNewTutorial"));
    newTutorial_->setSymbol(QStringLiteral("doc.badge.plus"));
    newTutorial_->setToolTip(uiText("新建空白教程（Ctrl+N）"));
    barLayout->addWidget(insertText_);
    barLayout->addStretch(1);
    barLayout->addWidget(newTutorial_);
    root->addWidget(bar);
    connect(insertText_, &QAbstractButton::clicked, this, [this] { state_.insertTextOnlyStep(); });
    connect(newTutorial_, &QAbstractButton::clicked, this, [this] { state_.newBlankTutorial(); });

    // Has to come after the fields and the empty page are built, since it styles them through
    // their pointers.
    applyLook();
    connect(&state_, &AppState::documentChanged, this, [this] {
        refreshHeader();
        refreshContent();
    });
    // The first document is taken over directly. Noting its id here keeps the first refreshHeader
    // from treating the same document as a replacement, which would overwrite a field being typed
    // into.
    shownDocumentID_ = state_.document().id;
    title_->setText(state_.document().title);
    subtitle_->setText(state_.document().subtitle);
    // setText leaves the cursor at the end, which would scroll a long title to its tail; position
    // 0 shows its beginning.
    title_->setCursorPosition(0);
    subtitle_->setCursorPosition(0);
    refreshContent();
}

StepSidebarView::~StepSidebarView() = default;

QSize StepSidebarView::sizeHint() const {
    return {kIdealWidth, QWidget::sizeHint().height()};
}

bool StepSidebarView::isShowingEmptyState() const {
    return content_->currentWidget() == empty_;
}

void StepSidebarView::refreshHeader() {
    const TutorialDocument& document = state_.document();
    // Compared before the shown id is overwritten on the next line, and captured by value so that
    // both fields are judged by the same answer.
    const bool replaced = document.id != shownDocumentID_;
    shownDocumentID_ = document.id;
    const auto show = [replaced](QLineEdit* field, const QString& text) {
        // Equal text is left alone, which keeps the cursor, selection and modified mark. This is
        // the usual case when the change came from typing in this very field.
        if (field->text() == text) return;
        // A field being typed into keeps its text, unless the tutorial itself
        // was replaced: then the edit ends on the new tutorial's text. A field
        // that merely holds the focus (nothing typed since it was last set)
        // shows the new text: a demo or tour loaded from the toolbar leaves the
        // focus where it was.
        if (field->hasFocus() && field->isModified() && !replaced) return;
        // setText also clears the field's modified mark, so a focused field goes on accepting
        // refreshed texts until the user types in it again.
        field->setText(text);
        // A focused field gets the cursor at the end, ready for more typing; an unfocused one
        // shows the start of its text.
        field->setCursorPosition(field->hasFocus() ? static_cast<int>(text.size()) : 0);
    };
    show(title_, document.title);
    show(subtitle_, document.subtitle);
}

void StepSidebarView::refreshContent() {
    content_->setCurrentWidget(state_.document().steps.empty() ? empty_ : static_cast<QWidget*>(list_));
}

// Derives every font and colour from this widget's own font and palette and sets them on child
// widgets only, so it can be repeated freely and does not send this widget another change event.
void StepSidebarView::applyLook() {
    title_->setFont(textStyle(font(), 15, QFont::Bold));
    subtitle_->setFont(textStyle(font(), 12, QFont::Normal));
    const QPalette base = palette();
    for (QLineEdit* field : {title_, subtitle_}) {
        QPalette p = field->palette();
        // A transparent base lets the header's painted background show through the field.
        p.setColor(QPalette::Base, Qt::transparent);
        field->setPalette(p);
        field->setAutoFillBackground(false);
    }
    setTextColour(title_, semanticColor(SemanticColor::Primary, base));
    setTextColour(subtitle_, semanticColor(SemanticColor::Secondary, base));
    // The two hint labels are not kept as members, so they are found by object name. The check
    // also covers a call made before they exist.
    if (auto* emptyTitle = empty_->findChild<QLabel*>(QStringLiteral("sidebarEmptyTitle"))) {
        emptyTitle->setFont(textStyle(font(), 13, QFont::Medium));
        setTextColour(emptyTitle, semanticColor(SemanticColor::Secondary, base));
    }
    if (auto* emptyHint = empty_->findChild<QLabel*>(QStringLiteral("sidebarEmptyHint"))) {
        emptyHint->setFont(textStyle(font(), 12, QFont::Normal));
        setTextColour(emptyHint, semanticColor(SemanticColor::Tertiary, base));
    }
}

void StepSidebarView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // Change events can arrive while the constructor is still running. empty_ is created after
        // both text fields, so once it is set applyLook can use all three.
        if (empty_) applyLook();
    }
}

}  // namespace veltrana
