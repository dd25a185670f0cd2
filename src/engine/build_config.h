#pragma once
// The build's settings file (server addresses, the support address, key texts): one flat JSON
// object read once at start. Every reader passes the build's default, so a missing file or key
// simply means "the default". Values are never logged: some of them are secrets. Safe to call from
// any thread (background jobs read the local files' key).

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class BuildConfig {
public:
    // Replaces the loaded settings. A missing file loads nothing and is not an error; a damaged
    // one loads nothing and logs why. Returns whether a file was read.
    static bool Load(const std::filesystem::path& path);
    static void Set(std::string_view key, std::string value);
    static void Clear();

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static int GetInt(std::string_view key, int fallback);
};

}  // namespace engine
