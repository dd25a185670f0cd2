/*
 * Runs the season pass page: reward rows by level, the quest list, the premium purchase and the
 * countdown to the season's end. SetData copies the schedule with its rewards and builds both
 * grids; later refreshes redraw them using the pass record and ownership flag in DataManager.
 * Paying sapphires or buying the premium pass writes the result into that shared state before
 * redrawing, so the rows pick it up from there. Update watches the clock and, when time runs out,
 * marks the season closed and redraws the page.
 */
#include "missions/UISeasonPass.h"

#include <string>
#include <utility>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "missions/MissionSideMenu.h"
#include "missions/UIPopupSeasonPassPurchase.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/ServerMailItemData.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UISeasonPass";

std::string Count(int value) {
    return TextFormat::ToString(value, "N0");
}

// Empty when the player has no pass record, so the helpers below test it before reading a field.
const std::optional<ServerSeasonPassData>& Pass() {
    return DataManager::Instance().serverSeasonPassData;
}

// Without a pass record the level is 0, which puts rows from level 1 upwards in the next state.
int ServerLevel() {
    return Pass() ? Pass()->level : 0;
}

// True once the current level is finished, by quests or by the sapphire payment in OnClickedPass,
// but its reward still has to be claimed.
bool LevelComplete() {
    return Pass() && Utils::ConvertYN(Pass()->complete_yn);
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* live = slider.Get()) {
        live->SetValue(value);
    }
}

void SetImage(const engine::Ref<engine::Texture>& texture,
              std::shared_ptr<const engine::TextureAsset> image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
    }
}

// Null when the player has moved to another page, which server replies must expect.
UISeasonPass* Page() {
    return UIManager::Instance().GetCurrentPageInstance<UISeasonPass>();
}

}  // namespace

// ---- shared figures ----

bool UISeasonPass::IsPremiumOwned() {
    return Utils::ConvertYN(DataManager::Instance().m_cMyInfo->season_pass_purchased_yn);
}

// Returns the completed count first and the total second; 3 finished quests out of 8 give {3, 8}.
// An empty list gives {0, 0}, which Ratio turns into an empty bar.
std::pair<int, int> UISeasonPass::QuestProgress() {
    const auto& quests = DataManager::Instance().serverSeasonPassQuestList;
    int complete = 0;
    for (const ServerSeasonPassQuestData& quest : quests) {
        if (Utils::ConvertYN(quest.complete_yn)) {
            ++complete;
        }
    }
    return {complete, static_cast<int>(quests.size())};
}

float UISeasonPass::Ratio(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

std::vector<RewardInfo> UISeasonPass::Rewards(int rewardId) {
    return RewardInfo::CreateRewardList(rewardId);
}

// Puts an empty item under key 0 to stand for mail that is waiting. An entry already there is
// kept, so repeated calls add nothing. Callers do this before they update the new marks.
void UISeasonPass::AddWaitingSystemMail() {
    auto& mails = DataManager::Instance().serverSystemMailItemDataDic;
    if (!mails.contains(0)) {
        mails.emplace(0, ServerMailItemData{});
    }
}

// ---- the level row ----

UISeasonPassRewardSlot::eState UISeasonPassRewardSlot::StateOf(int level, int serverLevel) {
    // With server level 5, row 4 is prev, row 5 curr and row 6 next.
    if (level < serverLevel) {
        return eState::prev;
    }
    return level > serverLevel ? eState::next : eState::curr;
}

void UISeasonPassRewardSlot::Awake() {
    SetText(lbBtnProgress, Text("common_proceeding"));
    SetText(lbBtnActive, Text("common_receive_do"));
}

void UISeasonPassRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type leaves the row without a cell, and OnClickedPass then ignores clicks.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const TableManager::SeasonPassReward& row = cell->rewardData;
    const std::string level = std::to_string(row.level);
    for (const auto& label : lbLevel) {
        SetText(label, level);
    }
    const std::vector<RewardInfo> premium = UISeasonPass::Rewards(row.purchased_reward_id);
    const std::vector<RewardInfo> free = UISeasonPass::Rewards(row.reward_id);
    // A row must give exactly one premium and one free reward. Otherwise only its level labels are
    // set, and both reward ids go to the log.
    if (premium.size() != 1 || free.size() != 1) {
        engine::Log::Error(kTag, "wrong reward count : " + std::to_string(row.purchased_reward_id) +
                                     "," + std::to_string(row.reward_id));
        return;
    }
    _rewardPremium = premium.front();
    _rewardFree = free.front();
    const RewardInfo::UIData premiumLook = RewardInfo::GetRewardUIData(&_rewardPremium, eIconSize::icon);
    const RewardInfo::UIData freeLook = RewardInfo::GetRewardUIData(&_rewardFree, eIconSize::icon);
    const bool owned = UISeasonPass::IsPremiumOwned();
    // The row has a separate set of widgets for each state. All are filled here, and the loop
    // below shows just the one that matches.
    for (size_t i = 0; i < kStates; ++i) {
        SetImage(texPremium[i], premiumLook.texture);
        SetText(lbPremiumCount[i], premiumLook.count);
        SetImage(texFree[i], freeLook.texture);
        SetText(lbFreeCount[i], freeLook.count);
        SetShown(objPremiumLock[i], !owned);
        SetText(lbLowLevel[i], level);
        SetText(lbHighLevel[i], std::to_string(row.level + 1));
    }
    _state = StateOf(row.level, ServerLevel());
    for (size_t i = 0; i < kStates; ++i) {
        SetShown(objLevel[i], static_cast<int>(i) == static_cast<int>(_state));
    }
    // The switch only turns things on, so everything is hidden first; a reused row would otherwise
    // keep the button of its previous cell.
    SetShown(objBtnInactive, false);
    SetShown(objBtnProgress, false);
    SetShown(objBtnActive, false);
    SetShown(objPremiumGet, false);
    switch (_state) {
        case eState::next:
            SetShown(objBtnInactive, true);
            SetText(lbBtnInactive, Text("common_receive_do"));
            break;
        case eState::curr: {
            const bool complete = LevelComplete();
            // A finished level offers the claim button; an unfinished one offers the button that
            // completes it for sapphires, with its price.
            SetShown(complete ? objBtnActive : objBtnProgress, true);
            if (!complete) {
                SetText(lbBtnProgressCount, Count(cell->seasonData.lv_up_sapphire));
            }
            // The bar of the current level measures finished quests, not the progress inside a
            // single quest: 3 of 8 gives 0.375.
            const auto [done, all] = UISeasonPass::QuestProgress();
            SetSlider(slProgreeLevel, UISeasonPass::Ratio(done, all));
            break;
        }
        case eState::prev:
            SetShown(objBtnInactive, true);
            SetText(lbBtnInactive, Text("common_receive_complete"));
            // The free reward of a passed level counts as received in any case, the premium one
            // only if the pass is owned.
            SetShown(objPremiumGet, owned);
            break;
    }
}

// Completes the current level for sapphires. It does not claim the reward: the reply only marks
// the level complete, which turns the row's button into the claim button.
void UISeasonPassRewardSlot::OnClickedPass() {
    if (!cell || _state != eState::curr || LevelComplete()) {
        return;
    }
    const int price = cell->seasonData.lv_up_sapphire;
    const int level = cell->rewardData.level;
    // The confirmation and the reply both come later, when the row may be gone. The reference can
    // be tested then, and price and level are copied because the row's cell may have changed.
    engine::Ref<UISeasonPassRewardSlot> self(this);
    UIManager::Instance().CheckSapphireUse(price, [self, price, level] {
        NetworkManager::Instance().RequestPostSeasonPassCash([self, price, level](const ParameterArray&) {
            DataManager& data = DataManager::Instance();
            // Has to be worked out before UseSapphire changes the balance. At a price of 100, a
            // free balance of 80 is logged as inapp_sapphire and one of 100 as free_sapphire.
            const eWealthType paid = data.m_cMyInfo->free_sapphire < price ? eWealthType::inapp_sapphire
                                                                           : eWealthType::free_sapphire;
            FirebaseLogManager::Instance().OnEventPassLevelForcelyComplete(static_cast<int>(paid), price, level);
            data.m_cMyInfo->UseSapphire(price);
            // The local records are brought in line with the payment, so QuestProgress gives a
            // full bar and LevelComplete returns true without fetching the data again.
            for (ServerSeasonPassQuestData& quest : data.serverSeasonPassQuestList) {
                quest.complete_yn = "Y";
            }
            if (data.serverSeasonPassData) {
                data.serverSeasonPassData->complete_yn = "Y";
            }
            // Redraws whichever cell the row holds by now; if the row or its cell is gone, the
            // shared state is still updated.
            if (UISeasonPassRewardSlot* live = self.Get(); live != nullptr && live->cell) {
                live->UpdateData(live->cell);
            }
        });
    });
}

void UISeasonPassRewardSlot::OnClickedGetReward() {
    // The claim button's visibility serves as the condition: UpdateData shows it only on the
    // current level and only when that level is complete.
    if (!objBtnActive || !objBtnActive->ActiveSelf()) {
        return;
    }
    NetworkManager::Instance().RequestPostSeasonPass([](const ParameterArray&) {
        UIManager::Instance().SetToastPopup(Text("content_Jang_recieved_post"));
        // Reward rows hold table data and read the level afresh, so a redraw is enough. Quest
        // cells hold copies of the server's records and must be built again.
        if (UISeasonPass* page = Page()) {
            page->RefreshRewardRows();
            page->CreateQuestList();
            page->RefreshQuestList();
        }
        DataManager& data = DataManager::Instance();
        if (data.serverSeasonPassData) {
            // The pass mark is cleared and the waiting mail added before the marks are updated, so
            // the update runs with both changes in place.
            data.serverSeasonPassData->new_mark_yn = "N";
        }
        UISeasonPass::AddWaitingSystemMail();
        MissionSideMenu::UpdateNewMarkAll();
    });
}

// ---- the quest row and the compact reward ----

void UISeasonPassMissionListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    SetText(lbTitle, tables.GetStringSeasonPassTitle(cell->tableData.id));
    SetText(lbDesc, tables.GetStringSeasonPassDesc(cell->tableData.id));
    const int reached = cell->serverData.reached_cnt;
    const int required = cell->tableData.required_cnt;
    SetText(lbProgress, Count(reached) + "/" + Count(required));
    SetSlider(slFill, UISeasonPass::Ratio(reached, required));
    // LevelComplete is needed besides the quest's own flag: after a sapphire payment the cell
    // still holds its older copy of the quest, which may say it is unfinished.
    SetShown(objComplete, Utils::ConvertYN(cell->serverData.complete_yn) || LevelComplete());
}

void UISeasonPassCompactSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const RewardInfo::UIData look = RewardInfo::GetRewardUIData(&cell->rewardInfo, eIconSize::icon);
    SetImage(texItem, look.texture);
    SetText(lbCount, look.count);
}

// ---- the page ----

void UISeasonPass::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbBuyBtnNormal, Text("seasonpass_purchase_btn"));
    SetText(lbBuyBtnInactive, Text("seasonpass_purchase_btn"));
    SetText(lbBuyBtnPurchased, Text("seasonpass_purchased_btn"));
    // The tab labels are indexed by eTap, so the enum values must match the order of the widget
    // arrays.
    const size_t reward = static_cast<size_t>(eTap::reward);
    const size_t list = static_cast<size_t>(eTap::list);
    SetText(lbTapActive[reward], Text("common_rewardlist"));
    SetText(lbTapInactive[reward], Text("common_rewardlist"));
    SetText(lbTapActive[list], Text("common_missionlist"));
    SetText(lbTapInactive[list], Text("common_missionlist"));
    SetText(lbInactive, Text("txt_season_finished"));
}

void UISeasonPass::SetData(const ParameterArray& param) {
    const auto* schedule = UIParam::Get<TableManager::SeasonPassSchedule>(param, 0);
    // Without a schedule in the parameters an empty one is used, and with no rewards found for its
    // season the reward list stays empty.
    _seasonSchedule = schedule != nullptr ? *schedule : TableManager::SeasonPassSchedule{};
    // Each call starts with an open season; Update closes it again if the new schedule has already
    // ended.
    _isSeasonClosed = false;
    if (auto title = ResourceManager::Instance().GetSeasonpassTitle(_seasonSchedule.season_id)) {
        SetImage(texTitle, std::move(title));
    }
    const auto& rewards = TableManager::Instance().seasonPassRewardDataDic;
    const auto season = rewards.find(_seasonSchedule.season_id);
    _seasonReward = season != rewards.end() ? season->second : SeasonPassRewards{};
    // Without quests the list tab would be empty, so the reward tab is forced. Otherwise the tab
    // chosen earlier is kept. OnClickedTap applies the same rule.
    if (!Pass() || Pass()->quest_cnt == 0) {
        _tap = eTap::reward;
    }
    RefreshTap();
    RefreshBuyButton();
    CreateRewardList();
    CreateQuestList();
    RefreshQuestList();
}

void UISeasonPass::RefreshTap() {
    const bool rewardTab = _tap == eTap::reward;
    const size_t reward = static_cast<size_t>(eTap::reward);
    const size_t list = static_cast<size_t>(eTap::list);
    SetShown(objTapActive[reward], rewardTab);
    SetShown(objTapInactive[reward], !rewardTab);
    SetShown(objTapActive[list], !rewardTab);
    SetShown(objTapInactive[list], rewardTab);
    SetShown(objReward, rewardTab);
    SetShown(objList, !rewardTab);
}

void UISeasonPass::RefreshBuyButton() {
    // A closed season takes priority over ownership: even an owner sees the inactive button and
    // the premium area.
    if (_isSeasonClosed) {
        SetShown(objBuyBtnNormal, false);
        SetShown(objBuyBtnPurchased, false);
        SetShown(objBuyBtnInactive, true);
        SetShown(objPrimiumArea, true);
        return;
    }
    SetShown(objBuyBtnInactive, false);
    const bool owned = IsPremiumOwned();
    SetShown(objBuyBtnPurchased, owned);
    SetShown(objBuyBtnNormal, !owned);
    SetShown(objPrimiumArea, !owned);
}

void UISeasonPass::CreateRewardList() {
    UIReuseGrid* grid = reuseReward.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const int serverLevel = ServerLevel();
    int position = 0;
    int index = 0;
    for (const auto& [level, row] : _seasonReward) {
        auto cell = std::make_shared<UISeasonPassRewardSlot::Cell>();
        cell->rewardData = row;
        // The row needs the schedule for its lv_up_sapphire price, which it shows and later
        // charges.
        cell->seasonData = _seasonSchedule;
        grid->AddItem(cell, false);
        // Remembers where the current level sits so the list opens there: with rows for levels 1
        // to 10 and server level 5, the position is 4. If no row matches, the list opens at the
        // top.
        if (row.level == serverLevel) {
            position = index;
        }
        ++index;
    }
    grid->UpdateAllCellData(true);
    // The position is set last, once the grid has its cells.
    grid->SetPosition(position);
}

// Redraws the existing cells without rebuilding the list or calling SetPosition, so it suits
// changes of level or ownership.
void UISeasonPass::RefreshRewardRows() {
    if (UIReuseGrid* grid = reuseReward.Get()) {
        grid->UpdateAllCellData(false);
    }
}

void UISeasonPass::CreateQuestList() {
    UIReuseGrid* grid = reuseList.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& table = TableManager::Instance().seasonPassQuestDataDic;
    for (const ServerSeasonPassQuestData& quest : DataManager::Instance().serverSeasonPassQuestList) {
        const auto row = table.find(quest.quest_id);
        // A quest the table does not know is logged and left out, while the others are still
        // listed. QuestProgress still counts it, so the total can exceed the number of rows.
        if (row == table.end()) {
            engine::Log::Error(kTag, "can not found season pass quest id : " +
                                         std::to_string(quest.quest_id));
            continue;
        }
        auto cell = std::make_shared<UISeasonPassMissionListSlot::Cell>();
        // This is a copy, so later changes to the quest list reach the cell only through another
        // CreateQuestList.
        cell->serverData = quest;
        cell->tableData = row->second;
        cell->isClosed = _isSeasonClosed;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// Redraws the cells from the copies they hold and the header from the live records. At level 5 the
// header reads "Lv.5", with 5 and 6 at the ends of the bar.
void UISeasonPass::RefreshQuestList() {
    if (UIReuseGrid* grid = reuseList.Get()) {
        grid->UpdateAllCellData(false);
    }
    SetShown(objInactive, _isSeasonClosed);
    const int level = ServerLevel();
    SetText(lbLevel, "Lv." + std::to_string(level));
    SetText(lbLowLevel, std::to_string(level));
    SetText(lbHighLevel, std::to_string(level + 1));
    const auto [done, all] = QuestProgress();
    SetText(lbProgress, Count(done) + "/" + Count(all));
    SetSlider(slProgress, Ratio(done, all));
}

void UISeasonPass::Update() {
    const DateTime end = _seasonSchedule.GetEndTime();
    // Read from the clock rather than from the text, which a missing text key would empty too:
    // the text is empty exactly once a second or less is left.
    const bool ended = end.SecondsSince(TimeManager::Instance().presentServerTime()) <= 1.0;
    const std::string remain = ended ? std::string() : Utils::ConvertRemainTimeToString(end);
    SetText(lbRemainTime, remain);
    // An empty text tells the purchase popup that the season is over, so it is passed on only when
    // that is true; a text that is empty for another reason is held back.
    if (UIPopupSeasonPassPurchase* popup = uiPopupPurchase.Get(); popup != nullptr && (ended || !remain.empty())) {
        popup->OnUpdatedRemainTime(remain);
    }
    // The flag is set before Refresh, which reads it to switch the buy button, and it keeps the
    // toast from repeating on later updates.
    if (ended && !_isSeasonClosed) {
        _isSeasonClosed = true;
        UIManager::Instance().SetToastPopup(Text("txt_season_finished"));
        Refresh();
    }
}

void UISeasonPass::Refresh() {
    RefreshBuyButton();
    RefreshQuestList();
    RefreshRewardRows();
}

void UISeasonPass::OnClickedTap(int tap) {
    const auto chosen = static_cast<eTap>(tap);
    // Choosing the tab already open does nothing, which avoids a needless redraw.
    if (chosen == _tap) {
        return;
    }
    // Refused before _tap changes, so the open tab stays as it is and the player gets a message
    // instead of an empty list.
    if (chosen == eTap::list && (!Pass() || Pass()->quest_cnt == 0)) {
        UIManager::Instance().SetToastPopup(Text("content_jang_all_clear"));
        return;
    }
    _tap = chosen;
    RefreshTap();
    if (_tap == eTap::list) {
        RefreshQuestList();
    } else {
        RefreshRewardRows();
    }
}

void UISeasonPass::OnClickedPurchase() {
    // Tested before ownership, so an owner also gets the message once the season has closed.
    if (_isSeasonClosed) {
        UIManager::Instance().SetToastPopup(Text("txt_season_finished_not_purchase"));
        return;
    }
    if (IsPremiumOwned()) {
        return;
    }
    UIPopup* popup = UIManager::Instance().AddPopup(
        eUIPopup::UIPopupSeasonpassPurchase,
        Utils::ToParameter(UIPopupSeasonPassPurchase::ePopupState::SeasonPass, _seasonReward));
    // Kept so that Update can pass the remaining time on. If the popup is of another type the cast
    // gives null, and Update skips it.
    uiPopupPurchase = dynamic_cast<UIPopupSeasonPassPurchase*>(popup);
}

void UISeasonPass::OnClosedPopupPurchase(bool purchased) {
    // Dropped first, on a cancelled purchase too, so Update no longer sends the time to a popup
    // that has closed.
    uiPopupPurchase.Reset();
    // A pass already marked as owned ends here, so the mail notice below is not given twice.
    if (!purchased || IsPremiumOwned()) {
        return;
    }
    DataManager::Instance().m_cMyInfo->season_pass_purchased_yn = "Y";
    const int serverLevel = ServerLevel();
    bool sent = false;
    for (const auto& [level, row] : _seasonReward) {
        // Looks for a premium reward on a level already passed; one is enough. At server level 4,
        // rows 1 to 3 count and row 4 does not, since its reward is still claimed from the row. At
        // level 1 no message appears.
        if (row.level < serverLevel && !Rewards(row.purchased_reward_id).empty()) {
            sent = true;
            break;
        }
    }
    if (sent) {
        UIManager::Instance().SetToastPopup(Text("content_Jang_recieved_post"));
        AddWaitingSystemMail();
        MissionSideMenu::UpdateNewMarkAll();
    }
    // Runs even when no earlier reward was found, because ownership alone changes the buy button
    // and the locks on the rows.
    RefreshBuyButton();
    RefreshRewardRows();
}
