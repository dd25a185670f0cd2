#pragma once
// The academy's season information (eUIPopup 90): a tab of the season's tag sets and a tab of
// the crown rewards, each with the time the week has left; the cells of a tag set and of a
// tier-map row; and the wear information cell the crown-reward tab places per reward.
//
// Parameters: [true for the reward tab]. Template: "UI/Popup/UIPopupFashionAcademySeasonInfo",
// cells "UI/Components/FashionAcademyTagSetSlot", "FashionAcademyRewardSlot", "UIWearInfoSlot"
// (AcademyTemplates).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonTagSlot;

// One wear, or any reward, with its name, icon, count and marks; or a set name as a heading.
class UIWearInfoSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        enum class eSlotState { empty = 0, name = 1, wear = 2 };
        eSlotState slotState = eSlotState::empty;
        int wearID = 0;
        int count = 0;
        int grade = 0;
        bool isHave = false;
        bool isNew = false;
        bool isGetReward = false;
        std::string setName;
    };

    engine::Ref<engine::GameObject> objName;
    engine::Ref<engine::GameObject> objWear;
    engine::Ref<engine::GameObject> objNotHave;
    engine::Ref<engine::GameObject> objHave;
    engine::Ref<engine::GameObject> objNew;
    engine::Ref<engine::GameObject> objGetReward;
    std::vector<engine::Ref<engine::GameObject>> gradeStars;
    engine::Ref<engine::Texture> texWear;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::Label> lbNotHave;
    engine::Ref<engine::Label> lbSetName;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetWearData(const Cell& cell);
    void RewardDataInit(const RewardInfo& reward, bool isGetReward);

private:
    void SetCount(int count);
    std::shared_ptr<Cell> cell_;
};

// A tag set of the season: its tags and its first two attributes.
class FashionAcademyTagSetSlot : public UIReuseScrollViewCell {
public:
    struct AttributeBadge {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Sprite> shadow;
    };
    std::vector<engine::Ref<CommonTagSlot>> tagSlotArr;
    std::vector<AttributeBadge> attributeSlotArr;
    engine::Ref<engine::Grid> tagGrid;
    engine::Ref<engine::Grid> attributeGrid;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetData(int tagSetId);

private:
    std::shared_ptr<ItemCellData> cell_;
};

// A row of the tier map with its rewards.
class FashionAcademyRewardSlot : public UIReuseScrollViewCell {
public:
    struct RewardItem {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Label> lbName;
        engine::Ref<engine::Label> lbCount;
        engine::Ref<engine::Texture> texIcon;
    };
    engine::Ref<engine::Label> rankLabel;
    engine::Ref<engine::GameObject> rankIcon_1st;
    engine::Ref<engine::GameObject> rankIcon_2nd;
    engine::Ref<engine::GameObject> rankIcon_3rd;
    std::vector<RewardItem> slotItemArr;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init(int rowId);

private:
    std::shared_ptr<ItemCellData> cell_;
};

class UIPopupFashionAcademySeasonInfo : public UIPopup {
public:
    static constexpr const char* kTick = "AcademySeasonInfo";

    bool isReward = false;
    std::vector<TableManager::FashionAcademyRankPointRewardData> pointRewardIDList;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::GameObject> objTag;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> tagSetInfoObj;
    engine::Ref<engine::GameObject> pointRewardInfoObj;
    engine::Ref<UIReuseGrid> tagReuseGrid;
    engine::Ref<engine::GameObject> createPos;
    std::string wearSlotPrefab;   // the reward cell's template
    std::string pointSlotPrefab;  // the name row's template
    engine::Ref<engine::Label> progressDateLabel;

    void SetData(const ParameterArray& param) override;
    void OnClickTabBtn(int tab);
    void OnClickTagTab() { OnClickTabBtn(0); }
    void OnClickRewardTab() { OnClickTabBtn(1); }
    void UpdateTimeRemain();
    void OnClose() override;

    void SetNotLoopList();
    void CreateWearSlot(float x, float y, const RewardInfo& reward, int row);
    void CreateTouchSpace();
    // A name row at (0, y) showing the text; the layout calls it nowhere.
    void CreateNameSlot(float y, const std::string& text);
};
