// Purchases for real money over loopback: the local store's sheet, then the stand-in's check of
// the store's signed receipt. A purchase changes the player only through the server's answer:
// bought, cancelled, failed, pending and then granted at the next start; a receipt replayed,
// forged, signed by another key, bought for another account or for another product is refused
// with nothing granted; a free product is never sold through the store.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "devserver/faults.h"
#include "engine/crypto.h"
#include "engine/dispatch.h"
#include "inapp_fixture.h"
#include "lobby/UIMainLobby.h"
#include "missions/vip/UIPopupVipLevelUp.h"
#include "login/login_fixture.h"
#include "player/DataManager.h"
#include "player/state/AttendanceState.h"
#include "runway/content_dir.h"
#include "support/temp_folder.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIPopupCommonReward.h"
#include "support/stand_in.h"

namespace shoptest {
namespace {

namespace json = boost::json;

std::string ContentFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Server" / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int PurchaseCount(const json::array& rows, int productMapId) {
    for (const json::value& row : rows) {
        if (row.at("product_id").to_number<int>() == productMapId) {
            return row.at("purchase_cnt").to_number<int>();
        }
    }
    return 0;
}

// A store that hands out the receipt it is given, as a tampered device could; it records what
// the game finished.
class PresetStore final : public engine::InAppPurchaseService {
public:
    void QueryProducts(std::vector<std::string>,
                       engine::ServiceCallback<std::vector<engine::StoreProduct>> done) override {
        engine::PostAnswer(std::move(done),
                           engine::ServiceAnswer<std::vector<engine::StoreProduct>>::Success({}));
    }
    void Purchase(const std::string&, const std::string&,
                  engine::ServiceCallback<engine::PurchaseReceipt> done) override {
        engine::PostAnswer(std::move(done),
                           engine::ServiceAnswer<engine::PurchaseReceipt>::Success(next));
    }
    void FinishTransaction(const std::string& transactionId) override {
        finished.push_back(transactionId);
    }
    std::vector<engine::PurchaseReceipt> UnfinishedTransactions() const override { return {}; }

    engine::PurchaseReceipt next;
    std::vector<std::string> finished;
};

class InAppPurchase : public InAppTest {};

TEST_F(InAppPurchase, AVerifiedPurchaseGrantsWhatTheServerAnsweredAndThenFinishesTheStoresSale) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int inapp = me.inapp_sapphire;
    const int free = me.free_sapphire;

    ASSERT_EQ(Buy(1002), true);
    EXPECT_EQ(me.inapp_sapphire, inapp + 300);
    EXPECT_EQ(me.free_sapphire, free + 30) << "the bonus goes to the free pool";
    EXPECT_EQ(StandInNumber("inapp_sapphire"), me.inapp_sapphire);
    EXPECT_EQ(StandInNumber("free_sapphire"), me.free_sapphire);
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.serverPurchaseHistoryDic.at(1002), 1);
    EXPECT_TRUE(data.serverSapphirePurchaseHistoryDic.contains(2));
    EXPECT_EQ(data.serverVipData.total_exp, 50);
    EXPECT_EQ(data.serverVipData.current_exp, 50);
    EXPECT_EQ(data.serverVipData.target_exp, 100);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty()) << "finished once granted";
    ASSERT_EQ(Store().Purchases().size(), 1u);
    EXPECT_EQ(Store().Purchases()[0].accountTag, InAppPurchaseManager::AccountTag(kMina));

    const auto sent = Received("/v1/shop/inapp/verify");
    ASSERT_EQ(sent.size(), 1u);
    const json::object body = json::parse(sent[0].body).as_object();
    EXPECT_EQ(nettest::KeysOf(body),
              (std::vector<std::string>{"session", "product_map_id", "receipt", "signature"}));
    EXPECT_EQ(body.at("product_map_id").as_int64(), 1002);
}

TEST_F(InAppPurchase, ACancelledFailedOrPendingPurchaseSendsNothingAndGrantsNothing) {
    struct Case {
        const char* name;
        engine::ServiceBehaviour mode;
        bool pending;
    };
    const Case cases[] = {{"cancelled", engine::ServiceBehaviour::Cancel, false},
                          {"failed", engine::ServiceBehaviour::Fail, false},
                          {"pending", engine::ServiceBehaviour::Succeed, true}};
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int inapp = me.inapp_sapphire;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().Behaviour().Set(c.mode);
        Store().SetPending(c.pending);
        EXPECT_EQ(Buy(1001), false);
        EXPECT_EQ(VerifyRequests(), 0u);
        EXPECT_EQ(me.inapp_sapphire, inapp);
        EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp);
        EXPECT_TRUE(Store().UnfinishedTransactions().empty());
        EXPECT_FALSE(InAppPurchaseManager::Instance().IsBusy());
    }
    EXPECT_EQ(Store().PendingPurchases().size(), 1u) << "the store keeps the pending payment";
    EXPECT_TRUE(DataManager::Instance().serverPurchaseHistoryDic.empty());
}

// The verify fails in transport: its answer never comes and its notice starts the game again
// from the title. The reset ends the purchase under way, so the player can buy again, and the
// next sign-in's check hands the store's unfinished sale to the server, which grants it once.
TEST_F(InAppPurchase, AVerifyThatFailedIsGrantedByTheNextSignInsCheck) {
    const int inapp = StandInNumber("inapp_sapphire");
    game.Faults().FailNext("POST", "/v1/shop/inapp/verify", devserver::Fault::Http500);
    std::optional<bool> ended;
    InAppPurchaseFlow::Purchase(1002, [&ended](bool g) { ended = g; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(ended.has_value()) << "no answer ends the purchase";
    EXPECT_TRUE(InAppPurchaseManager::Instance().IsBusy());
    EXPECT_EQ(Store().UnfinishedTransactions().size(), 1u) << "paid, not yet granted";
    ConfirmNotice();
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; }));
    EXPECT_FALSE(InAppPurchaseManager::Instance().IsBusy());

    // Signed in again, the lobby's check.
    SignIn(kMina);
    std::optional<bool> granted;
    InAppPurchaseManager::Instance().VerifyUnfinished([&granted](bool g) { granted = g; });
    ASSERT_TRUE(RunUntil([&granted] { return granted.has_value(); }));
    EXPECT_TRUE(*granted);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 300);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inapp_sapphire, inapp + 300)
        << "the account the reset made anew holds the server's total";
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    EXPECT_EQ(VerifyRequests(), 2u);
}

// The verify answered with the right code but a payload that does not read: no grant of nothing
// is shown and the store's sale is not finished on it; the transport's notice starts the game
// again from the title, whose load tells the client what the server granted.
class InAppVerifyUnreadable : public InAppPurchase,
                              public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(InAppVerifyUnreadable, IsTheTransportsNoticeAndFinishesNothing) {
    const int inapp = DataManager::Instance().m_cMyInfo->inapp_sapphire;
    game.Faults().FailNext("POST", "/v1/shop/inapp/verify", GetParam());
    std::optional<bool> ended;
    InAppPurchaseFlow::Purchase(1002, [&ended](bool g) { ended = g; });
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(ended.has_value());
    EXPECT_EQ(Popup<UIPopupCommonReward>(), nullptr);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inapp_sapphire, inapp);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 300) << "the server granted";
    EXPECT_EQ(Store().UnfinishedTransactions().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, InAppVerifyUnreadable,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

TEST_F(InAppPurchase, AReplayedForgedOrForeignReceiptIsRefusedWithNothingGranted) {
    ASSERT_EQ(Buy(1001), true);
    const engine::PurchaseReceipt bought = Store().Purchases().at(0);
    const json::object record = *game.User(kMina);
    const json::array counts = game.UserTable(kMina, "purchase_count");
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int inapp = me.inapp_sapphire;

    // What a receipt of the store looks like, signed with `key` (the store's when empty).
    const auto receiptOf = [&](const std::string& product, const std::string& account,
                               const std::string& transaction, const std::string& key) {
        engine::PurchaseReceipt r;
        r.productId = product;
        r.transactionId = transaction;
        r.receipt = json::serialize(json::object{{"productId", product},
                                                 {"transactionId", transaction},
                                                 {"purchaseTime", 1},
                                                 {"purchaseState", "purchased"},
                                                 {"obfuscatedAccountId", account}});
        r.signature = key.empty()
                          ? Store().SignatureFor(r.receipt)
                          : engine::Base64::Encode(*engine::RsaSha256::Sign(r.receipt, key));
        return r;
    };
    const std::string mine = InAppPurchaseManager::AccountTag(kMina);
    engine::PurchaseReceipt forged = bought;
    forged.receipt.replace(forged.receipt.find("sapphire_small"), 14, "sapphire_medium");
    struct Case {
        const char* name;
        int productMapId;
        engine::PurchaseReceipt receipt;
        const char* notice;
    };
    const Case cases[] = {
        {"the same receipt again", 1001, bought, "This receipt was already used."},
        {"its text changed", 1002, forged, "The receipt could not be verified."},
        {"signed by another key", 1001,
         receiptOf("sapphire_small", mine, "LOCAL.other-key", ContentFile("signin_key.pem")),
         "The receipt could not be verified."},
        {"bought for another account", 1001,
         receiptOf("sapphire_small", InAppPurchaseManager::AccountTag("someone else"),
                   "LOCAL.foreign", ""),
         "The receipt belongs to another account."},
        {"another product's", 1002, receiptOf("sapphire_small", mine, "LOCAL.swap", ""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto preset = std::make_unique<PresetStore>();
        PresetStore* store = preset.get();
        store->next = c.receipt;
        engine::Platform::SetPurchases(std::move(preset));
        EXPECT_EQ(Buy(c.productMapId), false);
        if (*c.notice != '\0') {
            EXPECT_EQ(NoticeText(), c.notice);
        }
        ConfirmNotice();
        EXPECT_EQ(store->finished, std::vector<std::string>{c.receipt.transactionId})
            << "a refused receipt is finished: asking again gets the same answer";
        EXPECT_EQ(*game.User(kMina), record);
        EXPECT_EQ(PurchaseCount(game.UserTable(kMina, "purchase_count"), 1001),
                  PurchaseCount(counts, 1001));
        EXPECT_EQ(me.inapp_sapphire, inapp);
        EXPECT_EQ(DataManager::Instance().serverPurchaseHistoryDic.at(1001), 1);
    }
    engine::Platform::SetPurchases(nullptr);
}

TEST_F(InAppPurchase, AFreeOrUnknownProductIsNeverSoldThroughTheStore) {
    for (const int productMapId : {2102, 2105, 999999}) {
        SCOPED_TRACE(productMapId);
        EXPECT_EQ(Buy(productMapId), false);
    }
    EXPECT_TRUE(Store().Purchases().empty());
    EXPECT_EQ(VerifyRequests(), 0u);
}

// A purchase whose VIP points raise the level opens the level-up popup, which raises what the new
// level gives (the free recharges here) and keeps the purchase's rewards for its reward popup.
TEST_F(InAppPurchase, APurchaseThatRaisesTheVipLevelOpensTheLevelUpWithItsRaises) {
    TableManager& tables = TableManager::Instance();
    for (int level : {0, 1}) {
        TableManager::VIPLevelData row;
        row.level = level;
        row.stage_free_recharge_cnt = 2 * level;
        row.additional_max_heart_cnt = 5 * level;
        tables.vipLevelDataDic[level] = row;
    }
    DataManager::Instance().MaxHeartCountUpdate();
    const int maxHearts = GameManager::Instance().maxHeartCount;
    // Bought from the in-app shop, as the store's sheet always is.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop), {});
    engine.RunFrames(1);
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    ASSERT_EQ(Buy(1002), true);
    ASSERT_EQ(DataManager::Instance().serverVipData.level, 0);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupVipLevelUp>(), nullptr);
    const int freeRecharges = me.stage_free_recharge_cnt;
    ASSERT_EQ(Buy(1002), true);
    ASSERT_EQ(DataManager::Instance().serverVipData.level, 1);
    engine.RunFrames(2);
    const auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupVipLevelUp>();
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_NE(popup, nullptr) << (current && current->popupInstance ? current->popupInstance->Owner()->Name() : std::string("no popup"))
                              << " page " << (current ? static_cast<int>(current->pageEnum) : -1);
    EXPECT_EQ(me.stage_free_recharge_cnt, freeRecharges + 2);
    EXPECT_EQ(GameManager::Instance().maxHeartCount, maxHearts + 5);
    EXPECT_EQ(popup->lbLevel->Text(), "1");
}

}  // namespace
}  // namespace shoptest

namespace logintest {
namespace {

// The player buys; the store keeps the payment pending and the player quits. The store receives
// the payment while the game is away; at the next start, once the player is in the lobby, the
// store's unfinished transaction is verified and granted, and then finished.
TEST(InAppPurchaseRestart, APendingPurchasePaidWhileTheGameWasAwayIsGrantedAtTheNextStart) {
    support::TempFolder folder("inapp-restart");
    support::StandIn standIn;
    std::string userId;
    int inappBefore = 0;
    {
        ClientRun run(folder / "data");
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        ASSERT_TRUE(run.player.PlayNewGuestToQuietLobby("Pending"));
        userId = DataManager::Instance().m_cMyInfo->user_id;
        inappBefore = DataManager::Instance().m_cMyInfo->inapp_sapphire;
        engine::Platform::Locals().purchases.SetPending(true);
        std::optional<bool> granted;
        InAppPurchaseFlow::Purchase(1001, [&granted](bool g) { granted = g; });
        ASSERT_TRUE(run.player.WaitFor([&granted] { return granted.has_value(); }));
        EXPECT_FALSE(*granted);
        EXPECT_EQ(standIn.Received("/v1/shop/inapp/verify").size(), 0u);
        // The lobby's room is drawn before the app quits: a room still loading at the engine's
        // end is a case of the lobby's own.
        ASSERT_TRUE(run.player.WaitFor([] {
            const UIMainLobby* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
            return lobby != nullptr && lobby->IsBuilt();
        }));
        run.Quit();
    }
    ClientRun run(folder / "data");
    support::PointClientAt(standIn.server);
    engine::LocalInAppPurchase& store = engine::Platform::Locals().purchases;
    ASSERT_EQ(store.PendingPurchases().size(), 1u) << "kept by the store across the restart";
    ASSERT_EQ(store.CompletePendingPurchases(), 1);
    run.player.Start();
    ASSERT_TRUE(run.player.Tap(kStart));
    ASSERT_TRUE(run.player.PlayToLobby());
    ASSERT_TRUE(run.player.WaitFor([&store] { return store.UnfinishedTransactions().empty(); }));
    EXPECT_EQ(standIn.Received("/v1/shop/inapp/verify").size(), 1u);
    EXPECT_EQ(standIn.game.User(userId)->at("inapp_sapphire").to_number<int>(), inappBefore + 60);
    EXPECT_TRUE(run.player.WaitFor(
        [&] { return DataManager::Instance().m_cMyInfo->inapp_sapphire == inappBefore + 60; }));
    EXPECT_EQ(DataManager::Instance().serverPurchaseHistoryDic.at(1001), 1);
    EXPECT_TRUE(run.player.WaitFor([] {
        const UIMainLobby* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
        return lobby != nullptr && lobby->IsBuilt();
    }));
}

}  // namespace
}  // namespace logintest
