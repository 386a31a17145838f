#pragma once

#include "Models/TutorialDocument.h"

#include <QByteArray>

#include <stdexcept>
#include <string>

namespace veltrana {

// The manifest could not be read: malformed JSON, a missing or null required
// key, a value of the wrong type or one that is not allowed.
class ManifestDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document holds a float that JSON cannot express (NaN or infinite).
class ManifestEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of "manifest.json": one pretty-printed JSON object with sorted keys,
// absent optionals left out, upper-case identifiers, UTC times in whole seconds.
// Throws ManifestEncodingError on a non-finite float.
QByteArray encodeManifest(const TutorialDocument& document);

// Strict, all-or-nothing decoding with per-key defaults. Throws ManifestDecodingError.
TutorialDocument decodeManifest(const QByteArray& bytes);

}  // namespace veltrana
