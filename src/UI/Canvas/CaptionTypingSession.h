#pragma once

// One typing session in a caption field that writes through to the document on
// every keystroke: from focus-in until focus-out, Return or the field being
// pointed at another object. Its first write records the one undo snapshot of
// the session; the later writes record none, so a single undo takes back
// everything typed in the session. A write outside a session (no focus: an
// assistive tool setting the text) is a session of its own.
//
//   connect(field, &QLineEdit::textEdited, [&](const QString& text) {
//       state.setStepTitle(id, session.takeRecordUndo(), false, text);
//   });
//
// Main thread only; a plain value.

namespace veltrana {

class CaptionTypingSession {
public:
    void begin() {
        active_ = true;
        wrote_ = false;
    }
    void end() {
        active_ = false;
        wrote_ = false;
    }
    bool isActive() const { return active_; }

    // True for the first write of a session (and for every write outside one).
    bool takeRecordUndo() {
        if (!active_) return true;
        if (wrote_) return false;
        wrote_ = true;
        return true;
    }

private:
    bool active_ = false;
    bool wrote_ = false;
};

}  // namespace veltrana
