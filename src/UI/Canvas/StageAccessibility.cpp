/*
 * Presents the elements painted by the stage's layers to accessibility clients as children that
 * follow the real child widgets. The factory makes a StageAccessible for the stage widget, which
 * asks the stage for the current element list and for the interface registered under an element's
 * key. An element object holds just the stage and that key and looks the element up again for each
 * answer, so it follows the content and turns invalid once its key is gone. The stage owns the
 * registration, so interfaces are fetched through it and not created by the tree.
 */
#include "UI/Canvas/StageAccessibility.h"

#include "UI/Canvas/StepCanvasStage.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace veltrana {

namespace {

class StageElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    StageElementAccessible(StepCanvasStage* stage, QString key) : stage_(stage), key_(std::move(key)) {}

    bool isValid() const override { return current().has_value(); }
    // With no QObject behind it, the object isn't released along with one; the stage deletes it by
    // its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return stage_ && stage_->window() ? stage_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return stage_ ? QAccessible::queryAccessibleInterface(stage_) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        (void)index;
        return nullptr;
    }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        (void)child;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        (void)x;
        (void)y;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        const auto element = current();
        if (!element) return {};
        switch (t) {
            case QAccessible::Name:
                return element->name;
            case QAccessible::Description:
            case QAccessible::Help:
                return element->description;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text t, const QString& text) override {
        (void)t;
        (void)text;
    }
    QRect rect() const override {
        const auto element = current();
        if (!element || !stage_) return {};
        // The rectangle is rounded outwards, so 10.4 to 20.2 becomes 10 to 21, then moved from
        // stage to screen coordinates, which accessibility clients use.
        const QRect local = element->rect.toAlignedRect();
        return QRect(stage_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        const auto element = current();
        return element ? element->role : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const auto element = current();
        if (!element || !stage_ || !stage_->isVisible()) {
            s.invisible = true;
            return s;
        }
        // An element scrolled out of view, or one with an empty rectangle, leaves an empty
        // intersection and is reported as offscreen.
        const QRectF shown = element->rect & QRectF(stage_->visibleRegion().boundingRect());
        s.offscreen = shown.isEmpty();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        const auto element = current();
        if (element && element->press) return {pressAction()};
        return {};
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) return;
        const auto element = current();
        if (!element || !element->press) return;
        // As a click does, the press gives the stage the focus (a note
        // that opens its editor takes it on from there).
        stage_->setFocus(Qt::OtherFocusReason);
        // The element is a local copy, so its press stays callable even if running it removes the
        // element and makes the stage delete this object. Use no member after this call.
        element->press();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        (void)name;
        return {};
    }

private:
    // Builds the lists of all layers on each call, so a method that needs several fields fetches
    // the element once.
    std::optional<StageAccessibleElement> current() const {
        if (!stage_) return std::nullopt;
        return stage_->accessibleElement(key_);
    }

    // Becomes null when the stage is destroyed, which a client still holding this object may
    // outlive.
    QPointer<StepCanvasStage> stage_;
    QString key_;
};

class StageAccessible final : public QAccessibleWidget {
public:
    explicit StageAccessible(StepCanvasStage* stage) : QAccessibleWidget(stage) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(stage()->accessibleElements().size());
    }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const auto elements = stage()->accessibleElements();
        // With one child widget and three elements, index 2 is elements[1].
        const auto at = static_cast<std::size_t>(index - widgets);
        if (index < 0 || at >= elements.size()) return nullptr;
        return stage()->accessibleInterface(elements[at].key);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (auto* element = dynamic_cast<const StageElementAccessible*>(child)) {
            const auto elements = stage()->accessibleElements();
            // The element object is matched by its registered interface, not its key. Asking for
            // an interface that isn't registered yet creates it.
            for (std::size_t i = 0; i < elements.size(); ++i)
                if (stage()->accessibleInterface(elements[i].key) == element)
                    return QAccessibleWidget::childCount() + static_cast<int>(i);
            return -1;
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
        const QPointF local = stage()->mapFromGlobal(QPoint(x, y));
        const auto elements = stage()->accessibleElements();
        // The list runs from the bottom layer to the top one, so searching backwards lets the
        // topmost element win where two overlap.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (it->rect.contains(local)) return stage()->accessibleInterface(it->key);
        return nullptr;
    }

private:
    StepCanvasStage* stage() const { return static_cast<StepCanvasStage*>(widget()); }
};

QAccessibleInterface* stageAccessibility(const QString& className, QObject* object) {
    if (className == QLatin1String("veltrana::StepCanvasStage") && object && object->isWidgetType())
        return new StageAccessible(static_cast<StepCanvasStage*>(object));
    // Null tells Qt that this factory doesn't serve the object, so others are tried.
    return nullptr;
}

}  // namespace

void installStageAccessibility() {
    // The static initializer runs once, so constructing further stages installs no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(stageAccessibility);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* makeStageElementAccessible(StepCanvasStage* stage, const QString& key) {
    return new StageElementAccessible(stage, key);
}

}  // namespace veltrana
