/*
 * Sorts placed props into classes by the type in their table row and writes records as JSON. The
 * type is looked up anew on each call, so the answers follow the prop id and the loaded table.
 */
#include "room/MyspaceRecords.h"

#include "engine/json_record.h"
#include "tables/TableManager.h"

ePropType MyspacePlacedPropData::PropType() const {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(prop_id);
    return row != props.end() ? row->second.GetPropType() : ePropType::None;
}

bool MyspacePlacedPropData::IsLayable() const {
    switch (PropType()) {
        case ePropType::Background:
        case ePropType::Wall:
        case ePropType::Floor:
            return false;
        // A prop without a table row has type None and lands here, so it counts as layered, yet
        // NeedCollider gives it no collider.
        default:
            return true;
    }
}

bool MyspacePlacedPropData::NeedCollider() const {
    switch (PropType()) {
        case ePropType::Furniture:
        case ePropType::Jukebox:
        case ePropType::Summon:
        case ePropType::Mannequin:
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter:
            return true;
        default:
            return false;
    }
}

boost::json::object MyspacePlacedPropData::ToJson() const {
    boost::json::object object = engine::WriteRecord(*this).as_object();
    // Both values are worked out at writing time and added to the record's own fields.
    object["IsLayable"] = IsLayable();
    object["NeedCollider"] = NeedCollider();
    return object;
}

boost::json::object ProfileShort::TimelineArticle::ToJson() const {
    // The article's own fields come first, then the writer's profile it derives from.
    boost::json::object object;
    // boost::json::object keeps insertion order, so these assignments set the order of the written
    // fields.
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
