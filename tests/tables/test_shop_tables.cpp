// The shop, gacha, vending, social and diary tables: their special load steps and the
// operations of their records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using ShopTablesTest = TablesTest;

// Dereferences the parse result without checking it, so pass only literals in the full "yyyy-MM-dd
// HH:mm:ss" form used throughout these tests. Dates that are meant to be unreadable go into the
// table text instead.
DateTime At(const char* text) {
    return *DateTime::ParseExact(text);
}

// Collects keys in the container's own iteration order, so one helper can check both kinds of
// table: vending must come back as {30, 10}, as in the file, while the list-order table must come
// back sorted. Keys are narrowed to int, so use it only where they fit.
template <class Map>
std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(static_cast<int>(entry.first));
    }
    return keys;
}

// ---- loading ----

TEST_F(ShopTablesTest, PlainTablesKeepTheirKeysAndFileOrder) {
    // The larger id comes first on purpose. A container that sorted its keys would give {10, 30}
    // and fail the check below.
    WriteTable("vending.json", R"([{"id": 30, "type1": 1, "start_date": "2024-01-01 00:00:00"},
                                   {"id": 10, "type1": 3}])");
    WriteTable("lucky_shop_product.json", R"([{"product_id": 7, "ticket_id": 1},
                                              {"product_id": 3, "ticket_id": 2}])");
    // Sorted by list_order, not by file order; a repeated list_order keeps the first row.
    WriteTable("lucky_shop_list_order.json", R"([{"lucky_shop_id": 1, "list_order": 5},
                                                 {"lucky_shop_id": 2, "list_order": 2},
                                                 {"lucky_shop_id": 3, "list_order": 5},
                                                 {"lucky_shop_id": 4, "list_order": 9}])");
    // A listed table keeps rows whose ids repeat.
    WriteTable("chat_emoticon.json", R"([{"id": 4, "price": 10}, {"id": 4, "price": 20},
                                         {"id": 1, "sell_type": 0}])");
    // This id is above 2147483647, the largest 32-bit signed value, so the check on it fails if
    // the field or the JSON reading is ever narrowed to int.
    WriteTable("event_package_product.json",
               R"([{"id": 9000000001, "price": 100, "icon_image": "pkg"}])");
    WriteTable("coin_purchase_table.json", R"([{"id": 2, "recharge_quantity": 500}])");
    // The top level here is a single object, not an array. The loader has to take it as one row,
    // stored under its id 11.
    WriteTable("magazine_tag.json", R"({"id": 11, "key": "magazine_tag_11"})");

    for (const char* file :
         {"vending.json", "lucky_shop_product.json", "lucky_shop_list_order.json",
          "chat_emoticon.json", "event_package_product.json", "coin_purchase_table.json",
          "magazine_tag.json"}) {
        RunToEnd(Tables().MakeLoader(file));
    }

    EXPECT_EQ(Keys(Tables().vendingDic), (std::vector<int>{30, 10}));
    EXPECT_EQ(Tables().vendingDic.at(30).start_date, "2024-01-01 00:00:00");
    EXPECT_EQ(Keys(Tables().luckyShopProductDic), (std::vector<int>{7, 3}));
    EXPECT_EQ(Keys(Tables().luckyShopListOrderDic), (std::vector<int>{2, 5, 9}));
    // Rows 1 and 3 both carry list_order 5. Shop 1 came first and stays, shop 3 is refused, and
    // the log names the repeated key.
    EXPECT_EQ(Tables().luckyShopListOrderDic.at(5).lucky_shop_id, 1);
    EXPECT_TRUE(Logged("[TableManager] lucky_shop_list_order.json has same key : 5"));
    ASSERT_EQ(Tables().chatEmoticonList.size(), 3u);
    EXPECT_EQ(Tables().chatEmoticonList[0].price, 10);
    EXPECT_EQ(Tables().chatEmoticonList[1].price, 20);
    ASSERT_EQ(Tables().eventPackageProductList.size(), 1u);
    EXPECT_EQ(Tables().eventPackageProductList[0].id, 9000000001LL);
    EXPECT_EQ(Tables().coinRechargeDataDic.at(2).recharge_quantity, 500);
    EXPECT_EQ(Tables().magazineTagDataDic.at(11).key, "magazine_tag_11");
}

// The loader turns the date texts into datetimes while it reads the rows. A date that can't be
// read doesn't cost the row its place: both rows are kept and the failed fields hold
// DateTime::MinValue().
TEST_F(ShopTablesTest, ProductMapReadsDisplayDatesAndKeepsUnreadableOnes) {
    WriteTable("product_map.json", R"([
        {"id": 1, "display_start_date": "2024-03-01 00:00:00",
         "display_end_date": "2024-04-01 00:00:00"},
        {"id": 2, "display_start_date": "soon", "display_end_date": ""}
    ])");
    RunToEnd(Tables().MakeLoader("product_map.json"));

    const auto& products = Tables().productMapDataDic;
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products.at(1).display_start_datetime, At("2024-03-01 00:00:00"));
    EXPECT_EQ(products.at(1).display_end_datetime, At("2024-04-01 00:00:00"));
    EXPECT_EQ(products.at(2).display_start_datetime, DateTime::MinValue());
    EXPECT_EQ(products.at(2).display_end_datetime, DateTime::MinValue());

    // Strictly inside the window; an unreadable start counts as started, an unreadable end as
    // ended.
    TimeManager::Instance().StartTimer(At("2024-03-01 00:00:00"));
    EXPECT_FALSE(products.at(1).IsDisplayProduct());
    // Calling StartTimer again moves the server clock. The rows are not reloaded in between, so
    // IsDisplayProduct must compare with the current time at each call and not with a result fixed
    // at load.
    TimeManager::Instance().StartTimer(At("2024-03-15 00:00:00"));
    EXPECT_TRUE(products.at(1).IsDisplayProduct());
    // Both dates of row 2 are MinValue. The start is long past, but so is the end, and the end
    // decides.
    EXPECT_FALSE(products.at(2).IsDisplayProduct());
    TimeManager::Instance().StartTimer(At("2024-04-01 00:00:00"));
    EXPECT_FALSE(products.at(1).IsDisplayProduct());
}

// Both ends of a season are excluded. The clock is set to the exact start, then one second later,
// then to the exact end, so changing either comparison to include its limit fails here.
TEST_F(ShopTablesTest, ShopEventSeasonsPlayStrictlyBetweenTheirDates) {
    WriteTable("shop_event_duration.json", R"([
        {"id": 1, "start_date": "2024-05-01 10:00:00", "end_date": "2024-05-08 10:00:00"},
        {"id": 2, "start_date": "2024-05-01 10:00:00", "end_date": "never"}
    ])");
    RunToEnd(Tables().MakeLoader("shop_event_duration.json"));
    const auto& seasons = Tables().shopEventDurationDataList;
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0].start_datetime, At("2024-05-01 10:00:00"));

    TimeManager::Instance().StartTimer(At("2024-05-01 10:00:00"));
    EXPECT_FALSE(seasons[0].IsPlaySeason());
    TimeManager::Instance().StartTimer(At("2024-05-01 10:00:01"));
    EXPECT_TRUE(seasons[0].IsPlaySeason());
    // The end date "never" can't be parsed, so this season counts as over even though its start
    // has passed. An unreadable end does not mean an open-ended season.
    EXPECT_FALSE(seasons[1].IsPlaySeason());
    TimeManager::Instance().StartTimer(At("2024-05-08 10:00:00"));
    EXPECT_FALSE(seasons[0].IsPlaySeason());
}

// Every row goes into shopDataDic under its id, and rows with exhibit_type 1 also go into
// normalShopDataDic under their product_id. Rows 1 and 2 share product 77, so the second is
// refused there and logged but stays in shopDataDic. Row 3 has exhibit_type 2 and appears only in
// shopDataDic.
TEST_F(ShopTablesTest, NormalShopKeepsTheFirstRowOfAProduct) {
    WriteTable("shop.json", R"([
        {"id": 1, "exhibit_type": 1, "product_id": 77, "amount": 10},
        {"id": 2, "exhibit_type": 1, "product_id": 77, "amount": 20},
        {"id": 3, "exhibit_type": 2, "product_id": 78, "amount": 30}
    ])");
    RunToEnd(Tables().MakeLoader("shop.json"));

    EXPECT_EQ(Keys(Tables().shopDataDic), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(Keys(Tables().normalShopDataDic), (std::vector<int>{77}));
    EXPECT_EQ(Tables().normalShopDataDic.at(77).id, 1);
    EXPECT_TRUE(Logged("[TableManager] normal shop product id has same key : 77"));

    // A second load replaces both containers rather than adding to them.
    WriteTable("shop.json", R"([{"id": 5, "exhibit_type": 1, "product_id": 80}])");
    RunToEnd(Tables().MakeLoader("shop.json"));
    EXPECT_EQ(Keys(Tables().shopDataDic), (std::vector<int>{5}));
    EXPECT_EQ(Keys(Tables().normalShopDataDic), (std::vector<int>{80}));
}

TEST_F(ShopTablesTest, PersonalShopTakesOneFramePerRowAndOneMore) {
    WriteTable("personal_shop.json", R"([{"id": 1, "type": 1}, {"id": 2, "type": 3},
                                         {"id": 3, "type": 2}])");
    // RunToEnd returns how many frames the loader took. Three rows give 3 + 1 = 4, and the empty
    // table below still takes the one closing frame.
    EXPECT_EQ(RunToEnd(Tables().MakeLoader("personal_shop.json")), 4);
    EXPECT_EQ(Keys(Tables().personalShopClientDIc), (std::vector<int>{1, 2, 3}));

    WriteTable("personal_shop.json", "[]");
    EXPECT_EQ(RunToEnd(Tables().MakeLoader("personal_shop.json")), 1);
    EXPECT_TRUE(Tables().personalShopClientDIc.empty());
}

// Each row goes into a flat list and into a dictionary nested by vending_id, type, group_id and
// id. The list keeps all five rows, repeats included, while the nested form keeps the first row
// for an id within its group.
TEST_F(ShopTablesTest, ProbabilityNoticeIsListedAndNestedByMachineKindAndGroup) {
    WriteTable("vending_prob_notice.json", R"([
        {"id": 1, "vending_id": 10, "type": 1, "group_id": 100, "reward_name": "a"},
        {"id": 2, "vending_id": 20, "type": 1, "group_id": 100, "reward_name": "b"},
        {"id": 3, "vending_id": 10, "type": 1, "group_id": 100, "reward_name": "c"},
        {"id": 4, "vending_id": 10, "type": 2, "group_id": 100, "reward_name": "d"},
        {"id": 3, "vending_id": 10, "type": 1, "group_id": 100, "reward_name": "e"}
    ])");
    RunToEnd(Tables().MakeLoader("vending_prob_notice.json"));

    std::vector<std::string> listed;
    for (const auto& row : Tables().vendingProbNoticeList) {
        listed.push_back(row.reward_name);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    const auto& dic = Tables().vendingProbNoticeDic;
    EXPECT_EQ(Keys(dic), (std::vector<int>{10, 20}));
    const auto& group = dic.at(10).at(1).at(100);
    EXPECT_EQ(Keys(group), (std::vector<int>{1, 3}));
    // The last row repeats id 3 under the same machine, type and group, so "c" stays and "e" is
    // found only in the list. Row 4 differs from its neighbours by type alone and so lands in a
    // group of its own.
    EXPECT_EQ(group.at(3).reward_name, "c");
    EXPECT_EQ(Keys(dic.at(10).at(2).at(100)), (std::vector<int>{4}));
    EXPECT_TRUE(Logged("[TableManager] vending_prob_notice.json has same key : 3"));
}

// page_step_count says how many step columns are taken, starting at step_1. In layout 1 a count of
// 3 gives {101, 0, 103}: the zero inside the count is kept and step_4 is left out. A count of 12
// stops at the ten columns, and a count of 0 gives an empty list.
TEST_F(ShopTablesTest, DiaryLayoutsTakeTheirCountedSteps) {
    WriteTable("diary_page_layout_client.json", R"([
        {"layout_id": 1, "page_step_count": 3, "step_1": 101, "step_2": 0, "step_3": 103,
         "step_4": 104},
        {"layout_id": 2, "page_step_count": 12, "step_1": 1, "step_2": 2, "step_3": 3,
         "step_4": 4, "step_5": 5, "step_6": 6, "step_7": 7, "step_8": 8, "step_9": 9,
         "step_10": 10},
        {"layout_id": 3, "page_step_count": 0, "step_1": 101}
    ])");
    // Loaded twice: the lists are built afresh, never doubled.
    RunToEnd(Tables().MakeLoader("diary_page_layout_client.json"));
    RunToEnd(Tables().MakeLoader("diary_page_layout_client.json"));

    const auto& layouts = Tables().diaryPageLayoutDic;
    EXPECT_EQ(layouts.at(1).pageDataIDList, (std::vector<int>{101, 0, 103}));
    EXPECT_EQ(layouts.at(2).pageDataIDList, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(layouts.at(3).pageDataIDList.empty());
}

// answer_count limits which columns are looked at, not how long the list gets. Page 1 looks at
// answer_1 to answer_4, drops the null and ends with three answers; answer_5 is not pulled in to
// fill the gap. An absent column is treated like null, while an empty string is a real answer.
TEST_F(ShopTablesTest, DiaryPageAnswersSkipMissingTextButKeepEmptyText) {
    WriteTable("diary_page_data_client.json", R"([
        {"id": 1, "answer_count": 4, "answer_1": "a", "answer_2": null, "answer_3": "c",
         "answer_4": "d", "answer_5": "e"},
        {"id": 2, "answer_count": 4, "answer_1": "a", "answer_2": "", "answer_3": "c",
         "answer_4": "d"},
        {"id": 3, "answer_count": 3, "answer_1": "a", "answer_3": "c"},
        {"id": 4, "answer_count": 20, "answer_1": "a", "answer_16": "p"}
    ])");
    RunToEnd(Tables().MakeLoader("diary_page_data_client.json"));
    RunToEnd(Tables().MakeLoader("diary_page_data_client.json"));

    const auto& pages = Tables().diaryPageDataDic;
    using Answers = std::vector<std::string>;
    EXPECT_EQ(pages.at(1).answerList, (Answers{"a", "c", "d"}));
    EXPECT_EQ(pages.at(2).answerList, (Answers{"a", "", "c", "d"}));
    EXPECT_EQ(pages.at(3).answerList, (Answers{"a", "c"}));
    // The count of 20 reaches as far as answer_16, and the absent columns between are skipped, so
    // the two answers end up side by side.
    EXPECT_EQ(pages.at(4).answerList, (Answers{"a", "p"}));
}

// ---- record operations ----

class ShopRecordsTest : public TablesTest {
protected:
    // The records under test look things up in these three shared containers, so each test starts
    // with them empty and puts in only the rows it needs. The base SetUp runs first, and TearDown
    // goes in the opposite order so the containers are cleared before the base fixture finishes.
    void SetUp() override {
        TablesTest::SetUp();
        Tables().luckydayToday.clear();
        Tables().luckyShopDic.clear();
        Tables().itemDataDic.clear();
    }
    void TearDown() override {
        Tables().luckydayToday.clear();
        Tables().luckyShopDic.clear();
        Tables().itemDataDic.clear();
        TablesTest::TearDown();
    }

    // Writes straight into today's lucky-day entries, without a table file. The assignment
    // replaces an earlier entry, so a test can call it again to change the rate.
    void SetLuckyShopDiscount(float rate) {
        EventTables::Luckyday day;
        day.buff_type = static_cast<int>(EventTables::Luckyday::eBuffType::luckshopDiscount);
        day.buff_rate = rate;
        Tables().luckydayToday[EventTables::Luckyday::eBuffType::luckshopDiscount] = day;
    }
};

TEST_F(ShopRecordsTest, LuckyShopCurrencyByCostType) {
    struct Case {
        int costType;
        eWealthType wealth;
        bool logged;
    };
    // Cost types 0 and 2 both give inapp_sapphire, but only 2 is logged: 0 is a known value, while
    // 2 is unknown and falls back to the same answer. The log is what tells the two apart.
    for (const Case c :
         {Case{3, eWealthType::total_sapphire, false}, Case{1, eWealthType::coin, false},
          Case{0, eWealthType::inapp_sapphire, false},
          Case{2, eWealthType::inapp_sapphire, true}}) {
        // Drops the lines logged by the earlier cases so that ErrorCount covers this case alone.
        lines.clear();
        TableManager::LuckyShopData shop;
        shop.cost_type = c.costType;
        EXPECT_EQ(shop.GetWealthType(), c.wealth) << c.costType;
        EXPECT_EQ(ErrorCount(), c.logged ? 1u : 0u) << c.costType;
    }
}

// The discount needs three things at once: an entry for today, a draw of type 2, and false as the
// argument. With a cost of 300 and a rate of 0.5 that gives 150; passing true or changing the type
// to 1 brings back the full 300.
TEST_F(ShopRecordsTest, LuckyShopCostTakesTheLuckyDayDiscountOnTypeTwoDraws) {
    TableManager::LuckyShopData draw;
    draw.type = 2;
    draw.cost = 300;
    EXPECT_EQ(draw.GetCost(false), 300);  // no lucky day

    SetLuckyShopDiscount(0.5f);
    EXPECT_EQ(draw.GetCost(false), 150);
    EXPECT_EQ(draw.GetCost(true), 300);
    draw.type = 1;
    EXPECT_EQ(draw.GetCost(false), 300);

    draw.type = 2;
    draw.cost = 99;
    SetLuckyShopDiscount(0.7f);
    EXPECT_EQ(draw.GetCost(false), 69);  // 69.3 taken down
}

// HasInappSapphire looks in luckyShopDic for the row whose id is two higher and asks whether that
// row is paid in inapp sapphire. Id 1 finds row 3 with cost_type 0, so the answer is yes. The
// record asked need not be in the table itself, as the one with id 2 shows.
TEST_F(ShopRecordsTest, InappFollowUpIsTheDrawTwoIdsOn) {
    TableManager::LuckyShopData first;
    first.id = 1;
    TableManager::LuckyShopData inapp;
    inapp.id = 3;
    inapp.cost_type = 0;
    TableManager::LuckyShopData coin;
    coin.id = 4;
    coin.cost_type = 1;
    Tables().luckyShopDic = {{1, first}, {3, inapp}, {4, coin}};

    EXPECT_TRUE(first.HasInappSapphire());
    EXPECT_FALSE(coin.HasInappSapphire());  // no row 6
    TableManager::LuckyShopData two;
    two.id = 2;
    EXPECT_FALSE(two.HasInappSapphire());  // row 4 pays in coins
}

TEST_F(ShopRecordsTest, ShopPayTypesAndTheirCurrencies) {
    struct Case {
        int payType;
        bool paidInItems;
        eWealthType wealth;
    };
    // The four small values are currencies of their own. The two large ones count as paying with
    // items, and as no currency fits them GetWealthType answers coin, so check IsPayBuyItem before
    // relying on the currency.
    for (const Case c :
         {Case{0, false, eWealthType::coin}, Case{1, false, eWealthType::princess_coin},
          Case{2, false, eWealthType::total_sapphire}, Case{3, false, eWealthType::honor_coin},
          Case{2001, true, eWealthType::coin}, Case{13005, true, eWealthType::coin}}) {
        TableManager::ShopData row;
        row.pay_type = c.payType;
        EXPECT_EQ(static_cast<int>(row.GetPayType()), c.payType);
        EXPECT_EQ(row.IsPayBuyItem(), c.paidInItems) << c.payType;
        EXPECT_EQ(row.GetWealthType(), c.wealth) << c.payType;
    }
    EXPECT_TRUE(Logged("[TableManager] wrong pay_type vlaue, convert only curreny 13005"));

    // A value outside the enum is not passed through as a bare cast. It becomes coin and is
    // logged.
    TableManager::ShopData unknown;
    unknown.pay_type = 77;
    EXPECT_EQ(unknown.GetPayType(), ePayType::coin);
    EXPECT_TRUE(Logged("[TableManager] Wrong value pay_type : 77"));
}

// The item table is consulted only when product_type is 0. Product 7 is then found as a dye and
// product 8, which has no row, gives none. With product_type 1 the same id 7 also gives none,
// because a wear id must not be matched against an item that shares its number.
TEST_F(ShopRecordsTest, ShopItemTypeComesFromTheItemTable) {
    TableManager::ItemData ribbon;
    ribbon.id = 7;
    ribbon.type = static_cast<int>(eItemType::dye);
    Tables().itemDataDic[7] = ribbon;

    TableManager::ShopData row;
    row.product_type = 0;
    row.product_id = 7;
    EXPECT_EQ(row.GetItemType(), eItemType::dye);
    EXPECT_EQ(row.GetUserItemType(), eUserItemType::item);
    row.product_id = 8;
    EXPECT_EQ(row.GetItemType(), eItemType::none);
    row.product_type = 1;
    row.product_id = 7;
    EXPECT_EQ(row.GetItemType(), eItemType::none);
    EXPECT_EQ(row.GetUserItemType(), eUserItemType::wear);
}

TEST_F(ShopRecordsTest, TempleGirlBuffChangesOnlyFashionShopPrices) {
    TableManager::ShopData row;
    row.amount = 99;
    row.exhibit_type = 5;
    EXPECT_EQ(row.GetPriceBuff(), eFriendBuff::FashionAcademyShopCost);
    EXPECT_EQ(row.GetPrice(1.0f), 99);
    EXPECT_EQ(row.GetPrice(0.5f), 49);
    row.exhibit_type = 4;
    EXPECT_EQ(row.GetPriceBuff(), eFriendBuff::FashionWeekShopCost);
    EXPECT_EQ(row.GetPrice(0.8f), 79);
    row.exhibit_type = 1;
    EXPECT_EQ(row.GetPriceBuff(), std::nullopt);
    EXPECT_EQ(row.GetPrice(0.5f), 99);
}

TEST_F(ShopRecordsTest, EnumReadingsFallBackToTheirDefaults) {
    TableManager::ProductMapData product;
    // Walks through product types 1 to 13 so that both edges of the free range are tested: 7 and
    // 11 must be paid, 8, 9 and 10 free.
    for (int type = 1; type <= 13; ++type) {
        product.product_type = type;
        EXPECT_EQ(product.IsFree(), type >= 8 && type <= 10) << type;
    }
    product.product_type = 40;
    EXPECT_EQ(product.GetProductType(), TableManager::ProductMapData::eProductType::Sapphire);
    EXPECT_TRUE(Logged("[TableManager] wrong product type : 40"));

    TableManager::CashShopClientData slot;
    slot.menu_id = 10;
    EXPECT_EQ(slot.GetCategory(), eInAppShopCategory::Prop);
    slot.menu_id = 0;
    EXPECT_EQ(slot.GetCategory(), eInAppShopCategory::Event);
    EXPECT_TRUE(Logged("[TableManager] wrong menu id : 0"));

    // 14 is still a known reward type and 15 is not, so this pair marks the upper edge. A new type
    // added after 14 has to move it.
    TableManager::AdReward ad;
    ad.ad_type = 14;
    EXPECT_EQ(ad.GetRewardType(), eAdReward::theatreGardenReset);
    ad.ad_type = 15;
    EXPECT_EQ(ad.GetRewardType(), eAdReward::none);
    EXPECT_TRUE(Logged("[TableManager] wrong ad reward type : 15"));
    EXPECT_EQ(TableManager::AdReward::GetWorkshopAdId(2), 4002);
    EXPECT_EQ(TableManager::AdReward::GetDispatchAdId(2), 7002);

    TableManager::PersonalShopClient offer;
    // Types 1 and 2 are both Newbie, and other values, 0 included, fall to Common.
    for (const auto& [type, kind] :
         {std::pair{1, ePersonalShopType::Newbie}, std::pair{2, ePersonalShopType::Newbie},
          std::pair{3, ePersonalShopType::Common}, std::pair{0, ePersonalShopType::Common}}) {
        offer.type = type;
        EXPECT_EQ(offer.GetShopType(), kind) << type;
    }
}

// These records keep their dates as text and parse them when asked. A failed parse gives MinValue,
// so an unreadable end makes a season count as over.
TEST_F(ShopRecordsTest, DatesOfShopWindowsAndSeasons) {
    TableManager::LuckyShopListOrder order;
    order.start_date = "2024-02-01 09:00:00";
    order.end_date = "whenever";
    EXPECT_EQ(order.GetStartTime(), At("2024-02-01 09:00:00"));
    EXPECT_EQ(order.GetEndTime(), DateTime::MinValue());
    EXPECT_TRUE(Logged("[TableManager] failed to parse end_time : whenever"));

    TableManager::RechargeEventSeasonData season;
    season.start_date = "2024-02-01 09:00:00";
    season.end_date = "2024-02-10 09:00:00";
    TimeManager::Instance().StartTimer(At("2024-02-01 09:00:00"));
    EXPECT_FALSE(season.IsPlaySeason());
    TimeManager::Instance().StartTimer(At("2024-02-05 00:00:00"));
    EXPECT_TRUE(season.IsPlaySeason());
    // Changing the text on the same record changes the next answer, which shows that the parsed
    // date is not remembered from the earlier calls.
    season.end_date = "later";
    EXPECT_EQ(season.GetEndDate(), DateTime::MinValue());
    EXPECT_FALSE(season.IsPlaySeason());

    TableManager::Vending machine;
    machine.start_date = "2024-02-01 09:00:00";
    EXPECT_EQ(machine.StartDate(), At("2024-02-01 09:00:00"));
    EXPECT_EQ(machine.EndDate(), DateTime::MinValue());
}

// Only the reward itself is carried over, with reward_value becoming reward_id. The ids 5 and 9
// belong to the reward package row, so id and package_product_id stay 0 instead of taking them.
TEST_F(ShopRecordsTest, CashPackageFromARewardPackageRow) {
    TableManager::RewardPackageData reward;
    reward.id = 5;
    reward.package_id = 9;
    reward.reward_type = 6;
    reward.reward_value = 501;
    reward.reward_cnt = 2;
    const TableManager::CashPackageData package(reward);
    EXPECT_EQ(package.id, 0);
    EXPECT_EQ(package.package_product_id, 0);
    EXPECT_EQ(package.reward_type, 6);
    EXPECT_EQ(package.reward_id, 501);
    EXPECT_EQ(package.reward_cnt, 2);
}

}  // namespace
}  // namespace tablestest
