#pragma once

#include "ExportEngine/TutorialExporter.h"

namespace veltrana {

// Writes a tutorial as one self-contained web page: header, one card per step
// with the step image embedded as base64 PNG data, and an optional footer.
// The page is streamed into a hidden temporary file beside the final name and
// published only when complete, under a name nothing else has.
class HTMLExporter : public TutorialExporter {
public:
    explicit HTMLExporter(ExportFormat format = ExportFormat::html) : format_(format) {}

    ExportFormat format() const override { return format_; }

    // Outputs: the page alone.
    ExportResult exportTutorial(const TutorialDocument& document,
                                const std::vector<RenderedStepAsset>& assets,
                                const QString& destinationFolder,
                                const ExportOptions& options) const override;

    // Control characters dropped, then & < > " written as entities (in this
    // order: "&" first); apostrophes and everything else unchanged.
    static QString escapeHTML(const QString& text);

    // The page's style sheet, as it appears between "<style>\n" and "  </style>".
    static const char* styleSheet();

private:
    ExportFormat format_;
};

}  // namespace veltrana
