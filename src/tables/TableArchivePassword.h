#pragma once
// The password of the table archives: one build setting shared by every archive of every group.
// The content host builds its archives with the same setting, so both sides read it here. The
// value is a secret of the build: it is never logged and never written into an error text.

#include <string>
#include <string_view>

#include "engine/build_config.h"

inline constexpr std::string_view kTableArchivePasswordKey = "table_archive_password";

// The build's value of the setting, or the build's default when the configuration has none.
inline std::string TableArchivePassword() {
    return engine::BuildConfig::GetString(kTableArchivePasswordKey, "qelvorn527");
}
