/*
 * Looks up what a prop is in the prop table and turns room records into and out of JSON. Placed
 * props and inventory entries carry just an id, so their kind and category come from one shared
 * row lookup, and each getter picks its own fallback for an id without a row. The layer and touch
 * rules, and through them the two flags of a layout save, all follow from the placed prop's kind.
 */
#include "player/state/room/MyspaceRecords.h"

#include <boost/json.hpp>

#include "core/Vector3Extension.h"
#include "engine/json_record.h"
#include "tables/TableManager.h"

namespace {

// Points into the table's own map instead of copying the row; null when the id has no row.
const TableManager::MyspaceProp* PropRow(int propId) {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(propId);
    return row != props.end() ? &row->second : nullptr;
}

}  // namespace

std::int64_t MyspacePlacedPropData::_counter = 1;

// The counter is raised before use, so the first prop of a run gets guid 2. Default construction
// comes through here too and also uses up a number, while copying a prop keeps its guid.
MyspacePlacedPropData::MyspacePlacedPropData(std::int64_t, int prop_id, float pos_x, float pos_y,
                                             float scale, std::int64_t rotate, bool flip,
                                             int layer, std::string owner_user_id)
    : guid(++_counter),
      prop_id(prop_id),
      pos_x(pos_x),
      pos_y(pos_y),
      scale(scale),
      rotate(rotate),
      flip(flip),
      layer(layer),
      owner_user_id(std::move(owner_user_id)),
      rotate_f(static_cast<float>(rotate)) {}

ePropType MyspacePlacedPropData::GetPropType() const {
    // Zero marks a kind not yet looked up. The fallback is kept as well, so set prop_id before the
    // first call: a later change does not alter the answer.
    if (_propType != static_cast<ePropType>(0)) {
        return _propType;
    }
    const TableManager::MyspaceProp* row = PropRow(prop_id);
    _propType = row != nullptr ? row->GetPropType() : ePropType::OtherCharacter;
    return _propType;
}

eSpecialCategoryType MyspacePlacedPropData::GetSpecialCategoryType() const {
    const TableManager::MyspaceProp* row = PropRow(prop_id);
    return row != nullptr ? row->GetSpecialCategoryType() : eSpecialCategoryType::None;
}

bool MyspacePlacedPropData::IsLayable() const {
    switch (GetPropType()) {
        case ePropType::Background:
        case ePropType::Wall:
        case ePropType::Floor:
        case ePropType::JukeboxMusic:
            return false;
        // An id without a row lands here as OtherCharacter and so counts as layable.
        default:
            return true;
    }
}

bool MyspacePlacedPropData::NeedCollider() const {
    switch (GetPropType()) {
        case ePropType::Jukebox:
        case ePropType::Summon:
        case ePropType::OwnerCharacter:
            return true;
        default:
            return false;
    }
}

Vector3 MyspacePlacedPropData::GlobalPos() const {
    return Vector3Extension::OriginToAdjustedApplyRatio({pos_x, pos_y, 0.0f});
}

ePropType MyspaceInventoryPropData::GetPropType() const {
    const TableManager::MyspaceProp* row = PropRow(prop_id);
    // Unlike a placed prop, an entry without a row is None, and nothing is kept between calls.
    return row != nullptr ? row->GetPropType() : ePropType::None;
}

eSpecialCategoryType MyspaceInventoryPropData::GetSpecialCategoryType() const {
    const TableManager::MyspaceProp* row = PropRow(prop_id);
    return row != nullptr ? row->GetSpecialCategoryType() : eSpecialCategoryType::None;
}

std::vector<std::string> ServerMyspaceInteriorData::GetVoteDestArr() const {
    std::vector<std::string> ids;
    boost::system::error_code error;
    // With the error code a malformed or empty text gives an empty list instead of an exception.
    // For example, [12,"34",null] yields "12" and "34"; the null is skipped.
    const boost::json::value parsed = boost::json::parse(vote_dest_data, error);
    if (error || !parsed.is_array()) {
        return ids;
    }
    for (const boost::json::value& id : parsed.as_array()) {
        // The client writes the ids it adds as bare numbers, the server as texts.
        if (id.is_string()) {
            ids.emplace_back(id.as_string());
        } else if (id.is_int64()) {
            ids.push_back(std::to_string(id.get_int64()));
        } else if (id.is_uint64()) {
            // The parser picks the unsigned form just for numbers above the signed 64-bit range.
            ids.push_back(std::to_string(id.get_uint64()));
        }
    }
    return ids;
}

boost::json::object MyspacePlacedPropData::ToJson() const {
    boost::json::object object = engine::WriteRecord(*this).as_object();
    object["IsLayable"] = IsLayable();
    object["NeedCollider"] = NeedCollider();
    return object;
}

boost::json::object ProfileShort::TimelineArticle::ToJson() const {
    // The article's own fields come first, then the writer's profile it derives from.
    boost::json::object object;
    // The JSON object keeps insertion order, so the order of these lines is the order written.
    object["ridx"] = ridx;
    object["userid"] = userid;
    object["bodytext"] = bodytext;
    object["reg_dt"] = reg_dt;
    object["using_album"] = using_album;
    object["using_entitle_id"] = using_entitle_id;
    object["using_name_tag"] = using_name_tag;
    object["nickname"] = nickname;
    return object;
}
