/*
 * Turns wear and decoration data into JSON: the append functions write into the caller's object,
 * replacing any value already under the same key, while the decorations come back as a new array.
 * The worn outfit is read from the shared DataManager, a look only from its argument.
 */
#include "net/requests/OutfitKeys.h"

#include <boost/describe/enum_to_string.hpp>

#include "player/DataManager.h"

void AppendOutfitKeys(boost::json::object& body) {
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        if (type == eWearType::none || type == eWearType::max) {
            continue;
        }
        // A value without a described enumerator yields nullptr here, and its entry is skipped
        // because it has no key name.
        const char* name = boost::describe::enum_to_string(type, nullptr);
        if (name == nullptr) {
            continue;
        }
        body[name] = wearId;
    }
}

void AppendLookKeys(boost::json::object& body, const tsl::ordered_map<eWearType, int>& look) {
    // Walks the enum range, not the map, so a look holding only hair = 12 still writes 0 for each
    // later type through skin.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin);
         ++type) {
        const eWearType wearType = static_cast<eWearType>(type);
        const auto worn = look.find(wearType);
        body[boost::describe::enum_to_string(wearType, "")] = worn != look.end() ? worn->second : 0;
    }
}

boost::json::array DecorationList(const std::vector<MagazineObjectData>& objects) {
    boost::json::array list;
    for (const MagazineObjectData& object : objects) {
        // Entries keep the vector's order; a page_id of 3 becomes "3".
        list.push_back(boost::json::object{{"page_id", std::to_string(object.page_id)},
                                           {"type", std::to_string(object.type)},
                                           {"deco_id", std::to_string(object.deco_id)},
                                           {"pos_x", std::to_string(object.pos_x)},
                                           {"pos_y", std::to_string(object.pos_y)},
                                           {"scale", std::to_string(object.scale)},
                                           {"order", std::to_string(object.order)},
                                           {"spin", std::to_string(object.spin)},
                                           {"theme", std::to_string(object.theme)}});
    }
    return list;
}
