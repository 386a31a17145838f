/*
 * Builds the list of a step's arrows and the card for a step without a screenshot. Both keep only
 * the id of the step last shown; a click looks that step up through writableStep(), does nothing
 * if there is none, and otherwise hands the change to the state. No click handler touches the
 * rows: they change in refresh(), which matches them to the arrows by id and makes new ones only
 * for arrows it doesn't know.
 */
#include "UI/Inspector/ArrowsPanel.h"

#include "App/AppState.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/Look.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Inspector/InspectorBlocks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace veltrana {

namespace {

QLabel* wrappedHint(const QString& text, QWidget* parent) {
    auto* hint = new QLabel(text, parent);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setFont(captionFont(hint->font()));
    tintLabel(hint, SemanticColor::Secondary);
    return hint;
}

}  // namespace

// ---- Arrow row ---------------------------------------------------------------------------

ArrowListRow::ArrowListRow(const QUuid& arrowID, int position, QWidget* parent)
    : QWidget(parent), id_(arrowID) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 5);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(
        IconProvider::icon(QStringLiteral("arrow.up.right"), SemanticColor::Accent).pixmap(QSize(12, 12)));
    text_ = new QLabel(this);
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(textStyle(text_->font(), 13));  // 12.5 points
    cross_ = new IconHitButtonBody({.size = 24, .isDestructive = true, .circular = true}, this);
    cross_->setSymbol(QStringLiteral("xmark"));
    cross_->setIconSize(QSize(10, 10));
    cross_->setToolTip(uiText("删除"));
    row->addWidget(symbol);
    row->addWidget(text_, 1);
    row->addWidget(cross_);
    setPosition(position);
}

void ArrowListRow::setPosition(int position) {
    // Position 0 reads as #1. The visible text and both accessible names are set together here, so
    // a renumbered row never announces its old number.
    label_ = uiText("指引箭头 #%1", {QString::number(position + 1)});
    text_->setText(label_);
    setAccessibleName(label_);
    cross_->setAccessibleName(uiText("删除") + QLatin1Char(' ') + label_);
}

void ArrowListRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.04));
    painter.drawRoundedRect(QRectF(rect()), 7, 7);
}

// ---- Arrows panel --------------------------------------------------------------------------

ArrowsPanel::ArrowsPanel(AppState& state) : state_(state) {
    QVBoxLayout* column = columnOf(this, 14);
    column->addWidget(
        wrappedHint(uiText("在左侧截图上按住拖拽，即可拉出带白边防遮挡的高亮指引箭头。"), this));
    listDivider_ = divider(this);
    column->addWidget(listDivider_);
    listPart_ = new QWidget(this);
    listPart_->setObjectName(QStringLiteral("arrowList"));
    QVBoxLayout* list = columnOf(listPart_, 14);
    listTitle_ = sectionTitle(QString(), listPart_);
    list->addWidget(listTitle_);
    // The rows have a container of their own, so refresh() can empty and refill its layout without
    // touching the title above.
    rowsPart_ = new QWidget(listPart_);
    rowsPart_->setObjectName(QStringLiteral("arrowRows"));
    columnOf(rowsPart_, 6);
    list->addWidget(rowsPart_);
    column->addWidget(listPart_);
}

void ArrowsPanel::refresh(const TutorialStep& step) {
    stepID_ = step.id;
    const bool hasArrows = !step.arrows.empty();
    // Without arrows only the hint stays; the divider goes with the list, so no line is left above
    // an empty space.
    listDivider_->setVisible(hasArrows);
    listPart_->setVisible(hasArrows);
    listTitle_->setText(uiText("本步箭头（%1）", {QString::number(step.arrows.size())}));
    // Rows follow the arrows by id (a row keeps its focus); the numbers are positions.
    std::vector<ArrowListRow*> rows;
    // With arrows A, B, C and B removed, A's row keeps #1, C's row is reused and goes from #3 to
    // #2, and B's row stays behind in rows_ to be retired below.
    for (std::size_t i = 0; i < step.arrows.size(); ++i) {
        const QUuid arrowID = step.arrows[i].id;
        // A row that has been matched is set to null in rows_, hence the null check before the id
        // is read. What is still non-null after the loop belongs to no arrow.
        const auto kept = std::find_if(rows_.begin(), rows_.end(),
                                       [&](ArrowListRow* row) { return row && row->arrowID() == arrowID; });
        if (kept != rows_.end()) {
            (*kept)->setPosition(int(i));
            rows.push_back(*kept);
            *kept = nullptr;
            continue;
        }
        auto* row = new ArrowListRow(arrowID, int(i), rowsPart_);
        // Captures the arrow's id and not its position, because a kept row may be renumbered
        // later. stepID_ is read at the click, so it names the step of the latest refresh().
        connect(row->crossButton(), &QAbstractButton::clicked, this, [this, arrowID] {
            const auto target = writableStep(state_, stepID_);
            if (!target) return;
            state_.updateStep(*target, true, false, [arrowID](TutorialStep& s) {
                std::erase_if(s.arrows, [&](const ArrowAnnotation& arrow) { return arrow.id == arrowID; });
            });
        });
        rows.push_back(row);
    }
    std::vector<QWidget*> gone;
    for (ArrowListRow* row : rows_)
        if (row) gone.push_back(row);
    retireWidgets(gone);
    QLayout* list = rowsPart_->layout();
    // addWidget() appends, so kept rows have to be taken out first for the layout to follow the
    // order of the arrows. They stay children of rowsPart_ meanwhile; for a new row the removal
    // does nothing.
    for (ArrowListRow* row : rows) list->removeWidget(row);
    for (ArrowListRow* row : rows) {
        list->addWidget(row);
        // A child created after its parent was shown starts hidden, so a new row needs this; for a
        // kept row it changes nothing.
        row->show();
    }
    rows_ = std::move(rows);
}

// ---- Text-only step card ------------------------------------------------------------------------

TextOnlyStepInspectorCard::TextOnlyStepInspectorCard(AppState& state) : state_(state) {
    QVBoxLayout* column = columnOf(this, 12);
    column->addWidget(wrappedHint(
        uiText("这是一张纯文字说明卡片，可在画布顶部直接编辑标题与正文内容，导出时自动排版。"), this));
    delete_ = destructiveActionButton(QStringLiteral("trash"), uiText("删除此说明卡片"), this);
    column->addWidget(delete_);
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        // Looks the step up at the click, as it may have gone or become read-only since the last
        // refresh().
        if (const auto step = writableStep(state_, stepID_)) state_.deleteStep(*step);
    });
}

void TextOnlyStepInspectorCard::refresh(const TutorialStep& step) {
    // The card's texts are the same for every step; only the target of the delete button changes.
    stepID_ = step.id;
}

}  // namespace veltrana
