#pragma once

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace veltrana {

// The six spotlight steps of the interactive tour, in their order; the tour
// starts at `sidebar`.
enum class InteractiveTourStep { sidebar, stepHeader, canvas, toolDock, inspector, toolbarOverview };

inline constexpr std::array<InteractiveTourStep, 6> kInteractiveTourSteps = {
    InteractiveTourStep::sidebar,  InteractiveTourStep::stepHeader, InteractiveTourStep::canvas,
    InteractiveTourStep::toolDock, InteractiveTourStep::inspector,  InteractiveTourStep::toolbarOverview};

// Every step in tour order (its raw value is its index).
inline constexpr const std::array<InteractiveTourStep, 6>& allTourSteps() {
    return kInteractiveTourSteps;
}

// 0 ... 5 in tour order; also the step's identifier.
inline constexpr int rawValue(InteractiveTourStep step) {
    return static_cast<int>(step);
}

// The step of a raw value; nothing outside 0 ... 5.
inline constexpr std::optional<InteractiveTourStep> tourStepFromRawValue(int raw) {
    if (raw < 0 || raw >= static_cast<int>(kInteractiveTourSteps.size())) return std::nullopt;
    return kInteractiveTourSteps[static_cast<std::size_t>(raw)];
}

// The neighbours in tour order: none after the last and before the first.
inline constexpr std::optional<InteractiveTourStep> nextTourStep(InteractiveTourStep step) {
    return tourStepFromRawValue(rawValue(step) + 1);
}
inline constexpr std::optional<InteractiveTourStep> previousTourStep(InteractiveTourStep step) {
    return tourStepFromRawValue(rawValue(step) - 1);
}

// The step's texts in the current interface language, looked up at each call.
QString tourStepTitle(InteractiveTourStep step);
QString tourStepDetail(InteractiveTourStep step);
// The keyboard shortcut the step's card names; none for `stepHeader`.
std::optional<QString> tourStepShortcutHint(InteractiveTourStep step);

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

inline size_t qHash(InteractiveTourStep step, size_t seed = 0) {
    return ::qHash(rawValue(step), seed);
}

inline size_t qHash(const InteractiveTourStage& stage, size_t seed = 0) {
    const int step = stage.step() ? static_cast<int>(*stage.step()) : -1;
    return qHashMulti(seed, static_cast<int>(stage.kind()), step);
}

}  // namespace veltrana
