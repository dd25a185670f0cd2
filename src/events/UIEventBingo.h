#pragma once
// The bingo page (eUIPage 22): a 5 by 5 board whose picks, paid with the board's exchange item,
// ask the server to open one cell of its choosing. A completed row, column or diagonal plays its
// line effect; the twelfth line plays the all-complete effect and the player then chooses one
// all-complete reward (UIPopupBingoSelectReward). The page keeps no state beyond the drawn board:
// it reads the cached bingo state and writes the server's answers back into it.
//
// A pick holds the top bar's touch block from the request to its reward popup, whatever the
// answer: an error, an answer without a reward, or one the page cannot place all release it.
//
// Template: "UI/Page/UIEventBingo", cells "UI/Components/BingoSlot" (events/EventTemplates.h);
// the effects "Fx/Fx_bingo", "Fx/Fx_Bingo_Trail_*" and "Fx/Fx_Bingo_Close".

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/particle_system.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "events/BingoBoard.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"

class UIEventBingo;

// One cell: a closed face with its number and an open face with its reward.
class BingoSlot : public UIBase {
public:
    static constexpr float kIconWidth = 200.0f;

    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> bingoNumLabel;
    engine::Ref<engine::GameObject> fxPickObj;
    engine::Ref<engine::GameObject> frontObj;
    engine::Ref<engine::GameObject> backObj;
    engine::Ref<engine::Animator> slotAnim;
    int rewardID = 0;

    void SetIndex(int num);
    void SetRewardData(int id);
    void SetRewardInfo();
    void PickSlot(bool fxOn);
    void SlotReset();
    void SlotReady();
    void SlotStart();
    void SlotComplete();
    bool IsOpen() const;
};

// Takes the events of the page's clips "start" and "reset".
class BingoAnimationHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Ref<UIEventBingo> bingo;

    void OnStartAnimationStart();
    void OnStartAnimationPlay();
    void OnResetAnimationEnd();
    void OnAnimationEvent(std::string_view function) override;
};

class UIEventBingo : public UIPage {
public:
    static constexpr int kEventId = 1;

    engine::Ref<engine::Label> m_Title;
    engine::Ref<engine::Label> m_PickButton;
    engine::Ref<engine::Label> m_PickButtonWealthCount;
    engine::Ref<engine::Label> m_ResetButton;
    engine::Ref<engine::Label> rewardInfoBtnLabel;
    engine::Ref<engine::Label> haveRewardBtnLabel;
    engine::Ref<engine::Label> resetInfoLabel;
    engine::Ref<engine::Label> m_ExchangeTicketCount;
    engine::Ref<engine::GameObject> m_NextRewardReceivedIcon;
    engine::Ref<engine::GameObject> m_AllClearRewardReceivedIcon;
    engine::Ref<engine::GameObject> bingoPickBtnObj;
    engine::Ref<engine::GameObject> bingoCompleteBtnObj;
    engine::Ref<engine::GameObject> haveRewardBtnObj;
    std::array<engine::Ref<BingoSlot>, BingoBoard::kCells> bingoSlotArr;
    std::array<engine::Ref<engine::GameObject>, BingoBoard::kLines> m_ClearLintGo;

    // The effects' pivots, and what LoadFx keeps of the effects made under them.
    engine::Ref<engine::GameObject> horiLineCompPivot;
    engine::Ref<engine::GameObject> verLineCompPivot;
    engine::Ref<engine::GameObject> leftDiaLineCompPivot;
    engine::Ref<engine::GameObject> rightDiaLineCompPivot;
    engine::Ref<engine::GameObject> allCompletePivot;
    engine::Ref<engine::ParticleSystem> horiLineCompFx;
    engine::Ref<engine::ParticleSystem> verLineCompFx;
    engine::Ref<engine::ParticleSystem> leftDiaLineCompFx;
    engine::Ref<engine::ParticleSystem> rightDiaLineCompFx;
    engine::Ref<engine::ParticleSystem> allCompleteFx;
    engine::Ref<engine::Animator> horiLineCompAnim;
    engine::Ref<engine::Animator> verLineCompAnim;
    engine::Ref<engine::Animator> rightDiaCompAnim;     // of leftDiaLineCompFx
    engine::Ref<engine::Animator> leftDiaLineCompAnim;  // of rightDiaLineCompFx
    engine::Ref<engine::Animator> anim;

    BingoBoard::Cells collectNum{};
    BingoBoard::Lines completeLine{};
    int currentClearLine = 0;
    int currentEventID = kEventId;
    std::optional<TableManager::BingoDetailData> bingoeventinfo;
    int roop = 0;
    int add = 1;
    int startIndex = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;

    void LoadFx();
    void ResetBingoSlot();
    void RefreshCollectNum();
    BingoBoard::Lines GetCompleteLine() const;
    int GetCompleteLineCount() const;
    void SetCompleteLine();
    void SetBingoInfo();
    void SetButtonState();
    void OnClickOnePick();
    void RequestBingoGetRewardCallBack(const boost::json::value& answer);
    void GetReward(const boost::json::value& loaddata);
    void OnClickRewardInfo();
    void OnClickReset();
    void RequestBingoResetCallBack();
    void OnResetAnimEnd();
    void SlotReady();
    void StartSlotAnim();

    engine::Routine CoSlotAnim();
    engine::Routine CoSlotCompleteAnim(int line);
    engine::Routine CoSoltAnimWait(std::vector<RewardInfo> rewardList, bool isLineComplete,
                                   bool isAllComplete);
    engine::Routine CoAllCompleteAnimWait(std::vector<RewardInfo> rewardList);

private:
    void PlayLineEffect(int line);
    void RedrawHeld();
    static void TouchBlock(bool on);
};
