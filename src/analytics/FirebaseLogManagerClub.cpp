// The club's weekly rank reward; its social events are in FirebaseLogManagerSocial.cpp.

#include "analytics/FirebaseLogManager.h"

namespace {

constexpr const char* kClub = "\xED\x81\xB4\xEB\x9F\xBD";                   // 클럽
constexpr const char* kAttendance = "\xEC\xB6\x9C\xEC\x84\x9D";             // 출석
constexpr const char* kLeave = "\xED\x83\x88\xED\x87\xB4";                  // 탈퇴
constexpr const char* kMascot = "\xEB\xA7\x88\xEC\x8A\xA4\xEC\xBD\x94\xED\x8A\xB8";  // 마스코트
constexpr const char* kContribution = "\xEA\xB8\xB0\xEC\x97\xAC\xEB\x8F\x84";         // 기여도
constexpr const char* kRanking = "\xEB\x9E\xAD\xED\x82\xB9";                 // 랭킹
constexpr const char* kFavorite = "\xEC\xA6\x90\xEA\xB2\xA8\xEC\xB0\xBE\xEA\xB8\xB0";  // 즐겨찾기

}  // namespace

void FirebaseLogManager::OnClubRaidRankingReward(const std::vector<RewardInfo>& rewards) {
    TPStash_GetRewards(&rewards, entity::GetBonus, kClub, kRanking, false);
}

