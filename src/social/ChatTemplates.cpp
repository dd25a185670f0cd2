// The chat page's template (title, the message list, the input with the emoticon and send
// buttons), its row (the player's layout on the right, another player's on the left with the
// menu) and the emoticon tile and popups.

#include "social/SocialTemplates.h"

#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "social/ChatEmoticonSlot.h"
#include "social/ChatSlot.h"
#include "social/UIChat.h"
#include "ui/CustomButton.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kBubble{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMine{0.99f, 0.86f, 0.9f, 1.0f};
constexpr Color kRose{0.95f, 0.55f, 0.68f, 1.0f};
constexpr Color kMint{0.55f, 0.85f, 0.72f, 1.0f};
constexpr Color kGrey{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};

// The row template, the page's list window and the grid's cell width all take this 660, so a
// change here moves the three together.
constexpr float kRowWidth = 660.0f;
constexpr float kMinRow = 120.0f;
constexpr float kEmoticonRow = 170.0f;
// Both bubbles share this width. The player's own starts at 660 - 400 - 20 = 240 and ends at 640,
// which leaves 20 units to the row's right edge.
constexpr float kBubbleWidth = 400.0f;

engine::Label* Ink(const char* name, GameObject* parent, Vec2 at, Vec2 size, int font) {
    engine::Label* label = kit::Label(name, parent, at, size, font);
    label->SetColor(kInk);
    return label;
}

// Top-left pivoted objects, so the bubbles grow downwards with their text.
GameObject* TopLeft(const char* name, GameObject* parent, Vec2 at) {
    GameObject* made = kit::Object(name, parent, at);
    return made;
}

// Makes the text of either bubble. The label is 380 wide, so 10 units stay free on each side. The
// height of 26 is a starting value: with ResizeHeight it follows the text, and the top-middle
// pivot makes the added lines extend downwards.
engine::Label* BubbleLabel(const char* name, GameObject* bubble) {
    engine::Label* label = Ink(name, bubble, {kBubbleWidth * 0.5f, -30.0f}, {kBubbleWidth - 20.0f, 26.0f}, 22);
    label->SetPivot({0.5f, 1.0f});
    label->SetOverflow(engine::Label::Overflow::ResizeHeight);
    label->SetAlignment(engine::Label::Alignment::Left);
    label->SetDepth(2);
    return label;
}

// Builds the player's own half of a row and stores its parts in the slot. Positions count from the
// row's top-left corner, so y is negative going down. The 120-unit emoticon centred at y -95
// reaches down to -155, which is past the 120 minimum row but within the 170 emoticon row.
void MyLayout(ChatSlot* slot, GameObject* root) {
    GameObject* mine = kit::Object("objMy", root);
    slot->objMy = mine;
    slot->lbMyNickname = Ink("lbMyNickname", mine, {kRowWidth - 120.0f, -16.0f}, {200.0f, 26.0f}, 18);
    GameObject* chat = TopLeft("objMyChat", mine, {kRowWidth - kBubbleWidth - 20.0f, -34.0f});
    slot->objMyChat = chat;
    // The sprite is 72 high and centred at -36, so its top edge lies on the chat object's origin.
    kit::Sprite("bubble", chat, {kBubbleWidth * 0.5f, -36.0f}, {kBubbleWidth, 72.0f}, kMine);
    slot->lbMyMsg = BubbleLabel("lbMyMsg", chat);
    GameObject* emoticon = kit::Object("objMyEmoticon", mine, {kRowWidth - 90.0f, -95.0f});
    slot->objMyEmoticon = emoticon;
    slot->texMyEmoticon = kit::Texture("texMyEmoticon", emoticon, {}, {120.0f, 120.0f});
}

// Builds the pop-up menu of another player's row: one backdrop with three stacked buttons, each
// bound to a ChatSlot handler.
void Menu(ChatSlot* slot, GameObject* other) {
    GameObject* menu = kit::Object("objMenu", other, {560.0f, -60.0f});
    slot->objMenu = menu;
    // The backdrop spans x 470 to 650, across the right end of the bubble (500) and the menu
    // button. Depth 4 puts it over the row's labels at 2; the buttons at 5 and captions at 6 then
    // stack on it.
    kit::Sprite("bg", menu, {}, {180.0f, 150.0f}, Color{0.96f, 0.96f, 0.98f, 1.0f})->SetDepth(4);
    // Builds one entry and writes its caption label straight into the slot field passed by
    // reference. The lambda captures locals by reference, so it must not be kept beyond this
    // function.
    auto entry = [&](const char* name, float y, engine::Ref<engine::Label>& label,
                     void (ChatSlot::*click)()) {
        CustomButton* made = kit::Button(name, menu, {0.0f, y}, {170.0f, 42.0f}, "lbCaption");
        made->Owner()->GetComponent<engine::Sprite>()->SetColor(kGrey);
        made->Owner()->GetComponent<engine::Sprite>()->SetDepth(5);
        // The caption is fetched by the name given to kit::Button above, so the two strings have
        // to stay the same.
        label = kit::Caption(made, "lbCaption");
        label->SetDepth(6);
        kit::Bind(made, slot, click);
    };
    entry("btnProfileView", 48.0f, slot->lbProfileView, &ChatSlot::OnClickedProfile);
    entry("btnFriend", 0.0f, slot->lbFriend, &ChatSlot::OnClickedAddFriend);
    entry("btnDeclare", -48.0f, slot->lbDeclare, &ChatSlot::OnClickedDeclare);
    // These two are empty holders. The three entries hang from the menu object itself, not from
    // them.
    slot->objMenuSlot2 = kit::Object("objMenuSlot2", menu);
    slot->objMenuSlot3 = kit::Object("objMenuSlot3", menu);
    // A row starts with its menu closed. Switching off the parent takes the backdrop and the
    // entries with it.
    menu->SetActive(false);
}

// Builds the half for another player's message. The 80-unit thumbnail centred at x 50 ends at 90,
// and the bubble starts at 100 beside it.
void OtherLayout(ChatSlot* slot, GameObject* root) {
    GameObject* other = kit::Object("objOther", root);
    slot->objOther = other;
    slot->userProfileCmp = SocialTemplates::ProfileThumbnail(other, {50.0f, -55.0f}, 80.0f);
    // The nickname texture and the nickname label share one spot; the label is raised to depth 2
    // so that it draws over the texture.
    slot->texNickname = kit::Texture("texNickname", other, {190.0f, -16.0f}, {180.0f, 28.0f});
    slot->lbNickname = Ink("lbNickname", other, {190.0f, -16.0f}, {170.0f, 26.0f}, 18);
    slot->lbNickname->SetDepth(2);
    // The badge comes from another template. If that can't be instantiated, the row is still built
    // and appellactionCmp stays unset.
    if (GameObject* badge =
            engine::Templates::Instantiate("UI/Components/ChatAppellationSlot", other)) {
        badge->GetTransform().localPosition = {350.0f, -16.0f};
        slot->appellactionCmp = badge->GetComponent<AppellactionSlotCmp>();
    }
    GameObject* chat = TopLeft("objChat", other, {100.0f, -34.0f});
    slot->objChat = chat;
    kit::Sprite("bubble", chat, {kBubbleWidth * 0.5f, -36.0f}, {kBubbleWidth, 72.0f}, kBubble);
    slot->lbChat = BubbleLabel("lbChat", chat);
    // The chat texture and the translate button have the same centre, 24 units beyond the bubble's
    // right edge, so the 36-unit texture lies within the 40-unit button.
    slot->texChat = kit::Texture("texChat", chat, {kBubbleWidth + 24.0f, -20.0f}, {36.0f, 36.0f});
    CustomButton* translate =
        kit::Button("btnTranslate", chat, {kBubbleWidth + 24.0f, -20.0f}, {40.0f, 40.0f});
    translate->Owner()->GetComponent<engine::Sprite>()->SetColor(kMint);
    kit::Bind(translate, slot, &ChatSlot::OnClickedTranslate);
    GameObject* emoticon = kit::Object("objEmoticon", other, {170.0f, -95.0f});
    slot->objEmoticon = emoticon;
    slot->texEmoticon = kit::Texture("texEmoticon", emoticon, {}, {120.0f, 120.0f});
    CustomButton* menu = kit::Button("btnMenu", other, {620.0f, -20.0f}, {44.0f, 36.0f});
    menu->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    kit::Bind(menu, slot, &ChatSlot::OnClickedMenu);
    slot->objMaster = kit::Sprite("objMaster", other, {20.0f, -20.0f}, {24.0f, 24.0f}, kGold)->Owner();
    Menu(slot, other);
}

// Builds one chat row. Both layouts go into each row and both are left active here, so the code
// that fills the slot has to choose between objMy and objOther.
GameObject* BuildChatSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("ChatSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({kRowWidth, kMinRow});
    // The top-left pivot matches the layouts below, whose x runs from 0 to 660 and whose y runs
    // down from 0.
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<ChatSlot>();
    // The measures the page takes: the smallest row and the emoticon row.
    GameObject* min = kit::Object("widgetMin", root, {}, {kRowWidth, kMinRow});
    // These two widgets have no sprite or text. They carry sizes as data: 660 by 120 and 660 by
    // 170.
    slot->widgetMin = min->AddComponent<engine::Widget>();
    slot->widgetMin->SetSize({kRowWidth, kMinRow});
    GameObject* emoticon = kit::Object("widgetEmoticon", root, {}, {kRowWidth, kEmoticonRow});
    slot->widgetEmoticon = emoticon->AddComponent<engine::Widget>();
    slot->widgetEmoticon->SetSize({kRowWidth, kEmoticonRow});
    MyLayout(slot, root);
    OtherLayout(slot, root);
    return kit::Finish(root);
}

// Builds the clipped, vertically scrolling list and returns its grid. The scroll view has to exist
// first, because the grid keeps a reference to it.
UIReuseGridTov* ChatList(GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* scroll = kit::Object("ScrollView", parent);
    auto* panel = scroll->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion(at, size);
    kit::SortAboveEnclosingPanel(*panel);
    auto* view = scroll->AddComponent<UIReuseScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    // Rows are pivoted at their top-left corner, so the grid starts at that corner of the window.
    // For the page's window at (0, 20) with size 660 by 1000 this is (-330, 520).
    GameObject* object = kit::Object("reuseGird", scroll, {at.x - size.x * 0.5f, at.y + size.y * 0.5f});
    auto* grid = object->AddComponent<UIReuseGridTov>();
    grid->m_ReuseScrollView = view;
    grid->m_ScrollViewPrefab = engine::Templates::Get(SocialTemplates::kChatSlot);
    grid->m_cellWidth = static_cast<int>(kRowWidth);
    // This is the least height of a row, not a fixed one: an emoticon row measures 170 and a text
    // bubble grows with its lines.
    grid->m_cellHeight = static_cast<int>(kMinRow);
    grid->m_Column = 1;
    return grid;
}

// Builds the page around a centre origin on a 720 by 1280 area. The list covers y 520 down to -480
// and the input bar -505 down to -615, so they stay 25 units apart; growing either one has to
// respect that gap.
GameObject* BuildChatPage(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIChat", parent);
    auto* page = root->AddComponent<UIChat>();
    kit::Sprite("bg", root, {}, {720.0f, 1280.0f}, Color{0.96f, 0.94f, 0.98f, 1.0f});
    page->lbTitle = Ink("lbTitle", root, {0.0f, 560.0f}, {400.0f, 50.0f}, 34);
    page->reuseGird = ChatList(root, {0.0f, 20.0f}, {kRowWidth, 1000.0f});
    // The row the page measures: a copy of the template, never shown.
    if (GameObject* sample = engine::Templates::Instantiate(SocialTemplates::kChatSlot,
                                                            page->reuseGird->Owner())) {
        sample->SetActive(false);
        // The result is dereferenced on the next line, so the kChatSlot template must have a
        // ChatSlot on its root, as BuildChatSlot gives it. If no copy can be made, both sample
        // fields stay unset.
        page->chatSlotSample = sample->GetComponent<ChatSlot>();
        // One label can measure both sides, since BubbleLabel gives lbChat and lbMyMsg the same
        // width and font.
        page->chatLabelSample = page->chatSlotSample->lbChat;
    }
    // Along the bar the emoticon button ends at x -260, the field runs from -245 to 185 and the
    // send button starts at 200, so widening one needs the others moved.
    GameObject* foot = kit::Object("objInput", root, {0.0f, -560.0f});
    kit::Sprite("bg", foot, {}, {720.0f, 110.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
    CustomButton* emoticon = kit::Button("btnEmoticon", foot, {-300.0f, 0.0f}, {80.0f, 70.0f});
    emoticon->Owner()->GetComponent<engine::Sprite>()->SetColor(kGold);
    kit::Sign(emoticon, "icon_emoticon");
    kit::Bind(emoticon, page, &UIChat::OnClickedEmoticon);
    GameObject* fieldObject =
        kit::Sprite("input", foot, {-30.0f, 0.0f}, {430.0f, 70.0f}, Color{0.93f, 0.93f, 0.95f, 1.0f})->Owner();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->SetLabel(Ink("lbInput", fieldObject, {}, {410.0f, 60.0f}, 22));
    page->input = field;
    CustomButton* send = kit::Button("btnSend", foot, {270.0f, 0.0f}, {140.0f, 70.0f}, "lbSend");
    send->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    page->lbSend = kit::Caption(send, "lbSend");
    page->lbSend->SetDepth(2);
    kit::Bind(send, page, &UIChat::OnClickedSend);
    return kit::Finish(root);
}

// Builds one emoticon tile, 130 square with a top-left pivot, so (65, -65) is its middle. The
// 124-unit face leaves 3 units free on each side, which separates neighbouring tiles by 6.
GameObject* BuildEmoticonSlot(GameObject* parent) {
    GameObject* root = kit::BeginRoot("ChatEmoticonSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({130.0f, 130.0f});
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<ChatEmoticonSlot>();
    CustomButton* face = kit::Button("btnSlot", root, {65.0f, -65.0f}, {124.0f, 124.0f});
    face->Owner()->GetComponent<engine::Sprite>()->SetColor(Color{0.97f, 0.95f, 0.99f, 1.0f});
    kit::Bind(face, slot, &ChatEmoticonSlot::OnClickedSlot);
    slot->texIcon = kit::Texture("texIcon", root, {65.0f, -65.0f}, {110.0f, 110.0f});
    slot->texIcon->SetDepth(2);
    // A see-through strip over the lower part of the tile, from y -87 to -123. Its label is its
    // child, so switching objUnowned shows or hides both.
    GameObject* cover = kit::Sprite("objUnowned", root, {65.0f, -105.0f}, {124.0f, 36.0f},
                                    Color{0.2f, 0.2f, 0.25f, 0.7f})->Owner();
    cover->GetComponent<engine::Sprite>()->SetDepth(3);
    slot->objUnowned = cover;
    slot->lbUnowned = kit::Label("lbUnowned", cover, {}, {120.0f, 30.0f}, 16);
    slot->lbUnowned->SetDepth(4);
    return kit::Finish(root);
}

GameObject* BuildEmoticonSelect(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupChatEmoticonSelect", parent);
    auto* popup = root->AddComponent<UIPopupChatEmoticonSelect>();
    const Vec2 size{640.0f, 760.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    UIReuseGrid* grid = kit::ReuseGrid(window, {0.0f, -30.0f}, {540.0f, 600.0f}, {130.0f, 130.0f},
                                       SocialTemplates::kChatEmoticonSlot, "reuseGrid");
    // Four tiles of 130 take 520 of the grid's 540 width; a fifth would not fit.
    grid->m_Column = 4;
    popup->reuseGrid = grid;
    return kit::Finish(root);
}

GameObject* BuildEmoticonPurchase(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupChatEmoticonPurchase", parent);
    auto* popup = root->AddComponent<UIPopupChatEmoticonPurchase>();
    const Vec2 size{560.0f, 560.0f};
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    if (GameObject* tile = engine::Templates::Instantiate(SocialTemplates::kChatEmoticonSlot, window)) {
        // The tile's pivot is its top-left corner, so x -65 centres its 130 width in the window.
        tile->GetTransform().localPosition = {-65.0f, 150.0f};
        popup->emoticonSlot = tile->GetComponent<ChatEmoticonSlot>();
    }
    // The currency icon ends at x -40, exactly where the 140-wide price label begins.
    popup->texCurrency = kit::Texture("texCurrency", window, {-60.0f, -60.0f}, {40.0f, 40.0f});
    popup->lbPrice = Ink("lbPrice", window, {30.0f, -60.0f}, {140.0f, 40.0f}, 28);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -200.0f}, {220.0f, 70.0f}, "lbConfirm");
    confirm->Owner()->GetComponent<engine::Sprite>()->SetColor(kRose);
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    popup->lbConfirm->SetDepth(2);
    kit::Bind(confirm, popup, &UIPopupChatEmoticonPurchase::OnClickedConfirm);
    return kit::Finish(root);
}

}  // namespace

namespace SocialTemplates {

// Ties each template key, page or popup to its builder. The page and the emoticon popups look up
// kChatSlot and kChatEmoticonSlot by key, so both slot rows must stay for their cells to be found.
std::vector<UITemplateRow> ChatRows() {
    return {
        {kChatSlot, BuildChatSlot},
        {kChatEmoticonSlot, BuildEmoticonSlot},
        UITemplateRow::Page(eUIPage::UIChat, BuildChatPage),
        UITemplateRow::Popup(eUIPopup::UIPopupChatEmoticonSelect, BuildEmoticonSelect),
        UITemplateRow::Popup(eUIPopup::UIPopupChatEmoticonPurchase, BuildEmoticonPurchase),
    };
}

}  // namespace SocialTemplates
