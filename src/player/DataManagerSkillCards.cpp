// The owned skill cards, the equipped one and the slot step.

#include <cstdint>
#include <string>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/InventoryAnswers.h"
#include "tables/TableManager.h"

namespace {

// Keeps the owned skill cards in a map keyed by the server's card id, filled either from a server
// answer or from the rows of the local cache, and then changed by gains and removals. The equipped
// card is only an id in the player's info, so reading it means a lookup in that map. The selling
// price goes from the owned card to its table row and then to the cost row for its grade and
// level.
constexpr const char* kTag = "DataManager";

}  // namespace

template <>
void DataManager::Apply(const std::vector<ServerCardData>& cards) {
    serverCardDic.clear();
    for (const ServerCardData& card : cards) {
        // Ids are unique on the server; a repeat would be the same card again.
        serverCardDic[card.id] = card;
    }
    MarkCacheDirty(LocalSaveData::eType::skillcard);
}

void DataManager::InitServerCardData(const boost::json::value& receiveData) {
    if (const auto inventory = answer::ReadMsg<RecvUserInventory>(
            receiveData, "InitServerCardData", GameRowConverters())) {
        // An answer that reads but has no card list counts as an empty inventory: the map is
        // emptied and the cache marked for rewriting. An answer that does not read changes
        // nothing.
        Apply(inventory->user_skill_card.value_or(std::vector<ServerCardData>{}));
    }
}

void DataManager::InitServerCardData(const std::vector<LocalSaveData::SkillCardData>& cached) {
    serverCardDic.clear();
    for (const LocalSaveData::SkillCardData& card : cached) {
        // The cached row has no owner, so the id comes from the player's info, which must be
        // filled before this runs. The cache is not marked dirty, as these rows came from it.
        serverCardDic[card.id] = ServerCardData{card.id, m_cMyInfo->user_id, card.card_id, card.level};
    }
}

std::vector<ServerCardData> DataManager::OnGainedCardReward(const std::vector<ServerCardData>& data) {
    std::vector<ServerCardData> added;
    for (const ServerCardData& card : data) {
        auto held = serverCardDic.find(card.id);
        if (held != serverCardDic.end()) {
            // Map iterators give read-only access to the value, so overwriting goes through
            // value().
            held.value() = card;
        } else {
            serverCardDic.insert({card.id, card});
            // Only cards not held before are returned. A card listed twice in one reward is added
            // once, and its second entry overwrites the first.
            added.push_back(card);
        }
    }
    MarkCacheDirty(LocalSaveData::eType::skillcard);
    return added;
}

void DataManager::OnRemovedCard(const std::vector<std::uint64_t>& ids) {
    for (const std::uint64_t id : ids) {
        serverCardDic.erase(id);
    }
}

void DataManager::SetEquipedCard(std::uint64_t id) {
    // Id 0 means no card is equipped and skips the ownership check. An unknown id leaves the card
    // equipped before in place.
    if (id != 0 && !serverCardDic.contains(id)) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(id));
        return;
    }
    m_cMyInfo->deployed_skill_card = id;
}

const ServerCardData* DataManager::GetEquipedCard() const {
    const std::uint64_t id = m_cMyInfo->deployed_skill_card;
    if (id == 0) {
        return nullptr;
    }
    const auto found = serverCardDic.find(id);
    if (found == serverCardDic.end()) {
        engine::Log::Error(kTag, "can not found deployed skill card : " + std::to_string(id));
        return nullptr;
    }
    // Points into the map, so it must not be kept across a change to the cards.
    return &found->second;
}

void DataManager::ExpandCardSlotCount() {
    int& step = m_cMyInfo->card_slot_step;
    if (step == TableManager::Instance().GetCardSlotMaxStep()) {
        engine::Log::Error(kTag, "slot step is max : " + std::to_string(step));
        return;
    }
    ++step;
}

bool DataManager::GetCardSellingPrice(std::uint64_t id, eWealthType& type, int& cost) const {
    // The table manager's tag, which these lines have always carried.
    constexpr const char* kPriceTag = "TableManager";
    // Both outputs are set before any lookup, so a caller that gets false still reads coin and 0.
    type = eWealthType::coin;
    cost = 0;
    const auto ownedCard = serverCardDic.find(id);
    if (ownedCard == serverCardDic.end()) {
        engine::Log::Error(kPriceTag,
                           "can not found skill card id(server id) : " + std::to_string(id));
        return false;
    }
    const TableManager& tables = TableManager::Instance();
    const auto card = tables.skillCardDataDic.find(ownedCard->second.card_id);
    if (card == tables.skillCardDataDic.end()) {
        engine::Log::Error(kPriceTag, "can not found skill card id : " + std::to_string(id));
        return false;
    }
    for (const auto& [rowId, row] : tables.skillCardCostDataDic) {
        // The grade comes from the card's table row and the level from the owned copy. The first
        // matching row wins, and no match returns false without a log line.
        if (row.grade == card->second.grade && row.level == ownedCard->second.level) {
            type = row.GetWealthType();
            cost = row.selling_price;
            return true;
        }
    }
    return false;
}
