// The bingo board's and the roulette's analytics events: a pick or a spin is logged as a shop
// draw (what it spent, a box got and opened, the rewards), a completed line as a quest.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "net/NetworkManager.h"

namespace {

// Logs bingo, roulette, dice and quiz actions as chains of analytics events. A draw reports its
// payment, then a box got, the box opened and the rewards, linked by shared slugs, so the order of
// the calls follows the order of the play. BingoLineText supplies the label for a completed line:
// directions 0 and 1 carry the line number, the diagonals 2 and 3 ignore it, and an unknown
// direction gives an empty text. Some quiz events bypass the TPStash wrappers and call
// myStashEvent directly.
std::string BingoLineText(int dimension, int line) {
    switch (dimension) {
        case 0: return "가로 " + std::to_string(line) + "번 라인";
        case 1: return "세로 " + std::to_string(line) + "번 라인";
        case 2: return "왼쪽 대각선 라인";
        case 3: return "오른쪽 대각선 라인";
        default: return "";
    }
}

}  // namespace

void FirebaseLogManager::OnBingoPick(int ticketId, int pickCount,
                                     const std::vector<RewardInfo>& rewards) {
    // Used for both the box got and the box opened, so that the two events refer to the same box.
    const std::string box = std::string(slug_bingo) + " " + slug_gacha;
    TPStash_UseToken(TPGetItemWearName(false, ticketId), pickCount, std::nullopt,
                     entity::GetRandomBox, slug_bingo, slug_bingo);
    TPStash_GetRandombox(box, pickCount, entity::ShopPurchase, slug_bingo, slug_bingo);
    TPStash_OpenRandombox(box, pickCount, entity::GetBonus, slug_bingo, slug_bingo);
    TPStash_GetRewards(&rewards, entity::GetBonus, slug_bingo, slug_bingo, true);
}

void FirebaseLogManager::OnBingoCompleteLine(int horizontalVerticalDimension, int line) {
    const std::string quest = std::string(slug_bingo) + " " +
                              BingoLineText(horizontalVerticalDimension, line) + " " +
                              slug_complete;
    TPStash_PlayQuest(quest, questStatus::Clear, slug_bingo);
}

void FirebaseLogManager::OnBingoAllComplete() {
    TPStash_PlayQuest(slug_bingo_all_complete, questStatus::Clear, slug_bingo);
}

void FirebaseLogManager::OnBingoAllCompleteRewardSelect(const std::vector<RewardInfo>& rewards) {
    TPStash_GetRewards(&rewards, entity::GetBonus, slug_bingo, slug_bingo_all_complete_reward,
                       true);
}

void FirebaseLogManager::OnRoulettePlay(bool useinAppSapphire, int sapphireUsage,
                                        const std::vector<RewardInfo>& rewards, bool applied) {
    // A price below 1 marks a free spin: it is logged as a used token, and useinAppSapphire then
    // has no effect.
    const bool free = sapphireUsage < 1;
    if (free) {
        TPStash_UseToken(slug_free_pick, 1, std::nullopt, entity::GetRandomBox, slug_roulette,
                         slug_roulette);
    } else {
        const eWealthType pool =
            useinAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
        std::optional<float> total = TPGetTotalWealth(pool);
        // The event wants the balance after the spin. If the cache has not been charged yet, the
        // price comes off here: 500 less 30 gives 470. If it has, the balance is sent as it is,
        // and an unknown one stays unset.
        if (total && !applied) {
            *total -= static_cast<float>(sapphireUsage);
        }
        TPStash_UseCurrency(TPGetCurrencyName(pool), sapphireUsage, total, entity::GetRandomBox,
                            slug_roulette, slug_roulette);
    }
    // The box names the kind of event that paid for it, so this choice must follow the branch
    // above.
    TPStash_GetRandombox(slug_roulette_gacha, 1, free ? entity::UseToken : entity::UseCurrency,
                         slug_roulette, slug_roulette);
    TPStash_OpenRandombox(slug_roulette_gacha, 1, entity::GetBonus, slug_roulette, slug_roulette);
    TPStash_GetRewards(&rewards, entity::OpenRandomBox, slug_roulette, slug_roulette, applied);
}

void FirebaseLogManager::OnEventDiceRoll(int count, const std::vector<RewardInfo>& rewards,
                                         int completeNCount) {
    TPStash_UseToken(slug_dice, count, std::nullopt, entity::GetBonus, slug_event,
                     slug_dice_event);
    TPStash_GetBonus(slug_dice_event, slug_event, false);
    TPStash_GetRewards(&rewards, entity::GetBonus, slug_event, slug_dice_event, true);
    // Laps completed by this roll get a bonus event of their own, filed under the dice event's
    // slug: 3 gives "3회 완주". With 0 there is none.
    if (completeNCount >= 1) {
        TPStash_GetBonus(std::to_string(completeNCount) + "회 완주", slug_dice_event, false);
    }
}


void FirebaseLogManager::OnEventEventQuizUseCount(int quantity) {
    // Sent without the wrapper's checks, so a quantity of 0 would go out too.
    myStashEvent.UseToken(NetworkManager::Instance().strUserID, _DUMMY_CHARACTER_ID_,
                          TPGetString("quiz_event_item_name"), static_cast<float>(quantity),
                          entity::ChangeCustomAbility, TPEventQuiz_Category_Slug,
                          TPGetString("quiz_start"));
}

void FirebaseLogManager::OnEventEventQuizAnswer(int addPoint, const std::vector<RewardInfo>& rewardList) {
    const std::string start = TPGetString("quiz_start");
    const std::string subtitle = TPGetString("quiz_reward_subtitle");
    TPStash_GetBonus(start, TPEventQuiz_Category_Slug, false);
    // The previous value is given as 0, so the event reads as a rise from 0 to addPoint: the
    // points of this answer, not a running total. The wrapper could not do this, as it leaves the
    // previous value unset.
    myStashEvent.ChangeCustomAbility(NetworkManager::Instance().strUserID, _DUMMY_CHARACTER_ID_,
                                     subtitle, addPoint, TPEventQuiz_Category_Slug, 0);
    // The subtitle that names the ability above also fills the quest's slug, so both change with
    // the same string.
    TPStash_PlayQuest(TextFormat::Format(TPEventQuiz_Quest_Slug_Format, {subtitle}), questStatus::Clear,
                      TPEventQuiz_Category_Slug);
    TPStash_GetRewards(&rewardList, entity::GetBonus, TPEventQuiz_Category_Slug, start, false);
}
