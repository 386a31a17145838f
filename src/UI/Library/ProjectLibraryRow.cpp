/*
 * Builds one project's row from nested layouts: the preview, a title line over a details line, and
 * the action buttons. The labels start empty and refreshTexts() fills them from summary_, both at
 * construction and after setSummary() has replaced it. The open badge and the spinner keep no flag
 * of their own: whether they are hidden is the state that isMarkedOpen() and
 * isShowingDuplicateSpinner() read. Presses go out as signals carrying the current summary_.
 */
#include "UI/Library/ProjectLibraryRow.h"

#include "UI/Common/Look.h"
#include "UI/Common/PaintedShapes.h"

#include "Models/Localization.h"
#include "UI/Common/BusyIndicator.h"
#include "UI/Common/HoverButtonStyles.h"
#include "UI/Common/PlainText.h"
#include "UI/Common/SemanticColors.h"
#include "UI/Common/UiText.h"
#include "UI/Library/AsyncProjectThumbnailView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

namespace veltrana {

namespace {

// Pairs each interface language with one fixed territory, so the forms of date and time follow the
// interface language and not the system's region; Portuguese, for example, is written as in
// Brazil.
QLocale interfaceLocale() {
    switch (currentInterfaceLanguage()) {
        case CopyLanguage::zhHans:
            return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
        case CopyLanguage::zhHant:
            return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
        case CopyLanguage::en:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        case CopyLanguage::ja:
            return QLocale(QLocale::Japanese, QLocale::Japan);
        case CopyLanguage::ko:
            return QLocale(QLocale::Korean, QLocale::SouthKorea);
        case CopyLanguage::de:
            return QLocale(QLocale::German, QLocale::Germany);
        case CopyLanguage::fr:
            return QLocale(QLocale::French, QLocale::France);
        case CopyLanguage::es:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case CopyLanguage::pt:
            return QLocale(QLocale::Portuguese, QLocale::Brazil);
        case CopyLanguage::it:
            return QLocale(QLocale::Italian, QLocale::Italy);
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn when a language is added without a case.
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// "当前打开": accent text on the accent at 12 % in a capsule (drawn here:
// a style sheet per row would cost more than the rest of the row).
class CapsuleBadge final : public CapsuleLabel {
public:
    // The fill is worked out from the parent's palette because the base class is not constructed
    // yet and the badge has no palette of its own to ask.
    CapsuleBadge(const QString& text, QWidget* parent)
        : CapsuleLabel(withOpacity(semanticColor(SemanticColor::Accent, parent->palette()), 0.12), parent) {
        setText(text);
        setContentsMargins(6, 2, 6, 2);
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, semanticColor(SemanticColor::Accent, palette()));
        setPalette(colours);
    }

protected:
    // The fill is a computed colour that the palette does not carry, so it must be worked out
    // again when the palette changes.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            setFill(withOpacity(semanticColor(SemanticColor::Accent, palette()), 0.12));
        CapsuleLabel::changeEvent(event);
    }
};

// The tooltip is a key that goes through uiText(), while the symbol name is used as it is. The
// size of 28 is also assumed where the row centres its spinner.
IconHitButtonBody* iconButton(const char* symbol, const char* tooltip, bool destructive, QWidget* parent) {
    auto* button =
        new IconHitButtonBody({.size = 28, .isDestructive = destructive, .circular = true}, parent);
    button->setSymbol(QString::fromLatin1(symbol));
    button->setIconSize(QSize(12, 12));
    button->setToolTip(uiText(tooltip));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

// ---- ProjectLibraryRow -------------------------------------------------------

ProjectLibraryRow::ProjectLibraryRow(const ProjectSummary& summary,
                                     std::shared_ptr<ProjectThumbnailLoader> loader, QWidget* parent)
    : QFrame(parent), summary_(summary) {
    setObjectName(QStringLiteral("project-row"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(12);

    // Reads summary_ and not the parameter, and hands this row's share of the loader on: the
    // loader parameter is empty after this line.
    preview_ = new AsyncProjectThumbnailView(summary_.previewImageURL, std::move(loader), this);
    row->addWidget(preview_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    title_ = new ElidingLabel(this);
    title_->setObjectName(QStringLiteral("project-title"));
    title_->setFont(textStyle(font(), 13, QFont::DemiBold));
    // Asks a pixel more than its text (the label draws and shortens its text
    // without the indent): the badge stands clear of the title.
    title_->setIndent(1);
    titleLine->addWidget(title_);
    badge_ = new CapsuleBadge(uiText("当前打开"), this);
    badge_->setObjectName(QStringLiteral("open-badge"));
    badge_->setFont(textStyle(font(), 10, QFont::DemiBold));
    // Hidden explicitly, so that isVisibleTo() answers false even before the row is shown, and the
    // layout keeps no room for the badge.
    badge_->setVisible(false);
    titleLine->addWidget(badge_, 0, Qt::AlignVCenter);
    titleLine->addStretch(1);
    texts->addLayout(titleLine);

    auto* details = new QHBoxLayout;
    details->setSpacing(10);
    const QFont caption = textStyle(font(), 11);
    QPalette secondary = palette();
    secondary.setColor(QPalette::WindowText, semanticColor(SemanticColor::Secondary, palette()));
    // Appends one label to the details line, so the order of the calls is the order on screen:
    // count, dot, update time.
    const auto detail = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(caption);
        label->setPalette(secondary);
        details->addWidget(label);
        return label;
    };
    count_ = detail(QString());
    count_->setObjectName(QStringLiteral("project-step-count"));
    detail(QStringLiteral("·"));
    updated_ = detail(QString());
    updated_->setObjectName(QStringLiteral("project-updated"));
    details->addStretch(1);
    texts->addLayout(details);
    // The texts take the spare width, which keeps the buttons at the right edge whatever the
    // title's length.
    row->addLayout(texts, 1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(6);
    open_ = new FullHitActionButtonBody({.prominent = false, .fullWidth = false}, uiText("打开"), this);
    open_->setObjectName(QStringLiteral("open-project"));
    open_->setFocusPolicy(Qt::StrongFocus);
    duplicate_ = iconButton("doc.on.doc", "复制副本", false, this);
    duplicate_->setObjectName(QStringLiteral("duplicate-project"));
    reveal_ = iconButton("folder", "在文件管理器中显示", false, this);
    reveal_->setObjectName(QStringLiteral("reveal-project"));
    delete_ = iconButton("trash", "删除工程", true, this);
    delete_->setObjectName(QStringLiteral("delete-project"));
    for (QWidget* button : {static_cast<QWidget*>(open_), static_cast<QWidget*>(duplicate_),
                            static_cast<QWidget*>(reveal_), static_cast<QWidget*>(delete_)})
        actions->addWidget(button, 0, Qt::AlignVCenter);
    row->addLayout(actions);

    // A child of the button and in no layout, so it is placed by hand in the middle of the 28
    // pixel square: a spinner 14 wide lands at (28 - 14) / 2 = 7.
    spinner_ = new BusyIndicator(14, duplicate_);
    spinner_->move((28 - spinner_->width()) / 2, (28 - spinner_->height()) / 2);
    spinner_->hide();

    // Each lambda reads summary_ at the press, so a row updated in place reports its newest
    // summary.
    connect(open_, &QAbstractButton::clicked, this, [this] { emit openRequested(summary_); });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] { emit duplicateRequested(summary_); });
    connect(reveal_, &QAbstractButton::clicked, this, [this] { emit revealRequested(summary_); });
    connect(delete_, &QAbstractButton::clicked, this, [this] { emit deleteRequested(summary_); });
    refreshTexts();
}

void ProjectLibraryRow::setSummary(const ProjectSummary& summary) {
    if (summary == summary_) return;
    // Must be compared before summary_ is overwritten. A new update time alone is enough to
    // reload, even when the preview's path stays the same.
    const bool previewChanged =
        summary.previewImageURL != summary_.previewImageURL || summary.updatedAt != summary_.updatedAt;
    summary_ = summary;
    if (previewChanged) preview_->reload(summary_.previewImageURL);
    refreshTexts();
}

// The one place that writes the texts; the title and the accessible name get the same cleaned
// string, so they cannot drift apart.
void ProjectLibraryRow::refreshTexts() {
    const QString title = plainDisplayText(summary_.title);
    title_->setText(title);
    setAccessibleName(title);
    count_->setText(stepCountText());
    updated_->setText(updatedText());
}

// isVisibleTo(this) tells whether the badge would show if the row did. Plain isVisible() would be
// false while the sheet is hidden, and the comparison would be wrong.
void ProjectLibraryRow::setOpen(bool open) {
    if (badge_->isVisibleTo(this) != open) badge_->setVisible(open);
}

bool ProjectLibraryRow::isMarkedOpen() const {
    return badge_->isVisibleTo(this);
}

// Calling it again with the same value changes nothing. The icon is emptied while the spinner
// turns, as both sit in the middle of the button; setSymbol() puts it back.
void ProjectLibraryRow::setDuplicating(bool duplicating) {
    if (duplicating == isShowingDuplicateSpinner()) return;
    spinner_->setVisible(duplicating);
    if (duplicating)
        duplicate_->setIcon(QIcon());
    else
        duplicate_->setSymbol(QStringLiteral("doc.on.doc"));
}

// Asked relative to the button, so the answer holds while the row or the sheet is hidden.
bool ProjectLibraryRow::isShowingDuplicateSpinner() const {
    return spinner_->isVisibleTo(duplicate_);
}

// The count goes in twice: as a number, and as the text that replaces %1.
QString ProjectLibraryRow::stepCountText() const {
    return uiCountText("%1 个步骤", static_cast<int>(summary_.stepCount),
                       {QString::number(summary_.stepCount)});
}

QString ProjectLibraryRow::updatedText() const {
    return uiText("更新于 %1", {formattedUpdateTime(summary_.updatedAt)});
}

// The time is converted to local time before formatting, so a value stored in UTC shows the user's
// clock.
QString ProjectLibraryRow::formattedUpdateTime(const QDateTime& time) {
    return interfaceLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

}  // namespace veltrana
