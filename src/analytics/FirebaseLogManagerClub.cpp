// The club's own events: the attendance bonus, leaving, mascot care, the weekly rank reward and
// club design favourites.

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

void FirebaseLogManager::OnClubGetAttendanceBonus(const std::vector<RewardInfo>& rewards) {
    TPStash_GetBonus(kAttendance, kClub, false);
    TPStash_GetRewards(&rewards, entity::GetBonus, kClub, kAttendance, true);
}

void FirebaseLogManager::OnClubLeave() {
    TPStash_ChangeCustomAbility(kLeave, 1, kClub);
}

void FirebaseLogManager::OnClubCareMascot(int costType, int cost, int contributionPoint) {
    if (costType != 0 && cost > 0) {
        const eWealthType paid = costType == 1 ? eWealthType::free_sapphire : eWealthType::inapp_sapphire;
        TPStash_UseCurrency(TPGetCurrencyName(paid), cost, std::nullopt, entity::ChangeCustomAbility,
                            kClub, kMascot);
    }
    TPStash_ChangeCustomAbility(kContribution, contributionPoint, kClub);
}

void FirebaseLogManager::OnClubRaidRankingReward(const std::vector<RewardInfo>& rewards) {
    TPStash_GetRewards(&rewards, entity::GetBonus, kClub, kRanking, false);
}

void FirebaseLogManager::OnClubCraftLike(int designId, bool isLike) {
    TPStash_ChangeCustomAbility(std::string(kFavorite) + "_" + std::to_string(designId), isLike ? 1 : 0,
                                kClub);
}
