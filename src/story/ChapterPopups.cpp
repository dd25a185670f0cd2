/*
 * Runs the chapter map's three popups: choosing a chapter, unlocking the next one and claiming
 * crown rewards. Each SetData reads its parameters by position, combines static tables with the
 * player's server records from DataManager, and fills grid cells or slots. Requests are answered
 * later by callbacks that update the shared player data first and touch the popup or slot only if
 * it still exists. Unlocking is a chain: request, local update, effect, then OnAnimationEnd, which
 * closes the popup, moves the map and may offer a download reward.
 */
#include "story/ChapterPopups.h"

#include <algorithm>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/ServerMailItemData.h"
#include "story/JourneyRules.h"
#include "story/StoryUI.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "ui/AnimatorEventListener.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"

namespace {

using storyui::Show;
using storyui::SetText;
using storyui::Number;

constexpr const char* kTag = "ChapterPopups";
// Must not exceed ChapterListFilmSlot::kEntries: the cell reads no more entries than it has
// places, so further ones would never be shown.
constexpr int kStripSize = 4;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

}  // namespace

// ---- chapter list ----

std::vector<std::vector<ChapterSlotUIData>> UIPopupChapterList::BuildStrips(int chapterType,
                                                                            int difficulty,
                                                                            int selectedChapterId) {
    // Chapters keep the table's order and are cut into strips of four, so six matching chapters
    // give one strip of four and one of two. Any chapter type other than 1 gives an empty list.
    std::vector<std::vector<ChapterSlotUIData>> strips;
    if (chapterType != 1) {
        return strips;
    }
    const auto& records = Data().serverJourneyData.userChapterDataDic;
    std::vector<ChapterSlotUIData> strip;
    for (const auto& [id, row] : Tables().chapterDataDic) {
        if (row.difficulty != difficulty || row.chapter_type != 1) {
            continue;
        }
        // A chapter the server has not sent yet has no record; it is still listed, with no crowns
        // and closed.
        const auto record = records.find(id);
        ChapterSlotUIData entry;
        entry.chapterID = id;
        entry.currentCrown = record != records.end() ? record->second.badges : 0;
        // Each stage, main or sub, can give three crowns: 8 stages and 2 subs make 30.
        entry.maxCrown = (row.num_of_stage + row.num_of_sub) * 3;
        entry.isOpen = record != records.end() && record->second.is_open == "Y";
        entry.isSelected = id == selectedChapterId;
        entry.chapterNum = row.chapter_num;
        strip.push_back(entry);
        if (strip.size() == kStripSize) {
            strips.push_back(std::move(strip));
            // A moved-from vector is valid but its content is unspecified, so it is cleared before
            // the next strip is gathered in it.
            strip.clear();
        }
    }
    // The last strip may be partly filled. The test keeps an empty strip from being added when the
    // count divides evenly by four.
    if (!strip.empty()) {
        strips.push_back(std::move(strip));
    }
    return strips;
}

void UIPopupChapterList::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("chapter_list"));
    SetText(lbGirl, Text("common_girl"));
    SetText(lbGoddess, Text("common_girl_2"));
}

void UIPopupChapterList::SetData(const ParameterArray& param) {
    // Missing parameters fall back to type 0, which lists nothing, to difficulty 1 and to no
    // selected chapter.
    chapterType = UIParam::GetOr<int>(param, 0, 0);
    difficulty = UIParam::GetOr<int>(param, 1, 1);
    nowChapterID = UIParam::GetOr<int>(param, 2, 0);
    if (chapterType == 1) {
        Show(objGoddessILock, Data().m_cMyInfo->journey_difficulty_open_yn == "N");
    }
    // Difficulty 1 is the girl tab and 2 the goddess tab.
    SetList(difficulty == 1);
}

void UIPopupChapterList::SetList(bool isGirlDifficulty) {
    // The flag only dims the tab that is not chosen. The list itself is built from the difficulty
    // field, so a caller has to set that field before calling.
    Show(objGirlInActive, !isGirlDifficulty);
    Show(objGoddessInActive, isGirlDifficulty);
    strips = BuildStrips(chapterType, difficulty, nowChapterID);
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The old rows go first, as switching tabs calls this again on the same grid and would
    // otherwise append to them. The new rows are added without a refresh, and the cells are
    // redrawn once at the end.
    grid->ClearItem(false);
    for (const std::vector<ChapterSlotUIData>& strip : strips) {
        auto cell = std::make_shared<ChapterListFilmSlotData>();
        cell->uiDataList = strip;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupChapterList::OnClickGirl() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The difficulty changes before SetList reads it. nowChapterID stays as it was, so the map's
    // chapter is marked again whenever its tab returns.
    difficulty = 1;
    SetList(true);
}

void UIPopupChapterList::OnClickGoddess() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    difficulty = 2;
    SetList(false);
}

void UIPopupChapterList::OnClickSlot(const ChapterSlotUIData& entry) {
    // Shares the rule with a click on the entry itself: locked and selected chapters are ignored.
    UIChapterStageSlot::MoveToChapter(entry);
}

// ---- chapter unlock ----

std::vector<ChapterUnlockCondition> UIPopupChapterUnlock::BuildConditions(
    int chapterId, std::vector<int>* toComplete, tsl::ordered_map<int, int>* countryOut,
    tsl::ordered_map<int, int>* brandOut) {
    tsl::ordered_map<int, int> countryOwn;
    tsl::ordered_map<int, int> brandOwn;
    // Callers that do not want the tallies pass null and the local maps take their place, so the
    // counting below needs no branches. Counts are added to whatever a passed map already holds.
    tsl::ordered_map<int, int>& byCountry = countryOut != nullptr ? *countryOut : countryOwn;
    tsl::ordered_map<int, int>& byBrand = brandOut != nullptr ? *brandOut : brandOwn;
    // Each wear id counts once, however many copies the player has. A wear unknown to the table
    // belongs to no country or brand and is only logged.
    for (const auto& [wearId, owned] : Data().ServerWearDataDict) {
        const auto wear = Tables().wearDataDic.find(wearId);
        if (wear == Tables().wearDataDic.end()) {
            engine::Log::Warning(kTag, "can not found wear id : " + std::to_string(wearId));
            continue;
        }
        ++byCountry[wear->second.country_id];
        ++byBrand[wear->second.brand_id];
    }
    const auto& records = Data().serverJourneyData.userChapterDataDic;
    const auto record = records.find(chapterId);
    std::vector<ChapterUnlockCondition> conditions;
    for (const auto& row : Tables().chapterClearDataList) {
        if (row.chapter_id != chapterId) {
            continue;
        }
        // Starts with nothing collected and unmet; the switch fills in the count and the step
        // after it decides.
        ChapterUnlockCondition condition{row.clear_type, row.clear_require_item, row.clear_value, 0,
                                         false};
        switch (row.clear_type) {
            case 1: condition.collectCnt = static_cast<int>(Data().ServerWearDataDict.size()); break;
            case 2: {
                const auto found = byBrand.find(row.clear_require_item);
                condition.collectCnt = found != byBrand.end() ? found->second : 0;
                break;
            }
            case 3: {
                const auto found = byCountry.find(row.clear_require_item);
                condition.collectCnt = found != byCountry.end() ? found->second : 0;
                break;
            }
            // Counts the crowns of this chapter alone, not of the whole journey.
            case 4: condition.collectCnt = record != records.end() ? record->second.badges : 0; break;
            // The target of a set is its number of pieces and replaces the table's value. A set of
            // five with three pieces owned shows 3 / 5.
            case 5: {
                const auto set = Tables().wearSetDataDic.find(row.clear_require_item);
                int wears = 0;
                int owned = 0;
                if (set != Tables().wearSetDataDic.end()) {
                    for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
                        ++wears;
                        owned += Data().ServerWearDataDict.contains(wearId) ? 1 : 0;
                    }
                }
                condition.clearValue = wears;
                condition.collectCnt = owned;
                break;
            }
            default: break;
        }
        // Owning the pieces is not enough for a set: it is met only when the server's collection
        // record says complete. A set at 5 / 5 without that mark is put in toComplete, so the
        // caller can ask the server to complete it.
        if (row.clear_type == 5) {
            const auto& sets = Data().serverCollectionSetDataDic;
            const auto held = sets.find(row.clear_require_item);
            condition.met = held != sets.end() && held->second.isComplete;
            if (!condition.met) {
                engine::Log::Info(kTag, "need to collect set : " + std::to_string(row.clear_require_item));
                if (condition.clearValue == condition.collectCnt && toComplete != nullptr) {
                    toComplete->push_back(row.clear_require_item);
                }
            }
        } else {
            // Reaching the target is sufficient, so 40 of 40 is met, and so is 41.
            condition.met = condition.collectCnt >= condition.clearValue;
        }
        // Unmet conditions are kept as well: the popup lists them all, and their number becomes
        // needCnt.
        conditions.push_back(condition);
    }
    return conditions;
}

const char* UIPopupChapterUnlock::RefusalKey(bool girlChapterClear, int completeCnt, int needCnt) {
    // The order decides which reason is told when several apply. An uncleared girl chapter comes
    // first, then open conditions. The last key is what remains when both are fine, which given
    // the tests in SetButtons means the chapter's own stages are not all cleared.
    if (!girlChapterClear) {
        return "chapter_unlock_error_3";
    }
    if (completeCnt < needCnt) {
        return "chapter_unlock_error_2";
    }
    return "chapter_unlock_error_1";
}

void UIPopupChapterUnlock::SetButtons() {
    // Runs at opening and again after each set the server completes, so it derives everything from
    // the current counts. A chapter without conditions has needCnt 0, passes the first test and
    // depends on the two journey checks alone.
    const bool usable = completeCnt >= needCnt && JourneyRules::CheckChapterAllClear(chapter_id) &&
                        JourneyRules::CheckGirlChapterClear(chapter_id);
    Show(objUnlockActive, usable);
    Show(objUnlockInActive, !usable);
    const auto row = Tables().chapterDataDic.find(chapter_id);
    // Without a table row the number and difficulty keep their former values, and the title below
    // still uses that number.
    if (row != Tables().chapterDataDic.end()) {
        chapterNum = row->second.chapter_num;
        difficulty = row->second.difficulty;
        SetText(lbCountryDifficulty,
                Text("country_name_" + std::to_string(row->second.country_id)) + " " +
                    Text(difficulty == 1 ? "common_girl" : "common_girl_2"));
    }
    SetText(lbTitle, Text("chapter_unlock_title"));
    SetText(lbChapter, Text("contentname_UIChapter") + " " + std::to_string(chapterNum));
    for (const engine::Ref<engine::Label>& label : lbUnlockBtn) {
        SetText(label, Text("chapter_unlock"));
    }
}

void UIPopupChapterUnlock::SetConditionList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Cells get copies of the conditions, so a set completed later changes the button through
    // completeCnt but not the rows already listed.
    grid->ClearItem(false);
    for (const ChapterUnlockCondition& condition : conditions) {
        auto cell = std::make_shared<ChapterUnlockConditionSlotData>();
        cell->condition = condition.condition;
        cell->requireItem = condition.requireItem;
        cell->clearValue = condition.clearValue;
        cell->collectCnt = condition.collectCnt;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupChapterUnlock::SetData(const ParameterArray& param) {
    chapter_id = UIParam::GetOr<int>(param, 0, 0);
    // The listener can fire after the popup has gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<UIPopupChapterUnlock> listening(this);
    if (unlockListener) {
        unlockListener->SetOnFinishedAnimationClip([listening] {
            if (listening) {
                listening->OnAnimationEnd();
            }
        });
    }
    std::vector<int> toComplete;
    // BuildConditions adds to the maps it is given; without clearing, a second opening would count
    // each wear twice.
    countryWearCollectDic.clear();
    brandWearCollectDic.clear();
    conditions = BuildConditions(chapter_id, &toComplete, &countryWearCollectDic, &brandWearCollectDic);
    SetConditionList();
    // Both counts must be final before the requests below go out, because the answers add to
    // completeCnt and SetButtons compares the two.
    needCnt = static_cast<int>(conditions.size());
    completeCnt = 0;
    for (const ChapterUnlockCondition& condition : conditions) {
        completeCnt += condition.met ? 1 : 0;
    }
    engine::Ref<UIPopupChapterUnlock> self(this);
    // These sets were not counted as met, so each confirmed answer supplies one missing condition.
    // With three conditions, two met and one set to complete, the answer takes the count from 2 to
    // 3 and the button can become active.
    for (int setId : toComplete) {
        NetworkManager::Instance().RequestCollectionSetComplete(
            setId, [self, setId](const ParameterArray& results) {
                const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
                // Only an object whose code is 0 counts as success; otherwise the set stays unmet.
                if (envelope == nullptr || !envelope->is_object() ||
                    Number(envelope->as_object(), "code") != 0) {
                    return;
                }
                // Here msg is an array and the flags sit in its first element. An absent, empty or
                // differently shaped msg leaves first null, which makes both flags false.
                const boost::json::value* msg = envelope->as_object().if_contains("msg");
                const boost::json::value* first =
                    msg != nullptr && msg->is_array() && !msg->as_array().empty()
                        ? &msg->as_array()[0]
                        : nullptr;
                const auto flag = [first](const char* key) {
                    const boost::json::value* value =
                        first != nullptr && first->is_object() ? first->as_object().if_contains(key)
                                                               : nullptr;
                    // Only the exact string "Y" is true; a missing key or a value of another type
                    // is false and never throws.
                    return value != nullptr && value->is_string() && value->as_string() == "Y";
                };
                if (!flag("set_reward_yn") || !flag("set_accomplished_yn")) {
                    return;
                }
                // The collection record is updated even when the popup has been closed in the
                // meantime; only the counter and buttons need it alive.
                Data().UpdateServerCollectionData(setId);
                if (self) {
                    ++self->completeCnt;
                    self->SetButtons();
                }
            });
    }
    // Shows the state as known now, without waiting for the answers, which call SetButtons again.
    SetButtons();
}

void UIPopupChapterUnlock::OnClickDisableButton() {
    // The girl chapter is checked afresh at the click, while the counts are those gathered by
    // SetData and its answers.
    UIManager::Instance().SetToastPopup(
        Text(RefusalKey(JourneyRules::CheckGirlChapterClear(chapter_id), completeCnt, needCnt)));
}

void UIPopupChapterUnlock::OnClickUnlock() {
    engine::Ref<UIPopupChapterUnlock> self(this);
    // The callback works with its own copy of the id, since the player data must be updated even
    // if the popup is gone by then.
    const int chapterId = chapter_id;
    NetworkManager::Instance().RequestChapterClear(chapterId, [self, chapterId](
                                                                  const ParameterArray& results) {
        if (ITopBar* hud = UIManager::Instance().TopBar()) {
            // Keeps the player from tapping while the effect runs; OnAnimationEnd releases it.
            hud->SetTouchBlock(true);
        }
        auto& chapters = Data().serverJourneyData.userChapterDataDic;
        chapters[chapterId].cleared_yn = "Y";
        const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
        const boost::json::value* msg =
            envelope != nullptr && envelope->is_object() ? envelope->as_object().if_contains("msg")
                                                         : nullptr;
        const boost::json::value* open =
            msg != nullptr && msg->is_object() ? msg->as_object().if_contains("chapter_open") : nullptr;
        // What the unlock opened comes in two separate parts, and either may be missing. Chapters
        // are stored one by one, while the stages go to DataManager as one value.
        if (open != nullptr && open->is_object()) {
            if (const boost::json::value* list = open->as_object().if_contains("open_chapter");
                list != nullptr && list->is_array()) {
                for (const boost::json::value& chapter : list->as_array()) {
                    Data().SetServerChapterData(chapter, false);
                }
            }
            if (const boost::json::value* stages = open->as_object().if_contains("open_stage")) {
                Data().SetServerStageData(*stages, 0);
            }
        }
        const auto row = Tables().chapterDataDic.find(chapterId);
        // 0 stands for a chapter that opens no labyrinth stage.
        const int labyrinth = row != Tables().chapterDataDic.end() ? row->second.labyrinth_open_stage_id : 0;
        auto garden = chapters.find(TableManager::GetLabyrinthGardenChapterId());
        if (labyrinth != 0 && garden != chapters.end()) {
            // The stage belongs to the garden chapter's record, not to the one just cleared.
            // value() is how this map type gives write access through an iterator. Only a stage
            // marked "N" is changed, and a stage without a record is not created.
            auto stage = garden.value().stageDataDic.find(labyrinth);
            if (stage != garden.value().stageDataDic.end() && stage.value().is_open == "N") {
                stage.value().is_open = "Y";
            }
        }
        // Last: without an effect to wait for, the end comes at once and lifts the block.
        if (self) {
            self->PlayUnlockEffect();
        }
    });
}

void UIPopupChapterUnlock::PlayUnlockEffect() {
    if (!objUnlockFx) {
        OnAnimationEnd();  // no effect to wait for
        return;
    }
    objUnlockFx->SetActive(true);
    auto* animator = objUnlockFx->GetComponent<engine::Animator>();
    // The end of the clip is what continues the chain. With no state to play, or no listener to
    // report the end, it would never come, so the chain is continued directly.
    if (animator == nullptr || animator->States().empty() || !unlockListener) {
        OnAnimationEnd();
        return;
    }
    // The effect's first state is the one played, so the order of states in its animator matters.
    animator->Play(animator->States().front().name);
}

void UIPopupChapterUnlock::OnAnimationEnd() {
    // Everything taken from the popup is read before RemovePopup below, and after that call only
    // locals are used. A result of 0 means that no chapter follows.
    const int next = JourneyRules::FindNeighbourChapter(chapter_id, 1);
    int reward = 0;
    // Looks for a download reward tied to the chapter about to be shown. The first matching row
    // wins, and 0 stands for none.
    for (const auto& [id, row] : Tables().downloadRewardDataDic) {
        if (row.download_type == 1 && row.chapter_id == next) {
            reward = row.reward_id;
            break;
        }
    }
    UIManager::Instance().RemovePopup();
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        // Undoes the block set when the unlock was answered, and has to happen on every way
        // through this method.
        hud->SetTouchBlock(false);
    }
    // After the last chapter, or when another page is current, the map stays where it is.
    if (auto* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>(); map && next != 0) {
        map->ChapterChange(next);
    }
    if (reward != 0) {
        auto& mails = Data().serverSystemMailItemDataDic;
        // Makes sure an entry with key 0 exists before the package popup opens; one that is
        // already there is kept.
        if (!mails.contains(0)) {
            mails[0] = ServerMailItemData{};
        }
        UIManager::Instance().AddPopup(eUIPopup::UIPopupInappPackageInfo,
                                       Utils::ToParameter(1, reward), false);
    }
}

// ---- chapter reward ----

void UIPopupChapterReward::OnAwake() {
    UIPopup::OnAwake();
    SetText(titleLabel, Text("chapter_reward"));
    SetText(descriptionLabel, Text("txt_stage_clear_crown_dec"));
}

void UIPopupChapterReward::SetData(const ParameterArray& param) {
    chapterId = UIParam::GetOr<int>(param, 0, 0);
    const auto& chapters = Data().serverJourneyData.userChapterDataDic;
    const auto record = chapters.find(chapterId);
    // This is a copy, so the popup's record does not follow later changes to the player data. A
    // chapter without a record starts from defaults, and its id is filled in below because
    // RequestReward sends the id from this copy.
    serverUserChapterData = record != chapters.end() ? record->second : ServerUserChapterData{};
    if (serverUserChapterData.chapter_id == 0) {
        serverUserChapterData.chapter_id = chapterId;
    }
    SetText(currentCrownCountLabel, std::to_string(serverUserChapterData.badges));
    const auto* tiers = UIParam::Get<std::vector<ChapterRewardTier>>(param, 1);
    int top = 0;
    // Tiers come in two ways. Given as a parameter, they supply reward, crowns and state. Without
    // them each slot keeps its preset reward and crowns, and the state follows from the crowns
    // held: with 12, a tier of 10 is Available and one of 20 is not. That way cannot yield
    // Already_Get. Slots beyond the end of a given list keep their values.
    for (size_t i = 0; i < chapterRewardSlotList.size(); ++i) {
        ChapterRewardSlot* slot = chapterRewardSlotList[i].Get();
        if (slot == nullptr) {
            continue;
        }
        if (tiers != nullptr && i < tiers->size()) {
            slot->rewardId = (*tiers)[i].rewardId;
            slot->totalCrown = (*tiers)[i].totalCrown;
            slot->chapterRewardState = (*tiers)[i].state;
        } else if (tiers == nullptr) {
            slot->chapterRewardState = serverUserChapterData.badges >= slot->totalCrown
                                           ? eChapterRewardState::Available
                                           : eChapterRewardState::Not_Available;
        }
        // The total shown is the highest tier, found by comparison so the slots need not be in
        // order: 10, 20 and 30 give 30.
        top = std::max(top, slot->totalCrown);
        slot->Init();
    }
    SetText(totalCrownCountLabel, std::to_string(top));
}

std::vector<RewardInfo> UIPopupChapterReward::ApplyReward(const boost::json::value& msgValue) {
    // Books the answer into the player's data and returns what was gained, for display. Wears,
    // items and sapphires arrive as new totals and the gain is the difference from what is held,
    // while coins arrive as the gain itself. Each difference must be taken before the matching
    // data is updated.
    std::vector<RewardInfo> rewards;
    if (!msgValue.is_object()) {
        return rewards;
    }
    const boost::json::object& msg = msgValue.as_object();
    PlayerData& account = *Data().m_cMyInfo;
    if (const boost::json::value* wear = msg.if_contains("reward_wear");
        wear != nullptr && wear->is_object()) {
        const boost::json::object& fields = wear->as_object();
        ServerWearData record;
        record.wear_id = Number(fields, "wear_id");
        record.cnt = Number(fields, "cnt");
        const boost::json::value* id = fields.if_contains("id");
        // Boost.JSON keeps an integer as signed when it fits and as unsigned when it is larger, so
        // both kinds have to be accepted for a 64-bit id.
        record.id = id != nullptr && id->is_uint64()   ? id->as_uint64()
                    : id != nullptr && id->is_int64() ? static_cast<std::uint64_t>(id->as_int64())
                                                        : 0;
        record.user_id = account.user_id;
        RewardInfo reward;
        reward.rewardType = eRewardType::Wear;
        reward.Id = record.wear_id;
        reward.sortId = record.id;
        // Holding 2 with a new total of 3 shows a gain of 1. After RefreshWearItem the old count
        // would no longer be there to subtract.
        reward.Count = record.cnt - Data().GetUserItemCount(eUserItemType::wear, record.wear_id);
        rewards.push_back(reward);
        Data().RefreshWearItem(record);
    }
    if (const boost::json::value* item = msg.if_contains("item_reward");
        item != nullptr && item->is_object()) {
        const int itemId = Number(item->as_object(), "item_id");
        const int owned = Data().GetUserItemCount(eUserItemType::item, itemId);
        engine::Log::Info(kTag, "current item count : " + std::to_string(owned));
        RewardInfo reward;
        reward.rewardType = eRewardType::Item;
        reward.Id = itemId;
        reward.Count = Number(item->as_object(), "cnt") - owned;
        // Takes the change and not the total: 10 owned and 15 reported passes on 5.
        Data().ChangeNormalItemNum(itemId, reward.Count);
        rewards.push_back(reward);
    }
    if (msg.contains("coin")) {
        const int gained = Number(msg, "coin");
        RewardInfo reward;
        reward.rewardType = eRewardType::Coin;
        // Coins have no item id, so Id carries the amount as well; the sapphires below do the
        // same.
        reward.Id = gained;
        reward.Count = gained;
        account.SetCoinAdded(gained);
        rewards.push_back(reward);
    }
    // The sapphires come as new totals; whatever pool they fell in, they show as one gain.
    const int freeGain = msg.contains("free_sapphire") ? Number(msg, "free_sapphire") - account.free_sapphire : 0;
    // A pool missing from the answer has a gain of 0 and so keeps its amount.
    const int paidGain = msg.contains("inapp_sapphire") ? Number(msg, "inapp_sapphire") - account.inapp_sapphire : 0;
    if (msg.contains("free_sapphire") || msg.contains("inapp_sapphire")) {
        // The purchased pool is the first argument, the free one the second. With 50 purchased and
        // 100 free, an answer of only free_sapphire 130 gives gains of 0 and 30 and stores 50 and
        // 130.
        account.SetSapphire(account.inapp_sapphire + paidGain, account.free_sapphire + freeGain);
    }
    // A total that did not rise is still stored above but is not shown as a reward.
    if (const int gained = freeGain + paidGain; gained > 0) {
        RewardInfo reward;
        reward.rewardType = eRewardType::FreeSapphire;
        reward.Id = gained;
        reward.Count = gained;
        rewards.push_back(reward);
    }
    return rewards;
}

void UIPopupChapterReward::RequestReward(ChapterRewardSlot* tier) {
    // The answer may arrive after the popup has closed, so the callback holds a Ref to the tier
    // and nothing of the popup itself. The request names only the chapter, not the tier.
    engine::Ref<ChapterRewardSlot> claimed(tier);
    NetworkManager::Instance().RequestChapterReward(
        serverUserChapterData.chapter_id, [claimed](const ParameterArray& results) {
            const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
            const boost::json::value* msg =
                envelope != nullptr && envelope->is_object() ? envelope->as_object().if_contains("msg")
                                                             : nullptr;
            // Without a msg nothing is booked and the tier keeps its state. Past this point
            // envelope is known to be set, which the serialize call below relies on.
            if (msg == nullptr) {
                return;
            }
            // Only the redraw depends on the slot being alive; the rewards are booked either way.
            if (ChapterRewardSlot* live = claimed.Get()) {
                live->chapterRewardState = eChapterRewardState::Already_Get;
                live->Init();
            }
            const std::vector<RewardInfo> rewards = ApplyReward(*msg);
            // Listeners get the whole answer as text, after the player data has been updated, so
            // they see the new amounts if they read them.
            NetworkManager::MissionAnswered().Emit(boost::json::serialize(*envelope));
            if (!rewards.empty()) {
                UIManager::Instance().SetCommonRewardPopup(
                    std::make_shared<std::vector<RewardInfo>>(rewards));
            }
            // The map beneath may show amounts that the reward has just changed, so it is
            // refreshed if it is still the current page.
            if (auto* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>()) {
                map->EventExchangeItemRefresh();
            }
        });
}
