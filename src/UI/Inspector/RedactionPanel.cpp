/*
 * Shows the selected redaction box with its style and actions, or a hint and a scan button when no
 * box is selected, and below that a list of the step's boxes. refresh copies the step and the
 * selected box into the panel, and the click handlers work from those copies. Before they call
 * AppState they check with writableStep that the copied step is still the selected one. The
 * handlers do not update the panel's texts or rows themselves; that happens in the next refresh.
 * List rows are matched to boxes by ID, so a row survives a refresh as long as its box does.
 */
#include "UI/Inspector/RedactionPanel.h"

#include "App/AppState.h"
#include "Models/Labels.h"
#include "Models/UnicodeText.h"
#include "PrivacyEngine/BatchRedaction.h"
#include "PrivacyEngine/TextScanner.h"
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
#include <QVBoxLayout>

#include <algorithm>

namespace veltrana {

namespace {

// The position in this table is the option number of the style picker, both when a segment is
// clicked and when refresh looks up the current style; option 1 is blur. refresh walks exactly
// three entries, so its loop must change together with the table.
constexpr RedactionStyle kStyles[] = {RedactionStyle::pixelate, RedactionStyle::blur,
                                      RedactionStyle::solidBlock};

}  // namespace

// ---- List row -------------------------------------------------------------------------

RedactionListRow::RedactionListRow(const RedactionRegion& region, bool selected, QWidget* parent)
    : QAbstractButton(parent), id_(region.id), selected_(selected) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setFocusRingShape(this, FocusRingShape::rounded(8));
    cross_ = new IconHitButtonBody({.size = 22, .isDestructive = true, .circular = true}, this);
    cross_->setSymbol(QStringLiteral("xmark"));
    cross_->setIconSize(QSize(10, 10));
    cross_->setToolTip(uiText("删除"));
    // This comes last because showRegion also sets the accessible name of cross_, which has to
    // exist by then.
    showRegion(region, selected);
}

// Recomputes the strings that sizeHint and paintEvent read. id_ stays as it is, and the click
// handlers connected in refresh hold the same ID, so a row must not be handed another box. Both a
// new layout and a repaint are requested, because gaining or losing a keyword changes the height.
void RedactionListRow::showRegion(const RedactionRegion& region, bool selected) {
    selected_ = selected;
    category_ = displayName(region.category);
    style_ = displayName(region.style);
    // The stored keyword as it is (not trimmed), in the interface language's
    // quotation marks; nothing for an empty one.
    keyword_.clear();
    // A missing keyword and an empty one both leave keyword_ empty, which is the test used for
    // leaving out the second line.
    if (region.matchedKeyword && !region.matchedKeyword->isEmpty())
        keyword_ = uiText("「%1」", {*region.matchedKeyword});
    setAccessibleName(category_);
    setAccessibleDescription(keyword_.isEmpty() ? style_ : keyword_ + QLatin1Char(' ') + style_);
    setToolTip(dataToolTip(keyword_));
    cross_->setAccessibleName(uiText("删除") + QLatin1Char(' ') + category_);
    updateGeometry();
    update();
}

// The 22 keeps room for the cross, and the 12 is the margin of 6 above and below that paintEvent
// leaves. If the name font is 15 high, a row without a keyword asks for max(15, 22) + 12 = 34, and
// one with a keyword for 31 + 12 = 43. The keyword line is counted at the height of the name font,
// although it is painted in the smaller one.
QSize RedactionListRow::sizeHint() const {
    const QFont name = textStyle(font(), 12);
    const int lines =
        QFontMetrics(name).height() + (keyword_.isEmpty() ? 0 : QFontMetrics(name).height() + 1);
    return {160, std::max(lines, 22) + 12};
}

void RedactionListRow::resizeEvent(QResizeEvent*) {
    // The cross is in no layout, so it is placed by hand, 8 from the right edge and centred
    // vertically. In a row 300 wide, a cross 22 wide starts at 270.
    cross_->move(width() - 8 - cross_->width(), (height() - cross_->height()) / 2);
}

void RedactionListRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QColor orange = semanticColor(SemanticColor::Orange, pal);
    const QColor primary = semanticColor(SemanticColor::Primary, pal);
    // The inset of half a pixel puts the outline, 1 wide, on pixel centres, so it stays sharp
    // under antialiasing and is not clipped at the edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Selection takes precedence over pressing: a selected row keeps its orange fill while the
    // mouse button is down.
    painter.setBrush(selected_ ? withOpacity(orange, 0.14) : withOpacity(primary, isDown() ? 0.10 : 0.04));
    painter.setPen(selected_ ? QPen(withOpacity(orange, 0.6), 1) : Qt::NoPen);
    painter.drawRoundedRect(box, 7, 7);

    // The right side leaves out the cross with a gap of 8 on both sides, matching its place in
    // resizeEvent, so no text runs beneath it.
    QRect inner = rect().adjusted(8, 6, -8 - cross_->width() - 8, -6);
    painter.drawImage(QRect(inner.left(), inner.center().y() - 6, 12, 12),
                      IconProvider::image(QStringLiteral("eye.slash.fill"), 24,
                                          selected_ ? orange : semanticColor(SemanticColor::Secondary, pal)));
    inner.setLeft(inner.left() + 12 + 8);

    const QFont small = textStyle(font(), 10);
    painter.setFont(small);
    painter.setPen(semanticColor(SemanticColor::Secondary, pal));
    // The style name is measured and drawn first, at its full width. The category and the keyword
    // share what remains to its left and are elided to fit.
    const int styleWidth = QFontMetrics(small).horizontalAdvance(style_);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, style_);
    inner.setRight(inner.right() - styleWidth - 8);

    const QFont name = textStyle(font(), 12, selected_ ? QFont::DemiBold : QFont::Medium);
    const QFontMetrics nameMetrics(name);
    const QFontMetrics smallMetrics(small);
    // The one or two lines are centred as a block. With heights of 15 and 12 the total is 15 + 1 +
    // 12 = 28, so the first line starts 14 above the centre.
    const int total = nameMetrics.height() + (keyword_.isEmpty() ? 0 : 1 + smallMetrics.height());
    int y = inner.center().y() - total / 2;
    painter.setFont(name);
    painter.setPen(primary);
    painter.drawText(QRect(inner.left(), y, inner.width(), nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(category_, Qt::ElideRight, inner.width()));
    if (!keyword_.isEmpty()) {
        y += nameMetrics.height() + 1;
        painter.setFont(small);
        painter.setPen(semanticColor(SemanticColor::Secondary, pal));
        // One line: every kind of line break shows as a space.
        QString line = keyword_;
        // The replacement works on a copy, so keywordLine() still returns the keyword with its
        // line breaks. It goes character by character, which turns a CR LF pair into two spaces.
        for (QChar& c : line)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x0B) || c == QChar(0x0C) ||
                c == QChar(0x85) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        painter.drawText(QRect(inner.left(), y, inner.width(), smallMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         smallMetrics.elidedText(line, Qt::ElideRight, inner.width()));
    }
}

// ---- Derived values ----------------------------------------------------------------------

std::optional<QString> RedactionPanel::recognisedText(const RedactionRegion& region) {
    // A keyword of nothing but white space gives an empty string, not nullopt. Callers that need
    // usable text ask hasRecognisedText first.
    if (!region.matchedKeyword) return std::nullopt;
    return region.matchedKeyword->trimmed();
}

bool RedactionPanel::hasRecognisedText(const RedactionRegion& region) {
    const auto text = recognisedText(region);
    // The count is taken after trimming, so " a " has one character and does not qualify.
    return text && graphemeCount(*text) >= 2;
}

// Counting graphemes rather than QChars keeps an emoji or a combined accent from being cut in
// half. Ten characters pass unchanged, while "0123456789A" becomes "0123456789…".
QString RedactionPanel::buttonText(const QString& recognised) {
    if (graphemeCount(recognised) <= 10) return recognised;
    return graphemePrefix(recognised, 10) + QChar(0x2026);
}

// A true result also guarantees that recognisedText holds a value, and both the search handler and
// refresh dereference it on that basis.
bool RedactionPanel::offersTextSearch(const RedactionRegion& region) {
    return hasRecognisedText(region) && !isMaskedCategory(region.category);
}

// ---- The panel -------------------------------------------------------------------------------

RedactionPanel::RedactionPanel(AppState& state) : state_(state) {
    // The widgets for both states are built once and stacked in one column; refresh only shows,
    // hides and fills them. The handlers are connected once as well and read selected_ and shown_
    // at the time of the click, so they follow the latest refresh.
    QVBoxLayout* column = columnOf(this, 16);

    // A box selected.
    selectedPart_ = new QWidget(this);
    selectedPart_->setObjectName(QStringLiteral("selectedRedaction"));
    QVBoxLayout* selected = columnOf(selectedPart_, 16);
    auto* header = new QWidget(selectedPart_);
    QVBoxLayout* headerColumn = columnOf(header, 4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto* check = new QLabel(header);
    check->setPixmap(IconProvider::icon(QStringLiteral("checkmark.circle.fill"), SemanticColor::Orange)
                         .pixmap(QSize(12, 12)));
    selectedTitle_ = new QLabel(header);
    selectedTitle_->setObjectName(QStringLiteral("selectedRedactionTitle"));
    selectedTitle_->setTextFormat(Qt::PlainText);
    selectedTitle_->setFont(textStyle(selectedTitle_->font(), 13, QFont::DemiBold));  // 12.5 points
    titleRow->addWidget(check);
    titleRow->addWidget(selectedTitle_, 1);
    headerColumn->addLayout(titleRow);
    recognisedLine_ = dataLabel(QString(), header);
    recognisedLine_->setObjectName(QStringLiteral("recognisedText"));
    recognisedLine_->setFont(captionFont(recognisedLine_->font()));
    recognisedLine_->setWordWrap(true);
    // Room for two lines of text; anything longer is cut off here, and refresh puts the full line
    // into the tooltip.
    recognisedLine_->setMaximumHeight(QFontMetrics(recognisedLine_->font()).lineSpacing() * 2 + 2);
    // With the horizontal hint ignored, a long recognised text wraps at the panel's width instead
    // of widening the panel.
    recognisedLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tintLabel(recognisedLine_, SemanticColor::Secondary);
    headerColumn->addWidget(recognisedLine_);
    selected->addWidget(header);

    auto* stylePart = new QWidget(selectedPart_);
    QVBoxLayout* styleColumn = columnOf(stylePart, 6);
    styleColumn->addWidget(sectionTitle(uiText("打码样式"), stylePart));
    std::vector<QString> styles;
    for (RedactionStyle style : kStyles) styles.push_back(displayName(style));
    stylePicker_ = new SegmentedOptionList(
        uiText("样式"), styles,
        [this](int option) {
            if (!selected_) return;
            const auto step = writableStep(state_, shown_.id);
            if (!step) return;
            // The ID and the style are captured by value, and the box is looked up again in the
            // step that updateStep passes in. Its place there may differ from the panel's copy. If
            // the box is gone, the loop finds no match and changes nothing.
            const QUuid regionID = selected_->id;
            const RedactionStyle style = kStyles[option];
            state_.updateStep(*step, true, false, [regionID, style](TutorialStep& s) {
                for (RedactionRegion& region : s.redactions)
                    if (region.id == regionID) {
                        region.style = style;
                        break;
                    }
            });
        },
        stylePart);
    styleColumn->addWidget(stylePicker_);
    selected->addWidget(stylePart);

    auto* wholePart = new QWidget(selectedPart_);
    QVBoxLayout* wholeColumn = columnOf(wholePart, 8);
    wholeColumn->addWidget(sectionTitle(uiText("应用到整篇教程"), wholePart));
    textSearch_ = actionButton(QStringLiteral("text.magnifyingglass"), QString(), true, wholePart);
    textSearch_->setObjectName(QStringLiteral("redactTextEverywhere"));
    positionCopy_ =
        actionButton(QStringLiteral("square.stack.3d.up"), uiText("按固定坐标遮挡全篇"), false, wholePart);
    positionCopy_->setToolTip(uiText("在所有步骤屏幕的相同坐标位置套用此遮罩（适合头像、侧边栏、固定角落）"));
    wholeColumn->addWidget(textSearch_);
    wholeColumn->addWidget(positionCopy_);
    selected->addWidget(wholePart);
    connect(textSearch_, &QAbstractButton::clicked, this, [this] {
        // Never a masked text: it would be searched for as bullets.
        if (!selected_ || !offersTextSearch(*selected_) || !writableStep(state_, shown_.id)) return;
        state_.redactTextInAllSteps(*recognisedText(*selected_), selected_->style);
    });
    connect(positionCopy_, &QAbstractButton::clicked, this, [this] {
        // selected_ and shown_ date from the last refresh. If the selection has moved to another
        // step since then, the click is dropped, so an outdated box is not copied across the
        // tutorial.
        if (!selected_ || !writableStep(state_, shown_.id)) return;
        state_.syncRedactionToOtherSteps(*selected_, BatchRedactionScope::allSteps);
    });

    delete_ = destructiveActionButton(QStringLiteral("trash"), uiText("删除此打码框"), selectedPart_);
    selected->addWidget(delete_);
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        if (!selected_ || !writableStep(state_, shown_.id)) return;
        state_.deleteRedaction(selected_->id);
    });
    column->addWidget(selectedPart_);

    // No box selected.
    emptyPart_ = new QWidget(this);
    emptyPart_->setObjectName(QStringLiteral("noRedactionSelected"));
    QVBoxLayout* empty = columnOf(emptyPart_, 16);
    auto* hint =
        new QLabel(uiText("在左侧截图上按住拖拽即可画出打码框；画完后可在此一键应用到全篇。"), emptyPart_);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    hint->setFont(captionFont(hint->font()));
    tintLabel(hint, SemanticColor::Secondary);
    empty->addWidget(hint);
    scan_ = actionButton(QStringLiteral("viewfinder"), uiText("自动识别本步敏感词（邮箱 / 手机 / 密钥）"),
                         false, emptyPart_);
    empty->addWidget(scan_);
    connect(scan_, &QAbstractButton::clicked, this, [this] {
        // The scan call takes no step ID and works on whatever step is selected. The check makes
        // sure that this is the step the panel shows.
        if (writableStep(state_, shown_.id)) state_.scanSelectedStepForSensitiveText();
    });
    column->addWidget(emptyPart_);

    // Every box of the step.
    listDivider_ = divider(this);
    column->addWidget(listDivider_);
    listPart_ = new QWidget(this);
    listPart_->setObjectName(QStringLiteral("redactionList"));
    QVBoxLayout* list = columnOf(listPart_, 6);
    // The title is the first item of the list's layout. It stays on top because refresh takes out
    // and appends rows only.
    listTitle_ = sectionTitle(QString(), listPart_);
    list->addWidget(listTitle_);
    column->addWidget(listPart_);
}

// Brings the whole panel in line with the step and AppState's current selection. The copies are
// replaced first, since everything below and the handlers rely on them. The controls are set
// without triggering writes, so a refresh does not change the step.
void RedactionPanel::refresh(const TutorialStep& step) {
    shown_ = step;
    // The selection alone decides the state.
    selected_ = state_.selectedRedaction();
    const bool batch = state_.isBatchRedacting();
    // Exactly one of the two parts is visible, depending on whether a box is selected.
    selectedPart_->setVisible(selected_.has_value());
    emptyPart_->setVisible(!selected_.has_value());
    if (selected_) {
        selectedTitle_->setText(uiText("已选中：%1", {displayName(selected_->category)}));
        const bool hasText = hasRecognisedText(*selected_);
        recognisedLine_->setVisible(hasText);
        if (hasText) {
            // A masked secret shows its stored masked form.
            recognisedLine_->setText(uiText("框内识别到文字：「%1」", {*recognisedText(*selected_)}));
            recognisedLine_->setToolTip(dataToolTip(recognisedLine_->text()));
        }
        // A style that is not in kStyles would leave the first segment checked.
        int styleIndex = 0;
        for (int i = 0; i < 3; ++i)
            if (kStyles[i] == selected_->style) styleIndex = i;
        stylePicker_->showOption(styleIndex);
        const bool search = offersTextSearch(*selected_);
        // While hidden, the button may keep the text of an earlier box; it is rewritten below
        // before it appears again.
        textSearch_->setVisible(search);
        if (search) {
            const QString text = *recognisedText(*selected_);
            textSearch_->setText(uiText("全篇遮挡文字「%1」", {buttonText(text)}));
            textSearch_->setToolTip(dataToolTip(
                uiText("按文字内容查找：在所有步骤中找出「%1」并打码，换了位置也能识别", {text})));
        }
        textSearch_->setEnabled(!batch);
        // Only one of the two buttons is prominent at a time. The text search has that look from
        // its construction, so the position copy takes it over only when the search is hidden.
        positionCopy_->setButtonStyle({.prominent = !search, .fullWidth = true});
        positionCopy_->setEnabled(!batch);
    }
    // This is set even while the button is hidden, so its state is already right when the
    // selection is cleared.
    scan_->setEnabled(!state_.isProcessingStep() && !batch);

    // The list follows the step's boxes: a box keeps its row (and a row its
    // keyboard focus) while it exists; rows of removed boxes go.
    const bool hasBoxes = !step.redactions.empty();
    listDivider_->setVisible(hasBoxes);
    listPart_->setVisible(hasBoxes);
    listTitle_->setText(uiText("本步全部打码（%1）", {QString::number(step.redactions.size())}));
    const std::optional<QUuid> selectedID = state_.selectedRedactionID();
    // Builds the new row order from the step's boxes. If the rows were A, B, C and the step now
    // has C, A, D, then C and A are reused, D gets a new row, and B is left over to be retired.
    std::vector<RedactionListRow*> rows;
    for (const RedactionRegion& region : step.redactions) {
        const bool selected = selectedID && *selectedID == region.id;
        // A reused row's slot in rows_ is set to null below, so the search has to skip null
        // entries. Whatever is still non-null after the loop belongs to a removed box.
        const auto kept = std::find_if(rows_.begin(), rows_.end(), [&](RedactionListRow* row) {
            return row && row->regionID() == region.id;
        });
        if (kept != rows_.end()) {
            (*kept)->showRegion(region, selected);
            rows.push_back(*kept);
            *kept = nullptr;
            continue;
        }
        auto* row = new RedactionListRow(region, selected, listPart_);
        // The ID is copied because `region` refers into the step passed to refresh, which may no
        // longer exist when the row is clicked.
        const QUuid id = region.id;
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            if (writableStep(state_, shown_.id)) state_.selectRedaction(id);
        });
        // The cross is a button of its own inside the row and takes its own clicks, so deleting a
        // box does not select it as well.
        connect(row->crossButton(), &QAbstractButton::clicked, this, [this, id] {
            if (writableStep(state_, shown_.id)) state_.deleteRedaction(id);
        });
        rows.push_back(row);
    }
    std::vector<QWidget*> gone;
    for (RedactionListRow* row : rows_)
        if (row) gone.push_back(row);
    retireWidgets(gone);
    // The cast relies on listPart_ having received its layout from columnOf, which makes a
    // QVBoxLayout.
    auto* list = static_cast<QVBoxLayout*>(listPart_->layout());
    // The rows are first taken out and then appended in the step's order. They remain children of
    // listPart_ throughout, so a kept row does not lose its keyboard focus. For a new row, not yet
    // in the layout, the removal has no effect.
    for (RedactionListRow* row : rows) list->removeWidget(row);
    for (RedactionListRow* row : rows) {
        list->addWidget(row);
        // A row created while the list is already on screen starts out hidden and has to be shown
        // explicitly. For a kept row the call changes nothing.
        row->show();
    }
    rows_ = std::move(rows);
}

}  // namespace veltrana
