// Collections and brands, saved looks, content gates and skill cards.

#include "player_fixture.h"

namespace playertest {
namespace {

using State = PlayerTest;

// Builds a successful answer, code 0, with the given array text under msg and the given key, which
// is the shape the Init methods read. Malformed array text throws here, before the code under test
// runs.
boost::json::value Answer(std::string_view key, std::string_view array) {
    return boost::json::object{{"code", 0},
                               {"msg", boost::json::object{{key, boost::json::parse(array)}}}};
}

// ---------------------------------------------------------------------------------------------
// Collections

class Collections : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Tables().clientBrandDataDic[3].id = 3;
        Tables().clientBrandDataDic[3].logo_prefab = "logo_3";
        // Set 100: four wears of brand 3; set 101: brand 3 of the members' country; set 102: a
        // brand with no client row.
        AddSet(100, 3, 0, {11, 12, 13, 14});
        AddSet(101, 3, 980000, {21});
        AddSet(102, 9, 0, {31});
    }
    // Puts the wears into hair, top, bottom and shoes in that order; more than four would run past
    // the slots array. Unused slots are left as they were, which is how a set gets fewer pieces.
    static void AddSet(int id, int brand, int country, std::vector<int> wears) {
        TableManager::WearSetData set;
        set.id = id;
        set.brand_id = brand;
        set.country_id = country;
        int* slots[] = {&set.hair, &set.top, &set.bottom, &set.shoes};
        for (size_t i = 0; i < wears.size(); ++i) {
            *slots[i] = wears[i];
        }
        Tables().wearSetDataDic[id] = set;
    }
};

TEST_F(Collections, TheLoginFlagsAndTheWholeTableMakeTheBrandCounts) {
    Data().InitUserColletionData(Answer("user_set_table", R"([
        {"set_table_id": 100, "set_accomplished_yn": "y", "set_reward_yn": "N"},
        {"set_table_id": 101, "set_accomplished_yn": "Y", "set_reward_yn": "Y"},
        {"set_table_id": 555, "set_accomplished_yn": "Y", "set_reward_yn": "Y"}])"));
    EXPECT_TRUE(Data().serverCollectionSetDataDic.at(100).isComplete);
    EXPECT_FALSE(Data().serverCollectionSetDataDic.at(100).isReward);

    // The order matters: login flags come first, then the brands, and last the table's sets, which
    // are counted into the brands that exist by then.
    Data().InitColletionBrandData();
    Data().InitColletionData();
    // Exactly the table's sets; 555 is gone and 102 came with both flags false.
    EXPECT_EQ(Data().serverCollectionSetDataDic.size(), 3u);
    EXPECT_FALSE(Data().serverCollectionSetDataDic.at(102).isComplete);
    const BrandInfo& brand = Data().GetBrandInfoDic().at(3);
    EXPECT_EQ(brand.brandLogo, "logo_3");
    // Sets 100 and 101 both belong to brand 3 and were flagged complete, which gives 2 and 0; set
    // 102 is left out because brand 9 has no entry.
    EXPECT_EQ(brand.CompleteCollectionCount, 2);
    EXPECT_EQ(brand.UnCompleteCollectionCount, 0);
    EXPECT_TRUE(Logged("Not Found Brand Info  : 9"));
    // The members' set counts for its brand, not towards the collection total.
    EXPECT_EQ(Data().GetCollectionCompleteCount(), 1);
}

TEST_F(Collections, ASetCompletesOnlyWhenEveryWearIsHeld) {
    Data().InitColletionBrandData();
    Data().InitColletionData();
    AddOwnedWear(11, 1);
    AddOwnedWear(12, 0);  // a record counts whatever its count
    AddOwnedWear(13, 1);
    // The method returns the wears of the set that have an owned record, even while 14 is missing
    // and the set stays incomplete.
    EXPECT_EQ(Data().SetCollectionCompleteWear(100), (std::vector<int>{11, 12, 13}));
    EXPECT_FALSE(Data().serverCollectionSetDataDic.at(100).isComplete);
    EXPECT_EQ(Data().GetBrandInfoDic().at(3).UnCompleteCollectionCount, 2);

    AddOwnedWear(14, 1);
    EXPECT_EQ(Data().SetCollectionCompleteWear(100).size(), 4u);
    // Completing the set also turns on isReward and moves one from the brand's incomplete count to
    // its complete one: 0 and 2 become 1 and 1.
    EXPECT_TRUE(Data().serverCollectionSetDataDic.at(100).isComplete);
    EXPECT_TRUE(Data().serverCollectionSetDataDic.at(100).isReward);
    EXPECT_EQ(Data().GetBrandInfoDic().at(3).CompleteCollectionCount, 1);
    EXPECT_EQ(Data().GetBrandInfoDic().at(3).UnCompleteCollectionCount, 1);
}

// ---------------------------------------------------------------------------------------------
// Looks

TEST_F(State, SavedLooksFillTheirSlotsAndTheMainLookIsCopiedThreeTimes) {
    // Positions count from 1, so pos 2 fills index 1. With 51 places, pos 52 would be index 51 and
    // pos 0 index -1; both are logged and skipped.
    Data().InitMyWearSet(Answer("user_set", R"([
        {"id": 4, "pos": 2, "description": "Second", "hair": "10102"},
        {"id": 8, "pos": 52, "description": "Past the end", "hair": 1},
        {"id": 9, "pos": 0, "description": "Before the start", "hair": 1},
        {"id": 3, "pos": "1", "description": "Main", "hair": 10101, "skin": 99001, "top": "x"}])"));
    ASSERT_EQ(Data().userSetDataList.size(), 51u);
    ASSERT_TRUE(Data().userSetDataList[1]);
    EXPECT_EQ(Data().userSetDataList[1]->SetName, "Second");
    // Numbers sent as strings are converted, and one that is no number, such as the top of the
    // main look, becomes 0.
    EXPECT_EQ(Data().userSetDataList[1]->userSetDic.at(eWearType::hair), 10102);
    EXPECT_TRUE(Logged("saved look pos out of range : 52"));
    EXPECT_TRUE(Logged("saved look pos out of range : 0"));
    EXPECT_EQ(Data().wearUserDic.size(), 29u);
    EXPECT_EQ(Data().wearUserDic.at(eWearType::hair), 10101);
    EXPECT_EQ(Data().wearUserDic.at(eWearType::skin), 99001);
    EXPECT_EQ(Data().wearUserDic.at(eWearType::top), 0);

    // A write to the current look must leave the other two maps alone, so each holds its own copy.
    Data().wearCurrentDic[eWearType::hair] = 5;
    EXPECT_EQ(Data().wearUserDic.at(eWearType::hair), 10101);
    EXPECT_EQ(Data().wearDefaultDic.at(eWearType::hair), 10101);
}

TEST_F(State, WithoutAMainLookEveryMapHoldsTwentyNineEmptySlots) {
    Data().InitMyWearSet(Answer("user_set", R"([{"id": 1, "pos": 5, "hair": 7}])"));
    // The look at pos 5 is saved at index 4, but only pos 1 counts as the main look. Without it
    // the maps still get all their slots, set to 0, so lookups by wear type do not fail.
    EXPECT_TRUE(Data().userSetDataList[4]);
    EXPECT_TRUE(Logged("InitServerWearData user_set = null or count = 0"));
    for (const auto* look : {&Data().wearUserDic, &Data().wearDefaultDic, &Data().wearCurrentDic}) {
        EXPECT_EQ(look->size(), 29u);
        EXPECT_EQ(look->at(eWearType::hair), 0);
    }
}

TEST_F(State, LoadingALookIntoAMapEmptiesTheSlotsItDoesNotName) {
    Data().wearCurrentDic[eWearType::hair] = 1;
    Data().wearDefaultDic[eWearType::hair] = 1;
    const boost::json::value top = boost::json::parse(R"({"top": 20101})");
    Data().SetWearCurrentDic(top);
    Data().SetWearDefaultDic(top);
    EXPECT_EQ(Data().wearCurrentDic.at(eWearType::hair), 0);
    EXPECT_EQ(Data().wearDefaultDic.at(eWearType::hair), 0);
    EXPECT_EQ(Data().wearCurrentDic.at(eWearType::top), 20101);
    // ParseWearData alone also keeps the none slot, giving 30 entries where the loaded looks have
    // 29.
    const auto parsed = DataManager::ParseWearData(boost::json::parse(R"({"none": 5})"));
    EXPECT_EQ(parsed.size(), 30u);
    EXPECT_EQ(parsed.at(eWearType::none), 5);
}

// ---------------------------------------------------------------------------------------------
// Content gates

TEST_F(State, AStageClearOpensTheFirstStageGatedContentOnly) {
    // In these rows the third value tells the kind of gate, 1 for level and 2 for stage. Rows 5, 7
    // and 8 share 2001 as their fourth value, so the number alone does not decide what a cleared
    // stage opens.
    auto& rows = Tables().contentsLimitDataDic;
    rows[5] = {5, static_cast<int>(eLimitedContents::FashionAcademy), 1, 2001};  // level-gated
    rows[7] = {7, static_cast<int>(eLimitedContents::Club), 2, 2001};
    rows[8] = {8, static_cast<int>(eLimitedContents::DesignCraft), 2, 2001};
    rows[12] = {12, static_cast<int>(eLimitedContents::Closet), 0, 0};
    Data().InitLimitedContents(Answer("user_stage_contents_limit", R"([
        {"limit_id": 5, "id": 1, "cleared_yn": "N"}, {"limit_id": 7, "id": 2, "cleared_yn": "N"},
        {"limit_id": 8, "id": "3", "cleared_yn": "N"}, {"limit_id": 12, "id": 4, "cleared_yn": "N"},
        {"limit_id": "x", "id": 5, "cleared_yn": "Y"}])"));
    EXPECT_TRUE(Data().IsLimitedContent(eLimitedContents::Club));
    EXPECT_FALSE(Data().IsLimitedContent(eLimitedContents::Closet));

    // Rows 7 and 8 both wait for stage 2001, yet one call opens just the first. Row 5 keeps its
    // gate, since clearing a stage does not count for a level.
    Data().LimitContentsStageClear(2001);
    EXPECT_FALSE(Data().IsLimitedContent(eLimitedContents::Club));
    EXPECT_TRUE(Data().IsLimitedContent(eLimitedContents::DesignCraft));
    EXPECT_TRUE(Data().IsLimitedContent(eLimitedContents::FashionAcademy));

    // Content without an entry counts as open, and the log names it.
    EXPECT_FALSE(Data().IsLimitedContent(eLimitedContents::Shop));
    EXPECT_TRUE(Logged("can not found id : Shop"));
}

// ---------------------------------------------------------------------------------------------
// Skill cards

TEST_F(State, GainedCardsReturnOnlyTheNewOnesAndEquippingNeedsAHeldCard) {
    Data().serverCardDic[1] = ServerCardData{1, "", 301, 1};
    // Cards are matched by their own id, the first value: card 1 is held, so its level goes from 1
    // to 4 and it is not returned.
    const std::vector<ServerCardData> added =
        Data().OnGainedCardReward({ServerCardData{1, "", 301, 4}, ServerCardData{2, "", 302, 1}});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].id, 2u);
    EXPECT_EQ(Data().serverCardDic.at(1).level, 4);

    Data().SetEquipedCard(2);
    // An id that is not held is logged and leaves the equipped card 2 in place.
    Data().SetEquipedCard(99);
    EXPECT_TRUE(Logged("can not found card id : 99"));
    ASSERT_NE(Data().GetEquipedCard(), nullptr);
    EXPECT_EQ(Data().GetEquipedCard()->card_id, 302);
    // Removing the equipped card leaves nothing equipped, so callers must expect null from
    // GetEquipedCard. The id 55, which is not held, does not stop the removal.
    Data().OnRemovedCard({2, 55});
    EXPECT_EQ(Data().serverCardDic.size(), 1u);
    EXPECT_EQ(Data().GetEquipedCard(), nullptr);
    EXPECT_TRUE(Logged("can not found deployed skill card : 2"));
}

TEST_F(State, TheSlotStepStopsAtTheTablesLastStep) {
    Tables().skillCardSlotTableDataDic[1].step = 1;
    Tables().skillCardSlotTableDataDic[2].step = 2;
    Info().card_slot_step = 1;
    // The highest step comes from the table, here 2: the first call goes from 1 to 2, the second
    // logs and changes nothing.
    Data().ExpandCardSlotCount();
    EXPECT_EQ(Info().card_slot_step, 2);
    Data().ExpandCardSlotCount();
    EXPECT_EQ(Info().card_slot_step, 2);
    EXPECT_TRUE(Logged("slot step is max : 2"));
}

}  // namespace
}  // namespace playertest

namespace playertest {
namespace {

// ---------------------------------------------------------------------------------------------
// The own profile

TEST_F(State, TheOwnProfileIsAskedOnceAndAFailureCompletesWithNothing) {
    SignIn(kMina);
    Info().user_id = kMina;
    game.FailNext("GET", "/v1/profile", 7);
    bool failed = false;
    // Failure is told with a null profile, so a callback has to check before reading it.
    Data().GetMyProfile([&failed](const RecvGetProfile* profile) { failed = profile == nullptr; });
    ASSERT_TRUE(RunUntil([&failed] { return failed; }));
    EXPECT_NE(Notice(), nullptr);

    std::string first;
    Data().GetMyProfile(
        [&first](const RecvGetProfile* profile) { first = profile->user_profile_data.nickname; });
    ASSERT_TRUE(RunUntil([&first] { return !first.empty(); }));
    EXPECT_EQ(first, "Mina");
    const RecvGetProfile* second = nullptr;
    Data().GetMyProfile([&second](const RecvGetProfile* profile) { second = profile; });
    // No RunUntil is needed: the kept profile is passed on inside the call itself.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->user_profile_data.user_id, kMina);
    // One failed and one successful request make 2; the third call sent none. A failure is
    // therefore not kept.
    EXPECT_EQ(Received("/v1/profile").size(), 2u);
    // Another account after a reset does not see her profile.
    Data().Clear();
    EXPECT_FALSE(Data()._myCommonProfile.has_value());
}

TEST_F(State, CallsWhileTheOwnProfileIsInFlightShareItsOneRequest) {
    SignIn(kMina);
    Info().user_id = kMina;
    std::vector<const RecvGetProfile*> completed;
    const auto record = [&completed](const RecvGetProfile* profile) {
        completed.push_back(profile);
    };
    Data().GetMyProfile(record);
    Data().GetMyProfile(record);
    ASSERT_TRUE(RunUntil([&completed] { return completed.size() == 2; }));
    EXPECT_EQ(Received("/v1/profile").size(), 1u);
    ASSERT_NE(completed[0], nullptr);
    // Both waiters get the same pointer to one shared profile, not a copy each.
    EXPECT_EQ(completed[0], completed[1]);
    EXPECT_EQ(completed[1]->user_profile_data.nickname, "Mina");

    // Failing, both waiters hear it, and the next call asks again.
    Data().Clear();
    Info().user_id = kMina;
    completed.clear();
    game.FailNext("GET", "/v1/profile", 7);
    Data().GetMyProfile(record);
    Data().GetMyProfile(record);
    ASSERT_TRUE(RunUntil([&completed] { return completed.size() == 2; }));
    EXPECT_EQ(completed, (std::vector<const RecvGetProfile*>{nullptr, nullptr}));
    EXPECT_EQ(Received("/v1/profile").size(), 2u);
}

}  // namespace
}  // namespace playertest
