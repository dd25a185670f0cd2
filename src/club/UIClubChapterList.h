#pragma once
// The club journey's popups: the club's chapter list (eUIPopup 127) with a cell per chapter (its
// number in the chapter's colour, a lock while the club has not opened it), and a club stage's
// clear reward (128) with a cell per reward.
//
// Templates: "UI/Popup/UIPopupClubChapterList", "UI/Popup/UIPopupClubCompleteRewardInfo", cells
// "UI/Components/ChapterListClubSlot", "UI/Components/ClubStageCompleteRewardSlot"
// (club/ClubChapterTemplates.cpp).

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ChapterListClubSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int chapter_id = 0;
        bool isSelected = false;
    };

    engine::Ref<engine::Label> chapterNumLabel;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> selectObj;
    std::shared_ptr<Cell> cell;
    bool isOpen = false;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetData();
    static engine::Color GetTextColor(int chapterNum);
    static std::string GetSpriteName(int chapterNum);
    // 0 open and selected, 1 open, 2 locked.
    static engine::Color GetSlotColor(int state);
    void OnClickSlot();
};

class UIPopupClubChapterList : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    // [the chapter shown now]
    void SetData(const ParameterArray& param) override;
};

class ClubStageCompleteRewardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int item_id = 0;
        int coin = 0;
        int cnt = 0;
    };

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> itemCntLabel;
    engine::Ref<engine::Texture> itemTexture;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UIPopupClubCompleteRewardInfo : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> rewardLabel;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    // [club stage id]
    void SetData(const ParameterArray& param) override;
};
