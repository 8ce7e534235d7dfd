#pragma once

#include <QLatin1String>

// The per-user settings store: always opened fresh as QSettings(kSettingsOrg, kSettingsApp).
inline constexpr QLatin1String kSettingsOrg("Tovrane");
inline constexpr QLatin1String kSettingsApp("Forms");
