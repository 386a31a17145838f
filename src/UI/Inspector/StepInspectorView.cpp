/*
 * Turns the application state into what the inspector shows. The state's signals lead to
 * refresh(), which finds the selected step, picks the empty page or the step page, updates the
 * header, and then either hands the step to the existing panel or has replacePanel() build
 * another. The static functions map a step, an option or a context to labels, flags and a panel
 * kind; applyHighlightMode() is the one among them that writes to the state. The constructor has
 * to create the pages, the header and the scroll area before it calls refresh(), which uses them.
 * panel_, panelContext_ and panelKind_ are set together and decide whether a panel can be reused.
 */
#include "UI/Inspector/StepInspectorView.h"

#include "App/AppState.h"
#include "UI/Common/FocusKeeper.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Inspector/ArrowsPanel.h"
#include "UI/Inspector/ContourPanel.h"
#include "UI/Inspector/InspectorBlocks.h"
#include "UI/Inspector/RedactionPanel.h"
#include "UI/Inspector/StepOverviewPanel.h"
#include "UI/Inspector/TextNotePanel.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace veltrana {

namespace {

// The scroll area's content: as wide as the viewport whatever its controls
// would like (a long translated label is squeezed, never scrolled sideways).
class ContentColumn final : public QWidget {
public:
    using QWidget::QWidget;
    // Width 0 lets the scroll area narrow the column to the viewport. The height still comes from
    // the layout, because the vertical scroll range depends on it.
    QSize minimumSizeHint() const override { return {0, layout() ? layout()->minimumSize().height() : 0}; }
    QSize sizeHint() const override { return {0, layout() ? layout()->sizeHint().height() : 0}; }
};

// Untranslated source strings, held as pointers to literals, so the struct owns nothing.
// refreshHeader() sends title and subtitle through uiText(); symbol is an icon name and is used as
// it stands.
struct HeaderTexts {
    const char* title;
    const char* subtitle;
    const char* symbol;
};

// The context's kind picks the texts. hasSelectedRedaction matters for the redaction kind alone,
// where the subtitle changes from how to draw a region to what a selected one can do.
HeaderTexts headerTexts(const InspectorContext& context, bool hasSelectedRedaction) {
    switch (context.kind) {
        case InspectorContext::Kind::stepOverview:
            return {"本步设置", "点击截图元素可切换专属设置", "slider.horizontal.3"};
        case InspectorContext::Kind::contour:
            return {"点击高亮与轮廓", "可拖动截图上 8 个圆点调大小", "viewfinder"};
        case InspectorContext::Kind::redaction:
            return {"隐私打码", hasSelectedRedaction ? "支持按文字或固定坐标全篇遮挡" : "在截图拖拽框选打码",
                    "eye.slash"};
        case InspectorContext::Kind::arrows:
            return {"箭头标注", "在截图上按住拖拽拉出箭头", "arrow.up.right"};
        case InspectorContext::Kind::textNote:
            return {"文字气泡", "双击气泡可原地修改，拖拽可移动", "text.bubble"};
    }
    // Reached only for a kind outside the enumerators, which then gets the step overview's texts.
    return {"本步设置", "点击截图元素可切换专属设置", "slider.horizontal.3"};
}

// autoFillBackground makes Qt paint the Window role behind the widget; a plain child widget would
// otherwise let its parent show through. The colour is resolved against the palette the widget has
// at the call.
void fillWith(QWidget* widget, SemanticColor color) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, semanticColor(color, pal));
    widget->setPalette(pal);
}

}  // namespace

// ---- Highlight options and labels ---------------------------------------------

QString StepInspectorView::rawValue(HighlightModeOption option) {
    // These strings bypass uiText(), so they are the same in any interface language and can be
    // matched again by optionFromRawValue().
    switch (option) {
        case HighlightModeOption::contour:
            return QStringLiteral("按钮轮廓");
        case HighlightModeOption::circle:
            return QStringLiteral("经典红圈");
        case HighlightModeOption::hidden:
            return QStringLiteral("隐藏");
    }
    return QString();
}

std::optional<StepInspectorView::HighlightModeOption> StepInspectorView::optionFromRawValue(
    const QString& raw) {
    // The inverse of rawValue(), found by trying its results, so the strings are written down in
    // one place. The match is exact: a translated title or an unknown string gives nullopt.
    for (HighlightModeOption option :
         {HighlightModeOption::contour, HighlightModeOption::circle, HighlightModeOption::hidden})
        if (rawValue(option) == raw) return option;
    return std::nullopt;
}

// The same source texts as rawValue(), but translated for display. The result must not be fed to
// optionFromRawValue(), which knows the untranslated form.
QString StepInspectorView::title(HighlightModeOption option) {
    switch (option) {
        case HighlightModeOption::contour:
            return uiText("按钮轮廓");
        case HighlightModeOption::circle:
            return uiText("经典红圈");
        case HighlightModeOption::hidden:
            return uiText("隐藏");
    }
    return QString();
}

StepInspectorView::HighlightModeOption StepInspectorView::highlightMode(const TutorialStep& step) {
    // The ring flag outranks the shape: a step with the ring off counts as hidden even if its
    // shape is circle. With the ring on, a shape other than circle counts as contour.
    if (!step.annotation.showHighlightRing) return HighlightModeOption::hidden;
    return step.annotation.highlightShape == HighlightShape::circle ? HighlightModeOption::circle
                                                                    : HighlightModeOption::contour;
}

void StepInspectorView::applyHighlightMode(AppState& state, HighlightModeOption option,
                                           const TutorialStep& shownStep) {
    // Only while the step the picker shows is still the selected one.
    const std::optional<QUuid> target = writableStep(state, shownStep.id);
    // The check also covers the calls below that take no id: detectContourForSelectedStep() and
    // hideHighlight() act on the selection, which at this point is the shown step.
    if (!target) return;
    // Read before the state is called. shownStep can be a reference to a panel's own copy, which
    // that panel's refresh() overwrites if the state signals a change during the calls below; the
    // decision has to rest on the step as it was at the click.
    const bool hasRect = shownStep.annotation.detectedElementRect.has_value() ||
                         shownStep.clickContext.elementRect.has_value();
    switch (option) {
        case HighlightModeOption::contour:
            state.useSmartContourHighlight(*target, true, false);
            // A detected or recorded rectangle already gives the contour its place, so detection
            // is started only when both are missing.
            if (!hasRect) state.detectContourForSelectedStep();
            break;
        case HighlightModeOption::circle:
            state.setIsContourSelected(false);
            state.useCircleHighlight(*target, true, false);
            break;
        case HighlightModeOption::hidden:
            state.hideHighlight();
            break;
    }
}

bool StepInspectorView::hasFittedContour(const TutorialStep& step) {
    // One of the two rectangles is enough. The ring flag and the shape play no part, so this can
    // be true for a hidden highlight; contourFlag() adds those conditions.
    return step.annotation.detectedElementRect.has_value() || step.clickContext.elementRect.has_value();
}

bool StepInspectorView::contourFlag(const TutorialStep& step) {
    return step.annotation.showHighlightRing &&
           step.annotation.highlightShape == HighlightShape::smartContour && hasFittedContour(step);
}

QString StepInspectorView::ringLabel(double ratio) {
    // For example 0.018 becomes 18 and shows as "18%", while 0.0306 becomes 30.6 and shows as
    // "31%".
    const double perMille = ratio * 1000.0;
    // Only a damaged project holds a value that cannot be shown as an integer.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // Both tests must come before llround(), which has no defined result for such values.
    // isfinite() is needed on its own because a NaN compares false with the limit. The limit
    // itself is excluded, as the largest qlonglong is 2^63 - 1.
    if (!std::isfinite(perMille) || std::fabs(perMille) >= kLimit) return QStringLiteral("—");
    return QString::number(static_cast<qlonglong>(std::llround(perMille))) + QLatin1Char('%');
}

QString StepInspectorView::zoomLabel(double scale) {
    // Only infinities and NaN are turned away. No conversion to an integer follows, so large
    // finite values need no limit as in ringLabel(). A scale of 2 shows as "2.0x".
    if (!std::isfinite(scale)) return QStringLiteral("—");
    return QString::asprintf("%.1fx", scale);
}

StepInspectorView::PanelKind StepInspectorView::panelFor(const TutorialStep& step,
                                                         const InspectorContext& context) {
    // Tested before the context, so a selection left in the state cannot put canvas settings
    // beside a text-only step.
    if (step.isTextOnly()) return PanelKind::textOnlyStepCard;
    switch (context.kind) {
        case InspectorContext::Kind::textNote:
            // The id is looked up in this very step, since the context may name a note that was
            // deleted or belongs elsewhere. A TextNotePanel is built around one note id and is
            // chosen only when that note is found.
            for (const TextNoteAnnotation& note : step.notes)
                if (note.id == context.textNoteID) return PanelKind::textNote;
            return PanelKind::stepOverview;
        case InspectorContext::Kind::stepOverview:
            return PanelKind::stepOverview;
        case InspectorContext::Kind::contour:
            return PanelKind::contour;
        case InspectorContext::Kind::redaction:
            return PanelKind::redaction;
        case InspectorContext::Kind::arrows:
            return PanelKind::arrows;
    }
    return PanelKind::stepOverview;
}

// Object names for lookup, not texts for the user, hence no uiText(). replacePanel() gives them to
// the panels.
QString StepInspectorView::panelName(PanelKind kind) {
    switch (kind) {
        case PanelKind::textOnlyStepCard:
            return QStringLiteral("textOnlyStepCard");
        case PanelKind::textNote:
            return QStringLiteral("textNotePanel");
        case PanelKind::stepOverview:
            return QStringLiteral("stepOverviewPanel");
        case PanelKind::contour:
            return QStringLiteral("contourPanel");
        case PanelKind::redaction:
            return QStringLiteral("redactionPanel");
        case PanelKind::arrows:
            return QStringLiteral("arrowsPanel");
    }
    return QString();
}

// ---- The view ---------------------------------------------------------------------

StepInspectorView::StepInspectorView(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("StepInspectorView"));
    markFocusHome(this, FocusHome::panel);
    fillWith(this, SemanticColor::ControlBackground);
    // The stacked layout shows one page at a time, and isShowingStep() asks it which one. Both
    // pages live as long as the view; refresh() only switches between them.
    pages_ = new QStackedLayout(this);
    pages_->setContentsMargins(0, 0, 0, 0);

    emptyPane_ = new QWidget(this);
    emptyPane_->setObjectName(QStringLiteral("inspectorEmptyPane"));
    auto* emptyColumn = new QVBoxLayout(emptyPane_);
    auto* empty = new QLabel(uiText("未选择步骤"), emptyPane_);
    empty->setTextFormat(Qt::PlainText);
    empty->setAlignment(Qt::AlignCenter);
    tintLabel(empty, SemanticColor::Secondary);
    emptyColumn->addWidget(empty);
    pages_->addWidget(emptyPane_);

    stepPane_ = new QWidget(this);
    stepPane_->setObjectName(QStringLiteral("inspectorStepPane"));
    auto* column = new QVBoxLayout(stepPane_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Has to run before the next line, as it creates header_. The header sits outside the scroll
    // area and so stays put while the panel scrolls.
    buildHeader(stepPane_);
    column->addWidget(header_);
    column->addWidget(divider(stepPane_));
    scroll_ = new QScrollArea(stepPane_);
    scroll_->setObjectName(QStringLiteral("inspectorScroll"));
    // The area sizes its content to the viewport. Together with ContentColumn's zero width and the
    // horizontal bar switched off, long labels have to wrap or shrink.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop: Tab moves through the panel's controls, and the area
    // scrolls to the one that takes the focus.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Leaves the viewport unpainted, so the view's own ControlBackground fill shows behind it.
    scroll_->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);
    pages_->addWidget(stepPane_);

    // Every field inspectorContext and the panels read.
    for (auto signal :
         {&AppState::documentChanged, &AppState::selectedStepIDChanged, &AppState::canvasModeChanged,
          &AppState::selectedTextNoteIDChanged, &AppState::selectedRedactionIDChanged,
          &AppState::isContourSelectedChanged, &AppState::isProcessingStepChanged,
          &AppState::isBatchRedactingChanged, &AppState::isPolishingCopyChanged})
        connect(&state_, signal, this, &StepInspectorView::refresh);
    // The signals report later changes only; this call shows what is already selected when the
    // view is created.
    refresh();
}

StepInspectorView::~StepInspectorView() = default;

void StepInspectorView::setShowMetadata(bool show) {
    if (show == showMetadata_) return;
    // Stored before the signal, so a slot that asks showMetadata() gets the new value. The early
    // return above keeps the signal to real changes. The flag lives here rather than in the
    // overview panel because replacePanel() discards panels.
    showMetadata_ = show;
    emit showMetadataChanged(show);
}

bool StepInspectorView::isShowingStep() const {
    return pages_->currentWidget() == stepPane_;
}

QWidget* StepInspectorView::backButton() const {
    // Defined here because the header only forward-declares IconHitButtonBody, and the conversion
    // to QWidget* needs the full type.
    return back_;
}

QWidget* StepInspectorView::resetButton() const {
    return reset_;
}

// Creates the header's widgets with their fixed texts and handlers. Title, subtitle, symbol and
// the visibility of the two buttons depend on the context and are left to refreshHeader().
void StepInspectorView::buildHeader(QWidget* pane) {
    header_ = new QWidget(pane);
    header_->setObjectName(QStringLiteral("inspectorHeader"));
    header_->setFixedHeight(kHeaderHeight);
    fillWith(header_, SemanticColor::WindowBackground);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);

    back_ = new IconHitButtonBody({.size = 26, .isDestructive = false, .circular = true}, header_);
    back_->setObjectName(QStringLiteral("inspectorBack"));
    back_->setSymbol(QStringLiteral("chevron.left"));
    back_->setIconSize(QSize(11, 11));
    back_->setToolTip(uiText("返回本步设置"));
    // The click changes the state only. The panel and this button's visibility follow when a
    // signal of the state reaches refresh().
    connect(back_, &QAbstractButton::clicked, this, [this] { state_.clearAnnotationSelection(true); });
    row->addWidget(back_);

    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    symbol_ = new QLabel(header_);
    symbol_->setFixedSize(14, 14);
    // Title and subtitle wrap (up to two lines each) rather than cut a word.
    title_ = new QLabel(header_);
    title_->setObjectName(QStringLiteral("inspectorTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setWordWrap(true);
    title_->setFont(textStyle(title_->font(), 14, QFont::Bold));
    title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    titleRow->addWidget(symbol_);
    titleRow->addWidget(title_, 1);
    subtitle_ = new QLabel(header_);
    subtitle_->setObjectName(QStringLiteral("inspectorSubtitle"));
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setWordWrap(true);
    subtitle_->setFont(captionFont(subtitle_->font()));
    subtitle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tintLabel(subtitle_, SemanticColor::Secondary);
    // This stretch and the one below the subtitle centre the texts in the fixed header height,
    // whether they take one line or more.
    block->addStretch(1);
    block->addLayout(titleRow);
    block->addWidget(subtitle_);
    block->addStretch(1);
    row->addLayout(block, 1);

    auto* reset = new QToolButton(header_);
    reset->setObjectName(QStringLiteral("inspectorReset"));
    reset->setAutoRaise(true);
    reset->setText(uiText("重置"));
    reset->setToolTip(uiText("重置当前步骤的红框参数与额外标注"));
    reset->setAccessibleName(reset->text());
    QFont resetFont = captionFont(reset->font());
    resetFont.setWeight(QFont::Medium);
    reset->setFont(resetFont);
    QPalette pal = reset->palette();
    pal.setColor(QPalette::ButtonText, semanticColor(SemanticColor::Secondary, pal));
    reset->setPalette(pal);
    reset->setCursor(Qt::PointingHandCursor);
    connect(reset, &QToolButton::clicked, this, [this] { state_.resetSelectedStepAnnotation(); });
    reset_ = reset;
    row->addWidget(reset_);
}

void StepInspectorView::refresh() {
    const std::optional<std::size_t> index = state_.selectedStepIndex();
    if (!index) {
        // The old panel stays in place with its context, so a later selection in the same context
        // can reuse it.
        pages_->setCurrentWidget(emptyPane_);
        return;
    }
    // Refers into the document's own list, so it holds only while that list is unchanged. A panel
    // that needs the step later has to keep a copy.
    const TutorialStep& step = state_.document().steps[*index];
    const InspectorContext context = state_.inspectorContext();
    // Done before the panel is replaced: replacePanel() cross-fades only if the scroll area is
    // visible, which it is not while the empty page is current.
    pages_->setCurrentWidget(stepPane_);
    refreshHeader(context, step);
    const PanelKind kind = panelFor(step, context);
    // The kind is compared besides the context because the step alone can change it: moving from
    // an ordinary step to a text-only one leaves a stepOverview context equal but needs
    // textOnlyStepCard. An empty panelContext_ equals no context, so the first call builds a
    // panel.
    if (panel_ && panelContext_ == context && panelKind_ == kind) {
        panel_->refresh(step);  // the same panel, new values
        return;
    }
    replacePanel(kind, context, step);
}

void StepInspectorView::refreshHeader(const InspectorContext& context, const TutorialStep& step) {
    // The texts follow the context, not the panel kind.
    const HeaderTexts texts = headerTexts(context, state_.selectedRedaction().has_value());
    title_->setText(uiText(texts.title));
    subtitle_->setText(uiText(texts.subtitle));
    symbolName_ = QString::fromLatin1(texts.symbol);
    symbol_->setPixmap(IconProvider::icon(symbolName_, SemanticColor::Accent).pixmap(QSize(12, 12)));
    header_->setAccessibleName(title_->text());
    // The two buttons exclude each other: back needs a context other than the overview, reset
    // needs the overview. A text-only step in the overview context shows neither.
    back_->setVisible(context.kind != InspectorContext::Kind::stepOverview);
    reset_->setVisible(context.kind == InspectorContext::Kind::stepOverview && !step.isTextOnly());
}

InspectorPanel* StepInspectorView::makePanel(PanelKind kind, const TutorialStep&,
                                             const InspectorContext& context) {
    // The panels are created without a parent; adding the result to the column's layout in
    // replacePanel() gives it one. The overview also gets the view, whose showMetadata it reads
    // and toggles. A text note panel is tied to its id here, which is why another note needs
    // another panel.
    switch (kind) {
        case PanelKind::stepOverview:
            return new StepOverviewPanel(*this, state_);
        case PanelKind::contour:
            return new ContourPanel(state_);
        case PanelKind::redaction:
            return new RedactionPanel(state_);
        case PanelKind::textNote:
            return new TextNotePanel(state_, context.textNoteID);
        case PanelKind::arrows:
            return new ArrowsPanel(state_);
        case PanelKind::textOnlyStepCard:
            return new TextOnlyStepInspectorCard(state_);
    }
    return new StepOverviewPanel(*this, state_);
}

void StepInspectorView::replacePanel(PanelKind kind, const InspectorContext& context,
                                     const TutorialStep& step) {
    // The old panel's picture fades out over the new one.
    const bool fadeOld = panel_ != nullptr && isVisible() && scroll_->isVisible();
    QPixmap old;
    // Grabbed while the old content is still installed; after takeWidget() there would be nothing
    // left to photograph.
    if (fadeOld) old = scroll_->viewport()->grab();

    auto* content = new ContentColumn;
    content->setObjectName(QStringLiteral("inspectorContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(18);
    InspectorPanel* panel = makePanel(kind, step, context);
    panel->setObjectName(panelName(kind));
    column->addWidget(panel);
    // Takes up the spare height, so a short panel stays at the top.
    column->addStretch(1);
    // Taking away the focused field would hand the keyboard to the next field
    // of the window (Ctrl+Z would then undo in a title nobody typed into): the
    // inspector itself keeps it.
    if (QWidget* focus = QApplication::focusWidget();
        focus && scroll_->widget() && scroll_->widget()->isAncestorOf(focus))
        setFocus(Qt::OtherFocusReason);
    if (QWidget* previous = scroll_->takeWidget()) {
        previous->hide();
        // Not deleted at once: this code can be running inside a click of a button in the old
        // panel, such as a summary row that selects a redaction. That button has to outlive its
        // own signal.
        previous->deleteLater();
    }
    scroll_->setWidget(content);
    // The three members are recorded before the panel's first refresh(step). Should the state
    // signal a change during it, the nested call finds them matching and does not build a second
    // panel.
    panel_ = panel;
    panelContext_ = context;
    panelKind_ = kind;
    panel_->refresh(step);
    // The focus that was in the old panel goes on to the new panel's first
    // control (a named one the keyboard goes on from), not to the inspector.
    if (window()->focusWidget() == this) {
        // Searched after refresh(step), which settles which controls the step shows. A panel that
        // offers no such place sends the focus on through returnFocus().
        if (QWidget* first = firstFocusPlaceIn(panel_))
            first->setFocus(Qt::OtherFocusReason);
        else
            returnFocus(window(), nullptr, this);
    }

    // A fade still running shows an older panel, so it ends here even if no new one follows. The
    // pointer is cleared at once because deleteLater() acts later and isCrossFading() reads it.
    if (fade_) fade_->deleteLater();
    fade_ = nullptr;
    if (!fadeOld) return;
    // A child of stepPane_ outside its layout. It shares that parent with the scroll area, so the
    // area's geometry can be used unchanged.
    auto* picture = new QLabel(stepPane_);
    picture->setObjectName(QStringLiteral("inspectorCrossFade"));
    // The new panel takes clicks during the fade, although the picture lies on top.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setPixmap(old);
    picture->setGeometry(scroll_->geometry());
    auto* effect = new QGraphicsOpacityEffect(picture);
    effect->setOpacity(1.0);
    picture->setGraphicsEffect(effect);
    picture->show();
    picture->raise();
    // Effect and animation both belong to the picture, so deleting it ends the fade at any point
    // without further cleanup.
    auto* animation = new QPropertyAnimation(effect, "opacity", picture);
    animation->setDuration(kCrossFadeMilliseconds);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QPropertyAnimation::finished, picture, &QObject::deleteLater);
    // fade_ is a QPointer: when the finished animation deletes the picture it turns null by
    // itself, and isCrossFading() becomes false.
    fade_ = picture;
    animation->start();
}

}  // namespace veltrana
