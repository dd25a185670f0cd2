#pragma once
// The stamp tour (eUIPage 57), the club's seasonal event: three missions (hard, normal, easy)
// that members fulfil by giving away matching wears, each wear earning the mission's stamps; the
// club's stamps raise its step, every step has a reward and past the last one the stamps count
// toward a repeating reward. With it: the mission slots, the season ranking (eUIPopup 163), the
// reward list (162) with its rows, and last season's rank reward (the lobby's entry flow).
//
// Templates: "UI/Page/UIClubStamptour", "UI/Popup/UIPopupClubStamptourRank",
// "UI/Popup/UIPopupClubStamptourRewardList", "UI/Popup/UIPopupClubStamptourResult", rows
// "UI/Components/ClubStamptourRewardSlot" (club/ClubTemplates.h).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "player/state/club/ClubRecords.h"
#include "club/ClubTourRules.h"
#include "core/DateTime.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "core/IReuseCellData.h"
#include "ui/IStampTourGiftTarget.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ClubActivityTopRankSlot;

class ClubStampMissionSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objHard;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objEasy;
    engine::Ref<engine::Label> lbDifficulty;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbGive;
    engine::Ref<engine::ParticleSystem> stampFx;

    int missionId = 0;

    void SetSlot(int id);
    void OnClickAddButton(int id);
    void OnClickGive() { OnClickAddButton(missionId); }
    // The stamp flies from the slot to `target` in 0.5 s, waits 0.2 s, then `onEnd` runs.
    void StartAnim(int coinCount, engine::GameObject* target, std::function<void()> onEnd);

    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kRestSeconds = 0.2f;

private:
    engine::Routine CoStamp(engine::GameObject* target, std::function<void()> onEnd);
};

class UIClubStamptour : public UIPage, public IStampTourGiftTarget {
public:
    static constexpr const char* GIVE_MAKING_KEY = ClubTourRules::GIVE_MAKING_KEY;
    static constexpr const char* GIVE_GETROUTE_KEY = ClubTourRules::GIVE_GETROUTE_KEY;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbTime;
    engine::Ref<engine::Label> lbStepCaption;
    engine::Ref<engine::Label> lbStep;
    engine::Ref<engine::Label> lbExp;
    engine::Ref<engine::Slider> sliderStep;
    engine::Ref<engine::Texture> texReward;
    engine::Ref<engine::Label> lbRewardCount;
    std::array<engine::Ref<ClubStampMissionSlot>, 3> missionSlotArr;

    ServerStampTourData tourData;
    DateTime endTime;
    bool coinAnimDone = false;

    void OnAwake() override;
    // [RecvStampTourData]
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void TimeTick();
    void OnClickRank();
    void WearAddComplete(int missionId, int points, const ServerStampTourData& tour) override;
    void OnCoinAnimEnd();
    void RefreshStep();

private:
    engine::Routine CoCoinAnim();
};

class ClubStamptourRewardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rewardId = 0;
        bool isRankRewardSlot = false;
        bool isRepeatReward = false;
        int num = 0;  // a rank or a step level
    };

    engine::Ref<engine::GameObject> objRank;
    std::array<engine::Ref<engine::GameObject>, 5> rankMarks;  // 1st, 2nd, 3rd, top ten, other
    engine::Ref<engine::Label> lbRank;
    engine::Ref<engine::GameObject> objStep;
    engine::Ref<engine::Label> lbStep;
    engine::Ref<UIReuseGrid> rewardGrid;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UIPopupClubStamptourRank : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<UIReuseGrid> grid;
    engine::Ref<ClubActivityTopRankSlot> myRankSlot;
    int season = 0;

    // [RecvStampTourRankData, season id]
    void SetData(const ParameterArray& param) override;
    void OnClickRewardInfo();
};

class UIPopupClubStamptourRewardList : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbRankTab;
    engine::Ref<engine::Label> lbStepTab;
    engine::Ref<engine::GameObject> objRankTabOn;
    engine::Ref<engine::GameObject> objStepTabOn;
    engine::Ref<UIReuseGrid> grid;
    int season = 0;

    // [season id]
    void SetData(const ParameterArray& param) override;
    // 1 the rank rewards, 0 the step rewards.
    void OnClickTab(int tab);
    void OnClickRankTab() { OnClickTab(1); }
    void OnClickStepTab() { OnClickTab(0); }
};

class UIPopupClubStamptourResult : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbButton;
    std::array<engine::Ref<engine::GameObject>, 3> rankMarks;
    struct RewardPlace {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Label> lbName;
        engine::Ref<engine::Label> lbCount;
        engine::Ref<engine::Texture> texIcon;
    };
    std::array<RewardPlace, 4> rewardPlaces;

    void SetData(const ParameterArray& param) override;
    void OnClickReward();
};
