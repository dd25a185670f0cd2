/*
 * Builds the shop's two small popups and the cells made for them. The advertisement popup gets a
 * fixed set of slot copies at build time, which its component later fills or hides; the wear
 * search gets three panes in one place, a tab for each, and a confirm button. Builders store the
 * parts in the component's fields and connect the buttons either with kit::Bind or, where a tap
 * must carry a number, with a handler that captures it.
 */
#include "shop/inapp/InappPopupTemplates.h"

#include <string>

#include "engine/templates.h"
#include "shop/inapp/UICountrySearchSlot.h"
#include "shop/inapp/UIPopupInappPlayAd.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "ui/ClosetTemplateParts.h"
#include "ui/CustomButton.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UITemplateKit.h"

namespace InappPopupTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ClosetTemplateParts::CellRoot;
using ClosetTemplateParts::Mark;
using ClosetTemplateParts::Middle;

const Color kPlum{0.36f, 0.22f, 0.34f, 1.0f};
const Color kCard{1.0f, 1.0f, 1.0f, 0.92f};
const Color kGrey{0.72f, 0.7f, 0.74f, 1.0f};
const Color kRose{0.95f, 0.55f, 0.62f, 1.0f};
const Color kTabOff{0.88f, 0.85f, 0.88f, 1.0f};

// The popup cannot show more advertisements than this. UIPopupInappPlayAd::SetData stops with a
// warning when the table has more rows for the shop, and hides the slots left over.
constexpr int kAdSlots = 4;

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kPlum);
    return label;
}

// ---- the advertisement rewards ----

GameObject* BuildAdSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("InAppAdSlot", parent);
    kit::Sprite("bg", root, {}, {520.0f, 120.0f}, kCard);
    auto* slot = root->AddComponent<InAppAdSlot>();
    slot->texIcon = kit::Texture("texIcon", root, {-200.0f, 0.0f}, {90.0f, 90.0f});
    slot->lbName = Ink("lbName", root, {-40.0f, 18.0f}, {220.0f, 30.0f}, 20);
    slot->lbRemainCount = Ink("lbRemainCount", root, {-40.0f, -22.0f}, {220.0f, 26.0f}, 16);
    CustomButton* button = kit::Button("btnAd", root, {170.0f, 0.0f}, {160.0f, 70.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The two looks share the button's place and size; InAppAdSlot::Refresh shows exactly one of
    // them, depending on whether watches remain.
    slot->objBtnActive = kit::Sprite("objBtnActive", button->Owner(), {}, {160.0f, 70.0f}, kRose)->Owner();
    slot->objBtnInactive = kit::Sprite("objBtnInactive", button->Owner(), {}, {160.0f, 70.0f}, kGrey)->Owner();
    slot->lbButton = Ink("lbButton", button->Owner(), {}, {150.0f, 30.0f}, 18);
    // Lifts the caption above both looks, as it is shared by them.
    slot->lbButton->SetDepth(3);
    kit::Bind(button, slot, &InAppAdSlot::OnClickedSlot);
    return kit::Finish(root);
}

GameObject* BuildPlayAd(GameObject* parent) {
    const Vec2 size{580.0f, 720.0f};
    GameObject* root = kit::BeginRoot("UIPopupInappPlayAd", parent);
    auto* popup = root->AddComponent<UIPopupInappPlayAd>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    kit::PopupTitle(window, size)->SetText("");
    for (int i = 0; i < kAdSlots; ++i) {
        // Copies the slot template, so that template must be obtainable when this popup is built.
        // If it isn't, the loop goes on and popup->slots simply ends up shorter, which SetData
        // copes with because it goes by the vector's size.
        GameObject* slot = engine::Templates::Instantiate("UI/Components/InAppAdSlot", window);
        if (slot == nullptr) {
            continue;
        }
        slot->SetName("slot" + std::to_string(i + 1));
        // Slots 120 high stand 135 apart, at 200, 65, -70 and -205, leaving gaps of 15.
        slot->GetTransform().localPosition = {0.0f, 200.0f - 135.0f * static_cast<float>(i)};
        popup->slots.emplace_back(slot->GetComponent<InAppAdSlot>());
    }
    return kit::Finish(root);
}

// ---- the wear search ----

GameObject* BuildCountrySlot(GameObject* parent) {
    // BuildWearSearch writes the same 300 by 92 into its country grid, so a change here has to be
    // made there too.
    const Vec2 size{300.0f, 92.0f};
    GameObject* root = CellRoot("UICountrySearchSlot", parent, size);
    auto* slot = root->AddComponent<UICountrySearchSlot>();
    CustomButton* touch = kit::Button("btnSlot", root, Middle(size), {size.x - 10.0f, size.y - 10.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(ClosetTemplateParts::kCell);
    kit::Bind(touch, slot, &UICountrySearchSlot::OnClicked);
    // The root is measured from its top left corner, so -46 is half of the height of 92. The flag
    // covers x 19 to 91 and the name 100 to 290.
    engine::Texture* flag = kit::Texture("nationalFlag", root, {55.0f, -46.0f}, {72.0f, 48.0f});
    flag->SetDepth(2);
    // The component lives on the texture's own object and draws into the target given here. The
    // slot keeps the component and not the texture, since UpdateData hands it a country code.
    auto* flagCmp = flag->Owner()->AddComponent<NationalFlagTexture>();
    flagCmp->target = flag;
    slot->nationalFlag = flagCmp;
    slot->lbName = kit::Label("lbName", root, {195.0f, -46.0f}, {190.0f, 34.0f}, 20);
    slot->lbName->SetDepth(2);
    // A bar along the bottom edge, at y -84 and 276 wide for this size. UpdateData switches it
    // with the cell's isSelected.
    slot->objActive = Mark("objActive", root, {size.x * 0.5f, -size.y + 8.0f}, {size.x - 24.0f, 6.0f},
                           ClosetTemplateParts::kMark);
    return kit::Finish(root);
}

GameObject* BuildWearSearch(GameObject* parent) {
    const Vec2 size{640.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupInappWearSearch", parent);
    auto* popup = root->AddComponent<UIPopupInappWearSearch>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);

    // The tab row: each tab's look of being the current one is a bar under its caption.
    GameObject* tabs = kit::Object("objTopButton", window, {0.0f, 340.0f}, {600.0f, 64.0f});
    popup->objTopButton = tabs;
    engine::Ref<UIPopupInappWearSearch> weak(popup);
    // Builds one tab and writes its caption and bar straight into the popup fields passed by
    // reference. It captures the locals by reference, so it can be used only while this function
    // runs.
    auto tab = [&](const char* name, float x, int index, engine::Ref<engine::Label>& caption,
                   engine::Ref<engine::GameObject>& current) {
        CustomButton* button = kit::Button(name, tabs, {x, 0.0f}, {190.0f, 60.0f});
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(kTabOff);
        caption = Ink("label", button->Owner(), {}, {180.0f, 34.0f}, 22);
        caption->SetDepth(3);
        current = Mark("objCurrent", button->Owner(), {0.0f, -26.0f}, {180.0f, 6.0f},
                       ClosetTemplateParts::kMark);
        // This handler outlives the function, so it holds its own copies of the popup reference
        // and the index. The reference is tested first, which makes a tap after the popup is gone
        // do nothing.
        button->AddEvent([weak, index](int) { if (weak) weak->OnClickedTap(index); },
                         button->GetButtonIdx());
    };
    // The fields named objTap...Inactive receive the objCurrent bar, so switching one on marks its
    // tab as the current one.
    tab("btnTapBrand", -200.0f, UIPopupInappWearSearch::kBrand, popup->lbTapBrand,
        popup->objTapBrandInactive);
    tab("btnTapCountry", 0.0f, UIPopupInappWearSearch::kCountry, popup->lbTapCountry,
        popup->objTapCountryInactive);
    tab("btnTapPrice", 200.0f, UIPopupInappWearSearch::kPrice, popup->lbTapPrice,
        popup->objTapPriceInactive);

    // The brand, country and price panes lie on the same spot and are all left on here; choosing
    // one is up to the popup, told by OnClickedTap which tab was pressed.
    GameObject* brands = kit::Object("objBrand", window, {0.0f, -20.0f});
    popup->objBrand = brands;
    UIReuseGrid* brandGrid = kit::ReuseGrid(brands, {}, {600.0f, 600.0f}, {300.0f, 92.0f},
                                            "UI/Components/UIBrandSearchSlot", "reuseBrand");
    // Two columns of 300 fill the grid's width of 600 exactly; a wider cell would need a wider
    // grid or fewer columns.
    brandGrid->m_Column = 2;
    popup->reuseBrand = brandGrid;

    GameObject* countries = kit::Object("objCountry", window, {0.0f, -20.0f});
    popup->objCountry = countries;
    UIReuseGrid* countryGrid = kit::ReuseGrid(countries, {}, {600.0f, 600.0f}, {300.0f, 92.0f},
                                              "UI/Components/UICountrySearchSlot", "reuseCounty");
    countryGrid->m_Column = 2;
    popup->reuseCounty = countryGrid;

    GameObject* prices = kit::Object("objPrice", window, {0.0f, -20.0f});
    popup->objPrice = prices;
    // Both arrays are read at grade - 1, as grades start at 1. They have three entries, so
    // kPriceGrades must not grow beyond 3 unless fields and entries are added.
    engine::Ref<engine::Label>* labels[] = {&popup->lbPrice1, &popup->lbPrice2, &popup->lbPrice3};
    engine::Ref<engine::GameObject>* marks[] = {&popup->objPriceActive1, &popup->objPriceActive2,
                                                &popup->objPriceActive3};
    // The buttons go down by 110 from 200: grade 1 is at 90, grade 2 at -20, grade 3 at -130. With
    // a height of 90 that leaves gaps of 20.
    for (int grade = 1; grade <= UIPopupInappWearSearch::kPriceGrades; ++grade) {
        CustomButton* button = kit::Button("btnPrice" + std::to_string(grade), prices,
                                           {0.0f, 200.0f - 110.0f * static_cast<float>(grade)},
                                           {480.0f, 90.0f});
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(ClosetTemplateParts::kCell);
        *labels[grade - 1] = Ink("label", button->Owner(), {}, {440.0f, 34.0f}, 22);
        (*labels[grade - 1])->SetDepth(3);
        *marks[grade - 1] = Mark("objActive", button->Owner(), {0.0f, -38.0f}, {460.0f, 6.0f},
                                 ClosetTemplateParts::kMark);
        button->AddEvent([weak, grade](int) { if (weak) weak->OnClickedPriceSlot(grade); },
                         button->GetButtonIdx());
    }

    CustomButton* confirm = kit::Button("btnSearch", window, {0.0f, -380.0f}, {260.0f, 72.0f},
                                        "lbSearchBtn");
    confirm->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lbSearchBtn = kit::Caption(confirm, "lbSearchBtn");
    // OnClickConfirm is named through UIPopup, so the popup is passed as that base and object and
    // method agree in type.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

}  // namespace

// The slot's row stands before the advertisement popup's because BuildPlayAd copies that template
// while it runs. The country cell's path must equal the one given to the reuseCounty grid.
std::vector<UITemplateRow> Rows() {
    return {
        {"UI/Components/InAppAdSlot", BuildAdSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupInappPlayAd, BuildPlayAd),
        {"UI/Components/UICountrySearchSlot", BuildCountrySlot},
        UITemplateRow::Popup(eUIPopup::UIPopupInappWearSearch, BuildWearSearch),
    };
}

}  // namespace InappPopupTemplates
