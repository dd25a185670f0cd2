// The texts of named things: the keys built from ids, looked up in the current language.

#include <algorithm>
#include <cctype>
#include <string>

#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

std::string Key(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}

std::string Key(std::string_view prefix, int first, int second) {
    return std::string(prefix) + std::to_string(first) + "_" + std::to_string(second);
}

}  // namespace

std::string TableManager::GetStringName(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::item:
            return GetString(Key("item_name_", id));
        case eUserItemType::wear:
            return GetString(Key("wear_name_", id));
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
    const auto brand = clientBrandDataDic.find(brandId);
    if (brand == clientBrandDataDic.end()) {
        engine::Log::Error(kTag, Key("cant found brand id : ", brandId));
        return {};
    }
    return brand->second.logo_prefab;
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
    return {};
}

std::string TableManager::GetStringClubHashTagQuestion(int id) const {
    return GetString(Key("club_hashtag_", id));
}

std::string TableManager::GetStringClubHashtagAnswer(int id, int subId) const {
    if (id == 0 || subId == 0) {
        return {};
    }
    if (id == ClubData::HASHTAG_MAX) {
        return GetStringBrandName(subId);
    }
    return GetString(Key("club_hashtag_", id, subId));
}

std::string TableManager::GetStringClubEmblemGainCondition(int emblemId) const {
    const auto emblem = clubEmblemDataDic.find(emblemId);
    if (emblem == clubEmblemDataDic.end()) {
        engine::Log::Error(kTag, Key("can not found emblem id : ", emblemId));
        return {};
    }
    return GetString(Key("club_emblem_get_condition_", emblem->second.emblem_active_type,
                         emblem->second.emblem_active_value));
}

std::string TableManager::GetStringClubMascotName(int emblemId) const {
    if (!clubEmblemDataDic.contains(emblemId)) {
        engine::Log::Error(kTag, Key("can not found emblem id : ", emblemId));
        return {};
    }
    return GetString(Key("club_mascot_name_", emblemId));
}

std::string TableManager::GetStringClubMascotGrowth(int level) const {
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
    if (nationCode.empty() || !countryMapClientDataDic.contains(nationCode)) {
        return "CORVENA";
    }
    std::string lower = nationCode;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return GetString("country_name_" + lower);
}

std::string TableManager::GetStringCountyName(int countryId) const {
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
    return GetString(Key("theatre_designer_name_", theatreId, designerId));
}

std::string TableManager::GetStringTheatreName(int theatreId) const {
    return GetString(Key("theatre_cover_name_", theatreId));
}

std::string TableManager::GetStringTheatreInterviewMsg(int id) const {
    return GetString(Key("theatre_interview_", id));
}
