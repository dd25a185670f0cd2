// The raid's weekly rank reward; the club's social events are in FirebaseLogManagerSocial.cpp.

#include "analytics/FirebaseLogManager.h"

namespace {

constexpr const char* kClub = "\xED\x81\xB4\xEB\x9F\xBD";  // 클럽

}  // namespace

// The page has applied the rewards (a title among them) before it logs them.
void FirebaseLogManager::OnClubRaidRankingReward(const std::vector<RewardInfo>& rewards) {
    const std::string reward = std::string(slug_staraudition) + " " + slug_weekly_ranking_reward;
    TPStash_GetBonus(reward, kClub, false);
    TPStash_GetRewards(&rewards, entity::GetBonus, kClub, reward, true);
}
