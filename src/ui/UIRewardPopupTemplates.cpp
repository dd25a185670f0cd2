/*
 * Builds the object trees of the reward and item popups, their list cells, the title badge and two
 * particle effects, entirely in code. Each builder opens a root, adds the component that runs it,
 * hangs widgets under it and stores them in that component's fields, then returns what kit::Finish
 * gives. The fields are the only link between layout and behaviour, so a widget that is moved or
 * renamed must still be stored in the same one. Popup parts are placed from the window's centre,
 * with y growing upwards, while cell parts are placed from the cell's top-left corner.
 */
#include "ui/UIRewardPopupTemplates.h"

#include <string>

#include "engine/particle_system.h"
#include "engine/renderer_component.h"
#include "engine/tween.h"
#include "engine/widgets/panel.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/PopupClose.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/UIPopupCompactRewardList.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UIRewardListSlot.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// Shared by the attribute badges and the title badge, so a change here tints both.
constexpr engine::Color kBadgeColor{0.8f, 0.8f, 0.8f, 1.0f};

// An attribute badge: a tinted sprite with its label.
engine::Sprite* Badge(const char* name, GameObject* parent, Vec2 at, engine::Label** label) {
    // The label hangs under the sprite's object and so moves with the badge. It goes back through
    // the pointer argument because the return value is already the sprite.
    engine::Sprite* badge = kit::Sprite(name, parent, at, {120.0f, 40.0f}, kBadgeColor);
    *label = kit::Label("lbAttribute", badge->Owner(), {}, {116.0f, 36.0f}, 20);
    (*label)->SetDepth(1);
    // The sprite is returned rather than its object; callers that need the object take Owner()
    // from it.
    return badge;
}

// A five-star rank row.
StarGridCtrl* Stars(GameObject* parent, Vec2 at) {
    // All five icons are made at the row's origin and the grid spaces them: cells of 30 units
    // around 28-unit stars leave gaps of 2.
    GameObject* row = kit::Object("starGrid", parent, at);
    auto* grid = row->AddComponent<engine::Grid>();
    grid->SetCellSize(30.0f, 30.0f);
    auto* stars = row->AddComponent<StarGridCtrl>();
    stars->grid = grid;
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 but the vector from 0, so sprStar[0] is "sprStar1". Every star
        // starts with the same picture, the default name followed by "1".
        stars->sprStar.emplace_back(kit::Icon("sprStar" + std::to_string(i + 1), row, {},
                                              {28.0f, 28.0f},
                                              std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    return stars;
}

NationalFlagSprite* Flag(GameObject* parent, Vec2 at) {
    engine::Sprite* sprite = kit::Sprite("sprFlag", parent, at, {48.0f, 32.0f});
    // The flag component sits on the very object whose sprite it drives, so one pointer is enough
    // for the caller to place and fill the flag.
    auto* flag = sprite->Owner()->AddComponent<NationalFlagSprite>();
    flag->target = sprite;
    return flag;
}

}  // namespace

GameObject* UIRewardPopupTemplates::BuildReward(GameObject* parent) {
    const Vec2 size{620.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonReward", parent);
    auto* popup = root->AddComponent<UIPopupCommonReward>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The back effect's holder is made before the mannequin and the item box, and the front one
    // after them. All four share the point (0, 150), so an effect hung on either holder is centred
    // on the reward; move them together.
    popup->objEffectBack = kit::Object("objEffectBack", window, {0.0f, 150.0f});

    // The mannequin and the item picture share the middle of the window.
    GameObject* mannequin = kit::Object("objMannequin", window, {0.0f, 150.0f}, {300.0f, 400.0f});
    auto* box = mannequin->AddComponent<MannequinBox>();
    // Stored through the component and not the object: the popup's field takes the MannequinBox
    // itself.
    popup->mannequin = box;
    popup->objItemBox = kit::Object("objItemBox", window, {0.0f, 150.0f}, {300.0f, 300.0f});
    popup->texItem = kit::Texture("texItem", popup->objItemBox.Get(), {}, {200.0f, 200.0f});
    popup->objNew = kit::Sprite("objNew", window, {-200.0f, 320.0f}, {70.0f, 40.0f})->Owner();
    popup->objEffectFront = kit::Object("objEffectFront", window, {0.0f, 150.0f});

    // Brand, flag, badges, set name and stars hang under this one object, so switching it off
    // hides all that belongs to a wear. Name, description and count stay on the window because
    // they serve any reward.
    GameObject* info = kit::Object("objWearInfo", window, {0.0f, -140.0f});
    popup->objWearInfo = info;
    popup->lbBrand = kit::Label("lbBrand", info, {0.0f, 30.0f}, {400.0f, 36.0f}, 22);
    popup->flag = Flag(info, {-230.0f, 30.0f});
    // Badge writes its label through a plain pointer, so locals receive the two labels before the
    // popup's fields take them.
    engine::Label* attribute1 = nullptr;
    engine::Label* attribute2 = nullptr;
    popup->sprAttribute1 = Badge("sprAttribute1", info, {-70.0f, -15.0f}, &attribute1);
    popup->sprAttribute2 = Badge("sprAttribute2", info, {70.0f, -15.0f}, &attribute2);
    popup->lbAttribute1 = attribute1;
    popup->lbAttribute2 = attribute2;
    popup->lbSetName = kit::Label("lbSetName", info, {0.0f, -60.0f}, {400.0f, 32.0f}, 20);
    popup->starGrid = Stars(info, {-60.0f, 70.0f});

    popup->lbName = kit::Label("lbName", window, {0.0f, -230.0f}, {540.0f, 44.0f}, 28);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, -290.0f}, {540.0f, 70.0f}, 22);
    popup->lbCount = kit::Label("lbCount", window, {120.0f, 60.0f}, {160.0f, 40.0f}, 26);

    // Buttons are placed up from the bottom edge: with a height of 900, -450 + 60 puts their
    // centre at -390, and a change of window height carries them along.
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f},
                                        {220.0f, 70.0f}, "lbConfirm");
    popup->btnConfirm = confirm->Owner();
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    // OnClickConfirm is named through UIPopup, and the cast gives Bind a receiver of that same
    // class.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    CustomButton* purchase =
        kit::Button("btnPurchase", window, {-130.0f, -size.y * 0.5f + 60.0f}, {220.0f, 70.0f});
    popup->btnPurchase = purchase->Owner();
    CustomButton* skip =
        kit::Button("btnSkip", window, {220.0f, -size.y * 0.5f + 60.0f}, {120.0f, 60.0f}, "lbSkip");
    kit::Caption(skip, "lbSkip")->SetText(">>");
    popup->btnSkip = skip->Owner();
    kit::Bind(skip, popup, &UIPopupCommonReward::OnClickSkip);
    return kit::Finish(root);
}

GameObject* UIRewardPopupTemplates::BuildItemDetail(GameObject* parent) {
    const Vec2 size{620.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonItemDetail", parent);
    auto* popup = root->AddComponent<UIPopupCommonItemDetail>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // Measured down from the top edge: 760 * 0.5 - 100 puts the line at y 280.
    popup->lbItemInfoTitle =
        kit::Label("lbItemInfoTitle", window, {0.0f, size.y * 0.5f - 100.0f}, {400.0f, 30.0f}, 20);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, -60.0f}, {540.0f, 90.0f}, 22);

    // Anything but a wear: its picture, name and count (a wear shows itself on its card).
    GameObject* items = kit::Object("objItemGroup", window);
    popup->objItemGroup = items;
    popup->texItem = kit::Texture("texItem", items, {-150.0f, 160.0f}, {200.0f, 200.0f});
    popup->lbName = kit::Label("lbName", items, {100.0f, 220.0f}, {300.0f, 40.0f}, 26);
    popup->lbCount = kit::Label("lbCount", items, {100.0f, 160.0f}, {300.0f, 36.0f}, 22);

    // A wear: its card on the left, where an item shows its picture, brand and set on the right.
    GameObject* wear = kit::Object("objWearGroup", window);
    popup->objWearGroup = wear;
    // The card covers x -275 to -25 and the brand and set labels start at x 5, so the two columns
    // stay apart. Widening either side has to respect that gap of 30 units.
    popup->designCraftInfo =
        UIDesignCraftInfo::Build(wear, "designCraftInfo", {-150.0f, 130.0f}, {250.0f, 260.0f}, true);
    popup->lbBrand = kit::Label("lbBrand", wear, {145.0f, 200.0f}, {280.0f, 36.0f}, 22);
    popup->flag = Flag(wear, {40.0f, 150.0f});
    popup->lbSetName = kit::Label("lbSetName", wear, {145.0f, 105.0f}, {280.0f, 32.0f}, 20);
    engine::Label* attribute1 = nullptr;
    engine::Label* attribute2 = nullptr;
    popup->sprAttribute1 = Badge("sprAttribute1", wear, {75.0f, 40.0f}, &attribute1);
    popup->sprAttribute2 = Badge("sprAttribute2", wear, {215.0f, 40.0f}, &attribute2);
    // Reads the sprites stored just above, so it must follow them. Entry 0 is the object of the
    // first badge and entry 1 that of the second.
    popup->wearAttribute = {engine::Ref<GameObject>(popup->sprAttribute1->Owner()),
                            engine::Ref<GameObject>(popup->sprAttribute2->Owner())};
    popup->lbAttribute1 = attribute1;
    popup->lbAttribute2 = attribute2;
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -210, -70, 70 and 210. With 130-unit tags the row runs from -275 to 275
        // with gaps of 10, inside the window's half width of 310.
        engine::Sprite* tag =
            kit::Sprite("sprTag" + std::to_string(i + 1), wear,
                        {-210.0f + 140.0f * static_cast<float>(i), -140.0f}, {130.0f, 40.0f});
        engine::Label* text = kit::Label("lbTag", tag->Owner(), {}, {126.0f, 36.0f}, 18);
        text->SetDepth(1);
        // Both lists grow in step, so lbTags[i] is always the text on sprTags[i].
        popup->sprTags.emplace_back(tag);
        popup->lbTags.emplace_back(text);
    }

    CustomButton* favorite = kit::Button("btnFavorite", wear, {-200.0f, -size.y * 0.5f + 60.0f},
                                         {180.0f, 70.0f}, "lbFavorite");
    popup->btnFavorite = favorite->Owner();
    popup->lbFavorite = kit::Caption(favorite, "lbFavorite");
    // The on and off marks lie on the same spot of the button, so only one of them is meant to be
    // visible at a time.
    popup->objFavoriteOn =
        kit::Sprite("objFavoriteOn", favorite->Owner(), {-70.0f, 0.0f}, {30.0f, 30.0f})->Owner();
    popup->objFavoriteOff =
        kit::Sprite("objFavoriteOff", favorite->Owner(), {-70.0f, 0.0f}, {30.0f, 30.0f})->Owner();
    kit::Bind(favorite, popup, &UIPopupCommonItemDetail::OnClickFavorite);
    CustomButton* online = kit::Button("btnViewOnline", wear, {0.0f, -size.y * 0.5f + 60.0f},
                                       {180.0f, 70.0f}, "lbViewOnline");
    kit::Caption(online, "lbViewOnline")->SetText("WEB");
    popup->btnViewOnline = online->Owner();
    kit::Bind(online, popup, &UIPopupCommonItemDetail::OnClickedViewOnline);
    // This button hangs on the window, unlike the favourite and web buttons of the wear group, so
    // hiding that group leaves it in place. The three stand at x -200, 0 and 200, each 180 wide,
    // with gaps of 20.
    CustomButton* path = kit::Button("btnGetPath", window, {200.0f, -size.y * 0.5f + 60.0f},
                                     {180.0f, 70.0f}, "lbGetPath");
    popup->btnGetPath = path->Owner();
    popup->lbGetPath = kit::Caption(path, "lbGetPath");
    kit::Bind(path, popup, &UIPopupCommonItemDetail::OnClickGetPath);
    return kit::Finish(root);
}

GameObject* UIRewardPopupTemplates::BuildRewardList(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonRewardList", parent);
    auto* popup = root->AddComponent<UIPopupCommonRewardList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, 380.0f}, {600.0f, 60.0f}, 20);
    // The cell size given here must agree with the one in BuildRankCell, since the grid spaces
    // rows by it while the cell lays out its parts by its own. A window of 720 shows three whole
    // rows of 210 and part of a fourth. It spans y -380 to 340, just under the description, whose
    // lower edge is at 350.
    popup->grid = kit::ReuseGrid(window, {0.0f, -20.0f}, {620.0f, 720.0f}, {600.0f, 210.0f},
                                 std::string("UI/Components/") + UIPopupCommonRewardList::kRankCell);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f},
                                        {220.0f, 70.0f}, "lbConfirm");
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* UIRewardPopupTemplates::BuildCompactList(GameObject* parent) {
    const Vec2 size{620.0f, 800.0f};
    GameObject* root = kit::BeginRoot("UIPopupCompactRewardList", parent);
    auto* popup = root->AddComponent<UIPopupCompactRewardList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // Cells of 120 fit a window of 600 exactly five times. The size has to match the one in
    // BuildCompactCell.
    popup->grid = kit::ReuseGrid(window, {0.0f, -10.0f}, {560.0f, 600.0f}, {560.0f, 120.0f},
                                 std::string("UI/Components/") + UIPopupCompactRewardList::kCell);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f},
                                        {220.0f, 70.0f}, "lbConfirm");
    // The caption is looked up once, as the template is built, and the label is not stored in the
    // popup as the other confirm captions are.
    kit::Caption(confirm, "lbConfirm")->SetText(TableText::GetString("common_confirm"));
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

namespace {

// A cell root pivoted at its top-left corner, as the recycling grid places cells.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    // With this pivot the cell's area runs right from x 0 and down from y 0, so parts inside a
    // cell have positive x and negative y.
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

GameObject* RewardListCell(const char* name, Vec2 size, GameObject* parent) {
    GameObject* root = CellRoot(name, parent, size);
    auto* slot = root->AddComponent<UIRewardListSlot>();
    // Parts are placed from the cell's size. For 600 by 210 the number is centred at (80, -105),
    // the picture at (300, -105) and the count at (510, -105), which leaves 10 units free on the
    // left and 20 on the right.
    slot->lbValue = kit::Label("lbValue", root, {80.0f, -size.y * 0.5f}, {140.0f, 40.0f}, 26);
    slot->texReward =
        kit::Texture("texReward", root, {size.x * 0.5f, -size.y * 0.5f}, {120.0f, 120.0f});
    slot->lbCount =
        kit::Label("lbCount", root, {size.x - 90.0f, -size.y * 0.5f}, {140.0f, 40.0f}, 24);
    return kit::Finish(root);
}

}  // namespace

GameObject* UIRewardPopupTemplates::BuildRankCell(GameObject* parent) {
    // The root takes its name from the same constant that the reward list uses in its cell's path,
    // so renaming the constant changes both.
    return RewardListCell(UIPopupCommonRewardList::kRankCell, {600.0f, 210.0f}, parent);
}

GameObject* UIRewardPopupTemplates::BuildCompactCell(GameObject* parent) {
    const Vec2 size{560.0f, 120.0f};
    GameObject* root = CellRoot("CommonCompactWearSlot", parent, size);
    auto* slot = root->AddComponent<CommonCompactWearSlot>();
    // Every part is centred at y -60, half the row's height of 120. The icon covers x 10 to 110
    // and the name starts at 130.
    slot->texIcon = kit::Texture("texIcon", root, {60.0f, -60.0f}, {100.0f, 100.0f});
    slot->lbName = kit::Label("lbName", root, {280.0f, -60.0f}, {300.0f, 40.0f}, 24);
    slot->lbCount = kit::Label("lbCount", root, {480.0f, -60.0f}, {140.0f, 40.0f}, 24);
    return kit::Finish(root);
}

GameObject* UIRewardPopupTemplates::BuildAppellationSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("ChatAppellationSlot", parent);
    auto* slot = root->AddComponent<AppellactionSlotCmp>();
    GameObject* main = kit::Object("objMain", root, {});
    slot->objMain = main;
    // One background serves both styles: it hangs on the main object, beside the style objects and
    // not inside them.
    slot->sprDefulatBackground = kit::Sprite("sprBadge", main, {}, {160.0f, 44.0f}, kBadgeColor);
    // The badge styles the title table names: a plain one and one with a darker rim.
    for (const char* style : {"entitle_bg_01", "entitle_bg_02"}) {
        GameObject* styled = kit::Object(style, main, {});
        // The view makes this a comparison of characters; == on two plain C strings would compare
        // their addresses.
        if (std::string_view(style) == "entitle_bg_02") {
            // The rim is 8 units larger than the 160 by 44 badge each way, so 4 show on every
            // side, and its negative depth puts it behind.
            kit::Sprite("sprRim", styled, {}, {168.0f, 52.0f}, engine::Color{0.3f, 0.2f, 0.3f, 0.6f})
                ->SetDepth(-1);
        }
        // Both styles hold a label of this same name, so a search by name has to start from the
        // style's object.
        engine::Label* label = kit::Label("lbAppellation", styled, {}, {156.0f, 40.0f}, 20);
        label->SetDepth(1);
        slot->objBackground.emplace_back(styled);
    }
    return kit::Finish(root);
}

namespace {

// A short burst of sparkles around the reward.
GameObject* Effect(const char* name, float lifetime, GameObject* parent) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    // One number sets both how long the system runs and how long a particle lives.
    system->duration = lifetime;
    system->startLifetime = lifetime;
    root->AddComponent<engine::ParticleSystemRenderer>();
    return kit::Finish(root);
}

}  // namespace

GameObject* UIRewardPopupTemplates::BuildWearInfoEffect(GameObject* parent) {
    // The front and back effects differ only in the name of their root; both last 1 second.
    return Effect("Fx_WearInfoPopup", 1.0f, parent);
}

GameObject* UIRewardPopupTemplates::BuildWearInfoBackEffect(GameObject* parent) {
    return Effect("Fx_WearInfoPopup_Back", 1.0f, parent);
}
