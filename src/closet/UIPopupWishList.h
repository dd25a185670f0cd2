#pragma once
// The wish-list popup (popup 122, "UIPopupWishlist"). In its wish-list mode: five slots, opened
// one after another free from their level or earlier for sapphires, each pinning one wear set;
// the selected slot's set on a model, its wears with the owned counts, and what is still missing
// to make the wears the player lacks. In its event mode: the running craft event's target wears,
// its timer, progress and reward.
// Parameters: [0] eType, [1] slot index to select (int, from 0), [2] the wear ids put on the model
// (std::unordered_set<int>; absent or empty: all the set's wears).

#include <optional>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "closet/WishListMaterials.h"
#include "closet/eWishListType.h"
#include "core/eWearType.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIMultiRoleCharacter;
class UIPopupWishList;

// One slot widget: slot index i stands for slot number i + 1.
class WishListSetSlot : public engine::Component {
public:
    int slotIdx = 0;
    bool _isSelected = false;
    bool _isActive = false;
    bool _isNextInactiveSlot = false;

    engine::Ref<engine::GameObject> objSlotInfo;
    engine::Ref<UIMultiRoleCharacter> uiModel;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objComplete;
    engine::Ref<engine::GameObject> objNonSelected;
    engine::Ref<engine::GameObject> objInactice;
    engine::Ref<engine::Label> lbInactice;
    engine::Ref<engine::GameObject> objInactivePlus;
    engine::Ref<engine::GameObject> objSelected;

    void Init(int idx);
    void Refresh();
    void SetNextSlot();
    void SetSelectState(bool selected);
    void OnClickedSlot();

private:
    void OpenSlot(int level, int slotNumber, bool isFree, int price, bool inAppSapphire);
};

class UIPopupWishList : public UIPopup {
public:
    using eType = eWishListType;
    using MaterialInfo = ::MaterialInfo;
    using WearSet = std::unordered_set<int>;

    static constexpr int SLOT_MAX = 5;

    // ---- state ----
    eType _type = eType::wishList;
    engine::Ref<WishListSetSlot> _selectedSlot;
    tsl::ordered_map<eWearType, int> _wearSetDic;
    int _eventSeason = 0;
    engine::RoutineHandle _updateMissionTime;

    // ---- widgets ----
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objWishListTop;
    engine::Ref<engine::GameObject> objEventCraftTop;
    std::vector<engine::Ref<WishListSetSlot>> setSlots;
    engine::Ref<engine::GameObject> objSetFrame;
    engine::Ref<engine::GameObject> objNoneFrame;
    engine::Ref<engine::Label> lbNoneMsg;
    engine::Ref<engine::Label> lbSelectSetBtn;
    engine::Ref<engine::Label> lbRecommendSetBtn;
    engine::Ref<engine::GameObject> objRemoveSetBtn;
    engine::Ref<engine::GameObject> objChangeSetBtn;
    engine::Ref<engine::GameObject> objGoToCollection;
    engine::Ref<engine::GameObject> uiNewNotice;
    engine::Ref<engine::GameObject> objSetName;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::GameObject> objHelpBtn;
    engine::Ref<UIMultiRoleCharacter> uiModel;
    engine::Ref<engine::GameObject> trReuseWearParent;
    engine::Ref<UIReuseGrid> reuseWears;
    // The material area.
    engine::Ref<engine::GameObject> objEnoughMaterialFrame;
    engine::Ref<engine::Label> lbEnoughMaterial;
    engine::Ref<engine::GameObject> objLackMaterialFrame;
    engine::Ref<engine::Label> lbLackMaterial;
    engine::Ref<UIReuseGrid> reuseMaterial;
    // The mission area of the event mode.
    engine::Ref<engine::GameObject> objMissionFrame;
    engine::Ref<engine::Label> lbMissionTitle;
    engine::Ref<engine::Label> lbMissionProgress;
    engine::Ref<engine::Slider> slMissionProgress;
    engine::Ref<engine::Label> lbMissionDesc;
    engine::Ref<engine::Label> lbTimer;
    engine::Ref<engine::Sprite> sprRewardIcon;
    engine::Ref<engine::GameObject> objMissionProgressBtn;
    engine::Ref<engine::Label> lbMissionProgressBtn;
    engine::Ref<engine::GameObject> objMissionReceiveBtn;
    engine::Ref<engine::Label> lbMissionReceiveBtn;
    engine::Ref<engine::GameObject> objMissionFinishBtn;
    engine::Ref<engine::Label> lbMissionFinishBtn;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnSelectedSlot(int idx, const std::optional<WearSet>& wears);
    void OnOpenedSlot(int idx);
    void RefreshWearFrame(const std::optional<WearSet>& wears);
    // The wear ids of the wear cells put on the model.
    WearSet GetSelectedSlot() const;

    // ---- handlers ----
    void OnClickedSelectSet();
    void OnClickedSetChange() { OnClickedSelectSet(); }
    void OnClickedRecommendSet();
    void OnClickedSetRemove();
    void OnClickedGoToCollection();
    void OnClickedSetWearSlot(int idx);
    void OnClickedSetWearSlotShortCut(int idx);

    // ---- materials ----
    void RefreshMaterialFrame();
    void OnClickedMaterialSlot(int idx);

    // ---- the craft event ----
    void RefreshMissionFrame();
    engine::Routine UpdateMissionTime();
    void OnClickedShowMissionReward();
    void OnClickedReceiveMissionReward();

    // The set pinned on the selected slot, 0 for none.
    int SelectedSetId() const;
    int SelectedIndex() const;

private:
    // [type, selected slot index, wears on the model]: how the popup comes back as it was.
    ParameterArray StateParam() const;
    void RecordState() const;
    void PutOnModel(const WearSet& wears);
    void FillWearGrid(const WearSet& shown);
    void SetEventMode();
    void RefreshEventView(const std::optional<WearSet>& wears);
};
