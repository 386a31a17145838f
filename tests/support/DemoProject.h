#pragma once

// The demo tutorial loaded into a fresh project folder of a harness: three
// 1280 × 800 steps with contours and zoom callouts, and on the second a solid
// redaction over the sample key, an arrow and a note. Its manifest and
// screenshots are on disk when loadDemoProject returns.
//
//   veltrana::test::AppStateHarness h;
//   auto demo = veltrana::test::loadDemoProject(h);
//   demo.store.loadImage(demo.document.steps[1].imageFileName);

#include "AppStateHarness.h"

#include "Models/DocumentStore.h"
#include "Models/TutorialDocument.h"

namespace veltrana::test {

struct DemoProject {
    TutorialDocument document;
    DocumentStore store;
};

// Loads the demo into `harness`'s state (a new project in its library) and
// waits until the project list names it. Throws when the project could not
// be written.
DemoProject loadDemoProject(AppStateHarness& harness);

}  // namespace veltrana::test
