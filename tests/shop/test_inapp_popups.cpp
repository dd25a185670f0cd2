// The in-app shop's small popups on a page they open over: the advertisement rewards (which rows
// fill the slots, the watch counts, an advertisement watched, skipped or failed, reported over
// loopback and paid for by the stand-in only when watched) and the wear search (its tabs, its lists, one choice at a time, and
// the country handed to the brand ambassador page).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brandzone/UIBrandAmbassador.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "exchange_fixture.h"
#include "search_cells.h"
#include "shop/inapp/UIPopupInappPlayAd.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "ui/UIBrandSearchSlot.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UITemplateKit.h"

namespace shoptest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;
using Behaviour = engine::ServiceBehaviour;

// Tests append a child's path to these, as in kPlayAd + "slot1/btnAd", so the slash at the end has
// to stay.
constexpr const char* kPlayAd = "Popup/UIPopupInappPlayAd/UIPopupNormal/";
constexpr const char* kSearch = "Popup/UIPopupInappWearSearch/UIPopupNormal/";

// Both popup suites build on this fixture. It writes table rows and watch records straight into
// the client's singletons, so a test decides exactly what the popup reads when it opens, and must
// write them before opening it.
class InappPopups : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        // The expectations compare against these texts. With the count pattern, one watch of three
        // reads "1/3".
        SetTexts({{"advertisement_show_ad", "Watch"},
                  {"advertisement_show_ad_count", "{0}/{1}"},
                  {"advertisement_show_ad_max_count", "No more today"},
                  {"advertisement_not_ready", "No advertisement now"},
                  {"common_count", "x{0}"}});
        // The advertisement service is reached through a static accessor, so a mode set by one
        // test would carry over to the next. It is put back here and again in TearDown, which also
        // covers a test that stops at a failed ASSERT while the mode is Cancel or Fail.
        engine::Platform::Locals().advertisements.Behaviour().Set(Behaviour::Succeed);
    }
    void TearDown() override {
        engine::Platform::Locals().advertisements.Behaviour().Set(Behaviour::Succeed);
        ExchangeTest::TearDown();
    }
    // Rows are keyed by id, so a second call with the same id replaces the first. Unless a test
    // says otherwise the limit is 3, the second number in "1/3".
    static void AdRow(int id, eAdReward type, int reward, int limit = 3) {
        TableManager::AdReward row;
        row.id = id;
        row.ad_type = static_cast<int>(type);
        row.reward_id = reward;
        row.limit_cnt = limit;
        TableManager::Instance().adRewardDic[id] = row;
    }
    static void Watched(int id, int count) {
        DataManager::Instance().serverAdRewardData[id] = ServerAdRewad{id, count};
    }
    // Runs two frames after asking for the popup, then returns it. The result is null when the
    // popup on top is of another type, so callers assert on it before use.
    UIPopupInappPlayAd* OpenPlayAd() {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupInappPlayAd, {});
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupInappPlayAd>();
    }
    static std::string Remain(UIPopupInappPlayAd* popup, size_t slot) {
        return popup->slots[slot]->lbRemainCount->Text();
    }
};

// Nine rows compete for four slots. Row 3 is of another type, rows 2 and 4 are refused with a log
// line each, and 1, 5, 6 and 7 take the slots in id order, which leaves 8 and 9 over.
TEST_F(InappPopups, OnlyInappRowsOfOneShownRewardFillTheSlotsAndTheRestAreLogged) {
    TableManager::Instance().adRewardDic.clear();
    AdRow(1, eAdReward::inapp, 903);
    AdRow(2, eAdReward::inapp, 901);        // a wear
    AdRow(3, eAdReward::chargeHeart, 903);  // not the shop's
    AdRow(4, eAdReward::inapp, 905);        // two rewards
    for (int id : {5, 6, 7, 8, 9}) {
        AdRow(id, eAdReward::inapp, 902);
    }
    // Only the rows expected in slots get a record. A shown row without one would read "3/3" and
    // log its id as not found, as the last advertisement test checks.
    for (int id : {1, 5, 6, 7}) {
        Watched(id, 1);
    }
    UIPopupInappPlayAd* popup = OpenPlayAd();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->slots.size(), 4u);
    std::vector<int> shown;
    for (const auto& slot : popup->slots) {
        EXPECT_TRUE(slot->Owner()->ActiveSelf());
        shown.push_back(slot->_data.id);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 5, 6, 7}));
    EXPECT_TRUE(Logged("Wrong reward item type : Wear"));
    EXPECT_TRUE(Logged("not matched reward count : 905"));
    // Counted rather than merely looked for: rows 8 and 9 are both left over, yet the message is
    // expected once for the opening and not once per row.
    const auto over = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ad reward count is over") != std::string::npos;
    });
    EXPECT_EQ(over, 1);
    EXPECT_EQ(popup->slots[0]->lbButton->Text(), "Watch");
    EXPECT_EQ(Remain(popup, 0), "1/3");
}

TEST_F(InappPopups, AWatchedAdvertisementIsReportedAndPaidAndASkippedOrFailedOneIsNot) {
    // The stand-in's in-app advertisements 101 (500 coins, three times) and 102 (two ribbons,
    // twice).
    TableManager::Instance().adRewardDic.clear();
    AdRow(101, eAdReward::inapp, 903);
    // The limit of 2 meets the two watches recorded below, so this slot opens already used up,
    // while 101 stands at one of three.
    AdRow(102, eAdReward::inapp, 902, 2);
    Watched(101, 1);
    Watched(102, 2);
    // The answer's totals are the stand-in's, which the client takes.
    const auto coins = static_cast<int>(StandInNumber("coin"));
    UIPopupInappPlayAd* popup = OpenPlayAd();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->slots[0]->objBtnActive->ActiveSelf());
    EXPECT_FALSE(popup->slots[1]->objBtnActive->ActiveSelf()) << "watched to its limit";
    // Two rows fill two slots, and a slot without a row is hidden.
    EXPECT_FALSE(popup->slots[2]->Owner()->ActiveSelf());

    // What one tap on the first slot should lead to. `reports` is the total received since the
    // test began, not the number this case adds, and an empty `toast` means the toast is not
    // checked.
    struct Case {
        Behaviour platform;
        size_t reports;
        const char* remain;
        const char* toast;
    };
    // Succeed has to come last. The reports add up and the coins are compared with the total from
    // before the loop, so a Cancel or Fail after it would find one report and 500 coins more.
    const Case cases[] = {
        {Behaviour::Cancel, 0, "1/3", ""},
        {Behaviour::Fail, 0, "1/3", "No advertisement now"},
        {Behaviour::Succeed, 1, "2/3", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.platform));
        engine::Platform::Locals().advertisements.Behaviour().Set(c.platform);
        ASSERT_TRUE(Tap(std::string(kPlayAd) + "slot1/btnAd"));
        // With no report sent there is nothing pending, and this wait can end at once. The wait
        // below still gives the popup frames in which to react.
        RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
        // The first toast of the wait: it fades within two seconds of frames, which the wait in
        // real time can outrun on a quick machine.
        std::string toast;
        // The predicate never returns true, so frames run for the full 50 ms and the result is
        // ignored. Only the first text that is not empty is kept, so a later toast cannot replace
        // it.
        RunUntil(
            [&toast] {
                if (toast.empty()) {
                    toast = ToastText();
                }
                return false;
            },
            std::chrono::milliseconds(50));
        const auto reports = Received("/v1/ads");
        ASSERT_EQ(reports.size(), c.reports);
        if (*c.toast != '\0') {
            EXPECT_EQ(toast, c.toast);
        }
        if (c.reports == 0) {
            EXPECT_EQ(Remain(popup, 0), c.remain);
            EXPECT_EQ(StandInNumber("coin"), coins) << "nothing gained";
            // No reward popup opened, so the same `popup` pointer serves the next case.
            continue;
        }
        // Paid for by the stand-in, shown, and the list back with the watch counted.
        EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 500);
        EXPECT_EQ(StandInNumber("coin"), coins + 500);
        // The reward popup now lies on top, which makes it the current one. It has to be confirmed
        // before the advertisement popup can be found again.
        ASSERT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>(), nullptr);
        ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
        ASSERT_TRUE(RunUntil([] {
            return UIManager::Instance().GetCurrentPopupInstance<UIPopupInappPlayAd>() != nullptr;
        }));
        // Fetched anew instead of trusting the pointer taken before the reward popup opened; the
        // checks after the loop find the list showing again.
        popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupInappPlayAd>();
        EXPECT_EQ(Remain(popup, 0), c.remain);
    }
    EXPECT_EQ(BodyOf(Received("/v1/ads").back()).at("ads_id"), 101);

    // A slot watched to its limit only says so.
    ASSERT_TRUE(Tap(std::string(kPlayAd) + "slot2/btnAd"));
    EXPECT_EQ(ToastText(), "No more today");
    // The total is still the one report from the successful watch, so this tap sent nothing.
    EXPECT_EQ(Received("/v1/ads").size(), 1u);
}

// With no record the limit stands in for the watch count too: a limit of 5 reads "5/5", not "0/5",
// and the slot looks the same as one used up.
TEST_F(InappPopups, ARowWithoutAWatchRecordShowsItsLimitTwiceAndIsInactive) {
    TableManager::Instance().adRewardDic.clear();
    AdRow(1, eAdReward::inapp, 903, 5);
    DataManager::Instance().serverAdRewardData.clear();
    UIPopupInappPlayAd* popup = OpenPlayAd();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Remain(popup, 0), "5/5");
    EXPECT_TRUE(popup->slots[0]->objBtnInactive->ActiveSelf());
    EXPECT_TRUE(Logged("can not found ad id : 1"));
}

// Adds what the search popup needs: a known set of brands and a brand ambassador page that can be
// opened without its full template.
class WearSearch : public InappPopups {
protected:
    void SetUp() override {
        InappPopups::SetUp();
        TableManager& tables = TableManager::Instance();
        // Cleared first so that the brand list can be compared exactly. 1001 is added on purpose,
        // to show that the list leaves it out.
        tables.clientBrandDataDic.clear();
        for (int id : {1001, 1002, 1003}) {
            TableManager::ClientBrandData brand;
            brand.id = id;
            tables.clientBrandDataDic[id] = brand;
        }
        // The brand zone builds its page's own template; this one carries only the page.
        engine::Templates::Register("UI/Page/UIBrandAmbassador", [](engine::GameObject* parent) {
            engine::GameObject* root = UITemplateKit::BeginRoot("UIBrandAmbassador", parent);
            root->AddComponent<UIBrandAmbassador>();
            return UITemplateKit::Finish(root);
        });
    }
    // An empty `param` opens the search as the shop does, with its tabs; eState::BrandCountry
    // opens the country list alone.
    UIPopupInappWearSearch* OpenSearch(ParameterArray param) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupInappWearSearch, std::move(param));
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>();
    }
    // Reads the list's data and not its cells, so the result keeps the list's order whatever is on
    // screen.
    static std::vector<int> Countries(const UIPopupInappWearSearch* popup) {
        std::vector<int> countries;
        for (const auto& item : *popup->reuseCounty->DataList()) {
            countries.push_back(dynamic_cast<UICountrySearchSlot::Cell*>(item.get())->country);
        }
        return countries;
    }
    bool TapCountry(const UIPopupInappWearSearch* popup, int country) {
        return TapOn(CountryCellButton(*popup, country));
    }
    // Looks through the cells for the one showing `brand`. Inactive cells and cells without data
    // are passed over, and false comes back when no cell matches, so the caller's ASSERT_TRUE
    // stops the test there.
    bool TapBrand(const UIPopupInappWearSearch* popup, int brand) {
        for (const auto& cell : popup->reuseBrand->CellListData()) {
            auto* slot = dynamic_cast<UIBrandSearchSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->itemCellData &&
                slot->itemCellData->brand_id == brand) {
                return TapOn(slot->Owner()->FindChild("btnSlot"));
            }
        }
        return false;
    }
};

TEST_F(WearSearch, TheShopsSearchListsItsTabsAndKeepsOneChoice) {
    UIPopupInappWearSearch* popup = OpenSearch({});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_currTap, UIPopupInappWearSearch::kBrand);
    EXPECT_TRUE(popup->objTopButton->ActiveSelf());
    EXPECT_TRUE(popup->objBrand->ActiveSelf());
    EXPECT_FALSE(popup->objCountry->ActiveSelf());
    std::vector<int> brands;
    for (const auto& item : *popup->reuseBrand->DataList()) {
        brands.push_back(dynamic_cast<BrandSearchCellData*>(item.get())->brand_id);
    }
    EXPECT_EQ(brands, (std::vector<int>{1002, 1003})) << "the lab brand is left out";

    ASSERT_TRUE(TapBrand(popup, 1002));
    ASSERT_TRUE(popup->_selectedBrandCell);
    EXPECT_TRUE(popup->_selectedBrandCell->isSelected);
    ASSERT_TRUE(TapBrand(popup, 1002));
    EXPECT_FALSE(popup->_selectedBrandCell) << "a second tap unselects";
    // Chosen again so that the change of tab has a brand to drop; after the second tap on 1002
    // nothing was selected.
    ASSERT_TRUE(TapBrand(popup, 1003));

    // Another tab drops the brand; the price tab's marks show the grade.
    ASSERT_TRUE(Tap(std::string(kSearch) + "objTopButton/btnTapPrice"));
    EXPECT_FALSE(popup->_selectedBrandCell);
    ASSERT_TRUE(Tap(std::string(kSearch) + "objPrice/btnPrice2"));
    EXPECT_EQ(popup->_selectedPrice, 2);
    EXPECT_TRUE(popup->objPriceActive2->ActiveSelf());
    EXPECT_FALSE(popup->objPriceActive1->ActiveSelf());

    ASSERT_TRUE(Tap(std::string(kSearch) + "objTopButton/btnTapCountry"));
    // Zero means no price grade is chosen, so leaving the tab cleared the 2 set above.
    EXPECT_EQ(popup->_selectedPrice, 0);
    EXPECT_EQ(Countries(popup),
              (std::vector<int>{80000, 20000, 30000, 40000, 50000, 60000, 70000, 980000}));
    ASSERT_TRUE(TapCountry(popup, 30000));
    ASSERT_TRUE(TapCountry(popup, 50000));
    ASSERT_TRUE(popup->_selectedCountryCell);
    EXPECT_EQ(popup->_selectedCountryCell->country, 50000);
    // _selectedCountryCell only names the latest choice. Counting the flags over the whole list
    // also shows that 30000 lost its mark when 50000 was tapped.
    int selected = 0;
    for (const auto& item : *popup->reuseCounty->DataList()) {
        selected += dynamic_cast<UICountrySearchSlot::Cell*>(item.get())->isSelected ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
}

// The page is opened first and its pointer kept, since the popup lies over it and the chosen
// country is read back from the page. The search is opened twice, first confirmed with no choice
// and then with one.
TEST_F(WearSearch, TheAmbassadorsCountrySearchHandsTheCountryToItsPage) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandAmbassador), {});
    ASSERT_TRUE(RunUntil(
        [] { return UIManager::Instance().GetCurrentPageInstance<UIBrandAmbassador>() != nullptr; }));
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIBrandAmbassador>();

    // Confirming with nothing chosen only closes.
    UIPopupInappWearSearch* popup =
        OpenSearch(Utils::ToParameter(UIPopupInappWearSearch::eState::BrandCountry));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Tap(std::string(kSearch) + "btnSearch"));
    // Zero is the page's value while no country has been handed over.
    EXPECT_EQ(page->BrandCountry(), 0);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>(), nullptr);

    popup = OpenSearch(Utils::ToParameter(UIPopupInappWearSearch::eState::BrandCountry));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_currTap, UIPopupInappWearSearch::kCountry);
    EXPECT_FALSE(popup->objTopButton->ActiveSelf());
    // The shop's list without its first entry, 80000: seven countries here against eight there.
    EXPECT_EQ(Countries(popup),
              (std::vector<int>{20000, 30000, 40000, 50000, 60000, 70000, 980000}));
    ASSERT_TRUE(TapCountry(popup, 60000));
    ASSERT_TRUE(Tap(std::string(kSearch) + "btnSearch"));
    EXPECT_EQ(page->BrandCountry(), 60000);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>(), nullptr);
}

}  // namespace
}  // namespace shoptest
