#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <variant>

namespace veltrana {

// One element of another application's accessibility tree. Opaque: only the
// AccessibilityService that handed it out can read it.
class AccessibilityElement {
public:
    virtual ~AccessibilityElement() = default;
};

using AccessibilityElementRef = std::shared_ptr<const AccessibilityElement>;

// What an attribute request answers. The alternative tells the value's type:
// a text, another element, a position, a size or a number.
using AccessibilityValue = std::variant<QString, AccessibilityElementRef, QPointF, QSizeF, double>;

// Attribute names, as the AX accessibility vocabulary spells them.
namespace AccessibilityAttribute {
inline const QString role = QStringLiteral("AXRole");
inline const QString subrole = QStringLiteral("AXSubrole");
inline const QString title = QStringLiteral("AXTitle");
inline const QString description = QStringLiteral("AXDescription");
inline const QString help = QStringLiteral("AXHelp");
inline const QString value = QStringLiteral("AXValue");
inline const QString parent = QStringLiteral("AXParent");
inline const QString window = QStringLiteral("AXWindow");
inline const QString position = QStringLiteral("AXPosition");
inline const QString size = QStringLiteral("AXSize");
}  // namespace AccessibilityAttribute

}  // namespace veltrana
