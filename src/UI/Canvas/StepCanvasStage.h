#pragma once

// The stage: the selected step's image at exactly the stage size, with the
// canvas's layers drawn over it. It sits in a host widget (the scroll area's
// content) that paints the image's drop shadow behind it.
//
// The stage paints in layers, bottom to top; each layer is one small object
// with its own drawing (the image first; the rubber band, arrow preview,
// contour, redaction boxes and note bubbles go above it):
//
//   stage->addLayer(std::make_unique<MyLayer>());   // drawn above the earlier ones
//
// Every layer receives the same StageContent, rebuilt by the canvas view for
// each change of the step, its image, the viewport or the zoom. Only the
// exposed rectangle is painted.
//
// Pointer input goes the other way, top layer first: a left-button press is
// offered to each layer from the last added down; the first that takes it
// receives that press's moves and its release (or pointerLost when the stage
// loses the mouse first: window deactivated or blocked, stage hidden, a new
// press before the release). The base gesture sits just above the image and
// takes every press the overlays above it leave. Hover goes top first too: a
// layer under the pointer answers true and the layers below it see none.
// A double-click is offered top first too (pointerDoubleClick); a layer that
// takes it also gets the release that ends it. A double-click no layer takes
// counts as a press when its press did not come on its own.
//
// The stage is a Tab stop, and a click on it gives it the keyboard focus:
// the canvas's keys (Delete, Escape, the arrows) act on its selection while
// it has the focus (CanvasInput.h).
//
// A screen reader sees the elements the layers list (accessibleElements) as
// children of the stage: each with a role, a name, its extents and, when it
// can be pressed, the press action.

#include "App/DisplayImage.h"
#include "Models/TutorialStep.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Common/Look.h"

#include <QAccessible>
#include <QImage>
#include <QPixmap>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

// What the stage shows and how large it is.
struct StageContent {
    TutorialStep step;  // the selected step as the document holds it now
    QImage image;       // the canvas image, or the thumbnail standing in
    bool isShowingThumbnail = false;
    // `image` as the image layer draws it at the stage's device size, made
    // ahead (see StageImageLayer); null when the layer makes its own.
    DisplayImage display;
    QSizeF stageSize;         // cw × ch, points
    QSizeF pixelSize;         // pw × ph, image pixels
    double displayScale = 1;  // points per image pixel
    double overlayUnit = 1;   // the annotation unit in points
};

// One element of a layer for a screen reader.
struct StageAccessibleElement {
    QString key;  // the same for one element as long as it exists ("box:<id>")
    QAccessible::Role role = QAccessible::Button;
    QString name;
    QString description;
    QRectF rect;                  // stage points
    std::function<void()> press;  // the press action, if any
};

class StageLayer {
public:
    virtual ~StageLayer() = default;
    // `exposed` is the stage rectangle to repaint, in stage points.
    virtual void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
                       const QPalette& palette) = 0;
    // What the change from `previous` to `current` repaints of this layer
    // (asked before contentChanged): none for all of the stage, an empty
    // rectangle for nothing. The stage repaints the union of every layer's.
    virtual std::optional<QRectF> contentDamage(const StageContent& /*previous*/,
                                                const StageContent& /*current*/) {
        return std::nullopt;
    }
    // The content changed (a new step, image or size): drop what depends on it.
    virtual void contentChanged(const StageContent& /*previous*/, const StageContent& /*current*/) {}

    // ---- Pointer input (stage points). A layer that takes the press gets
    // the rest of it.
    virtual bool pointerPress(QPointF /*at*/) { return false; }
    virtual void pointerMove(QPointF /*at*/) {}
    virtual void pointerRelease(QPointF /*at*/) {}
    // The press this layer took ends without a release.
    virtual void pointerLost() {}
    // A double-click at `at`; a layer that takes it gets the release after it.
    virtual bool pointerDoubleClick(QPointF /*at*/) { return false; }
    // The layer's elements for a screen reader, bottom to top.
    virtual void accessibleElements(const StageContent& /*content*/,
                                    std::vector<StageAccessibleElement>& /*elements*/) const {}
    // The pointer rests at `at` with no button held (none: it left the stage
    // or a layer above took it). True when this layer is under the pointer.
    virtual bool hover(std::optional<QPointF> /*at*/) { return false; }
};

// The screenshot: stretched to the stage, corners rounded (radius 10), a
// faint inner outline. It draws the image's display image (DisplayImage.h)
// for the stage's device size: an image shown smaller than its own pixels is
// scaled once with its corners cut, so a repaint only copies pixels; a larger
// one is drawn scaled, through the rounded outline where a corner is exposed.
// The content's display image is used when it fits; else the layer makes one
// (once per image and device size).
class StageImageLayer final : public StageLayer {
public:
    static constexpr double kCornerRadius = 10;

    void paint(QPainter& painter, const StageContent& content, const QRectF& exposed,
               const QPalette& palette) override;
    std::optional<QRectF> contentDamage(const StageContent& previous, const StageContent& current) override;
    void contentChanged(const StageContent& previous, const StageContent& current) override;

    // The stage's size in device pixels at `devicePixelRatio`.
    static QSize deviceSize(const QSizeF& stageSize, double devicePixelRatio);

    // How many display images the layer made itself (for tests).
    int madeDisplayImages() const { return made_; }

private:
    const DisplayImage& displayFor(const StageContent& content, double devicePixelRatio);

    qint64 sourceKey_ = 0;
    QSize madeSize_;
    DisplayImage own_;
    int made_ = 0;
};

class StepCanvasStage final : public QWidget {
    Q_OBJECT
public:
    explicit StepCanvasStage(QWidget* parent = nullptr);
    ~StepCanvasStage() override;

    const StageContent& content() const { return content_; }
    // Stores the content and repaints; layers hear of the change first.
    void setContent(StageContent content);

    void addLayer(std::unique_ptr<StageLayer> layer);
    const std::vector<std::unique_ptr<StageLayer>>& layers() const { return layers_; }
    StageImageLayer& imageLayer() const { return *imageLayer_; }

    // Paints counted since creation (for tests and the benchmark).
    int paintCount() const { return paintCount_; }

    // The press in progress (if any) ends without its release.
    void loseMouse();
    // The layer holding the current press, or null.
    StageLayer* pointerGrabber() const { return grabber_; }

    // What a screen reader sees on the stage now, bottom to top.
    std::vector<StageAccessibleElement> accessibleElements() const;
    // The element with `key`, if it is there now.
    std::optional<StageAccessibleElement> accessibleElement(const QString& key) const;
    // The screen reader's object of an element (made once per key).
    QAccessibleInterface* accessibleInterface(const QString& key);
    // Tells a screen reader when the elements changed (came or went).
    void accessibleElementsChanged();

signals:
    void painted();
    // The pointer entered (true) or left (false) the stage.
    void hoverChanged(bool hovering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void dispatchHover(std::optional<QPointF> at);
    void dispatchPress(QPointF at);

    StageLayer* grabber_ = nullptr;
    StageContent content_;
    std::vector<std::unique_ptr<StageLayer>> layers_;
    StageImageLayer* imageLayer_ = nullptr;
    int paintCount_ = 0;
    std::map<QString, QAccessible::Id> accessibleIDs_;
    std::vector<QString> accessibleKeys_;
};

// The scroll area's content: the stage's drop shadow (black 0.15, radius 18,
// 8 down) painted behind it.
class StageHost final : public QWidget {
    Q_OBJECT
public:
    explicit StageHost(QWidget* parent = nullptr);
    StepCanvasStage* stage() const { return stage_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StepCanvasStage* stage_;
    SoftShadow shadow_;
};

}  // namespace veltrana
