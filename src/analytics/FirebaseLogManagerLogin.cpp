// The login's two analytics moments: a new account, and an existing account signed in.

#include "analytics/FirebaseLogManager.h"
#include "core/CommonType.h"
#include "player/DataManager.h"

void FirebaseLogManager::OnEventJoin() {
    const std::string& userId = DataManager::Instance().m_cMyInfo->user_id;
    myStashEvent.Join(userId);
    myStashEvent.GetCharacter(userId, _DUMMY_CHARACTER_ID_, _DUMMY_CHARACTER_ID_, entity::None,
                              std::nullopt, std::nullopt);
}

void FirebaseLogManager::OnEventLoginApp() {
    const std::string& userId = DataManager::Instance().m_cMyInfo->user_id;
    myStashEvent.LoginApp(userId, CommonType::APP_VERSION());
    myStashEvent.LoginAsCharacter(userId, _DUMMY_CHARACTER_ID_);
}
