// Vending picks over loopback against the stand-in's machines, from the vending page: picks of
// one and ten with each way of paying (what the server charged taken from the pool it names,
// the client then holding what the stand-in holds), the free pick across its delay on the
// device clock, the pity counted to its guaranteed reward with the rare cut scene, the reward
// popup in its sequence and total modes with pick again, and every failure ending the pick.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "analytics/FirebaseLogManager.h"
#include "devserver/faults.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "engine/widgets/text_effect.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/ContentsMoveManager.h"
#include "shop/UIPopupVendingReward.h"
#include "shop/vending/UIPopupVendingCurrencySelect.h"
#include "shop/vending/UIVendingShop.h"
#include "shop/vending/VendingRewardWidgets.h"
#include "shop/vending_fixture.h"
#include "tutorial/TutorialManager2.h"
#include "ui/LoadingManager.h"
#include "ui/UICommonGrid2.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIPopupCommonReward.h"
#include "support/stand_in.h"

namespace shoptest {
namespace {

namespace json = boost::json;

constexpr const char* kPick1 = "Page/UIVendingShop/foot/pickBtn_x1";
constexpr const char* kPick10 = "Page/UIVendingShop/foot/pickBtn_x10";
constexpr const char* kCardConfirm = "Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kCardSkip = "Popup/UIPopupCommonReward/UIPopupNormal/btnSkip";
constexpr const char* kDone = "Popup/UIPopupVendingReward/UIPopupNormal/vendingTotalRewardComp/btnDone";
constexpr const char* kAgain =
    "Popup/UIPopupVendingReward/UIPopupNormal/vendingTotalRewardComp/objPickAgain";

class VendingPickTest : public VendingTest {
protected:
    void SetUp() override {
        VendingTest::SetUp();
        SetTexts({{"txt_error", "Error"},
                  {"msg_vendingcurrencynotenough", "Not enough to pay."},
                  {"common_confirm", "OK"},
                  {"msg_pickvending_loading1", "Rolling"},
                  {"msg_pickvending_loading2", "Rolling"},
                  {"msg_pickvending_loading3", "Rolling"},
                  {"msg_pickvending_loading4", "Rolling"},
                  {"txt_vending_pity_desc_01", "Rare in {0}"}});
        game.SetNow("2026-05-10 12:00:00");
        for (const auto& [key, value] : std::map<std::string, int>{
                 {"coin", 20000}, {"free_sapphire", 400}, {"inapp_sapphire", 400}}) {
            ASSERT_TRUE(game.SetUserRecordValue(kMina, key, json::value(value)));
        }
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "sapphire", json::value(800)));
        GiveItems(kCapsuleTicket, 12);
        ASSERT_TRUE(EnterLobby());
        CopyPurseFromStandIn();
        ContentsMoveManager::Instance().EnterContents(eContentsType::VendingShop);
        ASSERT_TRUE(RunUntil([] { return Page() != nullptr; }));
    }

    static UIVendingShop* Page() {
        return UIManager::Instance().GetCurrentPageInstance<UIVendingShop>();
    }
    static UIPopupVendingReward* RewardPopup() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupVendingReward>();
    }
    bool SelectMachine(int id) {
        return Tap("Page/UIVendingShop/tabGrid/TabBtn_Vending_" + std::to_string(id) + "/btnTab");
    }
    static bool Blocked() { return Page() != nullptr && Page()->touchBlock->ActiveSelf(); }

    // The cut scene shown now, skipped; its name, or "" when none came.
    std::string SkipCutScene() {
        std::string name;
        RunUntil([&name] {
            engine::GameObject* layer = engine::GameObject::Find(UIManager::kCutSceneLayer);
            if (layer != nullptr && layer->ChildCount() > 0) {
                name = layer->Child(0)->Name();
            }
            return !name.empty();
        });
        if (!name.empty()) {
            Tap("CutScene/" + name + "/objSkipBtn");
        }
        return name;
    }

    // Confirms the cards as they come until the summary shows; the cards seen.
    int ConfirmCardsToSummary(int skipAt = -1) {
        int cards = 0;
        RunUntil(
            [&] {
                engine.AdvanceSeconds(0.3);
                if (RewardPopup() != nullptr && RewardPopup()->ShowedSummary()) {
                    return true;
                }
                if (UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>() != nullptr) {
                    Tap(cards == skipAt ? kCardSkip : kCardConfirm);
                    ++cards;
                }
                return false;
            },
            std::chrono::seconds(20));
        return cards;
    }

    std::int64_t StandIn(const char* key) const { return StandInNumber(key); }
};

TEST_F(VendingPickTest, PicksOfOneAndTenPayTheWayTheServerNamesAndLeaveBothSidesEqual) {
    struct Case {
        const char* name;
        int machine;
        const char* button;
        const char* slotButton;  // the currency select's button; null for a pick sent at once
    };
    // Machine 1: in-app 30, free 30, coins 3,000 a pick; its free pick taken first.
    const Case cases[] = {
        {"free pick", 1, kPick1, nullptr},
        {"one for in-app sapphires", 1, kPick1, "objBtn1"},
        {"ten for free sapphires", 1, kPick10, "objBtn2"},
        {"one ticket", 2, kPick1, nullptr},
        {"ten tickets", 2, kPick10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SelectMachine(c.machine));
        const size_t before = Received("/v2/vendingmachine/pick").size();
        ASSERT_TRUE(Tap(c.button));
        if (c.slotButton != nullptr) {
            ASSERT_TRUE(Tap(std::string("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/") +
                            c.slotButton));
        }
        EXPECT_TRUE(Blocked());
        const std::string scene = SkipCutScene();
        EXPECT_FALSE(scene.empty());
        ConfirmCardsToSummary();
        ASSERT_NE(RewardPopup(), nullptr);
        ASSERT_TRUE(Tap(kDone));
        EXPECT_FALSE(Blocked());
        ASSERT_EQ(Received("/v2/vendingmachine/pick").size(), before + 1);
        const json::object sent = nettest::BodyOf(Received("/v2/vendingmachine/pick").back());
        EXPECT_EQ(sent.at("vending_id").as_int64(), c.machine);
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        EXPECT_EQ(me.coin, StandIn("coin"));
        EXPECT_EQ(me.free_sapphire, StandIn("free_sapphire"));
        EXPECT_EQ(me.inapp_sapphire, StandIn("inapp_sapphire"));
        EXPECT_EQ(ClientItem(kCapsuleTicket), StandInItem(kCapsuleTicket));
        EXPECT_EQ(ClientWears(), StandInWears());
    }
    EXPECT_EQ(StandInItem(kCapsuleTicket) >= 1, true);
}

TEST_F(VendingPickTest, APickIsLoggedWithWhatItSpentAndWhatItGave) {
    PlatformManager::Instance().firebaseApp = "default";
    FirebaseLogManager::Instance().korStringDic = {{"vending_tab_1", "Capsules"},
                                                   {"vending_name_1", "Rose machine"},
                                                   {"common_inapp_sapphire", "Paid"}};
    const engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    auto text = [](const engine::AnalyticsEvent& event, const char* name) {
        for (const engine::AnalyticsParameter& parameter : event.parameters) {
            if (parameter.name == name) {
                return std::visit(
                    [](const auto& value) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                            return value;
                        } else {
                            return std::to_string(static_cast<long long>(value));
                        }
                    },
                    parameter.value);
            }
        }
        return std::string("<none>");
    };
    ASSERT_TRUE(SelectMachine(1));

    // The day's free pick: a free-pick token spent on the machine's box, then the box opened.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_TRUE(Tap(kPick1));
    SkipCutScene();
    ConfirmCardsToSummary();
    EXPECT_TRUE(analytics.EventsNamed("OpenRandomBox").empty()) << "logged once the popup closes";
    ASSERT_TRUE(Tap(kDone));
    const auto tokens = analytics.EventsNamed("UseToken");
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(text(tokens[0], "item_slug"), "\xEB\xAC\xB4\xEB\xA3\x8C \xEB\xBD\x91\xEA\xB8\xB0");  // free pick
    EXPECT_EQ(text(tokens[0], "where_to_category_slug"), "Capsules");
    EXPECT_EQ(text(tokens[0], "where_to_slug"), "Rose machine");
    ASSERT_EQ(analytics.EventsNamed("GetRandomBox").size(), 1u);
    ASSERT_EQ(analytics.EventsNamed("OpenRandomBox").size(), 1u);
    EXPECT_EQ(text(analytics.EventsNamed("OpenRandomBox")[0], "item_quantity"), "1");
    EXPECT_TRUE(analytics.EventsNamed("UseCurrency").empty());

    // One for in-app sapphires: 30 of them spent, no token.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_TRUE(Tap(kPick1));
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn1"));
    SkipCutScene();
    ConfirmCardsToSummary();
    ASSERT_TRUE(Tap(kDone));
    EXPECT_TRUE(analytics.EventsNamed("UseToken").empty());
    const auto spent = analytics.EventsNamed("UseCurrency");
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(text(spent[0], "currency_slug"), "Paid");
    EXPECT_EQ(text(spent[0], "currency_quantity"), "30");
    EXPECT_EQ(text(spent[0], "currency_total_quantity"),
              std::to_string(DataManager::Instance().m_cMyInfo->inapp_sapphire))
        << "the balance after the pick, the price taken once";
}

TEST_F(VendingPickTest, OnlyATicketPickOutlinesItsPriceInPink) {
    using S = GachaCtrl::ePurchaseButtonState;
    const engine::Color pink{231.0f / 255.0f, 148.0f / 255.0f, 198.0f / 255.0f, 134.0f / 255.0f};
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    struct Case {
        int machine;
        S one, ten;  // the states the two buttons show
        bool outlined;
        const char* onePrice;
        const char* tenPrice;
    };
    // Machine 2 is paid in the twelve tickets held; machine 1's free pick leaves the ten-pick in
    // currency. Each switch of tab re-applies the states in full, so the outline follows both
    // ways.
    for (const Case c : {Case{2, S::TicketPick, S::TicketPick, true, "1", "10"},
                         Case{1, S::FreePick, S::Normal, false, "0", "300"},
                         Case{2, S::TicketPick, S::TicketPick, true, "1", "10"}}) {
        SCOPED_TRACE(c.machine);
        ASSERT_TRUE(SelectMachine(c.machine));
        engine.AdvanceSeconds(1.1);
        for (const auto& [button, state, price] :
             {std::tuple{Page()->pickBtn_x1.Get(), c.one, c.onePrice},
              std::tuple{Page()->pickBtn_x10.Get(), c.ten, c.tenPrice}}) {
            EXPECT_EQ(button->nowBtnState, state);
            const engine::Label& label = *button->gachaiprice;
            EXPECT_EQ(label.Text(), price);
            const auto* effect = label.Owner()->GetComponent<engine::TextEffect>();
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->GetStyle(), c.outlined ? engine::TextEffect::Style::Outline
                                                     : engine::TextEffect::Style::None);
            EXPECT_EQ(effect->GetColor(), c.outlined ? pink : black);
        }
    }
}

TEST_F(VendingPickTest, ACurrencyPickGoesThroughTheChoiceOfSlotAndAShortOneOffersTheTopUp) {
    ASSERT_TRUE(SelectMachine(1));
    FreePickedHoursAgo(1, 1.0);
    ASSERT_TRUE(Tap(kPick10));
    auto* select = UIManager::Instance().GetCurrentPopupInstance<UIPopupVendingCurrencySelect>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->lbPrice_1->Text(), "300");
    EXPECT_EQ(select->lbPrice_2->Text(), "300");
    EXPECT_FALSE(Blocked()) << "nothing sent before the choice";
    // Free sapphires: 400 cover ten picks of 30.
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn2"));
    EXPECT_TRUE(Blocked());
    SkipCutScene();
    ConfirmCardsToSummary();
    const json::object sent = nettest::BodyOf(Received("/v2/vendingmachine/pick").back());
    EXPECT_EQ(sent.at("vending_pay_type_idx").as_int64(), 2);
    EXPECT_EQ(sent.at("cnt").as_int64(), 10);
    ASSERT_TRUE(Tap(kDone));
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, StandIn("free_sapphire"));

    // Ten more of the same: 100 free sapphires left do not reach, the popup stays.
    ASSERT_TRUE(Tap(kPick10));
    const size_t sentBefore = Received("/v2/vendingmachine/pick").size();
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn2"));
    EXPECT_EQ(Received("/v2/vendingmachine/pick").size(), sentBefore);
    EXPECT_FALSE(Blocked());
}

TEST_F(VendingPickTest, TheFreePickComesBackAfterItsDelayOnTheDeviceClock) {
    ASSERT_TRUE(SelectMachine(1));
    EXPECT_EQ(Page()->pickBtn_x1->nowBtnState, GachaCtrl::ePurchaseButtonState::FreePick);
    ASSERT_TRUE(Tap(kPick1));
    SkipCutScene();
    ConfirmCardsToSummary();
    ASSERT_TRUE(Tap(kDone));
    EXPECT_EQ(json::serialize(game.UserValue(kMina, "vending_free_pick")).find("12:00:00") !=
                  std::string::npos,
              true);
    EXPECT_EQ(Page()->pickBtn_x1->nowBtnState, GachaCtrl::ePurchaseButtonState::FreePickWaiting);
    const std::string left = Page()->pickBtn_x1->freePickTimerLabel->Text();
    EXPECT_TRUE(left == "24:00:00" || left.starts_with("23:59:")) << left;

    // A day and a second later on both clocks, the next one is free again.
    engine::DeviceClock::AdvanceOverride(std::chrono::hours(24) + std::chrono::seconds(1));
    game.SetNow("2026-05-11 12:00:01");
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(Page()->pickBtn_x1->nowBtnState, GachaCtrl::ePurchaseButtonState::FreePick);
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(Tap(kPick1));
    SkipCutScene();
    ConfirmCardsToSummary();
    ASSERT_TRUE(Tap(kDone));
    const json::object sent = nettest::BodyOf(Received("/v2/vendingmachine/pick").back());
    EXPECT_EQ(sent.at("vending_pay_type_idx").as_int64(), 0);
    EXPECT_GE(DataManager::Instance().m_cMyInfo->coin, coins) << "nothing paid";
}

TEST_F(VendingPickTest, ThePityIsTheServersCountAndItsRewardPlaysTheRareCutScene) {
    // Forty-five picks counted: the next ten reach the fifty.
    json::array counted{json::object{{"vending_id", 1}, {"cnt", 45}, {"last_updated_at", ""}}};
    ASSERT_TRUE(game.SetUserValue(kMina, "vending", counted));
    ContentsMoveManager::Instance().EnterContents(eContentsType::VendingShop);
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr && !NetworkManager::Instance().HasPendingRequest(); }));
    ASSERT_TRUE(SelectMachine(1));
    EXPECT_NE(Page()->lbPityCount->Text().find("[c][FF0000]5[/c]"), std::string::npos);
    EXPECT_FLOAT_EQ(Page()->pgPity->Value(), 0.9f);
    ASSERT_TRUE(Tap(kPick10));
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn1"));
    EXPECT_EQ(SkipCutScene(), "vending_capsule_rare");
    // The pity wear was not owned: its effect and card come first, and it is marked new.
    ConfirmCardsToSummary();
    ASSERT_NE(RewardPopup(), nullptr);
    // The summary's cards draw over the popup's window, not hidden under it.
    const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
    const auto under = [](const engine::Widget* widget, const std::string& name) {
        for (const engine::GameObject* o = widget->Owner(); o != nullptr; o = o->Parent()) {
            if (o->Name() == name) {
                return true;
            }
        }
        return false;
    };
    const auto window = std::find_if(drawn.begin(), drawn.end(), [&](const engine::Widget* w) {
        return w->Owner()->Name() == "sprWindow" && under(w, "UIPopupVendingReward");
    });
    const auto card = std::find_if(drawn.begin(), drawn.end(), [&](const engine::Widget* w) {
        return under(w, "grid") && under(w, "UIPopupVendingReward");
    });
    ASSERT_NE(window, drawn.end());
    ASSERT_NE(card, drawn.end()) << "no card of the summary draws";
    EXPECT_LT(window - drawn.begin(), card - drawn.begin());
    bool marked = false;
    for (const auto& data : RewardPopup()->vendingTotalRewardComp->grid->dataList) {
        auto slot = std::dynamic_pointer_cast<VendingRewardItemSlot::Data>(data);
        if (slot && slot->reward.id == 6) {
            marked = marked || slot->setNewMark;
        }
    }
    EXPECT_TRUE(marked);
    ASSERT_TRUE(Tap(kDone));
    EXPECT_EQ(DataManager::Instance().serverVendingData.at(1).cnt, 5) << "counted again from 0";
    EXPECT_NE(Page()->lbPityCount->Text().find("[c][FF0000]45[/c]"), std::string::npos);
    EXPECT_EQ(ClientWears(), StandInWears());
}

TEST_F(VendingPickTest, ThePityWearsCardShowsBothFacesAndItsTagsWithoutATapToTurnIt) {
    json::array counted{json::object{{"vending_id", 1}, {"cnt", 45}, {"last_updated_at", ""}}};
    ASSERT_TRUE(game.SetUserValue(kMina, "vending", counted));
    TableManager& tables = TableManager::Instance();
    tables.tagTypeDataDic[41] = {41, "tag_name_41", "FFDDEE", "553344", ""};
    tables.tagDataDic[1][701] = {TableManager::TagData{1, 1, 701, 1, 41, 0}};
    SetTexts({{"tag_name_41", "Romantic"}});
    ContentsMoveManager::Instance().EnterContents(eContentsType::VendingShop);
    ASSERT_TRUE(RunUntil([] { return Page() != nullptr && !NetworkManager::Instance().HasPendingRequest(); }));
    ASSERT_TRUE(SelectMachine(1));
    ASSERT_TRUE(Tap(kPick10));
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn1"));
    ASSERT_EQ(SkipCutScene(), "vending_capsule_rare");
    // The cards come in the rewards' order: the ones before the pity wear are confirmed.
    UIDesignCraftInfo* card = nullptr;
    ASSERT_TRUE(RunUntil(
        [this, &card] {
            engine.AdvanceSeconds(0.1);
            engine::GameObject* shown =
                engine::GameObject::Find(std::string(UIManager::kPopupLayer) + "/VendingPityRewardCard");
            card = shown != nullptr ? shown->GetComponentInChildren<UIDesignCraftInfo>() : nullptr;
            if (card == nullptr && UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>() != nullptr) {
                Tap(kCardConfirm);
            }
            return card != nullptr;
        },
        std::chrono::seconds(20)));
    ASSERT_TRUE(card->objFront && card->Itemname_Back && card->tagReuseGrid);
    EXPECT_TRUE(card->objFront->ActiveInHierarchy());
    EXPECT_EQ(card->Itemname_Back->Text(), tables.GetString("wear_name_701"));
    const auto wear = tables.wearDataDic.find(701);
    const int brand = wear != tables.wearDataDic.end() ? wear->second.brand_id : 0;
    EXPECT_EQ(card->BrandName->Text(), tables.GetString("brand_name_" + std::to_string(brand)));
    EXPECT_EQ(card->propertyTag_Back->Text(), tables.GetString("attribute_Information"));
    EXPECT_EQ(card->tagReuseGrid->MaxCellData(), 1);
    EXPECT_FALSE(card->touchPanel) << "the pity card only shows itself";
    ConfirmCardsToSummary();
    ASSERT_TRUE(Tap(kDone));
}

TEST_F(VendingPickTest, ASkipLeavesTheFlaggedCardsToTheTotalViewAndPickAgainPicksOnce) {
    game.SetUserValue(kMina, "vending_seed", json::value(7));
    DataManager::Instance().ServerWearDataDict.erase(702);
    DataManager::Instance().ServerWearDataDict.erase(703);
    ASSERT_TRUE(SelectMachine(1));
    FreePickedHoursAgo(1, 1.0);
    ASSERT_TRUE(Tap(kPick10));
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn1"));
    SkipCutScene();
    // The skip on the first card: the new wears among the rest still come, one each, and every
    // reward was granted already.
    const int cards = ConfirmCardsToSummary(0);
    EXPECT_GE(cards, 1);
    EXPECT_EQ(ClientWears(), StandInWears());
    ASSERT_NE(RewardPopup(), nullptr);
    EXPECT_TRUE(RewardPopup()->newRewardSet->empty());
    EXPECT_TRUE(RewardPopup()->pityEffectRewardSet->empty());

    // Pick again: the summary's close tells the page of this pick once, the new pick starts.
    const size_t sent = Received("/v2/vendingmachine/pick").size();
    ASSERT_TRUE(Tap(kAgain));
    // The in-app pool has 100 left: the free sapphires pay the ten.
    ASSERT_TRUE(Tap("Popup/UIPopupVendingCurrencySelect/UIPopupNormal/objBtn2"));
    SkipCutScene();
    ConfirmCardsToSummary();
    EXPECT_EQ(Received("/v2/vendingmachine/pick").size(), sent + 1);
    ASSERT_TRUE(Tap(kDone));
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(ClientWears(), StandInWears());
}

TEST_F(VendingPickTest, AnErrorCodeEndsThePickAfterItsNotice) {
    ASSERT_TRUE(SelectMachine(2));
    for (const int code : {40008, 3}) {
        SCOPED_TRACE(code);
        game.FailNext("POST", "/v2/vendingmachine/pick", code);
        const int tickets = ClientItem(kCapsuleTicket);
        ASSERT_TRUE(Tap(kPick1));
        EXPECT_TRUE(RunUntil([] { return !Blocked(); }, std::chrono::seconds(8)));
        EXPECT_EQ(LoadingManager::Instance().Indicator(VendingLogic::kPickLoading), nullptr);
        EXPECT_EQ(ClientItem(kCapsuleTicket), tickets);
        EXPECT_EQ(RewardPopup(), nullptr);
        // The error's notice, closed where it is drawn.
        EXPECT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    }
}

// The page's tutorial mode: until the journey's third tutorial (5) is done it offers the lucky-shop
// tutorial's two products and no machine, whether the lucky-shop tutorial (4) is done or not.
TEST_F(VendingPickTest, UntilTheJourneysThirdTutorialThePageOffersOnlyTheTutorialsLuckyShops) {
    const LuckyRow tutorialRows[] = {{100, 2, 100, 3, 30, 1},
                                     {101, 2, 100, 3, 270, 10},
                                     {200, 1, 200, 1, 5000, 1},
                                     {201, 1, 200, 1, 45000, 10}};
    for (const LuckyRow& row : tutorialRows) {
        AddRow(row);
    }
    TutorialManager2& tutorials = TutorialManager2::Instance();
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const std::string accountDone = me.tutorial_complete_yn;
    auto& records = DataManager::Instance().serverTutorialDataDic;
    const struct Case {
        const char* lucky;
        const char* journey;
        std::vector<std::string> tabs;
    } cases[] = {
        {"N", "N", {"TabBtn_LuckyShop_100", "TabBtn_LuckyShop_200"}},
        {"Y", "N", {"TabBtn_LuckyShop_100", "TabBtn_LuckyShop_200"}},
        // The fixture lists no lucky shop in the page's order, so past the tutorials only the
        // machines show.
        {"Y", "Y", {"TabBtn_Vending_1", "TabBtn_Vending_2"}},
    };
    for (const Case& c : cases) {
        me.tutorial_complete_yn = "N";
        tutorials._tutorialDataInitialized = true;
        records.clear();
        records[4] = ServerTutorialData{4, c.lucky, "N"};
        records[5] = ServerTutorialData{5, c.journey, "N"};
        Page()->InitShopTabs();
        std::vector<std::string> tabs;
        for (const auto& tab : Page()->tabBtns) {
            tabs.push_back(tab ? tab->Owner()->Name() : "");
        }
        EXPECT_EQ(tabs, c.tabs) << "lucky-shop tutorial " << c.lucky << ", journey's third "
                                << c.journey;
    }
    tutorials._tutorialDataInitialized = false;
    records.clear();
    me.tutorial_complete_yn = accountDone;
}

// The answers that never reach the request's own reading, and payloads that do not say what the
// pick won (the server has counted it and handed its rewards over by then): the pick still ends,
// under the transport's notice, never as a pick that gave nothing (these close the game on their
// notice's confirm, so each is a test of its own).
class VendingPickFailure : public VendingPickTest,
                           public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(VendingPickFailure, AnAnswerThatDoesNotReadOrNeverComesEndsThePickUnderANotice) {
    ASSERT_TRUE(SelectMachine(2));
    game.Faults().FailNext("POST", "/v2/vendingmachine/pick", GetParam());
    const int tickets = ClientItem(kCapsuleTicket);
    ASSERT_TRUE(Tap(kPick1));
    EXPECT_TRUE(RunUntil([] { return !Blocked(); }, std::chrono::seconds(8)))
        << "released before the loading's own time-out";
    EXPECT_EQ(LoadingManager::Instance().Indicator(VendingLogic::kPickLoading), nullptr);
    EXPECT_EQ(ClientItem(kCapsuleTicket), tickets);
    EXPECT_EQ(RewardPopup(), nullptr);
    const engine::GameObject* notice =
        engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm");
    EXPECT_TRUE(notice != nullptr && notice->ActiveInHierarchy()) << "the transport's notice";
}

INSTANTIATE_TEST_SUITE_P(Faults, VendingPickFailure,
                         ::testing::Values(devserver::Fault::NotJson, devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

}  // namespace
}  // namespace shoptest
