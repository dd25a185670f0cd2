#pragma once
// The friend-management popup and the friend-request popup: the friend store as a plain list,
// and the received requests with a nickname search, each row with its own actions.

#include <memory>
#include <vector>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

enum class eFriendenumVal { maxFriendCountNum = 50 };

class UIPopupFriendMain : public UIPopup {
public:
    const int MaxFriendNum = static_cast<int>(eFriendenumVal::maxFriendCountNum);
    int FriendNum = 0;
    std::vector<std::shared_ptr<FriendItemCellData>> FriendItemList;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void SetList();
    void OnClickAddFriend();
    void OnClickSendHeartAll();
    void OnClickDeleteButton();
    void RefreshFriendList();
    // The management popup keeps its rows: nothing to remove here.
    void DelAndRefreshFriendList(std::int64_t id);
};

class UIPopupFriendAdd : public UIPopup {
public:
    std::vector<std::shared_ptr<FriendItemCellData>> FriendItemList;
    engine::Ref<engine::InputField> searchInput;
    engine::Ref<UIReuseGrid> reuseGrid;
    TextInputController textChecker;

    void SetData(const ParameterArray& param) override;
    void OnClickSerch();
    void OnTypingText();
    void DelAndRefreshFriendList(std::int64_t id);
    void SetAccetpFriend(std::int64_t id, int acceptance);

private:
    void Rebuild();
};
