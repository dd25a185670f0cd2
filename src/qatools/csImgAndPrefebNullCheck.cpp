/*
 * Compares the wear tables with loadable resources, registered templates and content folders, and
 * writes the differences as text reports. The main check handles one wear per frame, collects
 * missing templates and icons in member lists, and destroys its own object once both reports are
 * written. The dated reports and the template report reuse those lists, so they show only what has
 * been gathered by then. A separate routine brings listed files back from the backup folder and
 * reports which entries were found. A report that cannot be written sets the failed flag.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/csImgAndPrefebNullCheck.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <random>
#include <system_error>
#include <unordered_set>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/templates.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTag = "csImgAndPrefebNullCheck";

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

const std::vector<std::string>& csImgAndPrefebNullCheck::WearTemplateFolders() {
    // Built once and returned by reference. Names carry no trailing slash, which NotFoundWearData
    // adds; a folder absent from this list is not searched there.
    static const std::vector<std::string> folders = {"Wear_Chn", "Wear_Hun", "Wear_Kor",
                                                     "Wear_Lab", "Wear_Tha", "Wear_Ukr",
                                                     "Wear_Usa"};
    return folders;
}

bool csImgAndPrefebNullCheck::WriteReport(const std::string& name,
                                          const std::vector<std::string>& lines) {
    const fs::path path = reportFolder / name;
    // Set before the write, so it names the last report attempted, even one that failed. The
    // report folder is not created here and must already exist.
    FILE_NAME = path.string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    // Closing flushes the buffered lines, so the test below also catches a write that fails at the
    // very end.
    out.close();
    if (!out) {
        engine::Log::Error(kTag, "cannot write " + path.string());
        failed = true;
        return false;
    }
    return true;
}

void csImgAndPrefebNullCheck::StartIconPrefabCheck() {
    StartRoutine(WearPrefabAndIconNullCheck());
}

engine::Routine csImgAndPrefebNullCheck::WearPrefabAndIconNullCheck() {
    const TableManager& tables = TableManager::Instance();
    dicWearUI = tables.wearUIDataDic;
    ResourceManager& resources = ResourceManager::Instance();
    for (const auto& [id, row] : dicWearUI) {
        const auto wear = tables.wearDataDic.find(id);
        // Without its wear a row has no country to load from, so it is logged and enters neither
        // list.
        if (wear == tables.wearDataDic.end()) {
            engine::Log::Debug(kTag, "WearId : " + std::to_string(id));
            continue;
        }
        const auto country = static_cast<eCorvenaCountry>(wear->second.country_id);
        if (!resources.LoadAssetWearObj(country, row.wear_prefab)) {
            // Id and name are added together, so equal positions in the two lists describe the
            // same wear. The icon test below runs regardless, and one wear can be reported for
            // both.
            nullPrefabID.push_back(id);
            nullPrefab.push_back(row.wear_prefab);
        }
        if (!resources.GetWearIconTexture(row.wear_icon)) {
            nullIconID.push_back(id);
            nullIcon.push_back(row.wear_icon);
        }
        co_await engine::NextFrame{};
    }
    const auto idsThenNames = [](const std::vector<int>& ids,
                                 const std::vector<std::string>& names) {
        std::vector<std::string> lines;
        // All ids come first, then all names in the same order. With 101 and 205 missing, lines
        // one and two are the ids and lines three and four their names.
        for (const int id : ids) {
            lines.push_back(std::to_string(id));
        }
        lines.insert(lines.end(), names.begin(), names.end());
        return lines;
    };
    // A failed icon report skips the template report, and the early return keeps the object and
    // its lists alive.
    if (!WriteReport("nullIcon.txt", idsThenNames(nullIconID, nullIcon)) ||
        !WriteReport("nullPrefab.txt", idsThenNames(nullPrefabID, nullPrefab))) {
        co_return;
    }
    engine::Log::Info(kTag, "CheckComp");
    engine::Destroy(Owner());
}

bool csImgAndPrefebNullCheck::MoveToFallback(const fs::path& file) {
    static std::mt19937 random(std::random_device{}());
    std::error_code ec;
    fs::create_directories(fallbackFolder, ec);
    const std::string name = file.filename().string();
    // A random number in front, as a developer expects, but never over a file already there:
    // the next free number is taken, and past 99 a counter is added.
    const int first = static_cast<int>(random() % 100);
    // With 97 drawn, coat.png is tried as 97coat.png, 98coat.png, 99coat.png, 0coat.png and so on
    // through all hundred numbers, then as 97_100coat.png. After 10000 taken names the move is
    // given up.
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const std::string prefix = attempt < 100 ? std::to_string((first + attempt) % 100)
                                                 : std::to_string(first) + "_" +
                                                       std::to_string(attempt);
        const fs::path target = fallbackFolder / (prefix + name);
        if (fs::exists(target, ec)) {
            continue;
        }
        fs::rename(file, target, ec);
        // A failed rename is final; no other number is tried, and the caller decides what follows.
        return !ec;
    }
    return false;
}

engine::Routine csImgAndPrefebNullCheck::NullCheck() {
    const std::vector<fs::path> backup = FilesOf(backupFolder);
    for (const std::string& entry : noBackupFile) {
        for (const fs::path& file : backup) {
            std::error_code ec;
            // An entry matches any file name containing it, so one entry can bring back several
            // files.
            if (file.filename().string().find(entry) == std::string::npos ||
                !fs::exists(file, ec)) {
                continue;  // a file an earlier entry moved has gone
            }
            const fs::path target = textureFolder / file.filename();
            // A free name in the texture folder is used directly. If the name is taken or the
            // rename fails, the file goes to the fallback folder; if that fails too, the routine
            // ends without writing its reports.
            bool moved = !fs::exists(target, ec);
            if (moved) {
                fs::rename(file, target, ec);
                moved = !ec;
            }
            if (!moved && !MoveToFallback(file)) {
                engine::Log::Error(kTag, "cannot move " + file.string());
                failed = true;
                co_return;
            }
            // An entry counts as moved wherever its file landed, and is recorded once however many
            // files it matched.
            if (!Contains(movePrefabFile, entry)) {
                movePrefabFile.push_back(entry);
            }
        }
        co_await engine::NextFrame{};
    }
    // Done after the loop, since erasing from the list while it is being walked would invalidate
    // the iteration.
    std::erase_if(noBackupFile,
                  [this](const std::string& entry) { return Contains(movePrefabFile, entry); });
    if (!WriteReport("MoveFile.txt", movePrefabFile) ||
        !WriteReport("BackUpFileEmpty.txt", noBackupFile)) {
        co_return;
    }
    engine::Log::Warning(kTag, "IsDone");
    co_await engine::NextFrame{};
}

engine::Routine csImgAndPrefebNullCheck::WearNameLoadAndIconPrefabNullCheck() {
    std::ifstream names(reportFolder / "wearname.txt");
    if (!names) {
        engine::Log::Error(kTag, "cannot read " + (reportFolder / "wearname.txt").string());
        failed = true;
        co_return;
    }
    for (std::string line; std::getline(names, line);) {
    }
    co_await engine::NextFrame{};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Months count from zero, hence the added one: the fifth day of the third month gives 3_5. The
    // year is not included, so the same day in another year overwrites the file.
    const std::string date = std::to_string(local.tm_mon + 1) + "_" + std::to_string(local.tm_mday);
    if (WriteReport("nullIcon_" + date + ".txt", nullIcon)) {
        WriteReport("nullPrefab_" + date + ".txt", nullPrefab);
    }
}

engine::Routine csImgAndPrefebNullCheck::NotFoundWearData() {
    std::vector<std::string> templates;
    const std::vector<std::string> registered = engine::Templates::Names();
    for (const std::string& folder : WearTemplateFolders()) {
        const std::string prefix = folder + "/";
        for (const std::string& name : registered) {
            // For the prefix Wear_Kor/, Wear_Kor/coat_7 is kept as coat_7, while
            // Wear_Kor/coat_7_UI and Wear_Kor/sub/coat_7 are left out. The slash search starts
            // behind the prefix so that the folder's own slash does not count.
            if (name.starts_with(prefix) && !name.ends_with("_UI") &&
                name.find('/', prefix.size()) == std::string::npos) {
                templates.push_back(name.substr(prefix.size()));
            }
        }
    }
    std::unordered_set<std::string> named;
    for (const auto& [id, row] : TableManager::Instance().wearUIDataDic) {
        named.insert(row.wear_prefab);
    }
    std::vector<std::string> missing;
    for (const std::string& name : templates) {
        // This direction finds templates that no table row names; rows whose template fails to
        // load are the main check's concern.
        if (!named.contains(name)) {
            missing.push_back(name);
        }
    }
    // The second section repeats the main check's missing icons, so one file shows both sides.
    missing.insert(missing.end(), nullIcon.begin(), nullIcon.end());
    if (!WriteReport("DataMissMatch.txt", missing)) {
        co_return;
    }
    engine::Log::Info(kTag, "CheckComp");
    co_await engine::NextFrame{};
}

void csImgAndPrefebNullCheck::IconMissMatch() {
    std::unordered_set<std::string> pictures;
    for (const fs::path& file : FilesOf(iconFolder)) {
        // The stem drops the extension, so coat_7.png answers for the icon coat_7. The extension
        // test is case-sensitive and also keeps out coat_7.png.meta.
        if (file.extension() == ".png") {
            pictures.insert(file.stem().string());
        }
    }
    std::vector<std::string> missing;
    for (const auto& [id, row] : TableManager::Instance().wearUIDataDic) {
        if (!pictures.contains(row.wear_icon)) {
            // One line per row, so an icon shared by two wears is listed twice. An unreadable icon
            // folder leaves the set empty and lists every row.
            missing.push_back(row.wear_icon);
        }
    }
    WriteReport("IconMissMatch.txt", missing);
}

}  // namespace qatools

#endif
