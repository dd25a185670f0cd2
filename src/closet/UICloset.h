#pragma once
// The wardrobe (page 2): eleven category buttons (ten wear categories and the items tab), a
// recycling grid of compact wear cells with the owned counts, the ownership, order and accessory
// drop-downs, the item-family drop-down of the items tab, the collection bars, the wear search
// hand-over and the batch disassembly. Its state travels in eight positional parameters that it
// writes into its stack entry before it opens the item detail page:
//   [0] category key (int), [1] eHaveType, [2] eOrderType, [3] eDecoType, [4] search flag (bool),
//   [5] search cells (std::vector<std::shared_ptr<IReuseCellData>>), [6] scroll y (float),
//   [7] item family (int).

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "closet/ClosetReplies.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UICloset;

// One category button of the closet's column.
class ClosetBaseSlot : public engine::Component {
public:
    engine::Ref<engine::Sprite> objectIcon;
    engine::Ref<engine::Sprite> clickedBG;
    engine::Ref<engine::GameObject> newMark;
    int idx = 0;
    engine::Ref<UICloset> uiCloset;

    void Init(int key, UICloset* page);
    void OnClickBaseSlot(bool isClickCategory);
    void OnClickBaseSlot() { OnClickBaseSlot(true); }
};

class UICloset : public UIPage, public IGetRouteClosetTarget {
public:
    enum class eHaveType { whole = 1, have = 2, nothave = 3 };
    enum class eOrderType { no = 1, rank = 2 };
    enum class eDecoType { all = 0, head = 1, neck = 2, hands = 3, waist = 4, props = 5, special = 8 };
    enum class eItemDropDownCategory {
        All = 0, Cloth = 1, Mileage = 2, Gift = 3, Ticket = 4, Dye = 5, Catalytic = 6,
        PotatoChip = 7, Desire = 8, Soul = 9, SelectTicket = 10, Max = 11
    };
    static constexpr int kItemKey = 11;
    using CellList = std::vector<std::shared_ptr<IReuseCellData>>;

    // ---- state ----
    int nCurrKey = 1;
    eHaveType currHaveType = eHaveType::whole;
    eOrderType currOrderType = eOrderType::no;
    eDecoType currDecoType = eDecoType::all;
    eItemDropDownCategory currItemDropDownCategory = eItemDropDownCategory::All;
    bool isSearch = false;
    CellList searchDataList;
    float beforePos = 0.0f;
    float fDropDownTimerResetVal = 3.0f;
    float fDropDownTimer = 0.0f;
    std::vector<engine::Ref<ClosetBaseSlot>> categoryBtnSlotList;

    // ---- widgets ----
    engine::Template baseSlot;
    engine::Ref<ClosetBaseSlot> itemSlot;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<CorvenaScrollBar> scrollBar;
    engine::Ref<engine::GameObject> wholeSearchBtn;
    engine::Ref<engine::GameObject> orderSearchBtn;
    engine::Ref<engine::GameObject> decoSearchBtn;
    engine::Ref<engine::GameObject> scopeSearchBtn;
    engine::Ref<engine::GameObject> scopeSearchCancelBtn;
    engine::Ref<engine::GameObject> dropDownObj;
    engine::Ref<engine::GameObject> downMsgObj;
    engine::Ref<engine::GameObject> ItemSortDropDownObj;
    engine::Ref<engine::GameObject> itemDropDownSubObj;
    engine::Ref<engine::Label> selectedItemCatLabel;
    std::vector<engine::Ref<engine::Label>> itemDropDownLabelArr;
    std::vector<engine::Ref<engine::Label>> decoLabels;
    engine::Ref<engine::Label> closetTitleLbl;
    engine::Ref<engine::Label> batchdisassembleLabel;
    engine::Ref<engine::Label> partialCollectionLbl;
    engine::Ref<engine::Label> partialCollectionCntLbl;
    engine::Ref<engine::Slider> partialCollectionSlider;
    engine::Ref<engine::Label> totalCollectionLbl;
    engine::Ref<engine::Label> totalCollectionCntLbl;
    engine::Ref<engine::Slider> totalCollectionSlider;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    // ---- what other parts call ----
    bool SetSearchItem(const std::vector<TableManager::WearData>& wears);
    void OnClickBatchDisassembleBtn() override;
    void DisAssembleResult(const std::string& _receiveData, bool bExecute);
    void SetJangAdviceState();
    void CancelSearchButtonUI();

    // ---- handlers ----
    void OnClickWholeSearchBtn();
    void OnClickOrderSearchBtn();
    void OnClickDecoSearchBtn();
    void OnClickPossessBtn(eHaveType type);
    void OnClickOrderBtn(eOrderType type);
    void OnClickDecoBtn(eDecoType type);
    void OnClickScopeSearchBtn();
    void OnClickScopeSearchCancelBtn();
    void OnClickItemDropDownBtn();
    void OnClickItemCategory(int family);
    void OnClickSlot(int index);

    // Opens a category with the given filters (the category buttons call it).
    void OnOpenCategoryGrid(int key, eHaveType have, eOrderType order, eDecoType deco,
                            bool isClickCategory, eItemDropDownCategory family);

    // Whether an item of this type belongs to the family (any unknown family holds every type).
    static bool CheckItemCategory(eItemDropDownCategory family, eItemType type);
    // The eight-value parameter array of the page as it is now.
    ParameterArray CurrentParam() const;

private:
    void OnOpenTypeGrid();
    void ActivateTypeBtns();
    void SetDecoLabels();
    void ResetDropDownBtnTimer();
    engine::Routine CoCloseDropDownBtn(float delay);
    void ActivateSubBtn(bool show);
    void SerProssessButtonUI();
    void SetDecoCaption();
    void SetSearchUI();
    void SetItemDropDownLabel();
    void SetBeforePosition();
    void ToggleSubBtn(engine::GameObject* button);
    void FillItemCells(CellList& cells) const;
    // A first category's wears in the table, and how many of them are owned.
    struct CategoryCount {
        int total = 0;
        int owned = 0;
    };
    // Fills the category's cells; counts the category too, unless the list is a search's.
    std::optional<CategoryCount> FillWearCells(int key, CellList& cells);
    void ProcessDecoBtn(CellList& cells) const;
    void ProcessPossessBtn(CellList& cells) const;
    void ProcessOrderBtn(CellList& cells);
    // Counts the category itself when not given the fill's count.
    void SetCollectionBars(int key, std::optional<CategoryCount> counted);
    void ReopenCurrent();
    std::shared_ptr<CommonWearCompactCellData> MakeCell(int id, eRewardType type, int count,
                                                        bool newMark);
    void BindCell(CommonWearCompactCellData& cell);

    bool typeButtonsBuilt_ = false;
    engine::RoutineHandle closeRoutine_;
    // The grade of each wear the last fill made a cell for, in the table's order (empty after a
    // search's fill): the filters keep that order, so the grade order reads the grades from here
    // instead of looking each wear up again.
    std::vector<std::pair<int, int>> madeGrades_;
};
