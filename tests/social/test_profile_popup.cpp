// The profile popup over loopback: the own profile from the top bar with the settings reached
// from it, the decorations edited and saved, another player's profile asked as a friend, and the
// introduction typed and sent.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "lobby/lobby_fixture.h"
#include "player/state/dressroom/ServerUserSetData.h"
#include "player/DataManager.h"
#include "ui/ITopBar.h"
#include "ui/ui_fixture.h"
#include "player/state/social/FriendItemCellData.h"
#include "social/UIPopupIntroductionSetting.h"
#include "social/UIPopupProfile.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;
using lobbytest::kMina;

// The other player's id on the loopback server. It travels as text in requests, while the friend
// dictionary is keyed by the number, hence the conversions below.
constexpr const char* kRosa = "2024030100005";
constexpr int kFrame = 70001;
constexpr int kOtherFrame = 70002;

// Opens the profile popup on data fetched from the loopback server. SetUp gives the player one of
// two frames and no decoration in use, so a save shows up as a change from 0. Tests tap the
// popup's buttons and then compare its fields, the requests received and DataManager.
class ProfilePopup : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // Both frames exist in the item table, but only kFrame is put in the inventory below. The
        // edit view can thus list one owned and one unowned frame.
        tables.itemDataDic[kFrame] = {kFrame, 0, 25};
        tables.itemDataDic[kOtherFrame] = {kOtherFrame, 0, 25};
        tables.itemDataDic[TableManager::DEFAULT_NAMETAG_ID] = {TableManager::DEFAULT_NAMETAG_ID, 0, 26};
        tables.entitleDic[1] = {1, "FF8FB1", "entitle_name_1", "entitle_bg_01"};
        DataManager& data = DataManager::Instance();
        data.ServerItemDataDict[kFrame] = ServerItemData{kFrame, 1, kMina};
        data.m_cMyInfo->using_album = 0;
        data.m_cMyInfo->using_name_tag = 0;
        data.m_cMyInfo->initial_nick_set_yn = "Y";
        // A plain lobby page: the real one opens its own popups over everything.
        uitest::RegisterTestPage(eUIPage::UIMainLobby);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        SetTexts({{"txt_addfriend", "Asked {0}"}, {"friend_delete_errordes", "Waiting"},
                  {"toast_club_board_maximum", "At most {0}"}});
    }
    // Fetches the profile first and passes the answer to the popup as its parameter, so each call
    // leaves one request to /v1/profile behind. Tests that count requests have to allow for it.
    UIPopupProfile* Open(const std::string& id) {
        nettest::Results got;
        network().RequestGetProfile(id, got.Catch());
        EXPECT_TRUE(RunUntil([&got] { return got.called; }));
        UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile,
                                       Utils::ToParameter(got.items.at(0), 0), true);
        engine.RunFrames(3);
        return Popup<UIPopupProfile>();
    }
    bool TapProfile(const std::string& below) {
        return Tap("Popup/UIPopupProfile/UIPopupNormal/" + below);
    }
};

TEST_F(ProfilePopup, TheOwnProfileOpensFromTheTopBarAndLeadsToTheSettings) {
    // The own look is the first saved look on the device.
    DataManager::Instance().userSetDataList = {
        ServerUserSetData("Spring", {{eWearType::hair, 10101}})};
    ITopBar* bar = UIManager::Instance().TopBar();
    ASSERT_NE(bar, nullptr);
    // The profile button belongs to this state of the top bar and has to be showing before it can
    // be tapped.
    bar->SetHUDState(eHUDState::CHAR_INFO);
    ASSERT_TRUE(Tap("HUD/UIHUD/charInfo/userProfileCmp"));
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupProfile>() != nullptr; }));
    UIPopupProfile* popup = Popup<UIPopupProfile>();
    // No id was chosen: the top bar leads to the player's own profile, which offers the settings
    // and no friend request.
    EXPECT_TRUE(popup->_isMyProfile);
    EXPECT_TRUE(popup->objSettingBtn->ActiveInHierarchy());
    EXPECT_FALSE(popup->objAddFriendBtn->ActiveInHierarchy());
    EXPECT_EQ(popup->lbSetName->Text(), "Spring");
    ASSERT_TRUE(TapProfile("objSettingBtn"));
    EXPECT_NE(dynamic_cast<UIPopup*>(UIManager::Instance().GetCurrentPopupInstance<UIPopup>()),
              nullptr);
    EXPECT_EQ(LivePopup()->popupEnum(), eUIPopup::UIPopupConfiguration);
}

TEST_F(ProfilePopup, DecorationsChosenInTheEditViewAreSavedOnlyWhenOwned) {
    UIPopupProfile* popup = Open(kMina);
    ASSERT_NE(popup, nullptr);
    // The edit button is there for the own profile only, so this is checked first, with both ids
    // printed on failure.
    ASSERT_TRUE(popup->_isMyProfile) << popup->_profileData.vip_data.user_id << " / "
                                     << DataManager::Instance().m_cMyInfo->user_id;
    ASSERT_TRUE(TapProfile("objEditBtn")) << popup->objEditBtn->ActiveInHierarchy() << " "
                                          << popup->Owner()->Name();
    ASSERT_EQ(popup->_type, UIPopupProfile::eType::edit);
    // Owned first: the owned frame, then the one the player lacks.
    ASSERT_EQ(popup->reuseGrid->MaxCellData(), 2);
    EXPECT_EQ(popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(0)->id, kFrame);
    // The frame without an inventory entry is still listed, marked as not held.
    EXPECT_FALSE(popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(1)->has);

    // An unowned frame only previews: confirming keeps the current one and sends nothing.
    popup->OnClickedSlot(*popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(1));
    ASSERT_TRUE(TapProfile("objConfirmBtn"));
    EXPECT_EQ(Received("/v1/profile").size(), 1u) << "only the fetch";
    // Confirming closes the edit view even when there was nothing to save.
    EXPECT_EQ(popup->_type, UIPopupProfile::eType::info);

    ASSERT_TRUE(TapProfile("objEditBtn")) << popup->objEditBtn->ActiveInHierarchy();
    // The edit view is entered anew, and the frame chosen this time is the owned one, so it
    // becomes the selection.
    popup->OnClickedSlot(*popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(0));
    EXPECT_EQ(popup->_selectedItem[0], kFrame);
    // Each tab keeps its own selection: entry 0 holds the frame and entry 2 the name tag. Changing
    // tabs refills the same grid, so the cell at index 0 is now a name tag.
    popup->OnClickedEditTab(2);
    ASSERT_EQ(popup->reuseGrid->MaxCellData(), 1);
    EXPECT_TRUE(popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(0)->has)
        << "the default name tag counts as owned";
    EXPECT_FALSE(DataManager::Instance().ServerItemDataDict.contains(TableManager::DEFAULT_NAMETAG_ID))
        << "and is never written into the inventory";
    popup->OnClickedSlot(*popup->reuseGrid->GetCellData<ChatItemSlot::Cell>(0));
    EXPECT_EQ(popup->_selectedItem[2], TableManager::DEFAULT_NAMETAG_ID) << "a name tag stays";
    ASSERT_TRUE(TapProfile("objConfirmBtn"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    const auto posts = Received("/v1/profile");
    // The popup's fetch and the save use the same path, so the last request is taken and its
    // method checked.
    ASSERT_EQ(posts.back().method, "POST");
    const json::object body = json::parse(posts.back().body).as_object();
    EXPECT_EQ(body.at("album"), kFrame);
    // The save has to reach both sides: the client's own copy here and the server's record in the
    // next line.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->using_album, kFrame);
    EXPECT_EQ(game.User(kMina)->at("using_album"), kFrame);
    EXPECT_EQ(popup->_type, UIPopupProfile::eType::info);
}

TEST_F(ProfilePopup, AnotherPlayerAskedAsAFriendShowsTheWaitingButton) {
    UIPopupProfile* popup = Open(kRosa);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_isMyProfile);
    EXPECT_FALSE(popup->objSettingBtn->ActiveInHierarchy());
    // The look's name comes from the other player's data on the server.
    EXPECT_EQ(popup->lbSetName->Text(), "Garden party");
    ASSERT_TRUE(popup->objAddFriendBtn->ActiveInHierarchy());
    ASSERT_TRUE(TapProfile("objInfoPage/objAddFriendBtn"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Received("/v1/friend").size(), 1u);
    // The entry appears once the request has been answered. Looking it up with at() throws if
    // nothing was stored, which fails the test here.
    const FriendItemCellData& sent =
        DataManager::Instance().serverFriendData.at(std::stoll(kRosa));
    EXPECT_EQ(sent.status, FriendItemCellData::kRequestSent);
    // A request that is waiting carries an expiry, which must lie in the future when it has just
    // been sent.
    EXPECT_GT(sent.expireTIme, TimeManager::Instance().presentServerTime());
    // The two buttons take turns in the same role: the one to ask disappears and the inactive one
    // shows that the request is waiting.
    EXPECT_FALSE(popup->objAddFriendBtn->ActiveInHierarchy());
    EXPECT_TRUE(popup->objAddFriendBtn_inactive->ActiveInHierarchy());

    // A friend is offered no request.
    DataManager::Instance().serverFriendData.at(std::stoll(kRosa)).status =
        FriendItemCellData::kFriend;
    // The status was changed behind the popup's back, so the page has to be refreshed to read it
    // again. For a friend both buttons are hidden.
    popup->RefreshPage();
    EXPECT_FALSE(popup->objAddFriendBtn->ActiveInHierarchy());
    EXPECT_FALSE(popup->objAddFriendBtn_inactive->ActiveInHierarchy());
}

TEST_F(ProfilePopup, TheIntroductionKeepsToOneLineOfAtMost149Letters) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupIntroductionSetting, {}, false);
    engine.RunFrames(2);
    auto* intro = Popup<UIPopupIntroductionSetting>();
    ASSERT_NE(intro, nullptr);
    // Sets an accepted text first, so that a refused one can be told from an empty field.
    intro->inputField->SetText("Hello there");
    // One letter over the limit of 149: the whole text is refused and the former one stays, with
    // no cut to fit.
    intro->inputField->SetText(std::string(150, 'a'));
    EXPECT_EQ(intro->inputField->Text(), "Hello there");
    // A line break is treated the same way: nothing of the text is taken, not even its first line.
    intro->inputField->SetText("two\nlines");
    EXPECT_EQ(intro->inputField->Text(), "Hello there");
    ASSERT_TRUE(Tap("Popup/UIPopupIntroductionSetting/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // What is sent is the last accepted text, not the last one tried.
    EXPECT_EQ(json::parse(Received("/v1/profile").back().body).at("intro"), "Hello there");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->introduction, "Hello there");
}

}  // namespace

namespace {

// Rosa's profile shows the club she leads with its emblem; its ambassador tab shows her post of
// the season's day (not one whose day index is the day of the month) and her badges held.
TEST_F(ProfilePopup, AnotherPlayersClubAndOnTheBrandTabHerPostOfTheDayAndHerBadges) {
    // The season starts on 10 July, so its days count from there: the 10th is day 1, the 11th day
    // 2 and the 12th day 3.
    TableManager::Instance().ambassadorSeasonDic[3] = {3, "2026-07-10 00:00:00", "2026-07-20 00:00:00"};
    game.SetNow("2026-07-12 12:00:00");
    // The client's clock is set to the same moment as the server's, because the day of the season
    // depends on the present time.
    SetServerTime("2026-07-12 12:00:00");
    // Both posts have the same registration time and differ only in id and day index, so the index
    // alone can decide which one is shown.
    auto post = [](int id, int day) {
        return json::object{{"id", id}, {"reg_day_index", day}, {"reg_time", "2026-07-12 09:00:00"},
                            {"brand_id", 17}, {"feed_vote_cnt", 0}, {"appearing_cnt", 0},
                            {"look", json::object{{"hair", 503}, {"bg", 0}, {"frame", 0}}},
                            {"objects", json::array{json::object{{"id", 1}, {"feed_id", id}, {"type", 0}}}}};
    };
    // Post 9012 has the day of the month as its index and comes first in the list. Taking the
    // first post, or comparing with the calendar day, would pick it instead of 9003.
    ASSERT_TRUE(game.SetUserValue(kRosa, "amb_feeds", json::array{post(9012, 12), post(9003, 3)}));
    // The second badge has a count of 0 and must not get a cell.
    ASSERT_TRUE(game.SetUserValue(kRosa, "amb_badges",
                                  json::array{json::object{{"item_id", 270001}, {"cnt", 2}},
                                              json::object{{"item_id", 270002}, {"cnt", 0}}}));
    UIPopupProfile* popup = Open(kRosa);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->objClub->ActiveInHierarchy());
    EXPECT_EQ(popup->lbClubName->Text(), "Petal Parade");
    // The emblem is made of a character and a frame, and both have to be showing.
    EXPECT_TRUE(popup->clubIconCmp->texCharacter->Owner()->ActiveSelf());
    EXPECT_TRUE(popup->clubIconCmp->texFrame->Owner()->ActiveSelf());
    EXPECT_TRUE(popup->lbVisitSpaceBtn->Owner()->ActiveInHierarchy());

    ASSERT_TRUE(TapProfile("objTab/tabBrand"));
    EXPECT_EQ(popup->_type, UIPopupProfile::eType::brandAmbassador);
    ASSERT_TRUE(popup->objAmBassadorPreview->ActiveInHierarchy());
    // The notice and the preview exclude each other; the end of this test checks the opposite
    // case.
    EXPECT_FALSE(popup->lbAmbassadorNoFeed->Owner()->ActiveInHierarchy());
    ASSERT_TRUE(popup->feedSlot->cell);
    // Today is day 3 of the season, so the post with index 3 is chosen.
    EXPECT_EQ(popup->feedSlot->cell->detailData.id, 9003);
    EXPECT_TRUE(popup->feedSlot->cell->isProfile);
    // The look and the objects of the post are carried over to the cell: hair 503 and a single
    // decoration.
    EXPECT_EQ(popup->feedSlot->cell->modelData.hair, 503);
    ASSERT_EQ(popup->feedSlot->cell->decoDataList.size(), 1u);
    ASSERT_EQ(popup->reuseGridBadge->MaxCellData(), 1) << "a badge no longer held is left out";
    const auto badge = popup->reuseGridBadge->GetCellData<AmbassadorBadgeSlot::Cell>(0);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->id, 270001);
    EXPECT_EQ(badge->count, 2);

    // Without a post of the day, the tab says so.
    popup->_profileData.amb_feed_data.feed_data = json::array{json::object{{"id", 9012}, {"reg_day_index", 12}}};
    // Works from the profile data held by the popup, so the change above takes effect without
    // another fetch.
    popup->RefreshAmbassadorStatus();
    EXPECT_TRUE(popup->lbAmbassadorNoFeed->Owner()->ActiveInHierarchy());
    EXPECT_FALSE(popup->objAmBassadorPreview->ActiveInHierarchy());
}

}  // namespace
