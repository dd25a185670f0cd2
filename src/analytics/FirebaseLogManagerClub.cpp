// The club's weekly rank reward; its social events are in FirebaseLogManagerSocial.cpp.

#include "analytics/FirebaseLogManager.h"

namespace {

constexpr const char* kClub = "\xED\x81\xB4\xEB\x9F\xBD";                   // 클럽
constexpr const char* kRanking = "\xEB\x9E\xAD\xED\x82\xB9";                 // 랭킹

}  // namespace

void FirebaseLogManager::OnClubRaidRankingReward(const std::vector<RewardInfo>& rewards) {
    TPStash_GetRewards(&rewards, entity::GetBonus, kClub, kRanking, false);
}

