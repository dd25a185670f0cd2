/*
 * Fills the player's account record from the server's JSON and applies later changes to hearts and
 * currencies. Init reads every key through UserReader into a copy and replaces the live record
 * only when all of them were read, then starts the server clock and works out the heart refill
 * time from it. After that, the Set...Added functions apply differences and the other setters
 * store totals, most of them announcing the change through GoodsChanged or the top bar's signal.
 * The sapphire total is derived from the in-app and free parts, so whatever changes a part must
 * have the total computed again.
 */
#include "player/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/ServerLink.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "PlayerData";

// A total that an answer's amount would carry past what it can hold stays at its bound: the
// amounts come from the server's answers, and a wrapped sum would show a negative purse.
void AddHeld(int& total, int amount) {
    // Summed in 64 bits so the addition itself cannot overflow before the clamp: 2147483600 + 100
    // gives 2147483700, which is stored as 2147483647.
    const long long sum = static_cast<long long>(total) + amount;
    total = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The goods events' reward types (eRewardType values).
constexpr int kFreeSapphire = 1;
constexpr int kCoin = 2;
constexpr int kPrincessCoin = 4;
constexpr int kInappSapphire = 5;
constexpr int kHonorCoin = 12;
constexpr int kUpcycleCoin = 13;

// Reads the keys of one "user" object into a record. The first key that is missing or malformed
// stops the reading: `failedKey` names it and every later read does nothing.
class UserReader {
public:
    // Keeps a reference, so the parsed JSON must outlive the reader.
    explicit UserReader(const boost::json::object& user) : user_(user) {}

    // The failed key doubles as the failure flag; code that reports a failure from outside must
    // set failedKey, not just the message.
    bool Failed() const { return !failedKey.empty(); }
    std::string failedKey;
    std::string failure;

    // Lenient: "" gives 0, other non-integers 0 with IntConvert's error line.
    void Int(std::string_view key, int& field) {
        // Only the value is treated leniently: a key that is absent still fails the whole record
        // through Find.
        if (const boost::json::value* value = Find(key)) {
            field = Utils::IntConvert(JsonScalarText(*value));
        }
    }
    // Strict: a JSON integer in range or the text of one.
    void StrictInt(std::string_view key, int& field) {
        if (const boost::json::value* value = Find(key)) {
            std::int64_t number = 0;
            // The number is read in 64 bits and then range-checked, so 3000000000 fails the record
            // instead of being narrowed to a negative int.
            if (!StrictNumber(*value, number) || number < INT32_MIN || number > INT32_MAX) {
                Fail(key, "is no integer");
                return;
            }
            field = static_cast<int>(number);
        }
    }
    void StrictU64(std::string_view key, std::uint64_t& field) {
        if (const boost::json::value* value = Find(key)) {
            // Boost.JSON stores a parsed integer as int64 when it fits and as uint64 only above
            // that, so both kinds must be accepted to cover the full range.
            if (value->is_uint64()) {
                field = value->get_uint64();
                return;
            }
            if (value->is_int64() && value->get_int64() >= 0) {
                field = static_cast<std::uint64_t>(value->get_int64());
                return;
            }
            // Numbers sent as text are accepted too; a negative one is refused because from_chars
            // takes no minus sign for an unsigned type.
            std::uint64_t number = 0;
            const boost::json::string* text = value->if_string();
            if (text == nullptr || !Parse(std::string_view(*text), number)) {
                Fail(key, "is no unsigned integer");
                return;
            }
            field = number;
        }
    }
    // The text as sent; null reads as the empty text.
    void Text(std::string_view key, std::string& field) {
        if (const boost::json::value* value = Find(key)) {
            field = JsonScalarText(*value).value_or(std::string());
        }
    }
    // Exactly "yyyy-MM-dd HH:mm:ss"; the empty text leaves the field as it is.
    void Date(std::string_view key, DateTime& field) {
        if (const boost::json::value* value = Find(key)) {
            const std::string text = JsonScalarText(*value).value_or(std::string());
            // In Init the target is a copy of the current record, so an empty date keeps the value
            // held before.
            if (text.empty()) {
                return;
            }
            const std::optional<DateTime> parsed = DateTime::ParseExact(text);
            if (!parsed) {
                Fail(key, "is no date-time");
                return;
            }
            field = *parsed;
        }
    }

private:
    // Every read goes through here, which is what makes the first failure stick: once one is
    // recorded, later reads get null and can neither change a field nor replace the message.
    const boost::json::value* Find(std::string_view key) {
        if (Failed()) {
            return nullptr;
        }
        const boost::json::value* value = user_.if_contains(key);
        if (value == nullptr) {
            Fail(key, "is missing");
        }
        return value;
    }
    void Fail(std::string_view key, std::string_view why) {
        failedKey = std::string(key);
        failure = "\"" + failedKey + "\" " + std::string(why);
    }
    template <class T>
    static bool Parse(std::string_view text, T& out) {
        // from_chars does not accept a leading plus sign, so it is dropped first: "+12" reads as
        // 12.
        if (!text.empty() && text.front() == '+') {
            text.remove_prefix(1);
        }
        // The whole text must be consumed: "12a" stops at the letter and is refused, and so is the
        // empty text.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    }
    static bool StrictNumber(const boost::json::value& value, std::int64_t& out) {
        if (value.is_int64()) {
            out = value.get_int64();
            return true;
        }
        if (const boost::json::string* text = value.if_string()) {
            return Parse(std::string_view(*text), out);
        }
        return false;
    }

    const boost::json::object& user_;
};

void RefreshTopBar() {
    DataManager::userInfoChanged.Emit();
}

// False also when there is no current scene.
bool InMainLobby() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == eSceneType::MainLobby;
}

// Looked up on each call, so a changed VIP level takes effect at once. Null when the table has no
// row for the level; callers must check.
const TableManager::VIPLevelData* VipRow() {
    const auto& rows = TableManager::Instance().vipLevelDataDic;
    const auto row = rows.find(DataManager::Instance().serverVipData.level);
    return row != rows.end() ? &row->second : nullptr;
}

}  // namespace

// The VIP row's allowance less the refills already used: 5 allowed and 2 used leaves 3. Without a
// row for the level no refill is offered.
int PlayerData::RemainHeartChargeCount() const {
    const TableManager::VIPLevelData* row = VipRow();
    return row != nullptr ? row->heart_recharge_cnt - heart_refill_cnt : 0;
}

int PlayerData::RemainCoinChargeCount() const {
    const TableManager::VIPLevelData* row = VipRow();
    return row != nullptr ? row->coin_recharge_cnt - coin_refill_cnt : 0;
}

namespace {

// Reads the first part of the record; Init reads the login time between this and
// ReadProgressFields. The fields do not depend on each other, so the order only decides which key
// the error line names when several are bad. A key added here becomes mandatory: a record without
// it is refused.
void ReadAccountFields(UserReader& read, PlayerData& next) {
    read.Text("user_id", next.user_id);
    read.Int("heart", next.heart);
    read.Int("heart_remain_time", next.heart_remain_time);
    read.Text("push_allowed_yn", next.push_allowed_yn);
    read.Text("night_push_allowed_yn", next.night_push_allowed_yn);
    read.Int("internal_id", next.internal_id);
    read.Date("last_logout_time", next.last_logout_time);
    read.Date("left_time", next.left_time);
    read.Int("evaluate_coin", next.evaluate_coin);
    // The only key in this function whose name differs from its field's.
    read.Text("intro", next.introduction);
    read.Text("country_code", next.country_code);
    read.Text("initial_nick_set_yn", next.initial_nick_set_yn);
    read.Date("join_time", next.join_time);
    read.Int("heart_refill_cnt", next.heart_refill_cnt);
    read.Text("facebook_sync_yn", next.facebook_sync_yn);
    read.Int("coin_refill_cnt", next.coin_refill_cnt);
    read.Text("google_id", next.google_id);
    read.Text("account_state", next.account_state);
    read.Int("current_exp", next.current_exp);
    read.Int("inapp_sapphire", next.inapp_sapphire);
    read.Int("princess_coin", next.princess_coin);
    read.Date("ban_expire", next.ban_expire);
    read.Text("facebook_id", next.facebook_id);
    // The strict reads refuse the account on a bad number, where Int would quietly store 0.
    read.StrictInt("current_attd_id", next.current_attd_id);
    read.Text("attd_check_yn", next.attd_check_yn);
    read.Int("free_sapphire", next.free_sapphire);
    read.Int("user_set_cnt", next.user_set_cnt);
    read.Int("last_stage_difficulty", next.last_stage_difficulty);
    read.Text("journey_difficulty_open_yn", next.journey_difficulty_open_yn);
}

// The second part of the record, under the same rules as ReadAccountFields. If anything failed
// earlier, all of these reads do nothing.
void ReadProgressFields(UserReader& read, PlayerData& next) {
    read.Int("coin", next.coin);
    read.Text("nickname", next.nickname);
    read.Text("device_id", next.device_id);
    read.Text("style_load_yn", next.style_load_yn);
    read.Text("friend_style_load_yn", next.friend_style_load_yn);
    read.Int("level", next.level);
    read.Int("total_exp", next.total_exp);
    read.Text("google_sync_yn", next.google_sync_yn);
    read.Int("attendance_cnt", next.attendance_cnt);
    read.Int("sapphire", next.sapphire);
    read.Text("os_type", next.os_type);
    read.Int("target_exp", next.target_exp);
    read.Text("event_journey_open_yn", next.event_journey_open_yn);
    read.Text("tutorial_complete_yn", next.tutorial_complete_yn);
    read.Int("inprogress_tutorial", next.inprogress_tutorial);
    read.Int("stage_free_recharge_cnt", next.stage_free_recharge_cnt);
    read.Int("sub_stage_free_recharge_cnt", next.sub_stage_free_recharge_cnt);
    read.StrictInt("friend_heart_collect", next.friend_heart_collect);
    read.StrictInt("total_play_time", next.total_play_time);
    read.Text("apple_sync_yn", next.apple_sync_yn);
    read.Text("apple_id", next.apple_id);
    read.StrictInt("upcycle_coin", next.upcycle_coin);
    read.StrictInt("honor_coin", next.honor_coin);
    read.StrictInt("card_slot_step", next.card_slot_step);
    // Read as an unsigned 64-bit value, since an int could not hold its full range.
    read.StrictU64("deployed_skill_card", next.deployed_skill_card);
    read.Text("profile_country_code", next.profile_country_code);
    read.Text("season_pass_purchased_yn", next.season_pass_purchased_yn);
    read.StrictInt("season_collect_sapphire", next.season_collect_sapphire);
    read.StrictInt("sapphire_reward_season", next.sapphire_reward_season);
    read.Text("comeback_user_yn", next.comeback_user_yn);
    read.StrictInt("using_album", next.using_album);
    read.StrictInt("using_entitle_id", next.using_entitle_id);
    read.StrictInt("using_name_tag", next.using_name_tag);
    read.StrictInt("daily_chat_cnt", next.daily_chat_cnt);
}

}  // namespace

// Returns false and leaves this record, the clock and the log setting untouched when the text is
// no JSON object or any key fails. The error-code form of parse is used so that malformed text is
// reported here instead of thrown.
bool PlayerData::Init(const std::string& text) {
    engine::Log::Debug(kTag, "UserData Init");
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    if (error || !json.is_object()) {
        engine::Log::Error(kTag, "UserData Init : the user record is no JSON object");
        return false;
    }
    // Starting from a copy keeps the fields the record does not carry, and those whose date was
    // sent empty.
    PlayerData next = *this;
    UserReader read(json.as_object());
    ReadAccountFields(read, next);
    // Read like the others; it starts the clock only once the whole record is in.
    std::string loginText;
    read.Text("last_login_time", loginText);
    std::optional<DateTime> login;
    // Skipped after an earlier failure, so that the error line keeps naming the first bad key.
    if (!loginText.empty() && !read.Failed()) {
        login = DateTime::ParseExact(loginText);
        if (!login) {
            // Set by hand because the date is parsed outside the reader; from here on the reader
            // counts as failed, and ReadProgressFields reads nothing.
            read.failedKey = "last_login_time";
            read.failure = "\"last_login_time\" is no date-time";
        }
    }
    ReadProgressFields(read, next);
    if (read.Failed()) {
        // A half-read record would mix two accounts; the old one stays whole.
        engine::Log::Error(kTag, "UserData Init : " + read.failure + "; the account is not read");
        return false;
    }

    *this = std::move(next);
    TimeManager& clock = TimeManager::Instance();
    // An empty login time is accepted: the clock is not started again and last_login_time keeps
    // its previous value.
    if (login) {
        last_login_time = *login;
        clock.StartTimer(last_login_time);
        clock.SetLoginTime();
    }
    engine::Log::Debug(kTag, "loginTime : " + last_login_time.ToString());
    engine::Log::Debug(kTag, "heart_remain_time start = " + std::to_string(heart_remain_time));
    // Must follow the clock start above, as it counts from the present server time: at 12:00:00
    // with 300 seconds remaining, the refill falls at 12:05:00.
    heart_refill_time = clock.presentServerTime().AddSeconds(heart_remain_time);

    // On the live server logging follows the account: it is on only for state "W". On other
    // servers the setting is left as it is. This comes last, so the lines above are still written
    // under the previous setting.
    if (ServerLink::Get().IsLiveServer()) {
        engine::Log::SetEnabled(account_state == "W");
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Hearts

void PlayerData::SetHeart(int total) {
    heart = total;
    DataManager::Instance().MaxHeartCountUpdate();
    SetHeartRemainTimer();
    if (InMainLobby()) {
        RefreshTopBar();
    }
}

void PlayerData::SetHeartAdded(int amount) {
    AddHeld(heart, amount);
    GameManager& game = GameManager::Instance();
    // Runs before maxHeartCount is read below, so the comparison uses the limit as it stands after
    // the update.
    DataManager::Instance().MaxHeartCountUpdate();
    SetHeartRemainTimer();
    if (heart < game.maxHeartCount) {
        // Time until full is the rest of the running heart plus a whole interval for each further
        // one. With 2 of 5 hearts, 100 seconds left and 600 per heart: 100 + 600 * (5 - 2 - 1) =
        // 1300.
        const int seconds =
            heart_remain_time + game.heartRemainTime * (game.maxHeartCount - heart - 1);
        HeartsFullIn().Emit(static_cast<float>(seconds));
    } else {
        // At or above the limit nothing is left to wait for, which listeners see as an empty
        // value.
        HeartsFullIn().Emit(std::nullopt);
    }
    if (InMainLobby()) {
        RefreshTopBar();
    }
}

// Ticks once at once, so the countdown does not wait for the timer's first tick, then registers
// the repeating tick under the heart timer's key. The callback captures nothing and finds
// DataManager when it runs, so it does not depend on this object.
void PlayerData::SetHeartRemainTimer() {
    GameManager& game = GameManager::Instance();
    DataManager::Instance().HeartRemainTimeTick();
    TimeManager::Instance().AddTickEvent(game.heartRemainTimerKey,
                                         [] { DataManager::Instance().HeartRemainTimeTick(); });
}

// ---------------------------------------------------------------------------------------------
// Currencies

void PlayerData::SetCoin(int total) {
    // Listeners hear only of a real change, as a signed difference: going from 100 to 70 emits
    // (true, kCoin, -30). The event goes out before the field is stored.
    if (total != coin) {
        const int difference = total - coin;
        GoodsChanged().Emit(difference < 0, kCoin, difference);
    }
    coin = total;
    RefreshTopBar();
}

void PlayerData::SetPrincessCoin(int total) {
    if (total != princess_coin) {
        const int difference = total - princess_coin;
        GoodsChanged().Emit(difference < 0, kPrincessCoin, difference);
    }
    princess_coin = total;
    RefreshTopBar();
}

// Stores the total and refreshes the top bar without a goods event; the same holds for
// SetHonorCoin. Only their Added forms emit one.
void PlayerData::SetUpcycleCoin(int total) {
    upcycle_coin = total;
    RefreshTopBar();
}

void PlayerData::SetHonorCoin(int total) {
    honor_coin = total;
    RefreshTopBar();
}

// Replaces both parts and derives the total from them, with no goods event. The sum is held at the
// int bound like any other.
void PlayerData::SetSapphire(int inapp, int free) {
    inapp_sapphire = inapp;
    free_sapphire = free;
    sapphire = inapp_sapphire;
    AddHeld(sapphire, free_sapphire);
    RefreshTopBar();
}

// Takes a gain or, when negative, a spending. The event carries the amount asked for, even where
// AddHeld stops the stored total at its bound. The other coin types' Added functions work the same
// way.
void PlayerData::SetCoinAdded(int amount) {
    engine::Log::Debug(kTag, "SetCoinAdded" + std::to_string(amount));
    if (amount != 0) {
        GoodsChanged().Emit(amount < 0, kCoin, amount);
    }
    AddHeld(coin, amount);
    RefreshTopBar();
}

void PlayerData::SetPrincessCoinAdded(int amount) {
    if (amount != 0) {
        GoodsChanged().Emit(amount < 0, kPrincessCoin, amount);
    }
    AddHeld(princess_coin, amount);
    RefreshTopBar();
}

void PlayerData::SetUpcycleCoinAdded(int amount) {
    if (amount != 0) {
        GoodsChanged().Emit(amount < 0, kUpcycleCoin, amount);
    }
    AddHeld(upcycle_coin, amount);
    RefreshTopBar();
}

void PlayerData::SetHonorCoinAdded(int amount) {
    if (amount != 0) {
        GoodsChanged().Emit(amount < 0, kHonorCoin, amount);
    }
    AddHeld(honor_coin, amount);
    RefreshTopBar();
}

// Takes gains only: a negative amount is logged and ignored, because spending has to go through
// UseSapphire, which chooses the part that pays.
void PlayerData::SetFreeSapphireAdded(int amount) {
    if (amount < 0) {
        engine::Log::Error(kTag, "use UseSapphire funtion");
        return;
    }
    if (amount != 0) {
        GoodsChanged().Emit(false, kFreeSapphire, amount);
    }
    AddHeld(free_sapphire, amount);
    // Computed afresh from the two parts instead of adding the amount, so the total cannot drift
    // from them.
    sapphire = inapp_sapphire;
    AddHeld(sapphire, free_sapphire);
    RefreshTopBar();
}

// The in-app counterpart of SetFreeSapphireAdded, with the same refusal of negative amounts.
void PlayerData::SetInAppSapphireAdded(int amount) {
    if (amount < 0) {
        engine::Log::Error(kTag, "use UseSapphire funtion");
        return;
    }
    if (amount != 0) {
        GoodsChanged().Emit(false, kInappSapphire, amount);
    }
    AddHeld(inapp_sapphire, amount);
    sapphire = inapp_sapphire;
    AddHeld(sapphire, free_sapphire);
    RefreshTopBar();
}

// One part pays the whole price, the free one first; a price is never split. With 30 free and 100
// in-app, a price of 50 leaves 30 and 50. With 30 and 40 it is refused, although the sum is 70.
// False means nothing was taken.
bool PlayerData::UseSapphire(int price) {
    engine::Log::Debug(kTag, "UseSapphire " + std::to_string(price));
    bool paid = true;
    if (free_sapphire >= price) {
        UseFreeSapphire(price);
    } else if (inapp_sapphire >= price) {
        UseInappSapphire(price);
    } else {
        engine::Log::Error(kTag, "잘못된 사용");
        paid = false;
    }
    // The two Use functions change only their own part, so the total is brought back in step here.
    sapphire = inapp_sapphire;
    AddHeld(sapphire, free_sapphire);
    return paid;
}

// Does not check the balance; UseSapphire has done so before calling. A price of 0 ends here
// without an event.
void PlayerData::UseFreeSapphire(int amount) {
    if (amount <= 0) {
        return;
    }
    // Spent sapphires are announced as a positive amount with the first argument true, unlike the
    // coins, whose amount is negative when spent.
    GoodsChanged().Emit(true, kFreeSapphire, amount);
    free_sapphire -= amount;
    RefreshTopBar();
}

void PlayerData::UseInappSapphire(int amount) {
    if (amount <= 0) {
        return;
    }
    GoodsChanged().Emit(true, kInappSapphire, amount);
    inapp_sapphire -= amount;
    RefreshTopBar();
}

// Marks a platform as linked in the same "Y" fields that Init reads, so the record agrees with the
// link before the next login. Other platforms change nothing, and no mark is cleared here.
void PlayerData::AddConnectedPlatform(EPlatform platform) {
    switch (platform) {
        case EPlatform::Facebook:
            facebook_sync_yn = "Y";
            break;
        case EPlatform::Apple:
            apple_sync_yn = "Y";
            break;
        case EPlatform::Google:
            google_sync_yn = "Y";
            break;
        default:
            break;
    }
}

// Arguments are whether it was spent, the reward type and the amount. Listeners should take the
// direction from the first, as the sign of the amount differs between coins and sapphires. A
// function-local static is created on first use and shared by all records, so Init replacing the
// record leaves the listeners connected.
engine::Signal<bool, int, int>& PlayerData::GoodsChanged() {
    static engine::Signal<bool, int, int> goods{"goodsChanged"};
    return goods;
}

// Carries the seconds until the hearts are full, or no value when they already are. One signal for
// the whole program, like GoodsChanged.
engine::Signal<std::optional<float>>& PlayerData::HeartsFullIn() {
    static engine::Signal<std::optional<float>> hearts{"heartsFullIn"};
    return hearts;
}
