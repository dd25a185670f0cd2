// Profile records and the profile requests, against the stand-in over loopback.

#include <gtest/gtest.h>

#include <any>

#include "engine/json_record.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetProfile.h"

namespace {

using nettest::kMina;
using nettest::kTester;

// Three fields are set but two are expected among the 29 slots: the background is a field of the
// look and not a wear slot. The first and last keys also fix the order, from hair to skin.
TEST(ProfileLook, TheWearDictionaryHoldsEveryWearSlotByNameAndNoBackground) {
    UserProfileSetData look;
    look.hair = 10101;
    look.background = 5;
    look.skin = 3;
    const UserProfileSetData::WearDic wears = look.GetUserWearDic();
    ASSERT_EQ(wears.size(), 29u);
    // The order matters as well as the content, so the ends of the dictionary are checked by
    // iterator and not by key.
    EXPECT_EQ(wears.begin()->first, eWearType::hair);
    EXPECT_EQ((wears.end() - 1)->first, eWearType::skin);
    int filled = 0;
    for (const auto& [type, id] : wears) {
        filled += id != 0 ? 1 : 0;
    }
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(wears.at(eWearType::hair), 10101);
    EXPECT_EQ(wears.at(eWearType::skin), 3);
    EXPECT_FALSE(wears.contains(eWearType::none));
}

TEST(ProfileLook, EverySlotReadsTheFieldOfItsOwnName) {
    // Each slot gets a distinct id through the wire form, so a slot wired to another's field
    // shows up as a mismatch.
    boost::json::object wire;
    // The wear types run from 1 to 29, and each type's own name is the wire key. Type 1 gets the
    // id 1001 and type 29 gets 1029, so no two slots share a value.
    for (int type = 1; type <= 29; ++type) {
        wire[boost::describe::enum_to_string(static_cast<eWearType>(type), "")] = 1000 + type;
    }
    UserProfileSetData look;
    // Reading the record sorts the ids into fields by name; the dictionary below then has to lead
    // from each type back to its id.
    ASSERT_TRUE(engine::ReadRecord(boost::json::value(wire), look));
    for (const auto& [type, id] : look.GetUserWearDic()) {
        EXPECT_EQ(id, 1000 + static_cast<int>(type)) << static_cast<int>(type);
    }
}

TEST(ProfileLook, ConvertFillsMissingSlotsWithZeroAndNamesTheLook) {
    // An empty map still gives a complete look: the slots read 0 instead of being absent.
    const UserProfileSetData empty = UserProfileSetData::Convert({}, "Spring");
    EXPECT_EQ(empty.description, "Spring");
    for (const auto& [type, id] : empty.GetUserWearDic()) {
        EXPECT_EQ(id, 0);
    }
    const UserProfileSetData look =
        UserProfileSetData::Convert({{eWearType::top, 20202}, {eWearType::skin, 2}}, "");
    EXPECT_EQ(look.top, 20202);
    EXPECT_EQ(look.skin, 2);
    // The background and the user id have no entry in the map, so they keep their empty defaults.
    EXPECT_EQ(look.background, 0);
    EXPECT_TRUE(look.user_id.empty());
}

TEST(ProfileReply, MissingPartsStayAbsentAndMissingListsEmpty) {
    RecvGetProfile profile;
    // The reading succeeds although most parts are missing. A missing single part leaves its
    // optional without a value, while a missing list is simply empty.
    ASSERT_TRUE(engine::ReadRecord(
        boost::json::parse(R"({"user_profile_data":{"nickname":"A","level":3}})"), profile));
    EXPECT_EQ(profile.user_profile_data.level, 3);
    EXPECT_FALSE(profile.user_set_data.has_value());
    EXPECT_FALSE(profile.club_data.has_value());
    EXPECT_TRUE(profile.user_entitle_list.empty());
    EXPECT_TRUE(profile.badge_list.empty());
}

class ProfileRequestTest : public nettest::NetTest {};

TEST_F(ProfileRequestTest, OnlyTheOwnProfileReplacesTheOwnedTitles) {
    SignIn(kMina);
    DataManager& data = DataManager::Instance();
    // With kMina as the player's own id, the first request below is for the own profile and the
    // second for another player's.
    data.m_cMyInfo->user_id = kMina;
    game.SetUserValue(kMina, "entitle_list",
                      boost::json::parse(R"([{"entitle_id":1,"open_yn":"Y"}])"));
    // The other player has no titles, so if that answer replaced the dictionary its size would
    // fall from 1 to 0.
    game.SetUserValue(kTester, "entitle_list", boost::json::array());

    nettest::Results own;
    network().RequestGetProfile(kMina, own.Catch());
    ASSERT_TRUE(RunUntil([&own] { return own.called; }));
    ASSERT_EQ(data.serverUserEntitleDic.size(), 1u);

    nettest::Results other;
    network().RequestGetProfile(kTester, other.Catch());
    ASSERT_TRUE(RunUntil([&other] { return other.called; }));
    // The callback gets the typed record in slot 0, and the pointer is null if the slot holds
    // another type.
    const auto* shown = other.At<RecvGetProfile>(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->user_profile_data.user_id, kTester);
    EXPECT_EQ(data.serverUserEntitleDic.size(), 1u) << "another player's titles are not ours";
}

TEST_F(ProfileRequestTest, TheProfileLookArrivesAsARecordOfItsSlots) {
    SignIn(kMina);
    nettest::Results got;
    network().RequestGetProfile(kMina, got.Catch());
    ASSERT_TRUE(RunUntil([&got] { return got.called; }));
    const auto* shown = got.At<RecvGetProfile>(0);
    ASSERT_NE(shown, nullptr);
    // Asserted because the look is optional and the lines below read through it.
    ASSERT_TRUE(shown->user_set_data.has_value());
    EXPECT_EQ(shown->user_set_data->hair, 503);
    EXPECT_EQ(shown->user_set_data->description, "Spring");
    EXPECT_EQ(shown->user_set_data->user_id, kMina);
    // An empty rejection shows that the server accepted the request as it was sent.
    EXPECT_TRUE(Received("/v1/profile")[0].rejection.empty());
}

TEST_F(ProfileRequestTest, AnIdThatIsNoAccountNumberSendsNothingAndFails) {
    SignIn(kMina);
    // The ids would add a query key, step up a path, be empty or hold a space. Put into the query
    // unchecked, the first would name a second target.
    for (const std::string& hostile : {std::string("1&target_user_id=2"), std::string("../x"),
                                      std::string(""), std::string("12 3")}) {
        bool failed = false;
        bool answered = false;
        network().RequestGetProfile(
            hostile, [&answered](const ParameterArray&) { answered = true; },
            [&failed] { failed = true; });
        // The wait is on the failure callback, which may come after the call has returned.
        ASSERT_TRUE(RunUntil([&failed] { return failed; })) << hostile;
        EXPECT_FALSE(answered);
    }
    // Counted after the loop, so it covers all four ids.
    EXPECT_EQ(CountReceived("/v1/profile"), 0u);
}

TEST_F(ProfileRequestTest, ARefusedNicknameKeepsTheOldOne) {
    SignIn(kMina);
    DataManager::Instance().m_cMyInfo->nickname = "Mina";
    bool called = false;
    // The empty nickname is refused. The local one may change only after the request is accepted,
    // so "Mina" has to remain.
    network().RequestSetProfile(true, "", [&called] { called = true; });
    ASSERT_TRUE(Settle());
    // Two more frames give a late callback the chance to show itself before the check that none
    // came.
    engine.RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->nickname, "Mina");
    EXPECT_NE(Notice(), nullptr);
}

}  // namespace
