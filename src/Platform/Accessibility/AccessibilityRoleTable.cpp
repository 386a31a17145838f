#include <atspi/atspi.h>

#include "Platform/Accessibility/AccessibilityRoleTable.h"

#include <unordered_map>

namespace veltrana {

namespace {

struct Entry {
    const char* role;
    const char* subrole;  // nullptr: none
};

// The one table from AT-SPI roles to AX roles. Roles missing here have no AX
// counterpart and map to an empty role.
const std::unordered_map<int, Entry>& table() {
    static const std::unordered_map<int, Entry> entries = {
        // Buttons and menus
        {ATSPI_ROLE_PUSH_BUTTON, {"AXButton", nullptr}},
        {ATSPI_ROLE_PUSH_BUTTON_MENU, {"AXMenuButton", nullptr}},
        {ATSPI_ROLE_TOGGLE_BUTTON, {"AXCheckBox", "AXToggle"}},
        {ATSPI_ROLE_CHECK_BOX, {"AXCheckBox", nullptr}},
        {ATSPI_ROLE_RADIO_BUTTON, {"AXRadioButton", nullptr}},
        {ATSPI_ROLE_MENU_ITEM, {"AXMenuItem", nullptr}},
        {ATSPI_ROLE_CHECK_MENU_ITEM, {"AXMenuItem", nullptr}},
        {ATSPI_ROLE_RADIO_MENU_ITEM, {"AXMenuItem", nullptr}},
        {ATSPI_ROLE_TEAROFF_MENU_ITEM, {"AXMenuItem", nullptr}},
        {ATSPI_ROLE_MENU, {"AXMenu", nullptr}},
        {ATSPI_ROLE_POPUP_MENU, {"AXMenu", nullptr}},
        {ATSPI_ROLE_MENU_BAR, {"AXMenuBar", nullptr}},
        {ATSPI_ROLE_COMBO_BOX, {"AXPopUpButton", nullptr}},
        {ATSPI_ROLE_LINK, {"AXLink", nullptr}},
        {ATSPI_ROLE_PAGE_TAB, {"AXTab", nullptr}},
        {ATSPI_ROLE_PAGE_TAB_LIST, {"AXTabGroup", nullptr}},
        {ATSPI_ROLE_SLIDER, {"AXSlider", nullptr}},
        {ATSPI_ROLE_DIAL, {"AXSlider", nullptr}},
        {ATSPI_ROLE_SPIN_BUTTON, {"AXIncrementor", nullptr}},
        {ATSPI_ROLE_SCROLL_BAR, {"AXScrollBar", nullptr}},
        // Text
        {ATSPI_ROLE_TEXT, {"AXTextField", nullptr}},
        {ATSPI_ROLE_ENTRY, {"AXTextField", nullptr}},
        {ATSPI_ROLE_AUTOCOMPLETE, {"AXComboBox", nullptr}},
        {ATSPI_ROLE_PASSWORD_TEXT, {"AXTextField", "AXSecureTextField"}},
        {ATSPI_ROLE_TERMINAL, {"AXTextArea", nullptr}},
        {ATSPI_ROLE_DOCUMENT_TEXT, {"AXTextArea", nullptr}},
        {ATSPI_ROLE_LABEL, {"AXStaticText", nullptr}},
        {ATSPI_ROLE_STATIC, {"AXStaticText", nullptr}},
        {ATSPI_ROLE_CAPTION, {"AXStaticText", nullptr}},
        {ATSPI_ROLE_PARAGRAPH, {"AXStaticText", nullptr}},
        {ATSPI_ROLE_HEADING, {"AXHeading", nullptr}},
        // Images
        {ATSPI_ROLE_IMAGE, {"AXImage", nullptr}},
        {ATSPI_ROLE_ICON, {"AXImage", nullptr}},
        {ATSPI_ROLE_DESKTOP_ICON, {"AXImage", nullptr}},
        // Tables, lists, trees
        {ATSPI_ROLE_TABLE_CELL, {"AXCell", nullptr}},
        {ATSPI_ROLE_TABLE_ROW, {"AXRow", nullptr}},
        {ATSPI_ROLE_LIST_ITEM, {"AXRow", nullptr}},
        {ATSPI_ROLE_TREE_ITEM, {"AXRow", "AXOutlineRow"}},
        {ATSPI_ROLE_TABLE_COLUMN_HEADER, {"AXCell", nullptr}},
        {ATSPI_ROLE_COLUMN_HEADER, {"AXCell", nullptr}},
        {ATSPI_ROLE_TABLE_ROW_HEADER, {"AXCell", nullptr}},
        {ATSPI_ROLE_ROW_HEADER, {"AXCell", nullptr}},
        {ATSPI_ROLE_LIST, {"AXList", nullptr}},
        {ATSPI_ROLE_LIST_BOX, {"AXList", nullptr}},
        {ATSPI_ROLE_TABLE, {"AXTable", nullptr}},
        {ATSPI_ROLE_TREE_TABLE, {"AXOutline", nullptr}},
        {ATSPI_ROLE_TREE, {"AXOutline", nullptr}},
        // Containers and windows
        {ATSPI_ROLE_TOOL_BAR, {"AXToolbar", nullptr}},
        {ATSPI_ROLE_FRAME, {"AXWindow", "AXStandardWindow"}},
        {ATSPI_ROLE_WINDOW, {"AXWindow", nullptr}},
        {ATSPI_ROLE_DIALOG, {"AXWindow", "AXDialog"}},
        {ATSPI_ROLE_FILE_CHOOSER, {"AXWindow", "AXDialog"}},
        {ATSPI_ROLE_ALERT, {"AXWindow", "AXDialog"}},
        {ATSPI_ROLE_APPLICATION, {"AXApplication", nullptr}},
        {ATSPI_ROLE_PANEL, {"AXGroup", nullptr}},
        {ATSPI_ROLE_FILLER, {"AXGroup", nullptr}},
        {ATSPI_ROLE_GROUPING, {"AXGroup", nullptr}},
        {ATSPI_ROLE_SECTION, {"AXGroup", nullptr}},
        {ATSPI_ROLE_FORM, {"AXGroup", nullptr}},
        {ATSPI_ROLE_STATUS_BAR, {"AXGroup", nullptr}},
        {ATSPI_ROLE_SCROLL_PANE, {"AXScrollArea", nullptr}},
        {ATSPI_ROLE_VIEWPORT, {"AXScrollArea", nullptr}},
        {ATSPI_ROLE_SPLIT_PANE, {"AXSplitGroup", nullptr}},
        {ATSPI_ROLE_SEPARATOR, {"AXSplitter", nullptr}},
        {ATSPI_ROLE_PROGRESS_BAR, {"AXProgressIndicator", nullptr}},
        {ATSPI_ROLE_LEVEL_BAR, {"AXLevelIndicator", nullptr}},
        {ATSPI_ROLE_TOOL_TIP, {"AXHelpTag", nullptr}},
        {ATSPI_ROLE_DOCUMENT_WEB, {"AXWebArea", nullptr}},
        {ATSPI_ROLE_DOCUMENT_FRAME, {"AXWebArea", nullptr}},
    };
    return entries;
}

QString text(const char* value) {
    return value != nullptr ? QString::fromLatin1(value) : QString();
}

}  // namespace

bool AccessibilityRoleTable::needsParentRole(int atspiRole) {
    return atspiRole == ATSPI_ROLE_MENU || atspiRole == ATSPI_ROLE_MENU_ITEM ||
           atspiRole == ATSPI_ROLE_PUSH_BUTTON || atspiRole == ATSPI_ROLE_TOGGLE_BUTTON ||
           atspiRole == ATSPI_ROLE_PUSH_BUTTON_MENU;
}

bool AccessibilityRoleTable::needsState(int atspiRole) {
    return atspiRole == ATSPI_ROLE_TEXT || atspiRole == ATSPI_ROLE_ENTRY || atspiRole == ATSPI_ROLE_COMBO_BOX;
}

AccessibilityRoleTable::Names AccessibilityRoleTable::axRole(int atspiRole) {
    return axRole(atspiRole, Context{});
}

AccessibilityRoleTable::Names AccessibilityRoleTable::axRole(int atspiRole, const Context& context) {
    const auto& entries = table();
    const auto it = entries.find(atspiRole);
    if (it == entries.end()) return {};
    Names names{text(it->second.role), std::nullopt};
    if (it->second.subrole != nullptr) names.subrole = text(it->second.subrole);

    const bool inMenuBar = context.parentRole == ATSPI_ROLE_MENU_BAR;
    const bool inToolBar = context.parentRole == ATSPI_ROLE_TOOL_BAR;
    switch (atspiRole) {
        case ATSPI_ROLE_MENU:
        case ATSPI_ROLE_MENU_ITEM:
            if (inMenuBar) names = {QStringLiteral("AXMenuBarItem"), std::nullopt};
            break;
        case ATSPI_ROLE_PUSH_BUTTON:
        case ATSPI_ROLE_TOGGLE_BUTTON:
        case ATSPI_ROLE_PUSH_BUTTON_MENU:
            if (inToolBar) names = {QStringLiteral("AXToolbarButton"), std::nullopt};
            break;
        case ATSPI_ROLE_TEXT:
        case ATSPI_ROLE_ENTRY:
            if (context.multiLine) names.role = QStringLiteral("AXTextArea");
            break;
        case ATSPI_ROLE_COMBO_BOX:
            // An editable combo box takes typed text; a closed list is a pop-up button.
            if (context.editable) names.role = QStringLiteral("AXComboBox");
            break;
        default:
            break;
    }
    return names;
}

}  // namespace veltrana
