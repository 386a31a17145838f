#pragma once

#include <QString>

#include <stdexcept>

namespace veltrana {

// A language-model request gave no usable answer: no model is there, it timed
// out, the connection failed, or the reply was not a chat answer.
class LanguageModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The on-device language model the step-copy engine asks for step texts.
// Both calls may wait on the model: they are made from worker threads, never
// from the main thread. Implementations are safe to call from several threads
// at once.
class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    // Whether a model is there to answer. Implementations may cache the answer.
    virtual bool isAvailable() = 0;

    // One text answer to `prompt` in a fresh conversation that starts with
    // `instructions`, with default generation options. Throws LanguageModelError.
    virtual QString respond(const QString& instructions, const QString& prompt) = 0;
};

}  // namespace veltrana
