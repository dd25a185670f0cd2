#pragma once
// What a benchmark's fixture sets up so a page runs as in play and not on its failure path: the
// content the game's start-up registers (the page rows, and the wear, body, deco, brand-zone and
// room templates a dressed figure or a room is built from), and the platform's analytics set up
// as on a device that has them, and the sample content's tables loaded through the manager's own
// pass.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "analytics/AnalyticsReadiness.h"
#include "app/GameStartup.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "ui/WearTemplates.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/routine.h"
#include "openssl_reference.h"
#include "sample_tables.h"
#include "tables/TableManager.h"

namespace bench {

inline void RegisterGameContent() {
    GameStartup::RegisterTemplates();
    WearTemplates::Register();
    WearTemplates::Register("Templates/deco_templates");
    WearTemplates::Register("Templates/brandzone_templates");
    WearTemplates::Register("Templates/room_templates");
}

// After RegisterGameContent: its listeners register the platform manager's readiness, which a
// fixture without a platform manager would read as no service.
inline void AnalyticsReady() {
    AnalyticsReadiness::Register([] { return true; });
}

// The folder the sample tables are written to and the game's data is kept in while the program
// runs, removed when it ends.
class BenchDataFolder {
public:
    static const std::filesystem::path& Path() {
        static BenchDataFolder folder;
        return folder.path_;
    }

private:
    BenchDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runway-bench-data-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path path_;
};

// Declared after a fixture's engine, so it comes after it and goes before it: the game's data is
// kept in the program's folder (a new engine starts from the user's), and the settings the game
// changed are saved as the game saves them when the player leaves, rather than dropped with a
// warning when the engine goes.
struct SettingsSavedAtEnd {
    SettingsSavedAtEnd() { engine::DataFolder::Set(BenchDataFolder::Path()); }
    SettingsSavedAtEnd(const SettingsSavedAtEnd&) = delete;
    SettingsSavedAtEnd& operator=(const SettingsSavedAtEnd&) = delete;
    ~SettingsSavedAtEnd() {
        if (engine::Settings::Store().HasUnsavedChanges()) {
            engine::Settings::Save();
        }
    }
};

// Every table of the sample content written to `folder` as a download leaves it, each file's text
// as `shape(file, text)` makes it of the sample's, then loaded in English through the game's own
// table pass, a frame at a time; false when the pass did not complete.
template <class Shape>
bool LoadShapedTables(engine::Engine& engine, const std::filesystem::path& folder,
                      const Shape& shape) {
    // Set only when it differs: a move drops the settings not yet saved.
    if (engine::DataFolder::Get() != folder) {
        engine::DataFolder::Set(folder);
    }
    UseBenchKey();
    std::filesystem::create_directories(folder / "Table");
    for (const std::string_view group : TableManager::kGroupOrder) {
        for (const std::string& file : TableManager::RegisteredFiles(group)) {
            Utils::SaveStringFileWithEncript(
                (folder / "Table" / file).string(),
                shape(file, benchtables::ReadFile(benchtables::SamplePath(group, file))));
        }
    }
    GameManager::Instance().language = eLanguageType::EN;
    TableManager& tables = TableManager::Instance();
    tables.AddUsedClientTable();
    engine::RoutineHandle pass = tables.StartRoutine(tables.LoadTables());
    while (pass.IsRunning()) {
        engine.RunFrames(1);
    }
    return tables.isCompletedLoad;
}

// Every table of the sample content as it stands, in the program's data folder.
inline bool LoadSampleTables(engine::Engine& engine) {
    return LoadShapedTables(engine, BenchDataFolder::Path(),
                            [](const std::string&, std::string text) { return text; });
}

}  // namespace bench
