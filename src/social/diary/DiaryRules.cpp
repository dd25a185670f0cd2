/*
 * Holds the diary's rules apart from its screens: how feeds are sorted and paged, the wait between
 * creations, likes rewards, colour answers, and checks on typed text. Server replies are opened
 * with Parsed and Nested, which give a null value for unreadable text or a missing key, and a
 * reward found there goes to ApplyRewardObject. That function updates the player data held by
 * DataManager and returns the entries to show. It compares new totals with what the player holds,
 * so it must run before anything else stores those totals.
 */
#include "social/diary/DiaryRules.h"

#include <algorithm>
#include <charconv>

#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/TextInputController.h"

namespace DiaryRules {

namespace {

namespace json = boost::json;

// One tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Null when the value is not an object or lacks the key, so callers need one test. The pointer
// leads into the object passed in and is good only while that stays unchanged.
const json::value* Key(const json::value& object, std::string_view key) {
    const json::object* fields = object.if_object();
    return fields == nullptr ? nullptr : fields->if_contains(key);
}

// A number as the server writes one: a number or a decimal text; anything else 0.
std::int64_t Int(const json::value* value) {
    if (value == nullptr) return 0;
    if (const auto* i = value->if_int64()) return *i;
    if (const auto* u = value->if_uint64()) return static_cast<std::int64_t>(*u);
    // Drops the fraction: 3.9 becomes 3.
    if (const auto* d = value->if_double()) return static_cast<std::int64_t>(*d);
    if (const auto* s = value->if_string()) {
        std::int64_t out = 0;
        // The result code is not looked at: "12abc" gives 12, while text without a leading number,
        // or one too large, leaves 0.
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

int IntOf(const json::value& object, std::string_view key) {
    return static_cast<int>(Int(Key(object, key)));
}

// Null for an id the table does not have.
const MissionTables::DiaryFavoriteReward* RowOf(int fId) {
    const auto& rows = TableManager::Instance().diaryFavoriteRewardDic;
    const auto row = rows.find(fId);
    return row == rows.end() ? nullptr : &row->second;
}

// The two sapphire pools' new totals, from "user_sapphire" or, where a reply writes them so,
// from the top level; each rise is its own entry.
void ApplySapphires(const json::value& reward, PlayerData& me, std::vector<RewardInfo>& out) {
    // These are totals, not amounts won. With 100 held and 130 in the reply, 30 is added and
    // reported; an equal or lower total changes nothing.
    const json::value* nested = Key(reward, "user_sapphire");
    const json::value& totals = nested != nullptr && nested->is_object() ? *nested : reward;
    if (const json::value* free = Key(totals, "free_sapphire")) {
        const int rise = static_cast<int>(Int(free)) - me.free_sapphire;
        if (rise > 0) {
            me.SetFreeSapphireAdded(rise);
            out.emplace_back(eRewardType::FreeSapphire, rise, 0, false);
        }
    }
    if (const json::value* paid = Key(totals, "inapp_sapphire")) {
        const int rise = static_cast<int>(Int(paid)) - me.inapp_sapphire;
        if (rise > 0) {
            me.SetInAppSapphireAdded(rise);
            out.emplace_back(eRewardType::InappSapphire, rise, 0, false);
        }
    }
}

void ApplyWear(const json::value& wear, DataManager& data, std::vector<RewardInfo>& out) {
    const int wearId = IntOf(wear, "wear_id");
    const int total = IntOf(wear, "cnt");
    // Read before RefreshWearItem below, which would otherwise make the old and new counts equal.
    const int before = data.GetUserItemCount(eUserItemType::wear, wearId);
    if (total - before == 0) {
        return;
    }
    RewardInfo entry(eRewardType::Wear, total - before, wearId, data.CheckNewCollectionWear(wearId));
    entry.sortId = static_cast<std::uint64_t>(Int(Key(wear, "id")));
    // True for the first copy the player gets.
    entry.isNew = before == 0;
    // A wear flagged as new to the collection is reported in the entry but not written to the
    // player's wears here.
    if (!entry.isNewCollectionWear) {
        ServerWearData record;
        record.id = entry.sortId;
        record.wear_id = wearId;
        record.cnt = total;
        record.user_id = data.m_cMyInfo->user_id;
        data.RefreshWearItem(record);
    }
    out.push_back(entry);
}

// Unlike a wear, the item record is refreshed even when the count is unchanged; just the entry is
// left out then.
void ApplyItem(const json::value& item, DataManager& data, std::vector<RewardInfo>& out) {
    const int itemId = IntOf(item, "item_id");
    const int total = IntOf(item, "cnt");
    const int before = data.GetUserItemCount(eUserItemType::item, itemId);
    ServerItemData record;
    record.item_id = itemId;
    record.cnt = total;
    record.user_id = data.m_cMyInfo->user_id;
    data.RefreshItem(record);
    if (total - before != 0) {
        out.emplace_back(eRewardType::Item, total - before, itemId, false);
    }
}

// A list paged in by batches is in order but for the batch just appended: that batch is sorted
// alone and merged in from where its first page goes, so the pages before that place are not
// moved again. Every step keeps equal keys in the order they came in, as one stable sort of the
// whole list would.
template <class Order>
void SortPagesBy(std::vector<DiaryPageDetailData>& pages, Order order) {
    // Example with like counts 9, 7, 5 and a batch 6, 8: the order breaks at 8, so 9, 7, 6 would
    // not be in place yet; the scan stops at the first page that belongs before the one ahead of
    // it, here 6 after 5. The batch is sorted to 8, 6, the merge starts at 7, and 9 is left
    // untouched.
    const auto unsorted = std::is_sorted_until(pages.begin(), pages.end(), order);
    if (unsorted == pages.end()) {
        return;
    }
    std::stable_sort(unsorted, pages.end(), order);
    // Needs the batch sorted already, as it looks up the batch's first page. Taking the upper
    // bound keeps older pages ahead of new ones with an equal key.
    const auto from = std::upper_bound(pages.begin(), unsorted, *unsorted, order);
    std::inplace_merge(from, unsorted, pages.end(), order);
}

}  // namespace

// The player's own log and another player's log are both searched by user.
eDiarySearchType SearchTypeOf(eUISubCategory tab) {
    switch (tab) {
        case eUISubCategory::PopularityTab:
            return eDiarySearchType::popularity;
        case eUISubCategory::SearchTab:
            return eDiarySearchType::newest;
        case eUISubCategory::FollowTab:
            return eDiarySearchType::followings;
        case eUISubCategory::MyLogTab:
        case eUISubCategory::OtherLogTab:
            break;
    }
    return eDiarySearchType::user;
}

// Popularity goes by likes, highest first, and the other tabs by page id, highest first.
// NextBatchAt depends on this order.
void SortPages(std::vector<DiaryPageDetailData>& pages, eUISubCategory tab) {
    if (tab == eUISubCategory::PopularityTab) {
        SortPagesBy(pages, [](const auto& a, const auto& b) {
            return a.pageLikeCount > b.pageLikeCount;
        });
        return;
    }
    SortPagesBy(pages, [](const auto& a, const auto& b) { return a.pageID > b.pageID; });
}

// Where the next request starts. Popularity counts pages already held; the other tabs give the id
// of the last page, the lowest one after SortPages. Pages 40, 37, 31 give 31, and an empty list
// gives 0 on any tab.
int NextBatchAt(eUISubCategory tab, const std::vector<DiaryPageDetailData>& pages) {
    if (tab == eUISubCategory::PopularityTab) {
        return static_cast<int>(pages.size());
    }
    return pages.empty() ? 0 : pages.back().pageID;
}

// Seconds left before another page may be created; zero or less means the wait is over. Part
// seconds are dropped from the elapsed time, so 25,000,000 ticks count as 2 seconds.
std::int64_t CoolDownRemain(std::string_view storedTicks, std::int64_t nowTicks) {
    std::int64_t last = 0;
    const auto [end, error] =
        std::from_chars(storedTicks.data(), storedTicks.data() + storedTicks.size(), last);
    // The whole text must be one number that is not negative. Otherwise the last creation counts
    // as tick 0.
    if (error != std::errc() || end != storedTicks.data() + storedTicks.size() || last < 0) {
        last = 0;
    }
    const std::int64_t elapsed = (nowTicks - last) / kTicksPerSecond;
    return kCreateCoolDownSeconds - elapsed;
}

// 3725 gives "01:02:05" and 59 gives "00:59"; a negative rest is shown as "00:00". The hours
// appear from 3600 on.
std::string CoolDownText(std::int64_t remain) {
    const std::int64_t whole = std::max<std::int64_t>(0, remain);
    const std::string minutes = TextFormat::ToString(whole / 60 % 60, "00");
    const std::string seconds = TextFormat::ToString(whole % 60, "00");
    if (whole >= 3600) {
        return TextFormat::ToString(whole / 3600, "00") + ":" + minutes + ":" + seconds;
    }
    return minutes + ":" + seconds;
}

bool WarnsBeforeCreate(int createCount) {
    return createCount >= 50;
}

// The daily row is the one with condition type 0; the take type is 0 for pages and 1 otherwise.
// Returns 0 when no row fits.
int DailyRewardRow(bool isPage) {
    const int take = isPage ? 0 : 1;
    for (const auto& [id, row] : TableManager::Instance().diaryFavoriteRewardDic) {
        if (row.condition_type == 0 && row.take_type == take) {
            return id;
        }
    }
    return 0;
}

// The first match wins. The pointer leads into the caller's list, so it must not be kept past a
// change to that list.
const ServerDiaryRewardData* FirstState(const std::vector<ServerDiaryRewardData>& states, int fId) {
    for (const ServerDiaryRewardData& state : states) {
        if (state.f_id == fId) {
            return &state;
        }
    }
    return nullptr;
}

// Looks at the rows DailyRewardRow skips, those with a condition type other than 0. A reward waits
// when it is received but not yet accepted; states whose id has no table row are passed over.
bool HasLikesRewardWaiting(const std::vector<ServerDiaryRewardData>& states, bool isPage) {
    const int take = isPage ? 0 : 1;
    return std::any_of(states.begin(), states.end(), [take](const ServerDiaryRewardData& state) {
        const auto* row = RowOf(state.f_id);
        return row != nullptr && row->condition_type != 0 && row->take_type == take &&
               state.isReceivedReward && !state.isAcceptedReward;
    });
}

// The entries come out in a fixed order: sapphires, plain amounts, wear, item. The plain amounts
// are added as they stand, so applying the same reply twice would add them twice. Player info must
// be loaded, since it is used without a test.
std::vector<RewardInfo> ApplyRewardObject(const json::value& reward) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    std::vector<RewardInfo> out;
    ApplySapphires(reward, me, out);
    using Adder = void (PlayerData::*)(int);
    const struct {
        const char* key;
        Adder add;
        eRewardType type;
    } amounts[] = {{"heart", &PlayerData::SetHeartAdded, eRewardType::Heart},
                   {"coin", &PlayerData::SetCoinAdded, eRewardType::Coin},
                   {"princess_coin", &PlayerData::SetPrincessCoinAdded, eRewardType::PrincessCoin},
                   {"honor_coin", &PlayerData::SetHonorCoinAdded, eRewardType::HonorCoin},
                   {"upcycle_coin", &PlayerData::SetUpcycleCoinAdded, eRewardType::UpcycleCoin},
                   {"exp", nullptr, eRewardType::Exp}};
    for (const auto& amount : amounts) {
        const int value = IntOf(reward, amount.key);
        if (value == 0) continue;
        // Experience has no adder: it is reported in the entries but not added to the player here.
        if (amount.add != nullptr) (me.*amount.add)(value);
        out.emplace_back(amount.type, value, 0, false);
    }
    if (const json::value* wear = Key(reward, "wear_reward"); wear != nullptr && wear->is_object()) {
        ApplyWear(*wear, data, out);
    }
    if (const json::value* item = Key(reward, "item_reward"); item != nullptr && item->is_object()) {
        ApplyItem(*item, data, out);
    }
    return out;
}

// The key must match exactly. 0x3F90E3 becomes about 0.25, 0.56, 0.89 with alpha 1. An unknown
// answer gives alpha 0, which is what sets it apart from black.
engine::Color LayoutColor(std::string_view answer) {
    static constexpr struct {
        std::string_view key;
        unsigned rgb;
    } kColours[] = {
        {"Layout_Color_Beige", 0xBFB171},  {"Layout_Color_Purple", 0xAE53FF},
        {"Layout_Color_Grey", 0x858585},   {"Layout_Color_Black", 0x000000},
        {"Layout_Color_Red", 0x9C4550},    {"Layout_Color_Pink", 0xFF54C9},
        {"Layout_Color_Blue", 0x3F90E3},   {"Layout_Color_Green", 0x356F31},
        {"Layout_Color_Navy", 0x455E9D},   {"Layout_Color_Orange", 0xFFA200},
        {"Layout_Color_White", 0xFFFFFF},  {"Layout_Color_Silver", 0xCDCDCD},
        {"Layout_Color_Brown", 0x8C5B33},  {"Layout_Color_Skyblue", 0x73DDFF},
        {"Layout_Color_Gold", 0xA97E36},   {"Layout_Color_Yellow", 0xF8F466},
    };
    for (const auto& colour : kColours) {
        if (colour.key == answer) {
            return engine::Color{static_cast<float>((colour.rgb >> 16) & 0xFF) / 255.0f,
                                 static_cast<float>((colour.rgb >> 8) & 0xFF) / 255.0f,
                                 static_cast<float>(colour.rgb & 0xFF) / 255.0f, 1.0f};
        }
    }
    return engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

std::size_t CodePoints(std::string_view text) {
    // Every byte that does not continue a sequence starts a code point.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes in UTF-8 have 10 as their top bits. A two-byte letter such as C3 A9
        // counts once, for C3.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

eEssayTyping CheckEssayTyping(std::string_view text) {
    // Length is tested first, so text that is too long and also has a line break is reported as
    // too long. Exactly kEssayMaxLength code points still pass.
    if (CodePoints(text) > static_cast<std::size_t>(kEssayMaxLength)) {
        return eEssayTyping::tooLong;
    }
    if (TextInputController::CalculateEnterText(text) > 0) {
        return eEssayTyping::lineBreak;
    }
    return eEssayTyping::accepted;
}

std::vector<DiaryUserSearchData> FilterUsers(const std::vector<DiaryUserSearchData>& users,
                                             std::string_view text) {
    std::vector<DiaryUserSearchData> out;
    for (const DiaryUserSearchData& user : users) {
        // A plain match anywhere in the name, with upper and lower case kept apart. An empty
        // search text keeps every user.
        if (user.nickname.find(text) != std::string::npos) {
            out.push_back(user);
        }
    }
    return out;
}

// Uses the error code form so that bad text gives a null value instead of an exception.
json::value Parsed(std::string_view text) {
    boost::system::error_code error;
    json::value parsed = json::parse(text, error);
    return error ? json::value() : parsed;
}

// Follows the keys down, opening text that itself holds JSON on the way. With keys a and b,
// {"a":"{\"b\":1}"} leads to 1. A missing key gives a null value.
json::value Nested(const json::value& from, std::initializer_list<std::string_view> keys) {
    json::value at = from;
    for (std::string_view key : keys) {
        if (const json::string* text = at.if_string()) {
            // The text lies inside the value being replaced; Parsed is finished with it before the
            // assignment starts.
            at = Parsed(*text);
        }
        const json::value* next = Key(at, key);
        if (next == nullptr) {
            return nullptr;
        }
        at = *next;
    }
    if (const json::string* text = at.if_string()) {
        json::value parsed = Parsed(*text);
        // Text at the end of the path is opened only if it holds an object or a list, so an answer
        // such as "12" stays text.
        if (parsed.is_object() || parsed.is_array()) {
            return parsed;
        }
    }
    return at;
}

// Clears the brand and feed fields on a copy. Everything else is kept, the page id included, and
// the page passed in is not touched.
DiaryPageDetailData CopyForEdit(const DiaryPageDetailData& page) {
    DiaryPageDetailData copy = page;
    copy.brand_id = 0;
    copy.feed_day = 0;
    copy.feed_id = 0;
    return copy;
}

}  // namespace DiaryRules
