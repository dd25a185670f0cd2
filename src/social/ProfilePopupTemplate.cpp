// The profile popup's, the introduction popup's and the decoration tile's templates.

#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "social/ChatItemSlot.h"
#include "social/SocialTemplates.h"
#include "social/UIPopupIntroductionSetting.h"
#include "social/UIPopupProfile.h"
#include "tables/TableText.h"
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
// The only translucent colour here: laid over a decoration tile, it darkens the icon and still
// lets it be seen.
constexpr Color kShade{0.2f, 0.2f, 0.25f, 0.55f};

// The ambassador page's cells, shown on the brand view.
constexpr const char* kAmbassadorPostCell = "UI/Components/AmbassadorMyFeedSlot";
// A key for the badge grid, which is handed the name and not a built object. No builder in this
// file answers to it or to the post cell's name.
constexpr const char* kAmbassadorBadgeCell = "UI/Components/AmbassadorBadgeSlot";

// Sets the colour but no depth, so a label that shares its place with a sprite or texture must be
// raised by the caller, as lbNickname is.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    return label;
}

// Each button made here names its caption "lbCaption". Code that needs the label later, such as
// the visit button and the introduction popup's confirm, fetches it by that name, so a rename has
// to be made there too.
CustomButton* Button(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                     const std::string& caption) {
    CustomButton* made = kit::Button(name, parent, at, size, "lbCaption");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* label = kit::Caption(made, "lbCaption");
    label->SetDepth(2);
    label->SetText(caption);
    return made;
}

// The result is used at once, without a null test, so the appellation template must already be
// available when any of these builders runs.
AppellactionSlotCmp* Badge(GameObject* parent, Vec2 at) {
    GameObject* badge = engine::Templates::Instantiate("UI/Components/ChatAppellationSlot", parent);
    badge->GetTransform().localPosition = at;
    return badge->GetComponent<AppellactionSlotCmp>();
}

// The named sprite is the grey track and carries the slider; the value is left for the popup to
// set.
engine::Slider* Bar(const char* name, GameObject* parent, Vec2 at) {
    engine::Sprite* back = kit::Sprite(name, parent, at, {260.0f, 16.0f}, kGrey);
    auto* slider = back->Owner()->AddComponent<engine::Slider>();
    // The gauge fills from the left as the value grows.
    engine::Sprite* fill = kit::Sprite("fill", back->Owner(), {}, {260.0f, 16.0f}, kRose);
    // Track and fill are both 260 by 16 at the same centre, so the fill must be one step higher to
    // be seen.
    fill->SetDepth(1);
    slider->SetForeground(fill);
    return slider;
}

// Builds one decoration tile. Its layers share one centre, so the depths decide what is seen: the
// icon lowest, then the shade at 4, then the shade's text and the active mark at 5.
GameObject* BuildChatItemSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("ChatItemSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({120.0f, 120.0f});
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<ChatItemSlot>();
    // The tile hangs from its top left corner, so the body is moved by half of 120 each way and
    // its children are placed from the middle.
    GameObject* body = kit::Object("body", root, {60.0f, -60.0f}, {120.0f, 120.0f});
    // A face of 112 in a cell of 120 leaves 4 units on each side, so neighbouring tiles stand 8
    // apart.
    CustomButton* face = kit::Button("btnSlot", body, {}, {112.0f, 112.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.96f, 0.93f, 0.98f, 1.0f});
    kit::Bind(face, slot, &ChatItemSlot::OnClickSlot);
    slot->texIcon = kit::Texture("texIcon", body, {}, {96.0f, 96.0f});
    // The badge takes the same centre as the icon, and the slot keeps both, so one tile template
    // can serve picture items and appellations. It is scaled to 0.65 to fit the tile.
    slot->appellation = Badge(body, {});
    slot->appellation->Owner()->GetTransform().localScale = {0.65f, 0.65f};
    slot->objNoHas = kit::Sprite("objNoHas", body, {}, {112.0f, 112.0f}, kShade)->Owner();
    slot->objNoHas->GetComponent<engine::Sprite>()->SetDepth(4);
    // A child of the shade, so hiding objNoHas hides its text as well. It is made with kit::Label
    // and so does not get the dark ink, which would be hard to read on the shade.
    slot->lbNoHas = kit::Label("lbNoHas", slot->objNoHas.Get(), {0.0f, -38.0f}, {110.0f, 24.0f}, 14);
    slot->lbNoHas->SetDepth(5);
    slot->objActive = kit::Sprite("objActive", body, {40.0f, 40.0f}, {24.0f, 24.0f}, kRose)->Owner();
    // Level with the shade's text, so the mark stays visible even on a darkened tile.
    slot->objActive->GetComponent<engine::Sprite>()->SetDepth(5);
    return kit::Finish(root);
}

void ProfileHead(UIPopupProfile* popup, GameObject* window) {
    // The size is written out again here and must be kept equal to the one in BuildProfilePopup,
    // or the title is placed for a different window.
    popup->lbTitle = kit::PopupTitle(window, {660.0f, 1000.0f});
    // The tabs are placed relative to this group: x = -90 and 90 become -240 and -60 in the
    // window. The second tab therefore ends at 25, clear of the edit button, which starts at 115.
    popup->objTab = kit::Object("objTab", window, {-150.0f, 400.0f});
    const auto tab = [&](const char* name, const char* key, float x, int value,
                         engine::Ref<GameObject>& on) {
        CustomButton* made = Button(name, popup->objTab.Get(), {x, 0.0f}, {170.0f, 56.0f}, kGrey,
                                    TableText::GetString(key));
        on = kit::Sprite("on", made->Owner(), {}, {170.0f, 56.0f}, kRose)->Owner();
        engine::Ref<UIPopupProfile> weak(popup);
        // The handler ignores the number it is passed and uses the captured value. The popup is
        // reached through a Ref, so a click after it is gone does nothing.
        made->AddEvent([weak, value](int) {
            if (UIPopupProfile* live = weak.Get()) live->OnClickedTab(value);
        }, value);
    };
    // The numbers 0 and 1 are what OnClickedTab receives, so they must agree with the pages it
    // switches between.
    tab("tabInfo", "profile_info", -90.0f, 0, popup->tabInfo);
    tab("tabBrand", "contentname_brandambassador", 90.0f, 1, popup->tabBrand);
    CustomButton* edit = Button("objEditBtn", window, {180.0f, 400.0f}, {130.0f, 56.0f}, kMint,
                                TableText::GetString("profile_edit"));
    // The field keeps the button's object, not the button, so the popup can hide it together with
    // its caption and its dot.
    popup->objEditBtn = edit->Owner();
    popup->newEditBtn = kit::Sprite("newEditBtn", edit->Owner(), {60.0f, 24.0f}, {16.0f, 16.0f}, kRose)->Owner();
    kit::Bind(edit, popup, &UIPopupProfile::OnClickedEdit);
    // Beside the window's close button, not over it.
    CustomButton* setting = Button("objSettingBtn", window, {140.0f, 460.0f}, {130.0f, 50.0f}, kGrey,
                                   TableText::GetString("configuration_title"));
    popup->objSettingBtn = setting->Owner();
    kit::Bind(setting, popup, &UIPopupProfile::OnClickedSetting);
    CustomButton* confirm = Button("objConfirmBtn", window, {0.0f, -440.0f}, {200.0f, 64.0f}, kMint,
                                   TableText::GetString("common_confirm"));
    popup->objConfirmBtn = confirm->Owner();
    kit::Bind(confirm, popup, &UIPopupProfile::OnClickedDone);
}

// Everything is parented to objInfoPage, so one switch hides the page. This must run before
// ProfileInfoButtons, which adds to the same object.
void ProfileInfo(UIPopupProfile* popup, GameObject* window) {
    popup->objInfoPage = kit::Object("objInfoPage", window);
    GameObject* page = popup->objInfoPage.Get();
    popup->texNickname = kit::Texture("texNickname", page, {120.0f, 300.0f}, {300.0f, 60.0f});
    popup->lbNickname = Ink("lbNickname", page, {120.0f, 300.0f}, {280.0f, 44.0f}, 28);
    // The label lies centred on the nickname texture and has to be drawn above it.
    popup->lbNickname->SetDepth(2);
    popup->appellcationCmp = Badge(page, {120.0f, 240.0f});
    popup->lbLevel = Ink("lbLevel", page, {40.0f, 180.0f}, {120.0f, 36.0f}, 24);
    popup->lbExp = Ink("lbExp", page, {200.0f, 180.0f}, {120.0f, 36.0f}, 20);
    popup->sliderExp = Bar("sliderExp", page, {120.0f, 150.0f});
    GameObject* character = kit::Object("characterBox", page, {-170.0f, 40.0f}, {280.0f, 560.0f});
    // The figure is optional: if the template gives nothing, uiCharacter is left unset and the
    // rest of the page is still built, so users of that field must allow for null.
    if (GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", character)) {
        figure->GetTransform().localPosition = {0.0f, -220.0f};
        figure->GetTransform().localScale = {0.42f, 0.42f};
        popup->uiCharacter = figure->GetComponent<UIMultiRoleCharacter>();
    }
    GameObject* setBox = kit::Sprite("setNameBox", page, {-170.0f, -270.0f}, {260.0f, 40.0f}, kGrey)->Owner();
    popup->lbSetName = Ink("lbSetName", setBox, {}, {250.0f, 36.0f}, 20);
    engine::Texture* flag = kit::Texture("nationalFlag", page, {-60.0f, 300.0f}, {48.0f, 32.0f});
    popup->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    popup->texInfoAmbassadorLevel = kit::Texture("texInfoAmbassadorLevel", page, {40.0f, 90.0f}, {40.0f, 40.0f});
    popup->lbInfoAmbassadorLevel = Ink("lbInfoAmbassadorLevel", page, {120.0f, 90.0f}, {120.0f, 32.0f}, 20);
    popup->texVip = kit::Texture("texVip", page, {40.0f, 30.0f}, {40.0f, 40.0f});
    popup->lbVipLevel = Ink("lbVipLevel", page, {100.0f, 30.0f}, {60.0f, 32.0f}, 22);
    popup->lbVipRequiredSapphire = Ink("lbVipRequiredSapphire", page, {200.0f, 30.0f}, {200.0f, 28.0f}, 16);
    // A fixed text: it is set once here and no field keeps it, so the popup has no direct handle
    // for changing it.
    Ink("lbVipRequiredDesc", page, {150.0f, -5.0f}, {280.0f, 24.0f}, 14)
        ->SetText(TableText::GetString("profile_vip_level_up"));
    popup->sliderVip = Bar("sliderVip", page, {150.0f, -30.0f});
    // Groups the club's widgets, so they can be hidden together. Positions inside are relative:
    // the name at x = 40 stands at 160 on the page.
    popup->objClub = kit::Object("objClub", page, {120.0f, -100.0f});
    Ink("lbClubNameDesc", popup->objClub.Get(), {0.0f, 30.0f}, {260.0f, 26.0f}, 16)
        ->SetText(TableText::GetString("profile_club"));
    popup->clubIconCmp = ClubIconCmp::Build("clubIconCmp", popup->objClub.Get(), {-200.0f, 0.0f}, 64.0f);
    popup->lbClubLevel = Ink("lbClubLevel", popup->objClub.Get(), {-100.0f, 0.0f}, {60.0f, 30.0f}, 20);
    popup->lbClubName = Ink("lbClubName", popup->objClub.Get(), {40.0f, 0.0f}, {200.0f, 30.0f}, 20);
    // Stands where the club group does but outside it, so the text for having no club can appear
    // while objClub is off.
    GameObject* noClub = kit::Sprite("clubNoneBox", page, {120.0f, -100.0f}, {260.0f, 40.0f}, kGrey)->Owner();
    popup->lbClubNone = Ink("lbClubNone", noClub, {}, {250.0f, 36.0f}, 18);
    popup->lbClubNone->SetText(TableText::GetString("profile_noclub"));
}

// Takes its parent from popup->objInfoPage, so ProfileInfo must have run first.
void ProfileInfoButtons(UIPopupProfile* popup) {
    GameObject* page = popup->objInfoPage.Get();
    CustomButton* dress = Button("objDressRoomBtn", page, {120.0f, -200.0f}, {220.0f, 56.0f}, kMint,
                                 TableText::GetString("contentname_UIDressRoom"));
    popup->objDressRoomBtn = dress->Owner();
    kit::Bind(dress, popup, &UIPopupProfile::OnClickedWearSet);
    CustomButton* visit = Button("objVisitSpaceBtn", page, {120.0f, -270.0f}, {220.0f, 56.0f}, kMint,
                                 TableText::GetString("txt_visitspace"));
    popup->objVisitSpaceBtn = visit->Owner();
    // Among the buttons of this page, only this one has its caption kept, which lets the popup
    // change the wording after the build.
    popup->lbVisitSpaceBtn = kit::Caption(visit, "lbCaption");
    kit::Bind(visit, popup, &UIPopupProfile::OnClickVisitSpace);
    CustomButton* add = Button("objAddFriendBtn", page, {120.0f, -340.0f}, {220.0f, 56.0f}, kRose,
                               TableText::GetString("txt_friend_send"));
    popup->objAddFriendBtn = add->Owner();
    kit::Bind(add, popup, &UIPopupProfile::OnClickAddFriend);
    // Has exactly the place and size of the add-friend button. Both are left active here, so the
    // popup must show at most one of them.
    CustomButton* waiting = Button("objAddFriendBtn_inactive", page, {120.0f, -340.0f},
                                   {220.0f, 56.0f}, kGrey, TableText::GetString("txt_friend_request"));
    popup->objAddFriendBtn_inactive = waiting->Owner();
    kit::Bind(waiting, popup, &UIPopupProfile::OnClickAddFriend_pending);
    CustomButton* vip = kit::Button("btnVipInfo", page, {40.0f, 30.0f}, {60.0f, 60.0f});
    // Almost clear, so that the VIP icon at the same spot shows through. The 60 by 60 button takes
    // taps up to 10 units beyond the 40 by 40 icon on each side. A child of this button would be
    // nearly invisible too, as alpha carries down.
    vip->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
    kit::Bind(vip, popup, &UIPopupProfile::OnClickedVipInfo);
}

// Builds the upper half of the edit page: the thumbnail, the name and chat samples, then the
// current nation and nickname above the buttons that change them.
void ProfileEditPreview(UIPopupProfile* popup, GameObject* page) {
    GameObject* thumbObject = kit::Object("editUserProfile", page, {-200.0f, 250.0f}, {120.0f, 120.0f});
    auto* thumb = thumbObject->AddComponent<UserProfileCmp>();
    kit::Sprite("bg", thumbObject, {}, {120.0f, 120.0f}, Color{0.92f, 0.88f, 0.95f, 1.0f});
    // At 128 the frame reaches 4 units past the 120 background on each side. Its depth of 3 leaves
    // room beneath for the picture, and the flag goes on top with 4.
    thumb->texFrame = kit::Texture("texFrame", thumbObject, {}, {128.0f, 128.0f});
    thumb->texFrame->SetDepth(3);
    engine::Texture* thumbFlag = kit::Texture("nationalFlag", thumbObject, {40.0f, -44.0f}, {30.0f, 20.0f});
    thumbFlag->SetDepth(4);
    thumb->nationalFlag = thumbFlag->Owner()->AddComponent<NationalFlagTexture>();
    popup->editUserProfile = thumb;
    popup->editAppellcationCmp = Badge(page, {40.0f, 300.0f});
    popup->texEditPreviewNameBox = kit::Texture("texEditPreviewNameBox", page, {40.0f, 250.0f}, {260.0f, 50.0f});
    popup->lbEditPreviewNickname = Ink("lbEditPreviewNickname", page, {40.0f, 250.0f}, {240.0f, 40.0f}, 24);
    popup->lbEditPreviewNickname->SetDepth(2);
    popup->lbEditPreviewChat = Ink("lbEditPreviewChat", page, {40.0f, 200.0f}, {360.0f, 30.0f}, 18);
    engine::Texture* flag = kit::Texture("editNationalFlag", page, {-230.0f, 140.0f}, {40.0f, 28.0f});
    popup->editNationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    popup->lbEditNation = Ink("lbEditNation", page, {-120.0f, 140.0f}, {160.0f, 30.0f}, 18);
    popup->lbEditNickname = Ink("lbEditNickname", page, {80.0f, 140.0f}, {180.0f, 30.0f}, 18);
    CustomButton* nation = Button("btnChangeNation", page, {-120.0f, 90.0f}, {160.0f, 48.0f}, kGrey,
                                  TableText::GetString("txt_country_change"));
    kit::Bind(nation, popup, &UIPopupProfile::OnClickedChangeNation);
    CustomButton* nick = Button("btnChangeNickname", page, {60.0f, 90.0f}, {160.0f, 48.0f}, kGrey,
                                TableText::GetString("txt_nickname_change"));
    kit::Bind(nick, popup, &UIPopupProfile::OnClickedChangeNickname);
    // The three buttons fill one line: x from -200 to -40, -20 to 140 and 160 to 320. The window
    // ends at 330, so a fourth would not fit beside them.
    CustomButton* intro = Button("btnChangeIntroduction", page, {240.0f, 90.0f}, {160.0f, 48.0f},
                                 kGrey, TableText::GetString("profile_introduce_title"));
    kit::Bind(intro, popup, &UIPopupProfile::OnClickedChangeIntroduction);
}

void ProfileEdit(UIPopupProfile* popup, GameObject* window) {
    popup->objEditPage = kit::Object("objEditPage", window);
    GameObject* page = popup->objEditPage.Get();
    ProfileEditPreview(popup, page);
    // These three arrays are read with the same index, which is also the place in editTabs and the
    // number given to OnClickedEditTab. A change of order must be made in all of them and in that
    // handler.
    const char* keys[] = {"profile_album", "profile_entitle", "profile_nametag"};
    const char* names[] = {"tabFrame", "tabAppellation", "tabNameBox"};
    // Pointers to the popup's own fields, so the assignment in the loop fills newFrame,
    // newAppellation and newNameBox directly.
    engine::Ref<GameObject>* dots[] = {&popup->newFrame, &popup->newAppellation, &popup->newNameBox};
    for (int i = 0; i < 3; ++i) {
        // Tabs stand at x = -200, 0 and 200. At 180 wide they leave gaps of 20.
        CustomButton* made = Button(names[i], page, {-200.0f + 200.0f * static_cast<float>(i), 20.0f},
                                    {180.0f, 56.0f}, kGrey, TableText::GetString(keys[i]));
        popup->editTabs[static_cast<size_t>(i)] = kit::Sprite("on", made->Owner(), {}, {180.0f, 56.0f}, kRose)->Owner();
        *dots[i] = kit::Sprite("new", made->Owner(), {80.0f, 24.0f}, {16.0f, 16.0f}, kRose)->Owner();
        engine::Ref<UIPopupProfile> weak(popup);
        made->AddEvent([weak, i](int) {
            if (UIPopupProfile* live = weak.Get()) live->OnClickedEditTab(i);
        }, i);
    }
    GameObject* holder = kit::Object("gridHolder", page, {0.0f, -180.0f});
    popup->reuseGrid = kit::ReuseGrid(holder, {}, {600.0f, 320.0f}, {120.0f, 120.0f},
                                      SocialTemplates::kChatItemSlot, "reuseGrid");
    // Five columns of 120 fill the grid's width of 600 exactly, so a change to the tile size or
    // the view's width must change this count as well.
    popup->reuseGrid->m_Column = 5;
    popup->lbSelectedItemName = Ink("lbSelectedItemName", page, {0.0f, -360.0f}, {560.0f, 30.0f}, 20);
    popup->lbSelectedItemDesc = Ink("lbSelectedItemDesc", page, {0.0f, -395.0f}, {560.0f, 30.0f}, 16);
}

void ProfileBrand(UIPopupProfile* popup, GameObject* window) {
    popup->objBrandPage = kit::Object("objBrandPage", window);
    GameObject* page = popup->objBrandPage.Get();
    Ink("lbAmbassadorTitle", page, {0.0f, 300.0f}, {500.0f, 36.0f}, 24)
        ->SetText(TableText::GetString("profile_brandambassador"));
    // Shares its centre with the preview box below, so the popup is expected to show either this
    // text or the preview.
    popup->lbAmbassadorNoFeed = Ink("lbAmbassadorNoFeed", page, {0.0f, 150.0f}, {500.0f, 36.0f}, 20);
    popup->lbAmbassadorNoFeed->SetText(TableText::GetString("toast_profile_001"));
    popup->objAmBassadorPreview = kit::Sprite("objAmBassadorPreview", page, {0.0f, 150.0f},
                                              {400.0f, 240.0f}, kGrey)->Owner();
    // The player's own-post cell, drawn at six tenths over the preview's box.
    GameObject* post = engine::Templates::Instantiate(kAmbassadorPostCell, popup->objAmBassadorPreview.Get());
    // Measured from the middle of the 400 by 240 box: 2 units in from its left edge at -200 and 21
    // below its top at 120.
    post->GetTransform().localPosition = {-198.0f, 99.0f};
    post->GetTransform().localScale = {0.6f, 0.6f};
    popup->feedSlot = post->GetComponent<AmbassadorFeedSlot>();
    Ink("lbAmbassadorBadgeTitle", page, {0.0f, -60.0f}, {500.0f, 36.0f}, 24)
        ->SetText(TableText::GetString("profile_badge"));
    popup->reuseGridBadge = kit::ReuseGrid(page, {0.0f, -260.0f}, {640.0f, 340.0f}, {660.0f, 110.0f},
                                           kAmbassadorBadgeCell, "reuseGridBadge");
}

// Builds the window, then its parts. All three pages overlap in the same window and are left
// active, so the popup itself must choose which one is seen.
GameObject* BuildProfilePopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupProfile", parent);
    auto* popup = root->AddComponent<UIPopupProfile>();
    const Vec2 size{660.0f, 1000.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    ProfileHead(popup, window);
    ProfileInfo(popup, window);
    // Must follow ProfileInfo, which creates the page these buttons are put on.
    ProfileInfoButtons(popup);
    ProfileBrand(popup, window);
    ProfileEdit(popup, window);
    return kit::Finish(root);
}

// A small popup with one text field. Typing and confirming are both passed on to the popup
// component, which holds the field and the labels it needs.
GameObject* BuildIntroductionPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupIntroductionSetting", parent);
    auto* popup = root->AddComponent<UIPopupIntroductionSetting>();
    const Vec2 size{600.0f, 420.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel = Ink("descriptionLabel", window, {0.0f, 90.0f}, {520.0f, 40.0f}, 20);
    GameObject* fieldObject = kit::Sprite("inputField", window, {0.0f, 10.0f}, {520.0f, 70.0f},
                                          Color{1.0f, 1.0f, 1.0f, 1.0f})->Owner();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    // The field writes into this label, a child of its own sprite and 10 units narrower on each
    // side, so the text keeps a margin.
    field->SetLabel(Ink("lbInput", fieldObject, {}, {500.0f, 60.0f}, 20));
    popup->inputField = field;
    engine::Ref<UIPopupIntroductionSetting> weak(popup);
    // The new text is not passed on: OnTypingText takes no argument, so the popup has to look at
    // inputField itself.
    field->AddChangeListener([weak](const std::string&) {
        if (auto* live = weak.Get()) live->OnTypingText();
    });
    CustomButton* confirm = Button("btnConfirm", window, {0.0f, -120.0f}, {200.0f, 64.0f}, kMint, "");
    // Found by the name the Button helper gives its captions, and kept so that the popup can set
    // the wording.
    popup->confirmButtonLabel = kit::Caption(confirm, "lbCaption");
    kit::Bind(confirm, popup, &UIPopupIntroductionSetting::OnClickConfirmButton);
    return kit::Finish(root);
}

}  // namespace

namespace SocialTemplates {

// The tile is keyed by the same constant that the edit page's grid is given, so the grid can find
// its builder. The popups are keyed by enum value, and no builder runs until its template is asked
// for.
std::vector<UITemplateRow> ProfileRows() {
    return {
        {kChatItemSlot, BuildChatItemSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupProfile, BuildProfilePopup),
        UITemplateRow::Popup(eUIPopup::UIPopupIntroductionSetting, BuildIntroductionPopup),
    };
}

}  // namespace SocialTemplates
