/*
 * Builds the object trees of the room's popups, the search chip and the character slot in code,
 * and gathers them with the other rows of the room into one list. Each builder opens a root, lays
 * out child objects with the kit helpers and finishes the root; where the root carries a popup or
 * slot component, pointers to the children go into its fields. Those fields and the bound handlers
 * are the only link between layout and behaviour, so a child that is moved or renamed must still
 * reach its field. Rows pairs each builder with the key it is found by.
 */
#include "room/RoomTemplates.h"

#include <string>

#include "engine/turn.h"

#include "engine/widgets/widget.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/touch_listener.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "room/UIPopupMyspaceInventorySearch.h"
#include "room/UIPopupMyspaceUpgradeCapacity.h"
#include "room/UIPopupPropDetail.h"
#include "room/UIPopupPropSell.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// Fixes the height at 40 and the font at 26, so callers choose only place and width. With the
// default width of 240, two lines centred at x -120 and 120 meet exactly at 0 without overlapping,
// which is how the currency pairs are laid out.
engine::Label* Line(const std::string& name, GameObject* parent, Vec2 at, float width = 240.0f) {
    return kit::Label(name, parent, at, {width, 40.0f}, 26);
}

// Coordinates count from the window's centre with y growing upwards. The 600 by 700 window
// therefore reaches from -300 to 300 across and from -350 to 350 in height, and the rows run down
// from the currency held, through the capacity preview, to the cost and the button.
GameObject* BuildUpgradeCapacity(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupMyspaceUpgradeCapacity", parent);
    auto* popup = root->AddComponent<UIPopupMyspaceUpgradeCapacity>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->popupTitleLabel_lb = kit::PopupTitle(window, size);
    popup->currentCurrencyInfoLabel_lb = Line("currentCurrencyInfoLabel_lb", window, {0.0f, 230.0f}, 500.0f);
    popup->currentSapphireAmountLabel = Line("currentSapphireAmountLabel", window, {-120.0f, 180.0f});
    popup->currentCoinAmountLabel = Line("currentCoinAmountLabel", window, {120.0f, 180.0f});
    popup->previewUpgradeLabel_lb = Line("previewUpgradeLabel_lb", window, {0.0f, 110.0f}, 500.0f);
    // Three columns of 140 at a pitch of 160 leave gaps of 20: they cover -230 to -90, -70 to 70
    // and 90 to 230. A wider column must move its neighbours too.
    popup->currentCapacityLabel = Line("currentCapacityLabel", window, {-160.0f, 50.0f}, 140.0f);
    popup->nextCapacityLabel = Line("nextCapacityLabel", window, {0.0f, 50.0f}, 140.0f);
    popup->addedCapacityLabel = Line("addedCapacityLabel", window, {160.0f, 50.0f}, 140.0f);
    popup->costLabel_lb = Line("costLabel_lb", window, {0.0f, -30.0f}, 500.0f);
    popup->costSapphireAmountLabel = Line("costSapphireAmountLabel", window, {-120.0f, -80.0f});
    popup->costCoinAmountLabel = Line("costCoinAmountLabel", window, {120.0f, -80.0f});
    // The height is taken from the window's size, so the button keeps its distance from the bottom
    // edge if the window grows: -350 + 80 puts its centre at -270, and its lower edge at -308.
    CustomButton* upgrade = kit::Button("btnUpgrade", window, {0.0f, -size.y * 0.5f + 80.0f},
                                        {260.0f, 76.0f}, "upgradeBtnLabel_lb");
    // The caption is fetched by the name that was handed to kit::Button just before. Both strings
    // have to change together, or the lookup no longer matches the label.
    popup->upgradeBtnLabel_lb = kit::Caption(upgrade, "upgradeBtnLabel_lb");
    kit::Bind(upgrade, popup, &UIPopupMyspaceUpgradeCapacity::OnClickUpgradeBtn);
    return kit::Finish(root);
}

// The template is named and registered as UIPopupMyspaceSearch, while the component it carries is
// UIPopupMyspaceInventorySearch. Look for the behaviour under the second name.
GameObject* BuildSearch(GameObject* parent) {
    const Vec2 size{620.0f, 600.0f};
    GameObject* root = kit::BeginRoot("UIPopupMyspaceSearch", parent);
    auto* popup = root->AddComponent<UIPopupMyspaceInventorySearch>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    engine::Sprite* fieldBg = kit::Sprite("SearchInput", window, {-60.0f, 190.0f}, {420.0f, 64.0f});
    engine::Label* typed = kit::Label("lbInput", fieldBg->Owner(), {}, {400.0f, 56.0f}, 26);
    typed->SetDepth(1);
    // The input field sits on the background sprite's own object, and the label it writes to is a
    // child of that object. Moving the background moves the field, the typed text and the hint as
    // one.
    auto* field = fieldBg->Owner()->AddComponent<engine::InputField>();
    field->SetLabel(typed);
    popup->SearchInput = field;
    // The hint has the same place, size, font and depth as the typed text, so the two would print
    // over each other if both had content. This builder sets no visibility for either; the popup
    // holds the hint's label for that purpose.
    popup->SearchInputHintLabel =
        kit::Label("SearchInputHintLabel", fieldBg->Owner(), {}, {400.0f, 56.0f}, 26);
    popup->SearchInputHintLabel->SetDepth(1);
    CustomButton* search = kit::Button("SearchBtn", window, {200.0f, 190.0f}, {120.0f, 64.0f},
                                       "lbSearch");
    // The popup receives a touch listener here instead of a bound click handler, so tapping the
    // button does nothing until a handler is put on that listener.
    popup->SearchBtnListener = engine::TouchListener::Get(*search->Owner());
    kit::Caption(search, "lbSearch")->SetText("Go");
    // Left empty on purpose of the layout: it is only the area for the history words, whose look
    // comes from BuildSearchChip under the popup's kChipTemplate key. The widget is given the same
    // 560 by 140 as its object, so change both sizes together.
    GameObject* history = kit::Object("SearchHistoryRoot", window, {0.0f, 20.0f}, {560.0f, 140.0f});
    popup->SearchHistoryRoot = history->AddComponent<engine::Widget>();
    popup->SearchHistoryRoot->SetSize({560.0f, 140.0f});
    return kit::Finish(root);
}

// One history word: its label, then the tappable chip under it.
GameObject* BuildSearchChip(GameObject* parent) {
    // The root gets no component, so no field points at the children; code that uses a chip has to
    // reach them through the tree, where their names are "label" and "chip".
    GameObject* root = kit::BeginRoot("MyspaceSearchHistoryChip", parent);
    engine::Label* label = kit::Label("label", root, {}, {200.0f, 40.0f}, 22);
    // The label is created before the sprite, so its order in the tree does not put it on top. The
    // raised depth is what keeps the word in front of the chip's fill.
    label->SetDepth(2);
    kit::Sprite("chip", root, {}, {200.0f, 44.0f}, engine::Color{0.93f, 0.88f, 0.95f, 1.0f});
    return kit::Finish(root);
}

// One character slot of the capture page's strip: the figure with its name, the empty look, and
// the selection, lock and delete marks.
GameObject* BuildCharacterSlot(GameObject* parent) {
    const Vec2 size{120.0f, 160.0f};
    GameObject* root = kit::BeginRoot("UIMyspaceCharacterListWidgetSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    // The slot's size drives the widget, the tap face and the selection tint alike, so all three
    // keep covering the same 120 by 160 area when it changes.
    widget->SetSize(size);
    auto* slot = root->AddComponent<UIMyspaceCharacterListWidgetSlot>();
    CustomButton* face = kit::Button("btnSlot", root, {}, size);
    kit::Bind(face, slot, &UIMyspaceCharacterListWidgetSlot::OnClickSlot);
    // The object that takes the tap is also the one handed over as the drag view, so taps and
    // drags start from the same full-slot area.
    slot->dragView = face->Owner();
    GameObject* figure = kit::Object("charaRoot", root, {0.0f, 10.0f}, {110.0f, 130.0f});
    slot->charaRoot = figure;
    // The offset is relative to the figure's frame, whose centre is at y 10. The character's
    // origin thus lies at -50 in the slot, 5 above the frame's lower edge at -55.
    GameObject* chara = kit::Object("chara", figure, {0.0f, -60.0f});
    // A whole figure stands in the slot's frame.
    engine::Turn::SetUniformScale(*chara, 0.1f);
    slot->chara = chara->AddComponent<UIMultiRoleCharacter>();
    slot->charaNameLabel = kit::Label("charaNameLabel", root, {0.0f, -66.0f}, {116.0f, 26.0f}, 18);
    // The empty look and the marks below are stored as whole objects, not as sprites, so switching
    // one off takes its children along. All of them leave this builder active, as does the figure;
    // which of them show for a given slot is the slot component's decision.
    slot->emptyCharaRoot =
        kit::Sprite("emptyCharaRoot", root, {}, {90.0f, 120.0f}, engine::Color{0.85f, 0.85f, 0.9f, 1.0f})
            ->Owner();
    slot->activeRoot =
        kit::Sprite("activeRoot", root, {}, size, engine::Color{1.0f, 0.75f, 0.85f, 0.5f})->Owner();
    slot->lockRoot =
        kit::Sprite("lockRoot", root, {}, {50.0f, 50.0f}, engine::Color{0.3f, 0.3f, 0.3f, 0.8f})->Owner();
    // The button's centre is close to the corner and it sticks out slightly: its right edge is at
    // 48 + 18 = 66 against the slot's 60, its top at 84 against 80. Neighbouring slots need room
    // for that.
    CustomButton* remove = kit::Button("deleteBtnRoot", root, {48.0f, 66.0f}, {36.0f, 36.0f});
    kit::Sign(remove, "icon_remove");
    kit::Bind(remove, slot, &UIMyspaceCharacterListWidgetSlot::OnClickDelete);
    slot->deleteBtnRoot = remove->Owner();
    return kit::Finish(root);
}

GameObject* BuildPropSell(GameObject* parent) {
    const Vec2 size{600.0f, 640.0f};
    GameObject* root = kit::BeginRoot("UIPopupPropSell", parent);
    auto* popup = root->AddComponent<UIPopupPropSell>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->PropIcon = kit::Texture("PropIcon", window, {-180.0f, 200.0f}, {120.0f, 120.0f});
    popup->PropNameLabel = Line("PropNameLabel", window, {60.0f, 230.0f}, 320.0f);
    popup->PropCountLabel = Line("PropCountLabel", window, {60.0f, 180.0f}, 320.0f);
    popup->PropSellCoinLabel = Line("PropSellCoinLabel", window, {60.0f, 130.0f}, 320.0f);
    popup->PopupDescriptionLabel = Line("PopupDescriptionLabel", window, {0.0f, 60.0f}, 520.0f);
    // The count row is symmetric about the centre: MIN covers -265 to -175, minus -150 to -70, the
    // number -60 to 60, plus 70 to 150 and MAX 175 to 265. Everything stays within the window's
    // half width of 300.
    CustomButton* minimum = kit::Button("btnMin", window, {-220.0f, -20.0f}, {90.0f, 64.0f}, "lbMin");
    kit::Caption(minimum, "lbMin")->SetText("MIN");
    kit::Bind(minimum, popup, &UIPopupPropSell::OnClickMinimumBtn);
    CustomButton* minus = kit::Button("btnMinus", window, {-110.0f, -20.0f}, {80.0f, 64.0f}, "lbMinus");
    kit::Sign(minus, "icon_remove");
    // Minus and plus hand the popup touch listeners, while MIN and MAX are bound to click
    // handlers. A change to how the count steps therefore belongs in the code using the listeners,
    // not in a binding here.
    popup->CountMinusBtnListener = engine::TouchListener::Get(*minus->Owner());
    popup->SellCountLabel = Line("SellCountLabel", window, {0.0f, -20.0f}, 120.0f);
    CustomButton* plus = kit::Button("btnPlus", window, {110.0f, -20.0f}, {80.0f, 64.0f}, "lbPlus");
    kit::Sign(plus, "icon_plus");
    popup->CountPlusBtnListener = engine::TouchListener::Get(*plus->Owner());
    CustomButton* maximum = kit::Button("btnMax", window, {220.0f, -20.0f}, {90.0f, 64.0f}, "lbMax");
    kit::Caption(maximum, "lbMax")->SetText("MAX");
    kit::Bind(maximum, popup, &UIPopupPropSell::OnClickMaximumBtn);
    popup->SellCoinLabel = Line("SellCoinLabel", window, {0.0f, -100.0f}, 300.0f);
    CustomButton* sell = kit::Button("btnSell", window, {0.0f, -size.y * 0.5f + 80.0f},
                                     {240.0f, 76.0f}, "ConfirmBtnLabel");
    popup->ConfirmBtnLabel = kit::Caption(sell, "ConfirmBtnLabel");
    kit::Bind(sell, popup, &UIPopupPropSell::OnClickSellBtn);
    return kit::Finish(root);
}

GameObject* BuildPropDetail(GameObject* parent) {
    const Vec2 size{600.0f, 700.0f};
    GameObject* root = kit::BeginRoot("UIPopupPropDetail", parent);
    auto* popup = root->AddComponent<UIPopupPropDetail>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    // The picture gets a panel of its own with the texture as its child, so the popup can treat
    // the image area as a separate drawing group from the window around it.
    GameObject* picture = kit::Object("PropImagePanel", window, {0.0f, 170.0f}, {300.0f, 240.0f});
    popup->PropImagePanel = picture->AddComponent<engine::Panel>();
    popup->propImg = kit::Texture("propImg", picture, {}, {280.0f, 220.0f});
    // The checked and unchecked hearts are two buttons in the same place, and both run
    // OnClickLikeBtn. The handler cannot tell from its arguments which was tapped, and the popup
    // must keep only one of the two objects active.
    CustomButton* liked = kit::Button("checkedLikeBtn", window, {240.0f, 290.0f}, {56.0f, 56.0f});
    kit::Bind(liked, popup, &UIPopupPropDetail::OnClickLikeBtn);
    popup->checkedLikeBtn = liked->Owner();
    CustomButton* unliked = kit::Button("uncheckedLikeBtn", window, {240.0f, 290.0f}, {56.0f, 56.0f});
    kit::Bind(unliked, popup, &UIPopupPropDetail::OnClickLikeBtn);
    popup->uncheckedLikeBtn = unliked->Owner();
    // The two cost icons share one spot as alternatives. They end at x -182, and the cost label
    // starts at -170, so either fits before the number.
    popup->propCostIcon_normalprop =
        kit::Sprite("propCostIcon_normalprop", window, {-200.0f, 20.0f}, {36.0f, 36.0f})->Owner();
    popup->propCostIcon_bgprop =
        kit::Sprite("propCostIcon_bgprop", window, {-200.0f, 20.0f}, {36.0f, 36.0f})->Owner();
    popup->propCostLabel = Line("propCostLabel", window, {-110.0f, 20.0f}, 120.0f);
    popup->propCountLabel_String = Line("propCountLabel_String", window, {80.0f, 20.0f}, 200.0f);
    // The current and the maximum count are separate labels whose boxes touch at x 200, covering
    // 140 to 200 and 200 to 260. They lie one row below the count text.
    popup->propCountLabelCurrent = Line("propCountLabelCurrent", window, {170.0f, -20.0f}, 60.0f);
    popup->propCountLabelMax = Line("propCountLabelMax", window, {230.0f, -20.0f}, 60.0f);
    popup->propNameLabel = Line("propNameLabel", window, {0.0f, -70.0f}, 520.0f);
    popup->propDescriptionLabel = Line("propDescriptionLabel", window, {0.0f, -130.0f}, 520.0f);
    CustomButton* route = kit::Button("btnGetRoute", window, {0.0f, -size.y * 0.5f + 80.0f},
                                      {260.0f, 76.0f}, "getRouteBtnLabel_String");
    popup->getRouteBtnLabel_String = kit::Caption(route, "getRouteBtnLabel_String");
    kit::Bind(route, popup, &UIPopupPropDetail::OnClickGetRouteBtn);
    return kit::Finish(root);
}

}  // namespace

namespace RoomTemplates {

// Returns a new list on each call: first the rows built here, then the view, page and visit rows
// in that order. Keys are not compared, so a key used twice yields two rows.
std::vector<UITemplateRow> Rows() {
    std::vector<UITemplateRow> rows{
        UITemplateRow::Popup(eUIPopup::UIPopupMyspaceUpgradeCapacity, BuildUpgradeCapacity),
        UITemplateRow::Popup(eUIPopup::UIPopupMyspaceSearch, BuildSearch),
        UITemplateRow::Popup(eUIPopup::UIPopupPropSell, BuildPropSell),
        UITemplateRow::Popup(eUIPopup::UIPopupPropDetail, BuildPropDetail),
        {UIPopupMyspaceInventorySearch::kChipTemplate, BuildSearchChip},
        {"UI/Components/UIMyspaceCharacterListWidgetSlot", BuildCharacterSlot},
    };
    // The loop runs over function pointers, so a further source needs the same signature. The
    // vector returned by more() lives until the inner loop ends, which lets its rows be moved out
    // instead of copied.
    for (auto* more : {&ViewRows, &PageRows, &VisitRows}) {
        for (UITemplateRow& row : more()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace RoomTemplates
