#pragma once
// The dress room: the page where the player dresses the character. The lobby and the profile
// open it as a free styling room; stages, club stages, the club raid, the theatre, the academy,
// fashion week, the diary, the ambassador feed and the brand closet open it as their styling step.
// Item 0 of the parameters names the caller (an eUIPage, or its name); every mode-dependent
// decision is taken from it: the buttons shown, the wears listed, the starting look, what is saved
// for the return and what closing does.
//
// The look being edited is DataManager::wearCurrentDic, which the character widget writes on every
// wear tapped; the page never owns it. Leaving the page writes nothing back: only SaveParam's copy
// in the page-stack entry (which rebuilds the page on return), a saved look, or a contest entry
// takes the look elsewhere. The undo store, the remembered scroll positions and every flag live
// with the page object and start again when the page is rebuilt.
//
// One recycling grid shows every list of the page (wears, categories, sets, saved looks, skins,
// backgrounds) with its cell template swapped by the menu. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/Utils.h"
#include "core/eWearType.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "tables/TableManager.h"
#include "tables/WearPlaceIndex.h"
#include "tables/eUIPage.h"
#include "ui/CellStock.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/IDressRoomPage.h"
#include "ui/MannequinBox.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"

namespace engine {
class Animator;
class Panel;
}  // namespace engine

// A look as the dress room holds it: the wear id on each wear type.
using WearsByType = tsl::ordered_map<eWearType, int>;

struct DressRoomStep {
    enum class eStep {
        none = 0,
        hint = 1,
        need_wear = 2,
        search = 3,
        sub_set = 4,
        sub_load = 5,
        sub_skin = 6,
        sub_bg = 7,
        sub_favorite = 8,
    };
};

class UIDressRoom : public UIPage, public IDressRoomPage {
public:
    enum class eWearSortType { Newest = 1, Grade = 2 };
    enum class eMenuTitleType { Type = 0, Category = 1, SubCategory = 2, SubButton = 3, Hint = 4, NeedWear = 5 };
    enum class eWearGridStep { type = 0, category = 1, subcategory = 2 };

    // The has-wear flags: whether an entry of the wear menu has anything to list in the mode.
    struct DressroomHasWearType {
        tsl::ordered_map<int, bool> hasWearTypeDic;
        tsl::ordered_map<int, bool> hasWearCategoryDic;
        tsl::ordered_map<int, bool> hasWearSubCategoryDic;
    };

    static constexpr float setScrollBarY = -309.0f;
    static constexpr int setScrollBarSize = 1100;
    static constexpr float wearScrollBarY = -389.0f;
    static constexpr int wearScrollBarSize = 825;
    static constexpr int kSubButtonCount = 9;
    static constexpr int kTypeTabCount = 11;
    static constexpr const char* kBackgroundKey = "dressroom_bg_id";
    static constexpr const char* kDefaultBackground = "bg_labyrinth_14";

    // ---- widgets, from the template ----
    engine::Vec2 slotSize{150.0f, 150.0f};
    engine::Vec2 baseSlotSize{150.0f, 110.0f};
    engine::Ref<engine::GameObject> topUI;
    engine::Ref<engine::GameObject> bottomUI;
    engine::Ref<engine::GameObject> shareUI;
    engine::Ref<engine::GameObject> stageAttrObj;
    engine::Template baseSlot;
    engine::Template itemSlot;
    engine::Template setSlot;
    engine::Template skinSlot;
    engine::Template bgSlot;
    engine::Template userSetSlot;
    engine::Ref<engine::Panel> scrollViewPanel;
    engine::Ref<UIReuseScrollView> reuseScrollView;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Texture> bgTexture;
    engine::Ref<engine::GameObject> goDressroomInfo;
    engine::Ref<engine::Label> dressroomInfoLabel;
    engine::Ref<engine::GameObject> multiRoleCharacterObj;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> movableObject;
    engine::Ref<engine::Label> saveBtnLbl;
    engine::Ref<engine::Label> journeyBtnLbl;
    engine::Ref<engine::Label> fashionAcademyBtnLbl;
    engine::Ref<engine::Label> fashionWeekBtnLbl;
    engine::Ref<engine::Label> diaryBtnLabel;
    engine::Ref<engine::Label> needWearLabel;
    engine::Ref<engine::Label> needWearCountLabel;
    std::vector<engine::Ref<engine::Label>> subButtonLabelArr;
    engine::Ref<engine::Label> stageRecentBtnLbl;
    engine::Ref<engine::Label> stageBestBtnLbl;
    engine::Ref<engine::Label> hintLbl;
    engine::Ref<engine::Label> snsShareBtnLabel;
    engine::Ref<engine::Label> screenSaveBtnLabel;
    engine::Ref<engine::Label> atelierBtnLabel;
    engine::Ref<engine::Label> shopBtnLabel;
    engine::Ref<engine::Label> decoBtnLabel;
    engine::Ref<engine::Label> trainingBtnLabel;
    engine::Ref<engine::Label> skillCardBtnLabel;
    engine::Ref<engine::Label> menuTitleLabel;
    engine::Ref<engine::Label> fashionWeekPointLabel;
    engine::Ref<engine::GameObject> wearSortButtonObj;
    engine::Ref<TabButtonCmp> tabNewestBtn;
    engine::Ref<TabButtonCmp> tabGradeBtn;
    engine::Ref<engine::GameObject> currentSortNotiIcon;
    engine::Ref<engine::GameObject> sortDecoBar;
    engine::Ref<engine::GameObject> hintBtnObj;
    engine::Ref<engine::GameObject> waterMark;
    engine::Ref<engine::GameObject> fashionWeekPointObj;
    engine::Ref<engine::GameObject> atelierBtnObj;
    engine::Ref<engine::GameObject> shopBtnObj;
    engine::Ref<engine::GameObject> skillCardBtnObj;
    engine::Ref<engine::GameObject> trainingBtnObj;
    engine::Ref<engine::GameObject> decoBtnObj;
    std::vector<engine::Ref<engine::GameObject>> typeDisableObjArr;
    std::vector<engine::Ref<engine::GameObject>> typeActiveObjArr;
    std::vector<engine::Ref<engine::GameObject>> typeInActiveObjArr;
    std::vector<engine::Ref<engine::GameObject>> decoDisableObjArr;
    std::vector<engine::Ref<engine::GameObject>> decoActiveObjArr;
    std::vector<engine::Ref<engine::GameObject>> decoInActiveObjArr;
    // The row of decoration sub-tabs, shown while `decoCategoryOpen` is set.
    engine::Ref<engine::GameObject> decoCategoryRow;
    std::vector<engine::Ref<engine::GameObject>> subButtonObjArr;
    engine::Ref<engine::GameObject> subButtonUpObj;
    engine::Ref<engine::GameObject> subButtonDownObj;
    engine::Ref<engine::GameObject> attrSearchObj;
    engine::Ref<engine::GameObject> tagSearchObj;
    std::vector<engine::Ref<engine::GameObject>> typeFxPivot;
    std::vector<engine::Ref<engine::GameObject>> decoFxPivot;
    std::vector<engine::Ref<CommonAttribute>> attrSlotArr;
    std::vector<engine::Ref<CommonAttribute>> stageAttrSlotArr;
    engine::Ref<UIReuseGrid> tagSearchReuseGrid;
    engine::Ref<engine::GameObject> gridSearch;
    engine::Ref<engine::Animator> subButtonAnim;
    engine::Ref<CorvenaScrollBar> scrollBar;
    engine::Ref<engine::GameObject> bottomTr;
    engine::Ref<engine::Texture> backgroundTexture;
    // The finishing controls; each is shown or hidden through its own object.
    engine::Ref<engine::GameObject> saveBtnObj;
    engine::Ref<engine::GameObject> journeyBtnObj;
    engine::Ref<engine::GameObject> fashionAcademyBtnObj;
    engine::Ref<engine::GameObject> fashionWeekBtnObj;
    engine::Ref<engine::GameObject> diaryBtnObj;
    engine::Ref<engine::GameObject> needWearObj;
    engine::Ref<engine::GameObject> stageRecentBtnObj;
    engine::Ref<engine::GameObject> stageBestBtnObj;
    engine::Ref<engine::GameObject> objEquipedWear;
    engine::Ref<CommonCompactWearSlot> slotEquipedWear;
    engine::Ref<engine::GameObject> objNoneEquipedWearSlot;
    engine::Ref<engine::GameObject> objUndoDisable;
    engine::Ref<engine::GameObject> objUndoRedo;
    engine::Ref<engine::GameObject> objUndoUndo;
    engine::Ref<engine::GameObject> objHelpBtn;
    engine::Ref<engine::GameObject> specialPoseObj;
    engine::Ref<engine::GameObject> defaultPoseObj;
    engine::Ref<engine::Label> poseStateButtonLabel;
    engine::Ref<engine::GameObject> wearPartsMirrorObj;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::GameObject> panelHolder;
    engine::Ref<engine::GameObject> gridObj;

    // ---- page state ----
    eUIPage previewPage = eUIPage::UIMainLobby;
    eUIPage PreviewPage() const override { return previewPage; }
    std::vector<TableManager::StoryData> storyDataList;
    ServerStageData serverStageData;
    bool IsInvolved = false;
    DressRoomStep::eStep currStep = DressRoomStep::eStep::none;
    WearsByType needWearDic;
    std::vector<TableManager::WearData> searchWearDataList;
    bool isSearch = false;
    bool isNeedWear = false;
    eWearSortType currentWearSortType = eWearSortType::Newest;
    int currentSetSortType = 0;
    bool isDoingCapture = false;
    std::vector<TableManager::WearData> needAndHintWearDataList;
    std::vector<WearsByType> _undoData;
    int _undoType = -1;
    bool _isHint = false;
    bool decoCategoryOpen = false;
    void SetDecoCategoryOpen(bool open);
    bool subMenuOpen = true;
    bool isFavorite = false;
    DressroomHasWearType currentHasWearType;
    eWearGridStep currGridStep = eWearGridStep::type;
    int currGridNum = 0;
    int selectBrandId = 0;
    bool hasAmbPage = false;
    int _stageId = 0;
    std::optional<TableManager::TheatreChapter> _theatreChapter;
    eWearType _currSavedScrollWearType = eWearType::none;
    tsl::ordered_map<eWearType, float> _savedScrollHeight;
    eSetPoseState poseState = eSetPoseState::Default;
    bool isShowPoseButton = false;
    int currentSetId = 0;
    WearsByType specialPoseWearDic;
    bool isDiaryStyle = false;
    bool isDiaryWearParts = false;
    bool isDiaryEdit = false;
    int diaryLayoutID = 0;
    int diaryProgressNum = 0;
    int selectedDiaryPartsID = 0;
    int diaryCategoryID = 0;
    int selectDataIndex = 0;
    float fAccumTimer = 0.0f;
    bool stop = false;
    bool _isPressedTutorial = false;

    // ---- page life (Part of the page stack) ----
    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnMoveUp() override;
    void Refresh() override;

    // ---- callers and page state ----
    void SetCallerData(const ParameterArray& param);
    void OpenFromLobby(const ParameterArray& param);
    void OpenForFashionWeek(const ParameterArray& param);
    void OpenForFashionAcademy(const ParameterArray& param);
    void OpenForJourney(const ParameterArray& param);
    void OpenForDiary(const ParameterArray& param);
    void OpenDiaryStyle(const ParameterArray& param);
    void OpenDiaryStep(const ParameterArray& param);
    void OpenDiaryLookStep(int steps, int answers);
    void OpenForClub(const ParameterArray& param);
    void OpenForAmbassador(const ParameterArray& param);
    void OpenForClubRaid(const ParameterArray& param);
    void OpenForTheatre(const ParameterArray& param);
    void OpenForBrandZone(const ParameterArray& param);
    void OpenStage(const ParameterArray& param, bool resetFigureWear, int startHair);
    void ShowShortcuts(bool shown);
    void ShowSubButton(eSubBtn button, bool shown);
    void ShowStoredBackground();
    void SetHasParam(const ParameterArray& param);
    void SaveParam();
    void SetStageAttribute();
    static std::string GetSubButtonTitleKey(eSubBtn button);
    static DressRoomStep::eStep GetSubButtonStep(eSubBtn button);

    // ---- wear menu and grids ----
    void SetHasWearTypeCategory(bool favoritesOnly);
    void SetHasWearTypeUI();
    void SetHasWearDecoCategoryUI();
    void SetDefaultMenu();
    void OnClickTypeButton(int firstCategory);
    void OnClickDecoCategory(int category);
    void SetDressroomType(int type);
    void SetDressroomCategory(int category);
    void SetDressroomSubCategory(int subCategory);
    void OpenCategoryGrid(int type);
    void OpenSubCategoryGrid(int category);
    void ShowTypeWearGrid(int type);
    void ShowCategoryWearGrid(int category);
    void ShowSubCategoryWearGrid(int subCategory);
    bool CheckTypeActive(int type) const;
    bool CheckCategoryActive(int category) const;
    bool CheckSubCategoryActive(int subCategory) const;
    int GetFirstHasType() const;
    int GetFirstHasDecoCategory() const;
    void SetWearSortGrid(eWearType slot);
    void ResetOriginGrid();
    void HidePoseButton();
    void EnterGridStep(eMenuTitleType title, int id, eWearGridStep step);
    void SortWear();
    void OnChangedWearList();
    void ClearSavedScrollHeight();
    void SetCurrSavedScrollWearType(eWearType slot);
    void SetSearchItem(const std::vector<TableManager::WearData>& list) override;
    void SetSearchSet(const std::vector<int>& setIds) override;
    void SetSearchTypeData(bool isTagSearch, const std::vector<int>& ids) override;
    void SetNeedAndHintWear(const std::vector<TableManager::WearData>& list, bool isHint) override;
    void SetMenuTitle(eMenuTitleType type, int id);
    void ActiveSubButton(eSubBtn button);
    void ActiveAllSubButton(bool on);
    void SearchPopupClose();
    void TypeButtonReset();
    void DecoCategoryButtonReset();
    void CheckIsShowButton();
    // The menu slide around an action: out, the action, back.
    void CoMenuMove(std::function<void()> action);
    // Whether the mode admits a wear into its lists (the listing rule, favourites filter aside).
    bool IsListed(const TableManager::WearData& wear) const;
    bool IsListed(int wearId, int brandId) const;

    // ---- dressing, equipped slot and undo ----
    void OnClickSlot(int index);
    void OnClickedSlotEquipedWear(int id);
    void OnPressSlot(int index);
    void OnReleaseSlot(int index);
    void OnPressEquipedSlot(int wearId);
    void OnReleaseEquipedSlot(int wearId);
    void OnSlotDragStart(int index);
    void OnSlotDragEnd(int index);
    void InitUndoData();
    void RefreshUndo();
    void UpdateUndoData(const WearsByType& wearData);
    void UpdateUndoData(int setId);
    void UpdateUndoData(int wearType, int id);
    void OnClickedUndo();
    void RefreshGridAfterUndo(const WearsByType& target, const std::vector<eWearType>& changed);
    void OnClickResetBtn();
    void SetDefaultState();
    void OnClickDressroomBackGround();
    bool DressroomStepUp();
    void OnClickPoseChangeButton();
    void SetPoseButtonState(int setId, bool isSetTab);
    bool HasSpecialPose(int setId);
    void SetCharacterPoseState();
    void SetEquipedWearUI(int equipedWearId);
    void SetJangAdviceState();
    void SetDiaryWearParts(int wearId);

    // ---- saved looks and collection sets ----
    void OnClickSaveBtn();
    void OnClickSetBtn();
    void OnOpenSetGrid();
    void OnClickedSetSlot(int setId);
    void SetSortUIStateSet();
    void OnClickSetSortButton(int sortType);
    bool CanOpenLoadGrid() const;
    void OnClickLoadBtn();
    void OnOpenLoadGrid();
    void OnClickedUserSetSlot(int userSetIdx);

    // ---- tools ----
    void OnClickSubBtn(int nBtnIdx) override;
    void ResetSearchTitle();
    void OpenSubMenu(eSubBtn button);
    void OnClickSubMenuOpen();
    void OnClickSearchBtn();
    bool CanOpenFavoriteGrid() const;
    void OnClickFavoriteWear();
    void OnClickSkinBtn();
    void OnOpenSkinGrid();
    void SetDressRoomSkin(int skinId);
    void OnClickBgBtn();
    void OnOpenBgGrid();
    void SetDressRoomBG(int itemId);
    void OnClickWearSortButton(int sortType);
    static int SortByNewestWearData(const CommonWearCompactCellData& a,
                                    const CommonWearCompactCellData& b);
    static int SortByNewestWearData_BrandZoneCloset(const CommonWearCompactCellData& a,
                                                    const CommonWearCompactCellData& b);
    static int SortByGradeWearData(const CommonWearCompactCellData& a,
                                   const CommonWearCompactCellData& b);
    // What the comparisons read of a cell's wear: looked up once per cell when a grid is sorted.
    struct WearSortKey {
        int wearId = 0;
        bool owned = false;
        std::uint64_t recordId = 0;
        int rank = 0;
    };
    static WearSortKey SortKeyOf(const CommonWearCompactCellData& cell);
    // Defined here so that a sort of tens of thousands of keys compares them inline.
    static int CompareNewest(const WearSortKey& a, const WearSortKey& b) {
        if (a.owned != b.owned) {
            return a.owned ? 1 : -1;  // wears not owned first
        }
        if (!a.owned) {
            return 0;
        }
        return a.recordId > b.recordId ? -1 : (a.recordId < b.recordId ? 1 : 0);
    }
    static int CompareNewestBrandZoneCloset(const WearSortKey& a, const WearSortKey& b) {
        if (a.owned != b.owned) {
            return a.owned ? 1 : -1;
        }
        return a.owned ? b.wearId - a.wearId : 0;
    }
    static int CompareGrade(const WearSortKey& a, const WearSortKey& b) {
        if (a.rank != b.rank) {
            return a.rank > b.rank ? -1 : 1;
        }
        return CompareNewest(a, b);
    }
    // SortWear with each cell's key already made, in the list's order (one per cell).
    void SortWear(const std::vector<WearSortKey>& keys);
    void OnClickShareBtn();
    void OnFinishedActiveShareAni();
    void InactiveShareUI();
    void OnFinishedInactiveShareAni();
    void OnClickSNSShare();
    void OnClickSavePicture();
    void SaveScreenShot(bool isShare);
    void OnClickStageRecentBtn();
    void OnClickStageBestBtn();
    void RequestStageWearCallBack(const ParameterArray& reply);
    void RefreshRecommendWear(const boost::json::value& reply);

    // ---- starting contests ----
    // A look is submittable when a slot other than skin holds a wear.
    static bool IsSubmittableLook(const WearsByType& look);
    void OnClickJourneyBtn();
    void RequestStagePlayCallBack(const ParameterArray& reply);
    void OnClickFashionAcademyBtn();
    void RequestFashionAcademyBattleStartCallBack(const ParameterArray& reply);
    void OnClickFashionWeekBtn();
    void FashionWeekStyleChange();
    void RequestJoinFashionWeekCallBack(const ParameterArray& reply);
    void RequestStyleChangeFashionWeekCallBack(const ParameterArray& reply);
    void OnClickHintBtn();

    // ---- needed wear ----
    void SetJourneyNeedWearList(int stage_id);
    int CheckNeedWearList() const;
    void CheckNeedWear();
    void CheckJourneyNeedWear();
    void CheckAmbassadorNeedWear();
    void SetNeedWearUI();
    bool CheckDiaryNeedWear() const;
    void SetAmbassadorNeedWearHighlight();

    // ---- exits: the diary, the photo-deco composer and the shortcuts ----
    void OnClickDiaryButton();
    void JoinDecoration(int joinType);
    void OnClickDeco();
    void OnClickAtelier();
    void OnClickShop();
    void OnClickTraining();
    void OnClickSkillcard();

    // Reading.
    UIMultiRoleCharacter* Character() const { return character.Get(); }
    bool IsShareOpen() const { return shareUI && shareUI->ActiveSelf(); }
    bool IsMenuMoving() const { return menuMoves_ > 0; }
    // The wear list's window, `height` tall as the layout gives it, ending no lower than the
    // screen's bottom edge: the menu column stands below the screen's centre, so a window that
    // tall would reach past the screen, and a long list's last row shown there be cut by the
    // screen rather than by the list.
    static void ClipWearList(engine::Panel& panel, float width, float height);
    static constexpr float kWearListBelowScreen = 60.0f;

private:
    void ShowButton(const engine::Ref<engine::Label>& label, bool shown);
    void SetTypeTabLook(int position, bool selected);
    int TypeTabPosition(int firstCategory) const;
    void OpenLevelOrSlide(std::function<void()> open);
    void FillBaseCells(const std::vector<int>& ids, int slotState,
                       const std::function<int(const TableManager::WearTypeIdData&)>& highlight);
    void ReadNeedWear();
    std::function<void()> ScrollBarAction(bool start);
    void FillWearGrid(eWearType slot,
                      const std::function<bool(const WearPlaceIndex::Place&)>& level);
    // Calls `visit` with the place and the owned record (null when not owned) of every
    // wear the page lists (`IsListed`), in no set order.
    template <class Visit>
    void ForEachListed(Visit&& visit) const;
    std::shared_ptr<CommonWearCompactCellData> MakeWearCell(int wearId);
    std::shared_ptr<CommonWearCompactCellData> MakeWearCell(int wearId, const TableManager::WearData* wear);
    // `typeId` is read only for a wear of the table (`inTable`).
    std::shared_ptr<CommonWearCompactCellData> MakeWearCell(int wearId, bool inTable, int typeId);
    // MakeWearCell's two halves, for a cell of the stock: what it shows, and the page's actions
    // (the same for every wear cell).
    void ShowWearCell(CommonWearCompactCellData& cell, int wearId, bool inTable, int typeId) const;
    void BindWearCellActions(CommonWearCompactCellData& cell);
    void ApplyOriginLayout();
    void RefreshGridKeepingPosition();
    engine::Routine CoMenuMoveRoutine(std::function<void()> action);
    engine::Routine CoMenuMoveRight();
    engine::Routine CoMenuMoveLeft();
    engine::Routine TimerLoop();
    engine::Routine TimeLoopEquipedSlot();
    void StopLongPress();
    void ApplyStageLook(const WearsByType& look);
    void ShowInfo(const std::string& text);
    void EmptyLook();
    void ApplySkinOfLook(const WearsByType& look, bool storedFirst);
    void SetAllSubButtonLooks(bool on, bool includeReset);

    engine::RoutineHandle timerLoop_;
    engine::RoutineHandle timeLoopEquipedSlot_;
    int menuMoves_ = 0;
    engine::Vec2 menuHome_;
    std::string shownBackground_;
    // The wear grid's cells, kept from one fill to the next.
    CellStock<CommonWearCompactCellData> wearCells_;
};
