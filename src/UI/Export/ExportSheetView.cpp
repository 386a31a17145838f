/*
 * Builds the modal export sheet and runs an export from it. The make functions create the sections
 * once, top to bottom, and the refresh functions later change texts, visibility and enabled state
 * from the sheet's fields and from AppState's signals. The user's choices are kept in plain fields
 * that are read when a folder has been picked; the export then runs on the state and reports back
 * through finishExport(), which works even if the sheet is gone. What changes the visible sections
 * ends in fitHeight(), because the sheet has a fixed size that does not follow its layout by
 * itself.
 */
#include "UI/Export/ExportSheetView.h"

#include "UI/Common/BusyIndicator.h"
#include "UI/Common/Eliding.h"
#include "UI/Common/FocusRing.h"
#include "UI/Common/Look.h"
#include "UI/Common/PaintedShapes.h"
#include "UI/Common/RadioGroup.h"
#include "UI/Common/SegmentedControl.h"
#include "UI/Common/SheetKeys.h"

#include "App/AppState.h"
#include "App/ContextContinuation.h"
#include "ExportEngine/ExportOptions.h"
#include "Models/Labels.h"
#include "Platform/Desktop/DialogFolderChooser.h"
#include "Platform/Desktop/FileManager.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/IconProvider.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Export/ExportStartFolder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace veltrana {

namespace {

// With the padding on both sides the sections get 620 - 2 * 22 = 576 pixels of width.
constexpr int kSheetWidth = 620;
constexpr int kPadding = 22;
constexpr int kSpacing = 18;

// The order here is the order of the cards on screen. Keep the size in step with the list: with
// too few entries the array still compiles and fills the rest with value-initialised formats.
constexpr std::array<ExportFormat, 5> kFormats = {ExportFormat::markdown, ExportFormat::html,
                                                  ExportFormat::pdf, ExportFormat::xiaohongshuLongImage,
                                                  ExportFormat::xiaohongshuCards3x4};
constexpr std::array<SocialTheme, 3> kThemes = {SocialTheme::warmEditorial, SocialTheme::crispMinimal,
                                                SocialTheme::midnightTech};

// Decides whether the theme row is shown. The chosen theme goes into the export options for the
// other formats too.
bool hasTheme(ExportFormat format) {
    return format == ExportFormat::xiaohongshuLongImage || format == ExportFormat::xiaohongshuCards3x4;
}

// Every label shows its text as it comes: texts from data (error messages
// naming other programs' windows) must never be read as rich text.
QLabel* textLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap = false) {
    return plainTextLabel(text, font, colour, wrap);
}

// The caller passes the pixel ratio because the new label has no parent or window yet to take it
// from. The label ignores the mouse, so clicks reach the widget beneath it.
QLabel* symbolLabel(const QString& symbol, int size, const QColor& color, qreal ratio) {
    auto* label = new QLabel;
    label->setPixmap(IconProvider::pixmap(symbol, size, color, ratio));
    label->setFixedSize(size, size);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

// One format: its icon, name and description and the selection mark on a
// rounded card. The whole card is its hit area; it is one radio button of
// the sheet's format group (RadioGroup: Tab enters at the chosen card, the
// arrow keys move the choice, Space picks).
class ExportFormatCard final : public QAbstractButton {
public:
    explicit ExportFormatCard(ExportFormat format) : format_(format) {
        setObjectName(QStringLiteral("formatCard-") + rawValue(format));
        setCheckable(true);
        setAutoExclusive(true);
        setFocusPolicy(Qt::StrongFocus);
        // The ring inside the chosen card's accent border.
        setFocusRingShape(this, FocusRingShape::rounded(10).insideBorder());
        // paintEvent() does not draw this text; the name the user sees is the child label below.
        // It is set for code that asks the button for its text.
        setText(displayName(format));
        setAccessibleName(displayName(format));
        setAccessibleDescription(ExportSheetView::formatDescription(format));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 9, 12, 9);
        row->setSpacing(12);
        icon_ = new QLabel;
        icon_->setFixedWidth(28);
        icon_->setAlignment(Qt::AlignCenter);
        // The child labels let the mouse through. Otherwise a press on the icon, a text or the
        // mark would go to the label first and not straight to the card.
        icon_->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon_, 0, Qt::AlignVCenter);

        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* name = textLabel(displayName(format), textStyle(font(), 13, QFont::DemiBold),
                               semanticColor(SemanticColor::Primary, palette()));
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(name);
        auto* description = textLabel(ExportSheetView::formatDescription(format), textStyle(font(), 11),
                                      semanticColor(SemanticColor::Secondary, palette()), true);
        description->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(description);
        row->addLayout(texts, 1);

        mark_ = new QLabel;
        mark_->setFixedSize(18, 18);
        mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(mark_, 0, Qt::AlignVCenter);

        // In an exclusive group a new choice toggles two cards, the old one off and the new one
        // on, so both bring their icon and mark up to date here.
        connect(this, &QAbstractButton::toggled, this, [this] { refresh(); });
        refresh();
    }

    ExportFormat format() const { return format_; }

    QSize sizeHint() const override { return layout()->totalSizeHint(); }
    QSize minimumSizeHint() const override { return layout()->totalMinimumSize(); }
    // The description wraps, so a narrower card is a taller one. fitHeight() depends on this when
    // it asks the root layout for the height at the sheet's width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layout()->totalHeightForWidth(width); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = semanticColor(SemanticColor::Accent, palette());
        const bool selected = isChecked();
        const QRectF box = QRectF(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(selected ? withOpacity(accent, 0.08)
                                  : semanticColor(SemanticColor::ControlBackground, palette()));
        painter.drawRoundedRect(box, 10, 10);
        // The border lies inside the card's edge.
        const double line = selected ? 1.5 : 1.0;
        const QColor border = selected ? withOpacity(accent, 0.65)
                                       : withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.07);
        painter.setPen(QPen(border, line));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so the path moves inwards by half the line and the
        // radius shrinks by the same amount. Selected, the line is 1.5, the inset 0.75 and the
        // radius 9.25, and the stroke covers exactly the outer 1.5 pixels; unselected, the figures
        // are 1.0, 0.5 and 9.5.
        const double inset = line / 2;
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), 10 - inset, 10 - inset);
    }

private:
    void refresh() {
        const bool selected = isChecked();
        const QPalette p = palette();
        const qreal ratio = devicePixelRatioF();
        // The colour is part of the pixmap, so a change of selection needs new pixmaps and not
        // just a repaint.
        icon_->setPixmap(IconProvider::pixmap(
            ExportSheetView::formatSymbol(format_), 18,
            semanticColor(selected ? SemanticColor::Accent : SemanticColor::Secondary, p), ratio));
        mark_->setPixmap(selected ? IconProvider::pixmap(QStringLiteral("checkmark.circle.fill"), 18,
                                                         semanticColor(SemanticColor::Accent, p), ratio)
                                  : IconProvider::pixmap(
                                        QStringLiteral("circle"), 18,
                                        withOpacity(semanticColor(SemanticColor::Secondary, p), 0.4), ratio));
        // The labels repaint by themselves when they get a pixmap; this call is for the card's own
        // fill and border.
        update();
    }

    ExportFormat format_;
    QLabel* icon_ = nullptr;
    QLabel* mark_ = nullptr;
};

// A text button in the accent colour, underlined while hovered.
class LinkButton final : public QAbstractButton {
public:
    explicit LinkButton(const QString& text) {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFocusRingShape(this, FocusRingShape::rounded(5));
        setFont(textStyle(font(), 11, QFont::Medium));
        // Makes Qt send the HoverEnter and HoverLeave events that event() turns into repaints.
        // Without them the underline would not follow the pointer.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Room round the text for the focus ring.
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        // The additions are split evenly by the centred drawing: 6 pixels at the left and right, 3
        // above and below. A text 100 wide gives a button 112 wide.
        return {metrics.horizontalAdvance(text()) + 12, metrics.height() + 6};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QFont f = font();
        f.setUnderline(underMouse());
        painter.setFont(f);
        QColor color = semanticColor(SemanticColor::Accent, palette());
        if (isDown()) color = withOpacity(color, 0.7);
        painter.setPen(color);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
        return QAbstractButton::event(event);
    }
};

// A null folderChooser selects the desktop dialog, so a caller can pass its own chooser to run the
// export without that dialog. The state is held by reference and must outlive the sheet.
ExportSheetView::ExportSheetView(AppState& state, QWidget* parent,
                                 std::shared_ptr<FolderChooser> folderChooser)
    : QDialog(parent),
      state_(state),
      folderChooser_(folderChooser ? std::move(folderChooser) : std::make_shared<DialogFolderChooser>()) {
    setObjectName(QStringLiteral("export-sheet"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(uiText("导出图文教程"));
    setAccessibleName(uiText("导出图文教程"));

    root_ = new QVBoxLayout(this);
    root_->setSpacing(kSpacing);
    root_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // Keeps the layout from setting size limits of its own on the dialog, which would compete with
    // the fixed size set in fitHeight().
    root_->setSizeConstraint(QLayout::SetNoConstraint);
    root_->addWidget(makeHeader());
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    // The line is the widget's background, one pixel high, and not a drawn frame. A plain child
    // widget does not fill itself with its Window colour unless this is on.
    divider->setAutoFillBackground(true);
    {
        QPalette p = divider->palette();
        p.setColor(QPalette::Window, withOpacity(semanticColor(SemanticColor::Primary, palette()), 0.12));
        divider->setPalette(p);
        divider->setFrameShape(QFrame::NoFrame);
    }
    root_->addWidget(divider);
    root_->addWidget(makeFormatList());
    root_->addWidget(makeThemeRow());
    root_->addWidget(makeOptionToggles());
    root_->addWidget(makeResultArea());
    root_->addWidget(makeFooter());

    // The sheet is the context object of these connections, so they end with it and the lambdas
    // never run on a destroyed sheet.
    connect(&state_, &AppState::documentChanged, this, [this] { refreshCaption(); });
    connect(&state_, &AppState::isExportingChanged, this, [this] { refreshFooter(); });
    connect(&state_, &AppState::lastExportURLsChanged, this, [this] { refreshResultArea(); });

    // The first refresh waits until the sections exist, because these functions use their widgets
    // without null checks and two of them measure the whole layout.
    refreshCaption();
    refreshThemeRow();
    refreshResultArea();
    refreshFooter();
}

ExportSheetView::~ExportSheetView() = default;

QString ExportSheetView::formatDescription(ExportFormat format) {
    // The switch has no default, so compilers that check enum switches can point out a format that
    // was added without a text. The return below it serves values outside the enum.
    switch (format) {
        case ExportFormat::markdown:
            return uiText("生成 .md 文档与图片目录，直接贴入飞书、Notion、Obsidian 或 GitHub Issue");
        case ExportFormat::html:
            return uiText("图片全内嵌为单个 HTML 文件，发给同事/客户双击浏览器即可查看");
        case ExportFormat::pdf:
            return uiText("A4 高清矢量分页排版，适合标准 SOP 归档、交付手册与打印");
        case ExportFormat::xiaohongshuLongImage:
            return uiText("1080px 竖版高清长图，自带圆角阴影卡片，适合微信群与小红书一图看懂");
        case ExportFormat::xiaohongshuCards3x4:
            return uiText("1080×1440 封面+分步 3:4 多图套图，直接拖入小红书发布图文笔记");
    }
    return {};
}

QString ExportSheetView::formatSymbol(ExportFormat format) {
    switch (format) {
        case ExportFormat::markdown:
            return QStringLiteral("doc.text");
        case ExportFormat::html:
            return QStringLiteral("globe");
        case ExportFormat::pdf:
            return QStringLiteral("doc.richtext");
        case ExportFormat::xiaohongshuLongImage:
            return QStringLiteral("photo.on.rectangle.angled");
        case ExportFormat::xiaohongshuCards3x4:
            return QStringLiteral("rectangle.stack.fill");
    }
    return {};
}

QString ExportSheetView::exportScopeCaption() const {
    // The count is passed twice: as a number it picks the plural form, as a string it replaces %1.
    // With 3 steps the caption uses the form for 3 and shows "3".
    return uiCountText("将导出全部 %1 个步骤", static_cast<int>(state_.document().steps.size()),
                       {QString::number(state_.document().steps.size())});
}

ExportSheetView::ResultArea ExportSheetView::resultArea() const {
    // An error wins over files: while exportError_ is set, a list of earlier outputs does not
    // bring up the success panel.
    if (exportError_) return ResultArea::errorRow;
    if (!state_.lastExportURLs().isEmpty()) return ResultArea::successPanel;
    return ResultArea::nothing;
}

// ---- Layout -------------------------------------------------------------

QWidget* ExportSheetView::makeHeader() {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = textLabel(uiText("导出图文教程"), textStyle(font(), 16, QFont::Bold),
                            semanticColor(SemanticColor::Primary, palette()));
    title->setObjectName(QStringLiteral("title"));
    texts->addWidget(title);
    // Starts empty; refreshCaption() fills it at the end of construction and again when the
    // document changes, since the step count may differ then.
    caption_ =
        textLabel(QString(), textStyle(font(), 11), semanticColor(SemanticColor::Secondary, palette()), true);
    caption_->setObjectName(QStringLiteral("scopeCaption"));
    texts->addWidget(caption_);
    row->addLayout(texts, 1);
    closeButton_ = new FullHitActionButtonBody({false, false}, uiText("关闭"));
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setFocusPolicy(Qt::StrongFocus);
    connect(closeButton_, &QAbstractButton::clicked, this, [this] { closeSheet(); });
    row->addWidget(closeButton_, 0, Qt::AlignVCenter);
    return header;
}

QWidget* ExportSheetView::makeFormatList() {
    // A radio group named for assistive technology (it has no label on screen).
    auto* list = new RadioGroup;
    list->setObjectName(QStringLiteral("formatList"));
    list->setAccessibleName(uiText("导出格式"));
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    formats_ = list->group();
    for (const ExportFormat format : kFormats) {
        auto* card = new ExportFormatCard(format);
        // The card is checked before toggled is connected. The other way round, the initial choice
        // would call selectFormat() and so refreshThemeRow(), which needs the theme block that
        // makeThemeRow() has yet to create.
        card->setChecked(format == selectedFormat_);
        list->addChoice(card);
        cards_.push_back(card);
        column->addWidget(card);
        // A click on the chosen card keeps it chosen (the group is exclusive).
        connect(card, &QAbstractButton::toggled, this, [this, card](bool on) {
            // The signal also comes from the card that loses the choice; acting on that one would
            // select the old format again.
            if (on) selectFormat(card->format());
        });
    }
    return list;
}

QWidget* ExportSheetView::makeThemeRow() {
    // Kept as one widget so that refreshThemeRow() can hide the label and the picker together,
    // along with the space they take.
    themeBlock_ = new QWidget;
    themeBlock_->setObjectName(QStringLiteral("themeRow"));
    auto* block = new QVBoxLayout(themeBlock_);
    block->setContentsMargins(0, 2, 0, 0);
    block->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* label = textLabel(uiText("排版视觉主题"), textStyle(font(), 11, QFont::Medium),
                            semanticColor(SemanticColor::Primary, palette()));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    row->addWidget(label, 0, Qt::AlignVCenter);

    auto* picker = new SegmentedControl;
    picker->setObjectName(QStringLiteral("themePicker"));
    picker->setAccessibleName(uiText("排版视觉主题"));
    picker->setMinimumWidth(320);
    picker->setMaximumWidth(440);
    picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setBuddy(picker);
    themes_ = picker->group();
    for (const SocialTheme theme : kThemes) {
        QAbstractButton* segment = picker->addSegment(displayName(theme));
        segment->setObjectName(QStringLiteral("themeSegment-") + rawValue(theme));
        // Set before the connection below, so the initial state is not reported back as a choice.
        segment->setChecked(theme == socialTheme_);
        connect(segment, &QAbstractButton::toggled, this, [this, theme](bool on) {
            // Storing the value is enough, as nothing else on the sheet depends on the theme. It
            // is read once a folder has been picked.
            if (on) socialTheme_ = theme;
        });
    }
    // At the right, as wide as the row allows up to its maximum: the longer
    // theme names need more than the least width.
    row->addWidget(picker, 1, Qt::AlignRight);
    block->addLayout(row);
    return themeBlock_;
}

QWidget* ExportSheetView::makeOptionToggles() {
    auto* toggles = new QWidget;
    auto* column = new QVBoxLayout(toggles);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    metadataToggle_ = new ElidingButton<QCheckBox>(uiText("附加系统环境与步骤统计头（适合 Bug 复现报告）"));
    metadataToggle_->setObjectName(QStringLiteral("metadataToggle"));
    metadataToggle_->setChecked(includeMetadataHeader_);
    // The two check boxes just keep their fields current; the options are put together from these
    // when the folder chooser returns.
    connect(metadataToggle_, &QCheckBox::toggled, this, [this](bool on) { includeMetadataHeader_ = on; });
    watermarkToggle_ = new QCheckBox(uiText("附加底部 Veltrana轻水印"));
    watermarkToggle_->setObjectName(QStringLiteral("watermarkToggle"));
    watermarkToggle_->setChecked(includeWatermark_);
    connect(watermarkToggle_, &QCheckBox::toggled, this, [this](bool on) { includeWatermark_ = on; });
    // The alignment keeps a check box at its own width instead of stretching it over the whole
    // column.
    column->addWidget(metadataToggle_, 0, Qt::AlignLeft);
    column->addWidget(watermarkToggle_, 0, Qt::AlignLeft);
    return toggles;
}

// Both panels are made once with empty texts and stay in the layout. refreshResultArea() then
// shows one of them or hides the area as a whole, so no widgets are created or deleted between
// exports.
QWidget* ExportSheetView::makeResultArea() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("resultArea"));
    resultArea_ = area;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const qreal ratio = devicePixelRatioF();

    const QColor red = semanticColor(SemanticColor::Red, palette());
    errorRow_ = new RoundedPanel(8, withOpacity(red, 0.09));
    errorRow_->setObjectName(QStringLiteral("errorRow"));
    auto* errorLayout = new QHBoxLayout(errorRow_);
    errorLayout->setContentsMargins(10, 10, 10, 10);
    errorLayout->setSpacing(8);
    errorLayout->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), 14, red, ratio), 0,
                           Qt::AlignTop);
    errorText_ = textLabel(QString(), textStyle(font(), 11, QFont::Medium),
                           semanticColor(SemanticColor::Primary, palette()), true);
    errorText_->setObjectName(QStringLiteral("errorText"));
    // Lets the user select the message with the mouse, for example to quote it elsewhere.
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorLayout->addWidget(errorText_, 1);
    column->addWidget(errorRow_);

    const QColor green = semanticColor(SemanticColor::Green, palette());
    successPanel_ = new RoundedPanel(8, withOpacity(green, 0.09));
    successPanel_->setObjectName(QStringLiteral("successPanel"));
    auto* successLayout = new QHBoxLayout(successPanel_);
    successLayout->setContentsMargins(10, 10, 10, 10);
    successLayout->addWidget(symbolLabel(QStringLiteral("checkmark.circle.fill"), 14, green, ratio), 0,
                             Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    successText_ = textLabel(QString(), textStyle(font(), 11, QFont::Medium),
                             semanticColor(SemanticColor::Primary, palette()), true);
    successText_->setObjectName(QStringLiteral("successText"));
    lines->addWidget(successText_);
    warningText_ =
        textLabel(QString(), textStyle(font(), 11), semanticColor(SemanticColor::Orange, palette()), true);
    warningText_->setObjectName(QStringLiteral("warningText"));
    lines->addWidget(warningText_);
    successLayout->addLayout(lines, 1);
    revealButton_ = new LinkButton(uiText("在文件管理器中查看"));
    revealButton_->setObjectName(QStringLiteral("revealButton"));
    connect(revealButton_, &QAbstractButton::clicked, this, [this] { revealExportedFiles(); });
    successLayout->addWidget(revealButton_, 0, Qt::AlignVCenter);
    column->addWidget(successPanel_);
    return area;
}

// Copying sits at the left and the stretch pushes cancelling and exporting to the right. The
// export button has a fixed accessible name because its visible text is emptied during an export.
QWidget* ExportSheetView::makeFooter() {
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    copyButton_ = new FullHitActionButtonBody({false, false});
    copyButton_->setObjectName(QStringLiteral("copyButton"));
    copyButton_->setFocusPolicy(Qt::StrongFocus);
    connect(copyButton_, &QAbstractButton::clicked, this, [this] { copyMarkdownAction(); });
    row->addWidget(copyButton_);
    row->addStretch(1);
    cancelButton_ = new FullHitActionButtonBody({false, false}, uiText("取消"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setFocusPolicy(Qt::StrongFocus);
    connect(cancelButton_, &QAbstractButton::clicked, this, [this] { closeSheet(); });
    row->addWidget(cancelButton_);
    exportButton_ = new FullHitActionButtonBody({true, false});
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    exportButton_->setFocusPolicy(Qt::StrongFocus);
    exportButton_->setAccessibleName(uiText("选择保存目录并导出"));
    connect(exportButton_, &QAbstractButton::clicked, this, [this] { chooseFolderAndExport(); });
    spinner_ = new BusyIndicator(16);
    spinner_->setObjectName(QStringLiteral("exportSpinner"));
    // The spinner is a child of the button but in no layout, so nothing places it automatically.
    // centreSpinner() does that, and the event filter installed below repeats it when the button
    // is resized.
    spinner_->setParent(exportButton_);
    spinner_->hide();
    exportButton_->installEventFilter(this);
    row->addWidget(exportButton_);
    // Gives the copy button its first text and symbol, so it must come after the button has been
    // created.
    setDidCopyMarkdown(false);
    return footer;
}

// ---- State --------------------------------------------------------------

void ExportSheetView::selectFormat(ExportFormat format) {
    selectedFormat_ = format;
    refreshThemeRow();
}

void ExportSheetView::setDidCopyMarkdown(bool value) {
    didCopyMarkdown_ = value;
    copyButton_->setText(value ? uiText("已复制") : uiText("仅复制 Markdown"));
    copyButton_->setSymbol(value ? QStringLiteral("checkmark") : QStringLiteral("doc.on.clipboard"));
    // The two texts differ in width, so the row has to ask the button for its size again.
    copyButton_->updateGeometry();
}

void ExportSheetView::refreshCaption() {
    caption_->setText(uiText("%1 · 100% 本地离线渲染，隐私打码不可逆烧录", {exportScopeCaption()}));
}

void ExportSheetView::refreshThemeRow() {
    themeBlock_->setVisible(hasTheme(selectedFormat_));
    // Follows the change of visibility, because hidden widgets take no room in the layout. This
    // also works before the sheet is first shown: the layout looks at whether the block itself was
    // hidden, not at whether it is on screen.
    fitHeight();
}

void ExportSheetView::refreshResultArea() {
    const ResultArea area = resultArea();
    // Texts are set before the height is measured at the end, since a long message wraps and makes
    // its row taller.
    if (exportError_) errorText_->setText(*exportError_);
    errorRow_->setVisible(area == ResultArea::errorRow);
    if (area == ResultArea::successPanel) {
        successText_->setText(
            uiText("已成功生成 %1 个本地文件", {QString::number(state_.lastExportURLs().size())}));
        warningText_->setText(exportWarning_.value_or(QString()));
        warningText_->setVisible(exportWarning_.has_value());
    }
    successPanel_->setVisible(area == ResultArea::successPanel);
    // Nothing to show takes no room.
    resultArea_->setVisible(area != ResultArea::nothing);
    fitHeight();
}

void ExportSheetView::refreshFooter() {
    const bool exporting = state_.isExporting();
    // The sheet's focus (the window's, active or not) stays on a button of
    // its own: "Cancel" beside it while the export button is a spinner, the
    // export button again once the export is done, unless the user moved it.
    if (exporting && focusWidget() == exportButton_) {
        // The focus moves before the button is disabled below. Qt would otherwise pass it on from
        // the disabled button to the next widget in the tab order.
        cancelButton_->setFocus(Qt::OtherFocusReason);
        focusReturnsToExport_ = true;
    }
    // When an export ends, this has to come before the focus is given back, as a disabled widget
    // cannot take it.
    exportButton_->setEnabled(!exporting);
    // While exporting, the first test fails and the flag is left alone. On the first refresh
    // afterwards it is read and cleared in one step, whether or not the focus goes back, so a
    // later refresh cannot pull the focus away. If the user moved on to an enabled format card,
    // for example, the focus stays there.
    if (!exporting && std::exchange(focusReturnsToExport_, false) &&
        (!focusWidget() || focusWidget() == cancelButton_ || !focusWidget()->isEnabled()))
        exportButton_->setFocus(Qt::OtherFocusReason);
    // The label and symbol are restored even when an export is running, because the height taken
    // below must be that of the labelled button.
    exportButton_->setText(uiText("选择保存目录并导出"));
    exportButton_->setSymbol(QStringLiteral("folder.badge.plus"));
    if (exporting) {
        // The spinner alone, on a button of the usual height.
        const int height = exportButton_->sizeHint().height();
        exportButton_->setText(QString());
        exportButton_->setIcon(QIcon());
        // Without text or icon the button would shrink, so the minimum keeps it 52 wide and as
        // high as before. The other branch lifts this limit again.
        exportButton_->setMinimumSize(52, height);
        exportButton_->setAccessibleDescription(uiText("正在导出…"));
    } else {
        exportButton_->setMinimumSize(0, 0);
        exportButton_->setAccessibleDescription(QString());
    }
    spinner_->setVisible(exporting);
    // Called directly too, as a change of state need not resize the button and then sends no
    // Resize event.
    centreSpinner();
    exportButton_->updateGeometry();
}

void ExportSheetView::centreSpinner() {
    // A spinner 16 wide on a button 52 wide starts at (52 - 16) / 2 = 18.
    spinner_->move((exportButton_->width() - spinner_->width()) / 2,
                   (exportButton_->height() - spinner_->height()) / 2);
}

bool ExportSheetView::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and goes on to the button, which still handles its own resize.
    if (watched == exportButton_ && event->type() == QEvent::Resize) centreSpinner();
    return QDialog::eventFilter(watched, event);
}

void ExportSheetView::fitHeight() {
    // 620 wide; the height follows what is shown.
    if (!root_) return;
    // Drops the sizes the layout has cached and lays it out again, so that the height reflects
    // widgets that were just shown, hidden or given new text.
    root_->invalidate();
    root_->activate();
    // Wrapped texts make the height depend on the width, so it is asked for at the sheet's real
    // width. The total figures include the layout's margins, so no padding is added here.
    const int height = root_->hasHeightForWidth() ? root_->totalHeightForWidth(kSheetWidth)
                                                  : root_->totalSizeHint().height();
    setFixedSize(kSheetWidth, height);
}

// ---- Actions ------------------------------------------------------------

void ExportSheetView::closeSheet() {
    // Shared by the close button, the cancel button and the sheet's key handling. It does not stop
    // a running export.
    reject();
}

void ExportSheetView::copyMarkdownAction() {
    // An empty tutorial puts nothing on the clipboard, so nothing is confirmed.
    if (state_.document().steps.empty()) return;
    state_.copyMarkdownOutline();
    setDidCopyMarkdown(true);
    // Timers that have fired are dropped before a new one is added, so the list does not grow with
    // every press. After presses at 0 s and 1.5 s the label turns back at 2.0 s, and the second
    // timer sets the same normal label once more at 3.5 s.
    std::erase_if(copyResets_, [](const std::unique_ptr<TimerSource::Timer>& timer) {
        return !timer || !timer->isActive();
    });
    // Each press turns the done state back 2 s later; none cancels another,
    // so the first press's turn-back ends it.
    copyResets_.push_back(state_.clock().singleShot(2.0, [this] { setDidCopyMarkdown(false); }));
}

void ExportSheetView::chooseFolderAndExport() {
    // A second export is refused here as well as by the disabled button, which covers calls that
    // do not come from a click.
    if (state_.isExporting()) return;
    // Opens where the last export went, else in the documents folder.
    const QString from = exportStartFolder(state_.lastExportFolder());
    folderChooser_->chooseFolder(this, uiText("导出到此处"), from, [this](std::optional<QString> folder) {
        // A cancelled chooser changes nothing, so the result of an earlier export stays on the
        // sheet.
        if (!folder || folder->isEmpty()) return;
        // The options as they are when the chooser closed.
        const ExportOptions options{includeWatermark_, includeMetadataHeader_, socialTheme_};
        // The last outcome's messages go before the new export starts, so an old error cannot be
        // taken for the new result.
        exportError_.reset();
        exportWarning_.reset();
        refreshResultArea();
        const ExportFormat format = selectedFormat_;
        // The continuation captures the state and a guarded pointer instead of this. The pointer
        // turns null when the sheet is destroyed, which finishExport() checks before it touches a
        // field.
        AppState& state = state_;
        QPointer<ExportSheetView> sheet(this);
        // Bound to the state, not the sheet: an export goes on after the sheet
        // closed and its first file is still shown.
        guarded(state.exportDocument(format, *folder, options)).then(&state, [&state, sheet] {
            finishExport(state, sheet);
        });
    });
}

// Success is judged by the output list and not by the message. Files together with a message mean
// a partial export, whose message becomes the warning; with no files the same message becomes the
// error. It is static, so it can run without a sheet.
void ExportSheetView::finishExport(AppState& state, QPointer<ExportSheetView> sheet) {
    const QStringList outputs = state.lastExportURLs();
    if (!outputs.isEmpty()) {
        // Just the first file is revealed here, which is enough to open its folder; the link
        // button passes the whole list.
        state.fileManager()->revealItems({QUrl::fromLocalFile(outputs.first())});
        if (sheet) {
            // A partial export's warning, shown under the success line.
            sheet->exportWarning_ = state.lastErrorMessage();
            sheet->refreshResultArea();
        }
        return;
    }
    // With no files and no sheet left, this function has nowhere to show the failure.
    if (!sheet) return;
    sheet->exportError_ = state.lastErrorMessage();
    sheet->refreshResultArea();
}

void ExportSheetView::revealExportedFiles() {
    // The list is read from the state at the click, and its local paths are turned into the file
    // URLs that the file manager interface takes.
    QList<QUrl> urls;
    for (const QString& path : state_.lastExportURLs()) urls.append(QUrl::fromLocalFile(path));
    state_.fileManager()->revealItems(urls);
}

void ExportSheetView::resetOnAppear() {
    state_.setLastExportURLs({});
    exportError_.reset();
    exportWarning_.reset();
    // The error and the warning are fields of the sheet with no change signal, so the refresh is
    // called explicitly after they are cleared.
    refreshResultArea();
}

void ExportSheetView::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. The last result must survive that; a show made by the program starts clean.
    if (!event->spontaneous()) resetOnAppear();
    QDialog::showEvent(event);
}

void ExportSheetView::keyPressEvent(QKeyEvent* event) {
    // A key taken here does not reach QDialog, whose own handling rejects the dialog on Escape and
    // presses the default button on Return.
    if (handleSheetKey(*this, event, [this] { closeSheet(); })) return;
    QDialog::keyPressEvent(event);
}

}  // namespace veltrana
