#pragma once
// The records and containers of the social and diary tables; TableManager derives from it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct SocialTables {
    // ---- chat and titles ----
    // A chat emoticon ("chat_emoticon.json"). Sell type 0 is free: owned without a purchase.
    struct ChatEmoticonData {
        int id = 0;
        int group_id = 0;
        int sell_type = 0;
        int price = 0;
    };

    // A title shown beside a player's name ("entitle_detail.json"), by id; id 0 is no title.
    // `color` is the badge background as a hexadecimal colour, `prefab_name` its variant.
    struct Entitle {
        int id = 0;
        std::string color;
        std::string entitle_name;
        std::string prefab_name;
    };

    // ---- diary ----
    // A diary frame ("diary_frame_detail.json"), by id.
    struct DiaryFrameDetail {
        int id = 0;
        int diary_frame_style = 0;
        int question_cnt = 0;
        int style_cnt = 0;
    };

    // A question-and-answer page layout ("diary_page_layout_client.json"), by layout_id.
    // `layout_image` is the layout's sprite; the small picture adds "_s", the share picture is
    // named by "{0}_share".
    struct DiaryPageLayout {
        static constexpr int kStepFields = 10;

        int layout_id = 0;
        int page_step_count = 0;
        std::string layout_txt;
        std::string layout_image;
        int step_1 = 0;
        int step_2 = 0;
        int step_3 = 0;
        int step_4 = 0;
        int step_5 = 0;
        int step_6 = 0;
        int step_7 = 0;
        int step_8 = 0;
        int step_9 = 0;
        int step_10 = 0;
        // The page-data ids of the first page_step_count steps (at most ten), zeros included;
        // built by the load step.
        std::vector<int> pageDataIDList;
    };

    // A step of a diary page ("diary_page_data_client.json"), by id. Page type 1 is a question
    // whose answer is stored, 2 a styling step that stores none. An answer column that holds no
    // text (null or absent) stays empty, which is not the same as an empty choice.
    struct DiaryPageData {
        static constexpr int kAnswerFields = 16;

        int id = 0;
        int page_type = 0;
        int type_value = 0;
        std::string question_key;
        int answer_count = 0;
        std::optional<std::string> answer_1;
        std::optional<std::string> answer_2;
        std::optional<std::string> answer_3;
        std::optional<std::string> answer_4;
        std::optional<std::string> answer_5;
        std::optional<std::string> answer_6;
        std::optional<std::string> answer_7;
        std::optional<std::string> answer_8;
        std::optional<std::string> answer_9;
        std::optional<std::string> answer_10;
        std::optional<std::string> answer_11;
        std::optional<std::string> answer_12;
        std::optional<std::string> answer_13;
        std::optional<std::string> answer_14;
        std::optional<std::string> answer_15;
        std::optional<std::string> answer_16;
        // The texts of the first answer_count answers (at most sixteen), skipping those that
        // hold no text; built by the load step.
        std::vector<std::string> answerList;
    };

    // The title of a style page ("diary_style_title.json"), by id.
    struct DiaryStyleTitle {
        int id = 0;
        std::string style_txt;
        int bg_id = 0;
        std::string cover_image;
    };

    // A tag of photo-magazine pages ("magazine_tag.json"), by id; `key` is its text key.
    struct MagazineTagData {
        int id = 0;
        std::string key;
    };

    // The diary's limits; declared, but no file fills it.
    struct DiaryConfig {
        int id = 0;
        int create_page_limit = 0;
        int create_style_limit = 0;
        int follow_limit = 0;
    };

    // ---- containers ----
    // In file order; a repeated id stays in the list.
    std::vector<ChatEmoticonData> chatEmoticonList;
    tsl::ordered_map<int, Entitle> entitleDic;
    tsl::ordered_map<int, DiaryFrameDetail> diaryFrameDetailDic;  // read by nothing
    tsl::ordered_map<int, DiaryPageLayout> diaryPageLayoutDic;    // by layout_id
    tsl::ordered_map<int, DiaryPageData> diaryPageDataDic;
    tsl::ordered_map<int, DiaryStyleTitle> diaryStyleTitleDic;
    tsl::ordered_map<int, MagazineTagData> magazineTagDataDic;

    // The numbered fields behind the two built lists.
    static void BuildPageDataIDList(DiaryPageLayout& layout);
    static void BuildAnswerList(DiaryPageData& page);
};

BOOST_DESCRIBE_STRUCT(SocialTables::ChatEmoticonData, (), (id, group_id, sell_type, price))
BOOST_DESCRIBE_STRUCT(SocialTables::Entitle, (), (id, color, entitle_name, prefab_name))
BOOST_DESCRIBE_STRUCT(SocialTables::DiaryFrameDetail, (),
                      (id, diary_frame_style, question_cnt, style_cnt))
// pageDataIDList is left out: the load step builds it from the step columns.
BOOST_DESCRIBE_STRUCT(SocialTables::DiaryPageLayout, (),
                      (layout_id, page_step_count, layout_txt, layout_image, step_1, step_2, step_3,
                       step_4, step_5, step_6, step_7, step_8, step_9, step_10))
// answerList is left out: the load step builds it from the answer columns.
BOOST_DESCRIBE_STRUCT(SocialTables::DiaryPageData, (),
                      (id, page_type, type_value, question_key, answer_count, answer_1, answer_2,
                       answer_3, answer_4, answer_5, answer_6, answer_7, answer_8, answer_9,
                       answer_10, answer_11, answer_12, answer_13, answer_14, answer_15, answer_16))
BOOST_DESCRIBE_STRUCT(SocialTables::DiaryStyleTitle, (), (id, style_txt, bg_id, cover_image))
BOOST_DESCRIBE_STRUCT(SocialTables::MagazineTagData, (), (id, key))
BOOST_DESCRIBE_STRUCT(SocialTables::DiaryConfig, (),
                      (id, create_page_limit, create_style_limit, follow_limit))
