/*
 * Holds three independent components that share only the small helpers at the top. The country
 * audit fills two maps from the wear tables, then starts one routine per country that compares
 * folder contents with those maps and only logs what is misplaced. The template rebuild
 * instantiates each name once to see whether it has children, then builds flattened trees over
 * several frames. The brand tool writes two lists on Start, while its move methods pick files
 * through the tables and stop at the first failure, leaving earlier moves in place.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/WearTemplateTools.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <boost/describe/enum_to_string.hpp>

#include "core/eCorvenaCountry.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTag = "WearTemplateTools";
// The maps keep insertion order, so audits start in this order. A wear whose country is not listed
// here enters neither map.
constexpr int kCountries[] = {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 980000};

// An empty part is found in every text, so a caller taking the part from a table must rule out
// empty values first, as MoveByWearTemplate does.
bool Has(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The files directly in `folder`, by name.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes logs, lists and the order of moves
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string CountryName(int code) {
    const char* name = boost::describe::enum_to_string(static_cast<eCorvenaCountry>(code), nullptr);
    // A code without an enumerator falls back to its digits, so 12345 would give the folder
    // Wear_12345.
    return name != nullptr ? name : std::to_string(code);
}

}  // namespace

// ---- the country audit ----

std::string WearPrefabGroupByCountry::GetCountryDir(int countryCode) {
    return "Wear_" + CountryName(countryCode);
}

void WearPrefabGroupByCountry::Start() { StartRoutine(WearGroupByCountry()); }

engine::Routine WearPrefabGroupByCountry::WearGroupByCountry() {
    for (const int country : kCountries) {
        // The subscript creates an empty list, so a country without wears still has its folder
        // audited. These keys also serve as the test for a known country below.
        countryPrefabs[country];
    }
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, ui] : tables.wearUIDataDic) {
        const auto wear = tables.wearDataDic.find(id);
        // A UI row without its wear, or a wear of no known country, names no folder.
        if (wear == tables.wearDataDic.end() || prefabNameCountryDic.contains(ui.wear_prefab) ||
            !countryPrefabs.contains(wear->second.country_id)) {
            continue;
        }
        // The first row to name a template decides its country. Later rows with the same name are
        // skipped above, so a name stands in one country's list only.
        prefabNameCountryDic[ui.wear_prefab] = wear->second.country_id;
        countryPrefabs[wear->second.country_id].push_back(ui.wear_prefab);
    }
    for (const auto& [country, names] : countryPrefabs) {
        // Started only after both maps are complete, because an audit looks up owners among the
        // names of all countries. The name list is passed by value, so the routine keeps its own
        // copy while it waits between frames.
        StartRoutine(WearAssetSort(country, names));
        engine::Log::Info(kTag, CountryName(country) + " is Start");
    }
    co_await engine::NextFrame{};
}

engine::Routine WearPrefabGroupByCountry::WearAssetSort(int countryCode,
                                                        std::vector<std::string> names) {
    const std::string folder = GetCountryDir(countryCode);
    for (const fs::path& file : FilesOf(assetFolder / folder)) {
        const std::string name = file.filename().string();
        if (file.extension() == ".meta") {
            continue;
        }
        // A file belongs here when its name contains a template name, which leaves room for
        // suffixes and extensions: coat_7_back.png is covered by coat_7.
        const bool inPlace = std::any_of(names.begin(), names.end(),
                                         [&name](const std::string& n) { return Has(name, n); });
        if (!inPlace) {
            // Searched only for files that do not fit here, this time over every country. No hit
            // means that no audited wear names the file, and temp_wear is then just the folder
            // suggested in the log line.
            const auto owner = std::find_if(
                prefabNameCountryDic.begin(), prefabNameCountryDic.end(),
                [&name](const auto& entry) { return Has(name, entry.first); });
            const std::string belongs =
                owner == prefabNameCountryDic.end() ? "temp_wear" : GetCountryDir(owner->second);
            engine::Log::Warning(kTag, (owner == prefabNameCountryDic.end()
                                            ? "NoData : " + name
                                            : std::string("WrongCountry")) +
                                           " (" + folder + "/" + name + " belongs in " + belongs +
                                           ")");
        }
        co_await engine::NextFrame{};
    }
    engine::Log::Info(kTag, CountryName(countryCode) + " is comp");
    // Equals the size of countryPrefabs once every audit is through; a missing folder yields no
    // files and still counts.
    ++finishedAudits;
}

// ---- the template rebuild ----

void WearPrefabFixTest::Start() {
    objArray = templateNames.empty() ? engine::Templates::Names() : templateNames;
    engine::Log::Info(kTag, "object Count : " + std::to_string(objArray.size()));
    for (const std::string& name : objArray) {
        // The filter also applies to names given in the settings: Wear_A/coat passes, while
        // Wear_coat without a slash is dropped.
        if (name.starts_with("Wear_") && Has(name, "/")) {
            prefabList.push_back(name);
        }
    }
    engine::Log::Info(kTag, "prefab Count : " + std::to_string(prefabList.size()));
    StartRoutine(CoPrefabSort());
}

engine::Routine WearPrefabFixTest::CoPrefabSort() {
    for (const std::string& name : prefabList) {
        // The child count is read from a live copy, which is destroyed once its name is sorted. A
        // name that cannot be instantiated lands in neither list.
        engine::GameObject* probe = engine::Templates::Instantiate(name);
        if (probe == nullptr) {
            continue;
        }
        (probe->ChildCount() == 0 ? nonChildPrefabList : haveChildPrefabList).push_back(name);
        engine::Destroy(probe);
    }
    co_await engine::NextFrame{};
    engine::Log::Info(kTag, "childPrefab Count : " + std::to_string(haveChildPrefabList.size()));
    engine::Log::Info(kTag, "nonChildPrefab Count : " + std::to_string(nonChildPrefabList.size()));
    // Awaited rather than merely started, so done turns true only after the last tree of this pass
    // is built.
    co_await CoHaveChildPrefabFix();
    done = true;
}

engine::Routine WearPrefabFixTest::CoHaveChildPrefabFix() {
    for (const std::string& name : haveChildPrefabList) {
        // Root and copy at the origin, so the layers' local places are their world places.
        engine::GameObject* root = engine::GameObject::Create(name);
        engine::GameObject* copy = engine::Templates::Instantiate(name, root);
        if (copy == nullptr) {
            continue;
        }
        copy->SetActive(true);
        engine::Log::Info(kTag, "childGo.name : " + copy->Name());
        engine::Log::Info(kTag, "childGo.transform.childCount : " +
                                    std::to_string(copy->ChildCount()));
        std::vector<engine::GameObject*> collected;
        // The children are gathered before any is moved, since SetParent changes the child list
        // being walked. The copy is added last so that the backward search below tests it first.
        for (size_t i = 0; i < copy->ChildCount(); ++i) {
            collected.push_back(copy->Child(i));
        }
        collected.push_back(copy);
        for (engine::GameObject* object : collected) {
            object->SetParent(root);
        }
        // Looks for one object without a texture, starting with the copy. A copy that is a bare
        // container is chosen; one that draws a texture stays as a layer, and the last child
        // without a texture, if there is one, is chosen instead.
        const auto plain = std::find_if(collected.rbegin(), collected.rend(), [](auto* object) {
            // The auto parameter makes the object's type dependent, so the template keyword is
            // needed for this call to parse.
            return object->template GetComponent<engine::Texture>() == nullptr;
        });
        if (plain != collected.rend()) {
            // The layers already hang on the root, so destroying the old container does not take
            // them with it.
            engine::Destroy(*plain);
        }
        rebuilt.push_back(root);
        co_await engine::NextFrame{};
    }
}

engine::Routine WearPrefabFixTest::CoNonChildPrefabFix() {
    for (const std::string& name : nonChildPrefabList) {
        engine::GameObject* root = engine::GameObject::Create(name);
        engine::Log::Info(kTag, root->Name());
        // Without children the copy is itself the only layer, so it stays directly under the root
        // and nothing needs moving up.
        if (engine::GameObject* copy = engine::Templates::Instantiate(name, root)) {
            copy->SetActive(true);
        }
        rebuilt.push_back(root);
        co_await engine::NextFrame{};
    }
}

// ---- the brand's files ----

bool WearEraser::WriteList(const std::string& name, const std::vector<std::string>& lines) {
    std::error_code ec;
    fs::create_directories(moveTextPath, ec);
    // Truncated: a shorter list never keeps an older list's tail.
    std::ofstream out(moveTextPath / name, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    // Closed before the test because buffered text may reach the disk only now, so a full disk
    // shows here. A folder that could not be created also ends up in this check, as a failed open.
    out.close();
    if (!out) {
        engine::Log::Error(kTag, "cannot write " + (moveTextPath / name).string());
        failed = true;
        return false;
    }
    return true;
}

void WearEraser::Start() {
    if (WearDataLissPrefabList()) {
        WearDataLissIconList();
    }
}

bool WearEraser::WearDataLissPrefabList() {
    std::vector<std::string> names;
    for (const fs::path& file : FilesOf(textureWearPath)) {
        const std::string name = file.filename().string();
        // The tests are case-sensitive and look anywhere in the name: brand_1.prefab is listed,
        // brand_1_UI.prefab and brand_1.prefab.meta are not.
        if (Has(name, targetName) && Has(name, "prefab") && !Has(name, "UI") &&
            !Has(name, "meta") && !Has(name, "ui")) {
            names.push_back(name);
        }
    }
    return WriteList("WearDataLissPrefabList.txt", names);
}

bool WearEraser::WearDataLissIconList() {
    std::vector<std::string> names;
    for (const fs::path& file : FilesOf(textureIconPath)) {
        const std::string name = file.filename().string();
        if (Has(name, targetName) && Has(name, "icon") && !Has(name, "meta")) {
            names.push_back(name);
        }
    }
    return WriteList("WearDataLissIconList.txt", names);
}

bool WearEraser::Move(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path target = folder / file.filename();
    // Checked first because a rename can silently replace an existing file.
    if (fs::exists(target, ec)) {
        engine::Log::Error(kTag, "not moved over " + target.string());
        failed = true;
        return false;
    }
    // A rename does not copy between file systems, so the holding folder must be on the same one
    // as the source; otherwise this reports an error.
    fs::rename(file, target, ec);
    if (ec) {
        engine::Log::Error(kTag, "cannot move " + file.string());
        failed = true;
        return false;
    }
    return true;
}

bool WearEraser::MoveByWearTemplate(const fs::path& from, const fs::path& to) {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, wear] : tables.wearDataDic) {
        if (wear.brand_id == targetBrandID) {
            // The list outlives the call, so moving templates and then icons adds the same ids
            // twice; repeats do not change which files match.
            targetWearIDList.push_back(id);
        }
    }
    for (const fs::path& file : FilesOf(from)) {
        const std::string name = file.filename().string();
        const auto match = std::find_if(
            targetWearIDList.begin(), targetWearIDList.end(), [&](int id) {
                const auto ui = tables.wearUIDataDic.find(id);
                // An empty template name would match every file in the folder. Because the match
                // is by substring, coat_7.png.meta moves along with coat_7.png.
                return ui != tables.wearUIDataDic.end() && !ui->second.wear_prefab.empty() &&
                       Has(name, ui->second.wear_prefab);
            });
        if (match != targetWearIDList.end() && !Move(file, to)) {
            return false;
        }
    }
    return true;
}

bool WearEraser::WearPrefabUIDataMove() {
    return MoveByWearTemplate(textureWearPath, moveWearPrefabPath);
}

bool WearEraser::WearIconUIDataMove() {
    // Icon files are also picked by the wear's template name, not by its icon field.
    return MoveByWearTemplate(textureIconPath, moveWearIconPath);
}

bool WearEraser::SetUIDataMove() {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, set] : tables.wearSetDataDic) {
        if (set.brand_id == targetBrandID) {
            targetSetIDList.push_back(id);
        }
    }
    for (const fs::path& file : FilesOf(textureIconPath)) {
        const std::string name = file.filename().string();
        const bool match = std::any_of(targetSetIDList.begin(), targetSetIDList.end(), [&](int id) {
            const auto ui = tables.wearSetUIDataDic.find(id);
            if (ui == tables.wearSetUIDataDic.end()) {
                return false;
            }
            // Set images are matched by whole name, unlike wears: an icon s_5 takes s_5.png and
            // s_5.png.meta but leaves s_5_big.png.
            const std::string icon = ui->second.set_icon + ".png";
            const std::string collection = ui->second.set_collection + ".png";
            return name == icon || name == collection || name == collection + ".meta" ||
                   name == icon + ".meta";
        });
        if (match && !Move(file, moveSetPath)) {
            return false;
        }
    }
    return true;
}

}  // namespace qatools

#endif
