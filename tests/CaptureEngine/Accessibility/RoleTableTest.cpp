#include <atspi/atspi.h>

#include "Platform/Accessibility/AccessibilityRoleTable.h"

#include <gtest/gtest.h>

namespace veltrana {
namespace {

using Names = AccessibilityRoleTable::Names;
using Context = AccessibilityRoleTable::Context;

TEST(AccessibilityRoleTable, MapsTheRolesTheStepTextsName) {
    struct Case {
        int atspi;
        Context context;
        QString role;
        std::optional<QString> subrole;
    };
    const Case cases[] = {
        {ATSPI_ROLE_PUSH_BUTTON, {}, "AXButton", std::nullopt},
        {ATSPI_ROLE_PUSH_BUTTON, {false, false, ATSPI_ROLE_TOOL_BAR}, "AXToolbarButton", std::nullopt},
        {ATSPI_ROLE_PUSH_BUTTON, {false, false, ATSPI_ROLE_PANEL}, "AXButton", std::nullopt},
        {ATSPI_ROLE_MENU_ITEM, {}, "AXMenuItem", std::nullopt},
        {ATSPI_ROLE_CHECK_MENU_ITEM, {}, "AXMenuItem", std::nullopt},
        {ATSPI_ROLE_MENU_ITEM, {false, false, ATSPI_ROLE_MENU_BAR}, "AXMenuBarItem", std::nullopt},
        {ATSPI_ROLE_MENU, {false, false, ATSPI_ROLE_MENU_BAR}, "AXMenuBarItem", std::nullopt},
        {ATSPI_ROLE_CHECK_BOX, {}, "AXCheckBox", std::nullopt},
        {ATSPI_ROLE_RADIO_BUTTON, {}, "AXRadioButton", std::nullopt},
        {ATSPI_ROLE_COMBO_BOX, {}, "AXPopUpButton", std::nullopt},
        {ATSPI_ROLE_COMBO_BOX, {false, true, std::nullopt}, "AXComboBox", std::nullopt},
        {ATSPI_ROLE_ENTRY, {}, "AXTextField", std::nullopt},
        {ATSPI_ROLE_TEXT, {true, true, std::nullopt}, "AXTextArea", std::nullopt},
        {ATSPI_ROLE_PASSWORD_TEXT, {}, "AXTextField", QString("AXSecureTextField")},
        {ATSPI_ROLE_LINK, {}, "AXLink", std::nullopt},
        {ATSPI_ROLE_PAGE_TAB, {}, "AXTab", std::nullopt},
        {ATSPI_ROLE_SLIDER, {}, "AXSlider", std::nullopt},
        {ATSPI_ROLE_LABEL, {}, "AXStaticText", std::nullopt},
        {ATSPI_ROLE_STATIC, {}, "AXStaticText", std::nullopt},
        {ATSPI_ROLE_IMAGE, {}, "AXImage", std::nullopt},
        {ATSPI_ROLE_TABLE_CELL, {}, "AXCell", std::nullopt},
        {ATSPI_ROLE_TABLE_ROW, {}, "AXRow", std::nullopt},
        {ATSPI_ROLE_LIST_ITEM, {}, "AXRow", std::nullopt},
        {ATSPI_ROLE_LIST, {}, "AXList", std::nullopt},
        {ATSPI_ROLE_TOOL_BAR, {}, "AXToolbar", std::nullopt},
        {ATSPI_ROLE_FRAME, {}, "AXWindow", QString("AXStandardWindow")},
        {ATSPI_ROLE_DIALOG, {}, "AXWindow", QString("AXDialog")},
        {ATSPI_ROLE_INVALID, {}, "", std::nullopt},
        {ATSPI_ROLE_LAST_DEFINED + 5, {}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccessibilityRoleTable::axRole(c.atspi, c.context), (Names{c.role, c.subrole}))
            << atspi_role_get_name(static_cast<AtspiRole>(c.atspi < ATSPI_ROLE_LAST_DEFINED ? c.atspi : 0));
    }
}

// The AT-SPI service asks for the parent's role and the state bits only when
// the table says they matter: every role whose mapping changes with them
// must say so.
TEST(AccessibilityRoleTable, DeclaresEveryContextItDependsOn) {
    for (int role = 0; role < ATSPI_ROLE_LAST_DEFINED; ++role) {
        const Names plain = AccessibilityRoleTable::axRole(role);
        for (int parent : {ATSPI_ROLE_MENU_BAR, ATSPI_ROLE_TOOL_BAR}) {
            if (AccessibilityRoleTable::axRole(role, Context{false, false, parent}) != plain) {
                EXPECT_TRUE(AccessibilityRoleTable::needsParentRole(role)) << role;
            }
        }
        for (const Context state : {Context{true, false, std::nullopt}, Context{false, true, std::nullopt}}) {
            if (AccessibilityRoleTable::axRole(role, state) != plain) {
                EXPECT_TRUE(AccessibilityRoleTable::needsState(role)) << role;
            }
        }
    }
}

}  // namespace
}  // namespace veltrana
