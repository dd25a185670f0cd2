// The derived properties of a notice row.

#include <charconv>
#include <string>

#include "core/Utils.h"
#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

namespace {

// A refused file name gives an empty path, not the bare folder.
std::string BannerPath(const std::string& link) {
    const std::string name = TableManager::NoticeData::BannerFileName(link);
    return name.empty() ? std::string() : Utils::PersistentDataPath() + "/EventBanner/" + name;
}

}  // namespace

std::string TableManager::NoticeData::BannerFileName(const std::string& link) {
    const size_t slash = link.rfind('/');
    // "a/b/ev.png" gives "ev.png", a link without a slash is taken whole, and one ending in a
    // slash leaves an empty name, refused below.
    const std::string name = slash == std::string::npos ? link : link.substr(slash + 1);
    // The link comes from a downloaded table: only a plain file name may reach the folder.
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    // One character outside the list refuses the whole name instead of being dropped: "ev.png?v=2"
    // fails at the question mark, and so does a name with a space or a non-ASCII letter.
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!plain) {
            return {};
        }
    }
    return name;
}

int TableManager::NoticeData::touchRouteValue() const {
    int value = 0;
    const char* begin = touch_route_value.data();
    const char* end = begin + touch_route_value.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The number must fill the whole text: "12" gives 12, while "12a" stops early and gives 0.
    // Empty text, a leading space or plus sign, and a number too large for int also give 0, so 0
    // cannot be told from a failed read.
    return error == std::errc() && stop == end ? value : 0;
}

DateTime TableManager::NoticeData::showDate() const {
    return DateTime::ParseTolerant(show_date);
}

DateTime TableManager::NoticeData::expireDate() const {
    return DateTime::ParseTolerant(expire_date);
}

bool TableManager::NoticeData::IsShow() const {
    return IsStrictlyBetweenNow(showDate(), expireDate());
}

std::string TableManager::NoticeData::smallBannerPath() const {
    return BannerPath(small_image_link);
}

std::string TableManager::NoticeData::bigBannerPath() const {
    return big_image_link.empty() ? std::string() : BannerPath(big_image_link);
}
