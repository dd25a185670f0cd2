#pragma once
// The roulette (eUIPopup 145): a wheel of the season's eleven rewards. The first spin of a
// counting period is free, the others cost 10 sapphires up to the advertisement counter's limit;
// the server picks the reward, the wheel speeds up, spins, eases down onto it and the reward is
// granted. Every spin counts towards the season's accumulated reward, taken once.
//
// The wheel's turn is kept on its two turning objects (RouletteTurn): the holder, which the
// motions turn, and the wheel inside it, set to the won slot's resting angle. The slots are
// placed round the centre from the sum, so they stay upright.
//
// Template: "UI/Popup/UIPopupEventRoulette" (events/RouletteTemplates.h).

#include <array>
#include <vector>

#include <boost/json/fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "events/RouletteWheel.h"
#include "player/RewardInfo.h"
#include "ui/UIBase.h"
#include "ui/UIPopup.h"

// A turning object's angle in degrees (the engine's transforms carry no rotation).
class RouletteTurn : public engine::Component {
public:
    float angle = 0.0f;
};

class RouletteSlot : public UIBase {
public:
    engine::Ref<engine::Texture> rewardIconTexture;
    engine::Ref<engine::Label> rewardCountLabel;

    void SetSlot(const RewardInfo& reward);
};

class UIPopupEventRoulette : public UIPopup {
public:
    static constexpr int SPIN_SAPPHIRE_COST = RouletteWheel::kSpinSapphireCost;
    static constexpr float kWheelRadius = 210.0f;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> rewardDescLable;
    engine::Ref<engine::Label> watchADBtnLabel;
    engine::Ref<engine::Label> rouletteDescLabel;
    std::array<engine::Ref<engine::Label>, 2> roleBtnLabel;
    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> costLabel;
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::GameObject> inactiveObj;
    engine::Ref<engine::GameObject> newMarkObj;
    engine::Ref<engine::GameObject> selectFxObj;
    engine::Ref<RouletteTurn> rouletteParentTr;
    engine::Ref<RouletteTurn> rouletteTr;
    std::array<engine::Ref<RouletteSlot>, RouletteWheel::kSlots> rewardSlotArr;

    int _watchCount = 0;
    int _watchCountMax = 0;
    std::vector<RewardInfo> rewardList;
    engine::RoutineHandle animCoroutine;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void Update() override;

    void SetSlotReward();
    void SetAccReward();
    void SetRewardButtonState();
    void SetRouletteCountLabel();
    void SetAccRewardCntLabel();
    int GetAdID() const;
    void OnClickSpin();
    void StartRoulette(bool useSapphire);
    void OnClickReward();

    engine::Routine RouletteIdel();
    engine::Routine SpinStart(int index);
    engine::Routine RouletteSpeedUP();
    engine::Routine RouletteSpin();
    engine::Routine RouletteSpeedDown();

    // The wheel's whole turn (holder and wheel), as the slots stand.
    float Turn() const;

private:
    void OnSpun(const boost::json::value& envelope, bool useSapphire);
    void PlaceSlots();
    void Restart(engine::Routine routine);
};
