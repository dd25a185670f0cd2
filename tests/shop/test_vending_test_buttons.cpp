// The top bar's testers' vending buttons: the pick of machine 2 paid as the player can, and the
// machine's tables, the shop and the reward list opened with what each button passes.

#ifdef RUNWAY_QA_TOOLS

#include "lobby/UIHUD.h"
#include "shop/vending/UIPopupProbability.h"
#include "shop/vending/UIPopupVendingRewardInfoList.h"
#include "shop/vending_fixture.h"
#include "ui/UIParam.h"

namespace {

using shoptest::VendingTest;

// Adds only a way to reach the HUD. The sample machines, the frozen clock and the zeroed purse
// come from VendingTest::SetUp, which runs again before each test.
class VendingTestButtons : public VendingTest {
protected:
    // Dereferences what UIManager holds without a check, so the HUD must already exist when a test
    // calls this.
    UIHUD& Hud() { return *UIManager::Instance().UserInformationUI(); }
};

TEST_F(VendingTestButtons, ThePickButtonPaysMachineTwoByTheSlotThePlayerCanAfford) {
    // Machine 2 asks 1 for its first slot and 1000 for its second. With 5000 coins and no ticket,
    // the second slot is the one that can pay, and the slot index sent counts from one, hence 2.
    SetPurse(5000, 0, 0);
    // Counted first, because the checks compare against requests already in the log.
    const size_t before = Received("/v2/vendingmachine/pick").size();
    Hud().OnClickTestBtn2(1);
    ASSERT_TRUE(RunUntil([&] { return Received("/v2/vendingmachine/pick").size() == before + 1; }));
    const boost::json::object sent =
        nettest::BodyOf(Received("/v2/vendingmachine/pick").back());
    EXPECT_EQ(sent.at("vending_id").as_int64(), 2);
    EXPECT_EQ(sent.at("cnt").as_int64(), 1);
    EXPECT_EQ(sent.at("vending_pay_type_idx").as_int64(), 2) << "coins: the ticket slot is empty";
    ASSERT_TRUE(Settle());

    // Nothing pays: nothing is sent.
    SetPurse(0, 0, 0);
    Hud().OnClickTestBtn2(1);
    // Settling gives a request sent by mistake time to reach the log before it is counted.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Received("/v2/vendingmachine/pick").size(), before + 1);
}

TEST_F(VendingTestButtons, TheShopButtonIgnoresItsNumberAndTheTableButtonsOpenTheirPopups) {
    Hud().OnClickTestBtn5(77);
    ASSERT_TRUE(Settle());
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back()->pageEnum, eUIPage::UIVendingShop);
    // The fallback is -1, so a page opened without a parameter fails here instead of passing as 0.
    EXPECT_EQ(UIParam::GetOr(stack.back()->pageParam, 0, -1), 0);

    Hud().OnClickTestBtn3(1);
    engine.RunFrames(2);
    auto* probability = UIManager::Instance().GetCurrentPopupInstance<UIPopupProbability>();
    ASSERT_NE(probability, nullptr);
    EXPECT_EQ(probability->vending_id, 1);
    EXPECT_FALSE(probability->is_pity);

    Hud().OnClickTestBtn4(1);
    engine.RunFrames(2);
    // Looked up again, since the second button may open another instance; is_pity is what tells
    // the two popups apart.
    probability = UIManager::Instance().GetCurrentPopupInstance<UIPopupProbability>();
    ASSERT_NE(probability, nullptr);
    EXPECT_TRUE(probability->is_pity);

    Hud().OnClickTestBtn6(2);
    engine.RunFrames(2);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupVendingRewardInfoList>(),
              nullptr);
}

}  // namespace

#endif  // RUNWAY_QA_TOOLS
