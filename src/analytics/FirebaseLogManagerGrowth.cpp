// The analytics of the attribute training and of the temple girls' gifts.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "core/eWealthType.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/eWearAttribute.h"

namespace {

// UITraining::eCostType and eType as the training page passes them.
constexpr int kCostCoin = 0;
constexpr int kCostSapphire = 1;
constexpr int kCostItem = 2;
constexpr int kRunning = 0;

// Returns a reference to the id held by NetworkManager, so each event carries the id current at
// the moment it is sent.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

std::string Format(const std::string& format, std::initializer_list<FormatArg> values) {
    return Utils::CreateStringBuilderStrFormat(format, values);
}

}  // namespace

// Logs one training as a payment followed by one stat event per entry of resultValueList. An
// unknown cost type returns before either, so its stat changes are not sent. A currency cost below
// 1 is dropped by TPStash_UseCurrency, but the stat events still follow.
void FirebaseLogManager::OnTraining(int costType, int costItemId, int cost, int trainingType,
                                    const std::vector<int>& resultValueList) {
    // Any type but kRunning reads as pilates and any cost but coins as hard training, so a run
    // paid with an item is "running" plus the hard training slug.
    const std::string where = std::string(trainingType == kRunning ? "running" : "pilates") + " " +
                              (costType == kCostCoin ? slug_normal_training : slug_hard_training);
    if (costType == kCostItem) {
        TPStash_UseToken(TPGetItemWearName(false, costItemId), cost, std::nullopt, entity::ChangeStat,
                         slug_training, where);
    } else if (costType == kCostSapphire || costType == kCostCoin) {
        eWealthType paid = eWealthType::coin;
        if (costType == kCostSapphire) {
            // One kind of sapphire is named for the whole cost, which is not split over the two:
            // free ones if IsEnoughWealth accepts the full amount, otherwise the in-app ones.
            paid = DataManager::Instance().IsEnoughWealth(eWealthType::free_sapphire, cost)
                       ? eWealthType::free_sapphire
                       : eWealthType::inapp_sapphire;
        }
        const float total = TPGetTotalWealth(paid).value_or(0.0f);
        // The event carries what is left after paying: a total of 500 and a cost of 120 give 380.
        // A wealth without a total counts as 0, and TPStash_UseCurrency raises a negative
        // remainder to 0.
        TPStash_UseCurrency(TPGetCurrencyName(paid), cost, static_cast<float>(static_cast<int>(total) - cost),
                            entity::ChangeStat, slug_training, where);
    } else {
        return;
    }
    for (std::size_t i = 0; i < resultValueList.size(); ++i) {
        // The two trainings use interleaved attribute numbers. Indexes 0, 1 and 2 become 2, 4 and
        // 6 for running and 1, 3 and 5 for pilates, so the order of resultValueList decides which
        // stat gets which value.
        const int attribute = static_cast<int>(2 * i) + (trainingType == kRunning ? 2 : 1);
        TPStash_ChangeStat(WearAttributeName(attribute), resultValueList[i], slug_training);
    }
}

// Sends both gift items, then the total experience, then a possible level effect. A gift of just
// one kind needs no special case, because TPStash_UseConsumable drops a count below 1.
void FirebaseLogManager::OnGirlTempleSendGift(int targetId, int commonGiftItemId,
                                              int commonGiftItemCount, int expItemId,
                                              int expItemCount, int totalLevel, int beforeLevel,
                                              int totalExp) {
    const std::string girl = TPGetString("temple_friend_name_" + std::to_string(targetId));
    TPStash_UseConsumable(TPGetString("item_name_" + std::to_string(commonGiftItemId)), commonGiftItemCount,
                          entity::ChangeCustomAbility, slug_girl_temple, girl);
    TPStash_UseConsumable(TPGetString("item_name_" + std::to_string(expItemId)), expItemCount,
                          entity::ChangeCustomAbility, slug_girl_temple, girl);
    TPStash_ChangeCustomAbility(Format("{0} {1}", {girl, slug_girl_temple_like_point}), totalExp, slug_girl_temple);
    // A gain of several levels sends one event for the level reached: from 3 to 5 only the effect
    // of level 5 is logged. An unchanged level sends none.
    if (beforeLevel < totalLevel) {
        const std::string effect =
            Format("{0} {1} {2} \xED\x9A\xA8\xEA\xB3\xBC", {girl, slug_girl_temple_like_point, std::to_string(totalLevel)});  // 효과
        TPStash_GetInfrastructure(effect, 1, entity::GetBonus,
                                  Format("{0} \xED\x9A\xA8\xEA\xB3\xBC", {slug_girl_temple_like_point}), effect);
    }
}

void FirebaseLogManager::TPStash_ChangeStat(const std::string& stat_slug, int stat_to,
                                            const std::string& stat_category_slug) {
    // Zero is a valid stat value and passes; a negative value or an attribute without a name is
    // dropped.
    if (stat_to < 0 || stat_slug.empty()) {
        return;
    }
    myStashEvent.ChangeStat(PlayerId(), _DUMMY_CHARACTER_ID_, stat_slug, stat_to, stat_category_slug,
                            std::nullopt);
}

// Packs the arguments into named parameters for AnalyticsTool. The stat_from entry stays in the
// list even when it is nullopt, as it is from TPStash_ChangeStat. The result is a constant 0 and
// says nothing about the sending.
int FirebaseLogManager::FirebaseEvent::ChangeStat(const std::string& player_uuid,
                                                  const std::string& character_uuid,
                                                  const std::string& stat_slug, int stat_to,
                                                  const std::string& stat_category_slug,
                                                  std::optional<int> stat_from) {
    const std::vector<AnalyticsTool::Parameter> parameters = {
        {"player_uuid", player_uuid},
        {"character_uuid", character_uuid},
        {"stat_slug", stat_slug},
        {"stat_to", stat_to},
        {"stat_category_slug", stat_category_slug},
        {"stat_from", stat_from},
    };
    AnalyticsTool::LogCustomEvent("ChangeStat", parameters);
    return 0;
}
