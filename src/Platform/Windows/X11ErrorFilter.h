#pragma once

struct _XDisplay;

namespace veltrana {

// Windows may close at any moment between listing and reading them, so X
// errors on the connections that read other clients' windows are expected.
// Xlib's default error handler would end the process; connections registered
// here have their errors ignored instead, while errors on every other
// connection still go to the handler installed before. Thread-safe.
void ignoreX11ErrorsOn(_XDisplay* display);
void stopIgnoringX11ErrorsOn(_XDisplay* display);

}  // namespace veltrana
