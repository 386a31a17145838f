#pragma once

// Text helpers of the feedback client, counted in user-perceived characters
// (Models/UnicodeText.h).

#include <QString>

namespace veltrana {

// `text` without Unicode white space and line breaks at either end (U+3000,
// U+00A0, U+2028 and U+0085 included).
QString trimmedFeedbackText(const QString& text);

// A server's text made safe to show as plain text: control characters
// (line breaks and tabs become spaces) and the bidirectional controls removed,
// then cut to `maxCharacters` grapheme clusters.
QString displayableServerText(const QString& text, qsizetype maxCharacters);

}  // namespace veltrana
