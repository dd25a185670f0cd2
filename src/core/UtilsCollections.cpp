// Outfits read from JSON and the personal room's bookmarked props.

#include <algorithm>

#include <boost/describe/enumerators.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/settings_store.h"

namespace {

// Keeps the bookmarked props as one JSON array in the settings store and turns a JSON object into
// an outfit map. No copy of the bookmarks stays in memory: each call parses the stored text anew,
// and a change reads the list, edits it and writes it back whole. The outfit reader is separate;
// it walks the described wear types and leans on IntConvert, so a bad value costs one slot and not
// the outfit.
constexpr std::string_view kTag = "Utils";

std::vector<std::int64_t> ReadBookmarks() {
    std::vector<std::int64_t> ids;
    const std::string stored = engine::Settings::GetString(Utils::Myspace::kPropBookmarkKey);
    if (stored.empty()) {
        return ids;
    }
    // The error_code overload makes malformed text an ordinary result instead of an exception, so
    // it shares the path of valid JSON that is no array.
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(stored, error);
    const boost::json::array* array = error ? nullptr : json.if_array();
    if (array == nullptr) {
        engine::Log::Error(kTag, "PROP_BOOKMARK_KEY is not a JSON array; read as no bookmark");
        return ids;
    }
    for (const boost::json::value& element : *array) {
        if (const std::int64_t* id = element.if_int64()) {
            ids.push_back(*id);
        } else if (element.is_uint64() &&
                   element.get_uint64() <=
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            // Boost.JSON parses a whole number as int64 when it fits and as uint64 above that, so
            // 9223372036854775808 fails the range check and is logged, not wrapped to a negative
            // id. Entries skipped here are gone from the store after the next write.
            ids.push_back(static_cast<std::int64_t>(element.get_uint64()));
        } else {
            engine::Log::Error(kTag, "PROP_BOOKMARK_KEY holds a value that is no prop id : " +
                                         boost::json::serialize(element));
        }
    }
    return ids;
}

void WriteBookmarks(const std::vector<std::int64_t>& ids) {
    boost::json::array array;
    array.reserve(ids.size());
    for (const std::int64_t id : ids) {
        array.emplace_back(id);
    }
    engine::Settings::SetString(Utils::Myspace::kPropBookmarkKey, boost::json::serialize(array));
    // A bookmark is a choice the player made by hand: keep it even if the app dies right after.
    engine::Settings::Save();
}

}  // namespace

namespace Utils {

tsl::ordered_map<eWearType, int> ParseWearDic(const boost::json::object& json) {
    tsl::ordered_map<eWearType, int> outfit;
    outfit.reserve(30);
    // Enumerators come in declaration order and the map keeps insertion order, so the outfit's
    // order follows the enum.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eWearType>>([&](auto member) {
        if (member.value == eWearType::max) {
            return;
        }
        int wearId = 0;
        if (const boost::json::value* value = json.if_contains(member.name)) {
            if (const boost::json::string* text = value->if_string()) {
                wearId = IntConvert(std::string_view(*text));
            } else {
                // A value without a scalar text goes to IntConvert as nullopt, which logs and
                // gives 0; a missing key never gets here and stays 0 silently.
                const std::optional<std::string> asText = JsonScalarText(*value);
                wearId = asText ? IntConvert(std::string_view(*asText)) : IntConvert(std::nullopt);
            }
        }
        outfit.insert_or_assign(member.value, wearId);
    });
    return outfit;
}

namespace Myspace {

void SetPropBookmark(std::int64_t propId, bool bookmark) {
    std::vector<std::int64_t> ids = ReadBookmarks();
    const auto found = std::find(ids.begin(), ids.end(), propId);
    if (bookmark && found == ids.end()) {
        ids.push_back(propId);
    } else if (!bookmark && found != ids.end()) {
        ids.erase(found);
    }
    WriteBookmarks(ids);
}

// Parses the whole stored list per call; to test many props, fetch GetAllBookmarkedProp once.
bool IsPropBookmarked(std::int64_t propId) {
    const std::vector<std::int64_t> ids = ReadBookmarks();
    return std::find(ids.begin(), ids.end(), propId) != ids.end();
}

std::vector<std::int64_t> GetAllBookmarkedProp() {
    return ReadBookmarks();
}

}  // namespace Myspace

}  // namespace Utils
