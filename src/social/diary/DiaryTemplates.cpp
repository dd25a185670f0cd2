// The diary hub's template: the player's strip (nickname, level, likes, follow counts), the four
// tab buttons, the search row and the reward buttons across the top; the two-column page grid;
// the create button with its cool-down and page count, and the outfit-permission button at the
// foot. And its two grid cells.

#include "social/diary/DiaryTemplates.h"

#include "engine/widgets/input_field.h"
#include "engine/widgets/widget.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableText.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"
#include "ui/UIReuseScrollView.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The palette the builders share. kInk colours the text that Ink makes, kRose marks the chosen tab
// and the create button, and kDot serves both the new-marks and the small like hearts.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kPaper{0.99f, 0.95f, 0.97f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color kLilac{0.82f, 0.76f, 0.93f, 1.0f};
constexpr Color kDot{0.95f, 0.25f, 0.3f, 1.0f};

// Makes a label in the common text colour at depth 2. Marks made by Dot sit at depth 4, so a mark
// that overlaps text made here draws over it.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(2);
    return label;
}

// Makes a tinted button and pairs its caption with a text key in the page's staticLabels. The
// caption's text is not written here, so a caption added without a key needs its text from the
// caller. The button is returned so that the caller can bind its click.
CustomButton* Labelled(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                       UIDiaryMain* page, const char* key) {
    CustomButton* made = kit::Button(name, parent, at, size, "lbCaption");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* caption = kit::Caption(made, "lbCaption");
    caption->SetDepth(2);
    // A null key leaves the caption out of staticLabels.
    if (key != nullptr) {
        page->staticLabels.emplace_back(caption, key);
    }
    return made;
}

// Makes the small round-number mark, 20 by 20, at depth 4 so that it stays over captions at depth
// 2. It returns the object rather than the sprite because the page keeps marks as objects to
// switch on and off.
GameObject* Dot(GameObject* parent, Vec2 at) {
    engine::Sprite* dot = kit::Sprite("newMark", parent, at, {20.0f, 20.0f}, kDot);
    dot->SetDepth(4);
    return dot->Owner();
}

// Builds the titles, the player's strip and the follow row, and stores in the page the widgets
// that change later. Fixed captions go to staticLabels; the value labels beside them start without
// text.
void Strip(UIDiaryMain* page, GameObject* root) {
    // The diary title and the magazine title stand on the same spot, so they would print over each
    // other if both were shown. Their texts come from the table once, here, and not through
    // staticLabels.
    page->diaryTitleObj = Ink("diaryTitle", root, {0.0f, 590.0f}, {400.0f, 50.0f}, 34)->Owner();
    page->diaryTitleObj->GetComponent<engine::Label>()->SetText(
        TableText::GetString("content_name_diary"));
    page->magazineTitleObj = Ink("magazineTitle", root, {0.0f, 590.0f}, {400.0f, 50.0f}, 34)->Owner();
    page->magazineTitleObj->GetComponent<engine::Label>()->SetText(
        TableText::GetString("content_name_magazine"));
    GameObject* strip = kit::Sprite("strip", root, {0.0f, 500.0f}, {700.0f, 110.0f}, kPaper)->Owner();
    page->nicknameLabel = Ink("lbNickname", strip, {-250.0f, 22.0f}, {200.0f, 32.0f}, 24);
    page->levelLabel = Ink("lbLevel", strip, {-250.0f, -18.0f}, {200.0f, 28.0f}, 20);
    page->staticLabels.emplace_back(Ink("lbLikeGetCaption", strip, {-60.0f, 22.0f}, {180.0f, 26.0f}, 16),
                                    "txt_diary_like_get");
    page->likeGetLabel = Ink("lbLikeGet", strip, {-60.0f, -14.0f}, {180.0f, 30.0f}, 24);
    page->staticLabels.emplace_back(Ink("lbLikeSendCaption", strip, {120.0f, 22.0f}, {180.0f, 26.0f}, 16),
                                    "txt_diary_like_send");
    page->likeSendLabel = Ink("lbLikeSend", strip, {120.0f, -14.0f}, {180.0f, 30.0f}, 24);
    // The follow row shares height 420 with the popularity caption built below, which hangs on the
    // root and not on this holder, so the two can be switched apart.
    GameObject* follow = kit::Object("followComponents", root, {0.0f, 420.0f});
    page->followComponents = follow;
    CustomButton* followers = Labelled("btnFollowerCount", follow, {-180.0f, 0.0f}, {220.0f, 44.0f},
                                       kLilac, page, "txt_diary_follower");
    kit::Bind(followers, page, &UIDiaryMain::OnClickFollowerCount);
    page->followerCountLabel = Ink("lbFollowerCount", followers->Owner(), {80.0f, 0.0f}, {60.0f, 30.0f}, 20);
    CustomButton* following = Labelled("btnFollowingCount", follow, {60.0f, 0.0f}, {220.0f, 44.0f},
                                       kLilac, page, "txt_diary_following");
    kit::Bind(following, page, &UIDiaryMain::OnClickFollowingCount);
    page->followingCountLabel = Ink("lbFollowingCount", following->Owner(), {80.0f, 0.0f}, {60.0f, 30.0f}, 20);
    // Both count buttons are kept as whole objects, so the page can treat them as a pair without
    // naming either.
    page->followCountColliders = {followers->Owner(), following->Owner()};
    // Follow and unfollow lie exactly on top of each other at the centre of this holder, so one of
    // them has to be hidden. The holder spans 185 to 335 across, clear of the following button,
    // which ends at 170.
    GameObject* other = kit::Object("otherLogTabObj", follow, {260.0f, 0.0f});
    page->otherLogTabObj = other;
    CustomButton* add = Labelled("btnFollow", other, {}, {150.0f, 44.0f}, kMint, page, "brand_follow");
    kit::Bind(add, page, &UIDiaryMain::OnClickFollowButton);
    page->followButtonObj = add->Owner();
    CustomButton* drop = Labelled("btnUnFollow", other, {}, {150.0f, 44.0f}, kGrey, page, "brand_unfollow");
    kit::Bind(drop, page, &UIDiaryMain::OnClickUnFollowButton);
    page->unFollowButtonObj = drop->Owner();
    // The page keeps the caption's object, for showing and hiding; its label is fetched back from
    // that object for staticLabels.
    page->popularityTabObj = Ink("popularityCaption", root, {0.0f, 420.0f}, {400.0f, 30.0f}, 20)->Owner();
    page->staticLabels.emplace_back(page->popularityTabObj->GetComponent<engine::Label>(),
                                    "txt_diary_like_toprank");
}

// Builds the tab buttons from one table, then the follow mark, the menu button and the hidden side
// menu. The table's order decides both the places on screen and the order of tabOnObjs.
void Tabs(UIDiaryMain* page, GameObject* root) {
    struct Tab {
        const char* name;
        const char* key;
        void (UIDiaryMain::*click)();
    };
    const Tab tabs[] = {{"btnPopularityTab", "txt_diary_hot", &UIDiaryMain::OnClickPopularityTabButton},
                        {"btnSearchTab", "txt_new", &UIDiaryMain::OnClickSearchTabButton},
                        {"btnFollowTab", "brand_follow", &UIDiaryMain::OnClickFollowTabButton},
                        {"btnMyLogTab", "txt_diary_my", &UIDiaryMain::OnClickMyLogTabButton}};
    // Centres run -270, -90, 90 and 270. At 170 wide with a step of 180 there is a gap of 10
    // between tabs, and the row reaches from -355 to 355 inside the 720 wide page.
    float x = -270.0f;
    for (const Tab& tab : tabs) {
        CustomButton* made = kit::Button(tab.name, root, {x, 360.0f}, {170.0f, 56.0f}, "lbCaption");
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        // The highlight is pushed in table order: index 0 is popularity, 1 search, 2 follow and 3
        // my log. Moving a row of the table moves its index too.
        page->tabOnObjs.push_back(kit::Sprite("on", made->Owner(), {}, {170.0f, 56.0f}, kRose)->Owner());
        engine::Label* caption = kit::Caption(made, "lbCaption");
        caption->SetDepth(2);
        page->staticLabels.emplace_back(caption, tab.key);
        kit::Bind(made, page, tab.click);
        x += 180.0f;
    }
    // The mark hangs on the root, not on the tab. The follow tab is centred at 90 and 360, so its
    // top right corner is at 175 and 388 and the mark lies just inside it; a moved tab needs this
    // position changed as well.
    page->followTabNewMark = Dot(root, {165.0f, 380.0f});
    // Below the top bar's help button, which keeps the corner.
    CustomButton* menu = kit::Button("btnShowMenu", root, {320.0f, 500.0f}, {60.0f, 50.0f});
    kit::Sign(menu, "icon_sidemenu");
    kit::Bind(menu, page, &UIDiaryMain::OnClickShowMenu);
    page->menuNewMark = Dot(menu->Owner(), {25.0f, 20.0f});
    // The mask covers the whole 720 by 1280 page and starts hidden, as does the panel below.
    // BuildHub raises the depth of both after the rest is built.
    page->MenuMaskObj = kit::Sprite("MenuMaskObj", root, {}, {720.0f, 1280.0f}, Color{0.0f, 0.0f, 0.0f, 0.3f})->Owner();
    page->MenuMaskObj->SetActive(false);
    page->rightTabAnim = kit::Sprite("rightTab", root, {250.0f, 300.0f}, {200.0f, 300.0f}, kPaper)->Owner();
    page->rightTabAnim->SetActive(false);
}

// Builds the search field with its cancel button, then the search button and the two like-reward
// buttons to its right.
void SearchRow(UIDiaryMain* page, GameObject* root) {
    GameObject* box = kit::Sprite("objSearchInput", root, {-130.0f, 290.0f}, {330.0f, 56.0f},
                                  Color{1.0f, 1.0f, 1.0f, 1.0f})->Owner();
    auto* field = box->AddComponent<engine::InputField>();
    field->SetLabel(Ink("lbInput", box, {}, {310.0f, 48.0f}, 22));
    field->SetPlaceholder(TableText::GetString("dressroom_search"));
    page->searchInput = field;
    // The field's listeners hold a weak reference, so a submit or a change that arrives after the
    // page is gone does nothing.
    engine::Ref<UIDiaryMain> weak(page);
    field->AddSubmitListener([weak](const std::string&) {
        if (UIDiaryMain* live = weak.Get()) live->OnSubmitSearchInput();
    });
    field->AddChangeListener([weak](const std::string&) {
        if (UIDiaryMain* live = weak.Get()) live->OnTypingText();
    });
    // The cancel button is a child of the box and moves with it. At 145 with a width of 36 its
    // right edge is at 163, just inside the box's own edge at 165.
    CustomButton* cancel = kit::Button("btnSearchCancel", box, {145.0f, 0.0f}, {36.0f, 36.0f}, "lbCaption");
    kit::Caption(cancel, "lbCaption")->SetText("x");
    kit::Bind(cancel, page, &UIDiaryMain::OnClickSearchCancel);
    // The row is packed tightly: the box ends at 35, search runs from 45 to 135, the daily button
    // from 145 to 255 and the likes-received button from 260 to 360, which is the page's edge.
    // Widening one means moving the others.
    CustomButton* search = Labelled("btnSearch", root, {90.0f, 290.0f}, {90.0f, 56.0f}, kLilac, page,
                                    "dressroom_search");
    kit::Bind(search, page, &UIDiaryMain::OnClickSearch);
    CustomButton* daily = Labelled("btnDailyLike", root, {200.0f, 290.0f}, {110.0f, 56.0f}, kMint, page,
                                   "txt_diary_like_send");
    kit::Bind(daily, page, &UIDiaryMain::OnClickDailyLikeButton);
    page->dailyLikeRewardObj = Dot(daily->Owner(), {48.0f, 22.0f});
    CustomButton* liked = Labelled("btnLikedReward", root, {310.0f, 290.0f}, {100.0f, 56.0f}, kMint, page,
                                   "txt_diary_like_get");
    kit::Bind(liked, page, &UIDiaryMain::OnClickLikedRewardButton);
    // Despite the field's name, this is the mark on the likes-received button; the daily button
    // has its own mark in dailyLikeRewardObj.
    page->weeklyLikeRewardObj = Dot(liked->Owner(), {44.0f, 22.0f});
}

// Builds the foot: the create button with its mark, the cool-down and page count as separate
// holders, and the permission button.
void Foot(UIDiaryMain* page, GameObject* root) {
    CustomButton* create = kit::Button("btnCreate", root, {230.0f, -590.0f}, {220.0f, 70.0f});
    create->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Sign(create, "icon_plus");
    kit::Bind(create, page, &UIDiaryMain::OnClickCreateButton);
    page->newPageNewMarkObj = Dot(create->Owner(), {100.0f, 30.0f});
    // Caption and time share one holder, so hiding the holder hides both. The time label is filled
    // later by the page.
    page->createCoolTimeObj = kit::Object("createCoolTimeObj", root, {-20.0f, -575.0f});
    page->staticLabels.emplace_back(Ink("lbCoolCaption", page->createCoolTimeObj.Get(), {0.0f, 14.0f},
                                        {200.0f, 24.0f}, 16),
                                    "workshop_craft_time");
    page->createCoolTimeLable = Ink("createCoolTimeLable", page->createCoolTimeObj.Get(), {0.0f, -12.0f},
                                    {200.0f, 28.0f}, 22);
    // The count sits right above the create button: the button's top edge is at -555 and the
    // count's text starts at -550.
    page->createPageCountObj = kit::Object("createPageCountObj", root, {230.0f, -538.0f});
    page->staticLabels.emplace_back(Ink("lbCountCaption", page->createPageCountObj.Get(), {-60.0f, 0.0f},
                                        {100.0f, 24.0f}, 16),
                                    "diary_count_desc");
    page->pageCountLabel = Ink("lbPageCount", page->createPageCountObj.Get(), {40.0f, 0.0f}, {100.0f, 24.0f}, 18);
    CustomButton* permission = kit::Button("btnProvisioning", root, {-260.0f, -590.0f}, {150.0f, 60.0f},
                                           "lbCaption");
    permission->Owner()->GetComponent<engine::Sprite>()->SetColor(kLilac);
    // A fixed text that is not paired with a table key, so it stays the same in every language.
    kit::Caption(permission, "lbCaption")->SetText("Looks");
    kit::Bind(permission, page, &UIDiaryMain::OnClickProvisioningButton);
    page->provisioningBtnObj = permission->Owner();
    // Gathers what belongs to creating a page, so it can be hidden together. The list has to be
    // filled after the three are built, or it would hold empty references. The permission button
    // is not in it and has its own field.
    page->otherUserHideObjs = {create->Owner(), page->createCoolTimeObj, page->createPageCountObj};
}

// Assembles the page. The component is added before the parts are built because Strip, Tabs,
// SearchRow and Foot write their widgets and click targets straight into it.
GameObject* BuildHub(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDiaryMain", parent);
    auto* page = root->AddComponent<UIDiaryMain>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.93f, 0.96f, 1.0f});
    Strip(page, root);
    Tabs(page, root);
    SearchRow(page, root);
    page->diaryLayoutThumbnailSlot = DiaryCellTemplates::kThumbnailSlot;
    // The cell size must match the size BuildThumbnail gives its root. Two columns of 353 take 706
    // of the 720 width. The grid's top edge is at 250, below the search row, which ends at 262.
    page->reuseGrid = kit::ReuseGrid(root, {0.0f, -150.0f}, {720.0f, 800.0f}, {353.0f, 650.0f},
                                     DiaryCellTemplates::kThumbnailSlot, "reuseGrid");
    page->reuseGrid->m_Column = 2;
    // The page keeps the scroll view's object, or null when the grid came without one.
    page->scrollView = page->reuseGrid->m_ReuseScrollView ? page->reuseGrid->m_ReuseScrollView->Owner() : nullptr;
    Foot(page, root);
    // The menu's mask and panel draw over everything else.
    page->MenuMaskObj->GetComponent<engine::Sprite>()->SetDepth(20);
    // One above the mask, so the open panel is not dimmed by it.
    page->rightTabAnim->GetComponent<engine::Sprite>()->SetDepth(21);
    return kit::Finish(root);
}

// Starts a grid cell whose root has a fixed size and its pivot at the top left, so the content
// extends to the right and downwards from the cell's position.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// Makes a flag image and puts the flag component on the same object; the country is set later
// through that component.
NationalFlagTexture* Flag(GameObject* parent, Vec2 at) {
    return kit::Texture("nationalFlag", parent, at, {36.0f, 24.0f})->Owner()->AddComponent<NationalFlagTexture>();
}

// Builds one cell that can show either kind of page. Both sets of widgets are made and stored in
// the slot, and neither is hidden here, so the slot has to choose when it gets its data.
GameObject* BuildThumbnail(GameObject* parent) {
    const Vec2 size{353.0f, 650.0f};
    GameObject* root = CellRoot("DiaryThumbnailControllSlot", parent, size);
    auto* slot = root->AddComponent<DiaryThumbnailControllSlot>();
    // Moves the origin from the root's top left corner to the cell's middle, at 176.5 and -325, so
    // the children can be placed around the centre.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    CustomButton* face = kit::Button("btnSlot", body, {}, {340.0f, 630.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &DiaryThumbnailControllSlot::OnClickSlot);
    GameObject* qna = kit::Object("pageThumbnailObj", body);
    slot->pageThumbnailObj = qna;
    slot->pageLayoutLabel = Ink("lbLayout", qna, {0.0f, 270.0f}, {320.0f, 32.0f}, 22);
    // An empty holder for content made at run time; magazineCreaetePos below does the same for
    // style pages.
    slot->createPos = kit::Object("createPos", qna, {0.0f, 20.0f});
    slot->pageAnswerLabel = Ink("lbAnswer", qna, {0.0f, 230.0f}, {320.0f, 28.0f}, 18);
    slot->pagenationalFlag = Flag(qna, {-140.0f, -280.0f});
    slot->pageLevelLabel = Ink("lbLevel", qna, {-80.0f, -280.0f}, {80.0f, 26.0f}, 16);
    slot->pageNickNameLabel = Ink("lbNickname", qna, {30.0f, -280.0f}, {140.0f, 26.0f}, 18);
    slot->pageLikeCountLabel = Ink("lbLikes", qna, {130.0f, -280.0f}, {70.0f, 26.0f}, 18);
    kit::Sprite("likeHeart", qna, {100.0f, -280.0f}, {18.0f, 18.0f}, kDot)->SetDepth(2);
    GameObject* style = kit::Object("styleThumbnailObj", body);
    slot->styleThumbnailObj = style;
    slot->magazineBgTexture = kit::Texture("magazineBgTexture", style, {0.0f, 10.0f}, {330.0f, 560.0f});
    slot->magazineCreaetePos = kit::Object("magazineCreaetePos", style, {0.0f, 10.0f});
    slot->styleTitleLabel = Ink("lbStyleTitle", style, {0.0f, 280.0f}, {320.0f, 30.0f}, 20);
    slot->styleNationalFlag = Flag(style, {-140.0f, -290.0f});
    slot->styleLevelLabel = Ink("lbLevel", style, {-80.0f, -290.0f}, {80.0f, 26.0f}, 16);
    slot->styleNickNameLabel = Ink("lbNickname", style, {30.0f, -290.0f}, {140.0f, 26.0f}, 18);
    slot->styleLikeCountLabel = Ink("lbLikes", style, {130.0f, -290.0f}, {70.0f, 26.0f}, 18);
    kit::Sprite("likeHeart", style, {100.0f, -290.0f}, {18.0f, 18.0f}, kDot)->SetDepth(2);
    return kit::Finish(root);
}

// Builds one row of the user lists. As in the thumbnail, the body moves the origin to the middle,
// here at 350 and -60.
GameObject* BuildUserSlot(GameObject* parent) {
    const Vec2 size{700.0f, 120.0f};
    GameObject* root = CellRoot("DiaryUserSlot", parent, size);
    auto* slot = root->AddComponent<DiaryUserSlot>();
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    // The row's own button stops at 180 and the follow buttons start at 185, so the two touch
    // areas do not overlap.
    CustomButton* face = kit::Button("btnSlot", body, {-80.0f, 0.0f}, {520.0f, 110.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &DiaryUserSlot::OnClickSlot);
    slot->nationalFlag = Flag(body, {-300.0f, 0.0f});
    slot->levelLabel = Ink("levelLabel", body, {-220.0f, 0.0f}, {100.0f, 30.0f}, 20);
    slot->nicknameLabel = Ink("nicknameLabel", body, {-60.0f, 0.0f}, {220.0f, 32.0f}, 24);
    CustomButton* follow = kit::Button("btnFollow", body, {260.0f, 0.0f}, {150.0f, 60.0f}, "lbFollowBtn");
    follow->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    slot->lbFollowBtn = kit::Caption(follow, "lbFollowBtn");
    slot->lbFollowBtn->SetDepth(2);
    kit::Bind(follow, slot, &DiaryUserSlot::OnClickFollowBtn);
    slot->followBtnObj = follow->Owner();
    // Lies on the same spot as the follow button; the slot keeps both objects to show one of them.
    // Their captions are kept as fields because a cell has no staticLabels list.
    CustomButton* unfollow = kit::Button("btnUnFollow", body, {260.0f, 0.0f}, {150.0f, 60.0f}, "lbUnFollowBtn");
    unfollow->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
    slot->lbUnFollowBtn = kit::Caption(unfollow, "lbUnFollowBtn");
    slot->lbUnFollowBtn->SetDepth(2);
    kit::Bind(unfollow, slot, &DiaryUserSlot::OnClickUnFollowBtn);
    slot->UnFollowBtnObj = unfollow->Owner();
    return kit::Finish(root);
}

}  // namespace

namespace DiaryTemplates {

// Ties each template to its builder: the cells by path, the hub by its page id. The thumbnail path
// is the same constant that BuildHub hands to its grid, so the grid finds the cell only while both
// use it.
std::vector<UITemplateRow> Rows() {
    return {
        {DiaryCellTemplates::kThumbnailSlot, BuildThumbnail},
        {DiaryCellTemplates::kUserSlot, BuildUserSlot},
        UITemplateRow::Page(eUIPage::UIDiaryMain, BuildHub),
    };
}

}  // namespace DiaryTemplates
