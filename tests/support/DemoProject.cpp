/*
 * Loads the demo tutorial through the harness's state, waits until the project is listed and its
 * manifest exists, then returns copies of the document and store.
 */
#include "DemoProject.h"

#include "TestSupport.h"

#include <QFileInfo>

#include <stdexcept>

namespace veltrana::test {

DemoProject loadDemoProject(AppStateHarness& harness) {
    AppState& state = harness.state();
    state.loadDemoTutorial();
    if (!state.documentStore() || state.lastErrorMessage())
        throw std::runtime_error("the demo project could not be written");
    const DocumentStore store = *state.documentStore();
    const QString projectURL = store.projectURL();
    // Matching the project's own URL keeps another listed project from ending the wait early.
    const bool listed = waitUntil([&] {
        for (const ProjectSummary& summary : state.recentProjects())
            if (summary.projectURL == projectURL) return true;
        return false;
    });
    if (!listed || !QFileInfo::exists(store.manifestURL()))
        throw std::runtime_error("the demo project was not saved");
    return DemoProject{state.document(), store};
}

}  // namespace veltrana::test
