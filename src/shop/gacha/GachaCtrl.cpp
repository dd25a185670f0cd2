/*
 * Carries a lucky-shop draw from the tap to its shown result. BuyLuckyShop lets DecideBuy stop it,
 * confirm tickets or go on to RequestLuckyShop, and SendRequestLuckyShop lets DecideSend choose a
 * free draw or a currency. The answer lands in OnRecvLuckyShop, which updates counts, items, wears
 * and totals and fills the static reward fields before PlayGachaAnimation starts. The end of the
 * cut scene leads, sometimes through a mileage popup, to PlayGachaResult. These stages are joined
 * by the static hasRealPrize, luckyShopReward and luckyShopNewWears, so they must run in this
 * order.
 */
#include "shop/gacha/GachaCtrl.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "story/CommonCutSceneScript.h"
#include "tables/TableText.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "GachaCtrl";
// A row with exactly this cnt gets the purchase-all popup as its result and skips the mileage
// popup.
constexpr int kTenDraw = 10;
// Compared with ticket_type, not with type: it decides whether an answer is read as wears or as
// items.
constexpr int kWearTicketType = 1;
constexpr int kLimitedShopType = 5;
constexpr int kTicketOnlyShopType = 3;

// Null means there is no entry for the row, which HasFreePick takes as no free pick. The pointer
// leads into freePickDataDic, so use it before anything changes that map.
const ServerGachaFreePickData* FreePickOf(int luckyShopId) {
    const auto& picks = DataManager::Instance().freePickDataDic;
    const auto found = picks.find(luckyShopId);
    return found != picks.end() ? &found->second : nullptr;
}

bool HasFreePick(int luckyShopId) {
    const ServerGachaFreePickData* pick = FreePickOf(luckyShopId);
    return pick != nullptr && pick->currentPickCount >= 1;
}

bool HoldsTickets(const TableManager::LuckyShopData& row) {
    // Both zero checks matter: with a free_pick_item_cnt of 0 the comparison would hold even for a
    // player without tickets. With a price of 3, holding 3 passes and holding 2 does not.
    return row.free_pick_item_id != 0 && row.free_pick_item_cnt != 0 &&
           DataManager::Instance().GetUserItemCount(eUserItemType::item, row.free_pick_item_id) >=
               row.free_pick_item_cnt;
}

// A whole number of a key, or of text holding one; none otherwise.
std::optional<int> Number(answer::Tree tree, std::string_view key) {
    // None is kept apart from 0, which lets the callers leave a held total alone when the answer
    // does not mention it.
    return answer::StrictInt(tree, key);
}

// The `msg` of a draw answer as an object, whether it came as one or as its text.
boost::json::value MsgOf(const boost::json::value& root) {
    // A missing msg, or text that does not parse, becomes an empty object, so the draw goes on
    // with absent keys. The result owns its tree, and OnRecvLuckyShop must keep it alive while it
    // holds pointers into it.
    const boost::json::value* msg = answer::Msg(root);
    if (msg == nullptr) {
        return boost::json::object();
    }
    if (const boost::json::string* text = msg->if_string()) {
        boost::system::error_code error;
        boost::json::value parsed = boost::json::parse(std::string_view(*text), error);
        return error ? boost::json::value(boost::json::object()) : parsed;
    }
    return *msg;
}

// The first element of a bonus result's list, or null.
const boost::json::value* FirstOf(answer::Tree tree, std::string_view key) {
    // An absent or empty list gives null; otherwise the pointer leads into the caller's tree.
    const boost::json::array* list = answer::Array(tree[key]);
    return list != nullptr && !list->empty() ? &list->front() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// State

const TableManager::LuckyShopData* GachaCtrl::Row(int luckyShopId) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto found = rows.find(luckyShopId);
    return found != rows.end() ? &found->second : nullptr;
}

void GachaCtrl::Clear() {
    luckyShopReward.clear();
    luckyShopNewWears.clear();
    selectedOneGachaData.reset();
    selectedTenGachaData.reset();
    selectedProductId = 0;
    hasRealPrize = false;
}

// A free pick goes before tickets, so while one is left this is false even when enough tickets are
// held.
bool GachaCtrl::CheckTicketBuy(int luckyShopId) {
    if (HasFreePick(luckyShopId)) {
        return false;
    }
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    if (row == nullptr) {
        // An unknown row is logged only if a free pick exists for it; otherwise the answer is a
        // silent false.
        if (FreePickOf(luckyShopId) != nullptr) {
            engine::Log::Error(kTag, "can nof found luckyshop id : " + std::to_string(luckyShopId));
        }
        return false;
    }
    return HoldsTickets(*row);
}

// Works in two steps: the duration table gives the season for the row's product_id, and that
// season is the key into the left picks of the limited type. An empty list can also mean an
// unknown row or another shop type, so a caller has to test the type before reading it as sold
// out, as DecideBuy does.
std::vector<ServerGachaLeftPickData> GachaCtrl::GetLeftPick(int luckyShopId) {
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    if (row == nullptr || row->type != kLimitedShopType) {
        return {};
    }
    const auto& left = DataManager::Instance().leftPickDataDic;
    const auto byType = left.find(kLimitedShopType);
    if (byType == left.end()) {
        engine::Log::Info(kTag, "has not left wear");
        return {};
    }
    for (const auto& duration : TableManager::Instance().shopEventDurationDataList) {
        if (duration.lucky_shop_id != row->product_id) {
            continue;
        }
        // The first duration row of the product decides. If its season is 0 or has no data the
        // list is empty, and later rows are not tried.
        const auto season = byType->second.find(duration.season);
        if (duration.season != 0 && season != byType->second.end()) {
            return season->second;
        }
        return {};
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The decision chain

GachaCtrl::eBuyStep GachaCtrl::DecideBuy(int luckyShopId) {
    // The order of the checks is the rule: the tutorial row skips stock and tickets, and a limited
    // shop's stock is tested before tickets, so that no ticket is offered for a draw that cannot
    // be filled.
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    if (row == nullptr) {
        return eBuyStep::Missing;
    }
    if (luckyShopId == TUTORIAL_ROW) {
        return eBuyStep::Tutorial;
    }
    if (row->type == kLimitedShopType) {
        const size_t left = GetLeftPick(luckyShopId).size();
        if (left == 0) {
            return eBuyStep::Exhausted;
        }
        // Stock is counted in list entries: a row with cnt 10 and 7 entries left ends here, with
        // 10 left it goes on. The clamp keeps a negative cnt from becoming a huge size_t.
        if (left < static_cast<size_t>(std::max(row->cnt, 0))) {
            return eBuyStep::Undercount;
        }
    }
    if (CheckTicketBuy(luckyShopId)) {
        return eBuyStep::TicketConfirm;
    }
    if (row->type == kTicketOnlyShopType) {
        return eBuyStep::TicketOnlyStop;
    }
    return eBuyStep::Request;
}

GachaCtrl::eSendStep GachaCtrl::DecideSend(int luckyShopId, bool choicePopupAllowed) {
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    if (row == nullptr) {
        return eSendStep::Missing;
    }
    // Tested before the currency, so a free draw meets no wealth check and no confirmation.
    if (luckyShopId == TUTORIAL_ROW || HasFreePick(luckyShopId)) {
        return eSendStep::FreeDraw;
    }
    switch (row->GetWealthType()) {
        case eWealthType::inapp_sapphire:
            return eSendStep::InappSapphire;
        case eWealthType::total_sapphire:
            // With choicePopupAllowed false the same row falls back to the total, so a draw
            // started from the choice popup does not open it again.
            return row->HasInappSapphire() && choicePopupAllowed ? eSendStep::ChoosePool
                                                                 : eSendStep::TotalSapphire;
        case eWealthType::coin:
            return eSendStep::Coin;
        default:
            return eSendStep::Nothing;
    }
}

// ---------------------------------------------------------------------------------------------
// A buy

void GachaCtrl::BuyLuckyShop(int luckyShopId) {
    engine::Log::Info(kTag, TextFormat::Format("Buy Lucky Shop : {0}", {luckyShopId}));
    UIManager& ui = UIManager::Instance();
    switch (DecideBuy(luckyShopId)) {
        case eBuyStep::Missing:
            engine::Log::Error(kTag, "can not found luckyshop id : " + std::to_string(luckyShopId));
            return;
        case eBuyStep::Tutorial:
        case eBuyStep::Request:
            RequestLuckyShop(luckyShopId);
            return;
        case eBuyStep::Exhausted:
            ui.SetToastPopup(Text("toast_exhausted"));
            return;
        case eBuyStep::Undercount:
            ui.SetToastPopup(Text("toast_undercount"));
            return;
        case eBuyStep::TicketConfirm: {
            // DecideBuy has already returned Missing for an unknown id, so Row is not null here.
            // The callback captures plain ints by value because it can run after this function has
            // returned.
            const TableManager::LuckyShopData& row = *Row(luckyShopId);
            const int ticket = row.free_pick_item_id;
            ui.SetCommonSelectPopup(
                Text("common_noti"),
                TextFormat::Format(Text("gacha_confirm_popup_msg_ticket"), {row.cnt}),
                [luckyShopId, ticket] {
                    NetworkManager::Instance().RequestPostLuckyShop(luckyShopId, ticket,
                                                                    &GachaCtrl::OnRecvLuckyShop);
                });
            return;
        }
        case eBuyStep::TicketOnlyStop:
            return;
    }
}

void GachaCtrl::RequestLuckyShop(int luckyShopId) {
    if (Row(luckyShopId) == nullptr) {
        engine::Log::Error(kTag, "can not found lucky shop id : " + std::to_string(luckyShopId));
        return;
    }
    if (luckyShopId == TUTORIAL_ROW) {
        SendRequestLuckyShop(luckyShopId);
        return;
    }
    const ServerGachaFreePickData* pick = FreePickOf(luckyShopId);
    if (pick != nullptr && pick->updateData) {
        // The free pick was raised by this client's own timer: the server's count decides.
        NetworkManager::Instance().RequestGetinfoGachaShop(
            [luckyShopId](const ParameterArray& results) {
                if (const auto* answer = UIParam::Get<boost::json::value>(results, 0)) {
                    DataManager::Instance().InitServerGachaShopData(*answer);
                }
                // The send waits for this answer and goes out even when no value came with it. If
                // the timer had raised the count to 1 but the server says 0, DecideSend finds no
                // free pick and the draw takes its priced path.
                SendRequestLuckyShop(luckyShopId);
            });
        return;
    }
    SendRequestLuckyShop(luckyShopId);
}

void GachaCtrl::SendRequestLuckyShop(int luckyShopId) {
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    UIManager& ui = UIManager::Instance();
    // The choice is allowed with no popup open, or with one that is neither the ten-draw result
    // nor the choice itself. The null test must stay first, as the other operands read through the
    // pointer.
    const bool choiceAllowed =
        ui.GetCurrentPopupInstance<UIPopup>() == nullptr ||
        (ui.GetCurrentPopupInstance<UIPopup>()->popupEnum() !=
             eUIPopup::UIPopupGachaPurchaseAllComplete &&
         ui.GetCurrentPopupInstance<UIPopup>()->popupEnum() != eUIPopup::UIPopupSapphirePurchase);
    // Shared by the free draw and the confirmations. It captures the id by value, since a popup
    // can run it after this function has returned; -1 fills the argument where a ticket draw
    // passes its item id.
    auto send = [luckyShopId] {
        NetworkManager::Instance().RequestPostLuckyShop(luckyShopId, -1,
                                                        &GachaCtrl::OnRecvLuckyShop);
    };
    const eSendStep step = DecideSend(luckyShopId, choiceAllowed);
    if (step == eSendStep::Missing || step == eSendStep::Nothing) {
        return;
    }
    if (step == eSendStep::FreeDraw) {
        send();
        return;
    }
    // DecideSend reports Missing for an unknown id, so row is not null past the return above.
    const int price = row->GetCost(false);
    switch (step) {
        case eSendStep::InappSapphire:
            // A failed wealth check ends the draw here with nothing sent; the coin case works the
            // same way.
            if (ui.CheckWealth(eWealthType::inapp_sapphire, price)) {
                ui.SetSapphireUsePopup(true, false, price, send);
            }
            break;
        case eSendStep::ChoosePool:
            // Nothing is sent from here; the popup is given only the row id.
            ui.AddPopup(eUIPopup::UIPopupSapphirePurchase, Utils::ToParameter(luckyShopId));
            break;
        case eSendStep::TotalSapphire:
            UIManager::Instance().CheckSapphireUse(price, send);
            break;
        case eSendStep::Coin:
            if (ui.CheckWealth(eWealthType::coin, price)) {
                ui.SetCommonSelectPopup(
                    Text("common_noti"),
                    TextFormat::Format(Text("gacha_confirm_popup_msg_coin"),
                                       {TextFormat::ToString(price, "N0")}),
                    send);
            }
            break;
        default:
            break;
    }
}

// Posts at once, without DecideBuy or DecideSend, so the caller must have settled stock, price and
// ticket beforehand.
void GachaCtrl::SendRequestLuckyShopWrapper(int luckyShopId, int ticketId) {
    NetworkManager::Instance().RequestPostLuckyShop(luckyShopId, ticketId,
                                                    &GachaCtrl::OnRecvLuckyShop);
}

// ---------------------------------------------------------------------------------------------
// The answer

namespace {

using DrawResult = tsl::ordered_map<int, GachaResponseData>;

// A raffle ticket is taken from the count only when one was won; the server's own count, when it
// sends one, is the truth.
void CountRaffleTickets(const boost::json::value& msg) {
    DataManager& data = DataManager::Instance();
    // Reset for each answer, because the cut scene and the result popup read it later. Otherwise a
    // win would carry over into the next draw whenever raffle_yn is absent.
    GachaCtrl::hasRealPrize = false;
    if (const std::optional<std::string> raffle = answer::ScalarText(msg, "raffle_yn")) {
        GachaCtrl::hasRealPrize = Utils::ConvertYN(*raffle);
        if (GachaCtrl::hasRealPrize) {
            data.leftGoldTicketCount = std::max(0, data.leftGoldTicketCount - 1);
        }
    }
    // Comes after the local decrement so that it wins: with 5 left a win gives 4, but a raffle_cnt
    // of 3 makes it 3.
    if (const std::optional<int> raffleCount = Number(msg, "raffle_cnt")) {
        data.leftGoldTicketCount = std::max(0, *raffleCount);
    }
}

// Whether the draw used the row's free pick, which it then takes from the count.
bool SpendFreePick(int rowId, const TableManager::LuckyShopData& row) {
    DataManager& data = DataManager::Instance();
    auto pick = data.freePickDataDic.find(rowId);
    // Without an entry, or with the count used up, nothing changes and the draw is reported as not
    // free.
    if (pick == data.freePickDataDic.end() || pick->second.currentPickCount <= 0) {
        return false;
    }
    pick.value().currentPickCount -= 1;
    pick.value().lastPickTime = TimeManager::Instance().presentServerTime();
    // With the flag down, RequestLuckyShop sends without asking for the counts first, until the
    // flag is raised again.
    pick.value().updateData = false;
    if (rowId == GachaCtrl::NOTIFIED_FREE_PICK_ROW) {
        PlatformManager::Instance().AddLocalPushLuckyShop(static_cast<float>(row.free_pick_delay));
    }
    return true;
}

// Must run before StoreDrawnWears: once the drawn wears are stored they count as owned, and none
// would be noted as new. The search of the list keeps a wear picked twice from being noted twice.
void NoteNewWear(int wearId) {
    auto& newWears = GachaCtrl::luckyShopNewWears;
    if (std::find(newWears.begin(), newWears.end(), wearId) == newWears.end() &&
        !DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId)) {
        newWears.push_back(wearId);
    }
}

// Merges the picks by wear_id, so two picks of one wear with cnt 1 each make one entry that grew
// by 2. The instance ids arrive in a separate wear_list and are joined on afterwards, which is why
// the picks must be read first.
void ReadWearDraw(const boost::json::value* collect, const boost::json::array* picked,
                  const boost::json::value* bonusValue, DrawResult& result) {
    // A null list is read as an empty one, so a bonus without picks is still taken in.
    for (const boost::json::value& pick : picked != nullptr ? *picked : boost::json::array()) {
        const int wearId = answer::Int(pick, "wear_id");
        GachaResponseData& entry = result[wearId];
        entry.wear_id = wearId;
        entry.isWear = true;
        entry.cnt += answer::Int(pick, "cnt");
        NoteNewWear(wearId);
    }
    if (const boost::json::array* owned = answer::Array(answer::Key(collect, "wear_list"))) {
        for (const boost::json::value& wear : *owned) {
            auto entry = result.find(answer::Int(wear, "wear_id"));
            if (entry != result.end()) {
                // Iterators of this map give only const access through the arrow, so the write
                // goes through value(). Listed wears that the draw did not give are passed over.
                entry.value().id = static_cast<std::uint64_t>(answer::Int64(wear, "id"));
            }
        }
    }
    if (bonusValue == nullptr) {
        return;
    }
    const int wearId = answer::Int(FirstOf(*bonusValue, "pick_up_result"), "wear_id");
    auto entry = result.find(wearId);
    if (entry != result.end()) {
        // A bonus equal to a picked wear only raises that entry's count and leaves its instance id
        // as joined above. A different wear gets its own entry, with the id from the bonus's own
        // wear_list.
        entry.value().cnt += 1;
        return;
    }
    GachaResponseData bonus;
    bonus.id = static_cast<std::uint64_t>(answer::Int64(FirstOf(*bonusValue, "wear_list"), "id"));
    bonus.wear_id = wearId;
    bonus.cnt = 1;
    bonus.isWear = true;
    result[wearId] = bonus;
    NoteNewWear(wearId);
}

// Item draws show every picked item (and the bonus) as wears are shown; the items go into the
// inventory now, as nothing else stores them.
void ReadItemDraw(const boost::json::array* picked, const boost::json::value* bonusValue,
                  DrawResult& result) {
    DataManager& data = DataManager::Instance();
    for (const boost::json::value& pick : picked != nullptr ? *picked : boost::json::array()) {
        const int itemId = answer::Int(pick, "item_id");
        const int count = answer::Int(pick, "cnt");
        // Repeated items merge into one entry, while the inventory is changed pick by pick; both
        // grow by the same amount. isWear is not set here, and StoreDrawnWears goes by that flag.
        GachaResponseData& entry = result[itemId];
        entry.item_id = itemId;
        entry.cnt += count;
        data.ChangeNormalItemNum(itemId, count);
    }
    if (bonusValue != nullptr) {
        const int itemId = answer::Int(FirstOf(*bonusValue, "pick_up_result"), "item_id");
        GachaResponseData& entry = result[itemId];
        entry.item_id = itemId;
        entry.cnt += 1;
        data.ChangeNormalItemNum(itemId, 1);
    }
}

// Every drawn wear is stored now, once, as its owned count before the draw plus what the draw
// gave, so that neither the reveal nor a won raffle ticket can leave a wear unstored.
void StoreDrawnWears(const DrawResult& result) {
    DataManager& data = DataManager::Instance();
    for (const auto& [wearId, entry] : result) {
        if (!entry.isWear) {
            continue;
        }
        ServerWearData record;
        record.id = entry.id;
        record.wear_id = wearId;
        // The record carries the new total, not the gain: a wear held twice and drawn three times
        // is stored with 5.
        record.cnt = data.GetHaveWearCount(wearId) + entry.cnt;
        data.RefreshWearItem(record);
    }
}

// What one answer says about its draw, gathered in OnRecvLuckyShop for the purchase log.
// ticketDraw and isFreePick are never both true, and a draw paid in currency leaves both false.
struct DrawSummary {
    int rowId = 0;
    bool ticketDraw = false;
    bool isFreePick = false;
    bool hasBonus = false;
};

// The server's totals replace the held ones: a draw may also grant sapphires or coins.
void ApplyDrawFinance(const boost::json::value& msg, const TableManager::LuckyShopData& row,
                      const DrawSummary& draw) {
    // This is a reference to the held data, so each cost is held minus answered: 500 coins held
    // and 400 answered logs 100, and an absent coin logs 0. Setting the totals before the log
    // would turn every cost into 0.
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const boost::json::value* finance = answer::Key(msg, "user_finance_data");
    const bool hasFinance = finance != nullptr && finance->is_object();
    const std::optional<int> coin = hasFinance ? Number(*finance, "coin") : std::nullopt;
    const std::optional<int> freePool = hasFinance ? Number(*finance, "free_sapphire") : std::nullopt;
    const std::optional<int> inappPool =
        hasFinance ? Number(*finance, "inapp_sapphire") : std::nullopt;
    // What the draw cost is read against the held totals, before the server's replace them.
    FirebaseLogManager::Instance().OnLuckyShopBuy(
        draw.rowId, row.cnt + (draw.hasBonus ? 1 : 0), draw.isFreePick, draw.ticketDraw,
        row.free_pick_item_id, me.coin - coin.value_or(me.coin),
        me.free_sapphire - freePool.value_or(me.free_sapphire),
        me.inapp_sapphire - inappPool.value_or(me.inapp_sapphire), row.mileage_id, row.mileage_cnt,
        GachaCtrl::luckyShopReward);
    if (coin) {
        me.SetCoin(*coin);
    }
    // The pools are set together, so one that is absent from the answer is passed on with its held
    // value.
    if (freePool || inappPool) {
        me.SetSapphire(inappPool.value_or(me.inapp_sapphire), freePool.value_or(me.free_sapphire));
    }
}

}  // namespace

// Takes the answer's text and the text of the request that was sent. The request is read first,
// because it names the row; without a known product_id nothing of the answer is applied.
void GachaCtrl::OnRecvLuckyShop(const ParameterArray& param) {
    const std::string answerText = UIParam::Text(param, 0);
    const std::string sentText = UIParam::Text(param, 1);
    boost::system::error_code error;
    const boost::json::value sent = boost::json::parse(sentText, error);
    if (error) {
        engine::Log::Error(kTag, "the sent draw does not read");
        return;
    }
    DrawSummary draw;
    draw.rowId = answer::Int(sent, "product_id");
    // The presence of the key decides, whatever its value.
    draw.ticketDraw = answer::Key(sent, "ticket_id") != nullptr;
    const TableManager::LuckyShopData* found = Row(draw.rowId);
    if (found == nullptr) {
        engine::Log::Error(kTag, "can not found lucky shop id : " + std::to_string(draw.rowId));
        return;
    }
    // A copy, so the steps below do not depend on the table entry staying in place.
    const TableManager::LuckyShopData row = *found;

    // Emitted with the raw text before it is parsed, so listeners get it even when the parse below
    // fails.
    NetworkManager::MissionAnswered().Emit(answerText);

    const boost::json::value root = boost::json::parse(answerText, error);
    if (error) {
        engine::Log::Error(kTag, "the draw's answer does not read");
        return;
    }
    const boost::json::value msg = MsgOf(root);
    DataManager& data = DataManager::Instance();
    CountRaffleTickets(msg);
    data.SetLeftPickData(answer::Key(msg, "pick_left"));
    // The short circuit matters: a ticket draw must not use up a free pick.
    draw.isFreePick = !draw.ticketDraw && SpendFreePick(draw.rowId, row);
    AnalyticsTool::LuckyShopBuy(draw.isFreePick, draw.rowId, row.cnt);
    // Mileage follows the row's cnt and leaves the bonus out: a row of 10 adds 10, with or without
    // a bonus.
    if (row.mileage_id != 0) {
        data.ChangeNormalItemNum(row.mileage_id, row.cnt);
    }
    if (draw.ticketDraw) {
        data.ChangeNormalItemNum(row.free_pick_item_id, -row.free_pick_item_cnt);
    }

    // The readers only append to this list, so the last draw's wears have to go first.
    luckyShopNewWears.clear();
    DrawResult result;
    const boost::json::value* collect = answer::Key(msg, "collect_data");
    const boost::json::array* picked = answer::Array(answer::Key(collect, "pick_up_result"));
    const boost::json::value* bonusValue = answer::Key(msg, "addtional_result");
    // A null or other non-object value counts as no bonus, so the readers need to test only the
    // pointer.
    draw.hasBonus = bonusValue != nullptr && bonusValue->is_object();
    const boost::json::value* bonus = draw.hasBonus ? bonusValue : nullptr;
    if (row.ticket_type == kWearTicketType) {
        ReadWearDraw(collect, picked, bonus, result);
    } else {
        ReadItemDraw(picked, bonus, result);
    }
    // Has to be ready before ApplyDrawFinance, which logs it, and before PlayGachaAnimation, whose
    // cut scene can depend on the ranks in it.
    luckyShopReward = RewardInfo::CreateRewardListByGacha(result);
    StoreDrawnWears(result);
    ApplyDrawFinance(msg, row, draw);
    PlayGachaAnimation(draw.rowId);
}

// ---------------------------------------------------------------------------------------------
// The presentation

std::string GachaCtrl::CutSceneName(const TableManager::LuckyShopData& row) {
    // The tutorial row has a fixed scene, whatever its type and whatever was drawn.
    if (row.id == TUTORIAL_ROW) {
        return "lucky_globalpickup_normal";
    }
    switch (row.type) {
        case 1:
            return "luckyshop_iris";
        case 2:
        case 3: {
            int rank = 0;
            const auto& wears = TableManager::Instance().wearDataDic;
            for (const RewardInfo& reward : luckyShopReward) {
                const auto wear = wears.find(reward.Id);
                if (reward.rewardType == eRewardType::Wear && wear != wears.end()) {
                    rank = std::max(rank, wear->second.rank);
                }
            }
            // The best wear decides: ranks 3, 6 and 4 give 6 and the rare scene, while 5 at best
            // gives the normal one. Rewards that are not wears leave the rank at 0.
            return rank >= 6 ? "lucky_globalpickup_rare" : "lucky_globalpickup_normal";
        }
        default:
            // A raffle win shows only here; types 1 to 3 have returned before it is looked at.
            return hasRealPrize ? "lucky_unique_2" : "lucky_unique";
    }
}

// Once the back button is off, every way out has to run finish, or the button stays off and the
// result is not shown. The return for an unknown row comes before anything is switched.
void GachaCtrl::PlayGachaAnimation(int luckyShopId) {
    const TableManager::LuckyShopData* row = Row(luckyShopId);
    if (row == nullptr) {
        return;
    }
    SoundManager::Instance().PlayBGM(eSoundID::bgm_gacha_direction_01, true);
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = false;
    const engine::Template cut =
        ResourceManager::Instance().LoadAssetBundleCutScene(0, 0, CutSceneName(*row));
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kCutSceneLayer);
    engine::GameObject* scene = layer != nullptr ? cut.Instantiate(layer) : nullptr;
    auto finish = [luckyShopId] {
        SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
        UIManager::Instance().isEnableAndroidBackButton = true;
        OnFinishedGachaAnimation(luckyShopId);
    };
    // A missing layer, a failed instantiation and a scene without the script all give null here
    // and take the same way out.
    auto* script = scene != nullptr ? scene->GetComponent<CommonCutSceneScript>() : nullptr;
    if (script == nullptr) {
        // Without its cut scene the draw still ends in its result.
        engine::Log::Error(kTag, "can not found cut scene : " + CutSceneName(*row));
        if (scene != nullptr) {
            engine::Destroy(scene);
        }
        finish();
        return;
    }
    scene->SetLayer(engine::Layers::NameToLayer("UI"));
    scene->GetTransform().localPosition = {0.0f, 0.0f};
    scene->GetTransform().localScale = {1.0f, 1.0f};
    if (luckyShopId == TUTORIAL_ROW) {
        script->SetSkipBtnVisible(false);
    }
    // From here on the script holds finish, and the result waits until the script calls it.
    script->AddCloseCutSceneEvent(std::move(finish));
}

void GachaCtrl::OnFinishedGachaAnimation(int luckyShopId) {
    const TableManager::LuckyShopData* found = Row(luckyShopId);
    if (found == nullptr) {
        return;
    }
    const TableManager::LuckyShopData row = *found;
    // A ten draw goes straight to its result even when it earns mileage. A row of cnt 1 with
    // mileage first shows a popup with 1 mileage item and hands PlayGachaResult over as the
    // callback, with row copied into it.
    if (row.mileage_id == 0 || row.cnt == kTenDraw) {
        PlayGachaResult(row);
        return;
    }
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(
            1, RewardInfo(eRewardType::Item, row.cnt, row.mileage_id, false)),
        {},
        [row] { PlayGachaResult(row); });
}

void GachaCtrl::RefreshOpenScreen(bool withProductButtons) {
    UIManager& ui = UIManager::Instance();
    const auto info = ui.GetCurrentUIBaseInfo();
    // With no page open there is nothing to refresh. A page other than the two shops below is left
    // alone too, so a draw may end over any screen.
    if (!info || !info->pageInstance) {
        return;
    }
    if (info->pageEnum == eUIPage::UIGachaShop || info->pageEnum == eUIPage::UIVendingShop) {
        (void)withProductButtons;
        ui.CurrentPageInstanceRefresh();
    }
}

void GachaCtrl::PlayGachaResult(const TableManager::LuckyShopData& row) {
    UIManager& ui = UIManager::Instance();
    if (row.cnt != kTenDraw) {
        RefreshOpenScreen(true);
        // A copy, so the won ticket is shown without entering luckyShopReward, which keeps only
        // what the draw gave.
        std::vector<RewardInfo> shown = luckyShopReward;
        if (hasRealPrize) {
            shown.emplace_back(eRewardType::Item, 1, GOLD_TICKET_ID, false);
        }
        // The wears are stored already; the popup must not store them again.
        ui.SetCommonRewardPopup(
            std::make_shared<std::vector<RewardInfo>>(std::move(shown)),
            "common_complete_buying",
            [] {
                // The flag is read when the callback runs, not when the popup opens. While a
                // tutorial is playing, the address popup is not added.
                if (hasRealPrize && !TutorialGate::Get().IsTutorialPlaying()) {
                    UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaAddressInput, {});
                }
            },
            0, {}, false);
        return;
    }
    // The popup gets the rewards and the new wears of this draw, so both must still be as
    // OnRecvLuckyShop left them.
    ui.AddPopup(eUIPopup::UIPopupGachaPurchaseAllComplete,
                Utils::ToParameter(row, luckyShopReward, luckyShopNewWears, 0));
    RefreshOpenScreen(false);
}

// Only reads state, and puts a free pick before tickets as CheckTicketBuy does. With free_pick_yn
// set, a count of 1 gives FreePick; a count of 0 gives FreePickWaitingAndTicketPick if enough
// tickets are held, else FreePickWaiting.
GachaCtrl::ePurchaseButtonState GachaCtrl::GetPurchaseBtnState(
    const TableManager::LuckyShopData* row) {
    if (row == nullptr) {
        return ePurchaseButtonState::None;
    }
    if (Utils::ConvertYN(row->free_pick_yn)) {
        if (HasFreePick(row->id)) {
            return ePurchaseButtonState::FreePick;
        }
        if (row->free_pick_item_cnt != 0 && HoldsTickets(*row)) {
            return ePurchaseButtonState::FreePickWaitingAndTicketPick;
        }
        return ePurchaseButtonState::FreePickWaiting;
    }
    if (row->free_pick_item_cnt == 0) {
        return ePurchaseButtonState::Normal;
    }
    if (HoldsTickets(*row)) {
        return ePurchaseButtonState::TicketPick;
    }
    // Reached when the row has a ticket price the player cannot meet: a ticket-only shop keeps a
    // ticket state, other types show the normal button.
    return row->type == kTicketOnlyShopType ? ePurchaseButtonState::TicketPickNormal
                                            : ePurchaseButtonState::Normal;
}
