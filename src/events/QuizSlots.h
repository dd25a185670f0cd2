#pragma once
// The quiz's small parts: an answer button of the question page, a goal reward cell of the quiz
// lobby, the little reward icon those cells list, and the priced confirmation popup of the quiz
// (eUIPopup 125) that the quiz pages themselves do not open.
//
// Templates: "UI/Components/QuizAnswerSlot", "UI/Components/EventQuizRewardSlot",
// "UI/Components/MiniRewardItemSlot", "UI/Popup/UIPopupEventQuizNextQuestion"
// (events/QuizTemplates.h).

#include <functional>
#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"
#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIBase.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseScrollViewCell.h"

// One answer: a text, or a row of grade stars for a wear-grade question.
class QuizAnswerSlot : public UIBase {
public:
    // The selection's tint while chosen.
    static constexpr engine::Color kActiveTint{74.0f / 255.0f, 250.0f / 255.0f, 217.0f / 255.0f, 1.0f};

    engine::Ref<engine::Label> lbAnswer;
    engine::Ref<engine::Label> lbAnswerOn;  // the highlighted label; may be missing
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::Sprite> sprSelect;
    engine::Ref<engine::GameObject> objScore;
    engine::Ref<engine::Label> lbScore;

    void OnAwake() override;
    void SetAnswerData(const std::string& text);
    void SetAnswerData(int rank);
    void SetUI(bool isRankAnswer);
    void SlotActive(bool isActive);
    void ShowScore(int score);
};

// A goal reward of the quiz lobby's list.
class EventQuizRewardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rewardId = 0;
        int requirePoint = 0;
        bool hasReward = false;  // the goal is reached
    };

    engine::Ref<engine::GameObject> objReached;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbPointCaption;  // may be missing
    engine::Ref<engine::GameObject> rewardHolder;
    engine::Ref<engine::Grid> rewardGrid;
    std::shared_ptr<Cell> cellData;

    int Index() const override { return cellData ? cellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;

    static constexpr const char* kTemplate = "UI/Components/EventQuizRewardSlot";

private:
    void Draw();
    int _drawnIndex = -1;
};

// A reward's icon and count, as the goal cells list them.
class MiniRewardItemSlot : public UIBase {
public:
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbCount;

    using UIBase::SetData;
    void SetData(eRewardType rewardType, int count, int id);

    static constexpr const char* kTemplate = "UI/Components/MiniRewardItemSlot";
};

// A confirmation with a price: [0] title, [1] text, [2] the currency as eWealthType (0 shows no
// icon), [3] the price, [4] the confirm action or none, [5] the cancel action or none.
class UIPopupEventQuizNextQuestion : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Texture> texCurrency;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClose() override;

private:
    std::function<void()> _confirm;
    std::function<void()> _cancel;
};
