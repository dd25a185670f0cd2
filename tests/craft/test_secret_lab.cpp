// The secret lab against the stand-in: potions brewed from a currency put into a slot, a study
// made through the craft popup with the answer's new totals, the atelier's unlock kept only on
// the server's word, and a club development's gifts with what they log.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/FirebaseLogManager.h"
#include "craft/SecretLabSlots.h"
#include "player/state/club/ClubRecords.h"
#include "craft/UIPopupAtelier.h"
#include "craft/UIPopupSoulSelect.h"
#include "craft/craft_fixture.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"

namespace crafttest {
namespace {

using SecretLab = CraftTest;

void SetHeld(PlayerData& me, int honor, int coin) {
    me.honor_coin = honor;
    me.coin = coin;
}

// Two potions cost 20 honour coins and 100 coins, so 30 and 200 held must come down to 10 and 100
// on both sides.
TEST_F(SecretLab, APotionPutInWithHonourCoinsIsBrewedAndBothSidesPayTheSame) {
    Hold({}, {}, 200);
    SetStandInNumber("honor_coin", 30);
    SetHeld(*DataManager::Instance().m_cMyInfo, 30, 200);
    UIDesign* page = OpenDesign(eDesignPageState::SecretLab, 1);
    ASSERT_NE(page, nullptr);
    SecretLabPotionMaterialSlot* honour = page->secretLabMaterialSlots[0].Get();
    ASSERT_TRUE(honour != nullptr && honour->canPut());
    EXPECT_FALSE(page->secretLabMaterialSlots[1]->canPut()) << "no princess coins";
    // The slot opens the input popup, whose count comes back to the page; a second choice
    // replaces the first.
    const std::string input = "Popup/UIPopupSoulSelect/UIPopupNormal/";
    // The first visit confirms the popup's starting count of 1. The second opens at 1 again and
    // adds one, so the page must read 2 and not the sum of 3.
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabPotion/secretLabMaterialSlot0"));
    ASSERT_TRUE(Tap(input + "btnConfirm"));
    EXPECT_EQ(page->secretLabPotionMakeCount, 1);
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabPotion/secretLabMaterialSlot0"));
    ASSERT_TRUE(Tap(input + "countController/btnPlus"));
    ASSERT_TRUE(Tap(input + "btnConfirm"));
    EXPECT_EQ(page->secretLabPotionMakeCount, 2);
    // Two potions at 50 coins each.
    EXPECT_EQ(page->secretLabPotionCoinCost, 100);
    // Marks how many requests had arrived before the tap, so that Sent(before) covers the later
    // ones and shows the brewing sends a single request in all.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabPotion/btnCreatePotion"));
    // Time is moved on before the wait: "nothing pending" is also true before a request has gone
    // out, and the wait could end at once.
    engine.AdvanceSeconds(1.2);
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    const auto sent = ReceivedOn("/v1/secret_lab/potion");
    ASSERT_EQ(sent.size(), 1u);
    const boost::json::value body = boost::json::parse(sent.back().body);
    EXPECT_EQ(boost::json::serialize(body.at("goods_list")), R"([{"goods_type":1,"cnt":2}])");
    EXPECT_EQ(Sent(before).size(), 1u);
    EXPECT_EQ(StandInNumber("honor_coin"), 10);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, 10);
    EXPECT_EQ(StandInNumber("coin"), 100);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 100);
    EXPECT_EQ(StandInItem(UIDesign::LOVE_POTION_ID), 2);
    EXPECT_EQ(ClientItem(UIDesign::LOVE_POTION_ID), 2);
    EXPECT_EQ(page->secretLabPotionMakeCount, 0) << "the slots start again at 0";
}

// Covers two refusals in turn: no potion chosen, then one chosen with 20 coins held against a cost
// of 50.
TEST_F(SecretLab, NoPotionChosenOrTooFewCoinsOnlyToast) {
    Hold({}, {}, 20);
    SetStandInNumber("honor_coin", 30);
    SetHeld(*DataManager::Instance().m_cMyInfo, 30, 20);
    UIDesign* page = OpenDesign(eDesignPageState::SecretLab, 1);
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabPotion/btnCreatePotion"));
    EXPECT_EQ(ToastText(), TableManager::Instance().GetString("secretlab_error_2"));
    // Calls the page's handler directly with the first slot's data, which puts in one potion
    // without going through the input popup.
    page->OnAddedSecretLabPotionMaterial(*page->secretLabMaterialSlots[0]->data(), 1);
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabPotion/btnCreatePotion"));
    // The same time the successful brewing is given, so a request sent late would also be caught
    // by the empty check.
    engine.AdvanceSeconds(1.2);
    EXPECT_TRUE(ReceivedOn("/v1/secret_lab/potion").empty());
}

// The holdings match the study's cost exactly: 2 potions, 5 honour coins and 100 coins all end at
// 0. This also checks that having just enough counts as enough.
TEST_F(SecretLab, AStudyBegunFromItsRowSpendsItsMaterialsAndGivesItsReward) {
    Hold({}, {{UIDesign::LOVE_POTION_ID, 2}}, 100);
    SetStandInNumber("honor_coin", 5);
    SetHeld(*DataManager::Instance().m_cMyInfo, 5, 100);
    UIDesign* page = OpenDesign(eDesignPageState::SecretLab, 1);
    // The page opens on the potion side. The tab switches secretLabType to 1, and the study list
    // has to be showing before its row can be tapped.
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/tabSecretLabStudy"));
    ASSERT_EQ(page->secretLabType, 1);
    ASSERT_EQ(page->reuseGridSecretLabStudy->MaxCellData(), 1);
    ASSERT_TRUE(Tap("Page/UIDesign/objSecretLab/objSecretLabStudy/ScrollView/"
                    "reuseGridSecretLabStudy/LoveStudyListSlot_0/body/btnStudy"));
    ASSERT_NE(CraftPopup(), nullptr);
    EXPECT_TRUE(CraftPopup()->isCanMake);
    ASSERT_TRUE(TapCraft());
    EXPECT_EQ(StandInItem(UIDesign::LOVE_POTION_ID), 0);
    EXPECT_EQ(ClientItem(UIDesign::LOVE_POTION_ID), 0);
    EXPECT_EQ(StandInNumber("honor_coin"), 0);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, 0);
    EXPECT_EQ(StandInNumber("coin"), 0);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 0);
    EXPECT_EQ(StandInItem(1002), 3) << "the study's dye";
    EXPECT_EQ(ClientItem(1002), 3);
}

// Fixture that starts with the secret lab limited and closed, so that an unlock has something to
// change.
class Atelier : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        const int id = static_cast<int>(eLimitedContents::SecretLab);
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, 1, 10};
        // The client's copy of the server's state, which Open() reads back. Written as closed for
        // each test because the singleton could still hold an earlier test's unlock.
        DataManager::Instance().LimitedContentsServerData[eLimitedContents::SecretLab] = {id,
                                                                                          false};
    }
    UIPopupAtelier* OpenAtelier() {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupAtelier, {}, false);
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupAtelier>();
    }
    // Reads the stored state and not the menu's objects, so it can be asked after the menu is
    // gone.
    static bool Open() {
        return DataManager::Instance()
            .LimitedContentsServerData[eLimitedContents::SecretLab]
            .isOpen;
    }
};

TEST_F(Atelier, AnUnlockShowsTheContentOpenOnlyOnceTheServerAgrees) {
    UIPopupAtelier* atelier = OpenAtelier();
    ASSERT_NE(atelier, nullptr);
    // Contents() is indexed by the menu's own order, so the enum value has to go through IndexOf
    // first.
    const size_t lab = static_cast<size_t>(UIPopupAtelier::IndexOf(eLimitedContents::SecretLab));
    EXPECT_TRUE(atelier->Contents()[lab].inactive->ActiveSelf()) << "locked at first";
    atelier->ContentsOpen(eLimitedContents::SecretLab);
    // At 1.0 second the unlock is still playing. The further 1.2 seconds bring it to 2.2, by which
    // time the request has been sent.
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton) << "no back key while it plays";
    engine.AdvanceSeconds(1.2);
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_EQ(ReceivedOn("/v1/contents").size(), 1u);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(atelier->Contents()[lab].active->ActiveSelf());
    EXPECT_FALSE(atelier->Contents()[lab].inactive->ActiveSelf());
    // The back key was switched off for the unlock and has to be given back when it ends, or the
    // player would be left without it.
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
}

TEST_F(Atelier, AnUnlockAnsweredAfterTheMenuClosedIsKeptOpen) {
    UIPopupAtelier* atelier = OpenAtelier();
    ASSERT_NE(atelier, nullptr);
    // Must be set before the unlock starts. It holds back the answer so that the menu can be
    // closed while the request is still pending.
    game.DelayNext("PUT", "/v1/contents", 1000);
    atelier->ContentsOpen(eLimitedContents::SecretLab);
    engine.AdvanceSeconds(2.1);
    ASSERT_TRUE(NetworkManager::Instance().HasPendingRequest()) << "the request is on its way";
    // The menu is gone before the answer comes.
    const engine::Ref<UIPopupAtelier> kept(atelier);
    atelier->OnClose();
    engine.RunFrames(2);
    ASSERT_FALSE(kept);
    // Still closed at this point: sending the request alone must not mark the content open.
    ASSERT_FALSE(Open());
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_EQ(ReceivedOn("/v1/contents").size(), 1u);
    // The answer has to be stored by code that doesn't depend on the popup, since no menu is left
    // to receive it.
    EXPECT_TRUE(Open()) << "the server has it open";
    EXPECT_FALSE(DataManager::Instance().IsLimitedContent(eLimitedContents::SecretLab));
}

TEST_F(Atelier, AnUnlockTheServerRefusesShowsTheErrorAndStaysLocked) {
    UIPopupAtelier* atelier = OpenAtelier();
    const size_t lab = static_cast<size_t>(UIPopupAtelier::IndexOf(eLimitedContents::SecretLab));
    // Makes the next unlock request come back with an error, so the client has to leave its stored
    // state and the menu's locked face as they were.
    game.FailNext("PUT", "/v1/contents", 9001);
    atelier->ContentsOpen(eLimitedContents::SecretLab);
    engine.AdvanceSeconds(2.2);
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(atelier->Contents()[lab].inactive->ActiveSelf());
    EXPECT_NE(CommonPopup(), nullptr) << "the error is shown";
}

// Fixture for a club member facing a development with two material rows, one paid in honour coins
// and one in cloth. The rows are kept as members so that tests can open the popup for either.
class ClubDelivery : public CraftTest {
protected:
    // The key that ties together the development, its craft row, its materials and its progress.
    static constexpr int kDesign = 41;
    void SetUp() override {
        CraftTest::SetUp();
        ASSERT_TRUE(game.SetUserTable(
            kMina, "user_club_member",
            boost::json::array{boost::json::object{{"club_id", 1}, {"member_type", 3},
                                                   {"user_id", kMina}}}));
        ServerUserClubMember member;
        member.club_id = 1;
        DataManager::Instance().serverUserClubMember = member;
        TableManager& tables = TableManager::Instance();
        tables.clubCraftDevDataDic[kDesign] = {1, kDesign, 0, 0};
        tables.clubCraftDataDic[kDesign] = {kDesign, 601};
        // 100 honour coins a unit, five units needed, as the sample's development has it.
        honour = {1, kDesign, 2, 0, 100, 5};
        // And three of item 1, one a unit: the development completes once both are given.
        cloth = {2, kDesign, 7, 1, 1, 3};
        tables.clubCraftDevMatDataListDic[kDesign] = {honour, cloth};
        Hold({}, {});
        // 250 honour coins on both sides pay for two units of 100 and leave 50, so a count based
        // on money has to round down.
        SetStandInNumber("honor_coin", 250);
        DataManager::Instance().m_cMyInfo->honor_coin = 250;
    }
    void Given(int units) {
        DataManager& data = DataManager::Instance();
        data.serverClubCraftDevDataDic[kDesign] = {7, 1, kDesign, "N"};
        data.serverClubCraftDevProgDataDic[7] = {{7, 2, 0, units, "N"}};
    }
    UIPopupSoulSelect* OpenDelivery() { return OpenDelivery(honour); }
    // The row chosen here decides which material the popup gives. The overload without a parameter
    // takes the honour coins.
    UIPopupSoulSelect* OpenDelivery(const TableManager::ClubCraftDevMatData& row) {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupSoulSelect,
            Utils::ToParameter(UIPopupSoulSelect::eType::clubDesign, row), false);
        engine.RunFrames(2);
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupSoulSelect>();
    }
    // Sets the count on the open popup by its plus button, confirms and waits for the answer.
    void Give(int count) {
        // The popup opens at 1, so a count of 3 takes two taps.
        for (int i = 1; i < count; ++i) {
            ASSERT_TRUE(Tap("Popup/UIPopupSoulSelect/UIPopupNormal/countController/btnPlus"));
        }
        ASSERT_TRUE(Tap("Popup/UIPopupSoulSelect/UIPopupNormal/btnConfirm"));
        engine.AdvanceSeconds(3.0);
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    }
    TableManager::ClubCraftDevMatData honour;
    TableManager::ClubCraftDevMatData cloth;
};

// The limit is the smaller of what the coins pay, 250 / 100 = 2, and what is still needed, 5 - 3 =
// 2.
TEST_F(ClubDelivery, TheCountStopsAtWhatTheDevelopmentStillNeedsAndIsSent) {
    Given(3);
    UIPopupSoulSelect* popup = OpenDelivery();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ClubMaxCount(), 2) << "250 coins pay two units; two are still needed";
    ASSERT_TRUE(Tap("Popup/UIPopupSoulSelect/UIPopupNormal/countController/btnPlus"));
    // From 1 the first tap reaches 2. This one would make 3 and has to be ignored.
    ASSERT_TRUE(Tap("Popup/UIPopupSoulSelect/UIPopupNormal/countController/btnPlus"));
    EXPECT_EQ(popup->Count(), 2);
    ASSERT_TRUE(Tap("Popup/UIPopupSoulSelect/UIPopupNormal/btnConfirm"));
    engine.AdvanceSeconds(3.0);
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    const auto sent = ReceivedOn("/v1/club/craft/dev");
    ASSERT_EQ(sent.size(), 1u);
    // The request carries units, not coins: 2 and not 200.
    EXPECT_EQ(boost::json::parse(sent.back().body).at("cnt").to_number<int>(), 2);
    // The answer's consumed amount is the coins of both units, which both sides take.
    DataManager& data = DataManager::Instance();
    // 250 less two units of 100.
    EXPECT_EQ(data.m_cMyInfo->honor_coin, 50);
    EXPECT_EQ(game.User(kMina)->at("honor_coin").as_int64(), 50);
    EXPECT_EQ(data.serverClubData.detail.weekly_activity_point, 2) << "the club's week, as answered";
    // The server's development record and its progress replace the page's.
    ASSERT_TRUE(data.serverClubCraftDevDataDic.contains(kDesign));
    const ServerClubCraftDevData& dev = data.serverClubCraftDevDataDic.at(kDesign);
    // Not complete, since coin units are still missing and no cloth has been given.
    EXPECT_EQ(dev.complete_yn, "N");
    // Looked up by the id of the record just received, which need not be the one planted by Given.
    ASSERT_TRUE(data.serverClubCraftDevProgDataDic.contains(dev.id));
    const auto& given = data.serverClubCraftDevProgDataDic.at(dev.id);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].material_type, 2);
    EXPECT_EQ(given[0].material_check_count, 2);
}

TEST_F(ClubDelivery, WithNothingLeftToGiveTheConfirmIsCoveredAndNothingIsSent) {
    // All five units are given, so 5 - 5 leaves a limit of 0 although the coins would pay for two.
    Given(5);
    UIPopupSoulSelect* popup = OpenDelivery();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ClubMaxCount(), 0);
    EXPECT_TRUE(popup->objConfirmDisable->ActiveSelf());
    // Called directly because the button is covered. The handler itself has to refuse a count of 0
    // and not rely on the cover.
    popup->OnClickConfirm();
    engine.AdvanceSeconds(3.0);
    EXPECT_TRUE(ReceivedOn("/v1/club/craft/dev").empty());
}

// Each gift logs what the server took, under the development's own name and to the material
// entity, from the balance before it is taken; the gift that completes the development also logs
// the development gained.
TEST_F(ClubDelivery, EachGiftIsLoggedAsTakenAndTheCompletingOneLogsTheDevelopment) {
    PlatformManager::Instance().firebaseApp = "default";
    // The names expected in the events below come from this dictionary. The design has an item
    // name and its wear has another, and the log must use the item's.
    FirebaseLogManager::Instance().korStringDic = {{"common_honor_coin", "Honour coin"},
                                                   {"item_name_1", "Cloth"},
                                                   {"item_name_41", "Club design 41"},
                                                   {"wear_name_601", "Rose Coat"}};
    // Exactly the three cloths the row needs. The 600 honour coins are the 500 for five units and
    // 100 to spare, so the balance before and after can be told apart.
    Hold({}, {{1, 3}});
    SetStandInNumber("honor_coin", 600);
    DataManager::Instance().m_cMyInfo->honor_coin = 600;
    Given(0);
    // Ends in the design's id, so it has to change along with kDesign.
    const std::string slug = "연구id:41";
    struct Step {
        const char* what;
        const TableManager::ClubCraftDevMatData* row;
        int count;
        std::vector<std::string> events;
    };
    // The order matters: the cloth goes first while the coins are still owed, so it logs no
    // completion. The other way round, the completing event would fall to the cloth and neither
    // list would match.
    const Step steps[] = {
        {"the cloth, which leaves the coins still owed", &cloth, 3, {"DismissMaterial"}},
        {"the coins, which complete it", &honour, 5, {"UseCurrency", "GetMaterial"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Records and debug lines both pile up over the loop. Clearing the one and noting the
        // length of the other makes index 0 the first event of this gift.
        engine::Platform::Locals().analytics.ClearRecords();
        const size_t firstLine = lines.size();
        ASSERT_NE(OpenDelivery(*step.row), nullptr);
        Give(step.count);
        // Taking the coins afterwards sends the spending's own direct event: not this one's.
        std::vector<std::string> names = support::AnalyticsNames();
        std::erase(names, "goods_use");
        ASSERT_EQ(names, step.events);
        // Rows are told apart by address, as the steps point at the fixture's own members. The
        // cloth logs no currency, so the rest of the checks are skipped for it.
        if (step.row == &cloth) {
            EXPECT_EQ(support::AnalyticsText(0, "item_slug"), "Cloth");
            EXPECT_EQ(support::AnalyticsNumber(0, "item_quantity"), 3.0);
            continue;
        }
        EXPECT_EQ(support::AnalyticsText(0, "currency_slug"), "Honour coin");
        // Five units of 100 coins each.
        EXPECT_EQ(support::AnalyticsNumber(0, "currency_quantity"), 500.0) << "the answer's amount";
        // 600 - 500, worked out while the balance still stood at 600. Were the coins taken before
        // the log, the same subtraction would come to -400.
        EXPECT_EQ(support::AnalyticsNumber(0, "currency_total_quantity"), 100.0);
        EXPECT_EQ(support::AnalyticsText(0, "where_to_category_slug"), "은하수공방");
        EXPECT_EQ(support::AnalyticsText(0, "where_to_slug"), slug);
        EXPECT_EQ(support::AnalyticsText(1, "item_slug"), "Club design 41");
        EXPECT_EQ(support::AnalyticsNumber(1, "item_quantity"), 1.0);
        EXPECT_EQ(support::AnalyticsText(1, "from_category_slug"), "은하수공방");
        EXPECT_EQ(support::AnalyticsText(1, "from_slug"), slug);
        // The entities show only in the debug lines: both are the material one.
        const std::vector<std::string> logged = support::CustomEventLines(lines, firstLine);
        ASSERT_EQ(logged.size(), 2u);
        // The comma belongs to the search text: without it a longer number beginning with 21 would
        // match as well.
        EXPECT_NE(logged[0].find("\"where_to_entity\":21,"), std::string::npos) << logged[0];
        EXPECT_NE(logged[1].find("\"from_entity\":21,"), std::string::npos) << logged[1];
    }
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, 100) << "taken after the log";
}

}  // namespace
}  // namespace crafttest
