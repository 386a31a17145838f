#pragma once

#include "Models/DocumentMetadata.h"
#include "Models/Enums.h"
#include "Models/TutorialDocument.h"

#include <QDateTime>

namespace veltrana {

// The application version recorded in every new document.
inline constexpr const char* kDocumentAppVersion = "0.3.0";

// The current time as documents record it: UTC, whole seconds, so that a
// saved manifest reads back equal to the document in memory.
QDateTime documentTimestampNow();

// This machine: the operating system's name and version, the application
// version and the processor architecture it runs on ("x86_64", "arm64", ...).
DocumentMetadata currentDocumentMetadata();

// A new, empty tutorial: a fresh id, the untitled title of the current
// interface language, no subtitle, created and updated now, the sop tone,
// `language` as output language, this machine's metadata and no steps.
TutorialDocument makeBlankDocument(CopyLanguage language);

}  // namespace veltrana
