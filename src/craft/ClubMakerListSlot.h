#pragma once
// One club design of the design hub's club development list: its reward wear, overall progress,
// lock by club stage or club level, favourite mark and one row per material (DesignDevMatSlot),
// whose tap opens the donation count popup. The server keeps the progress; the cells show it.
//
// Template: "UI/Components/ClubMakerListSlot" (craft/CraftTemplates.cpp).

#include <array>
#include <memory>
#include <string>

#include "craft/ClubMakerCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIReuseScrollViewCell.h"

class DesignDevMatSlot : public engine::Component {
public:
    engine::Ref<engine::Label> matNameLabel;
    engine::Ref<engine::Label> needCntLabel;
    engine::Ref<engine::Label> progressLabel;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Texture> matTexture;
    engine::Ref<engine::GameObject> canGiveFxObj;
    int dev_id = 0;
    int materialValue = 0;
    TableManager::ClubCraftDevMatData matData;
    int progressCnt = 0;

    void SetSlot(const TableManager::ClubCraftDevMatData& mat, int progress, bool isOpen);
    bool CanGive() const;
    void OnClickSlot();
};

class ClubMakerListSlot : public UIReuseScrollViewCell {
public:
    using Cell = ClubMakerCellData;
    static constexpr int kMaterialRows = 3;
    static constexpr int kLikeMax = 5;

    engine::Ref<engine::Label> designNameLabel;
    engine::Ref<engine::Label> bookMarkLabel;
    engine::Ref<engine::Label> progressLabel;
    engine::Ref<engine::Label> inActiveLabel;
    engine::Ref<engine::Texture> wearTexture;
    engine::Ref<StarGridCtrl> starGridCtrl;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> bookMarkObj;
    engine::Ref<engine::GameObject> clubBookMarkObj;
    engine::Ref<engine::GameObject> inActiveObj;
    std::array<engine::Ref<DesignDevMatSlot>, kMaterialRows> designDevMatSlotArr;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    // Locks the cell by its development's stage or level condition; true when it stays locked.
    bool SetLimitState();
    void OnClickLike();
    void OnClickWearInfo();

    // The lock text of a development's condition, or "" when it is met.
    static std::string LimitText(const TableManager::ClubCraftDevData& dev);
};
