#pragma once

// The stage as a screen reader sees it: the widget with its child widgets
// (the note editor) and, after them, the elements its layers list (the
// contour, the redaction boxes, the note bubbles and the delete buttons),
// each an accessible object of its own with its extents and press action.

class QAccessibleInterface;
class QString;

namespace veltrana {

class StepCanvasStage;

// Installs the stage's accessibility factory (once per process).
void installStageAccessibility();
// A new accessible object for the stage's element `key` (the caller registers it).
QAccessibleInterface* makeStageElementAccessible(StepCanvasStage* stage, const QString& key);

}  // namespace veltrana
