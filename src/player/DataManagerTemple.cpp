// The temple girls' state.

#include <boost/json/value.hpp>

#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/TempleAnswers.h"
#include "tables/TableManager.h"
#include "tables/TempleForce.h"

using answer::Key;
using answer::StrictIntOr0;
using answer::ScalarTextOrEmpty;
using answer::TolerantInt;

// Keeps one record for each temple girl and turns her level into a multiplier for a buff. Two
// paths fill the map: this one updates records in place, keeping the held number for a field the
// answer leaves out, while SetTempleGirlServerData replaces the whole record. GetTempleGirlBuff
// then reads the open flag and level from the same map.
template <>
void DataManager::Apply(const RecvUserTempleGirl& answer) {
    for (const RecvUserTempleGirlData& element : answer.user_temple_girl) {
        ServerTempleGirlData& girl = serverTempleGirlDataDic[element.temple_girl_id];
        girl.temple_girl_id = element.temple_girl_id;
        girl.is_open = element.is_open == "Y";
        girl.level = element.level.value_or(girl.level);
        girl.total_exp = element.total_exp.value_or(girl.total_exp);
        girl.current_exp = element.current_exp.value_or(girl.current_exp);
        girl.target_exp = element.target_exp.value_or(girl.target_exp);
        girl.new_mark = element.new_mark.value_or(girl.new_mark);
    }
}

void DataManager::InitUserTempleGirl(const boost::json::value& loaddata) {
    // An answer that does not read leaves every girl's state as it was.
    if (const auto girls = answer::ReadMsg<RecvUserTempleGirl>(loaddata, "InitUserTempleGirl")) {
        Apply(*girls);
    }
}

void DataManager::SetTempleGirlServerData(const boost::json::value& data) {
    const boost::json::value* msg = Key(data, "msg");
    // A missing msg and one that is not an array both end as null here, and the held records then
    // stay untouched.
    const boost::json::array* list = msg != nullptr ? msg->if_array() : nullptr;
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        const boost::json::object* entry = element.if_object();
        if (entry == nullptr) {
            // An element that is not an object is skipped, and the ones after it are still read.
            continue;
        }
        // A whole new record: what the element leaves out is 0, and the red dot is not read.
        ServerTempleGirlData girl;
        girl.total_exp = StrictIntOr0(entry, "total_exp");
        girl.current_exp = StrictIntOr0(entry, "current_exp");
        girl.is_open = ScalarTextOrEmpty(entry, "is_open") == "Y";
        girl.temple_girl_id = StrictIntOr0(entry, "temple_girl_id");
        girl.target_exp = StrictIntOr0(entry, "target_exp");
        girl.level = StrictIntOr0(entry, "level");
        // Replaces the held record, so the later of two elements with one id wins. An element
        // without an id is stored under 0.
        serverTempleGirlDataDic.insert_or_assign(girl.temple_girl_id, std::move(girl));
    }
}

float DataManager::GetTempleGirlBuff(int buff) const {
    const TableManager& tables = TableManager::Instance();
    const TableManager::GirlTempleStageData* girl = tables.GetTempleGirlData(buff);
    if (girl == nullptr) {
        // 1.0 is the neutral multiplier, returned whenever no buff applies: no girl for this buff,
        // no record of her, or a girl not yet open.
        return 1.0f;
    }
    const auto state = serverTempleGirlDataDic.find(girl->id);
    if (state == serverTempleGirlDataDic.end() || !state->second.is_open) {
        return 1.0f;
    }
    const int level = state->second.level;
    // Level 1 and below give no bonus, so the force table is consulted from level 2 on.
    if (level < 2) {
        return 1.0f;
    }
    // Every open girl's force should have a row at each of her levels; a table without one
    // leaves the price or time as it is rather than failing the caller.
    if (const TableManager::GirlTempleForceData* row = TempleForce::Lookup(tables, buff, level)) {
        return row->multiply_value;
    }
    return 1.0f;
}
