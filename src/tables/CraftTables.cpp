// The loaders of the crafting, design and theatre tables, the record operations that price a
// craft and the design lookup.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableLoading.h"
#include "tables/TableManager.h"
#include "tables/TempleGirlBuff.h"
#include "tables/eFriendBuff.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// The currency of a craft price: 1 and 2 are fixed, every other number falls back to the
// record's own currency with an error line naming the record.
eWealthType CostWealthType(int costType, eWealthType fallback, std::string_view message) {
    switch (costType) {
        case 1:
            return eWealthType::total_sapphire;
        case 2:
            return eWealthType::coin;
        default:
            engine::Log::Error(kTag, std::string(message) + std::to_string(costType));
            return fallback;
    }
}

// `cost` times the temple girls' multiplier of `buff`, in single precision, rounded down; the
// cost itself when no girl changes it.
int BuffedPrice(int cost, eFriendBuff buff) {
    const float multiplier = TempleGirlBuff::Get(static_cast<int>(buff));
    if (std::fabs(multiplier - 1.0f) < std::numeric_limits<float>::denorm_min()) {
        return cost;
    }
    const float price = multiplier * static_cast<float>(cost);
    return static_cast<int>(std::floor(price));
}

}  // namespace

// ---- record operations ----

eWealthType CraftTables::WearCraftMaterialTableData::GetWealthType() const {
    return CostWealthType(cost_type, eWealthType::inapp_sapphire,
                          "WearCraftMaterialTableData has Wrong cost_type value : ");
}

int CraftTables::WearCraftMaterialTableData::GetPrice() const {
    return BuffedPrice(cost, eFriendBuff::DesignCraftCost);
}

DateTime CraftTables::WearCraftMaterialTableData::GetOpenDt() const {
    return DateTime::ParseTolerant(open_dt);
}

eWealthType CraftTables::SoulData::GetWealthType() const {
    return CostWealthType(cost_type, eWealthType::inapp_sapphire,
                          "SoulData has wrong cost_type value : ");
}

eWealthType CraftTables::UpcycleData::GetWealthType() const {
    return CostWealthType(cost_type, eWealthType::free_sapphire,
                          "UpcycleData has wrong cost_type value : ");
}

eWealthType CraftTables::JangWorkshop::GetWealthType() const {
    return CostWealthType(cost_type, eWealthType::inapp_sapphire,
                          "JangWorkshop has wrong cost_type value : ");
}

eWealthType CraftTables::ClothReformData::GetWealthType() const {
    return CostWealthType(cost_type, eWealthType::inapp_sapphire,
                          "ClothReformData has wrong cost_type value : ");
}

int CraftTables::ClothReformData::GetPrice() const {
    return BuffedPrice(cost, eFriendBuff::ReformCost);
}

eWealthType CraftTables::SecretLabPotion::GetWealthType() const {
    switch (goods_type) {
        case 1:
            return eWealthType::honor_coin;
        case 2:
            return eWealthType::princess_coin;
        case 3:
            return eWealthType::upcycle_coin;
        default:
            engine::Log::Error(kTag, "wrong goods type : " + std::to_string(goods_type));
            return eWealthType::coin;
    }
}

DateTime CraftTables::SecretLabRecipe::GetStartDate() const {
    return DateTime::TryParse(start_date).value_or(DateTime::MinValue());
}

DateTime CraftTables::SecretLabRecipe::GetEndDate() const {
    return DateTime::TryParse(end_date).value_or(DateTime::MinValue());
}

eWealthType CraftTables::SecretLabMaterial::GetMaterialType() const {
    switch (material_type) {
        case 1:
            return eWealthType::honor_coin;
        case 2:
            return eWealthType::princess_coin;
        case 3:
            return eWealthType::upcycle_coin;
        case 4:
            return eWealthType::free_sapphire;
        case 5:
            return eWealthType::none;
        default:
            engine::Log::Error(kTag, "wrong material type : " + std::to_string(material_type));
            return eWealthType::none;
    }
}

// ---- lookups ----

const WearTables::WearData* CraftTables::GetResultWearByCraft(int designId) const {
    const auto design = wearCraftMaterialDic.find(designId);
    if (design == wearCraftMaterialDic.end()) {
        engine::Log::Error(kTag, "can not found design id : " + std::to_string(designId));
        return nullptr;
    }
    const auto& wears = ManagerOf(*this).wearDataDic;
    const auto wear = wears.find(design->second.design_wear_id);
    return wear == wears.end() ? nullptr : &wear->second;
}

// ---- design, soul, upcycle, workshop and reform ----

engine::Routine TableManager::Load_craft_design(std::string _fileName,
                                                std::vector<WearCraftMaterialTableData> rows) {
    wearCraftMaterialDic.clear();
    wearCraftMaterialResultDic.clear();
    for (const WearCraftMaterialTableData& row : rows) {
        // Added to the first map, then to the second: a repeated design_wear_id leaves the row
        // standing in the first.
        if (AddRow(_fileName, wearCraftMaterialDic, row.design_id, row)) {
            AddRow(_fileName, wearCraftMaterialResultDic, row.design_wear_id, row);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_cloth_workshop_setting(std::string _fileName,
                                                          std::vector<JangWorkshopSetting> rows) {
    if (rows.empty()) {
        // The workshop cannot run without its settings; the ones held before are the best left.
        engine::Log::Error(kTag, _fileName + " has no row, the settings held before stay");
    } else {
        jangWorkshopSettingData = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

// ---- theatre ----

engine::Routine TableManager::Load_theatre_setting(std::string /*_fileName*/,
                                                   std::vector<TheatreSetting> rows) {
    theatreSetting.reset();
    for (TheatreSetting& row : rows) {
        theatreSetting = std::move(row);
    }
    co_await engine::NextFrame{};
}
