// The ambassador contest's popups over the lobby: the join popup lists a brand's first-place
// rewards and sends the player to the dress room for the first post; the prize-address popup
// opens the outside form with the player's id encoded whatever it holds, and gives the back key
// back however it goes.

#include <gtest/gtest.h>

#include "brandzone/ambassador/UIPopupAmbassadorAddressInput.h"
#include "brandzone/ambassador/UIPopupAmbassadorJoin.h"
#include "brandzone/brandzone_fixture.h"
#include "engine/platform/platform.h"
#include "player/PlayerData.h"

namespace {

class AmbassadorPopupsTest : public brandzonetest::BrandZoneTest {
protected:
    void SetUp() override {
        BrandZoneTest::SetUp();
        TableManager& tables = TableManager::Instance();
        ReadRewards(tables);
        Fill(tables.ambassadorRewardList);
        SetTexts({{"product_delivery_form", "https://prize.example.test/form?uid={0}"},
                  {"wear_name_501", "Rose blouse"}});
        // The popups open over the contest's page.
        Open(eUIPage::UIBrandAmbassador, {});
    }
    static void ReadRewards(TableManager& tables) {
        brandzonetest::ReadRows(brandzonetest::kStatic, "reward_table.json", tables.rewardDataDic);
    }
    static void Fill(std::vector<TableManager::AmbassadorReward>& into) {
        into.clear();
        const boost::json::value rows = brandzonetest::ContentTable(brandzonetest::kStatic, "amb_reward.json");
        for (const boost::json::value& entry : rows.as_array()) {
            TableManager::AmbassadorReward row;
            engine::ReadRecord(entry, row);
            into.push_back(row);
        }
    }
};

TEST_F(AmbassadorPopupsTest, JoiningListsTheFirstPlaceRewardsAndOpensTheDressRoomForTheBrand) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorJoin, Utils::ToParameter(17, 3));
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupAmbassadorJoin>();
    ASSERT_NE(popup, nullptr);
    // Reward row 2: sapphires, an item and a wear.
    std::vector<eAmbassadorRewardType> kinds;
    for (int i = 0; i < popup->rewardReuseGrid->MaxCellData(); ++i) {
        kinds.push_back(popup->rewardReuseGrid->GetCellData<AmbassadorRewardInfoSlot::Cell>(i)->rewardType);
    }
    EXPECT_EQ(kinds, (std::vector<eAmbassadorRewardType>{eAmbassadorRewardType::Sapphire, eAmbassadorRewardType::Item,
                                                         eAmbassadorRewardType::Wear}));
    ASSERT_TRUE(TapOn(popup->confirmButton->Owner()));
    engine.RunFrames(3);
    EXPECT_EQ(UIManager::Instance().currentUIBaseInfo->pageEnum, eUIPage::UIDressRoom);
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    EXPECT_EQ(page.brand_id, 17);
    EXPECT_EQ(page.type, 1);
    const ParameterArray& param = UIManager::Instance().currentUIBaseInfo->pageParam;
    EXPECT_EQ(UIParam::GetOr(param, 0, eUIPage::UIMainLobby), eUIPage::UIBrandAmbassador);
    EXPECT_TRUE(UIParam::GetOr(param, 1, false)) << "from the ambassador page";
    EXPECT_EQ(UIParam::GetOr(param, 2, 0), 17);
    EXPECT_FALSE(UIParam::GetOr(param, 3, true)) << "a new post, no edit";
}

TEST_F(AmbassadorPopupsTest, APrizeWinnersIdIsEncodedIntoTheFormAndTheBackKeyComesBack) {
    struct Case {
        const char* id;
        const char* address;
    };
    const Case cases[] = {
        {"2024030100001", "https://prize.example.test/form?uid=2024030100001"},
        {"1&admin=1#x", "https://prize.example.test/form?uid=1%26admin%3D1%23x"},
        {"../<script>", "https://prize.example.test/form?uid=..%2F%3Cscript%3E"},
    };
    UIManager& ui = UIManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DataManager::Instance().m_cMyInfo->user_id = c.id;
        ui.AddPopup(eUIPopup::UIPopupAmbassadorAddressInput, Utils::ToParameter(17));
        engine.RunFrames(3);
        ASSERT_NE(Popup<UIPopupAmbassadorAddressInput>(), nullptr);
        EXPECT_FALSE(ui.isEnableAndroidBackButton);
        const size_t before = engine::Platform::Locals().browser.Opened().size();
        ASSERT_TRUE(Tap("Popup/UIPopupAmbassadorAddressInput/UIPopupNormal/btnForm"));
        const auto& opened = engine::Platform::Locals().browser.Opened();
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), c.address);
        EXPECT_EQ(Popup<UIPopupAmbassadorAddressInput>(), nullptr);
        EXPECT_TRUE(ui.isEnableAndroidBackButton);
    }
    // Taken down with its page rather than closed, it still gives the back key back.
    ui.AddPopup(eUIPopup::UIPopupAmbassadorAddressInput, Utils::ToParameter(17));
    engine.RunFrames(3);
    ASSERT_FALSE(ui.isEnableAndroidBackButton);
    engine::Destroy(Popup<UIPopupAmbassadorAddressInput>()->Owner());
    engine.RunFrames(2);
    EXPECT_TRUE(ui.isEnableAndroidBackButton);
}

}  // namespace
