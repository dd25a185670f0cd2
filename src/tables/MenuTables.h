#pragma once
// The records and containers of the menu, navigation and download tables; TableManager derives from
// it. The lobby, the top bar, the navigation hub, the loading screens and the chapter download
// read the containers directly.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/eWearType.h"
#include "tables/TableDomain.h"
#include "tables/WearSlotColumns.h"

struct MenuTables {
    // A tab (`category_sub` 0) or an entry of the lobby's bottom menu ("bottom_menu.json").
    struct BottomMenu {
        int id = 0;
        int contents_type = 0;  // the eContentsType the entry opens
        int category = 0;       // the bottom tab, from 1
        int category_sub = 0;   // 0 for the tab itself, else the entry's place under the tab
        std::string icon_image;
        std::string menu_language_id;  // text key of the label
        bool menu_lock = false;
    };

    // A side button of the top bar ("sidemenu.json"), by id.
    struct HUDSideButtonData {
        int id = 0;
        int menutype = 0;
        int menutype_id = 0;
        std::string icon_image;
        std::string menu_language_id;
    };

    // The opening condition of a content ("contents_limit.json"), by id. `limit_type` 0: never
    // locked, 1: opens at player level `limit_condition`, 2: opens when the stage
    // `limit_condition` is cleared.
    struct ContentsLimitData {
        int id = 0;
        int contents_type = 0;  // an eLimitedContents value
        int limit_type = 0;
        int limit_condition = 0;
    };

    // A content that earns a special currency, offered when that currency runs short
    // ("page_move_table.json"). `currency_type` 1: princess coin, 2: honor coin, 3: upcycle coin.
    struct PageMoveData {
        int id = 0;
        int currency_type = 0;
        int contents_id = 0;
    };

    // A where-to-get route of a set, wear or prop ("get_route.json"), by id.
    struct GetRouteData {
        int id = 0;
        int set_kind = 0;
        int set_id = 0;
        int type = 0;
        int type_value = 0;
        std::string button_language_id;  // text key of the route's button
    };

    // The web page an item's detail opens in the in-app web view ("item_link.json"), by id.
    struct ItemLinkClient {
        int id = 0;
        int item_id = 0;
        std::string link;
    };

    // A tip of the loading screens ("loading_data.json"), by id.
    struct LoadingData : TableBaseData {
        int id = 0;
        std::string loading_image;
        std::string loading_name_language;  // text key of the title
        std::string loading_des_language;   // text key of the text
    };

    // A frequently asked question ("faq_data.json").
    struct FAQData {
        int id = 0;
        std::string question_language;
        std::string answer_language;
    };

    // A brand's look on a chapter's download page ("download_ui.json"): one wear id per slot, 0
    // for an empty slot.
    struct DownloadUI : WearSlotColumns {
        int id = 0;
        int chapter_id = 0;
        int brand_id = 0;

        // One entry per non-zero slot, under the wear type of the same name: the slots in the
        // file's order but with shoulder after the two object slots, skin last.
        tsl::ordered_map<eWearType, int> GetWearData() const;
    };

    // The reward of a chapter's download ("download_reward.json"), by id.
    struct DownloadReward {
        int id = 0;
        int download_type = 0;
        int chapter_id = 0;
        int reward_id = 0;
    };

    // Declared without a file: nothing fills or reads it.
    struct HomeMenu {
        int id = 0;
        int contents_type = 0;
        int category = 0;
        int category_sub = 0;
        std::string icon_image;
        std::string menu_language_id;
        bool menu_opened = false;
    };

    // ---- containers ----
    // Tab -> category_sub -> row: the tab's own row under 0, then its entries; the first row of
    // an entry wins.
    tsl::ordered_map<int, tsl::ordered_map<int, BottomMenu>> bottomMenuDic;
    // Content type -> the entry row that opens it (tab rows are not here).
    tsl::ordered_map<int, BottomMenu> bottomMenuDic_Contents;
    tsl::ordered_map<int, HUDSideButtonData> hudSideButtonDataDic;
    tsl::ordered_map<int, ContentsLimitData> contentsLimitDataDic;
    std::vector<PageMoveData> pageMoveDataList;
    tsl::ordered_map<int, GetRouteData> getRouteDataDic;
    tsl::ordered_map<int, ItemLinkClient> itemLinkDic;
    tsl::ordered_map<int, LoadingData> loadingDataDic;
    std::vector<FAQData> faqDataList;
    // Chapter id -> brand id -> the rows of that brand in file order.
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<DownloadUI>>> downloadUIDataDic;
    tsl::ordered_map<int, DownloadReward> downloadRewardDataDic;
};

BOOST_DESCRIBE_STRUCT(MenuTables::BottomMenu, (),
                      (id, contents_type, category, category_sub, icon_image, menu_language_id,
                       menu_lock))
BOOST_DESCRIBE_STRUCT(MenuTables::HUDSideButtonData, (),
                      (id, menutype, menutype_id, icon_image, menu_language_id))
BOOST_DESCRIBE_STRUCT(MenuTables::ContentsLimitData, (),
                      (id, contents_type, limit_type, limit_condition))
BOOST_DESCRIBE_STRUCT(MenuTables::PageMoveData, (), (id, currency_type, contents_id))
BOOST_DESCRIBE_STRUCT(MenuTables::GetRouteData, (),
                      (id, set_kind, set_id, type, type_value, button_language_id))
BOOST_DESCRIBE_STRUCT(MenuTables::ItemLinkClient, (), (id, item_id, link))
BOOST_DESCRIBE_STRUCT(MenuTables::LoadingData, (TableBaseData),
                      (id, loading_image, loading_name_language, loading_des_language))
BOOST_DESCRIBE_STRUCT(MenuTables::FAQData, (), (id, question_language, answer_language))
BOOST_DESCRIBE_STRUCT(MenuTables::DownloadUI, (WearSlotColumns), (id, chapter_id, brand_id))
BOOST_DESCRIBE_STRUCT(MenuTables::DownloadReward, (), (id, download_type, chapter_id, reward_id))
BOOST_DESCRIBE_STRUCT(MenuTables::HomeMenu, (),
                      (id, contents_type, category, category_sub, icon_image, menu_language_id,
                       menu_opened))
