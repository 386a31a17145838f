#pragma once

// The bottom message card of the editor window: it shows one of the state's
// three texts, in this priority: the progress line of a document-wide run
// (batchRedactionProgress, no close button), the last error (lastErrorMessage,
// closed only by the user), a confirmation (statusBanner, cleared 3.4 s after
// it becomes the shown toast unless a newer text replaced it).
//
// The card casts a soft shadow and, when it appears, rises into place while
// it fades in.
//
// The view lays itself over `region` (its parent), centred at the bottom,
// `bottomInset` above the region's bottom edge; it is only as large as its
// card, so the rest of the region keeps its clicks. Texts are shown exactly as
// the state holds them, as plain text, at most three lines (the third elided).
// The dismissal runs on the state's timer source.

#include <QWidget>

#include <memory>
#include <optional>

#include "App/TimerSource.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVariantAnimation;

namespace veltrana {

class AppState;
class BusyIndicator;
class ElidedTextView;

class EditorToastView final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { progress, error, status };
    struct Toast {
        Kind kind;
        QString text;
        bool operator==(const Toast&) const = default;
    };

    // The card's widest frame.
    static constexpr int kMaximumCardWidth = 560;
    // Seconds a confirmation stays.
    static constexpr double kStatusDuration = 3.4;
    // A card that appears rises into place while it fades in.
    static constexpr int kEntranceMilliseconds = 260;

    EditorToastView(AppState& state, int bottomInset, QWidget* region);
    ~EditorToastView() override;

    // The toast the state asks for now (whether shown or not).
    std::optional<Toast> currentToast() const;
    // The toast on the card, or nothing while hidden.
    const std::optional<Toast>& shownToast() const { return shown_; }
    int bottomInset() const { return bottomInset_; }

    QAbstractButton* closeButton() const;
    // The message as laid out: at most three lines, the last elided.
    QStringList messageLines() const;

    QSize sizeHint() const override;
    // 0 … 1: how far the card's entrance has come (1 once in place).
    double entranceProgress() const;
    // Puts a card that is still rising in its place at once.
    void finishAnimations();

    // The view leaves the window (its region is being replaced): its
    // dismissal ends and it follows the state no more.
    void retire();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void place();
    void closeToast();

    AppState& state_;
    int bottomInset_;
    QHBoxLayout* layout_ = nullptr;
    BusyIndicator* spinner_ = nullptr;
    QLabel* symbol_ = nullptr;
    ElidedTextView* message_ = nullptr;
    QAbstractButton* close_ = nullptr;
    std::optional<Toast> shown_;
    std::unique_ptr<TimerSource::Timer> dismissal_;
    QVariantAnimation* entrance_ = nullptr;
};

// Plain text in at most `maxLines` lines, wrapped at word boundaries (or
// anywhere for long runs), the last line elided when more would be needed.
class ElidedTextView final : public QWidget {
    Q_OBJECT
public:
    explicit ElidedTextView(int maxLines, QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The lines as drawn at `width`.
    QStringList linesForWidth(int width) const;
    QStringList lines() const { return linesForWidth(width()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int maxLines_;
};

}  // namespace veltrana
