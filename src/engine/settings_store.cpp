/*
 * Keeps typed settings in memory and carries them to and from a JSON file. Loading runs in the
 * constructor and is all or nothing: a file that fails a check is moved aside and the store starts
 * empty. Setters and deletes change the map and raise a dirty flag, and the two saves turn the map
 * into text and clear the flag, one writing before it returns, the other queueing the write. The
 * last part keeps one store open for the current data folder and replaces it when the folder's
 * path changes.
 */
#include "engine/settings_store.h"

#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Settings";
// Load accepts exactly this number, so raising it without teaching Load the older layout sets
// every existing file aside.
constexpr int kFormatVersion = 1;

// JSON has no spelling for these, so a non-finite float is written as text.
constexpr std::string_view kNaN = "nan";
constexpr std::string_view kInfinity = "inf";
constexpr std::string_view kMinusInfinity = "-inf";

boost::json::value FloatToJson(float value) {
    if (std::isnan(value)) {
        return boost::json::string(kNaN);
    }
    if (std::isinf(value)) {
        return boost::json::string(value > 0 ? kInfinity : kMinusInfinity);
    }
    // float to double is exact, and the writer's shortest round-trip form brings it back exactly.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const boost::json::value& value) {
    if (value.is_double()) {
        // The reader may land a last-place step off the written double, which still rounds to
        // the same float; only beyond the float range's rounding edge is it not a float.
        const double d = value.get_double();
        // The largest float is 2^128 - 2^104, and the added term is 2^(128 - 25) = 2^103, half a
        // step at that size. Doubles below the sum still round to a finite float.
        const double edge = static_cast<double>(std::numeric_limits<float>::max()) +
                            std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 25);
        // Written as a negated "less than" so that a NaN, which compares false, is refused too.
        if (!(std::fabs(d) < edge)) {
            return std::nullopt;
        }
        return static_cast<float>(d);
    }
    // A number without fraction or exponent, such as 3, parses as an integer and is accepted. One
    // too large for int64 parses as unsigned and falls through to the refusal at the end.
    if (value.is_int64()) {
        return static_cast<float>(value.get_int64());
    }
    if (value.is_string()) {
        const boost::json::string& text = value.get_string();
        if (text == kNaN) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == kInfinity) {
            return std::numeric_limits<float>::infinity();
        }
        if (text == kMinusInfinity) {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

struct Entry {
    std::string_view type;
    boost::json::value value;
};

// Tries ".damaged", then ".damaged-2", ".damaged-3" and so on, so copies kept from earlier
// failures are not overwritten. If the existence check itself fails it reads as false, which ends
// the search with that name.
std::filesystem::path FreeAsidePath(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) {
            return aside;
        }
    }
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : path_(std::move(file)) {
    Load();
}

void SettingsStore::Load() {
    // A save still on its way to the disk is the file's content, and its staging file is no
    // crash's leftover.
    DiskWriter::Settle(path_);
    std::error_code ec;
    const std::filesystem::path staging = AtomicWriteStagingPath(path_);
    if (std::filesystem::is_regular_file(staging, ec)) {
        Log::Warning(kTag, "discarding an unfinished save '" + staging.string() + "'");
        std::filesystem::remove(staging, ec);
    }
    // A file that does not exist yet is no damage: the store stays empty and nothing is set aside.
    if (!std::filesystem::exists(path_, ec)) {
        return;
    }
    const std::optional<std::string> text = ReadWholeFile(path_);
    if (!text) {
        SetAside("cannot be read");
        return;
    }
    boost::json::error_code parseError;
    const boost::json::value root = boost::json::parse(*text, parseError);
    if (parseError) {
        SetAside("not JSON: " + parseError.message());
        return;
    }
    const boost::json::object* object = root.if_object();
    if (!object) {
        SetAside("not a JSON object");
        return;
    }
    const boost::json::value* version = object->if_contains("version");
    if (!version || !version->is_int64() || version->get_int64() != kFormatVersion) {
        SetAside("unknown format version");
        return;
    }
    const boost::json::value* values = object->if_contains("values");
    if (!values || !values->is_object()) {
        SetAside("no values object");
        return;
    }
    // Entries gather in a local map that replaces values_ after the last one has passed, so a bad
    // entry halfway through leaves no partial settings behind.
    std::map<std::string, Value, std::less<>> loaded;
    for (const auto& [key, item] : values->get_object()) {
        const std::string where = "value '" + std::string(key) + "'";
        const boost::json::object* entry = item.if_object();
        // An item that is not an object leaves both pointers null and fails the same check as one
        // with a missing field.
        const boost::json::value* type = entry ? entry->if_contains("type") : nullptr;
        const boost::json::value* value = entry ? entry->if_contains("value") : nullptr;
        if (!type || !type->is_string() || !value) {
            SetAside(where + " is malformed");
            return;
        }
        const boost::json::string& typeName = type->get_string();
        if (typeName == "int") {
            // The range is checked on the 64-bit value before the narrowing cast: 3000000000 is
            // refused rather than wrapped. A number written as 3.0 is a double and is refused as
            // well.
            if (!value->is_int64() || value->get_int64() < std::numeric_limits<int>::min() ||
                value->get_int64() > std::numeric_limits<int>::max()) {
                SetAside(where + " is not a 32-bit int");
                return;
            }
            loaded.emplace(std::string(key), static_cast<int>(value->get_int64()));
        } else if (typeName == "float") {
            const std::optional<float> f = FloatFromJson(*value);
            if (!f) {
                SetAside(where + " is not a float");
                return;
            }
            loaded.emplace(std::string(key), *f);
        } else if (typeName == "string") {
            if (!value->is_string()) {
                SetAside(where + " is not a string");
                return;
            }
            loaded.emplace(std::string(key), std::string(value->get_string()));
        } else {
            // Skipping just this entry would lose it at the next save, since Text writes what the
            // map holds.
            SetAside(where + " has an unknown type");
            return;
        }
    }
    values_ = std::move(loaded);
}

// Empties the store and renames the file to a free name beside it, so a later save does not
// replace the damaged content. If the rename fails the file stays at path_, where the next save
// will write. Load returns right after each call, so nothing is read into the store afterwards.
void SettingsStore::SetAside(const std::string& reason) {
    values_.clear();
    const std::filesystem::path aside = FreeAsidePath(path_);
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Log::Error(kTag, "settings file '" + path_.string() + "' is damaged (" + reason +
                             ") and could not be moved aside: " + ec.message() +
                             "; starting with no settings");
        return;
    }
    Log::Error(kTag, "settings file '" + path_.string() + "' is damaged (" + reason +
                         "); kept as '" + aside.string() + "', starting with no settings");
}

// The result points into the map, whose nodes keep their address: it holds until the key is erased
// or the map is cleared, and a Put on the same key changes the value behind it.
const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Replaces the whole value, type included, so a float put on a key that held an int makes it a
// float setting. The store becomes dirty even when the new value equals the old one.
void SettingsStore::Put(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

// A key holding another type counts as absent and nothing is converted: a stored float 2.0 read
// here gives defaultValue. The float and string getters follow the same rule.
int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string defaultValue) const {
    const Value* value = Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : defaultValue;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<SettingType> SettingsStore::TypeOf(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) {
        return std::nullopt;
    }
    // The alternatives follow the order of SettingType.
    static_assert(std::is_same_v<std::variant_alternative_t<0, Value>, int> &&
                  std::is_same_v<std::variant_alternative_t<1, Value>, float> &&
                  std::is_same_v<std::variant_alternative_t<2, Value>, std::string>);
    return static_cast<SettingType>(value->index());
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key changes nothing, so it does not mark the store dirty.
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void SettingsStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

// Builds the layout that Load checks, so the two must change together. A key "lives" holding the
// int 3 becomes {"version":1,"values":{"lives":{"type":"int","value":3}}} and a newline.
std::string SettingsStore::Text() const {
    boost::json::object values;
    // The map is walked in key order, so equal settings give equal text whatever order they were
    // set in.
    for (const auto& [key, value] : values_) {
        boost::json::object entry;
        switch (value.index()) {
            case 0:
                entry["type"] = "int";
                entry["value"] = std::get<int>(value);
                break;
            case 1:
                entry["type"] = "float";
                entry["value"] = FloatToJson(std::get<float>(value));
                break;
            // Stands for the string alternative; a fourth type in Value needs its own case, or
            // std::get would throw here.
            default:
                entry["type"] = "string";
                entry["value"] = std::get<std::string>(value);
                break;
        }
        values.emplace(key, std::move(entry));
    }
    boost::json::object root;
    root["version"] = kFormatVersion;
    root["values"] = std::move(values);
    std::string text = boost::json::serialize(root);
    text += '\n';
    return text;
}

std::string SettingsStore::TextInItsFolder() const {
    std::error_code ec;
    if (path_.has_parent_path()) {
        // The error is not examined here: if the folder is still missing, the write that follows
        // fails and reports it.
        std::filesystem::create_directories(path_.parent_path(), ec);
    }
    return Text();
}

bool SettingsStore::Save() {
    // A background save queued earlier holds an older text: landing after this one it would
    // put back what this save replaces (a new account's id, written the moment it is known).
    DiskWriter::Settle(path_);
    const std::string text = TextInItsFolder();
    std::string error;
    // On failure dirty_ keeps its value, so the changes still count as unsaved and the caller can
    // try again.
    if (!WriteFileAtomically(path_, text, &error)) {
        Log::Error(kTag, "cannot save settings to '" + path_.string() + "': " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

// The text is built now, on the calling thread, so a setting changed after this call is not part
// of the write and marks the store dirty again. Both callbacks own copies of what they use and do
// not touch the store, which may be gone by the time they run. The cleared flag therefore means
// handed to the writer, not yet on disk.
void SettingsStore::SaveInBackground() {
    DiskWriter::Queue(
        path_, [text = TextInItsFolder()]() mutable { return std::move(text); },
        [path = path_](const std::string& error) {
            Log::Error(kTag, "cannot save settings to '" + path.string() + "': " + error);
        });
    dirty_ = false;
}

namespace {

// Created on first use and shared by Store and Close; null means that no store is open.
std::unique_ptr<SettingsStore>& OpenStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// Discards unsaved changes with a warning instead of writing them, so callers who want them kept
// must save first. With no store open it does nothing.
void DropOpenStore() {
    std::unique_ptr<SettingsStore>& store = OpenStore();
    if (store && store->HasUnsavedChanges()) {
        Log::Warning(kTag, "dropping unsaved settings of '" + store->Path().string() + "'");
    }
    store.reset();
}

// The folder generation the open store was checked against: while it holds, the store's path is
// still right and the lookup skips building one (a hot path: new marks read the store per cell).
std::uint64_t& OpenStoreGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

// The reference lasts until Close, or until a later call finds a different folder path and
// replaces the store, so fetch it again rather than keep it.
SettingsStore& Settings::Store() {
    std::unique_ptr<SettingsStore>& store = OpenStore();
    std::uint64_t& checked = OpenStoreGeneration();
    if (store && checked == DataFolder::Generation()) {
        return *store;
    }
    // Read before Get: a folder change in between then only costs one more check next time.
    const std::uint64_t generation = DataFolder::Generation();
    std::filesystem::path path = DataFolder::Get() / kFileName;
    // A new generation with an unchanged path keeps the open store along with its unsaved changes.
    if (!store || store->Path() != path) {
        DropOpenStore();
        store = std::make_unique<SettingsStore>(std::move(path));
    }
    // Recorded last: if finding the folder or opening the store throws, the next call goes through
    // the check again.
    checked = generation;
    return *store;
}

void Settings::Close() {
    // The recorded generation stays; the null store alone makes the next Store call open and read
    // the file again.
    DropOpenStore();
}

}  // namespace engine
