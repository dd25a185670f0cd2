/*
 * Builds the object trees of the brand mall's main list, brand picker and their cells in code, and
 * gathers the mall's templates into one list. A builder makes a root, adds the page, popup or cell
 * component to it, then creates the widgets while storing them in the component's fields and
 * binding buttons to its methods, and ends with kit::Finish. Cells are tied to their grids by
 * resource path: a grid names the path, and Rows registers the builder under the same constant.
 * Rows also appends the rows of the home, shop and story families, which are built in their own
 * sources.
 */
#include "brandzone/mall/BrandZoneTemplates.h"

#include "brandzone/mall/UIBrandZoneBrandExhibition.h"
#include "brandzone/mall/UIBrandZoneCollection.h"
#include "brandzone/mall/UIBrandZoneCorvenaSelection.h"
#include "brandzone/mall/UIBrandZoneDesigner.h"
#include "brandzone/mall/UIBrandZoneHome.h"
#include "brandzone/mall/UIBrandZoneMain.h"
#include "brandzone/mall/UIBrandZoneStory.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "story/StoryTemplates.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/Collider2D.h"
#include "ui/CommonToggleGroup.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace BrandZoneTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace BrandZoneTemplateParts;

// These paths are the link between a grid and its cell builder, so a changed path has to reach the
// grid call and the entry in Rows together, which sharing the constant ensures.
constexpr const char* kBookmarkCell = "UI/Components/UIBrandZoneBookmarkCell";
constexpr const char* kSelectableCell = "UI/Components/UISelectableBrandCell";
constexpr const char* kFavoriteCell = "UI/Components/UIFavoriteBrandCell";

// ---- the main list ----

GameObject* BuildBookmarkCell(GameObject* parent) {
    const Vec2 size{334.0f, 180.0f};
    GameObject* root = CellRoot("UIBrandZoneBookmarkCell", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneBookmarkCell>();
    // The origin is the cell's top left corner, so {167, -90} is the centre of 334 by 180.
    CustomButton* tap = kit::Button("btnLogo", root, {167.0f, -90.0f}, {324.0f, 170.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragViewArr.emplace_back(tap->Owner()->AddComponent<UICommonDragView>());
    kit::Bind(tap, cell, &UIBrandZoneBookmarkCell::OnClick);
    cell->logo = Logo("logo", root, {150.0f, -90.0f}, {200.0f, 120.0f});
    CustomButton* mark = kit::Button("btnBookmark", root, {295.0f, -30.0f}, {48.0f, 48.0f});
    mark->Owner()->GetComponent<engine::Sprite>()->SetColor(kBar);
    // The bookmark button overlaps the logo button, so its parts get explicit depths: the
    // background at 6, the icon at 7 and the selected mark at 8. Lowering one of them below its
    // neighbour would hide it.
    mark->Owner()->GetComponent<engine::Sprite>()->SetDepth(6);
    kit::Sign(mark, "icon_bookmark")->SetDepth(7);
    // The mark hangs under the bookmark button and not under the root, so it needs no offset of
    // its own and follows the button when that is moved.
    cell->objSelected = Mark("objSelected", mark->Owner(), {}, {30.0f, 30.0f}, kMark);
    cell->objSelected->GetComponent<engine::Sprite>()->SetDepth(8);
    kit::Bind(mark, cell, &UIBrandZoneBookmarkCell::OnClickBookmark);
    return kit::Finish(root);
}

GameObject* BuildMain(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneMain", parent);
    auto* page = root->AddComponent<UIBrandZoneMain>();
    page->banner = Banner(root, "banner", {0.0f, 360.0f}, {680.0f, 300.0f});
    page->lbAllBrand = Ink("lbAllBrand", root, {-200.0f, 170.0f}, {260.0f, 40.0f}, 28);
    UICommonScrollView* view = nullptr;
    // Two columns of 340 fill the 680 wide view, and a 334 by 180 cell in a 340 by 186 step leaves
    // gaps of 6 units.
    page->allBrandGrid = Grid(root, "allBrand", {{0.0f, -260.0f}, {680.0f, 780.0f}, {340.0f, 186.0f}, 2},
                              kBookmarkCell, &view);
    page->allBrandScrollView = view;
    // Drawn last, so its open list lies over the grid.
    page->sortDropdown = Dropdown(root, "sortDropdown", {220.0f, 170.0f});
    return kit::Finish(root);
}

GameObject* BuildSelectableCell(GameObject* parent) {
    const Vec2 size{200.0f, 150.0f};
    GameObject* root = CellRoot("UISelectableBrandCell", parent, size);
    auto* cell = root->AddComponent<UISelectableBrandCell>();
    CustomButton* tap = kit::Button("btnLogo", root, {100.0f, -75.0f}, {190.0f, 140.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &UISelectableBrandCell::OnClick);
    cell->logo = Logo("logo", root, {100.0f, -75.0f}, {160.0f, 100.0f});
    cell->objSelected = Mark("objSelected", root, {170.0f, -25.0f}, {30.0f, 30.0f}, kMark);
    return kit::Finish(root);
}

GameObject* BuildSelectBrand(GameObject* parent) {
    const Vec2 size{660.0f, 980.0f};
    GameObject* root = kit::BeginRoot("UIPopupSelectBrand", parent);
    auto* popup = root->AddComponent<UIPopupSelectBrand>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    UICommonScrollView* view = nullptr;
    // Three columns of 206 take 618 of the 620 units, and the 200 by 150 cell leaves a gap of 6 in
    // both directions.
    popup->grid = Grid(window, "brands", {{0.0f, 20.0f}, {620.0f, 760.0f}, {206.0f, 156.0f}, 3}, kSelectableCell, &view);
    popup->scrollView = view;
    // The reset button carries a symbol and needs no translated text. The done button gets no
    // caption here; its label is stored as lbDone so that the popup can write it.
    CustomButton* reset = Button("btnReset", window, {-150.0f, -430.0f}, {220.0f, 70.0f}, "↺");
    kit::Bind(reset, popup, &UIPopupSelectBrand::OnClickReset);
    CustomButton* done = Button("btnDone", window, {150.0f, -430.0f}, {220.0f, 70.0f});
    popup->lbDone = Caption(done);
    kit::Bind(done, popup, &UIPopupSelectBrand::OnClickDone);
    return kit::Finish(root);
}

GameObject* BuildFavoriteCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIFavoriteBrandCell", parent);
    auto* cell = root->AddComponent<UIFavoriteBrandCell>();
    // This root comes from BeginRoot and not from CellRoot, and its children are placed around the
    // centre, hence the empty positions.
    CustomButton* tap = kit::Button("btnCell", root, {}, {150.0f, 110.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, cell, &UIFavoriteBrandCell::OnClickCell);
    cell->objEmpty = Mark("objEmpty", root, {}, {40.0f, 40.0f}, kBar);
    cell->objSet = kit::Object("objSet", root);
    // The logo is a child of objSet, so showing or hiding objSet takes the logo with it, while
    // objEmpty stays a separate sibling for the unfilled state.
    cell->brandIcon = Logo("brandIcon", cell->objSet.Get(), {}, {130.0f, 90.0f});
    return kit::Finish(root);
}

}  // namespace

// The rest of the builders live beside their pages' families.
std::vector<UITemplateRow> HomeRows();
// These functions are declared here and not in a header, so their name, namespace and parameters
// must match the definitions; a mismatch shows up only when linking.
std::vector<UITemplateRow> ShopRows();
std::vector<UITemplateRow> StoryRows();

// The order of the result is fixed: the rows listed here first, then home, shop and story. A new
// family needs a declaration above and a place in the loop below.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows{
        {kDropdownItem, BuildDropdownItem},
        {kBookmarkCell, BuildBookmarkCell},
        UITemplateRow::Page(eUIPage::UIBrandZoneMain, BuildMain),
        {kSelectableCell, BuildSelectableCell},
        UITemplateRow::Popup(eUIPopup::UIPopupSelectBrand, BuildSelectBrand),
        {kFavoriteCell, BuildFavoriteCell},
    };
    // The loop runs over function pointers. The vector returned by more() lives until the inner
    // loop ends, so its rows can be moved out instead of copied.
    for (auto* more : {&HomeRows, &ShopRows, &StoryRows}) {
        for (UITemplateRow& row : more()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace BrandZoneTemplates
