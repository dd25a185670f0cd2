#pragma once
// The gate to a stage: its name, opponent, crowns, heart cost, plays, rewards and rankings, with
// the start, auto-play, play-count charge and hint buttons. Starting a normal stage opens its front
// story; a club stage goes to the dress room directly.
//
// Parameters: [eChapterState, chapter id, stage id]. Recorded in the page's popup history, it is
// rebuilt from the current player data whenever a popup opened over it closes.
//
// Auto play: a positive count asks for that many clears, clamped to 1 .. GetAutoPlayCnt on a
// stage whose plays are limited, so the plays never go below 0; 0 asks for the largest count.
// A club stage plays one clear, or for 0 as many as the member's plays allow, at most 10.

#include <vector>

#include <boost/json/value.hpp>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "story/StoryTypes.h"
#include "tables/StoryTables.h"
#include "ui/UIPopup.h"

class StageInfoRankSlot;
class UIReuseGrid;

class UIPopupStageInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle, lbStageName, lbStageNameWithBrand, lbStageDesc,
        lbStagePlayCntLimit, lbStagePlay, lbReward, lbAutoPlay, lbPlayCost, lbMaxAutoPlayCnt,
        lbAutoPlayLockDesc, lbTopRankBtn, lbFriendRankBtn, lbClubStageProgress,
        lbClubStageProgressCnt, lbClubClearReward;
    // The dispatch button's word, over its three faces.
    engine::Ref<engine::Label> lbDispatchBtn;
    engine::Ref<engine::GameObject> npcImagePivotTr;
    engine::Ref<engine::Sprite> brandLogoSprite;
    engine::Ref<engine::GameObject> autoBtn, countObj, lockObject, hintButton, costObj,
        objBrandLogo, objStageInfo, objRankComponent, objClubStage, objTopRankBtnActive,
        objTopRankComponent, objFriendRankBtnActive, objFriendRankComponent, gradeParent,
        objDispatchBtn, objDispatchDo, objDispatchNow, objDispatchDone;
    // The rewards as compact wear cells, the rankings as StageInfoRankSlot lines.
    engine::Ref<UIReuseGrid> rewardReuseGrid, topRankingReuseGrid, friendRankingReuseGrid;
    // The player's own ranking line.
    engine::Ref<StageInfoRankSlot> myInfoRankSlot;
    // Filled across by the club stage's progress.
    engine::Ref<engine::Sprite> clubProgressSlider;
    static constexpr float kClubProgressWidth = 200.0f;

    int difficulty = 0;
    std::vector<StoryTables::StoryData> storyDataList;
    int autoCount = 0;
    ServerStageData serverStageData;
    eChapterState chapterState = eChapterState::Journey;
    int chapterID = 0;
    int stageID = 0;
    // The ranking lines shown, in order (the top or the friend list).
    std::vector<StageInfoRankSlotData> shownRanks;
    // The reward cells shown, in order; a wear of the three-crown ticket is marked.
    std::vector<RewardInfo> shownRewards;
    std::vector<bool> shownTripleCrown;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void StartStage();
    void OnClickAutoButton(int count);
    void OnClickCountCharge();
    void OnClickHintButton();
    void OnClickTopRank();
    void OnClickFriendRank();
    void OnClickRewardSlot(int index);
    void OnClickClearRewardInfo();
    void OnClickedDispatch();
    int GetAutoPlayCnt() const;
    // The club stage's crowns by its points against the stage row's thresholds.
    static int ClubStageCrowns(int stagePoint, int stageId);

    // Fills the top list as shown: re-ranked by score, the player's own entry put before the
    // first entry of its rank and the server's copy of it left out, at most 20 lines.
    static std::vector<StageInfoRankSlotData> BuildTopList(std::vector<StageInfoRankSlotData> top,
                                                           StageInfoRankSlotData& mine,
                                                           const std::string& myNickname);
    static constexpr size_t kMaxRankLines = 20;

private:
    void SetStageNpc();
    void SetUIObject();
    void SetAutoBtnState();
    void SetStagePlayCount();
    void SetStageCrown();
    void SetCrownUI(int crowns);
    void SetDispatchFace();
    void SetRankData(bool isFriendRank);
    void SetTopUserRankData();
    void SetFriendRankData();
    void FillRankGrid(const engine::Ref<UIReuseGrid>& grid);
    void SetStageReward();
    void SetNormalStageReward();
    void SetClubStageReward();
    void SetClubStageProgress();
    void AddRewardCells();
    void StartClubStage();
    // A club stage with no play left offers the club's play-count charge instead.
    void OpenClubPlayCountCharge();
    void OpenDispatch();
    void PutTutorialRewardFirst();
    void SetStoryData();
    void StartNormalStage();
    void NormalStageAutoPlay(int count);
    void ClubStageAutoPlay(int count);
    // Stores the club auto play's answer and shows its result; it needs nothing of the popup,
    // which the result popup replaces.
    static void ClubStageAutoPlayCallBack(int stageId, int count, const ParameterArray& results);
    void RequestStageAutoCallBack(const ParameterArray& results);
    // After the auto play's records are stored: the new wears, then the level-up sequence and the
    // result popup.
    void AutoPlayBonusSoul(const boost::json::value* msg, std::vector<RewardInfo>& items);
    void AutoPlayResult(const boost::json::value* msg, const boost::json::value* envelope, int levelBefore,
                        int coinBefore);
    bool IsLimitedStage() const;
    const StoryTables::ChapterData* Chapter() const;
};
