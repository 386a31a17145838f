#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace veltrana {

// The base address of a model server on this computer: `text` must be an
// http or https URL whose host is a loopback literal (127.0.0.0/8, ::1) or
// "localhost". Any other text gives no value, so nothing else is ever
// contacted.
std::optional<QUrl> loopbackServerUrl(const QString& text);

// Whether `host` is a loopback literal, or a name whose every address is a
// loopback address (at least one). Names are looked up, which may block.
bool resolvesToLoopbackOnly(const QString& host);

}  // namespace veltrana
