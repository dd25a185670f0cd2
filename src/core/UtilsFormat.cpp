// Display texts: text building, remaining times, counts, sizes and reward names.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/LocalizedText.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "engine/widgets/label.h"

namespace {

// Turns plain values into the strings the interface shows: numbers are first reduced to a unit and
// a whole count, then written through TextFormat, with the wording of time units and reward names
// taken from LocalizedText. Times until an end and since a login are measured against the server
// clock. For two of those texts, one helper picks unit and count for both the text and a matching
// step number, so the two cannot disagree. Nothing is stored here between calls.
constexpr std::string_view kTag = "Utils";

DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

// Whole seconds of a span, cut toward zero and kept in the int range.
int WholeSeconds(double seconds) {
    const double cut = std::trunc(seconds);
    // Both limits are tested before the cast, since converting an out-of-range double to int is
    // undefined. NaN fails both tests and would reach the cast, so a caller that may hold one
    // filters it first, as ConvertRemainTimeToString(double) does.
    if (cut >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (cut <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(cut);
}

// Needs a non-empty `from`: an empty one matches at every position and the loop would not end. The
// search resumes after the inserted text, so a `to` that contains `from` is not replaced again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Expects digits only, as a sign would be counted as one. A comma goes in wherever the digits
// still to come are a multiple of three: "1234567" has six left at index 1 and three at index 4,
// giving "1,234,567".
std::string Group(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(integer[i]);
    }
    return out;
}

}  // namespace

namespace Utils {

std::string CreateStringBuilderStr(std::span<const std::string> texts) {
    std::string out;
    for (const std::string& text : texts) {
        out += text;
    }
    return out;
}

// Same answer as a plain search, but texts of eight bytes or more are compared by size, then by
// their last eight bytes as one integer, and only then by the bytes ahead of those. Texts that
// share a long prefix and differ near the end are thus ruled out without walking the prefix.
bool IsAmong(std::span<const std::string> texts, std::string_view text) {
    const std::size_t size = text.size();
    if (size < sizeof(std::uint64_t)) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    const auto tail = [size](const char* bytes) {
        std::uint64_t word;
        // Copied with memcpy because the tail may sit at any alignment. The size must be at least
        // eight, or the offset would wrap below zero; the early return above ensures it for
        // `text`, and the size test in the loop for each candidate.
        std::memcpy(&word, bytes + size - sizeof word, sizeof word);
        return word;
    };
    const std::uint64_t wanted = tail(text.data());
    for (const std::string& other : texts) {
        if (other.size() == size && tail(other.data()) == wanted &&
            std::memcmp(other.data(), text.data(), size - sizeof wanted) == 0) {
            return true;
        }
    }
    return false;
}

std::string CreateStringBuilderStr(std::initializer_list<std::string_view> texts) {
    std::string out;
    for (const std::string_view text : texts) {
        out += text;
    }
    return out;
}

std::string CreateStringBuilderStrFormat(std::string_view format,
                                         std::initializer_list<FormatArg> args) {
    return TextFormat::Format(format, args);
}

std::string CreateStringBuilderStrFormat(std::string_view format, std::span<const FormatArg> args) {
    return TextFormat::Format(format, args);
}

// With no label or no nickname the label keeps its present text and markup setting.
void SetNicknameLabel(engine::Label* label, OptionalText nickname) {
    if (label == nullptr || !nickname) {
        return;
    }
    // Markup off: a nickname that holds colour or bold tags shows them as typed instead of
    // restyling itself.
    label->SetMarkup(false);
    std::string shown(*nickname);
    // These three are Hangul filler characters, which draw as blank space. Each becomes U+25A1, a
    // hollow square, so a nickname made of them can still be seen.
    ReplaceAll(shown, "\xEF\xBE\xA0", "\xE2\x96\xA1");  // U+FFA0
    ReplaceAll(shown, "\xE3\x85\xA4", "\xE2\x96\xA1");  // U+3164
    ReplaceAll(shown, "\xE1\x85\x9F", "\xE2\x96\xA1");  // U+115F
    label->SetText(std::move(shown));
}

// Hours appear only from 3600 up and do not wrap at a day: 3599 gives "59:59", 3725 gives
// "01:02:05" and 90000 gives "25:00:00".
std::string ConvertRemainTimeToString(int seconds) {
    if (seconds >= 3600) {
        return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}",
                                  {seconds / 3600, seconds % 3600 / 60, seconds % 60});
    }
    return TextFormat::Format("{0:D2}:{1:D2}", {seconds / 60, seconds % 60});
}

std::string ConvertRemainTimeToString(double seconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(seconds);
    if (std::isnan(rounded)) {
        return ConvertRemainTimeToString(0);
    }
    return ConvertRemainTimeToString(WholeSeconds(rounded));
}

namespace {

// The unit the text of the time left until an end shows, and its count.
enum class RemainUnit { none, second, minute, hour, day };

struct RemainLeft {
    RemainUnit unit = RemainUnit::none;
    int count = 0;
};

// Picks the largest unit of which strictly more than one is left, then cuts the count down. 90000
// seconds is 1.04 days, so one day; exactly 86400 is not above one day and becomes 24 hours. One
// second or less counts as none.
RemainLeft RemainUntil(const DateTime& end) {
    const DateTime now = Now();
    if (end < now) {
        return {};
    }
    const double left = end.SecondsSince(now);
    if (left / 86400.0 > 1.0) {
        return {RemainUnit::day, WholeSeconds(left / 86400.0)};
    }
    if (left / 3600.0 > 1.0) {
        return {RemainUnit::hour, WholeSeconds(left / 3600.0)};
    }
    if (left / 60.0 > 1.0) {
        return {RemainUnit::minute, WholeSeconds(left / 60.0)};
    }
    if (left > 1.0) {
        return {RemainUnit::second, WholeSeconds(left)};
    }
    return {};
}

}  // namespace

std::string ConvertRemainTimeToString(const DateTime& end) {
    const RemainLeft left = RemainUntil(end);
    const char* key = nullptr;
    switch (left.unit) {
        case RemainUnit::none:
            return {};
        case RemainUnit::day:
            key = "common_schedule4";
            break;
        case RemainUnit::hour:
            key = "common_schedule5";
            break;
        case RemainUnit::minute:
            key = "common_schedule6";
            break;
        case RemainUnit::second:
            key = "common_schedule7";
            break;
    }
    return TextFormat::Format(LocalizedText::Get(key), {left.count});
}

// The unit goes above the low 32 bits and the count within them, so two calls give the same number
// only when unit and count both match, that is, when the text would be built from the same parts.
// 150 seconds left is minute (2) with count 2, or 2 * 2^32 + 2; no time left is 0.
std::int64_t RemainTimeStep(const DateTime& end) {
    const RemainLeft left = RemainUntil(end);
    return static_cast<std::int64_t>(left.unit) * (std::int64_t{1} << 32) + left.count;
}

// Hours are written even when zero: 75 gives "00:01:15", where ConvertRemainTimeToString gives
// "01:15".
std::string ConvertRemainTimeToStringHms(int seconds) {
    if (seconds < 0) {
        return {};
    }
    return TextFormat::Format("{0:D2}:{1:D2}:{2:D2}",
                              {seconds / 3600, seconds % 3600 / 60, seconds % 60});
}

std::string ConvertRemainTimeToStringHms(const DateTime& end) {
    const DateTime now = Now();
    // Tested on the times themselves, because half a second past the end would be cut to 0 and
    // show as "00:00:00" instead of an empty text.
    if (end < now) {
        return {};
    }
    return ConvertRemainTimeToStringHms(WholeSeconds(end.SecondsSince(now)));
}

namespace {

enum class LoginUnit { minute, hour, day };

struct LoginSince {
    LoginUnit unit;
    int count;
};

// Unlike RemainUntil, a full unit is enough here: 86400 seconds is one day and 3600 one hour.
// Under a minute gives minute with count 0.
LoginSince LastLoginSince(const DateTime& login) {
    const int since = WholeSeconds(Now().SecondsSince(login));
    if (since > 86399) {
        return {LoginUnit::day, since / 86400};
    }
    if (since > 3599) {
        return {LoginUnit::hour, since / 3600};
    }
    return {LoginUnit::minute, since / 60};
}

}  // namespace

std::string LastLoginTimeToStr(const DateTime& login) {
    const LoginSince since = LastLoginSince(login);
    const char* key = since.unit == LoginUnit::day    ? "txt_connect_time_day"
                      : since.unit == LoginUnit::hour ? "txt_connect_time_hour"
                                                      : "txt_connect_time_min";
    return TextFormat::Format(LocalizedText::Get(key), {TextFormat::ToString(since.count, "0")});
}

std::int64_t LastLoginTimeStep(const DateTime& login) {
    const LoginSince since = LastLoginSince(login);
    return static_cast<std::int64_t>(since.unit) * (std::int64_t{1} << 32) + since.count;
}

std::string DiaryLikeCountToString(int count) {
    if (count > 999999) {
        return TextFormat::ToString(static_cast<float>(count) / 1000000.0f, ".00") + "M";
    }
    if (count < 1000) {
        return std::to_string(count);
    }
    return TextFormat::ToString(static_cast<float>(count) / 1000.0f, ".00") + "K";
}

// For 1572864 bytes and two places, the integer part is 1 and the digits made are 5, 0 and 0; the
// last only decides the rounding, giving "1.50 MB".
std::string SizeSuffix(std::uint64_t bytes, int decimalPlaces) {
    if (decimalPlaces < 0) {
        engine::Log::Error(kTag, "SizeSuffix : decimal places must not be negative");
        return {};
    }
    const std::string places =
        decimalPlaces > 0
            ? std::string(".").append(static_cast<std::size_t>(decimalPlaces), '0')
            : std::string();
    if (bytes == 0) {
        return "0" + places + " bytes";
    }
    constexpr std::uint64_t kMegabyte = 1048576;
    if (bytes < kMegabyte) {
        return "1.00 MB";
    }
    // bytes / 2^20 has a finite decimal expansion, so the digits are exact; the first digit
    // beyond the places decides the rounding, half away from zero.
    std::uint64_t integer = bytes >> 20;
    std::uint64_t remainder = bytes & (kMegabyte - 1);
    std::string fraction;
    fraction.reserve(static_cast<std::size_t>(decimalPlaces) + 1);
    for (int i = 0; i <= decimalPlaces; ++i) {
        // The remainder stays below 2^20, so ten times it shifted down by 20 bits is one digit
        // from 0 to 9, and the mask keeps what is left for the next.
        remainder *= 10;
        fraction.push_back(static_cast<char>('0' + (remainder >> 20)));
        remainder &= kMegabyte - 1;
    }
    const bool up = fraction.back() >= '5';
    fraction.pop_back();
    if (up) {
        // Carries the rounding leftwards through nines. 2096128 bytes at two places gives 1 and 9,
        // 9, 9: both kept nines turn to 0, the index falls below zero and the integer becomes 2,
        // so "2.00 MB". With no places the index starts at -1 and the carry goes straight to the
        // integer.
        int i = decimalPlaces - 1;
        while (i >= 0 && fraction[static_cast<std::size_t>(i)] == '9') {
            fraction[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            ++integer;
        } else {
            ++fraction[static_cast<std::size_t>(i)];
        }
    }
    std::string out = Group(std::to_string(integer));
    if (decimalPlaces > 0) {
        out += "." + fraction;
    }
    return out + " MB";
}

// `id` matters only for Wear and Item, where it completes the text key: Wear with 12 looks up
// "wear_name_12". A type without a case gives an empty text.
std::string GetRewardString(eRewardType type, int id) {
    switch (type) {
        case eRewardType::FreeSapphire:
        case eRewardType::InappSapphire:
            return LocalizedText::Get("common_sapphire");
        case eRewardType::Coin:
            return LocalizedText::Get("common_coin");
        case eRewardType::Heart:
            return LocalizedText::Get("common_heart");
        case eRewardType::PrincessCoin:
            return LocalizedText::Get("common_princess_coin");
        case eRewardType::HonorCoin:
            return LocalizedText::Get("common_honor_coin");
        case eRewardType::UpcycleCoin:
            return LocalizedText::Get("common_upcycle_coin");
        case eRewardType::Wear:
            return LocalizedText::Get("wear_name_" + std::to_string(id));
        case eRewardType::Item:
            return LocalizedText::Get("item_name_" + std::to_string(id));
        default:
            return {};
    }
}

}  // namespace Utils
