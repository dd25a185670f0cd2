// The top bar's personal offers: which are live, and the two buttons with their countdowns.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/settings_store.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

using OfferRow = ShopTables::PersonalShopClient;

constexpr const char* kNewbieTimer = "NewbbieOfferTimer";
constexpr const char* kCommonTimer = "CommonOfferTimer";
constexpr float kOfferX = 88.0f;
constexpr float kFirstOfferY = -180.0f;
constexpr float kSecondOfferY = -320.0f;

DateTime DeviceUtcNow() {
    return DateTime::FromTimePoint(engine::DeviceClock::NowUtc());
}

// Keeps the fraction, so 90 minutes come out as 1.5 and can be compared with a duration given in
// whole hours.
double HoursBetween(const DateTime& from, const DateTime& to) {
    return to.SecondsSince(from) / 3600.0;
}

// The moment the player reached the level that opens the row, as the level-up stored it; none
// when it was never stored or does not parse.
std::optional<DateTime> LevelUpMoment(const OfferRow& row) {
    // The key is built from the row's opening level alone, so rows that open at the same level
    // share one stored moment.
    const std::string key =
        TextFormat::Format(TableManager::PSKEY_LastLevelUpAt, {row.open_lv});
    const std::string stored = engine::Settings::GetString(key);
    if (stored.empty()) {
        return std::nullopt;
    }
    return DateTime::TryParse(stored);
}

bool IsBought(const OfferRow& row) {
    const TableManager& tables = TableManager::Instance();
    // The purchase history is keyed by product id, which the row does not hold, so it is looked up
    // through the cash shop table. A row whose cash_shop_id is missing there counts as not bought.
    auto shop = tables.cashshopClientDataDic.find(row.cash_shop_id);
    if (shop == tables.cashshopClientDataDic.end()) {
        return false;
    }
    return DataManager::Instance().serverPurchaseHistoryDic.contains(shop->second.product_id);
}

void AppendUnlessPresent(std::vector<OfferRow>& live, const OfferRow& row) {
    const bool present = std::any_of(live.begin(), live.end(),
                                     [&](const OfferRow& other) { return other.id == row.id; });
    if (!present) {
        live.push_back(row);
    }
}

// The largest time left of the live rows of one kind on the server clock, in whole seconds;
// `start` gives the moment a row's offer began.
template <class StartOf>
double LargestRemainder(ePersonalShopType type, StartOf start) {
    // A 24-hour row that began 3600.5 seconds ago has 86400 - 3600.5 = 82799.5 seconds left, cut
    // to 82799. The optional separates "no row yet" from a real value, so a negative remainder is
    // kept: a one-hour row that began 3700 seconds ago gives -100. Zero comes back only when no
    // row had a start or the largest remainder is itself zero.
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::optional<double> largest;
    for (const OfferRow& row : DataManager::Instance().myPersonalShopItems) {
        if (row.GetShopType() != type) {
            continue;
        }
        const std::optional<DateTime> began = start(row);
        if (!began) {
            continue;
        }
        const double left =
            std::trunc(static_cast<double>(row.duration) * 3600.0 - now.SecondsSince(*began));
        largest = largest ? std::max(*largest, left) : left;
    }
    return largest.value_or(0.0);
}

void HideOffer(UIHUDPersonalOffer* offer) {
    if (offer != nullptr) {
        offer->SetVisible(false);
        offer->Owner()->SetActive(false);
    }
}

void ShowOffer(UIHUDPersonalOffer* offer, double remain, float y, const char* timerName) {
    if (offer == nullptr) {
        return;
    }
    offer->Owner()->SetActive(true);
    if (offer->label) {
        offer->label->Owner()->SetActive(true);
    }
    offer->SetVisible(true);
    offer->SetRemainSecond(remain);
    offer->Owner()->GetTransform().localPosition = {kOfferX, y};
    // The tick belongs to the time manager and can outlive the button, so it holds a weak
    // reference and takes itself off the list once the button is gone.
    engine::Ref<UIHUDPersonalOffer> weak(offer);
    const std::string name = timerName;
    TimeManager::Instance().AddTickEvent(name, [weak, name]() {
        UIHUDPersonalOffer* live = weak.Get();
        if (live == nullptr) {
            TimeManager::Instance().RemoveTickEvent(name);
            return;
        }
        // A false answer ends the countdown: the tick is removed first, then the button is hidden
        // until a refresh shows it again.
        if (!live->UpdateTimer()) {
            TimeManager::Instance().RemoveTickEvent(name);
            HideOffer(live);
        }
    });
}

}  // namespace

bool UIHUD::CheckPersonalShop(ePersonalShopType type) {
    if (type != ePersonalShopType::Newbie && type != ePersonalShopType::Common) {
        return false;
    }
    auto& live = DataManager::Instance().myPersonalShopItems;
    // Only this kind's rows are dropped. The other kind's stay, so checking newbie and then common
    // leaves the live rows of both in the shared list.
    std::erase_if(live, [type](const OfferRow& row) { return row.GetShopType() == type; });
    const DateTime now = DeviceUtcNow();
    const DateTime joined = DataManager::Instance().m_cMyInfo->join_time;
    for (const auto& [id, row] : TableManager::Instance().personalShopClientDIc) {
        if (row.GetShopType() != type) {
            continue;
        }
        // Newbie rows all start at the join time; each common row starts at its own level-up
        // moment, and without one it is left out.
        std::optional<DateTime> began =
            type == ePersonalShopType::Newbie ? std::optional<DateTime>(joined) : LevelUpMoment(row);
        // The end is exclusive: with a duration of 72, a row 71.5 hours old is live and one
        // exactly 72 hours old is not.
        if (began && HoursBetween(*began, now) < static_cast<double>(row.duration)) {
            AppendUnlessPresent(live, row);
        }
    }
    // Bought rows stay in the list and are passed over only for the answer, so one bought and one
    // unbought row still give true.
    return std::any_of(live.begin(), live.end(), [type](const OfferRow& row) {
        return row.GetShopType() == type && !IsBought(row);
    });
}

void UIHUD::RefreshPersonalShop() {
    // Both buttons go down before the checks, so a kind that is no longer live needs no branch of
    // its own below.
    HideOffer(personalOfferForNewbbie.Get());
    HideOffer(personalOffer.Get());
    const bool newbie = CheckPersonalShop(ePersonalShopType::Newbie);
    const bool common = CheckPersonalShop(ePersonalShopType::Common);
    const auto& live = DataManager::Instance().myPersonalShopItems;
    const auto holds = [&live](ePersonalShopType type) {
        return std::any_of(live.begin(), live.end(),
                           [type](const OfferRow& row) { return row.GetShopType() == type; });
    };
    if (newbie && holds(ePersonalShopType::Newbie)) {
        const DateTime joined = DataManager::Instance().m_cMyInfo->join_time;
        // With one start for all newbie rows, the row with the longest duration sets the
        // countdown.
        const double remain = LargestRemainder(
            ePersonalShopType::Newbie, [joined](const OfferRow&) { return std::optional(joined); });
        ShowOffer(personalOfferForNewbbie.Get(), remain, kFirstOfferY, kNewbieTimer);
    }
    if (common && holds(ePersonalShopType::Common)) {
        const double remain = LargestRemainder(ePersonalShopType::Common, LevelUpMoment);
        ShowOffer(personalOffer.Get(), remain, newbie ? kSecondOfferY : kFirstOfferY,
                  kCommonTimer);
    }
}
