/*
 * Builds the in-app shop's page, cells and contents popup as object trees, and hands the builders
 * out through Rows under the path or id they serve. Each builder opens a root, adds the component
 * that runs it, hangs sprites, labels and buttons below, stores those parts in the component's
 * fields, binds taps to its methods and returns kit::Finish(root). The page and popup reach their
 * cells by template path, so a path in Rows and the same path in a ReuseGrid or Templates::Get
 * call must stay equal. What shows at run time is left mostly to the components; the builders hide
 * just a few parts.
 */
#include "shop/inapp/InAppTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "shop/UIInAppShop.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "shop/inapp/InAppProductSlots.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace InAppTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPaper{0.99f, 0.95f, 0.96f, 1.0f};
const Color kCard{1.0f, 0.99f, 0.99f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kGrey{0.72f, 0.7f, 0.72f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kRed{0.95f, 0.25f, 0.3f, 1.0f};

// Each size here serves both the cell's own builder and the page or popup that lists the cell.
// Changing it moves both together, but the parts inside a cell have fixed offsets and need
// checking by hand.
constexpr Vec2 kCommonCell{660.0f, 230.0f};
constexpr Vec2 kSapphireCell{660.0f, 150.0f};
constexpr Vec2 kInfoCell{600.0f, 120.0f};

// Labels come out plum unless a colour is given; the ones drawn over rose, grey, plum or red fills
// pass kWhite to stay readable.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// The word over a buy button's price, so the button says what it does and not only what it
// costs.
void BuyWord(GameObject* button, float top) {
    // The text is looked up while the template is being built, so the string table has to be
    // filled by then. No cell field receives this label, unlike the price under it.
    engine::Label* word = Ink("lbBuy", button, {0.0f, top}, {164.0f, 22.0f}, 14, kWhite);
    word->SetText(TableManager::Instance().GetString("common_buying"));
    // The state looks in the common cell's button sit at depth 1, so the word needs 2 to stay
    // visible over whichever look is on.
    word->SetDepth(2);
}

// A small red "new" dot. It starts hidden, and the caller keeps the returned object so that the
// dot can be switched on later.
GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at) {
    GameObject* mark = kit::Sprite(name, parent, at, {18.0f, 18.0f}, kRed)->Owner();
    mark->GetComponent<engine::Sprite>()->SetDepth(3);
    mark->SetActive(false);
    return mark;
}

// A tab has two looks under one button. The active look brings its own rose sprite that covers the
// button, while the inactive look is just a caption over the button's pale picture, which is why
// objInactive is a plain object. Both captions are 6 narrower than the tab, so a 110 wide tab
// gives its text 104.
TabButtonCmp* Tab(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    CustomButton* button = kit::Button(name, parent, at, size);
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.96f, 0.86f, 0.9f, 1.0f});
    auto* tab = button->Owner()->AddComponent<TabButtonCmp>();
    tab->objActive = kit::Sprite("objActive", button->Owner(), {}, size, kRose)->Owner();
    tab->lbActive = Ink("lbActive", tab->objActive.Get(), {}, {size.x - 6.0f, 34.0f}, 18, kWhite);
    tab->objInactive = kit::Object("objInactive", button->Owner());
    tab->lbInActive = Ink("lbInActive", tab->objInactive.Get(), {}, {size.x - 6.0f, 34.0f}, 17);
    // The tap goes to the TabButtonCmp on the same object and not to the page, so the page learns
    // of a tab change through that component.
    kit::Bind(button, tab, &TabButtonCmp::OnClickedTab);
    return tab;
}

// The product lists' touch panels reach under the controls above them: each such control sorts
// above them, so its buttons take the taps drawn on them.
void SortAboveLists(GameObject* object) {
    // The object must already hang under its parent, because the new panel is sorted against the
    // one enclosing it. The extra step reads the depth the kit has just set, so it has to come
    // second. It adds a panel on each call: call it once per object.
    auto* layer = object->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*layer);
    layer->SetDepth(layer->Depth() + 1);
}

// The pivot is the top left corner, so a cell's content lies at positive x and negative y from its
// root. A 660 by 230 cell has its middle at (330, -115), which is how the cell builders place
// their cards.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

// ---- the product cells ----

// The wear card's parts and the monthly and package lines.
void AddWearAndPackageParts(GameObject* common, InAppCommonItemSlot* cell) {
    // The wear, monthly and package groups are siblings under the same card and are all left
    // switched on here. The first monthly line and the package line share the spot (20, 0), so
    // showing both groups at once would print one text over the other.
    GameObject* wear = kit::Object("objWearCmp", common);
    cell->objWearCmp = wear;
    cell->texWearCmpItem = kit::Texture("texWearCmpItem", wear, {-200.0f, 0.0f}, {96.0f, 96.0f});
    cell->sprWearCmpBrand = kit::Sprite("sprWearCmpBrand", wear, {40.0f, 62.0f}, {48.0f, 48.0f}, kGold);
    cell->lbWearCmpBrand = Ink("lbWearCmpBrand", wear, {120.0f, 62.0f}, {220.0f, 30.0f}, 20);
    // An empty object that marks a place for the time limit badge in the wear layout;
    // trTimeLimitPivotDefault is its counterpart in the ordinary layout.
    cell->trTimeLimitPivotWear = kit::Object("trTimeLimitPivotWear", wear, {40.0f, 10.0f});
    cell->prtWearCmpEfx =
        kit::Sprite("prtWearCmpEfx", wear, {-200.0f, 0.0f}, {120.0f, 120.0f}, Color{1.0f, 0.9f, 0.5f, 0.35f})
            ->Owner();
    // The band lies across the wear picture, at the same (-200, 0), and its caption is a child, so
    // switching the band switches the text too.
    GameObject* wearBought =
        kit::Sprite("objWearPurchased", wear, {-200.0f, 0.0f}, {130.0f, 44.0f}, kPlum)->Owner();
    cell->objWearPurchased = wearBought;
    cell->lbWearPurchased = Ink("lbWearPurchased", wearBought, {}, {124.0f, 30.0f}, 16, kWhite);

    GameObject* monthly = kit::Object("objMonthlyCmp", common);
    cell->objMonthlyCmp = monthly;
    cell->lbMonthlyCmpInstant = Ink("lbMonthlyCmpInstant", monthly, {20.0f, 0.0f}, {300.0f, 26.0f}, 16);
    cell->lbMonthlyCmpMonthlyGet =
        Ink("lbMonthlyCmpMonthlyGet", monthly, {20.0f, -28.0f}, {300.0f, 26.0f}, 16);
    GameObject* package = kit::Object("objPackageCmp", common);
    cell->objPackageCmp = package;
    cell->lbPackageCmpDesc = Ink("lbPackageCmpDesc", package, {20.0f, 0.0f}, {300.0f, 26.0f}, 16);
}

// The button's own picture is the card's colour, not transparent: its alpha would be its
// looks' and price's too. The looks draw the state over it.
void AddBuyButtonAndMarks(GameObject* common, InAppCommonItemSlot* cell) {
    CustomButton* buy = kit::Button("btnBuy", common, {220.0f, -50.0f}, {170.0f, 80.0f});
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    // The rose and grey looks have the button's exact size and place, so they are meant to be
    // shown one at a time. They belong to the button, while the tap stays with the button itself
    // whichever look is on.
    cell->objPurchaseBtnActive =
        kit::Sprite("objPurchaseBtnActive", buy->Owner(), {}, {170.0f, 80.0f}, kRose)->Owner();
    cell->objPurchaseBtnActive->GetComponent<engine::Sprite>()->SetDepth(1);
    cell->objPurchaseBtnInactive =
        kit::Sprite("objPurchaseBtnInactive", buy->Owner(), {}, {170.0f, 80.0f}, kGrey)->Owner();
    cell->objPurchaseBtnInactive->GetComponent<engine::Sprite>()->SetDepth(1);
    BuyWord(buy->Owner(), 22.0f);
    cell->lbPrice = Ink("lbPrice", buy->Owner(), {0.0f, -10.0f}, {164.0f, 40.0f}, 20, kWhite);
    // Same depth as the word above it. The two don't overlap: the price spans -30 to 10 in the
    // button's height and the word 11 to 33.
    cell->lbPrice->SetDepth(2);
    kit::Bind(buy, cell, &InAppCommonItemSlot::OnClickSlot);

    CustomButton* detail = kit::Button("objDetailBtn", common, {220.0f, 60.0f}, {120.0f, 44.0f}, "lbDetail");
    detail->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.96f, 0.86f, 0.9f, 1.0f});
    // The caption is found again by the name given to kit::Button, so the two strings have to
    // match.
    kit::Caption(detail, "lbDetail")->SetText("i");
    cell->objDetailBtn = detail->Owner();
    kit::Bind(detail, cell, &InAppCommonItemSlot::OnClickRewardList);

    // Two translucent covers lie exactly over the buy button, but beside it under the card and not
    // inside it, so they can be switched without touching the button. This one, at depth 3, also
    // veils the word and the price at depth 2.
    cell->objCommonPurchased =
        kit::Sprite("objCommonPurchased", common, {220.0f, -50.0f}, {170.0f, 80.0f}, Color{0.3f, 0.3f, 0.32f, 0.45f})
            ->Owner();
    cell->objCommonPurchased->GetComponent<engine::Sprite>()->SetDepth(3);
    cell->objTimeLimitPurchased =
        kit::Sprite("objTimeLimitPurchased", common, {220.0f, -50.0f}, {170.0f, 80.0f},
                    Color{0.3f, 0.3f, 0.32f, 0.3f})
            ->Owner();
    // At depth 1 this cover stays below the button's word and price, which remain unveiled, unlike
    // under objCommonPurchased.
    cell->objTimeLimitPurchased->GetComponent<engine::Sprite>()->SetDepth(1);
    GameObject* sale = kit::Sprite("objOnSale", common, {-290.0f, 88.0f}, {70.0f, 30.0f}, kRed)->Owner();
    cell->objOnSale = sale;
    Ink("lbSale", sale, {}, {66.0f, 24.0f}, 15, kWhite)->SetText("SALE");
}

// The root holds two cards of equal size and place: objInactiveCmp and objCommonCmp. Everything
// else hangs under the common card, so hiding that one takes the product's picture, texts and
// button with it and leaves the inactive card standing.
GameObject* BuildCommonCell(GameObject* parent) {
    GameObject* root = CellRoot("InAppCommonItemSlot", parent, kCommonCell);
    auto* cell = root->AddComponent<InAppCommonItemSlot>();
    // The y is negative because the root's pivot is its top. For 660 by 230 this gives (330,
    // -115), and a 640 by 214 card there keeps a margin of 10 at the sides and 8 above and below.
    const float cx = kCommonCell.x / 2.0f;
    const float cy = -kCommonCell.y / 2.0f;

    cell->objInactiveCmp =
        kit::Sprite("objInactiveCmp", root, {cx, cy}, {640.0f, 214.0f}, Color{0.93f, 0.9f, 0.92f, 1.0f})
            ->Owner();
    GameObject* common = kit::Sprite("objCommonCmp", root, {cx, cy}, {640.0f, 214.0f}, kCard)->Owner();
    cell->objCommonCmp = common;

    // Holds what the wear layout replaces: picture, title and time limit pivot. It has no offset
    // of its own, so positions under it read the same as positions under the card.
    GameObject* nonWear = kit::Object("objNonUseInWear", common);
    cell->objNonUseInWear = nonWear;
    cell->texProduct = kit::Texture("texProduct", nonWear, {-230.0f, 10.0f}, {96.0f, 96.0f});
    cell->lbTitle = Ink("lbTitle", nonWear, {20.0f, 72.0f}, {380.0f, 34.0f}, 24);
    cell->trTimeLimitPivotDefault = kit::Object("trTimeLimitPivotDefault", nonWear, {-230.0f, -70.0f});

    // Hangs from the card and not from objNonUseInWear, so the description can stay on when the
    // ordinary picture and title are hidden.
    GameObject* desc = kit::Object("objCommonDesc", common, {20.0f, 20.0f});
    cell->objCommonDesc = desc;
    cell->lbCommonDesc = Ink("lbCommonDesc", desc, {}, {380.0f, 56.0f}, 17);

    AddWearAndPackageParts(common, cell);

    // Starts at (-230, -70), the very place of trTimeLimitPivotDefault. It is a child of the card,
    // not of a pivot, so hiding either layout group does not hide it.
    GameObject* limit = kit::Sprite("objTimeLimit", common, {-230.0f, -70.0f}, {150.0f, 32.0f}, kPlum)->Owner();
    cell->objTimeLimit = limit;
    cell->lbDeadLineRemainTime = Ink("lbDeadLineRemainTime", limit, {}, {146.0f, 26.0f}, 15, kWhite);

    GameObject* vip = kit::Object("objVipPoint", common, {20.0f, -30.0f});
    cell->objVipPoint = vip;
    cell->lbVipPoint = Ink("lbVipPoint", vip, {}, {260.0f, 26.0f}, 16, Color{0.7f, 0.5f, 0.1f, 1.0f});
    cell->lbRestPurchasableCnt = Ink("lbRestPurchasableCnt", common, {20.0f, -64.0f}, {260.0f, 26.0f}, 16);

    AddBuyButtonAndMarks(common, cell);
    return kit::Finish(root);
}

// A simpler cell than the common one: a single card and a buy button with no separate active and
// inactive looks, so the button's own picture carries the rose colour. The card's middle is (330,
// -75).
GameObject* BuildSapphireCell(GameObject* parent) {
    GameObject* root = CellRoot("InAppSapphireItemSlot", parent, kSapphireCell);
    const float cx = kSapphireCell.x / 2.0f;
    const float cy = -kSapphireCell.y / 2.0f;
    GameObject* card = kit::Sprite("bg", root, {cx, cy}, {640.0f, 136.0f}, kCard)->Owner();
    InAppSapphireItemSlot* cell = nullptr;
    cell = root->AddComponent<InAppSapphireItemSlot>();
    cell->itemIcon = kit::Texture("itemIcon", card, {-250.0f, 0.0f}, {96.0f, 96.0f});
    cell->titleLabel = Ink("titleLabel", card, {-40.0f, 36.0f}, {300.0f, 34.0f}, 24);
    GameObject* first = kit::Sprite("firstObj", card, {-40.0f, -6.0f}, {220.0f, 30.0f}, kGold)->Owner();
    cell->firstObj = first;
    cell->firstLabel = Ink("firstLabel", first, {}, {216.0f, 24.0f}, 15);
    GameObject* vip = kit::Object("objVipPoint", card, {-40.0f, -44.0f});
    cell->objVipPoint = vip;
    cell->lbVipPoint = Ink("lbVipPoint", vip, {}, {240.0f, 26.0f}, 16, Color{0.7f, 0.5f, 0.1f, 1.0f});
    // Two lines share one object, the description 10 above its middle and the timer 10 below, so
    // both are switched together.
    GameObject* limit = kit::Object("timeLimitObj", card, {-250.0f, -56.0f});
    cell->timeLimitObj = limit;
    cell->timeLimitDescLabel = Ink("timeLimitDescLabel", limit, {0.0f, 10.0f}, {120.0f, 20.0f}, 13);
    cell->timeLimitTimerLabel = Ink("timeLimitTimerLabel", limit, {0.0f, -10.0f}, {120.0f, 20.0f}, 13);
    CustomButton* buy = kit::Button("btnBuy", card, {220.0f, 0.0f}, {170.0f, 80.0f});
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    BuyWord(buy->Owner(), 22.0f);
    cell->priceLabel = Ink("priceLabel", buy->Owner(), {0.0f, -10.0f}, {164.0f, 40.0f}, 22, kWhite);
    kit::Bind(buy, cell, &InAppSapphireItemSlot::OnClickSlot);
    return kit::Finish(root);
}

// ---- the page ----

GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIInAppShop", parent);
    auto* page = root->AddComponent<UIInAppShop>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPaper);
    page->titleLabel = Ink("titleLabel", root, {0.0f, 540.0f}, {600.0f, 44.0f}, 32);

    GameObject* tabs = kit::Object("tabs", root, {0.0f, 470.0f}, {700.0f, 70.0f});
    // Pairs each tab's object name with the page field to fill. The order also fixes the index in
    // objMainCatNewMarkArr: 0 is the event tab, 3 the package tab, 5 the prop tab. Moving a row
    // moves its mark, and a new row needs a larger loop bound and mark array.
    const struct {
        const char* name;
        engine::Ref<TabButtonCmp>* field;
    } categories[] = {{"tabEvent", &page->tabEvent},     {"tabMonthly", &page->tabMonthly},
                      {"tabSapphire", &page->tabSapphire}, {"tabPackage", &page->tabPackage},
                      {"tabDress", &page->tabDress},     {"tabProp", &page->tabProp}};
    for (size_t i = 0; i < 6; ++i) {
        // Tabs 110 wide stand 116 apart, leaving gaps of 6: the first is centred at -290, the last
        // at -290 + 580 = 290.
        const Vec2 at{-290.0f + 116.0f * static_cast<float>(i), 0.0f};
        TabButtonCmp* tab = Tab(categories[i].name, tabs, at, {110.0f, 60.0f});
        *categories[i].field = tab;
        page->objMainCatNewMarkArr[i] = Mark("newMark", tab->Owner(), {46.0f, 24.0f});
    }

    GameObject* vip = kit::Sprite("vipPanel", root, {-170.0f, 395.0f}, {340.0f, 64.0f},
                                  Color{1.0f, 0.96f, 0.85f, 1.0f})
                          ->Owner();
    SortAboveLists(vip);
    page->vipTexture = kit::Texture("vipTexture", vip, {-130.0f, 0.0f}, {56.0f, 56.0f});
    engine::Sprite* track = kit::Sprite("vipExpProgress", vip, {40.0f, 0.0f}, {220.0f, 16.0f},
                                        Color{0.2f, 0.2f, 0.25f, 0.3f});
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {220.0f, 16.0f}, kGold);
    fill->SetDepth(1);
    // The slider sits on the dim track and drives the gold child laid over it; both are 220 wide,
    // so a full bar covers the track.
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    slider->SetForeground(fill);
    page->vipExpProgress = slider;
    CustomButton* vipButton = kit::Button("btnVip", vip, {}, {340.0f, 64.0f});
    // The button spans the whole panel and is there just for its tap. It can be made transparent
    // because nothing is attached below it; the picture and the bar are its siblings.
    vipButton->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
    kit::Bind(vipButton, page, &UIInAppShop::OnClickVIP);
    page->shopDescLabel = Ink("shopDescLabel", root, {170.0f, 395.0f}, {340.0f, 56.0f}, 15);

    GameObject* search = kit::Object("objSearchBtn", root, {300.0f, 330.0f});
    page->objSearchBtn = search;
    SortAboveLists(search);
    CustomButton* searchButton = kit::Button("btnSearch", search, {}, {70.0f, 56.0f});
    searchButton->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
    // Both looks are children of the search object and not of the button, since the button's zero
    // alpha would make them vanish too.
    page->objSearchInactive = kit::Sprite("objSearchInactive", search, {}, {64.0f, 50.0f}, kGrey)->Owner();
    page->objSearchActive = kit::Sprite("objSearchActive", search, {}, {64.0f, 50.0f}, kRose)->Owner();
    kit::Bind(searchButton, page, &UIInAppShop::OnClickedSearch);

    // The two lists: the default view, and the package view under its sub-tabs.
    GameObject* defaultView = kit::Object("objViewDefault", root);
    page->objViewDefault = defaultView;
    page->reuseGrid = kit::ReuseGrid(defaultView, {0.0f, -150.0f}, {680.0f, 900.0f}, kCommonCell,
                                     "UI/Components/InAppCommonItemSlot", "reuseGrid");
    // The package view has its own list, 60 shorter than the default one, with its top at 240
    // instead of 300 to leave room for the sub-tabs at 330.
    GameObject* packageView = kit::Object("objViewPackage", root);
    page->objViewPackage = packageView;
    GameObject* subTabs = kit::Object("subTabs", packageView, {0.0f, 330.0f});
    SortAboveLists(subTabs);
    const struct {
        const char* name;
        engine::Ref<TabButtonCmp>* field;
    } packages[] = {{"tabPackageDaily", &page->tabPackageDaily},
                    {"tabPackageWeekly", &page->tabPackageWeekly},
                    {"tabPackageMonthly", &page->tabPackageMonthly}};
    // Same pairing as for the main tabs, with objSubCatNewMarkArr following daily, weekly,
    // monthly. The centres are -210, -60 and 90, so the row ends at 160, clear of the search
    // button that begins at 265.
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 at{-210.0f + 150.0f * static_cast<float>(i), 0.0f};
        TabButtonCmp* tab = Tab(packages[i].name, subTabs, at, {140.0f, 52.0f});
        *packages[i].field = tab;
        page->objSubCatNewMarkArr[i] = Mark("newMark", tab->Owner(), {60.0f, 20.0f});
    }
    page->reuseGridPackage = kit::ReuseGrid(packageView, {0.0f, -180.0f}, {680.0f, 840.0f},
                                            kCommonCell, "UI/Components/InAppCommonItemSlot",
                                            "reuseGridPackage");
    // Both views fill the same area, so the page starts with the default one showing. The view is
    // switched off once its tabs and list are in place.
    packageView->SetActive(false);
    // The page keeps both cell templates with their sizes, because the product lists are created
    // for the common cell while the sapphire cell has a different height, 150 against 230. Each
    // size has to stay with its own template.
    page->commonItemPrefab = engine::Templates::Get("UI/Components/InAppCommonItemSlot");
    page->sapphirePrefab = engine::Templates::Get("UI/Components/InAppSapphireItemSlot");
    page->commonItemPrefabSize = kCommonCell;
    page->sapphirePrefabSize = kSapphireCell;
    return kit::Finish(root);
}

// ---- the package contents popup ----

GameObject* BuildInfoCell(GameObject* parent) {
    GameObject* root = CellRoot("InAppPackageInfoSlot", parent, kInfoCell);
    auto* cell = root->AddComponent<InAppPackageInfoSlot>();
    const Vec2 middle{kInfoCell.x / 2.0f, -kInfoCell.y / 2.0f};
    CustomButton* touch = kit::Button("btnSlot", root, middle, {590.0f, 112.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
    kit::Bind(touch, cell, &InAppPackageInfoSlot::OnClickSlot);
    GameObject* item = kit::Object("itemObj", root, middle);
    cell->itemObj = item;
    cell->itemTexture = kit::Texture("itemTexture", item, {-230.0f, 0.0f}, {96.0f, 96.0f});
    // Raised above the touch button's card, which is a sibling filling the cell behind it.
    cell->itemTexture->SetDepth(2);
    cell->itemCountLabel = Ink("itemCountLabel", item, {220.0f, 0.0f}, {140.0f, 30.0f}, 22);
    cell->designObj = kit::Sprite("designObj", item, {-190.0f, 34.0f}, {28.0f, 28.0f}, kGold)->Owner();
    // The order of the two additions is the index: 0 is the item's description, 1, added further
    // down, is the set's name.
    cell->descLabelArr.emplace_back(Ink("lbDesc", item, {-20.0f, 0.0f}, {280.0f, 30.0f}, 20));
    GameObject* set = kit::Object("setCharacterObj", root, middle);
    cell->setCharacterObj = set;
    cell->descLabelArr.emplace_back(Ink("lbSetName", set, {60.0f, 0.0f}, {300.0f, 30.0f}, 20));
    GameObject* figure = kit::Object("character", set, {-200.0f, 0.0f}, {100.0f, 110.0f});
    cell->character = figure->AddComponent<UIMultiRoleCharacter>();
    CustomButton* sample = kit::Button("jukeboxSamplePlayer", root, {middle.x + 120.0f, middle.y},
                                       {110.0f, 44.0f});
    // The player component sits on the button's object and owns its two looks and text, but the
    // tap is bound to the cell, which holds the player in jukeboxSamplePlayer.
    auto* player = sample->Owner()->AddComponent<JukeboxSamplePlayer>();
    player->objNormal = kit::Sprite("objNormal", sample->Owner(), {}, {110.0f, 44.0f}, kRose)->Owner();
    player->objPlaying = kit::Sprite("objPlaying", sample->Owner(), {}, {110.0f, 44.0f}, kPlum)->Owner();
    player->lbText = Ink("lbText", sample->Owner(), {}, {104.0f, 30.0f}, 16, kWhite);
    player->lbText->SetDepth(2);
    kit::Bind(sample, cell, &InAppPackageInfoSlot::OnClickJukeboxSamplePlay);
    cell->jukeboxSamplePlayer = player;
    // Off from the start, so a slot without a sample shows no play button unless the cell turns it
    // on.
    sample->Owner()->SetActive(false);
    return kit::Finish(root);
}

GameObject* BuildPackageInfo(GameObject* parent) {
    // The window, close button and title all take this one size, so they move together. The list
    // does not: its 600 by 760 area at -30 spans 350 down to -410 inside a window reaching from
    // 450 to -450, which leaves the title 100 at the top.
    const Vec2 size{660.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupInappPackageInfo", parent);
    auto* popup = root->AddComponent<UIPopupInappPackageInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    GameObject* list = kit::Object("list", window, {0.0f, -30.0f});
    popup->reuseGrid = kit::ReuseGrid(list, {}, {600.0f, 760.0f}, kInfoCell,
                                      "UI/Components/InAppPackageInfoSlot", "reuseGrid");
    return kit::Finish(root);
}

}  // namespace

std::vector<UITemplateRow> Rows() {
    // The cells first: the page takes their templates when it is built.
    return {
        {"UI/Components/InAppCommonItemSlot", BuildCommonCell},
        {"UI/Components/InAppSapphireItemSlot", BuildSapphireCell},
        {"UI/Components/InAppPackageInfoSlot", BuildInfoCell},
        UITemplateRow::Page(eUIPage::UIInAppShop, BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupInappPackageInfo, BuildPackageInfo),
    };
}

}  // namespace InAppTemplates
