/*
 * Builds the widget trees of the currency shop page and its popups in code and lists the builders
 * in one table keyed by page or popup id. A builder opens a root, adds the controller component to
 * it, creates the widgets beneath and stores those the controller needs in its fields, then ends
 * with kit::Finish. Buttons are tied to controller methods here, while the texts, prices and
 * pictures are left for the controllers to fill. A widget that is created but not stored in a
 * field stays plain decoration. Positions are relative to the parent, so moving a holder moves its
 * contents.
 */
#include "shop/currency/CurrencyTemplates.h"

#include <string>

#include "engine/widgets/grid.h"
#include "shop/UIPopupShopPurchase.h"
#include "shop/UIShop.h"
#include "shop/currency/UIPopupCharge.h"
#include "tables/TableManager.h"
#include "ui/CategoryScrollView.h"
#include "ui/CustomButton.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UICountController.h"
#include "ui/UITemplateKit.h"

namespace CurrencyTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPaper{0.98f, 0.96f, 0.93f, 1.0f};
// The default ink of the labels made through Ink; labels on strongly coloured buttons pass kWhite
// instead.
const Color kPlum{0.36f, 0.22f, 0.34f, 1.0f};
const Color kMint{0.72f, 0.9f, 0.84f, 1.0f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Slightly see-through, so the tint of the shop's backdrop still shows in the cards laid over it.
const Color kCard{1.0f, 1.0f, 1.0f, 0.92f};

// The backdrop of each state but the mileage shop, which shares the normal shop's.
const Color kStateTints[5] = {
    {0.97f, 0.92f, 0.86f, 1.0f},  // normal and mileage
    {0.99f, 0.93f, 0.7f, 1.0f},   // potato chips
    {0.93f, 0.88f, 0.98f, 1.0f},  // fashion week
    {0.86f, 0.92f, 0.98f, 1.0f},  // fashion academy
    {0.9f, 0.96f, 0.9f, 1.0f},    // brand exhibition
};

// Makes a label and colours it in one call. The text is not set here, and the returned pointer is
// usually stored straight into a controller field.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// ---- the side panel ----

UIShopWearItemInfo* BuildItemInfo(GameObject* parent, UIShop* page) {
    // The panel has the size and height on the page of the showcase card built in BuildShop. Their
    // centres are 360 apart and both are 330 wide, which leaves a gap of 30 between them.
    GameObject* root = kit::Sprite("UIShopWearItemInfo", parent, {180.0f, 135.0f},
                                   {330.0f, 470.0f}, kCard)
                           ->Owner();
    auto* info = root->AddComponent<UIShopWearItemInfo>();
    info->lbName = Ink("lbName", root, {0.0f, 200.0f}, {310.0f, 36.0f}, 26);
    // Attributes, stars, set name and brand line hang under this one object, which goes into
    // wearInfoObjList so that they can be hidden together. The name, description, held count and
    // buy button are children of the root and stay when it is hidden, as an item that is not a
    // wear still needs them.
    GameObject* details = kit::Object("wearInfo", root, {0.0f, 60.0f}, {310.0f, 220.0f});
    info->wearInfoObjList.emplace_back(details);
    info->sprAttribute1 = kit::Sprite("sprAttribute1", details, {-80.0f, 100.0f}, {140.0f, 34.0f}, kMint);
    info->lbAttribute1 = Ink("lbAttribute1", info->sprAttribute1->Owner(), {}, {136.0f, 30.0f}, 18);
    info->sprAttribute2 = kit::Sprite("sprAttribute2", details, {80.0f, 100.0f}, {140.0f, 34.0f}, kMint);
    info->lbAttribute2 = Ink("lbAttribute2", info->sprAttribute2->Owner(), {}, {136.0f, 30.0f}, 18);
    GameObject* stars = kit::Object("starGrid", details, {0.0f, 60.0f}, {200.0f, 24.0f});
    auto* starGrid = stars->AddComponent<StarGridCtrl>();
    starGrid->grid = stars->AddComponent<engine::Grid>();
    starGrid->grid->SetCellSize(26.0f, 24.0f);
    // Seven stars in cells 26 wide take 182 of the holder's 200. The stars get no position of
    // their own, since the grid lays them out. A wider cell or an eighth star (208) would outgrow
    // the holder.
    for (int i = 0; i < 7; ++i) {
        starGrid->sprStar.emplace_back(
            kit::Icon("star" + std::to_string(i), stars, {}, {22.0f, 22.0f},
                      std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    info->starGrid = starGrid;
    info->lbSetName = Ink("lbSetName", details, {0.0f, 20.0f}, {300.0f, 28.0f}, 18);
    engine::Sprite* flag = kit::Sprite("sprFlag", details, {-130.0f, -20.0f}, {36.0f, 24.0f});
    // The flag component draws on the sprite named as its target, so the two are tied here. The
    // panel keeps the sprite and can reach the component through its owner.
    flag->Owner()->AddComponent<NationalFlagSprite>()->target = flag;
    info->lbBrandName = Ink("lbBrandName", details, {20.0f, -20.0f}, {250.0f, 28.0f}, 18);
    info->sprBrandFlag = flag;
    info->lbDesc = Ink("lbDesc", root, {0.0f, -90.0f}, {300.0f, 80.0f}, 16);
    // A long description shrinks to fit its box. The box ends at y -130 and the held count begins
    // at -135, so text that overflowed would run into it.
    info->lbDesc->SetOverflow(engine::Label::Overflow::Shrink);

    GameObject* hold = kit::Object("objHold", root, {0.0f, -150.0f}, {300.0f, 30.0f});
    info->objHold = hold;
    info->lbHoldCaption = Ink("lbHoldCaption", hold, {-60.0f, 0.0f}, {140.0f, 28.0f}, 18);
    info->lbHoldValue = Ink("lbHoldValue", hold, {70.0f, 0.0f}, {120.0f, 28.0f}, 18);

    CustomButton* buy = kit::Button("btnBuy", root, {0.0f, -190.0f}, {280.0f, 64.0f});
    // The tint goes on the sprite that sits on the button's own object. The result of GetComponent
    // is used directly, so this relies on kit::Button placing a sprite there.
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.95f, 0.55f, 0.62f, 1.0f});
    info->btnBuy = buy;
    info->lbBuy = Ink("lbBuy", buy->Owner(), {-70.0f, 0.0f}, {120.0f, 30.0f}, 22, kWhite);
    // This group and objRealPrice below fill the same spot on the button: one shows an icon with
    // an amount, the other a single real-world price. They are separate objects so that one can be
    // shown while the other is hidden; with both shown, the texts would overlap.
    GameObject* price = kit::Object("objPrice", buy->Owner(), {60.0f, 0.0f}, {150.0f, 40.0f});
    info->objPrice = price;
    info->texPriceIcon = kit::Texture("texPriceIcon", price, {-50.0f, 0.0f}, {30.0f, 30.0f});
    info->lbPrice = Ink("lbPrice", price, {20.0f, 0.0f}, {100.0f, 30.0f}, 22, kWhite);
    GameObject* real = kit::Object("objRealPrice", buy->Owner(), {60.0f, 0.0f}, {150.0f, 40.0f});
    info->objRealPrice = real;
    info->lbDollar = Ink("lbDollar", real, {}, {140.0f, 30.0f}, 22, kWhite);
    kit::Bind(buy, info, &UIShopWearItemInfo::OnBuyShopItem);
    // The page holds the same label in its own list, so a text set through either place appears on
    // this one button.
    page->uiPurchaseLabels.emplace_back(info->lbBuy.Get());
    return info;
}

// ---- the page ----

GameObject* BuildShop(GameObject* parent) {
    // Everything sits below the top bar, which stays over the page with the player's goods.
    GameObject* root = kit::BeginRoot("UIShop", parent);
    // The controller is added before the widgets because the code below, BuildItemInfo included,
    // writes straight into its fields.
    auto* page = root->AddComponent<UIShop>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, kPaper);
    // The five backdrops lie on top of one another at full page size, and all are left active
    // here, so the page has to pick the one to show. An index must mean the same shop here as in
    // kMannequins and kPictures below. Object names count from 1, so "background1" is
    // backgrounds[0].
    for (size_t i = 0; i < 5; ++i) {
        page->backgrounds[i] = kit::Sprite("background" + std::to_string(i + 1), root, {},
                                           {720.0f, 1280.0f}, kStateTints[i])
                                   ->Owner();
    }
    page->lbTitle = Ink("lbTitle", root, {-120.0f, 495.0f}, {420.0f, 44.0f}, 32);
    page->texHasPay = kit::Texture("texHasPay", root, {190.0f, 495.0f}, {36.0f, 36.0f});
    page->lbHasPay = Ink("lbHasPay", root, {280.0f, 495.0f}, {140.0f, 36.0f}, 24);
    page->uiFriendBonus = Ink("uiFriendBonus", root, {280.0f, 460.0f}, {140.0f, 28.0f}, 18);
    page->lbBrandShopDesc = Ink("lbBrandShopDesc", root, {0.0f, 455.0f}, {640.0f, 28.0f}, 16);

    // The strip has no size of its own: it is the origin from which the grid lays out the tabs,
    // starting near the left edge. The grid, the category view and the plate all sit on this one
    // object.
    GameObject* strip = kit::Object("categoryScroll", root, {-320.0f, 415.0f});
    auto* categories = strip->AddComponent<CategoryScrollView>();
    categories->categoryGrid = strip->AddComponent<engine::Grid>();
    categories->categoryGrid->SetCellSize(58.0f, 52.0f);
    // The plate behind the pressed tab, which dims the others.
    auto* plate = strip->AddComponent<CategoryButtonBackImg>();
    // The loop index is the category number itself: it names the tab, picks its icon and is the
    // value sent on a click. Reordering the tabs would therefore change which category they open.
    for (int i = 0; i < UIShop::kCategoryCount; ++i) {
        CustomButton* tab = kit::Button("category" + std::to_string(i), strip, {}, {54.0f, 48.0f}, "label");
        kit::TypeIcon(tab, i);
        // The click handler stays with the button after this function has returned, so it captures
        // references by value and tests both at the time of the click. If one target is gone, its
        // half of the work is skipped.
        engine::Ref<CategoryScrollView> weak(categories);
        engine::Ref<CategoryButtonBackImg> plateRef(plate);
        tab->AddEvent(
            [weak, plateRef, i](int) {
                // The category view is told first, then the plate updates the look of the tabs;
                // both get the same index.
                if (CategoryScrollView* live = weak.Get()) {
                    live->OnClickCategory(i);
                }
                if (CategoryButtonBackImg* live = plateRef.Get()) {
                    live->OnClickCategoryBtn(i);
                }
            },
            tab->GetButtonIdx());
        // Both lists are filled in the same order, so index i is the same tab in each. A tab added
        // to one must be added to the other at the same place.
        categories->categoryObjArr.emplace_back(tab->Owner());
        plate->CategoryBtns.emplace_back(tab->Owner());
    }
    page->categoryView = categories;

    // The selected row: a mannequin per state (1 and 2 share one) or the item's picture.
    GameObject* stage = kit::Sprite("showcase", root, {-180.0f, 135.0f}, {330.0f, 470.0f}, kCard)->Owner();
    // The name tables run in the order of kStateTints: the normal shop first, shared with mileage,
    // then potato chips, fashion week, fashion academy and the exhibition.
    static constexpr const char* kMannequins[5] = {"MannequinShop", "MannequinPotato",
                                                   "MannequinFashionWeek",
                                                   "MannequinFashionAcademy", "MannequinExhibition"};
    static constexpr const char* kPictures[5] = {"texShopItem", "texPotatoItem", "texFashionWeekItem",
                                                 "texFashionAcademyItem", "texExhibitionItem"};
    // All mannequins and pictures are stacked on the one stage, and the page points
    // targetMannequin and targetItemImage at the pair in use. A mannequin is 420 high and lowered
    // by 20, so it spans -230 to 190 and stays inside the card's -235 to 235.
    for (size_t i = 0; i < 5; ++i) {
        GameObject* box = kit::Object(kMannequins[i], stage, {0.0f, -20.0f}, {300.0f, 420.0f});
        page->mannequins[i] = box->AddComponent<MannequinBox>();
        page->itemImages[i] = kit::Texture(kPictures[i], stage, {0.0f, 0.0f}, {200.0f, 200.0f});
        // Pictures start hidden, as they would otherwise cover the mannequin; a picture is needed
        // when the chosen row is an item without a wear to put on.
        page->itemImages[i]->Owner()->SetActive(false);
    }
    // The panel's builder takes the page as well as the parent because it adds its buy label to
    // the page's list.
    page->uiClickWearInfo = BuildItemInfo(root, page);

    GameObject* list = kit::Object("list", root, {0.0f, -385.0f});
    // The grid fills itself with slots made from the named template. At 310 by 150 a slot fits the
    // 640 by 500 view twice across, and three full rows show with part of a fourth.
    UIReuseGrid* grid = kit::ReuseGrid(list, {}, {640.0f, 500.0f}, {310.0f, 150.0f},
                                       "UI/Components/CommonWearSlot", "reuseGrid");
    // Two columns of 310 take 620 of the 640 width; a third would not fit. The column count is not
    // derived from the sizes, so change them together.
    grid->m_Column = 2;
    page->reuseGrid = grid;
    // The list reaches x 320 and the bar begins at 326, so it stands just outside the slots.
    page->scrollBar = kit::Sprite("scrollBar", list, {330.0f, 0.0f}, {8.0f, 480.0f}, kPlum)->Owner();
    // Placed over the buy button of the side panel. The panel is at (180, 135) and its button at
    // (0, -190) inside it, which gives (180, -55) on the page, 10 above this holder. If the panel
    // moves, this has to move with it, because it is a child of the page.
    page->purchaseFxHolder = kit::Object("purchaseFx", root, {180.0f, -65.0f});

    CustomButton* search = kit::Button("btnSearch", root, {300.0f, 415.0f}, {70.0f, 52.0f}, "label");
    kit::Sign(search, "icon_search");
    kit::Bind(search, page, &UIShop::OnClickSearch);
    page->btnSearch = search->Owner();
    // Undo lies exactly on the search button, so the two act as one button with two faces: the
    // page shows search normally and undo while a search is applied.
    CustomButton* undo = kit::Button("btnUndoSearch", root, {300.0f, 415.0f}, {70.0f, 52.0f}, "label");
    kit::Sign(undo, "icon_cancel");
    kit::Bind(undo, page, &UIShop::OnClickSearchCancel);
    page->btnUndoSearch = undo->Owner();
    page->btnHelp = kit::Button("btnHelp", root, {-320.0f, 495.0f}, {50.0f, 50.0f})->Owner();
    kit::Sign(page->btnHelp->GetComponent<CustomButton>(), "icon_help");
    return kit::Finish(root);
}

// Builds both modes of the hub in one window. The two groups share the same centre, and the popup
// shows the one asked for in its parameter.
GameObject* BuildShopHub(GameObject* parent) {
    const Vec2 size{560.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupShop", parent);
    auto* popup = root->AddComponent<UIPopupShop>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // Builds one group of two buttons side by side. The labels come in by reference so the popup's
    // own fields are filled, and the method pointers say what the clicks call.
    auto pair = [&](const char* group, const char* left, const char* right,
                    engine::Ref<engine::Label>& leftLabel, engine::Ref<engine::Label>& rightLabel,
                    void (UIPopupShop::*onLeft)(), void (UIPopupShop::*onRight)()) {
        // No position is given, so both groups land on the same spot of the window and must not be
        // shown together.
        GameObject* holder = kit::Object(group, window);
        CustomButton* a = kit::Button(left, holder, {-130.0f, 0.0f}, {230.0f, 160.0f}, "label");
        CustomButton* b = kit::Button(right, holder, {130.0f, 0.0f}, {230.0f, 160.0f}, "label");
        leftLabel = kit::Caption(a, "label");
        rightLabel = kit::Caption(b, "label");
        kit::Bind(a, popup, onLeft);
        kit::Bind(b, popup, onRight);
        // Hands back the holder, used to switch the whole group, and the right button's object,
        // used to pin a mark on it. The left button is not returned.
        return std::pair{holder, b->Owner()};
    };
    auto [shops, exhibition] = pair("shopGroup", "btnNormalShop", "btnExhibitionShop",
                                    popup->lbNormalShop, popup->lbExhibitionShop,
                                    &UIPopupShop::OnClickedNormalShop,
                                    &UIPopupShop::OnClickedExhibitionShop);
    popup->objShopGroup = shops;
    // The mark sits in the button's upper right corner: the button reaches 115 by 80 from its
    // centre, and the mark reaches 110 by 80. As a child of the button it disappears with the
    // group.
    popup->newExhibition = kit::Sprite("newMark", exhibition, {100.0f, 70.0f}, {20.0f, 20.0f},
                                       Color{0.95f, 0.25f, 0.3f, 1.0f})
                               ->Owner();
    // The first name is the holder of the whole group, not the diary button; the second is the
    // magazine button.
    auto [diary, magazine] = pair("diaryGroup", "btnDiary", "btnMagazine", popup->lbDiary,
                                  popup->lbMagazine, &UIPopupShop::OnClickDiary,
                                  &UIPopupShop::OnClickMagazine);
    popup->objDiaryGroup = diary;
    popup->newMagazine = kit::Sprite("newMark", magazine, {100.0f, 70.0f}, {20.0f, 20.0f},
                                     Color{0.95f, 0.25f, 0.3f, 1.0f})
                             ->Owner();
    // The diary button is the left one, so its mark hangs on the group's holder and its place is
    // worked out from there: the button's centre at -130 plus the usual 100 gives -30. Moving the
    // left button in the helper means changing this number too.
    popup->newDiary = kit::Sprite("newMarkDiary", diary, {-30.0f, 70.0f}, {20.0f, 20.0f},
                                  Color{0.95f, 0.25f, 0.3f, 1.0f})
                          ->Owner();
    return kit::Finish(root);
}

// ---- the purchase popup ----

GameObject* BuildShopPurchase(GameObject* parent) {
    const Vec2 size{580.0f, 640.0f};
    GameObject* root = kit::BeginRoot("UIPopupShopPurchase", parent);
    auto* popup = root->AddComponent<UIPopupShopPurchase>();
    GameObject* window = kit::PopupWindow(root, size);
    // Half the window less 40 puts the cross at (250, 280), near the upper right corner for any
    // window size. It is built by hand so that closing goes through the popup's own OnClickClose.
    CustomButton* close = kit::Button("btnClose", window, {size.x * 0.5f - 40.0f, size.y * 0.5f - 40.0f},
                                      {56.0f, 56.0f}, "label");
    kit::Sign(close, "icon_cancel");
    kit::Bind(close, popup, &UIPopupShopPurchase::OnClickClose);
    popup->Title = kit::PopupTitle(window, size);
    popup->ItemImg = kit::Texture("ItemImg", window, {0.0f, 150.0f}, {150.0f, 150.0f});
    // A badge over the picture's upper right corner. The picture ends at (75, 225), and the badge
    // covers 40 to 80 across and 180 to 220 up. It is made after the picture and kept as an
    // object, so it can be switched on its own.
    popup->designPaperObj = kit::Sprite("designPaperObj", window, {60.0f, 200.0f}, {40.0f, 40.0f}, kGold)->Owner();
    popup->ItemName = Ink("ItemName", window, {0.0f, 45.0f}, {520.0f, 34.0f}, 24);
    popup->itemSelectDescLabel = Ink("itemSelectDescLabel", window, {0.0f, 5.0f}, {520.0f, 28.0f}, 18);
    // The stepper comes with its own controller, which the popup keeps in order to work with the
    // chosen count.
    popup->uiCount = kit::CountStepper(window, -50.0f);
    // Count, currency icon and price share one holder, so the total line moves as a unit.
    GameObject* total = kit::Object("total", window, {0.0f, -130.0f}, {400.0f, 44.0f});
    popup->BuyCount = Ink("BuyCount", total, {-120.0f, 0.0f}, {100.0f, 36.0f}, 22);
    popup->wealthIcon = kit::Texture("wealthIcon", total, {20.0f, 0.0f}, {64.0f, 64.0f});
    popup->Price = Ink("Price", total, {130.0f, 0.0f}, {150.0f, 36.0f}, 26);
    // The caption's name is given when the button is made and used again below to find the label,
    // so both strings must stay the same.
    CustomButton* buy = kit::Button("btnBuy", window, {0.0f, -240.0f}, {280.0f, 76.0f}, "BuyButtonTag");
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.95f, 0.55f, 0.62f, 1.0f});
    popup->BuyButtonTag = kit::Caption(buy, "BuyButtonTag");
    kit::Bind(buy, popup, &UIPopupShopPurchase::ShopBuyItem);
    return kit::Finish(root);
}

// ---- the top-ups ----

GameObject* BuildCharge(GameObject* parent) {
    const Vec2 size{540.0f, 560.0f};
    GameObject* root = kit::BeginRoot("UIPopupCharge", parent);
    auto* popup = root->AddComponent<UIPopupCharge>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The heart and coin packs take the same place. UIPopupCharge::SetData hides both and then
    // shows the one that fits the type, so neither needs hiding here.
    popup->objHeartPack = kit::Sprite("objHeartPack", window, {0.0f, 120.0f}, {140.0f, 120.0f},
                                      Color{0.96f, 0.45f, 0.55f, 1.0f})
                              ->Owner();
    popup->objCoinPack = kit::Sprite("objCoinPack", window, {0.0f, 120.0f}, {140.0f, 120.0f}, kGold)->Owner();
    popup->Lbl_ChargeCount = Ink("Lbl_ChargeCount", window, {0.0f, 30.0f}, {300.0f, 40.0f}, 30);
    popup->lbRemainCaption = Ink("lbRemainCaption", window, {-80.0f, -30.0f}, {240.0f, 28.0f}, 18);
    popup->lbRemainValue = Ink("lbRemainValue", window, {120.0f, -30.0f}, {160.0f, 28.0f}, 18);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, -80.0f}, {480.0f, 50.0f}, 16);
    CustomButton* buy = kit::Button("btnAddWealth", window, {0.0f, -190.0f}, {260.0f, 80.0f});
    buy->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    // Icon and amount are children of the button, so they move with it, and the popup can switch
    // them as one object.
    GameObject* pay = kit::Object("objChargePay", buy->Owner());
    popup->objChargePay = pay;
    // Not stored in the popup: coins and hearts are both paid in sapphires, so this icon never
    // changes.
    kit::Sprite("sapphire", pay, {-50.0f, 0.0f}, {30.0f, 30.0f}, Color{0.4f, 0.55f, 0.95f, 1.0f});
    popup->Lbl_ChargePayCount = Ink("Lbl_ChargePayCount", pay, {20.0f, 0.0f}, {120.0f, 34.0f}, 26);
    kit::Bind(buy, popup, &UIPopupCharge::OnClickAddWealth);
    return kit::Finish(root);
}

GameObject* BuildBuyWealthAd(GameObject* parent) {
    const Vec2 size{600.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonBuyWealthAd", parent);
    auto* popup = root->AddComponent<UIPopupCommonBuyWealthAd>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbMessage = Ink("lbMessage", window, {0.0f, 260.0f}, {540.0f, 50.0f}, 20);
    // Shared by the click handlers below, which outlive this function and must not hold the raw
    // pointer.
    engine::Ref<UIPopupCommonBuyWealthAd> weak(popup);
    // Builds one row of the offer: picture, name and two prices, one for free and one for in-app
    // sapphires. The popup's fields are passed in by reference because the two rows fill different
    // ones. Capturing by reference is fine for this helper, which runs only inside the builder;
    // the handlers within it capture by value.
    auto pack = [&](int count, float y, engine::Ref<engine::Texture>& icon,
                    engine::Ref<engine::Label>& name, engine::Ref<engine::Label>& free,
                    engine::Ref<engine::Label>& inapp) {
        const std::string tag = std::to_string(count);
        GameObject* row = kit::Sprite("pack" + tag, window, {0.0f, y}, {540.0f, 140.0f}, kCard)->Owner();
        icon = kit::Texture("texPack", row, {-210.0f, 0.0f}, {90.0f, 90.0f});
        name = Ink("lbName", row, {-90.0f, 0.0f}, {150.0f, 30.0f}, 20);
        CustomButton* freeButton = kit::Button("btnFree" + tag, row, {60.0f, 0.0f}, {130.0f, 80.0f});
        // Both price labels are named lbPrice. They are told apart by the button they sit under
        // and by the field they are stored in, so a search by name from the row would be
        // ambiguous.
        free = Ink("lbPrice", freeButton->Owner(), {}, {120.0f, 30.0f}, 20);
        // A handler written out by hand, since the method needs the pack's count, while the
        // methods passed to kit::Bind take no arguments.
        freeButton->AddEvent([weak, count](int) { if (weak) weak->OnClickedBuy(count); }, 0);
        CustomButton* inappButton = kit::Button("btnInapp" + tag, row, {200.0f, 0.0f}, {130.0f, 80.0f});
        inapp = Ink("lbPrice", inappButton->Owner(), {}, {120.0f, 30.0f}, 20);
        inappButton->AddEvent([weak, count](int) { if (weak) weak->OnClickedBuyInapp(count); }, 0);
    };
    // The count is both the tag in the object names and the amount bought, so this makes pack1 and
    // btnFree1, whose click calls OnClickedBuy(1). Rows are 140 high and 160 apart, which leaves
    // gaps of 20.
    pack(1, 140.0f, popup->texPack1, popup->lbPack1Name, popup->lbPack1Free, popup->lbPack1Inapp);
    pack(10, -20.0f, popup->texPack10, popup->lbPack10Name, popup->lbPack10Free, popup->lbPack10Inapp);
    // Everything about paying with an owned item is under this object, as SetData hides it whole
    // when the offer names no item.
    GameObject* item = kit::Sprite("objItem", window, {0.0f, -170.0f}, {540.0f, 120.0f}, kCard)->Owner();
    popup->objItem = item;
    popup->texItem = kit::Texture("texItem", item, {-210.0f, 0.0f}, {70.0f, 70.0f});
    popup->lbItemCaption = Ink("lbItemCaption", item, {-60.0f, 20.0f}, {200.0f, 28.0f}, 18);
    popup->lbItemKeep = Ink("lbItemKeep", item, {-60.0f, -20.0f}, {200.0f, 28.0f}, 16);
    CustomButton* use = kit::Button("btnUseItem", item, {180.0f, 0.0f}, {140.0f, 70.0f});
    popup->lbItemCount = Ink("lbItemCount", use->Owner(), {}, {120.0f, 30.0f}, 20);
    kit::Bind(use, popup, &UIPopupCommonBuyWealthAd::OnClickedUsingItem);
    CustomButton* ad = kit::Button("btnAd", window, {-140.0f, -300.0f}, {200.0f, 60.0f});
    kit::Bind(ad, popup, &UIPopupCommonBuyWealthAd::OnClickedAd);
    CustomButton* cancel = kit::Button("btnCancel", window, {140.0f, -300.0f}, {200.0f, 60.0f}, "lbCancel");
    popup->lbCancel = kit::Caption(cancel, "lbCancel");
    // Goes to the popup's own OnClose, which closes and then runs the caller's cancel action.
    kit::Bind(cancel, popup, &UIPopupCommonBuyWealthAd::OnClose);
    return kit::Finish(root);
}

GameObject* BuildPlayAd(GameObject* parent) {
    const Vec2 size{520.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonPlayAd", parent);
    auto* popup = root->AddComponent<UIPopupCommonPlayAd>();
    // The window gets no cross; the two buttons at the bottom are the ways out built here.
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbMessage = Ink("lbMessage", window, {0.0f, 60.0f}, {460.0f, 80.0f}, 20);
    // The watch count has its own holder because SetData hides it for the workshop and dispatch
    // rewards.
    GameObject* remain = kit::Object("objRemain", window, {0.0f, -20.0f});
    popup->objRemain = remain;
    popup->lbRemain = Ink("lbRemain", remain, {}, {400.0f, 28.0f}, 18);
    kit::ButtonRow row = kit::TwoButtonRow(window, {"btnConfirm", "lbConfirm"},
                                           {"btnCancel", "lbCancel"}, {-130.0f});
    popup->lbConfirm = row.leftCaption;
    popup->lbCancel = row.rightCaption;
    // The cast makes the object pointer name the same class as the method pointers, which are
    // taken from the base class UIPopup.
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    return kit::Finish(root);
}

GameObject* BuildBoxOpen(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupBoxOpen", parent);
    // The component is not kept in a variable, since it has no widgets to be given. There are no
    // buttons either: the popup closes itself after its delay.
    root->AddComponent<UIPopupBoxOpen>();
    // Made before the box so that it lies behind it.
    kit::Backdrop(root);
    GameObject* box = kit::Sprite("box", root, {}, {220.0f, 180.0f}, kGold)->Owner();
    // The lid is a child of the box and moves with it. The box ends 90 above its centre and the
    // lid covers 80 to 120, so they overlap by 10 and no gap shows.
    kit::Sprite("lid", box, {0.0f, 100.0f}, {240.0f, 40.0f}, Color{0.9f, 0.6f, 0.25f, 1.0f});
    return kit::Finish(root);
}

}  // namespace

// The rows hold the builder functions and call none of them, so making the table creates no
// widgets. A new template needs its builder above and a row here under the id it is opened by.
std::vector<UITemplateRow> Rows() {
    return {
        UITemplateRow::Page(eUIPage::UIShop, BuildShop),
        UITemplateRow::Popup(eUIPopup::UIPopupShop, BuildShopHub),
        UITemplateRow::Popup(eUIPopup::UIPopupShopPurchase, BuildShopPurchase),
        UITemplateRow::Popup(eUIPopup::UIPopupCharge, BuildCharge),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonBuyWealthAd, BuildBuyWealthAd),
        UITemplateRow::Popup(eUIPopup::UIPopupCommonPlayAd, BuildPlayAd),
        UITemplateRow::Popup(eUIPopup::UIPopupBoxOpen, BuildBoxOpen),
    };
}

}  // namespace CurrencyTemplates
