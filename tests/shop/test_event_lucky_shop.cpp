// Around the lucky shop: the limited product's chances, the event shop's pages and buttons, the
// reward list's country filter, the raffle address and the web addresses the shops open; and
// the ten-draw reveal of item draws and of a won gold ticket, which comes after the results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/platform/platform.h"
#include "events/BingoRewardPercentageSlot.h"
#include "net/NetworkManager.h"
#include "shop/ShopLinks.h"
#include "shop/UIPopupCutIn_GachaAction.h"
#include "shop/gacha/UIPopupGachaPurchaseConfirm.h"
#include "shop/gacha/UIPopupLuckyShopNormal.h"
#include "shop/gacha/UIGachaShop.h"
#include "shop/gacha/UIPopupEventLuckyShop.h"
#include "ui/UICommonDragView.h"
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"
#include "shop/gacha/UIPopupGachaRewardList.h"
#include "shop_fixture.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIReuseGrid.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"

namespace shoptest {
namespace {

namespace json = boost::json;

// Checks the lucky shop's popups, page and links, with the tables and the player's data written by
// hand and the engine's clock moved by the test. Each test starts in the lobby, changes the shared
// managers, and then opens the popup or page that reads them, so the changes have to come first.
// The reveal tests go in one step later, handing a ready answer to GachaCtrl and then running the
// clock until the result popup has finished. Choices and results are read back from GachaCtrl's
// static fields, the cells, the labels and the recorded browser and mail calls.
class AroundTheLuckyShop : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Popups open over a page.
        ASSERT_TRUE(EnterLobby());
    }
    // Adds the popup, lets three frames pass so that it can come up, and returns the current popup
    // as a T. The callers check the result for null before using it, and the parameters are moved
    // away.
    template <class T>
    T* Open(eUIPopup popup, ParameterArray param) {
        UIManager::Instance().AddPopup(popup, std::move(param));
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPopupInstance<T>();
    }
    // Replaces the whole list, so the order given here is the table order that the cells follow.
    // The wears are entered under lucky shop 50, the product the limited test opens.
    static void ListLimitedWears(std::initializer_list<int> wears) {
        auto& list = TableManager::Instance().luckyShopLimitedWearDataList;
        list.clear();
        for (int wear : wears) {
            list.push_back({50, wear});
        }
    }
    // Makes season 3 the one season on record, for shop 50, and stores the wears still to be won.
    // The 3 in the season, in each pick and in the dictionary's key has to stay the same, or the
    // picks would belong to another season.
    static void LeavePicks(std::initializer_list<int> wears) {
        TableManager::ShopEventDurationData season;
        season.lucky_shop_id = 50;
        season.season = 3;
        TableManager::Instance().shopEventDurationDataList = {season};
        std::vector<ServerGachaLeftPickData> picks;
        for (int wear : wears) {
            picks.push_back({5, 3, wear});
        }
        DataManager::Instance().leftPickDataDic[5][3] = picks;
    }
};

TEST_F(AroundTheLuckyShop, ALimitedProductShowsEachWearsChanceAmongThePicksLeft) {
    SetTexts({{"lucky_already_gain", "Already won"}});
    struct Case {
        std::vector<int> left;
        std::vector<int> probs;  // per listed wear, in table order
        std::vector<std::string> shown;
    };
    // Chances are in hundredths of a percent, 10000 shared among the picks left and rounded down:
    // four left give 2500, shown as "25", and three give 3333, shown as "33.33". A wear no longer
    // among them has 0 and shows the text instead.
    const std::vector<Case> cases = {
        {{501, 502, 503, 504}, {2500, 2500, 2500, 2500, 0},
         {"25", "25", "25", "25", "Already won"}},
        {{501, 503, 601}, {3333, 0, 3333, 0, 3333}, {"33.33", "Already won", "33.33", "Already won", "33.33"}},
        {{}, {0, 0, 0, 0, 0}, {"Already won", "Already won", "Already won", "Already won", "Already won"}},
    };
    // A wear listed twice keeps its first cell.
    ListLimitedWears({501, 502, 503, 504, 502, 601});
    for (const Case& c : cases) {
        DataManager::Instance().leftPickDataDic.clear();
        // Sets up the season and an empty entry; the loop below fills it, because the case's wears
        // are a vector and LeavePicks takes an initializer list.
        LeavePicks({});
        // A reference into the dictionary, so the picks go straight into the data the popup reads.
        // It has to be taken after the clear above.
        auto& picks = DataManager::Instance().leftPickDataDic[5][3];
        for (int wear : c.left) {
            picks.push_back({5, 3, wear});
        }
        auto* popup = Open<UIPopupGachaRewardInfo>(
            eUIPopup::UIPopupGachaRewardInfo,
            Utils::ToParameter(TableManager::Instance().luckyShopDic.at(50)));
        ASSERT_NE(popup, nullptr);
        // Six wears are listed but 502 appears twice, which leaves five cells.
        ASSERT_EQ(popup->reuseGrid->MaxCellData(), 5);
        for (int i = 0; i < 5; ++i) {
            const auto cell = popup->reuseGrid->GetCellData<BingoRewardPercentageSlotData>(i);
            EXPECT_EQ(cell->prob, c.probs[static_cast<size_t>(i)]) << i;
        }
        // What the cells draw.
        std::vector<std::string> drawn;
        for (int i = 0; i < 5; ++i) {
            const int prob = popup->reuseGrid->GetCellData<BingoRewardPercentageSlotData>(i)->prob;
            // A chance of 0 stands for a wear already won and is not formatted as a percentage.
            drawn.push_back(prob == 0 ? "Already won" : BingoRewardPercentageSlot::LuckyShopPercent(prob));
        }
        EXPECT_EQ(drawn, c.shown);
    }
    // Zeros at the end are dropped, so 50 is "0.5", while a zero inside stays, so 1005 is "10.05".
    EXPECT_EQ(BingoRewardPercentageSlot::LuckyShopPercent(50), "0.5");
    EXPECT_EQ(BingoRewardPercentageSlot::LuckyShopPercent(1005), "10.05");
}

TEST_F(AroundTheLuckyShop, TheEventShopsArrowsMoveOnePageWithinItsPages) {
    using Popup = UIPopupEventLuckyShop;
    struct Case {
        float offset;
        int pages;
        bool right;
        // An empty target means that the arrow has nowhere to go and the page stays.
        std::optional<int> target;
    };
    // Pages lie 540 apart and the nearest one counts as current: 269.9 is still page 0, so right
    // goes to 1, while 270 is already page 1 and goes to 2. 1079 counts as page 2, so left goes to
    // 1. A negative offset counts as the last page: of three, -400 is page 2, from which only left
    // leads on, and with a single page there is no target.
    const Case cases[] = {
        {0.0f, 3, true, 1},      {0.0f, 3, false, std::nullopt}, {540.0f, 3, true, 2},
        {1080.0f, 3, true, std::nullopt}, {1079.0f, 3, false, 1}, {269.9f, 3, true, 1},
        {270.0f, 3, true, 2},    {-400.0f, 3, true, std::nullopt}, {-400.0f, 3, false, 1},
        {-400.0f, 1, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Popup::ArrowTarget(c.offset, c.pages, c.right), c.target)
            << c.offset << " of " << c.pages << (c.right ? " right" : " left");
    }
}

TEST_F(AroundTheLuckyShop, AnEventProductWithoutItsTenDrawShowsOnlyTheSingleDraw) {
    // Row 51 is the ten-draw partner of row 50. It is removed before the popup opens, which is
    // when the two rows are looked up.
    TableManager::Instance().luckyShopDic.erase(51);
    auto* popup = Open<UIPopupEventLuckyShop>(eUIPopup::UIPopupEventLuckyShop, Utils::ToParameter(50));
    ASSERT_NE(popup, nullptr);
    // The popup leaves its choice in GachaCtrl's static fields, where the ten-draw row has to be
    // empty and not left over from an earlier product.
    EXPECT_EQ(GachaCtrl::selectedProductId, 50);
    EXPECT_TRUE(GachaCtrl::selectedOneGachaData.has_value());
    EXPECT_FALSE(GachaCtrl::selectedTenGachaData.has_value());
    EXPECT_TRUE(popup->Buy1Buttoncomponent->Owner()->ActiveSelf());
    // The button's whole object is hidden, not just its component switched off.
    EXPECT_FALSE(popup->Buy10Buttoncomponent->Owner()->ActiveSelf());
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
}

TEST_F(AroundTheLuckyShop, TheCountryFilterKeepsWholeCategoriesWithOneWearOfTheCountry) {
    TableManager& tables = TableManager::Instance();
    tables.luckyShopGetWearDataList.clear();
    for (int wear = 1; wear <= 10; ++wear) {
        tables.luckyShopGetWearDataList.push_back({1, 10, 9000 + wear});
        TableManager::WearData row;
        row.id = 9000 + wear;
        // Only wear 9007 is from country 30000; the other nine of this category are from 20000.
        row.country_id = wear == 7 ? 30000 : 20000;
        tables.wearDataDic[row.id] = row;
    }
    // A second category with a single wear from a third country, which the filter for 30000 has to
    // drop whole.
    tables.luckyShopGetWearDataList.push_back({2, 10, 9100});
    TableManager::WearData other;
    other.id = 9100;
    other.country_id = 40000;
    tables.wearDataDic[9100] = other;

    auto* popup = Open<UIPopupGachaRewardList>(eUIPopup::UIPopupGachaRewardList,
                                               Utils::ToParameter(tables.luckyShopDic.at(10)));
    ASSERT_NE(popup, nullptr);
    // Two categories: four header cells each, the wears, and blanks to fill the last rows.
    EXPECT_EQ(popup->reuseGridSik->MaxCellData(), 4 + 12 + 4 + 4);
    popup->OnClickedDropDownList(30000);
    // One matching wear keeps its category complete, so 16 cells remain instead of a header and a
    // single row.
    EXPECT_EQ(popup->reuseGridSik->MaxCellData(), 4 + 12) << "all ten wears of the kept category";
    // The first click opens the country list and puts the label back to the text for all
    // countries; the second closes it without a choice.
    popup->OnClickedDropDown();
    EXPECT_EQ(popup->lbDropDown->Text(), TableManager::Instance().GetString("wardrobe_output_all"));
    popup->OnClickedDropDown();
    EXPECT_EQ(popup->_searchCountryId, 0) << "closing by the filter button resets it";
    // With the filter gone the second category is back, 24 cells as at the start.
    EXPECT_EQ(popup->reuseGridSik->MaxCellData(), 4 + 12 + 4 + 4);
}

TEST_F(AroundTheLuckyShop, TheAddressesTheShopsOpenAreWebPagesWithEncodedValues) {
    struct Case {
        const char* address;
        bool web;
    };
    // An address needs http or https in any letter case and something after the slashes. Other
    // schemes, an empty text and a bare word without a scheme are refused.
    const Case cases[] = {
        {"https://example.invalid/prob", true}, {"HTTP://example.invalid", true},
        {"http://", false},  {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"intent://x#Intent;end", false}, {"", false}, {"luckyshop_prob_url", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
    }
    const size_t opened = engine::Platform::Locals().browser.Opened().size();
    // A refusal has to show twice: in the returned false and in a browser that was not called, so
    // the count stays the same.
    EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
    EXPECT_EQ(engine::Platform::Locals().browser.Opened().size(), opened);

    // This id has a space, an ampersand and an equals sign in it. Encoded, they become %20, %26
    // and %3D, so the part after the ampersand stays inside user_id and does not turn into a
    // parameter of its own.
    DataManager::Instance().m_cMyInfo->user_id = "a b&session=x";
    const std::string raffle = NetworkManager::Instance().GetRafflePageUrl();
    // Compares the end of the address, so that nothing may follow the encoded id.
    EXPECT_TRUE(raffle.ends_with("/v1/raffle?user_id=a%20b%26session%3Dx")) << raffle;
}

TEST_F(AroundTheLuckyShop, ClosingTheAddressPopupOnTheLobbyMovesTheLobbyOnAndForgetsTheEntry) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The mark that a raffle entry is still waiting for the player's address.
    me.raffle_to_regist = true;
    auto* onLobby = Open<UIPopupGachaAddressInput>(eUIPopup::UIPopupGachaAddressInput, {});
    ASSERT_NE(onLobby, nullptr);
    const size_t opened = engine::Platform::Locals().browser.Opened().size();
    // On the lobby this one tap does two things: it opens the raffle page for this user and clears
    // the mark.
    ASSERT_TRUE(Tap("Popup/UIPopupGachaAddressInput/UIPopupNormal/btnInput"));
    const auto& urls = engine::Platform::Locals().browser.Opened();
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_NE(urls.back().find("/v1/raffle?user_id=" + std::string(kMina)), std::string::npos);
    EXPECT_FALSE(me.raffle_to_regist);

    // Away from the lobby the entry stays pending.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGachaShop), {});
    engine.RunFrames(3);
    // Set again because the first half of the test has just cleared it.
    me.raffle_to_regist = true;
    auto* away = Open<UIPopupGachaAddressInput>(eUIPopup::UIPopupGachaAddressInput, {});
    ASSERT_NE(away, nullptr);
    const size_t mails = engine::Platform::Locals().mail.Mails().size();
    // This button writes a mail instead of opening the browser, so the mails are counted here.
    ASSERT_TRUE(Tap("Popup/UIPopupGachaAddressInput/UIPopupNormal/btnAsking"));
    EXPECT_EQ(engine::Platform::Locals().mail.Mails().size(), mails + 1);
    EXPECT_TRUE(me.raffle_to_regist) << "the lobby is not the current page";
}

// ---- the ten-draw reveal ----

class TenDrawReveal : public AroundTheLuckyShop {
protected:
    // Hands the answer straight to the receiving method, without a request over the network. The
    // first text is the server's reply with code 0, and the second is the request it belongs to,
    // whose product_id tells which shop row was drawn.
    void Answer(int rowId, const json::object& msg) {
        GachaCtrl::OnRecvLuckyShop(Utils::ToParameter(
            json::serialize(json::object{{"code", 0}, {"msg", msg}}),
            json::serialize(json::object{{"session", "s"}, {"product_id", rowId}})));
    }
    // Plays the cut scene and the reveal of owned wears or items, in place, to its end.
    bool RevealCompletes() {
        // Each look moves the game's clock on by 0.2 seconds, so the animations play out quickly,
        // and the limit of twenty seconds ends a reveal that never completes.
        return RunUntil(
            [this] {
                engine.AdvanceSeconds(0.2);
                // Looked up anew each time, as the result popup does not exist while the cut scene
                // is still playing.
                auto* result = UIManager::Instance()
                                   .GetCurrentPopupInstance<UIPopupGachaPurchaseAllComplete>();
                return result != nullptr && result->IsRevealComplete();
            },
            std::chrono::seconds(20));
    }
};

TEST_F(TenDrawReveal, AnItemTenDrawIsRevealedToItsEndAndTheBackKeyComesBack) {
    CopyPurseFromStandIn();
    json::array picks;
    for (int i = 0; i < 10; ++i) {
        // Five of each item, in turn. Equal items must not be merged, because ten reveals are
        // expected below.
        picks.push_back(json::object{{"item_id", i % 2 == 0 ? 1001 : 4000}, {"cnt", 1}});
    }
    Answer(31, json::object{{"collect_data", json::object{{"pick_up_result", picks}}},
                            {"addtional_result", "-1"}});
    ASSERT_TRUE(RevealCompletes());
    auto* result = UIManager::Instance().GetCurrentPopupInstance<UIPopupGachaPurchaseAllComplete>();
    EXPECT_EQ(result->RevealCount(), 10);
    // The back key is locked during the reveal; if it were not freed here, the player could no
    // longer go back.
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
    EXPECT_TRUE(result->bottomButtons.front()->ActiveSelf()) << "confirm and draw again";
}

TEST_F(TenDrawReveal, AWonGoldTicketComesAfterTheResultsWhichAreStoredOnce) {
    CopyPurseFromStandIn();
    DataManager& data = DataManager::Instance();
    data.ServerWearDataDict.clear();
    // The client starts with one copy of wear 501 under id 77, the same id that the answer's wear
    // list names below.
    ServerWearData held;
    held.wear_id = 501;
    held.cnt = 1;
    held.id = 77;
    data.ServerWearDataDict[501] = held;
    json::array picks;
    json::array owned;
    for (int i = 0; i < 10; ++i) {
        // All ten picks are the wear already held, so the whole draw has to end up in a single
        // record.
        picks.push_back(json::object{{"wear_id", 501}, {"cnt", 1}});
    }
    owned.push_back(json::object{{"wear_id", 501}, {"id", 77}});
    Answer(71, json::object{{"collect_data", json::object{{"pick_up_result", picks},
                                                          {"wear_list", owned}}},
                            {"addtional_result", "-1"},
                            {"raffle_yn", "Y"}});
    // The copy held and the ten won make 11. This is checked before the reveal has run, so storing
    // has to happen when the answer arrives and not when the cards turn.
    ASSERT_EQ(data.GetHaveWearCount(501), 11) << "ten copies stored once on the one held";
    // The ticket comes from raffle_yn being "Y"; the reveal needs this mark to know that a prize
    // follows the results.
    ASSERT_TRUE(GachaCtrl::hasRealPrize);
    // The results are revealed whole, then the ticket: its reward popup replaces the result.
    ASSERT_TRUE(RunUntil([this] {
        engine.AdvanceSeconds(0.2);
        // Both conditions are needed: the reward popup is there and the result popup is gone, so
        // the ticket has replaced the results and does not lie over them.
        return engine::GameObject::Find("UI Root/Popup/UIPopupCommonReward") != nullptr &&
               UIManager::Instance().GetCurrentPopupInstance<UIPopupGachaPurchaseAllComplete>() ==
                   nullptr;
    }, std::chrono::seconds(20)));
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
    // Still 11 after the ticket, so neither the reveal nor the reward stored the wears a second
    // time.
    EXPECT_EQ(data.GetHaveWearCount(501), 11);
}

}  // namespace
// The draw cut-in holds the back key while it plays; its skip button, when offered, or the end of
// its clip ends it once: the cut-in goes, the key comes back and the caller's action runs.
TEST_F(AroundTheLuckyShop, TheDrawCutInEndsOnceBySkipOrByItsClipAndFreesTheBackKey) {
    // Searches for the object at each call and gives null once it is gone, so that no pointer to
    // an ended cut-in is kept.
    const auto cutIn = [] {
        engine::GameObject* object = engine::GameObject::Find("UI Root/CutScene/UIPopupCutIn_GachaAction");
        return object != nullptr ? object->GetComponent<UIPopupCutIn_GachaAction>() : nullptr;
    };
    // The first action adds 1 and the second 10, so the total tells which of them ran and how
    // often: 1 after the skip and 11 at the end. An action that ran twice would give another
    // number.
    int ran = 0;
    UIManager::Instance().SetGachaCutScene([&ran] { ++ran; }, true);
    engine.RunFrames(1);
    ASSERT_NE(cutIn(), nullptr);
    // The key is locked as soon as the cut-in is up, before anything is tapped.
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton);
    ASSERT_TRUE(Tap("CutScene/UIPopupCutIn_GachaAction/skipButtonObj"));
    engine.RunFrames(2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(cutIn(), nullptr);
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);

    // Without the skip button only the end of the clip can finish the cut-in.
    UIManager::Instance().SetGachaCutScene([&ran] { ran += 10; }, false);
    engine.RunFrames(1);
    ASSERT_NE(cutIn(), nullptr);
    EXPECT_FALSE(cutIn()->skipButtonObj->ActiveSelf());
    // After one second the clip has to be running still, and after another it has to be over, so a
    // clip of a different length may need other steps here.
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(2);
    EXPECT_EQ(ran, 1) << "still playing";
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(3);
    EXPECT_EQ(ran, 11);
    EXPECT_EQ(cutIn(), nullptr);
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
}

// The confirmation names the product and prices it in the cost type's currency.
TEST_F(AroundTheLuckyShop, ThePurchaseConfirmationShowsTheProductAndItsCurrency) {
    TableManager::LuckyShopProductData product;
    product.product_id = 77;
    // The popup shows the text behind this key, not the key itself, so the text has to be set
    // before the popup opens.
    product.lucky_product_language_id = "lucky_product_77";
    TableManager::Instance().luckyShopProductDic[77] = product;
    SetTexts({{"lucky_product_77", "Rose draw"}});
    for (const auto& [costType, sprite] : {std::pair{0, "common_hud_sapphire_s"}, std::pair{1, "common_hud_coin_s"}}) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaPurchaseConfirm,
                                       Utils::ToParameter(77, 5, 10, 1500, costType));
        engine.RunFrames(1);
        auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupGachaPurchaseConfirm>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ProductName->Text(), "Rose draw");
        EXPECT_EQ(popup->PriceLabel->Text(), "1500");
        EXPECT_EQ(popup->BuyCountLabel->Text(), "10");
        EXPECT_EQ(popup->PriceType->SpriteName(), sprite);
        // Removed before the next round, so that the popup found then is the one opened with the
        // other cost type.
        UIManager::Instance().RemovePopup();
        engine.RunFrames(1);
    }
}

// Seven open products get seven tabs in a strip that can be dragged; the carousel slides one
// picture in half a second, ignores the arrows meanwhile, and moves on by itself after 4 s.
TEST_F(AroundTheLuckyShop, SevenProductsGetSevenDraggableTabsAndTheCarouselSlidesAndMovesOnItsOwn) {
    TableManager& tables = TableManager::Instance();
    // Emptied so that the seven products below are the whole list; with others left over, the
    // number of tabs and their order would differ.
    tables.luckyShopListOrderDic.clear();
    tables.luckyShopEventImgList.clear();
    for (int i = 0; i < 7; ++i) {
        // The ids run from 9000 to 9060 in steps of ten and serve as shop and product id alike.
        const int id = 9000 + 10 * i;
        TableManager::LuckyShopData shop;
        shop.id = id;
        shop.product_id = id;
        shop.type = 1;
        tables.luckyShopDic[id] = shop;
        TableManager::LuckyShopProductData product;
        product.product_id = id;
        tables.luckyShopProductDic[id] = product;
        TableManager::LuckyShopListOrder order;
        order.lucky_shop_id = id;
        order.list_order = i + 1;
        tables.luckyShopListOrderDic[i + 1] = order;
    }
    // Three pictures, all for product 9000, which is the one the page opens with.
    for (int image = 0; image < 3; ++image) {
        tables.luckyShopEventImgList.push_back({9000, image, "lucky_event_img_" + std::to_string(image)});
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGachaShop), Utils::ToParameter(9000));
    engine.RunFrames(2);
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIGachaShop>();
    ASSERT_NE(page, nullptr);
    size_t shown = 0;
    for (const auto& tab : page->countrybuttonlist) {
        // The button list can hold empty places and hidden tabs, so only the tabs in view are
        // counted.
        if (tab && tab->Owner()->ActiveSelf()) {
            ++shown;
            EXPECT_TRUE(tab->Owner()->GetComponent<UICommonDragView>()->Enabled()) << tab->Owner()->Name();
        }
    }
    ASSERT_EQ(page->_imageIdx, 0);
    ASSERT_TRUE(Tap("Page/UIGachaShop/trImageView/objArrow/arrowRight"));
    EXPECT_TRUE(page->_isMoving);
    // The index moves on when the slide starts, not when it ends, so _isMoving is what tells the
    // two states apart.
    EXPECT_EQ(page->_imageIdx, 1);
    ASSERT_TRUE(Tap("Page/UIGachaShop/trImageView/objArrow/arrowRight"));
    EXPECT_EQ(page->_imageIdx, 1) << "an arrow during the slide is ignored";
    // A little more than the half second a slide takes; the next arrow would be ignored if it came
    // earlier.
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(2);
    EXPECT_FALSE(page->_isMoving);
    EXPECT_FLOAT_EQ(page->imagesSlots[1]->Owner()->GetTransform().localPosition.x, 0.0f);
    // The picture that left now waits one slot to the left, while the current one stands at 0.
    EXPECT_FLOAT_EQ(page->imagesSlots[0]->Owner()->GetTransform().localPosition.x, -UIGachaShop::kSlotX);
    ASSERT_TRUE(Tap("Page/UIGachaShop/trImageView/objArrow/arrowLeft"));
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(2);
    EXPECT_EQ(page->_imageIdx, 0);
    ASSERT_TRUE(Tap("Page/UIGachaShop/trImageView/objArrow/arrowLeft"));
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(2);
    EXPECT_EQ(page->_imageIdx, 2) << "back from the first wraps to the last";

    // The first step passes the four seconds and starts the move, and the second lets the slide
    // finish. From picture 2 it goes on to 0.
    engine.AdvanceSeconds(4.1);
    engine.RunFrames(2);
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(2);
    EXPECT_EQ(page->_imageIdx, 0) << "the auto move went on to the next, wrapping";

    EXPECT_EQ(shown, 7u);
    // The seventh tab lies past the strip's edge until the strip is dragged.
    ASSERT_TRUE(engine::Input::DragObject("UI Root/Page/UIGachaShop/tabScroll/gridCountryBtn/nation3",
                                          {-200.0f, 0.0f}, 6));
    // The strip gets some frames to come to rest; a tap while it still moves could miss the tab.
    engine.RunFrames(20);
    ASSERT_TRUE(Tap("Page/UIGachaShop/tabScroll/gridCountryBtn/nation6"));
    // 9000 + 10 * 6 = 9060, the last product set up above.
    EXPECT_EQ(GachaCtrl::selectedProductId, 9060) << "the seventh product is reached";
}

}  // namespace shoptest
