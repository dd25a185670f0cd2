/*
 * Builds the vending shop's templates in code: the shop page, its popups and the cells their lists
 * repeat, handed out by Rows() as a table that pairs a path or a UI id with its builder. A builder
 * opens a root, usually adds the component that drives it, lays out the children, stores them in
 * the component's fields, binds the buttons to its handlers and closes the root with kit::Finish.
 * Lists hold no cells here: a grid gets its cell template through engine::Templates::Get, under
 * the same path constant that Rows() lists. Most texts and pictures stay blank, and parts that
 * show only in some states are often switched off at the end of their builder.
 */
#include "shop/vending/VendingTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "shop/UIPopupVendingReward.h"
#include "shop/vending/UIPopupProbability.h"
#include "shop/vending/UIPopupVendingCurrencySelect.h"
#include "shop/vending/UIPopupVendingRewardInfoList.h"
#include "shop/vending/UIVendingShop.h"
#include "shop/vending/VendingRewardWidgets.h"
#include "ui/CustomButton.h"
#include "ui/GachaPageIndicator.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace VendingTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A path is used twice, by the row that registers a template and by the builder that fetches it,
// so both go through one constant. The last part of the path is also the name the builder gives
// its root; change the two together.
constexpr const char* kTab = "UI/Components/UIVendingTabBtn";
constexpr const char* kSlide = "UI/Components/EventGachaShopImageSlot";
constexpr const char* kRewardCell = "UI/Components/VendingRewardItemSlot";
constexpr const char* kPityFx = "Fx/Fx_VendingPityReward";
constexpr const char* kPityCard = "UI/Components/VendingPityRewardCard";
constexpr const char* kProbRow = "UI/Components/UIProbNodeCell";
constexpr const char* kInfoSlot = "UI/Components/VendingRewardInfoSlot";
constexpr const char* kInfoGroup = "UI/Components/VendingRewardInfoGroup";

// These shared tints are opaque. The translucent or invisible ones, such as the touch blocker's,
// are written out where they are used, so changing a constant here cannot make a hidden helper
// show up.
const Color kPaper{0.99f, 0.95f, 0.96f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
const Color kPlum{0.42f, 0.2f, 0.38f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kMint{0.55f, 0.85f, 0.75f, 1.0f};
const Color kRed{0.95f, 0.25f, 0.3f, 1.0f};

// Adds only the colour to kit::Label, and plum is the default because most texts lie on light
// paper. Depth is not set here: a caller whose label lies on a sprite or picture raises it with
// SetDepth where the order matters.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// ---- the page ----

GameObject* BuildTab(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIVendingTabBtn", parent);
    CustomButton* button = kit::Button("btnTab", root, {}, {116.0f, 64.0f});
    auto* tab = root->AddComponent<UIVendingTabBtn>();
    // The two looks of a tab are complete subtrees of the same size at the same place, each with
    // its own background and title. Switching tabs is then a matter of which object is active, but
    // a title has to be written to both labels or it changes on selection.
    GameObject* normal = kit::Object("objNormal", root, {}, {116.0f, 64.0f});
    tab->objNormal = normal;
    tab->normalBg = kit::Sprite("normalBg", normal, {}, {116.0f, 64.0f}, kPlum);
    tab->normalBg->SetDepth(1);
    tab->lbTitle = Ink("lbTitle", normal, {}, {110.0f, 40.0f}, 17, kWhite);
    tab->lbTitle->SetDepth(2);
    GameObject* selected = kit::Object("objSelected", root, {}, {116.0f, 64.0f});
    tab->objSelected = selected;
    tab->selectedBg = kit::Sprite("selectedBg", selected, {}, {116.0f, 64.0f}, kRose);
    tab->selectedBg->SetDepth(1);
    tab->lbSelectedTitle = Ink("lbSelectedTitle", selected, {}, {110.0f, 40.0f}, 18, kWhite);
    tab->lbSelectedTitle->SetDepth(2);
    // The mark is a child of the root and not of either look, so it survives a switch between
    // them, and depth 3 puts it above both backgrounds (1) and titles (2).
    engine::Sprite* mark = kit::Sprite("objNewMark", root, {48.0f, 24.0f}, {16.0f, 16.0f}, kRed);
    mark->SetDepth(3);
    tab->objNewMark = mark->Owner();
    tab->objNewMark->SetActive(false);
    kit::Bind(button, tab, &UIVendingTabBtn::OnClick);
    return kit::Finish(root);
}

// The picture has exactly the size of the window cut out in AddBanner, 520 by 480, so one slide
// fills it with no edge of its neighbour showing. Change both sizes together.
GameObject* BuildSlide(GameObject* parent) {
    GameObject* root = kit::BeginRoot("EventGachaShopImageSlot", parent);
    auto* slot = root->AddComponent<EventGachaShopImageSlot>();
    slot->imageTexture = kit::Texture("texImage", root, {}, {520.0f, 480.0f});
    return kit::Finish(root);
}

// Makes one of the two buy buttons. The VendingShopBuyBtn component only holds the visuals; the
// tap goes to the page through the member pointer passed in, which is how one builder serves both
// the single and the ten pick. The component sits on the returned object itself, so the caller can
// fetch it with GetComponent.
GameObject* BuildBuyButton(GameObject* parent, const std::string& name, Vec2 at,
                           UIVendingShop* page, void (UIVendingShop::*click)()) {
    CustomButton* button = kit::Button(name, parent, at, {240.0f, 110.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    GameObject* root = button->Owner();
    auto* buy = root->AddComponent<VendingShopBuyBtn>();
    buy->gachalabel = Ink("gachalabel", root, {0.0f, 28.0f}, {220.0f, 32.0f}, 24, kWhite);
    buy->costIconTexture = kit::Texture("costIconTexture", root, {-60.0f, -18.0f}, {36.0f, 36.0f});
    buy->gachaiprice = Ink("gachaiprice", root, {20.0f, -18.0f}, {120.0f, 32.0f}, 24, kWhite);
    buy->lbFixedPrice = Ink("lbFixedPrice", root, {20.0f, -44.0f}, {120.0f, 24.0f}, 18, kGold);
    buy->discountLabel = Ink("discountLabel", root, {90.0f, 50.0f}, {70.0f, 24.0f}, 18, kGold);
    // The button is 110 high and ends at -55, so at -72 the timer hangs below its edge. Keep that
    // strip free when moving things in the foot.
    buy->freePickTimerLabel = Ink("freePickTimerLabel", root, {0.0f, -72.0f}, {220.0f, 24.0f}, 18);
    engine::Sprite* bonus = kit::Sprite("pickBonus", root, {-96.0f, 50.0f}, {56.0f, 26.0f}, kGold);
    // The bonus text is fixed here and no field keeps its label; only the badge around it can be
    // reached later, through pickBonus, to show or hide both at once.
    Ink("lbBonus", bonus->Owner(), {}, {56.0f, 24.0f}, 16)->SetText("+1");
    buy->pickBonus = bonus->Owner();
    buy->pickBonus->SetActive(false);
    buy->newMark = kit::Sprite("newMark", root, {110.0f, 50.0f}, {22.0f, 22.0f}, kRed)->Owner();
    buy->newMark->SetActive(false);
    kit::Bind(button, page, click);
    return root;
}

// The banner: its pictures side by side on a strip that slides under a clipped window.
void AddBanner(GameObject* root, UIVendingShop* page) {
    GameObject* view = kit::Object("bannerView", root, {0.0f, 180.0f}, {520.0f, 480.0f});
    auto* clip = view->AddComponent<engine::Panel>();
    // The window needs its own panel because clipping works per panel. What hangs under bannerView
    // is cut at 520 by 480, while the arrows and dots are children of the root and stay whole: the
    // window ends at x 260 and the right arrow starts at 280.
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {520.0f, 480.0f});
    clip->SetDepth(1);
    // The strip the pictures go on. It is an empty object inside the clipped view, so moving its x
    // slides the pictures together while the window stays in place.
    page->objSlide = kit::Object("objSlide", view);
    CustomButton* left = kit::Button("objLeftArrow", root, {-310.0f, 180.0f}, {60.0f, 90.0f});
    kit::Sign(left, "icon_arrow_left");
    left->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    page->objLeftArrow = left->Owner();
    kit::Bind(left, page, &UIVendingShop::OnClickLeftArrow);
    CustomButton* right = kit::Button("objRightArrow", root, {310.0f, 180.0f}, {60.0f, 90.0f});
    kit::Sign(right, "icon_arrow_right");
    right->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    page->objRightArrow = right->Owner();
    kit::Bind(right, page, &UIVendingShop::OnClickRightArrow);
    // The window is centred at y 180 and 480 high, so it ends at -60; the dots at -80 lie just
    // beneath it. Their grid is horizontal with a step of 28, so the row grows to the right as
    // dots are added.
    GameObject* dots = kit::Object("indicatorGrid", root, {-40.0f, -80.0f}, {300.0f, 24.0f});
    auto* dotLayout = dots->AddComponent<engine::Grid>();
    dotLayout->SetArrangement(engine::Grid::Arrangement::Horizontal);
    dotLayout->SetCellSize(28.0f, 24.0f);
    page->indicatorGrid = dots;
}

void AddProductInfo(GameObject* root, UIVendingShop* page) {
    page->lbProductName = Ink("lbProductName", root, {0.0f, -125.0f}, {640.0f, 40.0f}, 30);
    page->lbProductDesc = Ink("lbProductDesc", root, {0.0f, -170.0f}, {640.0f, 50.0f}, 19);
    // Background and count hang under one object, so the page can hide the whole badge by
    // switching off objLimited. The label is raised to depth 1 to be drawn over its white
    // background.
    GameObject* limited = kit::Object("objLimited", root, {250.0f, 430.0f}, {160.0f, 36.0f});
    kit::Sprite("bg", limited, {}, {160.0f, 36.0f}, kWhite);
    page->lbLimitedCnt = Ink("lbLimitedCnt", limited, {}, {150.0f, 30.0f}, 20);
    page->lbLimitedCnt->SetDepth(1);
}

void AddPity(GameObject* root, UIVendingShop* page) {
    GameObject* pity = kit::Object("objPity", root, {-60.0f, -240.0f}, {480.0f, 80.0f});
    page->objPity = pity;
    page->lbPityCount = Ink("lbPityCount", pity, {0.0f, 22.0f}, {460.0f, 30.0f}, 20);
    page->lbPityDesc = Ink("lbPityDesc", pity, {-190.0f, -14.0f}, {90.0f, 24.0f}, 16);
    engine::Sprite* track = kit::Sprite("pgPity", pity, {40.0f, -14.0f}, {340.0f, 16.0f},
                                        Color{0.9f, 0.85f, 0.88f, 1.0f});
    // The fill has the full size of its track, 340 by 16, which is the bar at its end. The slider
    // shortens it from there according to its value, so a fill of another size would no longer
    // match the track when full.
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {340.0f, 16.0f}, kRose);
    fill->SetDepth(1);
    auto* bar = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    bar->SetForeground(fill);
    page->pgPity = bar;
    // This button is a child of the root, not of objPity, so hiding the counter does not hide it.
    // The page holds a separate reference and has to switch the two one by one.
    CustomButton* pityProb = kit::Button("objPityProbBtn", root, {260.0f, -240.0f}, {120.0f, 50.0f},
                                         "lbPityProb");
    kit::Sign(pityProb, "icon_help");
    page->objPityProbBtn = pityProb->Owner();
    kit::Bind(pityProb, page, &UIVendingShop::OnClickShowPityProb);
}

// Positions here are relative to the foot at y -430, so the small buttons at 120 end up at -310 on
// the page. They are 200 wide at x -200, 20 and 240, which leaves a gap of 20 between them. The
// buy buttons below are 240 wide and reach x 355, just inside the page's edge at 360.
void AddFoot(GameObject* root, UIVendingShop* page) {
    GameObject* foot = kit::Object("foot", root, {0.0f, -430.0f}, {720.0f, 300.0f});
    GameObject* ticket = kit::Object("objTicket", foot, {-250.0f, 0.0f}, {140.0f, 110.0f});
    page->objTicket = ticket;
    page->texTicketIcon = kit::Texture("texTicketIcon", ticket, {0.0f, 16.0f}, {60.0f, 60.0f});
    page->lbTicketCnt = Ink("lbTicketCnt", ticket, {0.0f, -36.0f}, {120.0f, 28.0f}, 20);
    page->pickBtn_x1 = BuildBuyButton(foot, "pickBtn_x1", {-30.0f, 0.0f}, page,
                                      &UIVendingShop::OnClickPick_x1)
                           ->GetComponent<VendingShopBuyBtn>();
    page->pickBtn_x10 = BuildBuyButton(foot, "pickBtn_x10", {235.0f, 0.0f}, page,
                                       &UIVendingShop::OnClickPick_x10)
                            ->GetComponent<VendingShopBuyBtn>();
    CustomButton* rewards = kit::Button("btnRewardList", foot, {-200.0f, 120.0f}, {200.0f, 50.0f},
                                        "lbRewardBtn");
    // The caption is created by kit::Button under the name in its last argument and looked up
    // again here by that name. The two strings must stay equal, here and for the other captioned
    // buttons whose label is kept.
    page->lbRewardBtn = kit::Caption(rewards, "lbRewardBtn");
    kit::Bind(rewards, page, &UIVendingShop::OnClickRewardList);
    CustomButton* probs = kit::Button("btnProb", foot, {20.0f, 120.0f}, {200.0f, 50.0f}, "lbProbBtn");
    page->lbProbBtn = kit::Caption(probs, "lbProbBtn");
    kit::Bind(probs, page, &UIVendingShop::OnClickShowProb);
    CustomButton* mileage = kit::Button("objMileageShopBtn", foot, {240.0f, 120.0f}, {200.0f, 50.0f},
                                        "lbMileageShopBtn");
    page->objMileageShopBtn = mileage->Owner();
    page->lbMileageShopBtn = kit::Caption(mileage, "lbMileageShopBtn");
    page->texMileageShopBtn =
        kit::Texture("texMileageShopBtn", mileage->Owner(), {-80.0f, 0.0f}, {32.0f, 32.0f});
    kit::Bind(mileage, page, &UIVendingShop::OnClickExchangeShop);
}

// Lays out the page from top to bottom around an origin at its centre: with a height of 1280, y
// runs from 640 down to -640. The helpers AddBanner, AddProductInfo, AddPity and AddFoot each fill
// their part and store the references in the same page component, so that component has to exist
// before they are called.
GameObject* BuildPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIVendingShop", parent);
    auto* page = root->AddComponent<UIVendingShop>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPaper);
    // Just below the top bar, which the HUD draws over the page's top.
    GameObject* title = kit::Object("objTitle", root, {0.0f, 545.0f}, {600.0f, 44.0f});
    page->objTitle = title;
    page->lbTopTitle = Ink("lbTopTitle", title, {}, {600.0f, 44.0f}, 30);

    // Six tabs of 120 fill the width exactly from the first one's centre at -300.
    GameObject* tabs = kit::Object("tabGrid", root, {-300.0f, 490.0f}, {700.0f, 70.0f});
    auto* tabLayout = tabs->AddComponent<engine::Grid>();
    tabLayout->SetArrangement(engine::Grid::Arrangement::Horizontal);
    tabLayout->SetCellSize(120.0f, 70.0f);
    page->tabGrid = tabs;
    // The page keeps templates for tabs and slides, not instances, since their number depends on
    // the machines on sale. The dot's template is the exception to the path constants:
    // GachaPageIndicator makes it directly, so it has no row in Rows().
    page->tabPrefab = engine::Templates::Get(kTab);
    page->slideImagePrefab = engine::Templates::Get(kSlide);
    page->indicatorPrefab = GachaPageIndicator::MakeTemplate("VendingPageIndicator");

    AddBanner(root, page);
    AddProductInfo(root, page);
    AddPity(root, page);

    CustomButton* set = kit::Button("objBannerSetDetail", root, {250.0f, 360.0f}, {160.0f, 50.0f});
    page->objBannerSetDetail = set->Owner();
    kit::Bind(set, page, &UIVendingShop::OnClickBannerDetail);

    // The name, the count and the refresh button share this parent, so a machine without a real
    // prize needs only objRealPrize switched off, and the button cannot be tapped while its texts
    // are hidden.
    GameObject* prize = kit::Object("objRealPrize", root, {-230.0f, 430.0f}, {220.0f, 60.0f});
    page->objRealPrize = prize;
    page->lbRealPrizeName = Ink("lbRealPrizeName", prize, {0.0f, 12.0f}, {150.0f, 24.0f}, 18);
    page->lbRealPrizeCount = Ink("lbRealPrizeCount", prize, {0.0f, -14.0f}, {150.0f, 24.0f}, 20);
    CustomButton* refresh = kit::Button("btnRefreshRealPrize", prize, {100.0f, 0.0f}, {40.0f, 40.0f});
    kit::Bind(refresh, page, &UIVendingShop::OnClickedRefreshRealPrize);

    AddFoot(root, page);

    // Over everything, from the pick's tap until its reward popup has closed.
    GameObject* block = kit::Object("touchBlock", root, {}, {720.0f, 1280.0f});
    auto* blocker = block->AddComponent<engine::Widget>();
    // With alpha 0 the blocker is not seen, yet it still takes part in touches, and Consume stops
    // them from reaching the buttons beneath. Depth 50 keeps it above the page's own widgets,
    // whose depths set here are single digits.
    blocker->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    blocker->SetHitMode(engine::HitMode::Consume);
    blocker->SetDepth(50);
    page->touchBlock = block;
    // It starts switched off, otherwise the page would open without reacting to a touch. Code that
    // turns it on has to turn it off on each way out of the pick, including a failed one.
    block->SetActive(false);
    return kit::Finish(root);
}

// ---- the reward popup ----

GameObject* BuildRewardCell(GameObject* parent) {
    // List cells have their origin at the top left corner, unlike the page and the popups, which
    // are built around their centre. A cell of 120 by 170 therefore has its middle at (60, -85),
    // and children use positive x and negative y.
    GameObject* root = kit::BeginRoot("VendingRewardItemSlot", parent);
    auto* frame = root->AddComponent<engine::Widget>();
    // The frame draws nothing: it gives the cell its size, and as it is invisible to hits it does
    // not take touches. The step of the grid, 122 by 175 in BuildRewardPopup, is a little larger
    // and so leaves the gap between cells.
    frame->SetSize({120.0f, 170.0f});
    frame->SetHitMode(engine::HitMode::Invisible);
    auto* cell = root->AddComponent<VendingRewardItemSlot>();
    kit::Sprite("bg", root, {60.0f, -85.0f}, {112.0f, 160.0f}, kWhite);
    cell->texIcon = kit::Texture("texIcon", root, {60.0f, -62.0f}, {90.0f, 90.0f});
    cell->texIcon->SetDepth(1);
    cell->lbName = Ink("lbName", root, {60.0f, -130.0f}, {110.0f, 24.0f}, 13);
    cell->lbCount = Ink("lbCount", root, {96.0f, -100.0f}, {40.0f, 20.0f}, 14);
    cell->lbCount->SetDepth(2);
    GameObject* stars = kit::Object("objGradeList", root, {60.0f, -152.0f}, {110.0f, 14.0f});
    // The six stars stand 16 apart from -40, so they lie at -40, -24, -8, 8, 24 and 40, centred on
    // their parent. All start with the same sprite; SetVendingWearStar later chooses how many show
    // and from which star set.
    for (size_t i = 0; i < cell->objGradeList.size(); ++i) {
        cell->objGradeList[i] = kit::Icon("star" + std::to_string(i), stars,
                                          {-40.0f + 16.0f * static_cast<float>(i), 0.0f},
                                          {12.0f, 12.0f}, "popup_icon_grade_star_1")
                                    ->Owner();
    }
    cell->objWear = kit::Object("objWear", root, {60.0f, -85.0f});
    // The deco and the three star bars have the same place and size and differ only in colour. Two
    // of them active together would cover each other, so the cell should show one at a time.
    cell->objGradeDeco = kit::Sprite("objGradeDeco", root, {60.0f, -8.0f}, {104.0f, 8.0f}, kPlum)->Owner();
    cell->objStar5 = kit::Sprite("objStar5", root, {60.0f, -8.0f}, {104.0f, 8.0f}, kGold)->Owner();
    cell->objStar6 = kit::Sprite("objStar6", root, {60.0f, -8.0f}, {104.0f, 8.0f}, kRose)->Owner();
    cell->objStar7 = kit::Sprite("objStar7", root, {60.0f, -8.0f}, {104.0f, 8.0f}, kMint)->Owner();
    cell->objNewMark = kit::Sprite("objNewMark", root, {20.0f, -20.0f}, {30.0f, 18.0f}, kRed)->Owner();
    Ink("lbNew", cell->objNewMark.Get(), {}, {30.0f, 18.0f}, 12, kWhite)->SetText("N");
    cell->objPity = kit::Sprite("objPity", root, {100.0f, -20.0f}, {30.0f, 18.0f}, kGold)->Owner();
    // The pivot lies at the centre of the icon, so an effect hung under it is centred on the
    // picture without an offset of its own.
    cell->Fxpivot = kit::Object("Fxpivot", root, {60.0f, -62.0f});
    // Grade bars and badges start off, so a new cell shows no grade, new mark or pity mark until
    // its record asks for one. A new optional part belongs in this list too, or it appears on
    // cells that do not want it.
    for (GameObject* part : {cell->objGradeDeco.Get(), cell->objStar5.Get(), cell->objStar6.Get(),
                             cell->objStar7.Get(), cell->objNewMark.Get(), cell->objPity.Get()}) {
        part->SetActive(false);
    }
    return kit::Finish(root);
}

// Only pictures and no component: the reward popup holds this template in fxPityReward. The
// backdrop comes first, under the glow and the smaller core.
GameObject* BuildPityFx(GameObject* parent) {
    GameObject* root = kit::BeginRoot("Fx_VendingPityReward", parent);
    kit::Backdrop(root, 0.75f);
    kit::Sprite("glow", root, {}, {560.0f, 560.0f}, Color{1.0f, 0.85f, 0.4f, 0.9f});
    kit::Sprite("core", root, {}, {300.0f, 300.0f}, kWhite);
    return kit::Finish(root);
}

GameObject* BuildPityCard(GameObject* parent) {
    GameObject* root = kit::BeginRoot("VendingPityRewardCard", parent);
    kit::Sprite("card", root, {}, {420.0f, 560.0f}, kRose);
    // The info block is 40 smaller than the card both ways, 380 by 520 on 420 by 560, which leaves
    // a border of 20 all round.
    UIDesignCraftInfo::Build(root, "cardInfo", {}, {380.0f, 520.0f}, false);
    return kit::Finish(root);
}

// Two components share this popup: UIPopupVendingReward on the root holds the pity templates, and
// UIVendingTotalRewardComp on a child holds the summary of the pick. The window gets no close
// button, unlike the other popups here, so within it the done button is what leads out.
GameObject* BuildRewardPopup(GameObject* parent) {
    const Vec2 size{680.0f, 860.0f};
    GameObject* root = kit::BeginRoot("UIPopupVendingReward", parent);
    auto* popup = root->AddComponent<UIPopupVendingReward>();
    popup->fxPityReward = engine::Templates::Get(kPityFx);
    popup->pfPityReward = engine::Templates::Get(kPityCard);
    GameObject* window = kit::PopupWindow(root, size);
    GameObject* total = kit::Object("vendingTotalRewardComp", window, {}, size);
    auto* comp = total->AddComponent<UIVendingTotalRewardComp>();
    popup->vendingTotalRewardComp = comp;
    comp->lbPurchaseResult = Ink("lbPurchaseResult", total, {0.0f, 380.0f}, {600.0f, 44.0f}, 30);
    GameObject* listView = kit::Object("gridView", total, {0.0f, 140.0f}, {620.0f, 360.0f});
    auto* panel = listView->AddComponent<engine::Panel>();
    kit::SortAboveEnclosingPanel(*panel);
    // The grid starts at the top left corner of its list. Five columns of 122 make 610, so x is
    // -305, half of that. Two rows of 175 make 350, centred by starting at 175 and fitting the
    // view's height of 360; a ten pick thus shows whole.
    GameObject* gridObject = kit::Object("grid", listView, {-305.0f, 175.0f});
    auto* grid = gridObject->AddComponent<UICommonGrid2>();
    grid->panel = panel;
    grid->cellPrefab = engine::Templates::Get(kRewardCell);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = 122.0f;
    grid->cellHeight = 175.0f;
    grid->maxColumn = 5;
    grid->arrangement = eArrangement::Cell;
    comp->grid = grid;

    GameObject* mileage = kit::Object("objMiliege", total, {0.0f, -110.0f}, {600.0f, 100.0f});
    comp->objMiliege = mileage;
    comp->texMileage = kit::Texture("texMileage", mileage, {-230.0f, 0.0f}, {64.0f, 64.0f});
    comp->lbOwnMiliegeLabel = Ink("lbOwnMiliegeLabel", mileage, {-60.0f, 22.0f}, {220.0f, 28.0f}, 20);
    comp->lbOwnMiliege = Ink("lbOwnMiliege", mileage, {150.0f, 22.0f}, {120.0f, 28.0f}, 20);
    comp->lbGetMiliegeLabel = Ink("lbGetMiliegeLabel", mileage, {-60.0f, -20.0f}, {220.0f, 28.0f}, 20);
    comp->lbGetMiliege = Ink("lbGetMiliege", mileage, {150.0f, -20.0f}, {120.0f, 28.0f}, 20);

    CustomButton* done = kit::Button("btnDone", total, {-150.0f, -340.0f}, {240.0f, 80.0f}, "lbConfirmBtn");
    comp->lbConfirmBtn = kit::Caption(done, "lbConfirmBtn");
    // Done is bound to the popup, which owns the closing, while pick again below is bound to the
    // summary component, which holds the machine and the count needed to repeat the pick.
    kit::Bind(done, popup, &UIPopupVendingReward::OnClickDone);
    CustomButton* again = kit::Button("objPickAgain", total, {150.0f, -340.0f}, {240.0f, 80.0f});
    again->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    comp->objPickAgain = again->Owner();
    comp->lbPickAgainBtn = Ink("lbPickAgainBtn", again->Owner(), {0.0f, 16.0f}, {220.0f, 30.0f}, 22, kWhite);
    comp->texPickAgainCost = kit::Texture("texPickAgainCost", again->Owner(), {-50.0f, -18.0f}, {30.0f, 30.0f});
    comp->lbPickAgainCost = Ink("lbPickAgainCost", again->Owner(), {20.0f, -18.0f}, {120.0f, 28.0f}, 20, kWhite);
    kit::Bind(again, comp, &UIVendingTotalRewardComp::OnClickPickAgain);
    // The summary starts hidden, and its buttons with it. The popup has to activate this object
    // when the result may be shown; until then neither done nor pick again can be tapped.
    total->SetActive(false);
    return kit::Finish(root);
}

// ---- the currency select ----

GameObject* BuildCurrencySelect(GameObject* parent) {
    const Vec2 size{560.0f, 460.0f};
    GameObject* root = kit::BeginRoot("UIPopupVendingCurrencySelect", parent);
    auto* popup = root->AddComponent<UIPopupVendingCurrencySelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // Builds one payment choice and writes the parts into the fields passed by reference, so both
    // choices have the same layout. Currency, desc and price are of the same type: swapping them
    // in a call compiles and puts the texts in the wrong places. The lambda captures locals by
    // reference and must not outlive this function.
    const auto button = [&](const char* name, float x, engine::Ref<engine::GameObject>& object,
                            engine::Ref<engine::Label>& currency, engine::Ref<engine::Label>& desc,
                            engine::Ref<engine::Texture>& icon, engine::Ref<engine::Label>& price,
                            void (UIPopupVendingCurrencySelect::*click)()) {
        CustomButton* pay = kit::Button(name, window, {x, -20.0f}, {230.0f, 220.0f});
        object = pay->Owner();
        currency = Ink("lbCurrency", pay->Owner(), {0.0f, 80.0f}, {220.0f, 30.0f}, 20);
        icon = kit::Texture("texCurrency", pay->Owner(), {0.0f, 20.0f}, {64.0f, 64.0f});
        price = Ink("lbPrice", pay->Owner(), {0.0f, -40.0f}, {220.0f, 30.0f}, 26);
        desc = Ink("lbDesc", pay->Owner(), {0.0f, -80.0f}, {220.0f, 26.0f}, 16);
        kit::Bind(pay, popup, click);
    };
    // At x -130 and 130 with a width of 230, the two choices run from -245 to -15 and from 15 to
    // 245, which leaves 30 between them. Each call must pass the fields and the handler of the
    // same number, or a tap pays with the other currency.
    button("objBtn1", -130.0f, popup->objBtn1, popup->lbCurrency_1, popup->lbDesc_1,
           popup->texCurrency_1, popup->lbPrice_1, &UIPopupVendingCurrencySelect::OnClickBtn_1);
    button("objBtn2", 130.0f, popup->objBtn2, popup->lbCurrency_2, popup->lbDesc_2,
           popup->texCurrency_2, popup->lbPrice_2, &UIPopupVendingCurrencySelect::OnClickBtn_2);
    return kit::Finish(root);
}

// ---- the probability popup ----

UICommonGrid2* OwnSizeColumn(GameObject* parent, const std::string& name, Vec2 at) {
    // A vertical list whose rows may differ in height: isCommonSize is off, so the grid has no
    // fixed cell size and goes by the children. That is why the cells used in it carry a frame
    // widget with a size. Panel and cell template are left to the caller; the column inside a
    // probability row gets neither at this stage.
    GameObject* object = kit::Object(name, parent, at);
    auto* grid = object->AddComponent<UICommonGrid2>();
    grid->isCommonSize = false;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->arrangement = eArrangement::Vertical;
    return grid;
}

GameObject* BuildProbRow(GameObject* parent) {
    constexpr float kWidth = 600.0f;
    GameObject* root = kit::BeginRoot("UIProbNodeCell", parent);
    // The row's own widget only sizes it: its fold button takes the taps.
    auto* frame = root->AddComponent<engine::Widget>();
    frame->SetSize({kWidth, 34.0f});
    frame->SetHitMode(engine::HitMode::Invisible);
    auto* cell = root->AddComponent<UIProbNodeCell>();
    // The row's origin is its top left corner, so a group line of 34 is centred at -17 and an item
    // line of 30 at -15. The two overlap on purpose: a row is either a group heading or an item,
    // and one of the objects is to be hidden.
    GameObject* group = kit::Object("objGroup", root, {kWidth * 0.5f, -17.0f}, {kWidth, 34.0f});
    cell->objGroup = group;
    cell->lbGroup1 = Ink("lbGroup1", group, {-60.0f, 0.0f}, {460.0f, 34.0f}, 22);
    cell->lbGroup2 = Ink("lbGroup2", group, {-40.0f, 0.0f}, {420.0f, 34.0f}, 20, kRose);
    CustomButton* fold = kit::Button("btnFold", group, {-kWidth * 0.5f + 20.0f, 0.0f}, {34.0f, 30.0f});
    // The button's own picture is made transparent so that only the open or closed mark inside it
    // is seen. Its area of 34 by 30 stays larger than the marks, which makes it easier to hit.
    fold->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
    cell->objOpened = kit::Sprite("objOpened", fold->Owner(), {}, {16.0f, 10.0f}, kPlum)->Owner();
    cell->objClosed = kit::Sprite("objClosed", fold->Owner(), {}, {10.0f, 16.0f}, kPlum)->Owner();
    // These two are empty objects under the marks, so they follow the mark's visibility and need
    // no switching of their own.
    cell->objGroup2Icon_opened = kit::Object("objGroup2Icon_opened", cell->objOpened.Get());
    cell->objGroup2Icon_closed = kit::Object("objGroup2Icon_closed", cell->objClosed.Get());
    kit::Bind(fold, cell, &UIProbNodeCell::OnClickFoldBtn);
    GameObject* item = kit::Object("objItemProb", root, {kWidth * 0.5f, -15.0f}, {kWidth, 30.0f});
    cell->objItemProb = item;
    cell->lbItemProb_name = Ink("lbItemProb_name", item, {-40.0f, 0.0f}, {440.0f, 30.0f}, 18);
    // Unlike the item's name, the probability hangs on the root. It stays visible whichever of
    // objGroup and objItemProb is hidden, so a heading can show a figure in the same column as the
    // items.
    cell->lbItemProb_prob = Ink("lbItemProb_prob", root, {kWidth - 10.0f, -17.0f}, {140.0f, 30.0f}, 18);
    cell->grid = OwnSizeColumn(root, "grid", {});
    return kit::Finish(root);
}

GameObject* BuildProbability(GameObject* parent) {
    const Vec2 size{660.0f, 980.0f};
    GameObject* root = kit::BeginRoot("UIPopupProbability", parent);
    auto* popup = root->AddComponent<UIPopupProbability>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 390.0f}, {600.0f, 30.0f}, 18);
    popup->lbDesc2 = Ink("lbDesc2", window, {0.0f, -450.0f}, {600.0f, 30.0f}, 16);
    // Panel and scroll view sit on the same object: the panel cuts the list at 620 by 780 and the
    // scroll view moves it, vertically only. Title and descriptions are children of the window, so
    // they neither scroll nor get cut.
    GameObject* scroll = kit::Object("ScrollView", window, {0.0f, -20.0f}, {620.0f, 780.0f});
    auto* clip = scroll->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {620.0f, 780.0f});
    kit::SortAboveEnclosingPanel(*clip);
    auto* view = scroll->AddComponent<UICommonScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    popup->scrollView = view;
    // The first row starts at the view's top edge, 390 being half of 780. Rows are 600 wide, so
    // starting at -300 centres them and leaves 10 on either side of the 620 wide view. A new row
    // width needs a new x here.
    UICommonGrid2* grid = OwnSizeColumn(scroll, "grid", {-300.0f, 390.0f});
    grid->panel = clip;
    grid->cellPrefab = engine::Templates::Get(kProbRow);
    popup->grid = grid;
    return kit::Finish(root);
}

// ---- the limited rewards and the featured sets ----

GameObject* BuildInfoSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("VendingRewardInfoSlot", parent);
    auto* frame = root->AddComponent<engine::Widget>();
    frame->SetSize({160.0f, 202.0f});
    frame->SetHitMode(engine::HitMode::Invisible);
    auto* cell = root->AddComponent<VendingRewardInfoSlot>();
    // The button covers nearly the whole slot, and the drag view is put on that same object
    // because it is where a finger lands. The list can then be dragged from a slot as well as
    // tapped; on the frame, which is invisible to hits, it would get no touches.
    CustomButton* tap = kit::Button("btnSlot", root, {80.0f, -101.0f}, {150.0f, 192.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kWhite);
    cell->dragView = tap->Owner()->AddComponent<UICommonDragView>();
    kit::Bind(tap, cell, &VendingRewardInfoSlot::OnClickCell);
    cell->texIcon = kit::Texture("texIcon", root, {80.0f, -80.0f}, {110.0f, 110.0f});
    cell->texIcon->SetDepth(1);
    cell->lbName = Ink("lbName", root, {80.0f, -160.0f}, {150.0f, 26.0f}, 14);
    cell->lbName->SetDepth(1);
    GameObject* stars = kit::Object("objGradeList", root, {80.0f, -186.0f}, {150.0f, 14.0f});
    for (size_t i = 0; i < cell->objGradeList.size(); ++i) {
        cell->objGradeList[i] = kit::Icon("star" + std::to_string(i), stars,
                                          {-40.0f + 16.0f * static_cast<float>(i), 0.0f},
                                          {12.0f, 12.0f}, "popup_icon_grade_star_1")
                                    ->Owner();
    }
    cell->objWear = kit::Object("objWear", root, {80.0f, -101.0f});
    cell->objGradeDeco = kit::Sprite("objGradeDeco", root, {80.0f, -10.0f}, {140.0f, 8.0f}, kPlum)->Owner();
    cell->objStar5 = kit::Sprite("objStar5", root, {80.0f, -10.0f}, {140.0f, 8.0f}, kGold)->Owner();
    cell->objStar6 = kit::Sprite("objStar6", root, {80.0f, -10.0f}, {140.0f, 8.0f}, kRose)->Owner();
    cell->objStar7 = kit::Sprite("objStar7", root, {80.0f, -10.0f}, {140.0f, 8.0f}, kMint)->Owner();
    // The shade has the icon's place and size, so it covers the picture and not the name or stars.
    // It is not in the list below and stays active in the template, so the cell's update has to
    // switch it off for a reward the player owns.
    cell->objUnowned = kit::Sprite("objUnowned", root, {80.0f, -80.0f}, {110.0f, 110.0f},
                                   Color{0.2f, 0.1f, 0.2f, 0.45f})
                           ->Owner();
    for (GameObject* part : {cell->objGradeDeco.Get(), cell->objStar5.Get(), cell->objStar6.Get(),
                             cell->objStar7.Get()}) {
        part->SetActive(false);
    }
    return kit::Finish(root);
}

GameObject* BuildInfoGroup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("VendingRewardInfoGroup", parent);
    auto* frame = root->AddComponent<engine::Widget>();
    frame->SetSize({600.0f, 100.0f});
    frame->SetHitMode(engine::HitMode::Invisible);
    auto* cell = root->AddComponent<VendingRewardInfoGroup>();
    cell->lbGroupTitle = Ink("lbGroupTitle", root, {300.0f, -20.0f}, {580.0f, 36.0f}, 22);
    // Three columns of 160 make 480, and starting at 60 in a group 600 wide leaves 60 on both
    // sides. The title is centred at -20 and 36 high, so it ends at -38, and the slots begin 12
    // below it.
    GameObject* gridObject = kit::Object("grid", root, {60.0f, -50.0f});
    auto* grid = gridObject->AddComponent<UICommonGrid2>();
    // A group is a cell of the popup's list and a list itself, so its template refers to the
    // slot's. The grid gets no panel here, as the clipping panel belongs to the popup; the group's
    // record has fields for a panel and a scroll view.
    grid->cellPrefab = engine::Templates::Get(kInfoSlot);
    grid->isCommonSize = true;
    grid->fixedBase = eFixedSizeBase::Child;
    grid->cellWidth = 160.0f;
    grid->cellHeight = 202.0f;
    grid->maxColumn = 3;
    grid->arrangement = eArrangement::Cell;
    cell->grid = grid;
    return kit::Finish(root);
}

GameObject* BuildInfoList(GameObject* parent) {
    const Vec2 size{660.0f, 980.0f};
    GameObject* root = kit::BeginRoot("UIPopupVendingRewardInfoList", parent);
    auto* popup = root->AddComponent<UIPopupVendingRewardInfoList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    GameObject* scroll = kit::Object("ScrollView", window, {0.0f, -30.0f}, {620.0f, 840.0f});
    auto* clip = scroll->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {620.0f, 840.0f});
    kit::SortAboveEnclosingPanel(*clip);
    auto* view = scroll->AddComponent<UICommonScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    popup->scrollView = view;
    // Same arrangement as in the probability popup: the first group starts at the top edge, 420
    // being half of the 840 high view, and groups 600 wide are centred by starting at -300.
    UICommonGrid2* grid = OwnSizeColumn(scroll, "groupGrid", {-300.0f, 420.0f});
    grid->panel = clip;
    grid->cellPrefab = engine::Templates::Get(kInfoGroup);
    popup->groupGrid = grid;
    return kit::Finish(root);
}

GameObject* BuildSetDetail(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupVendingSetDetail", parent);
    auto* popup = root->AddComponent<UIPopupVendingSetDetail>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    GameObject* view = kit::Object("setView", window, {0.0f, 40.0f}, {600.0f, 800.0f});
    auto* clip = view->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {600.0f, 800.0f});
    kit::SortAboveEnclosingPanel(*clip);
    popup->objSlide = kit::Object("objSlide", view);
    // The characters are placed in the template itself, not made from a prefab later, because
    // their number is fixed by the size of objCharaArr. They stand 600 apart, the width of the
    // clipped view, so the first is at 0, the second at 600, and moving objSlide by -600 brings
    // the second into view.
    for (size_t i = 0; i < popup->objCharaArr.size(); ++i) {
        GameObject* character =
            engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", popup->objSlide.Get());
        // Instantiate can give null; the entry of the array then stays empty and its place on the
        // strip stays blank, so code that walks objCharaArr has to check each entry.
        if (character != nullptr) {
            character->GetTransform().localPosition = {600.0f * static_cast<float>(i), 0.0f};
            popup->objCharaArr[i] = character->GetComponent<UIMultiRoleCharacter>();
        }
    }
    popup->lbSetName = Ink("lbSetName", window, {0.0f, -420.0f}, {560.0f, 40.0f}, 26);
    CustomButton* left = kit::Button("objLeftArrow", window, {-290.0f, 40.0f}, {60.0f, 90.0f});
    kit::Sign(left, "icon_arrow_left");
    popup->objLeftArrow = left->Owner();
    kit::Bind(left, popup, &UIPopupVendingSetDetail::OnClickLeftArrow);
    CustomButton* right = kit::Button("objRightArrow", window, {290.0f, 40.0f}, {60.0f, 90.0f});
    kit::Sign(right, "icon_arrow_right");
    popup->objRightArrow = right->Owner();
    kit::Bind(right, popup, &UIPopupVendingSetDetail::OnClickRightArrow);
    return kit::Finish(root);
}

}  // namespace

// Components are listed by path, the page and popups by their enum value. A template that others
// fetch stands before them, as the info slot before the group and the group before the list; keep
// that when adding a row. A builder with no row here cannot be found under its path, and the grid
// that asks for it has no cell to make.
std::vector<UITemplateRow> Rows() {
    return {
        {kTab, BuildTab},
        {kSlide, BuildSlide},
        UITemplateRow::Page(eUIPage::UIVendingShop, BuildPage),
        {kRewardCell, BuildRewardCell},
        {kPityFx, BuildPityFx},
        {kPityCard, BuildPityCard},
        UITemplateRow::Popup(eUIPopup::UIPopupVendingReward, BuildRewardPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupVendingCurrencySelect, BuildCurrencySelect),
        {kProbRow, BuildProbRow},
        UITemplateRow::Popup(eUIPopup::UIPopupProbability, BuildProbability),
        {kInfoSlot, BuildInfoSlot},
        {kInfoGroup, BuildInfoGroup},
        UITemplateRow::Popup(eUIPopup::UIPopupVendingRewardInfoList, BuildInfoList),
        UITemplateRow::Popup(eUIPopup::UIPopupVendingSetDetail, BuildSetDetail),
    };
}

}  // namespace VendingTemplates
