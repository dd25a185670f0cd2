// The fashion-week event's set crafting over loopback with the sample's season: the set page's
// progress and reward faces, a recipe whose two coin rows make one summed price and whose wear
// material needs a copy beyond the one kept, crafted from its popup and paid alike on both sides,
// and the completed set's reward claimed once.

#include <gtest/gtest.h>

#include "academy/EventSetRecords.h"
#include "academy/UISuperKDetail.h"
#include "closet/UIPopupCollectionRewardInfo.h"
#include "craft/craft_fixture.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIParam.h"

namespace crafttest {
namespace {

// The season's id, handed to the set page as its parameter and to the claim request.
constexpr int kSeason = 1;
constexpr int kCoat = 501;
constexpr int kDress = 502;
constexpr int kMaterialWear = 503;

// Fixture that refills the season, recipe and reward tables from the sample for each test and
// empties the client's claims, so one test's claim can't carry over to the next.
class EventSets : public CraftTest {
protected:
    // Each list is cleared before its load because the callbacks only append: rows still in the
    // singleton would otherwise stand twice and upset the cell count and the summed price.
    void SetUp() override {
        CraftTest::SetUp();
        TableManager& t = TableManager::Instance();
        t.fashionWeekEventSeasonList.clear();
        Load<AcademyTables::FashionWeekEventSeasonData>("fashion_week_event_season.json",
                                                        [&t](const auto& r) { t.fashionWeekEventSeasonList.push_back(r); });
        t.fashionWeekEventCraftList.clear();
        Load<AcademyTables::FashionWeekEventCraft>("fashion_week_event_craft.json",
                                                   [&t](const auto& r) { t.fashionWeekEventCraftList.push_back(r); });
        t.fashionWeekEventSetRewardList.clear();
        Load<AcademyTables::FashionWeekEventSetReward>("fashion_week_event_set_reward.json",
                                                       [&t](const auto& r) { t.fashionWeekEventSetRewardList.push_back(r); });
        // With both containers empty, no reward counts as claimed and no set has a record. A test
        // that needs a set record plants its own before it opens the page.
        DataManager::Instance().fashionWeekEventSetCompleteRewardList.clear();
        DataManager::Instance().serverCollectionSetDataDic.clear();
    }
    // Opens the set page for the season and runs three frames before asking for the instance, so
    // what a test holds first must be set up before this call. Callers check the result for null.
    UISuperKDetail* OpenPage() {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISuperKDetail), Utils::ToParameter(kSeason), false);
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UISuperKDetail>();
    }
    // Finds the button of the cell that shows the given wear. Cells of another type, without data
    // or inactive in the hierarchy are passed over, and the first match wins. The result is null
    // when no cell shows the wear.
    static engine::GameObject* CellOf(UISuperKDetail* page, int wearId) {
        for (const auto& cell : page->reuseGrid->CellListData()) {
            auto* slot = dynamic_cast<CommonCompactWearSlot*>(cell.Get());
            if (slot != nullptr && slot->Data() && slot->Data()->id == wearId && slot->Owner()->ActiveInHierarchy()) {
                return FindNamed(slot->Owner(), "btnSlot");
            }
        }
        return nullptr;
    }
    // Looked up afresh on each call, so a pointer kept from an earlier popup has to be renewed
    // after a new one is opened.
    static UIPopupSuperKDesign* Recipe() { return UIManager::Instance().GetCurrentPopupInstance<UIPopupSuperKDesign>(); }
};

TEST_F(EventSets, ARecipeIsPricedOnceCheckedWithTheKeptCopyAndCraftedOnBothSides) {
    // The coat is one of the set's two wears, which gives the 1/2 and the slider's 0.5 below. The
    // material wear is not part of the set and doesn't count towards progress.
    Hold({{kCoat, 1}, {kMaterialWear, 1}}, {}, 1000);
    UISuperKDetail* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->reuseGrid->MaxCellData(), 2);
    EXPECT_EQ(page->lbProgressCnt->Text(), "1/2");
    EXPECT_FLOAT_EQ(page->sliderProgress->Value(), 0.5f);
    EXPECT_FALSE(page->objLeftArrow->ActiveSelf());
    EXPECT_FALSE(page->objRightArrow->ActiveSelf()) << "one set this season";
    EXPECT_FALSE(page->objHoldReward->ActiveSelf());
    EXPECT_TRUE(page->objDisableReward->ActiveSelf()) << "the reward previewed until the set is complete";

    ASSERT_TRUE(TapOn(CellOf(page, kDress)));
    UIPopupSuperKDesign* recipe = Recipe();
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->lbPrice->Text(), "300") << "both coin rows, once";
    // The recipe needs one copy and one must stay: with one held, 1 - 1 leaves none to spend. With
    // the two held further down, 2 - 1 leaves the one it needs.
    EXPECT_TRUE(recipe->objMakeBtnDisable->ActiveSelf()) << "one copy of the material wear always stays";
    // The button still answers a tap while its disabled face shows. The tap has to end in a
    // message and not in a request.
    ASSERT_TRUE(TapOn(FindNamed(recipe->Owner(), "btnCraft")));
    EXPECT_NE(CommonPopup(), nullptr) << "the lack of materials is told";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    EXPECT_TRUE(ReceivedOn("/v1/fashion_week/event/craft").empty());

    Hold({{kCoat, 1}, {kMaterialWear, 2}}, {}, 1000);
    // The material rows come from the first popup's matList, so they are read before recipe is
    // pointed at the new popup.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSuperKDesign, Utils::ToParameter(recipe->matList), true);
    engine.RunFrames(3);
    recipe = Recipe();
    ASSERT_NE(recipe, nullptr);
    EXPECT_FALSE(recipe->objMakeBtnDisable->ActiveSelf());
    ASSERT_TRUE(TapOn(FindNamed(recipe->Owner(), "btnCraft")));
    engine.AdvanceSeconds(4.0);
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    // The refused tap sent nothing, so the single request belongs to this second attempt.
    ASSERT_EQ(ReceivedOn("/v1/fashion_week/event/craft").size(), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 700);
    EXPECT_EQ(StandInNumber("coin"), 700) << "the stand-in charged the same sum";
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(kMaterialWear), 1);
    EXPECT_EQ(StandInWears().at(kMaterialWear), 1);
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(kDress), 1);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr) << "the reward popup";
}

TEST_F(EventSets, TheRecipesCardShowsTheWearToMakeFrontFirstAndTurnsOverOnATap) {
    // No copy of the material wear is held here: the recipe must open and show its card even when
    // it can't be crafted.
    Hold({{kCoat, 1}}, {}, 1000);
    UISuperKDetail* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(CellOf(page, kDress)));
    ASSERT_NE(Recipe(), nullptr);
    UIDesignCraftInfo* card = Recipe()->craftInfo.Get();
    EXPECT_TRUE(card->objFront->ActiveSelf());
    EXPECT_FALSE(card->objBack->ActiveSelf()) << "one face at a time";
    // The name is read from the back while that face is still hidden, so the text has to be filled
    // in before the card is first turned.
    EXPECT_EQ(card->Itemname_Back->Text(), TableManager::Instance().GetString("wear_name_" + std::to_string(kDress)));
    EXPECT_TRUE(TurnsOverOnATap(card));
}

TEST_F(EventSets, ACompletedSetsRewardIsClaimedOnce) {
    Hold({{kCoat, 1}, {kDress, 1}}, {});
    // Planted before the page opens, since SetUp emptied the dictionary. Holding both wears gives
    // the 2/2.
    DataManager::Instance().serverCollectionSetDataDic[1] = {1, false, true};
    UISuperKDetail* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lbProgressCnt->Text(), "2/2");
    ASSERT_TRUE(page->objHoldReward->ActiveSelf());
    // Hold was given no coin amount, so the reward is measured as a difference from the balance
    // before the tap.
    const std::int64_t coins = StandInNumber("coin");
    ASSERT_TRUE(TapOn(page->objHoldReward.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(StandInNumber("coin"), coins + 1000) << "the set's reward row paid";
    EXPECT_EQ(DataManager::Instance().fashionWeekEventSetCompleteRewardList, (std::vector<int>{1}));
    EXPECT_TRUE(page->objRewardNotice->ActiveSelf());
    // The face that takes the claim goes away and the preview face returns, which leaves no claim
    // to tap a second time.
    EXPECT_FALSE(page->objHoldReward->ActiveSelf());
    EXPECT_TRUE(page->objDisableReward->ActiveSelf());

    // The next entry reads the claim back from the stand-in.
    std::string claimed;
    // The callback writes to a local by reference, so Settle has to finish before the string is
    // compared. Without a JSON answer the string stays empty and the comparison fails.
    NetworkManager::Instance().RequestGetFashionWeekEventReward(kSeason, [&claimed](const ParameterArray& answer) {
        if (const auto* root = UIParam::Get<boost::json::value>(answer, 0)) {
            claimed = boost::json::serialize(root->at("msg").at("user_set_reward_data"));
        }
    });
    ASSERT_TRUE(Settle());
    // Compared as serialized text, so the order of the keys counts too. Exactly one entry shows
    // that the claim was stored once.
    EXPECT_EQ(claimed, R"([{"season_id":1,"group_id":1}])");

    // The preview names the set by its text, under its own title (the claim's reward popup
    // confirmed first).
    ASSERT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr);
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    ASSERT_TRUE(TapOn(page->objDisableReward.Get()));
    engine.RunFrames(3);
    auto* preview = UIManager::Instance().GetCurrentPopupInstance<UIPopupCollectionRewardInfo>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->lbSetName->Text(), TableManager::Instance().GetString("set_name_1"));
    // Were the lookup to give back the key itself for an unknown text, the line above would still
    // pass. This one would then fail.
    EXPECT_NE(preview->lbSetName->Text(), "set_name_1");
}

TEST(EventSetAnswers, RowsWithoutAGroupAndCraftsWithoutAWearAreLeftOut) {
    const boost::json::value claims = boost::json::parse(
        R"({"user_set_reward_data": [{"group_id": 2}, {"group_id": 0}, {"group_id": "3"}, {"group_id": 2}, 7,
                                     {"season_id": 1}]})");
    // The 2 is taken, 0 is dropped, the string "3" is read as a number, the second 2 is a
    // duplicate, 7 is no object and the last row has no group, which leaves 2 and 3 in their order
    // of arrival.
    EXPECT_EQ(EventSetClaimedGroups(claims), (std::vector<int>{2, 3}));
    // An object in place of the array yields an empty list, not an error.
    EXPECT_TRUE(EventSetClaimedGroups(boost::json::parse(R"({"user_set_reward_data": {"group_id": 1}})")).empty());
    struct Case {
        const char* answer;
        int wear;  // 0: none
    };
    // One answer with a usable wear, then a zero id, a reward that is an array and an answer
    // without the reward.
    for (const Case& c : {Case{R"({"wear_reward": {"wear_id": 502, "id": 9}})", 502},
                          Case{R"({"wear_reward": {"wear_id": 0, "id": 9}})", 0},
                          Case{R"({"wear_reward": []})", 0}, Case{R"({"group_id": 1})", 0}}) {
        const std::optional<EventSetMadeWear> made = EventSetMadeWearOf(boost::json::parse(c.answer));
        // An absent result is folded to 0, so one comparison serves all the cases, and the raw
        // answer is printed on failure.
        EXPECT_EQ(made ? made->wear_id : 0, c.wear) << c.answer;
    }
}

}  // namespace
}  // namespace crafttest
