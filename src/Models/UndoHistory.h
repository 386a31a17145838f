#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace veltrana {

// Bounded undo and redo stacks of whole snapshots of some state.
//
// The owner records the state before every change, hands the state on screen
// to undo() and redo(), and installs the snapshot that comes back. Recording
// a snapshot equal to the newest undo entry changes nothing. Both stacks list
// their entries oldest first, newest last, and together never hold more than
// maxDepth() entries. A plain value: copies are independent, nothing locks.
template <typename T>
class UndoHistory {
public:
    // A depth below 1 is taken as 1.
    explicit UndoHistory(std::int64_t maxDepth) : maxDepth_(std::max<std::int64_t>(maxDepth, 1)) {}

    std::int64_t maxDepth() const { return maxDepth_; }
    const std::vector<T>& undoStack() const { return undoStack_; }
    const std::vector<T>& redoStack() const { return redoStack_; }

    bool canUndo() const { return !undoStack_.empty(); }
    bool canRedo() const { return !redoStack_.empty(); }
    std::int64_t undoCount() const { return static_cast<std::int64_t>(undoStack_.size()); }
    std::int64_t redoCount() const { return static_cast<std::int64_t>(redoStack_.size()); }

    // Remembers `state` as the newest undo entry, dropping the oldest ones
    // beyond maxDepth(), and forgets everything that could be redone; does
    // nothing at all when `state` equals the newest undo entry.
    void record(T state) {
        if (!undoStack_.empty() && undoStack_.back() == state) return;
        undoStack_.push_back(std::move(state));
        const auto limit = static_cast<std::size_t>(maxDepth_);
        if (undoStack_.size() > limit) {
            undoStack_.erase(undoStack_.begin(),
                             undoStack_.begin() + static_cast<std::ptrdiff_t>(undoStack_.size() - limit));
        }
        redoStack_.clear();
    }

    // The snapshot to install, with `current` kept for redo; nothing (and no
    // change) when there is nothing to undo.
    std::optional<T> undo(T current) { return move(undoStack_, redoStack_, std::move(current)); }

    // The mirror image of undo().
    std::optional<T> redo(T current) { return move(redoStack_, undoStack_, std::move(current)); }

    void clear() {
        undoStack_.clear();
        redoStack_.clear();
    }

private:
    static std::optional<T> move(std::vector<T>& from, std::vector<T>& to, T current) {
        if (from.empty()) return std::nullopt;
        std::optional<T> snapshot(std::move(from.back()));
        from.pop_back();
        to.push_back(std::move(current));
        return snapshot;
    }

    std::int64_t maxDepth_;
    std::vector<T> undoStack_;
    std::vector<T> redoStack_;
};

}  // namespace veltrana
