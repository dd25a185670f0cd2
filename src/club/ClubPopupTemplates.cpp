// The club settings page, its popups, the mascot page and the rankings' templates.

#include "club/ClubPageTemplates.h"
#include "club/ClubTemplateKit.h"
#include "club/UIClubPet.h"
#include "club/UIClubRanking.h"
#include "club/UIClubSetting.h"
#include "club/UIClubSettingPopups.h"
#include "ui/AnimatorEventListener.h"

namespace ClubPageTemplates {
namespace {

using namespace ClubTemplateKit;

// Every reward grid in the activity popup draws this one cell, both the wide grid and the
// four-column grids of RankerReward, so each gives it the same 100 by 100 cell size. PopupRows
// does not list this path; the grids depend on a row being registered under this exact string.
constexpr const char* kRewardCell = "UI/Components/UIFashionWeekRewardSlotItem";

// A label and a button beside it, one settings row.
engine::Ref<engine::Label> RowCaption(const std::string& name, GameObject* parent, float y) {
    return Ink(name, parent, {-230.0f, y}, {200.0f, 30.0f}, 22);
}

// Fills the page's fields from the top row at y = 440 down to the hashtags at y = -100. The page
// component must already be on the root, because every button here binds its handler to it.
void SettingRows(UIClubSetting* page, GameObject* root) {
    page->lbName = RowCaption("lbName", root, 440.0f);
    // The default text lies just below the box: the input is 56 tall around y = 440 and so ends at
    // 412, while the 22 tall label around y = 400 starts at 411. Moving one means moving the
    // other.
    page->inputName = Input("inputName", root, {20.0f, 440.0f}, {300.0f, 56.0f});
    page->inputNameDefault = Ink("inputNameDefault", root, {20.0f, 400.0f}, {300.0f, 22.0f}, 14);
    // No label field is passed to this button, so the page has no handle to set its text later;
    // Says gives it the text by key here. The buttons that pass an address such as &page->lbOpen
    // leave their wording to the page.
    Says(Button("btnEditName", root, {250.0f, 440.0f}, {120.0f, 56.0f}, kLilac, page,
                &UIClubSetting::OnClickedEditName),
         "common_change");
    page->iconCmp = Emblem("iconCmp", root, {-60.0f, 310.0f}, 120.0f);
    // Takes the same spot and the same 120 square as the emblem, so the two are alternatives and
    // not neighbours. Its text is a child of the sprite and therefore appears and disappears with
    // it.
    page->objIconDefault = kit::Sprite("objIconDefault", root, {-60.0f, 310.0f}, {120.0f, 120.0f}, kLilac)->Owner();
    page->lbIconDefault = Ink("lbIconDefault", page->objIconDefault.Get(), {}, {110.0f, 60.0f}, 14);
    Button("btnIconChange", root, {150.0f, 310.0f}, {160.0f, 60.0f}, kLilac, page,
           &UIClubSetting::OnClickedIconChange, &page->lbIconChange);
    // The open or closed choice is grouped under one object, so the page can hide the whole row at
    // once. Its children are placed relative to it: the check strips at y = -30 end up at 190 - 30
    // = 160 on the page. The join choice below has no such group and uses page heights directly.
    page->objOpenType = kit::Object("objOpenType", root, {0.0f, 190.0f});
    GameObject* open = page->objOpenType.Get();
    page->lbOpenType = RowCaption("lbOpenType", open, 0.0f);
    Button("btnOpen", open, {20.0f, 0.0f}, {140.0f, 50.0f}, kGrey, page, &UIClubSetting::OnClickedOpen, &page->lbOpen);
    // A thin strip below the button serves as the check mark. The button reaches down to -25 and
    // the strip covers -27 to -33, so it never overlaps the caption. Each of the four choices has
    // its own strip, and this builder leaves all of them on.
    page->objOpenCheck = Mark("objOpenCheck", open, {20.0f, -30.0f}, {140.0f, 6.0f}, kRose);
    Button("btnClose", open, {180.0f, 0.0f}, {140.0f, 50.0f}, kGrey, page, &UIClubSetting::OnClickedClose,
           &page->lbClose);
    page->objCloseCheck = Mark("objCloseCheck", open, {180.0f, -30.0f}, {140.0f, 6.0f}, kRose);
    page->lbJoinType = RowCaption("lbJoinType", root, 110.0f);
    Button("btnJoinAuto", root, {20.0f, 110.0f}, {140.0f, 50.0f}, kGrey, page, &UIClubSetting::OnClickedJoinAuto,
           &page->lbJoinAuto);
    page->objJoinAutoCheck = Mark("objJoinAutoCheck", root, {20.0f, 80.0f}, {140.0f, 6.0f}, kRose);
    Button("btnJoinManual", root, {180.0f, 110.0f}, {140.0f, 50.0f}, kGrey, page,
           &UIClubSetting::OnClickedJoinManual, &page->lbJoinManual);
    page->objJoinManualCheck = Mark("objJoinManualCheck", root, {180.0f, 80.0f}, {140.0f, 6.0f}, kRose);
    page->lbNation = RowCaption("lbNation", root, 30.0f);
    page->nationalFlag = Flag("nationalFlag", root, {-40.0f, 30.0f});
    Button("btnSelectNation", root, {150.0f, 30.0f}, {160.0f, 50.0f}, kLilac, page,
           &UIClubSetting::OnClickedSelectNation, &page->lbSelectNation);
    page->lbHashTag = RowCaption("lbHashTag", root, -50.0f);
    Tags(page->lbHashTagValue, root, {-240.0f, -100.0f}, 160.0f);
    Button("btnHashTag", root, {150.0f, -50.0f}, {160.0f, 50.0f}, kLilac, page,
           &UIClubSetting::OnClickedHashTagChange, &page->lbSelectHashTag);
}

// The component goes onto the root before anything else is built, since the widgets are stored in
// its fields and the buttons need it as the target of their handlers. The other page and popup
// builders follow the same order and end with kit::Finish.
GameObject* BuildSetting(GameObject* parent) {
    GameObject* root = PageRoot("UIClubSetting", parent);
    auto* page = root->AddComponent<UIClubSetting>();
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    SettingRows(page, root);
    // Cost, agreement and signature are children of this panel, so switching it off removes them
    // together. Their positions are relative to it: y = 60 on the panel is -200 on the page. The
    // sign button is not among them, as it hangs from the root and has to be switched separately.
    page->objMake = kit::Sprite("objMake", root, {0.0f, -260.0f}, {640.0f, 200.0f}, kPaper)->Owner();
    GameObject* make = page->objMake.Get();
    page->lbCostAgree = Ink("lbCostAgree", make, {-60.0f, 60.0f}, {480.0f, 28.0f}, 18);
    page->lbCost = Ink("lbCost", make, {240.0f, 60.0f}, {100.0f, 28.0f}, 22, kRose);
    page->lbMaster = Ink("lbMaster", make, {-200.0f, 0.0f}, {160.0f, 28.0f}, 20);
    page->lbMasterName = Ink("lbMasterName", make, {0.0f, 0.0f}, {220.0f, 28.0f}, 22);
    page->lbMasterSign = Ink("lbMasterSign", make, {200.0f, -50.0f}, {160.0f, 28.0f}, 18);
    page->aniSignFadeout = Mark("aniSignFadeout", make, {200.0f, -20.0f}, {90.0f, 90.0f}, kRose);
    // The listener sits on the very object that fades, and the page keeps a reference to both. The
    // object then starts inactive, so the stamp stays unseen until the page turns it on.
    page->aniEventListener = page->aniSignFadeout->AddComponent<AnimatorEventListener>();
    page->aniSignFadeout->SetActive(false);
    // Two button sets share this height. Sign covers x from -130 to 130, modify 20 to 240 and
    // delete -240 to -20, so sign overlaps both others and the page has to show either sign alone
    // or the pair. The owner objects are kept for that switch.
    page->objSignBtn = Button("btnSign", root, {0.0f, -470.0f}, {260.0f, 80.0f}, kGold, page,
                              &UIClubSetting::OnClickedSign, &page->lbSignBtn)->Owner();
    // Bound to the same handler as the sign button, so OnClickedSign gets no hint from the click
    // about which was pressed and must go by the page's own state.
    page->objModifyBtn = Button("btnModify", root, {130.0f, -470.0f}, {220.0f, 80.0f}, kGold, page,
                                &UIClubSetting::OnClickedSign, &page->lbModifyBtn)->Owner();
    page->objDeleteBtn = Button("btnDelete", root, {-130.0f, -470.0f}, {220.0f, 80.0f}, kGrey, page,
                                &UIClubSetting::OnClickedDeleteClub, &page->lbDeleteBtn)->Owner();
    return kit::Finish(root);
}

GameObject* BuildSettingPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubSetting", parent);
    auto* popup = root->AddComponent<UIPopupClubSetting>();
    // The window, the close button and the title are all given this one size. Pass the same value
    // to all three when resizing, or the title and the close button will no longer fit the window.
    const Vec2 size{560.0f, 520.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The owner of each button is kept so that the popup can show or hide the three one by one.
    // They stand 90 apart and are 70 tall, which leaves 20 between them; the places are fixed
    // here, so a hidden button leaves its gap.
    popup->objLeaveBtn = Button("btnLeave", window, {0.0f, 100.0f}, {360.0f, 70.0f}, kLilac, popup,
                                &UIPopupClubSetting::OnClickkedLeave, &popup->lbLeave)->Owner();
    popup->objDeleteBtn = Button("btnDelete", window, {0.0f, 10.0f}, {360.0f, 70.0f}, kRose, popup,
                                 &UIPopupClubSetting::OnClickedDelete, &popup->lbDelete)->Owner();
    popup->objSettingBtn = Button("btnSetting", window, {0.0f, -80.0f}, {360.0f, 70.0f}, kMint, popup,
                                  &UIPopupClubSetting::OnClickedSetting, &popup->lbSetting)->Owner();
    return kit::Finish(root);
}

// The component sits on the root while everything visible hangs from body, which CellRoot hands
// back through its last argument. The 130 square equals the cell size of gridFrame in
// BuildEmblemPopup, and the 120 face leaves 10 between neighbours. Change the two sizes together.
GameObject* BuildFrameSlot(GameObject* parent) {
    const Vec2 size{130.0f, 130.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubFrameSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubFrameSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {120.0f, 120.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &ClubFrameSlot::OnClicked);
    slot->texFrame = kit::Texture("texFrame", body, {}, {100.0f, 100.0f});
    // The frame picture is raised so that it draws over the button face, which fills nearly the
    // same area.
    slot->texFrame->SetDepth(1);
    slot->objSelected = Mark("objSelected", body, {0.0f, -55.0f}, {110.0f, 8.0f}, kRose);
    slot->objLock = Mark("objLock", body, {35.0f, 35.0f}, {30.0f, 30.0f}, kGrey);
    return kit::Finish(root);
}

// The slot is 80 tall while gridHash steps 85 per row, which leaves 5 between rows. A taller slot
// needs a larger step there as well, or the rows will overlap.
GameObject* BuildHashtagSlot(GameObject* parent) {
    const Vec2 size{520.0f, 80.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubHashtagSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubHashtagSlot>();
    CustomButton* face = kit::Button("btnSlot", body, {}, {510.0f, 70.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(face, slot, &ClubHashtagSlot::OnClicked);
    slot->lbDesc = Ink("lbDesc", body, {}, {480.0f, 40.0f}, 22);
    // The selection bar lies inside the left edge of the face: the face starts at x = -255 and the
    // bar covers -254 to -246. At 66 tall it also stays within the face's 70.
    slot->objSelected = Mark("objSelected", body, {-250.0f, 0.0f}, {8.0f, 66.0f}, kRose);
    return kit::Finish(root);
}

// One window holds two views, the frame grid and the mascot picker, each under its own object. The
// emblem, the name and the confirm button belong to the window itself and stay in place whichever
// view is shown, so OnClickConfirm serves both.
GameObject* BuildEmblemPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubEmblem", parent);
    auto* popup = root->AddComponent<UIPopupClubEmblem>();
    const Vec2 size{620.0f, 980.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->iconCmp = Emblem("iconCmp", window, {0.0f, 320.0f}, 150.0f);
    popup->lbName = Ink("lbName", window, {0.0f, 220.0f}, {520.0f, 30.0f}, 20);
    // Shares its rectangle with lbName, so only one of the two should carry visible text at a
    // time.
    popup->lbNameDefault = Ink("lbNameDefault", window, {0.0f, 220.0f}, {520.0f, 30.0f}, 20);
    popup->objFrame = kit::Object("objFrame", window);
    popup->gridFrame = kit::ReuseGrid(popup->objFrame.Get(), {0.0f, -60.0f}, {540.0f, 480.0f},
                                      {130.0f, 130.0f}, "UI/Components/ClubFrameSlot", "gridFrame");
    // Four columns of 130 take 520 of the grid's 540 width. A fifth would need 650 and would not
    // fit.
    popup->gridFrame->m_Column = 4;
    // Hangs from objFrame and not from the window, so it vanishes together with the frame grid
    // once the mascot view takes over.
    popup->objGoMascotBtn = Button("btnGoMascot", popup->objFrame.Get(), {220.0f, 320.0f}, {120.0f, 56.0f},
                                   kLilac, popup, &UIPopupClubEmblem::OnClickedGoSelectMascot)->Owner();
    popup->objMascot = kit::Object("objMascot", window);
    GameObject* mascot = popup->objMascot.Get();
    popup->trMascotModel = kit::Object("trMascotModel", mascot, {0.0f, -60.0f}, {300.0f, 300.0f});
    // The arrows need no fields of their own because they are children of the mascot view and are
    // shown and hidden with it.
    Button("btnPrev", mascot, {-230.0f, -60.0f}, {70.0f, 90.0f}, kGrey, popup, &UIPopupClubEmblem::OnClickedPrev);
    Button("btnNext", mascot, {230.0f, -60.0f}, {70.0f, 90.0f}, kGrey, popup, &UIPopupClubEmblem::OnClickedNext);
    Button("btnConfirm", window, {0.0f, -420.0f}, {240.0f, 70.0f}, kGold, popup,
           &UIPopupClubEmblem::OnClickConfirm, &popup->lbConfirmBtn);
    return kit::Finish(root);
}

// The hashtag list and the brand list fill the same rectangle, and the next and complete buttons
// share one place too. The popup therefore has to keep one list and one button visible per step;
// nothing is switched off here.
GameObject* BuildHashtagPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubHashtag", parent);
    auto* popup = root->AddComponent<UIPopupClubHashtag>();
    const Vec2 size{620.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbQuestion = Ink("lbQuestion", window, {0.0f, 320.0f}, {540.0f, 40.0f}, 24);
    popup->objHash = kit::Object("objHash", window);
    popup->gridHash = kit::ReuseGrid(popup->objHash.Get(), {0.0f, -20.0f}, {540.0f, 560.0f},
                                     {520.0f, 85.0f}, "UI/Components/ClubHashtagSlot", "gridHash");
    popup->objBrand = kit::Object("objBrand", window);
    popup->gridBrand = kit::ReuseGrid(popup->objBrand.Get(), {0.0f, -20.0f}, {540.0f, 560.0f},
                                      {520.0f, 100.0f}, "UI/Components/UIBrandSearchSlot", "gridBrand");
    // Both this and btnComplete call OnClickConfirm, so the handler has to tell from the popup's
    // state whether to move on or to finish.
    CustomButton* next = Button("btnNext", window, {0.0f, -380.0f}, {260.0f, 70.0f}, kGold, popup,
                                &UIPopupClubHashtag::OnClickConfirm, &popup->lbNextBtnText);
    popup->objNextBtn = next->Owner();
    // Shifts the caption left to make room for the count, which covers x from 35 to 125 inside a
    // button that ends at 130. This has to follow the Button call, because that call is what fills
    // lbNextBtnText.
    popup->lbNextBtnText->Owner()->GetTransform().localPosition = {-30.0f, 0.0f};
    popup->lbNextBtnCount = Ink("lbNextBtnCount", next->Owner(), {80.0f, 0.0f}, {90.0f, 30.0f}, 18);
    popup->objCompleteBtn = Button("btnComplete", window, {0.0f, -380.0f}, {260.0f, 70.0f}, kGold, popup,
                                   &UIPopupClubHashtag::OnClickConfirm, &popup->lbCompleteBtn)->Owner();
    return kit::Finish(root);
}

GameObject* BuildNamePopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubNameSetting", parent);
    auto* popup = root->AddComponent<UIPopupClubNameSetting>();
    const Vec2 size{560.0f, 460.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 90.0f}, {480.0f, 60.0f}, 20);
    popup->inputName = Input("inputName", window, {0.0f, -10.0f}, {420.0f, 60.0f});
    Button("btnConfirm", window, {0.0f, -140.0f}, {220.0f, 70.0f}, kGold, popup,
           &UIPopupClubNameSetting::OnClickConfirm, &popup->lbConfirmBtn);
    return kit::Finish(root);
}

// ---- the mascot ----

void PetButtons(UIClubPet* page, GameObject* root) {
    CustomButton* care = Button("btnCare", root, {-160.0f, -380.0f}, {260.0f, 110.0f}, kMint, page,
                                &UIClubPet::OnClickedCare, &page->lbCare);
    // The caption is moved up from the middle so that the second line fits below it: the
    // description is 24 tall around y = -25 and reaches up to -13. The gift button does the same
    // for its cost line.
    page->lbCare->Owner()->GetTransform().localPosition = {0.0f, 20.0f};
    page->lbCareDesc = Ink("lbCareDesc", care->Owner(), {0.0f, -25.0f}, {240.0f, 24.0f}, 14);
    // The veil has the button's exact size and is translucent, so the button looks dimmed but
    // still readable. Depth 3 lifts it above the caption; at a lower depth the text would stay
    // bright.
    page->objCareDone = Mark("objCareDone", care->Owner(), {}, {260.0f, 110.0f}, Color{0.5f, 0.5f, 0.55f, 0.6f});
    page->objCareDone->GetComponent<engine::Sprite>()->SetDepth(3);
    CustomButton* gift = Button("btnGift", root, {160.0f, -380.0f}, {260.0f, 110.0f}, kGold, page,
                                &UIClubPet::OnClickedGift, &page->lbGift);
    page->lbGift->Owner()->GetTransform().localPosition = {0.0f, 20.0f};
    page->objGiftCostIcon = Mark("objGiftCostIcon", gift->Owner(), {-30.0f, -25.0f}, {24.0f, 24.0f}, kRose);
    page->lbGiftCost = Ink("lbGiftCost", gift->Owner(), {20.0f, -25.0f}, {80.0f, 24.0f}, 18);
    page->objGiftUsedUp = Mark("objGiftUsedUp", gift->Owner(), {}, {260.0f, 110.0f}, Color{0.5f, 0.5f, 0.55f, 0.6f});
    // Darker than the used-up veil and, unlike it, raised to depth 3, so the lock dims the caption
    // and the cost as well. Both veils cover the whole button and need resizing along with it.
    page->objGiftLock = Mark("objGiftLock", gift->Owner(), {}, {260.0f, 110.0f}, Color{0.3f, 0.3f, 0.35f, 0.6f});
    page->objGiftLock->GetComponent<engine::Sprite>()->SetDepth(3);
    page->lbGiftNotice = Ink("lbGiftNotice", root, {160.0f, -460.0f}, {300.0f, 24.0f}, 14);
    Says(Button("btnRewardInfo", root, {250.0f, 300.0f}, {140.0f, 56.0f}, kLilac, page,
                &UIClubPet::OnClickedRewardInfo),
         "common_reward_Info");
}

GameObject* BuildPet(GameObject* parent) {
    GameObject* root = PageRoot("UIClubPet", parent);
    auto* page = root->AddComponent<UIClubPet>();
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    page->lbName = Ink("lbName", root, {0.0f, 470.0f}, {400.0f, 40.0f}, 30);
    page->lbGrowthCaption = Ink("lbGrowthCaption", root, {-200.0f, 410.0f}, {200.0f, 26.0f}, 18);
    page->lbGrowth = Ink("lbGrowth", root, {0.0f, 410.0f}, {200.0f, 26.0f}, 18);
    // The array's own size sets how many marks are made. Object names count from one while the
    // index counts from zero: index 1 becomes growthStep2 at x = 150 + 40 = 190. A step of 40 with
    // marks 30 wide leaves gaps of 10.
    for (size_t i = 0; i < page->growthSteps.size(); ++i) {
        page->growthSteps[i] = Mark("growthStep" + std::to_string(i + 1), root,
                                    {150.0f + 40.0f * static_cast<float>(i), 410.0f}, {30.0f, 30.0f}, kGold);
    }
    page->lbMood = Ink("lbMood", root, {-200.0f, 350.0f}, {240.0f, 26.0f}, 20);
    page->lbMoodLevel = Ink("lbMoodLevel", root, {-200.0f, 300.0f}, {100.0f, 26.0f}, 18);
    page->sliderMood = Bar("sliderMood", root, {0.0f, 300.0f}, 240.0f, kRose);
    page->lbNextMoodLevel = Ink("lbNextMoodLevel", root, {160.0f, 330.0f}, {100.0f, 26.0f}, 18);
    page->lbMoodCount = Ink("lbMoodCount", root, {0.0f, 270.0f}, {200.0f, 24.0f}, 16);
    page->trCharacter = kit::Object("trCharacter", root, {0.0f, 0.0f}, {360.0f, 360.0f});
    // The tap area covers the same 360 square as trCharacter. Its sprite is given zero alpha, so
    // the button does not hide the mascot while it remains the object that receives
    // OnClickedMascotModel. Resize both together.
    CustomButton* tap = kit::Button("btnMascot", root, {0.0f, 0.0f}, {360.0f, 360.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    kit::Bind(tap, page, &UIClubPet::OnClickedMascotModel);
    // All the emotion marks are stacked on one spot, so the page is expected to show one at a
    // time. Index 0 is grey, index 3 gold and the rest rose; index 1, for example, fails both
    // tests and gets rose. Names count from zero here, unlike the growth steps.
    for (size_t i = 0; i < page->emotions.size(); ++i) {
        page->emotions[i] = Mark("emotion" + std::to_string(i), root, {150.0f, 150.0f}, {60.0f, 60.0f},
                                 i == 0 ? kGrey : (i == 3 ? kGold : kRose));
    }
    page->lbAttendanceCaption = Ink("lbAttendanceCaption", root, {0.0f, -260.0f}, {300.0f, 26.0f}, 18);
    page->objAttendanceMark = Mark("objAttendanceMark", root, {0.0f, -300.0f}, {30.0f, 30.0f}, kGold);
    PetButtons(page, root);
    return kit::Finish(root);
}

// ---- the rankings ----

void RankFlags(std::array<engine::Ref<GameObject>, 4>& flags, GameObject* parent, Vec2 at) {
    const Color colours[] = {kGold, kGrey, Color{0.8f, 0.55f, 0.35f, 1.0f}, kLilac};
    const char* names[] = {"first", "second", "third", "top"};
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = Mark(names[i], parent, at, {44.0f, 44.0f}, colours[i]);
    }
}

// One row of the overall ranking. It is 150 tall and totalGrid steps 155, which leaves 5 between
// rows; the background is drawn a little smaller still, at 628 by 140.
GameObject* BuildRankListSlot(GameObject* parent) {
    const Vec2 size{640.0f, 150.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubRankListSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubRankListSlot>();
    kit::Sprite("bg", body, {}, {628.0f, 140.0f}, kPaper);
    RankFlags(slot->rankFlags, body, {-280.0f, 0.0f});
    slot->lbRank = Ink("lbRank", body, {-280.0f, 0.0f}, {44.0f, 30.0f}, 22);
    // The number shares its centre with the four flags and has to be lifted above them, or a
    // visible flag would cover it.
    slot->lbRank->SetDepth(3);
    slot->iconCmp = Emblem("iconCmp", body, {-190.0f, 0.0f}, 100.0f);
    slot->lbName = Ink("lbName", body, {-20.0f, 40.0f}, {220.0f, 30.0f}, 22);
    slot->lbLevel = Ink("lbLevel", body, {-20.0f, 5.0f}, {220.0f, 24.0f}, 18);
    slot->nationalFlag = Flag("nationalFlag", body, {110.0f, 40.0f});
    slot->lbCaption = Ink("lbCaption", body, {220.0f, 40.0f}, {160.0f, 24.0f}, 14);
    slot->lbPoint = Ink("lbPoint", body, {220.0f, 5.0f}, {160.0f, 28.0f}, 22);
    Tags(slot->tagCmp, body, {-110.0f, -45.0f}, 105.0f, 14);
    return kit::Finish(root);
}

// One member's row in the activity popup. ActivityRanking puts the same component on a strip of
// its own for the player, with the labels at the same x positions, so a column moved here has to
// be moved there as well.
GameObject* BuildActivityRankSlot(GameObject* parent) {
    const Vec2 size{540.0f, 90.0f};
    GameObject* body = nullptr;
    GameObject* root = CellRoot("ClubActivityTopRankSlot", parent, size, body);
    auto* slot = root->AddComponent<ClubActivityTopRankSlot>();
    kit::Sprite("bg", body, {}, {530.0f, 84.0f}, kPaper);
    const Color colours[] = {kGold, kGrey, Color{0.8f, 0.55f, 0.35f, 1.0f}};
    // The loop runs over rankMarks but reads from colours, so the array must not grow beyond three
    // without another colour. The marks for first to third and the plain mark for other ranks all
    // lie under the rank number.
    for (size_t i = 0; i < slot->rankMarks.size(); ++i) {
        slot->rankMarks[i] = Mark("rank" + std::to_string(i + 1), body, {-230.0f, 0.0f}, {44.0f, 44.0f}, colours[i]);
    }
    slot->plainRankMark = Mark("plainRank", body, {-230.0f, 0.0f}, {44.0f, 44.0f}, kLilac);
    slot->lbRank = Ink("lbRank", body, {-230.0f, 0.0f}, {44.0f, 30.0f}, 20);
    slot->lbRank->SetDepth(3);
    slot->nationalFlag = Flag("nationalFlag", body, {-170.0f, 0.0f});
    slot->lbNickname = Ink("lbNickname", body, {-40.0f, 0.0f}, {200.0f, 30.0f}, 20);
    slot->lbScore = Ink("lbScore", body, {170.0f, 0.0f}, {160.0f, 30.0f}, 20);
    return kit::Finish(root);
}

// Everything weekly hangs from objWeekly, so the page can switch the tab with one object. The
// panel sits at the root's origin, so positions inside it read as page positions.
void RankingWeekly(UIClubRanking* page, GameObject* root) {
    page->objWeekly = kit::Object("objWeekly", root);
    GameObject* weekly = page->objWeekly.Get();
    page->lbWeekCaption = Ink("lbWeekCaption", weekly, {-200.0f, 330.0f}, {200.0f, 26.0f}, 18);
    page->lbTime = Ink("lbTime", weekly, {0.0f, 330.0f}, {200.0f, 26.0f}, 18);
    for (size_t i = 0; i < page->topPets.size(); ++i) {
        // Cards are 110 wide and step by 120. Index 0 lands at (-240, 80) and index 1 at (-120,
        // 120): only the first card is set 40 lower than the rest.
        const Vec2 at{-240.0f + 120.0f * static_cast<float>(i), 120.0f - (i == 0 ? 40.0f : 0.0f)};
        GameObject* place = kit::Sprite("topPet" + std::to_string(i + 1), weekly, at, {110.0f, 220.0f}, kPaper)->Owner();
        // The component is placed on the card itself, and its anchor and labels are filled before
        // the page stores it, so the page only ever sees a complete entry. The anchor is an empty
        // object that marks where the pet goes.
        auto* pet = place->AddComponent<ClubRankWeeklyTopRankPet>();
        pet->anchor = kit::Object("anchor", place, {0.0f, 20.0f}, {100.0f, 100.0f});
        pet->lbName = Ink("lbName", place, {0.0f, -70.0f}, {105.0f, 24.0f}, 14);
        pet->lbPoint = Ink("lbPoint", place, {0.0f, -95.0f}, {105.0f, 22.0f}, 14);
        page->topPets[i] = pet;
    }
    page->lbMyRank = Ink("lbMyRank", weekly, {0.0f, -150.0f}, {560.0f, 80.0f}, 22);
    page->lbMemberMin = Ink("lbMemberMin", weekly, {0.0f, -220.0f}, {560.0f, 26.0f}, 16, kRose);
    CustomButton* claim = Says(Button("btnWeeklyReward", weekly, {-120.0f, -330.0f}, {220.0f, 70.0f}, kGold,
                                      page, &UIClubRanking::OnClickWeeklyReward),
                               "common_receive");
    // The two looks lie under the caption: a reward not yet claimable still says what the button
    // is for.
    page->objRewardBtnOn = Mark("objRewardBtnOn", claim->Owner(), {}, {220.0f, 70.0f}, kGold);
    page->objRewardBtnOff = Mark("objRewardBtnOff", claim->Owner(), {}, {220.0f, 70.0f}, kGrey);
    // Finds the caption by the child name lbCaption, which Says gave it, so this line must come
    // after Says and breaks if that name changes. Without the lift, the two full-size looks would
    // hide the text.
    claim->Owner()->FindChild("lbCaption")->GetComponent<engine::Label>()->SetDepth(3);
    page->objRewardNewMark = Mark("objRewardNewMark", claim->Owner(), {100.0f, 28.0f}, {20.0f, 20.0f}, kRose);
    Button("btnRewardInfo", weekly, {130.0f, -330.0f}, {220.0f, 70.0f}, kLilac, page,
           &UIClubRanking::OnClickWeeklyRewardInfo, &page->lbRewardInfo);
}

// The list ends at y = 20 - 340 = -320 and the player's own strip starts at -400 + 55 = -345, so
// the strip stays visible below the list while it scrolls. The strip is no ClubRankListSlot: its
// labels are fields of the page, and only RankFlags is shared.
void RankingTotal(UIClubRanking* page, GameObject* root) {
    page->objTotal = kit::Object("objTotal", root);
    GameObject* total = page->objTotal.Get();
    page->totalGrid = kit::ReuseGrid(total, {0.0f, 20.0f}, {640.0f, 680.0f}, {640.0f, 155.0f},
                                     "UI/Components/ClubRankListSlot", "totalGrid");
    GameObject* mine = kit::Sprite("objMyTotal", total, {0.0f, -400.0f}, {640.0f, 110.0f}, kLilac)->Owner();
    RankFlags(page->myRankFlags, mine, {-270.0f, 0.0f});
    page->lbMyTotalRank = Ink("lbMyTotalRank", mine, {-270.0f, 0.0f}, {44.0f, 30.0f}, 22);
    page->lbMyTotalRank->SetDepth(3);
    page->lbMyTotalName = Ink("lbMyTotalName", mine, {-60.0f, 0.0f}, {280.0f, 30.0f}, 22);
    page->lbActivityCaption = Ink("lbActivityCaption", mine, {180.0f, 22.0f}, {200.0f, 22.0f}, 14);
    page->lbMyTotalPoint = Ink("lbMyTotalPoint", mine, {180.0f, -12.0f}, {200.0f, 28.0f}, 22);
}

GameObject* BuildRanking(GameObject* parent) {
    GameObject* root = PageRoot("UIClubRanking", parent);
    auto* page = root->AddComponent<UIClubRanking>();
    page->lbTitle = Ink("lbTitle", root, {0.0f, kTitleY}, {400.0f, 50.0f}, 34);
    CustomButton* weekly = Button("btnWeeklyTab", root, {-120.0f, 480.0f}, {220.0f, 60.0f}, kGrey, page,
                                  &UIClubRanking::OnClickWeeklyTab, &page->lbWeeklyTab);
    // Marks the active tab, lying along the lower edge of a button that ends at -30. Both tabs use
    // the child name "on", which is unambiguous only under each button, so go through the page's
    // fields instead of searching from the root.
    page->objWeeklyTabOn = Mark("on", weekly->Owner(), {0.0f, -32.0f}, {220.0f, 6.0f}, kRose);
    CustomButton* total = Button("btnTotalTab", root, {120.0f, 480.0f}, {220.0f, 60.0f}, kGrey, page,
                                 &UIClubRanking::OnClickTotalTab, &page->lbTotalTab);
    page->objTotalTabOn = Mark("on", total->Owner(), {0.0f, -32.0f}, {220.0f, 6.0f}, kRose);
    page->lbDesc = Ink("lbDesc", root, {0.0f, 410.0f}, {600.0f, 50.0f}, 16);
    // Both panels are built at once on the same area and left active. The page has to hide one of
    // them, and can then change tabs without building anything again.
    RankingWeekly(page, root);
    RankingTotal(page, root);
    return kit::Finish(root);
}

// Builds the strip directly in the popup, not as a registered cell, and returns the component for
// the caller to store. Four columns of 100 fill the grid's 400 width exactly; the grid starts at x
// = 60 - 200 = -140, right where the label ends, so widening either makes them overlap.
ClubWeeklyRankRewardSlot* RankerReward(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* holder = kit::Sprite(name, parent, at, {540.0f, 110.0f}, kPaper)->Owner();
    auto* slot = holder->AddComponent<ClubWeeklyRankRewardSlot>();
    slot->lbAllRewards = Ink("lbAllRewards", holder, {-200.0f, 30.0f}, {120.0f, 24.0f}, 14);
    slot->grid = kit::ReuseGrid(holder, {60.0f, 0.0f}, {400.0f, 100.0f}, {100.0f, 100.0f}, kRewardCell, "grid");
    slot->grid->m_Column = 4;
    return slot;
}

void ActivityRanking(UIPopupClubActivityScore* popup, GameObject* window) {
    popup->objRanking = kit::Object("objRanking", window);
    GameObject* ranking = popup->objRanking.Get();
    CustomButton* weekly = Button("btnWeekly", ranking, {-110.0f, 360.0f}, {200.0f, 56.0f}, kGrey, popup,
                                  &UIPopupClubActivityScore::OnClickWeeklyRank);
    popup->objWeeklyTabOn = Mark("on", weekly->Owner(), {0.0f, -30.0f}, {200.0f, 6.0f}, kRose);
    CustomButton* total = Button("btnTotal", ranking, {110.0f, 360.0f}, {200.0f, 56.0f}, kGrey, popup,
                                 &UIPopupClubActivityScore::OnClickTotalRank);
    popup->objTotalTabOn = Mark("on", total->Owner(), {0.0f, -30.0f}, {200.0f, 6.0f}, kRose);
    popup->lbLevel = Ink("lbLevel", ranking, {-220.0f, 280.0f}, {80.0f, 40.0f}, 30);
    popup->sliderProgress = Bar("sliderProgress", ranking, {40.0f, 280.0f}, 300.0f);
    popup->lbProgress = Ink("lbProgress", ranking, {0.0f, 250.0f}, {120.0f, 26.0f}, 18);
    popup->lbNext = Ink("lbNext", ranking, {110.0f, 250.0f}, {120.0f, 26.0f}, 18);
    popup->memberGrid = kit::ReuseGrid(ranking, {0.0f, -40.0f}, {540.0f, 500.0f}, {540.0f, 95.0f},
                                       "UI/Components/ClubActivityTopRankSlot", "memberGrid");
    // The player's own row reuses the list's slot component but fills only the three labels and
    // the flag. rankMarks and plainRankMark get no objects here, so slot code that touches them
    // has to allow for their being empty.
    GameObject* mine = Mark("myRankSlot", ranking, {0.0f, -340.0f}, {540.0f, 90.0f}, kLilac);
    auto* slot = mine->AddComponent<ClubActivityTopRankSlot>();
    slot->lbRank = Ink("lbRank", mine, {-230.0f, 0.0f}, {44.0f, 30.0f}, 20);
    slot->lbNickname = Ink("lbNickname", mine, {-40.0f, 0.0f}, {200.0f, 30.0f}, 20);
    slot->lbScore = Ink("lbScore", mine, {170.0f, 0.0f}, {160.0f, 30.0f}, 20);
    slot->nationalFlag = Flag("nationalFlag", mine, {-170.0f, 0.0f});
    popup->myRankSlot = slot;
    Button("btnReward", ranking, {200.0f, 280.0f}, {100.0f, 50.0f}, kGold, popup,
           &UIPopupClubActivityScore::OnClickReward);
}

// The second view of the activity popup, covering the same window area as the ranking view. The
// arrows change the level being looked at, and their owners are kept so that each can be hidden on
// its own.
void ActivityRewards(UIPopupClubActivityScore* popup, GameObject* window) {
    popup->objReward = kit::Object("objReward", window);
    GameObject* reward = popup->objReward.Get();
    popup->lbRewardLevel = Ink("lbRewardLevel", reward, {0.0f, 340.0f}, {100.0f, 40.0f}, 30);
    popup->objLeftArrow = Button("btnLevelDown", reward, {-120.0f, 340.0f}, {60.0f, 60.0f}, kGrey, popup,
                                 &UIPopupClubActivityScore::OnClickLevelDown)->Owner();
    popup->objRightArrow = Button("btnLevelUp", reward, {120.0f, 340.0f}, {60.0f, 60.0f}, kGrey, popup,
                                  &UIPopupClubActivityScore::OnClickLevelUp)->Owner();
    popup->allRewardGrid = kit::ReuseGrid(reward, {0.0f, 200.0f}, {520.0f, 120.0f}, {100.0f, 100.0f},
                                          kRewardCell, "allRewardGrid");
    popup->allRewardGrid->m_Column = 5;
    // Strips are 110 tall and step by 125, which leaves 15 between them: index 0 is centred at y =
    // 40, index 1 at -85 and index 2 at -210. The array's size decides how many are made.
    for (size_t i = 0; i < popup->rankerRewards.size(); ++i) {
        popup->rankerRewards[i] = RankerReward("rankerReward" + std::to_string(i + 1), reward,
                                               {0.0f, 40.0f - 125.0f * static_cast<float>(i)});
    }
}

GameObject* BuildActivityPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubActivityScore", parent);
    auto* popup = root->AddComponent<UIPopupClubActivityScore>();
    const Vec2 size{620.0f, 1000.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 420.0f}, {560.0f, 30.0f}, 14);
    // Ranking and rewards are separate groups on one window, and neither is switched off here, so
    // the popup chooses which to show. The title, the description and the close button lie outside
    // both and stay on in either view.
    ActivityRanking(popup, window);
    ActivityRewards(popup, window);
    return kit::Finish(root);
}

GameObject* BuildRankRewardPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupClubRankRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupClubRankRewardInfo>();
    const Vec2 size{600.0f, 800.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 300.0f}, {520.0f, 40.0f}, 16);
    // A single column: each cell is as wide as the grid, and 500 of height shows three full rows
    // of 150 and part of a fourth. The cell comes from a path that PopupRows does not list.
    popup->grid = kit::ReuseGrid(window, {0.0f, 0.0f}, {520.0f, 500.0f}, {520.0f, 150.0f},
                                 "UI/Components/AmbassadorRankRewardSlot", "grid");
    Button("btnConfirm", window, {0.0f, -330.0f}, {220.0f, 70.0f}, kGold, popup,
           &UIPopupClubRankRewardInfo::OnClickConfirm, &popup->lbConfirm);
    return kit::Finish(root);
}

}  // namespace

// The builders are private to this file, so a new one is reachable only once it has a row here.
// Rows hold the functions without calling them. Cells are keyed by path, which must match the
// string given to kit::ReuseGrid letter for letter; pages and popups are keyed by their enum
// value.
std::vector<UITemplateRow> PopupRows() {
    return {
        {"UI/Components/ClubFrameSlot", BuildFrameSlot},
        {"UI/Components/ClubHashtagSlot", BuildHashtagSlot},
        {"UI/Components/ClubRankListSlot", BuildRankListSlot},
        {"UI/Components/ClubActivityTopRankSlot", BuildActivityRankSlot},
        UITemplateRow::Page(eUIPage::UIClubSetting, BuildSetting),
        UITemplateRow::Page(eUIPage::UIClubPet, BuildPet),
        UITemplateRow::Page(eUIPage::UIClubRanking, BuildRanking),
        UITemplateRow::Popup(eUIPopup::UIPopupClubSetting, BuildSettingPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubEmblem, BuildEmblemPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubHashtag, BuildHashtagPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubNameSetting, BuildNamePopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubActivityScore, BuildActivityPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupClubRankRewardInfo, BuildRankRewardPopup),
    };
}

}  // namespace ClubPageTemplates
