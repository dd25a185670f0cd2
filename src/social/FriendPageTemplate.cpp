// The friends page's template: tabs and buttons across the top, the chosen friend's look on the
// left, the friend list on the right, the centre list for search results and requests.

#include "social/SocialTemplates.h"

#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget.h"
#include "tables/TableText.h"
#include "social/FriendSlot.h"
#include "social/UIFriend.h"
#include "social/UIPopupFriendMain.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color kLilac{0.82f, 0.76f, 0.93f, 1.0f};

// Builds a grey tab button with a rose plate of the same size over it and the caption at depth 2
// above both. The plate's object goes into the page's field through the reference, so the page can
// mark a tab as chosen by switching that object. The plate is left showing.
CustomButton* Tab(const char* name, const char* caption, const std::string& text, GameObject* parent,
                  Vec2 at, Vec2 size, engine::Ref<GameObject>& on) {
    CustomButton* made = kit::Button(name, parent, at, size, caption);
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    on = kit::Sprite("on", made->Owner(), {}, size, kRose)->Owner();
    engine::Label* label = kit::Caption(made, caption);
    label->SetDepth(2);
    label->SetText(text);
    return made;
}

// A button with an enabled and a disabled look over it.
CustomButton* TwoLook(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                      engine::Ref<GameObject>& enabled, engine::Ref<GameObject>* disabled) {
    // The caption is created here without text; SetCaption fills it afterwards.
    CustomButton* made = kit::Button(name, parent, at, size, "lbCaption");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    enabled = kit::Sprite("enabled", made->Owner(), {}, size, colour)->Owner();
    // The disabled plate is optional. For a button without one, hiding the enabled plate uncovers
    // the button's own sprite, which is grey as well.
    if (disabled != nullptr) {
        *disabled = kit::Sprite("disabled", made->Owner(), {}, size, kGrey)->Owner();
    }
    kit::Caption(made, "lbCaption")->SetDepth(2);
    return made;
}

// Works for buttons whose caption is named "lbCaption", as TwoLook names it. The key is looked up
// in the text table when the page is built.
void SetCaption(CustomButton* button, const char* key) {
    kit::Caption(button, "lbCaption")->SetText(TableText::GetString(key));
}

// Builds the title and four tabs. The tabs are 150 wide and 160 apart, from x -270 to 210, which
// leaves gaps of 10 and ends the row at 285.
void TopBar(UIFriend* page, GameObject* root) {
    page->lbTitle = kit::Label("lbTitle", root, {0.0f, 560.0f}, {400.0f, 50.0f}, 34);
    page->lbTitle->SetColor(kInk);
    const Vec2 tab{150.0f, 60.0f};
    kit::Bind(Tab("btnGameFriend", "lbGameFriend", TableText::GetString("txt_friend_game"), root,
                  {-270.0f, 480.0f}, tab, page->objGameTabOn),
              page, &UIFriend::OnClickGameFriend);
    kit::Bind(Tab("btnFacebookFriend", "lbFacebookFriend", "SNS", root, {-110.0f, 480.0f}, tab,
                  page->objFacebookTabOn),
              page, &UIFriend::OnClickFacebookFriend);
    // This has to follow the Tab call above, which is what fills objFacebookTabOn.
    page->objFacebookTabOn->SetActive(false);
    kit::Bind(Tab("btnFriendSearch", "lbFriendSearch", TableText::GetString("dressroom_search"),
                  root, {50.0f, 480.0f}, tab, page->objSearchTabOn),
              page, &UIFriend::OnClickFriendSearch);
    CustomButton* request = Tab("btnFriendRequest", "lbFriendRequest",
                                TableText::GetString("txt_friend_request"), root, {210.0f, 480.0f},
                                tab, page->objRequestTabOn);
    kit::Bind(request, page, &UIFriend::OnClickFriendRequest);
    // The mark is a child of the request button, so it moves with it. At (65, 25) on a 150 by 60
    // button it sits in the top-right corner, and depth 3 keeps it above the caption at 2.
    engine::Sprite* mark =
        kit::Sprite("objRequestMark", request->Owner(), {65.0f, 25.0f}, {18.0f, 18.0f}, kRose);
    mark->SetDepth(3);
    page->objRequestMark = mark->Owner();
}

// The friend's profile background fills the page; the page fits it to the screen when it starts.
// Built before the rest of the page: it is as large as the screen, and at one depth later
// siblings draw on top, so anything built before it would be hidden under it.
void Backdrop(UIFriend* page, GameObject* root) {
    page->texBackground = kit::Texture("texBackground", root, {}, {720.0f, 1280.0f});
    // An empty object at the bottom-right corner of the 720 by 1280 area, whose origin is its
    // centre.
    page->bottomTr = kit::Object("bottomTr", root, {360.0f, -640.0f});
}

// Places the friend's figure on the left with the name of the look below it. If the figure's
// template can't be instantiated, multiRoleCharacter stays unset and the name label is still made.
void LookPanel(UIFriend* page, GameObject* root) {
    if (GameObject* figure =
            engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", root)) {
        figure->GetTransform().localPosition = {-180.0f, -200.0f};
        figure->GetTransform().localScale = {0.55f, 0.55f};
        page->multiRoleCharacter = figure->GetComponent<UIMultiRoleCharacter>();
    }
    page->lbSetName = kit::Label("lbSetName", root, {-180.0f, -300.0f}, {320.0f, 36.0f}, 22);
    page->lbSetName->SetColor(kInk);
}

// Builds the two friend lists, the search field, the count labels and the social-network panel.
// The parts overlap on screen and most are left active here, so the page has to switch the panels
// to suit the chosen tab.
void ListPanels(UIFriend* page, GameObject* root) {
    // The friends beside the look are the centre list's cells at two thirds, so the window is a
    // cell wide at that scale too, and stands inside the screen's right edge.
    page->objRightPanel = kit::Object("objRightPanel", root, {155.0f, 40.0f});
    // At the 0.66 scale set below, the 600-wide window becomes 396 wide. Centred at x 155 it spans
    // -43 to 353, just inside the right edge at 360. The cells are 600 by 150, as in the centre
    // list, because both use the same slot template.
    page->rightReuseGrid = kit::ReuseGrid(page->objRightPanel.Get(), {}, {600.0f, 700.0f},
                                          {600.0f, 150.0f}, SocialTemplates::kFriendUserSlot,
                                          "rightReuseGrid");
    // The scale applies to whatever hangs from this panel, including the sort button and the count
    // label added below, so their positions and sizes are given in unscaled units.
    page->objRightPanel->GetTransform().localScale = {0.66f, 0.66f};
    CustomButton* sort = kit::Button("btnLoginTimeSort", page->objRightPanel.Get(),
                                     {160.0f, 400.0f}, {220.0f, 50.0f}, "lbSort");
    kit::Caption(sort, "lbSort")->SetText(TableText::GetString("club_member_logindate_sort"));
    page->objSortMark =
        kit::Sprite("objSortMark", sort->Owner(), {-95.0f, 0.0f}, {16.0f, 16.0f}, kRose)->Owner();
    kit::Bind(sort, page, &UIFriend::OnClickLoginTimeSort);
    page->objCenterPanel = kit::Object("objCenterPanel", root, {0.0f, 40.0f});
    // The centre list is 640 high around y 40, so its top is at 360. The search field above it
    // spans 370 to 430, which leaves 10 units between them.
    page->centerReuseGrid = kit::ReuseGrid(page->objCenterPanel.Get(), {}, {600.0f, 640.0f},
                                           {600.0f, 150.0f}, SocialTemplates::kFriendUserSlot,
                                           "centerReuseGrid");
    page->objSearchInput = kit::Sprite("objSearchInput", root, {-60.0f, 400.0f}, {420.0f, 60.0f},
                                       Color{1.0f, 1.0f, 1.0f, 1.0f})->Owner();
    auto* field = page->objSearchInput->AddComponent<engine::InputField>();
    field->SetLabel(kit::Label("lbInput", page->objSearchInput.Get(), {}, {400.0f, 50.0f}, 24));
    page->searchInput = field;
    engine::Ref<UIFriend> weak(page);
    // The listener holds a Ref and not the bare page pointer. It asks for the page at each submit
    // and does nothing if there is none to call.
    field->AddSubmitListener([weak](const std::string&) {
        if (UIFriend* live = weak.Get()) {
            live->OnSubmitSearch();
        }
    });
    page->objCountPanel = kit::Object("objCountPanel", root, {220.0f, 400.0f});
    // The first count label belongs to the centre list. The second, under the right panel, is
    // sized to match it after scaling: 212 by 55 at font 33, times 0.66, gives about 140 by 36 at
    // font 22. Change both together.
    page->lbFriendCounts.emplace_back(
        kit::Label("lbFriendCount", page->objCountPanel.Get(), {}, {140.0f, 36.0f}, 22));
    // The right list's own count shows with that list only: on the page's root it stood over
    // the centre list's count. Drawn at the list's two thirds, it is made a half larger.
    page->lbFriendCounts.emplace_back(kit::Label("lbFriendCountRight", page->objRightPanel.Get(),
                                                 {144.0f, 576.0f}, {212.0f, 55.0f}, 33));
    // Holds the failure text and the connect button, so one switch shows or hides the pair. It
    // starts hidden, like the plate of its tab.
    page->objFacebookPanel = kit::Object("objFacebookPanel", root, {160.0f, 40.0f});
    kit::Label("lbFacebookFail", page->objFacebookPanel.Get(), {0.0f, 60.0f}, {360.0f, 80.0f}, 22)
        ->SetText(TableText::GetString("txt_facebook_account_fail"));
    CustomButton* connect = kit::Button("btnFacebookConnect", page->objFacebookPanel.Get(),
                                        {0.0f, -40.0f}, {260.0f, 60.0f}, "lbConnect");
    kit::Caption(connect, "lbConnect")->SetText(TableText::GetString("txt_facebook_account_success"));
    kit::Bind(connect, page, &UIFriend::OnClickFacebookConnect);
    page->objFacebookPanel->SetActive(false);
}

// Builds the action buttons at the foot. Four of them, 160 wide and 180 apart, fill x -350 to 350
// at y -440; the accept button goes 80 lower, under the random visit button.
void FootButtons(UIFriend* page, GameObject* root) {
    const Vec2 size{160.0f, 64.0f};
    CustomButton* heart = TwoLook("btnHeartAllSend", root, {-270.0f, -440.0f}, size, kRose,
                                  page->objHeartAllEnabled, &page->objHeartAllDisabled);
    SetCaption(heart, "heart_all_send");
    kit::Bind(heart, page, &UIFriend::OnClickHeartAllSend);
    CustomButton* visit = TwoLook("btnVisit", root, {-90.0f, -440.0f}, size, kMint,
                                  page->objVisitEnabled, &page->objVisitDisabled);
    SetCaption(visit, "txt_btn_visit");
    kit::Bind(visit, page, &UIFriend::OnClickVisitMyspace);
    // TwoLook needs somewhere to put the enabled plate. Random visit has no disabled look, so the
    // reference is a local one and the page gets no handle to the plate.
    engine::Ref<GameObject> alwaysOn;
    CustomButton* random =
        TwoLook("btnRandomVisit", root, {90.0f, -440.0f}, size, kLilac, alwaysOn, nullptr);
    SetCaption(random, "txt_btn_random_visit");
    kit::Bind(random, page, &UIFriend::OnClickSpaceRandomVisit);
    CustomButton* remove = TwoLook("btnDelete", root, {270.0f, -440.0f}, size, kRose,
                                   page->objDeleteEnabled, nullptr);
    SetCaption(remove, "txt_btn_delete");
    // Here the page keeps the button as well as its coloured plate, so it can reach the whole
    // button or just its look. The accept button below is handled the same way.
    page->btnDelete = remove;
    kit::Bind(remove, page, &UIFriend::OnClickFriendDelete);
    CustomButton* accept = TwoLook("btnAccept", root, {90.0f, -520.0f}, size, kMint,
                                   page->objAcceptEnabled, nullptr);
    SetCaption(accept, "common_accept");
    page->btnAccept = accept;
    kit::Bind(accept, page, &UIFriend::OnClickRequestAccept);
}


// Builds a row of the friend popups. Which of its buttons suit the player's status is not decided
// here; the slot gets each button's object so that it can switch them.
GameObject* BuildFriendSlot(GameObject* parent) {
    const Vec2 size{560.0f, 110.0f};
    GameObject* root = kit::BeginRoot("FriendSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<FriendSlot>();
    // The root is pivoted at its top-left corner for the grid, while the parts are laid out around
    // a centre. This body bridges the two: at (280, -55) its origin is the middle of the 560 by
    // 110 row.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    // A tap on the row, off its buttons, asks for the player's details.
    GameObject* bg =
        kit::Sprite("bg", body, {}, {548.0f, 100.0f}, Color{0.99f, 0.95f, 0.97f, 1.0f})->Owner();
    // kit::Sprite gives just a picture, so the collider and the button component are added by hand
    // to make the background react to taps.
    bg->AddComponent<Collider2D>();
    kit::Bind(bg->AddComponent<CustomButton>(), slot, &FriendSlot::OnClickFriendInfo);
    slot->lbNickname = kit::Label("lbNickname", body, {-150.0f, 20.0f}, {220.0f, 32.0f}, 22);
    slot->lbVipLevel = kit::Label("lbVipLevel", body, {-200.0f, -20.0f}, {80.0f, 28.0f}, 18);
    slot->lbLevel = kit::Label("lbLevel", body, {-100.0f, -20.0f}, {80.0f, 28.0f}, 18);
    // Makes one captioned button and returns its object, not the CustomButton, because the slot's
    // fields hold objects. It captures by reference and is used within this function only.
    const auto button = [&](const char* name, float x, Color colour, const char* key,
                            void (FriendSlot::*click)()) {
        CustomButton* made = kit::Button(name, body, {x, 0.0f}, {100.0f, 50.0f}, "lbCaption");
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
        engine::Label* caption = kit::Caption(made, "lbCaption");
        caption->SetDepth(2);
        caption->SetText(TableText::GetString(key));
        kit::Bind(made, slot, click);
        return made->Owner();
    };
    // The four buttons share two places: add and accept at x 100, refuse and delete at x 210. Two
    // buttons in the same place must not show together.
    slot->objAddFriend = button("objAddFriend", 100.0f, kMint, "txt_friend_send", &FriendSlot::OnClickAddFriend);
    slot->objAccept = button("objAccept", 100.0f, kMint, "common_accept", &FriendSlot::OnClickAcceptFriend);
    slot->objRefuse = button("objRefuse", 210.0f, kGrey, "common_cancel", &FriendSlot::OnClickDelFriend);
    slot->objDelete = button("objDelete", 210.0f, kRose, "txt_btn_delete", &FriendSlot::OnClickDelFriendList);
    // Delete lies exactly on refuse, so it starts hidden.
    slot->objDelete->SetActive(false);
    return kit::Finish(root);
}

// Builds the friend list popup: a title, a count, the list and three buttons along the bottom at y
// -380.
GameObject* BuildFriendMain(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupFriendMain", parent);
    auto* popup = root->AddComponent<UIPopupFriendMain>();
    const Vec2 size{620.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbCount = kit::Label("lbCount", window, {200.0f, 360.0f}, {140.0f, 36.0f}, 22);
    // The cell size repeats the 560 by 110 of BuildFriendSlot. If one changes, the other has to
    // follow, here and in BuildFriendAdd, or rows will overlap or leave gaps.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, 0.0f}, {560.0f, 640.0f}, {560.0f, 110.0f},
                                      SocialTemplates::kFriendSlot, "reuseGrid");
    CustomButton* add = kit::Button("btnAddFriend", window, {-180.0f, -380.0f}, {160.0f, 56.0f});
    kit::Bind(add, popup, &UIPopupFriendMain::OnClickAddFriend);
    CustomButton* hearts = kit::Button("btnSendHeartAll", window, {0.0f, -380.0f}, {160.0f, 56.0f});
    kit::Bind(hearts, popup, &UIPopupFriendMain::OnClickSendHeartAll);
    CustomButton* remove = kit::Button("btnDelete", window, {180.0f, -380.0f}, {160.0f, 56.0f});
    kit::Bind(remove, popup, &UIPopupFriendMain::OnClickDeleteButton);
    return kit::Finish(root);
}

// Builds the popup for finding players: a text field and a search button above a list that uses
// the same rows as the friend list.
GameObject* BuildFriendAdd(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupFriendAdd", parent);
    auto* popup = root->AddComponent<UIPopupFriendAdd>();
    const Vec2 size{620.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    GameObject* fieldObject = kit::Sprite("searchInput", window, {-60.0f, 360.0f}, {420.0f, 60.0f},
                                          Color{1.0f, 1.0f, 1.0f, 1.0f})->Owner();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->SetLabel(kit::Label("lbInput", fieldObject, {}, {400.0f, 50.0f}, 22));
    popup->searchInput = field;
    engine::Ref<UIPopupFriendAdd> weak(popup);
    // This listens to changes of the text, not to its submission; the search handler is bound to
    // the button below. As on the friend page, the target is reached through a Ref that is checked
    // at each call.
    field->AddChangeListener([weak](const std::string&) {
        if (UIPopupFriendAdd* live = weak.Get()) live->OnTypingText();
    });
    CustomButton* search = kit::Button("btnSearch", window, {210.0f, 360.0f}, {120.0f, 56.0f});
    kit::Bind(search, popup, &UIPopupFriendAdd::OnClickSerch);
    // The list spans y 300 down to -380, which keeps it 30 units below the text field, whose lower
    // edge is at 330.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -40.0f}, {560.0f, 680.0f}, {560.0f, 110.0f},
                                      SocialTemplates::kFriendSlot, "reuseGrid");
    return kit::Finish(root);
}

}  // namespace

namespace SocialTemplates {

// Registers the friend row and its two popups. Both popups fetch their cells through kFriendSlot,
// so that row has to stay in the table. The friend page is not listed here; BuildFriendPage is
// called by name.
std::vector<UITemplateRow> FriendPopupRows() {
    return {
        {kFriendSlot, BuildFriendSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupFriendMain, BuildFriendMain),
        UITemplateRow::Popup(eUIPopup::UIPopupFriendAdd, BuildFriendAdd),
    };
}

// Assembles the friend page. The helpers write the parts they make into the page's fields, so the
// UIFriend component is added before any of them runs.
GameObject* BuildFriendPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIFriend", parent);
    auto* page = root->AddComponent<UIFriend>();
    // A plain colour of the same size as the profile background, built before it so that it lies
    // underneath.
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.94f, 0.97f, 1.0f});
    Backdrop(page, root);
    TopBar(page, root);
    LookPanel(page, root);
    ListPanels(page, root);
    FootButtons(page, root);
#ifdef RUNWAY_QA_TOOLS
    // Testers: every received request lapses at the next tick.
    CustomButton* test =
        kit::Button("btnTest", root, {-270.0f, -520.0f}, {100.0f, 48.0f}, "lbTest");
    kit::Caption(test, "lbTest")->SetText("Test");
    kit::Bind(test, page, &UIFriend::OnClickTest);
#endif
    return kit::Finish(root);
}

}  // namespace SocialTemplates
