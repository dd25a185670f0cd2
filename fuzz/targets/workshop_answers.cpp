// The workshop's answers as the client stores them: the slots (GET /v1/workshop), a finish now
// (POST /v1/workshop/sapphire) and a collection (POST /v1/workshop/complete). Any text reads
// without throwing; a slot not open waits for its extension, an open one without a readable start
// is empty, a running job's rest and its finish-now price are never negative, the sapphire total
// stays the sum of its pools, and a collection holds the made wear on success, the returned item
// on failure and nothing for any other result.

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "craft/WorkshopRules.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/craft/CraftRecords.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableManager.h"

namespace fuzz {

namespace {

using State = ServerWorkshopData::eState;

void CheckSlots() {
    const DataManager& data = DataManager::Instance();
    const DateTime now = DateTime::ParseStrict("2026-12-29 10:00:00");
    for (const auto& [id, slot] : data.serverWorkshopDic) {
        const State state = slot.CalcState();
        Require(Utils::ConvertYN(slot.open_yn) || state == State::Extend, "a closed slot waits for its extension");
        Require(!Utils::ConvertYN(slot.open_yn) || DateTime::TryParse(slot.start_time) || state == State::Empty,
                "an open slot without a readable start is empty");
        if (const std::optional<DateTime> end = DateTime::TryParse(slot.end_time)) {
            const int rest = WorkshopRules::RestSeconds(*end, now);
            Require(rest >= 0, "a job's rest is never negative");
            Require(data.GetWorkshopImmediateCompletePrice(rest) >= 0, "a finish now never pays the player");
        }
    }
}

}  // namespace

void SetUpWorkshopAnswers() {
    SetUpWorld();
    DataManager::Instance().Init();
    TableManager::Instance().jangWorkshopSettingData.complete_cost = 10;
}

void OneWorkshopAnswers(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    DataManager& data = DataManager::Instance();
    data.Init();
    data.serverWorkshopDic.clear();
    RecvWorkshopData slots;
    if (ReadGameRecord(payload, slots)) {
        data.InitServerWorkshopData(slots.workshop_data);
        CheckSlots();
    }
    RecvWorkShopSapphire paid;
    if (ReadGameRecord(payload, paid)) {
        PlayerData& me = *data.m_cMyInfo;
        me.SetSapphire(paid.inapp_sapphire, paid.free_sapphire);
        Require(me.sapphire == me.free_sapphire + me.inapp_sapphire, "the sapphire total is the sum of its pools");
    }
    RecvWorkshopComplete done;
    if (ReadGameRecord(payload, done)) {
        done.Init();
        Require(done.wearData.has_value() == (done.result == 1), "a success holds the made wear");
        Require(done.itemData.has_value() == (done.result == 0), "a failure holds the returned item");
    }
}

}  // namespace fuzz
