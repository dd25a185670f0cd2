// The ambassador page's templates: the page with its five tabs and detail view, and the cells of
// its lists. The page is 720 by 1280: the title and countdown on top, the tab's area in the
// middle, the bottom tab bar at its foot.

#include "brandzone/ambassador/AmbassadorTemplates.h"

#include <string>
#include <vector>

#include "ui/AmbassadorRankRewardSlot.h"
#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorInfoPopups.h"
#include "brandzone/ambassador/AmbassadorHallTemplates.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "brandzone/ambassador/UIPopupAmbassadorAddressInput.h"
#include "brandzone/ambassador/UIPopupAmbassadorJoin.h"
#include "ui/BrandZoneTemplateParts.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "tables/TableText.h"
#include "ui/CustomButton.h"
#include "ui/CustomUIMove.h"
#include "ui/IProfileThumbnail.h"
#include "ui/UITemplateKit.h"

namespace AmbassadorTemplates {

// A two-look button with a red dot and a caption.
CommonButtonCtrl* TwoLook(const std::string& name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size, int font) {
    // The button and its control sit on the same object, so hiding control->Owner() hides the
    // looks, the caption and the red dot together. The two looks lie exactly on top of each other,
    // and callers get the control back to set the handler, state and caption later.
    CustomButton* button = UITemplateKit::Button(name, parent, at, size);
    // The same values as kGrey, which is declared further down and can't be used yet.
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(engine::Color{0.75f, 0.73f, 0.76f, 1.0f});
    auto* control = button->Owner()->AddComponent<CommonButtonCtrl>();
    control->inActiveObj = UITemplateKit::Sprite("inActive", button->Owner(), {}, size, engine::Color{0.75f, 0.73f, 0.76f, 1.0f})->Owner();
    control->activeObj = UITemplateKit::Sprite("active", button->Owner(), {}, size, BrandZoneTemplateParts::kAccent)->Owner();
    // The dot sits 10 units inside the upper right corner: a 140 by 64 button puts it at (60, 22)
    // from the centre. Its depth of 4 keeps it above the caption's 3.
    control->newNoticeObj = UITemplateKit::Sprite("newNotice", button->Owner(), {size.x / 2.0f - 10.0f, size.y / 2.0f - 10.0f},
                                        {16.0f, 16.0f}, engine::Color{0.95f, 0.2f, 0.2f, 1.0f})->Owner();
    control->newNoticeObj->GetComponent<engine::Sprite>()->SetDepth(4);
    // Lit only by the page's red-dot rules.
    control->newNoticeObj->SetActive(false);
    // The caption is a little smaller than the face, by 8 across and 6 down, which leaves a margin
    // at each edge.
    engine::Label* caption = BrandZoneTemplateParts::Ink("lbName", button->Owner(), {}, {size.x - 8.0f, size.y - 6.0f}, font, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    caption->SetDepth(3);
    // The slots change a caption by walking this array, so a label not added here would keep its
    // first text.
    control->buttonNameLabelArr.push_back(caption);
    return control;
}

namespace {

namespace kit = UITemplateKit;
namespace parts = BrandZoneTemplateParts;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Each path is used twice, as a key in Rows and as the name a grid or the page asks for. Sharing
// the constant keeps the two from drifting apart.
constexpr const char* kFeedSlot = "UI/Components/AmbassadorFeedSlot";
constexpr const char* kMyFeedSlot = "UI/Components/AmbassadorMyFeedSlot";
constexpr const char* kBrandSlot = "UI/Components/AmbassadorBrandInfoSlot";
constexpr const char* kRankSlot = "UI/Components/AmbassadorRankSlot";
constexpr const char* kPassSlot = "UI/Components/AmbassadorPassSlot";
constexpr const char* kRewardInfoSlot = "UI/Components/AmbassadorRewardInfoSlot";
constexpr const char* kAchievementSlot = "UI/Components/AmbassadorAchievementSlot";
constexpr const char* kBadgeSlot = "UI/Components/AmbassadorBadgeSlot";
constexpr const char* kAdvantageSlot = "UI/Components/AmbassadorAdvantageSlot";
constexpr const char* kRankRewardCell = "UI/Components/AmbassadorRankRewardCell";

const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kBlush{1.0f, 0.92f, 0.95f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kGrey{0.75f, 0.73f, 0.76f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Silver and bronze stand for ranks 2 and 3, next to kGold for rank 1, in the ranking row and in
// the score popup.
const Color kSilver{0.8f, 0.82f, 0.86f, 1.0f};
const Color kBronze{0.8f, 0.55f, 0.35f, 1.0f};

// A tap area over a cell, reaching `method` of the cell.
template <class Slot>
void TapArea(GameObject* root, Slot* slot, Vec2 at, Vec2 size, void (Slot::*method)(), const std::string& name) {
    CustomButton* tap = kit::Button(name, root, at, size);
    // Alpha 0 makes the button invisible while its sprite and size stay in place to take the taps.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    // Over the post's picture and what it holds.
    tap->Owner()->GetComponent<engine::Sprite>()->SetDepth(12);
    // Bound to the cell component rather than to an item, so one binding serves each post the slot
    // is later given.
    kit::Bind(tap, slot, method);
}

// ---- the cells ----

GameObject* BuildFeedSlot(GameObject* parent, bool big) {
    // One builder makes both feed cells. Cells are laid out from their upper left corner, with x
    // growing to the right and y negative downwards, which is why the background's centre is at
    // half the width and minus half the height. These sizes have to equal the cell sizes given to
    // feedGrid and myFeedGrid, or the rows would overlap or leave gaps.
    const Vec2 size = big ? Vec2{660.0f, 560.0f} : Vec2{660.0f, 330.0f};
    GameObject* root = parts::CellRoot(big ? "AmbassadorFeedSlot" : "AmbassadorMyFeedSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorFeedSlot>();
    const Vec2 picture = big ? Vec2{300.0f, 530.0f} : Vec2{170.0f, 300.0f};
    // The picture stands 20 from the left edge and is centred in height: (170, -280) in a large
    // cell and (105, -165) in a small one.
    const Vec2 centre{20.0f + picture.x / 2.0f, -size.y / 2.0f};
    kit::Sprite("cellBg", root, {size.x / 2.0f, -size.y / 2.0f}, {size.x - 8.0f, size.y - 8.0f}, parts::kCell);
    slot->bgTexture = kit::Texture("bgTexture", root, centre, picture);
    slot->bgTexture->SetDepth(1);
    // The point AmbassadorPost::Draw receives for the figure and its decorations. It shares its
    // centre with background and frame, so the layers stay aligned when the cell's size changes.
    slot->createPos = kit::Object("createPos", root, centre);
    slot->frameTexture = kit::Texture("frameTexture", root, centre, picture);
    // Above the background's depth of 1, since the frame goes around the finished picture.
    slot->frameTexture->SetDepth(3);
    TapArea(root, slot, centre, picture, &AmbassadorFeedSlot::OnClickSlot, "btnSlot");
    // Centre of the column to the right of the picture: 40 + 300 + 140 = 480 in a large cell, 40 +
    // 170 + 140 = 350 in a small one. A 200 wide button there starts at 250 in the small cell,
    // clear of the picture's edge at 190.
    const float infoX = 40.0f + picture.x + 140.0f;
    // Only a large cell names its owner and brand.
    if (big) {
        slot->brandSprite = parts::Logo("brandSprite", root, {infoX, -60.0f}, {160.0f, 80.0f});
        slot->nicknameLabel = parts::Ink("nicknameLabel", root, {infoX, -130.0f}, {260.0f, 34.0f}, 24);
        // The social floor draws the owner's thumbnail (look and frame); the cell places it. The
        // cell names the post's brand, not the owner's country: the thumbnail's flag stays off.
        if (GameObject* thumbnail = engine::Templates::Instantiate(kProfileThumbnailTemplate, root)) {
            thumbnail->GetTransform().localPosition = {infoX, -250.0f};
            thumbnail->GetTransform().localScale = {1.4f, 1.4f};
            if (GameObject* flag = thumbnail->FindChild("userProfileCmp/nationalFlag")) {
                flag->SetActive(false);
            }
            slot->userProfileCmp = thumbnail;
        }
    }
    // Caption and score hang under one object, which is what UpdateData hides when a small post
    // can be edited. It is measured from the bottom edge, at y -470 in a large cell and -240 in a
    // small one.
    slot->pointObj = kit::Object("pointObj", root, {infoX, -size.y + 90.0f});
    parts::Ink("pointCaption", slot->pointObj.Get(), {0.0f, 24.0f}, {200.0f, 26.0f}, 18)
        ->SetText(TableText::GetString("halloffame_score"));
    slot->pointLabel = parts::Ink("pointLabel", slot->pointObj.Get(), {0.0f, -12.0f}, {200.0f, 40.0f}, 32, kRose);
    // Made for both sizes; whether it shows is decided at each bind by the cell's canEdit.
    CustomButton* edit = parts::Button("editBtn", root, {infoX, -size.y / 2.0f}, {200.0f, 64.0f},
                                       TableText::GetString("txt_btn_edit"));
    slot->editBtn = edit->Owner();
    kit::Bind(edit, slot, &AmbassadorFeedSlot::OnClickEditBtn);
    return kit::Finish(root);
}

GameObject* BuildBrandSlot(GameObject* parent) {
    const Vec2 size{660.0f, 150.0f};
    GameObject* root = parts::CellRoot("AmbassadorBrandInfoSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorBrandInfoSlot>();
    kit::Sprite("cellBg", root, {330.0f, -75.0f}, {650.0f, 140.0f}, parts::kCell);
    // The row reads from left to right: logo, then name over participation rate, then the
    // promotion mark, then the join button. All the texts are left empty here, since the slot
    // writes them in Awake and UpdateData.
    slot->brandSprite = parts::Logo("brandSprite", root, {90.0f, -75.0f}, {140.0f, 80.0f});
    slot->brandNameLabel = parts::Ink("brandNameLabel", root, {290.0f, -40.0f}, {240.0f, 32.0f}, 24);
    slot->participationLabel = parts::Ink("participationLabel", root, {250.0f, -95.0f}, {160.0f, 26.0f}, 18);
    slot->rateLabel = parts::Ink("rateLabel", root, {380.0f, -95.0f}, {120.0f, 26.0f}, 20);
    // The parent of the label and the info button, so a brand without a promotion loses all three
    // at once. Their positions are relative to it: the info button, 50 below, ends up at (480,
    // -80) in the cell.
    slot->promotionObj = parts::Mark("promotionObj", root, {480.0f, -30.0f}, {120.0f, 30.0f}, parts::kMark);
    slot->promotionLabel = parts::Ink("promotionLabel", slot->promotionObj.Get(), {}, {116.0f, 26.0f}, 16);
    CustomButton* info = parts::Button("btnPromotionInfo", slot->promotionObj.Get(), {0.0f, -50.0f}, {120.0f, 40.0f});
    slot->promotionBtnLabel = parts::Caption(info);
    kit::Bind(info, slot, &AmbassadorBrandInfoSlot::OnClickPromotionInfo);
    CustomButton* join = parts::Button("btnJoin", root, {580.0f, -75.0f}, {130.0f, 70.0f});
    // The join button's whole object is what the slot hides outside a playing season, so its
    // caption and tap go with it.
    slot->joinObj = join->Owner();
    slot->joinBtnLabel = parts::Caption(join);
    kit::Bind(join, slot, &AmbassadorBrandInfoSlot::OnClickSlot);
    return kit::Finish(root);
}

GameObject* BuildRankSlot(GameObject* parent) {
    const Vec2 size{660.0f, 100.0f};
    GameObject* root = parts::CellRoot("AmbassadorRankSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorRankSlot>();
    kit::Sprite("cellBg", root, {330.0f, -50.0f}, {650.0f, 92.0f}, parts::kCell);
    // The three medals share one spot under the rank number, and the slot lights at most one of
    // them.
    slot->firstObj = parts::Mark("firstObj", root, {60.0f, -50.0f}, {60.0f, 60.0f}, kGold);
    slot->secondObj = parts::Mark("secondObj", root, {60.0f, -50.0f}, {60.0f, 60.0f}, kSilver);
    slot->thirdObj = parts::Mark("thirdObj", root, {60.0f, -50.0f}, {60.0f, 60.0f}, kBronze);
    slot->rankLabel = parts::Ink("rankLabel", root, {60.0f, -50.0f}, {100.0f, 40.0f}, 26);
    // Lifted over the medals, so the number stays readable on ranks 1 to 3.
    slot->rankLabel->SetDepth(6);
    slot->nicknameLabel = parts::Ink("nicknameLabel", root, {250.0f, -50.0f}, {240.0f, 34.0f}, 24);
    slot->pointLabel = parts::Ink("pointLabel", root, {440.0f, -50.0f}, {130.0f, 34.0f}, 24, kRose);
    // Opening the profile is tied to this button alone; the rest of the row takes no tap.
    CustomButton* profile = parts::Button("profileBtn", root, {580.0f, -50.0f}, {120.0f, 60.0f});
    slot->profileBtn = profile->Owner();
    slot->profileLabel = parts::Caption(profile);
    kit::Bind(profile, slot, &AmbassadorRankSlot::OnClickSlot);
    return kit::Finish(root);
}

GameObject* BuildPassSlot(GameObject* parent) {
    const Vec2 size{660.0f, 120.0f};
    GameObject* root = parts::CellRoot("AmbassadorPassSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorPassSlot>();
    kit::Sprite("cellBg", root, {330.0f, -60.0f}, {650.0f, 112.0f}, parts::kCell);
    slot->levelLabel = parts::Ink("levelLabel", root, {50.0f, -60.0f}, {80.0f, 40.0f}, 30);
    kit::Sprite("barBg", root, {230.0f, -60.0f}, {240.0f, 16.0f}, parts::kBar);
    // Same place and size as the bar's background, which shows through wherever the fill ends.
    slot->progressBar = kit::Sprite("progressBar", root, {230.0f, -60.0f}, {240.0f, 16.0f}, parts::kFill);
    // Needed for SetFillAmount to cut the bar to a share of its width; a sprite of another type
    // would be drawn whole.
    slot->progressBar->SetType(engine::Sprite::Type::Filled);
    slot->progressBar->SetDepth(2);
    // Set on the bar's left end: the bar is 240 wide around x 230, so it runs from 110 to 350.
    slot->filledBarObj = parts::Mark("filledBarObj", root, {110.0f, -60.0f}, {14.0f, 14.0f}, parts::kFill);
    slot->currentLevelObj = parts::Mark("currentLevelObj", root, {50.0f, -20.0f}, {70.0f, 10.0f}, kGold);
    // The experience stands under the left half of the bar and the requirement under the right
    // half, at 170 and 290. Each has its own holder because the slot shows them for different
    // levels.
    slot->expHolder = kit::Object("expHolder", root, {170.0f, -95.0f});
    slot->expLabel = parts::Ink("expLabel", slot->expHolder.Get(), {}, {110.0f, 24.0f}, 16);
    slot->reqHolder = kit::Object("reqHolder", root, {290.0f, -95.0f});
    slot->reqLabel = parts::Ink("reqLabel", slot->reqHolder.Get(), {}, {110.0f, 24.0f}, 16);
    // Two columns, the free reward at x 400 and the pass reward at 460. Each column's received
    // mark, and the lock of the pass column, use the same centre as its icon.
    slot->freeRewardIcon = kit::Texture("freeRewardIcon", root, {400.0f, -50.0f}, {48.0f, 48.0f});
    slot->freeRewardCount = parts::Ink("freeRewardCount", root, {400.0f, -92.0f}, {60.0f, 20.0f}, 14);
    slot->passRewardIcon = kit::Texture("passRewardIcon", root, {460.0f, -50.0f}, {48.0f, 48.0f});
    slot->passRewardCount = parts::Ink("passRewardCount", root, {460.0f, -92.0f}, {60.0f, 20.0f}, 14);
    slot->freeReceivedObj = parts::Mark("freeReceivedObj", root, {400.0f, -50.0f}, {40.0f, 40.0f}, kGold);
    slot->passReceivedObj = parts::Mark("passReceivedObj", root, {460.0f, -50.0f}, {40.0f, 40.0f}, kRose);
    slot->premiumLock = parts::Mark("premiumLock", root, {460.0f, -50.0f}, {44.0f, 44.0f}, kGrey);
    // The marks and the lock have to lie over the icons they cover. Received mark and lock of the
    // pass column can't show together, as one needs the pass and the other its absence.
    for (engine::GameObject* mark : {slot->freeReceivedObj.Get(), slot->passReceivedObj.Get(), slot->premiumLock.Get()}) {
        mark->GetComponent<engine::Sprite>()->SetDepth(4);
    }
    // Three buttons on one spot for the level's states. None is bound here:
    // AmbassadorPassSlot::Awake gives them their handlers and captions, and UpdateData then leaves
    // one visible.
    slot->rewardBtn = TwoLook("rewardBtn", root, {570.0f, -60.0f}, {140.0f, 64.0f});
    slot->inactiveBtn = TwoLook("inactiveBtn", root, {570.0f, -60.0f}, {140.0f, 64.0f});
    slot->progressBtn = TwoLook("progressBtn", root, {570.0f, -60.0f}, {140.0f, 64.0f});
    return kit::Finish(root);
}

GameObject* BuildAchievementSlot(GameObject* parent) {
    const Vec2 size{660.0f, 130.0f};
    GameObject* root = parts::CellRoot("AmbassadorAchievementSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorAchievementSlot>();
    kit::Sprite("cellBg", root, {330.0f, -65.0f}, {650.0f, 122.0f}, parts::kCell);
    // This object also becomes the parent of a title badge, and UpdateData clears all its children
    // before each redraw. Nothing permanent may be attached to it.
    slot->rewardIcon = kit::Texture("rewardIcon", root, {60.0f, -65.0f}, {80.0f, 80.0f});
    slot->rewardIcon->SetDepth(2);
    // Attached to the cell's root instead of the icon for that reason; as a child of the icon it
    // would be destroyed at the first bind.
    slot->rewardCountLabel = parts::Ink("rewardCountLabel", root, {60.0f, -112.0f}, {90.0f, 22.0f}, 16);
    slot->titleLabel = parts::Ink("titleLabel", root, {280.0f, -35.0f}, {320.0f, 30.0f}, 22);
    slot->descLabel = parts::Ink("descLabel", root, {280.0f, -72.0f}, {320.0f, 26.0f}, 16);
    slot->progressLabel = parts::Ink("progressLabel", root, {280.0f, -105.0f}, {200.0f, 24.0f}, 18, kRose);
    // One button is enough here, since the slot changes its state and caption in place instead of
    // swapping objects.
    slot->rewardBtn = TwoLook("rewardBtn", root, {570.0f, -65.0f}, {140.0f, 64.0f});
    return kit::Finish(root);
}

GameObject* BuildBadgeSlot(GameObject* parent) {
    const Vec2 size{660.0f, 110.0f};
    GameObject* root = parts::CellRoot("AmbassadorBadgeSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorBadgeSlot>();
    kit::Sprite("cellBg", root, {330.0f, -55.0f}, {650.0f, 102.0f}, parts::kCell);
    slot->icon = kit::Texture("icon", root, {70.0f, -55.0f}, {90.0f, 90.0f});
    slot->icon->SetDepth(2);
    // Five stars, 50 apart from x 180 to 380, pushed from left to right. The order matters: the
    // slot lights them by index, so a count of 2 shows those at 180 and 230.
    for (int i = 0; i < 5; ++i) {
        slot->stars.push_back(parts::Mark("star" + std::to_string(i), root, {180.0f + 50.0f * static_cast<float>(i), -55.0f},
                                          {36.0f, 36.0f}, kGold));
    }
    return kit::Finish(root);
}

GameObject* BuildRewardInfoSlot(GameObject* parent) {
    const Vec2 size{500.0f, 100.0f};
    GameObject* root = parts::CellRoot("AmbassadorRewardInfoSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorRewardInfoSlot>();
    kit::Sprite("cellBg", root, {250.0f, -50.0f}, {490.0f, 92.0f}, parts::kCell);
    slot->rewardTexture = kit::Texture("rewardTexture", root, {60.0f, -50.0f}, {80.0f, 80.0f});
    slot->rewardTexture->SetDepth(2);
    // On the same centre as the texture, so a reward shown as an object takes the place of one
    // shown as a picture.
    slot->createPos = kit::Object("createPos", root, {60.0f, -50.0f});
    slot->rewardName = parts::Ink("rewardName", root, {290.0f, -50.0f}, {360.0f, 34.0f}, 22);
    return kit::Finish(root);
}

GameObject* BuildJoinPopup(GameObject* parent) {
    const Vec2 size{600.0f, 820.0f};
    // Unlike the cells, a popup's window is laid out from its centre. With a height of 820 its
    // edges are at y 410 and -410, so the confirm button at -340 stands just above the lower edge.
    GameObject* root = kit::BeginRoot("UIPopupAmbassadorJoin", parent);
    auto* popup = root->AddComponent<UIPopupAmbassadorJoin>();
    GameObject* window = kit::PopupWindow(root, size);
    // The close button and the title get the window's size to find their places, so size has to be
    // the one the window was made with.
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->rewardListLabel = parts::Ink("rewardListLabel", window, {0.0f, 300.0f}, {540.0f, 34.0f}, 24);
    popup->rewardDescLabel = parts::Ink("rewardDescLabel", window, {0.0f, 260.0f}, {540.0f, 30.0f}, 18);
    // The third pair is the size of one row and must equal the size in BuildRewardInfoSlot. A view
    // 480 high shows a little under five rows of 100, and the rest are reached by scrolling.
    popup->rewardReuseGrid = kit::ReuseGrid(window, {0.0f, -20.0f}, {500.0f, 480.0f}, {500.0f, 100.0f},
                                            kRewardInfoSlot, "rewardReuseGrid");
    // Left without handler and caption here; the popup holds the control and is where both have to
    // be set.
    popup->confirmButton = TwoLook("confirmButton", window, {0.0f, -340.0f}, {260.0f, 80.0f}, 26);
    return kit::Finish(root);
}

GameObject* BuildAddressPopup(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupAmbassadorAddressInput", parent);
    auto* popup = root->AddComponent<UIPopupAmbassadorAddressInput>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbMain = kit::PopupTitle(window, size);
    popup->lbDes1 = parts::Ink("lbDes1", window, {0.0f, 180.0f}, {540.0f, 90.0f}, 22);
    popup->lbDes2 = parts::Ink("lbDes2", window, {0.0f, 60.0f}, {540.0f, 90.0f}, 20);
    popup->lbWarning = parts::Ink("lbWarning", window, {0.0f, -50.0f}, {540.0f, 60.0f}, 18, kRose);
    // The two buttons stand side by side: each is 240 wide and centred 130 from the middle, which
    // leaves 20 between them.
    CustomButton* form = parts::Button("btnForm", window, {-130.0f, -250.0f}, {240.0f, 80.0f});
    popup->lbGoingFormBtn = parts::Caption(form);
    kit::Bind(form, popup, &UIPopupAmbassadorAddressInput::OnClickedForm);
    CustomButton* ask = parts::Button("btnAsk", window, {130.0f, -250.0f}, {240.0f, 80.0f});
    popup->lbGoingAskBtn = parts::Caption(ask);
    kit::Bind(ask, popup, &UIPopupAmbassadorAddressInput::OnClickedAsk);
    return kit::Finish(root);
}

GameObject* BuildAdvantageSlot(GameObject* parent) {
    const Vec2 size{540.0f, 80.0f};
    GameObject* root = parts::CellRoot("AmbassadorAdvantageSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorAdvantageSlot>();
    // The dot is the row's bullet. The text starts at 285 - 240 = 45, to the right of the dot's
    // edge at 31.
    parts::Mark("dot", root, {24.0f, -40.0f}, {14.0f, 14.0f}, kRose);
    slot->descLabel = parts::Ink("descLabel", root, {285.0f, -40.0f}, {480.0f, 70.0f}, 20);
    return kit::Finish(root);
}

// One mini slot of a reward row: its icon, count and a tap area.
CommonMiniWearSlot* MiniSlot(GameObject* parent, int index, Vec2 at) {
    // Laid out from its own centre, unlike the cell it sits in, so its parts use small offsets
    // around zero. It isn't finished separately, as it belongs to a cell whose builder does that
    // at the end.
    GameObject* root = kit::Object("miniSlot" + std::to_string(index), parent, at, {76.0f, 76.0f});
    kit::Sprite("slotBg", root, {}, {76.0f, 76.0f}, kBlush);
    auto* slot = root->AddComponent<CommonMiniWearSlot>();
    slot->texIcon = kit::Texture("texIcon", root, {}, {68.0f, 68.0f});
    // Icon at 2, count at 3 and the tap area at 6: the count stays readable on the icon, and the
    // invisible button lies over both to take the tap.
    slot->texIcon->SetDepth(2);
    slot->objIconPlace = kit::Object("objIconPlace", root);
    slot->lbCount = parts::Ink("lbCount", root, {14.0f, -28.0f}, {56.0f, 20.0f}, 14);
    slot->lbCount->SetDepth(3);
    // A grey cover as large as the slot, kept as a separate object so it can be switched without
    // touching the icon.
    slot->objInactive = parts::Mark("objInactive", root, {}, {76.0f, 76.0f}, kGrey);
    CustomButton* tap = kit::Button("btnMini", root, {}, {76.0f, 76.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
    kit::Bind(tap, slot, &CommonMiniWearSlot::OnClick);
    return slot;
}

GameObject* BuildRankRewardCell(GameObject* parent) {
    const Vec2 size{540.0f, 110.0f};
    GameObject* root = parts::CellRoot("AmbassadorRankRewardCell", parent, size);
    auto* slot = root->AddComponent<AmbassadorRankRewardSlot>();
    kit::Sprite("cellBg", root, {270.0f, -55.0f}, {530.0f, 102.0f}, parts::kCell);
    slot->rankLabel = parts::Ink("rankLabel", root, {80.0f, -55.0f}, {150.0f, 40.0f}, 20);
    // Four mini slots, 86 apart and 76 wide, centred at x 210, 296, 382 and 468. The last one ends
    // at 506, inside the 540 wide cell, so a fifth would not fit without a new spacing.
    for (int i = 0; i < 4; ++i) {
        slot->wearSlotArr.push_back(MiniSlot(root, i, {210.0f + 86.0f * static_cast<float>(i), -55.0f}));
    }
    return kit::Finish(root);
}

GameObject* BuildHintPopup(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupAmbassadorHint", parent);
    auto* popup = root->AddComponent<UIPopupAmbassadorHint>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->brandLogoSprite = parts::Logo("brandLogoSprite", window, {0.0f, 220.0f}, {180.0f, 70.0f});
    popup->descLabel = parts::Ink("descLabel", window, {0.0f, 140.0f}, {540.0f, 60.0f}, 20);
    popup->grid = kit::Object("grid", window, {0.0f, -20.0f});
    // Both fields name the same object, so hiding the grid hides its entries as well.
    popup->gridParent = popup->grid;
    // Fills two rows of three: i % 3 picks the column and i / 3, an integer division, the row.
    // Entry 4 gives column 1 and row 1, so it lands at (0, -70), while entry 0 is at (-180, 50).
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{-180.0f + 180.0f * static_cast<float>(i % 3), 50.0f - 120.0f * static_cast<float>(i / 3)};
        engine::Sprite* entry = kit::Icon("entry" + std::to_string(i), popup->grid.Get(), at, {80.0f, 80.0f});
        // Attached to its icon, so each entry is moved and hidden together with its caption.
        parts::Ink("lbType", entry->Owner(), {0.0f, -55.0f}, {160.0f, 26.0f}, 18);
    }
    popup->confirmBtn = TwoLook("confirmBtn", window, {0.0f, -290.0f}, {240.0f, 80.0f}, 26);
    return kit::Finish(root);
}

GameObject* BuildRewardInfoPopup(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupAmbassadorRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupAmbassadorRewardInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descLabel = parts::Ink("descLabel", window, {0.0f, 330.0f}, {560.0f, 50.0f}, 20);
    // Two alternative contents for the same area: a list of text rows 80 high and a list of rank
    // rewards 110 high. They would lie over each other if both were shown, so each has a parent
    // object to switch.
    popup->approxiRewardObj = kit::Object("approxiRewardObj", window);
    popup->approxiRewardGrid = kit::ReuseGrid(popup->approxiRewardObj.Get(), {0.0f, -20.0f}, {540.0f, 620.0f},
                                              {540.0f, 80.0f}, kAdvantageSlot, "approxiRewardGrid");
    popup->detailRewardObj = kit::Object("detailRewardObj", window);
    popup->detailRewardGrid = kit::ReuseGrid(popup->detailRewardObj.Get(), {0.0f, -20.0f}, {540.0f, 620.0f},
                                             {540.0f, 110.0f}, kRankRewardCell, "detailRewardGrid");
    popup->button = TwoLook("button", window, {0.0f, -390.0f}, {240.0f, 80.0f}, 26);
    return kit::Finish(root);
}

GameObject* BuildScorePopup(GameObject* parent) {
    const Vec2 size{560.0f, 560.0f};
    GameObject* root = kit::BeginRoot("UIPopupAmbassadorScore", parent);
    auto* popup = root->AddComponent<UIPopupAmbassadorScore>();
    GameObject* window = kit::PopupWindow(root, size);
    // The badge of ranks 1 to 3 and the plain number for lower ranks share the same place, under
    // separate parents. The rank text below belongs to the window and so stays visible with
    // either.
    popup->highRankObj = kit::Object("highRankObj", window, {0.0f, 60.0f});
    popup->firstRankObj = parts::Mark("firstRankObj", popup->highRankObj.Get(), {}, {180.0f, 180.0f}, kGold);
    popup->secondRankObj = parts::Mark("secondRankObj", popup->highRankObj.Get(), {}, {180.0f, 180.0f}, kSilver);
    popup->thirdRankObj = parts::Mark("thirdRankObj", popup->highRankObj.Get(), {}, {180.0f, 180.0f}, kBronze);
    popup->lowRankObj = kit::Object("lowRankObj", window, {0.0f, 60.0f});
    kit::Sprite("lowRankBg", popup->lowRankObj.Get(), {}, {180.0f, 180.0f}, kBlush);
    popup->lowRankLabel = parts::Ink("lowRankLabel", popup->lowRankObj.Get(), {}, {160.0f, 100.0f}, 72, kRose);
    // The number has to be raised, since the pink square behind it lies in the same place.
    popup->lowRankLabel->SetDepth(4);
    popup->rankLabel = parts::Ink("rankLabel", window, {0.0f, -140.0f}, {480.0f, 60.0f}, 36);
    return kit::Finish(root);
}

// ---- the page ----

void BuildHome(GameObject* root, UIBrandAmbassador* page) {
    // The tab's root object: switching it off hides the tab with all it holds. Inside it the brand
    // list and the feed are separate objects in the same area, while the title and the reward
    // button belong to the tab itself and stay when the two are swapped.
    page->homeObj = kit::Object("homeObj", root);
    GameObject* home = page->homeObj.Get();
    page->homeTitleLabel = parts::Ink("homeTitleLabel", home, {0.0f, 475.0f}, {400.0f, 30.0f}, 22, parts::kAccent);
    page->brandListObj = kit::Object("brandListObj", home);
    GameObject* list = page->brandListObj.Get();
    CustomButton* sort = parts::Button("btnSort", list, {-220.0f, 420.0f}, {200.0f, 56.0f});
    page->sortLabel = parts::Caption(sort);
    kit::Bind(sort, page, &UIBrandAmbassador::OnClickSortDropDown);
    // Hangs 90 below the sort button, so its two entries, at y 360 and 300, reach over the top of
    // the brand grid.
    page->sortDropDown = kit::Object("sortDropDown", list, {-220.0f, 330.0f});
    // Open over the brand list, whose panel sorts above the page.
    auto* dropLayer = page->sortDropDown->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*dropLayer);
    // Raised after the panel has been placed above the enclosing one, so the 10 counts from there.
    // The detail view uses 20 and stays above an open drop-down.
    dropLayer->SetSortingOrder(dropLayer->SortingOrder() + 10);
    // The chosen entry reads in the accent on a light face, the other in white on the button's.
    static constexpr const char* kEntries[2] = {"btnSortAll", "btnSortPromotion"};
    // The entry's index is used for three things that must agree: the argument of
    // OnClickSortDropDownElement and the places in the two label arrays. Index 0 is "all" and 1 is
    // the promotion order.
    for (size_t entry = 0; entry < 2; ++entry) {
        CustomButton* button = parts::Button(kEntries[entry], page->sortDropDown.Get(),
                                             {0.0f, entry == 0 ? 30.0f : -30.0f}, {200.0f, 56.0f});
        const int index = static_cast<int>(entry);
        // The lambda copies index and the page pointer, so nothing in it refers to the loop's own
        // variables. The button is part of the page's own object tree.
        button->AddEvent([page, index](int) { page->OnClickSortDropDownElement(index); }, 0);
        engine::Label* chosen = parts::Ink("lbSelected", button->Owner(), {}, {192.0f, 48.0f}, 22, parts::kAccent);
        // The light face is a child of the chosen label, so turning that label off removes both.
        // Its depth of 5 puts it over the button's face and under the text at 6.
        kit::Sprite("selectedBg", chosen->Owner(), {}, {196.0f, 52.0f}, kBlush)->SetDepth(5);
        chosen->SetDepth(6);
        engine::Label* other = parts::Ink("lbUnselected", button->Owner(), {}, {192.0f, 48.0f}, 22, kWhite);
        other->SetDepth(6);
        // Until an entry is chosen the list is sorted by brand: "all" is the chosen one.
        chosen->Owner()->SetActive(entry == 0);
        other->Owner()->SetActive(entry != 0);
        page->sortSelectedLabelArr[entry] = chosen;
        page->sortUnselectedLabelArr[entry] = other;
    }
    CustomButton* country = parts::Button("btnCountry", list, {0.0f, 420.0f}, {200.0f, 56.0f}, "COUNTRY");
    kit::Bind(country, page, &UIBrandAmbassador::OnClickBrandSearch);
    // Fixed to the button's upper right, so it follows the button when that is moved.
    page->countryMarker = parts::Mark("countryMarker", country->Owner(), {90.0f, 20.0f}, {18.0f, 18.0f}, kGold);
    CustomButton* promotion = parts::Button("btnPromotionLink", list, {220.0f, 420.0f}, {200.0f, 56.0f});
    page->promotionBtnLabel = parts::Caption(promotion);
    kit::Bind(promotion, page, &UIBrandAmbassador::OnClickPromotionLinkButton);
    CustomButton* reward = parts::Button("btnRewardInfo", home, {280.0f, 520.0f}, {120.0f, 50.0f}, "REWARD");
    kit::Bind(reward, page, &UIBrandAmbassador::OnClickRewardInfo);
    // The row size must equal the one in BuildBrandSlot. The grid's top, at y 380, stays below the
    // row of buttons, whose lower edge is at 392.
    page->brandSelectReuseGrid = kit::ReuseGrid(list, {0.0f, -60.0f}, {660.0f, 880.0f}, {660.0f, 150.0f}, kBrandSlot, "brandGrid");
    page->feedObj = kit::Object("feedObj", home);
    page->feedGrid = kit::ReuseGrid(page->feedObj.Get(), {0.0f, -20.0f}, {660.0f, 960.0f}, {660.0f, 560.0f}, kFeedSlot,
                                    "feedGrid");
}

void BuildVoteSide(GameObject* can, UIBrandAmbassador* page, size_t side) {
    // Side 0 is the left candidate and 1 the right, and the same number indexes each of the page's
    // two-element arrays. At 175 from the middle, two pictures 330 wide leave a gap of 20.
    const float x = side == 0 ? -175.0f : 175.0f;
    // Picture, figure, logo, tap area and score are all children of the mover, so they travel as
    // one when it moves. The vote button is attached to the parent instead and stays still.
    GameObject* mover = kit::Object(side == 0 ? "voteCharMoveLeft" : "voteCharMoveRight", can, {x, 60.0f});
    auto* move = mover->AddComponent<CustomUIMove>();
    move->startPlay = false;
    page->voteCharMove[side] = mover;
    page->voteBgTexture[side] = kit::Texture("voteBgTexture", mover, {}, {330.0f, 586.0f});
    page->voteCharacterArr[side] = kit::Object("voteCharacter", mover);
    page->brandSpriteArr[side] = parts::Logo("brandSprite", mover, {0.0f, 250.0f}, {140.0f, 60.0f});
    page->brandSpriteArr[side]->SetDepth(6);
    // An invisible button over the whole picture. Its tap passes the side on to ShowVoteUserSet.
    CustomButton* look = kit::Button("btnLook", mover, {}, {330.0f, 586.0f});
    look->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    look->AddEvent([page, side](int) { page->ShowVoteUserSet(static_cast<int>(side)); }, 0);
    page->aniVote[side] = kit::Object("aniVote", mover);
    // Depths 8 and 9 put the score's plate and number above the logo's 6.
    kit::Sprite("scoreBg", page->aniVote[side].Get(), {}, {200.0f, 90.0f}, Color{0.2f, 0.15f, 0.25f, 0.8f})->SetDepth(8);
    page->lbVoteScore[side] = parts::Ink("lbVoteScore", page->aniVote[side].Get(), {}, {190.0f, 70.0f}, 44, kWhite);
    page->lbVoteScore[side]->SetDepth(9);
    // The scores show only while a vote's result is shown.
    page->aniVote[side]->SetActive(false);
    // Stands below the picture, whose lower edge is at 60 - 293 = -233; the button's upper edge is
    // at -250.
    page->voteButtonArr[side] = TwoLook(side == 0 ? "btnVoteLeft" : "btnVoteRight", can, {x, -290.0f}, {260.0f, 80.0f}, 26);
}

void BuildVote(GameObject* root, UIBrandAmbassador* page) {
    page->voteObj = kit::Object("voteObj", root);
    GameObject* vote = page->voteObj.Get();
    // What belongs to an open vote goes under canVoteObj, and the notice shown when voting isn't
    // possible under cannotVoteObj. The vote count, the charge button and the refill time hang on
    // the tab itself, so they stay visible in both cases.
    page->canVoteObj = kit::Object("canVoteObj", vote);
    GameObject* can = page->canVoteObj.Get();
    for (size_t side = 0; side < 2; ++side) {
        BuildVoteSide(can, page, side);
    }
    // In the middle between the two candidates, at the same height as they are. It starts hidden,
    // as it belongs to the moment after a choice.
    page->aniVoteSelectResult = parts::Mark("aniVoteSelectResult", can, {0.0f, 60.0f}, {160.0f, 160.0f}, kGold);
    parts::Ink("lbResult", page->aniVoteSelectResult.Get(), {}, {150.0f, 60.0f}, 34)->SetText("GOOD!");
    page->aniVoteSelectResult->SetActive(false);
    page->voteDescLabel = parts::Ink("voteDescLabel", can, {0.0f, -380.0f}, {640.0f, 60.0f}, 22);
    page->votePointCaptionLabel = parts::Ink("votePointCaptionLabel", vote, {-260.0f, 420.0f}, {160.0f, 30.0f}, 20);
    page->voteCountLabel = parts::Ink("voteCountLabel", vote, {-120.0f, 420.0f}, {120.0f, 40.0f}, 30);
    CustomButton* charge = kit::Button("voteCntChargeBtn", vote, {20.0f, 420.0f}, {56.0f, 56.0f});
    kit::Sign(charge, "icon_plus");
    kit::Bind(charge, page, &UIBrandAmbassador::OnClickVoteCountCharge);
    // The timer has its own object, so it can disappear while the count beside it stays.
    page->voteRefillTimeObj = kit::Object("voteRefillTimeObj", vote, {180.0f, 420.0f});
    page->voteRefillTimeLabel = parts::Ink("voteRefillTimeLabel", page->voteRefillTimeObj.Get(), {}, {200.0f, 30.0f}, 22);
    page->cannotVoteObj = kit::Object("cannotVoteObj", vote);
    page->cannotVoteLabel = parts::Ink("cannotVoteLabel", page->cannotVoteObj.Get(), {0.0f, 60.0f}, {600.0f, 60.0f}, 26);
}

void BuildRank(GameObject* root, UIBrandAmbassador* page) {
    page->rankObj = kit::Object("rankObj", root);
    GameObject* rank = page->rankObj.Get();
    page->rankTitleLabel = parts::Ink("rankTitleLabel", rank, {0.0f, 475.0f}, {500.0f, 30.0f}, 22, parts::kAccent);
    // The index in rankTabBtnArr is the tab's number: 0 for the brand's ranking and 1 for the
    // overall one.
    page->rankTabBtnArr[0] = TwoLook("btnRankBrand", rank, {-150.0f, 420.0f}, {280.0f, 64.0f});
    page->rankTabBtnArr[1] = TwoLook("btnRankAll", rank, {150.0f, 420.0f}, {280.0f, 64.0f});
    page->rankGrid = kit::ReuseGrid(rank, {0.0f, -10.0f}, {660.0f, 780.0f}, {660.0f, 100.0f}, kRankSlot, "rankGrid");
    // The player's own row is a normal ranking cell outside the grid, so it doesn't scroll away.
    // It is made from the template by name and used at once, so that template has to be available
    // before the page is built.
    GameObject* own = engine::Templates::Instantiate(kRankSlot, rank);
    own->SetName("myRankSlot");
    // A cell's origin is its upper left corner, so -330 centres the 660 wide row. It covers y -420
    // to -520, between the grid's end at -400 and the tab bar's top at -540.
    own->GetTransform().localPosition = {-330.0f, -420.0f};
    page->myRankSlot = own->GetComponent<AmbassadorRankSlot>();
}

void BuildSetting(GameObject* root, UIBrandAmbassador* page) {
    // The tab has three contents under separate objects: the record, the player's own posts and
    // the achievements. Two buttons on top choose between the first two, and the achievements are
    // opened from the record.
    page->settingObj = kit::Object("settingObj", root);
    GameObject* setting = page->settingObj.Get();
    page->recordTabBtn = TwoLook("btnRecord", setting, {-150.0f, 420.0f}, {280.0f, 64.0f});
    page->myFeedTabBtn = TwoLook("btnMyFeed", setting, {150.0f, 420.0f}, {280.0f, 64.0f});
    page->recordObj = kit::Object("recordObj", setting);
    GameObject* record = page->recordObj.Get();
    kit::Sprite("recordBg", record, {0.0f, 150.0f}, {640.0f, 360.0f}, parts::kCell);
    page->levelCaptionLabel = parts::Ink("levelCaptionLabel", record, {-200.0f, 290.0f}, {200.0f, 30.0f}, 20);
    page->levelLabel = parts::Ink("levelLabel", record, {-200.0f, 220.0f}, {160.0f, 80.0f}, 60, kRose);
    kit::Sprite("levelBarBg", record, {80.0f, 220.0f}, {340.0f, 20.0f}, parts::kBar)->SetDepth(1);
    page->levelBar = kit::Sprite("levelBar", record, {80.0f, 220.0f}, {340.0f, 20.0f}, parts::kFill);
    // As with the pass level's bar, the Filled type is what lets the page show progress as a share
    // of the width.
    page->levelBar->SetType(engine::Sprite::Type::Filled);
    page->levelBar->SetDepth(2);
    page->expLabel = parts::Ink("expLabel", record, {80.0f, 180.0f}, {340.0f, 28.0f}, 20);
    page->nextLevelLabel = parts::Ink("nextLevelLabel", record, {80.0f, 140.0f}, {400.0f, 28.0f}, 18);
    page->achievementBtn = TwoLook("btnAchievement", record, {0.0f, 20.0f}, {300.0f, 70.0f});
    page->myFeedObj = kit::Object("myFeedObj", setting);
    // Uses the small feed template; the row height of 330 has to match the small size in
    // BuildFeedSlot.
    page->myFeedGrid = kit::ReuseGrid(page->myFeedObj.Get(), {0.0f, -40.0f}, {660.0f, 860.0f}, {660.0f, 330.0f},
                                      kMyFeedSlot, "myFeedGrid");
    page->levelIcon = kit::Texture("levelIcon", record, {-200.0f, 140.0f}, {72.0f, 72.0f});
    page->levelIcon->SetDepth(2);
    page->badgeCaptionLabel = parts::Ink("badgeCaptionLabel", record, {0.0f, -55.0f}, {400.0f, 30.0f}, 22, parts::kAccent);
    // Attached to the record, so the badges come and go with it. The grid starts below the caption
    // and scrolls by itself.
    page->badgeGrid = kit::ReuseGrid(record, {0.0f, -280.0f}, {660.0f, 400.0f}, {660.0f, 110.0f}, kBadgeSlot,
                                     "badgeGrid");
    page->achievementObj = kit::Object("achievementObj", setting);
    GameObject* achievement = page->achievementObj.Get();
    page->achievementDescLabel =
        parts::Ink("achievementDescLabel", achievement, {0.0f, 475.0f}, {500.0f, 30.0f}, 22, parts::kAccent);
    // These three buttons stand on the same line, y 420, as the record and my-feed buttons and
    // would cover them, so the two rows can't be shown at the same time.
    page->achievementProgressBtn = TwoLook("btnAchievementProgress", achievement, {-220.0f, 420.0f}, {200.0f, 64.0f});
    page->achievementCompleteBtn = TwoLook("btnAchievementComplete", achievement, {0.0f, 420.0f}, {200.0f, 64.0f});
    page->achievementAllRewardBtn = TwoLook("btnAchievementAllReward", achievement, {220.0f, 420.0f}, {200.0f, 64.0f});
    page->achievementGrid = kit::ReuseGrid(achievement, {0.0f, -40.0f}, {660.0f, 860.0f}, {660.0f, 130.0f},
                                           kAchievementSlot, "achievementGrid");
}

void BuildDetail(GameObject* root, UIBrandAmbassador* page) {
    page->detailObj = kit::Object("detailObj", root);
    GameObject* detail = page->detailObj.Get();
    // Over the page's lists, whose panels sort above the page, and over the sort drop-down's.
    auto* layer = detail->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*layer);
    // The extra 20 must stay larger than the drop-down's 10.
    layer->SetSortingOrder(layer->SortingOrder() + 20);
    kit::Backdrop(detail, 0.85f);
    // The picture the camera draws (on the deco layer, at the card's own size), and over it the
    // render target's view: the two cover the same place, so the view hides the picture.
    GameObject* picture = kit::Object("detailPicture", detail);
    page->detailBGTexture = kit::Texture("detailBGTexture", picture, {}, {720.0f, 1280.0f});
    page->detailBGTexture->SetDepth(1);
    // The figure's parent, on the same centre as the background above, so the camera sees both as
    // one picture.
    page->detailCreatePos = kit::Object("detailCreatePos", picture);
    page->cameraObj = kit::Object("cameraObj", picture);
    page->decoCamera = page->cameraObj->AddComponent<engine::Camera>();
    // Marks the top edge of the page: half of its height of 1280 is 640.
    page->topAnchorTr = kit::Object("topAnchorTr", detail, {0.0f, 640.0f});
    page->detailViewTexture = kit::Texture("detailViewTexture", detail, {}, {720.0f, 1280.0f});
    // Above everything in detailPicture, which it has to hide, and below the close button, which
    // is raised past it next.
    page->detailViewTexture->SetDepth(20);
    CustomButton* close = parts::Button("btnDetailClose", detail, {290.0f, 450.0f}, {80.0f, 80.0f}, "X");
    std::vector<engine::Widget*> closeParts;
    close->Owner()->GetComponentsInChildren<engine::Widget>(closeParts, true);
    // Each part is raised by the same amount instead of being given one fixed depth, so the
    // caption stays over the button's face. A part at depth 0 ends at 21 and one at 3 ends at 24,
    // both over the view's 20. Inactive parts are included, so they are in order when shown later.
    for (engine::Widget* part : closeParts) {
        part->SetDepth(part->Depth() + 21);
    }
    kit::Bind(close, page, &UIBrandAmbassador::OnClickDetailClose);
}

void BuildBottom(GameObject* root, UIBrandAmbassador* page) {
    // The order of the names is the order of the tabs, and the index is also the place in
    // bottomButtonArr. A new tab needs a name here and a larger kTabs, and five widths of 144
    // already fill the 720 wide bar.
    static constexpr const char* kNames[UIBrandAmbassador::kTabs] = {"HOME", "VOTE", "RANK", "PASS", "SETTING"};
    GameObject* bar = kit::Object("bottom", root, {0.0f, -590.0f});
    kit::Sprite("bottomBg", bar, {}, {720.0f, 100.0f}, kBlush);
    for (int i = 0; i < UIBrandAmbassador::kTabs; ++i) {
        CommonButtonCtrl* button = TwoLook(std::string("btnTab") + kNames[i], bar,
                                           {-288.0f + 144.0f * static_cast<float>(i), 0.0f}, {136.0f, 80.0f});
        // TwoLook puts exactly one label into the array, so front() is the button's caption.
        button->buttonNameLabelArr.front()->SetText(kNames[i]);
        page->bottomButtonArr[static_cast<size_t>(i)] = button;
    }
}

GameObject* BuildPage(GameObject* parent) {
    GameObject* root = parts::PageRoot("UIBrandAmbassador", parent);
    // The component has to exist before the parts are built, because each of the helpers below
    // writes the objects it makes into the page's fields.
    auto* page = root->AddComponent<UIBrandAmbassador>();
    page->titleLabel = parts::Ink("titleLabel", root, {0.0f, 575.0f}, {500.0f, 50.0f}, 34);
    GameObject* countdown = kit::Object("durationTimeObj", root, {0.0f, 525.0f});
    // The countdown's object and its label are added to two lists at the same index, so the page
    // can hide one and write the other for the same entry.
    page->durationTimeObjArr.push_back(countdown);
    page->durationTimeLabel.push_back(parts::Ink("durationTimeLabel", countdown, {}, {400.0f, 30.0f}, 20, parts::kAccent));
    BuildHome(root, page);
    BuildVote(root, page);
    BuildRank(root, page);
    // The pass tab is small enough to be built here: a caption and one grid, whose row height of
    // 120 has to match BuildPassSlot.
    page->passObj = kit::Object("passObj", root);
    page->passRewardCaptionLabel =
        parts::Ink("passRewardCaptionLabel", page->passObj.Get(), {0.0f, 470.0f}, {500.0f, 30.0f}, 22, parts::kAccent);
    page->passGrid = kit::ReuseGrid(page->passObj.Get(), {0.0f, -30.0f}, {660.0f, 940.0f}, {660.0f, 120.0f}, kPassSlot,
                                    "passGrid");
    BuildSetting(root, page);
    BuildBottom(root, page);
    BuildDetail(root, page);
    return kit::Finish(root);
}

}  // namespace

std::vector<UITemplateRow> Rows() {
    // Each row ties a template's key to the function that builds it; nothing is built until that
    // function is called. The two feed entries need a lambda, since BuildFeedSlot takes a second
    // argument to choose the size. A new cell, page or popup can be found by name only after it
    // has a row here.
    std::vector<UITemplateRow> rows = {
        {kFeedSlot, [](GameObject* p) { return BuildFeedSlot(p, true); }},
        {kMyFeedSlot, [](GameObject* p) { return BuildFeedSlot(p, false); }},
        {kBrandSlot, BuildBrandSlot},
        {kRankSlot, BuildRankSlot},
        {kPassSlot, BuildPassSlot},
        {kRewardInfoSlot, BuildRewardInfoSlot},
        {kAchievementSlot, BuildAchievementSlot},
        {kBadgeSlot, BuildBadgeSlot},
        {kAdvantageSlot, BuildAdvantageSlot},
        {kRankRewardCell, BuildRankRewardCell},
        UITemplateRow::Page(eUIPage::UIBrandAmbassador, BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupAmbassadorJoin, BuildJoinPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupAmbassadorAddressInput, BuildAddressPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupAmbassadorHint, BuildHintPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupAmbassadorRewardInfo, BuildRewardInfoPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupAmbassadorScore, BuildScorePopup),
    };
    for (UITemplateRow& row : AmbassadorHallTemplates::Rows()) {
        // The rows are moved out of the other list, so that call has to hand over a list that
        // nobody else goes on using.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace AmbassadorTemplates
