#pragma once
// What the prop inventory lists, apart from its widget: the props of a tab, released, matching
// the search word, in the chosen order; and the search popup's stored history.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "player/state/room/MyspacePageData.h"

namespace PropInventoryRules {

// The sort orders; None keeps the release order with no button lit.
enum class eFilter : int { None = 0, ReleaseDay = 1, Price = 2, Popular = 3 };

inline constexpr int kBookmarkCategory = 1;
inline constexpr int kCharacterCategory = 2;
inline constexpr int kAllSubcategory = 1;

// A typed word or a name as the search compares them: trimmed, lowered, without spaces.
std::string SearchKey(const std::string& text);

struct Query {
    int category = kBookmarkCategory;
    int subcategory = kAllSubcategory;
    eFilter filter = eFilter::ReleaseDay;
    // Empty: no search word applied.
    std::string searchText;
    DateTime now;
    // Bookmarked prop ids in the order they were bookmarked (the bookmark tab's candidates).
    std::vector<std::int64_t> bookmarks;
    // The name of a prop id in the current language.
    std::function<std::string(int)> nameOf;
};

// The entries the grid shows, in order: the tab's candidates, released before `now`, matching
// the search (not on the character tab), sorted descending by (key, prop id); never the music
// and never an empty entry.
std::vector<MyspaceInventoryPropData> ShowList(
    const std::vector<MyspaceInventoryPropData>& inventory, const Query& query);

// The stored search history: the words newest first, each followed by a comma. A comma or a
// backslash inside a word is written after a backslash, so a word comes back whole.
inline constexpr int MAX_HISTORY_COUNT = 10;
inline constexpr const char* MYSPACE_SEARCH_HISTORY_KEY = "MyspaceSearchHistoryString";
std::vector<std::string> ReadHistory(const std::string& stored);
// From the words newest first (the submitted one at the front): the first ten distinct words.
std::string WriteHistory(const std::vector<std::string>& newestFirst);

}  // namespace PropInventoryRules
