/*
 * Shows the outcome of an auto play and runs the steps that lead up to it. SetData picks a stage
 * or a club layout from the type of the first parameter; both send their rewards through AddCells,
 * which fills the grid and shown_ in step so that a click index finds its reward again.
 * AutoPlayLevelUpProcess keeps its inputs in static state, because its later steps run from
 * callbacks that capture nothing. Its LevelUpProcessInit has to come before LevelUpProcess, which
 * goes through an optional level-up popup and the content unlock notice to the result popup.
 */
#include "story/contest/UIPopupStageAutoPlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/eSoundID.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/JourneyRules.h"
#include "story/StoryUI.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ContentUnlockNotice.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using storyui::Number;
using storyui::SetText;
using storyui::Show;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

std::string Grouped(int value) { return Utils::CreateStringBuilderStrFormat("{0:n0}", {value}); }

// A parameter that Get does not find as a reward list becomes an empty list, so AddCells simply
// adds nothing for it.
std::vector<RewardInfo> Rewards(const ParameterArray& param, size_t index) {
    const auto* list = UIParam::Get<std::vector<RewardInfo>>(param, index);
    return list != nullptr ? *list : std::vector<RewardInfo>{};
}

// Coin and exp together select text 1, coin alone text 2 and exp alone text 3. With neither, the
// object is hidden and the label keeps its old text.
void SetLuckyday(const engine::Ref<engine::GameObject>& object, const engine::Ref<engine::Label>& label) {
    const auto& today = Tables().luckydayToday;
    const bool coin = today.contains(TableManager::Luckyday::eBuffType::coin);
    const bool exp = today.contains(TableManager::Luckyday::eBuffType::exp);
    Show(object, coin || exp);
    if (coin || exp) {
        SetText(label, Text(coin && exp ? "luckyday_journey_1" : coin ? "luckyday_journey_2" : "luckyday_journey_3"));
    }
}

}  // namespace

int UIPopupStageAutoPlay::StageCoinMultiplyValue() { return JourneyRules::StageCoinMultiplyValue(); }

// Uses the first row whose play_cnt is above the current count, so the rows must ascend by
// play_cnt for this to be the next threshold. With rows at 5 and 10 and a count of 7, the line
// reports 10 - 7 = 3 plays left. The result is empty when the stage has no rows or every threshold
// is reached, and SetStageLayout hides the object on an empty line.
std::string UIPopupStageAutoPlay::BonusSoulLine(int stageId, int bonusSoulCount) {
    const auto& rows = Tables().StageBonusSoulDataDic();
    const auto found = rows.find(stageId);
    if (found == rows.end()) {
        return {};
    }
    for (const auto& row : found->second) {
        if (row.play_cnt > bonusSoulCount) {
            const auto reward = Tables().rewardDataDic.find(row.reward_id);
            const int souls = reward != Tables().rewardDataDic.end() ? reward->second.item_cnt : 0;
            return Utils::CreateStringBuilderStrFormat(Text("bonus_soul_count_desc"),
                                                       {row.play_cnt - bonusSoulCount, souls});
        }
    }
    return {};
}

void UIPopupStageAutoPlay::OnAwake() {
    UIPopup::OnAwake();
    // Hidden from the start, since only the stage layout can show it, and only for some chapters.
    Show(bonusSoulObj, false);
    SetText(titleLabel, Text("stage_auto_result"));
    SetText(confirmLabel, Text("common_confirm"));
}

void UIPopupStageAutoPlay::SetData(const ParameterArray& param) {
    // The list and the grid are emptied together; AddCells numbers cells by the size of shown_, so
    // leftovers in either would make clicks open the wrong reward.
    shown_.clear();
    if (reuseGrid) {
        reuseGrid->ClearItem(false);
    }
    if (UIParam::Get<ServerStageData>(param, 0) != nullptr) {
        SetStageLayout(param);
    } else {
        SetClubLayout(param);
    }
}

// Expects the stage data at 0, the play count at 1, the server reply at 2 and reward lists at 3, 4
// and 5. The dereference of entry 0 relies on the check in SetData.
void UIPopupStageAutoPlay::SetStageLayout(const ParameterArray& param) {
    serverStageData = *UIParam::Get<ServerStageData>(param, 0);
    const int count = UIParam::GetOr<int>(param, 1, 0);
    SetText(stageNameLabel, Tables().GetStringStageName(serverStageData.stage_id));
    SetText(autoRewardLabel, Utils::CreateStringBuilderStrFormat(Text("txt_auto_clear_reward"), {count}));
    SetTempleForceUI();
    // The order of these calls is the order of the cells in the grid; only the first list is
    // marked as triple crown.
    AddCells(Rewards(param, 3), true);
    AddCells(Rewards(param, 4), false);
    AddCells(Rewards(param, 5), false);
    const auto* reply = UIParam::Get<boost::json::value>(param, 2);
    const boost::json::value* msg =
        reply != nullptr && reply->is_object() ? reply->as_object().if_contains("msg") : nullptr;
    const boost::json::value* reward =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains("reward") : nullptr;
    // Each level of the reply is checked before the next is opened, and a missing coin or exp
    // leaves its label untouched.
    if (reward != nullptr && reward->is_object()) {
        if (reward->as_object().contains("coin")) {
            SetText(coinLabel, Grouped(Number(reward->as_object(), "coin")));
        }
        if (reward->as_object().contains("exp")) {
            SetText(ExpLabel, "EXP+" + Grouped(Number(reward->as_object(), "exp")));
        }
    }
    const PlayerData& account = *Data().m_cMyInfo;
    SetText(levelLabel, Utils::CreateStringBuilderStrFormat("Level {0}", {account.level}));
    if (ExpBar) {
        // The bar jumps to the account's present progress without animation, 30 of 120 giving
        // 0.25. A target of 0 shows an empty bar instead of dividing by zero.
        ExpBar->DontMoveExp(account.target_exp > 0 ? static_cast<float>(account.current_exp) /
                                                         static_cast<float>(account.target_exp)
                                                   : 0.0f);
    }
    FinishGrid();
    SetLuckyday(objLuckyday, lbLuckyday);
    const auto stage = Tables().stageDataDic.find(serverStageData.stage_id);
    // An unknown stage yields the chapter table's end iterator, so the single test below covers
    // both a missing stage and a missing chapter.
    const auto chapter = stage != Tables().stageDataDic.end() ? Tables().chapterDataDic.find(stage->second.chapter_id)
                                                              : Tables().chapterDataDic.end();
    if (chapter != Tables().chapterDataDic.end() && chapter->second.difficulty != 1) {
        const std::string line = BonusSoulLine(serverStageData.stage_id, serverStageData.bonus_soul_cnt);
        Show(bonusSoulObj, !line.empty());
        SetText(bonusSoulLabel, line);
    }
}

// Expects the stage id at 0, the play count at 1, the points held before the run at 2 and the
// rewards at 3. An id without a table row gives zeros for the stage numbers and the clear point.
void UIPopupStageAutoPlay::SetClubLayout(const ParameterArray& param) {
    const int stageId = UIParam::GetOr<int>(param, 0, 0);
    const int count = UIParam::GetOr<int>(param, 1, 0);
    const int pointBefore = UIParam::GetOr<int>(param, 2, 0);
    const auto stage = Tables().clubStageDataDic.find(stageId);
    const int clearPoint = stage != Tables().clubStageDataDic.end() ? stage->second.clear_point : 0;
    const int stageNum = stage != Tables().clubStageDataDic.end() ? stage->second.stage_num : 0;
    const int chapterId = stage != Tables().clubStageDataDic.end() ? stage->second.chapter_id : 0;
    const auto chapter = Tables().clubChapterDataDic.find(chapterId);
    const int chapterNum = chapter != Tables().clubChapterDataDic.end() ? chapter->second.chapter_num : 0;
    SetText(stageNameLabel, Utils::CreateStringBuilderStrFormat(
                                "{0}-{1} {2}", {chapterNum, stageNum, Text("stage_name_" + std::to_string(stageId))}));
    SetText(autoRewardLabel, Utils::CreateStringBuilderStrFormat(Text("txt_auto_clear_reward"), {count}));
    if (levelLabel) {
        levelLabel->Owner()->SetActive(false);
    }
    Show(coinGroup, false);
    int pointNow = 0;
    int stagePoint = 0;
    const boost::json::value& held = Data().serverClubChapterData.user_club_stage;
    if (held.is_array()) {
        for (const boost::json::value& record : held.as_array()) {
            // There is no early exit, so if several records carry this stage id, the last one
            // counts. With none, both values stay 0.
            if (record.is_object() && Number(record.as_object(), "stage_id") == stageId) {
                pointNow = Number(record.as_object(), "point");
                stagePoint = Number(record.as_object(), "stage_point");
            }
        }
    }
    const int divider = Tables().clubData.stage_score_divider;
    int gained = 0;
    // A stage already at its clear point gains nothing, and the divider test prevents a division
    // by zero.
    if (pointBefore != clearPoint && divider > 0) {
        // Points are rounded down per clear, before multiplying: a stage_point of 250 with divider
        // 100 gives 2, so three clears earn 6, not 7. With a clear point of 100 and 96 held
        // before, the cap reduces that to 4.
        const auto perClear = static_cast<int>(std::floor(static_cast<double>(stagePoint) / divider));
        gained = std::min(clearPoint - pointBefore, count * perClear);
    }
    SetText(ExpLabel, "Point+" + Grouped(gained));
    if (ExpBar) {
        ExpBar->DontMoveExp(clearPoint > 0 ? static_cast<float>(pointNow) / static_cast<float>(clearPoint) : 0.0f);
    }
    AddCells(Rewards(param, 3), false);
    FinishGrid();
    Show(objLuckyday, false);
}

void UIPopupStageAutoPlay::SetTempleForceUI() {
    const int value = StageCoinMultiplyValue();
    Show(objBonusCoin, value != 0);
    if (value != 0) {
        SetText(lbBonusCoin, Utils::CreateStringBuilderStrFormat(Text("friend_skill_increase"), {value}));
    }
}

// Can be called several times per popup; numbering continues across calls, so if the first list
// had three rewards, the next one starts at index 3.
void UIPopupStageAutoPlay::AddCells(const std::vector<RewardInfo>& rewards, bool tripleCrown) {
    engine::Ref<UIPopupStageAutoPlay> self(this);
    for (const RewardInfo& reward : rewards) {
        auto cell = std::make_shared<CommonWearCompactCellData>();
        // Read before the push_back below, so it equals the position this reward is about to take
        // in shown_.
        cell->m_Index = static_cast<int>(shown_.size());
        cell->slotState = eCommonWearCompactSlotState::reward;
        cell->rewardType = reward.rewardType;
        cell->id = reward.Id;
        cell->count = reward.Count;
        cell->isTripleCrown = tripleCrown;
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->OnClickRewardSlot(index);
            }
        };
        shown_.push_back(reward);
        if (reuseGrid) {
            reuseGrid->AddItem(cell, false);
        }
        // Wear rewards are also reported to the chapter page, provided that it is the current
        // page.
        if (reward.rewardType == eRewardType::Wear) {
            if (auto* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>()) {
                map->NeedWearGet(reward.Id, reward.Count);
            }
        }
    }
}

void UIPopupStageAutoPlay::FinishGrid() {
    if (!reuseGrid) {
        return;
    }
    // The grid is initialised only once, after the cells have been added, while the refresh below
    // runs for every new set of data.
    if (!reuseGrid->IsInit()) {
        reuseGrid->InitData();
    }
    reuseGrid->UpdateAllCellData(true);
}

void UIPopupStageAutoPlay::OnClickRewardSlot(int index) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The index comes from the cell, so it is checked against shown_ before use; the touch sound
    // has already played by then.
    if (index < 0 || static_cast<size_t>(index) >= shown_.size()) {
        return;
    }
    const RewardInfo& reward = shown_[static_cast<size_t>(index)];
    const int owned = reward.rewardType == eRewardType::Wear ? Data().GetHaveWearCount(reward.Id)
                                                             : Data().GetHaveItemCount(reward.Id);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(reward.Id, reward.rewardType, owned));
}

// ---- the sequence after an auto play ----

void AutoPlayLevelUpProcess::LevelUpProcessInit(int stageId, int levelBefore, bool levelUp,
                                                ParameterArray autoResult) {
    // These values must outlast this call, because CheckContentsOpen and ShowAutoPlayResultPopup
    // read them later from callbacks.
    stageID = stageId;
    beforeLevel = levelBefore;
    isLevelUp = levelUp;
    autoResultParam = std::move(autoResult);
}

void AutoPlayLevelUpProcess::StoreLevelUpTime(int levelBefore) {
    // The key carries the level reached, not the one left: a levelBefore of 9 writes
    // PS_LastLevelUpAt10.
    engine::Settings::SetString("PS_LastLevelUpAt" + std::to_string(levelBefore + 1),
                                TimeManager::Instance().presentServerTime().ToString());
}

// Opens the shop popup only if some offer unlocks at exactly levelBefore + 1.
void AutoPlayLevelUpProcess::RecordPersonalShop(int levelBefore) {
    const auto& offers = Data().myPersonalShopItems;
    const auto opened = std::find_if(offers.begin(), offers.end(), [levelBefore](const auto& offer) {
        return offer.open_lv == levelBefore + 1;
    });
    if (opened == offers.end()) {
        return;
    }
    // Counts the opened offer's place among Common offers only, starting at 0. Dividing by 3 puts
    // each three neighbours in one group, so place 7 gives 2. An offer of another type is never
    // matched and leaves -1, which integer division turns into 0.
    int position = -1;
    int at = 0;
    for (const auto& offer : offers) {
        if (offer.GetShopType() != ePersonalShopType::Common) {
            continue;
        }
        if (offer.id == opened->id) {
            position = at;
            break;
        }
        ++at;
    }
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupPersonalShop,
                                      Utils::ToParameter(ePersonalShopType::Common, position / 3));
}

// Without a level-up the content check runs at once. Otherwise it is handed to the level-up popup
// as its callback, so the result popup does not appear until that callback has run.
void AutoPlayLevelUpProcess::LevelUpProcess() {
    if (!isLevelUp) {
        CheckContentsOpen();
        return;
    }
    StoreLevelUpTime(beforeLevel);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLevelUp,
                                   Utils::ToParameter(UIAction([] { CheckContentsOpen(); }), beforeLevel));
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->RefreshPersonalShop();
    }
    RecordPersonalShop(beforeLevel);
}

void AutoPlayLevelUpProcess::CheckContentsOpen() {
    // The stage clear is registered before the notice is requested, and the result popup is passed
    // on as the notice's callback rather than opened here.
    Data().LimitContentsStageClear(stageID);
    ContentUnlockNotice::SetNotifyOpeningContent(true, stageID, [] { ShowAutoPlayResultPopup(); });
}

void AutoPlayLevelUpProcess::ShowAutoPlayResultPopup() {
    // The stored parameters are passed on without being moved from, so they stay in place until
    // the next LevelUpProcessInit.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageAutoPlay, autoResultParam, true);
}
