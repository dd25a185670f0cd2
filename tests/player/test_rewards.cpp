// Reward lists from totals and amounts, their merging, and rewards applied to the store.

#include "player/RewardInfo.h"
#include "player_fixture.h"

namespace playertest {
namespace {

using Rewards = PlayerTest;

// Writes each entry as type:IdxCount, joined by spaces in list order, so one string comparison
// checks kind, id, count and order. It leaves out isNew and sortId, which the tests read from the
// entries.
std::string Describe(const std::vector<RewardInfo>& list) {
    std::string text;
    for (const RewardInfo& entry : list) {
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(entry.rewardType)) +
                ":" + std::to_string(entry.Id) + "x" + std::to_string(entry.Count);
    }
    return text;
}

TEST_F(Rewards, TotalsGiveOnlyWhatRoseAndAmountsAreTakenAsTheyStand) {
    Info().coin = 520;
    Info().free_sapphire = 100;
    Info().heart = 3;
    ServerItemData heldItem{3001, 5, ""};
    Data().ServerItemDataDict[3001] = heldItem;
    AddWear(10101);
    AddOwnedWear(10101, 1);

    RecvReward reward;
    reward.coin = 500;           // a total below what is held: nothing / an amount of 500
    reward.free_sapphire = 130;  // a total: 30 either way
    reward.heart = 2;            // a total below / an amount
    reward.item_reward = ServerItemData{3001, 4, ""};  // the count went down
    reward.wear_reward = ServerWearData{10101, 1, "", 880001, "N"};  // held once: 0
    EXPECT_EQ(Describe(RewardInfo::CreateRewardList(&reward)), "1:0x30");
    const std::vector<RewardInfo> amounts = RewardInfo::CreateRewardList2(&reward);
    // CreateRewardList2 still subtracts what is held for free sapphire, item and wear but lists
    // coin and heart as given, and it keeps entries of -1 and 0. A caller cannot take a positive
    // Count for granted.
    EXPECT_EQ(Describe(amounts), "1:0x30 2:0x500 3:0x2 11:3001x-1 6:10101x0");
    EXPECT_FALSE(amounts.back().isNew);
    EXPECT_EQ(amounts.back().sortId, 880001u);

    // Totals that rose.
    reward = RecvReward{};
    reward.coin = 700;
    reward.inapp_sapphire = 5;
    reward.item_reward = ServerItemData{3001, 8, ""};
    reward.wear_reward = ServerWearData{10101, 3, "", 880001, "N"};
    // 700 - 520 = 180 coins, 8 - 5 = 3 items and 3 - 1 = 2 wears. Free sapphire and heart are back
    // at their defaults, not above what is held, so they drop out.
    EXPECT_EQ(Describe(RewardInfo::CreateRewardList(&reward)), "5:0x5 2:0x180 11:3001x3 6:10101x2");
    // The cast selects the pointer overload, as the same name also takes a reward table id. Null
    // gives an empty list.
    EXPECT_TRUE(RewardInfo::CreateRewardList(static_cast<const RecvReward*>(nullptr)).empty());
}

TEST_F(Rewards, WearHintsDescribeThePlayerBeforeTheGrant) {
    AddWear(20001, 7);
    AddWear(20002, 0);
    RecvReward reward;
    reward.wear_reward = ServerWearData{20001, 1, "", 991, "N"};
    reward.wear_ticket_reward = {ServerWearData{20002, 2, "", 992, "N"}};
    // Nothing is applied to the store here, so the hints compare the grant with what the player
    // still lacks.
    const std::vector<RewardInfo> list = RewardInfo::CreateRewardList2(&reward);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].isNew);
    EXPECT_TRUE(list[0].isNewCollectionWear);
    // Ticket wears carry no hints.
    EXPECT_EQ(list[1].sortId, 0u);
    EXPECT_FALSE(list[1].isNew);
    EXPECT_EQ(list[1].Count, 2);
}

TEST_F(Rewards, ARewardTableRowListsItsColumnsInOrder) {
    TableManager::RewardData row;
    row.id = 77;
    row.sapphire = 50;
    row.item_id = 3001;
    row.item_cnt = 2;
    row.set_reward_id = 9000001;
    Tables().rewardDataDic[77] = row;
    Tables().setRewardDataDic[9000001] = {{1, 9000001, 10101}, {2, 9000001, 10102}};
    // The set reward unfolds into one entry per row of its set, each with a count of 1. Sapphire
    // carries Id 1 here, while lists built from an answer give it 0.
    EXPECT_EQ(Describe(RewardInfo::CreateRewardList(77)), "1:1x50 11:3001x2 15:10101x1 15:10102x1");
    EXPECT_TRUE(RewardInfo::CreateRewardList(78).empty());
    EXPECT_TRUE(Logged("can not found reward id : 78"));
}

TEST_F(Rewards, ASetPackageGivesOneWearEntryPerSlot) {
    TableManager::WearSetData set;
    set.id = 500;
    set.hair = 1;
    set.top = 2;
    set.bottom = 3;
    set.shoes = 4;
    set.skin = 5;
    Tables().wearSetDataDic[500] = set;
    TableManager::CashPackageData package;
    package.id = 9;
    package.reward_type = 7;
    package.reward_id = 500;
    package.reward_cnt = 1;
    Tables().cashPackageDataDic[9] = package;
    // The reward id leads to set 500, whose filled slots become wear entries in the order hair,
    // top, bottom, shoes, skin.
    EXPECT_EQ(Describe(RewardInfo::CreateRewardListByCashPackage(9)),
              "6:1x1 6:2x1 6:3x1 6:4x1 6:5x1");
}

TEST_F(Rewards, MergingJoinsByKindAndItemsAndWearsByIdIntoTheFirstEntry) {
    std::vector<RewardInfo> list = {
        RewardInfo(eRewardType::Coin, 100, 0, false), RewardInfo(eRewardType::Item, 1, 5, false),
        RewardInfo(eRewardType::Coin, 50, 0, false),  RewardInfo(eRewardType::Item, 2, 6, false),
        RewardInfo(eRewardType::Item, 3, 5, false),   RewardInfo(eRewardType::Prop, 1, 40, false),
        RewardInfo(eRewardType::Prop, 2, 41, false)};
    const std::vector<RewardInfo> merged = RewardInfo::MergeRewardInfo(list);
    // Coins sum to 100 + 50 = 150 and item 5 to 1 + 3 = 4, while item 6 stays apart. Props join by
    // kind alone: 1 + 2 = 3 under the first id, 40, and id 41 disappears.
    EXPECT_EQ(Describe(merged), "2:0x150 11:5x4 11:6x2 19:40x3");
    // The first entries of the input grew with them.
    EXPECT_EQ(list[0].Count, 150);
    EXPECT_EQ(list[1].Count, 4);
}

TEST_F(Rewards, AppliedRewardsAddWearsOnlyWhenAskedAndKeepTheFavourite) {
    AddWear(10101);
    AddWear(30001, 7);  // a collection wear the player lacks
    AddOwnedWear(10101, 2, "Y", 880001);
    Info().coin = 10;
    const std::vector<RewardInfo> list = {RewardInfo(eRewardType::Coin, 5, 0, false),
                                          RewardInfo(eRewardType::Wear, 1, 10101, false),
                                          RewardInfo(eRewardType::Wear, 1, 30001, true)};

    Data().OnGainedReward(&list, false, false);
    EXPECT_EQ(Info().coin, 15);
    EXPECT_EQ(Data().GetHaveWearCount(10101), 2);

    // The second argument lets wears in: 2 + 1 = 3 copies, with the favourite mark of the existing
    // record untouched.
    Data().OnGainedReward(&list, true, false);
    EXPECT_EQ(Data().GetHaveWearCount(10101), 3);
    EXPECT_EQ(Data().ServerWearDataDict.at(10101).favorite_yn, "Y");
    // The reward popup adds the new collection wear when the player reaches it.
    EXPECT_FALSE(Data().ServerWearDataDict.contains(30001));

    // The third argument also lets in new collection wears, which start unfavoured and get a new
    // mark stored in the settings under their id.
    Data().OnGainedReward(&list, true, true);
    EXPECT_EQ(Data().ServerWearDataDict.at(30001).favorite_yn, "N");
    EXPECT_EQ(engine::Settings::GetInt("wear_new_mark_30001", 0), 1);
    EXPECT_EQ(Info().coin, 25);
}

TEST_F(Rewards, ItemsNeverLoseTheirRecordAndWearsKeepOneCopyBack) {
    Data().ChangeNormalItemNum(3001, 2);
    Data().ChangeNormalItemNum(3001, -2);
    // At a count of 0 the record stays in the dictionary, so having an item must be asked through
    // IsHaveUserItem and not by looking for the key.
    EXPECT_TRUE(Data().ServerItemDataDict.contains(3001));
    EXPECT_FALSE(Data().IsHaveUserItem(eUserItemType::item, 3001));
    Data().ChangeNormalItemNum(3001, 2);
    EXPECT_TRUE(Data().IsEnoughItem(eUserItemType::item, 3001, 2));
    AddOwnedWear(10101, 2);
    // One copy of a wear is held back: with 2 owned just 1 can be spent, whereas both copies of
    // the item could be.
    EXPECT_FALSE(Data().IsEnoughItem(eUserItemType::wear, 10101, 2));
    EXPECT_TRUE(Data().IsEnoughItem(eUserItemType::wear, 10101, 1));
    Data().UseWearItem(10101, 3);
    EXPECT_EQ(Data().GetHaveWearCount(10101), 2);
    EXPECT_TRUE(Logged("Not enought wear item cnt. id:10101 hasCount:2 value:3"));
}

TEST_F(Rewards, PropsCountOnlyOnceTheRoomIsLoaded) {
    Data().OnPropAdded(40, 3);
    // Without a loaded room inventory the three props are dropped, not kept for later, which is
    // why the final count is 2 and not 5.
    EXPECT_EQ(Data().GetHavePropCount(40), 0);
    Data().serverMyspaceInventoryData = std::make_shared<ServerMyspaceInventoryData>();
    Data().OnPropAdded(40, 0);
    EXPECT_FALSE(Data().IsHaveUserItem(eUserItemType::prop, 40));
    Data().ChangePropItemNum(41, 0, 0);
    ASSERT_EQ(Data().serverMyspaceInventoryData->inventory_prop_list.size(), 1u);
    Data().OnPropAdded(40, 2);
    EXPECT_TRUE(Data().IsHaveUserItem(eUserItemType::prop, 40));
    EXPECT_EQ(Data().GetUserItemCount(eUserItemType::prop, 40), 2);
}

}  // namespace
}  // namespace playertest
