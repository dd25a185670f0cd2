// The Korean namesakes of the tables' display lookups: each builds its table's text key and asks
// TPGetString, so every player's events carry the same names.

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "tables/TableManager.h"

namespace {

// Turns table ids and enum values into the names, descriptions and grades that analytics events
// carry. Some methods build the text key straight from their arguments; others first find a row in
// TableManager and take the key, or the numbers for a format text, from its fields. A failed
// lookup ends in a fixed fallback instead of an exception: an empty string for most texts, "E" or
// "0" for the dispatch grades, "CORVENA" for a country code. The file-local helpers share the row
// searches and their logging. The methods are const and read the shared TableManager on each call,
// so results depend on its tables being filled first.
constexpr const char* kTag = "FirebaseLogManager";

// The id is appended in plain decimal with no padding, so Key("item_des_", 7) gives "item_des_7".
// The prefix must bring its own trailing underscore.
std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace

// The slug is the display name itself, so both calls give the same string for the same type and
// id.
std::string FirebaseLogManager::TPGetSlugDispatchItemName(eDispatchItem type, int id) const {
    return TPGetStringDispatchItemName(type, id);
}

// No table is checked here: the id goes into the key as it is. A type other than teammate or
// vehicle gives an empty string without a lookup or a log line.
std::string FirebaseLogManager::TPGetStringDispatchItemDesc(eDispatchItem type, int id) const {
    switch (type) {
        case eDispatchItem::teammate:
            return TPGetString(Key("teammate_des_", id));
        case eDispatchItem::vehicle:
            return TPGetString(Key("vehicle_des_", id));
        default:
            return {};
    }
}

// Only item and wear have a key here. The two share id numbers, so the type must pick the prefix:
// id 12 is "item_des_12" or "wear_des_12".
std::string FirebaseLogManager::TPGetStringDes(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::item:
            return TPGetString(Key("item_des_", id));
        case eUserItemType::wear:
            return TPGetString(Key("wear_des_", id));
        default:
            return {};
    }
}

// A wealth type has no id, so each case names one fixed key. A value without a case gives an empty
// string, and nothing is logged.
std::string FirebaseLogManager::TPGetStringDes(eWealthType type) const {
    switch (type) {
        case eWealthType::inapp_sapphire:
            return TPGetString("common_sapphire_des");
        case eWealthType::coin:
            return TPGetString("common_coin_des");
        case eWealthType::princess_coin:
            return TPGetString("common_princess_coin_des");
        case eWealthType::heart:
            return TPGetString("common_heart_des");
        case eWealthType::upcycle_coin:
            return TPGetString("common_upcycle_coin_des");
        case eWealthType::honor_coin:
            return TPGetString("common_honor_coin_des");
        default:
            return {};
    }
}

std::string FirebaseLogManager::TPGetStringBrandName(int id) const {
    // The brand table is asked before the text, so an unknown id leaves an error in the log and an
    // empty name instead of a lookup with a key that belongs to no brand.
    if (!TableManager::Instance().clientBrandDataDic.contains(id)) {
        engine::Log::Error(kTag, "cant found brand id : " + std::to_string(id));
        return {};
    }
    return TPGetString(Key("brand_name_", id));
}

std::string FirebaseLogManager::TPGetStringBrandDesc(int id) const {
    if (!TableManager::Instance().clientBrandDataDic.contains(id)) {
        engine::Log::Error(kTag, "cant found brand id : " + std::to_string(id));
        return {};
    }
    return TPGetString(Key("brand_des_", id));
}

// Goes from the wear's row to its brand_id and on to TPGetStringBrandName. A missing wear gives an
// empty string silently, while a wear whose brand is missing is logged by that method.
std::string FirebaseLogManager::TPGetStringBrandByWear(int id) const {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(id);
    return wear != wears.end() ? TPGetStringBrandName(wear->second.brand_id) : std::string();
}

// An unknown set gives an empty string without a log line, unlike the brand lookups above.
std::string FirebaseLogManager::TPGetStringSetNameBySetId(int id) const {
    return TableManager::Instance().wearSetDataDic.contains(id) ? TPGetString(Key("set_name_", id))
                                                                : std::string();
}

// Joins the chapter's and the stage's display numbers, not their ids: a stage with stage_num 12
// whose chapter has chapter_num 3 gives "3-12". No text lookup is involved. Both rows must exist,
// and each missing one has its own error line, so the log tells which table lacked the id.
std::string FirebaseLogManager::TPGetStringStageNum(int stageId) const {
    const TableManager& tables = TableManager::Instance();
    const auto stage = tables.stageDataDic.find(stageId);
    if (stage == tables.stageDataDic.end()) {
        engine::Log::Error(kTag, "can not found stage id : " + std::to_string(stageId));
        return {};
    }
    const auto chapter = tables.chapterDataDic.find(stage->second.chapter_id);
    if (chapter == tables.chapterDataDic.end()) {
        engine::Log::Error(kTag,
                           "can not found chapter id : " + std::to_string(stage->second.chapter_id));
        return {};
    }
    return std::to_string(chapter->second.chapter_num) + "-" +
           std::to_string(stage->second.stage_num);
}

std::string FirebaseLogManager::TPGetStringCardName(int id) const {
    return TPGetString(Key("skill_card_name_", id));
}

// The attribute picks the key's middle part; opp maps to "enemydes", not to its own name. The
// switch has no default, which lets a compiler warn about an enumerator without a case, and the
// return after it covers a value outside the enum.
std::string FirebaseLogManager::TPGetStringCardDes(eSkillCardAttribute attribute, int id) const {
    switch (attribute) {
        case eSkillCardAttribute::main:
            return TPGetString(Key("skill_card_maindes_", id));
        case eSkillCardAttribute::sub:
            return TPGetString(Key("skill_card_subdes_", id));
        case eSkillCardAttribute::opp:
            return TPGetString(Key("skill_card_enemydes_", id));
    }
    return {};
}

// The question's key is also the start of its answers' keys: question 5 is "club_hashtag_5", and
// its answer 2 is "club_hashtag_5_2" in TPGetStringClubHashtagAnswer.
std::string FirebaseLogManager::TPGetStringClubHashTagQuestion(int id) const {
    return TPGetString(Key("club_hashtag_", id));
}

std::string FirebaseLogManager::TPGetStringAchievementCategory(int type) const {
    // This prefix is spelled differently from the "achievement_" of the title and description
    // keys. It is matched as a literal key, so change it only together with the text data.
    return TPGetString(Key("achivement_category_", type));
}

std::string FirebaseLogManager::TPGetStringAchievementTitle(int id) const {
    return TPGetString(Key("achievement_name_", id));
}

std::string FirebaseLogManager::TPGetStringAchievementDesc(int id) const {
    return TPGetString(Key("achievement_des_", id));
}

std::string FirebaseLogManager::TPGetStringCountyName(int value) const {
    // The value 80000 is answered with a literal and never reaches the text lookup; another value
    // such as 12 becomes "country_name_12".
    return value == 80000 ? std::string("CORVENA") : TPGetString(Key("country_name_", value));
}

std::string FirebaseLogManager::TPGetStringTheatreDesignerName(int theatreId,
                                                               int designerId) const {
    // The underscore between the ids keeps pairs apart: theatre 1 with designer 12 ends in "1_12"
    // and theatre 11 with designer 2 in "11_2", where both would otherwise end in "112".
    return TPGetString("theatre_designer_name_" + std::to_string(theatreId) + "_" +
                       std::to_string(designerId));
}

std::string FirebaseLogManager::TPGetStringTheatreName(int theatreId) const {
    return TPGetString(Key("theatre_cover_name_", theatreId));
}

std::string FirebaseLogManager::TPGetStringTheatreInterviewMsg(int id) const {
    return TPGetString(Key("theatre_interview_", id));
}

namespace {

// Returns a pointer into the stage table, not a copy, so it may be used only while that row stays
// in place. The caller supplies the start of the log message, and the id is appended to it.
const TableManager::StageData* StageOrLog(int stageId, const char* missing) {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(stageId);
    if (stage == stages.end()) {
        engine::Log::Error(kTag, missing + std::to_string(stageId));
        return nullptr;
    }
    return &stage->second;
}

// A missing chapter gives null without a log line, so callers must test the result.
const TableManager::ChapterData* ChapterOf(const TableManager::StageData& stage) {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(stage.chapter_id);
    return chapter != chapters.end() ? &chapter->second : nullptr;
}

bool IsSubStage(const TableManager::StageData& stage) {
    return stage.stage_type == TableManager::StageData::kSubStageType;
}

// A key of the wear type's node: its sub-category, else its category, else its type; none for a
// row or node that is missing.
std::optional<std::string> WearTypeKey(int wearTypeId) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.wearTypeIdDataDic.find(wearTypeId);
    if (row == tables.wearTypeIdDataDic.end()) {
        return std::nullopt;
    }
    // Generic because the three dictionaries hold different row types; each row only needs a
    // language_id. A missing node becomes nullopt, which the caller can tell from a key that is
    // present but empty.
    const auto keyOf = [](const auto& dic, int id) -> std::optional<std::string> {
        const auto node = dic.find(id);
        return node != dic.end() ? std::optional<std::string>(node->second.language_id)
                                 : std::nullopt;
    };
    // The most specific non-zero level wins, and there is no falling back once it is chosen. With
    // sub_category 7, category 2 and type 1 only sub-category 7 is looked up; if its node is
    // missing, the result is nullopt even when category 2 exists.
    if (row->second.sub_category != 0) {
        return keyOf(tables.subCategoryDataDic, row->second.sub_category);
    }
    if (row->second.category != 0) {
        return keyOf(tables.categoryDataDic, row->second.category);
    }
    if (row->second.type != 0) {
        return keyOf(tables.typeDataDic, row->second.type);
    }
    return std::string();
}

// One search for several tables: Row is deduced from the map passed in. The result points into
// that map, or is null after an error line made of the given message and the id.
template <class Row>
const Row* FindOrLog(const tsl::ordered_map<int, Row>& rows, int id, const char* missing) {
    const auto found = rows.find(id);
    if (found == rows.end()) {
        engine::Log::Error(kTag, missing + std::to_string(id));
        return nullptr;
    }
    return &found->second;
}

}  // namespace

std::string FirebaseLogManager::TPGetStringCountryNameByCode(const std::string& code) const {
    // The code is checked against the table exactly as given, before it is lowered. The table's
    // own casing therefore decides what counts as known.
    if (code.empty() || !TableManager::Instance().countryMapClientDataDic.contains(code)) {
        return "CORVENA";
    }
    std::string lower = code;
    // The key uses the lowered code, so a known "KR" asks for "country_name_kr". The lambda takes
    // unsigned char because std::tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return TPGetString("country_name_" + lower);
}

std::string FirebaseLogManager::TPGetStringSetNameByWear(int id) const {
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(id);
    if (wear == tables.wearDataDic.end()) {
        return {};
    }
    int setId = wear->second.set_id;
    // The wear's own set_id comes first. Only when it is 0 is setRewardSetIdDic asked, which is
    // keyed by the wear's id and not by a set's.
    if (setId == 0) {
        if (const auto set = tables.setRewardSetIdDic.find(id); set != tables.setRewardSetIdDic.end()) {
            setId = set->second;
        }
    }
    return TPGetString(Key("set_name_", setId));
}

std::string FirebaseLogManager::TPGetStringWearTypeName(int type_id) const {
    const std::optional<std::string> key = WearTypeKey(type_id);
    // Only nullopt skips the lookup. A row whose three levels are all 0 yields an empty key, which
    // is still passed to TPGetString.
    return key ? TPGetString(*key) : std::string();
}

std::string FirebaseLogManager::TPGetStringOpenConditionStage(int stageId) const {
    const TableManager::StageData* stage = StageOrLog(stageId, "can not found specific id : ");
    // A chapter is sought only when the stage was found, so a non-null chapter implies a non-null
    // stage. The single test below therefore covers both pointers.
    const TableManager::ChapterData* chapter = stage != nullptr ? ChapterOf(*stage) : nullptr;
    if (chapter == nullptr) {
        return {};
    }
    // The arguments fill the format text by position: difficulty name, country name, chapter
    // number, stage number. Reordering them changes the sentence without any compile error.
    return Utils::CreateStringBuilderStrFormat(
        TPGetString("temple_tower_mission_text_1"),
        {TPGetString(Key("txt_stage_level_", chapter->difficulty)),
         TPGetString(Key("country_name_", chapter->country_id)), chapter->chapter_num,
         stage->stage_num});
}

std::string FirebaseLogManager::TPGetStringStageClear(int stageId) const {
    const TableManager::StageData* stage = StageOrLog(stageId, "can not found specific id : ");
    const TableManager::ChapterData* chapter = stage != nullptr ? ChapterOf(*stage) : nullptr;
    if (chapter == nullptr) {
        return {};
    }
    // An ordinary stage still passes an empty string here, so the stage number keeps its place as
    // the fourth argument.
    const std::string subText = IsSubStage(*stage) ? TPGetString("common_sub_txt") : "";
    return Utils::CreateStringBuilderStrFormat(
        TPGetString("theatre_interview_mission_3"),
        {TPGetString(Key("txt_stage_level_", chapter->difficulty)), chapter->chapter_num, subText,
         stage->stage_num});
}

std::string FirebaseLogManager::TPGetStringDailyMissionDesc(int id) const {
    const auto* mission = FindOrLog(TableManager::Instance().dailyMissionDic, id,
                                    "can not found daily mission id : ");
    if (mission == nullptr) {
        return {};
    }
    // The mission's type chooses the sentence and clear_cnt fills it: type 4 with clear_cnt 10
    // puts 10 into the text of "mission_type_4". Missions of one type share a text.
    return Utils::CreateStringBuilderStrFormat(TPGetString(Key("mission_type_", mission->type)),
                                               {mission->clear_cnt});
}

std::string FirebaseLogManager::TPGetStringSeasonPassTitle(int id) const {
    const auto& quests = TableManager::Instance().seasonPassQuestDataDic;
    const auto quest = quests.find(id);
    if (quest == quests.end()) {
        // A missing quest is logged at Debug level, not as an Error as FindOrLog would do, which
        // is why the search is written out here.
        engine::Log::Debug(kTag, "can not found id : " + std::to_string(id));
        return {};
    }
    return TPGetString(Key("seasonpass_missionyype_title_", quest->second.mission_type));
}

std::string FirebaseLogManager::TPGetStringSeasonPassDesc(int id) const {
    const auto& quests = TableManager::Instance().seasonPassQuestDataDic;
    const auto quest = quests.find(id);
    if (quest == quests.end()) {
        engine::Log::Debug(kTag, "can not found id : " + std::to_string(id));
        return {};
    }
    // The text belongs to the quest's mission type, not to its id; required_cnt is the only number
    // put into it.
    return Utils::CreateStringBuilderStrFormat(
        TPGetString(Key("seasonpass_missionyype_des_", quest->second.mission_type)),
        {quest->second.required_cnt});
}

std::string FirebaseLogManager::TPGetStringCardAttribute(eSkillCardAttribute attribute,
                                                         int id) const {
    const auto* card = FindOrLog(TableManager::Instance().skillCardDataDic, id,
                                 "can not found skill card id : ");
    if (card == nullptr) {
        return {};
    }
    // GetAttributeName's result serves as a text key here, not as the finished name. The card is
    // fetched before the attribute is looked at, so a missing card is logged whatever attribute
    // was asked for.
    switch (attribute) {
        case eSkillCardAttribute::main:
            return TPGetString(Utils::GetAttributeName(card->main_status_type));
        case eSkillCardAttribute::sub:
            return TPGetString(Utils::GetAttributeName(card->sub_status_type));
        case eSkillCardAttribute::opp:
            return TPGetString(Utils::GetAttributeName(card->opp_status_type));
    }
    return {};
}

int FirebaseLogManager::TPGetCardStatusValue(int attribute, int id, int level) const {
    return TableManager::Instance().GetCardStatusValue(attribute, id, level);
}

int FirebaseLogManager::TPGetSkillCardMaxLevel(int grade) const {
    return TableManager::Instance().GetSkillCardMaxLevel(grade);
}

// The pointer is passed on from TableManager unchanged, so a null result reaches the caller as
// null.
const TrainingTables::SkillCardLevel* FirebaseLogManager::TPGetSkillCardLevelData(int id,
                                                                                int level) const {
    return TableManager::Instance().GetSkillCardLevelData(id, level);
}

const TrainingTables::SkillCardFormula* FirebaseLogManager::TPGetSkillCardFormulaData(
    int id, int count) const {
    return TableManager::Instance().GetSkillCardFormulaData(id, count);
}

std::string FirebaseLogManager::TPGetStringClubHashtagAnswer(int id, int subId) const {
    // Zero in either id gives an empty answer, before any key is built.
    if (id == 0 || subId == 0) {
        return {};
    }
    // For this one question the answer's subId is a brand id, so the brand's name is returned and
    // an unknown brand is logged there. The test must stay ahead of the general key below.
    if (id == TableManager::ClubData::HASHTAG_MAX) {
        return TPGetStringBrandName(subId);
    }
    return TPGetString("club_hashtag_" + std::to_string(id) + "_" + std::to_string(subId));
}

std::string FirebaseLogManager::TPGetStringClubEmblemGainCondition(int id) const {
    const auto* emblem = FindOrLog(TableManager::Instance().clubEmblemDataDic, id,
                                   "can not found emblem id : ");
    if (emblem == nullptr) {
        return {};
    }
    // The key comes from the condition, not from the emblem's id: active type 2 with value 30
    // gives "club_emblem_get_condition_2_30", shared by emblems with the same pair.
    return TPGetString("club_emblem_get_condition_" + std::to_string(emblem->emblem_active_type) +
                       "_" + std::to_string(emblem->emblem_active_value));
}

std::string FirebaseLogManager::TPGetStringClubMascotName(int id) const {
    const auto* emblem = FindOrLog(TableManager::Instance().clubEmblemDataDic, id,
                                   "can not found emblem id : ");
    return emblem != nullptr ? TPGetString(Key("club_mascot_name_", emblem->id)) : std::string();
}

// The level is first reduced to a mascot grade, and the grade picks the text, so levels of one
// grade share a name.
std::string FirebaseLogManager::TPGetStringClubMascotGrowth(int level) const {
    return TPGetString(
        Key("club_mascot_step_", TableManager::Instance().clubData.GetMascotGrade(level)));
}

std::string FirebaseLogManager::TPGetStringDispatchItemGradeTime(eDispatchItem type,
                                                                 int id) const {
    const TableManager& tables = TableManager::Instance();
    // The rank sits in a different field for each type: time_rank for a vehicle,
    // time_decrease_rank for a teammate. A missing row and a type that is neither both end in "E".
    if (type == eDispatchItem::vehicle) {
        const auto* vehicle = FindOrLog(tables.dispatchVehicleDic, id, "can not found vehicle id : ");
        return vehicle != nullptr ? Utils::GetAttributeRank(vehicle->time_rank) : "E";
    }
    if (type == eDispatchItem::teammate) {
        const auto* teammate =
            FindOrLog(tables.dispatchTeammateDic, id, "can not found vehicle id : ");
        return teammate != nullptr ? Utils::GetAttributeRank(teammate->time_decrease_rank) : "E";
    }
    return "E";
}

// This grade is a plain count written as digits, so its fallback is "0" and not the "E" of the
// ranked grades.
std::string FirebaseLogManager::TPGetStringDispatchItemGradeWear(int id) const {
    const auto* vehicle = FindOrLog(TableManager::Instance().dispatchVehicleDic, id,
                                    "can not found vehicle id : ");
    return vehicle != nullptr ? std::to_string(vehicle->earn_wear_cnt) : "0";
}

std::string FirebaseLogManager::TPGetStringDispatchItemGradeTeamMate(int id) const {
    const auto* vehicle = FindOrLog(TableManager::Instance().dispatchVehicleDic, id,
                                    "can not found vehicle id : ");
    return vehicle != nullptr ? std::to_string(vehicle->max_slot_cnt) : "0";
}

// Coin and mileage ranks are read from the teammate table, so the id must be a teammate's, while
// the wear and slot counts above take a vehicle's.
std::string FirebaseLogManager::TPGetStringDispatchItemGradeCoin(int id) const {
    const auto* teammate = FindOrLog(TableManager::Instance().dispatchTeammateDic, id,
                                     "can not found vehicle id : ");
    return teammate != nullptr ? Utils::GetAttributeRank(teammate->coin_rank) : "E";
}

std::string FirebaseLogManager::TPGetStringDispatchItemGradeMileage(int id) const {
    const auto* teammate = FindOrLog(TableManager::Instance().dispatchTeammateDic, id,
                                     "can not found vehicle id : ");
    return teammate != nullptr ? Utils::GetAttributeRank(teammate->stamp_rank) : "E";
}
