#pragma once
// The one road by which analytics events reach the platform's analytics-event client
// (engine::Platform::Analytics()): LogCustomEvent takes an event name and (name, value) pairs
// whose values are of any kind, sends what the client can take and writes one debug line.
//
// Readiness: nothing is sent while PlatformManager's firebaseApp is empty (before the platform
// services' start-up check has passed, and for the whole run when it failed); the event is lost,
// with an error line, and there is no queue or retry.
//
// Static operations only; main thread; each call is synchronous and keeps nothing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>

#include "core/Pair.h"
#include "engine/platform/analytics_client.h"

class AnalyticsTool {
public:
    // A parameter's value as the event builders hand it over, keeping its run-time kind: null,
    // text, a 64- or 32-bit signed integer, a double or a single, or a kind the client cannot take
    // (a boolean, an enumeration member, an 8- or 16-bit or unsigned integer, a long double, an
    // array of texts), which is kept only for the log line. A nullable value with a value arrives
    // as its underlying kind, one without a value as null.
    class Object {
    public:
        Object() = default;
        Object(std::nullptr_t) {}                              // NOLINT: written inline
        Object(std::string text) : value_(std::move(text)) {}  // NOLINT
        Object(const char* text);                              // NOLINT; a null pointer: null
        Object(std::vector<std::string> texts);                // NOLINT
        // Key and value pairs: never sent, logged as a JSON object.
        Object(const std::vector<Pair<std::string, Object>>& pairs);  // NOLINT
        template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T> Object(T value)
            : value_(Kind(value)) {}  // NOLINT
        template <class T>
        Object(const std::optional<T>& value) {  // NOLINT
            if (value) {
                *this = Object(*value);
            }
        }

        bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
        // What the client receives: a text, a whole number (32-bit widened) or a real (a single
        // widened, so 0.1f arrives as the double nearest that single); none for the other kinds.
        std::optional<engine::AnalyticsValue> Sendable() const;
        // Appends the value as the log line writes it: texts as JSON strings, numbers as JSON
        // numbers (reals in their shortest form that reads back the same, whole ones with ".0"),
        // booleans as true or false, enumeration members as their numbers, arrays as JSON arrays.
        void AppendJson(std::string& out) const;
        // The value's plain text form: a text as it stands, null as the empty text, anything
        // else as its log form.
        std::string Text() const;

    private:
        // A kind the client cannot take, in its log form.
        struct Unsent {
            boost::json::value json;
        };
        using Value = std::variant<std::monostate, std::string, std::int64_t, std::int32_t, double,
                                   float, Unsent>;

        template <class T>
        static Value Kind(T value) {
            if constexpr (std::is_enum_v<T>) {
                using Number = std::underlying_type_t<T>;
                if constexpr (std::is_signed_v<Number>) {
                    return Unsent{boost::json::value(static_cast<std::int64_t>(value))};
                } else {
                    return Unsent{boost::json::value(static_cast<std::uint64_t>(value))};
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                return Unsent{boost::json::value(value)};
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return value;
            } else if constexpr (std::is_floating_point_v<T>) {
                return Unsent{boost::json::value(static_cast<double>(value))};
            } else if constexpr (std::is_signed_v<T> && sizeof(T) == 8) {
                return static_cast<std::int64_t>(value);
            } else if constexpr (std::is_signed_v<T> && sizeof(T) == 4) {
                return static_cast<std::int32_t>(value);
            } else if constexpr (std::is_signed_v<T>) {
                return Unsent{boost::json::value(static_cast<std::int64_t>(value))};
            } else {
                return Unsent{boost::json::value(static_cast<std::uint64_t>(value))};
            }
        }

        Value value_;
    };

    using Parameter = Pair<std::string, Object>;

    AnalyticsTool() = delete;

    // Sends at most one event, `eventName` unchanged, with the parameters the client can take in
    // array order (a repeated name is sent each time). Left out: pairs whose value is null, and
    // values of a kind the client cannot take. No sendable parameter at all: no event and no line.
    // Otherwise the debug line "[FBLog] AnalyticsTool::LogCustomEvent() - name = " followed by the
    // event name and, without a separator, a compact JSON object of every non-null pair in order,
    // the first value of a repeated name only. Not ready (see above): one error line, nothing else.
    static void LogCustomEvent(const std::string& eventName,
                               const std::vector<Parameter>& parameters);

    // After a new account: the user property "sign_up_method" becomes `signUpPlatform` ("google",
    // "facebook", "apple" or "guest") and the analytics user id `userID`. Not ready: nothing, and
    // no line.
    static void SignUp(const std::string& signUpPlatform, const std::string& userID);

    // A step of the login funnel (1 to 4), sent straight to the client without parameters.
    static void LoginFlow(int step);
    // A tutorial of the first runner finished: "funnel_<id + 4>_tutorial<id>", both at least two
    // digits, sent straight to the client without parameters.
    static void TutorialComplete(int tutorialID);

    // The player opened a wear's outside link: "wear_link" with "wearid", then one event per tag
    // type of the wear, "wear_link_tag_" + the tag type id, without parameters.
    static void WearLink(int wearID);

    // Copies of wears taken apart: "wear_decomposition" with one parameter "star<grade>" holding
    // the count; the batch form sends one such event per grade with a count above 0, in grade
    // order.
    static void WearDisassemble(int grade, int count);
    static void WearBatchDisassemble(const std::map<int, int>& countByGrade);

    // The player opened a brand's outside page: "collection_<kind>" with "brand_id".
    enum class eBrandLinkType { homepage = 0, instagram = 1, facebook = 2 };
    static void BrandLink(int brandId, eBrandLinkType type);

    // A change of a currency: "goods_use" (isUse) or "goods_get" with one parameter named after
    // the currency of the reward type (free_sapphire, coin, princess_coin, inapp_sapphire,
    // honor_coin, upcycle_coin) holding `count`; another type sends the parameter unnamed.
    static void Goods(bool isUse, int rewardType, int count);

    // ---- shops ----
    // A purchase of the item shop in page state `shopState` (UIShop::eState 1 to 6): the
    // state's event ("shop_buy", "mileage_shop_buy", "workshop_shop_buy", "princess_shop_buy",
    // "honor_shop_buy", "brand_shop_buy") with "buy_id"; the count is not sent. Any other state
    // sends nothing.
    static void ShopBuyItem(int shopState, int itemID, int cnt);
    // A lucky-shop draw answered: "luckyshop_free" for a free pick, else "luckyshop_cash", with
    // "product_id"; the count is not sent.
    static void LuckyShopBuy(bool isFreePick, int productID, int pickCnt);

    // ---- fashion academy ----
    // "fashionacademy_play" and "fashionacademy_recharge", without parameters.
    // "craft_" and the kind (design 0, reform 1, upcycle 2, workshop 3, soul 4) with "wearid".
    static void CraftItem(int craftType, int wearId, int count);
    static void FashionAcademyPlay();
    static void FashionAcademyRecharge();

    // ---- missions ----
    // Periodic mission rewards taken: one "daily_mission" with "mission_id" per id, in order.
    static void DailyMission(const std::vector<int>& missionID);

    // ---- contests ----
    // A story or event-story contest set up: "stage_clear" (isClear) or "stage_fail" with
    // "stage_id".
    static void Stage(bool isClear, int stageID);

    // ---- fashion week ----
    // "fashionweek_regi" after an entry and "fashionweek_vote" after a vote, without parameters.
    static void FashionWeekRegi();
    static void FashionWeekVote();

    // ---- VIP ----
    // One VIP level reached: "level_vip" with "level_vip" = the level. Callers send one per
    // level gained.
    static void VipLevelUp(int level);

    // ---- events ----
    // The all-lines bingo reward was answered: "bingo_all" without parameters. Not ready: nothing.
    static void BingoAllCompleteReward();
    // A bingo pick answered: "bingo" with "bingo_detail_id" = the board's event id.
    static void Bingo(int eventId);
    // The lucky colour's result answered: "luckycolor".
    static void LuckyColor();

    // ---- the account, the workshop, the diary and the in-app shop ----
    // One account level reached: "level_account" with "level"; callers send one per level gained.
    static void LevelUp(int level);
    // A workshop slot completed: "craft_workshop_success" (the wear was made) or
    // "craft_workshop_fail", with "wearid".
    static void WorkShopComplete(bool isSuccess, int wear_id);
    // "fashionacademy_rescan", without parameters.
    static void FashionAcademyRescan();
    // A diary entry created or liked: "diary_create" / "diary_like" with "page" = 1 for a page
    // entry, "style" = 1 for a style entry.
    static void DiaryCreate(bool isPage);
    static void DiaryLike(bool isPage);
    // A real-money product touched ("iap_aos_touch") or granted ("iap_aos"), with
    // "product_map_id".
    static void IapTouch(int productID);
    static void IapBuy(int productID);

private:
    // The direct events go straight to the client, without conversion or debug line; nothing
    // at all while the analytics service is not ready.
    static void SendDirect(const std::string& name);
    static void SendDirect(const std::string& name, const std::string& parameter, int value);
};
