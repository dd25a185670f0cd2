#pragma once
// The accumulated-purchase event: sapphires bought during a season add up, and each step of the
// season's ladder is claimed once its total is reached.
//
// - UIPopupEventChargeInfo (eUIPopup 114): the season's title, total and time left, with a
//   carousel of the wear sets on offer; its confirm opens the ladder.
// - UIPopupEventCharge (eUIPopup 115): the ladder, one EventChargeSlot a step.
// Neither asks the server anything to show itself: the tables and the cached account suffice.
//
// Templates: "UI/Popup/UIPopupEventChargeInfo", "UI/Popup/UIPopupEventCharge" and their cells
// (events/EventChargeTemplates.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "events/EventChargeRules.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

// One page of the carousel: a figure dressed in a set.
class EventChargeInfoSlot : public engine::Component {
public:
    engine::Ref<UIMultiRoleCharacter> character;
    int setId = 0;

    void SetData(int setId);

    static constexpr const char* kTemplate = "UI/Components/EventChargeInfoSlot";
};

class UIPopupEventChargeInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle, lbSapphireTitle, lbSapphire, lbInfo, lbConfirm, lbCanReward,
        lbDate, lbSetName;
    engine::Ref<engine::Panel> carouselPanel;
    engine::Ref<engine::GameObject> centerHolder, indicatorGrid, arrowLeft, arrowRight;
    engine::Template indicatorPrefab, setPrefab;

    int event_id = 0;
    const TableManager::RechargeEventSeasonData* seasonData = nullptr;
    // What the date label's time left says (Utils::RemainTimeStep), none before it is set.
    std::optional<std::int64_t> shownDateStep_;
    std::vector<int> wearSetIdList;
    std::vector<engine::Ref<engine::GameObject>> indicatorArr;
    int horiIndex = 0;
    int imageSize = 300;

    // The carousel's glide towards its target x; the page it reaches is centred.
    struct Spring {
        float target = 0.0f;
        bool enabled = false;
    } spring;

    void SetData(const ParameterArray& param) override;
    void Update() override;
    void OnDestroying() override;

    void SetEventDate();
    void SetEventWearSet();
    void OnClickConfirm() override;
    void OnClickSapphire();
    void OnClickArrow(bool isRight);
    void OnClickLeft() { OnClickArrow(false); }
    void OnClickRight() { OnClickArrow(true); }
    void OnCenterCallBack(engine::GameObject* obj);

    static constexpr const char* kTick = "eventchargeinfo";
    static constexpr const char* kIndicatorTemplate = "UI/Components/EventChargeIndicator";

private:
    void ShowPage(int index);
};

// One step of the ladder.
class EventChargeSlotCellData : public ItemCellData {
public:
    TableManager::RechargeRewardData rewardData;
    int step = 0;
    int rewardState = 0;  // 0 short of the goal, 1 claimable, 2 claimed
};

class EventChargeSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbTitle, lbDesc, lbSetName;
    // The three state buttons, shown one at a time: short of the goal, claim, claimed.
    engine::Ref<engine::GameObject> stateButtons[3];
    engine::Ref<engine::Label> stateLabels[3];
    engine::Ref<engine::GameObject> setView, rewardViews[2];
    engine::Ref<engine::Texture> rewardIcons[2];
    engine::Ref<engine::Label> rewardCounts[2];
    engine::Ref<UIMultiRoleCharacter> setCharacter;
    std::shared_ptr<EventChargeSlotCellData> cellData;

    int Index() const override { return cellData ? cellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void SetState(int state);
    void SetData();
    void OnClickReward();
    void OnClickRewardSlot(int num);
    void OnClickRewardSlot1() { OnClickRewardSlot(1); }
    void OnClickRewardSlot2() { OnClickRewardSlot(2); }
    void OnClickSetSlot();

    static constexpr const char* kTemplate = "UI/Components/EventChargeSlot";

private:
    int drawnRowId_ = -1;
};

class UIPopupEventCharge : public UIPopup {
public:
    engine::Ref<engine::Label> lbDateTitle, lbDate, lbTitle, lbNotice, lbSapphireTitle, lbSapphire;
    engine::Ref<UIReuseGrid> reuseGrid;

    int event_id = 0;
    const TableManager::RechargeEventSeasonData* seasonData = nullptr;

    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void SetEventDate();
    // Records this popup with the list's present place in the page's popup history, so a detail
    // screen opened from a step comes back to the same place.
    void SaveScrollPosition();
    // The list's present vertical place.
    float ScrollPosition() const;

    static constexpr const char* kTick = "eventcharge";

private:
    void BuildSteps();
};
