/*
 * Builds the testers' screens in code and lists them for the template system. The builders follow
 * one path: make a root, add the component that drives it, hang labels and buttons under it, store
 * in the component the labels, grid or fields it works with, bind any clicks to its methods and
 * return the finished root. Rows pairs these builders with a path, a page or a popup; without
 * RUNWAY_QA_TOOLS it returns an empty list.
 */
#include "qatools/QaTemplates.h"

#ifdef RUNWAY_QA_TOOLS

#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "qatools/UIBrandZoneTest.h"
#include "qatools/UIPopupShortage.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/UITemplateKit.h"

namespace QaTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;
using namespace BrandZoneTemplateParts;

// The page's grid and the row list below both use this path, so the cell the grid asks for is the
// one registered.
constexpr const char* kTestCell = "UI/Components/UIBrandZoneTestCell";

// The background sits at half the root's 680 by 120. The three buttons are 100 wide and 115 apart,
// at 330, 445 and 560, which leaves 15 between neighbours.
GameObject* BuildTestCell(GameObject* parent) {
    const Vec2 size{680.0f, 120.0f};
    GameObject* root = CellRoot("UIBrandZoneTestCell", parent, size);
    auto* cell = root->AddComponent<UIBrandZoneTestCell>();
    kit::Sprite("bg", root, {340.0f, -60.0f}, {670.0f, 110.0f}, kCell);
    cell->lbBrandName = Ink("lbBrandName", root, {130.0f, -40.0f}, {240.0f, 40.0f}, 22);
    cell->lbBrandFavorPoint = Ink("lbBrandFavorPoint", root, {130.0f, -80.0f}, {240.0f, 40.0f}, 22);
    CustomButton* chara = Button("btnChara", root, {330.0f, -60.0f}, {100.0f, 70.0f}, "NPC");
    kit::Bind(chara, cell, &UIBrandZoneTestCell::OnClickChara);
    CustomButton* link = Button("btnLink", root, {445.0f, -60.0f}, {100.0f, 70.0f}, "Link");
    kit::Bind(link, cell, &UIBrandZoneTestCell::OnClickLinkBtn);
    CustomButton* gift = Button("btnGift", root, {560.0f, -60.0f}, {100.0f, 70.0f}, "Gift");
    kit::Bind(gift, cell, &UIBrandZoneTestCell::OnClickGiftBtn);
    return kit::Finish(root);
}

GameObject* BuildTestPage(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneTest", parent);
    auto* page = root->AddComponent<UIBrandZoneTest>();
    Ink("lbTitle", root, {0.0f, 520.0f}, {600.0f, 50.0f}, 30)->SetText("Designer favour test");
    // The grid's 124 is 4 more than the cell's height of 120, so rows keep a small gap; changing
    // one size means changing the other.
    page->grid = Grid(root, "designers", {{0.0f, -60.0f}, {680.0f, 1000.0f}, {680.0f, 124.0f}, 1},
                      kTestCell, nullptr);
    return kit::Finish(root);
}

engine::InputField* Field(const std::string& name, GameObject* window, Vec2 at,
                          engine::Ref<engine::Label>& label) {
    GameObject* object = kit::Sprite(name, window, at, {300.0f, 64.0f}, kCell)->Owner();
    auto* field = object->AddComponent<engine::InputField>();
    // The same label goes to the caller through the reference and to the input field below, so
    // popup and field work on one label.
    label = kit::Label("label", object, {}, {280.0f, 56.0f}, 26);
    label->SetColor(kInk);
    field->SetLabel(label.Get());
    return field;
}

GameObject* BuildGiftPopup(GameObject* parent) {
    const Vec2 size{560.0f, 520.0f};
    GameObject* root = kit::BeginRoot("UIPopupBrandZoneTestGift", parent);
    auto* popup = root->AddComponent<UIPopupBrandZoneTestGift>();
    kit::Backdrop(root);
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    kit::PopupTitle(window, size)->SetText("Gift");
    Ink("lbIdName", window, {-190.0f, 80.0f}, {140.0f, 40.0f}, 24)->SetText("item id");
    popup->itemIdField = Field("inputItemId", window, {70.0f, 80.0f}, popup->lbItemId);
    Ink("lbCntName", window, {-190.0f, -20.0f}, {140.0f, 40.0f}, 24)->SetText("count");
    popup->itemCntField = Field("inputItemCnt", window, {70.0f, -20.0f}, popup->lbItemCnt);
    CustomButton* send = Button("btnGift", window, {0.0f, -170.0f}, {260.0f, 80.0f}, "Send");
    kit::Bind(send, popup, &UIPopupBrandZoneTestGift::OnClickGift);
    return kit::Finish(root);
}

GameObject* BuildShortage(GameObject* parent) {
    const Vec2 size{560.0f, 460.0f};
    GameObject* root = kit::BeginRoot("UIPopupShortage", parent);
    // The labels are bound before the component wakes, which fills them.
    root->SetActive(false);
    auto* popup = root->AddComponent<UIPopupShortage>();
    kit::Backdrop(root);
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->Lbl_Title = kit::PopupTitle(window, size);
    popup->Lbl_Desc = Ink("Lbl_Desc", window, {0.0f, 40.0f}, {500.0f, 120.0f}, 24);
    // No caption text is passed, unlike for the Send button; the label is fetched with Caption and
    // handed to the popup, which writes it on waking.
    CustomButton* charge = Button("btnCharge", window, {0.0f, -140.0f}, {280.0f, 80.0f});
    popup->Lbl_buttontext = Caption(charge);
    kit::Bind(charge, popup, &UIPopupShortage::OnClickAddCash);
    root->SetActive(true);
    return kit::Finish(root);
}

}  // namespace

std::vector<UITemplateRow> Rows() {
    return {
        {kTestCell, BuildTestCell},
        UITemplateRow::Page(eUIPage::UIBrandZoneTest, BuildTestPage),
        UITemplateRow::Popup(eUIPopup::UIPopupBrandZoneTestGift, BuildGiftPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupShortage, BuildShortage),
    };
}

}  // namespace QaTemplates

#else

namespace QaTemplates {

// The same function exists in both builds, so a caller can join the list without a condition of
// its own.
std::vector<UITemplateRow> Rows() {
    return {};
}

}  // namespace QaTemplates

#endif  // RUNWAY_QA_TOOLS
