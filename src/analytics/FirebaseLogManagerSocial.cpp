// The social side's events: likes, follows and like rewards of the diary, hearts sent to
// friends, and leaving a club, caring for its mascot, its attendance bonus and design likes.

#include "analytics/FirebaseLogManager.h"

void FirebaseLogManager::OnDiaryLike(int completeLikeCount) {
    TPStash_GetBonus(slug_like, slug_diary, false);
    if (completeLikeCount > 0) {
        TPStash_PlayQuest(std::string(slug_like) + " " + std::to_string(completeLikeCount) + "회",
                          questStatus::Clear, slug_diary);
    }
}

void FirebaseLogManager::OnDiaryFollow(std::int64_t) {
    TPStash_GetInfrastructure(slug_following, 1, entity::GetInfrastructure, slug_diary,
                              slug_social);
}

void FirebaseLogManager::OnDiaryUnfollow(std::int64_t) {
    TPStash_DismissInfrastructure(slug_following, 1);
}

void FirebaseLogManager::OnDiaryGetLikeReward(const std::vector<RewardInfo>& rewards) {
    TPStash_PlayQuest(slug_like_rating, questStatus::Clear, slug_diary);
    TPStash_GetRewards(&rewards, entity::PlayQuest, slug_diary, slug_like_rating, true);
}

void FirebaseLogManager::OnDiaryGetLikedReward(const std::vector<RewardInfo>& rewards) {
    TPStash_PlayQuest(slug_received_like, questStatus::Clear, slug_diary);
    TPStash_GetRewards(&rewards, entity::GetBonus, slug_diary, slug_received_like, true);
}

void FirebaseLogManager::OnSocialFriendSendHearts(int count) {
    for (int sent = 0; sent < count; ++sent) {
        TPStash_GetBonus(slug_sending_heart, slug_friend, false);
    }
}

void FirebaseLogManager::OnClubLeave() {
    TPStash_DismissInfrastructure(slug_club, 1);
    TPStash_ChangeCustomAbility(custom_ability_slug_club_contribution_point, 0, slug_club);
}

void FirebaseLogManager::OnClubCareMascot(int costType, int cost, int contributionPoint) {
    if (costType == 1 || costType == 2) {
        const eWealthType paid = costType == 2 ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
        const int balance = static_cast<int>(TPGetTotalWealth(paid).value_or(0.0f));
        TPStash_UseCurrency(TPGetCurrencyName(paid), cost, static_cast<float>(balance - cost),
                            entity::PlayQuest, slug_club, slug_care_mascot);
    }
    TPStash_ChangeCustomAbility(custom_ability_slug_club_contribution_point, contributionPoint,
                                slug_care_mascot);
    TPStash_PlayQuest(slug_care_mascot, questStatus::Clear, slug_club);
}

void FirebaseLogManager::OnClubGetAttendanceBonus(const std::vector<RewardInfo>* rewards) {
    if (rewards == nullptr) {
        return;
    }
    TPStash_GetBonus(slug_club_attendance_reward, slug_club, false);
    TPStash_GetRewards(rewards, entity::GetBonus, slug_club, slug_club_attendance_reward, true);
}

void FirebaseLogManager::OnClubCraftLike(int, bool isLike) {
    TPStash_GetBonus(isLike ? slug_craft_like : slug_craft_unlike, slug_club_craft, false);
}
