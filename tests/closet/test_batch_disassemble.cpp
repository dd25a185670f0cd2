// The batch disassemble popup over the stand-in: the route and material filters decide the list,
// select-all chooses every spare copy, one request disassembles them and the closet applies the
// reply; in the stamp tour's gift mode at most ten copies go to the club.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "closet_fixture.h"
#include "engine/settings_store.h"
#include "support/analytics_events.h"
#include "tables/TableManager.h"
#include "lobby/GetRouteManager.h"
#include "net/PlatformManager.h"
#include "ui/UIPopupCommonReward.h"

namespace closettest {
namespace {

constexpr const char* kPopup = "Popup/UIPopupBatchDisassemble/UIPopupNormal/";

// The holdings are picked around the rule that one copy of each wear stays behind. Three tops
// leave 2 to spare, two bottoms leave 1, and the single hair leaves none.
class BatchDisassemble : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // The top comes from the shop; the bottom is a design material that a reform also makes;
        // the one-piece comes from a fashion-week event.
        Route(1, kTopId, 5);
        // Two rows for one wear: the bottom has route types 5 and 14, so its listing depends on
        // more than one route filter.
        Route(2, kBottomId, 5);
        Route(3, kBottomId, 14);
        Route(4, kOnePieceId, 32);
        tables.usingMakingWearDic[kBottomId] = eUsingMakingWear::craft;
        // Cleared after the rows above are written, so that nothing gathered from earlier tables
        // carries into the test.
        GetRouteManager::Instance().Clear();
        Hold(kTopId, 3);
        Hold(kBottomId, 2);
        Hold(kHairId, 1);
        Hold(kOnePieceId, 4);
        Hold(kOtherTopId, 2);
        // Starting from zero, the material count after a disassembly is exactly what the reply
        // added.
        HoldItem(kMaterial, 0);
    }
    // Rows are keyed by their own id and carry the wear in set_id, which is how one wear can have
    // several routes.
    static void Route(int id, int wearId, int type) {
        TableManager::GetRouteData row;
        row.id = id;
        row.set_id = wearId;
        row.type = type;
        TableManager::Instance().getRouteDataDic[id] = row;
    }
    static UIPopupBatchDisassemble* Batch() { return Popup<UIPopupBatchDisassemble>(); }
    bool TapPopup(const std::string& below) { return Tap(kPopup + below); }
    // Copied into an ordered map so that comparisons don't depend on how wearCntDic iterates. The
    // popup must be open, since Batch() is used unchecked. Indexing the copy with a wear that
    // isn't chosen gives 0.
    static std::map<int, int> Chosen() {
        std::map<int, int> chosen;
        for (const auto& [wearId, count] : Batch()->wearCntDic) {
            chosen[wearId] = count;
        }
        return chosen;
    }
};

TEST_F(BatchDisassemble, TheFiltersDecideTheListAndSelectAllGoesOutInOneRequest) {
    // The analytics service up, with the wear names its events carry.
    PlatformManager::Instance().firebaseApp = "default";
    FirebaseLogManager::Instance().korStringDic = {
        {"wear_name_501", "Rose Blouse"}, {"wear_name_502", "Skirt"}, {"wear_name_504", "Tee"}};
    // Events recorded before this point are dropped, so the ones examined at the end come from
    // this run.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap("Page/UICloset/btnBatchDisassemble"));
    ASSERT_NE(Batch(), nullptr);
    struct Step {
        const char* name;
        const char* toggle;  // null: the popup as opened
        std::vector<int> listed;
    };
    // The bottom is listed when the material filter and both its routes let it through: mat1 alone
    // isn't enough, route6 brings it in, and turning route3 off removes it again. kOtherTopId has
    // no route row, so no route toggle moves it. The hair never appears, having no spare copy.
    const std::vector<Step> steps = {
        {"the closet's defaults: girl stages and the shop, no material", nullptr, {kTopId, kOtherTopId}},
        {"design materials allowed: the bottom still needs the reform route", "filters/mat1", {kTopId, kOtherTopId}},
        {"the reform route too", "filters/route6", {kTopId, kBottomId, kOtherTopId}},
        {"every route: the fashion-week wear never comes", "filters/btnCategoryAll", {kTopId, kBottomId, kOtherTopId}},
        {"the shop route off", "filters/route3", {kOtherTopId}},
        {"back on", "filters/route3", {kTopId, kBottomId, kOtherTopId}},
    };
    // The steps build on each other: each toggle acts on the filters the previous step left, so
    // their order matters.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.toggle != nullptr) {
            ASSERT_TRUE(TapPopup(step.toggle));
        }
        EXPECT_EQ(ListedIn(Batch()->reuseGrid.Get()), step.listed);
    }
    // Checked after route3 is back on: switching the single route on again doesn't restore the
    // all-routes flag.
    EXPECT_FALSE(Batch()->popupData->isCategoryAllSelect) << "a route toggle turns all-routes off";

    ASSERT_TRUE(TapPopup("listBar/btnSelectAll"));
    // Spare copies are 3 - 1, 2 - 1 and 2 - 1, four in all, and at 10 coins each they make the 40
    // read below.
    EXPECT_EQ(Chosen(), (std::map<int, int>{{kTopId, 2}, {kBottomId, 1}, {kOtherTopId, 1}}));
    EXPECT_EQ(LabelText(Batch()->clothSmallCntLabel), "4");
    EXPECT_EQ(LabelText(Batch()->coinCntLabel), "40");
    // Another order keeps the choice.
    ASSERT_TRUE(TapPopup("listBar/btnDropDown"));
    ASSERT_TRUE(TapPopup("listBar/btnDropDown/dropDownActiveObj/dropDownItem1"));
    EXPECT_EQ(Batch()->popupData->sortOrder, u'c');
    // The top is held three times against two for each of the others. Only the front is checked,
    // because the other two tie.
    EXPECT_EQ(ListedIn(Batch()->reuseGrid.Get()).front(), kTopId) << "the most held first";
    EXPECT_EQ(Chosen(), (std::map<int, int>{{kTopId, 2}, {kBottomId, 1}, {kOtherTopId, 1}}));

    // Opening the page may already have sent requests, so the count is taken right before the tap
    // and sent[before] is the first request the tap caused.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPopup("preview/buttonGrid/btnDisassemble"));
    // The reply arrives asynchronously. Waiting for the reward popup comes before reading the
    // counts, which change only once the reply is applied.
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupCommonReward>() != nullptr; }));
    const auto sent = server.Received();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before].path, "/v1/dispose/package");
    // The list is matched from its opening to its closing bracket, so order, quantities and the
    // absence of a fourth wear are all checked at once.
    EXPECT_NE(sent[before].body.find(R"("dispose_list":[{"target_wear_id":501,"dispose_quantity":2},)"
                                     R"({"target_wear_id":502,"dispose_quantity":1},)"
                                     R"({"target_wear_id":504,"dispose_quantity":1}])"),
              std::string::npos)
        << sent[before].body;
    const DataManager& data = DataManager::Instance();
    for (int wear : {kTopId, kBottomId, kOtherTopId}) {
        EXPECT_EQ(data.GetUserItemCount(eUserItemType::wear, wear), 1) << wear;
    }
    // Four copies at one material each, on top of the zero set up earlier.
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::item, kMaterial), 4);
    auto* reward = Popup<UIPopupCommonReward>();
    EXPECT_EQ(reward->titleKey, "common_decomposition_all");
    ASSERT_NE(reward->CurrentEntry(), nullptr);
    EXPECT_EQ(reward->CurrentEntry()->Count, 4);
    // The analytics: each wear taken apart with its copies, in the order they went.
    const std::vector<std::string> names = support::AnalyticsNames();
    // Keeps positions among all recorded events, because AnalyticsText and AnalyticsNumber are
    // given an event's position in the whole record, not its rank among the DismissEquipment ones.
    std::vector<size_t> dismissed;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "DismissEquipment") {
            dismissed.push_back(i);
        }
    }
    ASSERT_EQ(dismissed.size(), 3u);
    EXPECT_EQ(support::AnalyticsText(dismissed[0], "item_slug"), "Rose Blouse");
    EXPECT_EQ(support::AnalyticsNumber(dismissed[0], "item_quantity"), 2.0);
    EXPECT_EQ(support::AnalyticsNumber(dismissed[1], "item_quantity"), 1.0);
    // Past the rewards the popup comes back with its filters and order, and nothing to spare.
    while (Popup<UIPopupCommonReward>() != nullptr) {
        // Looked up again on each turn, as a confirm may bring another reward or close the popup,
        // and frames must run before that change can be seen.
        Popup<UIPopupCommonReward>()->OnClickConfirm();
        engine.RunFrames(3);
    }
    ASSERT_NE(Batch(), nullptr);
    EXPECT_EQ(Batch()->popupData->sortOrder, u'c');
    // The three wears are down to one copy each. The one-piece still has four, but its route keeps
    // it out of the list.
    EXPECT_TRUE(ListedIn(Batch()->reuseGrid.Get()).empty());
}

// The plain order is by wear id whatever order the records came in.
TEST_F(BatchDisassemble, ThePlainOrderIsByWearIdWhateverTheRecordsOrder) {
    // The top's record comes last, on the stand-in and in the cache alike.
    boost::json::array rows;
    for (const auto& row : game.UserTable(kMina, "user_wear")) {
        if (row.as_object().at("wear_id").to_number<int>() != kTopId) {
            rows.push_back(row);
        }
    }
    ASSERT_TRUE(game.SetUserTable(kMina, "user_wear", std::move(rows)));
    // The row and the cache entry must both go before Hold is called, since it would otherwise
    // update them where they stand and the top would stay in its old place.
    DataManager::Instance().ServerWearDataDict.erase(kTopId);
    Hold(kTopId, 3);
    // Confirms the setup: if the top weren't last here, a list in id order would prove nothing
    // about sorting.
    ASSERT_EQ(std::prev(DataManager::Instance().ServerWearDataDict.end())->first, kTopId);
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap("Page/UICloset/btnBatchDisassemble"));
    ASSERT_NE(Batch(), nullptr);
    EXPECT_EQ(ListedIn(Batch()->reuseGrid.Get()), (std::vector<int>{kTopId, kOtherTopId}));
}

// Select-all chooses the spare copies held when it is tapped, though the records changed and
// moved since the list was made (an answer arriving while the popup is open).
TEST_F(BatchDisassemble, SelectAllCountsTheCopiesHeldNowAfterTheRecordsMoved) {
    Hold(kShoesId, 1);  // a record after the listed ones, to move into their places
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap("Page/UICloset/btnBatchDisassemble"));
    ASSERT_NE(Batch(), nullptr);
    ASSERT_EQ(ListedIn(Batch()->reuseGrid.Get()), (std::vector<int>{kTopId, kOtherTopId}));
    // Changes the live cache behind the popup's back, without asking it to rebuild its list, so
    // the list and the records now disagree.
    auto& records = DataManager::Instance().ServerWearDataDict;
    records.erase(kBottomId);  // every later record moves up one place
    records[kOtherTopId].cnt = 5;
    ASSERT_TRUE(TapPopup("listBar/btnSelectAll"));
    // Current counts give 3 - 1 = 2 and 5 - 1 = 4, six copies and 60 coins. Counts remembered from
    // when the list was made would give 2 and 1, and 30 coins.
    EXPECT_EQ(Chosen(), (std::map<int, int>{{kTopId, 2}, {kOtherTopId, 4}}));
    EXPECT_EQ(LabelText(Batch()->coinCntLabel), "60");
}

TEST_F(BatchDisassemble, NothingChosenSendsNothing) {
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap("Page/UICloset/btnBatchDisassemble"));
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPopup("preview/buttonGrid/btnDisassemble"));
    // A request that isn't sent can't be waited for, so time is given for one to show up before
    // the count is compared.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(ReceivedCount(), before);
    // The tap is answered with the common select popup instead of a request.
    EXPECT_NE(UIManager::Instance().commonSelectPopup.Get(), nullptr);
}

TEST_F(BatchDisassemble, TheStampTourTakesAtMostTenCopiesAndStoresItsFilters) {
    // The popup names its mission by id, so this row must exist under the same 31 that goes into
    // tourMissionId below.
    TableManager::ClubStampTourMission mission;
    mission.id = 31;
    mission.stamp_exp = 5;
    TableManager::Instance().clubStampTourMissionDic[31] = mission;
    // These replace the counts from SetUp. The spares become 7, 4 and 1, twelve in all, so the
    // limit of ten is reached partway through the second wear.
    Hold(kTopId, 8);
    Hold(kOtherTopId, 5);
    Hold(kShoesId, 2);
    // The club is made through a real request so that the gift has a club to go to. Its id is
    // known only once the reply is in.
    nettest::Results created;
    network().RequestPostClub(created.Catch(), "Lotus", true, true, 2, 7, "KR", {{1, 2}});
    ASSERT_TRUE(RunUntil([&created] { return created.called; }));
    ASSERT_NE(created.At<int>(0), nullptr);
    const int clubId = *created.At<int>(0);
    // The cached membership ties the player to that club on the client side.
    ServerUserClubMember member;
    member.club_id = clubId;
    DataManager::Instance().serverUserClubMember = member;

    ASSERT_NE(OpenCloset(), nullptr);
    // The popup is opened directly because the gift mode, its starting routes and the mission all
    // arrive in this data, not through the closet's button.
    auto data = std::make_shared<UIPopupBatchDisassemble::PopupData>();
    data->popupState = UIPopupBatchDisassemble::PopupData::ePopupState::clubStempTour;
    data->selectRoute = 5;
    data->tourMissionId = 31;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBatchDisassemble, Utils::ToParameter(data), false);
    engine.RunFrames(2);
    ASSERT_NE(Batch(), nullptr);
    ASSERT_TRUE(TapCellIn(Batch()->reuseGrid.Get(), kTopId));
    ASSERT_TRUE(TapCellIn(Batch()->reuseGrid.Get(), kOtherTopId));
    EXPECT_EQ(Chosen()[kTopId], 7);
    // A tap takes as many spare copies as still fit: 7 of the top, then 10 - 7 = 3 of the 4 spare
    // here. That leaves no room for the shoes, which stay at 0 and bring up the toast.
    EXPECT_EQ(Chosen()[kOtherTopId], 3);
    SetTexts({{"stamptour_gift_max", "Ten at most."}});
    ASSERT_TRUE(TapCellIn(Batch()->reuseGrid.Get(), kShoesId));
    EXPECT_EQ(Chosen()[kShoesId], 0);
    EXPECT_EQ(ToastText(), "Ten at most.");
    // Ten copies at the mission's stamp_exp of 5 make 50.
    EXPECT_EQ(LabelText(Batch()->clothSmallCntLabel), "50");
    EXPECT_TRUE(Batch()->CheckChangeCount()) << "ten copies in all is still allowed";

    ASSERT_TRUE(TapPopup("filters/route6"));
    // The routes are stored as bits. The popup started with 5, and the route6 toggle adds 32,
    // giving 37. The default of 0 would fail the check if nothing had been stored.
    EXPECT_EQ(engine::Settings::GetInt("STAMPTOUR_GIVE_GETROUTE_KEY", 0), 5 | 32);

    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPopup("preview/buttonGrid/btnDisassemble"));
    // The popup closing is the sign that the gift went through; the cached counts are read after
    // that.
    ASSERT_TRUE(RunUntil([] { return Batch() == nullptr; }));
    const auto sent = server.Received();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before].path, "/v1/club/stamp_tour");
    EXPECT_NE(sent[before].body.find(R"("wear_list":[{"wear_id":501,"wear_cnt":7},{"wear_id":504,"wear_cnt":3}])"),
              std::string::npos)
        << sent[before].body;
    // What stays is 8 - 7 = 1 and 5 - 3 = 2: the second wear keeps one copy more than it had to,
    // because the limit cut it short.
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::wear, kTopId), 1);
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::wear, kOtherTopId), 2);
}

}  // namespace
}  // namespace closettest
