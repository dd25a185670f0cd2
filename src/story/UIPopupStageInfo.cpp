/*
 * Fills and drives the popup for one stage of a journey, garden, event or club chapter. SetData
 * takes the chapter kind and the ids, copies the player's held record into serverStageData, and
 * only then runs the steps that draw the popup from that copy. Club stages branch off in most
 * steps, because their points and plays come from the club's record and the club member. The
 * start, automatic clear and dispatch buttons test their conditions before they open a page or
 * send a request. The answer to an automatic clear first updates the stage record and the account,
 * then the rewards are worked out as differences from the owned counts.
 */
#include "story/UIPopupStageInfo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "story/ClubStageAnswer.h"
#include "story/JourneyRules.h"
#include "story/StageInfoRankSlot.h"
#include "story/StoryUI.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageCountCharge.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"
#include "ui/CommonWearCompactCellData.h"

namespace {

// PutTutorialRewardFirst pairs these numbers: while tutorial 19 runs, item 12001 leads the reward
// list, and while tutorial 23 runs, item 2002002 does.
constexpr int kRewardTutorial19 = 19;
constexpr int kRewardTutorial23 = 23;
constexpr int kTutorial19Item = 12001;
constexpr int kTutorial23Item = 2002002;

// A wear reward's owned-record id: an unsigned 64-bit number; 0 when absent or not a number.
std::uint64_t RecordId(const boost::json::object& entry) {
    const boost::json::value* value = entry.if_contains("id");
    if (value == nullptr) {
        return 0;
    }
    // Boost.JSON parses a whole number as int64 when it fits and as uint64 only when it is larger,
    // so both kinds must be accepted. With the first test alone, an ordinary id such as 42 would
    // come out as 0.
    if (value->is_uint64()) {
        return value->as_uint64();
    }
    return value->is_int64() && value->as_int64() > 0 ? static_cast<std::uint64_t>(value->as_int64()) : 0;
}


using storyui::Show;
using storyui::SetText;

constexpr const char* kTag = "UIPopupStageInfo";
// Compared with a chapter's difficulty. A journey stage of this difficulty has limited plays, and
// its automatic clears also raise bonus_soul_cnt.
constexpr int kHard = 2;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

// Reads stage_point, which decides the crowns and whether automatic clear is open; the progress
// bar reads another field, point. A stage without a held record counts as 0 points, which
// SetAutoBtnState takes as not yet played.
int ClubStagePoint(int stageId) {
    const boost::json::object* record = clubstage::HeldStage(stageId);
    return record != nullptr ? storyui::Number(*record, "stage_point") : 0;
}

}  // namespace

// Returns a pointer into the table, or null when chapterID has no row. Callers must test it; the
// heart cost, for one, is taken as 0 without a row.
const StoryTables::ChapterData* UIPopupStageInfo::Chapter() const {
    const auto found = Tables().chapterDataDic.find(chapterID);
    return found != Tables().chapterDataDic.end() ? &found->second : nullptr;
}

// Every chapter kind except the journey is limited, and in the journey only the hard difficulty
// is. The answer depends on chapterState and difficulty, so it holds only after SetData has set
// them.
bool UIPopupStageInfo::IsLimitedStage() const {
    return chapterState != eChapterState::Journey || difficulty == kHard;
}

void UIPopupStageInfo::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTopRankBtn, Text("common_game_ranking"));
    SetText(lbFriendRankBtn, Text("common_friend_ranking"));
    SetText(lbAutoPlay, Text("txt_auto_clear"));
    SetText(lbAutoPlayLockDesc, Text("stage_auto_des"));
    SetText(lbClubClearReward, Text("common_rewardlist"));
    SetText(lbStagePlay, Text("common_start"));
    SetText(lbDispatchBtn, Text("contentname_UIDispatch"));
    // Stays hidden until SetUIObject meets a club stage and shows it.
    Show(objClubStage, false);
}

void UIPopupStageInfo::SetData(const ParameterArray& param) {
    // The parameters are positional: chapter kind, chapter id, stage id. One that is absent falls
    // back to Journey or 0.
    chapterState = UIParam::GetOr<eChapterState>(param, 0, eChapterState::Journey);
    chapterID = UIParam::GetOr<int>(param, 1, 0);
    stageID = UIParam::GetOr<int>(param, 2, 0);
    if (chapterState != eChapterState::ClubJourney) {
        const StoryTables::ChapterData* chapter = Chapter();
        difficulty = chapter != nullptr ? chapter->difficulty : 0;
        const auto& chapters = Data().serverJourneyData.userChapterDataDic;
        const auto record = chapters.find(chapterID);
        // Starts from a blank record, so a stage the player has no record of shows zero stars and
        // plays and not those of the stage shown before. The id is filled in because
        // StartNormalStage hands this whole record to the story page.
        serverStageData = ServerStageData{};
        serverStageData.stage_id = stageID;
        if (record != chapters.end()) {
            const auto held = record->second.stageDataDic.find(stageID);
            if (held != record->second.stageDataDic.end()) {
                serverStageData = held->second;
            }
        }
    }
    // These steps read difficulty and serverStageData, so they must come after the loading above.
    SetStageNpc();
    SetUIObject();
    SetAutoBtnState();
    SetStagePlayCount();
    SetStageCrown();
    SetRankData(false);
    SetStageReward();
    UIManager::IngameEvent().Emit(
        eEvtType::OpenPopup, Utils::ToIngameEvtParameter(std::string("48"), std::to_string(stageID)));
}

void UIPopupStageInfo::SetStageNpc() {
    if (!npcImagePivotTr) {
        return;
    }
    const auto chara = Tables().stageCharaDataDic.find(stageID);
    // A stage without a character row gives 0, and the return below covers that case. This is why
    // chara can be read again further down without another test.
    const int npcId = chara != Tables().stageCharaDataDic.end() ? chara->second.character_image : 0;
    const auto npc = Tables().npcDataDic.find(npcId);
    if (npcId == 0 || npc == Tables().npcDataDic.end()) {
        return;
    }
    const StoryTables::ChapterData* chapter = Chapter();
    // A common figure is loaded with chapter type and number 0, any other with those of its
    // chapter. A missing chapter row also falls back to 0 and 0.
    const bool common = npc->second.common != 0;
    const engine::Template figure = ResourceManager::Instance().LoadAssetBundleCharacterObj(
        common || !chapter ? 0 : chapter->chapter_type, common || !chapter ? 0 : chapter->chapter_num,
        npc->second.character_prefab);
    engine::GameObject* copy = figure.Instantiate(npcImagePivotTr.Get());
    if (copy == nullptr) {
        return;
    }
    copy->GetTransform().localScale = {1.0f, 1.0f};
    engine::GameObject* emotions = copy->FindChild("Emotion");
    // The Emotion node may sit directly under the figure or one level deeper, under its first
    // child, so both places are searched.
    if (emotions == nullptr && copy->ChildCount() > 0) {
        emotions = copy->Child(0)->FindChild("Emotion");
    }
    if (emotions == nullptr) {
        engine::Log::Error(kTag, "Emotion Not Found!!!!!!");
        return;
    }
    const int emotion = chara->second.character_emotion;
    // Emotions are numbered from 1 while children are numbered from 0: emotion 2 turns on child 1
    // and turns off the rest. Emotion 0 leaves the prefab's own state as it is.
    if (emotion != 0) {
        for (size_t i = 0; i < emotions->ChildCount(); ++i) {
            emotions->Child(i)->SetActive(static_cast<int>(i) + 1 == emotion);
        }
    }
    // Shifts the figure up or down until its first emotion stands at the pivot's height; x stays.
    // With the pivot at 5, the face at 8 and the figure at 2, the figure moves to 2 + (5 - 8) =
    // -1. The positions are read after the scale is set, since scaling changes where the face is.
    if (emotions->ChildCount() > 0) {
        const engine::Vec2 pivot = npcImagePivotTr->WorldPosition();
        const engine::Vec2 face = emotions->Child(0)->WorldPosition();
        const engine::Vec2 at = copy->WorldPosition();
        copy->SetWorldPosition({at.x, at.y + (pivot.y - face.y)});
    }
}

void UIPopupStageInfo::SetUIObject() {
    const bool club = chapterState == eChapterState::ClubJourney;
    switch (chapterState) {
        case eChapterState::Journey:
            // Difficulty 1 has no play limit to show and no dispatch. On the others, dispatch also
            // needs at least one star from an earlier clear.
            Show(countObj, difficulty != 1);
            Show(objStageInfo, false);
            Show(objRankComponent, true);
            Show(objDispatchBtn, difficulty != 1 && serverStageData.best_clear_star > 0);
            if (difficulty != 1 && serverStageData.best_clear_star > 0) {
                SetDispatchFace();
            }
            break;
        // Both kinds show a description in place of the ranking, which matches the early return in
        // SetRankData. Only the play count differs, since club plays belong to the member and not
        // to the stage.
        case eChapterState::LabyrinthGarden:
        case eChapterState::ClubJourney:
            Show(countObj, !club);
            Show(objStageInfo, true);
            SetText(lbStageDesc, Text("stage_des_" + std::to_string(stageID)));
            Show(objRankComponent, false);
            Show(objDispatchBtn, false);
            break;
        case eChapterState::EventJourney:
            Show(countObj, true);
            Show(objStageInfo, false);
            Show(objRankComponent, true);
            Show(objDispatchBtn, false);
            break;
    }
    SetText(lbTitle, Text("txt_stage"));
    SetText(lbReward, Text("common_reward2"));
    // A club stage has no hint, heart cost or brand and takes its name from the text table, so it
    // returns before the chapter and brand lookups below.
    if (club) {
        Show(hintButton, false);
        Show(costObj, false);
        Show(objClubStage, true);
        SetText(lbStageName, Text("stage_name_" + std::to_string(stageID)));
        Show(objBrandLogo, false);
        if (lbStageNameWithBrand) {
            lbStageNameWithBrand->Owner()->SetActive(false);
        }
        SetClubStageProgress();
        return;
    }
    const StoryTables::ChapterData* chapter = Chapter();
    SetText(lbPlayCost, std::to_string(chapter != nullptr ? chapter->require_heart : 0));
    const std::string name = Tables().GetStringStageName(stageID);
    SetText(lbStageName, name);
    SetText(lbStageNameWithBrand, name);
    const auto stage = Tables().stageDataDic.find(stageID);
    // Brand 0 means no brand. Both name labels receive the same text, and this value decides which
    // one is visible: the one with the brand logo or the plain one.
    const int brand = stage != Tables().stageDataDic.end() ? stage->second.brand_id : 0;
    const bool branded = brand != 0;
    if (branded && brandLogoSprite) {
        const auto logo = Tables().clientBrandDataDic.find(brand);
        if (logo != Tables().clientBrandDataDic.end()) {
            brandLogoSprite->SetSpriteName(logo->second.logo_prefab);
        }
    }
    Show(objBrandLogo, branded);
    if (lbStageNameWithBrand) {
        lbStageNameWithBrand->Owner()->SetActive(branded);
    }
    if (lbStageName) {
        lbStageName->Owner()->SetActive(!branded);
    }
}

// Hands the player's hearts, the price of one clear and the plays left to the shared rule. The
// result may be below 1, so the callers raise it to 1 where they need a count to show or to
// request.
int UIPopupStageInfo::GetAutoPlayCnt() const {
    const StoryTables::ChapterData* chapter = Chapter();
    return JourneyRules::AutoPlayCount(Data().m_cMyInfo->heart,
                                       chapter != nullptr ? chapter->require_heart : 0,
                                       IsLimitedStage(), serverStageData.play_cnt);
}

void UIPopupStageInfo::SetAutoBtnState() {
    if (chapterState == eChapterState::ClubJourney) {
        SetText(lbAutoPlayLockDesc, Text("club_stage_auto_lock"));
        // Club stages open automatic clear on any points at all, not on stars.
        const bool played = ClubStagePoint(stageID) != 0;
        Show(autoBtn, played);
        Show(lockObject, !played);
        const auto& member = Data().serverUserClubMember;
        const int plays = member ? member->stage_play_cnt : 0;
        // Shows at least 1 and at most 10: 0 plays give 1, 7 give 7 and 25 give 10.
        SetText(lbMaxAutoPlayCnt, std::to_string(plays == 0 ? 1 : std::min(plays, 10)));
        return;
    }
    // Needs two stars or more; a one-star clear keeps the lock.
    const bool open = serverStageData.best_clear_star > 1;
    Show(autoBtn, open);
    Show(lockObject, !open);
    if (open) {
        SetText(lbMaxAutoPlayCnt, std::to_string(std::max(GetAutoPlayCnt(), 1)));
    }
}

void UIPopupStageInfo::SetStagePlayCount() {
    if (chapterState == eChapterState::ClubJourney) {
        return;
    }
    // The allowance table is keyed by the enum's value plus one, and OnClickCountCharge builds the
    // same key. Reordering eChapterState would make both read another kind's allowance.
    const int key = static_cast<int>(chapterState) + 1;
    const auto allowance = Tables().stagePlayCountDataDic.find(key);
    SetText(lbStagePlayCntLimit,
            Text("stage_play_count") + " : " + std::to_string(serverStageData.play_cnt) + "/" +
                std::to_string(allowance != Tables().stagePlayCountDataDic.end()
                                   ? allowance->second.play_cnt
                                   : 0));
}

int UIPopupStageInfo::ClubStageCrowns(int stagePoint, int stageId) {
    const auto row = Tables().clubStageDataDic.find(stageId);
    if (row == Tables().clubStageDataDic.end()) {
        return 0;
    }
    // Tested from the highest threshold down, so the first match is the best grade. With
    // thresholds of 100, 200 and 300, 250 points fail the 300 and pass the 200, giving 2 crowns.
    // The order of the tests relies on the thresholds rising with the stars.
    return stagePoint >= row->second.star3_point   ? 3
           : stagePoint >= row->second.star2_point ? 2
           : stagePoint >= row->second.star1_point ? 1
                                                   : 0;
}

void UIPopupStageInfo::SetStageCrown() {
    SetCrownUI(chapterState == eChapterState::ClubJourney ? ClubStageCrowns(ClubStagePoint(stageID), stageID)
                                                          : serverStageData.best_clear_star);
}

void UIPopupStageInfo::SetCrownUI(int crowns) {
    if (!gradeParent) {
        return;
    }
    // Lights the first children up to the count: 2 crowns light children 0 and 1, and 0 crowns
    // turn all of them off.
    for (size_t i = 0; i < gradeParent->ChildCount(); ++i) {
        gradeParent->Child(i)->SetActive(static_cast<int>(i) < crowns);
    }
}

// A slot knows its state and its vehicle, and the vehicle knows the stage, so the match goes from
// slot to vehicle to stage. The first running or finished slot whose vehicle is out for this stage
// decides the face; without one the face stays Empty.
void UIPopupStageInfo::SetDispatchFace() {
    using State = ServerDispatchSlot::eState;
    State face = State::Empty;
    const auto& vehicles = Data().serverDispatchVehicleDic;
    for (const auto& [number, slot] : Data().serverDispatchSlotDic) {
        const State state = slot.CalcState();
        if (state != State::Processing && state != State::Complete) {
            continue;
        }
        const auto vehicle = vehicles.find(slot.vehicle_id);
        if (vehicle == vehicles.end()) {
            engine::Log::Warning(kTag, "can not found vehicle : " + std::to_string(slot.vehicle_id));
            continue;
        }
        if (vehicle->second.on_dispatch != 0 && vehicle->second.stage_id == stageID) {
            face = state;
            break;
        }
    }
    // Exactly one of the three objects is shown. OnClickedDispatch later reads the dispatch state
    // back from which of them is active, so this is more than decoration.
    Show(objDispatchNow, face == State::Processing);
    Show(objDispatchDone, face == State::Complete);
    Show(objDispatchDo, face != State::Processing && face != State::Complete);
}

void UIPopupStageInfo::SetClubStageProgress() {
    const boost::json::object* record = clubstage::HeldStage(stageID);
    const auto row = Tables().clubStageDataDic.find(stageID);
    const int clearPoint = row != Tables().clubStageDataDic.end() ? row->second.clear_point : 0;
    // The shown points stop at the clear points; the club's record keeps what the server sent.
    const int point = std::min(record != nullptr ? storyui::Number(*record, "point") : 0, clearPoint);
    SetText(lbClubStageProgressCnt, Utils::CreateStringBuilderStrFormat("{0}/{1}", {point, clearPoint}));
    // Without a table row clearPoint is 0, and the test avoids dividing by it. As the points are
    // capped at clearPoint, the fraction does not pass 1 and the bar stays within its full width.
    const float fraction = clearPoint > 0 ? static_cast<float>(point) / static_cast<float>(clearPoint) : 0.0f;
    if (engine::Sprite* slider = clubProgressSlider.Get()) {
        slider->SetSize({kClubProgressWidth * fraction, slider->Size().y});
    }
    // Rounded down so that 100% does not appear before the goal is reached: 199 of 200 points is
    // 99.5% and shows as 99%.
    SetText(lbClubStageProgress, std::to_string(static_cast<int>(std::floor(fraction * 100.0f))) + "%");
}

// Returns the lines to show, with the player's own entry in its place, and also writes the
// player's rank into mine. The caller needs both results, which is why mine is taken by reference.
std::vector<StageInfoRankSlotData> UIPopupStageInfo::BuildTopList(
    std::vector<StageInfoRankSlotData> top, StageInfoRankSlotData& mine,
    const std::string& myNickname) {
    // The loops below compare neighbouring scores and read the ranks, so the ranking has to run
    // first.
    JourneyRules::RankByScore(top);
    for (size_t i = 0; i < top.size(); ++i) {
        // Only the first entry of each run of equal scores is compared. If the player's score
        // matches one, the player shares its rank; if none matches, mine keeps the rank it came
        // with.
        const bool startsRank = i == 0 || top[i].score != top[i - 1].score;
        if (startsRank && top[i].score == mine.score) {
            mine.rank = top[i].rank;
            break;
        }
    }
    std::vector<StageInfoRankSlotData> shown;
    bool mineAdded = false;
    for (const StageInfoRankSlotData& entry : top) {
        if (shown.size() >= kMaxRankLines) {
            break;
        }
        // The player's line goes in front of the first entry with the same rank. With ranks 1, 2,
        // 2 and the player at 2, it becomes the second line, ahead of the others who tie. The line
        // limit is tested again after it, because two lines can be added in one pass.
        if (!mineAdded && entry.rank == mine.rank) {
            shown.push_back(mine);
            mineAdded = true;
            if (shown.size() >= kMaxRankLines) {
                break;
            }
        }
        // The player may also be in the server's list; that entry is left out so the player is not
        // listed twice.
        if (entry.nickName != myNickname) {
            shown.push_back(entry);
        }
    }
    return shown;
}

void UIPopupStageInfo::SetRankData(bool isFriendRank) {
    // These kinds have no ranking component to fill; SetUIObject hides it for them.
    if (chapterState == eChapterState::LabyrinthGarden ||
        chapterState == eChapterState::ClubJourney) {
        return;
    }
    Show(objTopRankBtnActive, !isFriendRank);
    Show(objTopRankComponent, !isFriendRank);
    Show(objFriendRankBtnActive, isFriendRank);
    Show(objFriendRankComponent, isFriendRank);
    if (isFriendRank) {
        SetFriendRankData();
    } else {
        SetTopUserRankData();
    }
}

void UIPopupStageInfo::SetTopUserRankData() {
    // A copy, because BuildTopList changes its rank. The slot for the player's own rank is filled
    // from it afterwards, so it agrees with the list.
    StageInfoRankSlotData mine = serverStageData.myRankData;
    shownRanks = BuildTopList(serverStageData.topRankDataList, mine, Data().m_cMyInfo->nickname);
    if (StageInfoRankSlot* own = myInfoRankSlot.Get()) {
        auto cell = std::make_shared<StageInfoRankSlotCellData>();
        cell->entry = mine;
        own->slotData.reset();
        own->UpdateData(cell);
    }
    FillRankGrid(topRankingReuseGrid);
}

void UIPopupStageInfo::SetFriendRankData() {
    // Friends are shown in the order and with the ranks they were held with; the player's line is
    // not worked in as in the top list. Both tabs share shownRanks, so it holds the lines of the
    // tab filled last.
    shownRanks = serverStageData.friendRankDataList;
    FillRankGrid(friendRankingReuseGrid);
}

void UIPopupStageInfo::FillRankGrid(const engine::Ref<UIReuseGrid>& grid) {
    UIReuseGrid* list = grid.Get();
    if (list == nullptr) {
        return;
    }
    list->ClearItem(false);
    for (const StageInfoRankSlotData& entry : shownRanks) {
        auto cell = std::make_shared<StageInfoRankSlotCellData>();
        cell->entry = entry;
        list->AddItem(cell, false);
    }
    list->UpdateAllCellData(true);
}

void UIPopupStageInfo::SetStageReward() {
    // shownRewards and shownTripleCrown run in parallel: entry i of one belongs to entry i of the
    // other. Whatever adds, removes or moves a reward must do the same to both, or the crown mark
    // lands on another reward.
    shownRewards.clear();
    shownTripleCrown.clear();
    if (chapterState == eChapterState::ClubJourney) {
        SetClubStageReward();
    } else {
        SetNormalStageReward();
    }
    AddRewardCells();
}

void UIPopupStageInfo::SetNormalStageReward() {
    // Count is the number the player already owns, not what the stage gives; a coin reward further
    // down is different and carries the amount given.
    const auto add = [this](eRewardType type, int id, bool tripleCrown) {
        RewardInfo reward;
        reward.rewardType = type;
        reward.Id = id;
        reward.Count = Data().GetUserItemCount(
            type == eRewardType::Wear ? eUserItemType::wear : eUserItemType::item, id);
        shownRewards.push_back(reward);
        shownTripleCrown.push_back(tripleCrown);
    };
    const auto stage = Tables().stageDataDic.find(stageID);
    const auto reward = stage != Tables().stageDataDic.end()
                            ? Tables().rewardDataDic.find(stage->second.reward_id)
                            : Tables().rewardDataDic.end();
    if (reward != Tables().rewardDataDic.end()) {
        const auto& wears = Tables().wearTicketDataGroupByTicketID();
        // Wears for three stars come first and carry the crown mark, then the ordinary ones.
        // Ticket 0 means there is none. Wears are not checked against each other, so one that is
        // in both tickets appears once with the mark and once without it.
        for (const auto& [ticket, marked] : {std::pair{reward->second.star3_wear_ticket, true},
                                             std::pair{reward->second.wear_ticket, false}}) {
            const auto group = ticket != 0 ? wears.find(ticket) : wears.end();
            if (group != wears.end()) {
                for (int wearId : group->second) {
                    add(eRewardType::Wear, wearId, marked);
                }
            }
        }
        const auto& items = Tables().itemTicketDataGroupByTicketID();
        // Compares the type as well as the id, because a wear already in the list may have the
        // same number as an item.
        const auto listed = [this](int id) {
            return std::any_of(shownRewards.begin(), shownRewards.end(), [id](const RewardInfo& r) {
                return r.rewardType == eRewardType::Item && r.Id == id;
            });
        };
        if (const auto group = reward->second.item_ticket != 0
                                   ? items.find(reward->second.item_ticket)
                                   : items.end();
            group != items.end()) {
            for (const auto& row : group->second) {
                if (row.item_id != 0 && !listed(row.item_id)) {
                    add(eRewardType::Item, row.item_id, false);
                }
            }
        }
        // The single item is added after the ticket's items and skipped if the ticket already
        // listed it.
        if (reward->second.item_id != 0 && !listed(reward->second.item_id)) {
            add(eRewardType::Item, reward->second.item_id, false);
        }
        // Kept beyond the listed cells: a stage that gives only coins would show no reward.
        if (reward->second.coin > 0) {
            RewardInfo coin;
            coin.rewardType = eRewardType::Coin;
            coin.Id = reward->second.coin;
            coin.Count = reward->second.coin;
            shownRewards.push_back(coin);
            shownTripleCrown.push_back(false);
        }
    }
    if (chapterState == eChapterState::Journey) {
        // Only the first event of this type that is in season adds its item, and only to journey
        // stages.
        for (const auto& [id, row] : Tables().eventJourneyDataDic) {
            if (row.event_type == 2 && row.isPlaySeason()) {
                add(eRewardType::Item, row.item_id, false);
                break;
            }
        }
    }
    // Must run last. It looks for the tutorial's item in the finished list, so an item added after
    // it could appear twice.
    PutTutorialRewardFirst();
}

void UIPopupStageInfo::SetClubStageReward() {
    const auto row = Tables().clubStageRewardDataDic.find(stageID);
    // Without a row the list stays empty, and SetStageReward still goes on to clear the grid.
    if (row == Tables().clubStageRewardDataDic.end()) {
        engine::Log::Warning(kTag, "클럽 스테이지 보상 데이터 없음");
        return;
    }
    const auto& items = Tables().itemTicketDataGroupByTicketID();
    for (int ticket : {row->second.item_1_ticket, row->second.item_2_ticket}) {
        const auto group = ticket != 0 ? items.find(ticket) : items.end();
        if (group == items.end()) {
            continue;
        }
        for (const auto& entry : group->second) {
            const int id = entry.item_id;
            // This list holds nothing but items, so comparing ids is enough. If the first ticket
            // gives 5 and 6 and the second gives 6 and 7, the result is 5, 6, 7.
            if (id == 0 || std::any_of(shownRewards.begin(), shownRewards.end(),
                                       [id](const RewardInfo& r) { return r.Id == id; })) {
                continue;
            }
            RewardInfo reward;
            reward.rewardType = eRewardType::Item;
            reward.Id = id;
            reward.Count = Data().GetUserItemCount(eUserItemType::item, id);
            shownRewards.push_back(reward);
            shownTripleCrown.push_back(false);
        }
    }
}

void UIPopupStageInfo::AddRewardCells() {
    UIReuseGrid* grid = rewardReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // The click action lives on in the cell after this function returns, so it holds a Ref and
    // tests it before calling back.
    engine::Ref<UIPopupStageInfo> self(this);
    for (size_t i = 0; i < shownRewards.size(); ++i) {
        const RewardInfo& shown = shownRewards[i];
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::stage;
        cell->rewardType = shown.rewardType;
        cell->id = shown.Id;
        cell->count = shown.Count;
        cell->isTripleCrown = i < shownTripleCrown.size() && shownTripleCrown[i];
        cell->isFirstTripleCrown = false;
        // Cells are added in the order of shownRewards, so the clicked index can be used directly
        // to find the reward in OnClickRewardSlot.
        cell->slotClickAction = [self](int index) {
            if (self) {
                self->OnClickRewardSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// The tutorials that point at a stage's reward want it first: moved there, never listed twice.
void UIPopupStageInfo::PutTutorialRewardFirst() {
    const TutorialGate& tutorials = TutorialGate::Get();
    if (!tutorials.IsTutorialPlaying()) {
        return;
    }
    const int playing = tutorials.CurrentTutorialId();
    const int item = playing == kRewardTutorial19 ? kTutorial19Item
                     : playing == kRewardTutorial23 ? kTutorial23Item
                                                    : 0;
    // Any other tutorial leaves the list in its normal order.
    if (item == 0) {
        return;
    }
    const auto found = std::find_if(shownRewards.begin(), shownRewards.end(),
                                    [item](const RewardInfo& reward) {
                                        return reward.rewardType == eRewardType::Item && reward.Id == item;
                                    });
    if (found != shownRewards.end()) {
        // The index is taken before the erase, which invalidates the iterator, and is then used to
        // remove the matching crown mark.
        const auto at = static_cast<size_t>(found - shownRewards.begin());
        shownRewards.erase(found);
        if (at < shownTripleCrown.size()) {
            shownTripleCrown.erase(shownTripleCrown.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    // Inserted at the front of both lists whether or not the item was found. [A, 12001, B] becomes
    // [12001, A, B], and a list without the item gains it. It carries no crown mark.
    shownTripleCrown.insert(shownTripleCrown.begin(), false);
    RewardInfo first;
    first.rewardType = eRewardType::Item;
    first.Id = item;
    first.Count = Data().GetUserItemCount(eUserItemType::item, item);
    shownRewards.insert(shownRewards.begin(), first);
}

void UIPopupStageInfo::OnClickRewardSlot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= shownRewards.size()) {
        return;
    }
    const RewardInfo& reward = shownRewards[static_cast<size_t>(index)];
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                   Utils::ToParameter(reward.Id, reward.rewardType, reward.Count));
}

void UIPopupStageInfo::OnClickTopRank() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetRankData(false);
}

void UIPopupStageInfo::OnClickFriendRank() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetRankData(true);
}

void UIPopupStageInfo::SetStoryData() {
    storyDataList.clear();
    for (const auto& [id, row] : Tables().storyDataDic) {
        if (row.stage_id != stageID) {
            continue;
        }
        // Works on a copy so that the table's row keeps its text key. In the copy,
        // script_language_id holds the translated text itself and no longer a key.
        StoryTables::StoryData copy = row;
        std::string text = Text(row.script_language_id);
        // Turns each line break into the two characters backslash and n. The text grows by one
        // each time, and the search goes on from at + 2, just past the replacement.
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.replace(at, 1, "\\n");
        }
        copy.script_language_id = text;
        storyDataList.push_back(std::move(copy));
    }
}

void UIPopupStageInfo::OnClickHintButton() {
    engine::Log::Debug(kTag, "OnClickHintBtn");
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (chapterState == eChapterState::ClubJourney) {
        return;
    }
    SetStoryData();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupHint,
                                   Utils::ToParameter(0, 0, storyDataList, stageID), true);
}

void UIPopupStageInfo::OnClickCountCharge() {
    if (chapterState == eChapterState::ClubJourney) {
        engine::Log::Warning(kTag, "wrong chapter state : ClubJourney");
        return;
    }
    const auto allowance = Tables().stagePlayCountDataDic.find(static_cast<int>(chapterState) + 1);
    const int full =
        allowance != Tables().stagePlayCountDataDic.end() ? allowance->second.play_cnt : 0;
    // Plays can be bought only while some have been used. Without an allowance row full is 0, so
    // the toast appears and nothing is sold.
    if (serverStageData.play_cnt >= full) {
        UIManager::Instance().SetToastPopup(Text("txt_countmax"));
        return;
    }
    using State = UIPopupStageCountCharge::ePopupState;
    // The club was turned away above, so what is left after the journey and the garden is the
    // event journey.
    const State state = chapterState == eChapterState::Journey         ? State::normalJourney
                        : chapterState == eChapterState::LabyrinthGarden ? State::jangsJourney
                                                                         : State::eventJourney;
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupStageCountCharge,
        Utils::ToParameter(UIPopupStageCountCharge::PopupData{state, stageID, 0}), false);
}

void UIPopupStageInfo::StartStage() {
    if (chapterState == eChapterState::ClubJourney) {
        StartClubStage();
        return;
    }
    StartNormalStage();
}

void UIPopupStageInfo::StartClubStage() {
    const auto& member = Data().serverUserClubMember;
    // Club plays belong to the member and are shared by the club's stages, so the test does not
    // look at this stage's own record. No hearts are checked on this path.
    if (!member || member->stage_play_cnt < 1) {
        OpenClubPlayCountCharge();
        return;
    }
    UIManager::Instance().AddUIBaseInfo(
        UIBaseInfo::Make(eUIPage::UIDressRoom),
        Utils::ToParameter(eUIPage::UIClubMain, lbStageName ? lbStageName->Text() : std::string(), stageID));
}

void UIPopupStageInfo::OnClickClearRewardInfo() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubCompleteRewardInfo, Utils::ToParameter(stageID));
}

void UIPopupStageInfo::OnClickedDispatch() {
    const TutorialGate& tutorials = TutorialGate::Get();
    constexpr int kDispatchTutorial = 27;
    // Any one of three conditions lets the player through: the preceding tutorials are cleared,
    // the dispatch tutorial is completed, or it is running right now. The toast appears only when
    // all three fail.
    if (!tutorials.IsClearPrecedingTutorialBeforeJourney() && !tutorials.IsCompleted(kDispatchTutorial) &&
        !(tutorials.IsTutorialPlaying() && tutorials.CurrentTutorialId() == kDispatchTutorial)) {
        UIManager::Instance().SetToastPopup(Text("contents_limit_txt_dispatch"));
        return;
    }
    if (objDispatchNow && objDispatchNow->ActiveSelf()) {
        UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("dispatch_progress_notice"), [] {
            IContentsMove::Get().MoveContents(eMoveContents::Dispatch);
        });
        return;
    }
    // Read before the request, because the answer comes later, when the popup and its objects may
    // be gone. The finished case then needs nothing from the popup, while the other one tests self
    // first.
    const bool done = objDispatchDone && objDispatchDone->ActiveSelf();
    engine::Ref<UIPopupStageInfo> self(this);
    NetworkManager::Instance().RequestGetDispatch([self, done](const ParameterArray&) {
        if (done) {
            constexpr int kDispatchSlots = 1;
            UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(kDispatchSlots));
        } else if (self) {
            self->OpenDispatch();
        }
    });
}

void UIPopupStageInfo::OpenDispatch() {
    const auto& slots = Data().serverDispatchSlotDic;
    // With no slots at all none_of is true as well, so that case also ends in the toast.
    if (std::none_of(slots.begin(), slots.end(), [](const auto& entry) {
            return entry.second.CalcState() == ServerDispatchSlot::eState::Empty;
        })) {
        UIManager::Instance().SetToastPopup(Text("dispatch_slot_full"));
        return;
    }
    // Finds the smallest seat count among the idle vehicles. 0 stands for none found yet, so the
    // first vehicle sets the value directly; taking the minimum with 0 would keep it at 0 for
    // good.
    int smallest = 0;
    for (const auto& [id, vehicle] : Data().serverDispatchVehicleDic) {
        if (vehicle.on_dispatch != 0) {
            continue;
        }
        const auto row = Tables().dispatchVehicleDic.find(id);
        if (row == Tables().dispatchVehicleDic.end()) {
            engine::Log::Warning(kTag, "can not found vehicle id : " + std::to_string(id));
            continue;
        }
        smallest = smallest == 0 ? row->second.max_slot_cnt : std::min(smallest, row->second.max_slot_cnt);
    }
    // A set, so that idle teammates of the same name_group count once. Groups 3, 3 and 5 give two
    // usable teammates, which is too few if the smallest idle vehicle takes three.
    std::set<int> groups;
    for (const auto& [id, teammate] : Data().serverDispatchTeamMateDic) {
        if (teammate.on_dispatch != 0) {
            continue;
        }
        const auto row = Tables().dispatchTeammateDic.find(id);
        if (row == Tables().dispatchTeammateDic.end()) {
            engine::Log::Warning(kTag, "can not found teammate id : " + std::to_string(id));
            continue;
        }
        groups.insert(row->second.name_group);
    }
    if (smallest == 0 || static_cast<int>(groups.size()) < smallest) {
        UIManager::Instance().SetToastPopup(Text("dispatch_none_car_teammate"));
        return;
    }
    // The second parameter tells whether the stage was cleared with all three stars.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchItemSelect,
                                   Utils::ToParameter(stageID, serverStageData.best_clear_star == 3));
}

void UIPopupStageInfo::StartNormalStage() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Plays are tested before hearts, so a player short of both is offered the play charge first.
    if (IsLimitedStage() && serverStageData.play_cnt < 1) {
        OnClickCountCharge();
        return;
    }
    const auto stage = Tables().stageDataDic.find(stageID);
    const auto chapter = stage != Tables().stageDataDic.end()
                             ? Tables().chapterDataDic.find(stage->second.chapter_id)
                             : Tables().chapterDataDic.end();
    // The price is found through the stage's own chapter_id and not through chapterID; a missing
    // stage or chapter row makes it 0.
    const int hearts = chapter != Tables().chapterDataDic.end() ? chapter->second.require_heart : 0;
    if (!UIManager::Instance().CheckWealth(eWealthType::heart, hearts)) {
        return;
    }
    const UIChapter* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    if (map == nullptr) {
        return;
    }
    // The story page is told which page to treat as its caller, taken from the map now open.
    // Garden stages belong to the journey page. Without a chapter map, or with one of another
    // kind, the stage does not start.
    eUIPage caller = eUIPage::UIJourney;
    switch (map->chapterState) {
        case eChapterState::Journey:
        case eChapterState::LabyrinthGarden: caller = eUIPage::UIJourney; break;
        case eChapterState::EventJourney: caller = eUIPage::UIEventJourney; break;
        default: return;
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIStory),
                                        Utils::ToParameter(caller, serverStageData, false));
}

void UIPopupStageInfo::OnClickAutoButton(int count) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (chapterState == eChapterState::ClubJourney) {
        ClubStageAutoPlay(count);
        return;
    }
    NormalStageAutoPlay(count);
}

void UIPopupStageInfo::NormalStageAutoPlay(int count) {
    // A count below 1 asks for the largest possible number of clears. Only this request needs a
    // VIP level; a fixed count skips the test.
    const bool largest = count < 1;
    if (largest) {
        const StoryTables::ChapterData* chapter = Chapter();
        // Picks the row with the VIP requirement: 1 for the journey's difficulty 1, 2 for its
        // other difficulties, 3 for the garden and 4 for the event journey. A missing row asks for
        // level 0.
        const int kind = chapterState == eChapterState::Journey
                             ? (chapter != nullptr && chapter->difficulty == 1 ? 1 : 2)
                         : chapterState == eChapterState::LabyrinthGarden ? 3
                                                                          : 4;
        const auto row = Tables().stageAutoPlayDataDic.find(kind);
        const int required = row != Tables().stageAutoPlayDataDic.end() ? row->second.min_vip_rank : 0;
        if (Data().serverVipData.level < required) {
            UIManager::Instance().SetToastPopup(
                Utils::CreateStringBuilderStrFormat(Text("txt_viplevel_buff_lock"), {required}));
            return;
        }
        count = GetAutoPlayCnt();
    }
    if (IsLimitedStage() && serverStageData.play_cnt < 1) {
        OnClickCountCharge();
        return;
    }
    // A limited stage never asks for more clears than it has plays: the count stays within
    // 1 .. the largest count, and the plays left never go below 0.
    if (IsLimitedStage() && !largest) {
        count = std::clamp(count, 1, std::max(GetAutoPlayCnt(), 1));
    }
    // Kept in a member because the answer's handler subtracts it from the plays. When the hearts
    // do not cover even one clear, the count is still 1, so the check below is made against the
    // price of one clear.
    autoCount = std::max(count, 1);
    const StoryTables::ChapterData* chapter = Chapter();
    const int hearts = autoCount * (chapter != nullptr ? chapter->require_heart : 0);
    if (!UIManager::Instance().CheckWealth(eWealthType::heart, hearts)) {
        return;
    }
    engine::Ref<UIPopupStageInfo> self(this);
    NetworkManager::Instance().RequestStageAuto(stageID, autoCount,
                                                [self](const ParameterArray& results) {
                                                    if (self) {
                                                        self->RequestStageAutoCallBack(results);
                                                    }
                                                });
}

void UIPopupStageInfo::RequestStageAutoCallBack(const ParameterArray& results) {
    // Taken before the answer overwrites the account. The level-up step and the analytics event
    // compare these values with the new ones.
    const int levelBefore = Data().m_cMyInfo->level;
    const int coinBefore = Data().m_cMyInfo->coin;
    const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
    // Both pointers may be null when the answer has no object or no msg. Each step below tests
    // them, so the plays are still counted down and the result is still shown.
    const boost::json::value* msg =
        envelope != nullptr && envelope->is_object() ? envelope->as_object().if_contains("msg")
                                                     : nullptr;
    auto& chapters = Data().serverJourneyData.userChapterDataDic;
    auto chapter = chapters.find(chapterID);
    if (chapter != chapters.end()) {
        ServerStageData& record = chapter.value().stageDataDic[stageID];
        // Stages without a play limit pass through here too; with 0 plays and 5 clears the bare
        // difference would be -5, so it is held at 0.
        record.play_cnt = std::max(record.play_cnt - autoCount, 0);
        if (difficulty == kHard) {
            record.bonus_soul_cnt += autoCount;
        }
        // Refreshes the popup's copy, which AutoPlayResult passes on to the result popup.
        serverStageData = record;
    }
    if (msg != nullptr && msg->is_object()) {
        if (const boost::json::value* user = msg->as_object().if_contains("user");
            user != nullptr && user->is_object()) {
            PlayerData& account = *Data().m_cMyInfo;
            // A field that is missing or not an integer keeps the account's present value.
            const auto number = [user](const char* key, int fallback) {
                const boost::json::value* value = user->as_object().if_contains(key);
                return value != nullptr && value->is_int64() ? static_cast<int>(value->as_int64())
                                                             : fallback;
            };
            account.SetHeart(number("heart", account.heart));
            account.SetCoin(number("coin", account.coin));
            account.current_exp = number("current_exp", account.current_exp);
            account.target_exp = number("target_exp", account.target_exp);
            account.total_exp = number("total_exp", account.total_exp);
            account.heart_remain_time = number("heart_remain_time", account.heart_remain_time);
            // Uses the heart_remain_time set on the line above, so the two must stay in this
            // order.
            account.heart_refill_time =
                TimeManager::Instance().presentServerTime().AddSeconds(account.heart_remain_time);
            account.SetLevel(number("level", account.level));
            GameManager& game = GameManager::Instance();
            // Called after the level is set and before maxHeartCount is read below.
            DataManager::Instance().MaxHeartCountUpdate();
            if (account.heart < game.maxHeartCount) {
                // The time left for the next heart plus one full interval for each further missing
                // heart. With 27 of 30 hearts, 100 seconds left and an interval of 300, it is 100
                // + 300 * 2 = 700 seconds. A full account sends no time at all.
                const int seconds = account.heart_remain_time +
                                    game.heartRemainTime * (game.maxHeartCount - account.heart - 1);
                PlayerData::HeartsFullIn().Emit(static_cast<float>(seconds));
            } else {
                PlayerData::HeartsFullIn().Emit(std::nullopt);
            }
        }
    }
    if (auto* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>()) {
        map->EventExchangeItemRefresh();
        if (map->chapterState == eChapterState::Journey) {
            Data().m_cMyInfo->last_stage_difficulty = difficulty;
            Data().serverJourneyData.lastChapterData.chapter_id = chapterID;
        }
    }
    if (envelope != nullptr) {
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*envelope));
    }
    // Comes last, since it reads the new level and coins from the account and the renewed stage
    // record.
    AutoPlayResult(msg, envelope, levelBefore, coinBefore);
}

// The bonus soul's new owned count, unless the item rewards already named that item.
void UIPopupStageInfo::AutoPlayBonusSoul(const boost::json::value* msg, std::vector<RewardInfo>& items) {
    const boost::json::value* soul =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains("bonus_soul") : nullptr;
    if (soul == nullptr || !soul->is_object()) {
        return;
    }
    const int itemId = storyui::Number(soul->as_object(), "item_id");
    // The item rewards have already been applied when this runs, so a soul item among them must
    // not be counted a second time.
    if (std::any_of(items.begin(), items.end(), [itemId](const RewardInfo& item) {
            return item.rewardType == eRewardType::Item && item.Id == itemId;
        })) {
        return;
    }
    // cnt is the new total, so the gain is the difference: 15 sent against 12 owned gives 3. It
    // has to be worked out before the owned number is changed on the next line.
    const int gained = storyui::Number(soul->as_object(), "cnt") - Data().GetHaveItemCount(itemId);
    Data().ChangeNormalItemNum(itemId, gained);
    items.emplace_back(eRewardType::Item, gained, itemId, false);
}

void UIPopupStageInfo::AutoPlayResult(const boost::json::value* msg, const boost::json::value* envelope,
                                      int levelBefore, int coinBefore) {
    // The wears and items the clears brought, as the result popup lists them; new wears are
    // shown first in the reward popup, and every later step runs from the popup before it.
    std::vector<RewardInfo> tripleCrown, items, normal, shown;
    const boost::json::object* reward = nullptr;
    if (msg != nullptr && msg->is_object()) {
        const boost::json::value* value = msg->as_object().if_contains("reward");
        reward = value != nullptr && value->is_object() ? &value->as_object() : nullptr;
    }
    // Reads one list of wears into a result list and also collects the new ones in shown. A
    // missing list adds nothing.
    const auto wears = [&](const char* key, std::vector<RewardInfo>& into) {
        const boost::json::value* list = reward != nullptr ? reward->if_contains(key) : nullptr;
        if (list == nullptr || !list->is_array()) {
            return;
        }
        for (const boost::json::value& entry : list->as_array()) {
            if (!entry.is_object()) {
                continue;
            }
            const int wearId = storyui::Number(entry.as_object(), "wear_id");
            // The server sends the total after the clears, so the gain is that total minus the
            // count still held: 4 sent against 3 held gives 1.
            RewardInfo info(eRewardType::Wear, storyui::Number(entry.as_object(), "cnt") - Data().GetHaveWearCount(wearId),
                            wearId, false);
            info.sortId = RecordId(entry.as_object());
            // Both flags must be read before RefreshWearItem stores the record, as a stored wear
            // would no longer look new.
            info.isNew = !Data().IsHaveUserItem(eUserItemType::wear, wearId);
            info.isNewCollectionWear = Data().CheckNewCollectionWear(wearId);
            // A wear that is new both to the account and to the collection is not stored here;
            // every other one is stored at once, so a later entry for the same wear is measured
            // against the updated count.
            if (!(info.isNew && info.isNewCollectionWear)) {
                ServerWearData record;
                record.wear_id = wearId;
                record.cnt = storyui::Number(entry.as_object(), "cnt");
                record.id = info.sortId;
                Data().RefreshWearItem(record);
            }
            if (info.isNew) {
                shown.push_back(info);
            }
            into.push_back(info);
        }
    };
    wears("star3_wear_reward", tripleCrown);
    if (const boost::json::value* list = reward != nullptr ? reward->if_contains("item_reward") : nullptr;
        list != nullptr && list->is_array()) {
        for (const boost::json::value& entry : list->as_array()) {
            if (entry.is_object()) {
                const int itemId = storyui::Number(entry.as_object(), "item_id");
                const int gained = storyui::Number(entry.as_object(), "cnt") - Data().GetHaveItemCount(itemId);
                Data().ChangeNormalItemNum(itemId, gained);
                items.emplace_back(eRewardType::Item, gained, itemId, false);
            }
        }
    }
    wears("normal_wear_reward", normal);
    // Runs after the item loop, because it checks that list to see whether the soul item was
    // already handled.
    AutoPlayBonusSoul(msg, items);
    const int levelNow = Data().m_cMyInfo->level;
    const bool levelUp = levelBefore != levelNow;
    // Hands over everything the later steps need before either path below starts them. Without a
    // level-up the old level is passed as 0, and without an answer an empty JSON value takes the
    // envelope's place.
    AutoPlayLevelUpProcess::LevelUpProcessInit(
        stageID, levelUp ? levelBefore : 0, levelUp,
        Utils::ToParameter(serverStageData, autoCount, envelope != nullptr ? *envelope : boost::json::value(),
                           tripleCrown, items, normal));
    // With nothing new to show, the steps start at once. Otherwise they start from the reward
    // popup's callback, and that popup gets a shared copy because the local list ends with this
    // function.
    if (shown.empty()) {
        AutoPlayLevelUpProcess::LevelUpProcess();
    } else {
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(shown), "",
                                                   [] { AutoPlayLevelUpProcess::LevelUpProcess(); });
    }
    // The coin figure is the change against the amount taken before the answer was applied. The
    // three lists are passed as pointers to local vectors, which are valid only until this
    // function returns.
    FirebaseLogManager::Instance().OnJourneyAutoPlay(stageID, autoCount, levelBefore, levelNow,
                                                     Data().m_cMyInfo->coin - coinBefore, &tripleCrown,
                                                     &normal, &items);
}
