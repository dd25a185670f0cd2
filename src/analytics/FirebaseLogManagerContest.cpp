// The analytics events of the contests besides the story's: club stages, the club raid (the star
// audition), theatre stages, the style arena and the fashion week's entry.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"

namespace {

// Turns the contests' starts, finishes, charges and rewards into analytics events. A handler
// usually sends several events for one action, such as the stage, the token or currency spent and
// the rewards, and ties them together by repeating the same category and slug. Most go through the
// TPStash wrappers, two of which are defined at the end and drop empty slugs and out-of-range
// numbers; the theatre handlers call myStashEvent directly. Player id and balances are read from
// the singletons at the time of sending, so it matters whether a payment has already reached the
// cached player data.
constexpr const char* kClub = "\xED\x81\xB4\xEB\x9F\xBD";                                    // 클럽
// The texts are spelled as UTF-8 bytes, so what is sent does not depend on the encoding the
// compiler assumes for the source. A hex escape swallows every hex digit after it, so a plain
// digit or a letter from a to f must not directly follow one.
constexpr const char* kContribution =
    "\xED\x81\xB4\xEB\x9F\xBD\x20\xEA\xB8\xB0\xEC\x97\xAC\xEB\x8F\x84";  // 클럽 기여도
constexpr const char* kBattery =
    "\xEC\xB0\xBD\xEC\x9E\x91\xEA\xB7\xB9\xEC\x9E\xA5\x20\xEB\x8C\x80\xED\x99\x94\xED\x9A\x9F\xEC"
    "\x88\x98";  // 창작극장 대화횟수
constexpr const char* kBattle = "\xEB\x8C\x80\xEC\xA0\x84";       // 대전
constexpr const char* kWinPoint = "\xEC\x8A\xB9\xEC\xA0\x90";     // 승점
constexpr const char* kTicket = "\xED\x8B\xB0\xEC\xBC\x93";       // 티켓
constexpr const char* kReward = "\xEB\xB3\xB4\xEC\x83\x81";      // 보상
constexpr const char* kMission = "\xEB\xAF\xB8\xEC\x85\x98";     // 미션
constexpr const char* kArenaStadium =
    "\xEC\x95\x84\xEB\xA0\x88\xEB\x82\x98\x20\xEC\x8A\xA4\xED\x83\x80\xEB\x94\x94\xEC\x9B\x80";  // 아레나 스타디움
constexpr const char* kFashionWeek = "\xED\x8C\xA8\xEC\x85\x98\xEC\x9C\x84\xED\x81\xAC";  // 패션위크
constexpr const char* kGarden = "\xED\x99\x98\xEC\x83\x81\xEC\x9D\x98\x20\xEA\xBD\x83\xEB\xB0\xAD";  // 환상의 꽃밭
constexpr const char* kGardenReset =
    "\xED\x99\x98\xEC\x83\x81\xEC\x9D\x98\x20\xEA\xBD\x83\xEB\xB0\xAD\x20\xEC\x83\x88\xEB\xA1\x9C"
    "\xEA\xB3\xA0\xEC\xB9\xA8";  // 환상의 꽃밭 새로고침

// Puts one space between pieces: {"a", "b"} gives "a b". The pieces must not be null, since they
// are appended as C strings.
std::string Joined(std::initializer_list<const char*> pieces) {
    std::string text;
    for (const char* piece : pieces) {
        // Testing the text so far, not the position, keeps a space from ever leading the result.
        if (!text.empty()) {
            text += ' ';
        }
        text += piece;
    }
    return text;
}

// A contest result as a stage status: win 0, draw 2, anything else a loss.
FirebaseLogManager::stageStatus StatusOf(int result) {
    using Status = FirebaseLogManager::stageStatus;
    // The conditionals group from the right, so 0 is tested first, then 2. A result of 1, -1 or 3
    // is reported as a loss, without an error.
    return result == 0 ? Status::Win : result == 2 ? Status::Draw : Status::Lose;
}

// Returns a reference into the singleton, read anew on each call, so a changed user id is picked
// up by the next event.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// Knows the two sapphire pools only: a type other than inapp_sapphire yields the free balance, so
// do not pass coins. The player data must be loaded, as m_cMyInfo is dereferenced here.
int Balance(eWealthType type) {
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    return type == eWealthType::inapp_sapphire ? me.inapp_sapphire : me.free_sapphire;
}

}  // namespace

// ---- club stages ----

void FirebaseLogManager::OnClubJourneyStart(int stageId) {
    const std::string stage = std::to_string(stageId);
    TPStash_PlayStage(stageType::PvE, stage, slug_club_journey, stageStatus::Start);
    // The stage number comes before the category in the stage event but after it here. Both are
    // strings, so a swap would compile and break the link between the two events.
    TPStash_UseToken(token_slug_club_journey, 1, std::nullopt, entity::PlayStage, slug_club_journey, stage);
}

void FirebaseLogManager::OnClubJourneyFinish(int stageId, int result,
                                             const std::vector<RewardInfo>* rewards,
                                             int contributionPoint) {
    const std::string stage = std::to_string(stageId);
    TPStash_PlayStage(stageType::PvE, stage, slug_club_journey, StatusOf(result));
    // A contribution of 0 is sent, but a negative one is dropped by the wrapper.
    TPStash_ChangeCustomAbility(kContribution, contributionPoint, slug_club_journey);
    TPStash_GetRewards(rewards, entity::PlayStage, slug_club_journey, stage, true);
}

void FirebaseLogManager::OnClubJourneyAutoPlay(int stageId, int beforePoint, int point, int count,
                                               const std::vector<RewardInfo>* rewardList) {
    const std::string stage = std::to_string(stageId);
    // Each run gets its own start and win, while the tokens go out as one event: a count of 3
    // gives six stage events and one use of 3 tokens. With a count of 0 neither is sent, since the
    // token wrapper refuses quantities below one; points and rewards are still handled.
    for (int i = 0; i < count; ++i) {
        TPStash_PlayStage(stageType::PvE, stage, slug_club_journey, stageStatus::Start);
        TPStash_PlayStage(stageType::PvE, stage, slug_club_journey, stageStatus::Win);
    }
    TPStash_UseToken(token_slug_club_journey, count, std::nullopt, entity::PlayStage, slug_club_journey, stage);
    // Sent only when the points rose, and as the new total, not the gain: from 100 to 130 sends
    // 130.
    if (beforePoint < point) {
        TPStash_ChangeCustomAbility(custom_ability_slug_club_stage_point, point, slug_club_journey);
    }
    TPStash_GetRewards(rewardList, entity::PlayStage, slug_club_journey, stage, true);
}

void FirebaseLogManager::OnClubJourneyCharge(bool useInAppSapphire, int price) {
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // The remaining balance is worked out here, so this must run while the cache still holds the
    // balance before the payment: 500 cached and a price of 30 sends 470. After the cache is
    // updated the price would be taken off twice.
    TPStash_UseCurrency(TPGetCurrencyName(paid), price, static_cast<float>(Balance(paid) - price),
                        entity::GetToken, slug_club_journey, slug_club_journey);
    // One charge is one token, whatever the price. The two events name each other's kind and share
    // category and slug, which pairs the payment with the token.
    TPStash_GetToken(token_slug_club_journey, 1, entity::UseCurrency, slug_club_journey, slug_club_journey);
}

// ---- the club raid ----

void FirebaseLogManager::OnClubRaidStart() {
    // The raid has no stage number here, so the fixed slug_staraudition stands as the stage, under
    // the club category.
    TPStash_PlayStage(stageType::PvE, slug_staraudition, kClub, stageStatus::Start);
    TPStash_UseToken(token_slug_staraudition, 1, std::nullopt, entity::PlayStage, kClub, slug_staraudition);
}

void FirebaseLogManager::OnClubRaidFinish(int result, int score) {
    TPStash_PlayStage(stageType::PvE, slug_staraudition, kClub, StatusOf(result));
    // The ability slug is built from two slugs with a space between. A score of 0 is sent, a
    // negative one is not.
    TPStash_ChangeCustomAbility(Joined({slug_staraudition, slug_score}), score, kClub);
}

void FirebaseLogManager::OnClubRaidCharge(bool useInAppSapphire, int price) {
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // The cached balance must still be the one before the payment, as in OnClubJourneyCharge. The
    // slug is the charge's own, which keeps these events apart from the token spent at the raid's
    // start.
    TPStash_UseCurrency(TPGetCurrencyName(paid), price, static_cast<float>(Balance(paid) - price),
                        entity::GetToken, kClub, slug_staraudition_charge);
    TPStash_GetToken(token_slug_staraudition, 1, entity::UseCurrency, kClub, slug_staraudition_charge);
}

// ---- theatre stages ----
// These go straight to the catalogue, unchecked: an empty designer name is sent as it is.

void FirebaseLogManager::OnEventTheaterUseBattery(const std::string& designerName) {
    // The target is the conversation ability that OnEventTheaterProgressUp changes, under the same
    // designer category; both must read the same string key to stay linked.
    myStashEvent.UseToken(PlayerId(), _DUMMY_CHARACTER_ID_, kBattery, 1.0f,
                          entity::ChangeCustomAbility, designerName,
                          TPGetString("theatre_conversation"));
}

void FirebaseLogManager::OnEventTheaterProgressUp(const std::string& designerName,
                                                  int previousProgress, int currentProgress) {
    // The new progress goes before the category and the old one after it, the reverse of this
    // method's parameters. Both are integers, so the compiler would not notice a swap.
    myStashEvent.ChangeCustomAbility(PlayerId(), _DUMMY_CHARACTER_ID_,
                                     TPGetString("theatre_conversation"), currentProgress,
                                     designerName, previousProgress);
}

void FirebaseLogManager::OnEventTheaterStageStart(const std::string& designerName) {
    // The start logs the battery itself; a caller that also calls OnEventTheaterUseBattery for the
    // same stage would count it twice.
    OnEventTheaterUseBattery(designerName);
    myStashEvent.PlayStage(PlayerId(), {_DUMMY_CHARACTER_ID_}, stageType::PvE, designerName,
                           stageStatus::Start, designerName, std::nullopt, std::nullopt,
                           std::nullopt);
}

void FirebaseLogManager::OnEventTheaterStageEnd(const std::string& designerName, bool isWin,
                                                int previousProgress, int currentProgress) {
    // Progress is logged before the result, and on a loss as well as on a win.
    OnEventTheaterProgressUp(designerName, previousProgress, currentProgress);
    myStashEvent.PlayStage(PlayerId(), {_DUMMY_CHARACTER_ID_}, stageType::PvE, designerName,
                           isWin ? stageStatus::Win : stageStatus::Lose, designerName,
                           std::nullopt, std::nullopt, std::nullopt);
}

void FirebaseLogManager::OnEventTheaterGardenReset(int currencyType, int quantity) {
    // Only 1 means free sapphires; other values count as in-app. The wealth type picks the balance
    // and the reward type the currency's slug, so both conditions must stay the same.
    const eWealthType paid = currencyType == 1 ? eWealthType::free_sapphire : eWealthType::inapp_sapphire;
    const eRewardType reward = currencyType == 1 ? eRewardType::FreeSapphire : eRewardType::InappSapphire;
    // The balance is sent as cached with nothing taken off, so unlike the charges above this fits
    // a cache that already has the payment applied.
    myStashEvent.UseCurrency(PlayerId(), _DUMMY_CHARACTER_ID_, TPRewardIdToSlug(reward, 0),
                             static_cast<float>(quantity), static_cast<float>(Balance(paid)),
                             entity::ShopPurchase, kGarden, kGardenReset);
}

// ---- the style arena and the fashion week ----

void FirebaseLogManager::OnStyleArenaStart() {
    const std::string arena = slug_style_arena();
    TPStash_PlayStage(stageType::PvP, arena, arena, stageStatus::Start);
    // OnStyleArenaChargeTicket builds the ticket's slug the same way, so tickets gained and
    // tickets used appear as one item. Change both together.
    TPStash_UseToken(arena + " " + kTicket, 1, std::nullopt, entity::PlayStage, arena, kBattle);
}

void FirebaseLogManager::OnStyleArenaFinish(int result, int totalScore,
                                            const std::vector<RewardInfo>* rewards) {
    const std::string arena = slug_style_arena();
    // No ticket is logged here, because OnStyleArenaStart has already done so.
    TPStash_PlayStage(stageType::PvP, kBattle, arena, StatusOf(result));
    TPStash_ChangeCustomAbility(kWinPoint, totalScore, arena);
    TPStash_GetRewards(rewards, entity::PlayStage, arena, kBattle, true);
}

void FirebaseLogManager::OnStyleArenaAutoPlay(int result, int totalScore, int addCoin,
                                              int addHonorCoin,
                                              const std::vector<RewardInfo>* eventRewards) {
    const std::string arena = slug_style_arena();
    // Sends the start and the ticket for this battle, so the caller must not log a start of its
    // own. One call stands for one battle.
    OnStyleArenaStart();
    TPStash_PlayStage(stageType::PvP, arena, arena, StatusOf(result));
    TPStash_ChangeCustomAbility(kWinPoint, totalScore, arena);
    for (const auto& [type, gain] : {std::pair{eWealthType::coin, addCoin},
                                    std::pair{eWealthType::honor_coin, addHonorCoin}}) {
        // A coin type with no gain sends no event, so a battle that gave 20 coins and 0 honor
        // coins logs the coins alone.
        if (gain > 0) {
            // The gain is in the total already.
            TPStash_GetCurrency(TPGetCurrencyName(type), gain, TPGetTotalWealth(type), entity::PlayStage,
                                arena, arena);
        }
    }
    // Here null means that there were no event rewards, and the bonus event is left out.
    if (eventRewards != nullptr) {
        TPStash_GetRewards(eventRewards, entity::GetBonus, arena, arena, true);
    }
}

void FirebaseLogManager::OnStyleArenaWinPointReward(const std::vector<RewardInfo>* rewards) {
    const std::string arena = slug_style_arena();
    const std::string slug = Joined({kWinPoint, kReward});
    // The bonus and its rewards carry the same slug, which ties the items to the claim.
    TPStash_GetBonus(slug, arena, false);
    TPStash_GetRewards(rewards, entity::PlayStage, arena, slug, true);
}

void FirebaseLogManager::OnStyleArenaChargeTicket(bool useInAppSapphire, int price) {
    const std::string arena = slug_style_arena();
    const std::string ticket = arena + " " + kTicket;
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // Like the other charges, this takes the price off the cached balance and so has to run before
    // the payment reaches the cache.
    TPStash_UseCurrency(TPGetCurrencyName(paid), price, static_cast<float>(Balance(paid) - price),
                        entity::GetToken, arena, ticket);
    TPStash_GetToken(ticket, 1, entity::UseCurrency, arena, ticket);
}

void FirebaseLogManager::OnArenaStadiumMissionReward(const std::vector<RewardInfo>* rewards) {
    const std::string slug = Joined({kArenaStadium, kMission, kReward});
    TPStash_GetBonus(slug, kArenaStadium, false);
    TPStash_GetRewards(rewards, entity::PlayStage, kArenaStadium, slug, true);
}

void FirebaseLogManager::OnFashionWeekVote(const std::vector<RewardInfo>* rewards) {
    TPStash_UseToken(slug_fasion_week_vote_daily_trial_count(), 1, std::nullopt, entity::PlayQuest,
                     kFashionWeek, kFashionWeek);
    // The vote uses its daily try whether or not it gave rewards; null only leaves out the reward
    // event.
    if (rewards != nullptr) {
        TPStash_GetRewards(rewards, entity::PlayQuest, kFashionWeek, slug_fashion_week_vote_reward(), true);
    }
}

void FirebaseLogManager::OnFashionWeekVoteGiftboxReward(const std::vector<RewardInfo>* rewards) {
    // Category and slug are those of the vote's own rewards, so the two cannot be told apart by
    // them. No try is used up here.
    TPStash_GetRewards(rewards, entity::PlayQuest, kFashionWeek, slug_fashion_week_vote_reward(), true);
}

void FirebaseLogManager::OnFashionWeekRegister() {
    // Entering counts as starting a PvP stage whose slug and category are the same text.
    TPStash_PlayStage(stageType::PvP, kFashionWeek, kFashionWeek, stageStatus::Start);
}

// ---- the stash wrappers these send through ----

void FirebaseLogManager::TPStash_UseToken(const std::string& item_slug, int item_quantity,
                                          std::optional<float> /*item_total_quantity*/,
                                          entity where_to_entity,
                                          const std::string& where_to_category_slug,
                                          const std::string& where_to_slug) {
    // Lets callers pass a computed count unchecked, such as an auto play of 0 runs. The total
    // quantity is accepted but ignored, which is why its name is commented out.
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.UseToken(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                          static_cast<float>(item_quantity), where_to_entity,
                          where_to_category_slug, where_to_slug);
}

void FirebaseLogManager::TPStash_ChangeCustomAbility(const std::string& custom_ability_slug,
                                                     int custom_ability_to,
                                                     const std::string& custom_ability_category_slug) {
    // Unlike the token's guard this one lets 0 through, since a score of zero is a valid value.
    // The previous value is always left unset; a caller that knows it has to call myStashEvent
    // itself.
    if (custom_ability_to < 0 || custom_ability_slug.empty()) {
        return;
    }
    myStashEvent.ChangeCustomAbility(PlayerId(), _DUMMY_CHARACTER_ID_, custom_ability_slug,
                                     custom_ability_to, custom_ability_category_slug, std::nullopt);
}
