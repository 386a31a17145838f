#pragma once

// One rewrite of the title and detail of every screenshot step with the
// step-copy engine, one request after another in document order, tone and
// language read before each. Its one undo entry is recorded when it starts;
// every answer reaches the document through the history-aware path
// (RunHost::applyRunResult), and only where the step still holds the texts
// the request was made from: a step whose texts were typed over meanwhile
// keeps them. The state owns the running rewrite and at most one waiting
// behind it (AppState::regenerateAllStepCopy).

#include "App/AppState.h"
#include "App/Runs/RunHost.h"

#include <QFuture>
#include <QPointer>
#include <QPromise>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace veltrana {

class CopyRewriteRun : public std::enable_shared_from_this<CopyRewriteRun> {
public:
    // A rewrite of the document open now; its future ends when it has ended,
    // stopped or was dropped.
    explicit CopyRewriteRun(RunHost& host);
    CopyRewriteRun(const CopyRewriteRun&) = delete;
    CopyRewriteRun& operator=(const CopyRewriteRun&) = delete;

    QFuture<void> future() const { return done_.future(); }
    // Starts (the host holds it as its running rewrite): nothing to do when
    // the tutorial it was asked for was replaced while it waited.
    void start();
    // A newer rewrite was asked for: this one stops at its next step and
    // applies nothing more.
    void supersede() { superseded_ = true; }
    // Replaced before it began.
    void drop() { done_.finish(); }

private:
    void requestNext();
    void end();
    // The step is still there with the title and detail of `copy`.
    bool stillHoldsCopiedTexts(const TutorialStep& copy) const;

    RunHost& host_;
    AppState& state_;
    // Null once the state is being destroyed: its members are gone by the
    // time the waits it owns are cancelled, so the end touches nothing of it.
    QPointer<AppState> stateAlive_;
    RunHost::OpenDocumentMark mark_;
    std::shared_ptr<RunHost::RunEntry> entry_;
    std::vector<TutorialStep> copies_;
    std::size_t next_ = 0;
    std::optional<CopyEngineKind> lastAppliedEngine_;
    bool superseded_ = false;
    QPromise<void> done_;
};

}  // namespace veltrana
