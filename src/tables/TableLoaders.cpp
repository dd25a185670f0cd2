// The loaders by name, and the loaders of the tables whose record types are not built yet: those
// read and check their file like every loader and keep no rows.

#include <string>
#include <unordered_map>

#include "tables/TableManager.h"

namespace {

using Loader = engine::Routine (TableManager::*)(std::string);

// "Load_" + the file name without ".json" for every registered file, one loader each.
const std::unordered_map<std::string, Loader>& Loaders() {
    // Built on the first call and shared by every later one. All entries have the same pointer
    // type, so the compiler accepts a key paired with the wrong method; key text and method name
    // have to be compared by eye. The type also fixes the signature: a loader that is const, or
    // takes its name by reference, does not convert to it. If a key is written twice, the map
    // keeps one entry for it and the other has no effect. A new table needs its declaration in
    // TableManager, a definition and an entry here.
    static const std::unordered_map<std::string, Loader> kLoaders = {
        {"Load_language_data", &TableManager::Load_language_data},
        {"Load_chapter", &TableManager::Load_chapter},
        {"Load_stage", &TableManager::Load_stage},
        {"Load_stage_autoplay_open_vip_level", &TableManager::Load_stage_autoplay_open_vip_level},
        {"Load_chapter_clear", &TableManager::Load_chapter_clear},
        {"Load_stage_play_recharge", &TableManager::Load_stage_play_recharge},
        {"Load_journey_open_stage", &TableManager::Load_journey_open_stage},
        {"Load_stage_play_cnt", &TableManager::Load_stage_play_cnt},
        {"Load_stage_wear_require", &TableManager::Load_stage_wear_require},
        {"Load_vip_level", &TableManager::Load_vip_level},
        {"Load_wear_table", &TableManager::Load_wear_table},
        {"Load_set_table", &TableManager::Load_set_table},
        {"Load_craft_design", &TableManager::Load_craft_design},
        {"Load_craft_soul", &TableManager::Load_craft_soul},
        {"Load_tag_table", &TableManager::Load_tag_table},
        {"Load_reward_table", &TableManager::Load_reward_table},
        {"Load_item_ticket_table", &TableManager::Load_item_ticket_table},
        {"Load_wear_ticket_table", &TableManager::Load_wear_ticket_table},
        {"Load_level", &TableManager::Load_level},
        {"Load_item_table", &TableManager::Load_item_table},
        {"Load_fashion_academy_detail", &TableManager::Load_fashion_academy_detail},
        {"Load_fashion_academy_season_tag", &TableManager::Load_fashion_academy_season_tag},
        {"Load_fashion_academy_tier_map", &TableManager::Load_fashion_academy_tier_map},
        {"Load_fashion_academy_point_reward", &TableManager::Load_fashion_academy_point_reward},
        {"Load_fashion_week_coin_reward", &TableManager::Load_fashion_week_coin_reward},
        {"Load_fashion_week_ranking_reward", &TableManager::Load_fashion_week_ranking_reward},
        {"Load_daily_mission", &TableManager::Load_daily_mission},
        {"Load_daily_mission_goal", &TableManager::Load_daily_mission_goal},
        {"Load_brand", &TableManager::Load_brand},
        {"Load_achievement", &TableManager::Load_achievement},
        {"Load_heart_recharge", &TableManager::Load_heart_recharge},
        {"Load_coin_purchase_table", &TableManager::Load_coin_purchase_table},
        {"Load_bingo_detail", &TableManager::Load_bingo_detail},
        {"Load_bingo_line_reward", &TableManager::Load_bingo_line_reward},
        {"Load_bingo_reward", &TableManager::Load_bingo_reward},
        {"Load_temple_girl", &TableManager::Load_temple_girl},
        {"Load_temple_girl_level", &TableManager::Load_temple_girl_level},
        {"Load_temple_force", &TableManager::Load_temple_force},
        {"Load_temple_present_exp", &TableManager::Load_temple_present_exp},
        {"Load_event_journey", &TableManager::Load_event_journey},
        {"Load_event_journey_exchange", &TableManager::Load_event_journey_exchange},
        {"Load_contents_limit", &TableManager::Load_contents_limit},
        {"Load_diary_frame_detail", &TableManager::Load_diary_frame_detail},
        {"Load_favorite_reward", &TableManager::Load_favorite_reward},
        {"Load_tutorial", &TableManager::Load_tutorial},
        {"Load_tutorial_supply_table", &TableManager::Load_tutorial_supply_table},
        {"Load_attendance_setting", &TableManager::Load_attendance_setting},
        {"Load_product_map", &TableManager::Load_product_map},
        {"Load_cash_product", &TableManager::Load_cash_product},
        {"Load_cash_package", &TableManager::Load_cash_package},
        {"Load_cash_duration_product", &TableManager::Load_cash_duration_product},
        {"Load_shop_event_duration", &TableManager::Load_shop_event_duration},
        {"Load_fashion_week_season", &TableManager::Load_fashion_week_season},
        {"Load_fashion_week_vote_level_weight", &TableManager::Load_fashion_week_vote_level_weight},
        {"Load_shop", &TableManager::Load_shop},
        {"Load_process_design", &TableManager::Load_process_design},
        {"Load_upcycle_coin_prob", &TableManager::Load_upcycle_coin_prob},
        {"Load_cloth_reform", &TableManager::Load_cloth_reform},
        {"Load_cloth_workshop", &TableManager::Load_cloth_workshop},
        {"Load_cloth_workshop_setting", &TableManager::Load_cloth_workshop_setting},
        {"Load_skill_card", &TableManager::Load_skill_card},
        {"Load_skill_card_formula", &TableManager::Load_skill_card_formula},
        {"Load_skill_card_level", &TableManager::Load_skill_card_level},
        {"Load_card_slot_table", &TableManager::Load_card_slot_table},
        {"Load_card_cost", &TableManager::Load_card_cost},
        {"Load_skill_card_max_level", &TableManager::Load_skill_card_max_level},
        {"Load_lucky_color_reward", &TableManager::Load_lucky_color_reward},
        {"Load_lucky_color_reward_correction", &TableManager::Load_lucky_color_reward_correction},
        {"Load_set_reward_table", &TableManager::Load_set_reward_table},
        {"Load_beginning_attendance", &TableManager::Load_beginning_attendance},
        {"Load_season_pass_season", &TableManager::Load_season_pass_season},
        {"Load_season_pass_quest", &TableManager::Load_season_pass_quest},
        {"Load_season_pass", &TableManager::Load_season_pass},
        {"Load_sapphire_recharge_event_season", &TableManager::Load_sapphire_recharge_event_season},
        {"Load_sapphire_recharge_reward", &TableManager::Load_sapphire_recharge_reward},
        {"Load_lucky_shop", &TableManager::Load_lucky_shop},
        {"Load_club_table", &TableManager::Load_club_table},
        {"Load_club_level", &TableManager::Load_club_level},
        {"Load_club_attendance", &TableManager::Load_club_attendance},
        {"Load_club_attendance_reward", &TableManager::Load_club_attendance_reward},
        {"Load_club_mascot", &TableManager::Load_club_mascot},
        {"Load_club_emblem", &TableManager::Load_club_emblem},
        {"Load_club_mood_level", &TableManager::Load_club_mood_level},
        {"Load_wish_list_table", &TableManager::Load_wish_list_table},
        {"Load_select_ticket_table", &TableManager::Load_select_ticket_table},
        {"Load_event_craft_season", &TableManager::Load_event_craft_season},
        {"Load_event_craft_wear", &TableManager::Load_event_craft_wear},
        {"Load_event_quiz_season", &TableManager::Load_event_quiz_season},
        {"Load_event_quiz_question", &TableManager::Load_event_quiz_question},
        {"Load_event_quiz_reward", &TableManager::Load_event_quiz_reward},
        {"Load_event_marble_season", &TableManager::Load_event_marble_season},
        {"Load_event_marble_slot_reward", &TableManager::Load_event_marble_slot_reward},
        {"Load_event_marble_complete_reward", &TableManager::Load_event_marble_complete_reward},
        {"Load_club_chapter", &TableManager::Load_club_chapter},
        {"Load_club_stage", &TableManager::Load_club_stage},
        {"Load_club_stage_reward_table", &TableManager::Load_club_stage_reward_table},
        {"Load_club_stage_clear_reward_table", &TableManager::Load_club_stage_clear_reward_table},
        {"Load_club_stage_exchange", &TableManager::Load_club_stage_exchange},
        {"Load_club_activity_level", &TableManager::Load_club_activity_level},
        {"Load_club_stamp_tour_season", &TableManager::Load_club_stamp_tour_season},
        {"Load_club_stamp_tour_mission", &TableManager::Load_club_stamp_tour_mission},
        {"Load_club_stamp_tour_step_reward", &TableManager::Load_club_stamp_tour_step_reward},
        {"Load_club_stamp_tour_rank_reward", &TableManager::Load_club_stamp_tour_rank_reward},
        {"Load_club_craft_dev", &TableManager::Load_club_craft_dev},
        {"Load_club_craft_dev_mat", &TableManager::Load_club_craft_dev_mat},
        {"Load_club_craft", &TableManager::Load_club_craft},
        {"Load_club_craft_mat", &TableManager::Load_club_craft_mat},
        {"Load_advertisement_reward", &TableManager::Load_advertisement_reward},
        {"Load_stage_bonus_soul", &TableManager::Load_stage_bonus_soul},
        {"Load_soul_exchange", &TableManager::Load_soul_exchange},
        {"Load_desire_exchange", &TableManager::Load_desire_exchange},
        {"Load_decoration_item", &TableManager::Load_decoration_item},
        {"Load_dispatch_vehicle", &TableManager::Load_dispatch_vehicle},
        {"Load_dispatch_teammate", &TableManager::Load_dispatch_teammate},
        {"Load_dispatch_detail", &TableManager::Load_dispatch_detail},
        {"Load_reward_package_table", &TableManager::Load_reward_package_table},
        {"Load_comeback_reward_table", &TableManager::Load_comeback_reward_table},
        {"Load_spinner_board", &TableManager::Load_spinner_board},
        {"Load_spinner_reward", &TableManager::Load_spinner_reward},
        {"Load_spinner_detail", &TableManager::Load_spinner_detail},
        {"Load_download_reward", &TableManager::Load_download_reward},
        {"Load_lucky_day_detail", &TableManager::Load_lucky_day_detail},
        {"Load_fashion_week_event_season", &TableManager::Load_fashion_week_event_season},
        {"Load_fashion_week_event_set_reward", &TableManager::Load_fashion_week_event_set_reward},
        {"Load_fashion_week_event_craft", &TableManager::Load_fashion_week_event_craft},
        {"Load_event_package_product", &TableManager::Load_event_package_product},
        {"Load_amb_season", &TableManager::Load_amb_season},
        {"Load_amb_achievement", &TableManager::Load_amb_achievement},
        {"Load_amb_pass", &TableManager::Load_amb_pass},
        {"Load_amb_level", &TableManager::Load_amb_level},
        {"Load_amb_reward", &TableManager::Load_amb_reward},
        {"Load_amb_inv_condition", &TableManager::Load_amb_inv_condition},
        {"Load_chat_emoticon", &TableManager::Load_chat_emoticon},
        {"Load_guideline_mission", &TableManager::Load_guideline_mission},
        {"Load_guideline_final_reward", &TableManager::Load_guideline_final_reward},
        {"Load_training_table", &TableManager::Load_training_table},
        {"Load_training_cost", &TableManager::Load_training_cost},
        {"Load_sequential_attendance_season", &TableManager::Load_sequential_attendance_season},
        {"Load_sequential_attendance_reward", &TableManager::Load_sequential_attendance_reward},
        {"Load_welcome_mission_data", &TableManager::Load_welcome_mission_data},
        {"Load_welcome_mission_step_reward", &TableManager::Load_welcome_mission_step_reward},
        {"Load_club_weekly_rank_detail", &TableManager::Load_club_weekly_rank_detail},
        {"Load_club_weekly_rank_reward", &TableManager::Load_club_weekly_rank_reward},
        {"Load_secret_lab_potion", &TableManager::Load_secret_lab_potion},
        {"Load_secret_lab_recipe", &TableManager::Load_secret_lab_recipe},
        {"Load_secret_lab_material", &TableManager::Load_secret_lab_material},
        {"Load_club_boss_attr_list", &TableManager::Load_club_boss_attr_list},
        {"Load_club_boss_ranking_reward", &TableManager::Load_club_boss_ranking_reward},
        {"Load_club_boss_reward_level_table", &TableManager::Load_club_boss_reward_level_table},
        {"Load_club_boss_addon", &TableManager::Load_club_boss_addon},
        {"Load_club_boss_point_reward", &TableManager::Load_club_boss_point_reward},
        {"Load_fashion_academy_event", &TableManager::Load_fashion_academy_event},
        {"Load_fashion_academy_ep_reward", &TableManager::Load_fashion_academy_ep_reward},
        {"Load_fashion_academy_event_reward", &TableManager::Load_fashion_academy_event_reward},
        {"Load_theatre_setting", &TableManager::Load_theatre_setting},
        {"Load_garden_detail", &TableManager::Load_garden_detail},
        {"Load_conv_setting", &TableManager::Load_conv_setting},
        {"Load_conv_detail", &TableManager::Load_conv_detail},
        {"Load_theatre_sewing", &TableManager::Load_theatre_sewing},
        {"Load_myspace_prop", &TableManager::Load_myspace_prop},
        {"Load_myspace_lv", &TableManager::Load_myspace_lv},
        {"Load_myspace_visit", &TableManager::Load_myspace_visit},
        {"Load_myspace_initial", &TableManager::Load_myspace_initial},
        {"Load_vending", &TableManager::Load_vending},
        {"Load_vending_prob", &TableManager::Load_vending_prob},
        {"Load_vending_pity", &TableManager::Load_vending_pity},
        {"Load_vending_reward", &TableManager::Load_vending_reward},
        {"Load_vending_prob_notice", &TableManager::Load_vending_prob_notice},
        {"Load_vending_prob_group", &TableManager::Load_vending_prob_group},
        {"Load_designer_favor_point", &TableManager::Load_designer_favor_point},
        {"Load_designer_favor_point_reward", &TableManager::Load_designer_favor_point_reward},
        {"Load_wear_catalogue", &TableManager::Load_wear_catalogue},
        {"Load_constlist", &TableManager::Load_constlist},
        {"Load_theatre_chapter", &TableManager::Load_theatre_chapter},
        {"Load_theatre_interview_magazine", &TableManager::Load_theatre_interview_magazine},
        {"Load_conv_client", &TableManager::Load_conv_client},
        {"Load_conv_choice", &TableManager::Load_conv_choice},
        {"Load_tagtypedata", &TableManager::Load_tagtypedata},
        {"Load_wear_set_uidata", &TableManager::Load_wear_set_uidata},
        {"Load_wear_uidata", &TableManager::Load_wear_uidata},
        {"Load_stage_character_uidata", &TableManager::Load_stage_character_uidata},
        {"Load_character_data", &TableManager::Load_character_data},
        {"Load_stage_story_f_data", &TableManager::Load_stage_story_f_data},
        {"Load_stage_story_b_data", &TableManager::Load_stage_story_b_data},
        {"Load_stage_story_select", &TableManager::Load_stage_story_select},
        {"Load_goods_uidata", &TableManager::Load_goods_uidata},
        {"Load_item_uidata", &TableManager::Load_item_uidata},
        {"Load_daily_mission_uidata", &TableManager::Load_daily_mission_uidata},
        {"Load_lucky_shop_product", &TableManager::Load_lucky_shop_product},
        {"Load_lucky_shop_wear_list", &TableManager::Load_lucky_shop_wear_list},
        {"Load_lucky_shop_wear_list_get", &TableManager::Load_lucky_shop_wear_list_get},
        {"Load_lucky_shop_list_order", &TableManager::Load_lucky_shop_list_order},
        {"Load_get_route", &TableManager::Load_get_route},
        {"Load_skin_list", &TableManager::Load_skin_list},
        {"Load_fashionacademy_bot_nickname", &TableManager::Load_fashionacademy_bot_nickname},
        {"Load_fashionacademy_subject_uidata", &TableManager::Load_fashionacademy_subject_uidata},
        {"Load_temple_girl_uidata", &TableManager::Load_temple_girl_uidata},
        {"Load_loading_data", &TableManager::Load_loading_data},
        {"Load_brand_client", &TableManager::Load_brand_client},
        {"Load_brand_mail", &TableManager::Load_brand_mail},
        {"Load_stage_hint", &TableManager::Load_stage_hint},
        {"Load_chapter_client", &TableManager::Load_chapter_client},
        {"Load_diary_page_layout_client", &TableManager::Load_diary_page_layout_client},
        {"Load_diary_page_data_client", &TableManager::Load_diary_page_data_client},
        {"Load_diary_style_title", &TableManager::Load_diary_style_title},
        {"Load_event_journey_client", &TableManager::Load_event_journey_client},
        {"Load_event_journey_exchange_client", &TableManager::Load_event_journey_exchange_client},
        {"Load_event_journey_category_client", &TableManager::Load_event_journey_category_client},
        {"Load_attendance_setwear", &TableManager::Load_attendance_setwear},
        {"Load_cash_shop", &TableManager::Load_cash_shop},
        {"Load_faq_data", &TableManager::Load_faq_data},
        {"Load_sidemenu", &TableManager::Load_sidemenu},
        {"Load_lucky_shop_event_img", &TableManager::Load_lucky_shop_event_img},
        {"Load_dressroom_type_data", &TableManager::Load_dressroom_type_data},
        {"Load_dressroom_category_data", &TableManager::Load_dressroom_category_data},
        {"Load_dressroom_subcategory_data", &TableManager::Load_dressroom_subcategory_data},
        {"Load_wear_parts_lock", &TableManager::Load_wear_parts_lock},
        {"Load_cloth_reform_ui", &TableManager::Load_cloth_reform_ui},
        {"Load_temple_girl_script", &TableManager::Load_temple_girl_script},
        {"Load_page_move_table", &TableManager::Load_page_move_table},
        {"Load_club_hashtag", &TableManager::Load_club_hashtag},
        {"Load_event_quiz_question_client", &TableManager::Load_event_quiz_question_client},
        {"Load_event_choice_wearset", &TableManager::Load_event_choice_wearset},
        {"Load_magazine_tag", &TableManager::Load_magazine_tag},
        {"Load_download_ui", &TableManager::Load_download_ui},
        {"Load_amb_page_detail", &TableManager::Load_amb_page_detail},
        {"Load_amb_promotion", &TableManager::Load_amb_promotion},
        {"Load_entitle_detail", &TableManager::Load_entitle_detail},
        {"Load_amb_exclude_brand", &TableManager::Load_amb_exclude_brand},
        {"Load_guideline_lang", &TableManager::Load_guideline_lang},
        {"Load_training_difficulty", &TableManager::Load_training_difficulty},
        {"Load_training_status", &TableManager::Load_training_status},
        {"Load_jang_advice", &TableManager::Load_jang_advice},
        {"Load_club_boss_list", &TableManager::Load_club_boss_list},
        {"Load_bottom_menu", &TableManager::Load_bottom_menu},
        {"Load_myspace_prop_client", &TableManager::Load_myspace_prop_client},
        {"Load_myspace_prop_inven_client", &TableManager::Load_myspace_prop_inven_client},
        {"Load_personal_shop", &TableManager::Load_personal_shop},
        {"Load_tutorial_client", &TableManager::Load_tutorial_client},
        {"Load_tutorial_new", &TableManager::Load_tutorial_new},
        {"Load_item_ticket_uidata", &TableManager::Load_item_ticket_uidata},
        {"Load_item_link", &TableManager::Load_item_link},
        {"Load_vending_ui", &TableManager::Load_vending_ui},
        {"Load_limited_item", &TableManager::Load_limited_item},
        {"Load_brandpage_ui", &TableManager::Load_brandpage_ui},
        {"Load_brandpage_cloth", &TableManager::Load_brandpage_cloth},
        {"Load_brandpage_shop", &TableManager::Load_brandpage_shop},
        {"Load_brandpage_story", &TableManager::Load_brandpage_story},
        {"Load_brandpage_featured", &TableManager::Load_brandpage_featured},
        {"Load_notice", &TableManager::Load_notice},
    };
    // The map is returned as a const reference to the one static object. That is what lets
    // MakeLoader compare an iterator from one call with end() from another; returning a copy would
    // make the two belong to different maps.
    return kLoaders;
}

// Turns a file name into a key of the loader map. "chapter.json" has 12 characters, the last 5 are
// dropped, and the 7 left give "Load_chapter". A name without the extension gives the same key, so
// "chapter" finds the same loader. The match is case-sensitive, and a folder in front of the name
// is not removed, so "static/chapter.json" becomes "Load_static/chapter", which is not in the map.
std::string LoaderName(const std::string& fileName) {
    constexpr std::string_view kExtension = ".json";
    std::string stem = fileName;
    // The size test has to come first because the subtraction is unsigned. For "tag", 3 minus 5
    // would wrap to a huge position and compare would throw std::out_of_range; with the test in
    // front, the short name just keeps its full text and becomes "Load_tag".
    if (stem.size() >= kExtension.size() &&
        stem.compare(stem.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
        // One extension is removed, not several: "shop.json.json" ends up as "shop.json" and
        // matches no key. A name that is nothing but ".json" leaves an empty stem, and the key is
        // then the bare prefix "Load_", which has no entry either.
        stem.resize(stem.size() - kExtension.size());
    }
    return "Load_" + stem;
}

}  // namespace

// Looks up the loader for a file and calls it on this manager, handing back the routine it
// returns. For "stage.json" the key is "Load_stage", and Load_stage is called with "stage.json".
// Nothing is cached between calls, so asking twice for the same file calls the loader twice.
engine::Routine TableManager::MakeLoader(const std::string& fileName) {
    const auto found = Loaders().find(LoaderName(fileName));
    if (found == Loaders().end()) {
        // An unknown file is not reported here; the caller receives a default-made Routine.
        // HasLoader tells the two cases apart beforehand, as it builds the key in the same way and
        // asks the same map.
        return {};
    }
    // The outer parentheses are required, since a call binds tighter than ->*. The loader gets the
    // file name as it came in, extension included, and not the shortened key. Its parameter is a
    // string by value, so this call makes a copy that the loader owns, and the reference given to
    // MakeLoader is not needed by it afterwards.
    return (this->*(found->second))(fileName);
}

bool TableManager::HasLoader(const std::string& fileName) {
    // Answers from the map alone: no file is opened and no loader is called. True therefore means
    // that a loader is registered under the name, not that the file exists or that its rows have
    // been loaded.
    return Loaders().count(LoaderName(fileName)) != 0;
}

// Its rows are made from the item tables, not read from its file.
engine::Routine TableManager::Load_temple_present_exp(std::string /*_fileName*/) {
    // The parameter has no name because the file is not opened here. The method still needs the
    // common loader signature and its map entry, so that HasLoader says yes for
    // "temple_present_exp.json" and MakeLoader returns a real routine that the caller can run like
    // any other.
    return WaitOneFrame();
}

// ---- "language" ----

// ---- "static" ----

engine::Routine TableManager::Load_stage_autoplay_open_vip_level(std::string _fileName) {
    // The pattern for the loaders that keep no rows. This is a plain function and not a coroutine,
    // so LoadWithoutRecords is called at once and its routine is passed straight on to whoever
    // asked MakeLoader. The string is this call's own copy, so moving from it cannot change the
    // name held by the caller.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chapter_clear(std::string _fileName) {
    // The map refers to this method by address, so a change from keeping no rows to building
    // records can stay inside the body. The key, the signature and the callers of MakeLoader
    // remain as they are. The "chapter" and "chapter_client" files have keys of their own and are
    // not reached from here.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_play_recharge(std::string _fileName) {
    // Serves "stage_play_recharge.json". The count file beside it, "stage_play_cnt.json", has a
    // separate loader, and neither one calls the other.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_journey_open_stage(std::string _fileName) {
    // The words stand in the order of the file name, "journey_open_stage". Since the key is made
    // from the file's stem without any rearranging, a method name put into a tidier order would
    // also need a key that still follows the file.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_play_cnt(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_wear_require(std::string _fileName) {
    // When reached through MakeLoader, the argument has the form the caller used:
    // "stage_wear_require.json" arrives with its extension, while "stage_wear_require" finds the
    // same method but arrives without one. Nothing on this path adds the extension back before
    // LoadWithoutRecords receives the name.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_craft_soul(std::string _fileName) {
    // "craft_soul" is matched as a whole. The files "craft_design", "stage_bonus_soul" and
    // "soul_exchange" share words with it but lead to other entries.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_ticket_table(std::string _fileName) {
    // The "_table" ending is part of the file's stem, not something the lookup adds.
    // "item_ticket_table.json" gives "Load_item_ticket_table", while "item_ticket.json" would give
    // "Load_item_ticket", which has no entry, and MakeLoader would return its empty routine.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_ticket_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_level(std::string _fileName) {
    // A short stem that also ends other names, such as "vip_level" and "club_level". The map
    // compares whole keys, so "level.json" comes here and those two go to their own loaders.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_table(std::string _fileName) {
    // Separate from "item_uidata". ItemIcons in TableListeners.cpp reads itemUIDataDic, and since
    // no rows are kept from this file, it is not a source for those icon lookups.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_detail(std::string _fileName) {
    // The files of this group spell "fashion_academy" with an underscore between the words. Two
    // files in the client group write "fashionacademy" as one word, and the spellings are not
    // interchangeable, because the key is the file's stem taken letter by letter.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_season_tag(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_tier_map(std::string _fileName) {
    // The fashion academy loaders share no state in these bodies: each passes on one file name and
    // returns. Nothing here makes one of them depend on another having run first.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_point_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_coin_reward(std::string _fileName) {
    // "fashion_week_coin_reward" and "fashion_week_ranking_reward" differ in one word and have the
    // same method type, so exchanging their two map entries would still compile and would send
    // each file through the other's method.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_ranking_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_daily_mission_goal(std::string _fileName) {
    // One of three daily mission files with separate keys: "daily_mission", "daily_mission_goal"
    // and "daily_mission_uidata". Loading this one does not bring in the other two; each has to be
    // asked for by its own name.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_achievement(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_coin_purchase_table(std::string _fileName) {
    // The coin purchase file is apart from the cash files: "coin_purchase_table" shares no key
    // with "cash_product" or "cash_shop", and the lookup has no notion of groups that would tie
    // them together.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_bingo_detail(std::string _fileName) {
    // Three bingo files follow, for the detail, the line rewards and the rewards. A failure to
    // find one of them by name does not affect the others, as each lookup is made on its own key.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_bingo_line_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_bingo_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_temple_girl(std::string _fileName) {
    // "temple_girl" is the beginning of "temple_girl_level", "temple_girl_uidata" and
    // "temple_girl_script". There is no prefix search, so each of those names reaches its own
    // method and never falls back to this one.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_temple_girl_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_temple_force(std::string _fileName) {
    // Unlike Load_temple_present_exp, this temple loader does use its argument: the file name goes
    // on to LoadWithoutRecords instead of being ignored.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey(std::string _fileName) {
    // The journey files come in two sets. "event_journey" and "event_journey_exchange" are in this
    // group, and the same stems with "_client" added are in the client group. The ending alone
    // separates their keys, so it must not be dropped from a file name.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_contents_limit(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_frame_detail(std::string _fileName) {
    // "diary_frame_detail" is the diary file of this group; the page layout, page data and style
    // title files are further down and have no link to it in code.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_favorite_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial(std::string _fileName) {
    // Four stems begin with "tutorial": this one, "tutorial_supply_table", "tutorial_client" and
    // "tutorial_new". A request for "tutorial.json" runs only this loader, even if the caller
    // means to refresh all tutorial data.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_supply_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_attendance_setting(std::string _fileName) {
    // Easily confused with "attendance_setwear" in the client group, which starts with the same
    // letters up to "attendance_set". The complete stem decides, so a shortened name finds
    // neither.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_product_map(std::string _fileName) {
    // "product_map" keeps no rows, so code that wants to turn one product into another through
    // this file has nothing to look up after the routine has run.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_product(std::string _fileName) {
    // The three cash loaders from here on differ only in the file they are named after. Their
    // bodies are equal because the file name in the argument, not the method, tells
    // LoadWithoutRecords what to read.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_package(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_duration_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_shop_event_duration(std::string _fileName) {
    // The stem starts with "shop_event", whereas the image file for the lucky shop is
    // "lucky_shop_event_img". Each has a complete key of its own.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_season(std::string _fileName) {
    // Two seasons have similar names: "fashion_week_season" here and "fashion_week_event_season"
    // further down. Leaving out "event" therefore does not fail the lookup; it quietly selects the
    // other file's loader.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_vote_level_weight(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_shop(std::string _fileName) {
    // The bare name "shop". Files such as "cash_shop", "lucky_shop" and "personal_shop" end in the
    // same word, and the full-key comparison keeps them away from this method.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_process_design(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_upcycle_coin_prob(std::string _fileName) {
    // No probability is worked out here. The method only names the file to read, and no row of it
    // is left behind for a later draw to use.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cloth_workshop_setting(std::string _fileName) {
    // "cloth_workshop_setting" and "cloth_workshop" are two files with two entries. Registering
    // one of them does not make HasLoader true for the other.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card_formula(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card_level(std::string _fileName) {
    // Beware of "skill_card_max_level" a little below: with "max" left out, a request for it
    // becomes "Load_skill_card_level" and succeeds with this loader, so the mistake shows up as
    // the wrong table and not as an empty routine.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_card_slot_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_card_cost(std::string _fileName) {
    // The card files do not all share one prefix: some stems begin with "skill_card", while this
    // one is "card_cost" and another is "card_slot_table". The method names follow the files, so
    // they must not be evened out on one side only.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skill_card_max_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_color_reward(std::string _fileName) {
    // The correction file has this stem plus "_correction". Both loaders work alone, and no
    // correction is applied to the reward data at this point.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_color_reward_correction(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_beginning_attendance(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_season_pass_season(std::string _fileName) {
    // The repeated word is intended by the lookup: "season_pass_season.json" must produce
    // "Load_season_pass_season". With the last word removed it would turn into the key of
    // Load_season_pass, which is also registered.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_season_pass(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sapphire_recharge_event_season(std::string _fileName) {
    // The sapphire files do not share their full prefix: this one has "event" before "season", the
    // reward file goes straight from "recharge" to "reward". The keys copy that difference.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sapphire_recharge_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop(std::string _fileName) {
    // Several longer stems begin with "lucky_shop", among them "lucky_shop_product" and
    // "lucky_shop_event_img". Asking for "lucky_shop.json" does not load those; each needs a
    // separate call to MakeLoader.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_level(std::string _fileName) {
    // MascotGrade in TableListeners.cpp takes a club level but gets its answer from clubData. This
    // method writes nothing to clubData itself.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_attendance(std::string _fileName) {
    // Club attendance, beginning attendance and sequential attendance are separate file families.
    // Their loaders can be asked for in any order as far as these bodies go, since none reads what
    // another has left.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_attendance_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_mascot(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_mood_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wish_list_table(std::string _fileName) {
    // "wish_list_table" and "select_ticket_table" both carry the "_table" ending in their stems,
    // so a caller has to write it out.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_select_ticket_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_craft_season(std::string _fileName) {
    // The event files use one season file for each event: craft, quiz and marble have their own.
    // The event's name inside the stem is the only thing that separates the keys.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_craft_wear(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_quiz_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_quiz_question(std::string _fileName) {
    // "event_quiz_question" has a partner, "event_quiz_question_client", in the client group.
    // Loading this file does not load that one, so a caller that needs both has to make two
    // requests.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_quiz_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_marble_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_marble_slot_reward(std::string _fileName) {
    // Slot rewards and complete rewards are separate marble files, and their loaders are alike
    // except in name. If they were swapped in the map, the file names passed on would still be
    // right, because MakeLoader passes the caller's name. The error would only start to matter
    // once one of the bodies did something different.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_marble_complete_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_chapter(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_reward_table(std::string _fileName) {
    // Differs from the next file by the word "clear": "club_stage_reward_table" here,
    // "club_stage_clear_reward_table" there. Both end in "_table", unlike "club_stage_exchange".
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_clear_reward_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stage_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_activity_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_season(std::string _fileName) {
    // The four stamp tour loaders are independent of each other. The season loader does not start
    // the mission or reward loaders, so none of them is covered by loading the season.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_mission(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_step_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_stamp_tour_rank_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_dev(std::string _fileName) {
    // The club craft stems combine two optional endings, "_dev" and "_mat": "club_craft",
    // "club_craft_mat", "club_craft_dev" and "club_craft_dev_mat". All four combinations are valid
    // keys, so a forgotten ending leads to another existing loader instead of a failed lookup.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_dev_mat(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_craft_mat(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_advertisement_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_bonus_soul(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_soul_exchange(std::string _fileName) {
    // "soul_exchange" and "desire_exchange" differ in their first word. They share the ending with
    // "club_stage_exchange", but endings play no part in the lookup once ".json" has been removed.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_desire_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_decoration_item(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_dispatch_detail(std::string _fileName) {
    // Of the dispatch files, this is the one loaded here without records. The vehicle and teammate
    // files are reached by their own keys.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_reward_package_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_comeback_reward_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_spinner_board(std::string _fileName) {
    // The spinner's board, reward and detail files each return a routine of their own. Getting one
    // of these routines from MakeLoader gives no information about the state of the other two.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_spinner_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_spinner_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_download_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_day_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_event_season(std::string _fileName) {
    // The word "event" is what sets this apart from "fashion_week_season". The set reward and
    // craft files after it carry the same word, so a name built by hand has to include it in all
    // three cases.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_event_set_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_week_event_craft(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_package_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_season(std::string _fileName) {
    // The six "amb" loaders in this group and the three in the client group are keyed by complete
    // names. There is no single entry for the group, so loading all of them takes one MakeLoader
    // call per file.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_achievement(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_pass(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_level(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_inv_condition(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chat_emoticon(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_mission(std::string _fileName) {
    // The guideline files are split: the mission and final reward files are in this group and
    // "guideline_lang" is in the client group. The split affects only where the methods stand, not
    // how they are found.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_final_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_table(std::string _fileName) {
    // "training_table" and "training_cost" sit here, while "training_difficulty" and
    // "training_status" follow in the client group. A plain "training.json" would match none of
    // them, and MakeLoader would return the empty routine.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_cost(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sequential_attendance_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sequential_attendance_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_welcome_mission_data(std::string _fileName) {
    // The first welcome mission stem ends in "_data" and the second in "_step_reward". The ending
    // "_data" stays in the key, since the only text ever cut from a name is the extension.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_welcome_mission_step_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_weekly_rank_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_weekly_rank_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_potion(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_recipe(std::string _fileName) {
    // The recipe loader does not check that potions or materials have been loaded. Any such
    // dependency would have to be kept by the caller that orders the routines.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_material(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_attr_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_ranking_reward(std::string _fileName) {
    // Three club boss stems contain "reward": "club_boss_ranking_reward",
    // "club_boss_reward_level_table" and "club_boss_point_reward". The word's position varies, so
    // the exact file name has to be copied into the key.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_reward_level_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_addon(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_point_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_event(std::string _fileName) {
    // "fashion_academy_event" is a complete name as well as the start of
    // "fashion_academy_event_reward". The "ep" file between them has its own entry and is not a
    // shorter spelling of the event one.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_ep_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashion_academy_event_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_sewing(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_prop(std::string _fileName) {
    // This is "myspace_prop", not "myspace_prop_client". The Prop lookup in TableListeners.cpp
    // reads myspacePropClientDic, and since no rows are kept from this file, loading it alone
    // gives that lookup nothing to find.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_lv(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_visit(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_initial(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob(std::string _fileName) {
    // "vending_prob" is also the start of "vending_prob_notice" and "vending_prob_group". As with
    // the other shared beginnings, an incomplete name such as this one is a valid request for a
    // different file, so it cannot be used as shorthand for the longer names.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_pity(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob_notice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_prob_group(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_designer_favor_point(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_designer_favor_point_reward(std::string _fileName) {
    // "designer_favor_point_reward" belongs with "designer_favor_point", but no code here ties a
    // reward to its points; each file is read by itself.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_catalogue(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

// ---- "client" ----

engine::Routine TableManager::Load_theatre_chapter(std::string _fileName) {
    // The group headings have no effect at run time. All groups share one flat map, so a stem must
    // be unique across them: a client file called "chapter.json" would compete for the key of the
    // existing "chapter" entry, which is why a distinct stem such as "chapter_client" matters.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_interview_magazine(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_client(std::string _fileName) {
    // The conversation files cross the groups: "conv_setting" and "conv_detail" are above,
    // "conv_client" and "conv_choice" here. The caller gives the stem alone, without naming a
    // group.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_choice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_set_uidata(std::string _fileName) {
    // "wear_set_uidata" is not "wear_uidata". WearIcon in TableListeners.cpp looks in
    // wearUIDataDic, and no rows from this set file are kept for it.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_character_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_character_data(std::string _fileName) {
    // The ending here is "_data", while the stage character file has "_uidata".
    // "character_uidata.json" would therefore find nothing, although both parts of that name occur
    // in registered files.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_f_data(std::string _fileName) {
    // One letter separates this stem from "stage_story_b_data". If the two map entries were
    // crossed, neither the compiler nor HasLoader would notice, since both keys would still be
    // present.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_b_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_story_select(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_goods_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_daily_mission_uidata(std::string _fileName) {
    // Keyed with the "_uidata" ending, which keeps it apart from "daily_mission" and
    // "daily_mission_goal". Without that ending the request would be taken as one for the
    // "daily_mission" file.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_product(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_wear_list(std::string _fileName) {
    // Two stems are related here: "lucky_shop_wear_list" and the same text with "_get" added. The
    // longer name does not come to this method, because the hash lookup tests for equality and not
    // for a common beginning.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_wear_list_get(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_list_order(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_get_route(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_skin_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashionacademy_bot_nickname(std::string _fileName) {
    // Written "fashionacademy" without an underscore, as is the subject file after it.
    // "fashion_academy_bot_nickname.json" would not be found, and MakeLoader would return an empty
    // routine.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_fashionacademy_subject_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_temple_girl_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_loading_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brand_mail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_stage_hint(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_chapter_client(std::string _fileName) {
    // The "_client" ending keeps this file's key apart from that of "chapter.json". A caller that
    // leaves it off is given Load_chapter instead, so the mistake is not caught by HasLoader.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_page_layout_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_page_data_client(std::string _fileName) {
    // The layout and data files for diary pages are loaded separately. No check is made here that
    // both describe the same pages.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_diary_style_title(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_exchange_client(std::string _fileName) {
    // The longest journey stem in this group together with the category file. Both "exchange" and
    // "client" are needed: without "client" the name leads to the loader in the static group, and
    // without "exchange" it leads to "event_journey_client".
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_journey_category_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_attendance_setwear(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cash_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_faq_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sidemenu(std::string _fileName) {
    // "sidemenu" is one word, whereas "bottom_menu" has an underscore. A request for
    // "side_menu.json" yields "Load_side_menu", for which there is no entry.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_lucky_shop_event_img(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_wear_parts_lock(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cloth_reform_ui(std::string _fileName) {
    // Endings for display data are not uniform: some stems use "_ui", others "_uidata" or
    // "_client". The lookup does not treat them as equal, so "cloth_reform_uidata.json" would not
    // come here.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_temple_girl_script(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_page_move_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_hashtag(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_quiz_question_client(std::string _fileName) {
    // Adding "_client" to "event_quiz_question" gives this key. The two loaders do not match their
    // questions against each other; that could only be done by code holding rows from both files.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_event_choice_wearset(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_magazine_tag(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_download_ui(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_page_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_promotion(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_entitle_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_amb_exclude_brand(std::string _fileName) {
    // "amb_exclude_brand" is grouped by its first word and not by "brand". Nothing here filters
    // the brand tables: the file is read without rows being kept, so the brands loaded elsewhere
    // are left as they are.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_lang(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_difficulty(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_training_status(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_jang_advice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_club_boss_list(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_bottom_menu(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_myspace_prop_inven_client(std::string _fileName) {
    // "inven" stands between "prop" and "client". Without it the name is "myspace_prop_client", a
    // registered file with a different loader, so the slip would go unnoticed by a check with
    // HasLoader.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_personal_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_tutorial_new(std::string _fileName) {
    // "tutorial_new" does not replace "tutorial" in the map. Both stay registered, and which of
    // them is loaded depends only on the file name the caller passes.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_ticket_uidata(std::string _fileName) {
    // The partner of "item_ticket_table" in this group drops "_table" and takes "_uidata" instead,
    // so one name cannot be made from the other by simply adding an ending.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_item_link(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vending_ui(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_limited_item(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brandpage_ui(std::string _fileName) {
    // The five page files use "brandpage" as one word, while "brand_client" and "brand_mail" have
    // an underscore after "brand". "brand_page_ui.json" would match no key.
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brandpage_cloth(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brandpage_shop(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brandpage_story(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_brandpage_featured(std::string _fileName) {
    // Like the other loaders that keep no rows, this one leaves TableManager's fields alone in its
    // own body. Because the map takes this method's address, removing the definition while its
    // entry remains would break the link step, and removing only the entry would make HasLoader
    // return false for the file.
    return LoadWithoutRecords(std::move(_fileName));
}

// ---- "notice" ----
