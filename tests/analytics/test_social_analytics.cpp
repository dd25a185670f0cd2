// The diary's, the friends' and the clubs' events: each action's events in order, with the slugs
// and values that tell them apart, and the cases the wrappers drop.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "analytics/SocialAnalytics.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"

namespace lobbytest {
namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;

// Calls the diary, friend and club event functions and reads back what the platform's analytics
// recorder has kept. SetUp builds the lobby, names a firebaseApp and empties the recorder last, so
// a test starts from index 0. AnalyticsNames gives the events in order, while AnalyticsText and
// AnalyticsNumber read one parameter of the event at an index. Records pile up until Clear, so a
// step that reads by index needs an empty recorder before it.
class SocialAnalyticsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        Clear();
    }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    static Log& Fire() { return FirebaseLogManager::Instance(); }
};

TEST_F(SocialAnalyticsTest, DiaryLikesFollowsAndRewards) {
    SocialAnalytics::OnDiaryLike(0);
    EXPECT_EQ(AnalyticsNames(), Names{"GetBonus"}) << "a like that reaches no step";
    Clear();
    SocialAnalytics::OnDiaryLike(10);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "PlayQuest"}));
    EXPECT_EQ(AnalyticsText(1, "quest_slug"), "좋아요 10회");
    Clear();
    SocialAnalytics::OnDiaryFollow(5);
    SocialAnalytics::OnDiaryUnfollow(5);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetInfrastructure", "DismissInfrastructure"}));
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "팔로잉");
    Clear();
    const std::vector<RewardInfo> coins = {RewardInfo(eRewardType::Coin, 100, 0, false)};
    SocialAnalytics::OnDiaryGetLikeReward(coins);
    SocialAnalytics::OnDiaryGetLikedReward(coins);
    const Names names = AnalyticsNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "PlayQuest");
    EXPECT_EQ(AnalyticsText(0, "quest_slug"), "좋아요 평가");
    // Both claims pass the same coins and so record equally many events, which puts the second
    // claim's quest at the halfway index: with four names in all, index 2.
    EXPECT_EQ(AnalyticsText(names.size() / 2, "quest_slug"), "받은 좋아요")
        << "each claim plays its own quest before its rewards";
}

TEST_F(SocialAnalyticsTest, HeartsClubsAndDesigns) {
    Fire().OnSocialFriendSendHearts(7);
    EXPECT_EQ(AnalyticsNames(), Names(7, "GetBonus")) << "one a heart";
    Clear();
    Fire().OnSocialFriendSendHearts(0);
    EXPECT_TRUE(AnalyticsNames().empty());
    // No Clear is needed first: zero hearts recorded nothing, so these events still start at index
    // 0.
    Fire().OnClubLeave();
    ASSERT_EQ(AnalyticsNames(), (Names{"DismissInfrastructure", "ChangeCustomAbility"}));
    EXPECT_EQ(AnalyticsNumber(1, "custom_ability_to"), 0.0) << "a contribution of 0 passes";
    Clear();
    Fire().OnClubCareMascot(0, 0, 30);
    EXPECT_EQ(AnalyticsNames(), (Names{"ChangeCustomAbility", "PlayQuest"})) << "a plain care pays nothing";
    Clear();
    Fire().OnClubCareMascot(2, 50, 40);
    const Names paid = AnalyticsNames();
    // Stops the test on a short list, because size() is unsigned and size() - 2 would wrap round.
    // The number of reward events is left open, so the closing pair is found from the end: with
    // four events, indexes 2 and 3.
    ASSERT_GE(paid.size(), 2u);
    EXPECT_EQ((Names{paid[paid.size() - 2], paid.back()}), (Names{"ChangeCustomAbility", "PlayQuest"}));
    EXPECT_EQ(AnalyticsNumber(paid.size() - 2, "custom_ability_to"), 40.0);
    Clear();
    Fire().OnClubCraftLike(3, true);
    Fire().OnClubCraftLike(3, false);
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetBonus"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_slug"), "도안 좋아요");
    EXPECT_EQ(AnalyticsText(1, "bonus_slug"), "도안 좋아요 취소");
}

}  // namespace
}  // namespace lobbytest
