/*
 * Sends the room's three requests, a layout save, a level raise and a prop sale, and carries their
 * answers into the page's working copy and the player data in DataManager. Each request shows the
 * write indicator under one shared key before it goes out, and each outcome passes through Finish,
 * which dismisses that key and tells of a refusal. An answer is a ParameterArray with the success
 * flag first and, for the raise and the sale, a typed record second. The callbacks hold the copy
 * by shared pointer, so it lives until the answer has been handled.
 */
#include "room/RoomEdits.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "room/Snapshot.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"

namespace RoomEdits {

namespace {

constexpr const char* kTag = "Myspace";
constexpr float kWriteTimeout = 10.0f;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
// array, a first item that is no bool and a plain false all count as a refusal.
bool Succeeded(const ParameterArray& results) {
    const bool* ok = results.empty() ? nullptr : std::any_cast<bool>(&results[0]);
    return ok != nullptr && *ok;
}

// The result points into `results` and is valid only while that array lives. Null stands for a
// missing second item as well as one of another type.
template <class Record>
const Record* Payload(const ParameterArray& results) {
    return results.size() > 1 ? std::any_cast<Record>(&results[1]) : nullptr;
}

// The request is over: the indicator goes, and a refusal is told.
void Finish(bool ok, const char* failedKey) {
    LoadingManager::Instance().Dismiss(kWriteLoadingKey);
    if (!ok) {
        UIManager::Instance().SetCommonNoticePopup(TableText::GetString(kFailedTitle),
                                                   TableText::GetString(failedKey),
                                                   TableText::GetString("btn_common_confirm"), {});
    }
}

// The coin total of a sale's answer: a number, or an object holding "coin".
std::optional<int> CoinTotal(const boost::json::value& sync) {
    const boost::json::value* total = &sync;
    if (sync.is_object()) {
        // Gives null when the object has no "coin", which ends as no total rather than a total of
        // zero.
        total = sync.as_object().if_contains("coin");
    }
    if (total == nullptr) {
        return std::nullopt;
    }
    // An integer may be held signed or unsigned, so both are tried. A double, a string or a null
    // matches neither, and SellProp then treats the sale as failed.
    if (total->is_int64()) {
        return static_cast<int>(total->as_int64());
    }
    if (total->is_uint64()) {
        return static_cast<int>(total->as_uint64());
    }
    return std::nullopt;
}

}  // namespace

void SaveInterior(const std::shared_ptr<OwnSpace>& copy, std::function<void(bool)> done) {
    if (!copy || !copy->split || !copy->interior_data) {
        engine::Log::Error(kTag, "the room was not loaded: its layout is not saved");
        // Nothing was sent here, but Finish still brings up the notice, and `done` runs before
        // SaveInterior returns.
        Finish(false, kSaveFailed);
        if (done) done(false);
        return;
    }
    // Has to run before the request, which reads its list from interior_data.
    copy->ApplyInteriorData();
    LoadingManager::Instance().Show(kWriteLoadingKey, kWriteTimeout);
    NetworkManager::Instance().RequestPostMyspaceInteriorData(
        copy->interior_data->placed_prop_list,
        [copy, done](const ParameterArray& results) {
            const bool ok = Succeeded(results);
            if (ok) {
                DataManager& data = DataManager::Instance();
                // The stored layout changes only once the save is accepted, so a refusal leaves it
                // as it was.
                if (data.serverMyspaceInteriorData) {
                    data.serverMyspaceInteriorData->placed_prop_list =
                        copy->interior_data->placed_prop_list;
                }
            }
            Finish(ok, kSaveFailed);
            if (done) done(ok);
        });
}

void LvUpCapacity(const std::shared_ptr<OwnSpace>& copy, std::function<void(bool)> done) {
    LoadingManager::Instance().Show(kWriteLoadingKey, kWriteTimeout);
    NetworkManager::Instance().RequestMyspaceLvUpSpace([copy, done](const ParameterArray& results) {
        // A success flag without a readable record is handled as a refusal, since the new totals
        // and level come from that record.
        const ResponseMyspaceLvUp* answer =
            Succeeded(results) ? Payload<ResponseMyspaceLvUp>(results) : nullptr;
        if (answer == nullptr) {
            Finish(false, kLvUpFailed);
            if (done) done(false);
            return;
        }
        SoundManager::Instance().PlaySFX(eSoundID::sfx_set_get_01);
        DataManager& data = DataManager::Instance();
        data.m_cMyInfo->SetSapphire(answer->inapp_sapphire, answer->free_sapphire);
        data.m_cMyInfo->SetCoin(answer->coin);
        if (data.serverMyspaceInteriorData) {
            data.serverMyspaceInteriorData->space_lv = answer->space_lv;
        }
        if (copy && copy->interior_data) {
            copy->interior_data->space_lv = answer->space_lv;
        }
        Finish(true, kLvUpFailed);
        const auto& levels = TableManager::Instance().myspaceLvDic;
        const auto level = levels.find(answer->space_lv);
        // A level with no table row shows a maximum of 0 instead of reading past the end of the
        // table.
        const int capacity = level != levels.end() ? level->second.prop_capacity_max : 0;
        UIManager::Instance().SetCommonNoticePopup(
            TableText::GetString("txt_btn_upgrade"),
            Utils::CreateStringBuilderStrFormat(
                TableText::GetString("txt_msg_max_capacity_expanded"), {capacity}),
            TableText::GetString("txt_btn_done"), {});
        if (done) done(true);
    });
}

void SellProp(const std::shared_ptr<OwnSpace>& copy, const MyspaceInventoryPropData& entry,
              int count, std::function<void(std::shared_ptr<OwnSpace>, int)> done) {
    // With 3 sellable copies a count of 3 passes and 4 is refused; zero and negative counts stop
    // here too.
    if (!copy || count < 1 || copy->GetSellableCount(entry) < count) {
        engine::Log::Error(kTag, "not that many copies to sell : " + std::to_string(entry.prop_id));
        Finish(false, kSellFailed);
        if (done) done(nullptr, 0);
        return;
    }
    LoadingManager::Instance().Show(kWriteLoadingKey, kWriteTimeout);
    NetworkManager::Instance().RequestMyspaceSellProp(
        entry, count, [held = copy, entry, count, done](const ParameterArray& results) {
            const ResponseSellProp* answer =
                Succeeded(results) ? Payload<ResponseSellProp>(results) : nullptr;
            const std::optional<int> total = answer ? CoinTotal(answer->coin_sync) : std::nullopt;
            if (!total) {
                Finish(false, kSellFailed);
                if (done) done(nullptr, 0);
                return;
            }
            SoundManager::Instance().PlaySFX(eSoundID::sfx_closet_item_sell);
            DataManager& data = DataManager::Instance();
            // The answer holds the new total while SetCoinAdded takes a difference: 500 coins held
            // and a total of 620 give 120. It is worked out before the balance is touched.
            const int gained = *total - data.m_cMyInfo->coin;
            if (held->inventory_data) {
                auto& list = held->inventory_data->inventory_prop_list;
                for (auto it = list.begin(); it != list.end(); ++it) {
                    if (it->prop_id == entry.prop_id) {
                        it->count -= count;
                        if (it->count < 1) {
                            // Erasing invalidates `it`, so the loop must be left right after.
                            // Selling 2 of 3 keeps the entry with 1; selling the last one removes
                            // it.
                            list.erase(it);
                        }
                        break;
                    }
                }
            }
            // Taken after the count has changed, so both `done` and the stored inventory get the
            // reduced list.
            auto fresh = SnapshotableUIPage<OwnSpace>::GenerateSnapshot(*held).value;
            if (data.serverMyspaceInventoryData && fresh->inventory_data) {
                data.serverMyspaceInventoryData->inventory_prop_list =
                    fresh->inventory_data->inventory_prop_list;
            }
            data.m_cMyInfo->SetCoinAdded(gained);
            Finish(true, kSellFailed);
            if (done) done(fresh, gained);
        });
}

}  // namespace RoomEdits
