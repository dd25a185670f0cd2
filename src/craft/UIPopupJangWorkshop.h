#pragma once
// The workshop's job-start popup, opened with [design wear id] from the design hub's workshop
// tab: what the job spends (two items, a wear and its price), how it is likely to go (the success
// chance, the duration, the fail items) and up to three of each catalyst that raise the chance or
// cut the time or the price. The craft button starts the job in the first free slot; the server
// keeps the slot and decides the outcome, the client spends at once and keeps its own estimate of
// the end, with a local notification for it.
//
// Template: "UI/Popup/UIPopupJangWorkshop" (WorkshopTemplates).

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "craft/WorkshopRules.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CraftMaterialCtrl.h"
#include "ui/UICountController.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIFriendBonus.h"
#include "ui/UIPopup.h"

class UIJangWorkshopCatalyst : public engine::Component {
public:
    using eLimitType = WorkshopRules::eLimitType;

    int hasCount = 0;
    bool isSelected = false;
    std::function<void()> onChangedSelect;
    eLimitType limitType = eLimitType::none;

    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbHasCount;
    // The catalyst's own picture on its button, so the owned count reads as the item's.
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<UICountController> uiCount;

    int itemId() const { return itemId_; }
    int Count() const { return uiCount ? uiCount->count : 0; }

    void Init(int itemId, std::function<void()> onChanged, int optionLimitCount);
    void OnChangedCount(int value);
    void OnOutOfRangeCount();
    void OnClickedSlot();

private:
    int itemId_ = 0;
};

class UIPopupJangWorkshop : public UIPopup {
public:
    static constexpr int USE_LIMIT_COUNT = WorkshopRules::USE_LIMIT_COUNT;

    TableManager::JangWorkshop data;
    engine::Ref<engine::GameObject> craftBtnEfx;

    engine::Ref<UIDesignCraftInfo> uiInfo;
    engine::Ref<CraftMaterialCtrl> materialCtrl;
    std::array<engine::Ref<UIJangWorkshopCatalyst>, 3> uiCatalyst;  // probability, time, cost
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbMsg;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbPeriod;
    engine::Ref<engine::Label> lbProb;
    engine::Ref<engine::Label> lbFailItemCnt;
    engine::Ref<engine::Label> lbCraftBtn;
    engine::Ref<engine::Label> lbLuckyday;
    engine::Ref<engine::Texture> texCost;
    engine::Ref<engine::GameObject> objCraftDisable;
    engine::Ref<engine::GameObject> objCanMakeEfx;
    engine::Ref<engine::GameObject> objEfxAnchor;
    engine::Ref<UIFriendBonus> uiFriendBonus;
    engine::Ref<engine::GameObject> objLuckyday;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void RefreshMaterials();
    void RefreshCost();
    void RefreshCanMakeStatus();
    void SetFriendBonus();
    bool CanEnoughMaterial() const;
    int GetProb() const;
    int GetPeriod() const;
    int GetPrice() const;
    void OnClickedCraft();
    void OnFinishedTween();

private:
    // What a job sent takes from the player, fixed when it is sent: its answer may come after
    // the popup has closed (a tutorial closes it on a timer), and the server has charged the job
    // either way.
    struct StartedJob {
        int slotId = 0;
        int period = 0;
        int price = 0;
        std::vector<std::pair<int, int>> used;  // the catalysts' items and counts
        TableManager::JangWorkshop data;
        std::string wearName;
    };

    int CountOf(size_t cell) const;
    std::string WearName() const;
    void Play();
    static void ApplyStarted(const StartedJob& job);
    void OnStarted(const StartedJob& job);
};
