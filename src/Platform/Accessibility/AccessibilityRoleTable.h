#pragma once

#include <QString>

#include <optional>

namespace veltrana {

// The AX role (and subrole) that stands for an AT-SPI role, with the few
// facts that refine it: a text object's line mode and editability, and the
// role of the parent (items of a menu bar, buttons of a tool bar).
class AccessibilityRoleTable {
public:
    struct Context {
        bool multiLine = false;
        bool editable = false;
        std::optional<int> parentRole;  // an AtspiRole value
    };
    struct Names {
        QString role;  // empty when the AT-SPI role has no counterpart
        std::optional<QString> subrole;

        friend bool operator==(const Names&, const Names&) = default;
    };

    // `atspiRole` is an AtspiRole value.
    static Names axRole(int atspiRole, const Context& context);
    static Names axRole(int atspiRole);

    // Whether the role's mapping depends on the parent's role, so callers
    // ask for the parent only then.
    static bool needsParentRole(int atspiRole);

    // Whether the role's mapping depends on the text state bits.
    static bool needsState(int atspiRole);
};

}  // namespace veltrana
