#pragma once
// The key-value settings store: int, float and string values by key, kept with their type.
//
// Reading a key with a getter of another type than it was stored with gives the default, as the
// original platform does: a string "12" is not an int, an int 1 is not a float.
//
// Persistence: one JSON file that records each value's type. Save writes it atomically
// (WriteFileAtomically), so a crash mid-save leaves the previous file whole. Changes live in
// memory until Save; nothing is written implicitly.
//
// Loading happens once, in the constructor. A missing file is an empty store. A file that cannot
// be read back exactly (cut off, not JSON, a wrong shape, a value of the wrong type) is never
// half-used and never deleted: it is renamed aside to "<file>.damaged" (or "<file>.damaged-2",
// ... when that exists), an error is logged, and the store starts empty. A staging file left by
// a save that crashed before its rename is discarded: the main file is still the truth.
//
// Not thread-safe; the game uses it from the main thread.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

enum class SettingType { Int, Float, String };

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    const std::filesystem::path& Path() const { return path_; }

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    std::optional<SettingType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    size_t Size() const { return values_.size(); }

    // Writes every value to the file. False (with a logged error) when the file could not be
    // written; the values stay in memory and the old file stays as it was.
    bool Save();
    // The same write handed to the engine's disk writer (engine/disk_writer.h), for a save made
    // during play: the frame does not wait for the disk. A write that fails logs the same error
    // line, later, and leaves the old file; the values stay in memory either way.
    void SaveInBackground();
    bool HasUnsavedChanges() const { return dirty_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    std::string Text() const;
    // The text, with the folder it goes to made first.
    std::string TextInItsFolder() const;
    void SetAside(const std::string& reason);
    const Value* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

// The process-wide store that the game calls: "settings.json" in DataFolder::Get(). When the
// data folder changes, the next call opens the store of the new folder; unsaved changes of the
// previous one are dropped with a warning line. Main thread only.
class Settings {
public:
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) {
        Store().SetString(key, std::move(value));
    }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Store().GetString(key, std::move(defaultValue));
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
    static void SaveInBackground() { Store().SaveInBackground(); }

    static constexpr std::string_view kFileName = "settings.json";

    // The store for the current data folder, opened on first use. The reference stays valid until
    // the data folder changes or Close is called.
    static SettingsStore& Store();
    // Forgets the open store (dropping unsaved changes); the next call loads from disk again.
    static void Close();
};

}  // namespace engine
