/*
 * Checks a spin answer for the parts it cannot do without, then reads it into a RecvRouletteSpin.
 */
#include "events/RouletteSpinData.h"

#include <boost/json.hpp>

#include "core/TolerantConverters.h"

namespace {

const boost::json::value* At(const boost::json::value& parent, const char* key) {
    const boost::json::object* object = parent.if_object();
    return object != nullptr ? object->if_contains(key) : nullptr;
}

}  // namespace

std::optional<RecvRouletteSpin> ReadRouletteSpin(const boost::json::value& msg) {
    const boost::json::value* spinner = At(msg, "spinner_data");
    const boost::json::value* user = At(msg, "user_spinner");
    const boost::json::value* reward = At(msg, "reward_data");
    const boost::json::value* won = spinner != nullptr ? At(*spinner, "spinner_reward") : nullptr;
    const boost::json::value* count = user != nullptr ? At(*user, "acc_cnt") : nullptr;
    // The fields of RecvRouletteSpin default to 0, so a missing row or count could pass for a real
    // 0; testing the raw JSON first keeps them apart. The test is strict: a string "3" or a
    // fraction is refused.
    if (won == nullptr || !won->is_int64() || count == nullptr || !count->is_int64() ||
        reward == nullptr || !reward->is_object()) {
        return std::nullopt;
    }
    RecvRouletteSpin spin;
    if (!ReadGameRecord(msg, spin)) {
        return std::nullopt;
    }
    return spin;
}
