#pragma once

// Text measured and cut the way a reader sees it: in user-perceived
// characters (extended grapheme clusters), so a family emoji or a letter with
// ten combining marks is one character and no cut ever splits one; and text
// from other programs made safe to show inside our own.

#include <QString>

#include <limits>

namespace veltrana {

// The number of grapheme clusters in `text`.
qsizetype graphemeCount(const QString& text);

// The longest start of `text` that has at most `maxCharacters` grapheme
// clusters and at most `maxUtf8Bytes` bytes in UTF-8; never cuts inside a
// cluster (so never inside a UTF-8 sequence or a surrogate pair).
QString graphemePrefix(const QString& text, qsizetype maxCharacters,
                       qsizetype maxUtf8Bytes = std::numeric_limits<qsizetype>::max());

// The longest start of `text` of at most `maxUtf8Bytes` bytes in UTF-8 that
// ends between two grapheme clusters.
QString utf8Prefix(const QString& text, qsizetype maxUtf8Bytes);

// The bidirectional formatting characters: the marks (ALM, LRM, RLM), the
// embeddings and overrides (LRE … RLO) and the isolates (LRI … PDI).
bool isBidiControl(char32_t c);

// `text` without control characters (line breaks, tabs, escapes and the rest
// of Unicode's Cc category); everything else stays, so "<b>x</b>" or "&amp;"
// read as written wherever the text is shown as plain text.
QString plainDisplayText(const QString& text);

// `text` wrapped in FIRST STRONG ISOLATE … POP DIRECTIONAL ISOLATE, so that a
// right-to-left override or an Arabic title inside it cannot reorder the
// sentence around it. The text's own isolate marks go first: they would close
// ours early or leave it open.
QString bidiIsolated(const QString& text);

}  // namespace veltrana
