// A reset, then another account's login: nothing of the first player shows.

#include <type_traits>

#include <boost/core/demangle.hpp>

#include "player_fixture.h"
#include "state_filler.h"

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

template <class State>
std::string StateName() {
    return boost::core::demangle(typeid(State).name());
}

// Each field alone makes its state differ from a default one: the comparison sees it, and the
// filler the reset test relies on changes it.
TEST(PlayerStates, EachFieldIsDescribedAndCompared) {
    PlayerStates states;
    states.ForEachPlayerState([](auto& state) {
        using State = std::remove_cvref_t<decltype(state)>;
        EXPECT_TRUE(DescribesEveryField<State>()) << StateName<State>();
        boost::mp11::mp_for_each<StateMembers<State>>([&](auto member) {
            State one;
            FillField(one.*member.pointer);
            EXPECT_FALSE(one == State{}) << StateName<State>() << "::" << member.name;
        });
    });
}

TEST_F(Reset, InitAndClearPutEveryFeatureStateBackToItsDefault) {
    // Not the player's: the package sizes stay.
    Data().serverAssetbundleSizeDataDic[eAssetBundleType{}].size = 7;
    for (const bool clear : {false, true}) {
        Data().ForEachPlayerState([](auto& state) {
            using State = std::remove_cvref_t<decltype(state)>;
            FillField(state);
            ASSERT_FALSE(state == State{}) << StateName<State>();
        });
        FillField(Data().serverMyspaceInventoryData);
        FillField(Data().serverMyspaceInteriorData);
        if (clear) {
            Data().Clear();
        } else {
            Data().Init();
        }
        Data().ForEachPlayerState([clear](const auto& state) {
            using State = std::remove_cvref_t<decltype(state)>;
            EXPECT_TRUE(state == State{})
                << StateName<State>() << (clear ? " after Clear" : " after Init");
        });
        EXPECT_EQ(Data().serverMyspaceInventoryData, nullptr);
        EXPECT_EQ(Data().serverMyspaceInteriorData, nullptr);
    }
    ASSERT_EQ(Data().serverAssetbundleSizeDataDic.size(), 1u);
    EXPECT_EQ(Data().serverAssetbundleSizeDataDic.begin()->second.size, 7u);
}

}  // namespace
}  // namespace playertest
