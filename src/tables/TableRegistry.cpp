// The registry of table files: one row per file, from which the group lists and the loader
// lookup are both derived. Adding a table is one row here plus its loader.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "tables/TableManager.h"

namespace {

using TM = TableManager;
constexpr std::string_view kLanguage = TM::LANGUAGE_TABLE;
constexpr std::string_view kStatic = TM::STATIC_TABLE;
constexpr std::string_view kClient = TM::CLIENT_TABLE;
constexpr std::string_view kNotice = TM::NOTICE_TABLE;

// Within a group the rows are in registration order, which is the load order; the names inside
// each archive are the same file names.
constexpr TM::TableFile kTableFiles[] = {
    // "language"
    {"language_data.json", kLanguage, &TM::Load_language_data},
    // "static"
    {"chapter.json", kStatic, &TM::Load_chapter},
    {"stage.json", kStatic, &TM::Load_stage},
    {"stage_autoplay_open_vip_level.json", kStatic, &TM::Load_stage_autoplay_open_vip_level},
    {"chapter_clear.json", kStatic, &TM::Load_chapter_clear},
    {"stage_play_recharge.json", kStatic, &TM::Load_stage_play_recharge},
    {"journey_open_stage.json", kStatic, &TM::Load_journey_open_stage},
    {"stage_play_cnt.json", kStatic, &TM::Load_stage_play_cnt},
    {"stage_wear_require.json", kStatic, &TM::Load_stage_wear_require},
    {"vip_level.json", kStatic, &TM::Load_vip_level},
    {"wear_table.json", kStatic, &TM::Load_wear_table},
    {"set_table.json", kStatic, &TM::Load_set_table},
    {"craft_design.json", kStatic, &TM::Load_craft_design},
    {"craft_soul.json", kStatic, &TM::Load_craft_soul},
    {"tag_table.json", kStatic, &TM::Load_tag_table},
    {"reward_table.json", kStatic, &TM::Load_reward_table},
    {"item_ticket_table.json", kStatic, &TM::Load_item_ticket_table},
    {"wear_ticket_table.json", kStatic, &TM::Load_wear_ticket_table},
    {"level.json", kStatic, &TM::Load_level},
    {"item_table.json", kStatic, &TM::Load_item_table},
    {"fashion_academy_detail.json", kStatic, &TM::Load_fashion_academy_detail},
    {"fashion_academy_season_tag.json", kStatic, &TM::Load_fashion_academy_season_tag},
    {"fashion_academy_tier_map.json", kStatic, &TM::Load_fashion_academy_tier_map},
    {"fashion_academy_point_reward.json", kStatic, &TM::Load_fashion_academy_point_reward},
    {"fashion_week_coin_reward.json", kStatic, &TM::Load_fashion_week_coin_reward},
    {"fashion_week_ranking_reward.json", kStatic, &TM::Load_fashion_week_ranking_reward},
    {"daily_mission.json", kStatic, &TM::Load_daily_mission},
    {"daily_mission_goal.json", kStatic, &TM::Load_daily_mission_goal},
    {"brand.json", kStatic, &TM::Load_brand},
    {"achievement.json", kStatic, &TM::Load_achievement},
    {"heart_recharge.json", kStatic, &TM::Load_heart_recharge},
    {"coin_purchase_table.json", kStatic, &TM::Load_coin_purchase_table},
    {"bingo_detail.json", kStatic, &TM::Load_bingo_detail},
    {"bingo_line_reward.json", kStatic, &TM::Load_bingo_line_reward},
    {"bingo_reward.json", kStatic, &TM::Load_bingo_reward},
    {"temple_girl.json", kStatic, &TM::Load_temple_girl},
    {"temple_girl_level.json", kStatic, &TM::Load_temple_girl_level},
    {"temple_force.json", kStatic, &TM::Load_temple_force},
    {"temple_present_exp.json", kStatic, &TM::Load_temple_present_exp},
    {"event_journey.json", kStatic, &TM::Load_event_journey},
    {"event_journey_exchange.json", kStatic, &TM::Load_event_journey_exchange},
    {"contents_limit.json", kStatic, &TM::Load_contents_limit},
    {"diary_frame_detail.json", kStatic, &TM::Load_diary_frame_detail},
    {"favorite_reward.json", kStatic, &TM::Load_favorite_reward},
    {"tutorial.json", kStatic, &TM::Load_tutorial},
    {"tutorial_supply_table.json", kStatic, &TM::Load_tutorial_supply_table},
    {"attendance_setting.json", kStatic, &TM::Load_attendance_setting},
    {"product_map.json", kStatic, &TM::Load_product_map},
    {"cash_product.json", kStatic, &TM::Load_cash_product},
    {"cash_package.json", kStatic, &TM::Load_cash_package},
    {"cash_duration_product.json", kStatic, &TM::Load_cash_duration_product},
    {"shop_event_duration.json", kStatic, &TM::Load_shop_event_duration},
    {"fashion_week_season.json", kStatic, &TM::Load_fashion_week_season},
    {"fashion_week_vote_level_weight.json", kStatic, &TM::Load_fashion_week_vote_level_weight},
    {"shop.json", kStatic, &TM::Load_shop},
    {"process_design.json", kStatic, &TM::Load_process_design},
    {"upcycle_coin_prob.json", kStatic, &TM::Load_upcycle_coin_prob},
    {"cloth_reform.json", kStatic, &TM::Load_cloth_reform},
    {"cloth_workshop.json", kStatic, &TM::Load_cloth_workshop},
    {"cloth_workshop_setting.json", kStatic, &TM::Load_cloth_workshop_setting},
    {"skill_card.json", kStatic, &TM::Load_skill_card},
    {"skill_card_formula.json", kStatic, &TM::Load_skill_card_formula},
    {"skill_card_level.json", kStatic, &TM::Load_skill_card_level},
    {"card_slot_table.json", kStatic, &TM::Load_card_slot_table},
    {"card_cost.json", kStatic, &TM::Load_card_cost},
    {"skill_card_max_level.json", kStatic, &TM::Load_skill_card_max_level},
    {"lucky_color_reward.json", kStatic, &TM::Load_lucky_color_reward},
    {"lucky_color_reward_correction.json", kStatic, &TM::Load_lucky_color_reward_correction},
    {"set_reward_table.json", kStatic, &TM::Load_set_reward_table},
    {"beginning_attendance.json", kStatic, &TM::Load_beginning_attendance},
    {"season_pass_season.json", kStatic, &TM::Load_season_pass_season},
    {"season_pass_quest.json", kStatic, &TM::Load_season_pass_quest},
    {"season_pass.json", kStatic, &TM::Load_season_pass},
    {"sapphire_recharge_event_season.json", kStatic, &TM::Load_sapphire_recharge_event_season},
    {"sapphire_recharge_reward.json", kStatic, &TM::Load_sapphire_recharge_reward},
    {"lucky_shop.json", kStatic, &TM::Load_lucky_shop},
    {"club_table.json", kStatic, &TM::Load_club_table},
    {"club_level.json", kStatic, &TM::Load_club_level},
    {"club_attendance.json", kStatic, &TM::Load_club_attendance},
    {"club_attendance_reward.json", kStatic, &TM::Load_club_attendance_reward},
    {"club_mascot.json", kStatic, &TM::Load_club_mascot},
    {"club_emblem.json", kStatic, &TM::Load_club_emblem},
    {"club_mood_level.json", kStatic, &TM::Load_club_mood_level},
    {"wish_list_table.json", kStatic, &TM::Load_wish_list_table},
    {"select_ticket_table.json", kStatic, &TM::Load_select_ticket_table},
    {"event_craft_season.json", kStatic, &TM::Load_event_craft_season},
    {"event_craft_wear.json", kStatic, &TM::Load_event_craft_wear},
    {"event_quiz_season.json", kStatic, &TM::Load_event_quiz_season},
    {"event_quiz_question.json", kStatic, &TM::Load_event_quiz_question},
    {"event_quiz_reward.json", kStatic, &TM::Load_event_quiz_reward},
    {"event_marble_season.json", kStatic, &TM::Load_event_marble_season},
    {"event_marble_slot_reward.json", kStatic, &TM::Load_event_marble_slot_reward},
    {"event_marble_complete_reward.json", kStatic, &TM::Load_event_marble_complete_reward},
    {"club_chapter.json", kStatic, &TM::Load_club_chapter},
    {"club_stage.json", kStatic, &TM::Load_club_stage},
    {"club_stage_reward_table.json", kStatic, &TM::Load_club_stage_reward_table},
    {"club_stage_clear_reward_table.json", kStatic, &TM::Load_club_stage_clear_reward_table},
    {"club_stage_exchange.json", kStatic, &TM::Load_club_stage_exchange},
    {"club_activity_level.json", kStatic, &TM::Load_club_activity_level},
    {"club_stamp_tour_season.json", kStatic, &TM::Load_club_stamp_tour_season},
    {"club_stamp_tour_mission.json", kStatic, &TM::Load_club_stamp_tour_mission},
    {"club_stamp_tour_step_reward.json", kStatic, &TM::Load_club_stamp_tour_step_reward},
    {"club_stamp_tour_rank_reward.json", kStatic, &TM::Load_club_stamp_tour_rank_reward},
    {"club_craft_dev.json", kStatic, &TM::Load_club_craft_dev},
    {"club_craft_dev_mat.json", kStatic, &TM::Load_club_craft_dev_mat},
    {"club_craft.json", kStatic, &TM::Load_club_craft},
    {"club_craft_mat.json", kStatic, &TM::Load_club_craft_mat},
    {"advertisement_reward.json", kStatic, &TM::Load_advertisement_reward},
    {"stage_bonus_soul.json", kStatic, &TM::Load_stage_bonus_soul},
    {"soul_exchange.json", kStatic, &TM::Load_soul_exchange},
    {"desire_exchange.json", kStatic, &TM::Load_desire_exchange},
    {"decoration_item.json", kStatic, &TM::Load_decoration_item},
    {"dispatch_vehicle.json", kStatic, &TM::Load_dispatch_vehicle},
    {"dispatch_teammate.json", kStatic, &TM::Load_dispatch_teammate},
    {"dispatch_detail.json", kStatic, &TM::Load_dispatch_detail},
    {"reward_package_table.json", kStatic, &TM::Load_reward_package_table},
    {"comeback_reward_table.json", kStatic, &TM::Load_comeback_reward_table},
    {"spinner_board.json", kStatic, &TM::Load_spinner_board},
    {"spinner_reward.json", kStatic, &TM::Load_spinner_reward},
    {"spinner_detail.json", kStatic, &TM::Load_spinner_detail},
    {"download_reward.json", kStatic, &TM::Load_download_reward},
    {"lucky_day_detail.json", kStatic, &TM::Load_lucky_day_detail},
    {"fashion_week_event_season.json", kStatic, &TM::Load_fashion_week_event_season},
    {"fashion_week_event_set_reward.json", kStatic, &TM::Load_fashion_week_event_set_reward},
    {"fashion_week_event_craft.json", kStatic, &TM::Load_fashion_week_event_craft},
    {"event_package_product.json", kStatic, &TM::Load_event_package_product},
    {"amb_season.json", kStatic, &TM::Load_amb_season},
    {"amb_achievement.json", kStatic, &TM::Load_amb_achievement},
    {"amb_pass.json", kStatic, &TM::Load_amb_pass},
    {"amb_level.json", kStatic, &TM::Load_amb_level},
    {"amb_reward.json", kStatic, &TM::Load_amb_reward},
    {"amb_inv_condition.json", kStatic, &TM::Load_amb_inv_condition},
    {"chat_emoticon.json", kStatic, &TM::Load_chat_emoticon},
    {"guideline_mission.json", kStatic, &TM::Load_guideline_mission},
    {"guideline_final_reward.json", kStatic, &TM::Load_guideline_final_reward},
    {"training_table.json", kStatic, &TM::Load_training_table},
    {"training_cost.json", kStatic, &TM::Load_training_cost},
    {"sequential_attendance_season.json", kStatic, &TM::Load_sequential_attendance_season},
    {"sequential_attendance_reward.json", kStatic, &TM::Load_sequential_attendance_reward},
    {"welcome_mission_data.json", kStatic, &TM::Load_welcome_mission_data},
    {"welcome_mission_step_reward.json", kStatic, &TM::Load_welcome_mission_step_reward},
    {"club_weekly_rank_detail.json", kStatic, &TM::Load_club_weekly_rank_detail},
    {"club_weekly_rank_reward.json", kStatic, &TM::Load_club_weekly_rank_reward},
    {"secret_lab_potion.json", kStatic, &TM::Load_secret_lab_potion},
    {"secret_lab_recipe.json", kStatic, &TM::Load_secret_lab_recipe},
    {"secret_lab_material.json", kStatic, &TM::Load_secret_lab_material},
    {"club_boss_attr_list.json", kStatic, &TM::Load_club_boss_attr_list},
    {"club_boss_ranking_reward.json", kStatic, &TM::Load_club_boss_ranking_reward},
    {"club_boss_reward_level_table.json", kStatic, &TM::Load_club_boss_reward_level_table},
    {"club_boss_addon.json", kStatic, &TM::Load_club_boss_addon},
    {"club_boss_point_reward.json", kStatic, &TM::Load_club_boss_point_reward},
    {"fashion_academy_event.json", kStatic, &TM::Load_fashion_academy_event},
    {"fashion_academy_ep_reward.json", kStatic, &TM::Load_fashion_academy_ep_reward},
    {"fashion_academy_event_reward.json", kStatic, &TM::Load_fashion_academy_event_reward},
    {"theatre_setting.json", kStatic, &TM::Load_theatre_setting},
    {"garden_detail.json", kStatic, &TM::Load_garden_detail},
    {"conv_setting.json", kStatic, &TM::Load_conv_setting},
    {"conv_detail.json", kStatic, &TM::Load_conv_detail},
    {"theatre_sewing.json", kStatic, &TM::Load_theatre_sewing},
    {"myspace_prop.json", kStatic, &TM::Load_myspace_prop},
    {"myspace_lv.json", kStatic, &TM::Load_myspace_lv},
    {"myspace_visit.json", kStatic, &TM::Load_myspace_visit},
    {"myspace_initial.json", kStatic, &TM::Load_myspace_initial},
    {"vending.json", kStatic, &TM::Load_vending},
    {"vending_prob.json", kStatic, &TM::Load_vending_prob},
    {"vending_pity.json", kStatic, &TM::Load_vending_pity},
    {"vending_reward.json", kStatic, &TM::Load_vending_reward},
    {"vending_prob_notice.json", kStatic, &TM::Load_vending_prob_notice},
    {"vending_prob_group.json", kStatic, &TM::Load_vending_prob_group},
    {"designer_favor_point.json", kStatic, &TM::Load_designer_favor_point},
    {"designer_favor_point_reward.json", kStatic, &TM::Load_designer_favor_point_reward},
    {"wear_catalogue.json", kStatic, &TM::Load_wear_catalogue},
    {"constlist.json", kStatic, &TM::Load_constlist},
    // "client"
    {"theatre_chapter.json", kClient, &TM::Load_theatre_chapter},
    {"theatre_interview_magazine.json", kClient, &TM::Load_theatre_interview_magazine},
    {"conv_client.json", kClient, &TM::Load_conv_client},
    {"conv_choice.json", kClient, &TM::Load_conv_choice},
    {"tagtypedata.json", kClient, &TM::Load_tagtypedata},
    {"wear_set_uidata.json", kClient, &TM::Load_wear_set_uidata},
    {"wear_uidata.json", kClient, &TM::Load_wear_uidata},
    {"stage_character_uidata.json", kClient, &TM::Load_stage_character_uidata},
    {"character_data.json", kClient, &TM::Load_character_data},
    {"stage_story_f_data.json", kClient, &TM::Load_stage_story_f_data},
    {"stage_story_b_data.json", kClient, &TM::Load_stage_story_b_data},
    {"stage_story_select.json", kClient, &TM::Load_stage_story_select},
    {"goods_uidata.json", kClient, &TM::Load_goods_uidata},
    {"item_uidata.json", kClient, &TM::Load_item_uidata},
    {"daily_mission_uidata.json", kClient, &TM::Load_daily_mission_uidata},
    {"lucky_shop_product.json", kClient, &TM::Load_lucky_shop_product},
    {"lucky_shop_wear_list.json", kClient, &TM::Load_lucky_shop_wear_list},
    {"lucky_shop_wear_list_get.json", kClient, &TM::Load_lucky_shop_wear_list_get},
    {"lucky_shop_list_order.json", kClient, &TM::Load_lucky_shop_list_order},
    {"get_route.json", kClient, &TM::Load_get_route},
    {"skin_list.json", kClient, &TM::Load_skin_list},
    {"fashionacademy_bot_nickname.json", kClient, &TM::Load_fashionacademy_bot_nickname},
    {"fashionacademy_subject_uidata.json", kClient, &TM::Load_fashionacademy_subject_uidata},
    {"temple_girl_uidata.json", kClient, &TM::Load_temple_girl_uidata},
    {"loading_data.json", kClient, &TM::Load_loading_data},
    {"brand_client.json", kClient, &TM::Load_brand_client},
    {"brand_mail.json", kClient, &TM::Load_brand_mail},
    {"stage_hint.json", kClient, &TM::Load_stage_hint},
    {"chapter_client.json", kClient, &TM::Load_chapter_client},
    {"diary_page_layout_client.json", kClient, &TM::Load_diary_page_layout_client},
    {"diary_page_data_client.json", kClient, &TM::Load_diary_page_data_client},
    {"diary_style_title.json", kClient, &TM::Load_diary_style_title},
    {"event_journey_client.json", kClient, &TM::Load_event_journey_client},
    {"event_journey_exchange_client.json", kClient, &TM::Load_event_journey_exchange_client},
    {"event_journey_category_client.json", kClient, &TM::Load_event_journey_category_client},
    {"attendance_setwear.json", kClient, &TM::Load_attendance_setwear},
    {"cash_shop.json", kClient, &TM::Load_cash_shop},
    {"faq_data.json", kClient, &TM::Load_faq_data},
    {"sidemenu.json", kClient, &TM::Load_sidemenu},
    {"lucky_shop_event_img.json", kClient, &TM::Load_lucky_shop_event_img},
    {"dressroom_type_data.json", kClient, &TM::Load_dressroom_type_data},
    {"dressroom_category_data.json", kClient, &TM::Load_dressroom_category_data},
    {"dressroom_subcategory_data.json", kClient, &TM::Load_dressroom_subcategory_data},
    {"wear_parts_lock.json", kClient, &TM::Load_wear_parts_lock},
    {"cloth_reform_ui.json", kClient, &TM::Load_cloth_reform_ui},
    {"temple_girl_script.json", kClient, &TM::Load_temple_girl_script},
    {"page_move_table.json", kClient, &TM::Load_page_move_table},
    {"club_hashtag.json", kClient, &TM::Load_club_hashtag},
    {"event_quiz_question_client.json", kClient, &TM::Load_event_quiz_question_client},
    {"event_choice_wearset.json", kClient, &TM::Load_event_choice_wearset},
    {"magazine_tag.json", kClient, &TM::Load_magazine_tag},
    {"download_ui.json", kClient, &TM::Load_download_ui},
    {"amb_page_detail.json", kClient, &TM::Load_amb_page_detail},
    {"amb_promotion.json", kClient, &TM::Load_amb_promotion},
    {"entitle_detail.json", kClient, &TM::Load_entitle_detail},
    {"amb_exclude_brand.json", kClient, &TM::Load_amb_exclude_brand},
    {"guideline_lang.json", kClient, &TM::Load_guideline_lang},
    {"training_difficulty.json", kClient, &TM::Load_training_difficulty},
    {"training_status.json", kClient, &TM::Load_training_status},
    {"jang_advice.json", kClient, &TM::Load_jang_advice},
    {"club_boss_list.json", kClient, &TM::Load_club_boss_list},
    {"bottom_menu.json", kClient, &TM::Load_bottom_menu},
    {"myspace_prop_client.json", kClient, &TM::Load_myspace_prop_client},
    {"myspace_prop_inven_client.json", kClient, &TM::Load_myspace_prop_inven_client},
    {"personal_shop.json", kClient, &TM::Load_personal_shop},
    {"tutorial_client.json", kClient, &TM::Load_tutorial_client},
    {"tutorial_new.json", kClient, &TM::Load_tutorial_new},
    {"item_ticket_uidata.json", kClient, &TM::Load_item_ticket_uidata},
    {"item_link.json", kClient, &TM::Load_item_link},
    {"vending_ui.json", kClient, &TM::Load_vending_ui},
    {"limited_item.json", kClient, &TM::Load_limited_item},
    {"brandpage_ui.json", kClient, &TM::Load_brandpage_ui},
    {"brandpage_cloth.json", kClient, &TM::Load_brandpage_cloth},
    {"brandpage_shop.json", kClient, &TM::Load_brandpage_shop},
    {"brandpage_story.json", kClient, &TM::Load_brandpage_story},
    {"brandpage_featured.json", kClient, &TM::Load_brandpage_featured},
    // "notice"
    {"notice.json", kNotice, &TM::Load_notice},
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
    // A walk over 250 short names, once per file loaded, costs nothing beside reading the file.
    const auto row = std::ranges::find(kTableFiles, fileName, &TableFile::file);
    return row == std::end(kTableFiles) ? nullptr : &*row;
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
