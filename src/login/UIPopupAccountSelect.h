#pragma once
// The choice between two accounts for one platform sign-in: a previous account the opener
// describes and the account in use. The chosen account's id goes to
// PlatformManager::OnSelectedTargetAccount once the player confirms the common select popup.
//
// A stack popup: UIManager::AddPopup(eUIPopup::UIPopupAccountSelect, param) with
//   [0] the other account, a boost::json::value object with "user_id", "nickname", "level",
//       "coin", "sapphire" and "last_login_time";
//   [1] the platform identity (std::string);
//   [2] the platform (PlatformManager::EPlatform).
// A missing or mistyped parameter leaves its field empty; the previous card then shows blanks.
//
// Template: "UI/Popup/UIPopupAccountSelect" (BuildTemplate); the cards are the buttons
// "preUserCard" and "currentUserCard", the confirm "btnConfirm", the cancel "btnCancel".

#include <string>

#include <boost/json/object.hpp>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "net/PlatformManager.h"
#include "ui/UIPopup.h"

class UIPopupAccountSelect : public UIPopup {
public:
    // The cards' choice.
    static constexpr int kPreviousAccount = 1;
    static constexpr int kCurrentAccount = 2;

    engine::Ref<engine::Label> preUserIdLabel;
    engine::Ref<engine::Label> preUserNicknameLabel;
    engine::Ref<engine::Label> preUserLevelLabel;
    engine::Ref<engine::Label> preUserCoinLabel;
    engine::Ref<engine::Label> preUserSapphireLabel;
    engine::Ref<engine::Label> preUserIdTitleLabel;
    engine::Ref<engine::Label> preUserNicknameTitleLabel;
    engine::Ref<engine::Label> preUserLevelTitleLabel;
    engine::Ref<engine::Label> preUserCoinTitleLabel;
    engine::Ref<engine::Label> preUserSapphireTitleLabel;
    engine::Ref<engine::GameObject> preUserDisableObj;

    engine::Ref<engine::Label> currentUserIdLabel;
    engine::Ref<engine::Label> currentUserNicknameLabel;
    engine::Ref<engine::Label> currentUserLevelLabel;
    engine::Ref<engine::Label> currentUserCoinLabel;
    engine::Ref<engine::Label> currentUserSapphireLabel;
    engine::Ref<engine::Label> currentUserIdTitleLabel;
    engine::Ref<engine::Label> currentUserNicknameTitleLabel;
    engine::Ref<engine::Label> currentUserLevelTitleLabel;
    engine::Ref<engine::Label> currentUserCoinTitleLabel;
    engine::Ref<engine::Label> currentUserSapphireTitleLabel;
    engine::Ref<engine::GameObject> currentUserDisableObj;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> descriptionWarningLabel;
    engine::Ref<engine::Label> cancelButtonLabel;
    engine::Ref<engine::Label> confirmButtonLabel;
    // Shown while no card is chosen: the confirm button does nothing.
    engine::Ref<engine::GameObject> confirmButtonDisableObj;

    // 0 until a card is chosen, then kPreviousAccount or kCurrentAccount.
    int selectUserInfo = 0;
    std::string platformId;
    PlatformManager::EPlatform platform = PlatformManager::EPlatform::Guest;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // A card tapped: kPreviousAccount or kCurrentAccount.
    void OnClickInfoSlot(int index);
    // Asks once more, naming the chosen account; its confirm runs SyncPlatform.
    void OnClickConfirm() override;
    // Hands the chosen account's id to the platform manager and closes.
    void SyncPlatform();
    void OnClose() override;

    // The previous account as the opener described it.
    const boost::json::object& PreviousAccount() const { return previous_; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    static void AddAccountCards(engine::GameObject* window, UIPopupAccountSelect* popup);
    void SetUI();
    std::string ChosenUserId() const;
    std::string ChosenNickname() const;

    boost::json::object previous_;
};
