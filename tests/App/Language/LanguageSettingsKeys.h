#pragma once

#include "App/AppState.h"
#include "Platform/Settings/SettingsStore.h"

#include <QString>

namespace veltrana::test {

// The settings the language and tour tests write and read.
inline const QString kLanguagesKey = QString::fromLatin1(kInterfaceLanguagesKey);
inline const QString kSeenTourKey = QString::fromLatin1(kHasSeenInteractiveTourKey);

}  // namespace veltrana::test
