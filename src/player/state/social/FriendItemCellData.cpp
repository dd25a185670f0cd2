/*
 * Builds a friend record from one JSON object whose values may come as texts or as numbers. Each
 * reader first turns a value into text and then converts it, and a key that is absent leaves the
 * field as it was. The readers differ in what a present but unusable value does: some overwrite
 * the field, others keep it. The look in "profile_set" is read last, into a map of its own that
 * replaces the record's look as a whole.
 */
#include "player/state/social/FriendItemCellData.h"

#include <charconv>
#include <tuple>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"

namespace {

const boost::json::value* Find(const boost::json::object& object, std::string_view key) {
    return object.if_contains(key);
}

// No text can mean an absent key or a value without a text form; callers that must tell the two
// apart call Find as well.
std::optional<std::string> TextOf(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = Find(object, key);
    return value != nullptr ? JsonScalarText(*value) : std::nullopt;
}

void ReadInt(const boost::json::object& object, std::string_view key, int& out) {
    // Tests for the key, not the text: a present value without a text form still goes through
    // IntConvert and overwrites the field.
    if (Find(object, key) != nullptr) {
        out = Utils::IntConvert(TextOf(object, key));
    }
}

void ReadText(const boost::json::object& object, std::string_view key, std::string& out) {
    if (const std::optional<std::string> text = TextOf(object, key)) {
        out = *text;
    }
}

// Strips spaces, tabs and line ends from both ends; a text of nothing else becomes empty.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

void ReadStrictInt(const boost::json::object& object, std::string_view key, int& out) {
    if (const std::optional<std::string> text = TextOf(object, key)) {
        int value = 0;
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, value);
        // The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12",
        // "+5", an empty text or an overflow gives 0. The end check is what rejects "12a", where
        // parsing itself succeeds with 12.
        out = error == std::errc() && stop == end ? value : 0;
    }
}

void ReadDate(const boost::json::object& object, std::string_view key, DateTime& out) {
    if (const std::optional<std::string> date = TextOf(object, key)) {
        // An empty date resets the field to the smallest date, whereas a value without text leaves
        // it alone.
        out = date->empty() ? DateTime::MinValue() : DateTime::ParseTolerant(*date);
    }
}

// The look of "profile_set": with a look name only the wear types it names, without one every
// wear type at 0 (a look the server could not name is shown as no look at all).
void ReadLook(const boost::json::object& set, FriendItemCellData& record) {
    FriendItemCellData::WearDic look;
    // The presence of the key decides, even if its value is null or empty.
    const bool named = set.contains("description");
    record.userSetName.clear();
    if (named) {
        ReadText(set, "description", record.userSetName);
    }
    // Walks the numeric values from hair to skin, both included, so the bounds must stay the first
    // and last wear types.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin);
         ++type) {
        const eWearType wear = static_cast<eWearType>(type);
        if (!named) {
            look[wear] = 0;
            continue;
        }
        // The JSON key is the enumerator's own name, so renaming a wear type changes which key is
        // read.
        const char* name = boost::describe::enum_to_string(wear, "");
        if (set.contains(name)) {
            // Indexing creates the entry at 0 before the read, so a named type with an unusable
            // value stays in the look as 0.
            ReadStrictInt(set, name, look[wear]);
        }
    }
    ReadStrictInt(set, "background", record.background);
    record.userProfileSet = std::move(look);
}

}  // namespace

// An element that is not an object leaves every field at its default.
FriendItemCellData::FriendItemCellData(const boost::json::value& element) {
    const boost::json::object* object = element.if_object();
    if (object == nullptr) {
        return;
    }
    // "f_user_id" wins whenever it is present, even if its value turns out unusable; "user_id" is
    // not tried after that.
    const char* idKey = Find(*object, "f_user_id") != nullptr ? "f_user_id" : "user_id";
    if (Find(*object, idKey) != nullptr) {
        const std::optional<std::string> text = TextOf(*object, idKey);
        // The view points into the temporary trimmed string, which lives until the end of this
        // statement, so the conversion has to happen inside it. " 42 " is converted as "42".
        id = Utils::Int64Convert(text ? std::optional<std::string_view>(Trimmed(*text))
                                      : std::nullopt);
    }
    ReadInt(*object, "level", level);
    ReadInt(*object, "vip_rank", viplevel);
    ReadInt(*object, "status", status);
    ReadStrictInt(*object, "collection_cnt", collectCount);
    ReadStrictInt(*object, "using_album", using_album);
    ReadStrictInt(*object, "using_name_tag", using_name_tag);
    ReadStrictInt(*object, "using_entitle_id", using_entitle_id);
    ReadText(*object, "nickname", nickName);
    ReadText(*object, "profile_country_code", profile_country_code);
    ReadText(*object, "new_mark", new_mark);
    ReadText(*object, "favorite_yn", favorite_yn);
    ReadText(*object, "friend_style_load_yn", friend_style_load_yn);
    ReadText(*object, "style_load_yn", style_load_yn);
    ReadText(*object, "facebook_id", facebookID);
    ReadDate(*object, "send_date", lastHeartSendTime);
    ReadDate(*object, "invite_expire", expireTIme);
    ReadDate(*object, "last_login_time", loginTime);
    if (Find(*object, "heart_sent_yn") != nullptr) {
        isHeartSend = Utils::ConvertYN(TextOf(*object, "heart_sent_yn"));
    }
    // Without an object here the look stays unset, which differs from a look that is set but has
    // no entries.
    if (const boost::json::value* set = Find(*object, "profile_set"); set && set->is_object()) {
        ReadLook(set->get_object(), *this);
    }
}

const FriendItemCellData::WearDic& FriendItemCellData::LookOrEmpty() const {
    // One shared empty map, so a reference can be returned when there is no look. A reference to a
    // real look lasts only as long as this record keeps it.
    static const WearDic kNone;
    return userProfileSet ? *userProfileSet : kNone;
}

bool FriendItemCellData::IsLapsed(const DateTime& now) const {
    // Requests alone can lapse, in either direction. The moment of expiry already counts as
    // lapsed: with expiry at 10:00:00, 09:59:59 is still open and 10:00:00 is not.
    return (status == kRequestSent || status == kRequestReceived) && !(now < expireTIme);
}

bool FriendItemCellData::operator==(const FriendItemCellData& other) const {
    const auto fields = [](const FriendItemCellData& r) {
        // Ties references, so nothing is copied for the comparison. A field added to the record
        // must be added here too, or two records differing just in it compare equal.
        return std::tie(r.m_Index, r.id, r.facebookID, r.level, r.viplevel, r.collectCount,
                        r.status, r.new_mark, r.nickName, r.userSetName, r.userProfileSet,
                        r.isSelected, r.isHeartSend, r.lastHeartSendTime, r.loginTime,
                        r.expireTIme, r.isFacebookFriend, r.background, r.profile_country_code,
                        r.favorite_yn, r.friend_style_load_yn, r.style_load_yn, r.using_album,
                        r.using_entitle_id, r.using_name_tag);
    };
    return fields(*this) == fields(other);
}
