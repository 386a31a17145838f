#pragma once

// A step sidebar over a real application state (AppStateHarness: real
// project library and document store in a temporary folder), shown
// offscreen at its ideal width, and the pointer and key gestures the tests
// drive it with.

#include "AppStateHarness.h"
#include "UiLook.h"

#include "UI/Sidebar/StepListView.h"
#include "UI/Sidebar/StepSidebarView.h"

#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace veltrana::test {

struct SidebarFixture {
    explicit SidebarFixture(int height = 900);
    ~SidebarFixture();

    AppStateHarness h;
    std::unique_ptr<StepSidebarView> sidebar;

    // Builds and shows the sidebar (after the test has loaded its document).
    void show();
    AppState& state() { return h.state(); }
    StepListView& list() { return *sidebar->stepList(); }
    QWidget& viewport() { return *list().viewport(); }

    // The card of `row`, in viewport coordinates, at its final place.
    QRect card(int row);
    QPoint cardCentre(int row) { return card(row).center(); }
    // Moves the pointer onto the card of `row` (the hover group follows),
    // scrolling it into view first.
    void hover(int row);
    void clickCard(int row);
    std::vector<QString> titles();
    std::int64_t undoCount() { return state().undoHistory().undoCount(); }

    int height_;
};

}  // namespace veltrana::test
