// The loaders and the record operation of the menu, navigation and download tables.

#include <array>
#include <string>
#include <utility>

#include "tables/TableManager.h"

namespace {

// The slot columns of a download look, in the order the dictionary is built.
using Look = MenuTables::DownloadUI;
constexpr std::array<std::pair<eWearType, int Look::*>, 29> kLookColumns = {{
    {eWearType::hair, &Look::hair},
    {eWearType::top, &Look::top},
    {eWearType::bottom, &Look::bottom},
    {eWearType::one_piece, &Look::one_piece},
    {eWearType::outer, &Look::outer},
    {eWearType::socks_foot, &Look::socks_foot},
    {eWearType::socks_leg, &Look::socks_leg},
    {eWearType::shoes, &Look::shoes},
    {eWearType::makeup, &Look::makeup},
    {eWearType::hat, &Look::hat},
    {eWearType::hairpin, &Look::hairpin},
    {eWearType::earings, &Look::earings},
    {eWearType::necklace, &Look::necklace},
    {eWearType::bracelet_left, &Look::bracelet_left},
    {eWearType::bracelet_right, &Look::bracelet_right},
    {eWearType::gloves, &Look::gloves},
    {eWearType::belt, &Look::belt},
    {eWearType::props_left, &Look::props_left},
    {eWearType::props_right, &Look::props_right},
    {eWearType::tattoo, &Look::tattoo},
    {eWearType::leg_deco, &Look::leg_deco},
    {eWearType::eye_deco, &Look::eye_deco},
    {eWearType::face_deco, &Look::face_deco},
    {eWearType::scarf, &Look::scarf},
    {eWearType::hand_deco, &Look::hand_deco},
    {eWearType::backgroundobject, &Look::backgroundobject},
    {eWearType::foregroundobject, &Look::foregroundobject},
    {eWearType::shoulder, &Look::shoulder},
    {eWearType::skin, &Look::skin},
}};

}  // namespace

tsl::ordered_map<eWearType, int> MenuTables::DownloadUI::GetWearData() const {
    tsl::ordered_map<eWearType, int> wears;
    for (const auto& [type, field] : kLookColumns) {
        if (this->*field != 0) {
            wears.emplace(type, this->*field);
        }
    }
    return wears;
}

engine::Routine TableManager::Load_bottom_menu(std::string _fileName) {
    // One row per frame, and one frame more after the last.
    bottomMenuDic.clear();
    bottomMenuDic_Contents.clear();
    for (const BottomMenu& row : LoadLocalTableFile<BottomMenu>(_fileName)) {
        tsl::ordered_map<int, BottomMenu>& tab = bottomMenuDic[row.category];
        if (row.category_sub == 0) {
            // The tab's own row names the tab; it opens no content.
            AddRow(_fileName, tab, 0, row);
        } else if (!tab.contains(row.category_sub)) {
            tab.emplace(row.category_sub, row);
            AddRow(_fileName, bottomMenuDic_Contents, row.contents_type, row);
        }
        // A second row for an entry already taken is ignored: the first row of an entry wins.
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_sidemenu(std::string _fileName) {
    return LoadKeyed<HUDSideButtonData>(std::move(_fileName), hudSideButtonDataDic,
                                        &HUDSideButtonData::id);
}

engine::Routine TableManager::Load_contents_limit(std::string _fileName) {
    return LoadKeyed<ContentsLimitData>(std::move(_fileName), contentsLimitDataDic,
                                        &ContentsLimitData::id);
}

engine::Routine TableManager::Load_page_move_table(std::string _fileName) {
    return LoadListed<PageMoveData>(std::move(_fileName), pageMoveDataList);
}

engine::Routine TableManager::Load_get_route(std::string _fileName) {
    return LoadKeyed<GetRouteData>(std::move(_fileName), getRouteDataDic, &GetRouteData::id);
}

engine::Routine TableManager::Load_item_link(std::string _fileName) {
    // One row per frame, and one frame more after the last.
    itemLinkDic.clear();
    for (ItemLinkClient& row : LoadLocalTableFile<ItemLinkClient>(_fileName)) {
        const int id = row.id;
        AddRow(_fileName, itemLinkDic, id, std::move(row));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_loading_data(std::string _fileName) {
    return LoadKeyed<LoadingData>(std::move(_fileName), loadingDataDic, &LoadingData::id);
}

engine::Routine TableManager::Load_faq_data(std::string _fileName) {
    return LoadListed<FAQData>(std::move(_fileName), faqDataList);
}

engine::Routine TableManager::Load_download_ui(std::string _fileName) {
    downloadUIDataDic.clear();
    for (DownloadUI& row : LoadLocalTableFile<DownloadUI>(_fileName)) {
        const int chapterId = row.chapter_id;
        const int brandId = row.brand_id;
        downloadUIDataDic[chapterId][brandId].push_back(std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_download_reward(std::string _fileName) {
    return LoadKeyed<DownloadReward>(std::move(_fileName), downloadRewardDataDic,
                                     &DownloadReward::id);
}
