#pragma once
// The where-to-get popup (eUIPopup 27): a wear, an item or a personal-room prop (its icon or
// mannequin, name, owned count and rank stars) and one button per route of the thing
// (GetRouteManager); a button follows its route. The popup never closes itself: a route that
// opens a page or popup replaces it, a refused route leaves it open under its toast.
//
// Parameters: [item id (int), kind (eUserItemType), optional needed count (int), default 1].
//
// Template: "UI/Popup/UIPopupGetPath" (BuildTemplate), its cell "UI/Components/UIGetPathSlot"
// (BuildCellTemplate).

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/eUserItemType.h"
#include "ui/MannequinBox.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// One route of the list.
class GetPathItemCellData : public ItemCellData {
public:
    int slotIdx = 0;  // the route id
    std::string text;  // the button caption
    int needCount = 1;
};

class UIGetPathSlot : public UIReuseScrollViewCell {
public:
    // Two looks of the button; the route list always shows the normal one.
    engine::Ref<engine::GameObject> normalCondition;
    engine::Ref<engine::GameObject> shopCondition;
    engine::Ref<engine::Label> normalConditiontextLabel;
    std::shared_ptr<GetPathItemCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    // Keeps route data and shows it; any other data empties the cell.
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // Follows the cell's route; from the collection set detail the page keeps its state first.
    void OnClickBaseSlot();
};

class UIPopupGetPath : public UIPopup {
public:
    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::Label> getPathLbl;
    engine::Ref<engine::Label> haveLbl;
    engine::Ref<engine::Texture> itemIconObj;
    engine::Ref<engine::GameObject> holdIconObj;
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> countLbl;
    engine::Ref<MannequinBox> Manequin;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<StarGridCtrl> starGrid;

    eUserItemType userItemType = eUserItemType::wear;
    int itemId = 0;
    int needCount = 1;

    static constexpr const char* kCellTemplate = "UI/Components/UIGetPathSlot";

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnOpenGetPathGrid();
    // For the end of the opening animation: one frame on, the legacy tutorial's message box of
    // its current step. Nothing in the game starts it.
    engine::Routine CoOpenAnimationComplete();

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
    static engine::GameObject* BuildCellTemplate(engine::GameObject* parent);

private:
    // Name, owned count and owned mark.
    void ShowCounts(const std::string& nameKey, int owned);
    void ShowIcon(bool show);
    bool ShowProp();
    bool ShowItem(int& rank);
    void ShowMannequin(bool show);
};
