// The mail box's receipts as analytics: the bonus names and categories of mail kinds, a mail's
// reward list, and a receive-all that logs each mail once and leaves heart mails out when the
// player did.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/FirebaseLogManager.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"
#include "ui/ui_fixture.h"

namespace {

using support::AnalyticsNames;
using support::AnalyticsText;
using Names = std::vector<std::string>;

// Each test gets a fresh fixture object, but the log manager, the platform manager and the
// analytics records are shared by the whole process. The constructor therefore loads the strings
// the receipts are named from and clears the records, so that event 0 is the test's own first
// event.
class MailAnalytics : public uitest::UITest {
protected:
    MailAnalytics() {
        PlatformManager::Instance().firebaseApp = "default";
        Log().korStringDic = {{"mail_name_23", "Friend hearts"},
                              {"mail_name_37", "Pass reward"},
                              {"mail_name_5", "Welcome gift"},
                              {"common_coin", "Coin"}};
        engine::Platform::Locals().analytics.ClearRecords();
    }
    static FirebaseLogManager& Log() { return FirebaseLogManager::Instance(); }
    // Sets just the id, the kind and the reward type. A test fills in the amounts itself, since
    // the reward list is read from those fields.
    static ServerMailItemData Mail(std::uint64_t id, int kind, eRewardType type) {
        ServerMailItemData mail;
        mail.id = id;
        mail.mail_lang_id = kind;
        mail.reward_type = static_cast<int>(type);
        return mail;
    }
};

TEST_F(MailAnalytics, MailKindsNameTheirCategoryAndRewardsFollowTheFieldOrder) {
    EXPECT_EQ(FirebaseLogManager::GetMailBonusCategorySlug(23, "X"), "친구 하트");
    EXPECT_EQ(FirebaseLogManager::GetMailBonusCategorySlug(37, "X"), "시즌패스");
    EXPECT_EQ(FirebaseLogManager::GetMailBonusCategorySlug(39, "X"), "스타일 아레나");
    EXPECT_EQ(FirebaseLogManager::GetMailBonusCategorySlug(53, "X"), "앰버서더 패스");
    // Kind 5 has no category of its own, so the caller's fallback comes back unchanged.
    EXPECT_EQ(FirebaseLogManager::GetMailBonusCategorySlug(5, "X"), "X");

    ServerMailItemData mail = Mail(1, 5, eRewardType::Coin);
    mail.coin = 100;
    mail.item_id = 7;
    mail.item_cnt = 2;
    const std::vector<RewardInfo> rewards = FirebaseLogManager::GetMailRewardList(&mail);
    // The type says Coin, yet the mail yields two rewards: every filled field counts here, coins
    // before the item.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].rewardType, eRewardType::Coin);
    // The coin entry carries its own Id of 4 and does not borrow the mail's item_id of 7.
    EXPECT_EQ(rewards[0].Id, 4);
    EXPECT_EQ(rewards[0].Count, 100);
    EXPECT_EQ(rewards[1].rewardType, eRewardType::Item);
    EXPECT_EQ(rewards[1].Id, 7);
    EXPECT_TRUE(FirebaseLogManager::GetMailRewardList(nullptr).empty());
    // Kind 27 adds the product id to its key; pid is left unset here, hence the closing 0.
    EXPECT_EQ(FirebaseLogManager::MailNameKey(Mail(2, 27, eRewardType::Item)), "mail_name_27_0");
}

TEST_F(MailAnalytics, AReceiveAllLogsEachMailOnceAndLeavesHeartsOutWhenThePlayerDid) {
    ServerMailItemData coins = Mail(1, 5, eRewardType::Coin);
    coins.coin = 30;
    ServerMailItemData hearts = Mail(2, 23, eRewardType::Heart);
    hearts.heart = 5;
    FirebaseLogManager::TPMailDatas record{false, {coins, hearts}};
    Log().AddTentuDictionary(record);
    // Passing true also takes the record out of the dictionary, which the next check confirms.
    const auto kept = Log().GetTentuDictionary<FirebaseLogManager::TPMailDatas>(true);
    ASSERT_TRUE(kept.has_value()) << "the record survives the context dictionary";
    EXPECT_FALSE(Log().IsContainsTentuDictionary<FirebaseLogManager::TPMailDatas>());
    Log().OnEventMailAllReceive(*kept, nullptr);
    // The coin mail gives one bonus and one currency event; the heart mail gives nothing while
    // isHeartInclude is false.
    ASSERT_EQ(AnalyticsNames(), (Names{"GetBonus", "GetCurrency"}));
    EXPECT_EQ(AnalyticsText(0, "bonus_slug"), "Welcome gift");

    // Without this the two events above would shift the indexes read below.
    engine::Platform::Locals().analytics.ClearRecords();
    record.isHeartInclude = true;
    Log().OnEventMailAllReceive(record, nullptr);
    const Names names = AnalyticsNames();
    // Events 0 and 1 belong to the coin mail, so the heart mail's bonus is at index 2 and at least
    // three events must exist.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "GetBonus"), 2) << "the heart mail too";
    EXPECT_EQ(AnalyticsText(2, "bonus_slug"), "Friend hearts");
    EXPECT_EQ(AnalyticsText(2, "bonus_category_slug"), "친구 하트");
}

}  // namespace
