// The templates of the skill cards: the card widgets and cell, the manager page with its three
// tabs and tools, and the seven popups.

#include "academy/AcademyTemplates.h"
#include "academy/SkillCardWidgets.h"
#include "academy/UISkillCard.h"
#include "academy/UISkillCardPopups.h"
#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/AnimatorEventListener.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The grids ask for their cell by this path and SkillCardRows registers BuildCardCell under it, so
// both sides share the one constant. A second spelling of the path would leave the grids asking
// for a template that has no row here.
constexpr const char* kCardCell = "UI/Components/UISkillCardSlot";
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
// On the action buttons rose marks the main choice, mint a helper action, and grey a step back or
// a look for something that cannot be paid. The level-up markers use the pair differently: mint
// for plus, rose for minus.
constexpr Color kRose{0.93f, 0.45f, 0.6f, 1.0f};
constexpr Color kMint{0.6f, 0.85f, 0.78f, 1.0f};
constexpr Color kGrey{0.75f, 0.75f, 0.78f, 1.0f};
constexpr Color kPaper{0.99f, 0.96f, 0.98f, 1.0f};

// Depth 5 puts the text above the card picture's layers, which take depths 2 to 4, and below the
// cell's marks at 6. A caller that wants another colour must set it after this returns, as
// BuildTools does for the full slot count.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 22) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    label->SetDepth(5);
    return label;
}

// There are two ways to handle the caption. Popups pass the address of their own label field,
// which is filled here so that the popup can write the text later; other callers pass a text, or
// fetch the caption afterwards and set it. When both are left out the label only gets its colour.
CustomButton* Btn(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour,
                  engine::Ref<engine::Label>* caption = nullptr, const char* text = nullptr) {
    CustomButton* button = kit::Button(name, parent, at, size, "caption");
    // Relies on kit::Button having put the Sprite on the button's own object; the tint goes there
    // and not on a child.
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(colour);
    engine::Label* made = kit::Caption(button, "caption");
    made->SetColor(kInk);
    if (text != nullptr) {
        made->SetText(text);
    }
    if (caption != nullptr) {
        *caption = engine::Ref<engine::Label>(made);
    }
    return button;
}

// Builds a card picture on a base of 120 by 160. The scale is multiplied into each size, offset
// and font size instead of being set on the transform, so a new part has to be multiplied too or
// it will not follow the others. At 0.8 the card is 96 by 128 and the grade letter's font size is
// 16.
UISkillCardImage* CardImage(GameObject* parent, Vec2 at, float scale) {
    GameObject* root = kit::Object("cardImage", parent, at, {120.0f * scale, 160.0f * scale});
    auto* image = root->AddComponent<UISkillCardImage>();
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    image->sprBack = kit::Icon("sprBack", root, {}, {120.0f * scale, 160.0f * scale}, "frame_normal_b", white);
    // The three layers form a sandwich: back at 2, the card's texture at 3, the front frame at 4.
    // The texture is 10 units smaller than the frame each way at scale 1, so its edge stays under
    // the frame.
    image->sprBack->SetDepth(2);
    image->texCard = kit::Texture("texCard", root, {}, {110.0f * scale, 150.0f * scale});
    image->texCard->SetDepth(3);
    image->sprFrame = kit::Icon("sprFrame", root, {}, {120.0f * scale, 160.0f * scale}, "frame_normal_f", white);
    image->sprFrame->SetDepth(4);
    const char* grades[] = {"N", "R", "SR"};
    // Pointers to the widget's three separate fields let one loop fill them, so this order has to
    // match the letters in grades. The badges all sit on the same spot and none is switched off
    // here; the widget has to leave just the fitting one on.
    engine::Ref<GameObject>* badges[] = {&image->objGradeN, &image->objGradeR, &image->objGradeSR};
    for (int i = 0; i < 3; ++i) {
        *badges[i] = kit::Object(std::string("objGrade") + grades[i], root, {-40.0f * scale, 62.0f * scale});
        Ink("lbGrade", badges[i]->Get(), {}, {50.0f * scale, 30.0f * scale}, static_cast<int>(20 * scale))->SetText(grades[i]);
    }
    return image;
}

// Builds the block with up to three attribute lines. Without withImage, cardImage and lbName are
// never assigned, so code that works on such a block must not count on them; the level-up panel
// uses it that way because objCardInfo already shows the picture and the name.
UISkillCardInformation* Information(GameObject* parent, const std::string& name, Vec2 at, bool withImage) {
    GameObject* root = kit::Object(name, parent, at, {260.0f, 260.0f});
    auto* info = root->AddComponent<UISkillCardInformation>();
    if (withImage) {
        info->cardImage = CardImage(root, {0.0f, 60.0f}, 0.8f);
        info->lbName = Ink("lbName", root, {0.0f, -20.0f}, {240.0f, 30.0f}, 20);
    }
    for (int slot = 0; slot < 3; ++slot) {
        // The lines go down in steps of 30 from -55, so slots 0, 1 and 2 sit at -55, -85 and -115.
        // BuildLevelupPanel places its plus and minus markers by the same steps, so a change here
        // has to be repeated there.
        GameObject* row = kit::Object("row_" + std::to_string(slot), root, {0.0f, -55.0f - 30.0f * slot}, {240.0f, 28.0f});
        info->rows[slot].obj = row;
        info->rows[slot].lbAttribute = Ink("lbAttribute", row, {-50.0f, 0.0f}, {140.0f, 26.0f}, 16);
        info->rows[slot].lbValue = Ink("lbValue", row, {80.0f, 0.0f}, {80.0f, 26.0f}, 16);
    }
    return info;
}

// Builds one grid cell. Its size has to stay equal to the 130 by 190 that CardGrid hands to the
// grid, otherwise cells overlap or leave gaps.
GameObject* BuildCardCell(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UISkillCardSlot", parent);
    root->GetTransform().size = {130.0f, 190.0f};
    // The pivot is the top left corner, so children are placed to the right and downwards from it.
    // That is why the button sits at {65, -95}, the middle of a 130 by 190 cell; at 124 by 184 it
    // leaves a margin of 3 on each side.
    root->GetTransform().pivot = {0.0f, 1.0f};
    auto* cell = root->AddComponent<UISkillCardSlot>();
    CustomButton* button = kit::Button("btnCard", root, {65.0f, -95.0f}, {124.0f, 184.0f});
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(button, static_cast<UISkillCardSlot*>(cell), &UISkillCardSlot::OnClicked);
    cell->cardImage = CardImage(button->Owner(), {0.0f, 15.0f}, 0.8f);
    cell->lbName = Ink("lbName", button->Owner(), {0.0f, -62.0f}, {120.0f, 22.0f}, 14);
    cell->lbLevel = Ink("lbLevel", button->Owner(), {0.0f, -82.0f}, {120.0f, 20.0f}, 14);
    // The three marks are separate objects under the button, so each can be switched on or off
    // without touching the card. Their sprites use depth 6 to lie over the frame and the labels.
    cell->objNewMark = kit::Object("objNewMark", button->Owner(), {52.0f, 82.0f});
    kit::Sprite("dot", cell->objNewMark.Get(), {}, {16.0f, 16.0f}, Color{0.95f, 0.2f, 0.25f, 1.0f})->SetDepth(6);
    // Centred on the picture's own offset of {0, 15}. The 100 by 130 tint just covers the 96 by
    // 128 picture, and its alpha of 0.45 lets the card show through.
    cell->objCheck = kit::Object("objCheck", button->Owner(), {0.0f, 15.0f});
    kit::Sprite("check", cell->objCheck.Get(), {}, {100.0f, 130.0f}, Color{0.4f, 0.8f, 0.5f, 0.45f})->SetDepth(6);
    cell->objEquip = kit::Object("objEquip", button->Owner(), {-44.0f, -40.0f});
    kit::Sprite("equip", cell->objEquip.Get(), {}, {28.0f, 28.0f}, Color{0.95f, 0.75f, 0.2f, 1.0f})->SetDepth(6);
    return kit::Finish(root);
}

// The cell size is fixed and only the column count varies, so the width should hold columns times
// 130. The main grid's five columns need exactly its 650, and the selection popup's four need 520
// of its 560.
UIReuseGrid* CardGrid(GameObject* parent, Vec2 at, Vec2 size, const char* name, int columns) {
    UIReuseGrid* grid = kit::ReuseGrid(parent, at, size, {130.0f, 190.0f}, kCardCell, name);
    grid->m_Column = columns;
    return grid;
}

// One index runs through everything: 0 is the list, 1 the level-up and 2 the composing, in the
// names, keys, handlers and both look arrays here, and in objPage as the panel builders fill it.
// Reordering one of them alone would pair a tab with the wrong panel.
void BuildTabs(UISkillCard* page, GameObject* root) {
    GameObject* tabs = kit::Object("tabs", root, {0.0f, 520.0f});
    const char* names[] = {"tabList", "tabLevelup", "tabCompose"};
    const char* keys[] = {"skillcard_list", "skillcard_levelup", "skillcard_compose_card"};
    void (UISkillCard::*clicks[])() = {&UISkillCard::OnClickedTapList, &UISkillCard::OnClickedTapLevelup,
                                       &UISkillCard::OnClickedTapCompose};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at x -220, 0 and 220. Being 210 wide, they keep a gap of 10.
        CustomButton* tab = kit::Button(names[i], tabs, {-220.0f + 220.0f * i, 0.0f}, {210.0f, 64.0f});
        tab->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        page->objTapActive[static_cast<std::size_t>(i)] = kit::Object("objActive", tab->Owner());
        kit::Sprite("bar", page->objTapActive[static_cast<std::size_t>(i)].Get(), {0.0f, -28.0f}, {200.0f, 6.0f}, kRose)->SetDepth(3);
        Ink("lbActive", page->objTapActive[static_cast<std::size_t>(i)].Get(), {}, {200.0f, 40.0f}, 24)->SetText(keys[i]);
        // Both looks lie on the same tab and both are left on here, so the page has to switch one
        // off for each tab when it sets the current one.
        page->objTabInactive[static_cast<std::size_t>(i)] = kit::Object("objInactive", tab->Owner());
        Ink("lbInactive", page->objTabInactive[static_cast<std::size_t>(i)].Get(), {}, {200.0f, 40.0f}, 20)->SetText(keys[i]);
        kit::Bind(tab, page, clicks[i]);
    }
}

// Where the equipped card's picture sits in the list panel: the card information's picture
// ({-170, 320} on the page) less the panel's own place ({0, 270}).
constexpr Vec2 kEquipSlot{-170.0f, 50.0f};

// Fills panel 0, which has two alternative contents: objEmpty when no card is equipped, and
// objEquip with the level, the attribute rows and the unequip button. Each hangs under one object
// so that the page can swap them with a single switch.
void BuildListPanel(UISkillCard* page, GameObject* root) {
    GameObject* panel = kit::Object("objPageList", root, {0.0f, 270.0f});
    page->objPage[0] = panel;
    // With no card equipped the card's own place shows an empty slot, so the word reads as the
    // equip slot's and not as the list's (the list below still holds the owned cards).
    page->objEmpty = kit::Object("objEmpty", panel, kEquipSlot);
    // A little inside the card's own frame, clear of the help and hint buttons above it.
    kit::Icon("sprSlot", page->objEmpty.Get(), {0.0f, -6.0f}, {148.0f, 190.0f}, "frame_normal_b",
              Color{1.0f, 1.0f, 1.0f, 0.45f})
        ->SetDepth(2);
    Ink("lbEmpty", page->objEmpty.Get(), {}, {140.0f, 40.0f}, 24)->SetText("txt_empty");
    page->objEquip = kit::Object("objEquip", panel);
    CustomButton* unequip = Btn("btnUnequip", page->objEquip.Get(), {230.0f, -150.0f}, {180.0f, 60.0f}, kGrey);
    kit::Caption(unequip, "caption")->SetText("skillcard_card_unequip");
    kit::Bind(unequip, page, &UISkillCard::OnClickedUnequip);
    page->lbListLevel = Ink("lbListLevel", page->objEquip.Get(), {130.0f, 120.0f}, {200.0f, 30.0f}, 22);
    // Rows stand at y 60, 10 and -40; at 44 high they keep a gap of 6. The slot number is also the
    // index in skillCardAttribute, so the order on screen is the order of the array.
    for (int slot = 0; slot < 3; ++slot) {
        GameObject* row = kit::Object("skillCardAttribute_" + std::to_string(slot), page->objEquip.Get(),
                                      {150.0f, 60.0f - 50.0f * slot}, {320.0f, 44.0f});
        auto* attribute = row->AddComponent<UISkillCardAttribute>();
        attribute->sprBack = kit::Sprite("sprBack", row, {}, {320.0f, 44.0f}, kMint);
        attribute->sprIcon = kit::Icon("sprIcon", row, {-140.0f, 0.0f}, {24.0f, 24.0f}, "common_plus_icon", kRose);
        attribute->sprIcon->SetDepth(3);
        attribute->lbAttribute = Ink("lbAttribute", row, {-40.0f, 0.0f}, {160.0f, 30.0f}, 18);
        // The small line is 12 high and centred 16 below the row's middle, so it ends exactly at
        // the row's lower edge, 22 down.
        attribute->lbDesc = Ink("lbDesc", row, {-40.0f, -16.0f}, {160.0f, 12.0f}, 10);
        attribute->lbValue = Ink("lbValue", row, {110.0f, 0.0f}, {90.0f, 30.0f}, 20);
        page->skillCardAttribute[static_cast<std::size_t>(slot)] = attribute;
    }
}

// Fills panel 1, with the current values on the left, the arrow, and the next level's values on
// the right. These three and the material count are separate objects, so the page can hide the
// comparison or the card request without touching the rest.
void BuildLevelupPanel(UISkillCard* page, GameObject* root) {
    GameObject* panel = kit::Object("objPageLevelup", root, {0.0f, 270.0f});
    page->objPage[1] = panel;
    page->objLevelupCur = kit::Object("objLevelupCur", panel, {-72.7f, 0.0f});
    page->levelupCurInfomation = Information(page->objLevelupCur.Get(), "levelupCurInfomation", {60.0f, 40.0f}, false);
    page->lbLevelupCurLevel = Ink("lbLevelupCurLevel", page->objLevelupCur.Get(), {60.0f, 90.0f}, {120.0f, 30.0f});
    page->objLevelupArrow = kit::Object("objLevelupArrow", panel, {60.0f, 40.0f});
    Ink("arrow", page->objLevelupArrow.Get(), {}, {40.0f, 40.0f}, 30)->SetText(">");
    page->objLevelupNext = kit::Object("objLevelupNext", panel, {200.0f, 0.0f});
    page->levelupNextInfomation = Information(page->objLevelupNext.Get(), "levelupNextInfomation", {0.0f, 40.0f}, false);
    page->lbLevelupNextLevel = Ink("lbLevelupNextLevel", page->objLevelupNext.Get(), {0.0f, 90.0f}, {120.0f, 30.0f});
    engine::Ref<GameObject>* markers[] = {&page->sprLevelupMainIconPlus, &page->sprLevelupMainIconMinus,
                                          &page->sprLevelupSubIconPlus,  &page->sprLevelupSubIconMinus,
                                          &page->sprLevelupOppIconPlus,  &page->sprLevelupOppIconMinus};
    for (int i = 0; i < 6; ++i) {
        *markers[i] = kit::Object("marker_" + std::to_string(i), page->objLevelupNext.Get(), {110.0f, -15.0f - 30.0f * (i / 2)});
        kit::Sprite("mark", markers[i]->Get(), {}, {16.0f, 16.0f}, i % 2 == 0 ? kMint : kRose)->SetDepth(5);
    }
    page->lbLevelupLevel = Ink("lbLevelupLevel", panel, {-250.0f, -120.0f}, {120.0f, 30.0f});
    page->objLevelupNeedCard = kit::Object("objLevelupNeedCard", panel, {-60.0f, -150.0f});
    page->lbLevelupNeedCount = Ink("lbLevelupNeedCount", page->objLevelupNeedCard.Get(), {-60.0f, 0.0f}, {120.0f, 30.0f});
    CustomButton* add = Btn("btnAddMaterial", page->objLevelupNeedCard.Get(), {60.0f, 0.0f}, {120.0f, 56.0f}, kMint, nullptr, "+");
    kit::Bind(add, page, &UISkillCard::OnClickedAddCardForLevelup);
    GameObject* buttons = kit::Object("levelupButtons", panel, {200.0f, -150.0f});
    // Three looks of the same button stacked on one spot, of which the page is to show one. The
    // grey ones are live too: all three call OnClickedLevelup, so that handler cannot take it for
    // granted that the coins and cards are enough.
    engine::Ref<GameObject>* looks[] = {&page->objLevelupBtn, &page->objLevelupBtnCoinLack, &page->objLevelupBtnCardLack};
    const char* names[] = {"objLevelupBtn", "objLevelupBtnCoinLack", "objLevelupBtnCardLack"};
    for (int i = 0; i < 3; ++i) {
        CustomButton* button = Btn(names[i], buttons, {}, {200.0f, 70.0f}, i == 0 ? kRose : kGrey);
        kit::Caption(button, "caption")->SetText("skillcard_levelup");
        kit::Bind(button, page, &UISkillCard::OnClickedLevelup);
        *looks[i] = button->Owner();
    }
    // The cost hangs beside the looks and not under one of them, so it stays visible whichever
    // look is on. It sits just under the button, whose lower edge is at -35.
    page->lbLevelupCost = Ink("lbLevelupCost", buttons, {0.0f, -50.0f}, {200.0f, 26.0f}, 18);
}

// Fills panel 2. The grid is centred at y -40 and 190 high, so it reaches from 55 down to -135.
// The state label above ends at 55 and the buttons below begin at -138, so there is no room to
// make the grid taller without moving them.
void BuildComposePanel(UISkillCard* page, GameObject* root) {
    GameObject* panel = kit::Object("objPageCompose", root, {0.0f, 270.0f});
    page->objPage[2] = panel;
    page->lbGetPercentValue = Ink("lbGetPercentValue", panel, {130.0f, 120.0f}, {160.0f, 40.0f}, 30);
    page->lbEntryState = Ink("lbEntryState", panel, {130.0f, 70.0f}, {160.0f, 30.0f}, 22);
    // The strip is one cell high and 520 wide, which is room for four cells side by side.
    page->reuseComposeGrid = CardGrid(panel, {60.0f, -40.0f}, {520.0f, 190.0f}, "reuseComposeGrid", 1);
    page->reuseComposeGrid->m_Column = 1;
    GameObject* buttons = kit::Object("composeButtons", panel, {200.0f, -170.0f});
    CustomButton* autoFill = Btn("btnAutoEntry", buttons, {-280.0f, 0.0f}, {200.0f, 64.0f}, kMint);
    kit::Caption(autoFill, "caption")->SetText("skillcard_auto_compose");
    kit::Bind(autoFill, page, &UISkillCard::OnClickedAutoEntryForCompose);
    // Works like the level-up looks, with the same handler behind both, but has only a coin-lack
    // variant. A missing card therefore has no look of its own here.
    engine::Ref<GameObject>* looks[] = {&page->objComposeBtn, &page->objComposeBtnCoinLack};
    const char* names[] = {"objComposeBtn", "objComposeBtnCoinLack"};
    for (int i = 0; i < 2; ++i) {
        CustomButton* button = Btn(names[i], buttons, {}, {200.0f, 64.0f}, i == 0 ? kRose : kGrey);
        kit::Caption(button, "caption")->SetText("skillcard_compose_card");
        kit::Bind(button, page, &UISkillCard::OnClickedCompose);
        *looks[i] = button->Owner();
    }
    page->lbComposeCost = Ink("lbComposeCost", buttons, {0.0f, -46.0f}, {200.0f, 26.0f}, 18);
}

// These tools hang on the page's root and not on a tab's panel, so switching panels through
// objPage does not hide them. Whatever should vanish on some tab has to be switched by the page
// itself.
void BuildTools(UISkillCard* page, GameObject* root) {
    GameObject* tools = kit::Object("tools", root, {0.0f, 30.0f});
    CustomButton* sort = Btn("btnSort", tools, {-260.0f, 0.0f}, {160.0f, 56.0f}, kMint);
    page->objSortByGrade = kit::Object("objSortByGrade", sort->Owner());
    Ink("lb", page->objSortByGrade.Get(), {}, {150.0f, 30.0f}, 16)->SetText("skillcard_sort_grade");
    page->objSortByRecent = kit::Object("objSortByRecent", sort->Owner());
    Ink("lb", page->objSortByRecent.Get(), {}, {150.0f, 30.0f}, 16)->SetText("skillcard_sort_recent");
    // The two captions share the button, so one has to start off. The button thus opens with the
    // grade caption, and the page's starting sort order has to agree with it.
    page->objSortByRecent->SetActive(false);
    kit::Bind(sort, page, &UISkillCard::OnClickedSort);
    CustomButton* search = Btn("btnSearch", tools, {-90.0f, 0.0f}, {160.0f, 56.0f}, kMint);
    page->objSearchActive = kit::Object("objSearchActive", search->Owner());
    page->lbSearchActive = Ink("lbSearchActive", page->objSearchActive.Get(), {}, {150.0f, 30.0f}, 16);
    page->objSearchInactive = kit::Object("objSearchInactive", search->Owner());
    page->lbSearchInactive = Ink("lbSearchInactive", page->objSearchInactive.Get(), {}, {150.0f, 30.0f}, 16);
    kit::Bind(search, page, &UISkillCard::OnClickedSearch);
    CustomButton* sell = Btn("btnSell", tools, {70.0f, 0.0f}, {130.0f, 56.0f}, kMint);
    kit::Caption(sell, "caption")->SetText("skillcard_card_sell");
    kit::Bind(sell, page, &UISkillCard::OnClickedSell);
    // Two versions of the slot count on the same spot, the second in red for when the slots are
    // full. Both are left on here, so the page must show one and hide the other.
    page->objSlotStatus = kit::Object("objSlotStatus", tools, {190.0f, 0.0f});
    page->lbSlotStatus = Ink("lbSlotStatus", page->objSlotStatus.Get(), {}, {100.0f, 30.0f}, 18);
    page->objSlotStatusMax = kit::Object("objSlotStatusMax", tools, {190.0f, 0.0f});
    page->lbSlotStatusMax = Ink("lbSlotStatusMax", page->objSlotStatusMax.Get(), {}, {100.0f, 30.0f}, 18);
    page->lbSlotStatusMax->SetColor(Color{0.85f, 0.25f, 0.3f, 1.0f});
    CustomButton* expand = Btn("btnSlotExpand", tools, {280.0f, 0.0f}, {60.0f, 56.0f}, kRose);
    kit::Sign(expand, "icon_plus");
    kit::Bind(expand, page, &UISkillCard::OnClickedSlotExpand);
    page->lbCoin = Ink("lbCoin", root, {240.0f, 590.0f}, {200.0f, 30.0f}, 20);
    // This button and the next one end at y 440 - 25 = 415. The empty slot's frame reaches up to
    // 270 + 50 - 6 + 95 = 409, so moving the buttons down by more than 6 would bring the
    // activation button into it.
    CustomButton* hub = Btn("btnCardHub", root, {-300.0f, 440.0f}, {70.0f, 50.0f}, kGrey);
    kit::Sign(hub, "icon_help");
    kit::Bind(hub, page, &UISkillCard::OnClickedCardHub);
    CustomButton* activation = Btn("btnActivation", root, {-220.0f, 440.0f}, {70.0f, 50.0f}, kGrey);
    kit::Sign(activation, "icon_hint");
    kit::Bind(activation, page, &UISkillCard::OnClickedActivation);
}

// The page component is added first because the builders below write the objects they make
// straight into its fields. All three panels are built at {0, 270} and none is switched off here;
// the page has to show one of them by its index.
GameObject* BuildSkillCard(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UISkillCard", parent);
    auto* page = root->AddComponent<UISkillCard>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.95f, 0.93f, 0.97f, 1.0f});
    BuildTabs(page, root);
    // kEquipSlot is worked out from this place: 300 plus the picture's 20, less the list panel's
    // 270, gives its y of 50. If this object, the picture's offset or the panel moves, that
    // constant has to be worked out again.
    GameObject* info = kit::Object("objCardInfo", root, {-170.0f, 300.0f});
    page->objCardInfo = info;
    page->cardImage = CardImage(info, {0.0f, 20.0f}, 1.3f);
    page->lbName = Ink("lbName", info, {0.0f, -100.0f}, {240.0f, 30.0f}, 22);
    BuildListPanel(page, root);
    BuildLevelupPanel(page, root);
    BuildComposePanel(page, root);
    BuildTools(page, root);
    // The grid belongs to the root, so the tabs share it. It spans y -20 to -580, below the tools,
    // and its height of 560 shows a little less than three rows of 190.
    page->reuseGrid = CardGrid(root, {0.0f, -300.0f}, {650.0f, 560.0f}, "reuseGrid", 5);
    // The effect objects hang under the card information, so whatever plays on them appears at the
    // card and moves or hides with it.
    page->objEquipEfx = kit::Object("objEquipEfx", info);
    page->objLevelupEfx = kit::Object("objLevelupEfx", info);
    page->objComposeEfx = kit::Object("objComposeEfx", info);
    return kit::Finish(root);
}

// Adds the frame, the close button and the title. A caller that gives no title reference, as
// BuildHub does, still gets the label but keeps no handle to it. BuildResult and BuildEvent call
// kit::PopupWindow directly and so go without this close button and title.
GameObject* Window(GameObject* root, Vec2 size, engine::Ref<engine::Label>* title = nullptr) {
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    engine::Label* made = kit::PopupTitle(window, size);
    if (title != nullptr) {
        *title = engine::Ref<engine::Label>(made);
    }
    return window;
}

GameObject* BuildHub(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCard", parent);
    auto* popup = root->AddComponent<UIPopupSkillCard>();
    GameObject* window = Window(root, {520.0f, 360.0f});
    // Btn runs before Bind, as its argument, and stores the caption in the popup's field on the
    // way. No text is set here, so the popup has to fill in both captions.
    kit::Bind(Btn("btnCardManager", window, {0.0f, 40.0f}, {360.0f, 80.0f}, kRose, &popup->lbCardManager), popup,
              &UIPopupSkillCard::OnClickedCardManager);
    kit::Bind(Btn("btnLuckyCard", window, {0.0f, -70.0f}, {360.0f, 80.0f}, kMint, &popup->lbLuckyCard), popup,
              &UIPopupSkillCard::OnClickedLuckyCard);
    return kit::Finish(root);
}

// Holds two complete contents in one window, objCompose and objGet, each with its own title, card
// block and confirm button at the same places. Only one should be on at a time. As there is no
// close button, the confirm button is the way out that this template provides.
GameObject* BuildResult(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardComposeResult", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardComposeResult>();
    GameObject* window = kit::PopupWindow(root, {520.0f, 640.0f});
    popup->objCompose = kit::Object("objCompose", window);
    popup->lbComposeTitle = Ink("lbComposeTitle", popup->objCompose.Get(), {0.0f, 280.0f}, {460.0f, 40.0f}, 28);
    popup->uiComposeInfo = Information(popup->objCompose.Get(), "uiComposeInfo", {0.0f, 80.0f}, true);
    // OnClose is taken from UIPopup, so the popup is cast to that base to give Bind an object of
    // the same class as the method.
    kit::Bind(Btn("btnComposeConfirm", popup->objCompose.Get(), {0.0f, -250.0f}, {220.0f, 70.0f}, kRose, &popup->lbComposeConfirm),
              static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    popup->objGet = kit::Object("objGet", window);
    popup->lbGetTitle = Ink("lbGetTitle", popup->objGet.Get(), {0.0f, 280.0f}, {460.0f, 40.0f}, 28);
    popup->uiGetInfo = Information(popup->objGet.Get(), "uiGetInfo", {0.0f, 80.0f}, true);
    kit::Bind(Btn("btnGetConfirm", popup->objGet.Get(), {0.0f, -250.0f}, {220.0f, 70.0f}, kRose, &popup->lbGetConfirm),
              static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    return kit::Finish(root);
}

GameObject* BuildInfo(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardInfo", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardInfo>();
    GameObject* window = Window(root, {520.0f, 640.0f}, &popup->lbTitle);
    popup->cardInfo = Information(window, "cardInfo", {0.0f, 100.0f}, true);
    popup->lbLevel = Ink("lbLevel", window, {0.0f, -110.0f}, {200.0f, 30.0f}, 22);
    kit::Bind(Btn("btnLevelUp", window, {-120.0f, -240.0f}, {200.0f, 70.0f}, kMint, &popup->lbLevelUp), popup,
              &UIPopupSkillCardInfo::OnClikcedLevelUp);
    // Equip and unequip stand on the same spot and both call OnClickedEquip. The popup shows one
    // of them, and the handler has to tell from the popup's own state which of the two is meant,
    // since the click does not say.
    CustomButton* equip = Btn("objEquip", window, {120.0f, -240.0f}, {200.0f, 70.0f}, kRose, &popup->lbEquip);
    popup->objEquip = equip->Owner();
    kit::Bind(equip, popup, &UIPopupSkillCardInfo::OnClickedEquip);
    CustomButton* unequip = Btn("objUnequip", window, {120.0f, -240.0f}, {200.0f, 70.0f}, kGrey, &popup->lbUnequip);
    popup->objUnequip = unequip->Owner();
    kit::Bind(unequip, popup, &UIPopupSkillCardInfo::OnClickedEquip);
    return kit::Finish(root);
}

// Lays out ten attribute buttons in two columns and five rows. Attributes count from 1 while
// objSelected counts from 0: for i = 3 the button stands at {130, 110}, reports attribute 4 and
// has its mark in objSelected[3].
GameObject* BuildSearch(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardSearch", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardSearch>();
    GameObject* window = Window(root, {560.0f, 600.0f}, &popup->lbTitle);
    for (int i = 0; i < 10; ++i) {
        CustomButton* button = Btn("btnAttribute_" + std::to_string(i + 1), window,
                                   {-130.0f + 260.0f * (i % 2), 190.0f - 80.0f * (i / 2)}, {230.0f, 64.0f}, kMint);
        kit::Caption(button, "caption")->SetText(std::to_string(i + 1));
        engine::Ref<UIPopupSkillCardSearch> weak(popup);
        const int attribute = i + 1;
        // A closure is used instead of kit::Bind because the handler needs the attribute number.
        // The number is captured by value, as i moves on with the loop, and the reference is
        // tested before the call, so a click that finds it empty does nothing. The event's own int
        // is ignored.
        button->AddEvent([weak, attribute](int) {
            if (weak) {
                weak->OnClickedAttribute(attribute);
            }
        }, button->GetButtonIdx());
        popup->objSelected[static_cast<std::size_t>(i)] = kit::Object("objSelected", button->Owner(), {90.0f, 0.0f});
        kit::Sprite("mark", popup->objSelected[static_cast<std::size_t>(i)].Get(), {}, {24.0f, 24.0f}, kRose)->SetDepth(5);
    }
    kit::Bind(Btn("btnSearch", window, {0.0f, -230.0f}, {220.0f, 70.0f}, kRose, &popup->lbSearch), popup,
              &UIPopupSkillCardSearch::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* BuildSelectList(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardSelectList", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardSelectList>();
    GameObject* window = Window(root, {640.0f, 900.0f}, &popup->lbTitle);
    popup->lbSelectTitle = Ink("lbSelectTitle", window, {-150.0f, 360.0f}, {260.0f, 30.0f});
    popup->lbSelectValue = Ink("lbSelectValue", window, {200.0f, 360.0f}, {120.0f, 30.0f});
    popup->reuseGrid = CardGrid(window, {0.0f, 20.0f}, {560.0f, 600.0f}, "reuseGrid", 4);
    CustomButton* confirm = Btn("btnConfirm", window, {0.0f, -370.0f}, {240.0f, 80.0f}, kRose, &popup->lbButton);
    kit::Bind(confirm, popup, &UIPopupSkillCardSelectList::OnClickConfirm);
    // The amount has its own object on the confirm button, so it can be hidden when there is none
    // to show. Its label, 24 high and centred 28 down, ends exactly at the button's lower edge of
    // -40.
    popup->objButtonValue = kit::Object("objButtonValue", confirm->Owner(), {0.0f, -28.0f});
    popup->lbButtonValue = Ink("lbButtonValue", popup->objButtonValue.Get(), {}, {200.0f, 24.0f}, 16);
    return kit::Finish(root);
}

// Serves two kinds of question with one window: cancel and confirm side by side, or a single
// expand button that shows a cost. The expand button covers x -120 to 120 and so overlaps the
// other two, which means the popup must show either the pair or the single one.
GameObject* BuildConfirm(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardConfirm", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardConfirm>();
    GameObject* window = Window(root, {540.0f, 460.0f}, &popup->lbTitle);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 80.0f}, {480.0f, 60.0f});
    popup->lbWarning = Ink("lbWarning", window, {0.0f, 10.0f}, {480.0f, 40.0f}, 18);
    CustomButton* cancel = Btn("objCancleBtn", window, {-120.0f, -150.0f}, {200.0f, 70.0f}, kGrey, &popup->lbCancle);
    popup->objCancleBtn = cancel->Owner();
    kit::Bind(cancel, static_cast<UIPopup*>(popup), &UIPopup::OnClose);
    CustomButton* confirm = Btn("objConfirmBtn", window, {120.0f, -150.0f}, {200.0f, 70.0f}, kRose, &popup->lbConfirm);
    popup->objConfirmBtn = confirm->Owner();
    kit::Bind(confirm, popup, &UIPopupSkillCardConfirm::OnClickConfirm);
    CustomButton* expand = Btn("objExpandBtn", window, {0.0f, -150.0f}, {240.0f, 70.0f}, kRose);
    popup->objExpandBtn = expand->Owner();
    popup->texCost = kit::Texture("texCost", expand->Owner(), {-60.0f, 0.0f}, {32.0f, 32.0f});
    popup->texCost->SetDepth(5);
    popup->lbCost = Ink("lbCost", expand->Owner(), {30.0f, 0.0f}, {120.0f, 30.0f});
    // Expand and confirm end in the same handler, so what a yes means depends on what the popup
    // was opened for and not on the button pressed.
    kit::Bind(expand, popup, &UIPopupSkillCardConfirm::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* BuildEvent(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupSkillCardEvent", parent);
    auto* popup = root->AddComponent<UIPopupSkillCardEvent>();
    GameObject* window = kit::PopupWindow(root, {520.0f, 640.0f});
    auto* animator = window->AddComponent<engine::Animator>();
    // The finish event is timed at the very end of each state, 0.8 here and 0.4 in the reverse
    // one, so a change of length has to move the event as well. The first state also fires an
    // event halfway, at 0.4. States and events are known by these strings, so the code that plays
    // or handles them must spell them the same.
    animator->AddState({"Skillcard_EventOn", 0.8f, false, {{0.4f, "OnFiredEventAnimationClip"}, {0.8f, "OnFinishedAnimationClip"}}});
    animator->AddState({"Skillcard_EventOn_Reverse", 0.4f, false, {{0.4f, "OnFinishedAnimationClip"}}});
    popup->animator = animator;
    // The listener is placed on the same object as the animator, and the popup keeps a reference
    // to both.
    popup->animatorListener = window->AddComponent<AnimatorEventListener>();
    const Color grades[] = {Color{0.7f, 0.78f, 0.87f, 1.0f}, Color{0.85f, 0.63f, 0.88f, 1.0f}, Color{0.94f, 0.75f, 0.31f, 1.0f}};
    // One index picks the whole look of a grade: top bar, bottom bar, ray and effect. All three
    // sets are built in the same places and left on, so the popup has to switch off the two that
    // do not apply.
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        popup->objTop[at] = kit::Object("objTop_" + std::to_string(i), window, {0.0f, 260.0f});
        kit::Sprite("top", popup->objTop[at].Get(), {}, {480.0f, 40.0f}, grades[i]);
        popup->objBottom[at] = kit::Object("objBottom_" + std::to_string(i), window, {0.0f, -260.0f});
        kit::Sprite("bottom", popup->objBottom[at].Get(), {}, {480.0f, 40.0f}, grades[i]);
        popup->objGradeRay[at] = kit::Object("objGradeRay_" + std::to_string(i), window);
        // The ray takes the grade's colour with its alpha lowered to 0.35, so that it tints the
        // window behind the card instead of covering it.
        kit::Sprite("ray", popup->objGradeRay[at].Get(), {}, {300.0f, 400.0f}, Color{grades[i].r, grades[i].g, grades[i].b, 0.35f});
        popup->objEfx[at] = kit::Object("objEfx_" + std::to_string(i), window);
    }
    popup->uiSkillCardInfo = Information(window, "uiSkillCardInfo", {0.0f, 40.0f}, true);
    return kit::Finish(root);
}

}  // namespace

namespace AcademyTemplates {

// Lists which builder belongs to which key: the cell by its path, the page and the popups by their
// enum values. The rows hold only the functions, so nothing is built until one of them is called
// with a parent. A new popup template in this group needs its row here as well as its builder.
std::vector<UITemplateRow> SkillCardRows() {
    return {
        {kCardCell, BuildCardCell},
        UITemplateRow::Page(eUIPage::UISkillCard, BuildSkillCard),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCard, BuildHub),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardComposeResult, BuildResult),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardInfo, BuildInfo),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardSearch, BuildSearch),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardSelectList, BuildSelectList),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardConfirm, BuildConfirm),
        UITemplateRow::Popup(eUIPopup::UIPopupSkillCardEvent, BuildEvent),
    };
}

}  // namespace AcademyTemplates
