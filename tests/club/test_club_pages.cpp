// The club pages over loopback: founding and renaming through the settings, the list's search,
// joins and requests, the members page's management, leaving and the rejoin penalty across the
// clock, the mascot's care and gifts, and the weekly ranking's reward.

#include <gtest/gtest.h>

#include <algorithm>

#include "club/UIClubMember.h"
#include "club/UIClubPet.h"
#include "club/UIClubRanking.h"
#include "club/UIClubSetting.h"
#include "club/UIClubSettingPopups.h"
#include "club/club_fixture.h"
#include "engine/input.h"
#include "net/NetworkManager.h"
#include "social/UIChat.h"
#include "ui/UserProfileCmp.h"
#include "ui/WearTemplates.h"

namespace clubtest {
namespace {

namespace json = boost::json;

// Each test acts as one player through the pages and prepares the others with direct requests.
// Found takes the player without a club through the whole founding, and the tests that need a club
// of the player's own begin with it. What a page shows is then compared with the client's data and
// with the requests the server received.
class ClubPages : public ClubTest {
protected:
    // Counts the PUT requests among those received for the club path. Founding a club leaves it at
    // 0, so a 0 after the one-letter name shows that no rename went out.
    size_t Puts() const {
        size_t count = 0;
        for (const auto& request : Received("/v1/club")) {
            count += request.method == "PUT" ? 1 : 0;
        }
        return count;
    }

    // Mina founds "Rosebud" through the settings page: name, emblem, nation and hashtags.
    void Found(const std::string& name, bool joinsAtOnce = true) {
        // Needs a player without a club, because entering then lands on the club list instead of a
        // club's home. Its ASSERTs return from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test on a failed founding.
        EnterClub();
        ASSERT_NE(Page<UIClubList>(), nullptr);
        ASSERT_TRUE(Tap("Page/UIClubList/btnMake"));
        auto* page = Page<UIClubSetting>();
        ASSERT_NE(page, nullptr);
        page->inputName->SetText(name);
        ASSERT_TRUE(Tap("Page/UIClubSetting/btnIconChange"));
        auto* emblem = Popup<UIPopupClubEmblem>();
        ASSERT_NE(emblem, nullptr);
        // The popup has a frame side and a mascot side. The mascot is chosen first; its confirm
        // leads back to the frame side, and the second confirm finishes the emblem.
        ASSERT_TRUE(Tap("Popup/UIPopupClubEmblem/UIPopupNormal/objFrame/btnGoMascot"));
        EXPECT_EQ(emblem->selectedMascotId, 1) << "the first mascot is offered";
        ASSERT_TRUE(Tap("Popup/UIPopupClubEmblem/UIPopupNormal/objMascot/btnNext"));
        EXPECT_EQ(emblem->selectedMascotId, 2);
        // There are two mascots on offer, so the steps run 1, 2, 1, and the founding goes on with
        // mascot 1.
        ASSERT_TRUE(Tap("Popup/UIPopupClubEmblem/UIPopupNormal/objMascot/btnNext"));
        EXPECT_EQ(emblem->selectedMascotId, 1) << "next from the last wraps";
        ASSERT_TRUE(Tap("Popup/UIPopupClubEmblem/UIPopupNormal/btnConfirm"));
        ASSERT_EQ(emblem->currType, UIPopupClubEmblem::eType::frame);
        // The first frame cell is handed straight to the handler; its id, 101, is what the
        // settings page must hold once the popup is confirmed.
        emblem->OnClickedFrameSlot(emblem->frameCellData.front());
        ASSERT_TRUE(Tap("Popup/UIPopupClubEmblem/UIPopupNormal/btnConfirm"));
        ASSERT_NO_FATAL_FAILURE(Confirm());  // the mascot is for good
        EXPECT_EQ(page->selectedMascot, 1);
        EXPECT_EQ(page->selectedFrame, 101);
        page->OnSelectedCountry("FR");
        ASSERT_TRUE(Tap("Page/UIClubSetting/btnHashTag"));
        auto* tags = Popup<UIPopupClubHashtag>();
        ASSERT_NE(tags, nullptr);
        // One tag is taken for each of the three questions. The question number is checked on
        // every pass, so a popup that did not move on fails at once instead of answering the same
        // question twice.
        for (int question = 1; question <= 3; ++question) {
            ASSERT_EQ(tags->questionId, question);
            tags->OnClickedHashSlot(tags->gridHash->GetCellData<ClubHashtagSlot::Cell>(0));
            ASSERT_TRUE(Tap("Popup/UIPopupClubHashtag/UIPopupNormal/btnNext"));
        }
        tags->OnClickedBrandSlot(tags->gridBrand->GetCellData<BrandSearchCellData>(0));
        ASSERT_TRUE(Tap("Popup/UIPopupClubHashtag/UIPopupNormal/btnComplete"));
        // Three tags from the questions and one brand make the four.
        EXPECT_EQ(page->selectedHash.size(), 4u);
        if (!joinsAtOnce) {
            ASSERT_TRUE(Tap("Page/UIClubSetting/btnJoinManual"));
        }
        ASSERT_TRUE(Tap("Page/UIClubSetting/btnSign"));
        ASSERT_NO_FATAL_FAILURE(Confirm());  // the sapphire spend
        // The home opens only after the server's answer, so it is waited for. Settle and the extra
        // frames then let the home's own traffic and layout finish before a test reads or taps it.
        ASSERT_TRUE(RunUntil([this] { return Page<UIClubMain>() != nullptr; }));
        Settle();
        engine.RunFrames(3);
    }
};

TEST_F(ClubPages, AClubIsFoundedForItsSapphiresAndRenamedByItsMaster) {
    ASSERT_NO_FATAL_FAILURE(Found("Rosebud"));
    // The two pools are not mixed for one price: the free 120 can't cover 300, so the whole price
    // comes from the in-app pool and the free one stays as it was. The later rename costs 100,
    // which the free pool does cover, leaving 20.
    EXPECT_EQ(Me().inapp_sapphire, 0) << "300 from the pool that covers it whole";
    EXPECT_EQ(Me().free_sapphire, 120);
    EXPECT_EQ(Data().serverClubData.detail.name, "Rosebud");
    // Checked before the member is dereferenced just below; a player without a club has none.
    ASSERT_TRUE(Data().serverUserClubMember);
    EXPECT_EQ(Data().serverUserClubMember->GetMemberType(), eClubMemberType::master);
    EXPECT_EQ(Data().serverClubData.hashTag.size(), 4u);
    auto* home = Page<UIClubMain>();
    EXPECT_EQ(home->lbClubName->Text(), "Rosebud");
    EXPECT_TRUE(home->objSettingBtn->ActiveSelf());
    EXPECT_FALSE(home->objTranslateBtn->ActiveSelf()) << "the master edits, others translate";
    PressBack();
    EXPECT_NE(Lobby(), nullptr) << "the settings and the list left the stack";

    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnSetting"));
    auto* settings = Page<UIClubSetting>();
    ASSERT_NE(settings, nullptr);
    // The same page serves founding and changing, and its type tells them apart. Opened from the
    // home's settings button it must be in change mode.
    EXPECT_EQ(settings->type, UIClubSetting::eType::change);
    ASSERT_TRUE(Tap("Page/UIClubSetting/btnEditName"));
    auto* rename = Popup<UIPopupClubNameSetting>();
    ASSERT_NE(rename, nullptr);
    rename->inputName->SetText("R");
    ASSERT_TRUE(Tap("Popup/UIPopupClubNameSetting/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(Puts(), 0u) << "a one-letter name asks nothing";
    // The short name left the popup open, so the same input is filled again. This time the name is
    // valid and the spend has to be confirmed before anything changes.
    rename->inputName->SetText("Rosegarden");
    ASSERT_TRUE(Tap("Popup/UIPopupClubNameSetting/UIPopupNormal/btnConfirm"));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    EXPECT_EQ(Data().serverClubData.detail.name, "Rosegarden");
    EXPECT_EQ(Me().free_sapphire, 20) << "the rename's 100 from the free pool";
    EXPECT_EQ(settings->inputName->Text(), "Rosegarden");
}

TEST_F(ClubPages, ASecondPlayerSearchesAsksToJoinWithdrawsAndJoinsAnOpenClub) {
    // The player is changed before the club is entered, so the pages open for someone who has no
    // club and the list appears.
    Become(kTester, "Tester");
    EnterClub();
    auto* list = Page<UIClubList>();
    ASSERT_NE(list, nullptr);
    engine.RunFrames(2);
    ClubJoinSlot* velvet = Row(list->reuseList.Get(), "Velvet Hour");
    ASSERT_NE(velvet, nullptr);
    EXPECT_TRUE(velvet->objJoinManualBtn->ActiveSelf());
    // A club that approves its members gets a request, not a new member. The player stays on the
    // list, the request is kept in serverUserClubReqJoinDic, and the same row offers to withdraw
    // it.
    ASSERT_TRUE(TapOn(velvet->objJoinManualBtn.Get()));
    Settle();
    engine.RunFrames(2);
    EXPECT_TRUE(Data().serverUserClubReqJoinDic.size() == 1u);
    EXPECT_TRUE(velvet->objJoinCancleBtn->ActiveSelf()) << "the row turns into withdraw";
    ASSERT_TRUE(TapOn(velvet->objJoinCancleBtn.Get()));
    Settle();
    engine.RunFrames(2);
    EXPECT_TRUE(Data().serverUserClubReqJoinDic.empty());
    EXPECT_TRUE(velvet->objJoinManualBtn->ActiveSelf());

    ASSERT_TRUE(TapSettled("Page/UIClubList/btnTabSearch"));
    EXPECT_EQ(list->currTap, UIClubList::eTab::search);
    // One letter is below the minimum of two, so a toast answers it. The full word then goes
    // through the same button.
    list->inputSearch->SetText("P");
    ASSERT_TRUE(Tap("Page/UIClubList/objListSearch/btnSearch"));
    EXPECT_EQ(ToastText(), "2 to 12");
    list->inputSearch->SetText("Petal");
    ASSERT_TRUE(Tap("Page/UIClubList/objListSearch/btnSearch"));
    Settle();
    engine.RunFrames(3);
    // The search tab fills a list of its own, so the row is looked for in reuseListSearch and not
    // in the list used above.
    ClubJoinSlot* petal = Row(list->reuseListSearch.Get(), "Petal Parade");
    ASSERT_NE(petal, nullptr);
    // This club takes members at once: the tap leads to its home with no request in between, and
    // the count of 2 already includes the new member.
    ASSERT_TRUE(TapOn(petal->objJoinAutoBtn.Get()));
    ASSERT_TRUE(RunUntil([this] { return Page<UIClubMain>() != nullptr; }));
    Settle();
    EXPECT_EQ(Data().serverClubData.detail.name, "Petal Parade");
    EXPECT_EQ(Data().serverClubData.detail.member_cnt, 2);
    PressBack();
    EXPECT_NE(Lobby(), nullptr) << "back from the home skips the list";
}

TEST_F(ClubPages, AMasterAcceptsRefusesNamesTwoSubMastersAndExpels) {
    // Rosa is passed over, which leaves three requests to club 2. They are sent before the test
    // becomes Juno, whose members page is then to show all three.
    for (const char* id : {kTester, kMina, kFourth, kRosa}) {
        if (std::string(id) == kRosa) {
            continue;  // Rosa runs her own club
        }
        As(id, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 2, eClubJoinType::manual); });
    }
    Become(kJuno, "Juno");
    EnterClub();
    ASSERT_NE(Page<UIClubMain>(), nullptr);
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents1"));
    auto* page = Page<UIClubMember>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->myClass, 1);
    EXPECT_TRUE(page->objRequestNewMark->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIClubMember/btnRequestList"));
    ASSERT_EQ(page->requestGrid->MaxCellData(), 3);
    // Accept the first two requests through their buttons.
    for (int accepted = 0; accepted < 2; ++accepted) {
        engine.RunFrames(2);
        auto* row = dynamic_cast<ClubMemberSlot*>(page->requestGrid->CellListData()[0].Get());
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(TapOn(row->Owner()->FindChild("body/objRequest/btnAccept")));
        Settle();
        engine.RunFrames(2);
    }
    // Juno and the two accepted players.
    EXPECT_EQ(page->memberData.club_member_data.size(), 3u);
    // Refuse the last.
    page->OnClickWaitUserSlot(0);
    ASSERT_TRUE(TapSettled("Page/UIClubMember/btnRefuse"));
    Settle();
    EXPECT_TRUE(page->memberData.waiting_list_data.empty());
    // The newest request to the path is the refusal, and m_mode 1 is what marks it as one.
    const json::object refused = nettest::BodyOf(Received("/v1/club/member").back());
    EXPECT_EQ(refused.at("m_mode"), 1);
    // The button that opened the requests also leads back to the members. The refresh then reads
    // the list anew, with the two players who were accepted.
    ASSERT_TRUE(Tap("Page/UIClubMember/btnRequestList"));
    page->OnClickRefreshButton();
    Settle();
    engine.RunFrames(2);
    ASSERT_EQ(page->memberGrid->MaxCellData(), 3);
    // Each member row's thumbnail carries the member's flag and frame, and the members' saved
    // looks come with the list for it to wear.
    int dressed = 0;
    for (const auto& shown : page->memberGrid->CellListData()) {
        auto* row = dynamic_cast<ClubMemberSlot*>(shown.Get());
        // Cells of another type, hidden cells and cells without data are passed over, because they
        // show no member.
        if (row == nullptr || !row->Owner()->ActiveInHierarchy() || !row->cell) {
            continue;
        }
        auto* thumb = row->userProfileCmp->GetComponentInChildren<UserProfileCmp>(true);
        ASSERT_NE(thumb, nullptr);
        ASSERT_TRUE(thumb->nationalFlag);
        EXPECT_TRUE(thumb->nationalFlag->Owner()->GetComponent<engine::Texture>()->HasContent());
        EXPECT_EQ(thumb->FrameId(), row->cell->using_album);
        // Counted rather than demanded of each row, since a member may have no saved look. The
        // check after the loop makes sure that at least one had.
        dressed += row->cell->profileDic && !row->cell->profileDic->empty() ? 1 : 0;
    }
    EXPECT_GT(dressed, 0) << "no member row had a look to show";

    // Both others become sub-masters; a third is refused before asking.
    for (int index : {1, 2}) {
        page->OnClickMemberSlot(index);
        ASSERT_TRUE(Tap("Page/UIClubMember/objSelectedBox/btnReplaceSubMaster"));
        ASSERT_NO_FATAL_FAILURE(Confirm());
    }
    EXPECT_EQ(page->GetSubMasterCount(), 2);
    // Noted before the third try, so that an equal count afterwards proves the limit was checked
    // on the client. The handler runs on the row still selected from the loop, as the club has no
    // further member to name.
    const size_t asked = Received("/v1/club/member").size();
    page->OnClickReplaceSubMasterButton();
    EXPECT_EQ(ToastText(), "Two sub-masters at most");
    EXPECT_EQ(Received("/v1/club/member").size(), asked);
    // Expel the row that is a sub-master at index 2.
    page->OnClickMemberSlot(2);
    // Copied before the expulsion, because the selection can change once the row is gone. The loop
    // at the end needs the id to show that this very member left.
    const std::string expelled = page->selectedUserId;
    ASSERT_TRUE(Tap("Page/UIClubMember/objSelectedBox/btnExpulsion"));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    EXPECT_EQ(page->memberData.club_member_data.size(), 2u);
    EXPECT_EQ(Data().serverClubData.detail.member_cnt, 2);
    for (const auto& member : page->memberData.club_member_data) {
        EXPECT_NE(member.user_id, expelled);
    }
}

// The player's own figure wears their profile look; the selected member's wears the selected
// row's look, or the default outfit for a member without one. The backdrop fits the screen.
TEST_F(ClubPages, TheMembersPageDressesTheOwnAndTheSelectedFigure) {
    // The wear templates and both wear tables have to be in place before the members page opens,
    // since the figures are dressed from them.
    WearTemplates::Register();
    TableManager& tables = TableManager::Instance();
    Load<TableManager::WearData>("wear_table.json", [&tables](const auto& r) { tables.wearDataDic[r.id] = r; });
    LoadClient<TableManager::WearUIData>("wear_uidata.json",
                                         [&tables](const auto& r) { tables.wearUIDataDic[r.id] = r; });
    As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
    As(kTester, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents1"));
    auto* page = Page<UIClubMember>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->myCharacter && page->selectedCharacter);
    EXPECT_FLOAT_EQ(page->texBackground->Size().x, 2048.0f) << "fitted by width at its start";
    // Gives hair, top and bottom in that order, with 0 where the figure has no item of that type
    // on. Mina's look has no bottom, so hers ends in 0.
    const auto worn = [](const UIMultiRoleCharacter* figure) {
        return std::vector<int>{figure->WornId(eWearType::hair), figure->WornId(eWearType::top),
                                figure->WornId(eWearType::bottom)};
    };
    EXPECT_EQ(worn(page->myCharacter.Get()), (std::vector<int>{503, 501, 0})) << "Mina's spring look";
    ASSERT_EQ(page->selectedUserId, kRosa) << "the master first";
    EXPECT_TRUE(page->objSelectedCharacter->ActiveInHierarchy());
    EXPECT_EQ(worn(page->selectedCharacter.Get()), (std::vector<int>{503, 501, 502}));
    // Taps the visible row of the given user and returns false when no such row is shown, so a
    // missing row fails the ASSERT around the call instead of leaving the old selection to be
    // checked.
    const auto tapRow = [&](const std::string& user) {
        for (const auto& shown : page->memberGrid->CellListData()) {
            auto* row = dynamic_cast<ClubMemberSlot*>(shown.Get());
            if (row != nullptr && row->cell && row->cell->user_id == user &&
                row->Owner()->ActiveInHierarchy()) {
                return TapOn(row->Owner()->FindChild("body/btnSlot"));
            }
        }
        return false;
    };
    // The order matters: from Rosa's full look to a member with none, then to Mina, who has no
    // bottom. An item left on from the figure before would show, such as Rosa's 502 in the last
    // place.
    ASSERT_TRUE(tapRow(kTester));
    EXPECT_EQ(page->selectedUserId, kTester);
    EXPECT_EQ(worn(page->selectedCharacter.Get()), (std::vector<int>{0, 0, 0})) << "no look: the default";
    ASSERT_TRUE(tapRow(kMina));
    EXPECT_EQ(worn(page->selectedCharacter.Get()), (std::vector<int>{503, 501, 0}));
    // (A member sees no request list; its state alone.)
    page->OnClickRequestListButton();
    EXPECT_FALSE(page->objSelectedCharacter->ActiveInHierarchy()) << "the requests hide the figure";
}

TEST_F(ClubPages, LeavingStartsThePenaltyThatTheClockEnds) {
    Become(kTester, "Tester");
    As(kTester, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
    EnterClub();
    ASSERT_NE(Page<UIClubMain>(), nullptr);
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents1"));
    auto* members = Page<UIClubMember>();
    ASSERT_NE(members, nullptr);
    // Selecting oneself offers leaving and not expulsion, which is for acting on others.
    members->OnClickMyInfo();
    EXPECT_TRUE(members->objLeaveBtn->ActiveSelf());
    EXPECT_FALSE(members->objExpulsionBtn->ActiveSelf());
    EXPECT_FALSE(members->objRequestListBtn->ActiveSelf()) << "a member sees no requests";
    ASSERT_TRUE(Tap("Page/UIClubMember/objSelectedBox/btnLeave"));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    EXPECT_NE(Lobby(), nullptr);
    // The membership must be gone from the client too, because it decides whether entering the
    // club leads to the list or to a home.
    EXPECT_FALSE(Data().serverUserClubMember);

    SetBoth("2026-05-13 13:30:00");  // 22½ hours of the 24 left
    EnterClub();
    auto* list = Page<UIClubList>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Data().serverUserClubLeaver);
    EXPECT_EQ(Data().serverUserClubLeaver->leaver_penalty_exp, "2026-05-14 12:00:00");
    engine.RunFrames(2);
    ClubJoinSlot* petal = Row(list->reuseList.Get(), "Petal Parade");
    ASSERT_NE(petal, nullptr);
    // The client refuses by itself from the penalty's end time. From 13:30 to 12:00 the next day
    // is 22.5 hours; the whole hours, 22, plus one give the 23 in the notice.
    ASSERT_TRUE(TapOn(petal->objJoinAutoBtn.Get()));
    EXPECT_EQ(NoticeText(), "Back in 23 h") << "22 whole hours left, plus one";
    ConfirmNotice();
    // The one request is the join sent at the start of the test.
    EXPECT_TRUE(Received("/v1/club/join").size() == 1u) << "the check asks nothing";

    // One second past the end of the penalty. The same row on the same open list now joins, so the
    // time is compared at each tap and not just when the page opens.
    SetBoth("2026-05-14 12:00:01");
    ASSERT_TRUE(TapOn(petal->objJoinAutoBtn.Get()));
    ASSERT_TRUE(RunUntil([this] { return Page<UIClubMain>() != nullptr; }));
}

TEST_F(ClubPages, TheMascotIsCaredForOnceAndGivenGiftsAtRisingCost) {
    ASSERT_NO_FATAL_FAILURE(Found("Rosebud"));
    // The client's pools and the server's sapphires are set to the same 100, so both sides can
    // follow the spending. The three gifts take 10 + 15 + 20 = 45 of it.
    Me().free_sapphire = 100;
    Me().inapp_sapphire = 0;
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "sapphire", 100));
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents3"));
    auto* pet = Page<UIClubPet>();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->objGiftLock->ActiveSelf());
    // Called directly while the lock is shown, to see that the handler itself holds the gift back
    // until the care is done.
    pet->OnClickedGift();
    EXPECT_EQ(Received("/v1/club/mascot").size(), 0u) << "no gift before the care";
    ASSERT_TRUE(TapSettled("Page/UIClubPet/btnCare"));
    Settle();
    engine.RunFrames(2);
    EXPECT_TRUE(pet->objCareDone->ActiveSelf());
    EXPECT_EQ(Data().serverUserClubMember->contribution_point, 5);
    for (int cost : {10, 15, 20}) {
        // The price is read before the gift it applies to. The balance is noted anew on every
        // pass, so each gift is checked for its own cost and not for the sum.
        EXPECT_EQ(pet->lbGiftCost->Text(), std::to_string(cost));
        const int before = Me().free_sapphire;
        ASSERT_TRUE(Tap("Page/UIClubPet/btnGift"));
        ASSERT_NO_FATAL_FAILURE(Confirm());
        EXPECT_EQ(Me().free_sapphire, before - cost);
    }
    EXPECT_TRUE(pet->objGiftUsedUp->ActiveSelf());
    EXPECT_EQ(pet->lbGiftCost->Text(), "");
    // One request for the care and three for the gifts. The confirmations and the locked try at
    // the start add none.
    EXPECT_EQ(Received("/v1/club/mascot").size(), 4u);
    EXPECT_EQ(Data().serverClubData.detail.mood_level, 1) << "3 mood points reach level 1";

    // The attendance marker bobs 2 units up and back, slowly at both ends.
    const engine::Vec2 rest = pet->markRest.value_or(engine::Vec2{});
    // Both limits start far outside the movement, so the first sampled frame replaces them.
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < 150; ++i) {
        engine.RunFrames(1);
        const float y = pet->objAttendanceMark->GetTransform().localPosition.y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // The mark is read once a frame and may not be caught at its exact top or bottom, hence the
    // small tolerance.
    EXPECT_NEAR(high - rest.y, 2.0f, 0.05f);
    EXPECT_NEAR(low - rest.y, 0.0f, 0.05f);

    // A tap plays "Action" once, then "Idle" loops; a tap during "Action" does not restart it.
    ASSERT_TRUE(pet->aniModel);
    ASSERT_TRUE(Tap("Page/UIClubPet/btnMascot"));
    EXPECT_EQ(pet->aniModel->CurrentState()->name, "Action");
    engine.AdvanceSeconds(0.1, 1.0 / 60.0);
    // Taken 0.1 seconds into "Action". A second tap that restarted the animation would put its
    // time back near 0, below this value, so a larger time proves it ran on.
    const float played = pet->aniModel->Time();
    ASSERT_TRUE(engine::Input::TapObject("UI Root/Page/UIClubPet/btnMascot"));
    engine.RunFrames(1);
    EXPECT_GT(pet->aniModel->Time(), played) << "not started over";
    // Another half second carries the animation past the end of "Action", after which "Idle" must
    // have taken over and still be playing.
    engine.AdvanceSeconds(0.5, 1.0 / 60.0);
    EXPECT_EQ(pet->aniModel->CurrentState()->name, "Idle");
    EXPECT_TRUE(pet->aniModel->IsPlaying());
}

// The day's care leaves its reward waiting at the attendance entry, as the server says with the
// membership: taken there, the client holds the coins the server holds.
TEST_F(ClubPages, TheCaresRewardTakenAtTheAttendanceEntryLeavesBothSidesTheSameCoins) {
    ASSERT_NO_FATAL_FAILURE(Found("Rosebud"));
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents3"));
    ASSERT_NE(Page<UIClubPet>(), nullptr);
    ASSERT_TRUE(TapSettled("Page/UIClubPet/btnCare"));
    EXPECT_EQ(Data().serverUserClubMember->daily_care_yn, "Y");
    EXPECT_EQ(Data().serverUserClubMember->reward_yn, "N") << "the care leaves the server's flag";
    // Entering again reads the membership from the server. The care's answer did not touch the
    // reward flag, so until this read the client still has "N".
    EnterClub();
    ASSERT_NE(Page<UIClubMain>(), nullptr);
    EXPECT_EQ(Data().serverUserClubMember->reward_yn, "Y") << "read with the membership";
    EXPECT_TRUE(Page<UIClubMain>()->contentsBtns[2]->objRewardBtn->ActiveSelf());
    // The server's coins are copied to the client so that both start from the same number. Each
    // side must then rise by 100 on its own account; a difference left from before would hide a
    // wrong sum.
    const std::int64_t before = game.User(kMina)->at("coin").as_int64();
    Me().coin = static_cast<decltype(Me().coin)>(before);
    // The button that opened the mascot's page earlier now sends the claim, because a reward is
    // waiting. Index 2 above and the 3 in this name are the same entry, counted from 0 and from 1.
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents3"));
    ASSERT_EQ(Received("/v1/club/reward").size(), 1u);
    EXPECT_EQ(game.User(kMina)->at("coin").as_int64(), before + 100);
    EXPECT_EQ(Me().coin, before + 100);
    EXPECT_EQ(Data().serverUserClubMember->reward_yn, "N");
}

TEST_F(ClubPages, TheWeeklyRewardNeedsAQualifyingWeekAndIsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(Found("Rosebud"));
    // The club just founded has id 3, after the clubs 1 and 2 that the other tests join. Two
    // members each care for the mascot, which gives the week its points.
    As(kTester, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 3, eClubJoinType::autoJoin); });
    As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubMascot(cb, 3, 1); });
    As(kTester, [](auto cb) { NetworkManager::Instance().RequestPostClubMascot(cb, 3, 1); });
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents4"));
    auto* ranking = Page<UIClubRanking>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_FALSE(ranking->objRewardNewMark->ActiveSelf());
    ranking->OnClickWeeklyReward();
    EXPECT_EQ(ToastText(), "Not ranked");
    EXPECT_EQ(Received("/v1/club/rank/weekly").size(), 1u);

    SetBoth("2026-05-18 09:00:00");  // the next Monday: last week had 20 points and 2 members
    PressBack();
    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents4"));
    // Fetched again, as the page was left and reopened after the clock moved on. The earlier
    // pointer belongs to the page that was closed.
    ranking = Page<UIClubRanking>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(Data().serverClubData.detail.prev_weekly_activity_point, 20);
    EXPECT_TRUE(ranking->objRewardNewMark->ActiveSelf());
    ranking->OnClickWeeklyReward();
    Settle();
    engine.RunFrames(3);
    EXPECT_EQ(ranking->pageData.rewardedYN, "Y");
    ASSERT_TRUE(Data().serverClubRankWeeklyRewardInfo);
    EXPECT_EQ(Data().serverClubRankWeeklyRewardInfo->rewarded_yn, "Y");
    // Noted after the reward has been taken, so an equal count after the next click shows that the
    // second try was answered on the client.
    const size_t claims = Received("/v1/club/rank/weekly").size();
    ranking->OnClickWeeklyReward();
    EXPECT_EQ(ToastText(), "Taken");
    EXPECT_EQ(Received("/v1/club/rank/weekly").size(), claims);
    // Tab 1 is the total ranking. Its list has to be there once the traffic has settled.
    ranking->OnClickRankTab(1);
    Settle();
    EXPECT_TRUE(ranking->pageData.totalRankDataList);
}

TEST_F(ClubPages, TheHomesChatButtonOpensTheClubsOwnRoom) {
    ASSERT_NO_FATAL_FAILURE(Found("Rosebud"));
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnChat"));
    // The room opens after its socket does, so the page is waited for and not expected right after
    // the tap.
    ASSERT_TRUE(RunUntil([this] { return Page<UIChat>() != nullptr; }));
    EXPECT_EQ(Page<UIChat>()->Type(), eChatType::club);
    EXPECT_EQ(NetworkManager::Instance().GetWebSocketState(),
              static_cast<int>(NetworkManager::eWebSocketState::Open))
        << "the room's socket first";
}

}  // namespace
}  // namespace clubtest
