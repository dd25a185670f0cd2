// The ambassador contest's popups over the lobby: the join popup lists a brand's first-place
// rewards and sends the player to the dress room for the first post; the prize-address popup
// opens the outside form with the player's id encoded whatever it holds, and gives the back key
// back however it goes; the reward information lists the contest's advantages or the places'
// rewards of the player's brand; the score popup shows the place, then the season reward.

#include <gtest/gtest.h>

#include "brandzone/ambassador/AmbassadorInfoPopups.h"
#include "brandzone/ambassador/UIPopupAmbassadorAddressInput.h"
#include "brandzone/ambassador/UIPopupAmbassadorJoin.h"
#include "brandzone/brandzone_fixture.h"
#include "engine/platform/platform.h"
#include "missions/vip/UIPopupVipReward.h"
#include "player/PlayerData.h"
#include "tables/eItemType.h"
#include "ui/AmbassadorRankRewardSlot.h"
#include "ui/UIPopupCommonItemDetail.h"

namespace {

// The tables, texts and page are singletons' state, so they are set again before each test:
// rewards and contest rows come from the static JSON tables, then the ambassador page opens
// beneath whichever popup the test adds. A test needing other rows or texts sets them itself
// before adding its popup.
class AmbassadorPopupsTest : public brandzonetest::BrandZoneTest {
protected:
    void SetUp() override {
        BrandZoneTest::SetUp();
        TableManager& tables = TableManager::Instance();
        ReadRewards(tables);
        Fill(tables.ambassadorRewardList);
        // The {0} is where the address popup puts the encoded player id; the expected addresses in
        // the prize-winner test are built on this exact text.
        SetTexts({{"product_delivery_form", "https://prize.example.test/form?uid={0}"},
                  {"wear_name_501", "Rose blouse"}});
        // The popups open over the contest's page.
        Open(eUIPage::UIBrandAmbassador, {});
    }
    static void ReadRewards(TableManager& tables) {
        brandzonetest::ReadRows(brandzonetest::kStatic, "reward_table.json", tables.rewardDataDic);
    }
    static void Fill(std::vector<TableManager::AmbassadorReward>& into) {
        // The list belongs to a singleton and rows are appended, so without the clear they would
        // add up from one test to the next.
        into.clear();
        const boost::json::value rows = brandzonetest::ContentTable(brandzonetest::kStatic, "amb_reward.json");
        for (const boost::json::value& entry : rows.as_array()) {
            // A fresh row per entry keeps a field missing from one entry from inheriting the value
            // of the entry before it.
            TableManager::AmbassadorReward row;
            engine::ReadRecord(entry, row);
            into.push_back(row);
        }
    }
};

TEST_F(AmbassadorPopupsTest, JoiningListsTheFirstPlaceRewardsAndOpensTheDressRoomForTheBrand) {
    // The 17 is the brand: it has to come back below as the diary page's brand_id and as the dress
    // room's third parameter.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorJoin, Utils::ToParameter(17, 3));
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupAmbassadorJoin>();
    ASSERT_NE(popup, nullptr);
    // Reward row 2: sapphires, an item and a wear.
    std::vector<eAmbassadorRewardType> kinds;
    // The kinds are read from the grid's cell data rather than its slots, and compared as a whole
    // vector, so a missing, extra or reordered reward fails too.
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
    // Each fallback given to GetOr differs from the expected value (main lobby against ambassador
    // page, false against true, 0 against 17, true against false), so a parameter that was not
    // passed fails instead of matching by luck.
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
    // Plain digits pass through unchanged. In the second id a raw & would begin another query
    // parameter and a raw # would cut the rest off as a fragment, so they become %26 and %23, and
    // = becomes %3D. In the third the dots stay, being unreserved characters, while the slash and
    // angle brackets are escaped.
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
        // The fake browser's list keeps growing through the loop, so the size is taken just before
        // the tap; exactly one new entry shows that the tap opened the form once.
        const size_t before = engine::Platform::Locals().browser.Opened().size();
        ASSERT_TRUE(Tap("Popup/UIPopupAmbassadorAddressInput/UIPopupNormal/btnForm"));
        const auto& opened = engine::Platform::Locals().browser.Opened();
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back(), c.address);
        // Opening the form also closes the popup, and the back key must be free again by then,
        // with no further frames run.
        EXPECT_EQ(Popup<UIPopupAmbassadorAddressInput>(), nullptr);
        EXPECT_TRUE(ui.isEnableAndroidBackButton);
    }
    // Taken down with its page rather than closed, it still gives the back key back.
    ui.AddPopup(eUIPopup::UIPopupAmbassadorAddressInput, Utils::ToParameter(17));
    engine.RunFrames(3);
    // The key has to be held here, or the final check would pass without the teardown having done
    // anything.
    ASSERT_FALSE(ui.isEnableAndroidBackButton);
    // Destroying the object goes round the form button and the close path, so the release of the
    // back key must hang on the popup's teardown as well.
    engine::Destroy(Popup<UIPopupAmbassadorAddressInput>()->Owner());
    engine.RunFrames(2);
    EXPECT_TRUE(ui.isEnableAndroidBackButton);
}

TEST_F(AmbassadorPopupsTest, TheRewardInformationListsTheAdvantagesOrThePlacesOfThePlayersBrand) {
    // Key 3 has no text and key 2 holds "0", so the listing has to carry on past both gaps to
    // reach key 4 instead of stopping at the first.
    SetTexts({{"ambassador_present_desc_1", "Votes every hour"}, {"ambassador_present_desc_2", "0"},
              {"ambassador_present_desc_4", "A badge for the winners"}, {"common_ranking_3", "No. {0}"},
              {"ambassador_rank_reward_unrank", "Everyone else"}});
    // Parameter 0 asks for the advantages; the second half of the test passes 1 for the rewards by
    // place.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorRewardInfo, Utils::ToParameter(0));
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupAmbassadorRewardInfo>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->approxiRewardObj->ActiveSelf());
    EXPECT_FALSE(popup->detailRewardObj->ActiveSelf());
    std::vector<std::string> texts;
    for (int i = 0; i < popup->approxiRewardGrid->MaxCellData(); ++i) {
        texts.push_back(popup->approxiRewardGrid->GetCellData<AmbassadorAdvantageSlot::Cell>(i)->desc);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Votes every hour", "A badge for the winners"}))
        << "unset texts and \"0\" are left out, in key order";
    ASSERT_TRUE(Tap("Popup/UIPopupAmbassadorRewardInfo/UIPopupNormal/button"));
    EXPECT_EQ(Popup<UIPopupAmbassadorRewardInfo>(), nullptr);

    TableManager& tables = TableManager::Instance();
    brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json", tables.ambassadorSeasonDic,
                              [](const TableManager::AmbassadorSeason& row) { return row.season; });
    SetServerTime("2026-07-12 12:00:00");
    tables.itemDataDic[1001].type = static_cast<int>(eItemType::item_select_ticket);
    tables.ambassadorRewardList.clear();
    // Of these five rows three are expected: brand 17's rankings 1, 4 and 11. Ranking 5 gets no
    // row of its own because the row of 4 is labelled up to 10, 11 stands for everyone outside the
    // ranking, and the brand 18 row belongs to another brand.
    for (const auto& [brand, ranking] : {std::pair{17, 1}, {17, 4}, {17, 5}, {17, 11}, {18, 1}}) {
        TableManager::AmbassadorReward row;
        row.season_id = 3;
        row.brand_id = brand;
        row.ranking = ranking;
        row.reward_id = 2;
        // The title goes to first place alone, so the fourth mini slot can be compared between a
        // row that has one and a row that has none.
        row.reward_entitle = ranking == 1 ? 3001 : 0;
        tables.ambassadorRewardList.push_back(row);
    }
    // The player's data must exist before its brand can be set, and the brand must be set before
    // the popup opens, since it decides which rows are listed.
    DataManager::Instance().ambassadorGetData.emplace();
    DataManager::Instance().ambassadorGetData->user_amb_data.inv_brand_id = 17;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorRewardInfo, Utils::ToParameter(1));
    engine.RunFrames(3);
    popup = Popup<UIPopupAmbassadorRewardInfo>();
    ASSERT_NE(popup, nullptr);
    std::vector<AmbassadorRankRewardSlot*> rows;
    // The grid's cell list may hold inactive slots, so those are skipped, and the rest are sorted
    // by index because the list's order need not be the order shown.
    for (const auto& cell : popup->detailRewardGrid->CellListData()) {
        auto* slot = dynamic_cast<AmbassadorRankRewardSlot*>(cell.Get());
        if (slot != nullptr && slot->Owner()->ActiveInHierarchy()) {
            rows.push_back(slot);
        }
    }
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    ASSERT_EQ(rows.size(), 3u) << "places 1 to 4 and those outside the ranking only";
    EXPECT_EQ(rows[0]->rankLabel->Text(), "No. 1");
    EXPECT_EQ(rows[1]->rankLabel->Text(), "No. 4 ~ No. 10");
    EXPECT_EQ(rows[2]->rankLabel->Text(), "Everyone else");
    // Reward 2: sapphires, item 1001 (a pick ticket: its count shows) and a wear; row 1 a title.
    const auto& minis = rows[0]->wearSlotArr;
    // Slots 0 to 3 are indexed below, so the test stops here if there are fewer.
    ASSERT_GE(minis.size(), 4u);
    EXPECT_EQ(minis[0]->Data()->count, 50);
    EXPECT_EQ(minis[1]->Data()->count, 2);
    EXPECT_EQ(minis[2]->Data()->count, -1);
    EXPECT_EQ(minis[3]->Data()->state, CommonMiniWearSlot::eSlotState::Entitle);
    EXPECT_EQ(rows[1]->wearSlotArr[3]->Data()->state, CommonMiniWearSlot::eSlotState::empty);
    ASSERT_TRUE(TapOn(minis[3]->Owner()));
    EXPECT_NE(Popup<UIPopupCommonItemDetail>(), nullptr) << "a reward's detail from its mini slot";
}

TEST_F(AmbassadorPopupsTest, TheScoreShowsThePlaceThenGivesWayToTheSeasonReward) {
    SetTexts({{"common_ranking_3", "No. {0}"}});
    struct Case {
        int rank;
        bool high;
        bool third;
    };
    // Ranks 3 and 4 sit on either side of the line between the high and the low display. The low
    // label is checked for both, so it must be filled even while its object is hidden.
    for (const Case& c : {Case{3, true, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.rank);
        UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorScore, Utils::ToParameter(c.rank, 2, 17));
        engine.RunFrames(3);
        auto* popup = Popup<UIPopupAmbassadorScore>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->highRankObj->ActiveSelf(), c.high);
        EXPECT_EQ(popup->lowRankObj->ActiveSelf(), !c.high);
        EXPECT_EQ(popup->thirdRankObj->ActiveSelf(), c.third);
        EXPECT_EQ(popup->lowRankLabel->Text(), std::to_string(c.rank));
        EXPECT_EQ(popup->rankLabel->Text(), "No. " + std::to_string(c.rank));
        // Nothing is tapped: the score popup leaves by itself within 3.1 seconds, and the frames
        // after that let the reward popup take over.
        engine.AdvanceSeconds(3.1);
        engine.RunFrames(3);
        EXPECT_EQ(Popup<UIPopupAmbassadorScore>(), nullptr);
        auto* reward = Popup<UIPopupVipReward>();
        ASSERT_NE(reward, nullptr) << "the season reward takes the score's place";
        EXPECT_EQ(reward->state, UIPopupVipReward::ePopupState::AmbassadorSeasonReward);
        // The reward is closed before the next rank, so that the lookup in the second round cannot
        // find the first round's popup.
        reward->OnClose();
        engine.RunFrames(3);
    }
}

}  // namespace
