/*
 * Lets the user edit one step's highlight, badge and zoom, see how many annotations it carries and
 * read where it came from. The constructor builds the sections once; refresh() then copies the
 * step into shown_ and sets values and visibility, and it has to run before the controls mean
 * anything. User actions go to the state, and the outcome comes back through the view's next
 * refresh(step). The buttons that change the step do so only while writableStep() accepts
 * shown_.id. Whether the source group is open is kept by the view, because this panel is replaced
 * when the context changes.
 */
#include "UI/Inspector/StepOverviewPanel.h"

#include "App/AppState.h"
#include "Models/Labels.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Inspector/InspectorBlocks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace veltrana {

namespace {

using Option = StepInspectorView::HighlightModeOption;

// The order is a contract with the picker: it reports a position that is looked up here, while
// refresh() passes the enumerator's number as the position. Both agree only while contour, circle
// and hidden stand at 0, 1 and 2, as in the enum.
constexpr Option kOptions[] = {Option::contour, Option::circle, Option::hidden};

// Built from kOptions, so the title at a position always belongs to the option at that position.
std::vector<QString> optionTitles() {
    std::vector<QString> titles;
    for (Option option : kOptions) titles.push_back(StepInspectorView::title(option));
    return titles;
}

}  // namespace

// ---- Summary row ---------------------------------------------------------------------

SummaryRowButton::SummaryRowButton(const QString& symbol, SemanticColor tint, const QString& title,
                                   QWidget* parent)
    : QAbstractButton(parent), symbol_(symbol), tint_(tint) {
    // The text is kept in the base class, for paintEvent() to draw and setCount() to use as the
    // accessible name.
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // Fixed height means the row is as tall as sizeHint() says; only its width follows the panel.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setFocusRingShape(this, FocusRingShape::rounded(8));
}

void SummaryRowButton::setCount(qlonglong count) {
    count_ = count;
    // Kept ready for paintEvent(), which has to measure it and draw it. Passing the number as an
    // argument lets a translation put words around it.
    countText_ = uiText("%1", {QString::number(count)});
    setAccessibleName(text());
    // The count is painted rather than held by a label, so a screen reader learns it only from
    // this description.
    setAccessibleDescription(countText_);
    update();
}

QSize SummaryRowButton::sizeHint() const {
    const QFont titleFont = textStyle(font(), 13);
    // The 14 are the 7 pixels that paintEvent() leaves free above and below the text; change them
    // together.
    return {160, QFontMetrics(titleFont).height() + 14};
}

// inner is the space still free. The symbol takes its part from the left, then the chevron and the
// count from the right, and the title gets the rest. In a narrow row it is therefore the title
// that is shortened, while the count stays whole.
void SummaryRowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    // Pressed outranks hovered, since the pointer is usually over the button in both cases.
    const double fill = isDown() ? 0.12 : underMouse() ? 0.08 : 0.05;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(semanticColor(SemanticColor::Primary, pal), fill));
    painter.drawRoundedRect(QRectF(rect()), 7, 7);

    QRect inner = rect().adjusted(10, 7, -10, -7);
    const int glyph = 12;
    const QRect symbolBox(inner.left(), inner.center().y() - 8, 16, 16);
    // The + 1 makes up for QRect::center() rounding down. With the box at 10 to 25 the centre is
    // 17, and 17 - 6 + 1 puts the 12 pixel glyph at 12 to 23, two pixels from either side. The
    // image is requested at twice the drawn size.
    painter.drawImage(
        QRect(symbolBox.center().x() - glyph / 2 + 1, symbolBox.center().y() - glyph / 2 + 1, glyph, glyph),
        IconProvider::image(symbol_, glyph * 2, semanticColor(tint_, pal)));
    // right() is the box's last pixel, so 9 more leaves a gap of 8: a box ending at 25 lets the
    // title begin at 34.
    inner.setLeft(symbolBox.right() + 9);

    // Ten pixels wide from right - 9, so the chevron's last pixel falls on the inner edge.
    const QRect chevron(inner.right() - 9, inner.center().y() - 5, 10, 10);
    painter.drawImage(chevron, IconProvider::image(QStringLiteral("chevron.right"), 20,
                                                   semanticColor(SemanticColor::Tertiary, pal)));
    inner.setRight(chevron.left() - 8);

    const QFont countFont = captionFont(font());
    painter.setFont(countFont);
    painter.setPen(semanticColor(SemanticColor::Secondary, pal));
    const int countWidth = QFontMetrics(countFont).horizontalAdvance(countText_);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, countText_);
    // Frees the width just used by the count and a gap: a count 14 pixels wide takes 22 from the
    // title.
    inner.setRight(inner.right() - countWidth - 8);

    const QFont titleFont = textStyle(font(), 13, QFont::Medium);  // 12.5 points
    painter.setFont(titleFont);
    painter.setPen(semanticColor(SemanticColor::Primary, pal));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(text(), Qt::ElideRight, inner.width()));
}

// ---- The panel ---------------------------------------------------------------------------

StepOverviewPanel::StepOverviewPanel(StepInspectorView& view, AppState& state) : view_(view), state_(state) {
    QVBoxLayout* column = columnOf(this, 18);

    // Highlight section.
    auto* highlight = new QWidget(this);
    highlight->setObjectName(QStringLiteral("highlightSection"));
    QVBoxLayout* highlightColumn = columnOf(highlight, 10);
    highlightColumn->addWidget(sectionTitle(uiText("点击高亮"), highlight));
    // The callback passes shown_ as it is at the click, not as it was when the picker was built.
    // applyHighlightMode() then drops the choice if that step is no longer the selected one.
    picker_ = new SegmentedOptionList(
        uiText("点击高亮"), optionTitles(),
        [this](int option) { StepInspectorView::applyHighlightMode(state_, kOptions[option], shown_); },
        highlight);
    highlightColumn->addWidget(picker_);
    // The range reads "18%" to "65%" through ringLabel(). The callback writes to the id it is
    // handed rather than to the current selection; refresh() supplies that id together with the
    // value.
    ring_ = new InspectorSlider(
        state_, uiText("红圈尺寸"), 0.018, 0.065,
        [this](QUuid id, double value) { state_.setRingRadiusRatio(id, false, true, value); },
        &StepInspectorView::ringLabel, highlight);
    highlightColumn->addWidget(ring_);
    // A container of its own, so refresh() can hide the four buttons and their spacing in one
    // call.
    contourButtons_ = new QWidget(highlight);
    contourButtons_->setObjectName(QStringLiteral("contourButtons"));
    QVBoxLayout* buttons = columnOf(contourButtons_, 6);
    // The buttons form two pairs, adjust and cancel for a fitted contour, detect and manual for a
    // missing one. refresh() shows one pair at a time.
    adjust_ = actionButton(QStringLiteral("arrow.up.left.and.arrow.down.right"), uiText("调整轮廓"), false,
                           contourButtons_);
    cancel_ = actionButton(QStringLiteral("rectangle.slash"), uiText("取消轮廓"), false, contourButtons_);
    detect_ = actionButton(QStringLiteral("viewfinder"), uiText("识别按钮"), false, contourButtons_);
    manual_ = actionButton(QStringLiteral("rectangle.dashed"), uiText("手动拉框"), false, contourButtons_);
    for (QWidget* button : {adjust_, cancel_, detect_, manual_}) buttons->addWidget(button);
    // Each acts on the selected step, and only while it is the step shown.
    connect(adjust_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.selectContour();
    });
    connect(cancel_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.cancelContour();
    });
    connect(detect_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.detectContourForSelectedStep();
    });
    connect(manual_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.createEditableContour();
    });
    highlightColumn->addWidget(contourButtons_);
    column->addWidget(highlight);

    column->addWidget(divider(this));

    // Badge and zoom section.
    auto* badgeZoom = new QWidget(this);
    badgeZoom->setObjectName(QStringLiteral("badgeAndZoomSection"));
    QVBoxLayout* badgeColumn = columnOf(badgeZoom, 10);
    badgeColumn->addWidget(sectionTitle(uiText("角标与局部放大"), badgeZoom));
    badge_ = new InspectorToggle(
        state_, uiText("显示步骤序号"),
        [this](QUuid id, bool on) { state_.setShowStepBadge(id, true, false, on); }, badgeZoom);
    zoomToggle_ = new InspectorToggle(
        state_, uiText("显示局部放大镜"),
        [this](QUuid id, bool on) { state_.setShowZoomCallout(id, true, false, on); }, badgeZoom);
    zoom_ = new InspectorSlider(
        state_, uiText("放大倍率"), 1.6, 3.2,
        [this](QUuid id, double value) { state_.setZoomScale(id, false, true, value); },
        &StepInspectorView::zoomLabel, badgeZoom);
    badgeColumn->addWidget(badge_);
    badgeColumn->addWidget(zoomToggle_);
    badgeColumn->addWidget(zoom_);
    column->addWidget(badgeZoom);

    // Annotation summary.
    summaryDivider_ = divider(this);
    column->addWidget(summaryDivider_);
    summary_ = new QWidget(this);
    summary_->setObjectName(QStringLiteral("annotationSummary"));
    QVBoxLayout* summaryColumn = columnOf(summary_, 8);
    summaryColumn->addWidget(sectionTitle(uiText("本步已添加标注"), summary_));
    redactionRow_ = new SummaryRowButton(QStringLiteral("eye.slash.fill"), SemanticColor::Orange,
                                         uiText("隐私打码"), summary_);
    noteRow_ = new SummaryRowButton(QStringLiteral("text.bubble.fill"), SemanticColor::Accent,
                                    uiText("文字气泡"), summary_);
    arrowRow_ = new SummaryRowButton(QStringLiteral("arrow.up.right"), SemanticColor::Accent,
                                     uiText("指引箭头"), summary_);
    for (QWidget* row : {redactionRow_, noteRow_, arrowRow_}) summaryColumn->addWidget(row);
    connect(redactionRow_, &QAbstractButton::clicked, this, [this] {
        // The regions as they are now: all of them may have been disabled meanwhile.
        const auto index = state_.stepIndex(shown_.id);
        // The index is empty once the step is gone from the document; it must be tested before it
        // is used on the list below.
        if (!index || !writableStep(state_, shown_.id)) return;
        // The first enabled region in list order is selected and disabled ones are passed over:
        // with disabled, enabled, enabled it is the second.
        for (const RedactionRegion& region : state_.document().steps[*index].redactions)
            if (region.isEnabled) {
                // Leaves the loop straight after the call. Selecting changes the state, and the
                // reference to region should not be used after that.
                state_.selectRedaction(region.id);
                return;
            }
        // No enabled region is left to open, so the click leads to drawing one. The mode is set
        // only if it differs.
        if (state_.canvasMode() != CanvasInteractionMode::drawRedaction)
            state_.setCanvasMode(CanvasInteractionMode::drawRedaction);
    });
    connect(noteRow_, &QAbstractButton::clicked, this, [this] {
        const auto index = state_.stepIndex(shown_.id);
        if (!index || !writableStep(state_, shown_.id)) return;
        // Read from the document at the click, like the redactions above, since the notes may have
        // gone since the last refresh. The first note is the one opened.
        const auto& notes = state_.document().steps[*index].notes;
        if (!notes.empty()) state_.selectTextNote(notes.front().id, false);
    });
    connect(arrowRow_, &QAbstractButton::clicked, this, [this] {
        // Leads to the drawing mode, not to a particular arrow, and leaves the state alone if that
        // mode is already on.
        if (state_.canvasMode() != CanvasInteractionMode::drawArrow)
            state_.setCanvasMode(CanvasInteractionMode::drawArrow);
    });
    column->addWidget(summary_);

    column->addWidget(divider(this));

    // Created without text: the label names the document's tone, which refresh() fills in.
    rewrite_ = actionButton(QStringLiteral("sparkles"), QString(), false, this);
    rewrite_->setObjectName(QStringLiteral("rewriteButton"));
    connect(rewrite_, &QAbstractButton::clicked, this, [this] {
        if (writableStep(state_, shown_.id)) state_.regenerateSelectedStepCopy();
    });
    column->addWidget(rewrite_);

    // Source-info disclosure group.
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("sourceInfoGroup"));
    QVBoxLayout* groupColumn = columnOf(group, 0);
    disclosure_ = new QToolButton(group);
    disclosure_->setObjectName(QStringLiteral("sourceInfoDisclosure"));
    disclosure_->setText(uiText("步骤来源信息"));
    disclosure_->setAccessibleName(disclosure_->text());
    disclosure_->setAutoRaise(true);
    disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    disclosure_->setIconSize(QSize(10, 10));
    QFont groupFont = captionFont(disclosure_->font());
    groupFont.setWeight(QFont::Medium);
    disclosure_->setFont(groupFont);
    QPalette groupPalette = disclosure_->palette();
    groupPalette.setColor(QPalette::ButtonText, semanticColor(SemanticColor::Secondary, groupPalette));
    disclosure_->setPalette(groupPalette);
    groupColumn->addWidget(disclosure_, 0, Qt::AlignLeft);
    sourceInfo_ = new QWidget(group);
    sourceInfo_->setObjectName(QStringLiteral("sourceInfo"));
    auto* rows = columnOf(sourceInfo_, 6);
    // The gap below the disclosure button belongs to the rows' own layout and so disappears with
    // them when the group is closed.
    rows->setContentsMargins(0, 8, 0, 0);
    groupColumn->addWidget(sourceInfo_);
    column->addWidget(group);

    // The one place that makes description, chevron and rows agree with the flag.
    const auto followMetadata = [this](bool open) {
        disclosure_->setAccessibleDescription(open ? uiText("已展开") : uiText("已收起"));
        disclosure_->setIcon(
            IconProvider::icon(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                               SemanticColor::Secondary));
        sourceInfo_->setVisible(open);
    };
    // Only asks the view to flip its flag; the widgets change when showMetadataChanged comes back.
    // A change made elsewhere through the view takes the same path.
    connect(disclosure_, &QToolButton::clicked, this,
            [this] { view_.setShowMetadata(!view_.showMetadata()); });
    // Using this panel as the context object ends the connection when it is destroyed, which
    // matters because the view outlives it.
    connect(&view_, &StepInspectorView::showMetadataChanged, this, followMetadata);
    // The signal is sent on changes only, so a new panel has to take over the current value
    // itself.
    followMetadata(view_.showMetadata());
}

// label is a source text and gets translated; value is data and is shown without translation. Rows
// are appended, so the order of the calls is the order on screen.
void StepOverviewPanel::addSourceRow(const char* label, const QString& value) {
    auto* row = new QWidget(sourceInfo_);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(uiText(label), row);
    name->setTextFormat(Qt::PlainText);
    name->setFont(captionFont(name->font()));
    // The same width in every row lines the values up in a column of their own.
    name->setFixedWidth(76);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tintLabel(name, SemanticColor::Secondary);
    QLabel* text = dataLabel(value, row);
    text->setObjectName(QStringLiteral("sourceValue"));
    QFont valueFont = captionFont(text->font());
    valueFont.setWeight(QFont::Medium);
    text->setFont(valueFont);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a line spacing of 15 this gives 32 pixels. The tooltip below is made from the full
    // value, for text that is cut off.
    text->setMaximumHeight(QFontMetrics(valueFont).lineSpacing() * 2 + 2);  // at most two lines
    text->setToolTip(dataToolTip(value));
    text->setAccessibleName(uiText(label));
    // Ignores the width the text would like, so a long window title takes only what the row has
    // left.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->addWidget(name, 0, Qt::AlignTop);
    line->addWidget(text, 1);
    sourceInfo_->layout()->addWidget(row);
}

void StepOverviewPanel::refresh(const TutorialStep& step) {
    // Copied first, as the click handlers rely on it. The copy outlives this call, while the
    // argument need not.
    shown_ = step;
    const StepAnnotationConfig& a = step.annotation;
    // The cast relies on the order of kOptions described there.
    picker_->showOption(int(StepInspectorView::highlightMode(step)));
    ring_->setVisible(a.showHighlightRing && a.highlightShape == HighlightShape::circle);
    // Set even while the slider is hidden, so it has the right step and value the moment it
    // appears. The zoom slider below is treated alike.
    ring_->showValue(step.id, a.ringRadiusRatio);
    // Unlike contourFlag() this does not ask for a rectangle: a contour without one still needs
    // the buttons that detect it or draw it by hand.
    const bool contour = a.showHighlightRing && a.highlightShape == HighlightShape::smartContour;
    contourButtons_->setVisible(contour);
    const bool fitted = StepInspectorView::hasFittedContour(step);
    adjust_->setVisible(fitted);
    cancel_->setVisible(fitted);
    detect_->setVisible(!fitted);
    manual_->setVisible(!fitted);

    badge_->showValue(step.id, a.showStepBadge);
    zoomToggle_->showValue(step.id, a.showZoomCallout);
    zoom_->setVisible(a.showZoomCallout);
    zoom_->showValue(step.id, a.zoomScale);

    // Disabled regions do not count: three regions with one disabled show 2, and a step with only
    // disabled ones has no redaction row.
    qlonglong enabled = 0;
    for (const RedactionRegion& region : step.redactions)
        if (region.isEnabled) ++enabled;
    redactionRow_->setVisible(enabled > 0);
    redactionRow_->setCount(enabled);
    noteRow_->setVisible(!step.notes.empty());
    noteRow_->setCount(qlonglong(step.notes.size()));
    arrowRow_->setVisible(!step.arrows.empty());
    arrowRow_->setCount(qlonglong(step.arrows.size()));
    // True exactly when at least one of the three rows is visible, so the heading never stands
    // over an empty list.
    const bool hasSummary = enabled > 0 || !step.notes.empty() || !step.arrows.empty();
    summaryDivider_->setVisible(hasSummary);
    summary_->setVisible(hasSummary);

    // The tone belongs to the document, not to the step. The text is therefore renewed here at
    // each refresh, and a new tone shows up with the next documentChanged.
    rewrite_->setText(uiText("按「%1」润色本步文案", {displayName(state_.document().tone)}));
    // Blocks a second rewrite while one is running; the view also refreshes on
    // isPolishingCopyChanged, which enables the button again.
    rewrite_->setEnabled(!state_.isPolishingCopy());

    // The source rows, from the step as it is.
    while (QLayoutItem* item = sourceInfo_->layout()->takeAt(0)) {
        delete item->widget();  // plain labels: nothing of theirs is running
        // takeAt() hands over the layout item, and that item does not own its widget. Both have to
        // be deleted, the widget first because it is reached through the item.
        delete item;
    }
    const ClickContext& click = step.clickContext;
    addSourceRow("应用", click.appName);
    // Left out when there is no title, when it is empty, or when it only repeats the application's
    // name. The presence test comes first because the others dereference the optional.
    if (click.windowTitle && !click.windowTitle->isEmpty() && *click.windowTitle != click.appName)
        addSourceRow("窗口", *click.windowTitle);
    addSourceRow("动作", displayName(click.actionKind));
    // Present only if the click recorded something to name the control by; otherwise the row is
    // omitted rather than shown empty.
    if (const auto label = click.elementLabel()) addSourceRow("控件", *label);
    // The image's size in pixels, for example "1920 × 1080".
    addSourceRow("分辨率", QString::number(step.imagePixelWidth) + QStringLiteral(" × ") +
                               QString::number(step.imagePixelHeight));
}

}  // namespace veltrana
