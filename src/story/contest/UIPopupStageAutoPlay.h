#pragma once
// The auto-play result popup, and the sequence that leads to it after a journey auto play: the
// level-up popup (with the personal offer it brings), the content-unlock notice, then this popup.
//
// Parameters: a journey, labyrinth-garden or event-journey stage: [stage record, clears, the
// whole auto-play reply, triple-crown wear rewards, item rewards, normal wear rewards] (the
// lists as std::vector<RewardInfo>); a club stage: [stage id, clears, the stage's point before,
// item rewards]. Built anew from them each time it opens, also from the popup history.

#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "story/contest/UIExpBar.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupStageAutoPlay : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel, stageNameLabel, autoRewardLabel, coinLabel, levelLabel,
        confirmLabel, bonusSoulLabel, lbBonusCoin, ExpLabel, lbLuckyday;
    engine::Ref<engine::GameObject> objBonusCoin, bonusSoulObj, objLuckyday, coinGroup;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIExpBar> ExpBar;
    ServerStageData serverStageData;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickRewardSlot(int index);

    // The temple force's coin bonus in percent, shown by this popup and the contest result.
    static int StageCoinMultiplyValue();
    // The bonus-soul line of a stage: the clears still needed for its next bonus soul and the
    // souls it gives; empty when the stage has no such row left.
    static std::string BonusSoulLine(int stageId, int bonusSoulCount);

    // The reward cells shown, in order.
    const std::vector<RewardInfo>& ShownRewards() const { return shown_; }

private:
    void SetStageLayout(const ParameterArray& param);
    void SetClubLayout(const ParameterArray& param);
    void SetTempleForceUI();
    void AddCells(const std::vector<RewardInfo>& rewards, bool tripleCrown);
    void FinishGrid();

    std::vector<RewardInfo> shown_;
};

// The sequence after a journey auto play. One at a time: the values are set together before it
// starts and overwritten by the next auto play.
class AutoPlayLevelUpProcess {
public:
    static inline int beforeLevel = 0;
    static inline int stageID = 0;
    static inline bool isLevelUp = false;
    static inline ParameterArray autoResultParam;

    static void LevelUpProcessInit(int stageId, int levelBefore, bool levelUp, ParameterArray autoResult);
    static void LevelUpProcess();
    static void CheckContentsOpen();
    static void ShowAutoPlayResultPopup();

    // The level-up time under "PS_LastLevelUpAt" and the level reached first, which the top
    // bar's personal offers read; the contest's level up writes it too.
    static void StoreLevelUpTime(int levelBefore);
    // The personal offer that a level up opens, recorded in the page's popup history (opened when
    // the popup above it closes); nothing when no offer opens at that level.
    static void RecordPersonalShop(int levelBefore);
};
