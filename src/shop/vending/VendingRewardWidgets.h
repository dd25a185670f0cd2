#pragma once
// The widgets the vending popups build on: the summary of a pick (UIVendingTotalRewardComp) with
// the grid of its rewards, the mileage gained and the pick again; and the three list cells, one
// reward of a pick (VendingRewardItemSlot), one limited reward of a machine
// (VendingRewardInfoSlot) and a titled group of them (VendingRewardInfoGroup). A cell sets its
// visuals once per record (its `initialized`); later updates only re-bind what moves.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UIParam.h"

class UICommonDragView;
class UICommonGrid2;
class UICommonScrollView;
namespace engine {
class Panel;
}

// The six grade stars of a wear: `num` of them, in the star set of the grade (7 and 8 the second
// and third); none below 1; from 9 on the sprites are left as they are.
void SetVendingWearStar(const std::array<engine::Ref<engine::GameObject>, 6>& objGradeList, int num);

class VendingRewardItemSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        int vending_id = 0;
        TableManager::VendingReward reward;
        bool initialized = false;
        bool setNewMark = false;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::GameObject> Fxpivot;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> objWear;
    std::array<engine::Ref<engine::GameObject>, 6> objGradeList;
    engine::Ref<engine::GameObject> objGradeDeco;
    engine::Ref<engine::GameObject> objStar5;
    engine::Ref<engine::GameObject> objStar6;
    engine::Ref<engine::GameObject> objStar7;
    engine::Ref<engine::GameObject> objNewMark;
    engine::Ref<engine::GameObject> objPity;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetWearStar(int num) { SetVendingWearStar(objGradeList, num); }
    void MakeFx();
    void OnClickCell() {}
};

class VendingRewardInfoSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        TableManager::VendingLimitedItem limitedItem;
        bool initialized = false;
        engine::Ref<UICommonScrollView> scrollView;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<UICommonDragView> dragView;
    engine::Ref<engine::GameObject> objWear;
    std::array<engine::Ref<engine::GameObject>, 6> objGradeList;
    engine::Ref<engine::GameObject> objGradeDeco;
    engine::Ref<engine::GameObject> objStar5;
    engine::Ref<engine::GameObject> objStar6;
    engine::Ref<engine::GameObject> objStar7;
    engine::Ref<engine::GameObject> objUnowned;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetWearStar(int num) { SetVendingWearStar(objGradeList, num); }
    // The reward's detail, the list kept in the page's history at its scroll offset.
    void OnClickCell();
};

class VendingRewardInfoGroup : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        engine::Ref<engine::Panel> panel;
        bool initialized = false;
        int vending_id = 0;
        int group_id = 0;
        engine::Ref<UICommonScrollView> scrollView;
    };

    engine::Ref<engine::Label> lbGroupTitle;
    engine::Ref<UICommonGrid2> grid;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
};

class UIVendingTotalRewardComp : public engine::Component {
public:
    engine::Ref<engine::Label> lbPurchaseResult;
    engine::Ref<UICommonGrid2> grid;
    engine::Ref<engine::Label> lbConfirmBtn;
    engine::Ref<engine::GameObject> objPickAgain;
    engine::Ref<engine::Label> lbPickAgainBtn;
    engine::Ref<engine::Texture> texPickAgainCost;
    engine::Ref<engine::Label> lbPickAgainCost;
    engine::Ref<engine::GameObject> objMiliege;
    engine::Ref<engine::Label> lbGetMiliegeLabel;
    engine::Ref<engine::Label> lbOwnMiliegeLabel;
    engine::Ref<engine::Label> lbGetMiliege;
    engine::Ref<engine::Label> lbOwnMiliege;
    engine::Ref<engine::Texture> texMileage;

    std::optional<TableManager::Vending> vending;
    int pickCnt = 0;
    std::vector<TableManager::VendingReward> rewards;
    UIAction confirmAction;

    void Set(const TableManager::Vending& machine, int pickCount,
             const std::vector<TableManager::VendingReward>& rows, std::set<int>& newmarkRewardSet,
             UIAction confirm);
    void AddItemSlot(const TableManager::VendingReward& reward, bool setNew);
    void OnClickPickAgain();
};
