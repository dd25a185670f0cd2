#ifdef RUNWAY_QA_TOOLS

#include "qatools/ContentTables.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "tables/TableManager.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;

// Where a content folder keeps a registered table file.
fs::path TablePath(const fs::path& tables, std::string_view group, const std::string& file) {
    if (group == TableManager::NOTICE_TABLE) {
        return tables / "notice" / "EN" / "notice" / file;
    }
    const std::string archive =
        group == TableManager::LANGUAGE_TABLE ? "language_data" : std::string(group) + "_data";
    return tables / std::string(group) / archive / file;
}

}  // namespace

bool LoadContentTables(const fs::path& content, const fs::path& work, std::string* error) {
    const fs::path tables = content / "Tables";
    std::error_code ec;
    if (!fs::is_directory(tables, ec)) {
        *error = "no Tables folder in " + content.string();
        return false;
    }
    fs::create_directories(work / "Table", ec);
    if (ec || !engine::DataFolder::Set(work)) {
        *error = "cannot use " + work.string() + " as the data folder";
        return false;
    }
    int copied = 0;
    for (const std::string_view group : TableManager::kGroupOrder) {
        for (const std::string& file : TableManager::RegisteredFiles(group)) {
            const std::optional<std::string> text =
                engine::ReadWholeFile(TablePath(tables, group, file));
            if (!text) {
                continue;  // the loader logs the missing table and leaves it empty
            }
            Utils::SaveStringFileWithEncript((work / "Table" / file).string(), *text);
            ++copied;
        }
    }
    if (copied == 0) {
        *error = "no table file in " + tables.string();
        return false;
    }
    // The sample texts are the Korean ones.
    GameManager::Instance().language = eLanguageType::KR;
    TableManager& manager = TableManager::Instance();
    manager.AddUsedClientTable();
    engine::RoutineHandle load = manager.StartRoutine(manager.LoadTables());
    engine::Engine& engine = engine::Engine::Get();
    // The pass waits on the disk workers, so its end is a matter of time, not of frames: on a
    // busy machine a frame count runs out while a worker still reads.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (load.IsRunning() && std::chrono::steady_clock::now() < deadline) {
        engine.RunFrames(1);
        if (load.IsRunning()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    if (load.IsRunning() || !manager.isCompletedLoad) {
        *error = "the table load did not end";
        return false;
    }
    return true;
}

}  // namespace qatools

#endif
