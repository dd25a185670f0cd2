#pragma once
// The game's shared helpers, reached as `Utils::…` from every subsystem: the encrypted local text
// files and their paths, tolerant number parsing, flags, display texts of numbers and remaining
// times, names, codes and colours, parameter arrays, enum parsing by name, outfits read from
// JSON and the personal room's bookmarked props. The table lookups for display live beside these
// in tables/UtilsTables.h, which needs the tables.
//
// Failures are results throughout: a bad number reads as 0 with an error line, a damaged file
// reads as the empty text with an error line, a bad colour is white with an error line.
// Main thread only (the settings store and the data folder are the main thread's).

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/enum_from_string.hpp>
#include <boost/json/fwd.hpp>

#include "core/DateTime.h"
#include "core/TextFormat.h"
#include "core/eClubCraftMaterialType.h"
#include "core/eCorvenaCountry.h"
#include "core/eRewardType.h"
#include "core/eWealthType.h"
#include "core/eWearType.h"
#include "engine/log.h"
#include "engine/math.h"

namespace engine {
class Label;
}

// The positional parameters with which every page and popup is opened; the first item is
// usually the calling page. Texts are kept as std::string.
using ParameterArray = std::vector<std::any>;

namespace Utils {

// ---------------------------------------------------------------------------------------------
// Encrypted local files and paths
//
// Every text file the client keeps (tables and their version files, inventory caches) is one line
// of standard Base64 ("=" padded, no line breaks) of AES-256-CBC with PKCS#7 padding over the
// text's UTF-8 bytes, with a zero vector and the build's fixed key (the "aes_key" setting of the
// build configuration, never logged). Equal texts therefore give equal files.

// How a read of an encrypted file went, for callers that must tell a damaged file from none.
enum class FileReadResult { Ok, Missing, Damaged };

// The data folder everything is kept under (engine::DataFolder).
std::string PersistentDataPath();
// `name` joined to the data folder; an absolute path is returned as it is, so callers may pass
// either form to the readers below.
std::string PathForDocumentsFile(std::string_view name);
// The whole file at PathForDocumentsFile(name), or nothing (and the warning
// "ReadStringFromFile = <name> Failed.") when it cannot be read.
std::optional<std::string> ReadStringFromFile(std::string_view name);

// Base64 of the encrypted bytes; the empty text for an empty input. The text and the byte forms
// give the same result for the same bytes.
std::string Encrypt(std::string_view text);
std::string Encrypt(std::span<const std::uint8_t> bytes);
// The decrypted text; the empty text for an empty input. No value, and an error line, when the
// text is not Base64 or does not decrypt with the key (wrong length, bad padding). Bytes that are
// not UTF-8 come back with each bad sequence replaced by U+FFFD.
std::optional<std::string> Decrypt(std::string_view text);

// Writes Encrypt(value) as the whole file at `path`, exactly as given, replacing any file there;
// the write is atomic (the old file or the new one, never a mixture). The folder must exist:
// nothing is created. False, with an error line, when the file could not be written.
bool SaveStringFileWithEncript(std::string_view path, std::string_view text);
bool SaveStringFileWithEncript(std::string_view path, std::span<const std::uint8_t> bytes);

// Decrypt(ReadStringFromFile(name)). A missing, empty or damaged file gives the empty text (a
// damaged one with an error line), never nothing, so a damaged file reads like a missing one and
// whatever it held is fetched or rebuilt again; `result` tells the three apart when asked.
std::string ReadStringFileWithDecript(std::string_view name, FileReadResult* result = nullptr);
// What a reader of encrypted files does with bytes that are not UTF-8 in what it decrypted.
enum class Utf8Bytes {
    Mend,  // each becomes U+FFFD (MendUtf8), so every text read is UTF-8
    Keep,  // left for the caller, whose parser checks them anyway and mends only what it refuses
};
// The same into `text`, reusing its memory: for a reader that reads many files one after another
// and would otherwise allocate, and fault in, a fresh buffer for each. `text` ends empty when the
// result is not Ok.
FileReadResult ReadStringFileWithDecript(std::string_view name, std::string& text,
                                         Utf8Bytes bytes = Utf8Bytes::Mend);
// Replaces each ill-formed UTF-8 sequence in `text` with U+FFFD, as the readers do; false when
// `text` was UTF-8 already and is unchanged.
bool MendUtf8(std::string& text);

// ---------------------------------------------------------------------------------------------
// Tolerant number parsing
//
// The empty text gives 0 without a message. Otherwise the text is parsed as the type (blanks
// around and a leading sign allowed, the whole range of the type, no fraction for integers);
// a text that does not parse, or a missing one (nullopt), gives 0 (false) and the error line of
// the operation followed by the text: "IntConvert Fail > _str  = 12a".

using OptionalText = std::optional<std::string_view>;

int IntConvert(OptionalText text);
std::uint64_t UInt64Convert(OptionalText text);
float FloatConvert(OptionalText text);
// "True" or "False" in any case.
bool BoolConvert(OptionalText text);
std::uint8_t ByteConvert(OptionalText text);
std::int8_t SbyteConvert(OptionalText text);
std::uint16_t UshortConvert(OptionalText text);
std::int16_t ShortConvert(OptionalText text);
std::uint32_t UIntConvert(OptionalText text);
// The two widths the wire also carries: "Int64Convert Fail > _str =", "DoubleConvert Fail > _str  =
// ".
std::int64_t Int64Convert(OptionalText text);
double DoubleConvert(OptionalText text);

// ---------------------------------------------------------------------------------------------
// Flags

// True for "y" or "Y"; every field whose name ends in _yn reads through it.
bool ConvertYN(OptionalText text);
// True for "s" or "S".
bool ConvertSF(OptionalText text);

// ---------------------------------------------------------------------------------------------
// Text building

std::string CreateStringBuilderStr(std::span<const std::string> texts);
// Whether `text` is one of `texts`: for the few ids of a page, which a search finds sooner than
// a hash set is made. Account numbers share their first digits, so each is told from `text` by
// its last bytes, compared in place before the whole.
bool IsAmong(std::span<const std::string> texts, std::string_view text);
std::string CreateStringBuilderStr(std::initializer_list<std::string_view> texts);
// The format filled with the arguments ("{0}" placeholders, core/TextFormat.h).
std::string CreateStringBuilderStrFormat(std::string_view format,
                                         std::initializer_list<FormatArg> args);
std::string CreateStringBuilderStrFormat(std::string_view format, std::span<const FormatArg> args);
// Shows the nickname with every invisible filler character (U+FFA0, U+3164, U+115F) replaced by
// "□", so a name made of fillers cannot pass for blank. Does nothing without a label or a name.
void SetNicknameLabel(engine::Label* label, OptionalText nickname);

// ---------------------------------------------------------------------------------------------
// Remaining-time texts (seconds; "now" is TimeManager's server clock)

// "mm:ss" below an hour, else "h:mm:ss" with as many hour digits as needed.
std::string ConvertRemainTimeToString(int seconds);
// The int form of the seconds rounded to the nearest whole, halves to even.
std::string ConvertRemainTimeToString(double seconds);
// The largest unit left until `end`: days while more than one whole day is left
// ("common_schedule4"), else hours ("common_schedule5"), minutes ("common_schedule6"), seconds
// ("common_schedule7"); the empty text once one second or less is left, or `end` has passed.
std::string ConvertRemainTimeToString(const DateTime& end);
// Always "hh:mm:ss"; the empty text for a negative count.
std::string ConvertRemainTimeToStringHms(int seconds);
// The int form of the whole seconds until `end`; the empty text once it has passed.
std::string ConvertRemainTimeToStringHms(const DateTime& end);
// Time since a login: days past 86,399 s ("txt_connect_time_day"), hours past 3,599 s
// ("txt_connect_time_hour"), else minutes ("txt_connect_time_min").
std::string LastLoginTimeToStr(const DateTime& login);
// What that text says, as one number: it changes exactly when the text's unit or count does, so a
// row that redraws every second can keep its text until then.
std::int64_t LastLoginTimeStep(const DateTime& login);

// ---------------------------------------------------------------------------------------------
// Counts and sizes

// 1,500 → "1.50K", 2,000,000 → "2.00M", below 1,000 as it is (single precision, as shown).
std::string DiaryLikeCountToString(int count);
// Download sizes, always in MB: 0 → "0 bytes" with the places; below 1 MB "1.00 MB"; else the
// exact quotient by 1,048,576 with `decimalPlaces` places and thousands separators. A negative
// number of places gives the empty text and an error line.
std::string SizeSuffix(std::uint64_t bytes, int decimalPlaces);

// ---------------------------------------------------------------------------------------------
// Names, codes and colours

// 1..7 → "SSS", "SS", "S", "A", "B", "C", "D"; anything else "E".
std::string GetAttributeRank(int rank);
// The text key of wear attribute 1..10; anything else "None".
std::string GetAttributeName(int attributeId);
// The display text of a reward kind (looked up); the empty text for kinds without one.
std::string GetRewardString(eRewardType type, int id);
// "KR", "TH", "UA", "CN", "HU", "US" for the six story countries; the empty text otherwise.
std::string CountryIdToCode(eCorvenaCountry country);
std::string CountryIdToCode(int countryId);
eCorvenaCountry CountryIdToEnum(int countryId);
// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" ("#" optional), channels 0 to 1. Opaque white and
// the error "wrong value : <text>" when unreadable.
engine::Color HexToColor(std::string_view text);
// Six hexadecimal digits without "#" (more are ignored), channels 0 to 1, alpha 1. Opaque white
// and an error line when shorter or not hexadecimal.
engine::Color HexCodeToColor(std::string_view text);
// none, and the error "잘못된 타입", for a type with no reward kind.
eRewardType ConvertWealthTypeToRewardType(eWealthType type);
// max, and the error "잘못된 타입", for a type with no reward kind.
eRewardType ConvertClubCraftMatTypeToRewardType(eClubCraftMaterialType type);

namespace CurrencyTools {
// The locale whose currency format shows prices in `isoCurrencyCode` (ISO 4217, "KRW"): the first
// locale, by name, of the known specific locales whose region uses that currency. False, leaving
// `locale` alone, for a code no known region uses. Prices are then written "{0:C}" with it.
bool TryGetISOLanguageCode(std::string_view isoCurrencyCode, NumberLocale& locale);
// The known specific locales, by name.
std::span<const NumberLocale> KnownLocales();
}  // namespace CurrencyTools

// ---------------------------------------------------------------------------------------------
// Parameter arrays

namespace detail {
template <class T>
std::any ToParameterItem(T&& value) {
    using Plain = std::decay_t<T>;
    if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
        return std::any(std::string(value));
    } else if constexpr (std::is_same_v<Plain, std::string_view>) {
        return std::any(std::string(value));
    } else {
        return std::any(std::forward<T>(value));
    }
}
}  // namespace detail

// The values as one array, in order. An array passed alone is returned unchanged.
inline ParameterArray ToParameter(ParameterArray values) {
    return values;
}
template <class... Args>
ParameterArray ToParameter(Args&&... values) {
    ParameterArray array;
    array.reserve(sizeof...(Args));
    (array.push_back(detail::ToParameterItem(std::forward<Args>(values))), ...);
    return array;
}

// The parameters of an in-game event: texts, in order.
template <class... Args>
std::vector<std::string> ToIngameEvtParameter(Args&&... texts) {
    return std::vector<std::string>{std::string(std::forward<Args>(texts))...};
}

// ---------------------------------------------------------------------------------------------
// Enums by name, outfits, bookmarks

// The value of the described enum T whose name is exactly `name`; nothing, and an error line,
// for an unknown name.
template <class T>
std::optional<T> ConvertEnumData(std::string_view name) {
    T value{};
    if (boost::describe::enum_from_string(std::string(name).c_str(), value)) {
        return value;
    }
    engine::Log::Error("Utils", "ConvertEnumData : no value named " + std::string(name));
    return std::nullopt;
}

// An outfit: the 30 wear types from none to skin, in that order, each read from the key of its
// name with IntConvert; a missing key gives 0.
tsl::ordered_map<eWearType, int> ParseWearDic(const boost::json::object& json);

namespace Myspace {
// The settings-store key of the bookmarked props: a JSON array of 64-bit prop ids.
inline constexpr std::string_view kPropBookmarkKey = "PROP_BOOKMARK_KEY";
// Adds (`bookmark` set) or removes the id, never duplicating it, and stores the list (an emptied
// list as "[]"). A stored value that is not an array of integers is logged and read as what of it
// is readable.
void SetPropBookmark(std::int64_t propId, bool bookmark);
bool IsPropBookmarked(std::int64_t propId);
std::vector<std::int64_t> GetAllBookmarkedProp();
}  // namespace Myspace

}  // namespace Utils
