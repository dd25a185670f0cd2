#include "engine/build_config.h"

#include <boost/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

}  // namespace

bool BuildConfig::Load(const std::filesystem::path& path) {
    Values().clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code ec;
    boost::json::value root = boost::json::parse(text.str(), ec);
    if (ec || !root.is_object()) {
        Log::Error("Config", "settings file " + path.string() + " is not a JSON object");
        return false;
    }
    for (const auto& [key, value] : root.as_object()) {
        if (value.is_string()) {
            Values()[std::string(key)] = std::string(value.as_string());
        } else if (!value.is_null()) {
            Values()[std::string(key)] = boost::json::serialize(value);
        }
    }
    return true;
}

void BuildConfig::Set(std::string_view key, std::string value) {
    Values()[std::string(key)] = std::move(value);
}

void BuildConfig::Clear() {
    Values().clear();
}

bool BuildConfig::Has(std::string_view key) {
    return Values().find(key) != Values().end();
}

std::string BuildConfig::GetString(std::string_view key, std::string_view fallback) {
    auto it = Values().find(key);
    return it != Values().end() ? it->second : std::string(fallback);
}

int BuildConfig::GetInt(std::string_view key, int fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) {
        return fallback;
    }
    try {
        size_t used = 0;
        const int value = std::stoi(it->second, &used);
        return used == it->second.size() ? value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace engine
