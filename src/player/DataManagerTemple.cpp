// The temple girls' state.

#include <boost/json.hpp>

#include "player/DataManager.h"
#include "player/FeatureJson.h"

using featurejson::Find;
using featurejson::StrictIntOr0;
using featurejson::Text;
using featurejson::TolerantInt;

void DataManager::InitUserTempleGirl(const boost::json::value& loaddata) {
    const boost::json::value* list = Find(featurejson::MsgOf(loaddata), "user_temple_girl");
    if (list == nullptr || !list->is_array()) {
        return;
    }
    for (const boost::json::value& element : list->get_array()) {
        const boost::json::object* entry = element.if_object();
        if (entry == nullptr) {
            continue;
        }
        const int id = TolerantInt(entry, "temple_girl_id");
        ServerTempleGirlData& girl = serverTempleGirlDataDic[id];
        girl.temple_girl_id = id;
        girl.is_open = Text(entry, "is_open") == "Y";
        // A key the element leaves out keeps what the record held.
        for (auto [key, field] :
             {std::pair{"level", &girl.level}, std::pair{"total_exp", &girl.total_exp},
              std::pair{"current_exp", &girl.current_exp},
              std::pair{"target_exp", &girl.target_exp}}) {
            if (Find(entry, key) != nullptr) {
                *field = TolerantInt(entry, key);
            }
        }
        if (Find(entry, "new_mark") != nullptr) {
            girl.new_mark = Text(entry, "new_mark");
        }
    }
}

void DataManager::SetTempleGirlServerData(const boost::json::value& data) {
    const boost::json::value* msg = Find(data.if_object(), "msg");
    const boost::json::array* list = msg != nullptr ? msg->if_array() : nullptr;
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        const boost::json::object* entry = element.if_object();
        if (entry == nullptr) {
            continue;
        }
        // A whole new record: what the element leaves out is 0, and the red dot is not read.
        ServerTempleGirlData girl;
        girl.total_exp = StrictIntOr0(entry, "total_exp");
        girl.current_exp = StrictIntOr0(entry, "current_exp");
        girl.is_open = Text(entry, "is_open") == "Y";
        girl.temple_girl_id = StrictIntOr0(entry, "temple_girl_id");
        girl.target_exp = StrictIntOr0(entry, "target_exp");
        girl.level = StrictIntOr0(entry, "level");
        serverTempleGirlDataDic.insert_or_assign(girl.temple_girl_id, std::move(girl));
    }
}
