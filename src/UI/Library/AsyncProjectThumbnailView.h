#pragma once

// The preview of one saved project in a row of the project library: a
// 72 × 48 picture clipped to a rounded rectangle (radius 6).
//
//   auto* preview = new AsyncProjectThumbnailView(summary.previewImageURL, loader, row);
//   preview->startLoading();          // the row came into view
//
// - No URL: the static placeholder (a light rounded rectangle with the
//   "doc.richtext" symbol).
// - Loading: a faint rectangle with a small spinner, until the decode ends.
// - Loaded: the decoded picture (at most 220 pixels on its longer side, made
//   off the GUI thread by the loader) drawn squeezed to exactly 72 × 48,
//   whatever its proportions, at the screen's pixel ratio.
// - A preview that cannot be read or decoded (missing, corrupt, a link, an
//   absurd size) gets the static placeholder, not an endless spinner.
//
// Nothing is decoded before startLoading(). setURL() with another URL drops
// the picture and any decode still out for the old one (its late result is
// ignored), and decodes again when loading had started. A view destroyed
// before its decode ends ignores the result.

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace veltrana {

class ProjectThumbnailLoader;

class AsyncProjectThumbnailView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 72;
    static constexpr int kHeight = 48;

    enum class Phase { placeholder, loading, loaded };

    AsyncProjectThumbnailView(std::optional<QString> url, std::shared_ptr<ProjectThumbnailLoader> loader,
                              QWidget* parent = nullptr);
    ~AsyncProjectThumbnailView() override;

    const std::optional<QString>& url() const { return url_; }
    void setURL(std::optional<QString> url);
    // The same, also for an unchanged URL (the file may have changed).
    void reload(std::optional<QString> url);

    // Starts the decode once (nothing without a URL or when already started).
    void startLoading();
    bool hasStartedLoading() const { return started_; }

    Phase phase() const;
    // The decoded picture (null until loaded).
    const QImage& thumbnail() const { return thumbnail_; }
    // Whether the spinner turns (loading only).
    bool isSpinning() const;

    QSize sizeHint() const override { return QSize(kWidth, kHeight); }

signals:
    // The decode ended (picture or placeholder).
    void loadingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshSpinner();
    void applyResult(std::uint64_t generation, std::optional<QImage> image);

    std::optional<QString> url_;
    std::shared_ptr<ProjectThumbnailLoader> loader_;
    bool started_ = false;
    bool failed_ = false;
    QImage thumbnail_;
    // Moves with every URL change: a result for an older one is ignored.
    std::uint64_t generation_ = 0;
    QVariantAnimation* spinner_ = nullptr;
    double spinnerTurn_ = 0;
};

}  // namespace veltrana
