/*
 * Fills one reward grid for three kinds of reward and, on closing, carries on whatever that kind
 * requires. SetData empties the grid, reads the state and lets the matching Set method choose the
 * title and turn table rows into cells through AddCell, then has the grid update them all
 * together. OnClose branches on the same stored state. For VIP levels the cells come from the
 * tables, while the goods in rewardList are only held until closing.
 */
#include "missions/vip/UIPopupVipReward.h"

#include <algorithm>
#include <string>

#include "core/TextFormat.h"
#include "engine/log.h"
#include "missions/vip/VipRewardCells.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IMainLobbyPage.h"
#include "ui/INewMarks.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupVipReward";
// A reward cell that shows no count.
constexpr int kNoCount = -1;

using VipRewardCells::Cell;

}  // namespace

void UIPopupVipReward::SetData(const ParameterArray& param) {
    SetText(lbConfirm, TableText::GetString("common_confirm"));
    SetText(lbRewardTitle, TableText::GetString("common_reward"));
    // Emptied before any cell is added, so a second SetData does not append to the rows of the
    // first.
    if (reuseGrid) {
        reuseGrid->ClearItem(false);
    }
    state = UIParam::GetOr<ePopupState>(param, 0, ePopupState::VipReward);
    switch (state) {
        case ePopupState::VipReward:
            // A missing array reads as empty, which gives 0 levels gained and so no cells.
            SetVipReward(UIParam::GetOr<ParameterArray>(param, 1, {}));
            break;
        case ePopupState::TierUpReward:
            SetTierUpReward(UIParam::GetOr<int>(param, 1, 0));
            break;
        case ePopupState::AmbassadorSeasonReward:
            SetAmbassadorSeasonReward(UIParam::GetOr<int>(param, 1, 0),
                                      UIParam::GetOr<int>(param, 2, 0),
                                      UIParam::GetOr<int>(param, 3, 0));
            break;
    }
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // InitData runs only for a grid not yet set up, and the update comes last because the Set
        // methods above have added their cells by then.
        if (!grid->IsInit()) {
            grid->InitData();
        }
        grid->UpdateAllCellData(true);
    }
}

void UIPopupVipReward::AddCell(std::shared_ptr<CommonWearCompactCellData> cell) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // The index must be set before the next line, which moves the pointer away. Cells
        // therefore keep the order in which the Set methods add them.
        cell->m_Index = grid->MaxCellData();
        grid->AddItem(std::move(cell), false);
    }
}

void UIPopupVipReward::SetVipReward(const ParameterArray& levelUp) {
    const int before = UIParam::GetOr<int>(levelUp, 0, 0);
    const int gained = UIParam::GetOr<int>(levelUp, 1, 0);
    // Stays null when the parameter is absent, and OnClose checks for that.
    rewardList = UIParam::GetOr<RewardInfoList>(levelUp, 2, nullptr);
    SetText(lbTitle, TextFormat::Format(TableText::GetString("txt_viplevel_reward_title"),
                                        {DataManager::Instance().serverVipData.level}));
    const auto& rows = TableManager::Instance().vipLevelDataDic;
    // Covers the levels just gained: before 2 and gained 2 gives rows 3 and 4. The title shows the
    // level from the VIP record instead of this sum.
    for (int level = before + 1; level <= before + gained; ++level) {
        const auto row = rows.find(level);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "no vip_level row for level " + std::to_string(level));
            // Only this level is skipped; the later ones still add their cells.
            continue;
        }
        // An id of 0 or less means the level has no such reward. The collection below is tested
        // separately, so a level can give either, both or neither.
        if (row->second.level_up_reward > 0) {
            if (const auto* reward = VipRewardCells::RewardRow(row->second.level_up_reward)) {
                for (auto& cell : VipRewardCells::LevelUpCells(*reward, true)) {
                    AddCell(std::move(cell));
                }
            }
        }
        if (row->second.level_up_reward_collection > 0) {
            for (auto& cell : VipRewardCells::CollectionCells(row->second.level_up_reward_collection)) {
                AddCell(std::move(cell));
            }
        }
    }
}

void UIPopupVipReward::SetTierUpReward(int tier) {
    SetText(lbTitle, TableText::GetString("new_tier_reward"));
    const auto& tiers = TableManager::Instance().fashionAcademyTierMapDataDic;
    const auto row = tiers.find(tier);
    if (row == tiers.end()) {
        engine::Log::Error(kTag, "no tier row " + std::to_string(tier));
        return;
    }
    // A tier without a reward id is a normal case, so it returns without a log entry and the popup
    // shows its title over an empty grid.
    if (row->second.rank_up_reward_id <= 0) {
        return;
    }
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(row->second.rank_up_reward_id)) {
        // Clothes take the stage look here, whereas the ambassador rewards below use the wear look
        // for the same type.
        AddCell(Cell(reward.rewardType, reward.Id, reward.Count,
                     reward.rewardType == eRewardType::Wear ? eCommonWearCompactSlotState::stage
                                                            : eCommonWearCompactSlotState::item));
    }
}

void UIPopupVipReward::SetAmbassadorSeasonReward(int ranking, int season, int brand) {
    SetText(lbTitle, TableText::GetString("common_reward"));
    // Ranking 4 looks up row 4, while 11, 12 and 250 all look up row 11.
    const int rankRow = std::min(ranking, kLastRankingRow);
    const TableManager::AmbassadorReward* found = nullptr;
    // The search runs through the whole list, so if several rows match, the last one counts. The
    // pointer refers into the table's list.
    for (const auto& row : TableManager::Instance().ambassadorRewardList) {
        if (row.season_id == season && row.ranking == rankRow && row.brand_id == brand) {
            found = &row;
        }
    }
    if (found == nullptr) {
        engine::Log::Error(kTag, "no ambassador reward for season " + std::to_string(season) +
                                     " ranking " + std::to_string(rankRow) + " brand " +
                                     std::to_string(brand));
        return;
    }
    using State = eCommonWearCompactSlotState;
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(found->reward_id)) {
        AddCell(Cell(reward.rewardType, reward.Id, reward.Count,
                     reward.rewardType == eRewardType::Wear ? State::wear : State::item));
    }
    // The album and the extras after it are single ids in the row instead of entries in the reward
    // list. Each is added only when its id is above 0, and without a count.
    if (found->reward_album > 0) {
        AddCell(Cell(eRewardType::Item, found->reward_album, kNoCount, State::item));
    }
    if (found->reward_entitle > 0) {
        AddCell(Cell(eRewardType::Entitle, found->reward_entitle, kNoCount, State::item));
        // Set only when the season really grants an entitle, together with its cell.
        INewMarks::Get().SetProfileEntitle();
    }
    if (found->reward_nametag > 0) {
        AddCell(Cell(eRewardType::Item, found->reward_nametag, kNoCount, State::item));
    }
    if (found->reward_badge > 0) {
        AddCell(Cell(eRewardType::Item, found->reward_badge, kNoCount, State::item));
    }
}

void UIPopupVipReward::OnClose() {
    // Both members are copied before the base class closes the popup, and the code after that call
    // uses only the copies, so it does not depend on the popup still existing.
    const ePopupState closing = state;
    const RewardInfoList kept = rewardList;
    UIPopup::OnClose();
    UIManager& ui = UIManager::Instance();
    switch (closing) {
        case ePopupState::AmbassadorSeasonReward:
            // The lobby queue moves on even if no reward row was found, since only the state
            // decides. If the current page is not the lobby, nothing happens.
            if (IMainLobbyPage* lobby = ui.GetCurrentPageInstance<IMainLobbyPage>()) {
                lobby->MainLobbyFlowNext();
            }
            break;
        case ePopupState::VipReward: {
            const auto current = ui.GetCurrentUIBaseInfo();
            // Only the shop page is refreshed, and this comes before the common reward popup is
            // opened.
            if (current && current->pageEnum == eUIPage::UIInAppShop) {
                ui.CurrentPageInstanceRefresh();
            }
            // A level-up that brought no goods has nothing to show one by one.
            if (kept && !kept->empty()) {
                ui.SetCommonRewardPopup(kept, {}, {}, 0, {}, true);
            }
            break;
        }
        case ePopupState::TierUpReward:
            break;
    }
}
