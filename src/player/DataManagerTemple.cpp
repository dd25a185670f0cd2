// The temple girls' state.

#include <boost/json.hpp>

#include "player/DataManager.h"
#include "player/FeatureJson.h"

using featurejson::Find;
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
