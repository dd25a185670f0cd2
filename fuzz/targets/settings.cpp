// The settings store's file. A file the store accepts is taken whole: saved and read back it
// gives the same keys with the same types and values (a float to the bit), and the second save
// writes the same bytes as the first. A file it refuses is set aside, never used in part.

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <boost/json.hpp>

#include "engine/settings_store.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool SameValue(const engine::SettingsStore& a, const engine::SettingsStore& b,
               const std::string& key) {
    const std::optional<engine::SettingType> type = a.TypeOf(key);
    if (!type || b.TypeOf(key) != type) {
        return false;
    }
    switch (*type) {
        case engine::SettingType::Int:
            return a.GetInt(key) == b.GetInt(key);
        case engine::SettingType::Float:
            return std::bit_cast<std::uint32_t>(a.GetFloat(key)) ==
                   std::bit_cast<std::uint32_t>(b.GetFloat(key));
        case engine::SettingType::String:
            return a.GetString(key) == b.GetString(key);
    }
    return false;
}

// The keys the file names, read with a JSON parser of our own choosing.
std::vector<std::string> KeysOf(std::string_view file) {
    std::vector<std::string> keys;
    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(file, error);
    const boost::json::object* object = error ? nullptr : root.if_object();
    const boost::json::value* values = object != nullptr ? object->if_contains("values") : nullptr;
    if (values != nullptr && values->is_object()) {
        for (const auto& entry : values->get_object()) {
            keys.emplace_back(entry.key());
        }
    }
    return keys;
}

}  // namespace

void SetUpSettings() {
    SetUpWorld();
}

void OneSettings(Bytes input) {
    const std::filesystem::path folder = Folder() / "settings";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "settings.json";
    const std::string_view file = Text(input);
    WriteFile(path, file);

    const engine::SettingsStore first(path);
    const bool accepted = std::filesystem::exists(path);
    const bool setAside = std::filesystem::exists(folder / "settings.json.damaged");
    Require(accepted != setAside, "a file is either taken or set aside");
    if (!accepted) {
        Require(first.Size() == 0, "a refused file gives an empty store");
        Require(ReadFile(folder / "settings.json.damaged") == file,
                "a refused file is kept aside as it was");
        return;
    }
    const std::vector<std::string> keys = KeysOf(file);
    Require(first.Size() == keys.size(), "an accepted file gives every value it names");

    engine::SettingsStore saved(path);
    Require(saved.Save(), "an accepted store saves");
    const std::string once = ReadFile(path);
    engine::SettingsStore again(path);
    Require(std::filesystem::exists(path), "a saved file is accepted");
    Require(again.Size() == first.Size(), "a saved file holds as many values");
    for (const std::string& key : keys) {
        Require(SameValue(first, again, key), "a saved value reads back the same: " + key);
    }
    Require(again.Save(), "a read-back store saves");
    Require(ReadFile(path) == once, "saving what was read writes the same file");
}

}  // namespace fuzz
