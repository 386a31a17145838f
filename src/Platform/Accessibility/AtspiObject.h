#pragma once

// GLib and libatspi before Qt: gio's headers use "signals" as a member name.
#include <atspi/atspi.h>

#include "Platform/Accessibility/GObjectRef.h"

#include <QRect>
#include <QString>

#include <optional>

// Reading one libatspi object: the small questions every part of the AT-SPI
// service asks. All of them run on the accessibility worker thread.
namespace veltrana::atspi {

// At most this many items of one menu are read.
inline constexpr int kMaxMenuItems = 256;

inline AtspiAccessible* asAccessible(const GObjectRef& ref) {
    return static_cast<AtspiAccessible*>(ref.object);
}

std::optional<AtspiRole> roleOf(AtspiAccessible* object);
GObjectRef parentOf(AtspiAccessible* object);
bool hasState(AtspiAccessible* object, AtspiStateType state);

// Takes a text libatspi handed out, with the error of its request; absent
// on an error or without a text. Frees both.
std::optional<QString> takeString(gchar* text, GError* error);

// The whole text of an object with the text interface.
std::optional<QString> textContents(AtspiAccessible* object);

// Extents as a rectangle on the screen (or in the window); absent for a
// hidden part or one without extents. Does not free `rect`.
std::optional<QRect> placedExtents(const AtspiRect* rect);

bool isMenuItem(std::optional<AtspiRole> role);
bool isMenuContainer(std::optional<AtspiRole> role);
bool isStaticText(AtspiRole role);

// Popups (menus, their windows) come before ordinary windows: they lie
// above them.
bool isPopup(AtspiAccessible* window);

// Whether the application's toolkit gives extents relative to the window
// even when asked for screen coordinates: GTK 4 does, as its windows do not
// know where they are on the screen.
bool reportsWindowCoordinates(AtspiAccessible* application);

}  // namespace veltrana::atspi
