#pragma once
// The shared compact wear cell of recycling lists: one wear, item, currency, title or dispatch
// item with its icon, name, grade stars and marks. Its data's state (eCommonWearCompactSlotState)
// decides which pieces show and how the data is read; a piece the new state does not set keeps
// what an earlier fill gave it. Every piece is optional: a template without it just shows less.
//
// When the cell object is made every optional piece is hidden and the fixed label texts are set.
// Data of another kind is refused ("cellData is null") and forgotten. Touches reach the data's
// callbacks with the cell's index, when bound. Main thread only.

#include <functional>
#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/StarGridCtrl.h"
#include "ui/UICountController.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonCompactWearSlot : public UIReuseScrollViewCell {
public:
    // The item part.
    engine::Ref<engine::GameObject> objItemPart;
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<engine::GameObject> objStarBg;
    engine::Ref<engine::Label> lbCount;  // the held count
    engine::Ref<engine::GameObject> objHeld;
    engine::Ref<engine::GameObject> objNotOwned;
    engine::Ref<engine::Label> lbNotOwned;
    engine::Ref<engine::GameObject> objNew;
    engine::Ref<engine::GameObject> objPutOn;
    engine::Ref<engine::GameObject> objRemove;
    // Things placed on the icon (a title badge) go under this object.
    engine::Ref<engine::GameObject> objIconPlace;
    engine::Ref<CommonAttribute> attribute1;
    engine::Ref<CommonAttribute> attribute2;
    engine::Ref<engine::GameObject> objTripleCrown;
    engine::Ref<engine::Label> lbTripleCrown;
    engine::Ref<engine::GameObject> objFirstTripleCrown;
    engine::Ref<engine::Label> lbFirstTripleCrown;
    engine::Ref<engine::GameObject> objPoseMark;
    engine::Ref<engine::GameObject> objMusicMark;
    engine::Ref<engine::GameObject> objEffectMark;
    engine::Ref<engine::GameObject> objShortCut;
    engine::Ref<engine::Label> lbShortCut;
    engine::Ref<engine::GameObject> objShortCutTouch;
    engine::Ref<UICountController> countController;
    engine::Ref<engine::GameObject> objNeedCount;
    engine::Ref<engine::Label> lbNeedCount;
    engine::Ref<engine::GameObject> objTimeLimit;
    // The dispatch panel.
    engine::Ref<engine::GameObject> objDispatch;
    engine::Ref<engine::GameObject> objInUse;
    engine::Ref<engine::Label> lbTime;
    engine::Ref<engine::GameObject> objWearRow;
    engine::Ref<engine::Label> lbWearRow;
    engine::Ref<engine::GameObject> objTeammateRow;
    engine::Ref<engine::Label> lbTeammateRow;
    engine::Ref<engine::GameObject> objCoinRow;
    engine::Ref<engine::Label> lbCoinRow;
    engine::Ref<engine::GameObject> objMileageRow;
    engine::Ref<engine::Label> lbMileageRow;
    engine::Ref<engine::GameObject> objDiceGot;
    engine::Ref<engine::Label> lbDiceGot;
    // The name part.
    engine::Ref<engine::GameObject> objNamePart;
    engine::Ref<engine::Label> lbNamePart;

    // Whether the live popup still accepts a disposal count change; set by the batch disassemble
    // popup while it is open (its gift mode caps the selected count), unset otherwise.
    static std::function<bool()>& DisposeCountCheck();

    int Index() const override { return wearCellData ? wearCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();

    void OnClickSlot();
    void OnPressSlot();
    void OnReleaseSlot();
    void OnDragStartSlot();
    void OnDragEndSlot();
    void OnClickedShortCutBtn();
    void DisposeCountChange(int cnt);

    void SetStar(int rank);
    void SetAttribute(int attribute1Id, int attribute2Id);
    void SetStageCrownReward(bool isCrown, bool isFirst);
    void SetSpecialIcon(int wearId);

    // The cell data the slot draws.
    const std::shared_ptr<CommonWearCompactCellData>& Data() const { return wearCellData; }

protected:
    void Awake() override;

private:
    void Call(const CommonWearCompactCellData::IndexAction& action) const;
    void SetCount(const std::string& text, bool shown);
    void CommonFill();
    void FillWear(int wearId);
    void FillOther();
    void FillItemState();
    void FillDispatch();
    void FillStageState();
    void FillDressroomState();
    void FillDisposeState();
    void FillWishlistState();
    void FillMaterialState();

    std::shared_ptr<CommonWearCompactCellData> wearCellData;
};
