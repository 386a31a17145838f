#pragma once

namespace veltrana {

// Where a recording stands. Moved only by the recording control.
enum class RecordingState { idle, recording, paused };

}  // namespace veltrana
