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
//
// Every recorded entry carries a serial number, increasing with each record.
// An entry keeps its serial when undo() or redo() moves it to the other stack:
// in the undo stack it is the state before that change, in the redo stack the
// state after it. Work that goes on in the background after a change was
// recorded uses the serials to tell which entries were recorded since.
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
    // With `evenIfRepeated` an equal state is recorded as an entry of its own
    // (a change whose state before equals the newest entry's, which stands for
    // another change that has not changed anything yet).
    void record(T state, bool evenIfRepeated = false) {
        if (!evenIfRepeated && !undoStack_.empty() && undoStack_.back() == state) return;
        undoStack_.push_back(std::move(state));
        undoSerials_.push_back(nextSerial_++);
        const auto limit = static_cast<std::size_t>(maxDepth_);
        if (undoStack_.size() > limit) {
            const auto excess = static_cast<std::ptrdiff_t>(undoStack_.size() - limit);
            undoStack_.erase(undoStack_.begin(), undoStack_.begin() + excess);
            undoSerials_.erase(undoSerials_.begin(), undoSerials_.begin() + excess);
        }
        clearRedo();
    }

    // Forgets everything that could be redone.
    void clearRedo() {
        redoStack_.clear();
        redoSerials_.clear();
    }

    // The serials of the newest entry of each stack; nothing when it is empty.
    std::optional<std::uint64_t> newestUndoSerial() const {
        if (undoSerials_.empty()) return std::nullopt;
        return undoSerials_.back();
    }
    std::optional<std::uint64_t> newestRedoSerial() const {
        if (redoSerials_.empty()) return std::nullopt;
        return redoSerials_.back();
    }

    // Changes entries in place: `change` sees each entry of both stacks with
    // its serial and whether it is a redo entry.
    template <typename Change>
    void modifyEntries(Change&& change) {
        for (std::size_t i = 0; i < undoStack_.size(); ++i) change(undoStack_[i], undoSerials_[i], false);
        for (std::size_t i = 0; i < redoStack_.size(); ++i) change(redoStack_[i], redoSerials_[i], true);
    }

    // The snapshot to install, with `current` kept for redo; nothing (and no
    // change) when there is nothing to undo.
    std::optional<T> undo(T current) {
        return move(undoStack_, undoSerials_, redoStack_, redoSerials_, std::move(current));
    }

    // The mirror image of undo().
    std::optional<T> redo(T current) {
        return move(redoStack_, redoSerials_, undoStack_, undoSerials_, std::move(current));
    }

    void clear() {
        undoStack_.clear();
        undoSerials_.clear();
        clearRedo();
    }

private:
    static std::optional<T> move(std::vector<T>& from, std::vector<std::uint64_t>& fromSerials,
                                 std::vector<T>& to, std::vector<std::uint64_t>& toSerials, T current) {
        if (from.empty()) return std::nullopt;
        std::optional<T> snapshot(std::move(from.back()));
        from.pop_back();
        to.push_back(std::move(current));
        toSerials.push_back(fromSerials.back());
        fromSerials.pop_back();
        return snapshot;
    }

    std::int64_t maxDepth_;
    std::vector<T> undoStack_;
    std::vector<T> redoStack_;
    std::vector<std::uint64_t> undoSerials_;
    std::vector<std::uint64_t> redoSerials_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace veltrana
