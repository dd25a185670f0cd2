// The texts of named things: the keys built from ids, looked up in the current language.

#include <string>

#include "core/Utils.h"
#include "engine/ascii.h"
#include "tables/TableManager.h"

namespace {

// Turns ids and enum values into display texts, sprite names and grade strings for the rest of the
// game. Where a text is localized, a key is joined from a fixed prefix and one or two numbers and
// handed to GetString. Where the key or result depends on table data, the row is looked up first,
// often through the helpers below that log a missing id, and a missing row gives an empty string
// or a fixed fallback. The methods are const and share the table dictionaries that the Load_
// routines clear and refill, so those tables have to be loaded before these lookups can find
// anything.
constexpr std::string_view kTag = "TableManager";

// The number is appended in plain decimal without padding, so prefix "item_name_" and id 7 give
// "item_name_7". The same join builds the log lines, which is why those prefixes end in a colon
// and a space.
std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

// The underscore keeps pairs apart: 1 and 23 give "1_23" while 12 and 3 give "12_3". Without it
// both would end in "123" and share one text.
std::string Key(std::string_view prefix, int first, int second) {
    return std::string(prefix) + std::to_string(first) + "_" + std::to_string(second);
}

// The row of `id`, or nullptr and the error line `what` followed by the id.
template <class Dic>
const typename Dic::mapped_type* FindOrLog(const Dic& dic, int id, std::string_view what) {
    // The returned pointer refers to the row inside the dictionary, not to a copy. A loader that
    // clears the table invalidates it, so use it at once and don't store it across a reload.
    const auto row = dic.find(id);
    if (row == dic.end()) {
        engine::Log::Error(kTag, Key(what, id));
        return nullptr;
    }
    return &row->second;
}

bool IsSubStage(const TableManager::StageData& stage) {
    return stage.stage_type == TableManager::StageData::kSubStageType;
}

// A stage and its chapter. `chapter` is nullptr (after an error line: `missingStage` and the stage
// id, or the chapter's) when either row is missing.
struct StageInChapter {
    const TableManager::StageData* stage = nullptr;
    const TableManager::ChapterData* chapter = nullptr;
};

// When only the chapter is missing, `stage` is still set, so callers test `chapter`: it is
// non-null only if both rows were found. Load_chapter leaves out the row with THEATRE_CHAPTER_ID,
// so a stage pointing at that chapter ends here with the chapter error line.
StageInChapter FindStageInChapter(const TableManager& tables, int stageId,
                                  std::string_view missingStage) {
    const auto* stage = FindOrLog(tables.stageDataDic, stageId, missingStage);
    if (stage == nullptr) {
        return {};
    }
    return {stage,
            FindOrLog(tables.chapterDataDic, stage->chapter_id, "can not found chapter id : ")};
}

// The dress-room node a wear type's row names: its sub-category, else its category, else its
// type. `found` is false (and an error line written) when the row or its node is missing; a row
// naming no node is found and gives no node.
struct WearTypeNode {
    // Separates a failed lookup from a row that names no node; the two pointers are null in both
    // cases, so they can't tell them apart.
    bool found = false;
    // Both pointers borrow strings owned by the node's table row and are good only while that row
    // stays loaded.
    const std::string* iconImage = nullptr;
    const std::string* languageId = nullptr;
};

// Works for the sub-category, category and type tables alike, as long as their rows have
// `icon_image` and `language_id`.
template <class Dic>
WearTypeNode NodeOf(const Dic& dic, int id, std::string_view what) {
    const auto* node = FindOrLog(dic, id, what);
    if (node == nullptr) {
        return {};
    }
    return {true, &node->icon_image, &node->language_id};
}

// The rows searched here are filled by Load_wear_table from the first wear of each type id, and
// they are kept when the wears are reloaded. Later wears of the same type don't change the place.
WearTypeNode FindWearTypeNode(const TableManager& tables, int wearTypeId) {
    const auto* row =
        FindOrLog(tables.wearTypeIdDataDic, wearTypeId, "can not found wear type id : ");
    if (row == nullptr) {
        return {};
    }
    const TableManager::WearTypeIdData& place = *row;
    // Zero means the level is not set, and the narrowest level that is set wins. With sub_category
    // 0, category 12 and type 3, row 12 of the category table is used and the type is not looked
    // at. A nonzero id missing from its own table is an error; the search does not fall back to
    // the wider level.
    if (place.sub_category != 0) {
        return NodeOf(tables.subCategoryDataDic, place.sub_category,
                      "can not found sub_category : ");
    }
    if (place.category != 0) {
        return NodeOf(tables.categoryDataDic, place.category, "can not found category : ");
    }
    if (place.type != 0) {
        return NodeOf(tables.typeDataDic, place.type, "can not found type : ");
    }
    return {true, nullptr, nullptr};
}

}  // namespace

std::string TableManager::GetStringName(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::item:
            return GetString(Key("item_name_", id));
        case eUserItemType::wear:
            return GetString(Key("wear_name_", id));
        // Other item types have no name here and give an empty string without a log line.
        default:
            return {};
    }
}

std::string TableManager::GetStringName(eWealthType type) const {
    switch (type) {
        case eWealthType::inapp_sapphire:
            return GetString("common_inapp_sapphire");
        case eWealthType::free_sapphire:
            return GetString("common_free_sapphire");
        case eWealthType::total_sapphire:
            return GetString("common_sapphire");
        case eWealthType::coin:
            return GetString("common_coin");
        case eWealthType::princess_coin:
            return GetString("common_princess_coin");
        case eWealthType::heart:
            return GetString("common_heart");
        case eWealthType::upcycle_coin:
            return GetString("common_upcycle_coin");
        case eWealthType::honor_coin:
            return GetString("common_honor_coin");
        default:
            return {};
    }
}

std::string TableManager::GetStringDes(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::item:
            return GetString(Key("item_des_", id));
        case eUserItemType::wear:
            return GetString(Key("wear_des_", id));
        default:
            return {};
    }
}

// Covers fewer kinds than the name lookup: free_sapphire and total_sapphire have no case and give
// an empty string, while inapp_sapphire uses the general sapphire description.
std::string TableManager::GetStringDes(eWealthType type) const {
    switch (type) {
        case eWealthType::inapp_sapphire:
            return GetString("common_sapphire_des");
        case eWealthType::coin:
            return GetString("common_coin_des");
        case eWealthType::princess_coin:
            return GetString("common_princess_coin_des");
        case eWealthType::heart:
            return GetString("common_heart_des");
        case eWealthType::upcycle_coin:
            return GetString("common_upcycle_coin_des");
        case eWealthType::honor_coin:
            return GetString("common_honor_coin_des");
        default:
            return {};
    }
}

std::string TableManager::GetStringBrandName(int brandId) const {
    // The brand is checked first so that an unknown id is logged and gives an empty string instead
    // of reaching GetString with a key for a brand that isn't in the table.
    if (!clientBrandDataDic.contains(brandId)) {
        engine::Log::Error(kTag, Key("cant found brand id : ", brandId));
        return {};
    }
    return GetString(Key("brand_name_", brandId));
}

std::string TableManager::GetStringBrandDesc(int brandId) const {
    if (!clientBrandDataDic.contains(brandId)) {
        engine::Log::Error(kTag, Key("cant found brand id : ", brandId));
        return {};
    }
    return GetString(Key("brand_des_", brandId));
}

std::string TableManager::GetStringBrandLogoSpriteName(int brandId) const {
    const auto* brand = FindOrLog(clientBrandDataDic, brandId, "cant found brand id : ");
    if (brand == nullptr) {
        return {};
    }
    // This is the row's own asset name, not a localized text, so it doesn't pass through
    // GetString.
    return brand->logo_prefab;
}

std::string TableManager::GetStringCardName(int cardId) const {
    return GetString(Key("skill_card_name_", cardId));
}

std::string TableManager::GetStringCardDes(eSkillCardAttribute attribute, int cardId) const {
    switch (attribute) {
        case eSkillCardAttribute::main:
            return GetString(Key("skill_card_maindes_", cardId));
        case eSkillCardAttribute::sub:
            return GetString(Key("skill_card_subdes_", cardId));
        case eSkillCardAttribute::opp:
            return GetString(Key("skill_card_enemydes_", cardId));
    }
    // Reached only by a value outside the three named attributes.
    return {};
}

std::string TableManager::GetStringClubHashTagQuestion(int id) const {
    return GetString(Key("club_hashtag_", id));
}

// The question's key carries one id and the answer's carries two: question 3 is "club_hashtag_3"
// and its answer 5 is "club_hashtag_3_5". A zero in either id means there is no answer and gives
// an empty string.
std::string TableManager::GetStringClubHashtagAnswer(int id, int subId) const {
    if (id == 0 || subId == 0) {
        return {};
    }
    // For this one question the answers are brands, so `subId` is a brand id and gets the brand
    // lookup with its check and error line.
    if (id == ClubData::HASHTAG_MAX) {
        return GetStringBrandName(subId);
    }
    return GetString(Key("club_hashtag_", id, subId));
}

std::string TableManager::GetStringClubEmblemGainCondition(int emblemId) const {
    const auto* emblem = FindOrLog(clubEmblemDataDic, emblemId, "can not found emblem id : ");
    if (emblem == nullptr) {
        return {};
    }
    // The key is made from the condition, not from the emblem id, so emblems with the same type
    // and value share a text. Type 2 with value 30 reads "club_emblem_get_condition_2_30".
    return GetString(
        Key("club_emblem_get_condition_", emblem->emblem_active_type, emblem->emblem_active_value));
}

std::string TableManager::GetStringClubMascotName(int emblemId) const {
    if (!clubEmblemDataDic.contains(emblemId)) {
        engine::Log::Error(kTag, Key("can not found emblem id : ", emblemId));
        return {};
    }
    return GetString(Key("club_mascot_name_", emblemId));
}

std::string TableManager::GetStringClubMascotGrowth(int level) const {
    // The level is first turned into a grade, so levels within one grade share a text. Passing the
    // level straight into the key would ask for a different entry.
    return GetString(Key("club_mascot_step_", clubData.GetMascotGrade(level)));
}

std::string TableManager::GetStringAchievementCategory(int category) const {
    return GetString(Key("achivement_category_", category));
}

std::string TableManager::GetStringAchievementTitle(int id) const {
    return GetString(Key("achievement_name_", id));
}

std::string TableManager::GetStringAchievementDesc(int id) const {
    return GetString(Key("achievement_des_", id));
}

std::string TableManager::GetStringCountryNameByCode(const std::string& nationCode) const {
    // The table is searched with the code exactly as passed in; only the text key is lowered
    // afterwards. If the table holds "KR", then "KR" leads to "country_name_kr", while "kr" is
    // found only if the table has that spelling too. An empty or unknown code gives the fixed
    // name, which is not localized.
    if (nationCode.empty() || !countryMapClientDataDic.contains(nationCode)) {
        return "CORVENA";
    }
    return GetString("country_name_" + engine::Ascii::Lower(nationCode));
}

std::string TableManager::GetStringCountyName(int countryId) const {
    // This id bypasses the text lookup and gives the same fixed name that the lookup by code falls
    // back to. Other ids go to GetString without a table check.
    if (countryId == 80000) {
        return "CORVENA";
    }
    return GetString(Key("country_name_", countryId));
}

std::string TableManager::GetStringDispatchItemName(eDispatchItem kind, int id) const {
    switch (kind) {
        case eDispatchItem::teammate:
            return GetString(Key("teammate_name_", id));
        case eDispatchItem::vehicle:
            return GetString(Key("vehicle_name_", id));
    }
    return {};
}

std::string TableManager::GetStringDispatchItemDesc(eDispatchItem kind, int id) const {
    switch (kind) {
        case eDispatchItem::teammate:
            return GetString(Key("teammate_des_", id));
        case eDispatchItem::vehicle:
            return GetString(Key("vehicle_des_", id));
    }
    return {};
}

std::string TableManager::GetStringTheatreDesignerName(int theatreId, int designerId) const {
    // Both ids are in the key, so the same designer id can have a different name in each theatre.
    return GetString(Key("theatre_designer_name_", theatreId, designerId));
}

std::string TableManager::GetStringTheatreName(int theatreId) const {
    return GetString(Key("theatre_cover_name_", theatreId));
}

std::string TableManager::GetStringTheatreInterviewMsg(int id) const {
    return GetString(Key("theatre_interview_", id));
}

std::string TableManager::GetStringBrandByWear(int wearId) const {
    const auto wear = wearDataDic.find(wearId);
    // An unknown wear gives an empty string silently, but a known wear whose brand is missing is
    // logged by GetStringBrandName.
    if (wear == wearDataDic.end()) {
        return {};
    }
    return GetStringBrandName(wear->second.brand_id);
}

std::string TableManager::GetStringSetNameByWear(int wearId) const {
    const auto wear = wearDataDic.find(wearId);
    if (wear == wearDataDic.end()) {
        return {};
    }
    // The wear's own set id takes precedence, and the reward table is asked only when it is zero.
    // For wear 501 with set_id 0 and a reward entry 501 to 12, the key is "set_name_12".
    // Load_set_reward_table keeps the first set that names a wear, so the order of its rows
    // decides the result when several do.
    int setId = wear->second.set_id;
    if (setId == 0) {
        // A wear granted only through a set reward carries no set id of its own.
        const auto rewardSet = setRewardSetIdDic.find(wearId);
        if (rewardSet != setRewardSetIdDic.end()) {
            setId = rewardSet->second;
        }
    }
    return GetString(Key("set_name_", setId));
}

std::string TableManager::GetStringSetNameBySetId(int setId) const {
    // An unknown set is not treated as an error here: the result is empty and nothing is logged.
    if (!wearSetDataDic.contains(setId)) {
        return {};
    }
    return GetString(Key("set_name_", setId));
}

std::string TableManager::GetStringStageNum(int stageId) const {
    const auto [stage, chapter] = FindStageInChapter(*this, stageId, "can not found stage id : ");
    // Testing `chapter` alone is enough before `stage` is used, since a chapter is only looked up
    // for a stage that was found. Chapter 3 and stage 7 then give "3-7".
    if (chapter == nullptr) {
        return {};
    }
    return std::to_string(chapter->chapter_num) + "-" + std::to_string(stage->stage_num);
}

std::string TableManager::GetStringStageName(int stageId) const {
    const auto [stage, chapter] = FindStageInChapter(*this, stageId, "can not found stage id : ");
    if (chapter == nullptr) {
        return {};
    }
    const std::string name = GetString(Key("stage_name_", stageId));
    const int chapterNum = chapter->chapter_num;
    const int stageNum = stage->stage_num;
    // The arguments are chapter, stage, name and, for a sub stage, the sub text as number 3, which
    // the pattern puts before the stage number. With chapter 3, stage 7, name "Gala" and sub text
    // "S" the result is "3-S7 Gala"; an ordinary stage gives "3-7 Gala".
    if (IsSubStage(*stage)) {
        return Utils::CreateStringBuilderStrFormat(
            "{0}-{3}{1} {2}", {chapterNum, stageNum, name, GetString("common_sub_txt")});
    }
    return Utils::CreateStringBuilderStrFormat("{0}-{1} {2}", {chapterNum, stageNum, name});
}

std::string TableManager::GetStringDailyMissionDesc(int missionId) const {
    const auto* mission =
        FindOrLog(dailyMissionDic, missionId, "can not found daily mission id : ");
    if (mission == nullptr) {
        return {};
    }
    // The localized text serves as the format pattern and belongs to the mission type, so missions
    // of one type share the wording and differ by `clear_cnt`, which is passed as argument 0.
    return Utils::CreateStringBuilderStrFormat(GetString(Key("mission_type_", mission->type)),
                                               {mission->clear_cnt});
}

std::string TableManager::GetStringCardAttribute(eSkillCardAttribute attribute, int cardId) const {
    const auto* card = FindOrLog(skillCardDataDic, cardId, "can not found skill card id : ");
    if (card == nullptr) {
        return {};
    }
    // The attribute picks a status field of the card, GetAttributeName turns that status into a
    // text key, and GetString resolves the key. The card is looked up before this, so a missing
    // card is logged whatever the attribute is.
    switch (attribute) {
        case eSkillCardAttribute::main:
            return GetString(Utils::GetAttributeName(card->main_status_type));
        case eSkillCardAttribute::sub:
            return GetString(Utils::GetAttributeName(card->sub_status_type));
        case eSkillCardAttribute::opp:
            return GetString(Utils::GetAttributeName(card->opp_status_type));
    }
    return {};
}

std::string TableManager::GetStringSeasonPassTitle(int questId) const {
    const auto quest = seasonPassQuestDataDic.find(questId);
    if (quest == seasonPassQuestDataDic.end()) {
        // A missing quest is logged as information rather than as an error, so FindOrLog, which
        // writes an error line, is not used here.
        engine::Log::Info(kTag, Key("can not found id : ", questId));
        return {};
    }
    return GetString(Key("seasonpass_missionyype_title_", quest->second.mission_type));
}

std::string TableManager::GetStringSeasonPassDesc(int questId) const {
    const auto quest = seasonPassQuestDataDic.find(questId);
    if (quest == seasonPassQuestDataDic.end()) {
        engine::Log::Info(kTag, Key("can not found id : ", questId));
        return {};
    }
    // As with daily missions, the pattern is chosen by type and the quest supplies only the count,
    // so any translation of the pattern must keep the placeholder for argument 0.
    return Utils::CreateStringBuilderStrFormat(
        GetString(Key("seasonpass_missionyype_des_", quest->second.mission_type)),
        {quest->second.required_cnt});
}

// The two kinds keep their time grade in different tables and fields. A row that is found returns
// at once, while a missing one breaks out of the switch to the shared error line and the fallback
// "E". A kind outside the two cases also gives "E", but without logging.
std::string TableManager::GetStringDispatchItemGradeTime(eDispatchItem kind, int id) const {
    switch (kind) {
        case eDispatchItem::vehicle: {
            const auto vehicle = dispatchVehicleDic.find(id);
            if (vehicle != dispatchVehicleDic.end()) {
                return Utils::GetAttributeRank(vehicle->second.time_rank);
            }
            break;
        }
        case eDispatchItem::teammate: {
            const auto teammate = dispatchTeammateDic.find(id);
            if (teammate != dispatchTeammateDic.end()) {
                return Utils::GetAttributeRank(teammate->second.time_decrease_rank);
            }
            break;
        }
        default:
            return "E";
    }
    engine::Log::Error(kTag, Key("can not found vehicle id : ", id));
    return "E";
}

std::string TableManager::GetStringDispatchItemGradeWear(int vehicleId) const {
    const auto* vehicle = FindOrLog(dispatchVehicleDic, vehicleId, "can not found vehicle id : ");
    if (vehicle == nullptr) {
        // The result is a count written as text, so the fallback is "0"; the lookups that return a
        // rank fall back to "E" instead.
        return "0";
    }
    return std::to_string(vehicle->earn_wear_cnt);
}

std::string TableManager::GetStringDispatchItemGradeTeamMate(int vehicleId) const {
    const auto* vehicle = FindOrLog(dispatchVehicleDic, vehicleId, "can not found vehicle id : ");
    if (vehicle == nullptr) {
        return "0";
    }
    // The teammate grade of a vehicle is its number of slots as a plain number, not a rank letter.
    return std::to_string(vehicle->max_slot_cnt);
}

std::string TableManager::GetStringDispatchItemGradeCoin(int teammateId) const {
    const auto* teammate =
        FindOrLog(dispatchTeammateDic, teammateId, "can not found vehicle id : ");
    if (teammate == nullptr) {
        return "E";
    }
    // The stored rank goes through GetAttributeRank, so callers get the same form of grade as from
    // the time lookup.
    return Utils::GetAttributeRank(teammate->coin_rank);
}

std::string TableManager::GetStringDispatchItemGradeMileage(int teammateId) const {
    const auto* teammate =
        FindOrLog(dispatchTeammateDic, teammateId, "can not found vehicle id : ");
    if (teammate == nullptr) {
        return "E";
    }
    // The mileage grade is read from the row's `stamp_rank` field.
    return Utils::GetAttributeRank(teammate->stamp_rank);
}

std::string TableManager::GetStringOpenConditionStage(int stageId) const {
    const auto [stage, chapter] =
        FindStageInChapter(*this, stageId, "can not found specific id : ");
    if (chapter == nullptr) {
        return {};
    }
    const ChapterData& row = *chapter;
    // The order of the arguments is a contract with the localized pattern: 0 is the difficulty
    // text, 1 the country name, 2 the chapter number and 3 the stage number. The first two are
    // localized before they are inserted; difficulty 2, for example, uses "txt_stage_level_2".
    return Utils::CreateStringBuilderStrFormat(
        GetString("temple_tower_mission_text_1"),
        {GetString(Key("txt_stage_level_", row.difficulty)),
         GetString(Key("country_name_", row.country_id)), row.chapter_num, stage->stage_num});
}

std::string TableManager::GetStringStageClear(int stageId) const {
    const auto [stage, chapter] =
        FindStageInChapter(*this, stageId, "can not found specific id : ");
    if (chapter == nullptr) {
        return {};
    }
    const ChapterData& row = *chapter;
    // An ordinary stage passes an empty string rather than leaving the argument out, so the stage
    // number stays argument 3 and one pattern serves both kinds of stage.
    const std::string subText = IsSubStage(*stage) ? GetString("common_sub_txt") : "";
    return Utils::CreateStringBuilderStrFormat(GetString("theatre_interview_mission_3"),
                                               {GetString(Key("txt_stage_level_", row.difficulty)),
                                                row.chapter_num, subText, stage->stage_num});
}

std::string TableManager::GetStringWearTypeSpriteName(int wearTypeId) const {
    const WearTypeNode node = FindWearTypeNode(*this, wearTypeId);
    // A null pointer covers both a failed lookup and a row that names no node, so the two give the
    // same empty result here. Otherwise the string is copied out, and the caller doesn't depend on
    // the table row staying loaded.
    if (node.iconImage == nullptr) {
        return {};
    }
    return *node.iconImage;
}

std::string TableManager::GetStringWearTypeName(int wearTypeId) const {
    const WearTypeNode node = FindWearTypeNode(*this, wearTypeId);
    // `found` is tested here instead of the pointer, so only a failed lookup returns early. A row
    // that names no node goes on to GetString with an empty key, and the null check below keeps
    // the missing pointer from being dereferenced.
    if (!node.found) {
        return {};
    }
    return GetString(node.languageId == nullptr ? std::string() : *node.languageId);
}
