// The friends page over loopback: a sample player found, asked, accepting, hearts sent, and a
// request lapsing; the rows' countdowns and the friend record's rules.

#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "core/UtilsScreen.h"
#include "engine/build_config.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "lobby/ContentsMoveManager.h"
#include "engine/render/image.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/state/room/MyspacePageData.h"
#include "social/SocialTemplates.h"
#include "player/state/social/FriendItemCellData.h"
#include "social/FriendSlot.h"
#include "social/FriendUserSlot.h"
#include "social/UIPopupFriendMain.h"
#include "social/UIFriend.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;
using lobbytest::kMina;

// The same player in two forms: text for signing in and for the server's records and URLs, a
// number for keying serverFriendData and finding cells. The two have to change together.
constexpr const char* kRosa = "2024030100005";
constexpr std::int64_t kRosaId = 2024030100005;

// Each record here is parsed straight from JSON, with no page or session, so the cases show how a
// key that is missing, empty or malformed is read.
TEST(FriendRecord, ReadsTheWireRulesOfItsKeys) {
    const FriendItemCellData both(json::parse(
        R"({"user_id":"7","f_user_id":" 9 ","level":"","collection_cnt":"12a",
            "profile_set":{"hair":5,"description":"Look"},"invite_expire":"",
            "last_login_time":"2026-05-01 10:00:00","status":1})"));
    // The id arrives as text with a space on either side, " 9 ", and still reads as 9.
    EXPECT_EQ(both.id, 9) << "f_user_id wins over user_id";
    EXPECT_EQ(both.level, 0);
    // The text "12a" is refused as a whole; its leading 12 is not kept.
    EXPECT_EQ(both.collectCount, 0) << "a count that is no number reads as 0";
    ASSERT_TRUE(both.userProfileSet.has_value());
    // The profile set came with two keys, but the description goes to userSetName, so hair alone
    // is left in the set.
    EXPECT_EQ(both.userProfileSet->size(), 1u);
    EXPECT_EQ(both.userSetName, "Look");
    EXPECT_TRUE(both.IsLapsed(*DateTime::ParseExact("2026-05-01 10:00:00")))
        << "an empty expiry lapses at once";

    // The hair value 5 is the same as above, but without a description the set comes back as 29
    // entries with hair at 0, so the value sent is not used.
    const FriendItemCellData unnamed(json::parse(R"({"user_id":7,"profile_set":{"hair":5}})"));
    EXPECT_EQ(unnamed.id, 7);
    ASSERT_TRUE(unnamed.userProfileSet.has_value());
    EXPECT_EQ(unnamed.userProfileSet->size(), 29u);
    EXPECT_EQ(unnamed.userProfileSet->at(eWearType::hair), 0);
    // No profile_set key at all leaves the optional empty, which is different from the 29 entries
    // above.
    EXPECT_FALSE(FriendItemCellData(json::parse(R"({"user_id":7})")).userProfileSet);

    // Even the latest time there is does not lapse this record, so the status decides before any
    // expiry is compared.
    FriendItemCellData friends;
    friends.status = FriendItemCellData::kFriend;
    EXPECT_FALSE(friends.IsLapsed(DateTime::MaxValue())) << "a friendship never lapses";
}

TEST(FriendRecord, CountdownsShowWholeHoursPastADay) {
    // 50 * 3600 seconds stay 50 hours instead of turning into two days and two hours. Below, 11709
    // seconds give 03:15:09 with each part padded to two digits, and a time already past stops at
    // zero.
    EXPECT_EQ(FriendRemainText(50 * 3600), "50:00:00");
    EXPECT_EQ(FriendRemainText(3 * 3600 + 15 * 60 + 9), "03:15:09");
    EXPECT_EQ(FriendRemainText(-5), "00:00:00");
}

class FriendsPage : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetTexts({{"txt_connect_time_day", "{0}d"},
                  {"txt_connect_time_hour", "{0}h"},
                  {"txt_connect_time_min", "{0}m"},
                  {"toast_club_board_maximum", "At most {0}"},
                  {"txt_edit_typing_dec", "Too short"}});
    }
    // Rosa asks Mina to be friends, and Mina signs in with the request waiting.
    void MinaAskedByRosa() {
        // The request has to go out on Rosa's session, so she signs in first and Mina only after
        // the answer has come. A failed ASSERT leaves just this helper, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        SignIn(kRosa);
        nettest::Results asked;
        network().RequestAddFriend(std::string(kMina), asked.Catch());
        ASSERT_TRUE(RunUntil([&asked] { return asked.called; }));
        SignIn(kMina);
    }
    // Moves to the page, waits for its requests to settle and runs a few frames so that the grids
    // have filled their cells. Callers check the result for null before they use it.
    UIFriend* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Friends);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIFriend>();
    }
    // Finds the row that shows the given player, or null. A cell counts only when it is a
    // FriendUserSlot, has a record and is active in the hierarchy, so a hidden cell that still
    // holds a record is passed over.
    static FriendUserSlot* Cell(UIReuseGrid* grid, std::int64_t id) {
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<FriendUserSlot*>(cell.Get());
            if (slot != nullptr && slot->userData && slot->userData->id == id &&
                slot->Owner()->ActiveInHierarchy()) {
                return slot;
            }
        }
        return nullptr;
    }
    // As Rosa, on her own session: the answer to Mina's request.
    void RosaAccepts() {
        // Ends with Mina signed in again, so a test that calls this opens the page anew and looks
        // its rows up again instead of keeping earlier pointers.
        SignIn(kRosa);
        nettest::Results accepted;
        network().RequestSetFriend(std::stoll(kMina), FriendItemCellData::kAccept,
                                   accepted.Catch());
        ASSERT_TRUE(RunUntil([&accepted] { return accepted.called; }));
        SignIn(kMina);
    }
    // The texts of the notice popup on show, or "" without one.
    static std::string NoticeTexts() {
        engine::GameObject* notice = engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice");
        if (notice == nullptr || !notice->ActiveInHierarchy()) {
            return "";
        }
        std::vector<engine::Label*> labels;
        notice->GetComponentsInChildren(labels, false);
        std::string texts;
        // Each label's text is followed by "|", so a notice with labels never yields the empty
        // string. Tests look for a part of the result, or compare with "" to show that no notice
        // is up.
        for (const engine::Label* label : labels) {
            texts += label->Text() + "|";
        }
        return texts;
    }
    // Fills the field and submits through the page itself, without a tap, then waits so that the
    // answer's rows are there when it returns.
    void Search(UIFriend& page, const std::string& text) {
        page.searchInput->SetText(text);
        page.OnSubmitSearch();
        Settle();
        engine.RunFrames(3);
    }
};

TEST_F(FriendsPage, AFoundPlayerIsAskedAcceptsAndGetsAHeart) {
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->State(), UIFriend::eFriendUIState::RightFriendList);
    ASSERT_TRUE(Tap("Page/UIFriend/btnFriendSearch"));
    Settle();
    engine.RunFrames(3);
    ASSERT_EQ(page->State(), UIFriend::eFriendUIState::FriendSearch);
    Search(*page, "Rosa");
    // On failure the message gives the number of search requests, which tells a search that was
    // never sent from one that found nobody.
    ASSERT_EQ(page->centerReuseGrid->MaxCellData(), 1) << Received("/v1/friend/search").size();
    engine.RunFrames(2);
    FriendUserSlot* found = Cell(page->centerReuseGrid.Get(), kRosaId);
    ASSERT_NE(found, nullptr) << page->centerReuseGrid->CellListData().size();
    EXPECT_TRUE(found->btnSendRequest->Owner()->ActiveSelf());

    ASSERT_TRUE(TapOn(found->btnSendRequest->Owner()));
    ASSERT_TRUE(Settle());
    const auto friendRequests = Received("/v1/friend");
    // Only the POST is counted, so requests to the same path with another method do not disturb
    // the check that one tap sends one request.
    ASSERT_EQ(std::count_if(friendRequests.begin(), friendRequests.end(),
                            [](const auto& sent) { return sent.method == "POST"; }),
              1);
    // A reference to the live store, not a copy, so it shows what the answer to the request has
    // written.
    const auto& stored = DataManager::Instance().serverFriendData;
    ASSERT_TRUE(stored.contains(kRosaId));
    EXPECT_EQ(stored.at(kRosaId).status, FriendItemCellData::kRequestSent);

    RosaAccepts();
    ContentsMoveManager::Instance().MoveContents(eMoveContents::Friends);
    Settle();
    engine.RunFrames(3);
    page = UIManager::Instance().GetCurrentPageInstance<UIFriend>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(DataManager::Instance().GetFriendCount(), 1);
    // With the friendship made, Rosa's row is looked for in the right-hand grid; while she was a
    // search result it was in the centre one.
    FriendUserSlot* row = Cell(page->rightReuseGrid.Get(), kRosaId);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->btnSendHeart->Owner()->ActiveSelf());
    EXPECT_EQ(page->lbSetName->Text(), "Garden party") << "the first row's look is shown";

    ASSERT_TRUE(Tap("Page/UIFriend/btnHeartAllSend"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    const auto hearts = Received("/v1/friend/heart");
    ASSERT_EQ(hearts.size(), 1u);
    // The ids travel as strings inside the array. Comparing parsed JSON ignores spacing but still
    // tells the string from a bare number.
    EXPECT_EQ(json::parse(hearts[0].body).at("user_id_list"), json::parse(R"(["2024030100005"])"));
    EXPECT_TRUE(DataManager::Instance().serverFriendData.at(kRosaId).isHeartSend);
    // The row is the pointer taken before the tap, so these checks show that the row on screen was
    // refreshed in place.
    EXPECT_EQ(row->lbHeartSentCnt->Text(), "1");
    EXPECT_TRUE(row->objHeartRemain->ActiveSelf());
    // Until the server's midnight, twelve hours off as the test's clock runs on.
    EXPECT_TRUE(row->lbHeartRemain->Text().starts_with("11:59:") ||
                row->lbHeartRemain->Text() == "12:00:00")
        << row->lbHeartRemain->Text();

    // Every friend served: a second tap sends nothing.
    ASSERT_TRUE(Tap("Page/UIFriend/btnHeartAllSend"));
    Settle();
    EXPECT_EQ(Received("/v1/friend/heart").size(), 1u);
}

TEST_F(FriendsPage, SearchTextsOutsideThreeToTenLettersAreRefusedOnTheDevice) {
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    // The second value is the running total of searches sent, not the number for that text: "ab"
    // sends none, three letters make it 1, ten letters make it 2, and eleven letters leave it at
    // 2.
    for (const auto& [text, sent] : {std::pair{"ab", 0}, {"abc", 1}, {"abcdefghij", 2},
                                     std::pair{"abcdefghijk", 2}}) {
        Search(*page, text);
        EXPECT_EQ(Received("/v1/friend/search").size(), static_cast<size_t>(sent)) << text;
    }
}

TEST_F(FriendsPage, AReceivedRequestLapsesAtTheTickAndLeavesTheRequestList) {
    // Rosa asks Mina; the stand-in's request lives three days.
    ASSERT_NO_FATAL_FAILURE(MinaAskedByRosa());
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->objRequestMark->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIFriend/btnFriendRequest"));
    ASSERT_EQ(page->State(), UIFriend::eFriendUIState::FriendRequest);
    ASSERT_EQ(page->centerReuseGrid->MaxCellData(), 1);
    // Copied out of the record because both clocks are set from it below, after the tick has
    // changed that record.
    const DateTime expiry = DataManager::Instance().serverFriendData.at(kRosaId).expireTIme;
    ASSERT_GT(expiry, DateTime::MinValue()) << "the server's expiry arrives with the list";

    // Moves the time the client goes by to one second past the expiry. The tick is then called by
    // hand, so the test need not wait for one.
    SetServerTime(expiry.AddSeconds(1).ToString());
    page->TimeTick();
    // The lapsed record stays in the store with its status changed, and at() would throw if it had
    // been erased. Only the page's list and the request mark let go of it.
    EXPECT_EQ(DataManager::Instance().serverFriendData.at(kRosaId).status,
              FriendItemCellData::kNoRelation);
    EXPECT_EQ(page->centerReuseGrid->MaxCellData(), 0);
    EXPECT_FALSE(page->objRequestMark->ActiveSelf());

    // The stand-in's clock past the expiry: the request is gone from its list too.
    game.SetNow(expiry.AddSeconds(1).ToString());
    // The list is asked for again so that the empty array is the server's own view, independent of
    // what the client's tick did to its store.
    nettest::Results list;
    network().RequestGetFriendList(list.Catch());
    ASSERT_TRUE(RunUntil([&list] { return list.called; }));
    EXPECT_TRUE(list.At<json::value>(0)->at("msg").at("friend_data").as_array().empty());
}

#ifdef RUNWAY_QA_TOOLS
TEST_F(FriendsPage, TheTestersControlLapsesTheReceivedRequestsAtTheNextTick) {
    ASSERT_NO_FATAL_FAILURE(MinaAskedByRosa());
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap("Page/UIFriend/btnFriendRequest"));
    ASSERT_EQ(page->centerReuseGrid->MaxCellData(), 1);
    // The request's own expiry is still days away, so the lapse seen below can only come from this
    // control.
    ASSERT_TRUE(Tap("Page/UIFriend/btnTest"));
    // A little over one second, enough for the page's own tick to run; TimeTick is not called by
    // hand here.
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(DataManager::Instance().serverFriendData.at(kRosaId).status,
              FriendItemCellData::kNoRelation);
    EXPECT_EQ(page->centerReuseGrid->MaxCellData(), 0);
}
#endif

TEST_F(FriendsPage, TheManagementPopupsListTheStoreAndAnswerARequestByRow) {
    ASSERT_NO_FATAL_FAILURE(MinaAskedByRosa());
    ASSERT_NE(Open(), nullptr);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFriendMain, {}, true);
    engine.RunFrames(2);
    auto* main = Popup<UIPopupFriendMain>();
    ASSERT_NE(main, nullptr);
    // A request that is still waiting does not count as a friend, so the count reads 0 although
    // the list below it has one entry.
    EXPECT_EQ(main->lbCount->Text(), "0/50");
    ASSERT_EQ(main->FriendItemList.size(), 1u);

    ASSERT_TRUE(Tap("Popup/UIPopupFriendMain/UIPopupNormal/btnAddFriend"));
    // The popup does not have to exist as soon as the tap returns, so the test runs until it is
    // there.
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupFriendAdd>() != nullptr; }));
    auto* requests = Popup<UIPopupFriendAdd>();
    ASSERT_EQ(requests->FriendItemList.size(), 1u);
    auto* row = dynamic_cast<FriendSlot*>(requests->reuseGrid->CellListData()[0].Get());
    ASSERT_NE(row, nullptr);
    // A request received offers accepting and hides asking, since the other player has already
    // asked.
    EXPECT_TRUE(row->objAccept->ActiveSelf());
    EXPECT_FALSE(row->objAddFriend->ActiveSelf());
    // Tapping the row's background and tapping its accept button are separate actions. The
    // background comes first because accepting takes the request off the list.
    ASSERT_TRUE(TapOn(row->Owner()->FindChild("body")->FindChild("bg")));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/friend/info").size(), 1u) << "a tap on the row asks for the player";
    EXPECT_NE(Received("/v1/friend/info")[0].target.find(kRosa), std::string::npos);
    ASSERT_TRUE(TapOn(row->objAccept.Get()));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    EXPECT_EQ(DataManager::Instance().serverFriendData.at(kRosaId).status,
              FriendItemCellData::kFriend);
    EXPECT_TRUE(requests->FriendItemList.empty());
}

// The expected sizes all keep the screen's 720 to 1280 shape, and one side, rounded to whole
// texels, sets the other.
TEST(FriendsBackground, FitsTheScreenFromTheBottomCornerWithHalvesToEven) {
    struct Case {
        engine::Vec2 at;
        engine::Vec2 fitted;
    };
    // The inputs work out at 4096 texels to a screen side. 359.912109375 / 720 * 4096 is 2047.5,
    // which goes to 2048, while 359.736328125 gives 2046.5, which goes down to 2046, where
    // rounding halves up would give 2047. In the last case the height leads: 600.15625 / 1280 *
    // 4096 is 1920.5, so 1920, and the width is 1920 * 720 / 1280 = 1080.
    const engine::Vec2 screen{720.0f, 1280.0f};
    // 2047.5 and 2046.5 texels wide, 1920.5 texels tall.
    for (const Case& c : {Case{{360.0f, -640.0f}, {2048.0f, 1280.0f * 2048.0f / 720.0f}},
                          Case{{359.912109375f, -640.0f}, {2048.0f, 1280.0f * 2048.0f / 720.0f}},
                          Case{{359.736328125f, -640.0f}, {2046.0f, 1280.0f * 2046.0f / 720.0f}},
                          Case{{360.0f, -600.15625f}, {1080.0f, 1920.0f}}}) {
        const engine::Vec2 fitted = Utils::FitBackgroundToScreen(c.at, screen);
        EXPECT_FLOAT_EQ(fitted.x, c.fitted.x) << c.at.x << " " << c.at.y;
        EXPECT_FLOAT_EQ(fitted.y, c.fitted.y) << c.at.x << " " << c.at.y;
    }
}

TEST_F(FriendsPage, TheOwnRoomsMusicPlaysAndTheBackgroundFillsTheScreen) {
    // The music is found in steps: the room's jukebox holds a prop id, the table row under that id
    // holds a sound name, and the name matches an eSoundID. The id here and the one given to the
    // jukebox below must agree.
    TableManager::Instance().myspacePropClientDic[35001].sound_name = "bgm_club_bgm_01";
    auto room = std::make_shared<UIMyspacePageData::InteriorData::OwnSpace>();
    room->jukeboxMusic = MyspacePlacedPropData{};
    room->jukeboxMusic->prop_id = 35001;
    DataManager::Instance().myspacePageDataCache = room;
    // Shows that the music is not playing already; otherwise the check after opening would prove
    // nothing.
    ASSERT_NE(SoundManager::Instance().GetCurrentPlayBgm(), eSoundID::bgm_club_bgm_01);
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SoundManager::Instance().GetCurrentPlayBgm(), eSoundID::bgm_club_bgm_01);
    EXPECT_FLOAT_EQ(page->texBackground->Size().x, 2048.0f) << "fitted when the page started";

    // Larger than the screen, the background lies under the title and the tabs' faces.
    const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
    // Gives a widget's place in the draw order, where a higher place is drawn later and so on top.
    // A widget that is not found gives the size of the list.
    const auto drawnAt = [&order](const engine::GameObject* object) {
        const auto* widget = object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
        return std::find(order.begin(), order.end(), widget) - order.begin();
    };
    const auto background = drawnAt(page->texBackground->Owner());
    // Makes sure the background is really in the draw order before its place is compared with the
    // others.
    ASSERT_LT(background, std::ssize(order));
    EXPECT_LT(background, drawnAt(page->lbTitle->Owner())) << "the title";
    EXPECT_GT(page->lbTitle->FinalAlpha(), 0.9f);
    for (const char* tab : {"btnGameFriend", "btnFacebookFriend", "btnFriendSearch",
                            "btnFriendRequest"}) {
        const engine::GameObject* face = page->Owner()->FindChild(tab);
        ASSERT_NE(face, nullptr) << tab;
        EXPECT_LT(background, drawnAt(face)) << tab;
        // Being drawn on top is not enough for a tab to work. A touch at its place must also reach
        // the tab itself and not the large background.
        EXPECT_EQ(engine::Input::TouchedAt(engine::Input::ScreenPointOf(*face)), face) << tab;
    }
}

TEST_F(FriendsPage, LinkingTheNetworkAccountFromThePageFetchesItsFriends) {
    PlatformManager::Instance().isFacebookInitialized = true;
    engine::Platform::Locals().signIn.SetFriendIds({"fb-rosa"});
    DataManager::Instance().m_cMyInfo->facebook_sync_yn = "N";
    // Counts over the whole test and is never reset, so later expectations are totals.
    const auto fetches = [this] { return Received("/v1/friend/facebook").size(); };
    const auto selecting = [] { return UIManager::Instance().commonSelectPopup.Get() != nullptr; };
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Tap("Page/UIFriend/btnFacebookFriend"));
    ASSERT_TRUE(page->objFacebookPanel->ActiveSelf()) << "not linked: the connect panel";
    ASSERT_TRUE(Tap("Page/UIFriend/objFacebookPanel/btnFacebookConnect"));
    ASSERT_TRUE(RunUntil(selecting));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(RunUntil([&] { return fetches() == 1; }))
        << "the link goes on to the network's friends";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->facebook_sync_yn, "Y");
    EXPECT_NE(Received("/v1/friend/facebook")[0].target.find("fb-rosa"), std::string::npos);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeTexts(), "") << "the link's notice is the settings' alone";

    // Signed out of the linked account, the page offers to sign in again. The same account
    // fetches the friends again; an account of another player is signed out with its notice; an
    // account linked to nobody has the sign-in's notice.
    SetTexts({{"txt_facebook_relogin_msg_not_match", "Another player's account"},
              {"txt_login_facebook_error", "Could not sign in"}});
    // The id that the local sign-in gives to the profile "rosa". Written into Rosa's record, it
    // makes that account one that belongs to a player other than Mina.
    const std::string rosas =
        engine::LocalSignIn::AccountFor(engine::SignInProvider::Facebook, "rosa").userId;
    game.SetUserRecordValue(kRosa, "facebook_id", json::value(rosas));
    // One round of signing in again: the profile to use, the total of friend fetches expected
    // afterwards, and the notice's text, or null when none should show.
    struct Case {
        const char* profile;
        size_t fetches;
        const char* notice;
    };
    // The first sign-in already fetched once, so "player" raises the total to 2 and the other two
    // must leave it there. The order matters, because the totals build on one another.
    for (const Case& c : {Case{"player", 2, nullptr}, Case{"rosa", 2, "Another player's account"},
                          Case{"nobody", 2, "Could not sign in"}}) {
        engine::Platform::Locals().signIn.SetProfile(c.profile);
        // Each round starts signed out and with the fetched flag cleared. Going to the game
        // friends' tab and back then makes the page look at the account again.
        engine::Platform::SignIn().SignOut(engine::SignInProvider::Facebook);
        PlatformManager::Instance().gainedFbFriend = false;
        ASSERT_TRUE(Tap("Page/UIFriend/btnGameFriend"));
        ASSERT_TRUE(Tap("Page/UIFriend/btnFacebookFriend"));
        ASSERT_TRUE(RunUntil(selecting)) << c.profile;
        ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
        // For "rosa" and "nobody" the total is 2 before the tap, so the count alone would end the
        // wait at once; the notice has to appear as well.
        ASSERT_TRUE(RunUntil([&] {
            return fetches() == c.fetches && (c.notice == nullptr || !NoticeTexts().empty());
        })) << c.profile;
        ASSERT_TRUE(Settle());
        // Only the account that belongs to another player is signed out again. The one linked to
        // nobody stays signed in although its notice reports an error.
        EXPECT_EQ(engine::Platform::SignIn().CurrentAccount(engine::SignInProvider::Facebook)
                      .has_value(),
                  std::string(c.profile) != "rosa")
            << c.profile;
        if (c.notice == nullptr) {
            EXPECT_EQ(NoticeTexts(), "") << c.profile;
            continue;
        }
        EXPECT_NE(NoticeTexts().find(c.notice), std::string::npos) << c.profile;
        // Closes the notice so that the next round starts without one and does not take the old
        // text for its own.
        ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    }
}

}  // namespace

namespace {

// A social-network friend's row asks the network's graph for the friend's picture, unless the
// sign-in runs limited or the id could name another path; a picture that comes after its row was
// given to another friend stays off that row.
TEST_F(FriendsPage, ANetworkFriendShowsItsPictureFromTheGraphUnlessTheSignInIsLimited) {
    engine::Image picture(4, 4);
    picture.Fill({200, 40, 90, 255});
    const std::string png = picture.EncodePng();
    // The picture is captured by value, so the handler has its own copy for whenever the request
    // comes.
    server.Route("GET", "/graph/4455/picture", [png](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.body = png;
        answer.content_type = "image/png";
        return answer;
    });
    // Points the graph's address at the test server, so picture requests are answered by the route
    // above and appear in its list of requests.
    engine::BuildConfig::Set(FriendUserSlot::kGraphUrlKey, server.BaseUrl() + "/graph");
    UIFriend* page = Open();
    ASSERT_NE(page, nullptr);
    // The row is made directly under the page, outside any grid, so the test alone decides which
    // friend it shows and when.
    engine::GameObject* row =
        engine::Templates::Instantiate(SocialTemplates::kFriendUserSlot, page->Owner());
    auto* slot = row->GetComponent<FriendUserSlot>();
    ASSERT_NE(slot, nullptr);
    // Counts every picture request since the server started, whatever the id in its path, so the
    // expected totals run 0, 0, 1.
    auto asked = [this] {
        size_t count = 0;
        for (const auto& request : server.Received()) {
            count += request.path.find("/picture") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // Builds a new record with its own id on each call, so the row is given to a different friend
    // each time, as when a grid reuses a cell.
    auto show = [slot](std::int64_t id, const std::string& networkId) {
        auto record = std::make_shared<FriendItemCellData>();
        record->id = id;
        record->isFacebookFriend = true;
        record->facebookID = networkId;
        slot->UpdateData(record);
    };
    auto* frame = slot->userProfileCmp->texFrame.Get();

    engine::Settings::SetInt(PlatformManager::FB_LOGIN_LIMITED_KEY, 1);
    show(1, "4455");
    engine.RunFrames(5);
    EXPECT_EQ(asked(), 0u) << "a limited sign-in asks nothing";

    // The limit is lifted before the odd id is tried, so that only the id can be the reason
    // nothing is asked.
    engine::Settings::SetInt(PlatformManager::FB_LOGIN_LIMITED_KEY, 0);
    // Put into the path as it stands, this id would lead from /graph/44/../55/picture to the
    // picture of 55.
    show(2, "44/../55");
    engine.RunFrames(5);
    EXPECT_EQ(asked(), 0u) << "an id that is not all digits stays out of the path";

    show(3, "4455");
    ASSERT_TRUE(RunUntil([&] { return frame->Image() != nullptr; }));
    EXPECT_EQ(asked(), 1u);
    EXPECT_EQ(server.Received().back().target, "/graph/4455/picture?type=large");

    // Given to another friend before its picture comes, the row keeps nothing of the first.
    frame->SetImage(nullptr);
    // No frame is run between the two calls, so the first picture cannot arrive before the row
    // changes hands. No route is set for 6677, so an image on the frame could only be the one
    // meant for 4455.
    show(4, "4455");
    show(5, "6677");
    engine.RunFrames(10);
    EXPECT_EQ(frame->Image(), nullptr);
}

}  // namespace
