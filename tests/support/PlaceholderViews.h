#pragma once

// Stand-ins for the editor window's views and sheets, for tests that build
// MainEditorView with a table of their own: each is a plain widget named
// "placeholder-<what>" (objectName) that says what belongs there.

#include "UI/Window/EditorViewFactories.h"

#include <QString>

class QWidget;

namespace veltrana::test {

// A labelled frame with `parent` as its parent.
QWidget* placeholderView(const QString& what, QWidget* parent);

// `factories` with every empty entry filled with its placeholder.
EditorViewFactories withPlaceholders(EditorViewFactories factories);

}  // namespace veltrana::test
