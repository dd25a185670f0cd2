#pragma once
// The design hub (eUIPage UIDesign): one page for the seven workshops of eDesignPageState. The
// five table states list their table's rows of one wear category in a grid of the shared wear
// cell, sorted (CraftRules::SortItem) with their can-make marks, and a tap opens the craft popup
// (or, for the workshop, its own popup) for the row's wear; the club craft adds its development
// and craft tabs, the secret lab replaces the grid by its potion and study panels.
//
// The page sends only the potion request; the popups send the crafts and call back through
// OpenItemCraftResultPopup, ReformComplete, RefreshCanMake and RefreshSecretLabStudyScrollSlots
// on the page they find current. Re-entry: before a popup opens the page saves [state, category]
// (club craft: [state, category, isDevState]) with its stack entry, so a rebuilt page comes back
// to the same list and reopens the popup from its history.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "craft/SecretLabSlots.h"
#include "craft/UIDesignJang.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerWearData.h"
#include "player/state/craft/eDesignPageState.h"
#include "ui/CategoryScrollView.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/CommonWearCellData.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/GetRouteTargets.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/WearSearchTarget.h"


class UIDesign : public UIPage, public IGetRouteDesignTarget, public WearSearchTarget {
public:
    enum class eSecretLabTab { potion = 0, study = 1 };
    enum class eClubDevSort { name = 0, progrss = 1 };

    static constexpr const char* CLUB_CRAFT_DEV_SORT_KEY = "club_craft_dev_sort";
    static constexpr int LOVE_POTION_ID = 33001;
    static constexpr int kCategoryCount = 11;

    // ---- state ----
    eDesignPageState nowPageState = eDesignPageState::DesignCraft;
    int nCurrKey = 1;
    int wearID = -1;
    std::vector<std::shared_ptr<CommonWearCellData>> designWearCellDataList;
    bool isSearch = false;
    std::vector<int> searchIDList;
    bool isDevState = true;
    int clubDevSort = 0;
    int secretLabType = 0;
    int secretLabPotionMakeCount = 0;
    int secretLabPotionCoinCost = 0;
    int secretLabStudyFilter = 0;
    std::vector<std::string> textureNameList{"craft_soul_rosa_small", "craft_soul_mio_small",
                                             "craft_soul_lena_small", "craft_soul_ivy_small",
                                             "craft_soul_nora_small"};
    int soulTextureIndex = 0;
    float waitTime = 3.0f;

    // ---- widgets ----
    engine::Ref<engine::Label> pageTitle;
    engine::Ref<engine::GameObject> objDefaultFrame;
    engine::Ref<engine::GameObject> objDyehouseFrame;
    engine::Ref<engine::GameObject> objUpcycleFrame;
    engine::Ref<engine::GameObject> objJangFrame;
    engine::Ref<engine::GameObject> objSoulFrame;
    engine::Ref<engine::GameObject> objClubCraftFrame;
    engine::Ref<engine::GameObject> objSecretLabFrame;
    engine::Ref<CategoryScrollView> categoryView;
    engine::Ref<engine::GameObject> scrollViewParent;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIReuseGrid> rndReuseGrid;
    engine::Ref<CorvenaScrollBar> reuseScrollBar;
    engine::Ref<engine::GameObject> objSearchBtn;
    engine::Ref<engine::GameObject> searchButtonObj;
    engine::Ref<engine::GameObject> searchCancelButtonObj;
    engine::Ref<engine::GameObject> upcycleCoinCntObj;
    engine::Ref<engine::Label> coinCntLabel;
    engine::Ref<engine::Texture> soulTexture;
    // club craft
    std::array<engine::Ref<CommonButtonCtrl>, 2> clubCraftTabButtonArr;
    engine::Ref<engine::GameObject> clubCraftDevObj;
    engine::Ref<engine::GameObject> clubCraftProgrssSortObj;
    engine::Ref<engine::GameObject> clubCraftDevDropDownObj;
    engine::Ref<engine::Label> clubCraftDevDropDownLabel;
    std::array<engine::Ref<engine::Label>, 2> clubCraftDevDropDownLabelArr;
    // secret lab
    engine::Ref<engine::GameObject> objSecretLab;
    engine::Ref<TabButtonCmp> tabSecretLabPotion;
    engine::Ref<TabButtonCmp> tabSecretLabStudy;
    engine::Ref<engine::GameObject> objSecretLabPotion;
    engine::Ref<engine::Label> lbSecretLabPotionTitle;
    engine::Ref<engine::Label> lbSecretLabPotionName;
    engine::Ref<engine::Label> lbSecretLabPotionCount;
    engine::Ref<engine::Label> lbSecretLabPotionMaterialTitle;
    engine::Ref<engine::Label> lbSecretLabPotionCoinCost;
    engine::Ref<engine::Label> lbSecretLabPotionCreateBtn;
    std::array<engine::Ref<SecretLabPotionMaterialSlot>, 3> secretLabMaterialSlots;
    engine::Ref<engine::GameObject> objSecretLabPotionEfx;
    engine::Ref<engine::GameObject> objSecretLabStudy;
    engine::Ref<engine::Label> lbSecretLabStudyFilter;
    engine::Ref<engine::GameObject> objSecretLabStudyFilterList;
    std::vector<engine::Ref<engine::Label>> lbSecretLabStudyFilterList;
    engine::Ref<engine::Label> lbSecretLabStudyTitle;
    engine::Ref<UIReuseGrid> reuseGridSecretLabStudy;

    // The workshop's status panel, mounted in the JangWorkshop state.
    UIDesignJang* uiJang() const { return uiJang_.Get(); }

    // ---- the page base ----
    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void Refresh() override;

    // ---- the grid ----
    void onClickCategory(int cat) override;
    void SetCategoryData(int nCatKey);
    void OnClickSlot(int index);
    void OpenIteminfoPopup(int index, bool isGetPath, int needCnt) override;
    void OpenItemCraftResultPopup(const ServerWearData& wearData);
    void ReformComplete();
    void RefreshCanMake();

    // ---- search ----
    bool SetSearchItem(const std::vector<TableManager::WearData>& wears) override;
    void OnClickSearchBtn();
    void OnClickSearchCancelBtn();
    void SearchCancel();
    void SetSearchBtnObj(bool on);

    static void MoveCloset();
    void OnClickMoveCloset();
    void SetJangAdviceState(bool enable);

    // ---- club craft (UIDesignClubCraft.cpp) ----
    void SetDevState(bool devState) override { isDevState = devState; }
    void SetClubCraftCat(int cat);
    void SetClubDevList(int category);
    void SetClubCraftList(int category);
    static bool CheckClubCraft(int designId);
    void ClubCraftDesignFocus(int designId) override;
    void OnClickClubCraftDevTab(int id);
    void OnClickClubCraftWearTab(int id);
    void OnClickClubDevSortDropDown();
    void OnClickClubDevSort(int isProgress);

    // ---- secret lab (UIDesignSecretLab.cpp) ----
    void OnClickedSecretLabTab(int value);
    void OnAddedSecretLabPotionMaterial(const TableManager::SecretLabPotion& data, int count);
    void OnClickedSecretLabCreatePotion();
    void OnClickedSecretLabStudyFilterList();
    void OnClickedSecretLabStudyFilter(int value);
    void RefreshSecretLabStudyScrollSlots();

private:
    void ShowFrames();
    void SetCategoryButtons();
    void FillGrid();
    void ApplyTutorialPin();
    void RefreshCoinLabel();
    std::vector<int> StateWearTypes() const;
    std::shared_ptr<CommonWearCellData> BindRow(std::shared_ptr<CommonWearCellData> row);
    bool MatchesSearch() const;
    engine::Routine CoSoulBanner();
    // club craft
    void SetUpClubCraft();
    void SetClubTabLooks();
    void CloseClubDropDown();
    engine::Routine CoHideDropDown();
    // secret lab
    void SetUpSecretLab();
    void ShowSecretLabTab();
    void SetSecretLabPotion();
    void SetSecretLabStudy();
    void RefreshMakePotionCount();
    void RefreshSecretLabStudyCategoryFilter();
    void RefreshSecretLabStudyScroll();
    engine::Routine CoCreatePotion();
    void SendPotion();

    engine::Ref<UIDesignJang> uiJang_;
    engine::RoutineHandle soulBanner_;
    engine::RoutineHandle dropDwonBoxTimeCo;
};
