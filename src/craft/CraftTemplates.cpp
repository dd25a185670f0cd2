/*
 * Builds the object trees of the craft screens in code and hands them out as a table of template
 * rows. Rows pairs page and popup ids, or path strings, with builder functions, and the tree is
 * made when a row's builder is called with a parent. A builder opens a root with kit::BeginRoot,
 * hangs sprites, labels and buttons under it, and returns through kit::Finish. The screen builders
 * also add the screen's component first, because the helpers then write the widgets they make into
 * its fields and bind clicks to its methods. What is shown, and with which text or picture, is
 * mostly left to those components, so alternatives are often built on top of each other at one
 * spot.
 */
#include "craft/CraftTemplates.h"

#include <string>
#include <tuple>

#include "craft/ClubMakerListSlot.h"
#include "ui/CraftMaterialCtrl.h"
#include "craft/SecretLabSlots.h"
#include "ui/TabButtonCmp.h"
#include "craft/UIDesign.h"
#include "craft/UIDesignJang.h"
#include "craft/UIPopupAtelier.h"
#include "craft/UIPopupDesignCraft.h"
#include "craft/UIPopupSoulSelect.h"
#include "ui/MannequinBox.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/slider.h"
#include "ui/StarGridCtrl.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UICountController.h"
#include "ui/UITemplateKit.h"

namespace CraftTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Shared palette: kInk for text on light ground, kCard for panels, kRose for accents and main
// buttons. kGrey has an alpha of 0.7, so as a veil over a button it dims the face but still lets
// the caption through; it also serves as the track under the progress bars.
constexpr Color kInk{0.3f, 0.22f, 0.32f, 1.0f};
constexpr Color kCard{1.0f, 0.97f, 0.95f, 0.95f};
constexpr Color kRose{0.95f, 0.6f, 0.68f, 1.0f};
constexpr Color kGrey{0.55f, 0.55f, 0.6f, 0.7f};

// Recolours the label after the kit has made it. Captions fetched with kit::Caption do not pass
// through here and keep the kit's colour unless the caller sets one, as BuildAtelier does.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    return label;
}

// All frames of the page come from here with the same place and size and differ in name and tint
// alone, so they are meant to be seen one at a time. The owning object is returned instead of the
// sprite, because the page keeps objects it can switch on and off, together with whatever hangs
// under them.
GameObject* Frame(const std::string& name, GameObject* root, Color tint) {
    return kit::Sprite(name, root, {0.0f, 420.0f}, {680.0f, 10.0f}, tint)->Owner();
}

// ---- the page ----

void CategoryStrip(GameObject* root, UIDesign* page) {
    // The strip carries both the scroll view and the grid. The tabs are all created at the strip's
    // origin and their placing is left to the grid, whose 60 by 56 cells leave 4 units beside and
    // 6 units below a 56 by 50 tab.
    GameObject* strip = kit::Object("categoryView", root, {-300.0f, 380.0f});
    auto* categories = strip->AddComponent<CategoryScrollView>();
    categories->categoryGrid = strip->AddComponent<engine::Grid>();
    categories->categoryGrid->SetCellSize(60.0f, 56.0f);
    for (int i = 0; i < UIDesign::kCategoryCount; ++i) {
        CustomButton* tab = kit::Button("category" + std::to_string(i), strip, {}, {56.0f, 50.0f},
                                        "label");
        kit::TypeIcon(tab, i);
        // The handler needs the tab's index, so it is a lambda with its own copy of i instead of a
        // kit::Bind to a method. It holds an engine::Ref and tests it before the call, so a click
        // does nothing once the reference is empty. The sort and filter entries further down
        // follow the same pattern.
        engine::Ref<CategoryScrollView> weak(categories);
        tab->AddEvent([weak, i](int) { if (weak) weak->OnClickCategory(i); }, tab->GetButtonIdx());
        // Tabs are appended in index order, so position i in the array is the same category number
        // that the click passes to OnClickCategory. Keep the two in step when adding a tab.
        categories->categoryObjArr.emplace_back(tab->Owner());
    }
    page->categoryView = categories;
}

// Search and Clear have the same place and size inside the area, so only one of them can usefully
// show at a time. Both are left active here; the page gets the two objects to switch between them,
// and the area itself to hide both at once.
void SearchButtons(GameObject* root, UIDesign* page) {
    GameObject* area = kit::Object("objSearchBtn", root, {250.0f, 470.0f});
    page->objSearchBtn = area;
    CustomButton* search = kit::Button("btnSearch", area, {}, {150.0f, 56.0f}, "label");
    // The last argument of kit::Button names the caption, and kit::Caption fetches it by that same
    // name. The two strings have to be changed together.
    kit::Caption(search, "label")->SetText("Search");
    kit::Bind(search, page, &UIDesign::OnClickSearchBtn);
    page->searchButtonObj = search->Owner();
    CustomButton* cancel = kit::Button("btnSearchCancel", area, {}, {150.0f, 56.0f}, "label");
    kit::Caption(cancel, "label")->SetText("Clear");
    kit::Bind(cancel, page, &UIDesign::OnClickSearchCancelBtn);
    page->searchCancelButtonObj = cancel->Owner();
}

// Fills in the parts of the page that deal with the club's designs. The two tabs hang under the
// club frame, while the development list and its sort button hang under the root as objects of
// their own, so they can be hidden while the frame and its tabs stay visible.
void ClubCraftWidgets(GameObject* root, UIDesign* page) {
    for (int i = 0; i < 2; ++i) {
        // The tabs belong to the club craft's frame, shown in that state only.
        CustomButton* tab = kit::Button(i == 0 ? "btnClubDev" : "btnClubCraft",
                                        page->objClubCraftFrame.Get(),
                                        {-160.0f + 320.0f * static_cast<float>(i), -100.0f},
                                        {300.0f, 56.0f}, "label");
        auto* button = tab->Owner()->AddComponent<CommonButtonCtrl>();
        button->buttonNameLabelArr.emplace_back(kit::Caption(tab, "label"));
        engine::Ref<CommonButtonCtrl> weak(button);
        tab->AddEvent([weak](int) { if (weak) weak->OnClickBtn(); }, tab->GetButtonIdx());
        // Index 0 is btnClubDev and index 1 is btnClubCraft. Their centres lie at x -160 and 160,
        // so two tabs of width 300 leave a gap of 20.
        page->clubCraftTabButtonArr[static_cast<size_t>(i)] = button;
    }
    GameObject* dev = kit::Object("clubCraftDevObj", root, {0.0f, -80.0f});
    page->clubCraftDevObj = dev;
    // The cell size 640 by 260 repeats the size set in BuildClubMakerSlot, and the path repeats
    // that builder's key in Rows. If one side changes alone, the cells overlap or gap, or the grid
    // asks for a template under another key.
    page->rndReuseGrid = kit::ReuseGrid(dev, {}, {640.0f, 760.0f}, {640.0f, 260.0f},
                                        "UI/Components/ClubMakerListSlot", "rndReuseGrid");
    GameObject* sort = kit::Object("clubCraftProgrssSortObj", root, {230.0f, 260.0f});
    page->clubCraftProgrssSortObj = sort;
    CustomButton* drop = kit::Button("btnSort", sort, {}, {180.0f, 50.0f}, "label");
    page->clubCraftDevDropDownLabel = kit::Caption(drop, "label");
    kit::Bind(drop, page, &UIDesign::OnClickClubDevSortDropDown);
    // The list hangs under the sort object, so its entries are placed relative to the button: at y
    // -110 and -165, below the button's lower edge at -25. Being a child, it also belongs to
    // whatever hides the sort object.
    GameObject* list = kit::Object("clubCraftDevDropDownObj", sort, {0.0f, -110.0f});
    page->clubCraftDevDropDownObj = list;
    for (int i = 0; i < 2; ++i) {
        CustomButton* entry = kit::Button("sort" + std::to_string(i), list,
                                          {0.0f, -55.0f * static_cast<float>(i)}, {180.0f, 50.0f},
                                          "label");
        // The label's index equals the sort index handed to OnClickClubDevSort, so the page can
        // write the text of entry i without searching for it.
        page->clubCraftDevDropDownLabelArr[static_cast<size_t>(i)] = kit::Caption(entry, "label");
        engine::Ref<UIDesign> weak(page);
        entry->AddEvent([weak, i](int) { if (weak) weak->OnClickClubDevSort(i); },
                        entry->GetButtonIdx());
    }
}

// Makes a tab with two complete faces, one for the chosen and one for the unchosen look. Each face
// owns its label, so switching a face takes the text along, and a caller has to set both labels
// for the text to stay the same in both looks. The button gets no caption of its own for that
// reason. Both faces are 4 units smaller than the button and start out active.
TabButtonCmp* Tab(const std::string& name, GameObject* parent, Vec2 at) {
    CustomButton* button = kit::Button(name, parent, at, {300.0f, 56.0f});
    auto* tab = button->Owner()->AddComponent<TabButtonCmp>();
    GameObject* on = kit::Sprite("objActive", button->Owner(), {}, {296.0f, 52.0f}, kRose)->Owner();
    tab->objActive = on;
    tab->lbActive = Ink("lbActive", on, {}, {280.0f, 40.0f}, 24);
    GameObject* off = kit::Sprite("objInactive", button->Owner(), {}, {296.0f, 52.0f}, kCard)->Owner();
    tab->objInactive = off;
    tab->lbInActive = Ink("lbInActive", off, {}, {280.0f, 40.0f}, 24);
    // The click goes to the tab component and not to the page. Whoever uses the tab has to hook
    // into TabButtonCmp to hear about a change.
    kit::Bind(button, tab, &TabButtonCmp::OnClickedTab);
    return tab;
}

// Builds the potion side of the lab and stores its widgets in the page. The three material slots
// are buttons of width 180 centred at x -200, 0 and 200, which leaves 20 between them.
void PotionPanel(GameObject* lab, UIDesign* page) {
    GameObject* potion = kit::Object("objSecretLabPotion", lab);
    page->objSecretLabPotion = potion;
    page->lbSecretLabPotionTitle = Ink("lbSecretLabPotionTitle", potion, {0.0f, 230.0f}, {500.0f, 40.0f}, 28);
    kit::Sprite("potionIcon", potion, {0.0f, 120.0f}, {120.0f, 120.0f}, Color{0.98f, 0.45f, 0.65f, 1.0f});
    page->lbSecretLabPotionName = Ink("lbSecretLabPotionName", potion, {0.0f, 40.0f}, {400.0f, 34.0f}, 24);
    page->lbSecretLabPotionCount = Ink("lbSecretLabPotionCount", potion, {0.0f, 0.0f}, {400.0f, 34.0f}, 22);
    page->lbSecretLabPotionMaterialTitle = Ink("lbSecretLabPotionMaterialTitle", potion, {0.0f, -50.0f}, {400.0f, 30.0f}, 22);
    for (size_t i = 0; i < 3; ++i) {
        CustomButton* button = kit::Button("secretLabMaterialSlot" + std::to_string(i), potion,
                                           {-200.0f + 200.0f * static_cast<float>(i), -160.0f},
                                           {180.0f, 160.0f});
        // kit::Button puts its sprite on the button's own object, and the tint is set through
        // that. The result of GetComponent is used without a test, so this pattern relies on the
        // button having a sprite.
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
        auto* slot = button->Owner()->AddComponent<SecretLabPotionMaterialSlot>();
        slot->texItem = kit::Texture("texItem", button->Owner(), {0.0f, 30.0f}, {64.0f, 64.0f});
        slot->lbName = Ink("lbName", button->Owner(), {0.0f, -20.0f}, {170.0f, 26.0f}, 16);
        slot->lbPutCost = Ink("lbPutCost", button->Owner(), {0.0f, -45.0f}, {170.0f, 24.0f}, 16);
        slot->lbTotalCost = Ink("lbTotalCost", button->Owner(), {0.0f, -68.0f}, {170.0f, 24.0f}, 16);
        // The tap is handled by the slot itself, so the slot must know its own material; the page
        // reaches the three slots through the array filled below.
        kit::Bind(button, slot, &SecretLabPotionMaterialSlot::OnClickedSlot);
        page->secretLabMaterialSlots[i] = slot;
    }
    page->lbSecretLabPotionCoinCost = Ink("lbSecretLabPotionCoinCost", potion, {0.0f, -270.0f}, {300.0f, 32.0f}, 24);
    CustomButton* create = kit::Button("btnCreatePotion", potion, {0.0f, -350.0f}, {280.0f, 76.0f}, "lbSecretLabPotionCreateBtn");
    create->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    page->lbSecretLabPotionCreateBtn = kit::Caption(create, "lbSecretLabPotionCreateBtn");
    kit::Bind(create, page, &UIDesign::OnClickedSecretLabCreatePotion);
    GameObject* efx = kit::Sprite("objSecretLabPotionEfx", potion, {0.0f, 120.0f}, {200.0f, 200.0f}, Color{1.0f, 0.8f, 0.9f, 0.5f})->Owner();
    page->objSecretLabPotionEfx = efx;
    // The glow lies centred on the 120 by 120 potion icon and is larger than it, at 200 by 200, so
    // it would tint the icon all the time if it started active. Whoever plays the effect has to
    // switch it on.
    efx->SetActive(false);
}

// Builds the study side of the lab: a filter button with its drop-down, and the recipe list.
void StudyPanel(GameObject* lab, UIDesign* page) {
    GameObject* study = kit::Object("objSecretLabStudy", lab);
    page->objSecretLabStudy = study;
    page->lbSecretLabStudyTitle = Ink("lbSecretLabStudyTitle", study, {-120.0f, 230.0f}, {360.0f, 40.0f}, 28);
    CustomButton* filter = kit::Button("btnStudyFilter", study, {200.0f, 230.0f}, {200.0f, 50.0f}, "lbSecretLabStudyFilter");
    page->lbSecretLabStudyFilter = kit::Caption(filter, "lbSecretLabStudyFilter");
    kit::Bind(filter, page, &UIDesign::OnClickedSecretLabStudyFilterList);
    // The 640 by 180 cell repeats the size in BuildStudyRow, and the path repeats that builder's
    // key in Rows, so a change to either has to be made in both places.
    page->reuseGridSecretLabStudy = kit::ReuseGrid(study, {0.0f, -160.0f}, {640.0f, 720.0f},
                                                   {640.0f, 180.0f}, "UI/Components/LoveStudyListSlot",
                                                   "reuseGridSecretLabStudy");
    GameObject* list = kit::Object("objSecretLabStudyFilterList", study, {200.0f, 160.0f});
    page->objSecretLabStudyFilterList = list;
    for (int i = 0; i < 4; ++i) {
        CustomButton* entry = kit::Button("filter" + std::to_string(i), list,
                                          {0.0f, -54.0f * static_cast<float>(i)}, {200.0f, 50.0f}, "label");
        // Labels are appended in filter order, so label i belongs to the entry whose click passes
        // i to OnClickedSecretLabStudyFilter. Inserting an entry in the middle shifts the numbers
        // of those after it.
        page->lbSecretLabStudyFilterList.emplace_back(kit::Caption(entry, "label"));
        engine::Ref<UIDesign> weak(page);
        entry->AddEvent([weak, i](int) { if (weak) weak->OnClickedSecretLabStudyFilter(i); },
                        entry->GetButtonIdx());
    }
}

// Both panels are built under the lab object without an offset and so share the same space; the
// two tabs above them exist to choose one. Hiding the lab object takes the tabs and both panels
// with it.
void SecretLabWidgets(GameObject* root, UIDesign* page) {
    GameObject* lab = kit::Object("objSecretLab", root, {0.0f, -60.0f});
    page->objSecretLab = lab;
    page->tabSecretLabPotion = Tab("tabSecretLabPotion", lab, {-160.0f, 380.0f});
    page->tabSecretLabStudy = Tab("tabSecretLabStudy", lab, {160.0f, 380.0f});
    PotionPanel(lab, page);
    StudyPanel(lab, page);
}

// Builds one cell of the study list. The root's pivot of (0, 1) puts its origin at the top left
// corner, while the content is laid out around a centre, so a body object is moved by half the
// size, here to (320, -90). The other widgets hang under the body and can use offsets from the
// middle of the row.
GameObject* BuildStudyRow(GameObject* parent) {
    const Vec2 size{640.0f, 180.0f};
    GameObject* root = kit::BeginRoot("LoveStudyListSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    GameObject* body = kit::Sprite("body", root, {size.x * 0.5f, -size.y * 0.5f}, {630.0f, 170.0f}, kCard)->Owner();
    auto* row = root->AddComponent<LoveStudyListSlot>();
    row->texIcon = kit::Texture("texIcon", body, {-250.0f, 15.0f}, {100.0f, 100.0f});
    row->lbName = Ink("lbName", body, {-250.0f, -50.0f}, {130.0f, 26.0f}, 16);
    row->lbCount = Ink("lbCount", body, {-200.0f, 50.0f}, {60.0f, 24.0f}, 16);
    GameObject* mats = kit::Object("gridMatSlots", body, {-40.0f, 0.0f});
    row->gridMatSlots = mats;
    // The loop runs over the array's own size, so the cells match the slots the component
    // declares. Cell i sits at -60 + 90 * i in a holder at x -40, so in the body the first is
    // centred at -100 and the second at -10.
    for (size_t i = 0; i < row->matSlots.size(); ++i) {
        GameObject* cell = kit::Object("LoveStudyMatSlot" + std::to_string(i), mats,
                                       {-60.0f + 90.0f * static_cast<float>(i), 0.0f});
        auto* mat = cell->AddComponent<LoveStudyMatSlot>();
        mat->texIcon = kit::Texture("texIcon", cell, {0.0f, 25.0f}, {60.0f, 60.0f});
        mat->lbName = Ink("lbName", cell, {0.0f, -20.0f}, {88.0f, 22.0f}, 13);
        mat->lbHasCount = Ink("lbHasCount", cell, {-20.0f, -45.0f}, {44.0f, 22.0f}, 14);
        mat->lbNeedCount = Ink("lbNeedCount", cell, {22.0f, -45.0f}, {44.0f, 22.0f}, 14);
        row->matSlots[i] = mat;
    }
    // The time label has a holder of its own, which the row can hide for a recipe that has no end
    // to count down to.
    GameObject* remain = kit::Object("objRemainTime", body, {230.0f, 50.0f});
    row->objRemainTime = remain;
    row->lbRemainTime = Ink("lbRemainTime", remain, {}, {150.0f, 24.0f}, 14);
    CustomButton* study = kit::Button("btnStudy", body, {240.0f, -30.0f}, {130.0f, 60.0f}, "lbStudyBtn");
    study->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    row->lbStudyBtn = kit::Caption(study, "lbStudyBtn");
    kit::Bind(study, row, &LoveStudyListSlot::OnClickedStudy);
    return kit::Finish(root);
}

// Assembles the whole design page, with the widgets of all its states side by side in one tree.
// The component is added before anything else because the helpers take it as the place to store
// what they build.
GameObject* BuildDesign(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIDesign", parent);
    auto* page = root->AddComponent<UIDesign>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.98f, 0.93f, 0.9f, 1.0f});
    page->pageTitle = Ink("pageTitle", root, {-120.0f, 470.0f}, {400.0f, 50.0f}, 34);
    page->objDefaultFrame = Frame("objDefaultFrame", root, kRose);
    page->objDyehouseFrame = Frame("objDyehouseFrame", root, Color{0.5f, 0.7f, 0.95f, 1.0f});
    page->objUpcycleFrame = Frame("objUpcycleFrame", root, Color{0.5f, 0.85f, 0.6f, 1.0f});
    page->objJangFrame = Frame("objJangFrame", root, Color{0.85f, 0.7f, 0.4f, 1.0f});
    page->objSoulFrame = Frame("objSoulFrame", root, Color{0.7f, 0.5f, 0.9f, 1.0f});
    // Has to be set before ClubCraftWidgets runs, since that helper takes this object as the
    // parent of its two tabs.
    page->objClubCraftFrame = Frame("objClubCraftFrame", root, Color{0.4f, 0.6f, 0.9f, 1.0f});
    page->objSecretLabFrame = Frame("objSecretLabFrame", root, Color{0.9f, 0.4f, 0.6f, 1.0f});
    CategoryStrip(root, page);
    SearchButtons(root, page);
    GameObject* coins = kit::Sprite("upcycleCoinCntObj", root, {200.0f, 400.0f}, {200.0f, 44.0f}, kCard)->Owner();
    page->upcycleCoinCntObj = coins;
    page->coinCntLabel = Ink("coinCntLabel", coins, {}, {180.0f, 36.0f}, 22);
    page->soulTexture = kit::Texture("soulTexture", root, {0.0f, 300.0f}, {640.0f, 120.0f});
    // The grid gets a holder so the page can hide the wear list as a whole while another list,
    // such as the club developments, uses the same area.
    GameObject* holder = kit::Object("scrollViewParent", root, {0.0f, -120.0f});
    page->scrollViewParent = holder;
    UIReuseGrid* grid = kit::ReuseGrid(holder, {}, {640.0f, 860.0f}, {310.0f, 150.0f},
                                       "UI/Components/CommonWearSlot", "reuseGrid");
    // Two cells of width 310 take 620 of the view's 640. The other two lists of the page have
    // cells as wide as their view and leave the column count alone.
    grid->m_Column = 2;
    page->reuseGrid = grid;
    ClubCraftWidgets(root, page);
    SecretLabWidgets(root, page);
    return kit::Finish(root);
}

// ---- the craft popup ----

UIDesignCraftPopupItem* MaterialRow(GameObject* strip, int i) {
    // Column i is centred at -240 + 120 * i, so columns 0 to 4 run from -240 to 240 and the 112
    // wide cards leave 8 between them. Column 2 falls on x 0, which BuildSoulSelect uses to centre
    // a single card.
    GameObject* row = kit::Sprite("material" + std::to_string(i), strip,
                                  {-240.0f + 120.0f * static_cast<float>(i), 0.0f},
                                  {112.0f, 150.0f}, kCard)->Owner();
    auto* item = row->AddComponent<UIDesignCraftPopupItem>();
    CustomButton* tap = kit::Button("btnPath", row, {0.0f, 20.0f}, {100.0f, 100.0f});
    // The button is only a touch area around the 90 by 90 picture. An alpha of 0.05 keeps its face
    // from colouring the card and the item.
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{1.0f, 1.0f, 1.0f, 0.05f});
    kit::Bind(tap, item, &UIDesignCraftPopupItem::OnClickPathInfo);
    item->ItemSprite = kit::Texture("ItemSprite", row, {0.0f, 20.0f}, {90.0f, 90.0f});
    item->MaterialName = Ink("MaterialName", row, {0.0f, -40.0f}, {110.0f, 24.0f}, 14);
    item->MaterialStatus = Ink("MaterialStatus", row, {0.0f, -62.0f}, {110.0f, 24.0f}, 18);
    item->designIconObj = kit::Sprite("designIconObj", row, {38.0f, 58.0f}, {24.0f, 24.0f}, kRose)->Owner();
    item->HaveItemIcon = kit::Sprite("HaveItemIcon", row, {-38.0f, 58.0f}, {20.0f, 20.0f}, kGrey)->Owner();
    return item;
}

void CraftCard(GameObject* window, UIPopupDesignCraft* popup) {
    UIDesignCraftInfo* info = UIDesignCraftInfo::Build(window, "uiInfo", {0.0f, 190.0f}, {300.0f, 300.0f}, true);
    popup->uiInfo = info;
    // The effect pivot hangs under the card, so an effect placed on it is centred on the card
    // wherever the card is moved.
    popup->fxInfoPivot = kit::Object("fxInfoPivot", info->Owner());
}

// Builds the craft popup, which serves recipes of different shapes: five material cards, two
// currencies and two bonus badges are always built, and the popup has to hide those a recipe does
// not use.
GameObject* BuildCraftPopup(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupDesignCraft", parent);
    auto* popup = root->AddComponent<UIPopupDesignCraft>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->Title = kit::PopupTitle(window, size);
    CraftCard(window, popup);
    // Stands at the same point as the card from CraftCard. It is the alternative view, for a
    // result shown as a plain item with a count, so only one of the two should be active.
    GameObject* box = kit::Object("objInfoItem", window, {0.0f, 190.0f});
    popup->objInfoItem = box;
    popup->texInfoItem = kit::Texture("texInfoItem", box, {0.0f, 30.0f}, {160.0f, 160.0f});
    popup->lbInfoItem = Ink("lbInfoItem", box, {0.0f, -80.0f}, {400.0f, 32.0f}, 22);
    popup->lbInfoItemCount = Ink("lbInfoItemCount", box, {0.0f, -115.0f}, {200.0f, 30.0f}, 20);
    GameObject* strip = kit::Object("materialCtrl", window, {0.0f, -60.0f});
    auto* ctrl = strip->AddComponent<CraftMaterialCtrl>();
    for (int i = 0; i < 5; ++i) {
        ctrl->materials[static_cast<size_t>(i)] = MaterialRow(strip, i);
    }
    popup->materialCtrl = ctrl;
    popup->uiCount = kit::CountStepper(window, -200.0f);
    GameObject* price = kit::Object("objCurrency0", window, {-90.0f, -280.0f});
    popup->objCurrency0 = price;
    popup->texCurrency0Type = kit::Texture("texCurrency0Type", price, {-60.0f, 0.0f}, {40.0f, 40.0f});
    popup->lbCurrency0Value = Ink("lbCurrency0Value", price, {20.0f, 0.0f}, {120.0f, 32.0f}, 24);
    GameObject* second = kit::Object("objCurrency1", window, {110.0f, -280.0f});
    popup->objCurrency1 = second;
    popup->texCurrency1Type = kit::Texture("texCurrency1Type", second, {-60.0f, 0.0f}, {40.0f, 40.0f});
    popup->lbCurrency1Value = Ink("lbCurrency1Value", second, {30.0f, 0.0f}, {140.0f, 32.0f}, 22);
    // The badges are two separate fields and not an array, hence the choice by index at the end of
    // the loop. Badge 0 sits at y -280, level with the prices, and badge 1 at -230, just above it.
    for (int i = 0; i < 2; ++i) {
        GameObject* badge = kit::Sprite(i == 0 ? "uiFriendBonus0" : "uiFriendBonus1", window,
                                        {230.0f, -280.0f + 50.0f * static_cast<float>(i)},
                                        {140.0f, 40.0f}, kRose)->Owner();
        auto* bonus = badge->AddComponent<UIFriendBonus>();
        bonus->lbValue = Ink("lbValue", badge, {}, {130.0f, 30.0f}, 16);
        (i == 0 ? popup->uiFriendBonus0 : popup->uiFriendBonus1) = bonus;
    }
    popup->warningLabel = Ink("warningLabel", window, {0.0f, -340.0f}, {600.0f, 28.0f}, 18);
    // Beside the card: to the closet, to take wears apart for their cloths.
    CustomButton* closet = kit::Button("btnMoveCloset", window, {245.0f, 300.0f}, {130.0f, 56.0f}, "lbMoveCloset");
    closet->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lbMoveCloset = kit::Caption(closet, "lbMoveCloset");
    kit::Bind(closet, popup, &UIPopupDesignCraft::OnClickMoveCloset);
    CustomButton* craft = kit::Button("btnCraft", window, {0.0f, -420.0f}, {300.0f, 80.0f}, "lblCraftBtn");
    craft->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lblCraftBtn = kit::Caption(craft, "lblCraftBtn");
    kit::Bind(craft, popup, &UIPopupDesignCraft::OnClickedCraftitem);
    popup->objEnableSunEfx = kit::Object("objEnableSunEfx", craft->Owner());
    popup->fxButtonPivot = kit::Object("fxButtonPivot", craft->Owner());
    // The veil has the button's own size and hangs under it, so it covers the face exactly. It is
    // not hidden here; the popup has to set it to match whether the craft is possible.
    popup->objCraftBtnDisable = kit::Sprite("objCraftBtnDisable", craft->Owner(), {}, {300.0f, 80.0f}, kGrey)->Owner();
    return kit::Finish(root);
}

// ---- the workshop panel ----

GameObject* BuildJang(GameObject* parent) {
    // Builds the workshop's bar with the working and shop buttons. It has no page or popup id and
    // is registered in Rows under a path, so it is a part to be placed inside another screen.
    GameObject* root = kit::BeginRoot("UIDesignJang", parent);
    auto* panel = root->AddComponent<UIDesignJang>();
    GameObject* bar = kit::Sprite("bar", root, {0.0f, 330.0f}, {640.0f, 60.0f}, kCard)->Owner();
    CustomButton* working = kit::Button("btnWorking", bar, {-120.0f, 0.0f}, {360.0f, 52.0f}, "lbWorkingCount");
    panel->lbWorkingCount = kit::Caption(working, "lbWorkingCount");
    kit::Bind(working, panel, &UIDesignJang::OnClickedWorking);
    // The red dot is centred at (170, 20) on a button whose corner lies at (180, 26), so it
    // straddles the upper right corner.
    panel->objNew = kit::Sprite("objNew", working->Owner(), {170.0f, 20.0f}, {18.0f, 18.0f}, Color{0.9f, 0.2f, 0.2f, 1.0f})->Owner();
    CustomButton* shop = kit::Button("btnShop", bar, {210.0f, 0.0f}, {180.0f, 52.0f}, "lbShop");
    panel->lbShop = kit::Caption(shop, "lbShop");
    kit::Bind(shop, panel, &UIDesignJang::OnClickedShop);
    return kit::Finish(root);
}

// ---- the exchange and input popup ----

GameObject* BuildSoulSelect(GameObject* parent) {
    // Builds the smaller popup for exchanges and inputs that need one material. The picture and
    // the mannequin share the point (0, 200) as alternatives, and the glow and the effect pivot
    // are centred there too, so they fit whichever is shown. Move the four together.
    const Vec2 size{560.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupSoulSelect", parent);
    auto* popup = root->AddComponent<UIPopupSoulSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    GameObject* picture = kit::Object("textureObj", window, {0.0f, 200.0f});
    popup->textureObj = picture;
    popup->texIcon = kit::Texture("texIcon", picture, {}, {140.0f, 140.0f});
    GameObject* mannequin = kit::Object("mannequinObj", window, {0.0f, 200.0f}, {200.0f, 220.0f});
    popup->mannequinObj = mannequin;
    popup->mannequin = mannequin->AddComponent<MannequinBox>();
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 60.0f}, {500.0f, 32.0f}, 22);
    popup->objEfx = kit::Sprite("objEfx", window, {0.0f, 200.0f}, {180.0f, 180.0f}, Color{1.0f, 0.9f, 0.6f, 0.4f})->Owner();
    popup->fxInfoPivot = kit::Object("fxInfoPivot", window, {0.0f, 200.0f});
    GameObject* strip = kit::Object("materialCtrl", window, {0.0f, -50.0f});
    auto* ctrl = strip->AddComponent<CraftMaterialCtrl>();
    // The 2 is a column, not a slot: it puts the card at x 0. The card is stored in slot 0, and
    // the control's other slots stay unfilled in this popup, so code shared with the craft popup
    // cannot assume five cards.
    ctrl->materials[0] = MaterialRow(strip, 2);
    popup->materialCtrl = ctrl;
    popup->uiCount = kit::CountStepper(window, -170.0f);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -290.0f}, {280.0f, 76.0f}, "lbConfirm");
    confirm->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    kit::Bind(confirm, popup, &UIPopupSoulSelect::OnClickConfirm);
    popup->objConfirmDisable = kit::Sprite("objConfirmDisable", confirm->Owner(), {}, {280.0f, 76.0f}, kGrey)->Owner();
    return kit::Finish(root);
}

// ---- the atelier ----

GameObject* BuildAtelier(GameObject* parent) {
    // Builds the menu of six craft screens. The names, the click handlers and the rows of looks
    // below are parallel lists joined by index alone, so an entry has to be added, removed or
    // moved in all three, and the loop's count of six adjusted.
    const Vec2 size{600.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupAtelier", parent);
    auto* popup = root->AddComponent<UIPopupAtelier>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    kit::PopupTitle(window, size)->SetText("Atelier");
    static constexpr const char* kNames[] = {"DesignCraft", "SoulCraft", "RefromCraft",
                                             "UpcycleCraft", "JangAtelierCraft", "SecretLabCraft"};
    using Click = void (UIPopupAtelier::*)();
    static constexpr Click kClicks[] = {
        &UIPopupAtelier::OnClickMakeDesignPageOpen, &UIPopupAtelier::OnClickMakeSoulPageOpen,
        &UIPopupAtelier::OnClickReformPageOpen,     &UIPopupAtelier::OnClickUpcyclePageOpen,
        &UIPopupAtelier::OnClickJangAtelierPageOpen, &UIPopupAtelier::OnClickSecretLab};
    for (size_t i = 0; i < 6; ++i) {
        // Two columns: the remainder of i picks the side and the whole-number quotient picks the
        // row, which is why the division comes before the cast. For i = 3 that is x 140 and y 200
        // - 170 = 30; for i = 4 it is x -140 and y -140.
        const Vec2 at{i % 2 == 0 ? -140.0f : 140.0f, 200.0f - 170.0f * static_cast<float>(i / 2)};
        CustomButton* button = kit::Button(std::string("btn") + kNames[i], window, at,
                                           {250.0f, 140.0f}, kNames[i]);
        button->Owner()->GetComponent<engine::Sprite>()->SetColor(kCard);
        kit::Bind(button, popup, kClicks[i]);
        engine::Label* label = kit::Caption(button, kNames[i]);
        label->SetColor(kInk);
        GameObject* active = kit::Sprite("objActive", button->Owner(), {0.0f, 50.0f}, {200.0f, 8.0f}, kRose)->Owner();
        GameObject* inactive = kit::Sprite("objInactive", button->Owner(), {}, {250.0f, 140.0f}, kGrey)->Owner();
        using Looks = std::tuple<engine::Ref<engine::Label>*, engine::Ref<GameObject>*, engine::Ref<GameObject>*>;
        // Maps the index to the popup's separate fields: label, active mark, inactive veil. The
        // table holds addresses, so the assignments after it write straight into the popup, and
        // only row i is used in each pass.
        const Looks looks[] = {
            {&popup->DesignCraft, &popup->objDesignActive, &popup->objDesignInactive},
            {&popup->SoulCraft, &popup->objSoulAcitve, &popup->objSoulInactive},
            {&popup->RefromCraft, &popup->objReformActive, &popup->objReformInactive},
            {&popup->UpcycleCraft, &popup->objUpcycleActive, &popup->objUpcycleInactive},
            {&popup->JangAtelierCraft, &popup->objJangActive, &popup->objJangInactive},
            {&popup->SecretLabCraft, &popup->objSecretLabActive, &popup->objSecretLabInactive}};
        *std::get<0>(looks[i]) = label;
        *std::get<1>(looks[i]) = active;
        *std::get<2>(looks[i]) = inactive;
    }
    popup->objJangNewMark = kit::Sprite("objJangNewMark", window, {250.0f, -100.0f}, {20.0f, 20.0f},
                                        Color{0.9f, 0.2f, 0.2f, 1.0f})->Owner();
    return kit::Finish(root);
}

// A craft effect: a soft glow of its tint, drawn over what it is placed on and touched by nothing.
// ---- the club development cell ----

DesignDevMatSlot* MatRow(GameObject* parent, int k) {
    // Row k is centred at 10 - 62 * k, so row 0 is at 10 and row 1 at -52; with a height of 56
    // that leaves 6 between them. Object names count from 1 while the slot array counts from 0.
    const float y = 10.0f - 62.0f * static_cast<float>(k);
    CustomButton* face = kit::Button("matSlot" + std::to_string(k + 1), parent, {90.0f, y}, {420.0f, 56.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.97f, 0.93f, 0.97f, 1.0f});
    GameObject* row = face->Owner();
    auto* slot = row->AddComponent<DesignDevMatSlot>();
    kit::Bind(face, slot, &DesignDevMatSlot::OnClickSlot);
    slot->canGiveFxObj = kit::Sprite("canGiveFxObj", row, {}, {424.0f, 60.0f}, Color{1.0f, 0.85f, 0.4f, 0.5f})->Owner();
    slot->matTexture = kit::Texture("matTexture", row, {-180.0f, 0.0f}, {46.0f, 46.0f});
    // The glow is slightly larger than the row and covers all of it. The picture and, further
    // down, the labels get depth 2 to stay above it.
    slot->matTexture->SetDepth(2);
    slot->matNameLabel = Ink("matNameLabel", row, {-70.0f, 10.0f}, {160.0f, 24.0f}, 16);
    slot->needCntLabel = Ink("needCntLabel", row, {-70.0f, -14.0f}, {160.0f, 20.0f}, 14);
    slot->progressLabel = Ink("progressLabel", row, {120.0f, 12.0f}, {140.0f, 22.0f}, 14);
    engine::Sprite* track = kit::Sprite("progressSlider", row, {120.0f, -12.0f}, {140.0f, 12.0f}, kGrey);
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {140.0f, 12.0f}, kRose);
    fill->SetDepth(1);
    // The slider sits on the track's object and drives the fill, which is a child of the same
    // size, so a full bar covers the track exactly. Depth 1 keeps the fill above the track.
    slot->progressSlider = track->Owner()->AddComponent<engine::Slider>();
    slot->progressSlider->SetForeground(fill);
    for (engine::Label* label : {slot->matNameLabel.Get(), slot->needCntLabel.Get(), slot->progressLabel.Get()}) {
        label->SetDepth(2);
    }
    return slot;
}

// Builds one cell of the club development list, with the same top left root and centred body as
// the study row. The background is 628 by 250 in a cell of 640 by 260, which leaves visible gaps
// between neighbouring cells.
GameObject* BuildClubMakerSlot(GameObject* parent) {
    const Vec2 size{640.0f, 260.0f};
    GameObject* root = kit::BeginRoot("ClubMakerListSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    auto* slot = root->AddComponent<ClubMakerListSlot>();
    kit::Sprite("bg", body, {}, {628.0f, 250.0f}, kCard);
    CustomButton* wear = kit::Button("btnWearInfo", body, {-230.0f, 30.0f}, {130.0f, 130.0f});
    kit::Bind(wear, slot, &ClubMakerListSlot::OnClickWearInfo);
    slot->wearTexture = kit::Texture("wearTexture", wear->Owner(), {}, {120.0f, 120.0f});
    slot->wearTexture->SetDepth(2);
    slot->designNameLabel = Ink("designNameLabel", body, {-230.0f, -60.0f}, {150.0f, 26.0f}, 16);
    GameObject* stars = kit::Object("starGrid", body, {-230.0f, -90.0f});
    auto* grid = stars->AddComponent<engine::Grid>();
    grid->SetCellSize(22.0f, 22.0f);
    auto* starCtrl = stars->AddComponent<StarGridCtrl>();
    starCtrl->grid = grid;
    // The five stars are created at the origin and left to the grid, whose cells are 2 units wider
    // than a star. They start with the same icon; the star control holds them in order to change
    // them.
    for (int i = 0; i < 5; ++i) {
        starCtrl->sprStar.emplace_back(kit::Icon("sprStar" + std::to_string(i + 1), stars, {}, {20.0f, 20.0f},
                                                 std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    slot->starGridCtrl = starCtrl;
    slot->progressLabel = Ink("progressLabel", body, {240.0f, 100.0f}, {100.0f, 26.0f}, 18);
    engine::Sprite* track = kit::Sprite("progressSlider", body, {90.0f, 100.0f}, {200.0f, 14.0f}, kGrey);
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, {200.0f, 14.0f}, kRose);
    fill->SetDepth(1);
    slot->progressSlider = track->Owner()->AddComponent<engine::Slider>();
    slot->progressSlider->SetForeground(fill);
    CustomButton* like = kit::Button("btnLike", body, {-120.0f, 100.0f}, {90.0f, 40.0f});
    kit::Bind(like, slot, &ClubMakerListSlot::OnClickLike);
    slot->bookMarkLabel = Ink("bookMarkLabel", like->Owner(), {}, {88.0f, 24.0f}, 14);
    slot->bookMarkLabel->SetDepth(3);
    // The favourite mark everybody sees; the button beside it is the master's.
    slot->bookMarkObj = kit::Sprite("bookMarkObj", body, {-290.0f, 100.0f}, {30.0f, 30.0f}, kRose)->Owner();
    slot->bookMarkObj->GetComponent<engine::Sprite>()->SetDepth(3);
    slot->clubBookMarkObj = like->Owner();
    // The row count comes from the component's constant, so the cell builds as many material rows
    // as the component expects to fill.
    for (int k = 0; k < ClubMakerListSlot::kMaterialRows; ++k) {
        slot->designDevMatSlotArr[static_cast<size_t>(k)] = MatRow(body, k);
    }
    slot->inActiveObj = kit::Sprite("inActiveObj", body, {}, {628.0f, 250.0f}, Color{0.2f, 0.2f, 0.25f, 0.6f})->Owner();
    // The cell is layered by depth: fill bars at 1, pictures and row texts at 2, the like marks at
    // 3, this veil at 5 and its text at 6. New content has to stay below 5 to be dimmed along with
    // the rest.
    slot->inActiveObj->GetComponent<engine::Sprite>()->SetDepth(5);
    slot->inActiveLabel = Ink("inActiveLabel", slot->inActiveObj.Get(), {}, {560.0f, 40.0f}, 22);
    slot->inActiveLabel->SetDepth(6);
    // Replaces the dark colour set by Ink, which would be hard to read on the dark veil.
    slot->inActiveLabel->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    return kit::Finish(root);
}

// The root carries the bare effect name; the "Fx/" prefix belongs only to the key that Rows
// registers.
GameObject* BuildEffect(GameObject* parent, const std::string& name, Color tint, Vec2 size) {
    GameObject* root = kit::BeginRoot(name, parent);
    kit::Sprite("glow", root, {}, size, tint);
    return kit::Finish(root);
}

}  // namespace

// The table that makes the builders reachable. Pages and popups are keyed by their enum value, the
// parts by a path that has to equal the string their users ask for, such as the one given to
// kit::ReuseGrid. A new list cell or part needs its own row here.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows = {
        UITemplateRow::Page(eUIPage::UIDesign, BuildDesign),
        UITemplateRow::Popup(eUIPopup::UIPopupDesignCraft, BuildCraftPopup),
        UITemplateRow::Popup(eUIPopup::UIPopupAtelier, BuildAtelier),
        UITemplateRow::Popup(eUIPopup::UIPopupSoulSelect, BuildSoulSelect),
        {"UI/Components/UIDesignJang", BuildJang},
        {"UI/Components/LoveStudyListSlot", BuildStudyRow},
        {"UI/Components/ClubMakerListSlot", BuildClubMakerSlot},
    };
    struct Effect {
        const char* name;
        Color tint;
        Vec2 size;
    };
    // Several sizes equal those of widgets above: 300 by 300 is the craft card, 300 by 80 the
    // craft button and 250 by 140 an atelier button. Resize them together so a glow still covers
    // its target. The alphas of 0.5 and less keep what lies beneath visible.
    static constexpr Effect kEffects[] = {
        {"Fx_PopupCraft", Color{1.0f, 0.95f, 0.6f, 0.45f}, {100.0f, 100.0f}},
        {"Fx_PopupCraft_big", Color{1.0f, 0.95f, 0.6f, 0.45f}, {140.0f, 140.0f}},
        {"Fx_Infoframe_", Color{1.0f, 0.85f, 0.9f, 0.35f}, {300.0f, 300.0f}},
        {"Fx_Infoframe_2", Color{1.0f, 0.85f, 0.9f, 0.35f}, {180.0f, 180.0f}},
        {"Fx_UIShopPurchase03", Color{1.0f, 1.0f, 0.8f, 0.25f}, {300.0f, 80.0f}},
        {"openeffect", Color{1.0f, 0.9f, 0.5f, 0.5f}, {250.0f, 140.0f}},
    };
    for (const Effect& effect : kEffects) {
        // The lambda copies the entry, so it stays valid when it is called after this loop has
        // ended; the name inside is a pointer to a string literal, which lives as long as the
        // program. The entry openeffect, for example, gets the key "Fx/openeffect".
        rows.push_back(UITemplateRow{std::string("Fx/") + effect.name, [effect](GameObject* parent) {
                                         return BuildEffect(parent, effect.name, effect.tint,
                                                            effect.size);
                                     }});
    }
    return rows;
}

}  // namespace CraftTemplates
