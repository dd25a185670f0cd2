// The Korean namesakes of the tables' display lookups: each builds its table's text key and asks
// TPGetString, so every player's events carry the same names.

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "engine/log.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "FirebaseLogManager";

std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace

std::string FirebaseLogManager::TPGetSlugDispatchItemName(eDispatchItem type, int id) const {
    return TPGetStringDispatchItemName(type, id);
}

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

std::string FirebaseLogManager::TPGetStringBrandByWear(int id) const {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(id);
    return wear != wears.end() ? TPGetStringBrandName(wear->second.brand_id) : std::string();
}

std::string FirebaseLogManager::TPGetStringSetNameBySetId(int id) const {
    return TableManager::Instance().wearSetDataDic.contains(id) ? TPGetString(Key("set_name_", id))
                                                                : std::string();
}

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

std::string FirebaseLogManager::TPGetStringClubHashTagQuestion(int id) const {
    return TPGetString(Key("club_hashtag_", id));
}

std::string FirebaseLogManager::TPGetStringAchievementCategory(int type) const {
    return TPGetString(Key("achivement_category_", type));
}

std::string FirebaseLogManager::TPGetStringAchievementTitle(int id) const {
    return TPGetString(Key("achievement_name_", id));
}

std::string FirebaseLogManager::TPGetStringAchievementDesc(int id) const {
    return TPGetString(Key("achievement_des_", id));
}

std::string FirebaseLogManager::TPGetStringCountyName(int value) const {
    return value == 80000 ? std::string("CORVENA") : TPGetString(Key("country_name_", value));
}

std::string FirebaseLogManager::TPGetStringTheatreDesignerName(int theatreId,
                                                               int designerId) const {
    return TPGetString("theatre_designer_name_" + std::to_string(theatreId) + "_" +
                       std::to_string(designerId));
}

std::string FirebaseLogManager::TPGetStringTheatreName(int theatreId) const {
    return TPGetString(Key("theatre_cover_name_", theatreId));
}

std::string FirebaseLogManager::TPGetStringTheatreInterviewMsg(int id) const {
    return TPGetString(Key("theatre_interview_", id));
}
