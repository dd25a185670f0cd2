#pragma once
// The fashion-week event's set crafting: one themed wear set ("group") at a time on the
// character, one cell per wear with its owned count, the set's progress, the season's time left,
// the event item held, the set reward (claimed once, or previewed) and the event's packages.
// Tapping a wear opens its recipe (UIPopupSuperKDesign), which checks the materials and one
// summed coin cost, pays what the recipe consumes once the server made the wear, and shows it.
//
// Templates: "UI/Page/UISuperKDetail", "UI/Popup/UIPopupSuperKDesign",
// "UI/Popup/UIPopupSuperKEvent" (SuperKTemplates). Page parameters: [season id, group index
// (optional, 0)]; the craft popup's [its wear's recipe rows]; the package popup's [event type].

#include <vector>

#include <tsl/ordered_map.h>

#include "core/DateTime.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "tables/TableManager.h"
#include "ui/CraftMaterialCtrl.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

using SuperKRecipe = std::vector<AcademyTables::FashionWeekEventCraft>;

class UISuperKDetail : public UIPage, public IGetRouteSuperKDetailTarget {
public:
    static constexpr const char* kTick = "FashionWeekEventDuration";

    int seasonID = 0;
    int groupIndex = 0;
    int itemId = 0;
    DateTime endDate;
    // Group id to (target wear id to its recipe rows), both in the table's order.
    tsl::ordered_map<int, tsl::ordered_map<int, SuperKRecipe>> craftWearMatDic;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDuration;
    engine::Ref<engine::Label> lbHoldCnt;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Label> lbProgressCnt;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::GameObject> objLeftArrow;
    engine::Ref<engine::GameObject> objRightArrow;
    engine::Ref<engine::GameObject> objHoldReward;
    engine::Ref<engine::GameObject> objRewardNotice;
    engine::Ref<engine::GameObject> objDisableReward;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void Refresh() override;
    void GetRouteClick(int wearId) override;

    void GroupWearSetGrid(int index, bool reposition);
    void SetArrowState();
    void SetProgress();
    void RewardUISet();
    void SetCreaftItemCountUI();
    void TimeTick();
    void OnClickArrow(int direction);
    void OnClickLeft() { OnClickArrow(0); }
    void OnClickRight() { OnClickArrow(1); }
    void OnClickSlot(int index);
    void OnClickReward();
    void OnClickedRewardDiasbleBtn();
    void OnClickPackageShop();

private:
    int GroupId() const { return groupIndex + 1; }
    const tsl::ordered_map<int, SuperKRecipe>* Group() const;
    int FirstSetId() const;
    void SaveParam();
    void OpenRecipe(int wearId);
};

class UIPopupSuperKDesign : public UIPopup {
public:
    SuperKRecipe matList;
    engine::Ref<UIDesignCraftInfo> craftInfo;
    engine::Ref<CraftMaterialCtrl> materialCtrl;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbCraftBtn;
    engine::Ref<engine::GameObject> canMakeFx;
    engine::Ref<engine::GameObject> objMakeBtnDisable;
    engine::Ref<engine::GameObject> objFriendBonus;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    bool CheckCanMake() const;
    void OnClickCraft();
    void OnFinishedTween();

private:
    void OnCrafted(const ParameterArray& answer);
    int price_ = 0;
};

class UIPopupSuperKEvent : public UIPopup {
public:
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Label> lbTitle;

    void SetData(const ParameterArray& param) override;
};
