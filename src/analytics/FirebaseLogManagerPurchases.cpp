// The analytics events of bought products and passes: the purchase itself, the pass it gave, the
// pass levels and the accumulated-charge event's rewards.

#include <exception>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "core/eRewardType.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/RewardInfo.h"

namespace {

// Sends the analytics events for in-app purchases, pass levels and charge-event rewards through
// myStashEvent. A purchase needs both a product name, taken from its language key or a pass's
// fallback key, and a currency that the code table knows; without either it is logged and dropped.
// The pass handlers choose their texts by page number or by the isPrimium flag. Rewards of the
// charge event go on to the general reward dispatch. The player's id is read from NetworkManager
// again for each event, by reference, so events carry the id that is current when they are sent.
const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// Compared with productType only when a purchase arrives without a name_language_id.
constexpr int kSeasonPassProductType = 4;
constexpr int kSeasonPassPage = 38;
constexpr int kBrandAmbassadorPage = 53;

// The codes by value: alphabetical, from 0 without a gap.
constexpr const char* kCurrencyCodes[] = {
    "AED",
    "AFN",
    "ALL",
    "AMD",
    "ANG",
    "AOA",
    "ARS",
    "AUD",
    "AWG",
    "AZN",
    "BAM",
    "BBD",
    "BDT",
    "BGN",
    "BHD",
    "BIF",
    "BMD",
    "BND",
    "BOB",
    "BOV",
    "BRL",
    "BSD",
    "BTN",
    "BWP",
    "BYN",
    "BZD",
    "CAD",
    "CDF",
    "CHE",
    "CHF",
    "CHW",
    "CLF",
    "CLP",
    "CNY",
    "COP",
    "COU",
    "CRC",
    "CUC",
    "CUP",
    "CVE",
    "CZK",
    "DJF",
    "DKK",
    "DOP",
    "DZD",
    "EGP",
    "ERN",
    "ETB",
    "EUR",
    "FJD",
    "FKP",
    "GBP",
    "GEL",
    "GHS",
    "GIP",
    "GMD",
    "GNF",
    "GTQ",
    "GYD",
    "HKD",
    "HNL",
    "HRK",
    "HTG",
    "HUF",
    "IDR",
    "ILS",
    "INR",
    "IQD",
    "IRR",
    "ISK",
    "JMD",
    "JOD",
    "JPY",
    "KES",
    "KGS",
    "KHR",
    "KMF",
    "KPW",
    "KRW",
    "KWD",
    "KYD",
    "KZT",
    "LAK",
    "LBP",
    "LKR",
    "LRD",
    "LSL",
    "LYD",
    "MAD",
    "MDL",
    "MGA",
    "MKD",
    "MMK",
    "MNT",
    "MOP",
    "MRU",
    "MUR",
    "MVR",
    "MWK",
    "MXN",
    "MXV",
    "MYR",
    "MZN",
    "NAD",
    "NGN",
    "NIO",
    "NOK",
    "NPR",
    "NZD",
    "OMR",
    "PAB",
    "PEN",
    "PGK",
    "PHP",
    "PKR",
    "PLN",
    "PYG",
    "QAR",
    "RON",
    "RSD",
    "RUB",
    "RWF",
    "SAR",
    "SBD",
    "SCR",
    "SDG",
    "SEK",
    "SGD",
    "SHP",
    "SLL",
    "SOS",
    "SRD",
    "SSP",
    "STN",
    "SVC",
    "SYP",
    "SZL",
    "THB",
    "TJS",
    "TMT",
    "TND",
    "TOP",
    "TRY",
    "TTD",
    "TWD",
    "TZS",
    "UAH",
    "UGX",
    "USD",
    "USN",
    "UYI",
    "UYU",
    "UYW",
    "UZS",
    "VES",
    "VND",
    "VUV",
    "WST",
    "XAF",
    "XAG",
    "XAU",
    "XBA",
    "XBB",
    "XBC",
    "XBD",
    "XCD",
    "XDR",
    "XOF",
    "XPD",
    "XPF",
    "XPT",
    "XSU",
    "XTS",
    "XUA",
    "XXX",
    "YER",
    "ZAR",
    "ZMW",
    "ZWL",
};

// The quotes make an empty value visible in the log: a missing key is printed as
// name_language_id="" instead of leaving a gap.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Searches the table in order and casts the index found to the enum, so "AED" gives 0 and "AUD"
// gives 7. Adding or removing a code in the middle shifts the value of each later one, so the
// table and currencyCode must change together. The match is exact and case-sensitive; "aud" or an
// empty string gives nullopt.
std::optional<FirebaseLogManager::currencyCode> FirebaseLogManager::TPCurrencyCodeFromName(
    const std::string& code) {
    for (size_t value = 0; value < std::size(kCurrencyCodes); ++value) {
        if (code == kCurrencyCodes[value]) {
            return static_cast<currencyCode>(value);
        }
    }
    return std::nullopt;
}

void FirebaseLogManager::OnEventIAPPurchase(const TPPurchaseInfo& purchaseInfo, int productType) {
    // The whole body is guarded so that a std::exception thrown while building or sending the
    // event is logged here and does not reach the code that reported the purchase.
    try {
        std::string key = purchaseInfo.name_language_id;
        // A product's own key wins. Only an empty one is replaced, and only for the two pass
        // product types; another type without a key is logged and sends nothing, since the event
        // would have no product name.
        if (key.empty()) {
            if (productType == TPAmbassadorProductTypeValue) {
                key = TPAmbassadorPassLanguageID;
            } else if (productType == kSeasonPassProductType) {
                key = TPJangPassLanguageID;
            } else {
                engine::Log::Error("FBLog", "FirebaseLogManager.OnEventIAPPurchase - name_language_id=" +
                                                Quoted(key) + " is invalid value!!");
                return;
            }
        }
        const std::string purchasable = TPGetString(key);
        const std::optional<currencyCode> code = TPCurrencyCodeFromName(purchaseInfo.currencyCode);
        // An unknown currency stops the event before it is sent, so *code below is read only when
        // it holds a value.
        if (!code) {
            engine::Log::Error("FBLog", "FirebaseLogManager.OnEventIAPPurchase - currencyCode=" +
                                            Quoted(purchaseInfo.currencyCode) +
                                            " is invalid value!!");
            return;
        }
        myStashEvent.InAppPurchase(PlayerId(), _DUMMY_CHARACTER_ID_, purchasable,
                                   static_cast<float>(purchaseInfo.purchase_quantity),
                                   purchaseInfo.purchase_unit_price,
                                   purchaseInfo.purchase_total_price, *code, false);
    } catch (const std::exception& failure) {
        engine::Log::Error("FBLog", std::string("FirebaseLogManager.OnEventIAPPurchase - ") +
                                        failure.what());
    }
}

// Reports the pass itself as gained, one unit, with the in-app purchase as its source. A page
// other than the two known ones returns before the send. The item's name is passed twice, as the
// thing gained and as the source's slug.
void FirebaseLogManager::OnEventIAPGetInfra(int uiPageType) {
    std::string item;
    std::string category;
    if (uiPageType == kBrandAmbassadorPage) {
        item = TPGetString(TPAmbassadorPassLanguageID);
        category = TPAmbassadorPass_Category_Slug;
    } else if (uiPageType == kSeasonPassPage) {
        item = TPGetString("mail_name_38");
        category = TPSeasonPass_Category_Slug;
    } else {
        return;
    }
    myStashEvent.GetInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, item, 1.0f,
                                   entity::InAppPurchase, category, item);
}

// The new level goes ahead of the category and the old one after it, so the arguments are not in
// the order of this method's parameters. The flag only picks the pass's name; the primium key is
// the one OnEventIAPGetInfra uses for the season pass.
void FirebaseLogManager::OnEventSeasonPassLevelChange(bool isPrimium, int passLevel,
                                                      int nextPassLevel) {
    myStashEvent.ChangeCustomAbility(PlayerId(), _DUMMY_CHARACTER_ID_,
                                     TPGetString(isPrimium ? "mail_name_38" : "mail_name_37"),
                                     nextPassLevel, TPSeasonPass_Category_Slug, passLevel);
}

void FirebaseLogManager::OnEventAmbassadorPassLevelChange(bool isPrimium, int passLevel,
                                                          int nextPassLevel,
                                                          const std::vector<RewardInfo>& rewardList) {
    myStashEvent.ChangeCustomAbility(PlayerId(), _DUMMY_CHARACTER_ID_,
                                     TPGetString(isPrimium ? "mail_name_53" : "mail_name_52"),
                                     nextPassLevel, TPAmbassadorPass_Category_Slug, passLevel);
    // The level change above is sent in either case; the bonus event follows only when there are
    // rewards. Only the list's emptiness is read, so one GetBonus stands for the whole list and
    // its contents are not sent.
    if (rewardList.empty()) {
        return;
    }
    const std::string format =
        isPrimium ? TPPrimiumAmbassadorPass_Slug_Format : TPAmbassadorPass_Slug_Format;
    // The bonus's slug is the chosen format filled with passLevel, not nextPassLevel.
    myStashEvent.GetBonus(PlayerId(), _DUMMY_CHARACTER_ID_,
                          Utils::CreateStringBuilderStrFormat(format, {passLevel}), false,
                          TPAmbassadorPass_Category_Slug);
}

// Passes applied as true, so currency totals are reported as they stand in the player's data,
// without adding the reward again. A null list is accepted and sends nothing. The event's slug
// serves as both category and source.
void FirebaseLogManager::OnSapphirePurchaseEventReward(const std::vector<RewardInfo>* rewards) {
    TPStash_GetRewards(rewards, entity::GetBonus, TPslug_sapphire_purchase_event,
                       TPslug_sapphire_purchase_event, true);
}
