/*
 * Drives the guide-mission popup and sends the player to the content a mission asks for. The
 * popup's SetData picks the enabled main and sub mission from the server store and hands them to
 * two slots, while a third slot shows the total from ClearCount. A slot binds its button to a
 * claim or to OnClickMoveContents, which maps the mission type to a page, partly through the
 * MissionMoves functions. Claims change the store first and then call RefreshGuideMarks, so that
 * the marks are refreshed after the change.
 */
#include "missions/UIPopupGuideMission.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "core/eSideMenuType.h"
#include "engine/log.h"
#include "missions/MissionMoves.h"
#include "missions/MissionRewards.h"
#include "missions/MissionSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "shop/UIShop.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/GetRouteTargets.h"
#include "ui/IChapterPage.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupGuideMission";

using M = eMoveContents;

std::string Count(int value) {
    return TextFormat::ToString(value, "N0");
}

// Gives a pointer into the table, or null for an unknown id, so callers test it before use.
// Nothing is copied and the caller doesn't own the row.
const TableManager::GuideMissionData* Row(int id) {
    const auto& rows = TableManager::Instance().guideMissionDataDic;
    const auto row = rows.find(id);
    return row != rows.end() ? &row->second : nullptr;
}

void SetSlider(const engine::Ref<engine::Slider>& slider, int count, int goal) {
    if (engine::Slider* live = slider.Get()) {
        // A goal of 0 or less shows an empty bar instead of dividing by zero; 2 of 8 gives 0.25.
        live->SetValue(goal > 0 ? static_cast<float>(count) / static_cast<float>(goal) : 0.0f);
    }
}

void Move(M to, IContentsMove::MoveParam param = std::nullopt) {
    IContentsMove::Get().MoveContents(to, std::move(param));
}

void Toast(const char* key) {
    UIManager::Instance().SetToastPopup(Text(key));
}

}  // namespace

namespace MissionMoves {

// Into the chapter last played at `difficulty`, as the server remembers it.
void MoveLastPlayedChapter(int difficulty) {
    NetworkManager::Instance().RequestLastPlayChapter(difficulty, [](const ParameterArray& results) {
        const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
        const boost::json::value* msg =
            envelope != nullptr && envelope->is_object() ? envelope->as_object().if_contains("msg")
                                                         : nullptr;
        // Without a message object the request ends here: no chapter data is stored and the player
        // stays on the current page.
        if (msg == nullptr || !msg->is_object()) {
            return;
        }
        // The chapter data is stored before the move, so it is in place when the journey is
        // entered.
        DataManager::Instance().InitServerChapterData(*msg, false, 0);
        const boost::json::value* chapter = msg->as_object().if_contains("user_chapter");
        const boost::json::value* id = chapter != nullptr && chapter->is_object()
                                           ? chapter->as_object().if_contains("chapter_id")
                                           : nullptr;
        // The id must be a JSON integer. If it is missing or of another kind, the data above is
        // kept but no move follows.
        if (id != nullptr && id->is_int64()) {
            Move(M::Journey, Utils::ToParameter(static_cast<int>(id->as_int64())));
        }
    });
}

// Opens the chapter that holds the stage and then registers a wait for that stage. A stage the
// player can't join yet, or one absent from the table, ends in a toast with no move.
void MoveStage(int stage) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.stageDataDic.find(stage);
    if (!DataManager::Instance().CheckCanJoinTargetStage(stage) || row == tables.stageDataDic.end()) {
        Toast("route_type_msg_type2");
        return;
    }
    const int chapter = row->second.chapter_id;
    if (!TutorialGate::Get().IsClearPrecedingTutorialBeforeJourney()) {
        // Before the journey's tutorial only its own chapter is open.
        int first = 0;
        // Takes the first chapter of type 2 in table order. If that is chapter 3, a stage in
        // chapter 5 gives the toast until the tutorial is done, while a stage in chapter 3 goes
        // on.
        for (const auto& [id, data] : tables.chapterDataDic) {
            if (data.chapter_type == 2) {
                first = id;
                break;
            }
        }
        if (chapter != first) {
            Toast("route_type_msg_type2");
            return;
        }
    }
    Move(M::Journey, Utils::ToParameter(chapter));
    // The wait names the page and the stage and follows the move, as in MoveWaiting; the count is
    // 1 because a single stage is meant.
    IContentsMove::Get().GuideMissionWait(M::Journey, stage, 1);
}

// Goes to the last played chapter of difficulty 2 unless the player's flag is "N". In that case it
// makes no move and tells the player which stage opens the hard journey.
void MoveHardJourney() {
    if (DataManager::Instance().m_cMyInfo->journey_difficulty_open_yn != "N") {
        MoveLastPlayedChapter(2);
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto open = tables.journeyOpenDataDic.find(1);
    // Follows the open condition to its stage and from there to its chapter. A missing link gives
    // the end iterator, which the next step tests, so no lookup uses an absent row.
    const auto stage = open != tables.journeyOpenDataDic.end()
                           ? tables.stageDataDic.find(open->second.stage_id)
                           : tables.stageDataDic.end();
    const bool hasStage = stage != tables.stageDataDic.end();
    const auto chapter = hasStage ? tables.chapterDataDic.find(stage->second.chapter_id)
                                  : tables.chapterDataDic.end();
    const bool hasChapter = chapter != tables.chapterDataDic.end();
    // The toast is shown even if a row is missing, with 0 in place of the number. For a chapter of
    // difficulty 1 with chapter number 4 and stage number 10, it is filled with the "common_girl"
    // text, 4 and 10.
    UIManager::Instance().SetToastPopup(Utils::CreateStringBuilderStrFormat(
        Text("labyrinthgarden_stage_open_desc"),
        {Text(hasChapter && chapter->second.difficulty == 1 ? "common_girl" : "common_girl_2"),
         hasChapter ? chapter->second.chapter_num : 0, hasStage ? stage->second.stage_num : 0}));
}

}  // namespace MissionMoves

namespace {

using MissionMoves::MoveHardJourney;
using MissionMoves::MoveLastPlayedChapter;
using MissionMoves::MoveStage;

// The shop page just entered selects the product and opens its purchase popup.
void MoveShopSelecting(M shop, int target, bool isWear, int count) {
    // The move comes first because the product is selected on the page that is current afterwards.
    // If that page is not a UIShop, the selection is left out and the player simply stays where
    // the move led.
    Move(shop);
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIShop>()) {
        page->SetShopItem(target, isWear, count);
    }
}

// For missions that need a certain target on the page: the page is opened, then target and count
// are handed over as the thing to wait for.
void MoveWaiting(M to, int target, int count) {
    Move(to);
    IContentsMove::Get().GuideMissionWait(to, target, count);
}

// The empty action means that nothing is reloaded afterwards. The gains are copied, since the
// caller's list is a local that ends with the callback.
void ShowRewards(const std::vector<RewardInfo>& gains) {
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(gains), {},
                                               {}, 0, {}, true);
}

}  // namespace

// ---- the cell ----

void GuideMissionSlot::Start() {
    // The main slot's closing text is fixed and can be set once. The sub slot has two possible
    // texts, so SetData chooses between them.
    if (slotType == eSlotType::mainMission) {
        SetText(inActiveLabel, Text("guide_mission_main_end"));
    }
}

// One slot class serves three roles, and the arguments matter by role: clearCnt for the total
// alone, lastMissionClear for the main and sub missions. The total passes a null mission and reads
// its goal from the table.
void GuideMissionSlot::SetData(eSlotType type, const ServerGuideMissionData* missionData,
                               int clearCnt, bool lastMissionClear) {
    slotType = type;
    switch (type) {
        case eSlotType::totalProgress: {
            SetText(missionLable, Text("guide_mission_total_progress"));
            const auto& finals = TableManager::Instance().guideGoalRewardList;
            if (finals.empty()) {
                engine::Log::Error(kTag, "can not found guide final reward");
                return;
            }
            // Only the first row of the final rewards is used, for the goal count as well as for
            // the reward.
            const auto& goal = finals.front();
            SetReward(goal.reward_id);
            SetText(missionProgressLable, Count(clearCnt) + "/" + Count(goal.goal_cnt));
            SetSlider(progressSlider, clearCnt, goal.goal_cnt);
            CommonButtonCtrl* button = rewardButton.Get();
            if (button == nullptr) {
                return;
            }
            // Switched off first and on again only for a claimable goal, so a slot that is filled
            // a second time doesn't keep an old active state.
            button->SetActive(false);
            const auto& record = DataManager::Instance().guideMissionGoalRewardData;
            const bool reached = clearCnt == goal.goal_cnt;
            // With a goal of 10, a count of 9 keeps the button off. At 10 it turns on if the
            // server record exists and still says "N".
            if (reached && record && record->rewarded_yn == "N") {
                engine::Ref<GuideMissionSlot> self(this);
                // The id is 0 because the final reward belongs to no single mission;
                // OnClickGoalReward ignores it.
                button->SetButton(0, [self](int id) {
                    if (GuideMissionSlot* live = self.Get()) {
                        live->OnClickGoalReward(id);
                    }
                }, Text("common_receive_do"));
                button->SetActive(true);
            } else {
                button->SetButton(0, {}, Text(reached ? "common_receive_complete" : "common_receive_do"));
            }
            return;
        }
        case eSlotType::mainMission:
            // The two panels exclude each other. After the last main mission the closing text
            // replaces the mission, and no mission data is needed.
            SetShown(slotInActiveObj, lastMissionClear);
            SetShown(slotActiveObj, !lastMissionClear);
            if (!lastMissionClear && missionData != nullptr) {
                SetMission(*missionData);
            }
            return;
        case eSlotType::subMission: {
            SetText(inActiveLabel, Text(lastMissionClear ? "guide_mission_sub_end"
                                                         : "guide_mission_sub_wait"));
            // Null means there is no sub mission to show now, and the label set above then tells
            // whether more will come or all are done.
            const bool shown = missionData != nullptr && missionData->is_enabled != 0;
            SetShown(slotActiveObj, shown);
            SetShown(slotInActiveObj, !shown);
            if (shown) {
                SetMission(*missionData);
            }
            return;
        }
    }
}

void GuideMissionSlot::SetMission(const ServerGuideMissionData& mission) {
    const int id = mission.mission_id;
    // The text keys are built from the id, so mission 12 reads "guide_mission_title_12" and
    // "guide_mission_desc_12". A new mission needs both entries.
    SetText(slotTitleLablel, TableText::GetString("guide_mission_title_" + std::to_string(id)));
    SetText(missionLable, TableText::GetString("guide_mission_desc_" + std::to_string(id)));
    const auto* row = Row(id);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found mission id : " + std::to_string(id));
        return;
    }
    SetReward(row->reward_id);
    SetText(missionProgressLable, Count(mission.complete_cnt) + "/" + Count(row->goal_cnt));
    SetSlider(progressSlider, mission.complete_cnt, row->goal_cnt);
    CommonButtonCtrl* button = rewardButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetActive(false);
    engine::Ref<GuideMissionSlot> self(this);
    // Wraps a member function for the button. The slot is looked up at the time of the click, so a
    // click after the slot is gone does nothing.
    const auto bind = [self](void (GuideMissionSlot::*method)(int)) -> UIIntAction {
        return [self, method](int missionId) {
            if (GuideMissionSlot* live = self.Get()) {
                (live->*method)(missionId);
            }
        };
    };
    // Exact equality, as the server counts: a count past the goal is not a claim.
    const bool complete = mission.complete_cnt == row->goal_cnt;
    // With a goal of 5, a count of 5 and "N" offers the claim, 5 and any other flag shows it as
    // complete with an empty handler, and 3 offers the move to the content.
    if (complete && mission.rewarded_yn == "N") {
        button->SetButton(id, bind(&GuideMissionSlot::OnClickReward), Text("common_receive_do"));
        button->SetActive(true);
    } else if (complete) {
        button->SetButton(id, {}, Text("common_receive_complete"));
    } else {
        button->SetButton(id, bind(&GuideMissionSlot::OnClickMoveContents), Text("txt_content_move"));
    }
}

// A slot shows one reward, so the first of the list stands for all of them. An empty list leaves
// the picture and both texts as they were.
void GuideMissionSlot::SetReward(int rewardId) {
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(rewardId);
    if (rewards.empty()) {
        return;
    }
    const RewardInfo::UIData look = RewardInfo::GetRewardUIData(&rewards.front(), eIconSize::icon);
    if (engine::Texture* texture = itemTexture.Get()) {
        texture->SetImage(look.texture);
    }
    SetText(itemCountLable, look.count);
    SetText(itemNameLable, look.name);
}

// Reads the mission's type, target and count from the table and opens the matching page. The row
// is checked first, so an unknown id leaves the remembered popups alone.
void GuideMissionSlot::OnClickMoveContents(int missionId) {
    const auto* row = Row(missionId);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found mission id : " + std::to_string(missionId));
        return;
    }
    // Coming back from the content must not reopen this popup.
    UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(false);
    // What the target means depends on the type: a stage for type 1, a product for the types that
    // select one in a shop. Types that merely open a page ignore it.
    const int target = row->compare_value;
    const int count = row->goal_cnt;
    // A mission type without a case here goes nowhere, although its popups have already been
    // cleared, so a new type needs its own line.
    switch (row->mission_type) {
        case 1: MoveStage(target); break;
        case 2: MoveLastPlayedChapter(1); break;
        case 3:
        // Types 3 and 35 share the hard-journey check, whereas type 2 goes straight to difficulty
        // 1.
        case 35: MoveHardJourney(); break;
        case 4: Move(M::StyleArena); break;
        case 5:
        case 6:
        case 7: Move(M::FashionWeek); break;
        case 8: Move(M::Magazine); break;
        case 9: Move(M::StyleRecord); break;
        case 10: Move(M::Shop); break;
        case 11: MoveShopSelecting(M::Shop, target, true, count); break;
        case 12: Move(M::HonorCoinShop); break;
        // The honor-coin shop is the one call that passes false for isWear; the other three shops
        // select a wear.
        case 13: MoveShopSelecting(M::HonorCoinShop, target, false, count); break;
        case 14: Move(M::PrincessCoinShop); break;
        case 15: MoveShopSelecting(M::PrincessCoinShop, target, true, count); break;
        case 16: Move(M::PotatoChipShop); break;
        case 17: MoveShopSelecting(M::PotatoChipShop, target, true, count); break;
        case 18: Move(M::DesignCraft); break;
        case 19: MoveWaiting(M::DesignCraft, target, count); break;
        case 20: Move(M::ClothReform); break;
        case 21: MoveWaiting(M::ClothReform, target, count); break;
        case 22: Move(M::Upcycle); break;
        case 23: MoveWaiting(M::Upcycle, target, count); break;
        case 24: Move(M::SoulRealization); break;
        case 25: MoveWaiting(M::SoulRealization, target, count); break;
        case 26: Move(M::JangWorkshop); break;
        case 27: MoveWaiting(M::JangWorkshop, target, count); break;
        case 28:
        case 29: Move(M::Friends); break;
        case 30:
            Move(M::Closet);
            // The closet has to be the current page before its disassemble view can be opened, so
            // this follows the move and is skipped if another page is showing.
            if (auto* closet = UIManager::Instance().GetCurrentPageInstance<IGetRouteClosetTarget>()) {
                closet->OnClickBatchDisassembleBtn();
            }
            break;
        case 31: Move(M::LuckyShop); break;
        // Unlike type 31, this passes the target along to the page.
        case 32: Move(M::LuckyShop, Utils::ToParameter(target)); break;
        case 33: Move(M::Collection); break;
        case 34: Move(M::MainLobbyDressRoom); break;
        default: break;
    }
}

// The callback holds the mission id and not the slot, so the claim is completed even if the popup
// was closed in the meantime.
void GuideMissionSlot::OnClickReward(int missionId) {
    NetworkManager::Instance().RequestPostGuideMissionReward(
        missionId, [missionId](const ParameterArray& results) {
            const auto* answer = UIParam::Get<RecvGuideMissionRewardData>(results, 0);
            if (answer == nullptr) {
                return;
            }
            DataManager& data = DataManager::Instance();
            // The server's list is stored first and the claimed mission corrected afterwards. The
            // other way round, the list from the answer could overwrite the correction.
            data.InitGuideMissionData(answer->guideline_mission);
            const std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(&answer->reward_info);
            data.OnGainedReward(&gains, false, false);
            MissionRewards::StoreWear(answer->reward_info, gains);
            auto claimed = data.guideMissionDataDic.find(missionId);
            if (claimed != data.guideMissionDataDic.end()) {
                // Marks the mission as claimed and no longer enabled, so SetData will not pick it
                // again and ClearCount can count it.
                claimed.value().rewarded_yn = "Y";
                claimed.value().is_enabled = 0;
            }
            const auto& stories = TableManager::Instance().guideStoryDataDic;
            const auto story = stories.find(missionId);
            // A mission with a story shows its rewards through the story popup, which receives the
            // gains. The plain reward popup is the other case, so the gains are not shown twice.
            if (story != stories.end()) {
                UIManager::Instance().AddPopup(eUIPopup::UIPopupGuideStory,
                                               Utils::ToParameter(story->second, gains), false);
            } else {
                ShowRewards(gains);
            }
            UIPopupGuideMission::RefreshGuideMarks();
            FirebaseLogManager::Instance().OnEventGuideMissionComplete(missionId, &gains);
        });
}

// Claims the final reward for the whole series. Unlike a mission claim, it closes the guide popup,
// since no further claim is left in it.
void GuideMissionSlot::OnClickGoalReward(int) {
    NetworkManager::Instance().RequestPostGuideMissionGoalReward([](const ParameterArray& results) {
        const auto* answer = UIParam::Get<RecvGuideMissionGoalRewardData>(results, 0);
        if (answer == nullptr) {
            return;
        }
        DataManager& data = DataManager::Instance();
        // An existing record just has its flag changed; if there is none, the record from the
        // answer is taken over. Either way the mark refresh below finds a record that reflects the
        // claim.
        if (data.guideMissionGoalRewardData) {
            data.guideMissionGoalRewardData->rewarded_yn = "Y";
        } else {
            data.guideMissionGoalRewardData = answer->guideline_mission_final_reward;
        }
        UIPopupGuideMission::RefreshGuideMarks();
        // The guide popup is found only while it is the current one, so it is closed before the
        // reward popup is put up.
        if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupGuideMission>()) {
            popup->OnClose();
        }
        const std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(&answer->reward_info);
        data.OnGainedReward(&gains, true, false);
        ShowRewards(gains);
    });
}

// ---- the popup ----

int UIPopupGuideMission::ClearCount() {
    int clearCnt = 0;
    for (const auto& [id, record] : DataManager::Instance().guideMissionDataDic) {
        const auto* row = Row(record.mission_id);
        // Without a table row there is no goal to compare with, so the record is logged and left
        // out of the total.
        if (row == nullptr) {
            engine::Log::Warning(kTag, "can not found mission id : " + std::to_string(record.mission_id));
            continue;
        }
        if (record.complete_cnt >= row->goal_cnt && record.rewarded_yn == "Y") {
            ++clearCnt;
        }
    }
    return clearCnt;
}

void UIPopupGuideMission::RefreshGuideMarks() {
    MissionSideMenu::UpdateNewMark(eSideMenuType::GuideMission);
    // The chapter page shows guide missions too, so it is refreshed when it is the current page;
    // on other pages only the side-menu mark changes.
    if (auto* chapter = UIManager::Instance().GetCurrentPageInstance<IChapterPage>()) {
        chapter->SetGuideMission();
    }
}

void UIPopupGuideMission::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    SetText(titleLabel, Text("guide_mission_title"));
    SetText(descLabel, Text("guide_mission_desc"));
    const TableManager& tables = TableManager::Instance();
    // Ends up as the last type 2 row in table order, or 0 if there is none. It serves below to
    // tell whether all sub missions are done.
    int lastSubId = 0;
    for (const auto& [id, row] : tables.guideMissionDataDic) {
        if (row.guideline_type == 2) {
            lastSubId = id;
        }
    }
    const DataManager& data = DataManager::Instance();
    const ServerGuideMissionData* main = nullptr;
    const ServerGuideMissionData* sub = nullptr;
    int mainGroup = 0;
    int subGroup = 0;
    // Picks the enabled mission of each kind; type 1 is the main one and any other type counts as
    // sub. If several of a kind are enabled, the last one wins. The pointers refer to the store
    // and are not kept by the popup.
    for (const auto& [id, record] : data.guideMissionDataDic) {
        if (record.is_enabled != 1) {
            continue;
        }
        const auto* row = Row(record.mission_id);
        const int group = row != nullptr ? row->guideline_group : 0;
        if (record.guideline_type == 1) {
            main = &record;
            mainGroup = group;
        } else {
            sub = &record;
            subGroup = group;
        }
    }
    GuideMissionSlot* mainSlot = mainMissionSlot.Get();
    if (mainSlot != nullptr) {
        if (main != nullptr) {
            mainSlot->SetData(GuideMissionSlot::eSlotType::mainMission, main, 0, false);
        } else {
            // With no main mission enabled, the series counts as finished. Its last mission is the
            // type 1 row without a successor, and passing true switches the slot to its closing
            // text.
            for (const auto& [id, row] : tables.guideMissionDataDic) {
                if (row.next_mission_id != 0 || row.guideline_type != 1) {
                    continue;
                }
                const auto stored = data.guideMissionDataDic.find(id);
                mainSlot->SetData(GuideMissionSlot::eSlotType::mainMission,
                                  stored != data.guideMissionDataDic.end() ? &stored->second : nullptr,
                                  0, true);
            }
        }
    }
    if (GuideMissionSlot* subSlot = subMissionlSlot.Get()) {
        // A sub mission of a later group than the main mission waits for it.
        if (sub == nullptr || (mainGroup != 0 && mainGroup < subGroup)) {
            const auto last = data.guideMissionDataDic.find(lastSubId);
            // A claimed last sub mission selects the closing text; otherwise the slot says that
            // the next one is still to come.
            const bool finished =
                last != data.guideMissionDataDic.end() && last->second.rewarded_yn == "Y";
            subSlot->SetData(GuideMissionSlot::eSlotType::subMission, nullptr, 0, finished);
        } else {
            subSlot->SetData(GuideMissionSlot::eSlotType::subMission, sub, 0, false);
        }
    }
    if (GuideMissionSlot* total = totalSlot.Get()) {
        total->SetData(GuideMissionSlot::eSlotType::totalProgress, nullptr, ClearCount(), false);
    }
}
