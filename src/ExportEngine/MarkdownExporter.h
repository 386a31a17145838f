#pragma once

#include "ExportEngine/TutorialExporter.h"

#include <functional>

namespace veltrana {

// Writes a tutorial as a folder "<base>-Markdown" holding "<base>.md" and an
// "assets" folder with one PNG per step image ("step-01.png", ...). The same
// text builder gives the Markdown outline that the application copies.
class MarkdownExporter : public TutorialExporter {
public:
    explicit MarkdownExporter(ExportFormat format = ExportFormat::markdown) : format_(format) {}

    ExportFormat format() const override { return format_; }

    // Outputs: the Markdown file, then the written step images in step order.
    ExportResult exportTutorial(const TutorialDocument& document,
                                const std::vector<RenderedStepAsset>& assets,
                                const QString& destinationFolder,
                                const ExportOptions& options) const override;

    // The Markdown text; `imagePath(n)` gives the link of step n (from 1). Never
    // loads an image: an image line follows every asset whose hasImage is set.
    static QString markdown(const TutorialDocument& document, const std::vector<RenderedStepAsset>& assets,
                            const ExportOptions& options, const std::function<QString(int)>& imagePath);

    // markdown() with the links "assets/step-%02d.png".
    static QString exportMarkdownText(const TutorialDocument& document,
                                      const std::vector<RenderedStepAsset>& assets,
                                      const ExportOptions& options);

    // "assets/step-%02d.png" for step n.
    static QString assetPath(int n);

    // One line: control characters dropped, split at every line break, each
    // piece trimmed of white space, empty pieces dropped, joined with one
    // space; a backslash before each of \ ` * _ [ ] < > | ~, before an "&"
    // that starts an entity or character reference, before the ":" of "://"
    // and the "." of "www." (so no bare address becomes a link; e-mail
    // addresses still do, with their own text).
    static QString escapeMarkdownInline(const QString& text);

    // Keeps the lines: each escaped as above, and a line starting with one of
    // # > - + = ~ gets a backslash before that character, one starting with
    // an ordered-list marker ("1." or "1)" then a space or the end) before
    // its "." or ")".
    static QString escapeMarkdownLineStart(const QString& text);

private:
    ExportFormat format_;
};

}  // namespace veltrana
