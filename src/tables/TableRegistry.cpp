// The registry of table files: one row per file, from which the group lists and the loader
// lookup are both derived. Adding a table is one row here plus its loader.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "tables/DT_Constants.h"
#include "tables/TableManager.h"

namespace {

using TM = TableManager;
constexpr std::string_view kLanguage = TM::LANGUAGE_TABLE;
constexpr std::string_view kStatic = TM::STATIC_TABLE;
constexpr std::string_view kClient = TM::CLIENT_TABLE;
constexpr std::string_view kNotice = TM::NOTICE_TABLE;
// The rows a file's loader reads, made ahead of it by a worker: its record type must be the one
// the loader asks LoadLocalTableFile for, or the loader reads the file itself after all.
template <class Row>
constexpr TM::Preparer Rows = &TM::PrepareRows<Row>;

// Within a group the rows are in registration order, which is the load order; the names inside
// each archive are the same file names. A file without a preparer is one its loader does not read.
constexpr TM::TableFile kTableFiles[] = {
    // "language"
    {"language_data.json", kLanguage, &TM::Load_language_data, &TM::PrepareLanguageData},
    // "static"
    {"chapter.json", kStatic, &TM::Load_chapter, Rows<TM::ChapterData>},
    {"stage.json", kStatic, &TM::Load_stage, Rows<TM::StageData>},
    {"stage_autoplay_open_vip_level.json", kStatic, &TM::Load_stage_autoplay_open_vip_level,
     Rows<TM::StageAutoPlayData>},
    {"chapter_clear.json", kStatic, &TM::Load_chapter_clear, Rows<TM::ChapterClearData>},
    {"stage_play_recharge.json", kStatic, &TM::Load_stage_play_recharge,
     Rows<TM::StagePlayRechargeData>},
    {"journey_open_stage.json", kStatic, &TM::Load_journey_open_stage,
     Rows<TM::JourneyOpenStageData>},
    {"stage_play_cnt.json", kStatic, &TM::Load_stage_play_cnt, Rows<TM::StagePlayCountData>},
    {"stage_wear_require.json", kStatic, &TM::Load_stage_wear_require,
     Rows<TM::StageWearRequireData>},
    {"vip_level.json", kStatic, &TM::Load_vip_level, Rows<TM::VIPLevelData>},
    {"wear_table.json", kStatic, &TM::Load_wear_table, Rows<TM::WearData>},
    {"set_table.json", kStatic, &TM::Load_set_table, Rows<TM::WearSetData>},
    {"craft_design.json", kStatic, &TM::Load_craft_design, Rows<TM::WearCraftMaterialTableData>},
    {"craft_soul.json", kStatic, &TM::Load_craft_soul, Rows<TM::SoulData>},
    {"tag_table.json", kStatic, &TM::Load_tag_table, Rows<TM::TagData>},
    {"reward_table.json", kStatic, &TM::Load_reward_table, Rows<TM::RewardData>},
    {"item_ticket_table.json", kStatic, &TM::Load_item_ticket_table, Rows<TM::ItemTicketData>},
    {"wear_ticket_table.json", kStatic, &TM::Load_wear_ticket_table, Rows<TM::WearTicketData>},
    {"level.json", kStatic, &TM::Load_level, Rows<TM::LevelData>},
    {"item_table.json", kStatic, &TM::Load_item_table, Rows<TM::ItemData>},
    {"fashion_academy_detail.json", kStatic, &TM::Load_fashion_academy_detail,
     Rows<TM::FashionAcademyDetailData>},
    {"fashion_academy_season_tag.json", kStatic, &TM::Load_fashion_academy_season_tag,
     Rows<TM::FashionAcademySeasonTagData>},
    {"fashion_academy_tier_map.json", kStatic, &TM::Load_fashion_academy_tier_map,
     Rows<TM::FashionAcademyTierMapData>},
    {"fashion_academy_point_reward.json", kStatic, &TM::Load_fashion_academy_point_reward,
     Rows<TM::FashionAcademyRankPointRewardData>},
    {"fashion_week_coin_reward.json", kStatic, &TM::Load_fashion_week_coin_reward,
     Rows<TM::FashionWeekCoinRewardData>},
    {"fashion_week_ranking_reward.json", kStatic, &TM::Load_fashion_week_ranking_reward,
     Rows<TM::FashionWeekRankRewardData>},
    {"daily_mission.json", kStatic, &TM::Load_daily_mission, Rows<TM::DailyMissionData>},
    {"daily_mission_goal.json", kStatic, &TM::Load_daily_mission_goal,
     Rows<TM::DailyMissionGoalData>},
    {"brand.json", kStatic, &TM::Load_brand, nullptr},
    {"achievement.json", kStatic, &TM::Load_achievement, Rows<TM::AchievementTableData>},
    {"heart_recharge.json", kStatic, &TM::Load_heart_recharge, Rows<TM::HeartRechargeData>},
    {"coin_purchase_table.json", kStatic, &TM::Load_coin_purchase_table,
     Rows<TM::CoinRechargeData>},
    {"bingo_detail.json", kStatic, &TM::Load_bingo_detail, Rows<TM::BingoDetailData>},
    {"bingo_line_reward.json", kStatic, &TM::Load_bingo_line_reward, Rows<TM::BingoLineRewardData>},
    {"bingo_reward.json", kStatic, &TM::Load_bingo_reward, Rows<TM::BingoRewardData>},
    {"temple_girl.json", kStatic, &TM::Load_temple_girl, Rows<TM::GirlTempleStageData>},
    {"temple_girl_level.json", kStatic, &TM::Load_temple_girl_level,
     Rows<TM::GirlTempleLikeLevelData>},
    {"temple_force.json", kStatic, &TM::Load_temple_force, Rows<TM::GirlTempleForceData>},
    {"temple_present_exp.json", kStatic, &TM::Load_temple_present_exp, nullptr},
    {"event_journey.json", kStatic, &TM::Load_event_journey, Rows<TM::EventJourneyData>},
    {"event_journey_exchange.json", kStatic, &TM::Load_event_journey_exchange,
     Rows<TM::EventJourneyExchangeData>},
    {"contents_limit.json", kStatic, &TM::Load_contents_limit, Rows<TM::ContentsLimitData>},
    {"diary_frame_detail.json", kStatic, &TM::Load_diary_frame_detail, Rows<TM::DiaryFrameDetail>},
    {"favorite_reward.json", kStatic, &TM::Load_favorite_reward, Rows<TM::DiaryFavoriteReward>},
    {"tutorial.json", kStatic, &TM::Load_tutorial, Rows<TM::TutorialData>},
    {"tutorial_supply_table.json", kStatic, &TM::Load_tutorial_supply_table,
     Rows<TM::TutorialSupplyData>},
    {"attendance_setting.json", kStatic, &TM::Load_attendance_setting,
     Rows<TM::AttendanceSettingData>},
    {"product_map.json", kStatic, &TM::Load_product_map, Rows<TM::ProductMapData>},
    {"cash_product.json", kStatic, &TM::Load_cash_product, Rows<TM::CashProductData>},
    {"cash_package.json", kStatic, &TM::Load_cash_package, Rows<TM::CashPackageData>},
    {"cash_duration_product.json", kStatic, &TM::Load_cash_duration_product,
     Rows<TM::CashDurationProductData>},
    {"shop_event_duration.json", kStatic, &TM::Load_shop_event_duration,
     Rows<TM::ShopEventDurationData>},
    {"fashion_week_season.json", kStatic, &TM::Load_fashion_week_season,
     Rows<TM::FashionWeekSeasonData>},
    {"fashion_week_vote_level_weight.json", kStatic, &TM::Load_fashion_week_vote_level_weight,
     Rows<TM::FashionWeekVoteLevelWeight>},
    {"shop.json", kStatic, &TM::Load_shop, Rows<TM::ShopData>},
    {"process_design.json", kStatic, &TM::Load_process_design, Rows<TM::UpcycleData>},
    {"upcycle_coin_prob.json", kStatic, &TM::Load_upcycle_coin_prob, Rows<TM::UpcycleProb>},
    {"cloth_reform.json", kStatic, &TM::Load_cloth_reform, Rows<TM::ClothReformData>},
    {"cloth_workshop.json", kStatic, &TM::Load_cloth_workshop, Rows<TM::JangWorkshop>},
    {"cloth_workshop_setting.json", kStatic, &TM::Load_cloth_workshop_setting,
     Rows<TM::JangWorkshopSetting>},
    {"skill_card.json", kStatic, &TM::Load_skill_card, Rows<TM::SkillCard>},
    {"skill_card_formula.json", kStatic, &TM::Load_skill_card_formula, Rows<TM::SkillCardFormula>},
    {"skill_card_level.json", kStatic, &TM::Load_skill_card_level, Rows<TM::SkillCardLevel>},
    {"card_slot_table.json", kStatic, &TM::Load_card_slot_table, Rows<TM::SkillCardSlotTable>},
    {"card_cost.json", kStatic, &TM::Load_card_cost, Rows<TM::SkillCardCost>},
    {"skill_card_max_level.json", kStatic, &TM::Load_skill_card_max_level,
     Rows<TM::SkillCardMaxLevel>},
    {"lucky_color_reward.json", kStatic, &TM::Load_lucky_color_reward, Rows<TM::LuckyColorReward>},
    {"lucky_color_reward_correction.json", kStatic, &TM::Load_lucky_color_reward_correction,
     Rows<TM::LuckyColorRewardCollection>},
    {"set_reward_table.json", kStatic, &TM::Load_set_reward_table, Rows<TM::SetRewardData>},
    {"beginning_attendance.json", kStatic, &TM::Load_beginning_attendance,
     Rows<TM::BeginningAttendanceData>},
    {"season_pass_season.json", kStatic, &TM::Load_season_pass_season,
     Rows<TM::SeasonPassSchedule>},
    {"season_pass_quest.json", kStatic, &TM::Load_season_pass_quest, Rows<TM::SeasonPassQuest>},
    {"season_pass.json", kStatic, &TM::Load_season_pass, Rows<TM::SeasonPassReward>},
    {"sapphire_recharge_event_season.json", kStatic, &TM::Load_sapphire_recharge_event_season,
     Rows<TM::RechargeEventSeasonData>},
    {"sapphire_recharge_reward.json", kStatic, &TM::Load_sapphire_recharge_reward,
     Rows<TM::RechargeRewardData>},
    {"lucky_shop.json", kStatic, &TM::Load_lucky_shop, Rows<TM::LuckyShopData>},
    {"club_table.json", kStatic, &TM::Load_club_table, Rows<TM::ClubData>},
    {"club_level.json", kStatic, &TM::Load_club_level, Rows<TM::ClubLevelData>},
    {"club_attendance.json", kStatic, &TM::Load_club_attendance, Rows<TM::ClubAttendance>},
    {"club_attendance_reward.json", kStatic, &TM::Load_club_attendance_reward,
     Rows<TM::ClubAttendanceReward>},
    {"club_mascot.json", kStatic, &TM::Load_club_mascot, Rows<TM::ClubMascot>},
    {"club_emblem.json", kStatic, &TM::Load_club_emblem, Rows<TM::ClubEmblemData>},
    {"club_mood_level.json", kStatic, &TM::Load_club_mood_level, Rows<TM::ClubMoodLevel>},
    {"wish_list_table.json", kStatic, &TM::Load_wish_list_table, Rows<TM::WishList>},
    {"select_ticket_table.json", kStatic, &TM::Load_select_ticket_table,
     Rows<TM::ItemSelectTicketData>},
    {"event_craft_season.json", kStatic, &TM::Load_event_craft_season, Rows<TM::EventCraftSeason>},
    {"event_craft_wear.json", kStatic, &TM::Load_event_craft_wear, Rows<TM::EventCraftWear>},
    {"event_quiz_season.json", kStatic, &TM::Load_event_quiz_season, Rows<TM::EventQuizSeason>},
    {"event_quiz_question.json", kStatic, &TM::Load_event_quiz_question,
     Rows<TM::EventQuizQuestion>},
    {"event_quiz_reward.json", kStatic, &TM::Load_event_quiz_reward, Rows<TM::EventQuizGoalReward>},
    {"event_marble_season.json", kStatic, &TM::Load_event_marble_season, Rows<TM::EventDiceSeason>},
    {"event_marble_slot_reward.json", kStatic, &TM::Load_event_marble_slot_reward,
     Rows<TM::EventDiceTile>},
    {"event_marble_complete_reward.json", kStatic, &TM::Load_event_marble_complete_reward,
     Rows<TM::EventDiceGoal>},
    {"club_chapter.json", kStatic, &TM::Load_club_chapter, Rows<TM::ClubChapter>},
    {"club_stage.json", kStatic, &TM::Load_club_stage, Rows<TM::ClubStage>},
    {"club_stage_reward_table.json", kStatic, &TM::Load_club_stage_reward_table,
     Rows<TM::ClubStageReward>},
    {"club_stage_clear_reward_table.json", kStatic, &TM::Load_club_stage_clear_reward_table,
     Rows<TM::ClubStageAllClearReward>},
    {"club_stage_exchange.json", kStatic, &TM::Load_club_stage_exchange,
     Rows<TM::ClubStageExchange>},
    {"club_activity_level.json", kStatic, &TM::Load_club_activity_level, Rows<TM::ClubActivity>},
    {"club_stamp_tour_season.json", kStatic, &TM::Load_club_stamp_tour_season,
     Rows<TM::ClubStampTourSeason>},
    {"club_stamp_tour_mission.json", kStatic, &TM::Load_club_stamp_tour_mission,
     Rows<TM::ClubStampTourMission>},
    {"club_stamp_tour_step_reward.json", kStatic, &TM::Load_club_stamp_tour_step_reward,
     Rows<TM::ClubStampTourStepReward>},
    {"club_stamp_tour_rank_reward.json", kStatic, &TM::Load_club_stamp_tour_rank_reward,
     Rows<TM::ClubStampTourRankReward>},
    {"club_craft_dev.json", kStatic, &TM::Load_club_craft_dev, Rows<TM::ClubCraftDevData>},
    {"club_craft_dev_mat.json", kStatic, &TM::Load_club_craft_dev_mat,
     Rows<TM::ClubCraftDevMatData>},
    {"club_craft.json", kStatic, &TM::Load_club_craft, Rows<TM::ClubCraftData>},
    {"club_craft_mat.json", kStatic, &TM::Load_club_craft_mat, Rows<TM::ClubCraftMatData>},
    {"advertisement_reward.json", kStatic, &TM::Load_advertisement_reward, Rows<TM::AdReward>},
    {"stage_bonus_soul.json", kStatic, &TM::Load_stage_bonus_soul, Rows<TM::StageBonusSoulData>},
    {"soul_exchange.json", kStatic, &TM::Load_soul_exchange, Rows<TM::SoulExchange>},
    {"desire_exchange.json", kStatic, &TM::Load_desire_exchange, Rows<TM::DesireExchange>},
    {"decoration_item.json", kStatic, &TM::Load_decoration_item, Rows<TM::DressroomDecoData>},
    {"dispatch_vehicle.json", kStatic, &TM::Load_dispatch_vehicle, Rows<TM::DispatchVehicle>},
    {"dispatch_teammate.json", kStatic, &TM::Load_dispatch_teammate, Rows<TM::DispatchTeammate>},
    {"dispatch_detail.json", kStatic, &TM::Load_dispatch_detail, Rows<TM::DispatchDetail>},
    {"reward_package_table.json", kStatic, &TM::Load_reward_package_table,
     Rows<TM::RewardPackageData>},
    {"comeback_reward_table.json", kStatic, &TM::Load_comeback_reward_table,
     Rows<TM::ComebackDailyRewardData>},
    {"spinner_board.json", kStatic, &TM::Load_spinner_board, Rows<TM::SpinnerBoard>},
    {"spinner_reward.json", kStatic, &TM::Load_spinner_reward, Rows<TM::SpinnerReward>},
    {"spinner_detail.json", kStatic, &TM::Load_spinner_detail, Rows<TM::SpinnerDetail>},
    {"download_reward.json", kStatic, &TM::Load_download_reward, Rows<TM::DownloadReward>},
    {"lucky_day_detail.json", kStatic, &TM::Load_lucky_day_detail, Rows<TM::Luckyday>},
    {"fashion_week_event_season.json", kStatic, &TM::Load_fashion_week_event_season,
     Rows<TM::FashionWeekEventSeasonData>},
    {"fashion_week_event_set_reward.json", kStatic, &TM::Load_fashion_week_event_set_reward,
     Rows<TM::FashionWeekEventSetReward>},
    {"fashion_week_event_craft.json", kStatic, &TM::Load_fashion_week_event_craft,
     Rows<TM::FashionWeekEventCraft>},
    {"event_package_product.json", kStatic, &TM::Load_event_package_product,
     Rows<TM::EventPackageProduct>},
    {"amb_season.json", kStatic, &TM::Load_amb_season, Rows<TM::AmbassadorSeason>},
    {"amb_achievement.json", kStatic, &TM::Load_amb_achievement, Rows<TM::AmbassadorAchievement>},
    {"amb_pass.json", kStatic, &TM::Load_amb_pass, Rows<TM::AmbassadorPass>},
    {"amb_level.json", kStatic, &TM::Load_amb_level, Rows<TM::AmbassadorLevel>},
    {"amb_reward.json", kStatic, &TM::Load_amb_reward, Rows<TM::AmbassadorReward>},
    {"amb_inv_condition.json", kStatic, &TM::Load_amb_inv_condition,
     Rows<TM::AmbassadorDressroomDetail>},
    {"chat_emoticon.json", kStatic, &TM::Load_chat_emoticon, Rows<TM::ChatEmoticonData>},
    {"guideline_mission.json", kStatic, &TM::Load_guideline_mission, Rows<TM::GuideMissionData>},
    {"guideline_final_reward.json", kStatic, &TM::Load_guideline_final_reward,
     Rows<TM::GuideGoalRewardData>},
    {"training_table.json", kStatic, &TM::Load_training_table, Rows<TM::TrainingData>},
    {"training_cost.json", kStatic, &TM::Load_training_cost, Rows<TM::TrainingCost>},
    {"sequential_attendance_season.json", kStatic, &TM::Load_sequential_attendance_season,
     Rows<TM::SequentialAttendanceSeason>},
    {"sequential_attendance_reward.json", kStatic, &TM::Load_sequential_attendance_reward,
     Rows<TM::SequentialAttendanceReward>},
    {"welcome_mission_data.json", kStatic, &TM::Load_welcome_mission_data,
     Rows<TM::WelcomeMissionMissionData>},
    {"welcome_mission_step_reward.json", kStatic, &TM::Load_welcome_mission_step_reward,
     Rows<TM::WelcomeMissionPointStepData>},
    {"club_weekly_rank_detail.json", kStatic, &TM::Load_club_weekly_rank_detail,
     Rows<TM::ClubRankDetail>},
    {"club_weekly_rank_reward.json", kStatic, &TM::Load_club_weekly_rank_reward,
     Rows<TM::ClubRankReward>},
    {"secret_lab_potion.json", kStatic, &TM::Load_secret_lab_potion, Rows<TM::SecretLabPotion>},
    {"secret_lab_recipe.json", kStatic, &TM::Load_secret_lab_recipe, Rows<TM::SecretLabRecipe>},
    {"secret_lab_material.json", kStatic, &TM::Load_secret_lab_material,
     Rows<TM::SecretLabMaterial>},
    {"club_boss_attr_list.json", kStatic, &TM::Load_club_boss_attr_list,
     Rows<TM::ClubBossAttribute>},
    {"club_boss_ranking_reward.json", kStatic, &TM::Load_club_boss_ranking_reward,
     Rows<TM::ClubBossRankReward>},
    {"club_boss_reward_level_table.json", kStatic, &TM::Load_club_boss_reward_level_table,
     Rows<TM::ClubBossRankLevel>},
    {"club_boss_addon.json", kStatic, &TM::Load_club_boss_addon, Rows<TM::ClubBossAddon>},
    {"club_boss_point_reward.json", kStatic, &TM::Load_club_boss_point_reward,
     Rows<TM::ClubBossPointReward>},
    {"fashion_academy_event.json", kStatic, &TM::Load_fashion_academy_event,
     Rows<TM::StyleArenaEventSeason>},
    {"fashion_academy_ep_reward.json", kStatic, &TM::Load_fashion_academy_ep_reward,
     Rows<TM::StyleArenaEventPlayReward>},
    {"fashion_academy_event_reward.json", kStatic, &TM::Load_fashion_academy_event_reward,
     Rows<TM::StyleArenaEventReward>},
    {"theatre_setting.json", kStatic, &TM::Load_theatre_setting, Rows<TM::TheatreSetting>},
    {"garden_detail.json", kStatic, &TM::Load_garden_detail, nullptr},
    {"conv_setting.json", kStatic, &TM::Load_conv_setting, Rows<TM::TheatreConvSetting>},
    {"conv_detail.json", kStatic, &TM::Load_conv_detail, Rows<TM::TheatreConvDetail>},
    {"theatre_sewing.json", kStatic, &TM::Load_theatre_sewing, Rows<TM::TheatreSewing>},
    {"myspace_prop.json", kStatic, &TM::Load_myspace_prop, Rows<TM::MyspaceProp>},
    {"myspace_lv.json", kStatic, &TM::Load_myspace_lv, Rows<TM::MyspaceLv>},
    {"myspace_visit.json", kStatic, &TM::Load_myspace_visit, Rows<TM::MyspaceVisit>},
    {"myspace_initial.json", kStatic, &TM::Load_myspace_initial, Rows<TM::MyspaceInitial>},
    {"vending.json", kStatic, &TM::Load_vending, Rows<TM::Vending>},
    {"vending_prob.json", kStatic, &TM::Load_vending_prob, Rows<TM::VendingProb>},
    {"vending_pity.json", kStatic, &TM::Load_vending_pity, Rows<TM::VendingPity>},
    {"vending_reward.json", kStatic, &TM::Load_vending_reward, Rows<TM::VendingReward>},
    {"vending_prob_notice.json", kStatic, &TM::Load_vending_prob_notice,
     Rows<TM::VendingProbNotice>},
    {"vending_prob_group.json", kStatic, &TM::Load_vending_prob_group, Rows<TM::VendingProbGroup>},
    {"designer_favor_point.json", kStatic, &TM::Load_designer_favor_point,
     Rows<TM::DesignerFavorPoint>},
    {"designer_favor_point_reward.json", kStatic, &TM::Load_designer_favor_point_reward,
     Rows<TM::DesignerFavorPointReward>},
    {"wear_catalogue.json", kStatic, &TM::Load_wear_catalogue, Rows<TM::WearCatalogue>},
    {"constlist.json", kStatic, &TM::Load_constlist, Rows<DT_Constants::Node>},
    // "client"
    {"theatre_chapter.json", kClient, &TM::Load_theatre_chapter, Rows<TM::TheatreChapter>},
    {"theatre_interview_magazine.json", kClient, &TM::Load_theatre_interview_magazine,
     Rows<TM::TheatreInterviewMagazine>},
    {"conv_client.json", kClient, &TM::Load_conv_client, Rows<TM::TheatreConvClient>},
    {"conv_choice.json", kClient, &TM::Load_conv_choice, Rows<TM::TheatreConvChoice>},
    {"tagtypedata.json", kClient, &TM::Load_tagtypedata, Rows<TM::TagTypeData>},
    {"wear_set_uidata.json", kClient, &TM::Load_wear_set_uidata, Rows<TM::WearSetUIData>},
    {"wear_uidata.json", kClient, &TM::Load_wear_uidata, Rows<TM::WearUIData>},
    {"stage_character_uidata.json", kClient, &TM::Load_stage_character_uidata,
     Rows<TM::StageCharaData>},
    {"character_data.json", kClient, &TM::Load_character_data, Rows<TM::NpcData>},
    {"stage_story_f_data.json", kClient, &TM::Load_stage_story_f_data, Rows<TM::StoryData>},
    {"stage_story_b_data.json", kClient, &TM::Load_stage_story_b_data, Rows<TM::StoryBackData>},
    {"stage_story_select.json", kClient, &TM::Load_stage_story_select,
     Rows<TM::StageStorySelectData>},
    {"goods_uidata.json", kClient, &TM::Load_goods_uidata, Rows<TM::GoodsUIData>},
    {"item_uidata.json", kClient, &TM::Load_item_uidata, Rows<TM::ItemUIData>},
    {"daily_mission_uidata.json", kClient, &TM::Load_daily_mission_uidata,
     Rows<TM::DailyMissiongUIData>},
    {"lucky_shop_product.json", kClient, &TM::Load_lucky_shop_product,
     Rows<TM::LuckyShopProductData>},
    {"lucky_shop_wear_list.json", kClient, &TM::Load_lucky_shop_wear_list,
     Rows<TM::LuckyShopLimitedWearData>},
    {"lucky_shop_wear_list_get.json", kClient, &TM::Load_lucky_shop_wear_list_get,
     Rows<TM::LuckyShopGetWearData>},
    {"lucky_shop_list_order.json", kClient, &TM::Load_lucky_shop_list_order,
     Rows<TM::LuckyShopListOrder>},
    {"get_route.json", kClient, &TM::Load_get_route, Rows<TM::GetRouteData>},
    {"skin_list.json", kClient, &TM::Load_skin_list, Rows<TM::SkinListData>},
    {"fashionacademy_bot_nickname.json", kClient, &TM::Load_fashionacademy_bot_nickname,
     Rows<TM::FashionAcademyBotNicknameData>},
    {"fashionacademy_subject_uidata.json", kClient, &TM::Load_fashionacademy_subject_uidata,
     Rows<TM::FashionAcademySubjectUIData>},
    {"temple_girl_uidata.json", kClient, &TM::Load_temple_girl_uidata,
     Rows<TM::GirlTempleClientData>},
    {"loading_data.json", kClient, &TM::Load_loading_data, Rows<TM::LoadingData>},
    {"brand_client.json", kClient, &TM::Load_brand_client, Rows<TM::ClientBrandData>},
    {"brand_mail.json", kClient, &TM::Load_brand_mail, Rows<TM::BrandMailData>},
    {"stage_hint.json", kClient, &TM::Load_stage_hint, Rows<TM::StageHintData>},
    {"chapter_client.json", kClient, &TM::Load_chapter_client, Rows<TM::ChapterClientData>},
    {"diary_page_layout_client.json", kClient, &TM::Load_diary_page_layout_client,
     Rows<TM::DiaryPageLayout>},
    {"diary_page_data_client.json", kClient, &TM::Load_diary_page_data_client,
     Rows<TM::DiaryPageData>},
    {"diary_style_title.json", kClient, &TM::Load_diary_style_title, Rows<TM::DiaryStyleTitle>},
    {"event_journey_client.json", kClient, &TM::Load_event_journey_client,
     Rows<TM::EventJourneyClientData>},
    {"event_journey_exchange_client.json", kClient, &TM::Load_event_journey_exchange_client,
     Rows<TM::EventJourneyExchangeClientData>},
    {"event_journey_category_client.json", kClient, &TM::Load_event_journey_category_client,
     Rows<TM::EventJourneyCategoryClientData>},
    {"attendance_setwear.json", kClient, &TM::Load_attendance_setwear,
     Rows<TM::AttendanceWearSetData>},
    {"cash_shop.json", kClient, &TM::Load_cash_shop, Rows<TM::CashShopClientData>},
    {"faq_data.json", kClient, &TM::Load_faq_data, Rows<TM::FAQData>},
    {"sidemenu.json", kClient, &TM::Load_sidemenu, Rows<TM::HUDSideButtonData>},
    {"lucky_shop_event_img.json", kClient, &TM::Load_lucky_shop_event_img,
     Rows<TM::LuckyShopEventImageData>},
    {"dressroom_type_data.json", kClient, &TM::Load_dressroom_type_data, Rows<TM::TypeData>},
    {"dressroom_category_data.json", kClient, &TM::Load_dressroom_category_data,
     Rows<TM::CategoryData>},
    {"dressroom_subcategory_data.json", kClient, &TM::Load_dressroom_subcategory_data,
     Rows<TM::SubCategoryData>},
    {"wear_parts_lock.json", kClient, &TM::Load_wear_parts_lock, Rows<TM::WearPartsLockData>},
    {"cloth_reform_ui.json", kClient, &TM::Load_cloth_reform_ui, Rows<TM::ClothReformUIData>},
    {"temple_girl_script.json", kClient, &TM::Load_temple_girl_script, Rows<TM::GirlTempleScript>},
    {"page_move_table.json", kClient, &TM::Load_page_move_table, Rows<TM::PageMoveData>},
    {"club_hashtag.json", kClient, &TM::Load_club_hashtag, Rows<TM::ClubHashTag>},
    {"event_quiz_question_client.json", kClient, &TM::Load_event_quiz_question_client,
     Rows<TM::EventQuizQuestionClient>},
    {"event_choice_wearset.json", kClient, &TM::Load_event_choice_wearset,
     Rows<TM::EventQuizWearSet>},
    {"magazine_tag.json", kClient, &TM::Load_magazine_tag, Rows<TM::MagazineTagData>},
    {"download_ui.json", kClient, &TM::Load_download_ui, Rows<TM::DownloadUI>},
    {"amb_page_detail.json", kClient, &TM::Load_amb_page_detail, Rows<TM::AmbassadorFeedDetail>},
    {"amb_promotion.json", kClient, &TM::Load_amb_promotion, Rows<TM::AmbassadorPromotion>},
    {"entitle_detail.json", kClient, &TM::Load_entitle_detail, Rows<TM::Entitle>},
    {"amb_exclude_brand.json", kClient, &TM::Load_amb_exclude_brand,
     Rows<TM::AmbassadorExcludeBrand>},
    {"guideline_lang.json", kClient, &TM::Load_guideline_lang, Rows<TM::GuideStoryData>},
    {"training_difficulty.json", kClient, &TM::Load_training_difficulty,
     Rows<TM::TrainingDifficulty>},
    {"training_status.json", kClient, &TM::Load_training_status, Rows<TM::TrainingStatus>},
    {"jang_advice.json", kClient, &TM::Load_jang_advice, Rows<TM::TutorialClientData>},
    {"club_boss_list.json", kClient, &TM::Load_club_boss_list, Rows<TM::ClubBossData>},
    {"bottom_menu.json", kClient, &TM::Load_bottom_menu, Rows<TM::BottomMenu>},
    {"myspace_prop_client.json", kClient, &TM::Load_myspace_prop_client,
     Rows<TM::MyspacePropClient>},
    {"myspace_prop_inven_client.json", kClient, &TM::Load_myspace_prop_inven_client,
     Rows<TM::MyspacePropInvenClient>},
    {"personal_shop.json", kClient, &TM::Load_personal_shop, Rows<TM::PersonalShopClient>},
    {"tutorial_client.json", kClient, &TM::Load_tutorial_client, Rows<TM::TutorialClientData>},
    {"tutorial_new.json", kClient, &TM::Load_tutorial_new, Rows<TM::TutorialClientData2>},
    {"item_ticket_uidata.json", kClient, &TM::Load_item_ticket_uidata, Rows<TM::ItemTicketUidata>},
    {"item_link.json", kClient, &TM::Load_item_link, Rows<TM::ItemLinkClient>},
    {"vending_ui.json", kClient, &TM::Load_vending_ui, Rows<TM::VendingUI>},
    {"limited_item.json", kClient, &TM::Load_limited_item, Rows<TM::VendingLimitedItem>},
    {"brandpage_ui.json", kClient, &TM::Load_brandpage_ui, Rows<TM::BrandPageUI>},
    {"brandpage_cloth.json", kClient, &TM::Load_brandpage_cloth, Rows<TM::BrandPageCloth>},
    {"brandpage_shop.json", kClient, &TM::Load_brandpage_shop, Rows<TM::BrandPageShop>},
    {"brandpage_story.json", kClient, &TM::Load_brandpage_story, Rows<TM::BrandPageStory>},
    {"brandpage_featured.json", kClient, &TM::Load_brandpage_featured, Rows<TM::BrandPageFeatured>},
    // "notice"
    {"notice.json", kNotice, &TM::Load_notice, Rows<TM::NoticeData>},
};

}  // namespace

std::span<const TableManager::TableFile> TableManager::TableFiles() {
    return kTableFiles;
}

const std::vector<std::string>& TableManager::RegisteredFiles(std::string_view group) {
    static const std::array<std::vector<std::string>, kGroupOrder.size()> kByGroup = [] {
        std::array<std::vector<std::string>, kGroupOrder.size()> byGroup;
        for (const TableFile& row : kTableFiles) {
            const auto slot = std::ranges::find(kGroupOrder, row.group) - kGroupOrder.begin();
            byGroup[slot].emplace_back(row.file);
        }
        return byGroup;
    }();
    static const std::vector<std::string> kNone;
    const auto slot = std::ranges::find(kGroupOrder, group);
    return slot == kGroupOrder.end() ? kNone : kByGroup[slot - kGroupOrder.begin()];
}

const TableManager::TableFile* TableManager::FindTableFile(std::string_view fileName) {
    // Asked twice per file of a pass, whose frames do little else once workers read the files.
    static const std::unordered_map<std::string_view, const TableFile*> kByName = [] {
        std::unordered_map<std::string_view, const TableFile*> byName;
        for (const TableFile& row : kTableFiles) {
            byName.emplace(row.file, &row);
        }
        return byName;
    }();
    const auto row = kByName.find(fileName);
    return row == kByName.end() ? nullptr : row->second;
}

engine::Routine TableManager::MakeLoader(const std::string& fileName) {
    const TableFile* row = FindTableFile(fileName);
    if (row == nullptr) {
        return {};
    }
    return (this->*(row->loader))(fileName);
}

bool TableManager::HasLoader(const std::string& fileName) {
    return FindTableFile(fileName) != nullptr;
}

void TableManager::AddUsedClientTable() {
    dicDownloadFileName.clear();
    dicTableName.clear();
    dicDownloadFileName.emplace(STATIC_TABLE, "static_data.zip");
    dicDownloadFileName.emplace(CLIENT_TABLE, "client_data.zip");
    dicDownloadFileName.emplace(LANGUAGE_TABLE, "language_data.zip");
    dicDownloadFileName.emplace(NOTICE_TABLE, "notice.zip");
    for (const std::string_view group :
         {STATIC_TABLE, CLIENT_TABLE, LANGUAGE_TABLE, NOTICE_TABLE}) {
        auto& files = dicTableName[std::string(group)];
        for (const std::string& file : RegisteredFiles(group)) {
            files.insert(file);
        }
    }
}
