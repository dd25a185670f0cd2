#pragma once
// The hub's two popups: the follow manager (the users the player follows, the player's
// followers, each with a live nickname filter, or a search of diary users by nickname), whose
// rows carry the follow buttons; and the chooser between a new question-and-answer page and a
// new style page, each with its red dot for layouts or titles not seen yet.

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupDiaryFollowManage : public UIPopup {
public:
    enum class eState { follwing = 0, follower = 1, search = 2 };
    static constexpr float kRowScale = 0.88f;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::InputField> input;
    engine::Ref<UIReuseGrid> reuseGrid;
    std::vector<DiaryUserSearchData> userList;
    std::string beforeStr;
    eState popupState = eState::follwing;
    std::unique_ptr<TextInputController> textInputController;
    bool isPage = true;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void CreateUserList();
    void OnChangeSearch();
    void OnClickCancelBtn();
    void OnClickSearchBtn();
    void OnClose() override;

private:
    bool IsList() const { return popupState != eState::search; }
    void FillGrid();
    void ScaleRows();
    void ShowFound(const std::string& reply);
};

class UIPopupDiaryContentsSelect : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> pageLabel;
    engine::Ref<engine::Label> styleLabel;
    engine::Ref<engine::Label> pageCountLabel;
    engine::Ref<engine::Label> styleCountLabel;
    engine::Ref<engine::GameObject> pageNewMarkObj;
    engine::Ref<engine::GameObject> styleNewMarkObj;

    void SetData(const ParameterArray& param) override;
    void OnClickSelectPageBtn();
    void OnClickSelectStyleBtn();
};
