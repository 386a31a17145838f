#pragma once

// The pointer bookkeeping of an overlay layer whose elements (redaction
// boxes, note bubbles) lie over the image in document order, the last on
// top, each with a red delete badge while it shows one:
//
//   hover     an element is under the pointer inside its own area; the
//             hovered one is the element entered last (leaving an element
//             clears the hover only while it still names that element). The
//             pointer is over the layer on any element, badge or control.
//   a press   goes to the topmost element it meets: its delete badge first,
//             then its other controls (resize handles), then its area.
//   repaints  a change of the hovered or the selected element repaints the
//             bounds of the one before and of the one after.
//
//   OverlayElementTracker tracker(stage, selection, {
//       .shown = [this] { return noteIDs(); },            // document order
//       .bounds = [this](const QUuid& id) { return paintBounds(id); },
//       .deleteBadge = [this](const QUuid& id) { return deleteButtonCentre(id); },
//       .onControl = {},                                   // none
//       .contains = [this](const QUuid& id, QPointF at) { return ...; }});

#include <QPointF>
#include <QRectF>
#include <QUuid>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace veltrana {

class StepCanvasStage;

class OverlayElementTracker {
public:
    struct Elements {
        // The elements shown, in document order (the last on top).
        std::function<std::vector<QUuid>()> shown;
        // Everything an element may paint, in stage points (empty: nothing).
        std::function<QRectF(const QUuid&)> bounds;
        // The centre of the element's delete badge while it shows one.
        std::function<std::optional<QPointF>(const QUuid&)> deleteBadge;
        // Whether a point is on another control of the element (may be empty).
        std::function<bool(const QUuid&, QPointF)> onControl;
        // Whether a point is inside the element's own area.
        std::function<bool(const QUuid&, QPointF)> contains;
    };

    enum class Part { deleteBadge, control, area };
    struct Hit {
        QUuid id;
        Part part = Part::area;
    };

    OverlayElementTracker(StepCanvasStage& stage, std::optional<QUuid> selection, Elements elements);

    // The hovered element, if any.
    const std::optional<QUuid>& hovered() const { return hovered_; }

    // The pointer rests at `at` (none: it left). True when it is over an
    // element, a badge or a control.
    bool hover(std::optional<QPointF> at);
    // What a press at `at` meets, topmost element first.
    std::optional<Hit> hit(QPointF at) const;
    // The topmost element whose own area holds `at`.
    std::optional<QUuid> elementAt(QPointF at) const;
    // Whether `at` is on the delete badge the element shows now.
    bool onDeleteBadge(const QUuid& id, QPointF at) const;

    // The content changed: elements `present` no longer holds are neither
    // under the pointer nor hovered.
    void keepOnly(const std::function<bool(const QUuid&)>& present);
    // The selection now names `selected`: the one shown before and it repaint,
    // and a screen reader hears of the change.
    void selectionChanged(std::optional<QUuid> selected);
    // Repaints what the element may paint.
    void repaint(const std::optional<QUuid>& id) const;

private:
    StepCanvasStage& stage_;
    std::optional<QUuid> hovered_;
    std::optional<QUuid> shownSelection_;
    Elements elements_;
    std::set<QUuid> inside_;
};

}  // namespace veltrana
