// The social side's events: likes, follows and like rewards of the diary, hearts sent to
// friends, and leaving a club, caring for its mascot, its attendance bonus and design likes.

#include "analytics/FirebaseLogManager.h"
#include "analytics/SocialAnalytics.h"

using namespace SocialAnalytics;

using Log = FirebaseLogManager;

// Turns diary, friend and club happenings into calls on the analytics manager's stash wrappers,
// holding no state of its own. The diary handlers are free functions and reach the manager through
// its Instance(), while the friend and club handlers are its members and call the wrappers
// directly. Where rewards come in, a quest or bonus event is stashed first and the reward event
// then repeats its slug, which ties the two together.
void SocialAnalytics::OnDiaryLike(int completeLikeCount) {
    Log::Instance().TPStash_GetBonus(slug_like, slug_diary, false);
    if (completeLikeCount > 0) {
        // The count becomes part of the quest's name, so each step is a quest of its own: 10 gives
        // "좋아요 10회".
        Log::Instance().TPStash_PlayQuest(std::string(slug_like) + " " + std::to_string(completeLikeCount) + "회",
                          Log::questStatus::Clear, slug_diary);
    }
}

void SocialAnalytics::OnDiaryFollow(std::int64_t) {
    Log::Instance().TPStash_GetInfrastructure(slug_following, 1, Log::entity::GetInfrastructure, slug_diary,
                              slug_social);
}

void SocialAnalytics::OnDiaryUnfollow(std::int64_t) {
    Log::Instance().TPStash_DismissInfrastructure(slug_following, 1);
}

void SocialAnalytics::OnDiaryGetLikeReward(const std::vector<RewardInfo>& rewards) {
    Log::Instance().TPStash_PlayQuest(slug_like_rating, Log::questStatus::Clear, slug_diary);
    Log::Instance().TPStash_GetRewards(&rewards, Log::entity::PlayQuest, slug_diary, slug_like_rating, true);
}

void SocialAnalytics::OnDiaryGetLikedReward(const std::vector<RewardInfo>& rewards) {
    Log::Instance().TPStash_PlayQuest(slug_received_like, Log::questStatus::Clear, slug_diary);
    Log::Instance().TPStash_GetRewards(&rewards, Log::entity::GetBonus, slug_diary, slug_received_like, true);
}

void FirebaseLogManager::OnSocialFriendSendHearts(int count) {
    // One event for each heart: a count of 3 stashes three, and zero or less stashes none.
    for (int sent = 0; sent < count; ++sent) {
        TPStash_GetBonus(slug_sending_heart, slug_friend, false);
    }
}

void FirebaseLogManager::OnClubLeave() {
    TPStash_DismissInfrastructure(slug_club, 1);
    // Membership ends with the contribution, so the ability is set back to 0 along with the
    // dismissal.
    TPStash_ChangeCustomAbility(custom_ability_slug_club_contribution_point, 0, slug_club);
}

void FirebaseLogManager::OnClubCareMascot(int costType, int cost, int contributionPoint) {
    // Types 1 and 2 are the sapphire payments; with another type no currency event is stashed, yet
    // the contribution and the quest below still are.
    if (costType == 1 || costType == 2) {
        const eWealthType paid = costType == 2 ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
        // Holds the balance before payment: 100 owned and a cost of 30 report 70 left. An absent
        // total counts as 0.
        const int balance = static_cast<int>(TPGetTotalWealth(paid).value_or(0.0f));
        TPStash_UseCurrency(TPGetCurrencyName(paid), cost, static_cast<float>(balance - cost),
                            entity::PlayQuest, slug_club, slug_care_mascot);
    }
    TPStash_ChangeCustomAbility(custom_ability_slug_club_contribution_point, contributionPoint,
                                slug_care_mascot);
    TPStash_PlayQuest(slug_care_mascot, questStatus::Clear, slug_club);
}

void FirebaseLogManager::OnClubGetAttendanceBonus(const std::vector<RewardInfo>& rewards) {
    TPStash_GetBonus(slug_club_attendance_reward, slug_club, false);
    TPStash_GetRewards(&rewards, entity::GetBonus, slug_club, slug_club_attendance_reward, true);
}

void FirebaseLogManager::OnClubCraftLike(int, bool isLike) {
    TPStash_GetBonus(isLike ? slug_craft_like : slug_craft_unlike, FirebaseLogManager::slug_club_craft, false);
}
