#pragma once
// A vending machine's published pick chances (eUIPopup 182) as a folding tree: the ordinary
// table (first level the limited and the normal rewards, second level their groups with the
// group's summed chance, folded at first, then the rewards) or the pity table (first level the
// pity groups, open, then their rewards). Every row is a UIProbNodeCell whose own grid holds its
// children; the whole data tree is built once, when the root row is first set up, and a fold
// only lays the rows out again.
//
// Parameters: [machine id, pity mode].

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UIPopup.h"

class UICommonGrid2;
class UICommonScrollView;
namespace engine {
class Panel;
}

class UIPopupProbability : public UIPopup {
public:
    enum class CellType { Root = 0, Group1 = 1, Group2 = 2, ItemProb = 3 };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbDesc2;
    engine::Ref<UICommonScrollView> scrollView;
    engine::Ref<UICommonGrid2> grid;
    int vending_id = 0;
    bool is_pity = false;

    void SetData(const ParameterArray& param) override;
    void InitializeUi();
    void OnChanged();
    void OnClickCafeLink();

    // The percentage text of a chance in millionths: "{0:0.00}%" of prob / 10,000 in single
    // precision.
    static std::string ProbText(int prob);
};

class UIProbNodeCell : public UICommonGridCell2 {
public:
    using CellType = UIPopupProbability::CellType;

    class Data : public UICommonGridCell2::Data {
    public:
        CellType cellType = CellType::Root;
        CellType childCellType = CellType::Group1;
        int siblingIdx = 0;
        int vending_id = 0;
        int group_1 = 0;
        int group_2 = 0;
        int id = 0;
        bool is_pity = false;
        std::string textGroup1;
        std::string textGroup2;
        std::string textItemProb_name;
        std::string textItemProb_prob;
        int paddingTop = 0;
        int paddingBottom = 0;
        std::weak_ptr<Data> parentData;
        std::vector<std::shared_ptr<Data>> childrenData;
        bool initialized = false;
        std::function<void()> onChanged;
        engine::Ref<engine::Panel> clipPanel;
        engine::Template itemPrefab;
        bool opened = false;
    };

    engine::Ref<engine::GameObject> objGroup;
    engine::Ref<engine::GameObject> objItemProb;
    engine::Ref<engine::Label> lbGroup1;
    engine::Ref<engine::Label> lbGroup2;
    engine::Ref<engine::Label> lbItemProb_name;
    engine::Ref<engine::Label> lbItemProb_prob;
    engine::Ref<engine::GameObject> objOpened;
    engine::Ref<engine::GameObject> objClosed;
    engine::Ref<engine::GameObject> objGroup2Icon_opened;
    engine::Ref<engine::GameObject> objGroup2Icon_closed;
    engine::Ref<UICommonGrid2> grid;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickFoldBtn();

    // The whole tree under a root row's data, built once.
    static void MakeChildrenData(const std::shared_ptr<Data>& root);

private:
    Data* Node() const;
    float BaseHeight(const Data& data) const;
    void PlaceChildGrid(const Data& data);
    void SetView(const Data& data);
    void ComputeSize(Data& data);
};
