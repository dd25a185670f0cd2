// The in-app shop's analytics events: what a product gave, and the VIP experience it brought.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"

namespace {

// Logs what a shop purchase gave and the VIP points it added. OnEventIAPGainReward sends the
// rewards first and then hands the VIP figures to TPStash_GetVipExp, which the mail events use as
// well. The text below serves as both the name and the category of the points.
constexpr const char* kVipPoint = "vip point";

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

}  // namespace

std::string FirebaseLogManager::TPInAppCategorySlug(int categoryType) const {
    // A lookup with find leaves the map as it is, and an unmapped category gives an empty slug.
    const auto found = _tpCategoryToSlug.find(categoryType);
    return found != _tpCategoryToSlug.end() ? found->second : std::string();
}

void FirebaseLogManager::OnEventIAPGainReward(const std::string& name_language_id,
                                              int categoryType,
                                              const std::vector<RewardInfo>* rewardList,
                                              int totalExp, int beforeVipLevel,
                                              int currentVipLevel, bool isFree) {
    // A null list also skips the VIP points below, while an empty one still lets them through.
    if (rewardList == nullptr) {
        return;
    }
    TPStash_GetRewards(rewardList, isFree ? entity::GetBonus : entity::InAppPurchase,
                       TPInAppCategorySlug(categoryType), TPGetString(name_language_id), true);
    TPStash_GetVipExp(totalExp, beforeVipLevel, currentVipLevel);
}

void FirebaseLogManager::TPStash_GetVipExp(int vipPoint, int beforeLevel, int currentLevel) {
    if (vipPoint == 0) {
        return;
    }
    // Sent as it is, a negative amount too, and with 0 as the value it came from.
    myStashEvent.ChangeCustomAbility(PlayerId(), _DUMMY_CHARACTER_ID_, kVipPoint, vipPoint,
                                     kVipPoint, 0);
    // Going from level 2 to 4 sends one event for level 4. A negative level on either side
    // suppresses it, and zero points have already returned above.
    if (beforeLevel >= 0 && currentLevel >= 0 && beforeLevel < currentLevel) {
        myStashEvent.LevelUpInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, kVipPoint,
                                           currentLevel, std::nullopt);
    }
}
