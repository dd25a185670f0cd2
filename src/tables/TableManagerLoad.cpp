// The loading pass, the local table file reader, the derived tables and the loaders of the
// tables complete so far (notices, constants, design, reform and workshop recipes).

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "engine/settings_store.h"
#include "tables/DT_Constants.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";
// A table text in an error line is cut to this many bytes: the whole of a large table would
// drown the log and says nothing more.
constexpr std::size_t kLoggedTextBytes = 512;

std::string LoggedText(const std::string& text) {
    if (text.size() <= kLoggedTextBytes) {
        return text;
    }
    return text.substr(0, kLoggedTextBytes) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

engine::Routine TableManager::LoadTables() {
    for (const std::string_view group : kGroupOrder) {
        const auto files = dicTableName.find(std::string(group));
        if (files == dicTableName.end()) {
            continue;
        }
        // A copy: the registry may be rebuilt while the pass is under way (a check run beside
        // it is a caller's fault, but must not invalidate this walk).
        const std::vector<std::string> names(files->second.begin(), files->second.end());
        for (const std::string& fileName : names) {
            engine::Routine loader = MakeLoader(fileName);
            if (!loader.Valid()) {
                engine::Log::Error(kTag, "no loader for " + fileName);
                continue;
            }
            co_await std::move(loader);
        }
    }
    InitReconstructedTable();
    HideLoginProgressBar();
    isCompletedLoad = true;
}

engine::Routine TableManager::LoadMinigameTable() {
    for (const char* fileName :
         {"reward_table.json", "download_reward.json", "brand_client.json"}) {
        co_await MakeLoader(fileName);
    }
}

void TableManager::InitReconstructedTable() {
    CreateUsingMakingWearDic();
}

void TableManager::CreateUsingMakingWearDic() {
    usingMakingWearDic.clear();
    const auto mark = [this](int wearId, eUsingMakingWear flag) {
        usingMakingWearDic.try_emplace(wearId, eUsingMakingWear::none).first.value() |= flag;
    };
    for (const auto& [designId, recipe] : wearCraftMaterialDic) {
        for (const int material :
             {recipe.material_wear_id_1, recipe.material_wear_id_2, recipe.material_wear_id_3}) {
            if (material > 0) {
                mark(material, eUsingMakingWear::craft);
            }
        }
    }
    for (const auto& [designWearId, recipe] : clothReformDataDic) {
        mark(recipe.wear_id, eUsingMakingWear::reform);
    }
    for (const auto& [designWearId, recipe] : jangWorkshopDataDic) {
        mark(recipe.wear_id, eUsingMakingWear::workshop);
    }
}

bool TableManager::ReadLocalTableText(const std::string& fileName, std::string& text) {
    text = Utils::ReadStringFileWithDecript("Table/" + fileName);
    if (text.empty()) {
        engine::Log::Error(kTag, fileName + " file is not exist or empty.");
        return false;
    }
    engine::Log::Debug(kTag, fileName);
    return true;
}

std::string TableManager::RecordTypeName(const std::type_info& type) {
    std::string name = monosingleton_detail::ReadableTypeName(type);
    // The records live in the domain structs TableManager derives from ("StoryTables::…").
    const std::size_t scope = name.find("Tables::");
    if (scope != std::string::npos && name.find("::") == scope + 6) {
        name.replace(0, scope + 8, "TableManager::");
    }
    return name;
}

void TableManager::LogUnreadableArray(const std::string& wrappedText, const std::string& typeName) {
    engine::Log::Error(kTag, "?? : " + LoggedText(wrappedText));
    engine::Log::Error(kTag, typeName);
}

void TableManager::LogNotARecord(const std::string& fileName, const std::string& typeName) {
    engine::Log::Error(kTag, fileName + " is not a record of " + typeName);
}

void TableManager::LogRepeatedKey(const std::string& fileName, std::int64_t key) {
    engine::Log::Error(kTag, fileName + " has same key : " + std::to_string(key));
}

engine::Routine TableManager::LoadWithoutRecords(std::string _fileName) {
    LoadLocalTableFile<BaseData>(_fileName);
    co_await engine::NextFrame{};
}

engine::Routine TableManager::WaitOneFrame() {
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_notice(std::string _fileName) {
    noticeDataList.clear();
    const bool firstLoad = engine::Settings::GetInt("NOTICEINIT", 1) == 1;
    for (NoticeData& notice : LoadLocalTableFile<NoticeData>(_fileName)) {
        if (firstLoad) {
            engine::Settings::SetInt("Notice" + std::to_string(notice.id), 1);
        }
        noticeDataList.push_back(std::move(notice));
    }
    engine::Settings::SetInt("NOTICEINIT", 0);
    std::stable_sort(
        noticeDataList.begin(), noticeDataList.end(),
        [](const NoticeData& a, const NoticeData& b) { return a.show_sequence < b.show_sequence; });
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_constlist(std::string _fileName) {
    DT_Constants constants;
    for (DT_Constants::Node& node : LoadLocalTableFile<DT_Constants::Node>(_fileName)) {
        constants.commons.push_back(std::move(node));
        co_await engine::NextFrame{};
    }
    constants.MappingToConstants();
    co_await engine::NextFrame{};
}
