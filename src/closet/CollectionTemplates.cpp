// The collection's templates: the brand page with its brand cell, the set page with its set cell,
// and the set detail page.

#include <string>
#include <vector>

#include "closet/ClosetTemplates.h"
#include "closet/UICollectionBrandSelect.h"
#include "closet/UICollectionSetDetail.h"
#include "closet/UICollectionSetSelect.h"
#include "closet/UIPopupCollectionRewardInfo.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/slider.h"
#include "ui/ClosetTemplateParts.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

namespace ClosetTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace ClosetTemplateParts;

constexpr Color kPage{0.98f, 0.94f, 0.95f, 1.0f};
// The live reward's colour, on the set cell and the detail page alike; both use a pale grey for
// the reward that cannot be claimed.
constexpr Color kReward{1.0f, 0.78f, 0.25f, 1.0f};



// Builds a progress bar from two sprites of equal size: the track, and the fill as its child one
// depth higher so that it shows on top. The slider sits on the track's object and drives the fill,
// so moving or hiding that object takes the whole bar along. The caller keeps the returned slider
// to set its value.
engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, float width) {
    engine::Sprite* track = kit::Sprite(name, parent, at, {width, 14.0f}, kBar);
    track->SetDepth(1);
    engine::Sprite* fill = kit::Sprite("sprFill", track->Owner(), {}, {width, 14.0f}, kFill);
    fill->SetDepth(2);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    slider->SetForeground(fill);
    return slider;
}

// The figure is copied from its own template by path instead of being built here, so the set cell
// (scale 0.28), the closet tab (0.6) and the detail page (0.85) share one template and differ only
// in place and size.
UIMultiRoleCharacter* Character(GameObject* parent, Vec2 at, float scale) {
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    copy->GetTransform().localPosition = at;
    copy->GetTransform().localScale = {scale, scale};
    return copy->GetComponent<UIMultiRoleCharacter>();
}

// A tab of the brand page: its label (child 0), selected look (child 1) and unselected look
// (child 2), calling the page with its country key.
GameObject* CountryTab(UICollectionBrandSelect* page, GameObject* parent, int index, int key) {
    // The tabs stand 90 apart and 86 wide, which leaves a gap of 4. With eight of them the row is
    // centred on its parent: index 0 lies at -315 and index 7 at -315 + 630 = 315.
    CustomButton* tab = kit::Button("countryTab" + std::to_string(index), parent,
                                    {-315.0f + 90.0f * static_cast<float>(index), 0.0f}, {86.0f, 56.0f});
    GameObject* object = tab->Owner();
    // The label must stay the first child made here and the two looks the next two, since they are
    // told apart by child position; new children belong after them. Being first would put the
    // label underneath, so its depth of 3 lifts it over the looks at depth 1.
    engine::Label* label = kit::Label("label", object, {}, {84.0f, 40.0f}, 14);
    label->SetDepth(3);
    kit::Sprite("selected", object, {}, {86.0f, 56.0f}, kMark)->SetDepth(1);
    kit::Sprite("unselected", object, {}, {86.0f, 56.0f}, Color{0.95f, 0.88f, 0.91f, 1.0f})->SetDepth(1);
    // Written by index and not appended, so the page's list must already have a place for this
    // tab. The mark is a child of the tab and comes after the three children that are found by
    // position.
    page->countryTabNewMarkList[static_cast<size_t>(index)] =
        Mark("newMark", object, {36.0f, 22.0f}, {12.0f, 12.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    // The handler keeps a Ref instead of the bare page pointer and asks it again on each click, so
    // a click that finds no page does nothing. The key is copied into the handler, and the button
    // index it receives is ignored.
    engine::Ref<UICollectionBrandSelect> weak(page);
    tab->AddEvent([weak, key](int) {
        if (UICollectionBrandSelect* live = weak.Get()) {
            live->SetCountryTab(key);
        }
    }, tab->GetButtonIdx());
    return object;
}

// A cell measures from its top left corner: x runs from 0 to 660 and y from 0 down to -130, so the
// icon's y of -65 is half the height. The size must match the cell size that the brand page gives
// its grid, or the rows would overlap or drift apart.
GameObject* BuildBrandSlot(GameObject* parent) {
    const Vec2 size{660.0f, 130.0f};
    GameObject* root = CellRoot("UICollectionBrandSlot", parent, size);
    auto* slot = root->AddComponent<UICollectionBrandSlot>();
    // The touch button doubles as the cell's background, since its own sprite takes the cell
    // colour. Being 8 smaller than the cell each way, it leaves a margin of 4 on every side, which
    // separates neighbouring cells.
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &UICollectionBrandSlot::SetBrand);
    slot->BrandIcon = kit::Sprite("BrandIcon", root, {80.0f, -65.0f}, {120.0f, 90.0f}, Color{0.9f, 0.82f, 0.9f, 1.0f});
    slot->BrandIcon->SetDepth(2);
    // The brands' logos are cut from the brand zone's atlas.
    slot->BrandIcon->SetAtlasName("UI/Atlas/BrandZone");
    slot->BrandName = kit::Label("BrandName", root, {330.0f, -40.0f}, {360.0f, 34.0f}, 24);
    slot->BrandName->SetDepth(2);
    slot->setCountLabel = kit::Label("setCountLabel", root, {260.0f, -85.0f}, {140.0f, 28.0f}, 20);
    slot->setCountLabel->SetDepth(2);
    slot->setPercentLabel = kit::Label("setPercentLabel", root, {560.0f, -85.0f}, {100.0f, 28.0f}, 20);
    slot->setPercentLabel->SetDepth(2);
    // The bar is centred on x 410 and 300 wide, so it runs from 260 to 560, the same x positions
    // on which the count and the percent labels above it are centred.
    slot->progressSlider = Bar("progressSlider", root, {410.0f, -110.0f}, 300.0f);
    slot->newMark = Mark("newMark", root, {640.0f, -20.0f}, {16.0f, 16.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    CustomButton* info = kit::Button("btnInfo", root, {600.0f, -45.0f}, {60.0f, 40.0f}, "label");
    kit::Caption(info, "label")->SetText("i");
    kit::Bind(info, slot, &UICollectionBrandSlot::ShowInfo);
    return kit::Finish(root);
}

// A page measures from the centre of a 720 by 1280 area, unlike the cells, with y growing upwards
// from -640 to 640. The header parts therefore have positive heights, and the list fills the lower
// part of the page.
GameObject* BuildBrandPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICollectionBrandSelect", parent);
    auto* page = root->AddComponent<UICollectionBrandSelect>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPage);
    page->titleLabel = kit::Label("titleLabel", root, {0.0f, 545.0f}, {400.0f, 40.0f}, 28);
    page->objWishListTitle = kit::Object("objWishListTitle", root, {0.0f, 505.0f});
    // The label hangs under the title object, so the page can hide the whole line by switching off
    // that one object.
    page->lbWishListTitle = kit::Label("lbWishListTitle", page->objWishListTitle.Get(), {}, {500.0f, 30.0f}, 20);
    GameObject* progress = kit::Object("progress", root, {0.0f, 460.0f});
    page->completenessValueLabel = kit::Label("completenessValueLabel", progress, {-200.0f, 0.0f}, {200.0f, 30.0f}, 22);
    page->completenessRatioLabel = kit::Label("completenessRatioLabel", progress, {240.0f, 0.0f}, {120.0f, 30.0f}, 22);
    page->completenessSlider = Bar("completenessSlider", progress, {20.0f, 0.0f}, 260.0f);
    GameObject* tabs = kit::Object("countryTabs", root, {0.0f, 400.0f});
    // Maps a tab's position to the country key it sends, and the two differ: the second tab sends
    // 8 and the third sends 2. The list must be kept in step with kTabCount. A smaller count would
    // not compile, while a larger one would fill the missing keys with 0 and give several tabs the
    // first tab's key.
    const int keys[UICollectionBrandSelect::kTabCount] = {0, 8, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < UICollectionBrandSelect::kTabCount; ++i) {
        page->countryTabList[static_cast<size_t>(i)] = CountryTab(page, tabs, i, keys[i]);
    }
    // Below the top bar's help button in the corner, above the completeness bar.
    CustomButton* search = kit::Button("btnSearch", root, {300.0f, 510.0f}, {80.0f, 50.0f}, "label");
    kit::Sign(search, "icon_search");
    kit::Caption(search, "label")->SetText("?");
    kit::Bind(search, page, &UICollectionBrandSelect::OnClickSearchBtn);
    GameObject* list = kit::Object("brandList", root, {0.0f, -240.0f});
    // The cell is named by path, so this text must equal the one registered in AddCollectionRows.
    // The view is 760 high and a cell 130, so five whole rows and part of a sixth are in sight.
    page->reuseGrid = kit::ReuseGrid(list, {}, {660.0f, 760.0f}, {660.0f, 130.0f},
                                     "UI/Components/UICollectionBrandSlot", "reuseGrid");
    return kit::Finish(root);
}

// The cell is 220 wide so that three fill the 660 of the set page's grid; changing it means
// changing the cell size and the view there as well. Positions count from the top left corner,
// with y going down to -400.
GameObject* BuildSetSlot(GameObject* parent) {
    const Vec2 size{220.0f, 400.0f};
    GameObject* root = CellRoot("UICollectionSetItemSlot", parent, size);
    auto* slot = root->AddComponent<UICollectionSetItemSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 8.0f, size.y - 8.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(touch, slot, &UICollectionSetItemSlot::ShowAvatar);
    slot->multiRoleCharacter = Character(root, {110.0f, -190.0f}, 0.28f);
    slot->NameLabel = kit::Label("NameLabel", root, {110.0f, -345.0f}, {210.0f, 28.0f}, 18);
    slot->NameLabel->SetDepth(4);
    slot->aquisAmtLable = kit::Label("aquisAmtLable", root, {110.0f, -375.0f}, {120.0f, 24.0f}, 16);
    slot->aquisAmtLable->SetDepth(4);
    slot->UnHaveIcon = Mark("UnHaveIcon", root, {40.0f, -24.0f}, {70.0f, 26.0f}, kCover);
    // The text is a child of the "not owned" mark, so showing or hiding the mark carries the text
    // with it. Its depth of 4 keeps it readable over the cover.
    slot->unacquisitionLable = kit::Label("unacquisitionLable", slot->UnHaveIcon.Get(), {}, {70.0f, 24.0f}, 12);
    slot->unacquisitionLable->SetDepth(4);
    // The reward button lies inside the area of the cell's touch button, so it is raised to depth
    // 5 to stand above it. The inactive icon is centred on the same spot, slightly smaller, and
    // gets no handler here; the slot has to choose which of the two is shown.
    CustomButton* reward = kit::Button("RewardIcon", root, {185.0f, -30.0f}, {50.0f, 50.0f});
    reward->Owner()->GetComponent<engine::Sprite>()->SetColor(kReward);
    reward->Owner()->GetComponent<engine::Sprite>()->SetDepth(5);
    slot->RewardIcon = reward->Owner();
    kit::Bind(reward, slot, &UICollectionSetItemSlot::OnClickSlotReward);
    slot->InactiveRewardIcon = Mark("InactiveRewardIcon", root, {185.0f, -30.0f}, {40.0f, 40.0f}, Color{0.8f, 0.78f, 0.8f, 1.0f});
    slot->rewardNewMark = Mark("rewardNewMark", root, {205.0f, -10.0f}, {14.0f, 14.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});
    slot->specialPosIcon = Mark("specialPosIcon", root, {24.0f, -320.0f}, {20.0f, 20.0f}, Color{0.5f, 0.4f, 0.9f, 1.0f});
    return kit::Finish(root);
}

// Builds one content tab and hands back three things: the tab's object as the result, and its
// active mark and caption through the two reference parameters, which are fields of the page. The
// index is what the page receives on a click: 0 for the set list, 1 for the brand information, 2
// for the brand closet.
GameObject* TabButton(UICollectionSetSelect* page, GameObject* parent, const std::string& name, float x, int index,
                      engine::Ref<GameObject>& active, engine::Ref<engine::Label>& caption) {
    CustomButton* tab = kit::Button(name, parent, {x, 0.0f}, {210.0f, 56.0f});
    active = Mark("active", tab->Owner(), {}, {210.0f, 56.0f}, kMark);
    caption = kit::Label("label", tab->Owner(), {}, {200.0f, 40.0f}, 18);
    caption->SetDepth(4);
    engine::Ref<UICollectionSetSelect> weak(page);
    tab->AddEvent([weak, index](int) {
        if (UICollectionSetSelect* live = weak.Get()) {
            live->OnClickContentsTab(index);
        }
    }, tab->GetButtonIdx());
    return tab->Owner();
}

// The brand information tab and the brand closet tab of the set page.
void BuildBrandTabs(UICollectionSetSelect* page, GameObject* root) {
    // This container, the brand closet's and the set list's all hang from the page's root and
    // cover the same area. None of them is switched off while building, so the page must show the
    // one that belongs to the chosen tab.
    page->brandInfoObj = kit::Object("brandInfoObj", root);
    GameObject* info = page->brandInfoObj.Get();
    page->brandLogoSprite = kit::Sprite("brandLogoSprite", info, {-200.0f, 360.0f}, {200.0f, 90.0f}, Color{0.9f, 0.82f, 0.9f, 1.0f});
    page->brandInfoNameLabel = kit::Label("brandInfoNameLabel", info, {100.0f, 380.0f}, {380.0f, 36.0f}, 26);
    page->brandInfoDescLabel = kit::Label("brandInfoDescLabel", info, {100.0f, 320.0f}, {380.0f, 80.0f}, 18);
    // An empty object that only marks a place: nothing is put under it here, and the page gets it
    // as a parent or position to use later.
    page->createPos = kit::Object("createPos", info, {-200.0f, 80.0f});
    page->designerNameLabel = kit::Label("designerNameLabel", info, {-200.0f, -120.0f}, {260.0f, 30.0f}, 20);
    page->conceptLabel = kit::Label("conceptLabel", info, {150.0f, 220.0f}, {300.0f, 30.0f}, 20);
    // The three lines go down in steps of 60, at heights 170, 110 and 50. Only the line's object
    // is stored, so its text must be reached through the label beneath it.
    for (int i = 0; i < 3; ++i) {
        GameObject* conceptObj = kit::Object("concept" + std::to_string(i + 1), info, {150.0f, 170.0f - 60.0f * static_cast<float>(i)});
        kit::Label("label", conceptObj, {}, {320.0f, 50.0f}, 16);
        page->conceptObjArr.emplace_back(conceptObj);
    }
    page->costumeLabel = kit::Label("costumeLabel", info, {0.0f, -180.0f}, {300.0f, 30.0f}, 20);
    // Five slots 130 apart, from -260 to 260. The texture and the label are appended in the same
    // pass, so one index means the same costume in both lists; a slot added to only one of them
    // would shift the pairing.
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = kit::Object("costume" + std::to_string(i + 1), info, {-260.0f + 130.0f * static_cast<float>(i), -260.0f});
        page->costumeSlotTextureArr.emplace_back(kit::Texture("texture", slot, {}, {100.0f, 100.0f}));
        page->costumeSlotLabelArr.emplace_back(kit::Label("label", slot, {0.0f, -64.0f}, {120.0f, 24.0f}, 14));
    }
    page->linkLabel = kit::Label("linkLabel", info, {0.0f, -380.0f}, {300.0f, 30.0f}, 20);
    engine::Ref<UICollectionSetSelect> weak(page);
    // The second value is the kind sent to the page and does not follow the order on screen: the
    // middle button sends 3 and the right one 2. Sorting the table by kind would move the buttons.
    const std::pair<const char*, int> links[] = {{"homePageLink", 1}, {"instagramLink", 3}, {"facebookLink", 2}};
    for (size_t i = 0; i < 3; ++i) {
        CustomButton* link = kit::Button(links[i].first, info, {-150.0f + 150.0f * static_cast<float>(i), -440.0f}, {120.0f, 56.0f});
        // Copied into a local so that the handler holds the number itself; the table ends with
        // this function, long before a click.
        const int kind = links[i].second;
        link->AddEvent([weak, kind](int) {
            if (UICollectionSetSelect* live = weak.Get()) {
                live->OnClickOfficialLink(kind);
            }
        }, link->GetButtonIdx());
        // The page field is chosen by position in the table, not by name, so reordering the links
        // also means changing the choice below.
        engine::Sprite* sprite = link->Owner()->GetComponent<engine::Sprite>();
        (i == 0 ? page->homePageLinkSprite : i == 1 ? page->instagramLinkSprite : page->facebookLinkSprite) = sprite;
    }

    page->brandClosetObj = kit::Object("brandClosetObj", root);
    GameObject* closet = page->brandClosetObj.Get();
    GameObject* strip = kit::Object("categoryScroll", closet, {-300.0f, 400.0f});
    auto* categories = strip->AddComponent<CategoryScrollView>();
    // The tabs are all created at the origin because this grid on their parent places them. Its
    // cells of 56 by 50 hold tabs of 52 by 46, which leaves a gap of 4.
    categories->categoryGrid = strip->AddComponent<engine::Grid>();
    categories->categoryGrid->SetCellSize(56.0f, 50.0f);
    auto* plate = strip->AddComponent<CategoryButtonBackImg>();
    // The bound is inclusive, so this makes eleven tabs, numbered 0 to 10. The number is each
    // tab's first caption and also the category it reports.
    for (int i = 0; i <= 10; ++i) {
        CustomButton* tab = kit::Button("category" + std::to_string(i), strip, {}, {52.0f, 46.0f}, "label");
        kit::Caption(tab, "label")->SetText(std::to_string(i));
        engine::Ref<CategoryScrollView> strip_(categories);
        engine::Ref<CategoryButtonBackImg> plate_(plate);
        tab->AddEvent([strip_, plate_, i](int) {
            // The strip's owner tints the tabs first; the plate then dims all but this one.
            if (CategoryScrollView* live = strip_.Get()) {
                live->OnClickCategory(i);
            }
            if (CategoryButtonBackImg* live = plate_.Get()) {
                live->OnClickCategoryBtn(i);
            }
        }, tab->GetButtonIdx());
        // Both lists take the tabs in the same order, so the one number a click sends points at
        // the same tab in the strip and in the plate.
        categories->categoryObjArr.emplace_back(tab->Owner());
        plate->CategoryBtns.emplace_back(tab->Owner());
    }
    page->categoryScroll = categories;
    GameObject* figure = kit::Object("characterPos", closet, {-150.0f, 0.0f});
    page->character = Character(figure, {}, 0.6f);
    GameObject* brandWears = kit::Object("brandWears", closet, {210.0f, 50.0f});
    UIReuseGrid* wears = kit::ReuseGrid(brandWears, {}, {300.0f, 600.0f}, {150.0f, 150.0f}, "UI/Components/ClosetWearSlot", "reuseGrid");
    // The column count has to agree with the sizes above: a view 300 wide holds two cells of 150.
    wears->m_Column = 2;
    page->brandWearReuseGrid = wears;
    page->clothedWearLabel = kit::Label("clothedWearLabel", closet, {0.0f, -310.0f}, {300.0f, 30.0f}, 20);
    page->clothedWearDescLabel = kit::Label("clothedWearDescLabel", closet, {0.0f, -340.0f}, {500.0f, 26.0f}, 16);
    GameObject* tried = kit::Object("clothedWears", closet, {0.0f, -440.0f});
    UIReuseGrid* worn = kit::ReuseGrid(tried, {}, {600.0f, 150.0f}, {150.0f, 150.0f}, "UI/Components/ClosetWearSlot", "reuseGrid");
    // The view is 600 by 150 with square cells of 150, so it is a single row with four wears in
    // sight, and further ones are reached by moving sideways.
    worn->m_ReuseScrollView->SetMovement(UICommonScrollView::Movement::Horizontal);
    page->clothedWearReuseGrid = worn;
    CustomButton* reset = kit::Button("btnReset", closet, {-250.0f, -560.0f}, {160.0f, 56.0f}, "label");
    kit::Caption(reset, "label")->SetText("reset");
    kit::Bind(reset, page, &UICollectionSetSelect::OnClickBrandClosetReset);
    CustomButton* shop = kit::Button("btnBrandShop", closet, {200.0f, -560.0f}, {240.0f, 56.0f}, "brandShopButtonLabel");
    // The button is created with a caption of this name and the caption is then looked up by it,
    // so the two strings must stay equal for the page to get its label.
    page->brandShopButtonLabel = kit::Caption(shop, "brandShopButtonLabel");
    kit::Bind(shop, page, &UICollectionSetSelect::OnClickBrandShop);
}

GameObject* BuildSetPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICollectionSetSelect", parent);
    auto* page = root->AddComponent<UICollectionSetSelect>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPage);
    page->brandNameLabel = kit::Label("brandNameLabel", root, {0.0f, 545.0f}, {400.0f, 40.0f}, 28);
    page->objSubTitle = kit::Object("objSubTitle", root, {0.0f, 505.0f});
    page->lbSubTitle = kit::Label("lbSubTitle", page->objSubTitle.Get(), {}, {500.0f, 30.0f}, 20);
    page->brandDetailBtnObj = kit::Object("brandDetailBtnObj", root, {0.0f, 460.0f});
    GameObject* tabs = page->brandDetailBtnObj.Get();
    // The returned object is dropped for the set list, while the other two tabs are kept in the
    // page. Only those two can therefore be shown or hidden through a field of their own.
    TabButton(page, tabs, "setListTab", -220.0f, 0, page->setListBtnActiveObj, page->setListBtnLabel);
    page->brandInfoTabObj = TabButton(page, tabs, "brandInfoTab", 0.0f, 1, page->brandInfoBtnActiveObj, page->brandInfoBtnLabel);
    page->brandClosetTabObj = TabButton(page, tabs, "brandClosetTab", 220.0f, 2, page->brandClosetBtnActiveObj, page->brandClosetBtnLabel);

    page->setListObj = kit::Object("setListObj", root);
    GameObject* sets = page->setListObj.Get();
    GameObject* progress = kit::Object("progress", sets, {0.0f, 400.0f});
    page->completenessValueLabel = kit::Label("completenessValueLabel", progress, {-240.0f, 0.0f}, {140.0f, 30.0f}, 22);
    page->completenessRatioLabel = kit::Label("completenessRatioLabel", progress, {280.0f, 0.0f}, {100.0f, 30.0f}, 22);
    page->completenessSlider = Bar("completenessSlider", progress, {20.0f, 0.0f}, 300.0f);
    page->completeObj = kit::Object("completeObj", sets, {0.0f, 350.0f});
    CustomButton* complete = kit::Button("btnCompleteShow", page->completeObj.Get(), {-140.0f, 0.0f}, {200.0f, 44.0f});
    // Each filter button has its own mark as a child, and the page holds both, so the two filters
    // can be marked independently of each other. The marks share the name "on", which is
    // unambiguous only under their separate parents.
    page->completeShowObj = Mark("on", complete->Owner(), {-86.0f, 0.0f}, {18.0f, 18.0f}, kMark);
    page->completeLabels = kit::Label("completeLabels", complete->Owner(), {10.0f, 0.0f}, {160.0f, 36.0f}, 18);
    page->completeLabels->SetDepth(4);
    kit::Bind(complete, page, &UICollectionSetSelect::OnClickCompleteShowBtn);
    CustomButton* incomplete = kit::Button("btnInCompleteShow", page->completeObj.Get(), {80.0f, 0.0f}, {200.0f, 44.0f});
    page->inCompleteShowObj = Mark("on", incomplete->Owner(), {-86.0f, 0.0f}, {18.0f, 18.0f}, kMark);
    page->inCompleteLabels = kit::Label("inCompleteLabels", incomplete->Owner(), {10.0f, 0.0f}, {160.0f, 36.0f}, 18);
    page->inCompleteLabels->SetDepth(4);
    kit::Bind(incomplete, page, &UICollectionSetSelect::OnClickInComleteShowBtn);
    CustomButton* search = kit::Button("SearchObj", sets, {290.0f, 350.0f}, {80.0f, 44.0f}, "label");
    kit::Caption(search, "label")->SetText("?");
    page->SearchObj = search->Owner();
    kit::Bind(search, page, &UICollectionSetSelect::ShowSearchPopup);
    GameObject* list = kit::Object("setList", sets, {0.0f, -250.0f});
    UIReuseGrid* grid = kit::ReuseGrid(list, {}, {660.0f, 800.0f}, {220.0f, 400.0f},
                                       "UI/Components/UICollectionSetItemSlot", "reuseGrid");
    // Three columns of 220 make up the view's 660, and its height of 800 shows two full rows of
    // 400.
    grid->m_Column = 3;
    page->reuseGrid = grid;
    BuildBrandTabs(page, root);
    return kit::Finish(root);
}

GameObject* BuildSetDetail(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICollectionSetDetail", parent);
    auto* page = root->AddComponent<UICollectionSetDetail>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPage);
    page->objCollectionCharacter = kit::Object("objCollectionCharacter", root, {-120.0f, 80.0f});
    page->character = Character(page->objCollectionCharacter.Get(), {}, 0.85f);

    page->objCollectionInfo = kit::Object("objCollectionInfo", root, {0.0f, 480.0f});
    GameObject* info = page->objCollectionInfo.Get();
    kit::Sprite("infoBg", info, {}, {660.0f, 120.0f}, Color{1.0f, 1.0f, 1.0f, 0.85f});
    page->infoNameLabel = kit::Label("infoNameLabel", info, {-60.0f, 30.0f}, {480.0f, 36.0f}, 26);
    page->infoNameLabel->SetDepth(2);
    page->completenessLabel = kit::Label("completenessLabel", info, {-220.0f, -20.0f}, {160.0f, 28.0f}, 18);
    page->completenessLabel->SetDepth(2);
    page->infoCompleteCountLabel = kit::Label("infoCompleteCountLabel", info, {200.0f, -20.0f}, {100.0f, 28.0f}, 20);
    page->infoCompleteCountLabel->SetDepth(2);
    page->infoCompleteBar = Bar("infoCompleteBar", info, {0.0f, -20.0f}, 220.0f);
    // This button and the greyed one below are centred on the same point and carry different
    // handlers. Neither is hidden while building, so the page must show at most one of them, or
    // they would cover each other.
    CustomButton* reward = kit::Button("objRewardBtn", info, {280.0f, 30.0f}, {70.0f, 56.0f});
    kit::Sign(reward, "icon_reward");
    reward->Owner()->GetComponent<engine::Sprite>()->SetColor(kReward);
    reward->Owner()->GetComponent<engine::Sprite>()->SetDepth(2);
    page->objRewardBtn = reward->Owner();
    kit::Bind(reward, page, &UICollectionSetDetail::OnClickRewadBtn);
    // The greyed reward sign: a set not yet waiting still tells what its reward will be.
    CustomButton* rewardInfo = kit::Button("infoRewardIcon", info, {280.0f, 30.0f}, {60.0f, 50.0f});
    kit::Sign(rewardInfo, "icon_reward");
    rewardInfo->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.8f, 0.78f, 0.8f, 1.0f});
    rewardInfo->Owner()->GetComponent<engine::Sprite>()->SetDepth(2);
    page->infoRewardIcon = rewardInfo->Owner();
    kit::Bind(rewardInfo, page, &UICollectionSetDetail::OnClickedRewardDiasbleBtn);
    page->newMark = Mark("newMark", info, {310.0f, 56.0f}, {14.0f, 14.0f}, Color{0.95f, 0.2f, 0.3f, 1.0f});

    // Both arrows hang under one object and are also kept singly, so the page can hide the pair at
    // once or just the arrow that leads nowhere.
    page->objCollectionArrow = kit::Object("objCollectionArrow", root, {0.0f, 80.0f});
    CustomButton* left = kit::Button("arrowL", page->objCollectionArrow.Get(), {-320.0f, 0.0f}, {60.0f, 100.0f}, "label");
    kit::Caption(left, "label")->SetText("<");
    page->arrowL = left->Owner();
    kit::Bind(left, page, &UICollectionSetDetail::OnPreBtn);
    CustomButton* right = kit::Button("arrowR", page->objCollectionArrow.Get(), {320.0f, 0.0f}, {60.0f, 100.0f}, "label");
    kit::Caption(right, "label")->SetText(">");
    page->arrowR = right->Owner();
    kit::Bind(right, page, &UICollectionSetDetail::OnNextBtn);

    page->objCollectionWearList = kit::Object("objCollectionWearList", root, {210.0f, 60.0f});
    // A view as wide as its cell makes a single column, and 640 divided by 160 shows four wears.
    // The cell template is the same as in the brand closet, where the cells are only 150 high.
    UIReuseGrid* grid = kit::ReuseGrid(page->objCollectionWearList.Get(), {}, {150.0f, 640.0f}, {150.0f, 160.0f},
                                       "UI/Components/ClosetWearSlot", "reuseGrid");
    page->reuseGrid = grid;

    CustomButton* pose = kit::Button("poseButton", root, {-120.0f, -420.0f}, {200.0f, 56.0f}, "poseStateButtonLabel");
    page->poseStateButtonLabel = kit::Caption(pose, "poseStateButtonLabel");
    // The two pose marks lie on the same spot of the one pose button, so they serve as
    // alternatives: the page shows the one that fits the current pose.
    page->specialPoseObj = Mark("specialPoseObj", pose->Owner(), {-86.0f, 0.0f}, {16.0f, 16.0f}, kMark);
    page->defaultPoseObj = Mark("defaultPoseObj", pose->Owner(), {-86.0f, 0.0f}, {16.0f, 16.0f}, kCover);
    kit::Bind(pose, page, &UICollectionSetDetail::OnClickChangePoseState);

    page->objShareBtn = kit::Object("objShareBtn", root, {200.0f, -420.0f});
    CustomButton* enable = kit::Button("objEnableShareBtn", page->objShareBtn.Get(), {}, {200.0f, 56.0f}, "label");
    kit::Sign(enable, "icon_share");
    page->objEnableShareBtn = enable->Owner();
    kit::Bind(enable, page, &UICollectionSetDetail::ShowFullScreen);
    // Covers the same place and size as the enabled share button but has no handler bound here, so
    // the page switches between the two objects instead of changing one button's state.
    page->objDisableShareBtn = Mark("objDisableShareBtn", page->objShareBtn.Get(), {}, {200.0f, 56.0f}, kCover);
    page->objShareUI = kit::Object("objShareUI", root, {0.0f, -560.0f});
    CustomButton* share = kit::Button("btnShare", page->objShareUI.Get(), {-150.0f, 0.0f}, {220.0f, 64.0f}, "lbSNSShare");
    page->lbSNSShare = kit::Caption(share, "lbSNSShare");
    kit::Bind(share, page, &UICollectionSetDetail::OnClickedSNSShare);
    CustomButton* save = kit::Button("btnSave", page->objShareUI.Get(), {150.0f, 0.0f}, {220.0f, 64.0f}, "lbCapture");
    page->lbCapture = kit::Caption(save, "lbCapture");
    kit::Bind(save, page, &UICollectionSetDetail::OnClickedSavePicture);
    // The position counts from the share bar, which lies at -560, so 1150 puts this button at 590,
    // near the top of the page. Moving the bar moves it too.
    CustomButton* back = kit::Button("btnUnShow", page->objShareUI.Get(), {0.0f, 1150.0f}, {100.0f, 56.0f}, "label");
    kit::Caption(back, "label")->SetText("x");
    kit::Bind(back, page, &UICollectionSetDetail::UnShowFullScreen);
    // The share bar starts hidden, together with its share, save and back buttons, because it
    // belongs to the full screen view and not to the page as first opened.
    page->objShareUI->SetActive(false);
    return kit::Finish(root);
}

GameObject* BuildRewardInfoSlot(GameObject* parent) {
    const Vec2 size{520.0f, 130.0f};
    GameObject* root = CellRoot("UIPopupCollectionRewardInfoSlot", parent, size);
    auto* slot = root->AddComponent<UIPopupCollectionRewardInfoSlot>();
    kit::Sprite("bg", root, Middle(size), {size.x - 8.0f, size.y - 8.0f}, kCell);
    slot->texIcon = kit::Texture("texIcon", root, {70.0f, -65.0f}, {100.0f, 100.0f});
    slot->texIcon->SetDepth(2);
    GameObject* text = kit::Object("text", root, {280.0f, 0.0f});
    // The height comes from the slot's own constant, so the template and any slot code that places
    // the name again use one number. The parent sits at height 0, so the constant counts from the
    // cell's top edge.
    slot->lbName = kit::Label("lbName", text, {0.0f, UIPopupCollectionRewardInfoSlot::ITEM_POSITION_Y}, {300.0f, 30.0f}, 20);
    slot->lbName->SetDepth(2);
    slot->lbCount = kit::Label("lbCount", root, {470.0f, -100.0f}, {80.0f, 26.0f}, 18);
    slot->lbCount->SetDepth(2);
    CustomButton* show = kit::Button("objShowBtn", root, {280.0f, -95.0f}, {140.0f, 40.0f}, "lbShowBtn");
    // The button's object is kept besides its caption, so that the slot can hide the button for a
    // reward that has nothing to show.
    slot->objShowBtn = show->Owner();
    slot->lbShowBtn = kit::Caption(show, "lbShowBtn");
    kit::Bind(show, slot, &UIPopupCollectionRewardInfoSlot::OnClickedShow);
    return kit::Finish(root);
}

GameObject* BuildRewardInfo(GameObject* parent) {
    const Vec2 size{600.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupCollectionRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupCollectionRewardInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbSetName = kit::Label("lbSetName", window, {0.0f, 280.0f}, {520.0f, 34.0f}, 24);
    GameObject* list = kit::Object("rewardList", window, {0.0f, -10.0f});
    // The list is centred at -10 and 500 high, so it runs from 240 to -260: below the set's name
    // at 280 and above the confirm button, whose upper edge is at -288. A higher list would run
    // into one of them.
    popup->reuseGrid = kit::ReuseGrid(list, {}, {520.0f, 500.0f}, {520.0f, 130.0f},
                                      "UI/Components/UIPopupCollectionRewardInfoSlot", "reuseGrid");
    // The height is worked out from the window's lower edge: -760 * 0.5 + 60 = -320. The button
    // thus stays 60 above that edge if the window's size changes.
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f}, {220.0f, 64.0f}, "lbConfirmBtn");
    popup->lbConfirmBtn = kit::Caption(confirm, "lbConfirmBtn");
    // The cast makes the object's type the class that the member function is named from, as in the
    // other Bind calls. It changes only the pointer's type: the popup stays the same object, and a
    // virtual function would still run its override.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

}  // namespace

// Appends to the caller's list and leaves earlier rows in place. Nothing is built here: a row only
// pairs a template with its build function. Cells are registered under the very paths that the
// grids above ask for, while pages and popups go by their enum value, so renaming a cell means
// changing both places.
void AddCollectionRows(std::vector<UITemplateRow>& rows) {
    rows.push_back({"UI/Components/UICollectionBrandSlot", BuildBrandSlot});
    rows.push_back({"UI/Components/UICollectionSetItemSlot", BuildSetSlot});
    rows.push_back(UITemplateRow::Page(eUIPage::UICollectionBrandSelect, BuildBrandPage));
    rows.push_back(UITemplateRow::Page(eUIPage::UICollectionSetSelect, BuildSetPage));
    rows.push_back(UITemplateRow::Page(eUIPage::UICollectionSetDetail, BuildSetDetail));
    rows.push_back({"UI/Components/UIPopupCollectionRewardInfoSlot", BuildRewardInfoSlot});
    rows.push_back(UITemplateRow::Popup(eUIPopup::UIPopupCollectionRewardInfo, BuildRewardInfo));
}

}  // namespace ClosetTemplates
