#pragma once
// The records and containers of the story, stage and journey tables; TableManager derives from it.
//
// The stage groupings (normalStageDataDic, subStageDataDic) and the bonus-soul grouping
// (StageBonusSoulDataDic) are built from their source tables on first read and kept until the
// source file is loaded again; they hold copies of the rows, so a reference taken from them stays
// valid until that load.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eWearType.h"
#include "tables/TableDomain.h"
#include "tables/WearSlotColumns.h"

struct StoryTables {
    // ---- chapters and stages ----
    // A story chapter ("chapter.json"), by id; the theatre's chapter row is not kept.
    struct ChapterData {
        int id = 0;
        int country_id = 0;
        int chapter_num = 0;
        int chapter_type = 0;
        int difficulty = 0;
        int require_heart = 0;  // hearts spent to enter a stage of the chapter
        int num_of_stage = 0;
        int num_of_sub = 0;
        int sub_open_cnt = 0;
        int labyrinth_open_stage_id = 0;

        int GetRequireHeart() const { return require_heart; }
    };

    // A condition to clear a chapter ("chapter_clear.json").
    struct ChapterClearData {
        int id = 0;
        int chapter_id = 0;
        int clear_type = 0;
        int clear_require_item = 0;
        int clear_value = 0;
    };

    // A chapter's map ("chapter_client.json"), by id.
    struct ChapterClientData {
        int id = 0;
        int country_id = 0;
        int country_chapter_num = 0;
        std::string chapter_bgm;
        std::string prefab;
    };

    // A stage that opens a journey ("journey_open_stage.json"), by id.
    struct JourneyOpenStageData {
        int id = 0;
        int stage_id = 0;
    };

    // A story stage ("stage.json"), by id.
    struct StageData {
        // `stage_type` of a main stage; every other value is a sub stage.
        static constexpr int kMainStageType = 1;
        // The one `stage_type` the stage texts write as a sub stage.
        static constexpr int kSubStageType = 2;

        int id = 0;
        int chapter_id = 0;
        int stage_num = 0;  // the stage's place in its chapter
        int stage_type = 0;
        int parent_stage_num = 0;
        int open_type = 0;
        int star1_point = 0;
        int star2_point = 0;
        int star3_point = 0;
        int clear_type = 0;
        int tag_cnt = 0;
        int require_wear_list = 0;
        int attribute_1 = 0;
        int attribute_2 = 0;
        int attribute_3 = 0;
        int attribute_4 = 0;
        int attribute_5 = 0;
        int brand_id = 0;
        int reward_id = 0;
    };

    // The VIP level from which auto play is open ("stage_autoplay_open_vip_level.json"), by id.
    struct StageAutoPlayData {
        int id = 0;
        int min_vip_rank = 0;
    };

    // Daily play counts ("stage_play_cnt.json"), by id.
    struct StagePlayCountData {
        int id = 0;
        int play_cnt = 0;
    };

    // Paid recharges of the daily play count ("stage_play_recharge.json"), by id.
    struct StagePlayRechargeData {
        int id = 0;
        int daily_max_cnt = 0;
        int sapphire_cost = 0;
        int inapp_sapphire_cost = 0;
        int recharge_item_id = 0;
    };

    // The wears a stage requires ("stage_wear_require.json"), by id: one wear id per slot, 0 for
    // nothing required. There is no skin column.
    struct StageWearRequireData : WearSlotColumns {
        int id = 0;

        // One entry per non-zero slot, under the wear type of the same name; shoulder comes last.
        tsl::ordered_map<eWearType, int> GetNeedWearDic() const;
    };

    // The recommended look of a stage ("stage_hint.json"), by stage_id. `hintWearIDList` is not
    // read from the file: the load step fills it with the 28 slot columns in eWearType order,
    // zeros included.
    struct StageHintData : WearSlotColumns {
        int id = 0;
        int stage_id = 0;
        int total_wear_cnt = 0;
        int is_set = 0;  // 1 when the recommendation is one wear set
        std::vector<int> hintWearIDList;

        // Fills `hintWearIDList` with every slot in wear-type order, zeros included; the file has
        // no skin column, so the list holds the 28 before it.
        static void FillHintWearIds(StageHintData& row);
    };

    // A bonus reward of a stage by play count ("stage_bonus_soul.json").
    struct StageBonusSoulData {
        int id = 0;
        int stage_id = 0;
        int play_cnt = 0;
        int reward_id = 0;
    };

    // A stage's opponent and character looks ("stage_character_uidata.json"), by stage_id.
    struct StageCharaData {
        int id = 0;
        int stage_id = 0;
        int vs_character_id = 0;
        int vs_emotion_id = 0;
        int character_image = 0;
        int character_emotion = 0;
    };

    // ---- story scripts and characters ----
    // A line of a stage's front script ("stage_story_f_data.json"), by id. A numeric
    // `animation_id` is rewritten by the load step as a whole number ("12.0" becomes "12").
    struct StoryData {
        int id = 0;
        int stage_id = 0;
        int type_id = 0;
        std::string animation_id;
        std::string background_image;
        int character_1_id = 0;
        int character_2_id = 0;
        int character_1_emotion_id = 0;
        int character_2_emotion_id = 0;
        int teller_id = 0;
        std::string popup_image;
        std::string script_language_id;  // text key of the line
        std::string bgm_sound;
        std::string effect_sound;
        int textbox_type = 0;

        static void NormaliseAnimationId(StoryData& row);
    };

    // A line of a stage's back script ("stage_story_b_data.json"), by id; as StoryData.
    struct StoryBackData {
        int id = 0;
        int stage_id = 0;
        int type_id = 0;
        std::string animation_id;
        std::string background_image;
        int character_1_id = 0;
        int character_2_id = 0;
        int character_1_emotion_id = 0;
        int character_2_emotion_id = 0;
        int teller_id = 0;
        std::string popup_image;
        std::string script_language_id;
        std::string bgm_sound;
        std::string effect_sound;
        int textbox_type = 0;

        static void NormaliseAnimationId(StoryBackData& row);
    };

    // One choice of a script ("stage_story_select.json").
    struct StageStorySelectData {
        int id = 0;
        int select_group = 0;
        int select_order = 0;
        std::string language_id;  // text key of the choice
    };

    // A story character ("character_data.json"), by id.
    struct NpcData {
        int id = 0;
        std::string character_prefab;
        std::string country_code;
        int animal_type = 0;
        int common = 0;
    };

    // ---- event journeys ----
    // An event journey ("event_journey.json"), by id. Its dates read with the general parser; an
    // unreadable one gives the smallest date-time and a warning.
    struct EventJourneyData {
        int id = 0;
        int event_type = 0;
        int chapter_id = 0;
        int exchange_id = 0;  // its exchange shop
        int item_id = 0;      // the event's exchange currency item
        std::string start_date;
        std::string end_date;

        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // Strictly after the start and strictly before the end, at the present server time.
        bool isPlaySeason() const;
    };

    // An event journey's menu texts and image ("event_journey_client.json"), by id.
    struct EventJourneyClientData {
        int id = 0;
        std::string menu_language_id;
        std::string title_language_id;
        std::string imgname;
    };

    // A row of an event journey's exchange shop ("event_journey_exchange.json"), by id.
    struct EventJourneyExchangeData {
        int id = 0;
        int exchange_group = 0;
        int exchange_category = 0;
        int reward_id = 0;
        int exchange_count = 0;
        std::string start_date;
        std::string end_date;

        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
    };

    // An exchange shop's title and background ("event_journey_exchange_client.json"), by
    // exchange_group.
    struct EventJourneyExchangeClientData {
        int exchange_group = 0;
        std::string exchange_language_id;
        std::string bg_image;
    };

    // An exchange category's character ("event_journey_category_client.json"), by
    // exchange_category.
    struct EventJourneyCategoryClientData {
        int exchange_group = 0;
        int exchange_category = 0;
        std::string character_image;
        std::string character_language_id;
    };

    // ---- declared without a file: nothing fills or reads them ----
    struct JourneyData {
        int id = 0;
        int country_id = 0;
        int chapter_type = 0;
        int chapter_id = 0;
        int stage_id = 0;
    };

    struct CountryData {
        int id = 0;
        int num_of_chapter = 0;
        int country_type = 0;
    };

    struct StageAutoPlayOpenData {
        int id = 0;
        int min_vip_rank = 0;
    };

    struct JourneyClientData {
        int id = 0;
        std::string journey_image;
    };

    // ---- containers ----
    tsl::ordered_map<int, ChapterData> chapterDataDic;
    std::vector<ChapterClearData> chapterClearDataList;
    tsl::ordered_map<int, ChapterClientData> chapterMapData;
    tsl::ordered_map<int, JourneyOpenStageData> journeyOpenDataDic;
    tsl::ordered_map<int, StageData> stageDataDic;
    tsl::ordered_map<int, StageAutoPlayData> stageAutoPlayDataDic;
    tsl::ordered_map<int, StagePlayCountData> stagePlayCountDataDic;
    tsl::ordered_map<int, StagePlayRechargeData> stagePlayRechargeDataDic;
    tsl::ordered_map<int, StageWearRequireData> stageWearRequireDataDic;
    tsl::ordered_map<int, StageHintData> stageHintDataDic;  // by stage_id
    std::vector<StageBonusSoulData> stageBonusSoulDataList;
    tsl::ordered_map<int, StageCharaData> stageCharaDataDic;  // by stage_id
    tsl::ordered_map<int, StoryData> storyDataDic;
    tsl::ordered_map<int, StoryBackData> storyBackDataDic;
    std::vector<StageStorySelectData> storySelectDataList;
    tsl::ordered_map<int, NpcData> npcDataDic;
    tsl::ordered_map<int, EventJourneyData> eventJourneyDataDic;
    tsl::ordered_map<int, EventJourneyClientData> eventJourneyClientDataDic;
    tsl::ordered_map<int, EventJourneyExchangeData> eventJourneyExchangeDataDic;
    // by exchange_group
    tsl::ordered_map<int, EventJourneyExchangeClientData> eventJourneyExchangeClientDataDic;
    // by exchange_category
    tsl::ordered_map<int, EventJourneyCategoryClientData> eventJourneyCategoryClientDataDic;

    // ---- groupings and lookups ----
    using StageListDic = tsl::ordered_map<int, std::vector<StageData>>;
    // Chapter id -> its main stages (`stage_type` 1) / its other stages, each list by stage_num
    // ascending (equal numbers keep file order). Reading either builds both.
    const StageListDic& normalStageDataDic() const;
    const StageListDic& subStageDataDic() const;
    // Stage id -> its bonus-soul rows in file order.
    const tsl::ordered_map<int, std::vector<StageBonusSoulData>>& StageBonusSoulDataDic() const;

    // The first journey, in file order, whose exchange shop is `exchangeId`; nothing (and an error
    // line) when none is.
    std::optional<EventJourneyData> GetEventJourneyByExchangedId(int exchangeId) const;
    // The exchange rows open at the present server time, both ends included, in file order; a row
    // with an unreadable date is never open.
    std::vector<EventJourneyExchangeData> GetCurrentExchangeShop() const;
    // The highest chapter number among the asset-package kinds named "Chapter<n>"; 0 for none.
    int GetChapterNumMax() const;

protected:
    // Behind the groupings; absent until first read, set absent again by the load of the source
    // file.
    mutable std::optional<StageListDic> NormalStageDataDic;
    mutable std::optional<StageListDic> SubStageDataDic;
    mutable std::optional<tsl::ordered_map<int, std::vector<StageBonusSoulData>>>
        stageBonusSoulDataDic;

private:
    void BuildStageGroupings() const;
};

BOOST_DESCRIBE_STRUCT(StoryTables::ChapterData, (),
                      (id, country_id, chapter_num, chapter_type, difficulty, require_heart,
                       num_of_stage, num_of_sub, sub_open_cnt, labyrinth_open_stage_id))
BOOST_DESCRIBE_STRUCT(StoryTables::ChapterClearData, (),
                      (id, chapter_id, clear_type, clear_require_item, clear_value))
BOOST_DESCRIBE_STRUCT(StoryTables::ChapterClientData, (),
                      (id, country_id, country_chapter_num, chapter_bgm, prefab))
BOOST_DESCRIBE_STRUCT(StoryTables::JourneyOpenStageData, (), (id, stage_id))
BOOST_DESCRIBE_STRUCT(StoryTables::StageData, (),
                      (id, chapter_id, stage_num, stage_type, parent_stage_num, open_type,
                       star1_point, star2_point, star3_point, clear_type, tag_cnt,
                       require_wear_list, attribute_1, attribute_2, attribute_3, attribute_4,
                       attribute_5, brand_id, reward_id))
BOOST_DESCRIBE_STRUCT(StoryTables::StageAutoPlayData, (), (id, min_vip_rank))
BOOST_DESCRIBE_STRUCT(StoryTables::StagePlayCountData, (), (id, play_cnt))
BOOST_DESCRIBE_STRUCT(StoryTables::StagePlayRechargeData, (),
                      (id, daily_max_cnt, sapphire_cost, inapp_sapphire_cost, recharge_item_id))
BOOST_DESCRIBE_STRUCT(StoryTables::StageWearRequireData, (WearSlotColumns), (id))
// hintWearIDList is left out: the load step derives it, the file does not carry it.
BOOST_DESCRIBE_STRUCT(StoryTables::StageHintData, (WearSlotColumns),
                      (id, stage_id, total_wear_cnt, is_set))
BOOST_DESCRIBE_STRUCT(StoryTables::StageBonusSoulData, (), (id, stage_id, play_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(StoryTables::StageCharaData, (),
                      (id, stage_id, vs_character_id, vs_emotion_id, character_image,
                       character_emotion))
BOOST_DESCRIBE_STRUCT(StoryTables::StoryData, (),
                      (id, stage_id, type_id, animation_id, background_image, character_1_id,
                       character_2_id, character_1_emotion_id, character_2_emotion_id, teller_id,
                       popup_image, script_language_id, bgm_sound, effect_sound, textbox_type))
BOOST_DESCRIBE_STRUCT(StoryTables::StoryBackData, (),
                      (id, stage_id, type_id, animation_id, background_image, character_1_id,
                       character_2_id, character_1_emotion_id, character_2_emotion_id, teller_id,
                       popup_image, script_language_id, bgm_sound, effect_sound, textbox_type))
BOOST_DESCRIBE_STRUCT(StoryTables::StageStorySelectData, (),
                      (id, select_group, select_order, language_id))
BOOST_DESCRIBE_STRUCT(StoryTables::NpcData, (),
                      (id, character_prefab, country_code, animal_type, common))
BOOST_DESCRIBE_STRUCT(StoryTables::EventJourneyData, (),
                      (id, event_type, chapter_id, exchange_id, item_id, start_date, end_date))
BOOST_DESCRIBE_STRUCT(StoryTables::EventJourneyClientData, (),
                      (id, menu_language_id, title_language_id, imgname))
BOOST_DESCRIBE_STRUCT(StoryTables::EventJourneyExchangeData, (),
                      (id, exchange_group, exchange_category, reward_id, exchange_count, start_date,
                       end_date))
BOOST_DESCRIBE_STRUCT(StoryTables::EventJourneyExchangeClientData, (),
                      (exchange_group, exchange_language_id, bg_image))
BOOST_DESCRIBE_STRUCT(StoryTables::EventJourneyCategoryClientData, (),
                      (exchange_group, exchange_category, character_image, character_language_id))
BOOST_DESCRIBE_STRUCT(StoryTables::JourneyData, (),
                      (id, country_id, chapter_type, chapter_id, stage_id))
BOOST_DESCRIBE_STRUCT(StoryTables::CountryData, (), (id, num_of_chapter, country_type))
BOOST_DESCRIBE_STRUCT(StoryTables::StageAutoPlayOpenData, (), (id, min_vip_rank))
BOOST_DESCRIBE_STRUCT(StoryTables::JourneyClientData, (), (id, journey_image))
