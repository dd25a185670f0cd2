// The collection over the stand-in: a brand's set reported complete from its cell, its reward
// claimed once, a second completion that changes nothing, and the set's detail page.

#include <gtest/gtest.h>

#include "closet/UICollectionBrandSelect.h"
#include "closet/UICollectionSetDetail.h"
#include "closet/UICollectionSetSelect.h"
#include "closet_fixture.h"
#include "core/GameManager.h"
#include "devserver/faults.h"
#include "ui/UIPopupCommonReward.h"
#include "support/stand_in.h"

namespace closettest {
namespace {

constexpr int kSet = 1;
constexpr int kBrand = 17;

class Collection : public ClosetTest {
protected:
    // The order matters: the table rows and the held wears come first, then the empty server
    // records, and last the two Init calls that work out the brand counts and set records from
    // them.
    void SetUp() override {
        ClosetTest::SetUp();
        TableManager& tables = TableManager::Instance();
        TableManager::WearSetData set;
        set.id = kSet;
        set.country_id = 1;
        set.brand_id = kBrand;
        // The total matches the two wears named below, so holding both makes the set complete, 2
        // of 2.
        set.total_wear_cnt = 2;
        set.top = kTopId;
        set.bottom = kBottomId;
        set.reward_id = 1;
        tables.wearSetDataDic[kSet] = set;
        tables.wearSetUIDataDic[kSet] = TableManager::WearSetUIData{kSet, "", "", 0, ""};
        SetTexts({{"set_name_1", "Rose Garden"}, {"brand_name_17", "Maison Vela"}});
        Hold(kTopId, 1);
        Hold(kBottomId, 1);
        ASSERT_TRUE(game.SetUserTable(kMina, "user_set_table", boost::json::array{}));
        DataManager& data = DataManager::Instance();
        data.serverCollectionSetDataDic.clear();
        data.InitColletionBrandData();
        data.InitColletionData();
    }
    static const BrandInfo& Brand() { return DataManager::Instance().GetBrandInfoDic().at(kBrand); }
    // The record is looked up afresh on each call, so a polling lambda sees the newest answer.
    // at() throws if InitColletionData left no record for the set.
    static const ServerWearSetData& State() {
        return DataManager::Instance().serverCollectionSetDataDic.at(kSet);
    }
    template <class Page>
    static Page* Current() { return UIManager::Instance().GetCurrentPageInstance<Page>(); }
    engine::GameObject* SetCell() const {
        auto* page = Current<UICollectionSetSelect>();
        if (page == nullptr) {
            return nullptr;
        }
        for (const auto& cell : page->reuseGrid->CellListData()) {
            // The grid's list can hold empty or inactive cells, so the first active one is taken;
            // with one set in the brand, that is its cell.
            if (cell && cell->Owner()->ActiveSelf()) {
                return cell->Owner();
            }
        }
        return nullptr;
    }
};

TEST_F(Collection, ASetIsCompletedFromItsCellAndItsRewardClaimedOnce) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionBrandSelect),
                                        Utils::ToParameter(UICollectionBrandSelect::eType::normal), false);
    engine.RunFrames(2);
    auto* brands = Current<UICollectionBrandSelect>();
    ASSERT_NE(brands, nullptr);
    // Both wears are already held, yet the brand counts 0 of 1: a set counts once its completion
    // is recorded, not when its wears are owned.
    EXPECT_EQ(LabelText(brands->completenessValueLabel), "0/1");
    EXPECT_EQ(LabelText(brands->completenessRatioLabel), "0%");
    ASSERT_TRUE(Tap("Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/UICollectionBrandSlot_0/btnSlot"));
    ASSERT_NE(Current<UICollectionSetSelect>(), nullptr);

    // The cell finds the set collected and reports it once; the answer marks it complete.
    ASSERT_TRUE(RunUntil([] { return State().isComplete; }));
    // The whole log is counted rather than its last entry checked, so a repeated report is caught
    // even with other requests in between.
    size_t reports = 0;
    for (const std::string& request : Sent()) {
        reports += request == "POST /v1/collection/setcomplete" ? 1 : 0;
    }
    EXPECT_EQ(reports, 1u);
    // isReward means a reward is waiting: it turns true with the completion and false again once
    // claimed, while isComplete stays true.
    EXPECT_TRUE(State().isReward);
    // The one set moves from one count to the other, from 0 complete and 1 open to 1 and 0.
    EXPECT_EQ(Brand().CompleteCollectionCount, 1);
    EXPECT_EQ(Brand().UnCompleteCollectionCount, 0);
    engine::GameObject* cell = SetCell();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapOn(cell->FindChild("RewardIcon")));
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupCommonReward>() != nullptr; }));
    EXPECT_FALSE(State().isReward);
    EXPECT_TRUE(State().isComplete);
    const RewardInfo* first = Popup<UIPopupCommonReward>()->CurrentEntry();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rewardType, eRewardType::Item);
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::item, kMaterial), 1);

    // Completing the set again brings back no reward and moves no count.
    DataManager::Instance().UpdateServerCollectionData(kSet);
    // If the update set the flag again, the cell would offer a reward that has already been
    // claimed.
    EXPECT_FALSE(State().isReward);
    EXPECT_EQ(Brand().CompleteCollectionCount, 1);
    EXPECT_EQ(Brand().UnCompleteCollectionCount, 0);
    // A second claim is refused by the stand-in and changes nothing here.
    auto* page = Current<UICollectionSetSelect>();
    ASSERT_NE(page, nullptr);
    // Confirming may bring up a further reward, so the popup is fetched anew on each pass, and the
    // frames let the confirmed one close before the next check.
    while (Popup<UIPopupCommonReward>() != nullptr) {
        Popup<UIPopupCommonReward>()->OnClickConfirm();
        engine.RunFrames(3);
    }
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    // The claim is called directly on the page, since isReward is already false. Settle then lets
    // the refusal arrive before the coins are compared.
    page->SlotRewardGet(kSet);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins);
    EXPECT_NE(Notice(), nullptr) << "the error shows";
}

// A report that failed (in transport, or answered without the set's record although the server
// marked it) ends in the transport's notice, which starts the game again from the title: the
// reset ends the report, so the set page the player comes back to does not wait on it for good,
// and the login tells the client what the server holds.
class CollectionReportFails : public Collection,
                              public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(CollectionReportFails, EndsInTheNoticeAndTheResetEndsTheReport) {
    // The fault is set before the page opens, because the cell sends its report by itself, without
    // a tap to wait for.
    game.Faults().FailNext("POST", "/v1/collection/setcomplete", GetParam());
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionBrandSelect),
                                        Utils::ToParameter(UICollectionBrandSelect::eType::normal),
                                        false);
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("Page/UICollectionBrandSelect/brandList/ScrollView/reuseGrid/"
                    "UICollectionBrandSlot_0/btnSlot"));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(State().isComplete);
    // The set of running reports is reached through the class, not through a page, so closing the
    // page is no reason for an entry to go. The set stays listed here until the reset.
    EXPECT_TRUE(UICollectionSetSelect::CompletionsInFlight().contains(kSet))
        << "no answer came to end it";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    // The login flag dropping shows that the reset has run, so the list of running reports is
    // checked after it.
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; }));
    EXPECT_TRUE(UICollectionSetSelect::CompletionsInFlight().empty());
}

// The whole test runs once for each fault, with its own SetUp, and the generator puts the fault's
// name into the test's name.
INSTANTIATE_TEST_SUITE_P(Faults, CollectionReportFails,
                         ::testing::Values(devserver::Fault::Http500, devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

TEST_F(Collection, TheSetDetailShowsTheSetItsWearsAndNoArrowForOneSet) {
    // The parameters are the set to show and the list of sets the arrows step through. A list of
    // one leaves nothing on either side, so both arrows stay hidden.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(kSet, std::vector<int>{kSet}), false);
    engine.RunFrames(2);
    auto* detail = Current<UICollectionSetDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(LabelText(detail->infoNameLabel), "Rose Garden");
    EXPECT_EQ(LabelText(detail->infoCompleteCountLabel), "2/2");
    EXPECT_FALSE(detail->arrowL->ActiveSelf());
    EXPECT_FALSE(detail->arrowR->ActiveSelf());
    EXPECT_TRUE(detail->objEnableShareBtn->ActiveSelf());
    // The wears are listed in the order top, then bottom, and the comparison is sensitive to that
    // order.
    EXPECT_EQ(ListedIn(detail->reuseGrid.Get()), (std::vector<int>{kTopId, kBottomId}));
    // Both wears are held, but the set page was never opened to report the set, so no reward is
    // waiting yet.
    EXPECT_FALSE(detail->objRewardBtn->ActiveSelf());
}

TEST_F(Collection, ASetRowWithoutAWearCountShowsAnEmptyBar) {
    // The total is changed after SetUp has worked out the collection data with 2. Two held wears
    // over a total of 0 must not reach the bar as a division by zero: it shows 0 while the label
    // prints the plain numbers, "2/0".
    TableManager::Instance().wearSetDataDic[kSet].total_wear_cnt = 0;
    // The second id gives the shown set a neighbour to its right, which is what brings up the
    // right arrow.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(kSet, std::vector<int>{kSet, 2}), false);
    engine.RunFrames(2);
    auto* detail = Current<UICollectionSetDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FLOAT_EQ(detail->infoCompleteBar->Value(), 0.0f);
    EXPECT_EQ(LabelText(detail->infoCompleteCountLabel), "2/0");
    EXPECT_TRUE(detail->arrowR->ActiveSelf());
}

}  // namespace
}  // namespace closettest
