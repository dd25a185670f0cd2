/*
 * Settings are kept as text in one process-wide map, filled from a JSON object or set one by one,
 * and turned into numbers only when read. A shared mutex guards the map: readers share it, writers
 * take it alone.
 */
#include "engine/build_config.h"

#include <boost/json.hpp>

#include <fstream>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

// Workers read the settings (the key of the local files) while the main thread may load them.
std::shared_mutex& Lock() {
    // Not recursive, so no method here may call another while holding it.
    static std::shared_mutex lock;
    return lock;
}

std::map<std::string, std::string, std::less<>>& Values() {
    // The transparent comparator lets find take a string_view without building a string.
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

}  // namespace

// A file that cannot be opened or parsed still empties the old settings. Parsing fills a local
// map, so readers wait only for the final move.
bool BuildConfig::Load(const std::filesystem::path& path) {
    std::map<std::string, std::string, std::less<>> loaded;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        boost::system::error_code ec;
        boost::json::value root = boost::json::parse(text.str(), ec);
        if (ec || !root.is_object()) {
            {
                // The inner scope releases the lock before the log call.
                std::unique_lock lock(Lock());
                Values().clear();
            }
            Log::Error("Config", "settings file " + path.string() + " is not a JSON object");
            return false;
        }
        for (const auto& [key, value] : root.as_object()) {
            // Strings are stored without quotes, other values as JSON text: 8080 becomes "8080". A
            // null is skipped, so Has reports false for it.
            if (value.is_string()) {
                loaded[std::string(key)] = std::string(value.as_string());
            } else if (!value.is_null()) {
                loaded[std::string(key)] = boost::json::serialize(value);
            }
        }
    }
    std::unique_lock lock(Lock());
    Values() = std::move(loaded);
    // Reading through rdbuf leaves the flags of `in` alone, so this tells whether the file opened.
    return static_cast<bool>(in);
}

void BuildConfig::Set(std::string_view key, std::string value) {
    std::unique_lock lock(Lock());
    Values()[std::string(key)] = std::move(value);
}

void BuildConfig::Clear() {
    std::unique_lock lock(Lock());
    Values().clear();
}

bool BuildConfig::Has(std::string_view key) {
    std::shared_lock lock(Lock());
    return Values().find(key) != Values().end();
}

std::string BuildConfig::GetString(std::string_view key, std::string_view fallback) {
    std::shared_lock lock(Lock());
    auto it = Values().find(key);
    return it != Values().end() ? it->second : std::string(fallback);
}

int BuildConfig::GetInt(std::string_view key, int fallback) {
    std::string text;
    {
        std::shared_lock lock(Lock());
        auto it = Values().find(key);
        if (it == Values().end()) {
            return fallback;
        }
        text = it->second;
    }
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        // The whole text must be a number: "12" gives 12, while "12px" uses 2 of 4 characters and
        // gives the fallback. Empty or out-of-range text throws and ends there too.
        return used == text.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace engine
