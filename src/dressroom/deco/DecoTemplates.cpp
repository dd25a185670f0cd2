/*
 * Builds in code the object trees of the decoration composer, its placed objects, list slots and
 * card, and the popups around it. A builder opens a root, adds the component that drives the
 * screen, creates the widgets and stores references to them in that component's fields, binding
 * buttons to its methods on the way; kit::Finish closes the tree. Small helpers supply the common
 * parts. BuildComposer is divided into step functions that share one root and one page. Some trees
 * also contain instances of other templates, which are fetched by name.
 */
#include "dressroom/deco/DecoTemplates.h"

#include <string>

#include "ui/DressRoomDecoController.h"
#include "dressroom/deco/DressRoomDecoListSlot.h"
#include "ui/UIDecoCard.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "dressroom/deco/UIPopupDecoFriendLoad.h"
#include "dressroom/deco/UIPopupDecoPermissionSetting.h"
#include "dressroom/deco/UIPopupDecoSearch.h"
#include "dressroom/deco/UIPopupDecoTogetherList.h"
#include "tables/TableText.h"
#include "dressroom/deco/UIPopupDecoWearInfo.h"
#include "dressroom/deco/UIPopupDecorationPurchase.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kCell{0.99f, 0.96f, 0.97f, 1.0f};
constexpr Color kMark{0.92f, 0.35f, 0.52f, 1.0f};
constexpr Color kCover{0.2f, 0.2f, 0.2f, 0.5f};
constexpr Color kBox{1.0f, 1.0f, 1.0f, 0.18f};
constexpr Color kHandle{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color kBar{1.0f, 1.0f, 1.0f, 0.9f};
// Used for the slot template and for the grids that hold it, so the two stay equal; with different
// sizes the slots would overlap or leave gaps. At 140 wide, one cell fits across the 150 wide menu
// grids.
constexpr Vec2 kListCell{140.0f, 140.0f};
// The menu draws over every placed object (their panels sort from 101 up).
constexpr int kMenuOrder = 3000;

// Returns the object instead of the sprite, because the components keep their marks as GameObject
// references. Depth 3 puts a mark over pictures at depth 2; a text that must be readable on a
// mark, such as lockLabel, is raised to 4.
GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color color) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, color);
    sprite->SetDepth(3);
    return sprite->Owner();
}

// Returns null when the figure template can't be instantiated. Callers store the result without a
// test, so code that uses such a field has to check it. One factor serves x and y, which keeps the
// figure's proportions: 0.1 or 0.12 in list cells, 0.3 in the larger previews.
UIMultiRoleCharacter* Figure(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

// Gives the layer a panel of its own, so that its contents sort together above the placed objects.
// The depth is derived from the order by integer division, 3000 / 10 = 300. A caller can change
// the order afterwards, as ComposerStage does for the frame.
GameObject* MenuLayer(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* layer = kit::Object(name, parent, at);
    auto* panel = layer->AddComponent<engine::Panel>();
    panel->SetSortingOrder(kMenuOrder);
    panel->SetDepth(kMenuOrder / 10);
    return layer;
}

// Puts the grid's panel one step above its menu layer, at order 3001 and depth 301; with equal
// values nothing would settle which of the two is in front. The panel is looked up on the parent
// of the grid's object, and if there is none the grid is returned as built.
UIReuseGrid* MenuGrid(GameObject* parent, Vec2 at, Vec2 size, const std::string& name) {
    UIReuseGrid* grid = kit::ReuseGrid(parent, at, size, kListCell, DressRoomDecoListSlot::kTemplate, name);
    if (auto* panel = grid->Owner()->Parent()->GetComponent<engine::Panel>()) {
        panel->SetSortingOrder(kMenuOrder + 1);
        panel->SetDepth(kMenuOrder / 10 + 1);
    }
    return grid;
}

// Makes a button that calls a page method without arguments, and returns its caption. The name
// "label" goes to both kit::Button and kit::Caption and must be the same in both, since the second
// finds the label by it. Pass `object` when the page also needs the button's object, for example
// to hide the whole button.
template <class T>
engine::Label* PageButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, T* page,
                          void (T::*method)(), engine::Ref<GameObject>* object = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, "label");
    kit::Bind(button, page, method);
    if (object != nullptr) {
        *object = engine::Ref<GameObject>(button->Owner());
    }
    return kit::Caption(button, "label");
}

// Root of a slot that lives in a reuse grid. The pivot {0, 1} puts the origin in the top left
// corner, so x runs from 0 to the width and y from 0 down to minus the height.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// Centre of a cell whose origin is its top left corner, hence the negative y: a 320 by 150 cell
// gives {160, -75}.
Vec2 Middle(Vec2 size) { return {size.x * 0.5f, -size.y * 0.5f}; }

// The component works on the texture in `target`, so both are created and linked here; a flag
// without its target would have no texture to work on.
NationalFlagTexture* Flag(const std::string& name, GameObject* parent, Vec2 at) {
    engine::Texture* texture = kit::Texture(name, parent, at, {40.0f, 26.0f});
    texture->SetDepth(3);
    auto* flag = texture->Owner()->AddComponent<NationalFlagTexture>();
    flag->target = engine::Ref<engine::Texture>(texture);
    return flag;
}

// A popup window with its close button and title.
GameObject* Window(GameObject* root, Vec2 size, engine::Ref<engine::Label>* title) {
    // `title` must not be null, because the title's reference is written through it. Contents
    // belong under the returned window, not under the root.
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    *title = engine::Ref<engine::Label>(kit::PopupTitle(window, size));
    return window;
}

// The effect toggle of the look popups: a button with its label and its checked mark.
template <class T>
void EffectToggle(GameObject* window, Vec2 at, T* popup, engine::Ref<engine::Label>* label,
                  engine::Ref<GameObject>* mark) {
    // Any popup with an OnClickIncludeEffect method can use this; the friend and wear info popups
    // do. The caption is added by hand, as a child of the button, because its field needs the name
    // effectInclusionLabel rather than "label".
    CustomButton* toggle = kit::Button("btnIncludeEffect", window, at, {260.0f, 56.0f});
    kit::Bind(toggle, popup, &T::OnClickIncludeEffect);
    *label = engine::Ref<engine::Label>(kit::Label("effectInclusionLabel", toggle->Owner(), {20.0f, 0.0f},
                                                   {200.0f, 40.0f}, 20));
    (*label)->SetDepth(2);
    *mark = engine::Ref<GameObject>(Mark("inclusionActiveObj", toggle->Owner(), {-110.0f, 0.0f}, {28.0f, 28.0f}, kMark));
}

}  // namespace

// One placed object: its own node (position), the turn, the scale, the object's holder (mirror),
// and the box with its handles.
GameObject* DecoTemplates::BuildController(GameObject* parent) {
    GameObject* root = kit::BeginRoot("DressRoomDecoController", parent);
    auto* ctrl = root->AddComponent<DressRoomDecoController>();
    ctrl->panel = root->AddComponent<engine::Panel>();
    ctrl->myTr = engine::Ref<GameObject>(root);
    ctrl->characterPrefab = engine::Templates::Get("UI/Components/UIMultiRoleCharacter");
    // Position, turn and scale sit on separate nodes, so one can change without recomputing the
    // others. createPos and moveObjectTr both hang under scaleTr, so the box and its handles turn
    // and grow with the object, while a mirror applied to createPos leaves them alone.
    ctrl->rotationTr = kit::Object("rotationTr", root);
    ctrl->scaleTr = kit::Object("scaleTr", ctrl->rotationTr.Get());
    ctrl->createPos = kit::Object("createPos", ctrl->scaleTr.Get());
    ctrl->moveObjectTr = kit::Object("moveObjectTr", ctrl->scaleTr.Get());
    GameObject* box = ctrl->moveObjectTr.Get();
    // The drawn frame and the touch area are two widgets that start at the same 100 by 100, so
    // code that resizes the box has to resize both. The second is fully transparent and is there
    // to consume touches.
    engine::Sprite* frame = kit::Sprite("sizeBox", box, {}, {100.0f, 100.0f}, kBox);
    frame->SetDepth(1);
    frame->SetHitMode(engine::HitMode::Invisible);
    ctrl->sizeBoxSize = engine::Ref<engine::Widget>(frame);
    GameObject* area = kit::Object("boxCollider", box, {}, {100.0f, 100.0f});
    auto* touch = area->AddComponent<engine::Widget>();
    touch->SetHitMode(engine::HitMode::Consume);
    touch->SetDepth(2);
    touch->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    ctrl->boxCollider = engine::Ref<engine::Widget>(touch);
    // For a box 100 wide and centred on its node, {50, 50} is the top right corner. The handles
    // have depth 4 to lie above the touch area at depth 2, which would otherwise be in front of
    // them.
    engine::Sprite* scale = kit::Sprite("scaleBtn", box, {50.0f, 50.0f}, {44.0f, 44.0f}, kHandle);
    scale->SetDepth(4);
    scale->SetHitMode(engine::HitMode::Consume);
    ctrl->scaleBtnTr = engine::Ref<GameObject>(scale->Owner());
    engine::Sprite* turn = kit::Sprite("rotationBtn", box, {0.0f, 0.0f}, {44.0f, 44.0f}, kMark);
    turn->SetDepth(4);
    turn->SetHitMode(engine::HitMode::Consume);
    ctrl->rotationBtnTr = engine::Ref<GameObject>(turn->Owner());
    // The turn handle starts hidden, while the scale handle is visible from the start.
    turn->Owner()->SetActive(false);
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildListSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("DressRoomDecoListSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kListCell);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<DressRoomDecoListSlot>();
    // The other positions are worked out from this centre, {70, -70} for a 140 by 140 cell. The
    // picture lands at {70, -60}, the name at {70, -122}, the selection mark at {20, -20} in the
    // top left and the delete button at {122, -18} in the top right.
    const Vec2 middle{kListCell.x * 0.5f, -kListCell.y * 0.5f};
    CustomButton* tap = kit::Button("btnSlot", root, middle, {kListCell.x - 6.0f, kListCell.y - 6.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, slot, &DressRoomDecoListSlot::OnClickSlot);
    slot->itemTexture = kit::Texture("itemTexture", root, {middle.x, middle.y + 10.0f}, {90.0f, 90.0f});
    slot->itemTexture->SetDepth(2);
    // The figure hangs under a holder of its own, so the slot can hide the character through
    // characterObj even when Figure returned null.
    slot->characterObj = kit::Object("characterObj", root, middle);
    slot->character = Figure(slot->characterObj.Get(), {0.0f, 0.0f}, 0.12f);
    slot->nameLabel = kit::Label("nameLabel", root, {middle.x, middle.y - 52.0f}, {130.0f, 24.0f}, 14);
    slot->nameLabel->SetDepth(3);
    slot->lockObj = Mark("lockObj", root, middle, {130.0f, 130.0f}, kCover);
    // The text is a child of the cover and so vanishes with it.
    slot->lockLabel = kit::Label("lockLabel", slot->lockObj.Get(), {}, {120.0f, 24.0f}, 14);
    slot->lockLabel->SetDepth(4);
    slot->inactiveObj = Mark("inactiveObj", root, middle, {130.0f, 130.0f}, kCover);
    slot->selectedObj = Mark("selectedObj", root, {middle.x - 50.0f, middle.y + 50.0f}, {22.0f, 22.0f}, kMark);
    slot->contorollingObj = Mark("contorollingObj", root, {middle.x, middle.y - 64.0f}, {120.0f, 6.0f}, kHandle);
    slot->emptyCharacterObj = Mark("emptyCharacterObj", root, middle, {60.0f, 60.0f}, kCover);
    CustomButton* remove = kit::Button("btnDelete", root, {middle.x + 52.0f, middle.y + 52.0f}, {30.0f, 30.0f});
    remove->Owner()->GetComponent<engine::Sprite>()->SetColor({0.85f, 0.2f, 0.25f, 1.0f});
    // The delete button overlaps the 130 wide covers at its corner; depth 5 keeps it in front of
    // them and their depth of 3.
    remove->Owner()->GetComponent<engine::Sprite>()->SetDepth(5);
    kit::Bind(remove, slot, &DressRoomDecoListSlot::OnClickDeleteBtn);
    slot->deleteObj = engine::Ref<GameObject>(remove->Owner());
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildCard(GameObject* parent) {
    const Vec2 size{400.0f, 240.0f};
    GameObject* root = kit::BeginRoot("UIDecoCard", parent);
    // Unlike the grid cells, the card is laid out around its centre: at 400 wide, x runs from -200
    // to 200. The figure at -130 is therefore on the left, and the name and title at 60 stand to
    // its right.
    root->GetTransform().size = size;
    auto* card = root->AddComponent<UIDecoCard>();
    card->cardTexture = kit::Texture("cardTexture", root, {}, size);
    card->multiRoleCharacter = Figure(root, {-130.0f, -10.0f}, 0.2f);
    card->nicknameLabel = kit::Label("nicknameLabel", root, {60.0f, 60.0f}, {240.0f, 34.0f}, 22);
    card->nicknameLabel->SetDepth(3);
    card->titleLabel = kit::Label("titleLabel", root, {60.0f, 10.0f}, {240.0f, 30.0f}, 18);
    card->titleLabel->SetDepth(3);
    engine::Texture* flag = kit::Texture("nationalFlag", root, {150.0f, 90.0f}, {40.0f, 26.0f});
    flag->SetDepth(3);
    card->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    card->nationalFlag->target = engine::Ref<engine::Texture>(flag);
    CustomButton* edit = kit::Button("btnTitleEdit", root, {60.0f, -50.0f}, {160.0f, 44.0f}, "label");
    kit::Bind(edit, card, &UIDecoCard::OnClickTitleEditBtn);
    // The button's object is kept besides its binding, here and for the three buttons below, so
    // each can be shown or hidden separately.
    card->titleEditBtnObj = engine::Ref<GameObject>(edit->Owner());
    CustomButton* share = kit::Button("btnShareUser", root, {-40.0f, -90.0f}, {90.0f, 36.0f});
    kit::Bind(share, card, &UIDecoCard::OnClickShareUserBtn);
    card->shareUserBtnObj = engine::Ref<GameObject>(share->Owner());
    CustomButton* detail = kit::Button("btnDetail", root, {60.0f, -90.0f}, {90.0f, 36.0f});
    kit::Bind(detail, card, &UIDecoCard::OnClickDetailBtn);
    card->detailBtnObj = engine::Ref<GameObject>(detail->Owner());
    CustomButton* screen = kit::Button("btnScreenChange", root, {160.0f, -90.0f}, {60.0f, 36.0f});
    kit::Sign(screen, "icon_swap");
    card->screenChangeBtnObj = engine::Ref<GameObject>(screen->Owner());
    return kit::Finish(root);
}

namespace {

// The backdrop and the anchors the page lays its steps out against, and where it creates the
// placed objects, the frame and the card.
void ComposerStage(GameObject* root, UIDressRoomDeco* page) {
    page->controllerPrefab = engine::Templates::Get(DressRoomDecoController::kTemplate);
    // The anchors fit a 720 by 1280 page with its origin in the centre: half of that is 360 by
    // 640, which gives y 640 for the top and {360, -640} for the bottom right. Another page size
    // means changing these together with the background sizes below.
    page->topAnchorTr = kit::Object("topAnchor", root, {0.0f, 640.0f});
    page->rightAnchorTr = kit::Object("rightAnchor", root, {360.0f, 0.0f});
    page->bottomRightAnchor = kit::Object("bottomRightAnchor", root, {360.0f, -640.0f});
    page->outBgTexture = kit::Texture("outBgTexture", root, {}, {720.0f, 1280.0f});
    page->mainBgTr = kit::Object("mainBg", root, {}, {720.0f, 1280.0f});
    page->bgTexture = kit::Texture("bgTexture", page->mainBgTr.Get(), {}, {720.0f, 1280.0f});
    page->bgTexture->SetDepth(1);
    page->createPos = kit::Object("createPos", root);
    page->frameCreatePos = MenuLayer("frameCreatePos", root, {});
    // MenuLayer has just set order 3000. Lowering it to 2500 draws the frame over the placed
    // objects, whose panels sort from 101 up, but still under the menus. The panel's depth stays
    // at 300.
    page->frameCreatePos->GetComponent<engine::Panel>()->SetSortingOrder(2500);
    page->cardCreatePos = kit::Object("cardCreatePos", root);
}

// The Decoration step's menu: five tabs and the list, on the right.
void DecorationMenu(GameObject* root, UIDressRoomDeco* page) {
    GameObject* menu = MenuLayer("menu", root, {280.0f, 0.0f});
    const Vec2 tab{150.0f, 50.0f};
    // Tabs are 50 high and 56 apart, which leaves gaps of 6: tab 0 is at y 600 and tab 4 at 600 -
    // 224 = 376.
    for (int i = 0; i < 5; ++i) {
        CustomButton* button = kit::Button("categoryTab" + std::to_string(i), menu,
                                           {0.0f, 600.0f - 56.0f * static_cast<float>(i)}, tab, "label");
        // The handler holds an engine::Ref and tests it at each tap, so a tap after the page is
        // gone does nothing. `i` has to be captured by value: the handler runs long after the loop
        // variable has ended.
        engine::Ref<UIDressRoomDeco> weak(page);
        button->AddEvent(
            [weak, i](int) {
                if (UIDressRoomDeco* live = weak.Get()) {
                    live->OnClickCategoryBtn(i);
                }
            },
            button->GetButtonIdx());
        // Captions are added in tab order, so entry i belongs to the tab that calls
        // OnClickCategoryBtn(i).
        page->categoryBtnLabelArr.emplace_back(kit::Caption(button, "label"));
    }
    page->reuseGrid = MenuGrid(menu, {0.0f, -120.0f}, {150.0f, 720.0f}, "reuseGrid");
}

// The bottom bar of the Decoration step.
void DecorationBar(GameObject* root, UIDressRoomDeco* page) {
    GameObject* bar = MenuLayer("bottomBar", root, {0.0f, -590.0f});
    kit::Sprite("bg", bar, {}, {720.0f, 100.0f}, kBar);
    page->layerUpBtnLabel.emplace_back(PageButton(bar, "btnLayerUp", {-290.0f, 0.0f}, {120.0f, 60.0f}, page,
                                                  &UIDressRoomDeco::OnClickLayerUp));
    // The cover is a sibling of the button with the same place and size, so it can be switched
    // without touching the button. If one moves, the other has to follow; the same goes for the
    // layer-down pair.
    page->layerUpInActiveObj = Mark("layerUpInActiveObj", bar, {-290.0f, 0.0f}, {120.0f, 60.0f}, kCover);
    page->layerDownBtnLabel.emplace_back(PageButton(bar, "btnLayerDown", {-165.0f, 0.0f}, {120.0f, 60.0f}, page,
                                                    &UIDressRoomDeco::OnClickLayerDown));
    page->layerDownInActiveObj = Mark("layerDownInActiveObj", bar, {-165.0f, 0.0f}, {120.0f, 60.0f}, kCover);
    CustomButton* rotation = kit::Button("btnRotation", bar, {-55.0f, 0.0f}, {90.0f, 60.0f});
    kit::Bind(rotation, page, &UIDressRoomDeco::OnClickRotationCtrlBtn);
    // The page gets the button's sprite here instead of its object, which lets it change the look
    // of the button while the button stays in place.
    page->rotationBtnSprite = engine::Ref<engine::Sprite>(rotation->Owner()->GetComponent<engine::Sprite>());
    CustomButton* flip = kit::Button("btnFlip", bar, {45.0f, 0.0f}, {90.0f, 60.0f});
    kit::Bind(flip, page, &UIDressRoomDeco::OnClickFlipBtn);
    PageButton(bar, "btnReset", {145.0f, 0.0f}, {90.0f, 60.0f}, page, &UIDressRoomDeco::OnClickResetBtn,
               &page->resetBtnObj);
    page->frameBtnLabel = PageButton(bar, "btnFrameSelect", {270.0f, 0.0f}, {150.0f, 60.0f}, page,
                                     &UIDressRoomDeco::OnClickFrameSelectBtn, &page->frameSelectBtnObj);
}

// The FreameSelect step: the preview, the frame and card tabs, their list and the complete
// button, then the card and its magazine tags.
void FrameSelectStep(GameObject* root, UIDressRoomDeco* page) {
    page->previewObj = MenuLayer("previewObj", root, {0.0f, 120.0f});
    // At 360 by 640 the preview is half the page in both directions and so keeps its proportions.
    // The decoration picture has the same size and place, and depth 1 lays it over the background.
    page->preViewBgTexture = kit::Texture("preViewBgTexture", page->previewObj.Get(), {}, {360.0f, 640.0f});
    page->previewDecoTexture = kit::Texture("previewDecoTexture", page->previewObj.Get(), {}, {360.0f, 640.0f});
    page->previewDecoTexture->SetDepth(1);
    page->frameSelectObj = MenuLayer("frameSelectObj", root, {0.0f, -440.0f});
    GameObject* frames = page->frameSelectObj.Get();
    page->frameMenuGrid = kit::Object("frameMenuGrid", frames, {0.0f, 150.0f});
    // The two tabs stand 180 apart around the centre, at x -90 and 90; with a width of 170 that
    // leaves a gap of 10.
    for (int i = 0; i < 2; ++i) {
        CustomButton* button = kit::Button("subCategoryTab" + std::to_string(i), page->frameMenuGrid.Get(),
                                           {-90.0f + 180.0f * static_cast<float>(i), 0.0f}, {170.0f, 50.0f}, "label");
        engine::Ref<UIDressRoomDeco> weak(page);
        button->AddEvent(
            [weak, i](int) {
                if (UIDressRoomDeco* live = weak.Get()) {
                    live->OnClickSubCategoryBtn(i);
                }
            },
            button->GetButtonIdx());
        page->subCategoryBtnLabelArr.emplace_back(kit::Caption(button, "label"));
        // Tab 1 is the one kept as cardBtnObj, so the page can hide it alone. If the tabs change
        // order, this index has to change too.
        if (i == 1) {
            page->cardBtnObj = engine::Ref<GameObject>(button->Owner());
        }
    }
    page->frameReuseGrid = MenuGrid(frames, {-200.0f, -20.0f}, {150.0f, 280.0f}, "frameReuseGrid");
    page->completeBtnLabel = PageButton(frames, "btnComplete", {200.0f, -60.0f}, {200.0f, 70.0f}, page,
                                        &UIDressRoomDeco::OnClickCompleteBtn, &page->completeBtnObj);
    page->cardObj = MenuLayer("cardObj", root, {0.0f, 310.0f});
    // When the card can't be instantiated, decoCard stays empty although cardObj exists, so a set
    // cardObj does not prove that there is a card.
    if (GameObject* card = engine::Templates::Instantiate(UIDecoCard::kTemplate, page->cardObj.Get())) {
        page->decoCard = card->GetComponent<UIDecoCard>();
    }
    page->magazineAttrObj = MenuLayer("magazineAttrObj", root, {0.0f, 120.0f});
    page->tag1Label = kit::Label("tag1Label", page->magazineAttrObj.Get(), {-120.0f, 0.0f}, {200.0f, 30.0f}, 18);
    page->tag2Label = kit::Label("tag2Label", page->magazineAttrObj.Get(), {120.0f, 0.0f}, {200.0f, 30.0f}, 18);
    PageButton(page->magazineAttrObj.Get(), "btnTag", {0.0f, -50.0f}, {160.0f, 44.0f}, page,
               &UIDressRoomDeco::OnClickTagSetting);
}

// The Share step.
void ShareStep(GameObject* root, UIDressRoomDeco* page) {
    // The share buttons and the magazine upload button are two alternatives for the same spot, {0,
    // -560}. Shown together, the 240 wide upload button would lie across both save and share.
    page->shareBtnObj = MenuLayer("shareBtnObj", root, {0.0f, -560.0f});
    page->saveBtnLabel = PageButton(page->shareBtnObj.Get(), "btnSave", {-120.0f, 0.0f}, {200.0f, 70.0f}, page,
                                    &UIDressRoomDeco::OnClickSaveBtn);
    page->snsShareBtnLabel = PageButton(page->shareBtnObj.Get(), "btnShare", {120.0f, 0.0f}, {200.0f, 70.0f}, page,
                                        &UIDressRoomDeco::OnClickShareBtn);
    // The text is set on the returned caption at once, because no page field keeps this label for
    // later.
    PageButton(page->shareBtnObj.Get(), "btnShareCancel", {290.0f, 0.0f}, {80.0f, 70.0f}, page,
               &UIDressRoomDeco::OnClickShareCancel)
        ->SetText(TableText::GetString("common_cancel"));
    page->magazineUploadBtnObj = MenuLayer("magazineUploadBtnObj", root, {0.0f, -560.0f});
    page->uploadBtnLabel = PageButton(page->magazineUploadBtnObj.Get(), "btnUpload", {}, {240.0f, 70.0f}, page,
                                      &UIDressRoomDeco::OnClickUploadBtn);
    // This button carries an icon instead of a caption, so it is built without PageButton. The
    // field must be filled first, since the two calls below fetch the button through it.
    page->screenChangeBtnObj = engine::Ref<GameObject>(
        kit::Button("btnScreenChange", page->shareBtnObj.Get(), {-290.0f, 0.0f}, {80.0f, 70.0f})->Owner());
    kit::Bind(page->screenChangeBtnObj->GetComponent<CustomButton>(), page, &UIDressRoomDeco::OnClickScreenChange);
    kit::Sign(page->screenChangeBtnObj->GetComponent<CustomButton>(), "icon_swap");
}

}  // namespace

GameObject* DecoTemplates::BuildComposer(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDressRoomDeco", parent);
    // The page component must exist before the step functions run, because they write their
    // references into it and their button handlers point to it.
    auto* page = root->AddComponent<UIDressRoomDeco>();
    ComposerStage(root, page);
    DecorationMenu(root, page);
    DecorationBar(root, page);
    FrameSelectStep(root, page);
    ShareStep(root, page);
    page->cardScreenChangeBtnObj = kit::Object("cardScreenChangeBtnObj", root);
    // The layers of the later steps start hidden, which leaves the decoration menu and bar in
    // view. The pointers are used untested, so the loop must stay behind FrameSelectStep and
    // ShareStep, which create these objects. A layer added for another step belongs in this list
    // too.
    for (GameObject* hidden : {page->previewObj.Get(), page->frameSelectObj.Get(), page->cardObj.Get(),
                               page->magazineAttrObj.Get(), page->shareBtnObj.Get(),
                               page->magazineUploadBtnObj.Get()}) {
        hidden->SetActive(false);
    }
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildDecorationPurchase(GameObject* parent) {
    const Vec2 size{600.0f, 720.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecorationPurchase", parent);
    auto* popup = root->AddComponent<UIPopupDecorationPurchase>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // Objects, frame and card all use the point {0, 80}, so whichever is shown appears in the same
    // place. The frame's holder is scaled by 0.3: a frame made for the 720 by 1280 page measures
    // 216 by 384 here.
    popup->createPos = kit::Object("createPos", window, {0.0f, 80.0f});
    popup->frameCreatePos = kit::Object("frameCreatePos", window, {0.0f, 80.0f});
    popup->frameCreatePos->GetTransform().localScale = {0.3f, 0.3f};
    if (GameObject* card = engine::Templates::Instantiate(UIDecoCard::kTemplate, window)) {
        card->GetTransform().localPosition = {0.0f, 80.0f};
        popup->decoCard = card->GetComponent<UIDecoCard>();
    }
    popup->noticeObj = kit::Object("noticeObj", window, {0.0f, -170.0f});
    popup->noticeLabel = kit::Label("noticeLabel", popup->noticeObj.Get(), {}, {540.0f, 40.0f}, 18);
    // The first pair of names makes the left button, cancel, and the second the right one,
    // purchase. The fields and bindings below rely on that order.
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnCancel", "lbCancel"}, {"btnSapphire", "lbSapphire"},
                                                 {.y = -280.0f});
    popup->cancelBtnLabel = engine::Ref<engine::Label>(row.leftCaption);
    popup->sapphireBtnLabel = engine::Ref<engine::Label>(row.rightCaption);
    popup->sapphireObj = engine::Ref<GameObject>(row.right->Owner());
    // The cost hangs on the purchase button, so switching off sapphireObj hides the price as well.
    popup->sapphireCostLabel = kit::Label("sapphireCostLabel", row.right->Owner(), {0.0f, -48.0f}, {180.0f, 28.0f}, 18);
    // Falls back to the window when the row has no grid, so that btnGrid is not left empty.
    popup->btnGrid = engine::Ref<GameObject>(row.grid != nullptr ? row.grid->Owner() : window);
    // OnClose belongs to UIPopup, so the popup is cast to that class to match the type of the
    // method pointer.
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    kit::Bind(row.right, popup, &UIPopupDecorationPurchase::OnClickPurchase);
    return kit::Finish(root);
}

// ---- friend looks ----

GameObject* DecoTemplates::BuildFriendLoadSlot(GameObject* parent) {
    // The same size is given as the cell size in BuildFriendLoad; change both together, or the
    // rows will overlap or drift apart.
    const Vec2 size{320.0f, 150.0f};
    GameObject* root = CellRoot("DecoFriendLoadSlot", parent, size);
    auto* slot = root->AddComponent<DecoFriendLoadSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, slot, &DecoFriendLoadSlot::OnClickSlot);
    slot->character = Figure(root, {50.0f, -75.0f}, 0.1f);
    slot->nicknameLabel = kit::Label("nicknameLabel", root, {190.0f, -40.0f}, {200.0f, 30.0f}, 20);
    slot->nicknameLabel->SetDepth(3);
    slot->collectCntLabel = kit::Label("collectCntLabel", root, {190.0f, -80.0f}, {200.0f, 26.0f}, 16);
    slot->collectCntLabel->SetDepth(3);
    slot->nationalFlag = Flag("nationalFlag", root, {110.0f, -120.0f});
    // The bar follows from the cell size: for 320 by 150 it is centred at {160, -142}, 8 above the
    // bottom edge, and is 296 wide, with 12 free on either side.
    slot->selectObj = Mark("selectObj", root, {size.x * 0.5f, -size.y + 8.0f}, {size.x - 24.0f, 6.0f}, kMark);
    CustomButton* favorite = kit::Button("btnFavorite", root, {size.x - 30.0f, -30.0f}, {44.0f, 44.0f});
    kit::Bind(favorite, slot, &DecoFriendLoadSlot::OnClickFavorite);
    // A child of the favourite button, so it moves and hides with it.
    slot->favoriteObj = Mark("favoriteObj", favorite->Owner(), {}, {30.0f, 30.0f}, Color{1.0f, 0.78f, 0.2f, 1.0f});
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildFriendLoad(GameObject* parent) {
    const Vec2 size{680.0f, 1100.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecoFriendLoad", parent);
    auto* popup = root->AddComponent<UIPopupDecoFriendLoad>();
    GameObject* window = Window(root, size, &popup->titleLabel);
    popup->gameFriendLabel = kit::Label("gameFriendLabel", window, {-160.0f, 440.0f}, {300.0f, 34.0f}, 22);
    // One 320 wide cell fits across, and the 820 high view holds five full rows of 150, 750 in
    // all, and part of a sixth.
    popup->reuseGrid = kit::ReuseGrid(window, {-160.0f, 0.0f}, {320.0f, 820.0f}, {320.0f, 150.0f},
                                      DecoFriendLoadSlot::kTemplate, "reuseGrid");
    popup->character = Figure(window, {170.0f, 40.0f}, 0.3f);
    EffectToggle(window, {170.0f, -400.0f}, popup, &popup->effectInclusionLabel, &popup->inclusionActiveObj);
    CustomButton* confirm = kit::Button("btnConfirm", window, {170.0f, -480.0f}, {240.0f, 70.0f}, "label");
    // OnClickConfirm is virtual, so binding it through the base class still reaches an override in
    // the popup's own class.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    popup->confirmLabel = engine::Ref<engine::Label>(kit::Caption(confirm, "label"));
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildWearInfoSlot(GameObject* parent) {
    // Must equal the cell size that BuildWearInfo gives to friendReuseGrid.
    const Vec2 size{300.0f, 150.0f};
    GameObject* root = CellRoot("DecoFriendWearInfoSlot", parent, size);
    auto* slot = root->AddComponent<DecoFriendWearInfoSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, slot, &DecoFriendWearInfoSlot::OnClickSlot);
    slot->character = Figure(root, {50.0f, -75.0f}, 0.1f);
    slot->nickNameLabel = kit::Label("nickNameLabel", root, {180.0f, -35.0f}, {200.0f, 30.0f}, 20);
    slot->nickNameLabel->SetDepth(3);
    slot->nationalFlag = Flag("nationalFlag", root, {110.0f, -120.0f});
    slot->activeObj = Mark("activeObj", root, {size.x * 0.5f, -size.y + 8.0f}, {size.x - 24.0f, 6.0f}, kMark);
    CustomButton* with = kit::Button("btnWithFriend", root, {200.0f, -95.0f}, {160.0f, 48.0f});
    kit::Bind(with, slot, &DecoFriendWearInfoSlot::OnClickWithFriend);
    // Slightly smaller than its button, 150 by 40 on 160 by 48, so a rim of the button stays
    // visible around the mark.
    slot->permitObj = Mark("permitObj", with->Owner(), {}, {150.0f, 40.0f}, kHandle);
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildWearInfo(GameObject* parent) {
    const Vec2 size{700.0f, 1160.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecoWearInfo", parent);
    auto* popup = root->AddComponent<UIPopupDecoWearInfo>();
    GameObject* window = Window(root, size, &popup->titleLabel);
    // Heading and grid hang under this one object, so the whole friend list can be hidden in one
    // step.
    popup->friendListObj = kit::Object("friendListObj", window, {-180.0f, 60.0f});
    popup->withFriendLabel = kit::Label("withFriendLabel", popup->friendListObj.Get(), {0.0f, 400.0f},
                                        {300.0f, 34.0f}, 22);
    popup->friendReuseGrid = kit::ReuseGrid(popup->friendListObj.Get(), {0.0f, 0.0f}, {300.0f, 760.0f},
                                            {300.0f, 150.0f}, DecoFriendWearInfoSlot::kTemplate, "friendReuseGrid");
    // The figure hangs under charGrid, and charGrid under this clipping panel, so what reaches
    // outside the clip region is cut off. As a direct child of the window the figure would draw
    // past the preview. Moving charGrid shifts the figure while the clip region stays where it is.
    GameObject* panelObj = kit::Object("charPanel", window, {0.0f, 120.0f});
    auto* panel = panelObj->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    // The starting clip size is read from the popup's own magazineClipSize, so builder and popup
    // share one value.
    panel->SetClipRegion({0.0f, -10.0f}, popup->magazineClipSize);
    popup->charPanel = engine::Ref<engine::Panel>(panel);
    popup->charGrid = kit::Object("charGrid", panelObj);
    popup->character = Figure(popup->charGrid.Get(), {}, 0.3f);
    popup->wearLabel = kit::Label("wearLabel", window, {170.0f, -300.0f}, {300.0f, 30.0f}, 20);
    popup->wearReuseGrid = kit::ReuseGrid(window, {170.0f, -410.0f}, {320.0f, 180.0f}, {320.0f, 110.0f},
                                          "UI/Components/CommonCompactWearSlot", "wearReuseGrid");
    EffectToggle(window, {170.0f, 460.0f}, popup, &popup->effectInclusionLabel, &popup->inclusionActiveObj);
    CustomButton* home = kit::Button("btnHome", window, {-180.0f, -520.0f}, {200.0f, 60.0f});
    kit::Bind(home, popup, &UIPopupDecoWearInfo::OnClickHomeBtn);
    popup->homeButtonObj = engine::Ref<GameObject>(home->Owner());
    return kit::Finish(root);
}

// ---- tags, together list, permissions ----

GameObject* DecoTemplates::BuildSearchIntroduceSlot(GameObject* parent) {
    // As wide as the cells of the grid in BuildSearch, 132, but 54 high where those are 144.
    const Vec2 size{132.0f, 54.0f};
    GameObject* root = CellRoot("DecoSearchIntroduceSlot", parent, size);
    auto* slot = root->AddComponent<DecoSearchIntroduceSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, slot, &DecoSearchIntroduceSlot::OnClickSlot);
    slot->nameLabel = kit::Label("nameLabel", root, Middle(size), {size.x - 14.0f, 30.0f}, 16);
    slot->nameLabel->SetDepth(2);
    // Fixed numbers that belong to the size above: x 66 is half the width, and y -48 is 6 above
    // the bottom edge. They don't follow `size` if it changes.
    slot->selectedObj = Mark("selectedObj", root, {66.0f, -48.0f}, {110.0f, 5.0f}, kMark);
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildSearch(GameObject* parent) {
    const Vec2 size{700.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecoSearch", parent);
    auto* popup = root->AddComponent<UIPopupDecoSearch>();
    GameObject* window = Window(root, size, &popup->titleLabel);
    // There is one grid for both tabs, so the popup keeps both slot templates; the grid itself is
    // first built with the brand slot.
    popup->brandSlotObj = engine::Templates::Get(UIPopupDecoSearch::kBrandSlotTemplate);
    popup->attrSlotObj = engine::Templates::Get(DecoSearchIntroduceSlot::kTemplate);
    CustomButton* brandTab = kit::Button("btnBrandTab", window, {-170.0f, 380.0f}, {300.0f, 60.0f}, "label");
    kit::Bind(brandTab, popup, &UIPopupDecoSearch::OnClickBrandTab);
    popup->brandLabel = engine::Ref<engine::Label>(kit::Caption(brandTab, "label"));
    // Each cover is a child of its tab and has the tab's full size, so it dims exactly that tab.
    popup->brandInactiveObj = Mark("brandInactiveObj", brandTab->Owner(), {}, {300.0f, 60.0f}, kCover);
    CustomButton* attrTab = kit::Button("btnAttrTab", window, {170.0f, 380.0f}, {300.0f, 60.0f}, "label");
    kit::Bind(attrTab, popup, &UIPopupDecoSearch::OnClickAttrTab);
    popup->attrLabel = engine::Ref<engine::Label>(kit::Caption(attrTab, "label"));
    popup->attrInactiveObj = Mark("attrInactiveObj", attrTab->Owner(), {}, {300.0f, 60.0f}, kCover);
    // 660 / 132 makes exactly five columns, and 640 / 144 four full rows and part of a fifth.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, 0.0f}, {660.0f, 640.0f}, {132.0f, 144.0f},
                                      UIPopupDecoSearch::kBrandSlotTemplate, "reuseGrid");
    popup->tag1Label = kit::Label("tag1Label", window, {-170.0f, -360.0f}, {300.0f, 34.0f}, 20);
    popup->tag2Label = kit::Label("tag2Label", window, {170.0f, -360.0f}, {300.0f, 34.0f}, 20);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -440.0f}, {240.0f, 70.0f}, "label");
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    popup->confirmLabel = engine::Ref<engine::Label>(kit::Caption(confirm, "label"));
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildTogetherSlot(GameObject* parent) {
    // One cell holds two players side by side: the second half repeats the first 300 further
    // right, with figures at x 80 and 380 and names at 200 and 500. The size has to match the cell
    // size in BuildTogetherList.
    const Vec2 size{620.0f, 200.0f};
    GameObject* root = CellRoot("DecoTogetherSlot", parent, size);
    auto* slot = root->AddComponent<DecoTogetherSlot>();
    kit::Sprite("bg", root, Middle(size), {size.x - 8.0f, size.y - 8.0f}, kCell);
    slot->myCharacter = Figure(root, {80.0f, -100.0f}, 0.12f);
    slot->myNickNameLabel = kit::Label("myNickNameLabel", root, {200.0f, -60.0f}, {200.0f, 30.0f}, 18);
    slot->myNickNameLabel->SetDepth(3);
    slot->myFlag = Flag("myFlag", root, {200.0f, -100.0f});
    slot->otherCharacter = Figure(root, {380.0f, -100.0f}, 0.12f);
    slot->otherNickNameLabel = kit::Label("otherNickNameLabel", root, {500.0f, -60.0f}, {200.0f, 30.0f}, 18);
    slot->otherNickNameLabel->SetDepth(3);
    slot->otherFlag = Flag("otherFlag", root, {500.0f, -100.0f});
    CustomButton* home = kit::Button("btnHome", root, {560.0f, -160.0f}, {90.0f, 44.0f});
    kit::Bind(home, slot, &DecoTogetherSlot::OnClickHome);
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildTogetherList(GameObject* parent) {
    const Vec2 size{680.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecoTogetherList", parent);
    auto* popup = root->AddComponent<UIPopupDecoTogetherList>();
    GameObject* window = Window(root, size, &popup->titleLabel);
    popup->descLabel = kit::Label("descLabel", window, {0.0f, 400.0f}, {620.0f, 40.0f}, 20);
    // One 620 wide cell fits into the 640 wide view, and 760 / 200 shows three full rows and part
    // of a fourth.
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -20.0f}, {640.0f, 760.0f}, {620.0f, 200.0f},
                                      DecoTogetherSlot::kTemplate, "reuseGrid");
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -440.0f}, {240.0f, 70.0f}, "label");
    // Confirm only closes this list: it is bound to OnClose, not to OnClickConfirm as in the
    // friend and search popups.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    popup->confirmLabel = engine::Ref<engine::Label>(kit::Caption(confirm, "label"));
    return kit::Finish(root);
}

GameObject* DecoTemplates::BuildPermissionSetting(GameObject* parent) {
    const Vec2 size{620.0f, 620.0f};
    GameObject* root = kit::BeginRoot("UIPopupDecoPermissionSetting", parent);
    auto* popup = root->AddComponent<UIPopupDecoPermissionSetting>();
    GameObject* window = Window(root, size, &popup->titleLabel);
    popup->descLabel = kit::Label("descLabel", window, {0.0f, 150.0f}, {560.0f, 80.0f}, 20);
    popup->subTitleLabel = kit::Label("subTitleLabel", window, {0.0f, 60.0f}, {560.0f, 34.0f}, 22);
    // Builds one permission row and writes its caption and marks through the given pointers. The
    // on and off marks share one place and size and neither is switched here, so the choice
    // between them is left to the popup. Capturing by reference works because the lambda is used
    // only inside this function.
    const auto addSwitch = [&](const std::string& name, float y, void (UIPopupDecoPermissionSetting::*click)(),
                               engine::Ref<engine::Label>* label, engine::Ref<GameObject>* on,
                               engine::Ref<GameObject>* off) {
        CustomButton* button = kit::Button(name, window, {0.0f, y}, {420.0f, 70.0f}, "label");
        kit::Bind(button, popup, click);
        *label = engine::Ref<engine::Label>(kit::Caption(button, "label"));
        *on = engine::Ref<GameObject>(Mark("on", button->Owner(), {170.0f, 0.0f}, {40.0f, 40.0f}, kMark));
        *off = engine::Ref<GameObject>(Mark("off", button->Owner(), {170.0f, 0.0f}, {40.0f, 40.0f}, kCover));
    };
    // Each call ties a click method to its own caption and marks, so these arguments must belong
    // together. The rows are 70 high and 100 apart, at y -40 and -140, which leaves a gap of 30.
    addSwitch("btnFriend", -40.0f, &UIPopupDecoPermissionSetting::OnClickFriend, &popup->friendButtonLabel,
              &popup->frActiveObj, &popup->frInActiveObj);
    addSwitch("btnAll", -140.0f, &UIPopupDecoPermissionSetting::OnClickAll, &popup->allButtonLabel,
              &popup->allActiveObj, &popup->allInActiveObj);
    return kit::Finish(root);
}
