#pragma once
// The diary hub's rules that hold apart from its widgets: the order of each list and where its
// next batch starts, the creation cool-down and page-count warning, which like reward row is the
// daily one, what a claimed reward pays, the layouts' colour answers, the essay check, the
// follow lists' filter and the page copy an edit works on.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "engine/math.h"
#include "net/eDiarySearchType.h"
#include "player/RewardInfo.h"
#include "player/ServerDiaryRewardData.h"
#include "player/state/social/DiaryHubData.h"
#include "player/state/social/DiaryPageDetailData.h"

namespace DiaryRules {

// ---- lists ----
eDiarySearchType SearchTypeOf(eUISubCategory tab);
// The popularity feed most liked first; every other list newest (highest id) first. Equal keys
// keep the order they came in.
void SortPages(std::vector<DiaryPageDetailData>& pages, eUISubCategory tab);
// Where the next batch starts: the popularity feed counts the pages loaded; the other lists give
// the id of their last (lowest, as they are sorted) page, 0 for an empty list.
int NextBatchAt(eUISubCategory tab, const std::vector<DiaryPageDetailData>& pages);

// ---- creation ----
inline constexpr int kCreateCoolDownSeconds = 600;
inline constexpr const char* kPageCreateTimeKey = "DiaryLastPageCreateTime";
inline constexpr const char* kStyleCreateTimeKey = "DiaryLastStyleCreateTime";
// Seconds left of the cool-down after a creation stored as `storedTicks` (the settings store's
// text; missing or unreadable counts as tick 0) with the server clock at `nowTicks`.
std::int64_t CoolDownRemain(std::string_view storedTicks, std::int64_t nowTicks);
// The cool-down widget's text: "mm:ss", with the hours in front from one hour up.
std::string CoolDownText(std::int64_t remain);
// Fifty pages and more only warn before a new one.
bool WarnsBeforeCreate(int createCount);

// ---- like rewards ----
// The daily like-giving row of the mode: the first row of the table, in its key order, with
// condition_type 0 and take_type 0 (question pages) or 1 (style pages); 0 for none.
int DailyRewardRow(bool isPage);
// The first state of the player for a table row; none when there is none.
const ServerDiaryRewardData* FirstState(const std::vector<ServerDiaryRewardData>& states, int fId);
// Whether a likes-received reward of the mode is earned and not yet claimed.
bool HasLikesRewardWaiting(const std::vector<ServerDiaryRewardData>& states, bool isPage);
// A claimed reward object applied to the player once, and what it paid in order. Sapphires are
// new totals, under "user_sapphire" or at the top level: the free and the bought pools are
// separate entries. A wear's new total is stored as an owned wear.
std::vector<RewardInfo> ApplyRewardObject(const boost::json::value& reward);

// ---- question-and-answer pages ----
// The tint of a colour answer; fully transparent for any other answer.
engine::Color LayoutColor(std::string_view answer);
inline constexpr int kEssayMaxLength = 30;
enum class eEssayTyping { accepted, tooLong, lineBreak };
// An essay answer as it is typed: at most 30 characters (code points), no line break.
eEssayTyping CheckEssayTyping(std::string_view text);
std::size_t CodePoints(std::string_view text);

// ---- follow lists ----
// The users whose nickname holds `text` exactly as typed (case counts), in list order; all for
// an empty text.
std::vector<DiaryUserSearchData> FilterUsers(const std::vector<DiaryUserSearchData>& users,
                                             std::string_view text);

// ---- replies ----
// A reply's text parsed; null when it is no JSON.
boost::json::value Parsed(std::string_view text);
// The value under the keys in turn, each object either JSON or JSON text; null when a key is
// missing.
boost::json::value Nested(const boost::json::value& from, std::initializer_list<std::string_view> keys);

// ---- editing ----
// The page an edit works on: every list and look its own, so an edit that is abandoned or fails
// leaves the shown page as it was; the feed post's fields stay 0.
DiaryPageDetailData CopyForEdit(const DiaryPageDetailData& page);

}  // namespace DiaryRules
