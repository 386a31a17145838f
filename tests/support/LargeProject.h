#pragma once

// A long tutorial on disk, for the step list's speed measurements and the
// scrolling test of the real program: `steps` steps (every seventh one
// text-only, the others 1440 × 900 screenshots of a painted settings window,
// each in its own colour, some with long titles, click kinds, redactions and
// annotations), written as a project folder "<ID>.veltproj" with its
// manifest and images into `projectsRoot`. The screenshots can be made
// larger (the same window drawn at that size).
//
//   const veltrana::DocumentStore store = veltrana::test::writeLargeProject(root, 200);
//   state.openProject(store.projectURL());
//
// Throws when a file cannot be written.

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace veltrana::test {

inline constexpr QSize kLargeProjectScreenshotSize{1440, 900};

TutorialDocument largeDocument(int steps, QSize screenshotSize = kLargeProjectScreenshotSize);
// The screenshot of the `n`th step (0-based).
QImage largeProjectScreenshot(int n, QSize size = kLargeProjectScreenshotSize);
DocumentStore writeLargeProject(const QString& projectsRoot, int steps,
                                QSize screenshotSize = kLargeProjectScreenshotSize);

}  // namespace veltrana::test
