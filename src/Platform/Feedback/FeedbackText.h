#pragma once

// Text helpers of the feedback client, counted in user-perceived characters
// (extended grapheme clusters): a family emoji or a letter with ten combining
// marks is one character.

#include <QString>

namespace veltrana {

// `text` without Unicode white space and line breaks at either end (U+3000,
// U+00A0, U+2028 and U+0085 included).
QString trimmedFeedbackText(const QString& text);

// The number of grapheme clusters in `text`.
qsizetype graphemeCount(const QString& text);

// The longest start of `text` that has at most `maxCharacters` grapheme
// clusters and at most `maxUtf8Bytes` bytes in UTF-8; never cuts inside a
// cluster.
QString graphemePrefix(const QString& text, qsizetype maxCharacters, qsizetype maxUtf8Bytes);

// A server's text made safe to show as plain text: control characters
// (line breaks and tabs become spaces) and the bidirectional controls removed,
// then cut to `maxCharacters` grapheme clusters.
QString displayableServerText(const QString& text, qsizetype maxCharacters);

}  // namespace veltrana
