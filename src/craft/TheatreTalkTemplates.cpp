/*
 * Builds the designer conversation's widget trees in code: the chat page with its header, message
 * list and answer panel, and the message row that the list repeats. A builder opens a root with
 * kit::BeginRoot, adds the page or row component, hangs sprites, labels and buttons below it,
 * stores them in that component's fields and returns what kit::Finish gives. TalkRows ties the two
 * builders to their template keys. The page needs the row template twice, as the list's prefab and
 * as a hidden sample, so the row has to be obtainable while the page is being built.
 */
#include <string>

#include "craft/TheatreTemplates.h"
#include "craft/UICreationTheaterMessenger.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
#include "ui/CustomButton.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

namespace TheatreTemplates {
namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr const char* kMessageSlot = "UI/Components/MessageSlot";
constexpr Color kInk{0.3f, 0.22f, 0.32f, 1.0f};
constexpr Color kBubble{1.0f, 0.97f, 0.95f, 1.0f};
constexpr Color kMine{0.84f, 0.93f, 1.0f, 1.0f};
constexpr Color kGrey{0.8f, 0.78f, 0.8f, 1.0f};
constexpr Color kRose{0.9f, 0.45f, 0.6f, 1.0f};
// Shared by the row root, the reference widgets, the list's clip region and the grid's cell width,
// so a row spans the list from edge to edge.
constexpr float kRowWidth = 640.0f;
constexpr float kMinRow = 110.0f;
// Sized from the bubble in DesignerPart: centred at -120 and 230 tall, it reaches down to -235,
// which leaves 15 units below it. The mission row works the same way: -100 and 190 give -195
// within 210. Change a bubble's height and its row height together.
constexpr float kNeedWearRow = 250.0f;
constexpr float kMissionRow = 210.0f;
constexpr float kBubbleWidth = 440.0f;
// Leaves a margin of 15 on both sides of a 440 wide bubble.
constexpr float kTextWidth = 410.0f;
constexpr int kFont = 20;

engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

// The width stays fixed while the height follows the text, so a long message wraps and grows. The
// starting height is one line of the font.
engine::Label* BubbleText(const std::string& name, GameObject* parent, Vec2 at) {
    engine::Label* label = Ink(name, parent, at, {kTextWidth, static_cast<float>(kFont)}, kFont);
    label->SetOverflow(engine::Label::Overflow::ResizeHeight);
    label->SetAlignment(engine::Label::Alignment::Left);
    return label;
}

// The slider component sits on the track's object and drives a child sprite of the same size, so a
// full bar covers the track exactly. The fill needs the higher depth or the track would hide it.
engine::Slider* Bar(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    engine::Sprite* track = kit::Sprite(name, parent, at, size, kGrey);
    track->SetDepth(2);
    engine::Sprite* fill = kit::Sprite("fill", track->Owner(), {}, size, kRose);
    fill->SetDepth(3);
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    slider->SetForeground(fill);
    return slider;
}

// Makes an object that draws nothing and only carries a size. BuildMessageSlot uses it to keep the
// three possible row heights inside the template.
engine::Widget* Reference(const char* name, GameObject* parent, float height) {
    auto* widget = kit::Object(name, parent)->AddComponent<engine::Widget>();
    widget->SetSize({kRowWidth, height});
    return widget;
}

// Lays three item places side by side at x -140, 0 and 140. At 130 wide they stand 10 apart and
// span -205 to 205, which fits the 440 wide bubble.
void HandInSlots(MessageSlot* slot, GameObject* proc) {
    for (int i = 0; i < 3; ++i) {
        GameObject* at = kit::Sprite("needWearSlot" + std::to_string(i), proc,
                                     {-140.0f + 140.0f * static_cast<float>(i), 0.0f}, {130.0f, 120.0f},
                                     Color{0.96f, 0.92f, 0.96f, 1.0f})->Owner();
        auto* item = at->AddComponent<MessangerItemListSlot>();
        CustomButton* button = kit::Button("btnSlot", at, {}, {130.0f, 120.0f});
        kit::Bind(button, item, &MessangerItemListSlot::OnClickedSlot);
        item->texIcon = kit::Texture("texIcon", at, {0.0f, 18.0f}, {64.0f, 64.0f});
        item->texIcon->SetDepth(4);
        item->lbName = Ink("lbName", at, {0.0f, -30.0f}, {126.0f, 20.0f}, 14);
        item->lbCount = Ink("lbCount", at, {0.0f, -50.0f}, {126.0f, 20.0f}, 16);
        item->objGet = kit::Sprite("objGet", at, {50.0f, 45.0f}, {20.0f, 20.0f}, Color{0.4f, 0.8f, 0.5f, 1.0f})->Owner();
        item->objGet->GetComponent<engine::Sprite>()->SetDepth(5);
        // Filled from left to right, so the index in needWearSlots matches the number in the
        // object's name.
        slot->needWearSlots.emplace_back(item);
    }
}

// Builds the designer's side of a row: the face and three bubbles that share one left edge and
// overlap. None of them is switched off here, so choosing the one to show is left to code outside
// this builder.
void DesignerPart(MessageSlot* slot, GameObject* root) {
    slot->objDesigner = kit::Object("objDesigner", root, {0.0f, 0.0f});
    GameObject* designer = slot->objDesigner.Get();
    GameObject* face = kit::Sprite("face", designer, {60.0f, -55.0f}, {90.0f, 90.0f}, Color{0.98f, 0.88f, 0.92f, 1.0f})->Owner();
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", face);
    copy->GetTransform().localPosition = {0.0f, -60.0f};
    copy->GetTransform().localScale = {0.12f, 0.12f};
    slot->model = copy->GetComponent<UIMultiRoleCharacter>();
    // Half the bubble width is added because positions are centres: 120 + 220 = 340, so the bubble
    // runs from 120 to 560. The face covers 15 to 105 and stays clear of it.
    const float x = 120.0f + kBubbleWidth * 0.5f;
    slot->objNormal = kit::Sprite("objNormal", designer, {x, -50.0f}, {kBubbleWidth, 80.0f}, kBubble)->Owner();
    slot->lbNormal = BubbleText("lbNormal", slot->objNormal.Get(), {0.0f, 10.0f});
    slot->objNeedWear = kit::Sprite("objNeedWear", designer, {x, -120.0f}, {kBubbleWidth, 230.0f}, kBubble)->Owner();
    slot->lbNeedWear = BubbleText("lbNeedWear", slot->objNeedWear.Get(), {0.0f, 85.0f});
    slot->objNeedWearProc = kit::Object("objNeedWearProc", slot->objNeedWear.Get(), {0.0f, -30.0f});
    HandInSlots(slot, slot->objNeedWearProc.Get());
    slot->objMission = kit::Sprite("objMission", designer, {x, -100.0f}, {kBubbleWidth, 190.0f}, kBubble)->Owner();
    slot->lbMission = BubbleText("lbMission", slot->objMission.Get(), {0.0f, 65.0f});
    slot->objMissionProc = kit::Object("objMissionProc", slot->objMission.Get(), {0.0f, -30.0f});
    GameObject* proc = slot->objMissionProc.Get();
    slot->lbMissionTitle = Ink("lbMissionTitle", proc, {-40.0f, 25.0f}, {330.0f, 24.0f}, 18);
    // The bar runs from -190 to 110, just short of the Go button, whose left edge is at 115.
    slot->sliderMissionValue = Bar("sliderMissionValue", proc, {-40.0f, -10.0f}, {300.0f, 14.0f});
    slot->lbMissionSliderValue = Ink("lbMissionSliderValue", proc, {-40.0f, -35.0f}, {200.0f, 22.0f}, 16);
    CustomButton* go = kit::Button("btnGoTo", proc, {160.0f, 0.0f}, {90.0f, 60.0f}, "label");
    kit::Caption(go, "label")->SetText("Go");
    kit::Bind(go, slot, &MessageSlot::OnClickedGoToContent);
}

// The root hangs from its top left corner, so children count x to the right from 0 and y downwards
// as negative numbers. The positions in DesignerPart rely on this pivot.
GameObject* BuildMessageSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("MessageSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({kRowWidth, kMinRow});
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<MessageSlot>();
    slot->widgetMin = Reference("widgetMin", root, kMinRow);
    slot->widgetNeedWear = Reference("widgetNeedWear", root, kNeedWearRow);
    slot->widgetMission = Reference("widgetMission", root, kMissionRow);
    DesignerPart(slot, root);
    // The player's bubble keeps 20 units from the right edge: 640 - 20 - 220 = 400, so it covers
    // 180 to 620.
    slot->objMyMsg = kit::Sprite("objMyMsg", root, {kRowWidth - 20.0f - kBubbleWidth * 0.5f, -50.0f},
                                 {kBubbleWidth, 80.0f}, kMine)->Owner();
    slot->lbMyMsg = BubbleText("lbMyMsg", slot->objMyMsg.Get(), {0.0f, 10.0f});
    return kit::Finish(root);
}

// Makes the clipped vertical list. The clip region is given by its centre, while the grid object
// has to sit at the region's top left corner, because the rows hang from their own top left.
UIReuseGridTov* TalkList(GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* scroll = kit::Object("ScrollView", parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion(at, size);
    kit::SortAboveEnclosingPanel(*panel);
    auto* view = scroll->AddComponent<UIReuseScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    // With the page's values, centre (0, -20) and size 640 by 620, this gives (-320, 290).
    GameObject* object = kit::Object("grid", scroll, {at.x - size.x * 0.5f, at.y + size.y * 0.5f});
    auto* grid = object->AddComponent<UIReuseGridTov>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewPrefab = engine::Templates::Get(kMessageSlot);
    grid->m_cellWidth = static_cast<int>(kRowWidth);
    // The grid starts from the smallest row height; the cast to int would cut off a fraction, so
    // keep the row constants whole.
    grid->m_cellHeight = static_cast<int>(kMinRow);
    grid->m_Column = 1;
    return grid;
}

void AnswerPanel(UICreationTheaterMessenger* page, GameObject* root) {
    page->objAnswer = kit::Sprite("objAnswer", root, {0.0f, -480.0f}, {680.0f, 250.0f},
                                  Color{0.98f, 0.94f, 0.97f, 1.0f})->Owner();
    page->gridAnswer = kit::Object("gridAnswer", page->objAnswer.Get());
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column and the integer division the row: i = 3 gives x 165 and y
        // -55. Steps of 330 by 110 leave 10 between buttons of 320 by 100.
        const Vec2 at{-165.0f + 330.0f * static_cast<float>(i % 2), 55.0f - 110.0f * static_cast<float>(i / 2)};
        CustomButton* button = kit::Button("answer" + std::to_string(i), page->gridAnswer.Get(), at, {320.0f, 100.0f});
        auto* slot = button->Owner()->AddComponent<CreationTheaterAnswerSlot>();
        // The two backgrounds lie on the same spot and both start switched on, so the slot must be
        // given a state before it looks right.
        slot->objActive = kit::Sprite("objActive", button->Owner(), {}, {316.0f, 96.0f}, kMine)->Owner();
        slot->objInactive = kit::Sprite("objInactive", button->Owner(), {}, {316.0f, 96.0f}, kGrey)->Owner();
        // A place this chat gives no choice for: greyed, with a muted speech mark, so it reads as
        // a place left empty rather than a blank button.
        engine::Sprite* mark = kit::Icon("icon", slot->objInactive.Get(), {}, {40.0f, 40.0f}, "icon_emoticon");
        mark->SetAtlasName(kit::kControlsAtlas);
        mark->SetAlpha(0.4f);
        // Hung on the button and not on either background, so the text does not vanish when one of
        // them is switched off.
        slot->lbMsg = Ink("lbMsg", button->Owner(), {}, {300.0f, 80.0f}, 18);
        kit::Bind(button, slot, &CreationTheaterAnswerSlot::OnClickedSlot);
        page->answerSlots.emplace_back(slot);
    }
    // Placed over the answer panel but parented to the root, so it can still be seen when
    // objAnswer is hidden.
    page->lbAnswerDone = Ink("lbAnswerDone", root, {0.0f, -480.0f}, {600.0f, 40.0f}, 22);
    page->lbAnswerDone->SetText("You have heard every story for now.");
}

void Header(UICreationTheaterMessenger* page, GameObject* root) {
    GameObject* head = kit::Sprite("head", root, {0.0f, 430.0f}, {700.0f, 240.0f}, kBubble)->Owner();
    GameObject* copy = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", head);
    copy->GetTransform().localPosition = {-260.0f, -10.0f};
    copy->GetTransform().localScale = {0.2f, 0.2f};
    page->model = copy->GetComponent<UIMultiRoleCharacter>();
    page->lbDesigner = Ink("lbDesigner", head, {40.0f, 80.0f}, {400.0f, 36.0f}, 28);
    page->lbSliderTitle = Ink("lbSliderTitle", head, {-40.0f, 30.0f}, {240.0f, 26.0f}, 18);
    page->lbSliderValue = Ink("lbSliderValue", head, {150.0f, 30.0f}, {120.0f, 26.0f}, 18);
    page->sliderBar = Bar("sliderBar", head, {40.0f, 0.0f}, {380.0f, 16.0f});
    GameObject* battery = kit::Object("battery", head, {40.0f, -50.0f});
    // The cells run from left to right at x -120, -84, -48, -12 and 24, with gaps of 6.
    // batteryFills keeps that order, so lighting the first n entries fills the battery from the
    // left.
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* fill = kit::Sprite("batteryFill" + std::to_string(i), battery,
                                           {-120.0f + 36.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f},
                                           Color{0.45f, 0.8f, 0.5f, 1.0f});
        fill->SetDepth(3);
        page->batteryFills.emplace_back(fill->Owner());
    }
    page->lbBattery = Ink("lbBattery", battery, {90.0f, 0.0f}, {60.0f, 30.0f}, 22);
    CustomButton* sewing = kit::Button("btnSewing", head, {270.0f, -60.0f}, {130.0f, 60.0f}, "label");
    kit::Caption(sewing, "label")->SetText("Sewing");
    kit::Bind(sewing, page, &UICreationTheaterMessenger::OnClickedSewing);
}

GameObject* BuildMessenger(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UICreationTheaterMessenger", parent);
    auto* page = root->AddComponent<UICreationTheaterMessenger>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.95f, 0.9f, 0.97f, 1.0f});
    Header(page, root);
    // The list covers y -330 to 290, between the header, which ends at 310, and the answer panel,
    // which starts at -355. objWrongEfx repeats this rectangle, so move both together.
    page->grid = TalkList(root, {0.0f, -20.0f}, {kRowWidth, 620.0f});
    // The row the page measures: a copy of the template, never shown.
    if (GameObject* sample = engine::Templates::Instantiate(kMessageSlot, root)) {
        sample->SetActive(false);
        page->messageSlotSample = sample->GetComponent<MessageSlot>();
    }
    page->objWrongEfx = kit::Sprite("objWrongEfx", root, {0.0f, -20.0f}, {kRowWidth, 620.0f},
                                    Color{1.0f, 0.3f, 0.35f, 0.35f})->Owner();
    // Depth 20 is above the other depths set here, which stop at 5, so the tint covers the
    // messages. It starts hidden.
    page->objWrongEfx->GetComponent<engine::Sprite>()->SetDepth(20);
    page->objWrongEfx->SetActive(false);
    AnswerPanel(page, root);
    return kit::Finish(root);
}

}  // namespace

// The row is keyed by its path and the page by its enum value. The path must remain kMessageSlot,
// because TalkList and BuildMessenger look the row up under that constant.
std::vector<UITemplateRow> TalkRows() {
    return {
        {kMessageSlot, BuildMessageSlot},
        UITemplateRow::Page(eUIPage::UICreationTheaterMessenger, BuildMessenger),
    };
}

}  // namespace TheatreTemplates
