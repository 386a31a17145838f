/*
 * Answers accessibility queries from nodes that the test links together. A query turns the element
 * back into a node, logs itself and returns what the node holds. One mutex guards the service's
 * own state, so a test may change answers while another thread asks. It does not guard a test's
 * direct writes to a node, which therefore have to be finished before other threads query that
 * node.
 */
#pragma once

#include "Platform/Accessibility/AccessibilityService.h"

#include <QStringList>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace veltrana {

// An accessibility tree that a test builds by hand. Every request is logged
// ("hit <pid>", "pid <name>", "<name> <attribute>"), so tests can check what
// was and was not asked.
class FakeAccessibilityService final : public AccessibilityService {
public:
    // An empty optional is passed on as "no answer". addNode() leaves the toolkit and child count
    // empty; a test sets them through the returned pointer.
    struct Node final : AccessibilityElement {
        QString name;  // for the log only
        std::optional<qint32> pid;
        std::map<QString, AccessibilityValue> attributes;
        std::optional<QString> toolkit;   // of its application
        std::optional<int> childCount;
    };
    using NodeRef = std::shared_ptr<Node>;

    // Only creates the node. It can be reached once it is given to setHit() or otherwise handed to
    // the code under test.
    NodeRef addNode(const QString& name, std::optional<qint32> pid,
                    std::map<QString, AccessibilityValue> attributes = {}) {
        auto node = std::make_shared<Node>();
        node->name = name;
        node->pid = pid;
        node->attributes = std::move(attributes);
        return node;
    }

    // What elementAtPosition answers for an application (any point).
    void setHit(qint32 pid, NodeRef node) {
        std::lock_guard lock(mutex_);
        hits_[pid] = std::move(node);
    }
    // An application that answers nothing within `delay`.
    void setUnresponsive(qint32 pid, std::chrono::milliseconds delay) {
        std::lock_guard lock(mutex_);
        delays_[pid] = delay;
    }
    void setTrusted(bool trusted) {
        std::lock_guard lock(mutex_);
        trusted_ = trusted;
    }

    QStringList log() const {
        std::lock_guard lock(mutex_);
        return log_;
    }
    std::optional<float> messagingTimeout() const {
        std::lock_guard lock(mutex_);
        return timeout_;
    }

    bool isTrusted() const override {
        std::lock_guard lock(mutex_);
        return trusted_;
    }
    // Grants trust at once, even after setTrusted(false).
    bool requestTrust() override {
        std::lock_guard lock(mutex_);
        trusted_ = true;
        return true;
    }
    // The first value wins: after 0.5 and then 2.0, messagingTimeout() still reports 0.5.
    void ensureMessagingTimeout(float seconds) override {
        std::lock_guard lock(mutex_);
        if (!timeout_) timeout_ = seconds;
    }
    // Logs the request before any delay, so one that goes unanswered is recorded too. The lock is
    // released for the sleep, or a slow application would block queries about the others.
    std::optional<AccessibilityElementRef> elementAtPosition(qint32 pid, QPointF) override {
        std::chrono::milliseconds delay{0};
        {
            std::lock_guard lock(mutex_);
            log_ << QStringLiteral("hit %1").arg(pid);
            if (auto it = delays_.find(pid); it != delays_.end()) delay = it->second;
        }
        // A positive delay ends without an answer even when a hit is set. Setting the delay back
        // to zero makes the application answer again.
        if (delay.count() > 0) {
            std::this_thread::sleep_for(delay);
            return std::nullopt;
        }
        std::lock_guard lock(mutex_);
        auto it = hits_.find(pid);
        // A null node set as the hit counts as no hit.
        if (it == hits_.end() || !it->second) return std::nullopt;
        return AccessibilityElementRef(it->second);
    }
    std::optional<qint32> processIdentifier(const AccessibilityElementRef& element) override {
        // The cast gives null for a null element or one of another type; it is then logged as "?"
        // and gets no answer.
        const auto* node = dynamic_cast<const Node*>(element.get());
        std::lock_guard lock(mutex_);
        log_ << QStringLiteral("pid %1").arg(node ? node->name : QStringLiteral("?"));
        return node ? node->pid : std::nullopt;
    }
    std::optional<QString> toolkitName(const AccessibilityElementRef& element) override {
        const auto* node = dynamic_cast<const Node*>(element.get());
        std::lock_guard lock(mutex_);
        log_ << QStringLiteral("toolkit %1").arg(node ? node->name : QStringLiteral("?"));
        return node ? node->toolkit : std::nullopt;
    }
    // The count is the stored number and is not derived from the attributes, so a test has to keep
    // the two in step.
    std::optional<int> childCount(const AccessibilityElementRef& element) override {
        const auto* node = dynamic_cast<const Node*>(element.get());
        std::lock_guard lock(mutex_);
        log_ << QStringLiteral("children %1").arg(node ? node->name : QStringLiteral("?"));
        return node ? node->childCount : std::nullopt;
    }
    std::optional<AccessibilityValue> attributeValue(const AccessibilityElementRef& element,
                                                     const QString& attribute) override {
        const auto* node = dynamic_cast<const Node*>(element.get());
        std::lock_guard lock(mutex_);
        // Both placeholders are filled in one call, so a "%2" inside a node's name stays as it is.
        // Attributes the node lacks are logged too.
        log_ << QStringLiteral("%1 %2").arg(node ? node->name : QStringLiteral("?"), attribute);
        if (!node) return std::nullopt;
        auto it = node->attributes.find(attribute);
        if (it == node->attributes.end()) return std::nullopt;
        return it->second;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::map<qint32, NodeRef> hits_;
    std::map<qint32, std::chrono::milliseconds> delays_;
    QStringList log_;
    bool trusted_ = true;
    std::optional<float> timeout_;
};

}  // namespace veltrana
