// The templates of a brand's exhibition, collection and selection shop, with their cells.

#include <string>
#include <vector>

#include "brandzone/mall/UIBrandZoneBrandExhibition.h"
#include "brandzone/mall/UIBrandZoneCollection.h"
#include "brandzone/mall/UIBrandZoneCorvenaSelection.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/touch_listener.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/Collider2D.h"
#include "ui/CommonToggleGroup.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"
#include "ui/UITemplateList.h"

namespace BrandZoneTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;
using namespace BrandZoneTemplateParts;

// Each slot path serves twice: Grid takes it to name the cell a list is filled with, and ShopRows
// registers the builder under the same path. Sharing the constant keeps the two in step; a new
// slot needs both uses, or its grid names a cell that this table does not offer.
constexpr const char* kTabSlot = "UI/Components/UIBrandZoneWearTabSlot";
constexpr const char* kExhibitionSlot = "UI/Components/UIBrandZoneBrandExhibitionSlot";
constexpr const char* kSetSlot = "UI/Components/UIBrandZoneCollectionSetItemSlot";
constexpr const char* kWearSlot = "UI/Components/UIBrandZoneWearSlot";
constexpr const char* kSeasonalSlot = "UI/Components/UIBrandZoneCorvenaSelectionSeasonalItemSlot";
constexpr const char* kOrdinarySlot = "UI/Components/UIBrandZoneCorvenaSelectionOrdinaryItemSlot";

// Builds the two looks of one wear tab on top of each other at the same centre, each with its own
// icon, so that switching objActive and objInactive swaps background and icon together. Both icons
// need a sprite name: AddCollectionTabs sets them here, while BuildTabSlot leaves that to its
// cell. The tab carries no button of its own, so the caller supplies the tap area.
UICommonWearTab* WearTab(GameObject* parent, Vec2 at) {
    GameObject* object = kit::Object("wearTab", parent, at);
    auto* tab = object->AddComponent<UICommonWearTab>();
    tab->objActive = Mark("objActive", object, {}, {64.0f, 64.0f}, kAccent);
    tab->objInactive = Mark("objInactive", object, {}, {64.0f, 64.0f}, kBar);
    tab->activeIcon = Logo("activeIcon", tab->objActive.Get(), {}, {48.0f, 48.0f});
    // The depth lifts the icon over the mark it sits on; the same value is used for the captions
    // in AddSelectionTabs.
    tab->activeIcon->SetDepth(6);
    tab->inactiveIcon = Logo("inactiveIcon", tab->objInactive.Get(), {}, {48.0f, 48.0f});
    tab->inactiveIcon->SetDepth(6);
    return tab;
}

// ---- the exhibition ----

GameObject* BuildTabSlot(GameObject* parent) {
    // Positions inside a cell count from its top left corner with y running downwards as negative,
    // so the centre of a 70 by 70 cell is {35, -35}. Changing the size means moving the children
    // too, since they hold plain numbers and do not follow it.
    const Vec2 size{70.0f, 70.0f};
    GameObject* root = CellRoot("UIBrandZoneWearTabSlot", parent, size);
    // The component is added before the parts because the fields and the tap binding below need
    // its pointer. The other builders follow the same order.
    auto* cell = root->AddComponent<UIBrandZoneWearTabSlot>();
    CustomButton* tap = kit::Button("btnTab", root, {35.0f, -35.0f}, {68.0f, 68.0f});
    // The button's own sprite is recoloured to act as the cell's background, so no separate card
    // is needed. The result of GetComponent is used unchecked: this relies on kit::Button putting
    // a Sprite on the same object as the button.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, cell, &UIBrandZoneWearTabSlot::OnClickSlot);
    cell->wearTab = WearTab(root, {35.0f, -35.0f});
    // Finish comes last in each builder, once every part, field and binding is in place, and its
    // result is what the builder hands back.
    return kit::Finish(root);
}

// A display card with two separate actions, so the card is a plain sprite and not a button as in
// the other tappable cells. The drag view goes on the card, which covers nearly the whole cell
// (310 by 390 of 320 by 400), so that a drag can start between the buttons.
GameObject* BuildExhibitionSlot(GameObject* parent) {
    const Vec2 size{320.0f, 400.0f};
    GameObject* root = CellRoot("UIBrandZoneBrandExhibitionSlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneBrandExhibitionSlot>();
    engine::Sprite* card = kit::Sprite("card", root, {160.0f, -200.0f}, {310.0f, 390.0f}, kCell);
    // This cell keeps its drag views in a list, where the other cells here hold a single dragView,
    // so the entry is appended.
    cell->dragViewList.emplace_back(card->Owner()->AddComponent<UICommonDragView>());
    cell->texRealProduct = kit::Texture("texRealProduct", root, {160.0f, -110.0f}, {280.0f, 180.0f});
    cell->texRealProduct->SetDepth(2);
    cell->texItem = kit::Texture("texItem", root, {50.0f, -230.0f}, {70.0f, 70.0f});
    // The two pictures overlap slightly: the product picture reaches down to y -200 and the item
    // picture starts at -195. The higher depth keeps the item picture in front on that strip.
    cell->texItem->SetDepth(3);
    cell->lbItemName = Ink("lbItemName", root, {190.0f, -230.0f}, {200.0f, 30.0f}, 18);
    cell->lbRealPrice = Ink("lbRealPrice", root, {160.0f, -280.0f}, {290.0f, 30.0f}, 18);
    CustomButton* detail = Button("btnDetail", root, {85.0f, -350.0f}, {140.0f, 50.0f});
    // The button is made without a caption text; its label is kept in the cell so that the text
    // can be written later. The two buttons span x 15 to 155 and 165 to 305, which leaves a gap of
    // 10 and little room for a long caption, hence the smaller font.
    cell->lbSeeDetail = Caption(detail);
    cell->lbSeeDetail->SetFontSize(16);
    kit::Bind(detail, cell, &UIBrandZoneBrandExhibitionSlot::OnClickDetail);
    CustomButton* real = Button("btnRealProduct", root, {235.0f, -350.0f}, {140.0f, 50.0f});
    cell->lbSeeRealProduct = Caption(real);
    cell->lbSeeRealProduct->SetFontSize(16);
    kit::Bind(real, cell, &UIBrandZoneBrandExhibitionSlot::OnClickRealProduct);
    return kit::Finish(root);
}

// On a page, unlike in a cell, positions count from the centre, so negative x is left and positive
// y is up. The logo, text, tab strip and list are stacked downwards from y 500.
GameObject* BuildExhibition(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneBrandExhibition", parent);
    auto* page = root->AddComponent<UIBrandZoneBrandExhibition>();
    page->brandLogo = Logo("brandLogo", root, {-230.0f, 500.0f}, {200.0f, 110.0f});
    page->lbText = Ink("lbText", root, {100.0f, 500.0f}, {440.0f, 80.0f}, 20);
    page->lbText->SetMaxLineCount(2);
    // The strip is 700 wide with 70 per cell, so the ten tabs 0 to 9 of
    // BrandZoneRules::ExhibitionTab fit exactly without scrolling. An eleventh would run past the
    // edge. The null pointer says that the page wants no scroll view back for this grid.
    page->wearTabGrid = Grid(root, "wearTabs", {{0.0f, 390.0f}, {700.0f, 76.0f}, {70.0f, 70.0f}, 1, true}, kTabSlot,
                             nullptr);
    UICommonScrollView* view = nullptr;
    // Two columns of 330 fill the width of 660. The pitch of 330 by 410 is the slot's 320 by 400
    // plus a gap of 10, so a change to the size in BuildExhibitionSlot has to be carried over
    // here.
    page->clothesGrid = Grid(root, "clothes", {{0.0f, -200.0f}, {660.0f, 1000.0f}, {330.0f, 410.0f}, 2},
                             kExhibitionSlot, &view);
    page->clothesScrollView = view;
    page->lbEmptyResult = Ink("lbEmptyResult", root, {0.0f, 0.0f}, {600.0f, 40.0f}, 24);
    return kit::Finish(root);
}

GameObject* BuildWearDetail(GameObject* parent) {
    const Vec2 size{620.0f, 860.0f};
    // The popup has its own root and a window inside it. All the visible parts hang on the window,
    // so their positions count from its centre: with a height of 860 the usable range is y 430 to
    // -430.
    GameObject* root = kit::BeginRoot("UIPopupBrandZoneBrandExhibitionWearDetail", parent);
    auto* popup = root->AddComponent<UIPopupBrandZoneBrandExhibitionWearDetail>();
    GameObject* window = kit::PopupWindow(root, size);
    // The close button takes the same size as the window to find its place, so both calls must be
    // given the one value.
    kit::CloseButton(window, size);
    // The wear's own details and the brand's block below are two separate objects, so that the
    // popup can show or hide either as a whole.
    GameObject* common = kit::Object("objCommonWearInfo", window);
    popup->objCommonWearInfo = common;
    popup->lbWearName = Ink("lbWearName", common, {0.0f, 370.0f}, {540.0f, 40.0f}, 26);
    GameObject* stars = kit::Object("starGrid", common, {0.0f, 320.0f});
    popup->starGrid = stars->AddComponent<StarGridCtrl>();
    // The figure's box spans y 260 to -140, between the stars at 320 and the ownership line at
    // -200. Making it taller runs into one of them.
    popup->mannequinBox = kit::Object("mannequinBox", common, {0.0f, 60.0f}, {300.0f, 400.0f})->AddComponent<MannequinBox>();
    popup->objOwnState = kit::Object("objOwnState", common, {0.0f, -200.0f});
    popup->lbOwnState = Ink("lbOwnState", popup->objOwnState.Get(), {-60.0f, 0.0f}, {160.0f, 30.0f}, 18);
    popup->lbOwnCount = Ink("lbOwnCount", popup->objOwnState.Get(), {60.0f, 0.0f}, {80.0f, 30.0f}, 18);
    // The block is moved down as a whole and its children count from there: the detail button at y
    // 30 stands at -270 in the window.
    GameObject* exhibition = kit::Object("objBrandExhibition", window, {0.0f, -300.0f});
    popup->objBrandExhibition = exhibition;
    popup->brandLogo = Logo("brandLogo", exhibition, {-200.0f, 40.0f}, {140.0f, 80.0f});
    popup->lbRealPrice_H = Ink("lbRealPrice_H", exhibition, {20.0f, 50.0f}, {200.0f, 30.0f}, 18);
    popup->lbRealPrice = Ink("lbRealPrice", exhibition, {20.0f, 15.0f}, {200.0f, 30.0f}, 20);
    CustomButton* more = Button("btnDetail", exhibition, {200.0f, 30.0f}, {160.0f, 56.0f});
    popup->lbSeeMore_H = Caption(more);
    kit::Bind(more, popup, &UIPopupBrandZoneBrandExhibitionWearDetail::OnClickDetailBtn);
    return kit::Finish(root);
}

// ---- the collection ----

GameObject* BuildSetSlot(GameObject* parent) {
    // The whole cell is one button that opens the set, with the reward button lying inside its
    // area. The parts that depend on the set's state are built here once and switched by the cell
    // afterwards.
    const Vec2 size{220.0f, 400.0f};
    GameObject* root = CellRoot("UIBrandZoneCollectionSetItemSlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneCollectionSetItemSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, {110.0f, -200.0f}, {212.0f, 392.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &UIBrandZoneCollectionSetItemSlot::OnClickSlot);
    GameObject* figure = kit::Object("figure", root, {110.0f, -190.0f});
    cell->chara = Figure(figure, {}, 0.28f);
    // This part is not among those switched off at the end, so a newly built cell shows it until
    // the cell's own code decides otherwise.
    cell->objPreview = Mark("objPreview", root, {110.0f, -170.0f}, {120.0f, 220.0f}, kBar);
    cell->lbName = Ink("lbName", root, {110.0f, -345.0f}, {210.0f, 28.0f}, 18);
    cell->objNotOwn = kit::Object("objNotOwn", root, {110.0f, -375.0f});
    cell->lbNotOwn = Ink("lbNotOwn", cell->objNotOwn.Get(), {}, {200.0f, 24.0f}, 15);
    cell->objSpecialPos = Mark("objSpecialPos", root, {30.0f, -30.0f}, {30.0f, 30.0f}, kMark);
    CustomButton* reward = Button("objReward", root, {110.0f, -300.0f}, {150.0f, 50.0f}, "✓");
    // The field holds the button's object rather than the button, so hiding it takes away the
    // picture, the tick and the tap area together.
    cell->objReward = reward->Owner();
    kit::Bind(reward, cell, &UIBrandZoneCollectionSetItemSlot::OnClickSetReward);
    cell->newMark = Mark("newMark", root, {200.0f, -20.0f}, {16.0f, 16.0f}, engine::Color{0.95f, 0.2f, 0.3f, 1.0f});
    // Shown once the set is drawn, as its state says.
    for (const auto& part : {cell->objReward, cell->newMark, cell->objSpecialPos, cell->objNotOwn}) {
        // The braced list in the loop needs one common element type, so a part added to it must be
        // declared as the same kind of reference as these four. It must also have been assigned
        // above, because SetActive is called without a check.
        part->SetActive(false);
    }
    return kit::Finish(root);
}

GameObject* BuildWearSlot(GameObject* parent) {
    // The shared UICommonWearSlot sits on a holder at the cell's centre, so its parts count from
    // that centre and not from the corner: the icon at {0, 20} stands at {80, -85} in the cell.
    // The cell reaches these parts through wearSlot and keeps only the tap and the drag for
    // itself.
    const Vec2 size{160.0f, 210.0f};
    GameObject* root = CellRoot("UIBrandZoneWearSlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneWearSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, {80.0f, -105.0f}, {152.0f, 202.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &UIBrandZoneWearSlot::OnClickSlot);
    GameObject* holder = kit::Object("wearSlot", root, {80.0f, -105.0f});
    auto* slot = holder->AddComponent<UICommonWearSlot>();
    slot->texWearIcon = kit::Texture("texWearIcon", holder, {0.0f, 20.0f}, {110.0f, 110.0f});
    slot->texWearIcon->SetDepth(2);
    slot->lbWearName = Ink("lbWearName", holder, {0.0f, -62.0f}, {150.0f, 26.0f}, 15);
    GameObject* stars = kit::Object("starGrid", holder, {0.0f, -88.0f});
    slot->starGrid = stars->AddComponent<StarGridCtrl>();
    slot->objOwnState = Mark("objOwnState", holder, {-60.0f, 80.0f}, {20.0f, 20.0f}, kAccent);
    // Same place and size as the icon, in white at 55 percent, so the picture of a wear that is
    // not owned looks faded but can still be recognised.
    slot->objNotOwnState = Mark("objNotOwnState", holder, {0.0f, 20.0f}, {110.0f, 110.0f},
                                engine::Color{1.0f, 1.0f, 1.0f, 0.55f});
    slot->objOwnCount = kit::Object("objOwnCount", holder, {55.0f, 80.0f});
    slot->lbOwnCount = Ink("lbOwnCount", slot->objOwnCount.Get(), {}, {40.0f, 24.0f}, 16);
    cell->wearSlot = slot;
    return kit::Finish(root);
}

// Builds the collection's tabs as fixed buttons, where the exhibition fills a grid with tab slots.
// The page must already exist, since every button is bound to one of its methods and every tab is
// stored in its wearTabList.
void AddCollectionTabs(GameObject* view, UIBrandZoneCollection* page) {
    // The position in this array is the tab's index, shared with the icons below and with
    // wearTabList. All three must keep the same order, and both local lists need at least
    // kTabCount entries: the loop indexes them without a check, so raising the constant alone
    // would read past their ends.
    void (UIBrandZoneCollection::*clicks[])() = {
        &UIBrandZoneCollection::OnClickWearTabHair,    &UIBrandZoneCollection::OnClickWearTabTop,
        &UIBrandZoneCollection::OnClickWearTabBottom,  &UIBrandZoneCollection::OnClickWearTabOnepiece,
        &UIBrandZoneCollection::OnClickWearTabOuter,   &UIBrandZoneCollection::OnClickWearTabLegs,
        &UIBrandZoneCollection::OnClickWearTabShoes,   &UIBrandZoneCollection::OnClickWearTabMakeup,
        &UIBrandZoneCollection::OnClickWearTabAccessary, &UIBrandZoneCollection::OnClickWearTabEffect};
    // Binding the temporary vector to a const reference extends its life to the end of the
    // function, so the names stay valid throughout the loop.
    const auto& icons = std::vector<std::string>{
        "page_icon_category_hair_1",   "page_icon_category_top_1",   "page_icon_category_bottom_1",
        "page_icon_category_onepiece_1", "page_icon_category_outer_1", "page_icon_category_socks_1",
        "page_icon_category_shoes_1",  "page_icon_category_makeup_1", "page_icon_category_ear_1",
        "page_icon_category_effect_1"};
    GameObject* tabs = kit::Object("wearTabs", view, {0.0f, 330.0f});
    for (int i = 0; i < UIBrandZoneCollection::kTabCount; ++i) {
        // Centres the row on its parent: tab 0 stands at -315 and tab 9 at 315, in steps of 70.
        // With buttons 68 wide, neighbours are 2 apart. A different number of tabs needs a new
        // starting value, which is half of (count - 1) times 70.
        const Vec2 at{-315.0f + 70.0f * static_cast<float>(i), 0.0f};
        CustomButton* tap = kit::Button("wearTab" + std::to_string(i), tabs, at, {68.0f, 68.0f});
        tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
        kit::Bind(tap, page, clicks[i]);
        // The tab is a child of its button and sits at its centre, so it moves with the button; in
        // BuildTabSlot the two are siblings.
        UICommonWearTab* tab = WearTab(tap->Owner(), {});
        tab->activeIcon->SetSpriteName(icons[static_cast<size_t>(i)]);
        // Active and inactive tabs use the same icon; only the mark behind it tells them apart.
        tab->inactiveIcon->SetSpriteName(icons[static_cast<size_t>(i)]);
        page->wearTabList[static_cast<size_t>(i)] = tab;
    }
}

// The page has two lists on the same area, the sets and the single clothes, each under its own
// object so that one can be hidden while the other shows. The completion figures and the two
// buttons hang on the root and are therefore not affected by that switch.
GameObject* BuildCollection(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneCollection", parent);
    auto* page = root->AddComponent<UIBrandZoneCollection>();
    GameObject* figures = kit::Object("objCompletion", root, {0.0f, 400.0f});
    page->objCompletion = figures;
    // The figures stand on one line: the count ends at x -140, the bar runs from -130 to 130 and
    // the percentage starts at 160. They correspond to the value, fill and percent of
    // BrandZoneRules::Completion. Widening the bar soon covers the count.
    page->lbCompletionValue = Ink("lbCompletionValue", figures, {-220.0f, 0.0f}, {160.0f, 36.0f}, 24);
    page->lbCompletionPercent = Ink("lbCompletionPercent", figures, {230.0f, 0.0f}, {140.0f, 36.0f}, 24);
    page->pgCompletion = Bar("pgCompletion", figures, {0.0f, 0.0f}, 260.0f);
    GameObject* sets = kit::Object("objCollectionView", root);
    page->objCollectionView = sets;
    UICommonScrollView* view = nullptr;
    // Three columns of 220 fill the width of 660. The slot is also 220 wide, so there is no gap
    // between columns except the 4 units that its button leaves free on each side.
    page->collectionGrid = Grid(sets, "collection", {{0.0f, -120.0f}, {660.0f, 960.0f}, {220.0f, 410.0f}, 3},
                                kSetSlot, &view);
    // The scroll view has to be stored before the second Grid call, which writes its own view into
    // the same variable.
    page->collectionScrollView = view;
    GameObject* clothes = kit::Object("objClothesView", root);
    page->objClothesView = clothes;
    // The tabs go under the clothes view, so they disappear with it when the sets are shown. The
    // message for an empty list below is placed there for the same reason.
    AddCollectionTabs(clothes, page);
    page->clothesGrid = Grid(clothes, "clothes", {{0.0f, -160.0f}, {660.0f, 900.0f}, {165.0f, 215.0f}, 4},
                             kWearSlot, &view);
    page->clothesScrollView = view;
    page->objEmptyList = kit::Object("objEmptyList", clothes);
    page->lbEmptyList = Ink("lbEmptyList", page->objEmptyList.Get(), {}, {600.0f, 40.0f}, 24);
    CustomButton* change = Button("btnChangeView", root, {-170.0f, 480.0f}, {240.0f, 60.0f});
    page->lbChangeViewBtn = Caption(change);
    kit::Bind(change, page, &UIBrandZoneCollection::ToggleCollectionOrClothes);
    CustomButton* closet = Button("btnBrandCloset", root, {170.0f, 480.0f}, {240.0f, 60.0f});
    page->lbBrandCloset = Caption(closet);
    kit::Bind(closet, page, &UIBrandZoneCollection::OnClickBrandCloset);
    return kit::Finish(root);
}

// ---- the selection shop ----

GameObject* BuildSeasonalSlot(GameObject* parent) {
    // The cell is 150 by 170 and the strip in BuildSelection steps by 156 by 176, which leaves 6
    // between items. A tap anywhere on the cell goes to OnClickSlot; buying is done from the large
    // view built by AddSelectedView.
    const Vec2 size{150.0f, 170.0f};
    GameObject* root = CellRoot("UIBrandZoneCorvenaSelectionSeasonalItemSlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneCorvenaSelectionSeasonalItemSlot>();
    CustomButton* tap = kit::Button("btnSlot", root, {75.0f, -85.0f}, {144.0f, 164.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &UIBrandZoneCorvenaSelectionSeasonalItemSlot::OnClickSlot);
    cell->texIcon = kit::Texture("texIcon", root, {75.0f, -70.0f}, {110.0f, 110.0f});
    cell->texIcon->SetDepth(2);
    cell->lbItemName = Ink("lbItemName", root, {75.0f, -148.0f}, {140.0f, 26.0f}, 15);
    return kit::Finish(root);
}

// A full-width row with its own info and purchase buttons, so the card beneath only carries the
// drag view and has no tap of its own.
GameObject* BuildOrdinarySlot(GameObject* parent) {
    const Vec2 size{660.0f, 220.0f};
    GameObject* root = CellRoot("UIBrandZoneCorvenaSelectionOrdinaryItemSlot", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneCorvenaSelectionOrdinaryItemSlot>();
    engine::Sprite* card = kit::Sprite("card", root, {330.0f, -110.0f}, {650.0f, 210.0f}, kCell);
    cell->dragView = card->Owner()->AddComponent<UICommonDragView>();
    cell->texProductImg = kit::Texture("texProductImg", root, {110.0f, -110.0f}, {180.0f, 180.0f});
    cell->texProductImg->SetDepth(2);
    cell->spBrandLogo = Logo("spBrandLogo", root, {300.0f, -60.0f}, {120.0f, 64.0f});
    cell->lbBrandName = Ink("lbBrandName", root, {440.0f, -60.0f}, {200.0f, 30.0f}, 18);
    CustomButton* info = Button("btnInfo", root, {300.0f, -160.0f}, {100.0f, 56.0f}, "i");
    kit::Bind(info, cell, &UIBrandZoneCorvenaSelectionOrdinaryItemSlot::OnClickInfoButton);
    CustomButton* buy = Button("btnPurchase", root, {520.0f, -160.0f}, {200.0f, 70.0f}, "✓");
    kit::Bind(buy, cell, &UIBrandZoneCorvenaSelectionOrdinaryItemSlot::OnClickPurchaseBtn);
    // The remaining count sits just above the purchase button: its lower edge is at y -123 and the
    // button begins at -125.
    cell->lbPurchaseBtnRemainBuyCount = Ink("lbPurchaseBtnRemainBuyCount", root, {520.0f, -110.0f}, {220.0f, 26.0f}, 16);
    // A translucent cover with the card's exact position and size. If the card changes, this has
    // to change with it, or part of the row stays uncovered.
    cell->objPurchaseDone = Mark("objPurchaseDone", root, {330.0f, -110.0f}, {650.0f, 210.0f},
                                 engine::Color{0.1f, 0.1f, 0.1f, 0.45f});
    return kit::Finish(root);
}

// Builds the two tabs by hand and registers them with the toggle group. Their order matters: index
// 0 is the seasonal tab and index 1 the ordinary one, both in the label table and in
// toggleObjects.
void AddSelectionTabs(GameObject* root, UIBrandZoneCorvenaSelection* page) {
    GameObject* tabs = kit::Object("toggleGroup", root, {0.0f, 460.0f});
    auto* group = tabs->AddComponent<CommonToggleGroup>();
    // The page is handed over as a plain component, so it must have been added to the root before
    // this function runs.
    group->toggleListener = engine::Ref<engine::Component>(page);
    // Addresses of the page's label fields, by tab and then by state (selected, normal), so that
    // one loop can fill all four. Each state has its own label, so a tab's text has to be written
    // to both or it changes when the tab is chosen.
    engine::Ref<engine::Label>* labels[2][2] = {{&page->lbTabSeasonal_selected, &page->lbTabSeasonal_normal},
                                                 {&page->lbTabOrdinary_selected, &page->lbTabOrdinary_normal}};
    for (int i = 0; i < 2; ++i) {
        // The tabs stand at x -160 and 160; at 300 wide they leave a gap of 20 in the middle.
        GameObject* toggle = kit::Object(i == 0 ? "tabSeasonal" : "tabOrdinary", tabs, {-160.0f + 320.0f * i, 0.0f},
                                         {300.0f, 70.0f});
        auto* widget = toggle->AddComponent<engine::Widget>();
        widget->SetSize({300.0f, 70.0f});
        toggle->AddComponent<Collider2D>();
        // The returned listener is not kept: the call is made only for its effect on the toggle
        // object.
        engine::TouchListener::Get(*toggle);
        auto* object = toggle->AddComponent<CommonToggleObject>();
        object->objSelected = Mark("objSelected", toggle, {}, {300.0f, 70.0f}, kAccent);
        object->objNormal = Mark("objNormal", toggle, {}, {300.0f, 70.0f}, kBar);
        *labels[i][0] = Ink("label", object->objSelected.Get(), {}, {280.0f, 40.0f}, 24, kCell);
        *labels[i][1] = Ink("label", object->objNormal.Get(), {}, {280.0f, 40.0f}, 24);
        (*labels[i][0])->SetDepth(6);
        (*labels[i][1])->SetDepth(6);
        group->toggleObjects.emplace_back(object);
    }
    page->toggleGroup = group;
}

// Builds the large view of the chosen seasonal item: the picture on the left, the texts and
// buttons on the right, and the sold-out cover over both. It is 480 high around y 60, so it ends
// at -180, above the strip that begins at -240.
void AddSelectedView(GameObject* seasonal, UIBrandZoneCorvenaSelection* page) {
    GameObject* big = kit::Object("objSeasonalSelectedItemView", seasonal, {0.0f, 60.0f});
    page->objSeasonalSelectedItemView = big;
    page->objView = kit::Object("objView", big, {-150.0f, 0.0f});
    // The set figure, the item picture and the mannequin are three alternatives at the same place.
    // Shown together they would overlap, so only the one that fits the chosen item should be
    // active.
    page->objSet = kit::Object("objSet", page->objView.Get());
    page->chara = Figure(page->objSet.Get(), {0.0f, 0.0f}, 0.3f);
    page->objItem = kit::Object("objItem", page->objView.Get());
    page->texIcon = kit::Texture("texIcon", page->objItem.Get(), {}, {200.0f, 200.0f});
    page->objWear = kit::Object("objWear", page->objView.Get());
    page->mannequin = kit::Object("mannequin", page->objWear.Get(), {}, {300.0f, 400.0f})->AddComponent<MannequinBox>();
    page->objInfo = kit::Object("objInfo", big, {160.0f, 0.0f});
    GameObject* info = page->objInfo.Get();
    page->brandLogo = Logo("brandLogo", info, {0.0f, 200.0f}, {160.0f, 90.0f});
    page->lbItemName = Ink("lbItemName", info, {0.0f, 120.0f}, {320.0f, 34.0f}, 22);
    page->lbItemDesc = Ink("lbItemDesc", info, {0.0f, 40.0f}, {320.0f, 100.0f}, 17);
    // Four lines at font size 17 need at least 68 of the label's height of 100; a longer
    // description must not push into the count below.
    page->lbItemDesc->SetMaxLineCount(4);
    page->lbRemainBuyCount = Ink("lbRemainBuyCount", info, {0.0f, -50.0f}, {320.0f, 30.0f}, 18);
    page->lbRemainTime = Ink("lbRemainTime", info, {0.0f, -90.0f}, {320.0f, 30.0f}, 18);
    CustomButton* infoBtn = Button("btnInfo", info, {-90.0f, -170.0f}, {120.0f, 60.0f}, "i");
    kit::Bind(infoBtn, page, &UIBrandZoneCorvenaSelection::OnClickSeasonalItemInfo);
    CustomButton* buy = Button("btnPurchase", info, {70.0f, -170.0f}, {160.0f, 60.0f}, "✓");
    kit::Bind(buy, page, &UIBrandZoneCorvenaSelection::OnClickPurchase_SelectedSeasonalItem);
    // The cover hangs on the whole view and not on the info block, so it lies over the picture as
    // well as the buttons.
    page->objPurchaseDone = Mark("objPurchaseDone", big, {}, {680.0f, 480.0f}, engine::Color{0.1f, 0.1f, 0.1f, 0.45f});
}

GameObject* BuildSelection(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneCorvenaSelection", parent);
    auto* page = root->AddComponent<UIBrandZoneCorvenaSelection>();
    AddSelectionTabs(root, page);
    GameObject* seasonal = kit::Object("objSeasonal", root);
    page->objSeasonal = seasonal;
    AddSelectedView(seasonal, page);
    UICommonScrollView* view = nullptr;
    // One row that runs sideways: a cell step of 176 fits the height of 180 once, and 680 divided
    // by 156 shows a little over four items, with the rest reached by scrolling.
    page->seasonalGrid = Grid(seasonal, "seasonal", {{0.0f, -330.0f}, {680.0f, 180.0f}, {156.0f, 176.0f}, 1, true},
                              kSeasonalSlot, &view);
    page->seasonalScrollView = view;
    GameObject* ordinary = kit::Object("objOrdinary", root);
    page->objOrdinary = ordinary;
    page->ordinaryGrid = Grid(ordinary, "ordinary", {{0.0f, -80.0f}, {660.0f, 1040.0f}, {660.0f, 226.0f}, 1},
                              kOrdinarySlot, &view);
    page->ordinaryScrollView = view;
    // The message hangs on the root and not on either tab's object, so the same one can serve both
    // tabs whichever is hidden.
    page->objEmpty = kit::Object("objEmpty", root);
    page->lbEmpty = Ink("lbEmpty", page->objEmpty.Get(), {}, {600.0f, 40.0f}, 24);
    return kit::Finish(root);
}

}  // namespace

// Pairs each builder with the key it is found by: a path for the cells, an enum value for the
// pages and the popup. Nothing is built here; the rows only carry the functions. A builder left
// out of this list compiles but cannot be reached, because the functions above are local to this
// file.
std::vector<UITemplateRow> ShopRows() {
    return {
        {kTabSlot, BuildTabSlot},
        {kExhibitionSlot, BuildExhibitionSlot},
        UITemplateRow::Page(eUIPage::UIBrandZoneBrandExhibition, BuildExhibition),
        UITemplateRow::Popup(eUIPopup::UIPopupBrandZoneBrandExhibitionWearDetail, BuildWearDetail),
        {kSetSlot, BuildSetSlot},
        {kWearSlot, BuildWearSlot},
        UITemplateRow::Page(eUIPage::UIBrandZoneCollection, BuildCollection),
        {kSeasonalSlot, BuildSeasonalSlot},
        {kOrdinarySlot, BuildOrdinarySlot},
        UITemplateRow::Page(eUIPage::UIBrandZoneCorvenaSelection, BuildSelection),
    };
}

}  // namespace BrandZoneTemplates
