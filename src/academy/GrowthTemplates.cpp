// The templates of the growth pages: the attribute training page with its five slots, the
// temple girls' list and detail pages with their popups and cells.

#include "academy/AcademyTemplates.h"
#include "academy/UIGirlTemple.h"
#include "academy/UIPopupGift.h"
#include "academy/UITemplePopups.h"
#include "academy/UITraining.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "ui/UICountController.h"
#include "ui/UIReuseGrid.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/CustomButton.h"
#include "ui/TabButtonCmp.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Palette shared by the builders below; colours used in one place only are written where they are
// used.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kMint{0.6f, 0.85f, 0.78f, 1.0f};
constexpr Color kTrack{0.85f, 0.82f, 0.86f, 1.0f};
constexpr Color kTabOff{0.8f, 0.78f, 0.84f, 1.0f};
// Full width of a training slot's bar, shared by its holder and its back so that the two stay
// equal.
constexpr float kBarWidth = 360.0f;

// A kit label in the common ink colour. Depth is left to the caller, which raises the label
// wherever it lies on a sprite.
engine::Label* Ink(const char* name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 24) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    return label;
}

// Builds one tab as a button with two child groups, objActive and objInactive, each with a label
// of its own. Both labels therefore need the caption text, and the larger font and the rose bar
// belong to the active group alone.
TabButtonCmp* Tab(GameObject* parent, const char* name, float x) {
    CustomButton* button = kit::Button(name, parent, {x, 0.0f}, {240.0f, 64.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kTabOff);
    auto* tab = button->Owner()->AddComponent<TabButtonCmp>();
    tab->objActive = kit::Object("objActive", button->Owner());
    kit::Sprite("bar", tab->objActive.Get(), {0.0f, -28.0f}, {230.0f, 6.0f}, kRose);
    tab->lbActive = Ink("lbActive", tab->objActive.Get(), {}, {230.0f, 40.0f}, 26);
    tab->lbActive->SetDepth(2);
    tab->objInactive = kit::Object("objInactive", button->Owner());
    tab->lbInActive = Ink("lbInActive", tab->objInactive.Get(), {}, {230.0f, 40.0f}, 22);
    tab->lbInActive->SetDepth(2);
    // The click goes to the tab component on the same object, not to the page, so a page has to
    // learn of it through the tab.
    kit::Bind(button, tab, &TabButtonCmp::OnClickedTab);
    return tab;
}

// One row of the training list. Rows are 110 apart and 100 high, which leaves a gap of 10: index 0
// sits at y 200 and index 4 at 200 - 440 = -240.
AttributeTrainingSlot* TrainingSlot(GameObject* parent, int index) {
    GameObject* row = kit::Object("slot_" + std::to_string(index), parent, {0.0f, 200.0f - 110.0f * index}, {640.0f, 100.0f});
    auto* slot = row->AddComponent<AttributeTrainingSlot>();
    slot->sprTitle = kit::Sprite("sprTitle", row, {-250.0f, 0.0f}, {130.0f, 60.0f}, kMint);
    // Uses the kit's label directly, so the title keeps the kit's colour instead of the ink of the
    // other labels.
    slot->lbTitle = kit::Label("lbTitle", row, {-250.0f, 0.0f}, {130.0f, 40.0f}, 20);
    slot->lbTitle->SetDepth(2);
    slot->lbPoint = Ink("lbPoint", row, {-100.0f, 22.0f}, {120.0f, 36.0f}, 22);
    slot->lbPhase = Ink("lbPhase", row, {60.0f, 22.0f}, {180.0f, 36.0f}, 18);
    slot->lbDeltaPoint = Ink("lbDeltaPoint", row, {240.0f, 22.0f}, {100.0f, 36.0f}, 22);
    // The bars grow from their left end.
    GameObject* bar = kit::Object("bar", row, {-170.0f, -20.0f}, {kBarWidth, 20.0f});
    slot->sprBack = kit::Sprite("sprBack", bar, {}, {kBarWidth, 20.0f}, kTrack);
    // Walks over the addresses of the three sprite fields, so one body can create each sprite and
    // store it in its field. Comparing the address tells which field is at hand and picks its
    // name, colour and depth.
    for (auto* sprite : {&slot->sprPlus, &slot->sprMinus, &slot->sprCurr}) {
        const char* name = sprite == &slot->sprPlus ? "sprPlus" : sprite == &slot->sprMinus ? "sprMinus" : "sprCurr";
        const Color colour = sprite == &slot->sprPlus ? Color{0.45f, 0.8f, 0.4f, 1.0f}
                             : sprite == &slot->sprMinus ? Color{0.9f, 0.4f, 0.4f, 1.0f}
                                                         : kRose;
        // Created with zero width: the bar looks empty until the sprite is given a size.
        engine::Sprite* made = kit::Sprite(name, bar, {}, {0.0f, 20.0f}, colour);
        made->SetPivot({0.0f, 0.5f});
        // The current value lies above the gain and loss bars, so only the part of those that
        // reaches past it can be seen.
        made->SetDepth(sprite == &slot->sprCurr ? 3 : 2);
        *sprite = engine::Ref<engine::Sprite>(made);
    }
    // The back needs the same left pivot as the three bars, or their left ends would not line up.
    slot->sprBack->SetPivot({0.0f, 0.5f});
    // The glow sits on the title's position at a greater depth than the title label, and its alpha
    // of 0.7 lets the title show through.
    slot->aniEfx = kit::Object("aniEfx", row, {-250.0f, 0.0f});
    kit::Sprite("glow", slot->aniEfx.Get(), {}, {150.0f, 80.0f}, Color{1.0f, 0.95f, 0.6f, 0.7f})->SetDepth(4);
    return slot;
}

// A select button: its caption, the price icon and the price.
GameObject* PriceButton(UITraining* page, GameObject* parent, const char* name, float x, engine::Ref<engine::Label>& caption,
                        engine::Ref<engine::Texture>& icon, engine::Ref<engine::Label>& value, void (UITraining::*click)()) {
    // The caption, icon and price are references to the page's own fields, filled in here, which
    // lets one function serve both the left and the right button. The handler comes as a member
    // pointer for the same reason. The button's object is returned so that the page can keep hold
    // of the whole button.
    CustomButton* button = kit::Button(name, parent, {x, 0.0f}, {280.0f, 110.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    caption = Ink("caption", button->Owner(), {0.0f, 24.0f}, {260.0f, 40.0f}, 24);
    caption->SetDepth(2);
    // Only the frame for the price icon; no picture is assigned here.
    icon = kit::Texture("icon", button->Owner(), {-40.0f, -22.0f}, {36.0f, 36.0f});
    icon->SetDepth(2);
    value = Ink("value", button->Owner(), {30.0f, -22.0f}, {120.0f, 36.0f}, 22);
    value->SetDepth(2);
    kit::Bind(button, page, click);
    return button->Owner();
}


// Paths under which the cell templates are registered in GrowthRows. The force and reward paths
// are also handed to the popups' reuse grids, so both uses must go through these constants to keep
// matching.
constexpr const char* kGirlSlot = "UI/Components/GirlTempleSelectSlot";
constexpr const char* kForceCell = "UI/Components/GirlTempleSkillInfoSlot";
constexpr const char* kLikeRewardCell = "UI/Components/LikeRewardSlot";

// Builds a slider from two sprites: the track, which also carries the slider component, and a fill
// of equal size as its child. Callers get the slider and can reach the track's sprite through its
// owner.
engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color fillColour = kRose) {
    engine::Sprite* track = kit::Sprite(name, parent, at, size, kTrack);
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, size, fillColour);
    // Taken relative to the track, so the fill is in front whatever depth the kit gave the track.
    fill->SetDepth(track->Depth() + 1);
    // A filled sprite is cut off along its direction instead of being resized, so the fill keeps
    // its full size at any slider value.
    fill->SetType(engine::Sprite::Type::Filled);
    fill->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

// A kit button with its own background colour and an ink caption. Pass the address of a page's
// label field when the page has to write the caption later; with null the label exists but is not
// handed out.
CustomButton* ColouredButton(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                             engine::Ref<engine::Label>* caption = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, "caption");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    // Finds the label by the name given to kit::Button above, so the two strings must stay the
    // same.
    engine::Label* made = kit::Caption(button, "caption");
    made->SetColor(kInk);
    if (caption != nullptr) {
        *caption = engine::Ref<engine::Label>(made);
    }
    return button;
}

// The card of one girl in the list. It is layered by depth: picture at 2, texts at 4, lock shade
// at 5, lock at 6 and the new mark at 7. Anything added should be fitted into that order, or it
// may cover the lock or vanish behind it.
GameObject* BuildGirlSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("GirlTempleSelectSlot", parent);
    root->GetTransform().size = {560.0f, 900.0f};
    auto* slot = root->AddComponent<GirlTempleSelectSlot>();
    // The button spans nearly the whole card, so a click almost anywhere on it opens the girl.
    CustomButton* open = kit::Button("btnOpen", root, {0.0f, 0.0f}, {540.0f, 860.0f});
    open->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.99f, 0.96f, 0.98f, 1.0f});
    kit::Bind(open, slot, &GirlTempleSelectSlot::onClickOpen);
    slot->Guardian = kit::Sprite("Guardian", root, {0.0f, 120.0f}, {420.0f, 420.0f}, Color{0.96f, 0.88f, 0.93f, 1.0f});
    slot->Guardian->SetDepth(2);
    // Left empty: it only marks the place and size for the girl's figure.
    slot->GirlTemple_Girl_pivot = kit::Object("GirlTemple_Girl_pivot", root, {0.0f, 100.0f}, {300.0f, 300.0f});
    slot->namelabel = Ink("namelabel", root, {0.0f, -200.0f}, {480.0f, 56.0f}, 32);
    slot->namelabel->SetDepth(4);
    slot->lbSpeech = Ink("lbSpeech", root, {0.0f, -280.0f}, {480.0f, 80.0f}, 22);
    slot->lbSpeech->SetDepth(4);
    slot->goLock = kit::Object("goLock", root);
    // Exactly as large as the button and above the texts, so a locked card is dimmed as a whole
    // while the girl stays faintly visible.
    kit::Sprite("shade", slot->goLock.Get(), {}, {540.0f, 860.0f}, Color{0.3f, 0.3f, 0.35f, 0.6f})->SetDepth(5);
    kit::Sprite("lock", slot->goLock.Get(), {0.0f, 100.0f}, {90.0f, 110.0f}, Color{0.55f, 0.5f, 0.6f, 1.0f})->SetDepth(6);
    // Above the shade, so the mark stays bright even on a locked card.
    slot->newMark = kit::Object("newMark", root, {240.0f, 400.0f});
    kit::Sprite("dot", slot->newMark.Get(), {}, {30.0f, 30.0f}, Color{0.95f, 0.2f, 0.25f, 1.0f})->SetDepth(7);
    return kit::Finish(root);
}

// The list page: a clipped panel with an empty grid for the girl cards, and an arrow on either
// side. No card is created here.
GameObject* BuildGirlTemple(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIGirlTemple", parent);
    auto* page = root->AddComponent<UIGirlTemple>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.96f, 0.92f, 0.95f, 1.0f});
    page->titlelabel = Ink("titlelabel", root, {0.0f, 540.0f}, {600.0f, 60.0f}, 34);
    GameObject* scroll = kit::Object("uiPanel", root, {0.0f, -40.0f}, {600.0f, 900.0f});
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetDepth(1);
    // One girl at a time: the page slides the panel and keeps its clip where it stands.
    panel->SetClipping(engine::Clipping::Clip);
    // The clip region has the size of the scroll object. A card is 560 wide, so one fits into the
    // 600 with 20 to spare on each side; a wider card would be cut.
    panel->SetClipRegion({}, {600.0f, 900.0f});
    page->uiPanel = panel;
    page->grid = kit::Object("grid", scroll);
    // The arrows hang on the root and not on the panel, so they neither slide with it nor get
    // clipped.
    CustomButton* prev = ColouredButton("btnPrev", root, {-320.0f, -40.0f}, {70.0f, 120.0f}, kMint);
    kit::Sign(prev, "icon_arrow_left");
    kit::Bind(prev, page, &UIGirlTemple::OnClickPrev);
    CustomButton* next = ColouredButton("btnNext", root, {320.0f, -40.0f}, {70.0f, 120.0f}, kMint);
    kit::Sign(next, "icon_arrow_right");
    kit::Bind(next, page, &UIGirlTemple::OnClickNext);
    return kit::Finish(root);
}

// The detail page of one girl. Likeability and force each have a holder object, and their parts
// are placed relative to it, so a whole block can be moved by changing one position.
GameObject* BuildGirlTempleCharacter(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIGirlTempleCharacter", parent);
    auto* page = root->AddComponent<UIGirlTempleCharacter>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.96f, 0.92f, 0.95f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 560.0f}, {600.0f, 56.0f}, 32);
    // An empty place for the figure; the stage sprite below it is a separate child of the root and
    // has to be moved along with it.
    page->trCharacterPivot = kit::Object("trCharacterPivot", root, {-150.0f, 300.0f}, {280.0f, 280.0f});
    kit::Sprite("stage", root, {-150.0f, 170.0f}, {260.0f, 36.0f}, Color{0.8f, 0.72f, 0.92f, 1.0f});
    // The speech bubble is itself the button. The spoken text gets its own label, larger than a
    // caption and kept by the page, while the button's built-in caption is not stored.
    CustomButton* speech = ColouredButton("btnSpeech", root, {150.0f, 360.0f}, {360.0f, 130.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
    page->lbSpeech = Ink("lbSpeech", speech->Owner(), {}, {330.0f, 110.0f}, 20);
    page->lbSpeech->SetDepth(3);
    kit::Bind(speech, page, &UIGirlTempleCharacter::OnClickedSpeech);
    page->charactername = Ink("charactername", root, {150.0f, 250.0f}, {360.0f, 50.0f}, 30);
    page->characterdesc = Ink("characterdesc", root, {150.0f, 190.0f}, {360.0f, 70.0f}, 18);
    GameObject* like = kit::Object("like", root, {0.0f, 90.0f});
    page->Favorability_tag = Ink("Favorability_tag", like, {-240.0f, 0.0f}, {160.0f, 40.0f}, 22);
    page->Favorabilitylevel = Ink("Favorabilitylevel", like, {-130.0f, 0.0f}, {60.0f, 40.0f}, 26);
    page->likeslider = Bar("likeslider", like, {60.0f, 0.0f}, {300.0f, 22.0f});
    page->Favorabilityval = Ink("Favorabilityval", like, {60.0f, -30.0f}, {200.0f, 30.0f}, 18);
    // Carries an icon instead of a text, so no caption field is passed.
    CustomButton* rewards = ColouredButton("btnLikeReward", like, {270.0f, 0.0f}, {90.0f, 56.0f}, kMint);
    kit::Sign(rewards, "icon_reward");
    kit::Bind(rewards, page, &UIGirlTempleCharacter::OnClickLikeRewardInfo);
    GameObject* force = kit::Object("force", root, {0.0f, -40.0f});
    page->skilltag = Ink("skilltag", force, {-240.0f, 30.0f}, {160.0f, 40.0f}, 22);
    page->skiltexture = kit::Texture("skiltexture", force, {-240.0f, -30.0f}, {64.0f, 64.0f});
    page->skillname = Ink("skillname", force, {40.0f, 30.0f}, {380.0f, 40.0f}, 24);
    page->skilldesc = Ink("skilldesc", force, {40.0f, -20.0f}, {380.0f, 50.0f}, 18);
    CustomButton* info = ColouredButton("btnSkillInfo", force, {270.0f, 30.0f}, {90.0f, 56.0f}, kMint);
    // The text is written here because the page receives no reference to this label.
    kit::Caption(info, "caption")->SetText("i");
    kit::Bind(info, page, &UIGirlTempleCharacter::OnClickSkillInfo);
    page->lbProfile = Ink("lbProfile", root, {0.0f, -260.0f}, {600.0f, 260.0f}, 18);
    // The page's caption field is filled through the last argument, which lets the page set the
    // wording itself.
    CustomButton* gift = ColouredButton("btnSendGift", root, {0.0f, -500.0f}, {320.0f, 100.0f}, kRose, &page->buttontag_sendgift);
    kit::Bind(gift, page, &UIGirlTempleCharacter::OnClickSendGiftBtn);
    return kit::Finish(root);
}

GameObject* BuildGirlTempleTower(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIGirlTempleTower", parent);
    root->AddComponent<UIGirlTempleTower>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.9f, 0.88f, 0.95f, 1.0f});
    return kit::Finish(root);
}

// One row of the force list. The pivot is the top left corner, so children lie at positive x and
// negative y: the background's centre at (260, -45) is the middle of the 520 x 90 cell. Changing
// the size means moving the children too.
GameObject* BuildForceCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("GirlTempleSkillInfoSlot", parent);
    root->GetTransform().size = {520.0f, 90.0f};
    root->GetTransform().pivot = {0.0f, 1.0f};
    auto* cell = root->AddComponent<GirlTempleSkillInfoSlot>();
    kit::Sprite("bg", root, {260.0f, -45.0f}, {510.0f, 84.0f}, Color{0.98f, 0.95f, 0.97f, 1.0f});
    cell->skilllevellabel = Ink("skilllevellabel", root, {50.0f, -45.0f}, {80.0f, 40.0f}, 26);
    cell->skillinfotitlelabel = Ink("skillinfotitlelabel", root, {300.0f, -28.0f}, {400.0f, 34.0f}, 20);
    cell->skilldesclabel = Ink("skilldesclabel", root, {300.0f, -62.0f}, {400.0f, 30.0f}, 16);
    return kit::Finish(root);
}

// Lists a force's levels in a reuse grid below its picture, name and description. The window,
// close button and title all take the same size, so a single constant resizes them together.
GameObject* BuildSkillInfo(GameObject* parent) {
    const Vec2 size{580.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupSkillInfo", parent);
    auto* popup = root->AddComponent<UIPopupSkillInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titlelabel = kit::PopupTitle(window, size);
    popup->skiltexture = kit::Texture("skiltexture", window, {-200.0f, 250.0f}, {80.0f, 80.0f});
    popup->skilnamelabel = Ink("skilnamelabel", window, {40.0f, 270.0f}, {400.0f, 40.0f}, 26);
    popup->skildesclabel = Ink("skildesclabel", window, {40.0f, 220.0f}, {400.0f, 60.0f}, 18);
    // The cell size of 520 x 90 must equal the root size set in BuildForceCell, or rows would
    // overlap or drift apart. A view 480 high shows five full rows and part of a sixth.
    popup->reuseGrid = engine::Ref<UIReuseGrid>(
        kit::ReuseGrid(window, {0.0f, -100.0f}, {520.0f, 480.0f}, {520.0f, 90.0f}, kForceCell, "reuseGrid"));
    return kit::Finish(root);
}

// One row of the reward list, laid out from the top left corner like the force cell but 100 high,
// so its middle lies at y -50.
GameObject* BuildLikeRewardCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("LikeRewardSlot", parent);
    root->GetTransform().size = {520.0f, 100.0f};
    root->GetTransform().pivot = {0.0f, 1.0f};
    auto* cell = root->AddComponent<LikeRewardSlot>();
    kit::Sprite("bg", root, {260.0f, -50.0f}, {510.0f, 94.0f}, Color{0.98f, 0.95f, 0.97f, 1.0f});
    cell->RewardImg = kit::Texture("RewardImg", root, {60.0f, -50.0f}, {72.0f, 72.0f});
    cell->RewardImg->SetDepth(2);
    // The picture reaches down to y -86, so a label centred at -88 lies across its lower edge. The
    // greater depth keeps the count readable there.
    cell->rewardcountlabel = Ink("rewardcountlabel", root, {60.0f, -88.0f}, {100.0f, 26.0f}, 16);
    cell->rewardcountlabel->SetDepth(3);
    cell->rewardgetconditionlabel = Ink("rewardgetconditionlabel", root, {300.0f, -30.0f}, {360.0f, 30.0f}, 18);
    cell->rewardgetconditiondesclabel = Ink("rewardgetconditiondesclabel", root, {300.0f, -66.0f}, {360.0f, 30.0f}, 20);
    return kit::Finish(root);
}

GameObject* BuildLikeabilityReward(GameObject* parent) {
    const Vec2 size{580.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupLikeabilityReward", parent);
    auto* popup = root->AddComponent<UIPopupLikeabilityReward>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titlelabel = kit::PopupTitle(window, size);
    // Again the cell size repeats the root size of its cell, here 520 x 100. The view of 520 shows
    // five full rows and the start of a sixth.
    popup->reuseGrid = engine::Ref<UIReuseGrid>(
        kit::ReuseGrid(window, {0.0f, 20.0f}, {520.0f, 520.0f}, {520.0f, 100.0f}, kLikeRewardCell, "reuseGrid"));
    CustomButton* confirm = ColouredButton("btnConfirm", window, {0.0f, -320.0f}, {240.0f, 80.0f}, kRose, &popup->lbConfirmBtn);
    // Confirming only closes the popup. The cast to the base class gives the object the same type
    // as the handler, which belongs to UIPopup.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    return kit::Finish(root);
}

// One gift: its picture, owned count, check marks and stepper.
void GiftColumn(UIPopupGift* popup, GameObject* window, bool common) {
    // Builds either gift column with one body. The conditional expressions on the left of the
    // assignments name the popup's field itself, so each part lands in the common or the other
    // set. A new part needs a field in both sets, or a branch like the one for the extra button.
    const float x = common ? -140.0f : 140.0f;
    GameObject* column = kit::Object(common ? "commonGift" : "countryGift", window, {x, 0.0f});
    (common ? popup->commonTween : popup->likeTween) = kit::Object("tween", column);
    kit::Sprite("frame", column, {0.0f, 60.0f}, {150.0f, 150.0f}, Color{0.98f, 0.94f, 0.97f, 1.0f});
    engine::Texture* picture = kit::Texture(common ? "ExpGift_Common" : "ExpGift_Country", column, {0.0f, 60.0f}, {110.0f, 110.0f});
    picture->SetDepth(2);
    (common ? popup->ExpGift_Common : popup->ExpGift_Country) = picture;
    // Only the second column can be clicked on its picture. The button covers the whole frame, and
    // its alpha of 0.01 makes it practically invisible, so the picture beneath still shows.
    if (!common) {
        CustomButton* more = kit::Button("btnAddExpItem", column, {0.0f, 60.0f}, {150.0f, 150.0f});
        more->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
        kit::Bind(more, popup, &UIPopupGift::OnClickAddExpItem);
    }
    engine::Label* owned = Ink(common ? "CommonItemCount" : "CountryExpItemCount", column, {50.0f, 0.0f}, {80.0f, 30.0f}, 18);
    owned->SetDepth(3);
    (common ? popup->CommonItemCount : popup->CountryExpItemCount) = owned;
    // Both marks share one spot, and the check mark is in front. It starts inactive, so a new
    // column looks unchecked; whoever switches one mark should switch the other with it.
    GameObject* check = kit::Object(common ? "goCommonItemCheck" : "goItemCheck", column, {-55.0f, 115.0f});
    kit::Sprite("mark", check, {}, {30.0f, 30.0f}, kMint)->SetDepth(4);
    GameObject* uncheck = kit::Object(common ? "goCommonItemUnCheck" : "goItemUnCheck", column, {-55.0f, 115.0f});
    kit::Sprite("mark", uncheck, {}, {30.0f, 30.0f}, kTrack)->SetDepth(3);
    check->SetActive(false);
    (common ? popup->goCommonItemCheck : popup->goItemCheck) = check;
    (common ? popup->goCommonItemUnCheck : popup->goItemUnCheck) = uncheck;
    (common ? popup->Fx_GiftPivot_1 : popup->Fx_GiftPivot_2) = kit::Object(common ? "Fx_GiftPivot_1" : "Fx_GiftPivot_2", column, {0.0f, 60.0f});
    GameObject* stepperAt = kit::Object("stepper", column, {0.0f, -60.0f});
    // The stepper comes from the kit at full size and is scaled to 0.45 to fit the column. The
    // columns' centres are only 280 apart, so at a larger scale the two steppers could run into
    // each other.
    UICountController* stepper = kit::CountStepper(stepperAt, 0.0f);
    stepper->Owner()->GetTransform().localScale = {0.45f, 0.45f};
    (common ? popup->commonItemCountCtrl : popup->likeItemCountCtrl) = stepper;
}

// The gift popup: the likeability block at the top, two gift columns in the middle, then the reset
// and send buttons. All of it hangs on the window, so positions count from the window's centre.
GameObject* BuildGift(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupGift", parent);
    auto* popup = root->AddComponent<UIPopupGift>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titlelabel = kit::PopupTitle(window, size);
    GameObject* like = kit::Object("like", window, {0.0f, 230.0f});
    popup->likelabel = Ink("likelabel", like, {-200.0f, 0.0f}, {140.0f, 36.0f}, 20);
    popup->likelevellabel = Ink("likelevellabel", like, {-110.0f, 0.0f}, {50.0f, 36.0f}, 26);
    popup->Fx_LikeabilityHeartPivot = kit::Object("Fx_LikeabilityHeartPivot", like, {-110.0f, 0.0f});
    // The mint bar lies underneath, and its track is the visible background for both bars. The
    // component added to the same object works on this slider and has to be given it explicitly.
    popup->likeexpslidershow = Bar("likeexpslidershow", like, {90.0f, 0.0f}, {300.0f, 22.0f}, kMint);
    popup->addExpBar = popup->likeexpslidershow->Owner()->AddComponent<UILikeAddExpBar>();
    popup->addExpBar->slider = popup->likeexpslidershow;
    // Same place and size as the bar before, so the two can be compared directly. Its own track is
    // made fully transparent, as it would otherwise hide the mint fill below.
    popup->likeexpslider = Bar("likeexpslider", like, {90.0f, 0.0f}, {300.0f, 22.0f});
    popup->likeexpslider->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    popup->likeexpslider->Owner()->GetComponent<engine::Sprite>()->SetDepth(3);
    popup->likevallabel = Ink("likevallabel", like, {90.0f, -30.0f}, {200.0f, 28.0f}, 18);
    // The two calls fill separate sets of popup fields, so their order does not matter for the
    // wiring.
    GiftColumn(popup, window, true);
    GiftColumn(popup, window, false);
    CustomButton* reset = ColouredButton("btnReset", window, {0.0f, -170.0f}, {300.0f, 50.0f}, kTrack, &popup->resetbuttonlabel);
    kit::Bind(reset, popup, &UIPopupGift::OnclickAddItemReset);
    CustomButton* send = ColouredButton("btnSendGift", window, {0.0f, -270.0f}, {280.0f, 90.0f}, kRose, &popup->confirmBtnLabel);
    kit::Bind(send, popup, &UIPopupGift::OnClickSendGiftItem);
    return kit::Finish(root);
}

// The training page from top to bottom: title, two tabs, a picture for the chosen training, five
// value rows, a description and the buttons. The page component is added first because each part
// is stored in one of its fields as it is made.
GameObject* BuildTraining(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UITraining", parent);
    auto* page = root->AddComponent<UITraining>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.95f, 0.93f, 0.97f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 540.0f}, {600.0f, 60.0f}, 34);
    GameObject* tabs = kit::Object("tabs", root, {0.0f, 460.0f});
    // The tabs are 240 wide and sit at -130 and 130, which leaves 20 between them.
    page->tabRunning = Tab(tabs, "tabRunning", -130.0f);
    page->tabPilates = Tab(tabs, "tabPilates", 130.0f);
    // The running and pilates pictures share one position, so they overlap if both are active.
    page->objAnimRunning = kit::Object("objAnimRunning", root, {0.0f, 350.0f});
    kit::Sprite("runner", page->objAnimRunning.Get(), {}, {120.0f, 120.0f}, Color{0.98f, 0.75f, 0.5f, 1.0f});
    page->objAnimPilates = kit::Object("objAnimPilates", root, {0.0f, 350.0f});
    kit::Sprite("mat", page->objAnimPilates.Get(), {}, {180.0f, 60.0f}, Color{0.6f, 0.7f, 0.95f, 1.0f});
    GameObject* list = kit::Object("slots", root, {0.0f, -20.0f});
    // Five rows, one for each value of a training kind. The page's slot array must have room for
    // all of them, and the index also sets the row's height on the page.
    for (int i = 0; i < 5; ++i) {
        page->slots[static_cast<std::size_t>(i)] = engine::Ref<AttributeTrainingSlot>(TrainingSlot(list, i));
    }
    page->lbDesc = Ink("lbDesc", root, {0.0f, -400.0f}, {640.0f, 60.0f}, 20);
    GameObject* buttons = kit::Object("buttons", root, {0.0f, -500.0f});
    // The two price buttons pass different fields and handlers but are otherwise alike. The stay
    // and confirm buttons further down take the same places.
    page->objLeftSelectBtn = PriceButton(page, buttons, "objLeftSelectBtn", -160.0f, page->lbLeftSelectBtn,
                                         page->texLeftSelectBtn, page->lbLeftSelectValueBtn, &UITraining::OnClickedLeftBtn);
    page->objRightSelectBtn = PriceButton(page, buttons, "objRightSelectBtn", 160.0f, page->lbRightSelectBtn,
                                          page->texRightSelectBtn, page->lbRightSelectValueBtn, &UITraining::OnClickedRightBtn);
    // A sibling of the right price button and not its child, so hiding that button leaves this
    // line visible. At y 75 it clears the button's top edge, which lies at 55.
    page->objRightSelectItemBtn = kit::Object("objRightSelectItemBtn", buttons, {160.0f, 75.0f});
    page->lbRightSelectItemDesc = Ink("lbRightSelectItemDesc", page->objRightSelectItemBtn.Get(), {}, {260.0f, 30.0f}, 18);
    // Stands exactly where the left price button stands, with the same size and the same handler.
    // Only one of the pair should be active at a time, and OnClickedLeftBtn has to tell from the
    // page's state which one was meant.
    CustomButton* stay = kit::Button("objLeftCancleBtn", buttons, {-160.0f, 0.0f}, {280.0f, 110.0f}, "lbLeftCancleBtn");
    page->objLeftCancleBtn = stay->Owner();
    page->lbLeftCancleBtn = kit::Caption(stay, "lbLeftCancleBtn");
    kit::Bind(stay, page, &UITraining::OnClickedLeftBtn);
    // The counterpart on the right: it shares place and handler with the right price button, so
    // the same rule holds for OnClickedRightBtn.
    CustomButton* confirm = kit::Button("objRightConfirmBtn", buttons, {160.0f, 0.0f}, {280.0f, 110.0f}, "lbRightConfirmBtn");
    confirm->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    page->objRightConfirmBtn = confirm->Owner();
    page->lbRightConfirmBtn = kit::Caption(confirm, "lbRightConfirmBtn");
    kit::Bind(confirm, page, &UITraining::OnClickedRightBtn);
    return kit::Finish(root);
}

}  // namespace

namespace AcademyTemplates {

// Links each page, popup and cell to the function that builds it. The rows hold the functions
// without calling them, so asking for the list creates no objects. The builders are local to this
// file, so a new one can be reached from outside only once it has a row here.
std::vector<UITemplateRow> GrowthRows() {
    return {
        UITemplateRow::Page(eUIPage::UITraining, BuildTraining),
        {kGirlSlot, BuildGirlSlot},
        UITemplateRow::Page(eUIPage::UIGirlTemple, BuildGirlTemple),
        UITemplateRow::Page(eUIPage::UIGirlTempleCharacter, BuildGirlTempleCharacter),
        UITemplateRow::Page(eUIPage::UIGirlTempleTower, BuildGirlTempleTower),
        {kForceCell, BuildForceCell},
        UITemplateRow::Popup(eUIPopup::UIPopupSkillInfo, BuildSkillInfo),
        {kLikeRewardCell, BuildLikeRewardCell},
        UITemplateRow::Popup(eUIPopup::UIPopupLikeabilityReward, BuildLikeabilityReward),
        UITemplateRow::Popup(eUIPopup::UIPopupGift, BuildGift),
    };
}

}  // namespace AcademyTemplates
