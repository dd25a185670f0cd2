// The analytics events of the missions: claimed guide, periodic, achievement and welcome
// missions, a season pass level finished with sapphires, and the lobby's attendance check.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"

namespace {

// Reports claimed missions as a cleared quest followed by its rewards, both under the same quest
// name. The guide, periodic and achievement handlers send nothing for a null or empty reward list,
// while the welcome handlers send the quest regardless of the rewards. Finishing a pass level is
// logged as a currency use instead, and the attendance check as a bonus without rewards.
constexpr const char* kPeriodic = FirebaseLogManager::TPDailyMission_Category_Slug;
constexpr const char* kDaily = FirebaseLogManager::TPDailyMission_Daily_Slug;
constexpr const char* kWeekly = FirebaseLogManager::TPDailyMission_Weekly_Slug;
constexpr const char* kMonthly = FirebaseLogManager::TPDailyMission_Monthly_Slug;
constexpr const char* kAchievementReward = FirebaseLogManager::TPAchievement_Category_Slug;
constexpr const char* kWelcome = FirebaseLogManager::slug_welcome_mission;
constexpr const char* kStep = FirebaseLogManager::slug_step;
constexpr const char* kClear = FirebaseLogManager::slug_clear;
constexpr const char* kGuide = FirebaseLogManager::TPGuideMission_Category_Slug;
constexpr const char* kSeasonPass = FirebaseLogManager::TPSeasonPass_Category_Slug;
constexpr const char* kAttendance = "\xEC\xB6\x9C\xEC\x84\x9D\xEC\xB2\xB4\xED\x81\xAC";   // 출석체크
constexpr const char* kEvent = "\xEC\x9D\xB4\xEB\xB2\xA4\xED\x8A\xB8";                    // 이벤트

// Null and empty lists are treated alike, so a caller may pass either when nothing was received.
bool Empty(const std::vector<RewardInfo>* list) { return list == nullptr || list->empty(); }

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

}  // namespace

void FirebaseLogManager::OnEventGuideMissionComplete(int missionId,
                                                     const std::vector<RewardInfo>* rewardList) {
    // Returning before PlayQuest keeps the pair together: a claim without rewards does not leave a
    // cleared quest behind.
    if (Empty(rewardList)) {
        return;
    }
    // The mission's number completes the text key, so mission 4 is looked up as
    // guide_mission_title_4.
    const std::string quest = TPGetString("guide_mission_title_" + std::to_string(missionId));
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest, questStatus::Clear, kGuide);
    TPStash_GetRewards(rewardList, entity::PlayQuest, kGuide, quest, true);
}

void FirebaseLogManager::OnEventDailyMissionComplete(int questGroup,
                                                     const std::vector<RewardInfo>* rewardList) {
    if (Empty(rewardList)) {
        return;
    }
    // Groups 1, 2 and 3 are daily, weekly and monthly. Any other number falls back to the
    // category's own slug, so quest and category then carry the same text.
    const char* quest = questGroup == 1   ? kDaily
                        : questGroup == 2 ? kWeekly
                        : questGroup == 3 ? kMonthly
                                          : kPeriodic;
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest, questStatus::Clear, kPeriodic);
    TPStash_GetRewards(rewardList, entity::PlayQuest, kPeriodic, quest, true);
}

void FirebaseLogManager::OnEventAchievementComplete(int achievementId, int achievementGroupType,
                                                    const std::vector<RewardInfo>* rewardList) {
    if (Empty(rewardList)) {
        return;
    }
    // The title comes from the achievement's id and the category from its group type; the two
    // numbers are not interchangeable.
    const std::string quest = TPGetStringAchievementTitle(achievementId);
    const std::string category = TPGetStringAchievementCategory(achievementGroupType);
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest, questStatus::Clear, category);
    // The group names the quest's category; the rewards all come under the achievements' own.
    TPStash_GetRewards(rewardList, entity::PlayQuest, kAchievementReward, quest, false);
}

void FirebaseLogManager::OnWelcomeMissionReward(int missionId, const std::vector<RewardInfo>* rewards) {
    const std::string quest = TPGetString("welcome_mission_" + std::to_string(missionId));
    // Sent through the wrapper, which drops a mission whose name comes back empty. The reward call
    // below is made in either case.
    TPStash_PlayQuest(quest, questStatus::Clear, kWelcome);
    TPStash_GetRewards(rewards, entity::PlayQuest, kWelcome, quest, true);
}

// The id selects a table row, and the row supplies the step number shown in the quest name. An id
// without a row sends neither quest nor rewards.
void FirebaseLogManager::OnWelcomeMissionStepReward(int id, const std::vector<RewardInfo>* rewards) {
    for (const auto& row : TableManager::Instance().WelcomeMissionPointStepDataList) {
        if (row.id != id) {
            continue;
        }
        // The step number is joined to its slug without a space and the clear slug follows after
        // one, so step 3 gives "3" plus the step slug, a space and the clear slug.
        const std::string quest = std::to_string(row.step) + kStep + " " + kClear;
        TPStash_PlayQuest(quest, questStatus::Clear, kWelcome);
        TPStash_GetRewards(rewards, entity::PlayQuest, kWelcome, quest, true);
        // Stopping at the first match keeps a repeated id from logging the same claim twice.
        return;
    }
}

// Goes straight to myStashEvent, so the checks of TPStash_UseCurrency do not apply here: quantity
// and balance are sent as they are, including a quantity of 0.
void FirebaseLogManager::OnEventPassLevelForcelyComplete(int wealthType, int quantity, int passLevel) {
    const auto type = static_cast<eWealthType>(wealthType);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The balance is what m_cMyInfo holds at the call, with the quantity not subtracted. A wealth
    // type other than the two sapphires reports 0.
    const int balance = type == eWealthType::inapp_sapphire ? me.inapp_sapphire
                        : type == eWealthType::free_sapphire ? me.free_sapphire
                                                             : 0;
    // The last argument names the pass level: level 7 gives the season pass slug, a space, "7" and
    // the step slug. Its first part is wrapped in std::string because two plain character pointers
    // cannot be joined with +.
    myStashEvent.UseCurrency(PlayerId(), _DUMMY_CHARACTER_ID_, TPGetCurrencyName(type),
                             static_cast<float>(quantity), static_cast<float>(balance),
                             entity::PlayQuest, kSeasonPass,
                             Utils::CreateStringBuilderStrFormat(std::string(kSeasonPass) + " {0}" + kStep,
                                                                 {passLevel}));
}

void FirebaseLogManager::OnLoginFlow_AttendanceCheck() {
    TPStash_GetBonus(kAttendance, kEvent, false);
}

void FirebaseLogManager::TPStash_PlayQuest(const std::string& quest_slug, questStatus quest_status,
                                           const std::string& quest_category_slug) {
    // Only the name is required; an empty category would still be sent.
    if (quest_slug.empty()) {
        return;
    }
    myStashEvent.PlayQuest(PlayerId(), _DUMMY_CHARACTER_ID_, quest_slug, quest_status,
                           quest_category_slug);
}

// Takes the name before the category, while both are plain strings, so swapped arguments would
// compile and log the bonus under the wrong name.
void FirebaseLogManager::TPStash_GetBonus(const std::string& bonus_slug,
                                          const std::string& bonus_category_slug, bool is_automated) {
    if (bonus_slug.empty()) {
        return;
    }
    myStashEvent.GetBonus(PlayerId(), _DUMMY_CHARACTER_ID_, bonus_slug, is_automated,
                          bonus_category_slug);
}
