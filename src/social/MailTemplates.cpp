// The mail box's template (tabs, toggles, the list with its scroll bar, the receive-all button),
// its mail row and brand row, and the brand mail popup.

#include "social/SocialTemplates.h"

#include "engine/templates.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "social/UIMailBoxItemSlot.h"
#include "social/UIPopupMailBox.h"
#include "ui/Collider2D.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Channels run from 0 to 1 and the whole palette is opaque. kPaper backs the rows and the toggles,
// kRose and kMint mark what can be pressed or is on, and kGrey marks what is off or inactive.
constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kPaper{0.99f, 0.96f, 0.97f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};

// Text is put at depth 2 so that it draws over the paper and button sprites. A caller whose label
// lies on something higher raises it afterwards, as countLbl does with 4 over its backing at 3.
engine::Label* Ink(const char* name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    label->SetDepth(2);
    return label;
}

// A drag that starts on a row shows the list's scroll bar until the row lets the touch go.
void HearDrags(GameObject& touched, UIMailBoxItemSlot* slot) {
    // The listener belongs to the touched object, not to the row, so this has to be called for
    // every part of a row that takes touches itself.
    engine::TouchListener* held = engine::TouchListener::Get(touched);
    // Both callbacks hold a Ref, not the bare pointer, and test it on each event, so a touch that
    // outlasts its row ends without a call.
    engine::Ref<UIMailBoxItemSlot> weak(slot);
    held->onDragStart = [weak](const engine::TouchEvent&) {
        if (UIMailBoxItemSlot* live = weak.Get()) live->OnDragSlot();
    };
    held->onDragEnd = [weak](const engine::TouchEvent&) {
        if (UIMailBoxItemSlot* live = weak.Get()) live->OnDragEndSlot();
    };
}

// Builds one list row. The slot component is added before the children because the drag listeners
// and the button's binding need it, and its fields are filled as the widgets are made.
GameObject* BuildMailSlot(GameObject* parent) {
    const Vec2 size{580.0f, 120.0f};
    GameObject* root = kit::BeginRoot("UIMailBoxItemSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    // The pivot is the top left corner, so the row extends right and down from the position it is
    // given.
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UIMailBoxItemSlot>();
    // Moves the origin from the corner to the row's middle: 580 by 120 puts body at (290, -60).
    // The children can then use centred coordinates, where x = -290 is the row's left edge.
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    GameObject* bg = kit::Sprite("bg", body, {}, {570.0f, 112.0f}, kPaper)->Owner();
    bg->AddComponent<Collider2D>();
    HearDrags(*bg, slot);
    slot->objectIcon = kit::Texture("objectIcon", body, {-230.0f, 5.0f}, {80.0f, 80.0f});
    slot->objectIcon->SetDepth(2);
    // The strip covers y from -51 to -25 and the icon reaches down to -35, so the two overlap and
    // the strip needs a depth above the icon's 2. countLbl is its sibling, not its child: hiding
    // the strip leaves the number showing.
    GameObject* count = kit::Sprite("objCountBackground", body, {-230.0f, -38.0f}, {90.0f, 26.0f},
                                    Color{1.0f, 1.0f, 1.0f, 0.9f})->Owner();
    count->GetComponent<engine::Sprite>()->SetDepth(3);
    slot->objCountBackground = count;
    slot->countLbl = Ink("countLbl", body, {-230.0f, -38.0f}, {90.0f, 24.0f}, 18);
    slot->countLbl->SetDepth(4);
    slot->nameLbl = Ink("nameLbl", body, {-40.0f, 30.0f}, {260.0f, 30.0f}, 22);
    slot->descLbl = Ink("descLbl", body, {-40.0f, -2.0f}, {260.0f, 26.0f}, 16);
    // The icon, title and value form one line without overlapping: x runs from -165 to -145, -140
    // to -40 and -40 to 80. The button starts at 145, which leaves 65 units for a wider value.
    slot->periodIconObj =
        kit::Sprite("periodIconObj", body, {-155.0f, -36.0f}, {20.0f, 20.0f}, kGrey)->Owner();
    slot->periodTitleLbl = Ink("periodTitleLbl", body, {-90.0f, -36.0f}, {100.0f, 24.0f}, 15);
    slot->periodLbl = Ink("periodLbl", body, {20.0f, -36.0f}, {120.0f, 24.0f}, 15);
    // The caption's name is given here and again to kit::Caption below, which returns the label by
    // it. The two strings must stay equal.
    CustomButton* receive =
        kit::Button("btnReceive", body, {210.0f, 0.0f}, {130.0f, 60.0f}, "receiveButtonLabel");
    receive->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    slot->receiveButtonLabel = kit::Caption(receive, "receiveButtonLabel");
    slot->receiveButtonLabel->SetDepth(2);
    kit::Bind(receive, slot, &UIMailBoxItemSlot::OnClickBaseSlot);
    // The button lies over the paper and takes the touches that land on it, so a drag starting
    // here would go unheard without listeners of its own.
    HearDrags(*receive->Owner(), slot);
    return kit::Finish(root);
}

// Has the same size, pivot and centred body as the mail row, but only its button is wired: the
// paper gets neither a collider nor drag listeners.
GameObject* BuildBrandSlot(GameObject* parent) {
    const Vec2 size{580.0f, 120.0f};
    GameObject* root = kit::BeginRoot("UIMailBoxBrandSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UIMailBoxBrandSlot>();
    GameObject* body = kit::Object("body", root, {size.x * 0.5f, -size.y * 0.5f}, size);
    kit::Sprite("bg", body, {}, {570.0f, 112.0f}, kPaper);
    slot->brandImage = kit::Icon("brandImage", body, {-220.0f, 0.0f}, {90.0f, 90.0f});
    slot->brandNameLabel = Ink("brandNameLabel", body, {-30.0f, 22.0f}, {240.0f, 28.0f}, 20);
    slot->brandMailTitleLabel = Ink("brandMailTitleLabel", body, {-30.0f, -16.0f}, {240.0f, 26.0f}, 16);
    CustomButton* open = kit::Button("btnOpen", body, {210.0f, 0.0f}, {130.0f, 60.0f}, "openButtonLabel");
    slot->openButtonLabel = kit::Caption(open, "openButtonLabel");
    slot->openButtonLabel->SetDepth(2);
    kit::Bind(open, slot, &UIMailBoxBrandSlot::OnClickBaseSlot);
    return kit::Finish(root);
}

// The index, 0 to 2, picks only the object's name. A tab's place in tabInactive, tabLabels and
// tabNewMark comes from push_back, so the calls must run in index order for entry i of each list
// to belong to tab i.
GameObject* Tab(UIPopupMailBox* popup, GameObject* window, int index, float x,
                void (UIPopupMailBox::*click)()) {
    const char* names[] = {"btnSystemTab", "btnFriendTab", "btnInappTab"};
    CustomButton* made = kit::Button(names[index], window, {x, 330.0f}, {180.0f, 56.0f}, "lbTab");
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    // The cover has the button's full size: shown, it turns the tab grey, and hidden, it lets the
    // rose face through. The caption at depth 3 and the dot at 4 stay above it.
    popup->tabInactive.push_back(
        kit::Sprite("inactive", made->Owner(), {}, {180.0f, 56.0f}, kGrey)->Owner());
    engine::Label* caption = kit::Caption(made, "lbTab");
    caption->SetDepth(3);
    popup->tabLabels.push_back(caption);
    engine::Sprite* dot = kit::Sprite("newMark", made->Owner(), {80.0f, 22.0f}, {18.0f, 18.0f},
                                      Color{0.95f, 0.25f, 0.3f, 1.0f});
    dot->SetDepth(4);
    popup->tabNewMark.push_back(dot->Owner());
    kit::Bind(made, popup, click);
    return made->Owner();
}

// Fills the popup's own fields through the three references. Both markers are made in the same
// spot and left active, so the popup has to show one and hide the other to express the state.
GameObject* Toggle(const char* name, GameObject* window, Vec2 at, engine::Ref<GameObject>& on,
                   engine::Ref<GameObject>& off, engine::Ref<engine::Label>& label,
                   UIPopupMailBox* popup, void (UIPopupMailBox::*click)()) {
    // No caption is requested, because the text must stand to the right of the marker: the marker
    // ends at x = -75 and the label made below starts at -70.
    CustomButton* made = kit::Button(name, window, at, {220.0f, 44.0f});
    // Opaque: a widget's alpha multiplies everything under it, so a clear one hides its markers
    // and caption.
    made->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    on = kit::Sprite("on", made->Owner(), {-90.0f, 0.0f}, {30.0f, 30.0f}, kMint)->Owner();
    off = kit::Sprite("off", made->Owner(), {-90.0f, 0.0f}, {30.0f, 30.0f}, kGrey)->Owner();
    label = Ink("lbToggle", made->Owner(), {20.0f, 0.0f}, {180.0f, 30.0f}, 17);
    kit::Bind(made, popup, click);
    return made->Owner();
}

GameObject* BuildMailBox(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupMailBox", parent);
    auto* popup = root->AddComponent<UIPopupMailBox>();
    const Vec2 size{640.0f, 900.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // Keep these three calls in this order, since it fixes the order of the popup's tab lists.
    Tab(popup, window, 0, -200.0f, &UIPopupMailBox::OnClickSystemTabButton);
    Tab(popup, window, 1, 0.0f, &UIPopupMailBox::OnClickFriendTabButton);
    Tab(popup, window, 2, 200.0f, &UIPopupMailBox::OnClickInappTabButton);
    popup->objHeartToggle = Toggle("btnHeartInclude", window, {-170.0f, 270.0f}, popup->objHeartOn,
                                   popup->objHeartOff, popup->lbHeartToggle, popup,
                                   &UIPopupMailBox::OnClickHeartInclude);
    popup->objOrderToggle = Toggle("btnOrderByExpiresAt", window, {170.0f, 270.0f},
                                   popup->objOrderOn, popup->objOrderOff, popup->lbOrderToggle,
                                   popup, &UIPopupMailBox::OnClickOrderByExpiresAt);
    // Shares its centre with the heart toggle but hangs from the window, so the count and the
    // toggle can be shown and hidden independently.
    popup->lbHeartCount = Ink("lbHeartCount", window, {-170.0f, 270.0f}, {260.0f, 30.0f}, 18);
    popup->lbEmpty = Ink("lbEmpty", window, {0.0f, 0.0f}, {500.0f, 40.0f}, 22);
    // The grid and its scroll bar both hang from this panel, so switching it off hides the whole
    // list while lbEmpty, a child of the window, can still be shown.
    GameObject* panel = kit::Object("objListPanel", window);
    popup->objListPanel = panel;
    // The cell size must match the size set in BuildMailSlot. A view 560 high shows four rows of
    // 120 and 80 units of a fifth.
    popup->systemReuseGrid = kit::ReuseGrid(panel, {0.0f, -40.0f}, {580.0f, 560.0f},
                                            {580.0f, 120.0f}, SocialTemplates::kMailBoxItemSlot,
                                            "systemReuseGrid");
    // The bar wakes hidden: its thumb is bound before the component wakes.
    GameObject* bar = kit::Object("scrollBar", panel, {300.0f, -40.0f}, {8.0f, 560.0f});
    bar->SetActive(false);
    popup->scrollBar = bar->AddComponent<CorvenaScrollBar>();
    popup->scrollBar->scrollBarObj = kit::Sprite("bar", bar, {}, {8.0f, 560.0f}, kGrey)->Owner();
    bar->SetActive(true);
    CustomButton* all = kit::Button("btnReceiveAll", window, {0.0f, -380.0f}, {240.0f, 70.0f},
                                    "lbReceiveAll");
    all->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->btnReceiveAll = all;
    popup->lbReceiveAll = kit::Caption(all, "lbReceiveAll");
    popup->lbReceiveAll->SetDepth(2);
    kit::Bind(all, popup, &UIPopupMailBox::OnClickReceiveAllButton);
    return kit::Finish(root);
}

GameObject* BuildBrandInfo(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupMailBoxBrandInfo", parent);
    auto* popup = root->AddComponent<UIPopupMailBoxBrandInfo>();
    const Vec2 size{560.0f, 600.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLbl = kit::PopupTitle(window, size);
    popup->brandMailNameLabel = Ink("brandMailNameLabel", window, {0.0f, 150.0f}, {480.0f, 40.0f}, 24);
    popup->brandMailDescLabel = Ink("brandMailDescLabel", window, {0.0f, 30.0f}, {480.0f, 160.0f}, 18);
    // The row makes both buttons with their captions and returns them by side, so the names given
    // first belong to row.left and leftCaption.
    const kit::ButtonRow row = kit::TwoButtonRow(
        window, {"btnMove", "moveButtonLabel"}, {"btnConfirm", "confirmButtonLabel"},
        {.y = -220.0f});
    popup->moveButtonLabel = row.leftCaption;
    popup->confirmButtonLabel = row.rightCaption;
    kit::Bind(row.left, popup, &UIPopupMailBoxBrandInfo::OnClickMoveButton);
    kit::Bind(row.right, popup, &UIPopupMailBoxBrandInfo::OnClickConfirmButton);
    return kit::Finish(root);
}

}  // namespace

namespace SocialTemplates {

// Pairs each template's key with its builder; nothing is built here. The list cells are keyed by
// name, which is how the mail box's grid asks for its rows, and the popups by their enum value. A
// new template needs a builder above and a row here.
std::vector<UITemplateRow> MailRows() {
    return {
        {kMailBoxItemSlot, BuildMailSlot},
        {kMailBoxBrandSlot, BuildBrandSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupMailBox, BuildMailBox),
        UITemplateRow::Popup(eUIPopup::UIPopupMailBoxBrandInfo, BuildBrandInfo),
    };
}

}  // namespace SocialTemplates
