// The photo-deco side popups over loopback: friends' looks offered to the composer only under
// their permission, the wear-info popup's permissions and its 600-second wait between style
// pages, the tag popup's two tags, the permission switches stored only once the server takes
// them, the together list read from the page log, and the created page's id.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "deco_fixture.h"
#include "dressroom/deco/UIPopupDecoFriendLoad.h"
#include "dressroom/deco/UIPopupDecoPermissionSetting.h"
#include "dressroom/deco/UIPopupDecoSearch.h"
#include "dressroom/deco/UIPopupDecoTogetherList.h"
#include "dressroom/deco/UIPopupDecoWearInfo.h"
#include "engine/settings_store.h"
#include "social/diary/UIDiaryMain.h"
#include "ui/StyleCreateTime.h"
#include "ui/UIBrandSearchSlot.h"

namespace dressroomtest {
namespace {

namespace json = boost::json;
using nettest::kBlocked;
using nettest::kMina;
using nettest::kNoCountry;
using nettest::kTester;
using ::testing::ElementsAre;
using Look = tsl::ordered_map<eWearType, int>;

// Shared by the popup tests below and extended by the wear-info fixture. Its helpers return false
// or an empty result when a cell or label is missing, so the tests assert on them before going on.
class DecoPopupsTest : public PhotoDecoTest {
protected:
    // A friend relation of the player's as the stand-in keeps it, with the friend's permission,
    // last login and profile look (one piece, a background object).
    void AddFriend(const std::string& id, int status, const char* friendLoad, const char* login) {
        // Reads the stored list, appends and writes it back, so repeated calls add friends. The
        // first call may find no array and starts one.
        json::value friends = game.UserValue(kMina, "friends");
        if (!friends.is_array()) {
            friends = json::array();
        }
        friends.as_array().push_back(json::object{{"user_id", id}, {"status", status}});
        // A failed assertion in this void helper ends the helper but not the test that called it;
        // the test goes on with the friend half stored.
        ASSERT_TRUE(game.SetUserValue(kMina, "friends", friends));
        ASSERT_TRUE(game.SetUserRecordValue(id, "friend_style_load_yn", friendLoad));
        ASSERT_TRUE(game.SetUserRecordValue(id, "last_login_time", login));
        ASSERT_TRUE(game.SetUserTable(id, "user_set",
                                      json::array{json::object{{"id", 1},
                                                               {"pos", 1},
                                                               {"description", "Look of " + id},
                                                               {"one_piece", kOnePieceId},
                                                               {"backgroundobject", 9001}}}));
    }
    // Walks the grid's data and not its drawn cells, so friends scrolled out of view are included.
    // The numeric ids become strings to compare with the test users' ids.
    static std::vector<std::string> Listed(UIReuseGrid& grid) {
        std::vector<std::string> ids;
        for (int i = 0; i < grid.MaxCellData(); ++i) {
            if (const auto cell = grid.GetCellData<DecoFriendLoadSlot::Cell>(i)) {
                ids.push_back(std::to_string(cell->userData.id));
            }
        }
        return ids;
    }
    // The composer of a diary style page, whose free character places load friends' looks.
    UIDressRoomDeco* OpenStylePage() {
        // A reference to the shared record, filled before the composer opens because the composer
        // takes the page's type, looks and players from it.
        DiaryPageDetailData& record = DataManager::Instance().currentDiaryPageDetailData;
        record.type = 1;
        record.wearDicList = {DataManager::Instance().wearUserDic};
        record.styleUserIdList = {kMina, kMina};
        return OpenComposer(Join::Magazine);
    }
    bool TapEmptyCharacterSlot() {
        UIDressRoomDeco* page = Composer();
        for (const auto& cell : page->reuseGrid->CellListData()) {
            // The grid holds cells of several kinds and may keep inactive ones. The cast skips
            // other kinds, ActiveSelf skips cells not in use, and slot->cell is tested before its
            // state is read.
            auto* slot = dynamic_cast<DressRoomDecoListSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->cell &&
                slot->cell->slotState == DressRoomDecoListSlot::eSlotState::EmptyCharacter) {
                return TapOn(slot->Owner()->FindChild("btnSlot"));
            }
        }
        return false;
    }
    // Taps the drawn cell of a popup's list whose data passes `match`.
    template <class Slot, class Match>
    bool TapCell(UIReuseGrid& grid, const char* part, Match match) {
        for (const auto& cell : grid.CellListData()) {
            auto* slot = dynamic_cast<Slot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveSelf() && match(*slot)) {
                return TapOn(slot->Owner()->FindChild(part));
            }
        }
        return false;
    }
    std::string Toast() {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : std::string();
    }
};

TEST_F(DecoPopupsTest, OnlyFriendsWhoAllowItOfferTheirLooksFavouritesFirst) {
    // Three relations that differ in one rule at a time: an accepted friend who allows loading, an
    // accepted friend who forbids it, and one who allows it but is still at status 1. The two to
    // be left out have the later logins, so a list ordered by login alone would show them first.
    AddFriend(kTester, 2, "Y", "2026-12-20 10:00:00");
    AddFriend(kBlocked, 2, "N", "2026-12-27 10:00:00");     // forbids loading
    AddFriend(kNoCountry, 1, "Y", "2026-12-27 11:00:00");   // a request, no friend yet
    ASSERT_TRUE(game.SetUserValue(kMina, "magazine_favorites", json::array{kTester}));
    // A copy, taken before the composer opens, to prove at the end that borrowing a look leaves
    // the player's own working look alone.
    const Look working = DataManager::Instance().wearCurrentDic;
    UIDressRoomDeco* page = OpenStylePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapComposer("menu/categoryTab0"));
    ASSERT_TRUE(TapEmptyCharacterSlot());
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupDecoFriendLoad>() != nullptr; }));
    auto* popup = Popup<UIPopupDecoFriendLoad>();
    EXPECT_THAT(Listed(*popup->reuseGrid), ElementsAre(kTester));
    const auto first = popup->reuseGrid->GetCellData<DecoFriendLoadSlot::Cell>(0);
    EXPECT_TRUE(first->isSelected) << "the first friend is chosen at once";
    EXPECT_EQ(first->userData.loginTime, DateTime::ParseTolerant("2026-12-20 10:00:00"));
    // Without this flag the loop would pass when no cell is drawn at all.
    bool drawn = false;
    for (const auto& cell : popup->reuseGrid->CellListData()) {
        auto* slot = dynamic_cast<DecoFriendLoadSlot*>(cell.Get());
        if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->userData) {
            drawn = true;
            EXPECT_EQ(slot->collectCntLabel->Text(), std::string("Look of ") + kTester) << "the cell names the friend's look";
        }
    }
    EXPECT_TRUE(drawn);

    // The effect toggle off: the look comes back without its background object.
    ASSERT_TRUE(Tap("Popup/UIPopupDecoFriendLoad/UIPopupNormal/btnIncludeEffect"));
    ASSERT_TRUE(Tap("Popup/UIPopupDecoFriendLoad/UIPopupNormal/btnConfirm"));
    engine.RunFrames(2);
    EXPECT_EQ(Popup<UIPopupDecoFriendLoad>(), nullptr);
    ASSERT_EQ(page->PlacedCount(Kind::Character), 2);
    ASSERT_EQ(page->wearDicList.size(), 2u);
    // Place 0 holds the player's look that OpenStylePage put there, so the borrowed one is at 1.
    // Its background object was stored as 9001 and must now be 0 with the key still present, since
    // at() throws on a missing key.
    const Look& borrowed = page->wearDicList[1];
    EXPECT_EQ(borrowed.at(eWearType::one_piece), kOnePieceId);
    EXPECT_EQ(borrowed.at(eWearType::backgroundobject), 0);
    EXPECT_EQ(borrowed.at(eWearType::foregroundobject), 0);
    EXPECT_EQ(page->userIdNickNameDic.count(kTester), 1u);
    EXPECT_EQ(DataManager::Instance().wearCurrentDic, working) << "the friend's look stays the friend's";
}

TEST_F(DecoPopupsTest, FriendsOnThePageAreLeftOutFavouritesFirstEachByLatestLogin) {
    struct Row {
        std::int64_t id;
        const char* favourite;
        const char* login;  // empty: never read
    };
    // `order` lists the ids expected from Candidates(). In the first case the favourites 4 (26
    // December) and 2 (2 December) come before 3, 6 and 1, although 3 logged in last of all.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::int64_t> order;
    };
    const std::vector<Case> cases = {
        {"favourites first, each group latest login first",
         {{1, "N", "2026-12-01 08:00:00"}, {2, "Y", "2026-12-02 08:00:00"},
          {3, "N", "2026-12-27 08:00:00"}, {4, "Y", "2026-12-26 08:00:00"},
          {6, "N", "2026-12-10 08:00:00"}},
         {4, 2, 3, 6, 1}},
        {"the same login keeps the map's order",
         {{1, "N", "2026-12-05 08:00:00"}, {2, "N", "2026-12-05 08:00:00"},
          {3, "Y", "2026-12-05 08:00:00"}},
         {3, 1, 2}},
        {"a login never read goes last in its group",
         {{1, "Y", ""}, {2, "Y", "2026-12-05 08:00:00"}, {3, "N", ""},
          {4, "N", "2026-11-05 08:00:00"}},
         {2, 1, 4, 3}},
        {"a friend on the page is left out whatever the login",
         {{5, "Y", "2026-12-28 08:00:00"}, {1, "N", "2026-12-01 08:00:00"}},
         {1}},
    };
    DataManager& data = DataManager::Instance();
    // Player 5 is on the page for every case. The first case therefore skips from id 4 to 6, and
    // the last gives 5 a favourite mark and the latest login to show that being on the page
    // outweighs both.
    data.currentDiaryPageDetailData.styleUserIdList = {kMina, kMina, "5"};
    for (const Case& test : cases) {
        // The friend map is shared, so friends of the case before would otherwise join this one's
        // list.
        data.serverFriendData.clear();
        for (const Row& row : test.rows) {
            FriendItemCellData record;
            record.id = row.id;
            record.status = FriendItemCellData::kFriend;
            record.favorite_yn = row.favourite;
            // An empty login leaves loginTime as the record was constructed, which is how a login
            // that was never read looks to the ordering.
            if (*row.login != '\0') {
                record.loginTime = DateTime::ParseTolerant(row.login);
            }
            data.serverFriendData[row.id] = record;
        }
        std::vector<std::int64_t> order;
        // Asked directly, without opening the popup, so the test covers the choice and the order
        // apart from the drawing.
        for (const FriendItemCellData& row : UIPopupDecoFriendLoad::Candidates()) {
            order.push_back(row.id);
        }
        EXPECT_EQ(order, test.order) << test.name;
    }
}

TEST_F(DecoPopupsTest, AFavouriteChangesOnlyOnceTheServerTakesIt) {
    AddFriend(kTester, 2, "Y", "2026-12-20 10:00:00");
    UIDressRoomDeco* page = OpenStylePage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapComposer("menu/categoryTab0"));
    ASSERT_TRUE(TapEmptyCharacterSlot());
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupDecoFriendLoad>() != nullptr; }));
    UIReuseGrid& grid = *Popup<UIPopupDecoFriendLoad>()->reuseGrid;
    // Fetched once and read after both taps: the test relies on the popup changing this cell's
    // data in place.
    const auto cell = grid.GetCellData<DecoFriendLoadSlot::Cell>(0);
    const auto anyCell = [](const DecoFriendLoadSlot&) { return true; };
    // Fails the next request to this path, so the first tap is refused and the second, the same
    // tap again, is taken.
    game.FailNext("POST", "/v1/diary/set_favorite", 9999);
    ASSERT_TRUE((TapCell<DecoFriendLoadSlot>(grid, "btnFavorite", anyCell)));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(cell->userData.favorite_yn, "N") << "refused: nothing changed";
    // The refusal's notice is closed before the second tap, which has to reach the list under it.
    ConfirmNotice();
    ASSERT_TRUE((TapCell<DecoFriendLoadSlot>(grid, "btnFavorite", anyCell)));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(cell->userData.favorite_yn, "Y");
    // An accepted change must show in three places: the cell, the player's friend map and the
    // server's own list of favourites, checked next.
    EXPECT_EQ(DataManager::Instance().serverFriendData.at(std::stoll(kTester)).favorite_yn, "Y");
    EXPECT_EQ(game.UserValue(kMina, "magazine_favorites"), json::value(json::array{kTester}));
}

// ---- the wear-info popup ----

class WearInfoTest : public DecoPopupsTest {
protected:
    // The wear-info popup over the composer for a page of Tester's with the player, Blocked
    // (who lets everyone borrow) and NoCountry (who lets friends, but is none) on it.
    UIPopupDecoWearInfo* OpenWearInfo() {
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a pointer. Failure to open is reported by a null result, which the tests
        // assert on.
        EXPECT_TRUE(game.SetUserRecordValue(kBlocked, "style_load_yn", "Y"));
        EXPECT_TRUE(game.SetUserRecordValue(kNoCountry, "friend_style_load_yn", "Y"));
        EXPECT_TRUE(game.SetUserRecordValue(kNoCountry, "style_load_yn", "N"));
        if (OpenComposer(Join::DressroomDeco) == nullptr) {
            return nullptr;
        }
        // The owner of the page stands first. `looks` below follows the same order, so looks[2] is
        // Blocked's and looks[3], NoCountry's, is empty.
        const std::vector<std::string> users{kTester, kMina, kBlocked, kNoCountry};
        nettest::Results reply;
        NetworkManager::Instance().RequestGetMagazineUserInfo(users, reply.Catch());
        // The popup needs the players' names and permissions, and these arrive by a request, so
        // frames run until the reply has been caught.
        if (!RunUntil([&reply] { return reply.called; })) {
            return nullptr;
        }
        Look owner{{eWearType::top, kTopId}};
        Look blocked{{eWearType::one_piece, kOnePieceId}, {eWearType::backgroundobject, 9001}};
        looks = {owner, Look{{eWearType::hair, kHairId}}, blocked, Look{}};
        // The 77 is the page the cells must carry. The last 1 is the position to select, counted
        // in the list without the owner: Kester's place is dropped, so 1 means Blocked and not the
        // player.
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupDecoWearInfo,
            Utils::ToParameter(0, *reply.At<json::value>(0), 77, users, looks, 1));
        engine.RunFrames(2);
        return Popup<UIPopupDecoWearInfo>();
    }
    // Kept in the fixture so that a test can compare what the popup holds, or a page started from
    // it, with the looks handed over.
    std::vector<Look> looks;
};

TEST_F(WearInfoTest, ListsThePagesPlayersWithTheirPermissionsOwnerLeftOut) {
    UIPopupDecoWearInfo* popup = OpenWearInfo();
    ASSERT_NE(popup, nullptr);
    UIReuseGrid& grid = *popup->friendReuseGrid;
    // Four users are passed and the owner is left out, which leaves three.
    ASSERT_EQ(grid.MaxCellData(), 3);
    struct Row {
        const char* id;
        bool permitted;
    };
    // The player is not permitted because it is oneself, Blocked lets everyone, and NoCountry lets
    // friends but is not in the friend map yet.
    const Row rows[] = {{kMina, false}, {kBlocked, true}, {kNoCountry, false}};
    for (int i = 0; i < 3; ++i) {
        const auto cell = grid.GetCellData<DecoFriendWearInfoSlot::Cell>(i);
        EXPECT_EQ(cell->userId, rows[i].id);
        EXPECT_EQ(cell->isPermit, rows[i].permitted) << rows[i].id;
        EXPECT_EQ(cell->isSelected, i == 1) << "the position the opener named";
        EXPECT_EQ(cell->pageId, 77);
    }
    EXPECT_EQ(grid.GetCellData<DecoFriendWearInfoSlot::Cell>(1)->nickName, "Blocked");
    // The selected look's wears: the one piece and the background object, skin never.
    ASSERT_EQ(popup->wearReuseGrid->MaxCellData(), 2);

    // Effect off and on again: the cells' looks lose their background object and get it back;
    // the looks given stay as they were.
    ASSERT_TRUE(Tap("Popup/UIPopupDecoWearInfo/UIPopupNormal/btnIncludeEffect"));
    // Effect off writes 0 and keeps the key. The 9001 that returns on the next tap can come from
    // the untouched look in wearDicList, which is why that list must not change.
    EXPECT_EQ(grid.GetCellData<DecoFriendWearInfoSlot::Cell>(1)->wearDic.at(eWearType::backgroundobject), 0);
    ASSERT_TRUE(Tap("Popup/UIPopupDecoWearInfo/UIPopupNormal/btnIncludeEffect"));
    EXPECT_EQ(grid.GetCellData<DecoFriendWearInfoSlot::Cell>(1)->wearDic.at(eWearType::backgroundobject), 9001);
    EXPECT_EQ(popup->wearDicList, looks);

    // A friend who allows friends is permitted once an accepted friend.
    FriendItemCellData friendRow;
    friendRow.id = std::stoll(kNoCountry);
    friendRow.status = FriendItemCellData::kFriend;
    // The last two strings are the friends' permission and everyone's permission. The same record
    // is refused here and permitted after the friend is put in the map, so the answer follows the
    // map at the time of the call.
    EXPECT_FALSE(UIPopupDecoWearInfo::IsPermitted({kNoCountry, "", "", "Y", "N"}));
    DataManager::Instance().serverFriendData[friendRow.id] = friendRow;
    EXPECT_TRUE(UIPopupDecoWearInfo::IsPermitted({kNoCountry, "", "", "Y", "N"}));
    EXPECT_FALSE(UIPopupDecoWearInfo::IsPermitted({kMina, "", "", "Y", "Y"})) << "never oneself";
}

TEST_F(WearInfoTest, ASecondStylePageWaitsSixHundredSecondsOfServerTime) {
    UIPopupDecoWearInfo* popup = OpenWearInfo();
    ASSERT_NE(popup, nullptr);
    SetTexts({{"diary_cooltime_error", "Wait a little before the next style page."}});
    const DateTime now = TimeManager::Instance().presentServerTime();
    // Makes the last style page ten seconds old. The steps below add to that: 10 + 589 = 599
    // seconds still waits, and one more reaches 600 and is let through.
    engine::Settings::SetString(StyleCreateTime::kKey, StyleCreateTime::ToTicks(now.AddSeconds(-10)));
    UIReuseGrid& grid = *popup->friendReuseGrid;
    const auto blockedCell = [](const DecoFriendWearInfoSlot& slot) {
        return slot.cell && slot.cell->userId == kBlocked;
    };
    const auto ownCell = [](const DecoFriendWearInfoSlot& slot) { return slot.cell && slot.cell->userId == kMina; };

    // The player's own cell is tapped while the wait is running. That no toast appears shows that
    // the permission is checked before the wait.
    ASSERT_TRUE((TapCell<DecoFriendWearInfoSlot>(grid, "btnWithFriend", ownCell)));
    EXPECT_EQ(Toast(), "") << "not permitted: ignored";
    ASSERT_TRUE((TapCell<DecoFriendWearInfoSlot>(grid, "btnWithFriend", blockedCell)));
    EXPECT_EQ(Toast(), "Wait a little before the next style page.");
    // The toast alone would not prove the refusal, so the current page must also still be
    // something other than the dressing room.
    EXPECT_NE(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIDressRoom);

    engine.AdvanceSeconds(589.0);
    engine.RunFrames(2);
    ASSERT_TRUE((TapCell<DecoFriendWearInfoSlot>(grid, "btnWithFriend", blockedCell)));
    EXPECT_NE(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIDressRoom) << "599 s";
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(2);
    // The wait has to be over at exactly 600 seconds, so the limit itself belongs to the allowed
    // side.
    ASSERT_TRUE((TapCell<DecoFriendWearInfoSlot>(grid, "btnWithFriend", blockedCell)));
    engine.RunFrames(2);
    EXPECT_EQ(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIDressRoom);
    const DiaryPageDetailData& started = DataManager::Instance().currentDiaryPageDetailData;
    EXPECT_EQ(started.type, 1);
    EXPECT_EQ(started.frameID, -1);
    EXPECT_EQ(started.refPageId, 77);
    EXPECT_EQ(started.refUserNickName, "Blocked");
    // The borrowed look travels in its own field, taken from looks[2]. The new page's wearDicList
    // has a single look, while Blocked's id is added at the end of the player list.
    EXPECT_EQ(started.refUserWearDic, looks[2]);
    EXPECT_THAT(started.styleUserIdList, ElementsAre(kMina, kMina, kBlocked));
    ASSERT_EQ(started.wearDicList.size(), 1u);
}

TEST_F(WearInfoTest, FiftyPagesAskBeforeStartingAnother) {
    UIPopupDecoWearInfo* popup = OpenWearInfo();
    ASSERT_NE(popup, nullptr);
    // Sets the count itself to the limit, with no pages created, since the question depends on
    // this number.
    DataManager::Instance().serverUserDiaryData.createCount = UIDiaryMain::DIARY_CREATE_LIMIT;
    const auto blockedCell = [](const DecoFriendWearInfoSlot& slot) {
        return slot.cell && slot.cell->userId == kBlocked;
    };
    ASSERT_TRUE((TapCell<DecoFriendWearInfoSlot>(*popup->friendReuseGrid, "btnWithFriend", blockedCell)));
    // Tapping the confirm button also proves that the question was asked: without the popup the
    // path does not exist and Tap fails.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    engine.RunFrames(2);
    EXPECT_EQ(UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIDressRoom);
}

// ---- tags ----

TEST(DecoTagRule, ATagAgainDropsItAndAThirdDropsTheOldest) {
    struct Case {
        int tag1, tag2, chosen;
        std::pair<int, int> result;
    };
    // 0 is an empty place. From (5, 7), choosing 9 pushes out 5 and gives (7, 9), and choosing 5
    // again removes it and moves 7 forward to (7, 0). From (0, 7), choosing 3 fills the empty
    // first place. The first entry names Case so that the list's type can be deduced; the others
    // can then be bare braces.
    for (const Case& c : {Case{0, 0, 5, {5, 0}}, {5, 0, 7, {5, 7}}, {5, 7, 9, {7, 9}}, {5, 7, 5, {7, 0}},
                          {5, 0, 5, {0, 0}}, {5, 7, 7, {5, 0}}, {0, 7, 3, {3, 7}}}) {
        EXPECT_EQ(UIPopupDecoSearch::ChooseTag(c.tag1, c.tag2, c.chosen), c.result)
            << c.tag1 << "," << c.tag2 << " + " << c.chosen;
    }
}

TEST_F(DecoPopupsTest, TheTagPopupTakesABrandAndAMagazineTag) {
    TableManager& tables = TableManager::Instance();
    // Both tables are emptied first, so the counts and orders checked below come from these rows
    // alone.
    tables.clientBrandDataDic.clear();
    // 1001 is added on purpose: the list must show 1002 and 1003 without it.
    for (int id : {1001, 1002, 1003}) {
        TableManager::ClientBrandData brand;
        brand.id = id;
        tables.clientBrandDataDic[id] = brand;
    }
    tables.magazineTagDataDic.clear();
    for (const auto& [id, key] : {std::pair{10001, "magazine_tag_street"}, {10002, "magazine_tag_party"}}) {
        TableManager::MagazineTagData tag;
        tag.id = id;
        tag.key = key;
        tables.magazineTagDataDic[id] = tag;
    }
    // Brand names are looked up by id, as in brand_name_1003, while a magazine tag is named by its
    // own key. Brand 1001 gets no text because it is not listed.
    SetTexts({{"brand_name_1002", "Maison Lune"}, {"brand_name_1003", "Atelier Nord"}, {"brand_name_0", "None"},
              {"magazine_tag_street", "Street"}, {"magazine_tag_party", "Party"}});
    DataManager::Instance().currentDiaryPageDetailData.type = 1;
    UIDressRoomDeco* page = OpenComposer(Join::Magazine);
    ASSERT_NE(page, nullptr);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoSearch, {});
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupDecoSearch>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tag1Label->Text(), "None") << "a tag of 0 reads as brand 0";
    UIReuseGrid& grid = *popup->reuseGrid;
    std::vector<int> brands;
    for (int i = 0; i < grid.MaxCellData(); ++i) {
        brands.push_back(grid.GetCellData<BrandSearchCellData>(i)->brand_id);
    }
    EXPECT_THAT(brands, ElementsAre(1002, 1003)) << "brand 1001 is never listed";

    const auto brand = [](int id) {
        // `id` is captured by value since the predicate outlives the call that makes it. The data
        // pointer is tested first because a drawn slot may hold none.
        return [id](const UIBrandSearchSlot& slot) { return slot.itemCellData && slot.itemCellData->brand_id == id; };
    };
    const auto tag = [](int id) {
        return [id](const DecoSearchIntroduceSlot& slot) { return slot.cell && slot.cell->id == id; };
    };
    ASSERT_TRUE(TapCell<UIBrandSearchSlot>(grid, "btnSlot", brand(1003)));
    // The tab fills the same grid with magazine tags in place of brands, so the count of 2 and the
    // slot type both change here.
    ASSERT_TRUE(Tap("Popup/UIPopupDecoSearch/UIPopupNormal/btnAttrTab"));
    ASSERT_EQ(grid.MaxCellData(), 2);
    ASSERT_TRUE(TapCell<DecoSearchIntroduceSlot>(grid, "btnSlot", tag(10002)));
    // A reference to the shared record, so the checks after the next tap see its new values
    // without reading it again.
    const DiaryPageDetailData& record = DataManager::Instance().currentDiaryPageDetailData;
    EXPECT_EQ(record.tag_1, 1003);
    EXPECT_EQ(record.tag_2, 10002);
    EXPECT_EQ(popup->tag1Label->Text(), "Atelier Nord");
    EXPECT_EQ(popup->tag2Label->Text(), "Party");
    EXPECT_TRUE(grid.GetCellData<DecoSearchIntroduceSlot::Cell>(1)->isSelect);
    // A third tag drops the oldest.
    ASSERT_TRUE(TapCell<DecoSearchIntroduceSlot>(grid, "btnSlot", tag(10001)));
    // From (1003, 10002) the choice of 10001 pushes out the brand: the magazine tag moves to the
    // first place and the new one takes the second. The two places are therefore not tied to a
    // kind of tag.
    EXPECT_EQ(record.tag_1, 10002);
    EXPECT_EQ(record.tag_2, 10001);
    ASSERT_TRUE(Tap("Popup/UIPopupDecoSearch/UIPopupNormal/btnConfirm"));
    engine.RunFrames(2);
    EXPECT_EQ(Popup<UIPopupDecoSearch>(), nullptr);
    // The composer was opened before the tags were chosen, so its labels must be refreshed when
    // the popup closes.
    EXPECT_EQ(page->tag1Label->Text(), "Party") << "the composer below shows the tags";
    EXPECT_EQ(page->tag2Label->Text(), "Street");
}

// ---- permissions ----

TEST_F(DecoPopupsTest, PermissionSwitchesReachTheAccountOnlyWhenTheServerTakesThem) {
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    // Both flags start at "N", so the first step has something to change and a value stored too
    // early can be noticed.
    account.style_load_yn = "N";
    account.friend_style_load_yn = "N";
    ASSERT_NE(OpenComposer(Join::DressroomDeco), nullptr);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoPermissionSetting, {});
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupDecoPermissionSetting>();
    ASSERT_NE(popup, nullptr);
    const std::string root = "Popup/UIPopupDecoPermissionSetting/UIPopupNormal/";
    struct Step {
        const char* button;
        const char* friends;
        const char* all;
    };
    // All on takes friends along; friends off takes all along; all off keeps friends.
    for (const Step& step : {Step{"btnAll", "Y", "Y"}, {"btnFriend", "N", "N"}, {"btnFriend", "Y", "N"},
                             {"btnAll", "Y", "Y"}, {"btnAll", "Y", "N"}}) {
        ASSERT_TRUE(Tap(root + step.button));
        EXPECT_EQ(popup->FriendFlag(), step.friends) << step.button;
        EXPECT_EQ(popup->AllFlag(), step.all) << step.button;
        // The mark beside the friends' switch must follow the flag at each step, before anything
        // is stored.
        EXPECT_EQ(popup->frActiveObj->ActiveSelf(), std::string(step.friends) == "Y");
    }
    EXPECT_EQ(account.friend_style_load_yn, "N") << "nothing stored before the close";

    // Closed by the back key: the composer's menu draws over the popup's corner.
    game.FailNext("POST", "/v1/diary/set_load", 9999);
    PressBack();
    ASSERT_TRUE(Settle());
    // The five taps sent nothing: the one request comes from the close, with the final choice.
    ASSERT_EQ(Received("/v1/diary/set_load").size(), 1u);
    ConfirmNotice();
    EXPECT_NE(Popup<UIPopupDecoPermissionSetting>(), nullptr) << "a refusal keeps the popup";
    EXPECT_EQ(account.friend_style_load_yn, "N");
    EXPECT_EQ(popup->FriendFlag(), "Y") << "as chosen";

    // The same choice is sent again without tapping the switches, which works because the refused
    // close kept it in the popup. This time the popup goes away and the account takes the values.
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Popup<UIPopupDecoPermissionSetting>(), nullptr);
    EXPECT_EQ(account.friend_style_load_yn, "Y");
    EXPECT_EQ(account.style_load_yn, "N");
    // The server's own record is read as well, so the account cannot match merely because it was
    // changed locally.
    const auto stored = game.User(kMina);
    EXPECT_EQ(stored->at("friend_style_load_yn"), "Y");
    EXPECT_EQ(stored->at("style_load_yn"), "N");
}

// ---- together list and the created page ----

TEST_F(DecoPopupsTest, TheTogetherListPairsTheAuthorWithEachPlayerOfThePageLog) {
    // `look` is taken by value, so the user_id added to it stays out of the caller's object. `ref`
    // is the id of the page this one was made with, and 0 means it was made with none.
    const auto storedPage = [](int id, int ref, json::object look) {
        look["user_id"] = "";
        return json::object{{"id", id},         {"page_type", 1}, {"ref_page", ref},
                            {"set_style_list", json::array{look}}};
    };
    ASSERT_TRUE(game.SetUserValue(kMina, "diary_pages", json::array{storedPage(5, 0, {{"top", kTopId}})}));
    ASSERT_TRUE(game.SetUserValue(kTester, "diary_pages",
                                  json::array{storedPage(6, 5, {{"one_piece", kOnePieceId}})}));
    // Page 7 refers to page 4, so it must stay out of the log asked for page 5, where Tester's
    // page 6 belongs.
    ASSERT_TRUE(game.SetUserValue(kBlocked, "diary_pages", json::array{storedPage(7, 4, {{"top", kTopId}})}));
    ASSERT_NE(OpenComposer(Join::DressroomDeco), nullptr);
    nettest::Results reply;
    NetworkManager::Instance().RequestGetMagazinePageRef(5, reply.Catch());
    ASSERT_TRUE(RunUntil([&reply] { return reply.called; }));
    // The author's look is passed in by the opener, and the other player's comes from the log.
    const Look author{{eWearType::top, kTopId}};
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoTogetherList,
                                   Utils::ToParameter(*reply.At<json::value>(0), std::string("Mina"),
                                                      std::string("KR"), author));
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupDecoTogetherList>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->reuseGrid->MaxCellData(), 1) << "only the page made with page 5";
    const auto cell = popup->reuseGrid->GetCellData<DecoTogetherSlot::Cell>(0);
    EXPECT_EQ(cell->myName, "Mina");
    EXPECT_EQ(cell->myWearSet, author);
    EXPECT_EQ(cell->otherName, "Tester");
    EXPECT_EQ(cell->otherUserId, kTester);
    EXPECT_EQ(cell->otherWearSet.at(eWearType::one_piece), kOnePieceId);
    // The stored page names a one piece and nothing else. The cell's look is filled out with 0 for
    // the other wear types, so at() finds a top here and does not throw.
    EXPECT_EQ(cell->otherWearSet.at(eWearType::top), 0);
    EXPECT_EQ(cell->otherWearSet.size(), 29u) << "every wear type";
}

TEST_F(DecoPopupsTest, ACreatedStylePageTakesTheIdTheServerGaveIt) {
    DiaryPageDetailData& record = DataManager::Instance().currentDiaryPageDetailData;
    record.type = 1;
    record.frameID = 3;
    record.wearDicList = {DataManager::Instance().wearUserDic};
    // Above the sample players' pages: the new page takes the next id over every player's.
    ASSERT_TRUE(game.SetUserValue(kTester, "diary_pages", json::array{json::object{{"id", 9041}}}));
    UIDressRoomDeco* page = OpenComposer(Join::Magazine);
    ASSERT_NE(page, nullptr);
    // Calls the button's handler directly. Settle then lets the upload and its reply finish before
    // the server's pages are read.
    page->OnClickUploadBtn();
    ASSERT_TRUE(Settle());
    const json::value pages = game.UserValue(kMina, "diary_pages");
    ASSERT_EQ(pages.as_array().size(), 1u);
    // The highest id stored is Tester's 9041, so the server gives 9041 + 1. The record must take
    // this same number from the reply, as the client cannot know other players' ids.
    EXPECT_EQ(pages.as_array()[0].at("id"), 9042);
    EXPECT_EQ(record.pageID, 9042);
    // A page just created starts the wait between style pages, so the cooldown must not be over
    // yet.
    EXPECT_FALSE(StyleCreateTime::CooldownOver()) << "the page's time is stored";
}

}  // namespace
}  // namespace dressroomtest
