#pragma once
// The batch disassemble popup (popup 11): the player's spare wears (owned twice or more) under
// material-use and route filters, an order, select-all, and one request for all chosen copies.
// In the club stamp tour's gift mode only the wears that fit the mission are listed, at most ten
// copies in all are chosen, and they are handed in for stamp points. One copy of each wear always
// stays. Its one parameter is a shared PopupData that the popup changes in place: the same record
// sits in the page's popup history, so a rebuilt popup shows the same filters and order.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/CellStock.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class CommonWearCompactCellData;

class UIPopupBatchDisassemble : public UIPopup {
public:
    struct PopupData {
        enum class ePopupState { batchDisassemble = 0, clubStempTour = 1 };
        ePopupState popupState = ePopupState::batchDisassemble;
        int selectMaking = 0;  // bits of eUsingMakingWear
        int selectRoute = 0;   // bits of eBatchDisassembleRoute
        int tourMissionId = 0;
        char16_t sortOrder = u'n';
        bool isCategoryAllSelect = false;
    };
    using PopupDataPtr = std::shared_ptr<PopupData>;

    static constexpr int CATEGORY_COUNT = 9;
    static constexpr int TOUR_GIFT_MAX_COUNT = 10;
    // The sort button's labels: the plain order, by grade, by the count held.
    static constexpr std::array<const char*, 3> strSortKeyArr{"common_normal", "txt_grade",
                                                              "common_hold_count"};
    static constexpr int kFashionWeekEvent = 512;
    static constexpr int kShownMaterial = 1001;

    PopupDataPtr popupData = std::make_shared<PopupData>();
    tsl::ordered_map<int, int> wearCntDic;
    int totalCnt = 0;
    int rewardCoinCnt = 0;
    tsl::ordered_map<int, int> rewardClothCntDic;
    bool isSelectAll = false;
    bool isDropDownOpen = false;

    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::Label> disassembleBtnLabel;
    engine::Ref<engine::Label> lbUpcycleCoinDesc;
    engine::Ref<engine::Label> ignoreMatCatLabel;
    engine::Ref<engine::Label> ignoreRouteCatLabel;
    engine::Ref<engine::Label> selectAllLabel;
    engine::Ref<engine::Label> categoryAllLabel;
    engine::Ref<engine::Label> clothSmallCntLabel;
    engine::Ref<engine::Label> coinCntLabel;
    std::vector<engine::Ref<engine::Label>> ignoreMatLabelArr;
    std::vector<engine::Ref<engine::Label>> ignoreRouteLabelArr;
    std::vector<engine::Ref<engine::Label>> sortLabelArr;
    std::vector<engine::Ref<engine::GameObject>> ignoreMatActiveObjArr;
    std::vector<engine::Ref<engine::GameObject>> ignoreRouteActiveObjArr;
    engine::Ref<engine::GameObject> selectAllObj;
    engine::Ref<engine::GameObject> categoryAllActiveObj;
    engine::Ref<engine::GameObject> dropDownActiveObj;
    engine::Ref<engine::GameObject> rewardCoinObj;
    engine::Ref<engine::GameObject> disassembleIconObj;
    engine::Ref<engine::GameObject> upcycleCoinWarningObj;
    engine::Ref<engine::Texture> clothIconTexture;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<CorvenaScrollBar> scrollBar;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;

    bool CheckChangeCount() const;
    void OnClickWearSlot(int idx);
    void OnChangeWearCount(int idx, int cnt);
    void OnClickOkDisassembleBtn();
    void OnClickIgnoreDesignMat(int val);
    void OnClickIgnoreRoute(int val);
    void OnClickCategoryAllSelect();
    void OnClickAllSelect();
    void OnClickDropDown();
    void OnClickDropDownItem(int val);

    // Whether a wear fits the stamp-tour mission (a wear or mission missing from its table does
    // not).
    static bool CheckTourWear(int missionId, int wearId);
    // The orders the drop-down offers after the current one, in label order.
    static std::vector<char16_t> OtherOrders(char16_t current);

private:
    bool IsGift() const;
    int ChosenSum() const;
    void SetToggleMarks();
    void RefreshList();
    void SetDisposeWearGrid();
    void SortCells();
    void SetSortLabels();
    void UpdatePreview();
    void Redraw(bool reposition);
    std::shared_ptr<CommonWearCompactCellData> Cell(int idx) const;
    void StoreGiftFilters() const;
    void RequestBatchDisposeCallBack(const std::string& reply);
    void GiftResult(const std::any& record);
    // Takes a wear out of the list and its record's place with it.
    void EraseListed(int wearId);
    // The copies held of a cell's wear, read from the record its listing found while that record
    // is still where it was (as GetUserItemCount, without the lookup).
    int ListedOwned(const CommonWearCompactCellData& cell) const;
    // The list's count of a cell's wear, written at the cell's place in the list.
    void SetListedCount(const CommonWearCompactCellData& cell, int count);

    static constexpr std::uint32_t kNoPlace = UINT32_MAX;
    // The cells, kept from one listing to the next. Each cell's m_value is its wear's place in
    // wearCntDic, which the listing made it from.
    CellStock<CommonWearCompactCellData> cells_;
    // Beside each entry of wearCntDic, the place of its wear's record in the owned records when
    // it was listed (kNoPlace: not known).
    std::vector<std::uint32_t> recordAt_;
    // Beside each entry of wearCntDic, the place of its wear in the wear index when the cells
    // were last sorted (kNoPlace: not known).
    std::vector<std::uint32_t> placeAt_;
};
