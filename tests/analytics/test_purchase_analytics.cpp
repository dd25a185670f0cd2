// Purchases and passes: the purchase's own event by its currency code, the pass it gave, the pass
// levels, the accumulated-charge event's rewards; and the names that come in Korean from the start.

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/object.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/analytics_events.h"
#include "tables/KoreanTextSink.h"

namespace lobbytest {
namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;

// Each test sends purchases, passes or rewards through the log manager, then checks the recorded
// event names in order and the parameters by event index. SetUp replaces the Korean texts, which
// supply the expected slugs, and empties the record. Tests that check several groups of calls
// empty it again in between, so that the indexes restart at 0. The last two tests leave the events
// aside and cover where the texts come from: the current scene decides on a fallback, and a sink
// holds texts that arrive before the manager exists.
class PurchaseAnalytics : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        Fire().korStringDic = {{"product_name_1", "Gem pack"},
                               {"content_jang_seasonpass", "Jang pass"},
                               {"mail_name_27_14000001", "Ambassador pass"},
                               {"mail_name_37", "Season pass"},
                               {"mail_name_38", "Premium season pass"},
                               {"mail_name_52", "Ambassador level"},
                               {"mail_name_53", "Premium ambassador level"},
                               {"common_coin", "Coin"}};
        engine::Platform::Locals().analytics.ClearRecords();
    }
    static Log& Fire() { return FirebaseLogManager::Instance(); }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    // Quantity and prices stay fixed, so only the name key and the currency code differ between
    // purchases.
    static Log::TPPurchaseInfo Purchase(const std::string& key, const std::string& code) {
        return {key, 1, 4900.0f, 4900.0f, code};
    }
};

TEST_F(PurchaseAnalytics, APurchaseIsSentByItsExactCurrencyCode) {
    Fire().OnEventIAPPurchase(Purchase("product_name_1", "KRW"), 2);
    ASSERT_EQ(AnalyticsNames(), Names{"InAppPurchase"});
    EXPECT_EQ(AnalyticsText(0, "purchasable_slug"), "Gem pack");
    EXPECT_EQ(AnalyticsNumber(0, "purchase_total_price"), 4900.0);
    // The currency is checked in the written log line, where KRW appears as the number 78.
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& each) {
        return each.find("name = InAppPurchase{") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->find("\"purchase_currency_code\":78"), std::string::npos) << *line;

    Clear();
    // The captured log lines are separate from the event record and need their own clearing, or
    // lines from the first purchase would remain in the search.
    lines.clear();
    // The code is matched with its case, so "krw" is refused although "KRW" passed above. The next
    // call has a valid code but an empty key, and product type 2 has no name of its own to use
    // instead.
    Fire().OnEventIAPPurchase(Purchase("product_name_1", "krw"), 2);
    Fire().OnEventIAPPurchase(Purchase("", "KRW"), 2);
    EXPECT_TRUE(AnalyticsNames().empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[FBLog] FirebaseLogManager.OnEventIAPPurchase - currencyCode=\"krw\" is "
                        "invalid value!!"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "[FBLog] FirebaseLogManager.OnEventIAPPurchase - name_language_id=\"\" is "
                        "invalid value!!"),
              lines.end());

    // A pass without a name key takes its own.
    Fire().OnEventIAPPurchase(Purchase("", "KRW"), 4);
    // Type 4 takes the text of content_jang_seasonpass and the ambassador type that of
    // mail_name_27_14000001. Both refused purchases left no event, so these two are at indexes 0
    // and 1.
    Fire().OnEventIAPPurchase(Purchase("", "USD"), Log::TPAmbassadorProductTypeValue);
    ASSERT_EQ(AnalyticsNames(), (Names{"InAppPurchase", "InAppPurchase"}));
    EXPECT_EQ(AnalyticsText(0, "purchasable_slug"), "Jang pass");
    EXPECT_EQ(AnalyticsText(1, "purchasable_slug"), "Ambassador pass");
}

TEST_F(PurchaseAnalytics, PassesAndTheirLevels) {
    Fire().OnEventIAPGetInfra(38);
    Fire().OnEventIAPGetInfra(53);
    // 12 is not one of the passes and sends nothing, which is why three calls give two events.
    Fire().OnEventIAPGetInfra(12);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetInfrastructure", "GetInfrastructure"}));
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Premium season pass");
    EXPECT_EQ(AnalyticsText(0, "from_category_slug"), Log::TPSeasonPass_Category_Slug);
    EXPECT_EQ(AnalyticsText(1, "from_slug"), "Ambassador pass");

    Clear();
    Fire().OnEventSeasonPassLevelChange(false, 3, 4);
    // An empty reward list sends the level change alone; the same call with tickets adds GetBonus
    // after it. The three calls therefore fill indexes 0, 1, and 2 with 3.
    Fire().OnEventAmbassadorPassLevelChange(true, 7, 8, {});
    const std::vector<RewardInfo> tickets{{eRewardType::Item, 2, 17001, false}};
    Fire().OnEventAmbassadorPassLevelChange(true, 7, 8, tickets);
    ASSERT_EQ(AnalyticsNames(),
              (Names{"ChangeCustomAbility", "ChangeCustomAbility", "ChangeCustomAbility", "GetBonus"}));
    EXPECT_EQ(AnalyticsText(0, "custom_ability_slug"), "Season pass");
    EXPECT_EQ(AnalyticsNumber(0, "custom_ability_from"), 3.0);
    EXPECT_EQ(AnalyticsNumber(0, "custom_ability_to"), 4.0);
    EXPECT_EQ(AnalyticsText(1, "custom_ability_slug"), "Premium ambassador level");
    // The bonus is named after level 7, the level passed first, not after the new level 8.
    EXPECT_EQ(AnalyticsText(3, "bonus_slug"), "프리미엄 앰버서더 패스 7단계 보상");

    Clear();
    // The balance is set before the report, as if the 10 coins were already in it. The event must
    // give 40 as the total; adding the reward again would give 50.
    DataManager::Instance().m_cMyInfo->coin = 40;
    const std::vector<RewardInfo> coins{{eRewardType::Coin, 10, 0, false}};
    Fire().OnSapphirePurchaseEventReward(&coins);
    // A null list adds no event, so the single GetCurrency comes from the call before.
    Fire().OnSapphirePurchaseEventReward(nullptr);
    ASSERT_EQ(AnalyticsNames(), Names{"GetCurrency"});
    EXPECT_EQ(AnalyticsText(0, "from_slug"), Log::TPslug_sapphire_purchase_event);
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 40.0) << "already applied";
}

// A scene of the start, as the texts' lookup reads it.
class StartScene : public SceneBase {
public:
    // The scene type is set in the constructor, so it is in place as soon as AddComponent returns.
    StartScene() { m_eCurScene = eSceneType::Login; }
};

TEST_F(PurchaseAnalytics, NamesAskedForAtTheStartAreKoreanWhereTheKeyHasIt) {
    // The built-in text "Coins" differs from the Korean "Coin", so the result shows which
    // dictionary answered. The second key exists only here and tests the fallback.
    TableManager::Instance().systemLanguageDataDic = {{"common_coin", "Coins"},
                                                      {"only_built_in", "Built in"}};
    GameManager& game = GameManager::Instance();
    SceneBase* before = game.GetCurScene();
    engine::GameObject* host = engine::GameObject::Create("start scene");
    game.SetCurScene(host->AddComponent<StartScene>());
    EXPECT_EQ(Fire().TPGetString("common_coin"), "Coin");
    EXPECT_EQ(Fire().TPGetString("only_built_in"), "Built in");
    EXPECT_EQ(Fire().TPGetString("missing"), "");
    // The earlier scene goes back before the host is destroyed, so the game manager is not left
    // pointing at a destroyed scene. The same key then gives an empty text, which shows that the
    // fallback depends on the current scene.
    game.SetCurScene(before);
    EXPECT_EQ(Fire().TPGetString("only_built_in"), "") << "the lobby reads the Korean texts only";
    engine::Destroy(host);
}

TEST_F(PurchaseAnalytics, KoreanTextsLoadedBeforeTheManagerAreHandedToIt) {
    KoreanTextSink::Texts& target = KoreanTextSink::Target();
    // While the manager exists, the sink writes straight into its dictionary, with no copy between
    // them.
    EXPECT_EQ(&target, &Fire().korStringDic);
    engine::Destroy(Fire().Owner());
    // A frame runs so that the destruction is carried out before the sink is asked again.
    engine.RunFrames(1);
    // Target() must be called anew here, since the reference taken above belongs to the destroyed
    // manager. The text waits in the sink until Fire() below asks for the manager, whose
    // dictionary then contains it.
    KoreanTextSink::Target().try_emplace("early", "먼저");
    EXPECT_EQ(Fire().korStringDic.count("early"), 1u) << "held, then handed over";
}

}  // namespace
}  // namespace lobbytest
