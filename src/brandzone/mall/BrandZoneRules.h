#pragma once
// The brand mall's rules that need no page: which brands have a home, a selection shop and an
// exhibition; the order of the main list; the featured banners on show; the designer's talk
// pages; the wear tabs of the exhibition and the collection; the completion figures; and the
// purchase limits of the selection shop. The pages call these; the tests and benchmarks measure
// them without a page.

#include <functional>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "core/DateTime.h"
#include "tables/TableManager.h"

namespace BrandZoneRules {

// The product's own brands: ids 8000 to 8999.
bool IsCorvenaBrand(int brandId);
// A brand with a brand home: its brand-page row exists and is in use.
bool HasBrandHome(int brandId);
// A brand package on display through its catalogue row's product.
bool HasSelectionShop(int brandId);
// A shop row of the exhibition (exhibit type 6) that sells a wear: the rows the exhibition
// pages list and the lobby's exhibition red dots walk.
bool IsExhibitionWear(const TableManager::ShopData& shop);
// An exhibition wear row selling a wear of the brand.
bool HasExhibition(int brandId);
// The featured banners open at `now`: open_dt at or before it, close_dt after it.
std::vector<TableManager::BrandPageFeatured> OpenFeatured(const DateTime& now);

// ---- the main list's order ----
enum class eSort { Alphabet = 0, Country = 1, WearCount = 2, Recent = 3 };

// What the comparator reads of one brand, gathered once per sort.
struct SortKey {
    int brandId = 0;
    bool bookmarked = false;
    int bookmarkPos = 0;  // its place in the bookmark list
    std::string name;     // the brand-name text
    int wearCount = 0;
    int lastWearIdx = 0;  // 0 for a brand without wears
};
// Negative when `a` comes first: bookmarks first in bookmark order, then by the sort.
int Compare(const SortKey& a, const SortKey& b, eSort sort, const std::string& locale);
// The stored sort index as the dropdown takes it: 1 to 3 as stored, anything else alphabet.
int DropdownIndex(int stored);
// Sorts the brand ids. `bookmarks` is the stored list, read once by the caller; `wearCounts`
// caches the wears per brand across sorts (filled on first need).
void SortBrands(std::vector<int>& brandIds, int sortIdx, const std::vector<int>& bookmarks,
                std::unordered_map<int, int>& wearCounts, const std::string& locale);

// ---- the designer's talk ----
// The empty first entry, then the text cut into pages of `pageLength` code points (the last
// holding the rest); an empty text gives two empty entries.
std::vector<std::string> TalkPages(const std::string& text, size_t pageLength = 160);

// ---- wear tabs ----
// The exhibition's tab of a wear type (0-9), none for skin and unknown types.
std::optional<int> ExhibitionTab(int wearType);
// The collection's: the same, but belts (21) and tattoos (25) have none.
std::optional<int> CollectionTab(int wearType);
// The exhibition's tab icons, tab 0 to 9.
const std::vector<std::string>& ExhibitionTabIcons();

// ---- figures ----
// "{done}/{total}", "{share:F2}%" and the bar's fill; 0/0 shows 0.00% and an empty bar.
struct Completion {
    std::string value;
    std::string percent;
    float fill = 0.0f;
};
Completion CompletionOf(int done, int total);

// ---- the selection shop ----
struct PurchaseLimit {
    int bought = 0;
    int limit = 0;
};
PurchaseLimit GetPurchaseLimitCount(const TableManager::ProductMapData& product);
bool CanPurchase(const TableManager::ProductMapData& product);
// The catalogue and product rows of a brand-page shop row; null when either is missing.
const TableManager::CashShopClientData* CatalogueOf(const TableManager::BrandPageShop& row);
const TableManager::ProductMapData* ProductOf(const TableManager::BrandPageShop& row);

// ---- answers ----
// Whether a set-complete answer (the whole envelope) marks the set complete with its reward
// waiting: code 0 and the first element of "msg" holding "Y" for both flags. Anything else, 7002
// (already complete) among it, leaves the cached set as it is.
bool SetCompleteAccepted(const boost::json::value& answer);

}  // namespace BrandZoneRules
