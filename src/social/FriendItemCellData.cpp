/*
 * Turns one JSON element about a player into a friend record, coping with absent keys and loosely
 * typed values. A value is looked up by key, flattened to text and then converted leniently.
 * Fields whose key is absent keep the defaults set in the class.
 */
#include "social/FriendItemCellData.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"

namespace {

const boost::json::value* Find(const boost::json::object& object, std::string_view key) {
    return object.if_contains(key);
}

std::optional<std::string> TextOf(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? JsonScalarText(*value) : std::nullopt;
}

// Presence of the key decides, not a readable value: a key whose value has no text form still goes
// through IntConvert and overwrites the field. ReadText differs and keeps the old value then.
void ReadInt(const boost::json::object& object, std::string_view key, int& out) {
    if (Find(object, key) != nullptr) {
        out = Utils::IntConvert(TextOf(object, key));
    }
}

void ReadText(const boost::json::object& object, std::string_view key, std::string& out) {
    if (const std::optional<std::string> text = TextOf(object, key)) {
        out = *text;
    }
}

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    // For " 42 " first is 1 and last is 2, so two characters are kept.
    return text.substr(first, last - first + 1);
}

}  // namespace

FriendItemCellData::FriendItemCellData(const boost::json::value& element) {
    const boost::json::object* object = element.if_object();
    // Anything but an object leaves a default record, with id 0 and status kNoRelation.
    if (object == nullptr) {
        return;
    }
    // "f_user_id" wins by being present, even if its value can't be read; there is no second try
    // with "user_id".
    const char* idKey = Find(*object, "f_user_id") != nullptr ? "f_user_id" : "user_id";
    if (Find(*object, idKey) != nullptr) {
        const std::optional<std::string> text = TextOf(*object, idKey);
        // The view points into the temporary that Trimmed returns, which lives until this
        // statement ends. Splitting the statement would leave it dangling.
        id = Utils::Int64Convert(text ? std::optional<std::string_view>(Trimmed(*text))
                                      : std::nullopt);
    }
    ReadInt(*object, "level", level);
    ReadInt(*object, "vip_rank", vip_rank);
    ReadText(*object, "nickname", nickname);
    ReadText(*object, "profile_country_code", profile_country_code);
    ReadInt(*object, "status", status);
    ReadText(*object, "new_mark", new_mark);
    ReadInt(*object, "collection_cnt", collection_cnt);
    ReadText(*object, "favorite_yn", favorite_yn);
    ReadText(*object, "friend_style_load_yn", friend_style_load_yn);
    ReadText(*object, "style_load_yn", style_load_yn);
    if (const std::optional<std::string> date = TextOf(*object, "send_date")) {
        send_date = date->empty() ? DateTime::MinValue() : DateTime::ParseTolerant(*date);
    }
    if (const std::optional<std::string> date = TextOf(*object, "last_login_time")) {
        loginTime = date->empty() ? DateTime::MinValue() : DateTime::ParseTolerant(*date);
    }
    if (Find(*object, "heart_sent_yn") != nullptr) {
        heart_sent_yn = Utils::ConvertYN(TextOf(*object, "heart_sent_yn"));
    }
    ReadText(*object, "facebook_id", facebookID);
    ReadInt(*object, "using_album", using_album);
    ReadInt(*object, "using_name_tag", using_name_tag);
    ReadInt(*object, "using_entitle_id", using_entitle_id);
    if (const boost::json::value* set = Find(*object, "profile_set"); set && set->is_object()) {
        profile_set.clear();
        ReadText(set->get_object(), "description", userSetName);
        // Walks the enum by number from hair to skin and uses each enumerator's name as the JSON
        // key, so renaming an enumerator changes what is read.
        for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin);
             ++type) {
            const char* name = boost::describe::enum_to_string(static_cast<eWearType>(type), "");
            if (const boost::json::value* wear = set->get_object().if_contains(name)) {
                profile_set[static_cast<eWearType>(type)] = Utils::IntConvert(JsonScalarText(*wear));
            }
        }
    }
}
