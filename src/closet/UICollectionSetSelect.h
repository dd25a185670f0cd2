#pragma once
// The collection set page (page 12): one brand's sets, or the sets a search found, as a grid of
// set cells with their characters, progress and reward state; claiming a waiting reward from a
// cell, opening a set's detail page, or in wish-list mode pinning a set to a wish-list slot. Two
// toggles show complete and not complete sets; a real brand also has its information and closet
// tabs. The whole state travels in one shared record that the page saves in its parameters:
// [0] std::shared_ptr<CollectionSetSelectStateData>, [1] the set list (optional,
// std::vector<ServerWearSetData>).

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "ui/CategoryScrollView.h"
#include "player/state/closet/ServerWearSetData.h"
#include "closet/UICollectionBrandSelect.h"
#include "ui/UIMultiRoleCharacter.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "core/eWearType.h"
#include "core/IReuseCellData.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

enum class eColletionSearch { none = 0, brandSelectSearched = 1, setSelectSearched = 2 };

class UICollectionSetSelect : public UIPage {
public:
    struct CollectionSetSelectStateData {
        enum class eCollectionSetSelectState { SetList = 0, BrandInfo = 1, BrandCloset = 2 };
        eCollectionSetSelectState collectionDetailState = eCollectionSetSelectState::SetList;
        eColletionSearch searchType = eColletionSearch::none;
        UICollectionBrandSelect::eType collrectionType = UICollectionBrandSelect::eType::normal;
        int brandId = 0;
        int brandClosetSelectType = 0;
        tsl::ordered_map<eWearType, int> clothedWearDIc = EmptyLook();
        bool isCompleteShow = true;
        bool isInCompleteShow = true;
        bool isSearch = false;
        std::string searchKeyword;

        static tsl::ordered_map<eWearType, int> EmptyLook();
    };
    using StatePtr = std::shared_ptr<CollectionSetSelectStateData>;
    using SetStates = std::vector<ServerWearSetData>;

    StatePtr currCollectionSetData = std::make_shared<CollectionSetSelectStateData>();
    SetStates setScrollElementList;
    SetStates completeSetList;
    SetStates inCompleteSetList;
    SetStates rewadSetList;
    int selectHaveId = 0;
    int rewardID = 0;

    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> SearchObj;
    engine::Ref<engine::GameObject> completeObj;
    engine::Ref<engine::GameObject> completeShowObj;
    engine::Ref<engine::GameObject> inCompleteShowObj;
    engine::Ref<engine::Label> completeLabels;
    engine::Ref<engine::Label> inCompleteLabels;
    engine::Ref<engine::Label> brandNameLabel;
    engine::Ref<engine::Label> completenessValueLabel;
    engine::Ref<engine::Label> completenessRatioLabel;
    engine::Ref<engine::Slider> completenessSlider;
    engine::Ref<engine::GameObject> objSubTitle;
    engine::Ref<engine::Label> lbSubTitle;
    engine::Ref<engine::GameObject> setListBtnActiveObj;
    engine::Ref<engine::GameObject> brandInfoBtnActiveObj;
    engine::Ref<engine::GameObject> brandClosetBtnActiveObj;
    engine::Ref<engine::Label> setListBtnLabel;
    engine::Ref<engine::Label> brandInfoBtnLabel;
    engine::Ref<engine::Label> brandClosetBtnLabel;
    engine::Ref<engine::GameObject> setListObj;
    engine::Ref<engine::GameObject> brandInfoObj;
    engine::Ref<engine::GameObject> brandClosetObj;
    engine::Ref<engine::GameObject> brandInfoTabObj;
    engine::Ref<engine::GameObject> brandClosetTabObj;
    engine::Ref<engine::GameObject> brandDetailBtnObj;

    // ---- the brand information and brand closet tabs ----
    std::vector<int> brandWearList;
    engine::Ref<engine::Sprite> brandLogoSprite;
    engine::Ref<engine::Label> brandInfoNameLabel;
    engine::Ref<engine::Label> brandInfoDescLabel;
    engine::Ref<engine::Label> designerNameLabel;
    engine::Ref<engine::GameObject> createPos;
    std::vector<engine::Ref<engine::GameObject>> conceptObjArr;
    std::vector<engine::Ref<engine::Texture>> costumeSlotTextureArr;
    std::vector<engine::Ref<engine::Label>> costumeSlotLabelArr;
    engine::Ref<engine::Sprite> homePageLinkSprite;
    engine::Ref<engine::Sprite> instagramLinkSprite;
    engine::Ref<engine::Sprite> facebookLinkSprite;
    engine::Ref<engine::Label> costumeLabel;
    engine::Ref<engine::Label> conceptLabel;
    engine::Ref<engine::Label> linkLabel;
    engine::Ref<CategoryScrollView> categoryScroll;
    engine::Ref<UIReuseGrid> brandWearReuseGrid;
    engine::Ref<UIReuseGrid> clothedWearReuseGrid;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::Label> clothedWearLabel;
    engine::Ref<engine::Label> clothedWearDescLabel;
    engine::Ref<engine::Label> brandShopButtonLabel;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    void SetBrandInfo();
    void SetBrandLinkState(const TableManager::ClientBrandData& brand);
    void SetBrandCloset();
    void SetBrandClosetLIst(int category);
    void BrandClosetClothedWearUpdate();
    void OnClickBrandClosetTypeBtn(int category);
    void OnClickBrandClosetWearSlot(int index);
    void OnClickClothedWearSlot(int index);
    void OnClickBrandClosetReset();
    void OnClickBrandShop();
    void OnClickOfficialLink(int kind);

    void OnClickCompleteShowBtn();
    void OnClickInComleteShowBtn();
    void OnClickContentsTab(int index);
#ifdef RUNWAY_QA_TOOLS
    // Testers' buttons: the fixed test gifts to the designer of the brand shown; a sent gift
    // shows a notice, a refused one nothing.
    void OnClickCharacter_Test();
    void OnClickCharacter_Test2();
#endif
    void ShowSearchPopup();
    void UnShowSearchPopup();
    void Search(const std::string& keyword);
    void Search();
    void SlotRewardGet(int setId);
    void PageChangeBrandDetail(int setId);
    std::vector<int> GetIDList() const;
    void SetList();

    // The completion reports sent and not answered yet: a recycled cell showing the set again
    // does not send another.
    static std::set<int>& CompletionsInFlight();

private:
    bool IsNoBrand() const;
    void SetSetSelectStateUI();
    void SetCollectionWearSetList();
    void HideSearchObject(bool hide);
    void DrawTab();
    void RegisterWishList(int setId);
    void RunSearch(const std::string& keyword, bool fromPopup);
    void PlaceDesigner(const TableManager::ClientBrandData& brand);
    int smallestCategory_ = 0;
};

class CollectionSetCellData : public ItemCellData {
public:
    ServerWearSetData wearSetData;
};

// A set's cell: its character in the set's wears, name, progress and reward state.
class UICollectionSetItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> NameLabel;
    engine::Ref<engine::Label> aquisAmtLable;
    engine::Ref<engine::Label> unacquisitionLable;
    engine::Ref<engine::GameObject> UnHaveIcon;
    engine::Ref<engine::GameObject> RewardIcon;
    engine::Ref<engine::GameObject> InactiveRewardIcon;
    engine::Ref<engine::GameObject> rewardNewMark;
    engine::Ref<engine::GameObject> specialPosIcon;
    engine::Ref<UIMultiRoleCharacter> multiRoleCharacter;
    ServerWearSetData setData;

    void Awake() override;
    int Index() const override { return index_; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void SetAquisAmtLable();
    void WearSetDataLoad();
    void OnClickSlotReward();
    void ShowAvatar();

private:
    int index_ = 0;
    bool shown_ = false;
};
