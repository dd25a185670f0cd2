// The main road's VIP leg, from a fresh install: the top bar's sapphire button opens the in-app
// shop on its sapphire tab, and the shop's VIP panel the VIP page of the new player, at level 0
// and shown on level 1 with its benefits and gift; the arrows lead on to the level whose gift is
// a collection, worn by the page's character.

#include <gtest/gtest.h>

#include "login/login_fixture.h"
#include "missions/vip/UIVip.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"

namespace logintest {
namespace {

constexpr const char* kAddSapphire = "UI Root/HUD/UIHUD/topGoods/secondWealth/addButton";
constexpr const char* kShopVip = "UI Root/Page/UIInAppShop/vipPanel/btnVip";
constexpr const char* kRightArrow = "UI Root/Page/UIVip/levelInfo/btnRightArrow";

class VipRoad : public LoginTest {};

TEST_F(VipRoad, TheShopsVipPanelOpensTheVipPageOnTheFirstLevel) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    ASSERT_TRUE(player.PlayNewGuestToQuietLobby("Runner"));
    // The way in is the in-app shop's VIP panel.
    ASSERT_TRUE(player.Tap(kAddSapphire));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kShopVip); }));
    ASSERT_TRUE(player.Tap(kShopVip));
    ASSERT_TRUE(player.WaitFor([] { return Shown(kRightArrow); }));
    UIVip* page = UIManager::Instance().GetCurrentPageInstance<UIVip>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(DataManager::Instance().serverVipData.level, 0);
    EXPECT_EQ(page->currentSelectVipLevel, 1);
    EXPECT_EQ(page->lbLevel->Text(), "VIP 0");
    EXPECT_EQ(page->lbOtherLevel->Text(), "VIP 1 benefits");
    // A new account counts towards the first level's hundred points, not towards nothing.
    EXPECT_EQ(page->lbNeedExp->Text(), "100 more EXP to VIP 1");
    EXPECT_EQ(page->lbProgress->Text(), "0/100");
    EXPECT_EQ(page->lbAdvantageDesc->Text(), "VIP 1 starts at 100 VIP EXP");
    EXPECT_FALSE(page->objCurrentLevel->ActiveSelf());
    // The sample's first level: a daily coin reward and five allowances over the base row.
    ASSERT_EQ(page->reuseAdvantageGrid->MaxCellData(), 6);
    EXPECT_EQ(page->reuseAdvantageGrid->GetCellData<VipAdvantageItemCellData>(0)->text,
              "Every day: Coin x500");
    EXPECT_TRUE(page->normalGridObj->ActiveSelf());
    EXPECT_EQ(page->glassLessReuseRewardGrid->MaxCellData(), 2);

    // Level 3's gift is the first collection, worn by the character beside its list.
    ASSERT_TRUE(player.Tap(kRightArrow));
    ASSERT_TRUE(player.Tap(kRightArrow));
    EXPECT_EQ(page->currentSelectVipLevel, 3);
    EXPECT_TRUE(page->hasGlassParentObj->ActiveSelf());
    EXPECT_EQ(page->collectionRewardCharacter->WornId(eWearType::top), 501);
    EXPECT_EQ(page->collectionRewardCharacter->WornId(eWearType::bottom), 502);
    EXPECT_EQ(page->reuseRewardGrid->MaxCellData(), 2);
}

}  // namespace
}  // namespace logintest
