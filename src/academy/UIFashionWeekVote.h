#pragma once
// The fashion week's vote page (eUIPage 6): two entries side by side, each character in its
// entry's look; a tap on one votes for it, shows the pick and slides in the next pair the answer
// carried. Votes spend charges that refill on DataManager's tick, and fill a gift gauge of ten
// steps whose box is claimed here. The entries' looks are put on the characters directly, so the
// player's working look is never touched.
//
// Template: "UI/Page/UIFashionWeekVote" (AcademyTemplates).

#include <array>
#include <string>

#include <boost/json/value.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "player/ServerFashionWeekData.h"
#include "ui/ContestWidgets.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

class UIMultiRoleCharacter;
class NationalFlagTexture;
class AppellactionSlotCmp;
class CharacterPanelSwap;

class UIFashionWeekVote : public UIPage {
public:
    static constexpr int VOTE_REWARD_NEED_COUNT = 10;

    // One side of the pair.
    struct Side {
        engine::Ref<UIMultiRoleCharacter> character;
        engine::Ref<engine::Label> lbNickname;
        engine::Ref<engine::Label> lbVoteCount;
        engine::Ref<NationalFlagTexture> flag;
        engine::Ref<AppellactionSlotCmp> title;
        engine::Ref<engine::GameObject> objAddPoint;
        engine::Ref<engine::Label> lbAddPoint;
        engine::Ref<engine::Widget> voteButton;
        engine::Ref<engine::Label> lbVoteButton;
    };

    ServerFashionWeekData* fashionWeekData = nullptr;
    int nVoteChargeMax = 30;
    int nCurrCharge = 0;
    std::string userID_L;
    std::string userID_R;
    boost::json::value nextModelDataArr;
    bool isVote = true;

    std::array<Side, 2> sides;  // left, right
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbTopic;
    engine::Ref<engine::Label> lbChargeTitle;
    engine::Ref<engine::Label> lbCharge;
    engine::Ref<engine::GameObject> objRefill;
    engine::Ref<engine::Label> lbRefill;
    engine::Ref<engine::GameObject> objVoteActive;
    engine::Ref<engine::GameObject> objVoteInactive;
    engine::Ref<engine::Label> lbGaugeTitle;
    engine::Ref<engine::Label> lbGauge;
    engine::Ref<engine::Slider> gaugeBar;
    engine::Ref<engine::GameObject> objClaimReady;
    engine::Ref<engine::GameObject> objClaimIdle;
    std::array<engine::Ref<engine::GameObject>, 2> voteColliders;
    engine::Ref<UICurtainBackground> curtainBackground;
    // The pair's animator: "UserOut" as a pair leaves, "UserIn" as the next one comes.
    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterPanelSwap> panelSwap;
    // The alternative pick animation's player objects (left, right), each with its "Pick" mark.
    std::array<engine::Ref<engine::GameObject>, 2> players;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnClickCharacter_L();
    void OnClickCharacter_R();
    void OnClickVoteCoinReward();
    // The refill tick reached the page: the charges and the countdown are redrawn.
    void FashionWeekTickTime();
    void SetVoteCount();
    void SetGauge();
    // The alternative pick animation of the template; runs once at a time.
    void Vote(int index);

    // The vote weight of a level: its correction value plus one; a level without a row weighs 1.
    static int VoteWeight(int level);

private:
    void ShowEntry(int index, const boost::json::value& entry);
    void SendVote(const std::string& taker, const std::string& other);
    void OnVoted(const ParameterArray& reply, const std::string& taker);
    void ShowPick(bool right);
    void SpotLight(UICurtainBackground::eSpotLightState state);
    engine::Routine PairChange();
    engine::Routine PickAnimation(int index);

    engine::RoutineHandle pairChange_;
    engine::Connection tick_;
};
