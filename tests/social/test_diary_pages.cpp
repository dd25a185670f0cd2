// The diary's pages past the hub over loopback: a question-and-answer page made step by step,
// its wear step dressed in the dress room, then edited and deleted from the page viewer; a
// sample player's page liked once and its author followed from the viewer; the follow manager's
// live filter, its unfollows and its nickname search.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "dressroom/UIDressRoom.h"
#include "engine/input.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryPageSlot.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryDetail.h"
#include "social/diary/UIDiaryMain.h"
#include "social/diary/UIDiaryPageEdit.h"
#include "social/diary/UIDiaryPopups.h"
#include "social/diary/UIDiaryQnA.h"
#include "support/analytics_events.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;

constexpr const char* kRosa = "2024030100005";
// Ids are text because SignIn takes them so; the follow requests need numbers and convert them
// with std::stoll, as thirteen digits do not fit a 32-bit int.
constexpr const char* kJuno = "2024030100006";

// Each test starts with the same two layouts and no stored page-creation time. The base fixture is
// set up first and torn down last, and the two layout tables are emptied in between so that they
// do not leak into a later test.
class DiaryPages : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Toasts and answers are compared as the player sees them, so their texts are given here.
        // The essay toast fills {0} with the limit: "At most {0}" is shown as "At most 30".
        SetTexts({{"toast_club_board_maximum", "At most {0}"},
                  {"txt_answer_select", "Choose an answer"},
                  {"txt_diary_layout_select_popup", "Choose one first"},
                  {"txt_diary_answer_typing", "Type your answer"},
                  {"txt_edit_enter_error", "No line breaks"},
                  {"Layout_Color_Blue", "Blue"},
                  {"txt_friend_nick_searchpopup", "Type a nickname"}});
        // A creation time stored by an earlier test could leave the cool-down running here, so the
        // key is reset.
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey, "");
        PlatformManager::Instance().firebaseApp = "default";
        // An event recorded earlier could otherwise satisfy a later check that only looks for its
        // name.
        engine::Platform::Locals().analytics.ClearRecords();
        // The sample layouts: an essay and a look; a colour, a look and an essay.
        TableManager& tables = TableManager::Instance();
        tables.diaryPageLayoutDic.clear();
        tables.diaryPageDataDic.clear();
        tables.diaryPageLayoutDic[1] = {.layout_id = 1, .page_step_count = 2, .layout_txt = "diary_layout_1",
                                        .layout_image = "diary_layout_01"};
        tables.diaryPageLayoutDic[1].pageDataIDList = {1, 2};
        tables.diaryPageLayoutDic[2] = {.layout_id = 2, .page_step_count = 3, .layout_txt = "diary_layout_2",
                                        .layout_image = "diary_layout_02"};
        // The order of this list is the order of the steps, and its length matches
        // page_step_count: data 3 is the colour, 4 the look, 1 the essay. Data 1 is shared with
        // layout 1.
        tables.diaryPageLayoutDic[2].pageDataIDList = {3, 4, 1};
        // page_type 1 is a question and 2 a look to dress. For a question, type_value 1 takes
        // typed text and 2 a choice from answerList.
        tables.diaryPageDataDic[1] = {.id = 1, .page_type = 1, .type_value = 1, .question_key = "diary_question_1"};
        tables.diaryPageDataDic[2] = {.id = 2, .page_type = 2, .type_value = 1, .question_key = "diary_style_1"};
        tables.diaryPageDataDic[3] = {.id = 3, .page_type = 1, .type_value = 2, .question_key = "diary_question_2",
                                      .answer_count = 3};
        // These entries are text keys. The chosen key itself is stored and sent, while its text is
        // only shown: Layout_Color_Blue appears as "Blue".
        tables.diaryPageDataDic[3].answerList = {"Layout_Color_Pink", "Layout_Color_Blue", "Layout_Color_Gold"};
        tables.diaryPageDataDic[4] = {.id = 4, .page_type = 2, .type_value = 1, .question_key = "diary_wear_2"};
    }
    void TearDown() override {
        TableManager::Instance().diaryPageLayoutDic.clear();
        TableManager::Instance().diaryPageDataDic.clear();
        LobbyTest::TearDown();
    }

    // Enters the diary through ContentsMoveManager, then lets requests settle and three frames run
    // before the page is looked up. Callers assert that the result is not null before using it.
    UIDiaryMain* OpenHub() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Diary);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
    }
    template <class T>
    static T* Current() {
        return UIManager::Instance().GetCurrentPageInstance<T>();
    }
    // The label is found by its full path in the scene, so a renamed object there gives an empty
    // string, as does an object without a Label. A toast check then fails on the text and nothing
    // crashes.
    static std::string ToastText() {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // The first live grid cell of type T that `pick` accepts.
    template <class T, class Pick>
    static T* Cell(UIReuseGrid* grid, Pick pick) {
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<T*>(cell.Get());
            // The cast skips cells of another type and the active check skips cells that are not
            // shown. Both come before pick, so pick never gets a null slot, though it must still
            // check the slot's own data.
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && pick(*slot)) return slot;
        }
        return nullptr;
    }
    // A null holder gives false, so a row lookup that found nothing fails the ASSERT_TRUE around
    // the tap instead of crashing.
    bool TapIn(engine::Component* holder, const std::string& path) {
        return holder != nullptr && TapOn(holder->Owner()->FindChild(path));
    }
    // Focuses the field where it is drawn and types into it, as a player's keyboard does.
    void Type(engine::InputField* field, const std::string& text) {
        TapOn(field->Owner());
        // TypeText names no field, so the tap that gives focus must come first. The text is added
        // to what the field already holds: thirty characters and then a second call with "!" make
        // the 31st.
        engine::Input::TypeText(text);
        engine.RunFrames(2);
    }
    json::object LastBody(const char* method, const char* path) {
        const auto received = support::StandIn::Received(path);
        // Walks backwards to take the last match, since a test may send the same request twice.
        // With no match the object is empty, and the callers' at() throws, which fails the test.
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->method == method) return json::parse(it->body).as_object();
        }
        return {};
    }
    // Confirms the common select popup on show.
    void ConfirmSelect() {
        auto* select = dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
        // An ASSERT returns from this helper only, so the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(select, nullptr);
        // The confirm button may sit under a grid or directly in the popup, so the second path is
        // tried when the first gives no tap.
        ASSERT_TRUE(TapIn(select, "UIPopupNormal/grid/btnConfirm") || TapIn(select, "UIPopupNormal/btnConfirm"));
        Settle();
        engine.RunFrames(3);
    }
    // Mina's own question page on the stand-in: a colour, a look and an essay.
    int MinaPublishes(const std::string& essay) {
        DiaryPageDetailData page;
        page.type = 0;
        page.frameID = 2;
        // Three steps but two answers: the look has no entry here and goes into wearDicList. The
        // essay is therefore the last answer, which the edit test reads with back().
        page.answerList = {"Layout_Color_Pink", essay};
        page.wearDicList = {{{eWearType::top, 501}, {eWearType::bottom, 702}}};
        // The create call is not handed the page, so it has to be placed in DataManager as the
        // current one first.
        DataManager::Instance().currentDiaryPageDetailData = page;
        nettest::Results made;
        network().RequestDiaryPageCreate(made.Catch(), 0);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and cannot be used
        // in a function that returns int.
        EXPECT_TRUE(Settle());
        const json::value reply = json::parse(made.TextAt(0));
        return static_cast<int>(reply.at("msg").at("created_page_id").as_int64());
    }
};

// Follows layout 2 through the colour rows, the dress room and the essay. Confirm and Next are
// first tapped with nothing chosen or typed, to see the toast that asks for it; the same screen
// then takes the answer.
TEST_F(DiaryPages, AQuestionPageIsMadeStepByStepThroughTheDressRoom) {
    UIDiaryMain* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnCreate"));
    auto* chooser = Popup<UIPopupDiaryLayoutSelect>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(TapIn(chooser, "UIPopupNormal/btnConfirm"));
    EXPECT_EQ(ToastText(), "Choose one first");
    // Looks the row up afresh on each call, so a check after a tap sees the cell the grid shows
    // now. slotData can be null and is tested before it is read.
    auto layoutRow = [&](int id) {
        return Cell<DiaryLayoutSelectSlot>(chooser->reuseGrid.Get(), [id](auto& row) { return row.slotData && row.slotData->layoutID == id; });
    };
    ASSERT_TRUE(TapIn(layoutRow(1), "body/btnSlot"));
    ASSERT_TRUE(TapIn(layoutRow(2), "body/btnSlot"));
    EXPECT_FALSE(layoutRow(1)->enableObj->ActiveSelf()) << "one layout chosen at a time";
    EXPECT_TRUE(layoutRow(2)->enableObj->ActiveSelf());
    ASSERT_TRUE(TapIn(chooser, "UIPopupNormal/btnConfirm"));

    // Step 1: a colour, chosen from its rows.
    UIDiaryQnA* qna = Current<UIDiaryQnA>();
    ASSERT_NE(qna, nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(qna->progressCountLabel->Text(), "1/3");
    ASSERT_TRUE(Tap("Page/UIDiaryQnA/btnNext"));
    EXPECT_EQ(ToastText(), "Choose an answer");
    auto answerRow = [&](int idx) {
        return Cell<DiaryAnswerSlot>(qna->reuseGrid.Get(), [idx](auto& row) { return row.answerData && row.answerData->idx == idx; });
    };
    ASSERT_TRUE(TapIn(answerRow(0), "body/btnSlot"));
    // The second tap replaces the first choice. idx counts from 0, so this is Layout_Color_Blue,
    // the second entry of answerList.
    ASSERT_TRUE(TapIn(answerRow(1), "body/btnSlot"));
    EXPECT_FALSE(answerRow(0)->checkIcon->ActiveSelf());
    EXPECT_TRUE(answerRow(1)->checkIcon->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIDiaryQnA/btnNext"));
    engine.RunFrames(3);

    // Step 2: the look, dressed in the dress room, which gives the page back at step 3.
    UIDressRoom* room = Current<UIDressRoom>();
    ASSERT_NE(room, nullptr) << "the wear step hands over to the dress room";
    DataManager& data = DataManager::Instance();
    // The outfit is written straight into the worn set instead of being picked in the room. The
    // diary button then takes what is worn into the page as its first wearDicList entry.
    data.wearCurrentDic[eWearType::top] = 501;
    data.wearCurrentDic[eWearType::bottom] = 702;
    ASSERT_TRUE(TapOn(room->diaryBtnObj.Get()));
    engine.RunFrames(3);
    // The dress room took the question page's place, so the old pointer is not used again. A
    // progressCount of 3 shows that the look step counts as done.
    qna = Current<UIDiaryQnA>();
    ASSERT_NE(qna, nullptr);
    EXPECT_EQ(qna->progressCount, 3);
    ASSERT_EQ(data.currentDiaryPageDetailData.wearDicList.size(), 1u);
    EXPECT_EQ(data.currentDiaryPageDetailData.wearDicList[0].at(eWearType::top), 501);

    // Step 3: the essay, at most 30 characters counted as a reader counts them.
    ASSERT_TRUE(Tap("Page/UIDiaryQnA/btnNext"));
    EXPECT_EQ(ToastText(), "Type your answer");
    const std::string thirty = "Tea with Juno, then a long run";
    // Guards the sample itself: unless it is exactly thirty code points long, the "!" typed next
    // would not be the 31st.
    ASSERT_EQ(DiaryRules::CodePoints(thirty), 30u);
    Type(qna->answerInput.Get(), thirty);
    Type(qna->answerInput.Get(), "!");
    EXPECT_EQ(ToastText(), "At most 30");
    EXPECT_EQ(qna->answerInput->Text(), thirty) << "the 31st character is refused";
    ASSERT_TRUE(Tap("Page/UIDiaryQnA/btnNext"));
    engine.RunFrames(3);

    UIDiaryPageEdit* edit = Current<UIDiaryPageEdit>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->detailSlot);
    // Holds one entry for each step, the look included, while the answers skip the look. The essay
    // is entry 2 here but the second of two answers in the request.
    const auto& steps = edit->detailSlot->qnaCtrl;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]->answerLabel->Text(), "A.Blue");
    EXPECT_EQ(steps[2]->answerLabel->Text(), "A." + thirty);
    EXPECT_TRUE(steps[2]->editBtnObj->ActiveSelf()) << "each step can be redone";
    // The colour answer tints its band.
    auto* tint = dynamic_cast<LayoutColorOption*>(steps[0]->slotOption.Get());
    // The cast doubles as a check: it gives null if the step was not built with a colour option.
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->syringeTexture->GetColor(), DiaryRules::LayoutColor("Layout_Color_Blue"));

    ASSERT_TRUE(Tap("Page/UIDiaryPageEdit/btnConfirm"));
    Settle();
    engine.RunFrames(3);
    const json::object sent = LastBody("POST", "/v1/diary");
    // The key Layout_Color_Blue is sent and not the shown "Blue". The look travels apart from the
    // answers, in set_style_list.
    EXPECT_EQ(json::serialize(sent.at("answer_list")), R"(["Layout_Color_Blue","Tea with Juno, then a long run"])");
    EXPECT_EQ(sent.at("set_style_list").as_array().size(), 1u);
    hub = Current<UIDiaryMain>();
    ASSERT_NE(hub, nullptr) << "back to the hub";
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::MyLogTab);
    EXPECT_EQ(data.serverUserDiaryData.createCount, 1);
    EXPECT_FALSE(engine::Settings::GetString(DiaryRules::kPageCreateTimeKey, "").empty()) << "the cool-down starts";
    // The cool-down lasts 600 seconds, so more than 590 means it has only just started. An exact
    // 600 would fail whenever a second passes before this line.
    EXPECT_GT(hub->CoolDownRemain(), 590);
}

// The page is published by request, so the test can begin at the hub. The server refuses the first
// edit, which shows that the stored page changes only once an edit is accepted.
TEST_F(DiaryPages, AnOwnPageIsEditedAfterAFailedTryAndThenDeleted) {
    MinaPublishes("First words");
    UIDiaryMain* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnMyLogTab"));
    Settle();
    // Any cell will do, because Mina has one page; the viewer confirms it with "1/1".
    auto* thumbnail = Cell<DiaryThumbnailControllSlot>(hub->reuseGrid.Get(), [](auto&) { return true; });
    ASSERT_NE(thumbnail, nullptr);
    // Kept as a plain number, since the thumbnail is looked up anew before the delete. The DELETE
    // body carries the id as text, hence the std::to_string further down.
    const int pageID = thumbnail->slotData.pageID;
    ASSERT_TRUE(TapIn(thumbnail, "body/btnSlot"));
    Settle();
    UIDiaryDetail* detail = Current<UIDiaryDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isMyPage);
    EXPECT_TRUE(detail->editBtnObj->ActiveSelf());
    EXPECT_FALSE(detail->followBtnObj->ActiveSelf());
    EXPECT_EQ(detail->pageIndexLabel->Text(), "1/1");

    ASSERT_TRUE(TapOn(detail->editBtnObj.Get()));
    UIDiaryPageEdit* edit = Current<UIDiaryPageEdit>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEdit);
    // Entry 2 is the essay, the last of the layout's three steps.
    ASSERT_TRUE(TapOn(edit->detailSlot->qnaCtrl[2]->editBtnObj.Get()));
    UIDiaryQnA* qna = Current<UIDiaryQnA>();
    ASSERT_NE(qna, nullptr);
    engine.RunFrames(2);
    // A step that is redone shows btnEdit in place of btnNext, since it leads back to the
    // confirmation and not on to another step.
    EXPECT_TRUE(qna->editButton->ActiveSelf());
    EXPECT_FALSE(qna->nextButton->ActiveSelf());
    Type(qna->answerInput.Get(), "Second words");
    ASSERT_TRUE(Tap("Page/UIDiaryQnA/btnEdit"));
    engine.RunFrames(3);
    edit = Current<UIDiaryPageEdit>();
    ASSERT_NE(edit, nullptr) << "the redone step closes back to the confirmation";
    EXPECT_EQ(edit->detailSlot->qnaCtrl[2]->answerLabel->Text(), "A.Second words");
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.serverUserDiaryData.diaryDetailDataList.front().answerList.back(), "First words")
        << "the shown page is untouched while the copy is edited";

    // The refusal holds for one PUT: the first confirm fails with this code and the second goes
    // through.
    game.FailNext("PUT", "/v1/diary", 45009);
    ASSERT_TRUE(Tap("Page/UIDiaryPageEdit/btnConfirm"));
    Settle();
    // The refusal raises a notice, which is confirmed before the second try.
    ConfirmNotice();
    engine.RunFrames(3);
    ASSERT_NE(Current<UIDiaryPageEdit>(), nullptr) << "a refused edit stays to be confirmed again";
    EXPECT_EQ(data.serverUserDiaryData.diaryDetailDataList.front().answerList.back(), "First words");
    ASSERT_TRUE(Tap("Page/UIDiaryPageEdit/btnConfirm"));
    Settle();
    engine.RunFrames(3);
    EXPECT_EQ(LastBody("PUT", "/v1/diary").at("answer_list").as_array().back().as_string(), "Second words");
    EXPECT_EQ(data.serverUserDiaryData.diaryDetailDataList.front().answerList.back(), "Second words");
    hub = Current<UIDiaryMain>();
    ASSERT_NE(hub, nullptr);

    thumbnail = Cell<DiaryThumbnailControllSlot>(hub->reuseGrid.Get(), [](auto&) { return true; });
    ASSERT_TRUE(TapIn(thumbnail, "body/btnSlot"));
    Settle();
    detail = Current<UIDiaryDetail>();
    ASSERT_NE(detail, nullptr);
    // Taken as a number before the delete, because data is a reference and its own count will have
    // dropped by the time the two are compared.
    const int made = data.serverUserDiaryData.createCount;
    ASSERT_TRUE(TapOn(detail->deleteBtnObj.Get()));
    ASSERT_NO_FATAL_FAILURE(ConfirmSelect());
    EXPECT_EQ(LastBody("DELETE", "/v1/diary").at("page_id").as_string(), std::to_string(pageID));
    EXPECT_EQ(data.serverUserDiaryData.createCount, made - 1);
    EXPECT_TRUE(data.serverUserDiaryData.diaryDetailDataList.empty());
    EXPECT_NE(Current<UIDiaryMain>(), nullptr);
}

// The page comes from sample data whose counts are not fixed here, so they are read before the tap
// and compared as differences, such as likes + 1.
TEST_F(DiaryPages, ASamplePlayersPageIsLikedOnceAndItsAuthorFollowed) {
    UIDiaryMain* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnPopularityTab"));
    Settle();
    // Juno's party page, the most liked.
    auto* thumbnail = Cell<DiaryThumbnailControllSlot>(hub->reuseGrid.Get(), [](auto& slot) {
        return slot.slotData.pageID == 9002;
    });
    ASSERT_TRUE(TapIn(thumbnail, "body/btnSlot"));
    Settle();
    UIDiaryDetail* detail = Current<UIDiaryDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->isMyPage);
    EXPECT_EQ(detail->pageIndexLabel->Text(), "1/" + std::to_string(detail->dataList.size()));
    EXPECT_EQ(detail->levelLabel->Text(), "LV." + std::to_string(detail->diaryPageDetail.level));
    ASSERT_TRUE(TapOn(detail->prevBtnObj.Get()));
    EXPECT_EQ(detail->GetPageId(), 9002) << "nothing before the first page";

    const int likes = detail->diaryPageDetail.pageLikeCount;
    const int given = DataManager::Instance().serverUserDiaryData.pageFavoriteCount;
    ASSERT_TRUE(TapOn(detail->likeBtnCollider.Get()));
    Settle();
    EXPECT_EQ(support::StandIn::Received("/v1/diary/trend").size(), 1u);
    EXPECT_TRUE(detail->likedObj->ActiveSelf());
    // The tap target is switched off together with the like, which leaves nothing to tap a second
    // time.
    EXPECT_FALSE(detail->likeBtnCollider->ActiveSelf()) << "a page is liked once";
    EXPECT_EQ(detail->diaryPageDetail.pageLikeCount, likes + 1);
    EXPECT_EQ(DataManager::Instance().serverUserDiaryData.pageFavoriteCount, given + 1);
    const auto names = support::AnalyticsNames();
    // Other events may be recorded too, so the name is searched for and not expected at a fixed
    // place.
    EXPECT_NE(std::find(names.begin(), names.end(), "GetBonus"), names.end()) << "the like, through the analytics stand-in";

    ASSERT_TRUE(TapOn(detail->followBtnObj.Get()));
    Settle();
    const auto& following = DataManager::Instance().diaryMyFollowingUserList;
    ASSERT_EQ(following.size(), 1u);
    EXPECT_EQ(std::to_string(following[0].user_id), kJuno);
    EXPECT_TRUE(detail->unFollowBtnObj->ActiveSelf());
    // An f_mode of 0 asks to follow; it is the same 0 that the follow manager's test passes to
    // RequestDiaryFollowSet.
    EXPECT_EQ(LastBody("POST", "/v1/diary/follow").at("f_mode").as_int64(), 0);

    // The next page is another's: the viewer asks whether its author is followed first.
    const size_t checks = support::StandIn::Received("/v1/diary/follow/check").size();
    ASSERT_TRUE(TapOn(detail->nextBtnObj.Get()));
    Settle();
    EXPECT_EQ(detail->pageIndexLabel->Text(), "2/" + std::to_string(detail->dataList.size()));
    EXPECT_EQ(support::StandIn::Received("/v1/diary/follow/check").size(), checks + 1);
}

TEST_F(DiaryPages, TheFollowManagerFiltersAsTypedAndCountsWhatItHoldsOnClose) {
    DataManager& data = DataManager::Instance();
    // Both players are followed by request before the hub opens, so the manager's list starts with
    // two. Each request settles before its Results goes out of scope.
    for (const char* id : {kRosa, kJuno}) {
        nettest::Results done;
        network().RequestDiaryFollowSet(0, std::stoll(id), done.Catch());
        ASSERT_TRUE(Settle());
    }
    UIDiaryMain* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnMyLogTab"));
    Settle();
    ASSERT_EQ(hub->followCountColliders.size(), 2u);
    ASSERT_TRUE(TapOn(hub->followCountColliders[1].Get())) << "the following count";
    Settle();
    auto* manager = Popup<UIPopupDiaryFollowManage>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->userList.size(), 2u);
    // The list narrows while the text is typed, with no button: "un" is in "Juno" but not in
    // "Rosa", and "UN" is in neither.
    Type(manager->input.Get(), "un");
    ASSERT_EQ(manager->userList.size(), 1u) << "a part of the name, as typed";
    EXPECT_EQ(manager->userList[0].nickname, "Juno");
    // Typing adds to the field, so it is emptied first; otherwise it would hold "unUN" and the
    // check on case would prove nothing.
    manager->input->SetText("");
    Type(manager->input.Get(), "UN");
    EXPECT_TRUE(manager->userList.empty()) << "case counts";
    ASSERT_TRUE(TapIn(manager, "UIPopupNormal/input/btnCancel"));
    ASSERT_EQ(manager->userList.size(), 2u);

    for (int k = 0; k < 2; ++k) {
        // The row is looked up again on each pass because the unfollow changes the list. Asking
        // for isFollowingUser skips a row that was already unfollowed, should it still be shown.
        auto* row = Cell<DiaryUserSlot>(manager->reuseGrid.Get(), [](auto& slot) { return slot.isFollowingUser; });
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(TapOn(row->UnFollowBtnObj.Get()));
        Settle();
    }
    EXPECT_TRUE(data.diaryMyFollowingUserList.empty());
    // Closing is the step that brings the stored count and the hub's label into line with the
    // list, so both are checked only after it.
    manager->OnClose();
    engine.RunFrames(2);
    EXPECT_EQ(data.serverUserDiaryData.userFollowingCount, 0);
    EXPECT_EQ(hub->followingCountLabel->Text(), "0");

    // The search state: a blank text asks nothing, the player's own row is left out.
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnSearch"));
    manager = Popup<UIPopupDiaryFollowManage>();
    ASSERT_NE(manager, nullptr);
    // Compared again after the blank search: an unchanged number shows that the toast came up
    // without a request.
    const size_t searches = support::StandIn::Received("/v1/diary/search").size();
    ASSERT_TRUE(TapIn(manager, "UIPopupNormal/btnSearch"));
    EXPECT_EQ(ToastText(), "Type a nickname");
    EXPECT_EQ(support::StandIn::Received("/v1/diary/search").size(), searches);
    Type(manager->input.Get(), "Ros");
    ASSERT_TRUE(TapIn(manager, "UIPopupNormal/btnSearch"));
    Settle();
    ASSERT_EQ(manager->userList.size(), 1u);
    EXPECT_EQ(manager->userList[0].nickname, "Rosa");
    // What the search found is also kept in DataManager, under the numeric user id.
    EXPECT_EQ(data.diarySearchUserDataDic.count(std::stoll(kRosa)), 1u);
}

TEST_F(DiaryPages, ALikesReceivedRewardIsClaimedFromItsRowOnce) {
    // The sample's likes-received row of question pages: one like pays 100 coins.
    TableManager& tables = TableManager::Instance();
    tables.diaryFavoriteRewardDic.clear();
    // condition_type 1 is a likes-received row and take_type 0 means question pages. The row names
    // its reward by id, so the coins need their own entry in rewardDataDic.
    tables.diaryFavoriteRewardDic[3] = {.condition_type = 1, .id = 3, .take_type = 0, .condition_cnt = 1, .reward_id = 9403};
    tables.rewardDataDic[9403].id = 9403;
    tables.rewardDataDic[9403].coin = 100;
    const int pageID = MinaPublishes("Liked words");
    // The like comes from a second player. Mina signs in again before the hub opens, so the reward
    // list is hers.
    SignIn(kRosa);
    nettest::Results liked;
    network().RequestDiaryPageLike(pageID, 0, liked.Catch());
    ASSERT_TRUE(Settle());
    SignIn(lobbytest::kMina);

    UIDiaryMain* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnLikedReward"));
    auto* list = Popup<UIPopupCommonRewardList>();
    ASSERT_NE(list, nullptr);
    auto* row = Cell<DiaryLikeRewardSlot>(list->grid.Get(), [](auto& slot) {
        return slot.itemCellData && slot.itemCellData->diaryRewardData.f_id == 3;
    });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->itemCountLabel->Text(), "100");
    ASSERT_TRUE(row->rewardObj->ActiveSelf()) << "earned by Rosa's like";
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    // Cleared just before the claim, so that an event found afterwards comes from the claim and
    // not from an earlier step.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_TRUE(TapOn(row->rewardObj.Get()));
    Settle();
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100);
    EXPECT_EQ(support::StandIn::Received("/v1/diary/reward").size(), 1u);
    EXPECT_FALSE(support::AnalyticsNames().empty()) << "the claim, through the analytics stand-in";
    // The list shown again: the row is done and offers no second claim.
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnLikedReward"));
    list = Popup<UIPopupCommonRewardList>();
    ASSERT_NE(list, nullptr);
    row = Cell<DiaryLikeRewardSlot>(list->grid.Get(), [](auto& slot) {
        return slot.itemCellData && slot.itemCellData->diaryRewardData.f_id == 3;
    });
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->completObj->ActiveSelf());
    EXPECT_FALSE(row->rewardObj->ActiveSelf()) << "claimed once";
}

}  // namespace
