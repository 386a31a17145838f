#pragma once

// The two document-wide runs that read the text of every screenshot and cover
// what they find: the sensitive-text scan and the search for one text. Each is
// a DocumentWideRun with its own work, progress text and summary; found
// regions are merged into the steps (never removing one), and the summary
// counts the regions still there when the run ends.

#include "App/AppState.h"

#include <QString>

namespace veltrana {

class DocumentScanRun {
public:
    // Looks for e-mail addresses, phone numbers and keys with the state's
    // scanner; the banner tells how many were covered in how many steps.
    static AppState::BatchRun sensitiveText(AppState& state);
    // Covers every occurrence of `keyword` with manual regions of `style`.
    static AppState::BatchRun keyword(AppState& state, const QString& keyword, RedactionStyle style);
};

}  // namespace veltrana
