#pragma once

// A text recogniser for tests that answers from a table instead of reading
// pixels. It can hold every answer until the test releases it (to show what
// happens while recognition runs, or when a result arrives late) and can fail
// the way the real engine fails.
//
//   auto recognizer = std::make_shared<test::ScriptedTextRecognizer>();
//   recognizer->setLines({test::ScriptedTextRecognizer::line("Invoice", {0.1, 0.1, 0.5, 0.3})});
//   recognizer->hold();
//   ... start work that recognises text; recognizer->waitForCalls(1) ...
//   recognizer->release();           // the held call answers
//
// Boxes are in the recogniser's own space: normalised to the image it is
// given (often a crop), origin bottom-left, y upwards.

#include "Platform/TextRecognition/TextRecognizer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace veltrana::test {

class ScriptedTextRecognizer final : public TextRecognizer {
public:
    // Answers computed from what was asked; replaces the table when set.
    using Responder = std::function<std::vector<RecognizedTextLine>(const QImage&, RecognitionLevel)>;

    ScriptedTextRecognizer() = default;
    explicit ScriptedTextRecognizer(std::vector<RecognizedTextLine> lines) : lines_(std::move(lines)) {}

    // One line whose glyphs split `box` evenly along its width.
    static RecognizedTextLine line(const QString& text, TextBox box);

    std::vector<RecognizedTextLine> recognize(const QImage& image, RecognitionLevel level) const override;

    void setLines(std::vector<RecognizedTextLine> lines);
    void setResponder(Responder responder);
    // Every later call throws TextRecognitionError of `kind` (none: answers again).
    void setFailure(std::optional<TextRecognitionError::Kind> kind);

    // Calls wait (after they are counted) until release(); a call held longer
    // than the safety limit (20 s) answers anyway and is counted in timedOut().
    void hold();
    // Lets every held and later call answer.
    void release();
    // While held, lets the calls numbered up to `count` (from the first call
    // this recogniser took, 1-based) answer; later ones keep waiting. Steps a
    // run through its results one at a time.
    void allowCalls(int count);

    // Calls begun and calls that have returned or thrown.
    int calls() const;
    int finished() const;
    int timedOut() const;
    // Waits (without running the event loop) until `count` calls have begun.
    bool waitForCalls(int count, int timeoutMs = 5000) const;
    // The level and the image size of the last call.
    std::optional<RecognitionLevel> lastLevel() const;
    QSize lastImageSize() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<RecognizedTextLine> lines_;
    Responder responder_;
    std::optional<TextRecognitionError::Kind> failure_;
    bool held_ = false;
    int allowed_ = 0;
    mutable int calls_ = 0;
    mutable int finished_ = 0;
    mutable int timedOut_ = 0;
    mutable std::optional<RecognitionLevel> lastLevel_;
    mutable QSize lastSize_;
};

}  // namespace veltrana::test
