/*
 * Decides for wear, items and skill cards whether the device's cache can be used or the server's
 * table must be downloaded, and fills DataManager accordingly. Begin reads the three caches, marks
 * the empty ones and sends a checksum for each of the others; an answer either takes the cache or
 * marks the kind. The last answer starts one table request for everything marked. The callbacks
 * share one CheckState and keep it alive, since Begin may return before they run.
 */
#include "login/LocalUserDataCheck.h"

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

namespace {

constexpr const char* kTag = "LocalUserDataCheck";

// Example: wear and cards are cached, items are not. `marked` starts as [item] and `waiting` as 2.
// Wear matches, so its cache is taken and `waiting` drops to 1; cards do not match, so `marked`
// becomes [item, skillcard] and `waiting` 0. One request then asks for "user_item" and
// "user_skill_card".
struct CheckState {
    std::vector<LocalSaveData::eType> marked;  // kinds to download, in marking order
    int waiting = 0;                           // checksum answers still to come
    std::function<void()> done;
};

const char* TableOf(LocalSaveData::eType type) {
    switch (type) {
        case LocalSaveData::eType::wear:
            return "user_wear";
        case LocalSaveData::eType::item:
            return "user_item";
        case LocalSaveData::eType::skillcard:
            return "user_skill_card";
    }
    return "";
}

// Once every checksum has answered: one user-table request for every marked kind.
void RequestNeedToUpdateChecksum(const std::shared_ptr<CheckState>& state) {
    // With nothing marked, every cache has matched and is already in DataManager, so no request is
    // needed.
    if (state->marked.empty()) {
        state->done();
        return;
    }
    std::vector<std::string> tables;
    for (const LocalSaveData::eType type : state->marked) {
        tables.emplace_back(TableOf(type));
    }
    NetworkManager::Instance().RequestUserTable(tables, [state](const ParameterArray& results) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing.
        const boost::json::value* answer =
            results.empty() ? nullptr : std::any_cast<boost::json::value>(&results[0]);
        if (answer == nullptr) {
            engine::Log::Error(kTag, "the user-table answer is missing");
            return;
        }
        DataManager& data = DataManager::Instance();
        for (const LocalSaveData::eType type : state->marked) {
            switch (type) {
                case LocalSaveData::eType::wear:
                    data.InitServerWearData(*answer);
                    break;
                case LocalSaveData::eType::item:
                    data.InitMyItems(*answer);
                    break;
                case LocalSaveData::eType::skillcard:
                    data.InitServerCardData(*answer);
                    break;
            }
        }
        // Called last, so that `done` finds every marked kind loaded.
        state->done();
    });
}

// The answer of one checksum: the cache is taken, or the kind is marked for download.
template <class Records>
NetworkManager::ParamCallBack OnChecksum(const std::shared_ptr<CheckState>& state,
                                         LocalSaveData::eType type, Records cached,
                                         std::function<void(const Records&)> take,
                                         const char* mismatchLine) {
    return [state, type, cached = std::move(cached), take = std::move(take),
            mismatchLine](const ParameterArray& results) {
        // A missing answer, or one that is not a bool, counts as a mismatch: the cache stays
        // unused and the kind is downloaded.
        const bool* matched = results.empty() ? nullptr : std::any_cast<bool>(&results[0]);
        if (matched != nullptr && *matched) {
            take(cached);
        } else {
            engine::Log::Debug(kTag, mismatchLine);
            state->marked.push_back(type);
        }
        // Counted down after the marking, so that the last answer's own kind still gets into the
        // request.
        if (--state->waiting == 0) {
            RequestNeedToUpdateChecksum(state);
        }
    };
}

}  // namespace

void LocalUserDataCheck::Begin(std::function<void()> done) {
    auto state = std::make_shared<CheckState>();
    state->done = std::move(done);
    DataManager& data = DataManager::Instance();
    NetworkManager& network = NetworkManager::Instance();
    const std::string userId = data.m_cMyInfo->user_id;

    auto wears = data.localSaveData.LoadLocalUserWear(userId);
    auto items = data.localSaveData.LoadLocalUserItem(userId);
    auto cards = data.localSaveData.LoadLocalSkillCard(userId);
    // Every empty cache is marked before any checksum answers, so the order of the request list
    // is the reading order for those.
    if (wears.empty()) {
        state->marked.push_back(LocalSaveData::eType::wear);
    }
    if (items.empty()) {
        state->marked.push_back(LocalSaveData::eType::item);
    }
    if (cards.empty()) {
        state->marked.push_back(LocalSaveData::eType::skillcard);
    }
    // Set in full before the first request goes out. If it were raised one request at a time, an
    // answer arriving at once would bring it to zero and start the download too early.
    state->waiting = (wears.empty() ? 0 : 1) + (items.empty() ? 0 : 1) + (cards.empty() ? 0 : 1);
    if (state->waiting == 0) {
        RequestNeedToUpdateChecksum(state);
        return;
    }
    if (!wears.empty()) {
        // Computed before the list is moved into the callback; afterwards `wears` no longer holds
        // the records. The items and cards below keep the same order.
        const std::int64_t sum = LocalSaveData::CalcCheckSumWear(wears);
        network.RequestPostChecksumWear(
            OnChecksum<std::vector<LocalSaveData::WearData>>(
                state, LocalSaveData::eType::wear, std::move(wears),
                [](const auto& list) { DataManager::Instance().InitServerWearData(list); },
                "not matched wear data"),
            sum);
    }
    if (!items.empty()) {
        const std::int64_t sum = LocalSaveData::CalcCheckSumItem(items);
        network.RequestPostChecksumItem(
            OnChecksum<std::vector<LocalSaveData::ItemData>>(
                state, LocalSaveData::eType::item, std::move(items),
                [](const auto& list) { DataManager::Instance().InitMyItems(list); },
                "not matched item data"),
            sum);
    }
    if (!cards.empty()) {
        const std::int64_t sum = LocalSaveData::CalcCheckSumSkillCard(cards);
        network.RequestPostChecksumSkillCard(
            OnChecksum<std::vector<LocalSaveData::SkillCardData>>(
                state, LocalSaveData::eType::skillcard, std::move(cards),
                [](const auto& list) { DataManager::Instance().InitServerCardData(list); },
                "not matched skillcard data"),
            sum);
    }
}
