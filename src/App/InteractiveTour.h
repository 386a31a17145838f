#pragma once

#include <QHashFunctions>

#include <array>
#include <optional>

namespace veltrana {

// The six spotlight steps of the interactive tour, in their order; the tour
// starts at `sidebar`.
enum class InteractiveTourStep { sidebar, stepHeader, canvas, toolDock, inspector, toolbarOverview };

inline constexpr std::array<InteractiveTourStep, 6> kInteractiveTourSteps = {
    InteractiveTourStep::sidebar,  InteractiveTourStep::stepHeader, InteractiveTourStep::canvas,
    InteractiveTourStep::toolDock, InteractiveTourStep::inspector,  InteractiveTourStep::toolbarOverview};

// Where the tour stands: not shown, the first-launch prompt, or one spotlight
// step. Two stages are equal when they are the same case and, for a
// spotlight, the same step.
class InteractiveTourStage {
public:
    enum class Kind { spotlight, inactive, prompt };

    constexpr InteractiveTourStage() = default;
    static constexpr InteractiveTourStage inactive() { return InteractiveTourStage(Kind::inactive, {}); }
    static constexpr InteractiveTourStage prompt() { return InteractiveTourStage(Kind::prompt, {}); }
    static constexpr InteractiveTourStage spotlight(InteractiveTourStep step) {
        return InteractiveTourStage(Kind::spotlight, step);
    }

    constexpr Kind kind() const { return kind_; }
    constexpr bool isInactive() const { return kind_ == Kind::inactive; }
    constexpr bool isPrompt() const { return kind_ == Kind::prompt; }
    // The step of a spotlight stage; nothing for the other two.
    constexpr std::optional<InteractiveTourStep> step() const {
        return kind_ == Kind::spotlight ? std::optional(step_) : std::nullopt;
    }

    friend constexpr bool operator==(const InteractiveTourStage& a, const InteractiveTourStage& b) {
        return a.kind_ == b.kind_ && (a.kind_ != Kind::spotlight || a.step_ == b.step_);
    }

private:
    constexpr InteractiveTourStage(Kind kind, InteractiveTourStep step) : kind_(kind), step_(step) {}

    Kind kind_ = Kind::inactive;
    InteractiveTourStep step_ = InteractiveTourStep::sidebar;  // meaningful for spotlight only
};

inline size_t qHash(const InteractiveTourStage& stage, size_t seed = 0) {
    const int step = stage.step() ? static_cast<int>(*stage.step()) : -1;
    return qHashMulti(seed, static_cast<int>(stage.kind()), step);
}

}  // namespace veltrana
