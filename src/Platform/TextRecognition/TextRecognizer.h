#pragma once

#include "Platform/TextRecognition/RecognizedTextLine.h"

#include <QFuture>
#include <QImage>

#include <stdexcept>
#include <vector>

namespace veltrana {

// accurate reads small interface text carefully (upscaled lines); fast reads
// at the image's own scale, for callers that mostly need where text is;
// verbatim reads as accurate does, but keeps every glyph as drawn (a "|" in
// the text stays, where accurate paints out what looks like a text cursor).
enum class RecognitionLevel { accurate, fast, verbatim };

// Recognition could not run: no engine (language data missing), an image it
// cannot read, or the engine failed on it.
class TextRecognitionError : public std::runtime_error {
public:
    enum class Kind { engineUnavailable, invalidImage, recognitionFailed };
    TextRecognitionError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// On-device text recognition of Simplified Chinese and US English, without
// language correction.
class TextRecognizer {
public:
    virtual ~TextRecognizer() = default;

    // The lines of text in the image, in reading order (by block, then top to
    // bottom), each with one candidate. Blocks the calling thread; may be
    // called from several threads at once. Throws TextRecognitionError.
    virtual std::vector<RecognizedTextLine> recognize(const QImage& image, RecognitionLevel level) const = 0;

    // Gets ready in the background whatever the first recognition would
    // otherwise wait for (engines, language data). Returns at once; the
    // future finishes when all is ready. Calling it again costs nothing.
    virtual QFuture<void> prewarm() const { return QtFuture::makeReadyFuture(); }
};

}  // namespace veltrana
