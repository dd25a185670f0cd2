#pragma once
// The question-and-answer page: the steps of one layout, one at a time. A question is answered
// by choosing one of its rows (text, picture, or both) or by typing a short essay; a wear step
// hands the page over to the dress room, which stores the step's look and comes back at the
// next step. After the last step the confirmation page opens. Opened over the confirmation page
// with [step, true] it redoes that one step and closes back to it.
//
// The page being made is DataManager::currentDiaryPageDetailData; nothing is sent from here.

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/TextInputController.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

enum class eDiaryPageType { qeustion = 1, wear = 2 };
enum class eDiaryQnATypeValue { textessay = 1, textObjective = 2, imageObjective = 3, textImageObjective = 4 };
enum class eDiaryWearType { waerSet = 1, parts = 2 };

class DiaryAnswerSlotData : public ItemCellData {
public:
    DiaryAnswerSlotData() = default;
    DiaryAnswerSlotData(std::string answer, int index) : dataStr(std::move(answer)), idx(index) {}

    std::string dataStr;
    int idx = 0;
    bool isSelected = false;
    int styleThemaID = 0;
    bool isThemaPopup = false;
    bool hasPage = false;
};

class DiaryAnswerSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::Label> choiceNumLabel;
    engine::Ref<engine::Texture> imageTexture;
    engine::Ref<engine::Label> answerLabel;
    engine::Ref<engine::GameObject> hasPageObj;
    std::shared_ptr<DiaryAnswerSlotData> answerData;

    int Index() const override { return answerData ? answerData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    void RefreshCheck();
    void OnClickSlot();
};

class UIDiaryQnA : public UIPage {
public:
    static constexpr int kEssayMaxLength = 30;

    engine::Ref<engine::Label> layoutLabel;
    engine::Ref<engine::Label> qeustionLabel;
    engine::Ref<engine::Label> progressCountLabel;
    engine::Ref<engine::Label> nextBtnLabel;
    engine::Ref<engine::Label> editBtnLabel;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> editButton;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::InputField> answerInput;
    std::string textAnswerSlot;
    std::string imageAnswerSlot;
    std::string imageTextAnswerSlot;

    TableManager::DiaryPageLayout pageLayoutData;
    TableManager::DiaryPageData diaryPageData;
    int selectedLayoutNum = 0;
    bool isEditing = false;
    int progressCount = 1;
    int selectedAnswer = -1;
    std::unique_ptr<TextInputController> textInputController;
    std::string beforeStr;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnStart() override;
    void OnClose() override;
    void OnMoveUp() override;

    void SetDiaryPageData();
    void ClickSlot(int idx);
    void OnTypingText();
    void OnClickNext();
    void OnClickEdit();

private:
    void SetButtons();
    void ShowQuestion();
    // Checks and stores the step's answer; false (after its toast) when there is none to store.
    bool StoreAnswer();
    void Leave(bool moveUp);
};
