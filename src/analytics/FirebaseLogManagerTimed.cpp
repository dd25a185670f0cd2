// The workshop's and the dispatch's timed jobs, and the theatre's garden and conversations.

#include "analytics/FirebaseLogManager.h"

#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// Maps the timed jobs of the workshop and the dispatch, and the theatre's garden and chat, to
// stash events. A start reports what was spent or assigned and a finish reports the outcome and
// its rewards; nothing is kept between the two, so they are tied together by slugs built the same
// way on both sides. Payments read the owned total and report it less the price, which is right
// only while the total still includes that price. Most events pass through the TPStash wrappers,
// while the garden's token and box events go to myStashEvent directly.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// The first part is made a std::string because two character pointers cannot be added.
std::string Joined(const char* a, const char* b) { return std::string(a) + " " + b; }

// Turns the caller's flag into the wealth whose name and balance the payment reports; false means
// the free sapphires.
eWealthType SapphireOf(bool useInAppSapphire) {
    return useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
}

}  // namespace

std::string FirebaseLogManager::slug_dispatch_vehicle() { return Joined(slug_dispatch, slug_vehicle); }
std::string FirebaseLogManager::slug_dispatch_teammate() {
    return Joined(slug_dispatch, slug_teammate);
}
std::string FirebaseLogManager::token_slug_dispatch() {
    return std::string(slug_dispatch) + " 일일 횟수";
}

// ---- the workshop ----

void FirebaseLogManager::OnGirlsWorkshopCraft_JangsWorkshopStart(
    const CraftTables::JangWorkshop& data, const std::vector<std::pair<int, int>>& catalyst,
    int price) {
    // The name of the wear being made is the last argument of each spending event below, which
    // ties the costs of one job to its product. The finish uses the name of its target wear in the
    // same place.
    const std::string s = TPGetItemWearName(true, data.design_wear_id);
    const eWealthType wealth = data.GetWealthType();
    const float total = TPGetTotalWealth(wealth).value_or(0.0f);
    // The total is cut to a whole number before the price comes off: 500.0 owned and a price of
    // 120 report 380 left. When no total is found it counts as 0, and the reported balance is then
    // negative.
    TPStash_UseCurrency(TPGetCurrencyName(wealth), price, static_cast<float>(static_cast<int>(total) - price),
                        entity::GetEquipment, slug_jang_workshop, s);
    TPStash_UseMaterial(TPGetItemWearName(false, data.cloth_type), data.cloth_cnt,
                        entity::GetEquipment, slug_jang_workshop, s);
    TPStash_UseMaterial(TPGetItemWearName(false, data.item_id), data.item_cnt, entity::GetEquipment,
                        slug_jang_workshop, s);
    // The wear given up is reported as a dismissal, as the entity names have a use for currency,
    // tokens, consumables and materials but none for equipment.
    TPStash_DismissEquipment(TPGetItemWearName(true, data.wear_id), data.wear_cnt);
    for (const auto& [itemId, count] : catalyst) {
        // A catalyst entry with a count of zero or less was not put in and stashes nothing.
        if (count > 0) {
            TPStash_UseMaterial(TPGetItemWearName(false, itemId), count, entity::GetEquipment,
                                slug_jang_workshop, s);
        }
    }
}

void FirebaseLogManager::OnGirlsWorkshopCraft_JangsWorkshopFinish(
    bool success, int targetItemId, const std::vector<RewardInfo>& rewards) {
    // The outcome shows only in the source entity: GetEquipment for a success, GetToken for a
    // failure. The slugs are the same for both, so the rewards of a failed job still name the wear
    // it aimed at.
    TPStash_GetRewards(&rewards, success ? entity::GetEquipment : entity::GetToken,
                       slug_jang_workshop, TPGetItemWearName(true, targetItemId), true);
}

void FirebaseLogManager::OnGirlsWorkshopCraft_JangsWorkshopBuySlot(bool useInAppSapphire,
                                                                   int price, int openedCount) {
    const eWealthType wealth = SapphireOf(useInAppSapphire);
    const int total = static_cast<int>(TPGetTotalWealth(wealth).value_or(0.0f));
    const std::string slot = Joined(slug_jang_workshop, slug_slot);
    TPStash_UseCurrency(TPGetCurrencyName(wealth), price, static_cast<float>(total - price),
                        entity::GetInfrastructure, slug_jang_workshop, slot);
    // The slots count as one infrastructure whose level is the number opened, so opening the third
    // reports level 3. Unlike the dispatch's, the first one is not treated apart.
    TPStash_LevelUpInfrastructure(slot, openedCount);
}

void FirebaseLogManager::OnJangsWorkshopImmediatelyFinish(bool useInAppSapphire, int useAmount) {
    const eWealthType wealth = SapphireOf(useInAppSapphire);
    const int total = static_cast<int>(TPGetTotalWealth(wealth).value_or(0.0f));
    // The time bought is filed under GetEquipment, the same entity as the job's materials, so it
    // counts among the costs of the wear.
    TPStash_UseCurrency(TPGetCurrencyName(wealth), useAmount, static_cast<float>(total - useAmount),
                        entity::GetEquipment, slug_jang_workshop,
                        Joined(slug_jang_workshop, slug_immediatly_finish));
}

// ---- dispatch ----

void FirebaseLogManager::OnDispatchStart(int stageId, int vehicleId,
                                         const std::vector<int>& teammateList, int targetWearId,
                                         bool selectReduceTime, bool selectExtraCoin,
                                         bool selectExtraWear) {
    (void)stageId;
    const TableManager::DispatchDetail& detail = TableManager::Instance().dispatchDetail;
    const std::string stamp = TPGetString("item_name_" + std::to_string(detail.stamp_item_id));
    // Each row keeps a boost's flag, slug and stamp price together, so a new boost is a new row
    // and the loop stays as it is.
    const struct {
        bool chosen;
        const char* slug;
        int cost;
    } boosts[] = {
        {selectReduceTime, slug_dispatch_reduce_time, detail.stamp_cnt_for_reduce_time},
        {selectExtraCoin, slug_dispatch_extra_coin, detail.stamp_cnt_for_extra_coin},
        {selectExtraWear, slug_dispatch_extra_wear, detail.stamp_cnt_for_extra_wear},
    };
    for (const auto& boost : boosts) {
        if (boost.chosen) {
            // A chosen boost stashes two events, the stamps spent and the boost equipped as a
            // skill under the same slug. With reduced time and extra wear chosen, that makes two
            // pairs. No remaining stamp balance is passed.
            TPStash_UseToken(stamp, boost.cost, std::nullopt, entity::EquipSkill, slug_dispatch,
                             boost.slug);
            TPStash_EquipSkill(boost.slug, "", equipStatus::Equip);
        }
    }
    TPStash_EquipInfrastructure(TPGetString("vehicle_name_" + std::to_string(vehicleId)),
                                equipStatus::Equip);
    // Each teammate is equipped as an infrastructure of its own, like the vehicle, so a team of
    // three adds three events and an empty list none.
    for (const int mate : teammateList) {
        TPStash_EquipInfrastructure(TPGetString("teammate_name_" + std::to_string(mate)),
                                    equipStatus::Equip);
    }
    // The stage is named after the wanted wear, and OnDispatchFinish rebuilds this name from its
    // own wear id. A change to the wording here has to be made there too, or starts and wins no
    // longer match.
    TPStash_PlayStage(stageType::PvE,
                      std::string(slug_dispatch) + " for " + TPGetItemWearName(true, targetWearId),
                      slug_dispatch, stageStatus::Start);
}

void FirebaseLogManager::OnDispatchFinish(int wearId, const std::vector<RewardInfo>& rewardList) {
    const std::string target = std::string(slug_dispatch) + " for " + TPGetItemWearName(true, wearId);
    // The win goes first and the rewards then name PlayStage and the same target, so they read as
    // coming from this stage.
    TPStash_PlayStage(stageType::PvE, target, slug_dispatch, stageStatus::Win);
    TPStash_GetRewards(&rewardList, entity::PlayStage, slug_dispatch, target, true);
}

void FirebaseLogManager::OnDispatchImmediatelyFinish(int targetWearId, bool useInAppSapphire,
                                                     int useAmount) {
    (void)targetWearId;
    const eWealthType wealth = SapphireOf(useInAppSapphire);
    const int total = static_cast<int>(TPGetTotalWealth(wealth).value_or(0.0f));
    TPStash_UseCurrency(TPGetCurrencyName(wealth), useAmount, static_cast<float>(total - useAmount),
                        entity::PlayStage, slug_dispatch, Joined(slug_dispatch, slug_immediatly_finish));
}

void FirebaseLogManager::OnDispatchBuySlot(bool useInAppSapphire, int price, int openedCount) {
    const eWealthType wealth = SapphireOf(useInAppSapphire);
    const int total = static_cast<int>(TPGetTotalWealth(wealth).value_or(0.0f));
    const std::string slot = Joined(slug_dispatch, slug_slot);
    TPStash_UseCurrency(TPGetCurrencyName(wealth), price, static_cast<float>(total - price),
                        entity::GetInfrastructure, slug_dispatch, slot);
    // The first slot is a gain, the later ones are levels of it: an opened count of 1 stashes a
    // get, 2 a level-up to 2.
    if (openedCount >= 2) {
        TPStash_LevelUpInfrastructure(slot, openedCount);
    } else {
        TPStash_GetInfrastructure(slot, 1, entity::UseCurrency, slug_dispatch, slot);
    }
}

// ---- the theatre ----

void FirebaseLogManager::OnEventTheaterGardenGetReward(const std::vector<RewardInfo>* rewardList) {
    // Without rewards nothing is stashed, not even the spent shovel, so the four events below come
    // together or not at all.
    if (rewardList == nullptr || rewardList->empty()) {
        return;
    }
    const std::string shovel = TPGetItemWearName(false, TPTheaterGarden_Shovel_ItemId);
    // The order tells the dig as a chain: a shovel is spent for a box, the box is gained, it is
    // opened, and its contents follow as rewards under the same slugs.
    myStashEvent.UseToken(PlayerId(), _DUMMY_CHARACTER_ID_, shovel, 1.0f, entity::GetRandomBox,
                          TPTheaterGarden_Category_Slug, TPTheaterGarden_Slug);
    myStashEvent.GetRandomBox(PlayerId(), _DUMMY_CHARACTER_ID_, TPTheaterGarden_Slug, 0.0f,
                              entity::GetBonus, TPTheaterGarden_Category_Slug, TPTheaterGarden_Slug);
    myStashEvent.OpenRandomBox(PlayerId(), _DUMMY_CHARACTER_ID_, TPTheaterGarden_Slug, 0.0f,
                               entity::None, "", "");
    TPStash_GetRewards(rewardList, entity::GetBonus, TPTheaterGarden_Category_Slug,
                       TPTheaterGarden_Slug, true);
}

void FirebaseLogManager::OnEventTheaterGardenUseShovelTicket(int itemId, int quantity,
                                                            int buyCount) {
    // The exchange is a pair in which each side names the other as its entity: tickets used to get
    // tokens, shovels got by using tokens. The amounts are separate, so 2 tickets for 10 shovels
    // report 2 and 10.
    myStashEvent.UseToken(PlayerId(), _DUMMY_CHARACTER_ID_, TPGetItemWearName(false, itemId),
                          static_cast<float>(quantity), entity::GetToken,
                          TPTheaterGarden_Category_Slug, TPTheaterGarden_Ticket_Slug);
    myStashEvent.GetToken(PlayerId(), _DUMMY_CHARACTER_ID_,
                          TPGetItemWearName(false, TPTheaterGarden_Shovel_ItemId),
                          static_cast<float>(buyCount), entity::UseToken,
                          TPTheaterGarden_Category_Slug, TPTheaterGarden_Ticket_Slug);
}

void FirebaseLogManager::OnEventTheaterSendChat(
    const std::string& designerName, bool isProgress, int previousProgress, int currentProgress,
    const std::vector<RewardInfo>* rewardList,
    const std::vector<CraftTables::TheatreConvDetail>* convDetailList) {
    // Each chat spends battery, whatever else it brings, so this event comes first and has no
    // condition. The progress, the missions and the reward depend on what the call hands over.
    OnEventTheaterUseBattery(designerName);
    if (isProgress) {
        OnEventTheaterProgressUp(designerName, previousProgress, currentProgress);
    }
    // A null list means the chat completed no item missions; an empty one passes through the loop
    // with the same result.
    if (convDetailList != nullptr) {
        for (const CraftTables::TheatreConvDetail& detail : *convDetailList) {
            // A type_spec of 1 marks the id as a wear's; any other value has it read as an item's.
            OnEventTheaterItemMissionComplete(detail.type_spec == 1, detail.type_id, detail.type_cnt);
        }
    }
    OnEventTheaterGetReward(designerName, rewardList);
}

void FirebaseLogManager::OnEventTheaterItemMissionComplete(bool isWear, int itemId, int itemCount) {
    // The items handed in leave the player's stock, hence a dismissal. The same flag picks both
    // the kind and the name, so the two cannot disagree about what the id means.
    TPStash_DismissItem(TPItemWearIdToTentuType(isWear, itemId), TPGetItemWearName(isWear, itemId),
                        itemCount);
}

void FirebaseLogManager::OnEventTheaterGetReward(const std::string& designerName,
                                                 const std::vector<RewardInfo>* rewardList) {
    // OnEventTheaterSendChat passes its list on untested, so a chat without a reward, null or
    // empty, ends here.
    if (rewardList == nullptr || rewardList->empty()) {
        return;
    }
    TPStash_GetRewards(rewardList, entity::GetBonus, designerName, TPTheaterChat_Reward_Slug, true);
}
