#pragma once
// The ends of a new page's making: the chooser of a layout (a new question-and-answer page) or
// of a style title (a new style page, or a style page's card title), and the confirmation page
// that previews a finished question-and-answer page, lets any one step be redone and sends the
// page, new or edited.
//
// The page being made or edited is DataManager::currentDiaryPageDetailData throughout.

#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "social/diary/DiaryPageSlot.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class DiaryLayoutSelectSlotData : public ItemCellData {
public:
    int layoutID = 0;
    bool isSelected = false;
    bool hasPage = false;
};

class DiaryLayoutSelectSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> backGroundSprite;
    engine::Ref<engine::GameObject> enableObj;
    engine::Ref<engine::GameObject> disableObj;
    engine::Ref<engine::GameObject> hasPageObj;
    std::shared_ptr<DiaryLayoutSelectSlotData> slotData;

    int Index() const override { return slotData ? slotData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void SetSelected();
    void OnClickSlot();
};

class UIPopupDiaryLayoutSelect : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> confirmBtnLabel;
    engine::Ref<UIReuseGrid> reuseGrid;
    std::string layoutSlotObj;
    std::string answerSlotObj;
    int selectedID = -1;
    bool isLayout = true;
    bool isDiaryMain = false;

    void SetData(const ParameterArray& param) override;
    void ClickLayoutContents(int layoutID);
    void ClickSlot(int idx);
    void OnClickConfirm() override;

private:
    void SetLayoutList();
    void SetStyleTitleList();
    void StartStylePage(int styleThemaID);
    void ChangeStyleTitle(int styleThemaID);
};

class UIDiaryPageEdit : public UIPage {
public:
    engine::Ref<engine::Label> layoutNameLabel;
    engine::Ref<engine::Label> pageCountDescLabel;
    engine::Ref<engine::Label> pageCountValueLabel;
    engine::Ref<engine::Label> confirmBtnLabel;
    std::vector<std::string> layoutList;
    std::string styleObj;
    engine::Ref<engine::GameObject> createPos;
    bool isEdit = false;
    engine::Ref<DiaryPageSlot> detailSlot;

    void SetData(const ParameterArray& param) override;
    void EditCompoenet(int step);
    void OnClickConfirmBtn();
    void OnClose() override;
    void OnMoveUp() override;

private:
    void AfterCreate(const std::string& reply);
    void Leave(bool moveUp);
};
