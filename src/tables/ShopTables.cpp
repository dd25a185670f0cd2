// The loaders of the shop, gacha and vending tables and the operations of their records.

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/DateTime.h"
#include "engine/log.h"
#include "tables/SeasonDates.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"
#include "tables/TempleGirlBuff.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// The member of E whose value is `value`; nothing when E names no such value.
template <class E>
std::optional<E> DefinedValue(int value) {
    // mp_for_each visits every described enumerator without an early exit, so if two shared a
    // value the later one would be kept.
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (static_cast<int>(member.value) == value) {
            found = member.value;
        }
    });
    return found;
}

// A date of a lucky-shop window: the smallest value and a warning naming the column when the
// text does not read.
DateTime ListOrderDate(const std::string& text, const char* column) {
    if (const std::optional<DateTime> parsed = DateTime::TryParse(text)) {
        return *parsed;
    }
    engine::Log::Warning(kTag, std::string("failed to parse ") + column + " : " + text);
    return DateTime::MinValue();
}

}  // namespace

// ---- record operations ----

eWealthType ShopTables::LuckyShopData::GetWealthType() const {
    switch (cost_type) {
        case 3:
            return eWealthType::total_sapphire;
        case 1:
            return eWealthType::coin;
        case 0:
            return eWealthType::inapp_sapphire;
        default:
            engine::Log::Error(kTag, "wrong lucky shop cost_type : " + std::to_string(cost_type));
            return eWealthType::inapp_sapphire;
    }
}

int ShopTables::LuckyShopData::GetCost(bool exceptLuckyday) const {
    if (type != 2 || exceptLuckyday) {
        return cost;
    }
    const auto& today = TableManager::Instance().luckydayToday;
    const auto discount = today.find(EventTables::Luckyday::eBuffType::luckshopDiscount);
    if (discount == today.end()) {
        return cost;
    }
    // The rate is the share still paid, not the share taken off: a cost of 250 at a rate of 0.75
    // gives 187.5 and so 187.
    return static_cast<int>(std::floor(static_cast<float>(cost) * discount->second.buff_rate));
}

bool ShopTables::LuckyShopData::HasInappSapphire() const {
    const auto& shops = TableManager::Instance().luckyShopDic;
    // Draw 10 looks at draw 12; its own cost type plays no part. Since GetWealthType reads an
    // unknown cost_type as in-app sapphires, such a value in the draw found also gives true.
    const auto next = shops.find(id + 2);
    return next != shops.end() && next->second.GetWealthType() == eWealthType::inapp_sapphire;
}

DateTime ShopTables::LuckyShopListOrder::GetStartTime() const {
    // The text is parsed on each call, so an unreadable date repeats its warning each time.
    return ListOrderDate(start_date, "start_time");
}

DateTime ShopTables::LuckyShopListOrder::GetEndTime() const {
    return ListOrderDate(end_date, "end_time");
}

bool ShopTables::ShopEventDurationData::IsPlaySeason() const {
    // Unlike IsInStrictSeason, this does not single out the smallest date-time: as a start it
    // counts as already begun, as an end it keeps the season closed.
    return IsStrictlyBetweenNow(start_datetime, end_datetime);
}

eInAppShopCategory ShopTables::CashShopClientData::GetCategory() const {
    if (const auto category = DefinedValue<eInAppShopCategory>(menu_id)) {
        return *category;
    }
    engine::Log::Error(kTag, "wrong menu id : " + std::to_string(menu_id));
    return eInAppShopCategory::Event;
}

ShopTables::ProductMapData::eProductType ShopTables::ProductMapData::GetProductType() const {
    if (const auto kind = DefinedValue<eProductType>(product_type)) {
        return *kind;
    }
    // A product_type of 14, for instance, is past the last member, EventPackage = 13, so it ends
    // here.
    engine::Log::Error(kTag, "wrong product type : " + std::to_string(product_type));
    return eProductType::Sapphire;
}

bool ShopTables::ProductMapData::IsFree() const {
    // Kept in a local so that an unknown type is logged once, not once per comparison; read as
    // Sapphire, it counts as not free.
    const eProductType kind = GetProductType();
    return kind == eProductType::DailyFree || kind == eProductType::WeeklyFree ||
           kind == eProductType::MonthlyFree;
}

bool ShopTables::ProductMapData::IsDisplayProduct() const {
    return IsStrictlyBetweenNow(display_start_datetime, display_end_datetime);
}

ePayType ShopTables::ShopData::GetPayType() const {
    if (const auto kind = DefinedValue<ePayType>(pay_type)) {
        return *kind;
    }
    engine::Log::Error(kTag, "Wrong value pay_type : " + std::to_string(pay_type));
    return ePayType::coin;
}

bool ShopTables::ShopData::IsPayBuyItem() const {
    // An unknown pay_type arrives here as coin and so counts as a currency. The currencies listed
    // must stay the same as those in GetWealthType.
    switch (GetPayType()) {
        case ePayType::coin:
        case ePayType::princess_coin:
        case ePayType::sapphire:
        case ePayType::honor_coin:
            return false;
        default:
            return true;
    }
}

eWealthType ShopTables::ShopData::GetWealthType() const {
    const ePayType kind = GetPayType();
    switch (kind) {
        case ePayType::coin:
            return eWealthType::coin;
        case ePayType::princess_coin:
            return eWealthType::princess_coin;
        case ePayType::sapphire:
            return eWealthType::total_sapphire;
        case ePayType::honor_coin:
            return eWealthType::honor_coin;
        default:
            // Reached by the pay types for which IsPayBuyItem is true, so asking that first avoids
            // this line. GetPayType has already logged an unknown number and turned it into coin.
            engine::Log::Error(kTag, "wrong pay_type vlaue, convert only curreny " +
                                         std::to_string(static_cast<int>(kind)));
            return eWealthType::coin;
    }
}

eItemType ShopTables::ShopData::GetItemType() const {
    if (product_type != 0) {
        return eItemType::none;
    }
    const auto& items = TableManager::Instance().itemDataDic;
    const auto item = items.find(product_id);
    if (item == items.end()) {
        return eItemType::none;
    }
    // An item whose type number names no eItemType also gives none, here without a log line.
    return DefinedValue<eItemType>(item->second.type).value_or(eItemType::none);
}

std::optional<eFriendBuff> ShopTables::ShopData::GetPriceBuff() const {
    switch (exhibit_type) {
        case 4:
            return eFriendBuff::FashionWeekShopCost;
        case 5:
            return eFriendBuff::FashionAcademyShopCost;
        default:
            return std::nullopt;
    }
}

int ShopTables::ShopData::GetPrice(float templeGirlBuff) const {
    // denorm_min is the smallest positive float, so only a difference of exactly zero passes; a
    // multiplier of 0.9999 is still applied. Returning `amount` directly also spares large prices
    // the trip through float, which would turn 16,777,217 into 16,777,216.
    if (!GetPriceBuff() ||
        std::fabs(templeGirlBuff - 1.0f) < std::numeric_limits<float>::denorm_min()) {
        return amount;
    }
    return static_cast<int>(std::floor(static_cast<float>(amount) * templeGirlBuff));
}

int ShopTables::ShopData::GetPrice() const {
    const std::optional<eFriendBuff> buff = GetPriceBuff();
    // Leaves before the lookup, so TempleGirlBuff::Get is asked only for exhibit types 4 and 5.
    if (!buff) {
        return amount;
    }
    return GetPrice(TempleGirlBuff::Get(static_cast<int>(*buff)));
}

eAdReward ShopTables::AdReward::GetRewardType() const {
    if (const auto kind = DefinedValue<eAdReward>(ad_type)) {
        return *kind;
    }
    engine::Log::Error(kTag, "wrong ad reward type : " + std::to_string(ad_type));
    return eAdReward::none;
}

DateTime ShopTables::RechargeEventSeasonData::GetStartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime ShopTables::RechargeEventSeasonData::GetEndDate() const {
    return DateTime::ParseStrict(end_date);
}

bool ShopTables::RechargeEventSeasonData::IsPlaySeason() const {
    // Both texts are parsed anew on each call; nothing is kept in the row.
    return IsInStrictSeason(GetStartDate(), GetEndDate());
}

DateTime ShopTables::Vending::StartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime ShopTables::Vending::EndDate() const {
    return DateTime::ParseStrict(end_date);
}

// ---- loaders ----

void ShopTables::ProductMapData::ReadDisplayDates(ProductMapData& row) {
    // IsDisplayProduct reads only these two date-times, not the texts, so this has to run on a row
    // before that is asked.
    row.display_end_datetime = DateTime::ParseTolerant(row.display_end_date);
    row.display_start_datetime = DateTime::ParseTolerant(row.display_start_date);
}

engine::Routine TableManager::Load_shop_event_duration(std::string /*_fileName*/,
                                                       std::vector<ShopEventDurationData> rows) {
    shopEventDurationDataList.clear();
    for (ShopEventDurationData& row : rows) {
        // A date that does not read gives the smallest value (and a warning): the season then
        // never plays, and the rest of the table still loads.
        row.start_datetime = DateTime::ParseTolerant(row.start_date);
        row.end_datetime = DateTime::ParseTolerant(row.end_date);
        shopEventDurationDataList.push_back(std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_shop(std::string _fileName, std::vector<ShopData> rows) {
    // Both maps are cleared together because normalShopDataDic holds its own copies of rows, which
    // would otherwise outlive a reload.
    shopDataDic.clear();
    normalShopDataDic.clear();
    for (ShopData& row : rows) {
        // try_emplace copies the row, which is still needed below, and leaves an existing entry
        // alone. If rows 10 and 11 both have exhibit type 1 and product 500, row 10 stays, row 11
        // is logged, and both still go on to AddRow.
        if (row.exhibit_type == 1 && !normalShopDataDic.try_emplace(row.product_id, row).second) {
            engine::Log::Error(
                kTag, "normal shop product id has same key : " + std::to_string(row.product_id));
        }
        const int key = row.id;
        AddRow(_fileName, shopDataDic, key, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_vending_prob_notice(std::string _fileName,
                                                       std::vector<VendingProbNotice> rows) {
    table_loading::EmptyOffFrame(prepared_ != nullptr ? &retired_ : nullptr, vendingProbNoticeDic,
                                 vendingProbNoticeList);
    vendingProbNoticeList.reserve(rows.size());
    for (VendingProbNotice& row : rows) {
        // Copied before the move below; the other order could leave the list with an emptied
        // reward_name.
        vendingProbNoticeList.push_back(row);
        // operator[] creates the levels that are missing: a line with vending_id 3, type 1,
        // group_id 20 and id 7 belongs at [3][1][20][7]. Ids therefore collide only within one
        // group.
        auto& groups = vendingProbNoticeDic[row.vending_id][row.type][row.group_id];
        const int key = row.id;
        AddRow(_fileName, groups, key, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_personal_shop(std::string _fileName,
                                                 std::vector<PersonalShopClient> rows) {
    // The loop below suspends, so code running between frames can see this map empty or partly
    // filled. `rows` and `_fileName` are taken by value and live in the coroutine, which keeps
    // `row` valid across each wait. Three rows take four waits, an empty table one.
    personalShopClientDIc.clear();
    // One row per frame, and one frame more after the last.
    for (PersonalShopClient& row : rows) {
        const int key = row.id;
        AddRow(_fileName, personalShopClientDIc, key, std::move(row));
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}
