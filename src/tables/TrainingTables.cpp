// The loaders, record operations and lookups of the training, skill card and dispatch tables.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

eWealthType WealthTypeOf(int value, std::string_view record) {
    switch (value) {
        case 1:
            return eWealthType::total_sapphire;
        case 2:
            return eWealthType::coin;
        default:
            engine::Log::Error(kTag, std::string(record) +
                                         " has Wrong cost_type value : " + std::to_string(value));
            return eWealthType::inapp_sapphire;
    }
}

// A status field times 100 in single precision, truncated toward zero. A product outside the int
// range (or not a number) gives the int minimum, as the hardware's truncating conversion does,
// instead of undefined behaviour.
int PercentOf(float field) {
    const float product = field * 100.0f;
    if (!(product > -2147483648.0f && product < 2147483648.0f)) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(product);
}

// a + b + c - 1 with 32-bit wrap-around, as the status sums are defined.
int WrappingSum(int a, int b, int c) {
    const std::uint32_t sum = static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) +
                              static_cast<std::uint32_t>(c) - 1u;
    return static_cast<int>(sum);
}

}  // namespace

// ---- record operations ----

eWealthType TrainingTables::SkillCardSlotTable::GetWealthType() const {
    return WealthTypeOf(cost_type, "SkillCardSlotTable");
}

eWealthType TrainingTables::SkillCardCost::GetWealthType() const {
    return WealthTypeOf(price_type, "SkillCardCost");
}

eDispatchItem TrainingTables::DispatchItem::GetDispatchItemType(const DispatchItem* item) {
    return item != nullptr && item->IsVehicle() ? eDispatchItem::vehicle : eDispatchItem::teammate;
}

// ---- lookups ----

int TrainingTables::GetCardStatusValue(int attribute, int id, int level) const {
    const auto card = skillCardDataDic.find(id);
    if (card == skillCardDataDic.end()) {
        return 0;
    }
    float value = 0.0f;
    float coefficient = 0.0f;
    switch (attribute) {
        case 0:
            value = card->second.main_status_value;
            coefficient = card->second.main_status_level;
            break;
        case 1:
            value = card->second.sub_status_value;
            coefficient = card->second.sub_status_level;
            break;
        case 2:
            value = card->second.opp_status_value;
            coefficient = card->second.opp_status_level;
            break;
        default:
            return 0;
    }
    return WrappingSum(PercentOf(value), PercentOf(coefficient), level);
}

int TrainingTables::GetSkillCardMaxLevel(int grade) const {
    const auto row = skillCardMaxLevelDataDic.find(grade);
    return row == skillCardMaxLevelDataDic.end() ? 0 : row->second.max_level;
}

const TrainingTables::SkillCardLevel* TrainingTables::GetSkillCardLevelData(int id,
                                                                            int level) const {
    const auto card = skillCardDataDic.find(id);
    if (card == skillCardDataDic.end()) {
        engine::Log::Error(kTag, "can not found skill card : " + std::to_string(id));
        return nullptr;
    }
    // In 64 bits, so the highest int level asks for a level no row has instead of overflowing.
    const std::int64_t next = static_cast<std::int64_t>(level) + 1;
    for (const auto& [rowId, row] : skillCardLevelDataDic) {
        if (row.grade == card->second.grade && row.level == next) {
            return &row;
        }
    }
    engine::Log::Error(kTag, "can not found skill level data : " + std::to_string(id) + ", " +
                                 std::to_string(level));
    return nullptr;
}

const TrainingTables::SkillCardFormula* TrainingTables::GetSkillCardFormulaData(int id,
                                                                                int count) const {
    const auto card = skillCardDataDic.find(id);
    if (card == skillCardDataDic.end()) {
        engine::Log::Error(kTag, "can not found skill card : " + std::to_string(id));
        return nullptr;
    }
    for (const auto& [rowId, row] : skillCardFormulaDataDic) {
        if (row.grade == card->second.grade && row.require_cnt == count) {
            return &row;
        }
    }
    engine::Log::Error(kTag, "can not found skill formula data : " + std::to_string(id) + ", " +
                                 std::to_string(count));
    return nullptr;
}

const TrainingTables::SkillCardSlotTable* TrainingTables::GetCardSlotData(int step) const {
    for (const auto& [rowId, row] : skillCardSlotTableDataDic) {
        if (row.step == step) {
            return &row;
        }
    }
    engine::Log::Error(kTag, "can not found slot step : " + std::to_string(step));
    return nullptr;
}

int TrainingTables::GetCardSlotMaxStep() const {
    if (skillCardSlotTableDataDic.empty()) {
        return 0;
    }
    int highest = std::numeric_limits<int>::min();
    for (const auto& [rowId, row] : skillCardSlotTableDataDic) {
        highest = std::max(highest, row.step);
    }
    return highest;
}

// ---- loaders ----

engine::Routine TableManager::Load_dispatch_detail(std::string _fileName,
                                                   std::vector<DispatchDetail> rows) {
    if (rows.empty()) {
        // The dispatch rules cannot be made up: the rules of the last load stay.
        engine::Log::Error(kTag, _fileName + " has no row; the dispatch rules stay as they were");
    } else {
        dispatchDetail = std::move(rows.front());
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_training_table(std::string /*_fileName*/,
                                                  std::vector<TrainingData> rows) {
    // Not emptied first: a file without rows keeps the training item of the last load.
    for (TrainingData& row : rows) {
        trainingData = std::move(row);
    }
    co_await engine::NextFrame{};
}
