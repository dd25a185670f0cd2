// The loaders and lookups of the story, stage and journey tables.

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleTypes.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "tables/SeasonDates.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// A journey date: an unreadable text gives the smallest date-time, which closes an exchange row
// and counts as long started (or long ended) for a season.
DateTime ParseJourneyDate(const std::string& text, std::string_view which) {
    if (const std::optional<DateTime> parsed = DateTime::TryParse(text)) {
        return *parsed;
    }
    engine::Log::Warning(kTag, "failed to parse " + std::string(which) + " : " + text);
    return DateTime::MinValue();
}

// A numeric animation id is stored as a whole number: the text is read as a float, written in
// its shortest form and read back as an int, so "12.0" and "012" become "12" and a fraction
// ("2.5") becomes "0" with the integer reader's error line. Any other text stays.
void NormaliseAnimationText(std::string& animationId) {
    std::string_view text = animationId;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return;
    }
    float value = 0.0f;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) {
        return;
    }
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string formatted(buffer.data(), written.ptr);
    animationId = std::to_string(Utils::IntConvert(formatted));
}

template <class Row>
void StableSortByStageNum(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.stage_num < b.stage_num; });
}

}  // namespace

void StoryTables::StoryData::NormaliseAnimationId(StoryData& row) {
    NormaliseAnimationText(row.animation_id);
}

void StoryTables::StoryBackData::NormaliseAnimationId(StoryBackData& row) {
    NormaliseAnimationText(row.animation_id);
}

void StoryTables::StageHintData::FillHintWearIds(StageHintData& row) {
    static constexpr auto kOrder = WearTypeOrderWithout(eWearType::skin);
    row.hintWearIDList.clear();
    const std::vector<std::pair<eWearType, int>> slots = ListWearSlots(row, kOrder);
    // Made once at its size, not grown through four on its way to its slots.
    row.hintWearIDList.reserve(slots.size());
    for (const auto& [type, wearId] : slots) {
        row.hintWearIDList.push_back(wearId);
    }
}

// ---- record operations ----

tsl::ordered_map<eWearType, int> StoryTables::StageWearRequireData::GetNeedWearDic() const {
    // The file's column order, but shoulder after the two object slots; there is no skin.
    static constexpr auto kOrder = WearColumnOrder(
        std::array{eWearType::backgroundobject, eWearType::foregroundobject, eWearType::shoulder});
    tsl::ordered_map<eWearType, int> wears;
    for (const auto& [type, wearId] : ListWearSlots(*this, kOrder)) {
        if (wearId != 0) {
            wears.emplace(type, wearId);
        }
    }
    return wears;
}

DateTime StoryTables::EventJourneyData::GetStartTime() const {
    return ParseJourneyDate(start_date, "start_time");
}

DateTime StoryTables::EventJourneyData::GetEndTime() const {
    return ParseJourneyDate(end_date, "end_time");
}

bool StoryTables::EventJourneyData::isPlaySeason() const {
    return IsStrictlyBetweenNow(GetStartTime(), GetEndTime());
}

DateTime StoryTables::EventJourneyExchangeData::GetStartTime() const {
    return ParseJourneyDate(start_date, "start_time");
}

DateTime StoryTables::EventJourneyExchangeData::GetEndTime() const {
    return ParseJourneyDate(end_date, "end_time");
}

// ---- groupings and lookups ----

void StoryTables::BuildStageGroupings() const {
    StageListDic normal;
    StageListDic sub;
    for (const auto& [id, stage] : stageDataDic) {
        StageListDic& target = stage.stage_type == StageData::kMainStageType ? normal : sub;
        target[stage.chapter_id].push_back(stage);
    }
    for (auto it = normal.begin(); it != normal.end(); ++it) {
        StableSortByStageNum(it.value());
    }
    for (auto it = sub.begin(); it != sub.end(); ++it) {
        StableSortByStageNum(it.value());
    }
    NormalStageDataDic = std::move(normal);
    SubStageDataDic = std::move(sub);
}

const StoryTables::StageListDic& StoryTables::normalStageDataDic() const {
    if (!NormalStageDataDic || !SubStageDataDic) {
        BuildStageGroupings();
    }
    return *NormalStageDataDic;
}

const StoryTables::StageListDic& StoryTables::subStageDataDic() const {
    if (!NormalStageDataDic || !SubStageDataDic) {
        BuildStageGroupings();
    }
    return *SubStageDataDic;
}

const tsl::ordered_map<int, std::vector<StoryTables::StageBonusSoulData>>&
StoryTables::StageBonusSoulDataDic() const {
    if (!stageBonusSoulDataDic) {
        tsl::ordered_map<int, std::vector<StageBonusSoulData>> grouped;
        for (const StageBonusSoulData& row : stageBonusSoulDataList) {
            grouped[row.stage_id].push_back(row);
        }
        stageBonusSoulDataDic = std::move(grouped);
    }
    return *stageBonusSoulDataDic;
}

std::optional<StoryTables::EventJourneyData> StoryTables::GetEventJourneyByExchangedId(
    int exchangeId) const {
    for (const auto& [id, journey] : eventJourneyDataDic) {
        if (journey.exchange_id == exchangeId) {
            return journey;
        }
    }
    engine::Log::Error(kTag, "can not found event journey id : " + std::to_string(exchangeId));
    return std::nullopt;
}

std::vector<StoryTables::EventJourneyExchangeData> StoryTables::GetCurrentExchangeShop() const {
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::vector<EventJourneyExchangeData> open;
    for (const auto& [id, row] : eventJourneyExchangeDataDic) {
        const DateTime start = row.GetStartTime();
        const DateTime end = row.GetEndTime();
        if (start == DateTime::MinValue() || end == DateTime::MinValue()) {
            continue;
        }
        if (now < start || end < now) {
            continue;
        }
        open.push_back(row);
    }
    return open;
}

int StoryTables::GetChapterNumMax() const {
    constexpr std::string_view kChapter = "Chapter";
    int maxChapter = 0;
    for (const AssetBundleTypes::Member& member : AssetBundleTypes::Members()) {
        if (member.name.find(kChapter) == std::string::npos) {
            continue;
        }
        std::string rest = member.name;
        for (size_t at = rest.find(kChapter); at != std::string::npos; at = rest.find(kChapter)) {
            rest.erase(at, kChapter.size());
        }
        int number = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error == std::errc() && stop == rest.data() + rest.size()) {
            maxChapter = std::max(maxChapter, number);
        }
    }
    engine::Log::Debug(kTag, "===== max chapter : " + std::to_string(maxChapter));
    return maxChapter;
}

// ---- loaders ----

engine::Routine TableManager::Load_chapter(std::string _fileName, std::vector<ChapterData> rows) {
    chapterDataDic.clear();
    for (ChapterData& row : rows) {
        // The theatre's chapter is a story chapter only in name; the theatre keeps its own rows.
        if (row.id == THEATRE_CHAPTER_ID) {
            continue;
        }
        AddRow(_fileName, chapterDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_stage(std::string _fileName, std::vector<StageData> rows) {
    // The groupings are forgotten when the load runs, not when it is made, so a read in between
    // cannot keep groupings of the old rows.
    NormalStageDataDic.reset();
    SubStageDataDic.reset();
    table_loading::EmptyOffFrame(prepared_ != nullptr ? &retired_ : nullptr, stageDataDic);
    for (StageData& row : rows) {
        const int id = row.id;
        AddRow(_fileName, stageDataDic, id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_stage_bonus_soul(std::string /*_fileName*/,
                                                    std::vector<StageBonusSoulData> rows) {
    stageBonusSoulDataDic.reset();
    stageBonusSoulDataList = std::move(rows);
    co_await engine::NextFrame{};
}
