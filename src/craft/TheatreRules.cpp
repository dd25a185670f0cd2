/*
 * Applies the theatre's rules for answering chats, finding neighbouring cells and counting
 * shovels. AnswerGate decides whether an answer may be sent, using IsDetailMet for owned goods and
 * MissionComplete for mission records. The shovel functions change the ServerShovelData passed to
 * them: SpendShovel starts the refill clock when leaving the full count, ShovelRefill::Step adds a
 * shovel when one is due, and IncreaseShovelCount stops the clock at the maximum. ShovelRefill
 * itself holds just a cache of the parsed refill time.
 */
#include "craft/TheatreRules.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"

namespace TheatreRules {

namespace {

constexpr const char* kTag = "UICreationTheaterMessenger";

// The first record with the detail's id decides. A missing record is logged and counts as not
// complete, so the gate answers NotReady.
bool MissionComplete(const TableManager::TheatreConvDetail& detail, const RecvGetTheatre& theatre) {
    for (const ServerTheatreMissionData& mission : theatre.mission_prog_data) {
        if (mission.conv_detail_id == detail.id) {
            return Utils::ConvertYN(mission.complete_yn);
        }
    }
    engine::Log::Error(kTag, "can not found mission prog data : " + std::to_string(detail.id));
    return false;
}

}  // namespace

int EnergyLeft(int conversation_max_cnt, int daily_chat_cnt) {
    return std::max(0, conversation_max_cnt - daily_chat_cnt);
}

// True exactly when EnergyLeft would be above 0 for the same counts.
bool CanTalk(int conversation_max_cnt, int daily_chat_cnt) {
    return daily_chat_cnt < conversation_max_cnt;
}

bool IsDetailMet(const TableManager::TheatreConvDetail& detail) {
    const DataManager& data = DataManager::Instance();
    switch (detail.type_spec) {
        case 1:
            // With type_cnt 1 the player needs 2 copies. Owning none gives -1, so even a type_cnt
            // of 0 requires one copy.
            return data.GetUserItemCount(eUserItemType::wear, detail.type_id) - 1 >= detail.type_cnt;
        case 2:
            return data.GetUserItemCount(eUserItemType::item, detail.type_id) >= detail.type_cnt;
        default:
            // An unknown type_spec counts as owning 0, so it is met only when nothing is required.
            return 0 >= detail.type_cnt;
    }
}

eGate AnswerGate(const TableManager::TheatreConvSetting& chat,
                 const std::vector<TableManager::TheatreConvDetail>* details,
                 const RecvGetTheatre& theatre) {
    // Type 1 never reads the details, so null is accepted there alone. Past this check the other
    // cases can dereference the pointer.
    if (chat.mission_type != 1 && details == nullptr) {
        engine::Log::Error(kTag, "can not found conv detail data conv id : " + std::to_string(chat.id));
        return eGate::Stop;
    }
    switch (chat.mission_type) {
        case 1:
            return eGate::Send;
        case 2: {
            // An empty list counts as met, because all_of is true when there is nothing to test.
            const bool met = std::all_of(details->begin(), details->end(), IsDetailMet);
            return met ? eGate::Send : eGate::NotReady;
        }
        case 3:
        case 4:
        case 5:
        case 6:
            // The number of details matters here: none gives NotReady, more than one gives Stop,
            // and a single one is decided by its mission record.
            if (details->empty()) {
                engine::Log::Error(kTag, "can not found conv detail data : " + std::to_string(chat.id));
                return eGate::NotReady;
            }
            if (details->size() != 1) {
                engine::Log::Error(kTag, "wrong data count");
                return eGate::Stop;
            }
            return MissionComplete(details->front(), theatre) ? eGate::Send : eGate::NotReady;
        default:
            return eGate::NotReady;
    }
}

bool IsNearPlace(int winningIdx, int targetIdx) {
    if (targetIdx == winningIdx) {
        return false;
    }
    // The column tests stop a row from wrapping into the next: 7 and 8 are consecutive but lie at
    // the end of row 0 and the start of row 1, so they are not neighbours. Cells 7 and 15 are.
    const bool left = winningIdx % kLineMax != 0 && targetIdx == winningIdx - 1;
    const bool right = winningIdx % kLineMax != kLineMax - 1 && targetIdx == winningIdx + 1;
    return left || right || targetIdx == winningIdx - kLineMax ||
           targetIdx == winningIdx + kLineMax;
}

DateTime GetLastRefillTime(const ServerShovelData& shovels) {
    return DateTime::TryParse(shovels.last_refill_time).value_or(DateTime::MinValue());
}

// The returned reference points at the cached value, which a later call with a different text
// overwrites.
const DateTime& ShovelRefill::LastRefillTime(const ServerShovelData& shovels) {
    if (!hasParsed_ || parsedText_ != shovels.last_refill_time) {
        parsedText_ = shovels.last_refill_time;
        parsed_ = GetLastRefillTime(shovels);
        hasParsed_ = true;
    }
    return parsed_;
}

std::optional<DateTime> ShovelRefill::NextRefill(const ServerShovelData& shovels) {
    if (shovels.cnt >= shovels.max_cnt) {
        return std::nullopt;
    }
    const DateTime& last = LastRefillTime(shovels);
    if (last == DateTime::MinValue()) {
        return std::nullopt;
    }
    // refill_remain counts from last_refill_time, not from now, so the result stays the same
    // between calls until the record changes.
    return last.AddSeconds(shovels.refill_remain);
}

bool ShovelRefill::Step(ServerShovelData& shovels, const DateTime& now, int shovel_index_time) {
    const std::optional<DateTime> next = NextRefill(shovels);
    if (!next || now < *next) {
        return false;
    }
    shovels.cnt += 1;
    // The next interval starts at now, not at the due time. A shovel due at 12:10:00 but added at
    // 12:10:07 with an interval of 600 makes the next one due at 12:20:07.
    shovels.last_refill_time = now.ToString();
    shovels.refill_remain = shovel_index_time;
    return true;
}

void SpendShovel(ServerShovelData& shovels, const DateTime& now, int shovel_index_time) {
    // Tested before the decrement, because only leaving the exact maximum starts the clock. With a
    // maximum of 5, going from 7 to 6 leaves it stopped, 5 to 4 starts it, and 4 to 3 keeps the
    // running interval.
    if (shovels.cnt == shovels.max_cnt) {
        shovels.last_refill_time = now.ToString();
        shovels.refill_remain = shovel_index_time;
    }
    shovels.cnt -= 1;
}

bool IncreaseShovelCount(ServerShovelData& shovels, int value) {
    if (value < 1) {
        engine::Log::Error("UICreationTheaterField", "use only signed");
        return false;
    }
    // The count is not capped: 4 plus 3 with a maximum of 5 gives 7. Below the maximum, a running
    // refill keeps its time.
    shovels.cnt += value;
    if (shovels.cnt >= shovels.max_cnt) {
        // GetLastRefillTime yields the minimum date for this text, which NextRefill takes as no
        // refill running.
        shovels.last_refill_time = DateTime::MinValue().ToString();
    }
    return true;
}

}  // namespace TheatreRules
