// The analytics events of the fashion week's super-K week event and of the brand ambassador's
// contest, the slugs the competitions' events share, and the dismiss wrappers of every item kind.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

namespace {

// The {0} is filled by slug_super_k_week_collection_reward(). A hex escape runs on over any hex
// digit right after it, so text added behind one of these bytes must not begin with 0-9 or a-f.
constexpr const char* kCollectionReward = "{0} \xEC\xBB\xAC\xEB\xA0\x89\xEC\x85\x98 \xEB\xB3\xB4\xEC\x83\x81";  // {0} 컬렉션 보상
constexpr const char* kDaily = "\xEC\x9D\xBC\xEC\x9D\xBC";        // 일일
constexpr const char* kTrialCount = "\xED\x9A\x9F\xEC\x88\x98";   // 횟수

using Log = FirebaseLogManager;

// Read anew on each call, so an event sent after the user id changes carries the new id.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// Gives a whole-number balance to subtract from. A wealth type without a balance (nullopt from
// TPGetTotalWealth) counts as 0 here, and a float total is cut toward zero.
int Balance(eWealthType type) {
    const std::optional<float> total = FirebaseLogManager::Instance().TPGetTotalWealth(type);
    return total ? static_cast<int>(*total) : 0;
}

// The category of an achievement's clear event: the two slugs joined by one space.
std::string AchievementCategory() {
    return std::string(Log::slug_brand_ambassador) + " " + Log::slug_acheivement;
}
std::string AmbassadorVote() { return std::string(Log::slug_brand_ambassador) + " " + Log::slug_vote; }

}  // namespace

// ---- the slugs ----

std::string FirebaseLogManager::slug_style_arena() const { return TPGetString("content_name_fashion_academy"); }

// The ticket's name is looked up by its item id, so the string table needs a key made of
// "item_name_" and that number.
std::string FirebaseLogManager::slug_brand_ambassador_vote_ticket() const {
    return TPGetString("item_name_" + std::to_string(ambassador_vote_ticket_id));
}

std::string FirebaseLogManager::slug_super_k_week_collection_reward() {
    return Utils::CreateStringBuilderStrFormat(kCollectionReward, {std::string(slug_super_k_week)});
}

// The order of the arguments is the order of the words in the slug: fashion week, vote, reward.
std::string FirebaseLogManager::slug_fashion_week_vote_reward() {
    return Utils::CreateStringBuilderStrFormat("{0} {1} {2}", {std::string(slug_fashion_week), std::string(slug_vote),
                                                               std::string(slug_reward)});
}

// Shares its first two words with the vote reward's slug, then adds the daily and count words from
// the constants above.
std::string FirebaseLogManager::slug_fasion_week_vote_daily_trial_count() {
    return Utils::CreateStringBuilderStrFormat("{0} {1} {2} {3}", {std::string(slug_fashion_week), std::string(slug_vote),
                                                                   std::string(kDaily), std::string(kTrialCount)});
}

// ---- the super-K week ----

void FirebaseLogManager::OnSuperKWeekCollectionReward(const std::vector<RewardInfo>* rewards) {
    // The category is the fashion week as a whole; only the slug narrows it to the super-K week's
    // collection.
    TPStash_GetRewards(rewards, entity::PlayQuest, slug_fashion_week, slug_super_k_week_collection_reward(), true);
}

// Logs one craft as a series of events: a payment for each material row, then a single gain of the
// crafted piece. The coin balance is worked out by subtraction, so the cached coins must still be
// those from before the craft.
void FirebaseLogManager::OnSuperKWeekCraft(const std::vector<AcademyTables::FashionWeekEventCraft>* materials) {
    // front() below needs at least one row; with none there is no target to name, and nothing is
    // logged.
    if (materials == nullptr || materials->empty()) {
        return;
    }
    // The target is read from the first row alone, so the rows passed in must belong to one and
    // the same craft.
    const std::string made = TPGetItemWearName(true, materials->front().target_wear_id);
    for (const AcademyTables::FashionWeekEventCraft& row : *materials) {
        switch (row.material_type) {
            case 1:
                // The balance sent is what remains after this row: with 5000 coins held and 1200
                // required, 3800.
                TPStash_UseCurrency(TPGetCurrencyName(eWealthType::coin), row.required_cnt,
                                    static_cast<float>(Balance(eWealthType::coin) - row.required_cnt),
                                    entity::GetEquipment, slug_fashion_week, made);
                break;
            case 2:
                // The false flag looks the id up as an item and not as a wearable. Its kind then
                // picks the dismiss wrapper, and a kind of None, Currency or Randombox logs
                // nothing.
                TPStash_DismissItem(TPItemWearIdToTentuType(false, row.material_type_id),
                                    TPGetItemWearName(false, row.material_type_id), row.required_cnt);
                break;
            case 3:
                // Here the id is a wearable's, hence the true flag and the direct call to the
                // equipment wrapper.
                TPStash_DismissEquipment(TPGetItemWearName(true, row.material_type_id), row.required_cnt);
                break;
            default:
                break;
        }
    }
    // Sent once after the loop, however many rows were paid; the piece's name serves both as the
    // item gained and as the slug.
    TPStash_GetEquipment(made, 1, entity::DismissMaterial, slug_fashion_week, made);
}

// ---- the brand ambassador ----

void FirebaseLogManager::OnBrandAmbassadorMinigame(bool correct, const std::vector<RewardInfo>* rewards) {
    // The play is logged for a right and a wrong answer alike, as a win or a loss.
    TPStash_PlayStage(stageType::PvE, slug_ambassador_minigame, slug_brand_ambassador,
                      correct ? stageStatus::Win : stageStatus::Lose);
    // A null list means the play event goes out alone.
    if (rewards != nullptr) {
        TPStash_GetRewards(rewards, entity::GetBonus, slug_brand_ambassador, slug_ambassador_minigame, true);
    }
}

// Logs the achievement as a cleared quest and then its rewards, both under the same resolved name,
// so that the two events can be matched.
void FirebaseLogManager::OnBrandAmbassadorAchievementReward(const std::string& achievementKey,
                                                            const std::vector<RewardInfo>* rewards) {
    // Named in Korean as every event is; a text that is no key is taken as it stands.
    const auto korean = korStringDic.find(achievementKey);
    const std::string achievementName =
        korean != korStringDic.end() ? korean->second : achievementKey;
    // The clear does not depend on the rewards: it is sent even when the list is null.
    TPStash_PlayQuest(achievementName, questStatus::Clear, AchievementCategory());
    if (rewards != nullptr) {
        TPStash_GetRewards(rewards, entity::PlayQuest, slug_brand_ambassador, achievementName, true);
    }
}

// One call stands for one ticket spent, so several votes need several calls. The season plays no
// part in the event, and no remaining balance is given (nullopt).
void FirebaseLogManager::OnBrandAmbassadorVote(int /*seasonId*/) {
    TPStash_UseToken(slug_brand_ambassador_vote_ticket(), 1, std::nullopt, entity::PlayQuest, slug_brand_ambassador,
                     AmbassadorVote());
}

void FirebaseLogManager::OnAmbassadorTopRank_Celebration(const std::vector<RewardInfo>* rewards) {
    // The bonus comes first, then what it held. The two slugs change places between the calls: the
    // celebration is the bonus itself here, and the source slug under the top-rank category below.
    TPStash_GetBonus(slug_celebration, slug_ambassador_top_rank, false);
    TPStash_GetRewards(rewards, entity::GetBonus, slug_ambassador_top_rank, slug_celebration, true);
}

// ---- the dismiss wrappers ----

void FirebaseLogManager::TPStash_DismissToken(const std::string& item_slug, int item_quantity) {
    // A quantity below 1 or an empty slug is dropped silently, so callers may pass a count of 0 or
    // a name that was not found without testing it first. The four wrappers below keep the same
    // rule.
    if (item_quantity >= 1 && !item_slug.empty()) {
        myStashEvent.DismissToken(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, static_cast<float>(item_quantity));
    }
}

void FirebaseLogManager::TPStash_DismissMaterial(const std::string& item_slug, int item_quantity) {
    if (item_quantity >= 1 && !item_slug.empty()) {
        myStashEvent.DismissMaterial(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, static_cast<float>(item_quantity));
    }
}

void FirebaseLogManager::TPStash_DismissInfrastructure(const std::string& item_slug, int item_quantity) {
    if (item_quantity >= 1 && !item_slug.empty()) {
        myStashEvent.DismissInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                                           static_cast<float>(item_quantity));
    }
}

void FirebaseLogManager::TPStash_DismissConsumable(const std::string& item_slug, int item_quantity) {
    if (item_quantity >= 1 && !item_slug.empty()) {
        myStashEvent.DismissConsumable(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, static_cast<float>(item_quantity));
    }
}

void FirebaseLogManager::TPStash_DismissCosmetic(const std::string& item_slug, int item_quantity) {
    if (item_quantity >= 1 && !item_slug.empty()) {
        myStashEvent.DismissCosmetic(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug, static_cast<float>(item_quantity));
    }
}

// Routes an item to the wrapper of its kind; the quantity and slug tests are left to those
// wrappers.
void FirebaseLogManager::TPStash_DismissItem(eTentuItemType itemType, const std::string& item_slug, int item_count) {
    switch (itemType) {
        case eTentuItemType::Token: TPStash_DismissToken(item_slug, item_count); return;
        case eTentuItemType::Consumable: TPStash_DismissConsumable(item_slug, item_count); return;
        case eTentuItemType::Material: TPStash_DismissMaterial(item_slug, item_count); return;
        case eTentuItemType::Infrastructure: TPStash_DismissInfrastructure(item_slug, item_count); return;
        case eTentuItemType::Equipment: TPStash_DismissEquipment(item_slug, item_count); return;
        case eTentuItemType::Cosmetic: TPStash_DismissCosmetic(item_slug, item_count); return;
        // These kinds have no dismiss event. They are listed instead of caught by a default, so
        // that a compiler's switch warning can point out a kind added to the enum later.
        case eTentuItemType::None:
        case eTentuItemType::Currency:
        case eTentuItemType::Randombox: return;
    }
}
