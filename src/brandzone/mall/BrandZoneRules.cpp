/*
 * Answers questions about brands and their products from the loaded tables and the server's
 * purchase records: what a brand offers, how the brand list is ordered, how talk is paged, which
 * tab a wear belongs to and whether a product can still be bought. Nothing changeable is kept
 * here; TableManager and DataManager are read at call time and have to be filled first. SortBrands
 * gathers one key per brand, leaves the order to Compare and adds to the wear counts its caller
 * passes in.
 */
#include "brandzone/mall/BrandZoneRules.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/unicode.h"
#include "player/DataManager.h"

namespace BrandZoneRules {

namespace {

using Product = TableManager::ProductMapData;
using ProductType = Product::eProductType;

constexpr int kExhibitType = 6;
constexpr int kWearProduct = 1;

TableManager& Tables() { return TableManager::Instance(); }

// Relies on the enum's order: a type placed between Daily and MonthlyFree is counted as a package
// too. GetPurchaseLimitCount and CanPurchase share this test, so both look in the same record.
bool IsPackageCounted(ProductType type) {
    return type >= ProductType::Daily && type <= ProductType::MonthlyFree;
}

// A code point's length in bytes from its lead byte; a stray continuation byte counts alone.
size_t CodePointLength(unsigned char lead) {
    // The largest bound is tested first because the ranges nest: 0xEA fails 0xF0, passes 0xE0 and
    // gives 3, but it would also pass 0xC0.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

}  // namespace

bool IsCorvenaBrand(int brandId) {
    // Accepts 8000 to 8999: 8999 gives offset 999, while 9000 gives 1000 and fails.
    const int offset = brandId - 8000;
    return offset >= 0 && offset <= 999;
}

bool HasBrandHome(int brandId) {
    const auto row = Tables().brandPageUIDic.find(brandId);
    return row != Tables().brandPageUIDic.end() && row->second.isuse;
}

const TableManager::CashShopClientData* CatalogueOf(const TableManager::BrandPageShop& row) {
    const auto found = Tables().cashshopClientDataDic.find(row.cash_shop_id);
    return found != Tables().cashshopClientDataDic.end() ? &found->second : nullptr;
}

const TableManager::ProductMapData* ProductOf(const TableManager::BrandPageShop& row) {
    // Takes two lookups, shop row to catalogue entry to product. A miss in either gives null, so
    // callers must test the result, which points into the table itself.
    const TableManager::CashShopClientData* catalogue = CatalogueOf(row);
    if (catalogue == nullptr) {
        return nullptr;
    }
    const auto found = Tables().productMapDataDic.find(catalogue->product_id);
    return found != Tables().productMapDataDic.end() ? &found->second : nullptr;
}

bool HasSelectionShop(int brandId) {
    for (const auto& [id, row] : Tables().brandPageShopDic) {
        if (row.brand_id != brandId) {
            continue;
        }
        const Product* product = ProductOf(row);
        if (product != nullptr && product->IsDisplayProduct()) {
            return true;
        }
    }
    return false;
}

bool IsExhibitionWear(const TableManager::ShopData& shop) {
    return shop.exhibit_type == kExhibitType && shop.product_type == kWearProduct;
}

bool HasExhibition(int brandId) {
    const auto& wears = Tables().wearDataDic;
    for (const auto& [id, row] : Tables().shopDataDic) {
        // The filter comes before the lookup because product_id is read as a wear id, which holds
        // for wear products.
        if (!IsExhibitionWear(row)) {
            continue;
        }
        const auto wear = wears.find(row.product_id);
        if (wear != wears.end() && wear->second.brand_id == brandId) {
            return true;
        }
    }
    return false;
}

std::vector<TableManager::BrandPageFeatured> OpenFeatured(const DateTime& now) {
    std::vector<TableManager::BrandPageFeatured> open;
    for (const auto& [id, row] : Tables().brandPageFeaturedDic) {
        // The opening moment counts and the closing moment does not, so a row closing at 10:00 is
        // already out at 10:00.
        if (row.OpenDt() <= now && row.CloseDt() > now) {
            open.push_back(row);
        }
    }
    return open;
}

// ---- the main list ----

int Compare(const SortKey& a, const SortKey& b, eSort sort, const std::string& locale) {
    // Bookmarked brands lead under every sort and keep the order of the bookmark list; the chosen
    // sort applies to the rest.
    if (a.bookmarked != b.bookmarked) {
        return a.bookmarked ? -1 : 1;
    }
    if (a.bookmarked) {
        return a.bookmarkPos - b.bookmarkPos;
    }
    switch (sort) {
        case eSort::Alphabet:
            return engine::Unicode::Compare(a.name, b.name, locale);
        case eSort::Country: {
            const bool ownA = IsCorvenaBrand(a.brandId);
            const bool ownB = IsCorvenaBrand(b.brandId);
            if (ownA != ownB) {
                // Brand 8003 thus comes before brand 12, although ids ascend within each group.
                return ownA ? -1 : 1;
            }
            return a.brandId < b.brandId ? -1 : (a.brandId > b.brandId ? 1 : 0);
        }
        case eSort::WearCount:
            // The operands are swapped to put larger counts first: 5 against 9 gives 4, so the 9
            // leads.
            return b.wearCount - a.wearCount;
        case eSort::Recent:
            return b.lastWearIdx - a.lastWearIdx;
    }
    return 0;
}

int DropdownIndex(int stored) { return stored >= 1 && stored <= 3 ? stored : 0; }

void SortBrands(std::vector<int>& brandIds, int sortIdx, const std::vector<int>& bookmarks,
                std::unordered_map<int, int>& wearCounts, const std::string& locale) {
    // An unknown sort leaves the list as it was, bookmarks included.
    if (sortIdx < 0 || sortIdx > 3) {
        return;
    }
    const eSort sort = static_cast<eSort>(sortIdx);
    if (sort == eSort::WearCount) {
        bool missing = false;
        for (int id : brandIds) {
            missing = missing || !wearCounts.contains(id);
        }
        // The wear table is walked only if a count is missing. Brands without wears get 0, and
        // try_emplace keeps counts already present, so the next sort of the same brands skips the
        // walk.
        if (missing) {
            std::unordered_map<int, int> counted;
            for (const auto& [id, wear] : Tables().wearDataDic) {
                ++counted[wear.brand_id];
            }
            for (int id : brandIds) {
                wearCounts.try_emplace(id, counted[id]);
            }
        }
    }
    const auto& last = Tables().brandLastUpdatedWearIdxDic;
    std::vector<SortKey> keys;
    keys.reserve(brandIds.size());
    for (int id : brandIds) {
        SortKey key;
        key.brandId = id;
        const auto mark = std::find(bookmarks.begin(), bookmarks.end(), id);
        key.bookmarked = mark != bookmarks.end();
        // For a brand without a bookmark this is the list's size, which Compare does not read.
        key.bookmarkPos = static_cast<int>(mark - bookmarks.begin());
        if (sort == eSort::Alphabet) {
            key.name = Tables().GetString("brand_name_" + std::to_string(id));
        } else if (sort == eSort::WearCount) {
            key.wearCount = wearCounts[id];
        } else if (sort == eSort::Recent) {
            const auto found = last.find(id);
            key.lastWearIdx = found != last.end() ? found->second : 0;
        }
        keys.push_back(std::move(key));
    }
    // Brands that compare equal may come out in either order, as std::sort is not stable.
    std::sort(keys.begin(), keys.end(), [sort, &locale](const SortKey& a, const SortKey& b) {
        return Compare(a, b, sort, locale) < 0;
    });
    for (size_t i = 0; i < keys.size(); ++i) {
        brandIds[i] = keys[i].brandId;
    }
}

// ---- talk ----

std::vector<std::string> TalkPages(const std::string& text, size_t pageLength) {
    // The first page is blank and the text starts at index 1: "abcde" with pageLength 2 gives "",
    // "ab", "cd", "e".
    std::vector<std::string> pages{std::string()};
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        for (size_t points = 0; points < pageLength && end < text.size(); ++points) {
            // Counting code points keeps a character whole, and the cap stops a cut-off last one
            // from running past the end. pageLength must be at least 1, or the outer loop would
            // not advance.
            end = std::min(text.size(), end + CodePointLength(static_cast<unsigned char>(text[end])));
        }
        pages.push_back(text.substr(at, end - at));
        at = end;
    }
    // An empty text still gets a page after the blank one, so callers can rely on two.
    if (pages.size() == 1) {
        pages.emplace_back();
    }
    return pages;
}

// ---- tabs ----

std::optional<int> ExhibitionTab(int wearType) {
    if (wearType >= 1 && wearType <= 5) {
        return wearType - 1;
    }
    if (wearType == 6 || wearType == 7) {
        return 5;
    }
    if (wearType == 8) {
        return 6;
    }
    if (wearType == 9) {
        return 7;
    }
    if (wearType >= 10 && wearType <= 26) {
        return 8;
    }
    if (wearType == 27 || wearType == 28) {
        return 9;
    }
    return std::nullopt;
}

std::optional<int> CollectionTab(int wearType) {
    // By range alone these two types would land on tab 8.
    if (wearType == 21 || wearType == 25) {
        return std::nullopt;
    }
    return ExhibitionTab(wearType);
}

const std::vector<std::string>& ExhibitionTabIcons() {
    // The position is the tab number from ExhibitionTab, so both must change together: types 6 and
    // 7 give tab 5, the socks icon.
    static const std::vector<std::string> kIcons{
        "page_icon_category_hair_1",   "page_icon_category_top_1",
        "page_icon_category_bottom_1", "page_icon_category_onepiece_1",
        "page_icon_category_outer_1",  "page_icon_category_socks_1",
        "page_icon_category_shoes_1",  "page_icon_category_makeup_1",
        "page_icon_category_ear_1",    "page_icon_category_effect_1"};
    return kIcons;
}

// ---- figures ----

Completion CompletionOf(int done, int total) {
    Completion out;
    // 3 of 8 gives "3/8", "37.50%" and a fill of 0.375; a total of 0 gives zeros instead of a
    // division by zero.
    out.value = std::to_string(total > 0 ? done : 0) + "/" + std::to_string(total);
    const double share = total > 0 ? static_cast<double>(done) * 100.0 / total : 0.0;
    out.percent = TextFormat::Format("{0:F2}%", {share});
    out.fill = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
    return out;
}

// ---- the selection shop ----

PurchaseLimit GetPurchaseLimitCount(const TableManager::ProductMapData& product) {
    PurchaseLimit out;
    out.limit = product.product_limit_cnt;
    if (out.limit < 1) {
        return {};
    }
    const DataManager& data = DataManager::Instance();
    if (IsPackageCounted(product.GetProductType())) {
        // Package records are keyed by product_id, the purchase history by id.
        const auto state = data.serverPurchasePackageStatusDic.find(product.product_id);
        out.bought = state != data.serverPurchasePackageStatusDic.end() ? state->second.purchase_cnt : 0;
    } else {
        const auto history = data.serverPurchaseHistoryDic.find(product.id);
        out.bought = history != data.serverPurchaseHistoryDic.end() ? history->second : 0;
    }
    // Capped so that 5 bought with a limit of 3 reads as 3 of 3.
    out.bought = std::min(out.bought, out.limit);
    return out;
}

bool CanPurchase(const TableManager::ProductMapData& product) {
    const DataManager& data = DataManager::Instance();
    const ProductType type = product.GetProductType();
    // Duration products go by the server's list and the end of display, not by a count.
    if (type == ProductType::Duration) {
        if (data.serverUnavailableDurationProductDic.contains(product.id)) {
            return false;
        }
        return product.display_end_datetime > TimeManager::Instance().presentServerTime();
    }
    if (IsPackageCounted(type)) {
        const auto state = data.serverPurchasePackageStatusDic.find(product.product_id);
        return state == data.serverPurchasePackageStatusDic.end() ||
               state->second.purchase_cnt < product.product_limit_cnt;
    }
    const auto history = data.serverPurchaseHistoryDic.find(product.id);
    // Without a history entry the product can be bought, and on this path a limit of 0 means no
    // limit.
    return history == data.serverPurchaseHistoryDic.end() || product.product_limit_cnt == 0 ||
           history->second < product.product_limit_cnt;
}

// ---- answers ----

bool SetCompleteAccepted(const boost::json::value& answer) {
    const boost::json::object* root = answer.if_object();
    const boost::json::value* code = root != nullptr ? root->if_contains("code") : nullptr;
    // The code must be the integer 0; a missing code or one sent as a string is a refusal.
    if (code == nullptr || !code->is_int64() || code->get_int64() != 0) {
        return false;
    }
    const boost::json::value* msg = root->if_contains("msg");
    const boost::json::array* list = msg != nullptr ? msg->if_array() : nullptr;
    const boost::json::object* first = list != nullptr && !list->empty() ? (*list)[0].if_object() : nullptr;
    // A missing message, an empty list or an absent key counts as no, and both flags have to be
    // "Y".
    const auto yes = [first](const char* key) {
        const boost::json::value* value = first != nullptr ? first->if_contains(key) : nullptr;
        return value != nullptr && value->is_string() && value->get_string() == "Y";
    };
    return yes("set_reward_yn") && yes("set_accomplished_yn");
}

}  // namespace BrandZoneRules
