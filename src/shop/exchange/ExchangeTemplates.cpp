/*
 * Builds the widget trees of the exchange page and its purchase popup in code, and hands every
 * widget the logic needs to the page or popup component as a reference. Each builder opens a root,
 * adds the component, creates children while filling the component's fields, and returns the
 * finished root. UIExchangeShop later moves, hides and fills these widgets, so parent links and
 * starting positions here are part of its behaviour and not only decoration.
 */
#include "shop/exchange/ExchangeTemplates.h"

#include <string>

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "shop/exchange/UIExchangeShop.h"
#include "shop/exchange/UIPopupExchangeShopPurchase.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"
#include "ui/MannequinBox.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace ExchangeTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kPlum{0.36f, 0.22f, 0.34f, 1.0f};
const Color kCard{1.0f, 1.0f, 1.0f, 0.92f};
const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kMint{0.72f, 0.9f, 0.84f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Creates a label through the kit and then tints it, plum unless the caller names another colour,
// so the text on the light cards shares one look.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font,
                   Color color = kPlum) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(color);
    return label;
}

// ---- the page ----

void Counters(GameObject* root, UIExchangeShop* page) {
    GameObject* strip = kit::Object("exchangeItemGroup", root, {40.0f, 560.0f}, {560.0f, 50.0f});
    auto* grid = strip->AddComponent<engine::Grid>();
    // Cells are 112 wide and the boxes 106, which leaves a gap of 6. Five cells fill the strip's
    // 560 exactly, and the page repositions the grid after hiding the boxes a mode does not use.
    grid->SetCellSize(112.0f, 50.0f);
    page->exchangeItemGorupGrid = grid;
    // Object names count from 1 while the array counts from 0, so itemCnt1 is itemCntArr[0]. The
    // theatre mode fills five entries, so kCounterCount must not drop below five.
    for (int i = 0; i < UIExchangeShop::kCounterCount; ++i) {
        GameObject* box = kit::Sprite("itemCnt" + std::to_string(i + 1), strip, {}, {106.0f, 44.0f},
                                      kCard)
                              ->Owner();
        auto* counter = box->AddComponent<ExchangeItemCnt>();
        counter->itemTexture = kit::Texture("itemTexture", box, {-34.0f, 0.0f}, {36.0f, 36.0f});
        counter->itemCntLabel = Ink("itemCntLabel", box, {16.0f, 0.0f}, {66.0f, 30.0f}, 18);
        page->itemCntArr[static_cast<size_t>(i)] = counter;
    }
}

GameObject* BuildExchangeShop(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIExchangeShop", parent);
    auto* page = root->AddComponent<UIExchangeShop>();
    page->bgTexture = kit::Texture("bgTexture", root, {}, {720.0f, 1280.0f});
    kit::Sprite("tint", root, {}, {720.0f, 1280.0f}, Color{0.97f, 0.92f, 0.95f, 0.55f});
    page->titleLabel = Ink("titleLabel", root, {0.0f, 500.0f}, {520.0f, 44.0f}, 32);
    page->clubTitleObj = kit::Sprite("clubTitleObj", root, {0.0f, 500.0f}, {560.0f, 8.0f}, kGold)->Owner();
    page->clubExchangeObj = kit::Sprite("clubExchangeObj", root, {0.0f, 460.0f}, {600.0f, 6.0f}, kMint)->Owner();
    Counters(root, page);
    // The time label has to stay a direct child of this box: SetModeLayout finds the box as the
    // label's parent and hides it in the club and theatre modes.
    GameObject* timer = kit::Sprite("timerBox", root, {0.0f, 450.0f}, {320.0f, 40.0f}, kCard)->Owner();
    page->remainTimeLabel = Ink("remainTimeLabel", timer, {}, {300.0f, 32.0f}, 20);

    // The character stands in a holder that slides; a clear button over it takes the tap.
    GameObject* holder = kit::Object("characterHolder", root, {0.0f, -40.0f}, {380.0f, 820.0f});
    GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", holder);
    // The figure comes from another template and may be null. The page then has no character,
    // which is why its methods test the reference before dressing it.
    if (figure != nullptr) {
        figure->GetTransform().localScale = {0.8f, 0.8f};
        page->character = figure->GetComponent<UIMultiRoleCharacter>();
    }
    // The button is a child of the holder, like the figure, so sliding the holder carries the tap
    // area along with the character.
    CustomButton* tap = kit::Button("btnCharacter", holder, {}, {360.0f, 800.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.01f});
    // The page switches this collider off while a slide runs, so it must be the one on the tap
    // button itself.
    page->characterCollider = tap->Owner()->GetComponent<Collider2D>();
    kit::Bind(tap, page, &UIExchangeShop::OnClickCharacter);
    page->setNameLabel = Ink("setNameLabel", root, {0.0f, -510.0f}, {300.0f, 34.0f}, 24);

    GameObject* arrows = kit::Object("arrowObj", root, {0.0f, 0.0f});
    // The page hides both arrows at once through this parent, and each one alone through arrowLeft
    // and arrowRight when an end of the range is reached.
    page->arrowObj = arrows;
    // Either side of the set's name, under the character and the list.
    CustomButton* left = kit::Button("arrowLeft", arrows, {-200.0f, -510.0f}, {70.0f, 90.0f}, "label");
    kit::Caption(left, "label")->SetText("<");
    CustomButton* right = kit::Button("arrowRight", arrows, {200.0f, -510.0f}, {70.0f, 90.0f}, "label");
    kit::Caption(right, "label")->SetText(">");
    page->arrowLeft = left->Owner();
    page->arrowRight = right->Owner();
    engine::Ref<UIExchangeShop> weak(page);
    // The handler takes a direction, so each arrow gets its own lambda: 0 steps back and 1 steps
    // forward. The reference is tested first because the button's event could otherwise call into
    // a destroyed page.
    left->AddEvent([weak](int) { if (weak) weak->OnClickArrow(0); }, left->GetButtonIdx());
    right->AddEvent([weak](int) { if (weak) weak->OnClickArrow(1); }, right->GetButtonIdx());

    // The list panel starts beside the character, slid closed.
    GameObject* panel =
        kit::Sprite("wearList", root, {180.0f, -40.0f}, {340.0f, 820.0f}, kCard)->Owner();
    // The panel's starting x of 180 and the holder's 0 match kListClosedX and kCharacterClosedX in
    // the page. Change them together, or the first slide starts from a place the closing slide
    // never returns to.
    page->wearList = panel;
    page->wearListSetNameLabel = Ink("wearListSetNameLabel", panel, {0.0f, 380.0f}, {320.0f, 34.0f}, 22);
    UIReuseGrid* grid = kit::ReuseGrid(panel, {0.0f, -20.0f}, {320.0f, 720.0f}, {310.0f, 150.0f},
                                       "UI/Components/CommonWearSlot", "reuseGrid");
    page->reuseGrid = grid;

    CustomButton* move = kit::Button("moveEventJourneyButton", root, {270.0f, -600.0f},
                                     {150.0f, 64.0f}, "label");
    kit::Caption(move, "label")->SetText(">>");
    kit::Bind(move, page, &UIExchangeShop::OnClickMoveEventJourney);
    page->moveEventJourneyButton = move->Owner();
    return kit::Finish(root);
}

// ---- the purchase popup ----

GameObject* BuildPurchase(GameObject* parent) {
    const Vec2 size{560.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupExchangeShopPurchase", parent);
    auto* popup = root->AddComponent<UIPopupExchangeShopPurchase>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);

    // The item view and the wear view take the same place and size in the window, so only one of
    // them should be active at a time. The wear view starts hidden.
    GameObject* item = kit::Object("itemInfo", window, {0.0f, 110.0f}, {500.0f, 300.0f});
    popup->itemInfo = item;
    popup->itemImage = kit::Texture("itemImage", item, {0.0f, 50.0f}, {150.0f, 150.0f});
    popup->itemCountLabel = Ink("itemCountLabel", item, {0.0f, -50.0f}, {300.0f, 34.0f}, 26);
    popup->itemNameLabel = Ink("itemNameLabel", item, {0.0f, -100.0f}, {460.0f, 34.0f}, 24);

    GameObject* wear = kit::Object("wearInfo", window, {0.0f, 110.0f}, {500.0f, 300.0f});
    popup->wearInfo = wear;
    GameObject* box = kit::Object("mannequin", wear, {0.0f, 40.0f}, {220.0f, 240.0f});
    popup->mannequin = box->AddComponent<MannequinBox>();
    popup->wearNameLabel = Ink("wearNameLabel", wear, {0.0f, -100.0f}, {460.0f, 34.0f}, 24);
    GameObject* stars = kit::Object("starGrid", wear, {0.0f, -135.0f}, {200.0f, 24.0f});
    auto* starGrid = stars->AddComponent<StarGridCtrl>();
    starGrid->grid = stars->AddComponent<engine::Grid>();
    starGrid->grid->SetCellSize(26.0f, 24.0f);
    // Seven stars at 26 per cell take 182 of the 200 available. Every star starts with the same
    // sprite, the default name followed by 1.
    for (int i = 0; i < 7; ++i) {
        starGrid->sprStar.emplace_back(
            kit::Icon("star" + std::to_string(i), stars, {}, {22.0f, 22.0f},
                      std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    popup->starGrid = starGrid;
    GameObject* have = kit::Object("haveObj", wear, {170.0f, 120.0f}, {160.0f, 30.0f});
    popup->haveObj = have;
    popup->haveCountLabel = Ink("haveCountLabel", have, {}, {160.0f, 28.0f}, 18);
    wear->SetActive(false);

    GameObject* costs = kit::Object("costGroup", window, {0.0f, -120.0f}, {400.0f, 50.0f});
    auto* grid = costs->AddComponent<engine::Grid>();
    grid->SetCellSize(180.0f, 50.0f);
    popup->costGroupGrid = grid;
    GameObject* first = kit::Object("cost1Obj", costs, {}, {170.0f, 46.0f});
    popup->cost1Icon = kit::Texture("cost1Icon", first, {-50.0f, 0.0f}, {40.0f, 40.0f});
    popup->cost1CountLabel = Ink("cost1CountLabel", first, {30.0f, 0.0f}, {110.0f, 32.0f}, 24);
    // The second cost has its object stored as well as its icon and label, so it can be switched
    // off alone for a trade with a single price. Two cells of 180 fit the group's 400.
    GameObject* second = kit::Object("cost2Obj", costs, {}, {170.0f, 46.0f});
    popup->cost2Obj = second;
    popup->cost2Icon = kit::Texture("cost2Icon", second, {-50.0f, 0.0f}, {40.0f, 40.0f});
    popup->cost2CountLabel = Ink("cost2CountLabel", second, {30.0f, 0.0f}, {110.0f, 32.0f}, 24);

    CustomButton* exchange = kit::Button("btnExchange", window, {0.0f, -250.0f}, {280.0f, 76.0f},
                                         "purchaseButtonLabel");
    exchange->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.95f, 0.55f, 0.62f, 1.0f});
    popup->purchaseButtonLabel = kit::Caption(exchange, "purchaseButtonLabel");
    popup->purchaseButtonLabel->SetColor(kWhite);
    kit::Bind(exchange, popup, &UIPopupExchangeShopPurchase::OnClickExchange);
    return kit::Finish(root);
}

}  // namespace

// Ties each enum value to its builder. The builders are passed as functions and not called here,
// so asking for the rows creates no widgets.
std::vector<UITemplateRow> Rows() {
    return {
        UITemplateRow::Page(eUIPage::UIExchangeShop, BuildExchangeShop),
        UITemplateRow::Popup(eUIPopup::UIPopupExchangeShopPurchase, BuildPurchase),
    };
}

}  // namespace ExchangeTemplates
