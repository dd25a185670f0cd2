#pragma once
// Who may borrow the player's look for their own style pages: friends (the account's
// friend_style_load_yn) and everyone (style_load_yn). Opening everyone to it opens it to friends
// too; closing it to friends closes it to everyone. The choice goes to the server on every way of
// closing, and the account record takes it only once the server has accepted it: a refusal leaves
// the popup open with the switches as chosen and the record as it was, and closing again sends
// again. No parameters. Main thread only.

#include <string>

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupDecoPermissionSetting : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> subTitleLabel;
    engine::Ref<engine::Label> friendButtonLabel;
    engine::Ref<engine::Label> allButtonLabel;
    engine::Ref<engine::GameObject> frInActiveObj;
    engine::Ref<engine::GameObject> allInActiveObj;
    engine::Ref<engine::GameObject> frActiveObj;
    engine::Ref<engine::GameObject> allActiveObj;

    void SetData(const ParameterArray& param) override;
    void OnClickFriend();
    void OnClickAll();
    void OnClose() override;

    // The switches as chosen ("Y" or "N").
    const std::string& FriendFlag() const { return friendStyleLoad_; }
    const std::string& AllFlag() const { return styleLoad_; }

private:
    void SetMarks();

    std::string friendStyleLoad_;
    std::string styleLoad_;
};
