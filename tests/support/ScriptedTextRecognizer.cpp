/*
 * Answers recognition calls from a script while a test on another thread holds, steps or counts
 * them. A call takes its number under the mutex, announces itself, waits while held, copies the
 * script and then answers unlocked. Held calls and waitForCalls share one condition variable, so
 * changes that could end a wait notify all waiters.
 */
#include "ScriptedTextRecognizer.h"

#include <chrono>

namespace veltrana::test {

namespace {
constexpr auto kHoldLimit = std::chrono::seconds(20);
}

RecognizedTextLine ScriptedTextRecognizer::line(const QString& text, TextBox box) {
    std::vector<std::optional<TextBox>> glyphs;
    glyphs.reserve(text.size());
    const double width = text.isEmpty() ? 0 : box.width / double(text.size());
    // One entry per UTF-16 unit, with no box for a space. "a b" in a box at x 0.1, width 0.6, gets
    // cells 0.2 wide at 0.1 and 0.5, and nothing in between.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            glyphs.emplace_back(std::nullopt);
        } else {
            glyphs.emplace_back(TextBox{box.x + width * double(i), box.y, width, box.height});
        }
    }
    RecognizedTextLine result;
    result.boundingBox = box;
    result.candidates.emplace_back(text, std::move(glyphs));
    return result;
}

std::vector<RecognizedTextLine> ScriptedTextRecognizer::recognize(const QImage& image,
                                                                  RecognitionLevel level) const {
    std::unique_lock lock(mutex_);
    const int number = ++calls_;
    lastLevel_ = level;
    lastSize_ = image.size();
    // Wakes waitForCalls before this call starts to wait, so a test can see a call that is still
    // held.
    changed_.notify_all();
    // With allowCalls(2), calls 1 and 2 pass and call 3 waits. The wait releases the mutex, so
    // setters and counters keep working meanwhile.
    if (held_ && !changed_.wait_for(lock, kHoldLimit, [&] { return !held_ || number <= allowed_; }))
        ++timedOut_;

    // Copied after the wait, so a script changed while the call was held applies to it. Unlocking
    // afterwards lets a responder use this object without deadlock.
    const auto failure = failure_;
    const Responder responder = responder_;
    std::vector<RecognizedTextLine> lines = lines_;
    lock.unlock();

    // Its destructor counts the call on a return and on a throw alike. It can lock the mutex
    // because the lock above is already released.
    struct Finish {
        const ScriptedTextRecognizer* self;
        ~Finish() {
            std::lock_guard guard(self->mutex_);
            ++self->finished_;
            self->changed_.notify_all();
        }
    } finish{this};
    // A failure wins over a responder, and a responder over the lines.
    if (failure) throw TextRecognitionError(*failure, "scripted recognition failure");
    if (responder) return responder(image, level);
    return lines;
}

void ScriptedTextRecognizer::setLines(std::vector<RecognizedTextLine> lines) {
    std::lock_guard lock(mutex_);
    lines_ = std::move(lines);
}

void ScriptedTextRecognizer::setResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

void ScriptedTextRecognizer::setFailure(std::optional<TextRecognitionError::Kind> kind) {
    std::lock_guard lock(mutex_);
    failure_ = kind;
}

void ScriptedTextRecognizer::hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void ScriptedTextRecognizer::release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
}

void ScriptedTextRecognizer::allowCalls(int count) {
    std::lock_guard lock(mutex_);
    allowed_ = count;
    changed_.notify_all();
}

int ScriptedTextRecognizer::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int ScriptedTextRecognizer::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

int ScriptedTextRecognizer::timedOut() const {
    std::lock_guard lock(mutex_);
    return timedOut_;
}

bool ScriptedTextRecognizer::waitForCalls(int count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    // Compares the total since construction, so waiting for one more call needs a higher count.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return calls_ >= count; });
}

std::optional<RecognitionLevel> ScriptedTextRecognizer::lastLevel() const {
    std::lock_guard lock(mutex_);
    return lastLevel_;
}

QSize ScriptedTextRecognizer::lastImageSize() const {
    std::lock_guard lock(mutex_);
    return lastSize_;
}

}  // namespace veltrana::test
