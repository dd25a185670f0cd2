// The loaders, date properties and lookups of the brand zone and ambassador tables.

#include <algorithm>
#include <string>
#include <utility>

#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

// ---- record properties ----

DateTime BrandTables::BrandPageFeatured::OpenDt() const {
    return DateTime::ParseStrict(open_dt);
}

DateTime BrandTables::BrandPageFeatured::CloseDt() const {
    return DateTime::ParseStrict(close_dt);
}

DateTime BrandTables::AmbassadorSeason::GetStartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime BrandTables::AmbassadorSeason::GetEndDate() const {
    return DateTime::ParseStrict(end_date);
}

bool BrandTables::AmbassadorSeason::IsPlaySeason() const {
    return IsInStrictSeason(GetStartDate(), GetEndDate());
}

// ---- lookups ----

int BrandTables::GetAmbassadorLevel(int exp) {
    int level = 0;
    for (const AmbassadorLevel& row : TableManager::Instance().ambassadorLevelList) {
        if (exp < row.req_point) {
            break;
        }
        level = row.level;
    }
    return level;
}

// ---- loaders ----

engine::Routine TableManager::Load_amb_season(std::string _fileName) {
    return LoadKeyed<AmbassadorSeason>(std::move(_fileName), ambassadorSeasonDic,
                                       &AmbassadorSeason::season);
}

engine::Routine TableManager::Load_amb_achievement(std::string _fileName) {
    return LoadNested<AmbassadorAchievement>(std::move(_fileName), ambassadorAchievementDic,
                                             &AmbassadorAchievement::category,
                                             &AmbassadorAchievement::step);
}

engine::Routine TableManager::Load_amb_pass(std::string _fileName) {
    return LoadNested<AmbassadorPass>(std::move(_fileName), ambassadorPassRewardDataDic,
                                      &AmbassadorPass::season, &AmbassadorPass::level);
}

engine::Routine TableManager::Load_amb_level(std::string _fileName) {
    return LoadListed<AmbassadorLevel>(std::move(_fileName), ambassadorLevelList);
}

engine::Routine TableManager::Load_amb_reward(std::string _fileName) {
    return LoadListed<AmbassadorReward>(std::move(_fileName), ambassadorRewardList);
}

engine::Routine TableManager::Load_amb_inv_condition(std::string _fileName) {
    ambassadorDressroomDetailDic.clear();
    for (AmbassadorDressroomDetail& row :
         LoadLocalTableFile<AmbassadorDressroomDetail>(_fileName)) {
        const int brand = row.brand_id;
        ambassadorDressroomDetailDic[brand].push_back(std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_designer_favor_point(std::string _fileName) {
    return LoadKeyed<DesignerFavorPoint>(std::move(_fileName), designerFavorPointDic,
                                         &DesignerFavorPoint::designer_id);
}

engine::Routine TableManager::Load_designer_favor_point_reward(std::string _fileName) {
    return LoadKeyed<DesignerFavorPointReward>(std::move(_fileName), designerFavorPointRewardDic,
                                               &DesignerFavorPointReward::id);
}

engine::Routine TableManager::Load_brand_mail(std::string _fileName) {
    return LoadKeyed<BrandMailData>(std::move(_fileName), brandMailDataDic, &BrandMailData::id);
}

engine::Routine TableManager::Load_amb_page_detail(std::string _fileName) {
    // Not emptied first: a file without rows keeps the limits held before.
    for (AmbassadorFeedDetail& row : LoadLocalTableFile<AmbassadorFeedDetail>(_fileName)) {
        ambassadorFeedDetail = std::move(row);
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_amb_promotion(std::string _fileName) {
    return LoadNested<AmbassadorPromotion>(std::move(_fileName), ambassadorPromotionBrandDic,
                                           &AmbassadorPromotion::season,
                                           &AmbassadorPromotion::brand_id);
}

engine::Routine TableManager::Load_amb_exclude_brand(std::string _fileName) {
    ambassadorExcludeBrandList.clear();
    for (const AmbassadorExcludeBrand& row :
         LoadLocalTableFile<AmbassadorExcludeBrand>(_fileName)) {
        if (std::find(ambassadorExcludeBrandList.begin(), ambassadorExcludeBrandList.end(),
                      row.exclude_brand) == ambassadorExcludeBrandList.end()) {
            ambassadorExcludeBrandList.push_back(row.exclude_brand);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_brandpage_ui(std::string _fileName) {
    return LoadKeyed<BrandPageUI>(std::move(_fileName), brandPageUIDic, &BrandPageUI::brand_id);
}

engine::Routine TableManager::Load_brandpage_cloth(std::string _fileName) {
    return LoadKeyed<BrandPageCloth>(std::move(_fileName), brandPageClothDic, &BrandPageCloth::id);
}

engine::Routine TableManager::Load_brandpage_shop(std::string _fileName) {
    return LoadKeyed<BrandPageShop>(std::move(_fileName), brandPageShopDic, &BrandPageShop::id);
}

engine::Routine TableManager::Load_brandpage_story(std::string _fileName) {
    return LoadKeyed<BrandPageStory>(std::move(_fileName), brandPageStoryDic, &BrandPageStory::id);
}

engine::Routine TableManager::Load_brandpage_featured(std::string _fileName) {
    return LoadKeyed<BrandPageFeatured>(std::move(_fileName), brandPageFeaturedDic,
                                        &BrandPageFeatured::id);
}

engine::Routine TableManager::Load_brand_client(std::string _fileName) {
    return LoadKeyed<ClientBrandData>(std::move(_fileName), clientBrandDataDic,
                                      &ClientBrandData::id);
}

// Downloaded and stored, never parsed.
engine::Routine TableManager::Load_brand(std::string /*_fileName*/) {
    return WaitOneFrame();
}
