/*
 * Feeds the bingo's two reward popups and the line-count cell from the reward tables. Both popups
 * copy their rows from the tables in SetData and fill their widgets from those copies; the tabbed
 * one fills a tab's lists just before showing it. A table row names a reward id, which
 * RewardInfo::CreateRewardList turns into entries, and the cells here show the first entry. In the
 * choice popup a tap sends the row's id to the server, and the answer's callback shows the reward,
 * books it and marks the board's all-complete reward as taken.
 */
#include "events/UIPopupBingoReward.h"

#include <set>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/UtilsScreen.h"
#include "events/UIEventBingo.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ui/BingoRewardPercentageSlotData.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;
void SetKey(const engine::Ref<engine::Label>& label, const char* key) {
    SetText(label, TableManager::Instance().GetString(key));
}

// A compact cell showing the first entry of a reward row; false when the row gives none.
bool FillCompact(CommonCompactWearSlot& cell, int rewardId, eCommonWearCompactSlotState state,
                 int index, CommonWearCompactCellData::IndexAction click) {
    // The empty check has to come before front(), which has no meaning on an empty vector. The
    // false result is what callers use to hide the cell.
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    if (rewards.empty()) {
        return false;
    }
    auto data = std::make_shared<CommonWearCompactCellData>();
    data->slotState = state;
    data->SetIndex(index);
    data->rewardType = rewards.front().rewardType;
    data->id = rewards.front().Id;
    data->count = rewards.front().Count;
    data->isPutOn = false;
    data->newMark = false;
    // The info popup passes an empty action here; the choice popup passes one that receives the
    // index set above.
    data->slotClickAction = std::move(click);
    cell.UpdateData(data);
    return true;
}

// The `changed` flag separates a type with no icon here (false, the caller keeps the picture it
// has) from a listed type whose lookup returned null (true, the null is still handed to the
// widget).
ResourceManager::TexturePtr IconOf(const RewardInfo& first, bool& changed) {
    ResourceManager& resources = ResourceManager::Instance();
    changed = true;
    switch (first.rewardType) {
        case eRewardType::FreeSapphire: return resources.GetOtherIconTexture("common_hud_sapphire_icon", true);
        case eRewardType::Coin: return resources.GetOtherIconTexture("common_hud_coin_icon", true);
        case eRewardType::Heart: return resources.GetOtherIconTexture("common_hud_heart_icon", true);
        case eRewardType::PrincessCoin: return resources.GetOtherIconTexture("common_hud_princessCoin_icon", true);
        case eRewardType::InappSapphire: return resources.GetOtherIconTexture("common_hud_inapp_sapphire_icon", true);
        case eRewardType::HonorCoin: return resources.GetOtherIconTexture("common_hud_honorCoin_icon", true);
        case eRewardType::Wear: return resources.GetWearIcon(first.Id);
        case eRewardType::Item: return resources.GetItemIcon(first.Id, eIconSize::icon);
        default: changed = false; return nullptr;
    }
}

}  // namespace

namespace BingoRewardRows {

// Rows are copied out, so a popup's list does not depend on the table's storage afterwards. An
// unknown type gives an empty list.
std::vector<TableManager::BingoRewardData> OfType(int bingoType) {
    std::vector<TableManager::BingoRewardData> rows;
    for (const auto& [id, row] : TableManager::Instance().bingoRewardDic) {
        if (row.bingo_type == bingoType) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<TableManager::BingoLineRewardData> FirstOfEachLineCount() {
    std::vector<TableManager::BingoLineRewardData> rows;
    std::set<int> listed;
    for (const auto& [id, row] : TableManager::Instance().bingoLineRewardDic) {
        // insert().second is true just the first time a count turns up, so rows with the counts 1,
        // 1, 2 yield the first and the third row.
        if (listed.insert(row.bingo_line_cnt).second) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace BingoRewardRows

// ---- the line-count cell ----

void BingoRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The cast gives null for data of another kind; the cell then keeps what it shows, and Index()
    // falls back to 0.
    slotData = std::dynamic_pointer_cast<BingoRewardSlotData>(cellData);
    if (slotData) {
        SetSlot(slotData->line, slotData->rewardID, false);
    }
}

void BingoRewardSlot::SetSlot(int line, int rewardID, bool /*isComplete*/) {
    SetText(bingoLineDescLabel, "LINE " + std::to_string(line));
    SetReward(rewardID);
}

void BingoRewardSlot::SetReward(int rewardID) {
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardID);
    // With no entries the count and the icon stay as they were; the line text has already been set
    // by the caller.
    if (rewards.empty()) {
        return;
    }
    const RewardInfo& first = rewards.front();
    SetText(bingoReardCountLabel, TextFormat::ToString(first.Count, "N0"));
    bool changed = false;
    const ResourceManager::TexturePtr icon = IconOf(first, changed);
    if (changed && rewardTexture) {
        rewardTexture->SetImage(icon);
    }
    // Resizing follows SetImage because it works from the picture now in the widget; it also runs
    // when the icon was left unchanged.
    if (rewardTexture) {
        rewardTexture->MakePixelPerfect();
    }
}

// The same cell for a full board: a fixed text takes the place of the line number.
void BingoRewardSlot::SetAllBingoSlot(int rewardID, bool /*isComplete*/) {
    SetKey(bingoLineDescLabel, "bingo_allreward");
    SetReward(rewardID);
}

// For a reward that is already resolved. A wear shows its name instead of a count, and unlike the
// id overload this one does not resize the picture.
void BingoRewardSlot::SetReward(const RewardInfo& reward) {
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&reward, eIconSize::icon);
    if (rewardTexture) {
        rewardTexture->SetImage(shown.texture);
    }
    SetText(bingoReardCountLabel, reward.rewardType == eRewardType::Wear ? shown.name : shown.count);
}

// ---- the information popup ----

void UIPopupBingoReward::OnAwake() {
    UIPopup::OnAwake();
    SetKey(titleLabel, "common_reward_Info");
    SetKey(openRewardDescLabel, "txt_bingo_random_msg");
    SetKey(lineCompleteCountDescLabel, "txt_bingo_line_count_reward");
    SetKey(lineCompleteDescLabel, "txt_bingo_line_reward");
    SetKey(lineCompleteCountInfoLabel, "txt_bingo_config_msg");
    SetKey(lineCompleteInfoLabel, "txt_bingo_random_msg");
    SetKey(allCompleteDescLabel, "txt_bingo_all_reward_dec");
    SetKey(ticketSettlementLabel, "bingo_ticket_text");
    const char* tabKeys[kTabs] = {"txt_bingo_open", "txt_bingo_line_complete", "bingo_allreward"};
    // The buttons hold a reference that is looked up again on each click, so a click arriving
    // after the popup is gone does nothing.
    engine::Ref<UIPopupBingoReward> weak(this);
    for (int i = 0; i < kTabs; ++i) {
        if (CommonButtonCtrl* tab = tabButtonArr[static_cast<size_t>(i)].Get()) {
            tab->SetButton(i, [weak](int id) {
                if (UIPopupBingoReward* live = weak.Get()) {
                    live->OnClickTab(id);
                }
            }, TableManager::Instance().GetString(tabKeys[i]));
        }
    }
}

void UIPopupBingoReward::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    completeLineCnt = UIParam::GetOr<int>(param, 0, 0);
    // Replaces the title that OnAwake set.
    SetKey(titleLabel, "mail_name_14");
    // Must come before SetOpneRewardUI, which fills its grid from the list loaded here. The other
    // two tabs are filled when they are clicked. currTab is not touched, so in a new popup it is
    // still -1 and the first click on tab 0 fills that tab again.
    RewardDataGroupSet();
    SetOpneRewardUI();
    SetUiState(0);
}

void UIPopupBingoReward::RewardDataGroupSet() {
    // The table's bingo_type 0, 1 and 2 match the tab numbers.
    openRewardDataList = BingoRewardRows::OfType(0);
    lineCompleteRewardDataList = BingoRewardRows::OfType(1);
    allCompleteRewardDataList = BingoRewardRows::OfType(2);
}

// Switches only what is visible; filling the tab and recording it in currTab are up to OnClickTab.
void UIPopupBingoReward::SetUiState(int num) {
    for (int i = 0; i < kTabs; ++i) {
        if (CommonButtonCtrl* tab = tabButtonArr[static_cast<size_t>(i)].Get()) {
            tab->SetActive(i == num);
        }
    }
    UIRefs::SetShown(openRewardComponentObj, num == 0);
    UIRefs::SetShown(lineCompleteComponentObj, num == 1);
    UIRefs::SetShown(allCompleteComponentObj, num == 2);
}

void UIPopupBingoReward::OnClickTab(int num) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // A second click on the open tab makes the sound but does not rebuild its lists.
    if (num == currTab) {
        return;
    }
    currTab = num;
    switch (num) {
        case 2: SetAllCompleteRewardUI(); break;
        case 1: SetLineCompleteRewardUI(); break;
        case 0: SetOpneRewardUI(); break;
        default: break;
    }
    SetUiState(num);
}

namespace {
void FillChances(UIReuseGrid* grid, const std::vector<TableManager::BingoRewardData>& rows) {
    if (grid == nullptr) {
        return;
    }
    // Emptying the grid first lets a tab be filled again without doubling its rows.
    grid->RemoveCellAll();
    for (const TableManager::BingoRewardData& row : rows) {
        auto data = std::make_shared<BingoRewardPercentageSlotData>();
        data->type = BingoRewardPercentageSlotData::eType::bingo;
        data->rewardID = row.reward_id;
        data->prob = row.reward_prob;
        grid->AddItem(data, false);
    }
    grid->UpdateAllCellData(true);
}
}  // namespace

void UIPopupBingoReward::SetOpneRewardUI() {
    FillChances(openRewardReuseGrid.Get(), openRewardDataList);
}

void UIPopupBingoReward::SetLineCompleteRewardUI() {
    // The two grids are independent: if the line-count grid is missing, the odds below are still
    // filled.
    if (UIReuseGrid* grid = lineCompleteCntReuseGrid.Get()) {
        grid->RemoveCellAll();
        for (const TableManager::BingoLineRewardData& row : BingoRewardRows::FirstOfEachLineCount()) {
            auto data = std::make_shared<BingoRewardSlotData>();
            data->rewardID = row.reward_id;
            data->line = row.bingo_line_cnt;
            grid->AddItem(data, false);
        }
        grid->UpdateAllCellData(true);
    }
    FillChances(lineCompleteReuseGrid.Get(), lineCompleteRewardDataList);
}

void UIPopupBingoReward::SetAllCompleteRewardUI() {
    for (size_t i = 0; i < allBingoRewardSlotArr.size(); ++i) {
        CommonCompactWearSlot* cell = allBingoRewardSlotArr[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // The range check must stand first, as it guards the element access after it. With three
        // rows the cells 0 to 2 are shown and 3 and 4 are switched off; rows past the last cell
        // are not shown.
        const bool shown = i < allCompleteRewardDataList.size() &&
                           FillCompact(*cell, allCompleteRewardDataList[i].reward_id,
                                       eCommonWearCompactSlotState::stage, 0, {});
        cell->Owner()->SetActive(shown);
    }
}

// ---- the all-complete choice ----

void UIPopupBingoSelectReward::OnAwake() {
    UIPopup::OnAwake();
    SetKey(rewardSelectLable, "txt_bingo_all_reward_msg");
}

void UIPopupBingoSelectReward::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // The cells' click indices point into this list, so its order must not change while the cells
    // are up.
    allCompleteRewardDataList = BingoRewardRows::OfType(2);
    engine::Ref<UIPopupBingoSelectReward> weak(this);
    for (size_t i = 0; i < rewardSlotArr.size(); ++i) {
        CommonCompactWearSlot* cell = rewardSlotArr[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const bool shown =
            i < allCompleteRewardDataList.size() &&
            FillCompact(*cell, allCompleteRewardDataList[i].reward_id,
                        eCommonWearCompactSlotState::item, static_cast<int>(i), [weak](int idx) {
                            if (UIPopupBingoSelectReward* live = weak.Get()) {
                                live->OnClickSlot(idx);
                            }
                        });
        // The whole frame around the cell is switched, so that an unused choice leaves no empty
        // frame behind; a cell without a parent is switched itself.
        engine::GameObject* frame = cell->Owner()->Parent();
        (frame != nullptr ? frame : cell->Owner())->SetActive(shown);
    }
}

void UIPopupBingoSelectReward::OnClickSlot(int idx) {
    // Keeps the index inside the list before it is used below.
    if (idx < 0 || idx >= static_cast<int>(allCompleteRewardDataList.size())) {
        return;
    }
    currSelectedSlot = idx;
    // A copy, because the callback runs when the answer comes, by which time the popup and its
    // list may be gone. It captures no `this` for the same reason.
    const TableManager::BingoRewardData row = allCompleteRewardDataList[static_cast<size_t>(idx)];
    // The server is told the row's id, while the rewards shown and booked come from that row's
    // reward_id in the local table.
    NetworkManager::Instance().RequestAllBingoReward(row.id, [row] {
        auto rewards = std::make_shared<std::vector<RewardInfo>>(RewardInfo::CreateRewardList(row.reward_id));
        UIManager& ui = UIManager::Instance();
        ui.SetCommonRewardPopup(rewards);
        DataManager& data = DataManager::Instance();
        data.OnGainedReward(rewards.get(), false, false);
        // Set before the page is asked to refresh its buttons, so that the refresh can already see
        // the reward as taken.
        data.serverBingoData.haveAllBingoReward = true;
        // Null when the bingo is not the current page; the flag is kept either way.
        if (UIEventBingo* page = ui.GetCurrentPageInstance<UIEventBingo>()) {
            page->SetButtonState();
        }
        FirebaseLogManager::Instance().OnBingoAllCompleteRewardSelect(*rewards);
    });
}
