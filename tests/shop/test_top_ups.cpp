// The top-ups over loopback: a heart and a coin pack within the VIP level's allowance, paid whole
// from one sapphire pool and refused once the day's allowance is spent; an event consumable paid
// only from its own pool; an answer for an event this client does not know, which takes nothing;
// and a shovel ticket that is spent only once the server has granted the shovel.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "shop/currency/UIPopupCharge.h"
#include "shop_fixture.h"
#include "tables/eUIPopup.h"

namespace shoptest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

constexpr const char* kAddWealth = "Popup/UIPopupCharge/UIPopupNormal/btnAddWealth";
// The stand-in's shovel ticket item.
constexpr int kShovelTicket = 22008;

class TopUps : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        SetTexts({{"toast_play_count_lack", "No top-ups left today"},
                  {"common_heartcharge_complete", "Hearts added."},
                  {"common_coincharge_complete", "Coins added."}});
        TableManager& tables = TableManager::Instance();
        TableManager::CoinRechargeData coins;
        coins.id = 1;
        coins.recharge_cost = 20;
        coins.recharge_quantity = 2000;
        tables.coinRechargeDataDic[1] = coins;
        // One top-up of each a day at VIP level 1, as the sample VIP table.
        TableManager::VIPLevelData vip;
        vip.level = 1;
        vip.heart_recharge_cnt = 1;
        vip.coin_recharge_cnt = 1;
        tables.vipLevelDataDic[1] = vip;
        // Popups open over a page.
        ASSERT_TRUE(EnterLobby());
    }
    void AtVipLevel(int level) {
        ASSERT_TRUE(game.SetUserValue(kMina, "vip_level", level));
        DataManager::Instance().serverVipData.level = level;
    }
    UIPopupCharge* OpenCharge(eWealthType type) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCharge, Utils::ToParameter(type), true);
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupCharge>();
    }
    // The analytics client ready, with the currencies' names.
    static void LogAnalytics() {
        PlatformManager::Instance().firebaseApp = "default";
        FirebaseLogManager::Instance().korStringDic = {{"common_heart", "Heart"},
                                                       {"common_coin", "Coin"},
                                                       {"common_free_sapphire", "Free"},
                                                       {"common_inapp_sapphire", "Paid"},
                                                       {"item_name_17001", "Vote ticket"}};
        engine::Platform::Locals().analytics.ClearRecords();
    }
    // The last event of that name as "currency x quantity", or "" when none was sent.
    static std::string LastEvent(const std::string& name) {
        const auto events = engine::Platform::Locals().analytics.EventsNamed(name);
        if (events.empty()) {
            return "";
        }
        std::string slug;
        double quantity = 0.0;
        for (const engine::AnalyticsParameter& parameter : events.back().parameters) {
            if (parameter.name == "currency_slug") {
                slug = std::get<std::string>(parameter.value);
            } else if (parameter.name == "currency_quantity") {
                quantity = std::get<double>(parameter.value);
            }
        }
        return slug + " x" + std::to_string(static_cast<int>(quantity));
    }
    void ExpectSameTotals() {
        const PlayerData& me = *DataManager::Instance().m_cMyInfo;
        EXPECT_EQ(me.free_sapphire, StandInNumber("free_sapphire"));
        EXPECT_EQ(me.inapp_sapphire, StandInNumber("inapp_sapphire"));
        EXPECT_EQ(me.coin, StandInNumber("coin"));
        EXPECT_EQ(me.heart, StandInNumber("heart"));
        EXPECT_EQ(me.heart_refill_cnt, StandInNumber("heart_refill_cnt"));
        EXPECT_EQ(me.coin_refill_cnt, StandInNumber("coin_refill_cnt"));
    }
};

TEST_F(TopUps, AHeartAndACoinPackWithinTheVipAllowanceThenNoMore) {
    struct Case {
        eWealthType type;
        const char* gained;
        int amount;
        int price;
        int id;
        const char* name;
    };
    const Case cases[] = {
        {eWealthType::heart, "heart", UIPopupCharge::RECHARGE_HEART_CNT,
         UIPopupCharge::SAPPHIRE_COST, 0, "Heart"},
        {eWealthType::coin, "coin", 2000, 20, 1, "Coin"},
    };
    LogAnalytics();
    AtVipLevel(1);
    CopyPurseFromStandIn();  // 120 free sapphires, 300 in-app
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.heart = static_cast<int>(StandInNumber("heart"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        const std::int64_t had = StandInNumber(c.gained);
        const std::int64_t freePool = StandInNumber("free_sapphire");
        ASSERT_NE(OpenCharge(c.type), nullptr);
        ASSERT_TRUE(Tap(kAddWealth));
        ASSERT_NE(CommonPopup(), nullptr) << "the sapphire confirmation";
        EXPECT_TRUE(Received("/v1/recharge").empty() || BodyOf(Received("/v1/recharge").back())
                                                                .at("recharge_id")
                                                                .as_int64() != c.id);
        ASSERT_TRUE(TapCommon("btnConfirm"));
        ASSERT_TRUE(RunUntil([&] { return StandInNumber(c.gained) != had; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(BodyOf(Received("/v1/recharge").back()).at("recharge_id").as_int64(), c.id);
        EXPECT_EQ(StandInNumber(c.gained) - had, c.amount);
        EXPECT_EQ(freePool - StandInNumber("free_sapphire"), c.price) << "the free pool, whole";
        ExpectSameTotals();
        // Logged as the free sapphires spent for the currency gained.
        EXPECT_EQ(LastEvent("UseCurrency"), "Free x" + std::to_string(c.price));
        EXPECT_EQ(LastEvent("GetCurrency"), std::string(c.name) + " x" + std::to_string(c.amount));

        // The day's one top-up is spent: the next tap only says so.
        const size_t sent = Received("/v1/recharge").size();
        ASSERT_NE(OpenCharge(c.type), nullptr);
        ASSERT_TRUE(Tap(kAddWealth));
        EXPECT_EQ(CommonPopup(), nullptr);
        RunFor(std::chrono::milliseconds(50));
        EXPECT_EQ(Received("/v1/recharge").size(), sent);
        UIManager::Instance().RemovePopup();
    }
}

TEST_F(TopUps, WithoutAVipAllowanceNothingIsAskedOrSent) {
    AtVipLevel(0);
    CopyPurseFromStandIn();
    ASSERT_NE(OpenCharge(eWealthType::heart), nullptr);
    ASSERT_TRUE(Tap(kAddWealth));
    EXPECT_EQ(CommonPopup(), nullptr);
    RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received("/v1/recharge").empty());
}

TEST_F(TopUps, AnEventPackIsPaidFromItsOwnPoolOnly) {
    LogAnalytics();
    CopyPurseFromStandIn();  // 120 free, 300 in-app
    int confirmed = 0;
    UIPopupCommonBuyWealthAd::Data data;
    data.type = 2;  // dice
    data.cost = 200;  // more than the free pool holds
    data.costInapp = 10;
    data.onConfirmed = [&confirmed](int count) { confirmed = count; };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(data));
    engine.RunFrames(3);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(popup, nullptr);
    // The free price is never paid from the in-app pool, though it would cover it.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonBuyWealthAd/UIPopupNormal/pack1/btnFree1"));
    RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received("/v1/recharge/event").empty());

    ASSERT_TRUE(Tap("Popup/UIPopupCommonBuyWealthAd/UIPopupNormal/pack10/btnInapp10"));
    ASSERT_NE(CommonPopup(), nullptr) << "the in-app confirmation";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(RunUntil([&confirmed] { return confirmed != 0; }));
    EXPECT_EQ(confirmed, 10);
    const json::object body = BodyOf(Received("/v1/recharge/event").back());
    EXPECT_EQ(body.at("pay_type").as_int64(), UIPopupCommonBuyWealthAd::kPayInapp);
    EXPECT_EQ(body.at("cnt").as_int64(), 10);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.inapp_sapphire, StandInNumber("inapp_sapphire"));
    EXPECT_EQ(me.free_sapphire, StandInNumber("free_sapphire"));
    // Logged as the ten in-app prices spent for one dice purchase.
    EXPECT_EQ(LastEvent("UseCurrency"), "Paid x100");
    EXPECT_EQ(engine::Platform::Locals().analytics.EventsNamed("GetToken").size(), 1u);
}

TEST_F(TopUps, AnAnswerForAnEventThisClientDoesNotKnowTakesNothing) {
    CopyPurseFromStandIn();
    // A server that knows a third event answers its purchase as it answers the two others.
    server.SetAnswerFilter([](const devserver::HttpRequest& request,
                              const std::function<devserver::HttpResponse()>& answer)
                               -> std::optional<devserver::HttpResponse> {
        if (request.path != "/v1/recharge/event") {
            return std::nullopt;
        }
        devserver::HttpResponse response = answer();
        response.body = R"({"code":0,"msg":{"event_consume_data":{"last_refill_time":"",)"
                        R"("refill_remain":0,"cnt":3,"max_cnt":5}}})";
        return response;
    });
    bool confirmed = false;
    UIPopupCommonBuyWealthAd::Data data;
    data.type = 3 + 4;  // none of the four the popup sells
    data.cost = 10;
    data.costInapp = 10;
    data.onConfirmed = [&confirmed](int) { confirmed = true; };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(data));
    engine.RunFrames(3);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(popup, nullptr);
    popup->OnConfirmedPurchase(1, UIPopupCommonBuyWealthAd::kPayFree);
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    server.SetAnswerFilter({});
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 120) << "nothing taken";
    EXPECT_EQ(NoticeText(), "Could not connect to the server.") << "the error popup";
}

TEST_F(TopUps, AShovelTicketIsSpentOnlyOnceTheShovelIsGranted) {
    CopyPurseFromStandIn();
    auto offer = [this](bool& used) {
        UIPopupCommonBuyWealthAd::Data data;
        data.type = 4;
        data.cost = 10;
        data.costInapp = 10;
        data.itemId = kShovelTicket;
        data.onUsingItem = [&used] { used = true; };
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(data));
        engine.RunFrames(3);
    };
    // The client believes in a ticket the server does not hold: the refusal keeps it.
    DataManager::Instance().ChangeNormalItemNum(kShovelTicket, 1);
    bool used = false;
    offer(used);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonBuyWealthAd/UIPopupNormal/objItem/btnUseItem"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_FALSE(used);
    EXPECT_EQ(ClientItem(kShovelTicket), 1) << "a refused shovel keeps the ticket";
    const json::object body = BodyOf(Received("/v1/theatre/shovel").back());
    EXPECT_EQ(body.at("recharge_type").as_int64(), 2);
    EXPECT_EQ(body.at("cnt").as_int64(), 1);

    // The refusal's notice is confirmed before the player goes on.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    GiveItems(kShovelTicket, 1);
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    offer(used);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonBuyWealthAd/UIPopupNormal/objItem/btnUseItem"));
    ASSERT_TRUE(RunUntil([&used] { return used; }));
    EXPECT_EQ(ClientItem(kShovelTicket), 0);
    EXPECT_EQ(StandInItem(kShovelTicket), 0);
}

}  // namespace
}  // namespace shoptest
