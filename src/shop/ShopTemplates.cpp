/*
 * Builds the shop's pages, popups and draw cut scenes as widget trees in code, and lists them as
 * template rows for the UI to create by id or path. Each root builder opens with kit::BeginRoot,
 * adds the controlling component, then creates the children and stores them in that component's
 * fields, so the component has to exist before its parts. Clicks are bound to the component's
 * methods, and kit::Finish closes the tree. Shared pieces such as the buy button, the reward cell
 * and the offer cell have helpers of their own, which the root builders call. Rows() ties it
 * together and appends the currency templates.
 */
#include "shop/ShopTemplates.h"

#include <algorithm>
#include <string>

#include "engine/animator.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "shop/currency/CurrencyTemplates.h"
#include "shop/currency/UIPopupSapphirePurchase.h"
#include "shop/gacha/EventGachaShopImageSlot.h"
#include "shop/gacha/UIGachaShop.h"
#include "shop/gacha/UIPopupEventLuckyShop.h"
#include "shop/UIPopupCutIn_GachaAction.h"
#include "ui/AnimatorEventListener.h"
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"
#include "shop/gacha/UIPopupGachaPurchaseConfirm.h"
#include "shop/gacha/UIPopupLuckyShopNormal.h"
#include "shop/gacha/UIPopupGachaRewardList.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "engine/widgets/touch_listener.h"
#include "ui/GachaPageIndicator.h"
#include "ui/UIReuseScrollViewCell.h"
#include "story/CommonCutSceneScript.h"
#include "ui/CustomButton.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonScrollView.h"
#include "ui/UITemplateKit.h"

namespace ShopTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The palette shared by the builders below, as red, green, blue and alpha from 0 to 1. Tints
// needed in a single place or two are written where they are used.
const Color kPaper{0.99f, 0.95f, 0.96f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Makes a label through the kit and then colours it. Plum is the default for light grounds, so
// text on a rose button has to ask for kWhite or kGold itself. No text is set here.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// ---- the lucky-shop page ----

template <class Owner>
GameObject* BuildBuyButton(GameObject* parent, const std::string& name, Vec2 at, Owner* page,
                           void (Owner::*click)()) {
    // Owner is deduced from both `page` and `click`, so one builder serves the lucky-shop page and
    // the event popup, as long as the method belongs to the very class of the pointer.
    CustomButton* button = kit::Button(name, parent, at, {240.0f, 110.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // The component sits on the button's own object, which is also what is returned; callers get
    // it back with GetComponent<GachaShopBuyButton>().
    auto* buy = button->Owner()->AddComponent<GachaShopBuyButton>();
    GameObject* root = button->Owner();
    buy->gachalabel = Ink("gachalabel", root, {0.0f, 28.0f}, {220.0f, 32.0f}, 24, kWhite);
    buy->costIconTexture = kit::Texture("costIconTexture", root, {-60.0f, -18.0f}, {36.0f, 36.0f});
    buy->gachaiprice = Ink("gachaiprice", root, {20.0f, -18.0f}, {120.0f, 32.0f}, 24, kWhite);
    // Stands 26 units under gachaiprice (-44 against -18), in the same column, so both prices can
    // show together.
    buy->lbFixedPrice = Ink("lbFixedPrice", root, {20.0f, -44.0f}, {120.0f, 24.0f}, 18, kGold);
    buy->discountLabel = Ink("discountLabel", root, {90.0f, 50.0f}, {70.0f, 24.0f}, 18, kGold);
    buy->freePickTimerLabel =
        Ink("freePickTimerLabel", root, {0.0f, -70.0f}, {220.0f, 24.0f}, 18);
    // The field takes the sprite's object and not the sprite, so the mark is switched as a whole;
    // newMark below works the same way.
    buy->holdPickObject =
        kit::Sprite("holdPickObject", root, {-100.0f, 50.0f}, {30.0f, 30.0f}, kGold)->Owner();
    buy->newMark = kit::Sprite("newMark", root, {110.0f, 50.0f}, {22.0f, 22.0f},
                               Color{0.95f, 0.25f, 0.3f, 1.0f})
                       ->Owner();
    kit::Bind(button, page, click);
    return root;
}

// The product tabs.
// One tab per open product (six at least), in a strip that scrolls sideways past six.
void AddProductTabs(GameObject* root, UIGachaShop* page) {
    // The clipping panel and the scroll view share this object, while the tabs hang from a child
    // of it, so the tabs can move under a clip region that stays in place.
    GameObject* strip = kit::Object("tabScroll", root, {0.0f, 470.0f}, {700.0f, 70.0f});
    auto* clip = strip->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {700.0f, 70.0f});
    // The strip has a panel of its own, which needs a place in the drawing order above the page's
    // panel it stands in.
    kit::SortAboveEnclosingPanel(*clip);
    auto* view = strip->AddComponent<UICommonScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Horizontal);
    // With the first cell on the grid's origin, six tabs 116 apart run from -290 to -290 + 5 * 116
    // = 290. The outer edges fall at 345, just inside the strip's half width of 350.
    GameObject* tabs = kit::Object("gridCountryBtn", strip, {-290.0f, 0.0f});
    page->gridCountryBtn = tabs;
    auto* grid = tabs->AddComponent<engine::Grid>();
    grid->SetCellSize(116.0f, 70.0f);
    // Counted once, when the page is built: four open products still give six tabs, nine give
    // nine. Products that open later add no tab to a page that already stands.
    const size_t count = std::max<size_t>(UIGachaShop::kVisibleTabs, UIGachaShop::OpenProducts().size());
    for (size_t i = 0; i < count; ++i) {
        CustomButton* tab = kit::Button("nation" + std::to_string(i), tabs, {}, {110.0f, 60.0f});
        GameObject* owner = tab->Owner();
        // Lets a drag that begins on a tab move the strip. It is added switched off, whatever the
        // number of tabs.
        auto* drag = owner->AddComponent<UICommonDragView>();
        drag->scrollView = view;
        drag->SetEnabled(false);
        auto* nation = owner->AddComponent<UIButtonNations>();
        nation->button = tab;
        // The normal and the selected look are two whole objects, each with its own label as a
        // child. Switching a look therefore takes its text along, and a tab's name has to be
        // written to both labels.
        nation->normalstatus =
            kit::Sprite("normalstatus", owner, {}, {110.0f, 60.0f}, Color{0.96f, 0.86f, 0.9f, 1.0f})
                ->Owner();
        nation->nationlabel_normal =
            Ink("nationlabel_normal", nation->normalstatus.Get(), {}, {104.0f, 40.0f}, 18);
        nation->selectedstatus =
            kit::Sprite("selectedstatus", owner, {}, {110.0f, 60.0f}, kRose)->Owner();
        nation->nationlabel_selection = Ink("nationlabel_selection", nation->selectedstatus.Get(),
                                            {}, {104.0f, 40.0f}, 18, kWhite);
        nation->lockimgGO =
            kit::Sprite("lockimgGO", owner, {}, {110.0f, 60.0f}, Color{0.5f, 0.5f, 0.55f, 0.8f})
                ->Owner();
        nation->newMark = kit::Sprite("newMark", owner, {46.0f, 22.0f}, {16.0f, 16.0f},
                                      Color{0.95f, 0.25f, 0.3f, 1.0f})
                              ->Owner();
        // The click goes to the tab's own component and not to the page, so each tab knows which
        // one was touched.
        kit::Bind(tab, nation, &UIButtonNations::OnClick);
        // Tabs are added in the order they are made, so index i in the list is the object "nation"
        // + i.
        page->countrybuttonlist.emplace_back(nation);
        // Every tab starts hidden, so one that gets no product never shows as an empty button.
        owner->SetActive(false);
    }
}

// The carousel: the centre picture and its neighbours, the arrows and the page dots.
void AddCarousel(GameObject* root, UIGachaShop* page) {
    // Groups the three slots, the arrows and the dots under one object, so their positions are
    // measured from the carousel's centre and not from the page's.
    GameObject* view = kit::Object("trImageView", root, {0.0f, 160.0f}, {720.0f, 520.0f});
    // The neighbours stand 560 from the centre and are 520 wide, which leaves a gap of 40. Their
    // inner edges lie at 560 - 260 = 300, so 60 units of each show inside the 720 wide view.
    const float xs[3] = {-560.0f, 0.0f, 560.0f};
    for (size_t i = 0; i < 3; ++i) {
        GameObject* slotObject = kit::Object("imageSlot" + std::to_string(i), view, {xs[i], 0.0f}, {520.0f, 480.0f});
        auto* slot = slotObject->AddComponent<EventGachaShopImageSlot>();
        CustomButton* tap = kit::Button("btnImage", slotObject, {}, {520.0f, 480.0f});
        // The button is only the touch area over the picture. Its own sprite is made clear, and
        // imageTexture, one depth higher, is what the player sees.
        tap->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
        kit::Bind(tap, slot, &EventGachaShopImageSlot::OnClickImg);
        slot->imageTexture = kit::Texture("imageTexture", slotObject, {}, {520.0f, 480.0f});
        slot->imageTexture->SetDepth(1);
        // Index 0 is the left neighbour, 1 the centre and 2 the right one, following `xs`.
        page->imagesSlots[i] = slot;
    }
    GameObject* arrows = kit::Object("objArrow", view);
    page->objArrow = arrows;
    CustomButton* left = kit::Button("arrowLeft", arrows, {-310.0f, 0.0f}, {60.0f, 90.0f});
    kit::Sign(left, "icon_arrow_left");
    CustomButton* right = kit::Button("arrowRight", arrows, {310.0f, 0.0f}, {60.0f, 90.0f});
    kit::Sign(right, "icon_arrow_right");
    // The arrow handlers live in the buttons and may be called when the page is gone, so they hold
    // a Ref and test it first. A lambda is used because OnClickArrow takes an argument: 0 for
    // left, 1 for right.
    engine::Ref<UIGachaShop> weak(page);
    left->AddEvent([weak](int) { if (weak) weak->OnClickArrow(0); }, 0);
    right->AddEvent([weak](int) { if (weak) weak->OnClickArrow(1); }, 0);
    // Five dots 30 apart, centred under the pictures: x runs -60, -30, 0, 30, 60. They are kept as
    // objects in page order.
    for (int i = 0; i < 5; ++i) {
        page->indicators.emplace_back(
            kit::Sprite("indicator" + std::to_string(i), view,
                        {-60.0f + 30.0f * static_cast<float>(i), -260.0f}, {16.0f, 16.0f}, kPlum)
                ->Owner());
    }
}

// Adds the name, description, period, discount and prize parts between the tabs and the foot.
// Parts that appear together hang from a common object kept in the page, so one switch on that
// object shows or hides the group.
void AddProductInfo(GameObject* root, UIGachaShop* page) {
    page->lbCountry = Ink("lbCountry", root, {-250.0f, 410.0f}, {200.0f, 30.0f}, 20);
    page->productNameLabel = Ink("productNameLabel", root, {0.0f, -130.0f}, {640.0f, 40.0f}, 30);
    page->productDescLabel = Ink("productDescLabel", root, {0.0f, -180.0f}, {640.0f, 60.0f}, 20);

    // Title and remaining time are placed from this object's centre, so moving the period line
    // means changing one position.
    GameObject* period = kit::Object("objPeriod", root, {0.0f, 410.0f}, {400.0f, 40.0f});
    page->objPeriod = period;
    page->lbPeriodTitle = Ink("lbPeriodTitle", period, {-40.0f, 0.0f}, {200.0f, 30.0f}, 18);
    page->lbPeriodRemain = Ink("lbPeriodRemain", period, {130.0f, 0.0f}, {180.0f, 30.0f}, 18);

    // The page keeps the label alone; the box around it has no field of its own.
    GameObject* limited = kit::Object("limitWearBox", root, {250.0f, 410.0f}, {160.0f, 40.0f});
    page->limitWaerCollectCountLabel =
        Ink("limitWaerCollectCountLabel", limited, {}, {160.0f, 30.0f}, 20);

    // The sprite is the badge's ground and the parent of its three texts. They are stacked by
    // height, the value at 12, lbLuckyday at -14 and the date at -30, so a taller font in one runs
    // into the next.
    GameObject* discount =
        kit::Sprite("discountObj", root, {250.0f, -60.0f}, {160.0f, 70.0f}, kGold)->Owner();
    page->discountObj = discount;
    page->discountValueLabel = Ink("discountValueLabel", discount, {0.0f, 12.0f}, {150.0f, 30.0f}, 24);
    page->discountDateLabel = Ink("discountDateLabel", discount, {0.0f, -30.0f}, {150.0f, 20.0f}, 14);
    page->lbLuckyday = Ink("lbLuckyday", discount, {0.0f, -14.0f}, {150.0f, 20.0f}, 14);

    // The refresh button is a child of the prize group, so it is hidden and shown with the prize
    // it refreshes.
    GameObject* prize = kit::Object("objRealPrize", root, {-230.0f, -60.0f}, {220.0f, 60.0f});
    page->objRealPrize = prize;
    page->texRealPrize = kit::Texture("texRealPrize", prize, {-80.0f, 0.0f}, {48.0f, 48.0f});
    page->lbRealPrizeName = Ink("lbRealPrizeName", prize, {20.0f, 12.0f}, {150.0f, 24.0f}, 18);
    page->lbRealPrizeCount = Ink("lbRealPrizeCount", prize, {20.0f, -14.0f}, {150.0f, 24.0f}, 20);
    CustomButton* refresh = kit::Button("btnRefreshRealPrize", prize, {100.0f, 0.0f}, {40.0f, 40.0f});
    kit::Bind(refresh, page, &UIGachaShop::OnClickedRefreshRealPrize);
}

// The foot: tickets, the mileage shop, the lists and the two buy buttons.
void AddFoot(GameObject* root, UIGachaShop* page) {
    // Everything below is placed from the foot's centre at -420: the list buttons at 120 come out
    // at page height -300, the buy buttons at 0 stay at -420.
    GameObject* foot = kit::Object("foot", root, {0.0f, -420.0f}, {720.0f, 300.0f});
    GameObject* ticket = kit::Object("objTicketBtn", foot, {-260.0f, 0.0f}, {140.0f, 110.0f});
    page->objTicketBtn = ticket;
    page->ticketTexture = kit::Texture("ticketTexture", ticket, {0.0f, 16.0f}, {60.0f, 60.0f});
    page->gachaTicketCntLabel = Ink("gachaTicketCntLabel", ticket, {0.0f, -36.0f}, {120.0f, 28.0f}, 20);
    // BuildBuyButton returns the button's object, while the page wants the component on it, hence
    // the GetComponent. The two calls differ only in name, place and method, so both buttons keep
    // the same look.
    page->Buy1Buttoncomponent = BuildBuyButton(foot, "Buy1Button", {-120.0f, 0.0f}, page,
                                               &UIGachaShop::OnClickBuy1Product)
                                    ->GetComponent<GachaShopBuyButton>();
    page->Buy10Buttoncomponent = BuildBuyButton(foot, "Buy10Button", {150.0f, 0.0f}, page,
                                                &UIGachaShop::OnClickBuy10Product)
                                     ->GetComponent<GachaShopBuyButton>();
    // The caption's name is given twice, to kit::Button when it is made and to kit::Caption when
    // it is fetched. The two have to stay alike when one is renamed.
    CustomButton* rewards = kit::Button("btnRewardList", foot, {-200.0f, 120.0f}, {200.0f, 50.0f},
                                        "rewardListBtnLabel");
    page->rewardListBtnLabel = kit::Caption(rewards, "rewardListBtnLabel");
    kit::Bind(rewards, page, &UIGachaShop::OnClickShowRewardList);
    CustomButton* probs = kit::Button("btnProbList", foot, {20.0f, 120.0f}, {200.0f, 50.0f},
                                      "probListBtnLabel");
    page->probListBtnLabel = kit::Caption(probs, "probListBtnLabel");
    kit::Bind(probs, page, &UIGachaShop::OnClickShowProbList);
    CustomButton* mileage = kit::Button("mileageShopBtnObj", foot, {240.0f, 120.0f},
                                        {200.0f, 50.0f}, "mileageShopBtnLabel");
    // The page keeps the whole button as well as its caption and icon, so the mileage entry can be
    // hidden without touching its parts.
    page->mileageShopBtnObj = mileage->Owner();
    page->mileageShopBtnLabel = kit::Caption(mileage, "mileageShopBtnLabel");
    page->mileageShopTexture =
        kit::Texture("mileageShopTexture", mileage->Owner(), {-80.0f, 0.0f}, {32.0f, 32.0f});
    kit::Bind(mileage, page, &UIGachaShop::OnClickMileageShop);
}

// Builds the page's root and leaves the rest to the four Add helpers, which write straight into
// `page`. They do not depend on each other, but the order in which they run is the order in which
// the children are created.
GameObject* BuildGachaShop(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIGachaShop", parent);
    auto* page = root->AddComponent<UIGachaShop>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPaper);
    page->titlelabel = Ink("titlelabel", root, {0.0f, 540.0f}, {600.0f, 44.0f}, 32);

    AddProductTabs(root, page);
    AddCarousel(root, page);
    AddProductInfo(root, page);
    AddFoot(root, page);
    // The last step of each root builder, once the whole tree stands. Its result is what is
    // returned, so nothing should be added to the tree after it.
    return kit::Finish(root);
}

// ---- the ten-draw result ----

GameObject* BuildRewardCell(GameObject* parent, const std::string& name, Vec2 at) {
    // One cell of the result list, also usable under any other parent. The panel is on the cell's
    // root, so changing its alpha fades the picture, texts and stars together.
    GameObject* root = kit::Object(name, parent, at, {120.0f, 160.0f});
    auto* cell = root->AddComponent<GachaRewardItemSlot>();
    cell->panelSlot = root->AddComponent<engine::Panel>();
    // The cell's own panel (for its alpha) sorts just above the window it stands in.
    kit::SortAboveEnclosingPanel(*cell->panelSlot);
    kit::Sprite("bg", root, {}, {116.0f, 156.0f}, Color{1.0f, 0.98f, 0.99f, 1.0f});
    cell->itemimg = kit::Texture("itemimg", root, {0.0f, 20.0f}, {96.0f, 96.0f});
    cell->itemname = Ink("itemname", root, {0.0f, -50.0f}, {112.0f, 24.0f}, 14);
    cell->count = Ink("count", root, {40.0f, -20.0f}, {40.0f, 20.0f}, 14);
    // Seven stars 14 apart, from -42 to 42, each 12 wide. They have no fields of their own and are
    // reached as the children of starGrid, in order from the left.
    GameObject* stars = kit::Object("starGrid", root, {0.0f, -70.0f}, {112.0f, 14.0f});
    cell->starGrid = stars;
    for (int i = 0; i < 7; ++i) {
        kit::Sprite("star" + std::to_string(i), stars,
                    {-42.0f + 14.0f * static_cast<float>(i), 0.0f}, {12.0f, 12.0f}, kGold);
    }
    // The three bars lie on the same spot and differ only in colour, and none is hidden here.
    // Whoever fills the cell has to show at most one, or they cover each other.
    cell->objStar5 = kit::Sprite("objStar5", root, {0.0f, 70.0f}, {100.0f, 8.0f}, kGold)->Owner();
    cell->objStar6 = kit::Sprite("objStar6", root, {0.0f, 70.0f}, {100.0f, 8.0f}, kRose)->Owner();
    cell->objStar7 = kit::Sprite("objStar7", root, {0.0f, 70.0f}, {100.0f, 8.0f}, kPlum)->Owner();
    cell->objNewMark = kit::Sprite("objNewMark", root, {-44.0f, 64.0f}, {28.0f, 18.0f},
                                   Color{0.95f, 0.25f, 0.3f, 1.0f})
                           ->Owner();
    // An empty object that gives effects a parent inside the cell, so that they move with it.
    cell->Fxpivot = kit::Object("Fxpivot", root);
    return root;
}

// The result window of a ten-draw: eleven reward cells, the mileage lines under them, and the
// buttons to confirm or draw again. The cells are all made up front.
GameObject* BuildAllComplete(GameObject* parent) {
    const Vec2 size{680.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupGachaPurchaseAllComplete", parent);
    auto* popup = root->AddComponent<UIPopupGachaPurchaseAllComplete>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->uiTitleLabel = kit::PopupTitle(window, size);
    // Ten picks and the bonus of a ten-draw: two rows of four, one of three.
    GameObject* grid = kit::Object("ProductResultList", window, {0.0f, 150.0f}, {640.0f, 520.0f});
    for (int i = 0; i < 11; ++i) {
        // Cells 0 to 3 fall in row 0, 4 to 7 in row 1, and 8 to 10 in row 2, which has only three.
        const int row = i / 4;
        const int inRow = row < 2 ? 4 : 3;
        // Centres each row on its own count. In a row of four, column 0 gives (0 - 1.5) * 140 =
        // -210 and column 3 gives 210; in the last row of three, cell 8 lands on -140 and cell 10
        // on 140.
        const float x = (static_cast<float>(i % 4) - (static_cast<float>(inRow) - 1.0f) * 0.5f) * 140.0f;
        // Rows stand at 170, 0 and -170 around the grid's centre. Cells are 160 high, so 10 units
        // stay free between rows.
        const float y = 170.0f - 170.0f * static_cast<float>(row);
        // The list keeps the cells in reading order, left to right and top to bottom, so the index
        // of a reward is the index of its cell.
        popup->ProductResultList.emplace_back(
            BuildRewardCell(grid, "cell" + std::to_string(i), {x, y})
                ->GetComponent<GachaRewardItemSlot>());
    }
    // Holds all the mileage parts, so the block can be moved or shown as one through bottomAni.
    GameObject* mileage = kit::Object("bottomAni", window, {0.0f, -240.0f}, {600.0f, 120.0f});
    popup->bottomAni = mileage;
    popup->texMileage = kit::Texture("texMileage", mileage, {-230.0f, 0.0f}, {64.0f, 64.0f});
    popup->lbHasMileage = Ink("lbHasMileage", mileage, {-60.0f, 24.0f}, {220.0f, 28.0f}, 20);
    popup->lbHasMileageCount = Ink("lbHasMileageCount", mileage, {150.0f, 24.0f}, {120.0f, 28.0f}, 20);
    popup->lbGainMileage = Ink("lbGainMileage", mileage, {-60.0f, -20.0f}, {220.0f, 28.0f}, 20);
    popup->lbGainMileageCount = Ink("lbGainMileageCount", mileage, {150.0f, -20.0f}, {120.0f, 28.0f}, 20);

    CustomButton* ok = kit::Button("btnConfirm", window, {-150.0f, -400.0f}, {240.0f, 80.0f}, "uiOkeLabel");
    popup->uiOkeLabel = kit::Caption(ok, "uiOkeLabel");
    // OnClose is declared by UIPopup, so the popup is passed as its base; the object pointer and
    // the method pointer then name the same class.
    kit::Bind(ok, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    CustomButton* again = kit::Button("btnReGacha", window, {150.0f, -400.0f}, {240.0f, 80.0f});
    again->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // This button has two texts and an icon, so it is made without a caption and its parts are
    // added by hand, in white against the rose ground.
    popup->uireGachaLabel = Ink("uireGachaLabel", again->Owner(), {0.0f, 16.0f}, {220.0f, 30.0f}, 22, kWhite);
    popup->priceTexture = kit::Texture("priceTexture", again->Owner(), {-50.0f, -18.0f}, {30.0f, 30.0f});
    popup->RePickprice = Ink("RePickprice", again->Owner(), {20.0f, -18.0f}, {120.0f, 28.0f}, 20, kWhite);
    kit::Bind(again, popup, &UIPopupGachaPurchaseAllComplete::OnClickedReGacha10);
    // Keeps both buttons as whole objects, so the popup can handle the bottom row together, apart
    // from the fields for their texts.
    popup->bottomButtons = {ok->Owner(), again->Owner()};
    return kit::Finish(root);
}

// ---- the choice of sapphire pool ----

GameObject* BuildSapphirePurchase(GameObject* parent) {
    // Two equal buttons, one for each sapphire pool, with a cancel button below. At 130 to either
    // side and 230 wide, they leave 30 units between them.
    const Vec2 size{560.0f, 460.0f};
    GameObject* root = kit::BeginRoot("UIPopupSapphirePurchase", parent);
    auto* popup = root->AddComponent<UIPopupSapphirePurchase>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbMessage = Ink("lbMessage", window, {0.0f, 90.0f}, {500.0f, 60.0f}, 22);
    // Inside this function the name `free` means the button and hides the C library function of
    // that name.
    CustomButton* free = kit::Button("btnFreeSapphire", window, {-130.0f, -40.0f}, {230.0f, 110.0f});
    popup->lbFreeCaption = Ink("lbFreeCaption", free->Owner(), {0.0f, 20.0f}, {220.0f, 30.0f}, 20);
    popup->lbFreeValue = Ink("lbFreeValue", free->Owner(), {0.0f, -20.0f}, {220.0f, 30.0f}, 24);
    kit::Bind(free, popup, &UIPopupSapphirePurchase::OnClickedFreeSapphire);
    CustomButton* inapp = kit::Button("btnInappSapphire", window, {130.0f, -40.0f}, {230.0f, 110.0f});
    popup->lbInappCaption = Ink("lbInappCaption", inapp->Owner(), {0.0f, 20.0f}, {220.0f, 30.0f}, 20);
    popup->lbInappValue = Ink("lbInappValue", inapp->Owner(), {0.0f, -20.0f}, {220.0f, 30.0f}, 24);
    kit::Bind(inapp, popup, &UIPopupSapphirePurchase::OnClickedInappSapphire);
    CustomButton* cancel = kit::Button("btnCancel", window, {0.0f, -170.0f}, {200.0f, 60.0f}, "lbCancel");
    popup->lbCancel = kit::Caption(cancel, "lbCancel");
    // Cancel goes through the plain UIPopup close and calls neither of the two choice methods.
    kit::Bind(cancel, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    return kit::Finish(root);
}


// ---- the event lucky shop, the reward lists and the raffle address ----

GameObject* BuildEventLuckyShop(GameObject* parent) {
    // The popup counterpart of the lucky-shop page: it shares the buy buttons with it, but shows
    // its pictures on a sliding strip instead of in three slots.
    const Vec2 size{640.0f, 1040.0f};
    GameObject* root = kit::BeginRoot("UIPopupEventLuckyShop", parent);
    auto* popup = root->AddComponent<UIPopupEventLuckyShop>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->texBackground = kit::Texture("texBackground", window, {}, {620.0f, 1020.0f});
    popup->productNameLabel = Ink("productNameLabel", window, {0.0f, 470.0f}, {560.0f, 40.0f}, 30);
    // The picture pages: a clipped strip, 540 wide a page.
    GameObject* view = kit::Object("scrollView", window, {0.0f, 160.0f}, {540.0f, 520.0f});
    // The clip region is exactly one page wide, so the neighbouring pictures stay out of sight
    // until the strip moves.
    auto* clip = view->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({0.0f, 0.0f}, {540.0f, 520.0f});
    popup->scrollView = clip;
    // The pages hang from this child and not from the clipped view, so moving imageTr slides the
    // pictures while the window onto them stays still.
    GameObject* strip = kit::Object("imageTr", view);
    popup->imageTr = strip;
    for (int i = 0; i < 5; ++i) {
        // Page i stands at 540 * i, so page 2 is centred when the strip is at -1080. The pictures
        // are 520 wide and leave 20 between pages. They have no fields and are found as children
        // of imageTr, in page order.
        kit::Texture("page" + std::to_string(i), strip, {540.0f * static_cast<float>(i), 0.0f},
                     {520.0f, 500.0f});
    }
    // As with the page's arrows, the handlers hold a Ref, so a click that arrives after the popup
    // is gone does nothing.
    engine::Ref<UIPopupEventLuckyShop> weak(popup);
    CustomButton* left = kit::Button("arrowLeft", window, {-290.0f, 160.0f}, {50.0f, 90.0f});
    kit::Sign(left, "icon_arrow_left");
    CustomButton* right = kit::Button("arrowRight", window, {290.0f, 160.0f}, {50.0f, 90.0f});
    kit::Sign(right, "icon_arrow_right");
    left->AddEvent([weak](int) { if (weak) weak->OnClickArrow(0); }, 0);
    right->AddEvent([weak](int) { if (weak) weak->OnClickArrow(1); }, 0);
    popup->indicatorTr = kit::Object("indicatorTr", window, {0.0f, -120.0f});
    // Unlike the page with its five fixed dots, the popup gets a template and an empty parent, so
    // the number of dots can follow the number of pictures.
    popup->indicatorTemplate = GachaPageIndicator::MakeTemplate("indicator");
    GameObject* limited = kit::Object("limitWearBox", window, {220.0f, 420.0f}, {160.0f, 40.0f});
    popup->limitWaerCollectCountLabel =
        Ink("limitWaerCollectCountLabel", limited, {}, {160.0f, 30.0f}, 20);
    GameObject* discount = kit::Sprite("discountObj", window, {220.0f, -60.0f}, {150.0f, 60.0f}, kGold)->Owner();
    popup->discountObj = discount;
    popup->discountValueLabel = Ink("discountValueLabel", discount, {0.0f, 10.0f}, {140.0f, 28.0f}, 22);
    popup->discountDateLabel = Ink("discountDateLabel", discount, {0.0f, -16.0f}, {140.0f, 20.0f}, 14);
    GameObject* ticket = kit::Object("objTicket", window, {-240.0f, -330.0f}, {120.0f, 100.0f});
    popup->ticketTexture = kit::Texture("ticketTexture", ticket, {0.0f, 14.0f}, {56.0f, 56.0f});
    popup->gachaTicketCntLabel = Ink("gachaTicketCntLabel", ticket, {0.0f, -34.0f}, {110.0f, 26.0f}, 20);
    CustomButton* rewards = kit::Button("btnRewordList", window, {-130.0f, -210.0f}, {220.0f, 50.0f}, "rewordListBtnLabel");
    popup->rewordListBtnLabel = kit::Caption(rewards, "rewordListBtnLabel");
    kit::Bind(rewards, popup, &UIPopupEventLuckyShop::OnClickShowRewordList);
    CustomButton* probs = kit::Button("btnProbList", window, {130.0f, -210.0f}, {220.0f, 50.0f}, "probListBtnLabel");
    popup->probListBtnLabel = kit::Caption(probs, "probListBtnLabel");
    kit::Bind(probs, popup, &UIPopupEventLuckyShop::OnClickShowProbList);
    // The same builder as on the page, with the popup's type and methods; a change in
    // BuildBuyButton therefore shows in both shops.
    popup->Buy1Buttoncomponent = BuildBuyButton(window, "Buy1Button", {-40.0f, -400.0f}, popup,
                                                &UIPopupEventLuckyShop::OnClickBuy1Product)
                                     ->GetComponent<GachaShopBuyButton>();
    popup->Buy10Buttoncomponent = BuildBuyButton(window, "Buy10Button", {220.0f, -400.0f}, popup,
                                                 &UIPopupEventLuckyShop::OnClickBuy10Product)
                                      ->GetComponent<GachaShopBuyButton>();
    return kit::Finish(root);
}

// The reward list: a reused grid of item slots and a drop-down of seven buttons over it. The grid
// is given the path of its slot template, so no slots are built here.
GameObject* BuildRewardList(GameObject* parent) {
    const Vec2 size{680.0f, 1080.0f};
    GameObject* root = kit::BeginRoot("UIPopupGachaRewardList", parent);
    auto* popup = root->AddComponent<UIPopupGachaRewardList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    // The window's own sprite doubles as the popup's background, so no extra one is made.
    popup->backgroundSprite = window->GetComponent<engine::Sprite>();
    GameObject* listHolder = kit::Object("list", window, {0.0f, -60.0f});
    UIReuseGrid* grid = kit::ReuseGrid(listHolder, {}, {640.0f, 880.0f}, {160.0f, 220.0f},
                                       "UI/Components/CommonCompactWearSlot", "reuseGridSik");
    // The column count comes from the popup's class, while the cell size is fixed above: 640
    // across holds four cells of 160. Changing one means checking the other.
    grid->m_Column = UIPopupGachaRewardList::kColumns;
    popup->reuseGridSik = grid;
    CustomButton* drop = kit::Button("objDropDown", window, {200.0f, 440.0f}, {220.0f, 50.0f}, "lbDropDown");
    popup->objDropDown = drop->Owner();
    popup->lbDropDown = kit::Caption(drop, "lbDropDown");
    kit::Bind(drop, popup, &UIPopupGachaRewardList::OnClickedDropDown);
    // The open list is a child of the drop-down button and moves with it. Its top edge is at -220
    // + 190 = -30, which is 5 under the button's lower edge at -25. It is not hidden here.
    GameObject* dropList = kit::Sprite("objDropDownList", drop->Owner(), {0.0f, -220.0f}, {220.0f, 380.0f}, kPaper)->Owner();
    popup->objDropDownList = dropList;
    for (int i = 0; i < 7; ++i) {
        // Buttons are 52 apart and 46 high, from 160 down to 160 - 6 * 52 = -152, so all seven fit
        // in the 380 high list.
        CustomButton* country = kit::Button("country" + std::to_string(i), dropList,
                                            {0.0f, 160.0f - 52.0f * static_cast<float>(i)},
                                            {210.0f, 46.0f}, "label");
        // The buttons are only collected here, in order from the top; no click is bound to them at
        // this point.
        popup->dropDownButtons.emplace_back(country);
    }
    return kit::Finish(root);
}

// Lists rewards as text rows. It follows the same plan as the reward list, but without a
// drop-down.
GameObject* BuildRewardInfo(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupGachaRewardInfo", parent);
    auto* popup = root->AddComponent<UIPopupGachaRewardInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 400.0f}, {600.0f, 50.0f}, 18);
    GameObject* listHolder = kit::Object("list", window, {0.0f, -60.0f});
    // The cell is as wide as the view, 600, which makes it a single column; of rows 120 high, six
    // fit whole into 800.
    popup->reuseGrid = kit::ReuseGrid(listHolder, {}, {600.0f, 800.0f}, {600.0f, 120.0f},
                                      "UI/Components/BingoRewardPercentageSlot", "reuseGrid");
    return kit::Finish(root);
}

// Asks a winner to go on to the address form. The popup holds no text field: btnInput and
// btnAsking only call its methods, and the close button is the way out.
GameObject* BuildAddressInput(GameObject* parent) {
    const Vec2 size{560.0f, 480.0f};
    GameObject* root = kit::BeginRoot("UIPopupGachaAddressInput", parent);
    auto* popup = root->AddComponent<UIPopupGachaAddressInput>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 120.0f}, {500.0f, 80.0f}, 22);
    popup->lbDescSub = Ink("lbDescSub", window, {0.0f, 30.0f}, {500.0f, 60.0f}, 18);
    CustomButton* input = kit::Button("btnInput", window, {0.0f, -80.0f}, {300.0f, 64.0f}, "lbInput");
    popup->lbInput = kit::Caption(input, "lbInput");
    kit::Bind(input, popup, &UIPopupGachaAddressInput::OnClickedInput);
    CustomButton* ask = kit::Button("btnAsking", window, {0.0f, -170.0f}, {300.0f, 56.0f}, "lbAsking");
    popup->lbAsking = kit::Caption(ask, "lbAsking");
    kit::Bind(ask, popup, &UIPopupGachaAddressInput::OnClickedAsking);
    return kit::Finish(root);
}

// ---- the draw cut scenes ----

// A draw's cut scene: a curtain, a burst in the scene's colour and a skip button, over a clip
// of `length` seconds that sends "coutEnd" at its end.
GameObject* BuildDrawCutScene(GameObject* parent, const std::string& name, Color burst) {
    // One constant gives both the clip's length and the time of its event, so the event stays at
    // the very end when the length is changed.
    constexpr float kLength = 1.5f;
    GameObject* root = kit::BeginRoot(name, parent);
    auto* script = root->AddComponent<CommonCutSceneScript>();
    kit::Sprite("curtain", root, {}, {720.0f, 1280.0f}, Color{0.16f, 0.08f, 0.18f, 1.0f});
    // The burst is the only thing that differs between scenes; the white spark shares its centre
    // at height 80.
    kit::Sprite("burst", root, {0.0f, 80.0f}, {420.0f, 420.0f}, burst);
    kit::Sprite("spark", root, {0.0f, 80.0f}, {160.0f, 160.0f}, kWhite);
    CustomButton* skip = kit::Button("objSkipBtn", root, {280.0f, 560.0f}, {120.0f, 60.0f}, "lbSkip");
    // The caption is a sign and not a word, so it is set here and needs no translation.
    kit::Caption(skip, "lbSkip")->SetText(">>");
    script->objSkipBtn = skip->Owner();
    // The skip button calls OnCloseCutScene directly and does not wait for the clip's event.
    kit::Bind(skip, script, &CommonCutSceneScript::OnCloseCutScene);
    GameObject* skeleton = kit::Object("skeleton", root);
    auto* animator = skeleton->AddComponent<engine::Animator>();
    // The event name is matched as text, so "coutEnd" has to be kept letter for letter wherever it
    // is listened for.
    animator->AddState({"animation", kLength, false, {{kLength, "coutEnd"}}});
    // The relay sits on the same object as the animator and is added before Play, so it is in
    // place when the clip's event comes.
    skeleton->AddComponent<SkeletonEventRelay>();
    animator->Play("animation");
    return kit::Finish(root);
}

// The draw cut-in that other features play: a curtain and a burst over a clip whose end ends the
// cut-in, and a skip button the caller may offer.
GameObject* BuildGachaCutIn(GameObject* parent, const char* name, Color burst) {
    // Used for both the length and the event time, as in BuildDrawCutScene. Here the end is
    // reported to a popup component instead of a cut scene script.
    constexpr float kLength = 1.5f;
    GameObject* root = kit::BeginRoot(name, parent);
    auto* cutIn = root->AddComponent<UIPopupCutIn_GachaAction>();
    kit::Sprite("curtain", root, {}, {720.0f, 1280.0f}, Color{0.16f, 0.08f, 0.18f, 1.0f});
    kit::Sprite("burst", root, {0.0f, 80.0f}, {360.0f, 360.0f}, burst);
    CustomButton* skip = kit::Button("skipButtonObj", root, {280.0f, 560.0f}, {120.0f, 60.0f}, "lbSkip");
    kit::Caption(skip, "lbSkip")->SetText(">>");
    cutIn->skipButtonObj = skip->Owner();
    kit::Bind(skip, cutIn, &UIPopupCutIn_GachaAction::OnClickCutSceneSkip);
    GameObject* clip = kit::Object("clip", root);
    auto* relay = clip->AddComponent<AnimatorEventListener>();
    // The callback is stored in a child of the cut-in; the Ref lets it find out whether the
    // component still lives before calling it.
    engine::Ref<UIPopupCutIn_GachaAction> weak(cutIn);
    // At 1.5 seconds the clip sends its event, the listener runs this callback, and GachaCutInEnd
    // ends the cut-in. The skip button takes its own way through OnClickCutSceneSkip.
    relay->SetOnFinishedAnimationClip([weak] {
        if (UIPopupCutIn_GachaAction* live = weak.Get()) {
            live->GachaCutInEnd();
        }
    });
    auto* animator = clip->AddComponent<engine::Animator>();
    // The event carries the name of the listener's finish event; under another name the callback
    // above would not be reached and the cut-in would not end by itself.
    animator->AddState({"cutin", kLength, false, {{kLength, "OnFinishedAnimationClip"}}});
    animator->Play("cutin");
    return kit::Finish(root);
}

// The last question before a draw is bought: product, count, description and warning above a
// single buy button that shows the price. Leaving without buying goes through the close button.
GameObject* BuildPurchaseConfirm(GameObject* parent) {
    const Vec2 size{560.0f, 520.0f};
    GameObject* root = kit::BeginRoot("UIPopupGachaPurchaseConfirm", parent);
    auto* popup = root->AddComponent<UIPopupGachaPurchaseConfirm>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // The field and the kit function share a name; the `kit::` prefix keeps them apart.
    popup->PopupTitle = kit::PopupTitle(window, size);
    popup->ProductName = Ink("ProductName", window, {0.0f, 130.0f}, {480.0f, 36.0f}, 24);
    popup->BuyCountLabel = Ink("BuyCountLabel", window, {0.0f, 80.0f}, {480.0f, 30.0f}, 20);
    popup->DescLabel = Ink("DescLabel", window, {0.0f, 20.0f}, {480.0f, 60.0f}, 18);
    popup->WarningDescLabel = Ink("WarningDescLabel", window, {0.0f, -50.0f}, {480.0f, 60.0f}, 16);
    CustomButton* buy = kit::Button("btnBuy", window, {0.0f, -180.0f}, {240.0f, 80.0f});
    // Kept as a sprite and not as an object, so the popup can change the price's icon in place.
    // White leaves the picture's own colours as they are.
    popup->PriceType = kit::Sprite("PriceType", buy->Owner(), {-60.0f, 0.0f}, {32.0f, 32.0f}, kWhite);
    popup->PriceLabel = Ink("PriceLabel", buy->Owner(), {20.0f, 0.0f}, {120.0f, 30.0f}, 22, kWhite);
    kit::Bind(buy, popup, &UIPopupGachaPurchaseConfirm::OnClickBuyItem);
    return kit::Finish(root);
}

// A short draw effect of one second. The curtain's alpha of 0.8 lets the screen behind shine
// through, unlike the solid curtains of the cut scenes above.
GameObject* BuildLuckyShopNormal(GameObject* parent) {
    constexpr float kLength = 1.0f;
    GameObject* root = kit::BeginRoot("UIPopupLuckyShopNormal", parent);
    auto* popup = root->AddComponent<UIPopupLuckyShopNormal>();
    kit::Sprite("curtain", root, {}, {720.0f, 1280.0f}, Color{0.16f, 0.08f, 0.18f, 0.8f});
    kit::Sprite("burst", root, {0.0f, 80.0f}, {300.0f, 300.0f}, kGold);
    // The listener stands beside the animator on the root and is only stored here. No callback is
    // set, so what happens at the end is left to whoever uses aniListener.
    popup->aniListener = root->AddComponent<AnimatorEventListener>();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState({"normal", kLength, false, {{kLength, "OnFinishedAnimationClip"}}});
    animator->Play("normal");
    return kit::Finish(root);
}

// Makes the row for one draw scene: "lucky_unique" becomes the path "CutScene/lucky_unique". The
// lambda copies the pointer and not the text, so `name` has to outlive the row; the string
// literals in Rows() do.
UITemplateRow CutScene(const char* name, Color burst) {
    return {std::string("CutScene/") + name,
            [name, burst](GameObject* parent) { return BuildDrawCutScene(parent, name, burst); }};
}


// ---- the personal offers ----

// The slide clips of one page layout, each a third of a second.
void AddSlideClips(GameObject* layout, const char* fromLeft, const char* fromRight) {
    // The states hold a name and a length and no events, so nothing is reported when a slide ends.
    // The names come from the popup's constants, which keeps them equal to the ones it plays.
    auto* clips = layout->AddComponent<engine::Animator>();
    for (const char* clip : {fromLeft, fromRight}) {
        engine::AnimationState state;
        state.name = clip;
        state.length = 0.33f;
        clips->AddState(std::move(state));
    }
}

// The pieces an offer is drawn on, the same in the banner and in a list slot; `size` is the
// cell's, centred on `root`.
template <class Cell>
void BuildOfferCell(GameObject* root, Cell* cell, Vec2 size, bool banner) {
    // Heights are counted from the cell's edges, `top - n` from the upper and `-top + n` from the
    // lower, so one layout fits both sizes. The banner is 820 high, which makes `top` 410 and puts
    // its picture at 200; a slot of 600 has 300 and 170.
    const float top = size.y * 0.5f;
    kit::Sprite("bg", root, {}, size, kWhite);
    cell->tex = kit::Texture("tex", root, {0.0f, top - (banner ? 210.0f : 130.0f)},
                             banner ? Vec2{300.0f, 300.0f} : Vec2{150.0f, 150.0f});
    // In a slot the title is narrower and moved 20 to the left, away from the info button in the
    // right corner; the wide banner can keep it centred.
    cell->titleLabel = Ink("titleLabel", root, {banner ? 0.0f : -20.0f, top - 30.0f},
                           {size.x - (banner ? 20.0f : 60.0f), 36.0f}, banner ? 30 : 18);
    cell->discountRateLabel = Ink("discountRateLabel", root,
                                  {size.x * 0.5f - 50.0f, top - 70.0f}, {90.0f, 34.0f},
                                  banner ? 28 : 20, kRose);
    cell->descLabel = Ink("descLabel", root, {0.0f, banner ? -100.0f : -40.0f},
                          {size.x - 30.0f, banner ? 70.0f : 90.0f}, banner ? 20 : 15);
    // Mirrors the discount rate at the left edge and at the same height: -210 in the banner, -40
    // in a slot.
    cell->vipPointRoot = kit::Object("vipPointRoot", root, {-size.x * 0.5f + 50.0f, top - 70.0f});
    cell->vipPointLabel = Ink("vipPointLabel", cell->vipPointRoot.Get(), {}, {80.0f, 26.0f}, 16);
    // Hidden until an offer turns out to give points, so a cell never shows an empty mark.
    cell->vipPointRoot->SetActive(false);
    // Grey sets this price apart from discountedPriceLabel, which stands in white on the button
    // itself.
    cell->priceLabel = Ink("priceLabel", root, {0.0f, -top + 130.0f}, {size.x - 30.0f, 30.0f},
                           banner ? 22 : 16, Color{0.55f, 0.5f, 0.55f, 1.0f});
    cell->buyLimitLabel = Ink("buyLimitLabel", root, {0.0f, -top + 100.0f}, {size.x - 30.0f, 26.0f},
                              banner ? 18 : 14);

    CustomButton* buy = kit::Button("btnPurchase", root, {0.0f, -top + 50.0f},
                                    {size.x - 40.0f, 64.0f});
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // One Ref serves both buttons of the cell. Each handler copies it and tests it on the click,
    // so a cell that is gone is left alone.
    engine::Ref<Cell> weak(cell);
    buy->AddEvent([weak](int) {
        if (Cell* live = weak.Get()) {
            live->OnClickPurchase();
        }
    }, buy->GetButtonIdx());
    GameObject* button = buy->Owner();
    // The button has three faces under three objects on the same spot. All are left on here, so
    // the cell has to show the one that fits the offer's state and hide the other two.
    cell->purchaseBtn_activeRoot = kit::Object("purchaseBtn_activeRoot", button);
    cell->discountedPriceLabel = Ink("discountedPriceLabel", cell->purchaseBtn_activeRoot.Get(), {},
                                     {size.x - 60.0f, 40.0f}, banner ? 28 : 20, kWhite);
    cell->purchaseBtn_inactiveRoot = kit::Object("purchaseBtn_inactiveRoot", button);
    // As large as the button, so in this state it covers the rose ground completely.
    kit::Sprite("dim", cell->purchaseBtn_inactiveRoot.Get(), {}, {size.x - 40.0f, 64.0f},
                Color{0.6f, 0.58f, 0.62f, 1.0f});
    cell->purchaseBtn_purchasedRoot = kit::Object("purchaseBtn_purchasedRoot", button);
    // This text is fixed here and has no field, so the cell cannot change it later.
    Ink("lbPurchased", cell->purchaseBtn_purchasedRoot.Get(), {}, {size.x - 60.0f, 40.0f},
        banner ? 26 : 18, kWhite)
        ->SetText("SOLD OUT");

    CustomButton* info = kit::Button("btnInfo", root, {size.x * 0.5f - 34.0f, top - 30.0f},
                                     {44.0f, 44.0f}, "lbInfo");
    info->Owner()->GetComponent<engine::Sprite>()->SetColor(kGold);
    kit::Caption(info, "lbInfo")->SetText("i");
    info->AddEvent([weak](int) {
        if (Cell* live = weak.Get()) {
            live->OnClickInfoBtn();
        }
    }, info->GetButtonIdx());
}

// A page button with its normal and pressed looks and its press listener.
GameObject* BuildPageButton(GameObject* window, const std::string& name, Vec2 at, const char* mark,
                            UIPopupPersonalShop* popup, bool next) {
    // The outer object carries the position and is what the popup keeps as the button's root;
    // hiding it takes the button and both looks along.
    GameObject* root = kit::Object(name, window, at);
    CustomButton* button = kit::Button("btnPage", root, {}, {70.0f, 110.0f});
    // The button's own sprite sits under its two looks, in the window's colour (a clear one
    // would clear the looks with it).
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 0.97f, 0.96f, 1.0f});
    // Both looks carry the same mark and are left on here. The pressed one is slightly smaller, 60
    // by 94 against 64 by 100.
    GameObject* normal = kit::Sprite("normal", button->Owner(), {}, {64.0f, 100.0f}, kRose)->Owner();
    Ink("mark", normal, {}, {60.0f, 60.0f}, 40, kWhite)->SetText(mark);
    GameObject* pressed = kit::Sprite("pressed", button->Owner(), {}, {60.0f, 94.0f}, kPlum)->Owner();
    Ink("mark", pressed, {}, {60.0f, 60.0f}, 40, kWhite)->SetText(mark);
    // The listener is taken from the button's own object, so the popup hears of presses and can
    // change the looks, while the click itself goes through kit::Bind.
    engine::TouchListener* listener = engine::TouchListener::Get(*button->Owner());
    // `next` chooses which set of fields and which method the button gets. The two branches have
    // to stay mirrored: a field added to one needs its partner in the other.
    if (next) {
        popup->nextPageBtnRoot = root;
        popup->nextBtn_normal = normal;
        popup->nextBtn_pressed = pressed;
        popup->nextBtnEventListener = listener;
        kit::Bind(button, popup, &UIPopupPersonalShop::OnClickNextPage);
    } else {
        popup->prevPageBtnRoot = root;
        popup->prevBtn_normal = normal;
        popup->prevBtn_pressed = pressed;
        popup->prevBtnEventListener = listener;
        kit::Bind(button, popup, &UIPopupPersonalShop::OnClickPrevPage);
    }
    return root;
}

// The personal offers in two layouts, one large banner and a row of slots, with page buttons at
// the window's sides. Both cells come from BuildOfferCell, so a part added there needs a field in
// the banner's and the slot's class.
GameObject* BuildPersonalShop(GameObject* parent) {
    const Vec2 size{680.0f, 980.0f};
    GameObject* root = kit::BeginRoot("UIPopupPersonalShop", parent);
    auto* popup = root->AddComponent<UIPopupPersonalShop>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->limitNotiLabel = Ink("limitNotiLabel", window, {0.0f, -size.y * 0.5f + 40.0f},
                                {600.0f, 30.0f}, 18);

    // Banner page and list page share one place in the window, and both are left on here; the
    // popup has to choose which to show.
    popup->bannerPageRoot = kit::Object("bannerPageRoot", window, {0.0f, 10.0f});
    // Each layout has its own animator with its own pair of clips, so one can slide without the
    // other.
    AddSlideClips(popup->bannerPageRoot.Get(), UIPopupPersonalShop::kClipBannerFromLeft,
                  UIPopupPersonalShop::kClipBannerFromRight);
    const Vec2 bannerSize{520.0f, 820.0f};
    GameObject* bannerCell = kit::Object("banner", popup->bannerPageRoot.Get(), {}, bannerSize);
    auto* banner = bannerCell->AddComponent<UIPersonalShopBanner>();
    BuildOfferCell(bannerCell, banner, bannerSize, true);
    popup->banner = banner;

    popup->listPageRoot = kit::Object("listPageRoot", window, {0.0f, 10.0f});
    AddSlideClips(popup->listPageRoot.Get(), UIPopupPersonalShop::kClipListedFromLeft,
                  UIPopupPersonalShop::kClipListedFromRight);
    const Vec2 slotSize{180.0f, 600.0f};
    // The popup's array sets the number of slots. They stand at -190, 0 and 190 and are 180 wide,
    // leaving 10 between them; a fourth would land on 380, past the window's half width of 340.
    for (size_t i = 0; i < popup->itemSlotArr.size(); ++i) {
        GameObject* cell = kit::Object("slot" + std::to_string(i), popup->listPageRoot.Get(),
                                       {-190.0f + 190.0f * static_cast<float>(i), 0.0f}, slotSize);
        // The slot's object gets a widget with the cell's size, which the banner's does not.
        cell->AddComponent<engine::Widget>()->SetSize(slotSize);
        auto* slot = cell->AddComponent<UIPersonalShopSlot>();
        BuildOfferCell(cell, slot, slotSize, false);
        // Only list slots have this part, so it is added here and not in BuildOfferCell. It starts
        // hidden.
        slot->freeRoot = kit::Object("freeRoot", cell);
        slot->freeRoot->SetActive(false);
        popup->itemSlotArr[i] = slot;
    }
    // At 320 to either side the 70 wide buttons reach 355, a little over the window's edge at 340.
    // They are built after the two pages.
    BuildPageButton(window, "prevPageBtnRoot", {-size.x * 0.5f + 20.0f, 10.0f}, "<", popup, false);
    BuildPageButton(window, "nextPageBtnRoot", {size.x * 0.5f - 20.0f, 10.0f}, ">", popup, true);
    return kit::Finish(root);
}

}  // namespace

// The table of the shop's templates. Pages and popups are listed by their enum value, the others
// by a path written out; a new builder above is not used until it has a row here.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        UITemplateRow::Page(eUIPage::UIGachaShop, BuildGachaShop),
        UITemplateRow::Popup(eUIPopup::UIPopupGachaPurchaseAllComplete, BuildAllComplete),
        UITemplateRow::Popup(eUIPopup::UIPopupSapphirePurchase, BuildSapphirePurchase),
        UITemplateRow::Popup(eUIPopup::UIPopupEventLuckyShop, BuildEventLuckyShop),
        UITemplateRow::Popup(eUIPopup::UIPopupGachaRewardList, BuildRewardList),
        UITemplateRow::Popup(eUIPopup::UIPopupGachaRewardInfo, BuildRewardInfo),
        UITemplateRow::Popup(eUIPopup::UIPopupGachaAddressInput, BuildAddressInput),
        UITemplateRow::Popup(eUIPopup::UIPopupPersonalShop, BuildPersonalShop),
        UITemplateRow::Popup(eUIPopup::UIPopupCutIn_GachaAction,
                             [](GameObject* parent) { return BuildGachaCutIn(parent, "UIPopupCutIn_GachaAction", kGold); }),
        UITemplateRow("UI/Popup/UIPopupEventluckyShop_GachaAction",
                      [](GameObject* parent) {
                          // The same cut-in as the row before under another name and colour, so
                          // both end through UIPopupCutIn_GachaAction.
                          return BuildGachaCutIn(parent, "UIPopupEventluckyShop_GachaAction", kRose);
                      }),
        UITemplateRow::Popup(eUIPopup::UIPopupGachaPurchaseConfirm, BuildPurchaseConfirm),
        UITemplateRow("UI/Popup/UIPopupLuckyShopNormal", BuildLuckyShopNormal),
        CutScene("luckyshop_iris", Color{0.6f, 0.45f, 0.95f, 1.0f}),
        CutScene("lucky_globalpickup_normal", kRose),
        CutScene("lucky_globalpickup_rare", kGold),
        CutScene("lucky_unique", Color{0.45f, 0.8f, 0.9f, 1.0f}),
        CutScene("lucky_unique_2", Color{1.0f, 0.88f, 0.3f, 1.0f}),
        CutScene("vending_capsule", Color{0.55f, 0.85f, 0.75f, 1.0f}),
        CutScene("vending_capsule_rare", Color{1.0f, 0.6f, 0.8f, 1.0f}),
    };
    // The returned list is a temporary that lives until the loop ends, so its rows can be moved
    // out instead of copied. They come after the shop's own.
    for (UITemplateRow& row : CurrencyTemplates::Rows()) {
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace ShopTemplates
