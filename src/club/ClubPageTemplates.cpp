// The club pages' templates: the list with its rows, the home, the board and the members.

#include "club/ClubPageTemplates.h"

#include "club/ClubTemplateKit.h"
#include "club/UIClubBoard.h"
#include "club/UIClubList.h"
#include "club/UIClubMain.h"
#include "club/UIClubMember.h"

namespace ClubPageTemplates {
namespace {

using namespace ClubTemplateKit;

// Builds a row of the club list, used by the plain list and by the search results. Joining by
// request, joining at once and cancelling a request have their buttons on one spot, so the slot
// has to show one of them and hide the others.
GameObject* BuildJoinSlot(GameObject* parent) {
    const Vec2 size{640.0f, 170.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubJoinSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubJoinSlot>();
    kit::Sprite("bg", body, {}, {628.0f, 160.0f}, kPaper);
    slot->iconCmp = Emblem("iconCmp", body, {-250.0f, 10.0f}, 110.0f);
    // The name and the master's name stand right of the flag; the tags below, right of the emblem.
    slot->lbName = Ink("lbName", body, {-40.0f, 50.0f}, {240.0f, 34.0f}, 26);
    slot->lbMasterName = Ink("lbMasterName", body, {-40.0f, 14.0f}, {240.0f, 26.0f}, 18);
    slot->lbLevel = Ink("lbLevel", body, {110.0f, 50.0f}, {80.0f, 26.0f}, 18);
    slot->lbMemberCnt = Ink("lbMemberCnt", body, {110.0f, 14.0f}, {80.0f, 26.0f}, 18);
    slot->nationalFlag = Flag("nationalFlag", body, {-150.0f, 52.0f});
    Tags(slot->tagCmp, body, {-130.0f, -60.0f}, 105.0f, 14);
    // The manual and the automatic button run the same OnClickedJoin, which gets no argument; the
    // slot has to know from its own data which kind of joining the club uses.
    GameObject* manual = Button("objJoinManualBtn", body, {240.0f, 20.0f}, {140.0f, 60.0f}, kLilac,
                                slot, &ClubJoinSlot::OnClickedJoin, &slot->lbJoinManualBtn)->Owner();
    slot->objJoinManualBtn = manual;
    slot->lbJoinManualCondition = Ink("lbJoinManualCondition", body, {240.0f, -30.0f}, {150.0f, 24.0f}, 14);
    // The label is first made on body like its neighbours and then hung on the button, so the
    // condition shows and hides together with the button it belongs to.
    slot->lbJoinManualCondition->Owner()->SetParent(manual);
    GameObject* autoJoin = Button("objJoinAutoBtn", body, {240.0f, 20.0f}, {140.0f, 60.0f}, kMint,
                                  slot, &ClubJoinSlot::OnClickedJoin, &slot->lbJoinAutoBtn)->Owner();
    slot->objJoinAutoBtn = autoJoin;
    slot->lbJoinAutoCondition = Ink("lbJoinAutoCondition", body, {240.0f, -30.0f}, {150.0f, 24.0f}, 14);
    slot->lbJoinAutoCondition->Owner()->SetParent(autoJoin);
    // Has a handler of its own, and no condition label, unlike the two join buttons it shares its
    // place with.
    slot->objJoinCancleBtn = Button("objJoinCancleBtn", body, {240.0f, 20.0f}, {140.0f, 60.0f}, kGrey,
                                    slot, &ClubJoinSlot::OnClickedJoinCancle, &slot->lbJoinCancle)
                                 ->Owner();
    return kit::Finish(root);
}

// Builds the four tabs in one loop. The index ties together the handler, the object name, lbTab[i]
// and objTabActivated[i], so a tab that is moved or added has to change at the same index in both
// arrays here and in the page's fields.
void ListTabs(UIClubList* page, GameObject* root) {
    using Click = void (UIClubList::*)();
    const Click clicks[] = {&UIClubList::OnClickedTabRecommend, &UIClubList::OnClickedTabList,
                            &UIClubList::OnClickedTabWaiting, &UIClubList::OnClickedTabSearch};
    const char* names[] = {"btnTabRecommend", "btnTabList", "btnTabWaiting", "btnTabSearch"};
    for (int i = 0; i < 4; ++i) {
        // The tabs stand 160 apart around the centre: index 0 at -240, index 1 at -80, index 3 at
        // 240. With a width of 150 that leaves 10 between them.
        CustomButton* tab = Button(names[i], root, {-240.0f + 160.0f * static_cast<float>(i), 480.0f},
                                   {150.0f, 60.0f}, kGrey, page, clicks[i], &page->lbTab[i]);
        // The mark is as large as the tab and a child of it, so it colours the whole tab when
        // shown. The page keeps it by index to show which tab is active.
        page->objTabActivated[i] = Mark("on", tab->Owner(), {}, {150.0f, 60.0f}, kRose);
    }
}

GameObject* BuildList(GameObject* parent) {
    GameObject* root = PageRoot("UIClubList", parent);
    auto* page = root->AddComponent<UIClubList>();
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    ListTabs(page, root);
    // The plain list and the search each have a holder, so the page can change between them by
    // switching two objects. What is shared, the title, the tabs and the make button, hangs on
    // root and stays.
    page->objList = kit::Object("objList", root);
    page->reuseList = kit::ReuseGrid(page->objList.Get(), {0.0f, -30.0f}, {640.0f, 840.0f},
                                     {640.0f, 175.0f}, "UI/Components/ClubJoinSlot", "reuseList");
    page->objListSearch = kit::Object("objListSearch", root);
    GameObject* search = page->objListSearch.Get();
    page->inputSearch = Input("inputSearch", search, {-70.0f, 400.0f}, {440.0f, 60.0f});
    page->lbSearchValue = Ink("lbSearchValue", search, {-70.0f, 440.0f}, {300.0f, 24.0f}, 16);
    Button("btnSearch", search, {230.0f, 400.0f}, {130.0f, 60.0f}, kMint, page, &UIClubList::OnClickedSearch);
    // Ends at the same height as the plain list, -450 (-70 - 380), but begins at 310 instead of
    // 390. The 80 in between make room for the search field, which reaches down to 370.
    page->reuseListSearch = kit::ReuseGrid(search, {0.0f, -70.0f}, {640.0f, 760.0f}, {640.0f, 175.0f},
                                           "UI/Components/ClubJoinSlot", "reuseListSearch");
    // Stands below both lists: its top edge is at -480, their lower edge at -450.
    Button("btnMake", root, {0.0f, -520.0f}, {300.0f, 80.0f}, kGold, page, &UIClubList::OnClickedMake,
           &page->lbMake);
    return kit::Finish(root);
}

// ---- the home ----

void HomeHeader(UIClubMain* page, GameObject* root) {
    // The header's widgets are children of root, not of a box of their own, so their positions are
    // the page's and they cannot be hidden as one group.
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    page->iconCmp = Emblem("iconCmp", root, {-230.0f, 420.0f}, 150.0f);
    page->lbClubName = Ink("lbClubName", root, {40.0f, 480.0f}, {360.0f, 40.0f}, 30);
    page->lbMasterName = Ink("lbMasterName", root, {40.0f, 440.0f}, {360.0f, 28.0f}, 20);
    page->lbMemberCnt = Ink("lbMemberCnt", root, {40.0f, 405.0f}, {360.0f, 28.0f}, 20);
    page->lbLevelValue = Ink("lbLevelValue", root, {-40.0f, 365.0f}, {120.0f, 28.0f}, 22);
    page->sliderExp = Bar("sliderExp", root, {120.0f, 365.0f}, 200.0f);
    // Stands 25 below the centre of the experience bar and is separate from it: a new value has to
    // be set on the bar and on this text.
    page->lbLevelExp = Ink("lbLevelExp", root, {120.0f, 340.0f}, {200.0f, 24.0f}, 16);
    Tags(page->tagCmp, root, {-240.0f, 300.0f}, 160.0f);
    page->lbPublicPoint = Ink("lbPublicPoint", root, {-180.0f, 250.0f}, {200.0f, 26.0f}, 18);
    page->lbPublicPointValue = Ink("lbPublicPointValue", root, {-40.0f, 250.0f}, {120.0f, 26.0f}, 18);
    page->lbPrivatePoint = Ink("lbPrivatePoint", root, {100.0f, 250.0f}, {200.0f, 26.0f}, 18);
    page->lbPrivatePointValue = Ink("lbPrivatePointValue", root, {240.0f, 250.0f}, {120.0f, 26.0f}, 18);
    // Says gives the button its text by key and hands the button back, so Owner() can follow. The
    // page keeps the object, not the button, which lets it show or hide the settings entry.
    page->objSettingBtn =
        Says(Button("btnSetting", root, {290.0f, 480.0f}, {90.0f, 60.0f}, kGrey, page,
                    &UIClubMain::OnClickedSetting),
             "content_name_setting")
            ->Owner();
}

// Reading and editing the notice happen in the same box: the text and the input field cover the
// same area, and three buttons share the upper right corner. The page has to pick the parts that
// fit the player and the state of the editing.
void HomeNotice(UIClubMain* page, GameObject* root) {
    GameObject* box = kit::Sprite("objNotice", root, {0.0f, 150.0f}, {640.0f, 150.0f}, kPaper)->Owner();
    page->lbNotice = Ink("lbNotice", box, {-250.0f, 50.0f}, {120.0f, 28.0f}, 20);
    page->lbNoticeMsg = Ink("lbNoticeMsg", box, {0.0f, -10.0f}, {580.0f, 80.0f}, 20);
    // Same place and size as lbNoticeMsg, so the text does not jump when the field takes over.
    // Move or resize the two together.
    page->inputNotice = Input("inputNotice", box, {0.0f, -10.0f}, {580.0f, 80.0f});
    // Alpha 0 makes the field's own plate invisible, so the paper of the notice box stays visible
    // behind the text being edited.
    page->inputNotice->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    page->objNoticeEditBtn = Says(Button("btnNoticeEdit", box, {270.0f, 50.0f}, {80.0f, 44.0f}, kLilac,
                                         page, &UIClubMain::OnClickedNoticeEdit),
                                  "common_change")
                                 ->Owner();
    // Runs the same handler as the edit button. The call does not say which of the two was tapped,
    // so the handler has to go by the page's state to tell the start of editing from its end.
    page->objNoticeEditDoneBtn = Button("btnNoticeEditDone", box, {270.0f, 50.0f}, {80.0f, 44.0f}, kMint,
                                        page, &UIClubMain::OnClickedNoticeEdit)->Owner();
    page->objTranslateBtn = Button("btnTranslate", box, {270.0f, 50.0f}, {80.0f, 44.0f}, kLilac, page,
                                   &UIClubMain::OnClickedTranslate)->Owner();
}

// Builds the nine content buttons as a grid of three by three, each with a component that carries
// its content type and takes its taps, and then the chat button below them.
void HomeContents(UIClubMain* page, GameObject* root) {
    for (int i = 0; i < 9; ++i) {
        // i % 3 gives the column and i / 3 the row. For i = 5 that is column 2 and row 1, so x is
        // -220 + 440 = 220 and y is -120 - 130 = -250.
        const Vec2 at{-220.0f + 220.0f * static_cast<float>(i % 3),
                      -120.0f - 130.0f * static_cast<float>(i / 3)};
        CustomButton* made = kit::Button("btnContents" + std::to_string(i + 1), root, at, {200.0f, 110.0f});
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(kLilac);
        auto* button = made->Owner()->AddComponent<ClubContentsBtnCmp>();
        // The loop counts from 0, the types from 1: button i carries the value i + 1 and sits in
        // contentsBtns[i]. The order of eClubContents therefore decides where a content stands,
        // and inserting a value shifts those after it.
        button->type = static_cast<eClubContents>(i + 1);
        button->lbName = Ink("lbName", made->Owner(), {}, {190.0f, 40.0f}, 20);
        button->objInactive = Mark("objInactive", made->Owner(), {}, {200.0f, 110.0f}, kGrey);
        // The cover is as large as the button, so it starts hidden; otherwise it would grey out
        // the button until its state is first set. The new mark below starts hidden too.
        button->objInactive->SetActive(false);
        button->uiNewNotice = Mark("uiNewNotice", made->Owner(), {85.0f, 40.0f}, {20.0f, 20.0f}, kRose);
        button->uiNewNotice->SetActive(false);
        // The other eight buttons keep objRewardBtn unset, so code that uses it has to check it
        // first.
        if (button->type == eClubContents::attendance) {
            button->objRewardBtn = Mark("objRewardBtn", made->Owner(), {-80.0f, 40.0f}, {30.0f, 30.0f}, kGold);
        }
        // The tap goes to the button's own component, not to the page, so one handler serves all
        // nine and tells them apart by type.
        kit::Bind(made, button, &ClubContentsBtnCmp::OnClickedBtn);
        page->contentsBtns[static_cast<size_t>(i)] = button;
    }
    CustomButton* chat = Says(Button("btnChat", root, {250.0f, -520.0f}, {150.0f, 70.0f}, kMint, page,
                                     &UIClubMain::OnClickedOpenChat),
                              "chat_club");
    // A child of the chat button, placed from its centre: {60, 25} is near its upper right corner,
    // as the button reaches 75 to the side and 35 up.
    page->chatNewNotice = Mark("chatNewNotice", chat->Owner(), {60.0f, 25.0f}, {20.0f, 20.0f}, kRose);
}

GameObject* BuildHome(GameObject* parent) {
    GameObject* root = PageRoot("UIClubMain", parent);
    auto* page = root->AddComponent<UIClubMain>();
    HomeHeader(page, root);
    HomeNotice(page, root);
    // An empty holder that fixes the place and size for the pet; nothing is put into it here.
    page->trPet = kit::Object("trPet", root, {-200.0f, -500.0f}, {200.0f, 200.0f});
    HomeContents(page, root);
    return kit::Finish(root);
}

// ---- the board ----

GameObject* BuildBoardSlot(GameObject* parent) {
    // A board entry comes either from a member or from the system. The template holds the parts of
    // both kinds on top of each other, and the slot has to show those that fit the entry.
    const Vec2 size{640.0f, 230.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubBoardSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubBoardSlot>();
    slot->slotBgSprite = kit::Sprite("slotBgSprite", body, {}, {630.0f, 220.0f}, kGrey);
    // The user plate and the system plate have the same place and size and differ in colour. They
    // are 10 smaller than slotBgSprite each way, which leaves a rim of 5 around them.
    slot->userConditionObj = kit::Sprite("userConditionObj", body, {}, {620.0f, 210.0f}, kPaper)->Owner();
    slot->systemConditionObj = kit::Sprite("systemConditionObj", body, {}, {620.0f, 210.0f}, kLilac)->Owner();
    slot->slotInnerBgSprite = kit::Sprite("slotInnerBgSprite", body, {0.0f, -5.0f}, {590.0f, 110.0f}, kWhite);
    // The plate behind the message lies within the area of the two condition plates, so it gets a
    // depth of its own instead of the one it was made with.
    slot->slotInnerBgSprite->SetDepth(1);
    slot->timeStampTr = kit::Object("timeStampTr", body, {150.0f, 70.0f});
    slot->nickNameLabel = Ink("nickNameLabel", body, {-160.0f, 70.0f}, {280.0f, 30.0f}, 22);
    // Shares its place with the nickname: a system entry has a title where a member's entry has
    // the name.
    slot->systemTitleLabel = Ink("systemTitleLabel", body, {-160.0f, 70.0f}, {280.0f, 30.0f}, 22);
    slot->boardLabel = Ink("boardLabel", body, {0.0f, -5.0f}, {580.0f, 100.0f}, 20);
    slot->timeStampLabel = Ink("timeStampLabel", body, {150.0f, 70.0f}, {260.0f, 26.0f}, 16);
    slot->reportButtonObj = Button("reportButtonObj", body, {250.0f, -75.0f}, {100.0f, 44.0f}, kGrey, slot,
                                   &ClubBoardSlot::OnClickReport)->Owner();
    return kit::Finish(root);
}

GameObject* BuildBoard(GameObject* parent) {
    GameObject* root = PageRoot("UIClubBoard", parent);
    auto* page = root->AddComponent<UIClubBoard>();
    page->titleLabel = Ink("titleLabel", root, {0.0f, 560.0f}, {400.0f, 50.0f}, 34);
    // The step of 235 leaves 5 between entries 230 high. The view reaches from 490 down to -550
    // and shows a little over four entries (1040 / 235 = 4.4).
    page->reuseGridTov = kit::ReuseGrid(root, {0.0f, -30.0f}, {640.0f, 1040.0f}, {640.0f, 235.0f},
                                        "UI/Components/ClubBoardSlot", "reuseGridTov");
    return kit::Finish(root);
}

}  // namespace

// Gathers the templates of the club pages in one list: the cells by the path their grids name, the
// pages by their eUIPage value, and the members' rows at the end.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        {"UI/Components/ClubJoinSlot", BuildJoinSlot},
        {"UI/Components/ClubBoardSlot", BuildBoardSlot},
        UITemplateRow::Page(eUIPage::UIClubList, BuildList),
        UITemplateRow::Page(eUIPage::UIClubMain, BuildHome),
        UITemplateRow::Page(eUIPage::UIClubBoard, BuildBoard),
    };
    // The vector MemberRows() returns lives until the loop ends and nobody else holds it, so its
    // rows can be moved out instead of copied.
    for (UITemplateRow& row : MemberRows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace ClubPageTemplates
