// A reset, then another account's login: nothing of the first player shows.

#include "player_fixture.h"

namespace playertest {
namespace {

using Reset = PlayerTest;

TEST_F(Reset, AnotherAccountAfterAResetSeesNothingOfTheFirst) {
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    network().Init();
    Results login;
    network().Session(login.Catch());
    ASSERT_TRUE(RunUntil([&login] { return login.called; }));
    ASSERT_EQ(Info().user_id, kMina);
    ASSERT_TRUE(RunLocalUserDataCheck());
    ASSERT_FALSE(Data().ServerWearDataDict.empty());
    // What other features filled for her.
    Data().serverSystemMailItemDataDic[1] = ServerMailItemData{};
    Data().serverChatEmoticonData.insert(3);
    Data().serverTutorialDataDic[1] = ServerTutorialData{};
    Data().LimitedContentsServerData[eLimitedContents::Club].isOpen = true;
    Data().serverCollectionSetDataDic[100] = ServerWearSetData{100, true, true};
    Data().wearCurrentDic[eWearType::hair] = 10101;
    Data().userSetDataList.assign(DataManager::kUserSetSlots, std::nullopt);
    Data().serverVipData.level = 4;
    engine.RunFrames(1);

    // The game reset clears the store; the next login scene starts it afresh.
    Data().Clear();
    Data().Init();
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kTester);
    network().Init();
    Results second;
    network().Session(second.Catch());
    ASSERT_TRUE(RunUntil([&second] { return second.called; }));
    ASSERT_TRUE(RunLocalUserDataCheck());

    EXPECT_EQ(Info().user_id, kTester);
    EXPECT_EQ(Info().nickname, "Tester");
    // Her caches were left on the device, but they name her: the tester's inventories came from
    // the server, which holds none for him.
    EXPECT_TRUE(Data().ServerWearDataDict.empty());
    EXPECT_TRUE(Data().ServerItemDataDict.empty());
    EXPECT_TRUE(Data().serverCardDic.empty());
    EXPECT_TRUE(Data().serverSystemMailItemDataDic.empty());
    EXPECT_TRUE(Data().serverChatEmoticonData.empty());
    EXPECT_TRUE(Data().serverTutorialDataDic.empty());
    EXPECT_TRUE(Data().LimitedContentsServerData.empty());
    EXPECT_TRUE(Data().serverCollectionSetDataDic.empty());
    EXPECT_TRUE(Data().wearCurrentDic.empty());
    EXPECT_TRUE(Data().userSetDataList.empty());
    EXPECT_EQ(Data().serverVipData.level, 0);
    EXPECT_EQ(Received("/v1/data").back().query.at("request_list"),
              "user_wear,user_item,user_skill_card");
}

}  // namespace
}  // namespace playertest
