#pragma once
// A brand's collection (page 74). The collection view lists every set of the brand the player's
// collection knows, newest id first, each on a small dressed figure with its completion and reward
// button, under the share of complete sets; the clothes view lists the brand's wears by wear tab,
// owned first, with the share owned. A set whose wears are all owned completes itself when its
// cell is shown. Parameters: [brand id, collection view (optional), set or wear id to scroll to
// (optional)].
//
// The set figures dress from their set alone: the dress room's working look is never written.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <boost/json/value.hpp>

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "player/state/closet/ServerWearSetData.h"
#include "tables/TableManager.h"
#include "ui/StarGridCtrl.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"

class UIMultiRoleCharacter;

// A wear tab of the brand pages: its selected and unselected looks.
class UICommonWearTab : public engine::Component {
public:
    engine::Ref<engine::GameObject> objActive, objInactive;
    engine::Ref<engine::Sprite> activeIcon, inactiveIcon;

    void Active(bool active);
};

// The wear widget of the brand pages: icon, name, grade stars and owned state.
class UICommonWearSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objOwnState, objNotOwnState, objStarGridBG;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<engine::Texture> texWearIcon;
    engine::Ref<engine::Label> lbWearName;
    engine::Ref<engine::GameObject> objOwnCount;
    engine::Ref<engine::Label> lbOwnCount;

    void SetWearInfo(int wearId);
    void SetStar(int rank);
    void SetOwnState(bool activate, bool own);
    void SetOwnCount(bool activate, int cnt);
};

class UIBrandZoneCollection : public UIPage {
public:
    // The page's own numbering of the wear types (the wear types' values).
    enum class eWearTypeId {
        Hair = 1, Top = 2, Bottom = 3, Onepiece = 4, Outer = 5, Legs_Socks = 6, Legs_Legs = 7,
        Shoes = 8, Makeup = 9, Accessary_Head_Hat = 10, Accessary_Head_HairPin = 11,
        Accessary_Head_Ears = 12, Accessary_Head_Eyes = 13, Accessary_Head_Lip = 14,
        Accessary_Neck_Necklace = 15, Accessary_Neck_Muffler = 16, Accessary_Hand_BraceletL = 17,
        Accessary_Hand_BraceletR = 18, Accessary_Hand_Glove = 19, Accessary_Hand_HandAcc = 20,
        Waist = 21, Accessary_Prop_PropL = 22, Accessary_Prop_PropR = 23,
        Accessary_Prop_Shoulder = 24, Tattoo = 25, LegDeco = 26, Effect_Foreground = 27,
        Effect_Background = 28
    };
    static constexpr int kTabCount = 10;

    int _brandId = -1;
    bool _isCollectionView = true;
    int _selectedTabIdx = 0;
    std::vector<ServerWearSetData> serverWearSetDataList_All;
    std::vector<ServerWearSetData> serverWearSetDataList_CurBrand;
    engine::Ref<UICommonGrid2> collectionGrid;
    engine::Ref<UICommonScrollView> collectionScrollView;
    engine::Ref<UICommonGrid2> clothesGrid;
    engine::Ref<UICommonScrollView> clothesScrollView;
    std::array<engine::Ref<UICommonWearTab>, kTabCount> wearTabList;
    std::unordered_map<eWearTypeId, int> wearTypeToWearTabDict;
    engine::Ref<engine::Label> lbCompletionValue, lbCompletionPercent;
    engine::Ref<engine::Slider> pgCompletion;
    engine::Ref<engine::GameObject> objCompletion;
    engine::Ref<engine::GameObject> objCollectionView, objClothesView;
    engine::Ref<engine::Label> lbChangeViewBtn, lbBrandCloset;
    engine::Ref<engine::GameObject> objEmptyList;
    engine::Ref<engine::Label> lbEmptyList;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void LoadServerWearSetData();
    void SetGrid();
    void SetCollectionView();
    void SetClothesView();
    void ToggleCollectionOrClothes();
    void OnClickWearTabHair() { SelectTab(0); }
    void OnClickWearTabTop() { SelectTab(1); }
    void OnClickWearTabBottom() { SelectTab(2); }
    void OnClickWearTabOnepiece() { SelectTab(3); }
    void OnClickWearTabOuter() { SelectTab(4); }
    void OnClickWearTabLegs() { SelectTab(5); }
    void OnClickWearTabShoes() { SelectTab(6); }
    void OnClickWearTabMakeup() { SelectTab(7); }
    void OnClickWearTabAccessary() { SelectTab(8); }
    void OnClickWearTabEffect() { SelectTab(9); }
    void RefreshWearList(int tabIdx);
    void SetCompletionUI(bool ofAll, int tabIdx);
    void OnClickWearSlot(int wearId);
    void OnClickSetSlot(int setId);
    void OnClickBrandCloset();
    engine::Routine ScrollToIndex(engine::Ref<UICommonGrid2> grid, engine::Ref<UICommonScrollView> view, int index);

    // The tab of a wear type in this page (none for belts, tattoos, skin and unknown types).
    std::optional<int> TabOf(int wearType) const;

private:
    void SelectTab(int tab);
    // The brand's wears of a tab, in table order.
    std::vector<const TableManager::WearData*> TabWears(int tabIdx) const;
};

class UIBrandZoneCollectionSetItemSlot : public UICommonGridCell2 {
public:
    enum class eState { NeedSet = 0, WaitDataLoading = 1, Done = 2 };
    class Data : public UICommonGridCell2::Data {
    public:
        engine::Ref<UICommonScrollView> scrollView;
        eState state = eState::NeedSet;
        ServerWearSetData setData;
        std::function<void(int)> onClickSetSlot;
    };

    engine::Ref<UIMultiRoleCharacter> chara;
    engine::Ref<engine::GameObject> objSpecialPos, objReward, newMark;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::GameObject> objNotOwn;
    engine::Ref<engine::Label> lbNotOwn;
    engine::Ref<UICommonDragView> dragView;
    engine::Ref<engine::GameObject> objPreview;
    // Which data index each cell object is loading for, shared by every set cell.
    static std::unordered_map<std::uint64_t, int>& cellIdToDataIndexDic();

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetPreview();
    void RepairCompleteState();
    void LoadAndSetData();
    void SetData();
    void OnClickSetReward();
    // Applies a reward answer: the cache, the reward popup and the set's waiting flag.
    static std::vector<RewardInfo> RewardGet(int setId, const boost::json::value& answer);
    void OnClickSlot();

private:
    std::shared_ptr<Data> Bound() const { return std::dynamic_pointer_cast<Data>(_data); }
    std::uint64_t CellId() const;
};

class UIBrandZoneWearSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        const TableManager::WearData* wearData = nullptr;
        engine::Ref<UICommonScrollView> scrollView;
        std::function<void(int)> onClickAction;
    };

    engine::Ref<UICommonDragView> dragView;
    engine::Ref<UICommonWearSlot> wearSlot;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickSlot();
};
