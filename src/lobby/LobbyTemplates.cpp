/*
 * Builds the object trees of the lobby page, its notice, web view and level-up popups, and the
 * notice list's slot. Each builder opens a root, adds the screen's component to it, creates the
 * children while storing them in that component's fields, binds the buttons and returns the
 * finished root. The component comes first because the fields and the click bindings both need it.
 * Small helpers shared by the builders make the tick box, the cell root and the tabs.
 */
#include "lobby/LobbyTemplates.h"

#include <string>
#include <tuple>

#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "lobby/UIMainLobby.h"
#include "lobby/UIPopupLevelUp.h"
#include "lobby/UIPopupNoticeContents.h"
#include "lobby/UIPopupNoticeList.h"
#include "ui/UIReuseScrollView.h"
#include "lobby/UIPopupWebView.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

}  // namespace

GameObject* LobbyTemplates::BuildMainLobby(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMainLobby", parent);
    auto* page = root->AddComponent<UIMainLobby>();
    // The room fills the screen behind everything else of the page; its own background, wall
    // and floor props draw it, so the page lays nothing of its own over them.
    GameObject* room = kit::Object("space", root, {}, {720.0f, 1280.0f});
    // The page keeps a reference to the widget itself, not to the object that carries it.
    page->space = room->AddComponent<UIMyspaceSpaceWidget>();
    // The bottom menu is its own template; without it the page has no content entries.
    if (GameObject* menu = engine::Templates::Instantiate("UI/Components/UIHomeContentsMenu", root)) {
        // The instance is renamed to the name of the page field that holds it.
        menu->SetName("uiHomeContentsMenu");
        page->uiHomeContentsMenu = menu->GetComponent<UIHomeContentsMenu>();
    }
    // On the left, one under the other: the right edge's column is the top bar's side menu.
    CustomButton* capture =
        kit::Button("btnScreenshot", root, {-300.0f, 300.0f}, {90.0f, 90.0f}, "lbScreenshot");
    kit::Sign(capture, "icon_camera");
    kit::Bind(capture, page, &UIMainLobby::OnClickScreenshot);
    CustomButton* chat = kit::Button("btnChat", root, {-300.0f, 190.0f}, {90.0f, 90.0f});
    // The chat icon is taken from the lobby atlas, so the atlas is set on what Sign returns; the
    // camera icon above stays with the one Sign gives it.
    kit::Sign(chat, "icon_chat")->SetAtlasName(kit::kLobbyAtlas);
    kit::Bind(chat, page, &UIMainLobby::OnClickChat);
    return kit::Finish(root);
}

namespace {

// A tick box with its label; returns the box button.
CustomButton* CheckBox(GameObject* window, Vec2 position, engine::Ref<GameObject>& box,
                       engine::Ref<GameObject>& tick, engine::Ref<engine::Label>& caption) {
    // The button comes back without a click handler, because the notice popup and the web view
    // each bind their own OnClickSeeCheck. The three references are written straight into the
    // caller's popup fields.
    CustomButton* button = kit::Button("checkBoxObj", window, position, {300.0f, 56.0f});
    // The box is the button's own object, and the tick and caption are its children, so switching
    // the box off takes all three away.
    box = button->Owner();
    tick = kit::Sprite("checkIcon", button->Owner(), {-120.0f, 0.0f}, {36.0f, 36.0f},
                       engine::Color{0.9f, 0.3f, 0.5f, 1.0f})
               ->Owner();
    caption = kit::Label("lbDailyOff", button->Owner(), {30.0f, 0.0f}, {240.0f, 40.0f}, 22);
    return button;
}

}  // namespace

// The banner is a texture with a button of the same position and size laid over it, so the whole
// picture takes the press. The tick box is placed from the window's bottom edge: with a height of
// 900 its centre is at -450 + 50 = -400, below the banner, which ends at 60 - 350 = -290.
GameObject* LobbyTemplates::BuildNoticeContents(GameObject* parent) {
    const Vec2 size{640.0f, 900.0f};
    GameObject* root = kit::BeginRoot("UIPopupNoticeContents", parent);
    auto* popup = root->AddComponent<UIPopupNoticeContents>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->bannerTextrue = kit::Texture("bannerTextrue", window, {0.0f, 60.0f}, {580.0f, 700.0f});
    CustomButton* banner =
        kit::Button("bannerClickObj", window, {0.0f, 60.0f}, {580.0f, 700.0f});
    // Zero alpha hides the button's own sprite so that the banner behind it shows through.
    banner->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
    popup->bannerClickObj = banner->Owner();
    kit::Bind(banner, popup, &UIPopupNoticeContents::OnClickBannerImage);
    CustomButton* box = CheckBox(window, {-140.0f, -size.y * 0.5f + 50.0f}, popup->checkBoxObj,
                                 popup->checkIcon, popup->lbDailyOff);
    kit::Bind(box, popup, &UIPopupNoticeContents::OnClickSeeCheck);
    return kit::Finish(root);
}

// Laid out like the notice popup, with a web view in the banner's place. The view reaches down to
// 20 - 410 = -390, and the tick box's centre sits at -500 + 50 = -450, so a change to the window
// height or the view height has to keep the two apart.
GameObject* LobbyTemplates::BuildWebView(GameObject* parent) {
    const Vec2 size{660.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupWebView", parent);
    auto* popup = root->AddComponent<UIPopupWebView>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    GameObject* view = kit::Object("webViewCtrl", window, {0.0f, 20.0f}, {600.0f, 820.0f});
    auto* controller = view->AddComponent<WebViewController>();
    // The frame is a child of the view with the same size and no offset, so it covers the view
    // exactly.
    controller->frame = kit::Object("frame", view, {}, {600.0f, 820.0f});
    popup->webViewCtrl = controller;
    // A plain object here, with no button and no click binding, unlike the field of the same name
    // in the notice popup.
    popup->bannerClickObj = kit::Object("bannerClickObj", window, {0.0f, 20.0f}, {600.0f, 820.0f});
    CustomButton* box = CheckBox(window, {-140.0f, -size.y * 0.5f + 50.0f}, popup->checkBoxObj,
                                 popup->checkIcon, popup->lbDailyOff);
    kit::Bind(box, popup, &UIPopupWebView::OnClickSeeCheck);
    return kit::Finish(root);
}

namespace {

// A cell root pivoted at its top-left corner, as the recycling grid places cells.
GameObject* CellRoot(const std::string& name, GameObject* parent, Vec2 size) {
    // With the pivot at the top left, children are placed with x growing to the right from 0 and y
    // going down from 0 into negative values.
    GameObject* root = kit::BeginRoot(name, parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    widget->SetPivot({0.0f, 1.0f});
    return root;
}

}  // namespace

// One slot holds both a small and a big form of the banner, each under its own parent with its own
// new dot, so either form can be shown without the other. The size must match the cell size that
// BuildNoticeList gives its recycling grid.
GameObject* LobbyTemplates::BuildNoticeListSlot(GameObject* parent) {
    const Vec2 size{520.0f, 180.0f};
    GameObject* root = CellRoot("UIPopupNoticeListSlot", parent, size);
    auto* slot = root->AddComponent<UIPopupNoticeListSlot>();
    // The cell's centre measured from its top-left pivot: for 520 by 180 this is {260, -90}.
    const Vec2 middle{size.x * 0.5f, -size.y * 0.5f};
    slot->smallSizeObj = kit::Object("smallSizeObj", root, middle, size);
    slot->smallBannerTextrue = kit::Texture("smallBannerTextrue", slot->smallSizeObj.Get(), {},
                                            {500.0f, 160.0f});
    slot->smallNewNoticeObj = kit::Sprite("smallNewNoticeObj", slot->smallSizeObj.Get(),
                                          {230.0f, 60.0f}, {24.0f, 24.0f},
                                          engine::Color{0.95f, 0.2f, 0.3f, 1.0f})
                                  ->Owner();
    slot->bigSizeObj = kit::Object("bigSizeObj", root, middle, size);
    // The big banner is taller than the cell: 500 high around the centre, it reaches 250 up and
    // down where the cell has only 90.
    slot->bigBannerTextrue =
        kit::Texture("bigBannerTextrue", slot->bigSizeObj.Get(), {}, {500.0f, 500.0f});
    slot->bigNewNoticeObj = kit::Sprite("bigNewNoticeObj", slot->bigSizeObj.Get(),
                                        {230.0f, 230.0f}, {24.0f, 24.0f},
                                        engine::Color{0.95f, 0.2f, 0.3f, 1.0f})
                                ->Owner();
    // The touch button hangs on the root and not on either form, so it stays whichever of the two
    // is switched on. Its sprite is made invisible as on the notice banner.
    CustomButton* touch = kit::Button("btnSlot", root, middle, {500.0f, 160.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetAlpha(0.0f);
    kit::Bind(touch, slot, &UIPopupNoticeListSlot::OnClickSlot);
    return kit::Finish(root);
}

namespace {

// Builds a tab with two looks, each under its own object with its own label, the active one in
// slightly larger type. The click goes to the tab component itself, not to the popup.
TabButtonCmp* Tab(const std::string& name, GameObject* parent, Vec2 position) {
    CustomButton* button = kit::Button(name, parent, position, {190.0f, 64.0f});
    auto* tab = button->Owner()->AddComponent<TabButtonCmp>();
    tab->objActive = kit::Object("objActive", button->Owner());
    tab->lbActive = kit::Label("lbActive", tab->objActive.Get(), {}, {180.0f, 40.0f}, 24);
    tab->objInactive = kit::Object("objInactive", button->Owner());
    tab->lbInActive = kit::Label("lbInActive", tab->objInactive.Get(), {}, {180.0f, 40.0f}, 22);
    kit::Bind(button, tab, &TabButtonCmp::OnClickedTab);
    return tab;
}

}  // namespace

// The popup carries two lists in the same place, a recycling grid of small banners and a sideways
// strip of big ones, each under its own object so that they can be switched separately. The tabs
// above them are built in one loop.
GameObject* LobbyTemplates::BuildNoticeList(GameObject* parent) {
    const Vec2 size{640.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupNoticeList", parent);
    auto* popup = root->AddComponent<UIPopupNoticeList>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    const char* names[] = {"tabSpecial", "tabRecommend", "tabAlways"};
    // Runs in step with the names above: entry i is the popup field that receives the tab called
    // names[i]. Adding or moving a tab means changing both arrays and the loop's bound.
    engine::Ref<TabButtonCmp>* slots[] = {&popup->tabSpecial, &popup->tabRecommend,
                                          &popup->tabAlways};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -200, 0 and 200; with tabs 190 wide this leaves a gap of 10 between
        // them.
        TabButtonCmp* tab = Tab(names[i], window, {-200.0f + 200.0f * i, 400.0f});
        *slots[i] = tab;
        // Dots are added in tab order, so index i in the list belongs to tab i. Each hangs on the
        // tab's own object, outside the active and inactive looks, and so does not change with
        // them.
        popup->tabNewMarkObjList.emplace_back(
            kit::Sprite("newMark", tab->Owner(), {80.0f, 24.0f}, {20.0f, 20.0f},
                        engine::Color{0.95f, 0.2f, 0.3f, 1.0f})
                ->Owner());
    }
    // The list of small banners.
    const Vec2 listSize{540.0f, 720.0f};
    GameObject* vertical = kit::Object("verticalScrollViewObj", window, {0.0f, -40.0f});
    popup->verticalScrollViewObj = vertical;
    // The grid makes its cells from the named template, so the cell size repeats the 520 by 180 of
    // BuildNoticeListSlot. A list 720 high shows four such rows at once.
    popup->reuseGrid = kit::ReuseGrid(vertical, {}, listSize, {520.0f, 180.0f},
                                      "UI/Components/UIPopupNoticeListSlot");
    // The strip of big banners, a page each.
    GameObject* horizontal = kit::Object("horizontalScrollViewObj", window, {0.0f, -40.0f});
    popup->horizontalScrollViewObj = horizontal;
    GameObject* strip = kit::Object("horiScrollPanel", horizontal);
    auto* stripPanel = strip->AddComponent<engine::Panel>();
    stripPanel->SetClipping(engine::Clipping::Clip);
    // The clip window and the grid cells below are both kPageWidth by 600, so exactly one big
    // banner fits in view.
    stripPanel->SetClipRegion({0.0f, 0.0f}, {UIPopupNoticeList::kPageWidth, 600.0f});
    popup->horiScrollPanel = stripPanel;
    auto* stripView = strip->AddComponent<UICommonScrollView>();
    stripView->SetMovement(UICommonScrollView::Movement::Horizontal);
    popup->springPanel = stripView;
    // Moves the grid's origin to the strip's upper left; 300 is half the clip height of 600. The
    // -260 is a fixed number and does not follow kPageWidth.
    GameObject* stripGrid = kit::Object("horizontalGrid", strip, {-260.0f, 300.0f});
    auto* bannerGrid = stripGrid->AddComponent<engine::Grid>();
    bannerGrid->SetCellSize(UIPopupNoticeList::kPageWidth, 600.0f);
    popup->horizontalGrid = bannerGrid;
    // Both arrows share this parent, so one switch shows or hides the pair.
    popup->arrowObj = kit::Object("arrowObj", window);
    // The arrow handlers capture this reference instead of the raw pointer, so a press that comes
    // after the popup is gone finds null and does nothing.
    engine::Ref<UIPopupNoticeList> weak(popup);
    for (const auto& [name, x, direction] :
         {std::tuple{"btnLeft", -290.0f, 0}, std::tuple{"btnRight", 290.0f, 1}}) {
        CustomButton* arrow = kit::Button(name, popup->arrowObj.Get(), {x, -40.0f}, {50.0f, 90.0f});
        // Copied into a plain local because, before C++20, a lambda cannot capture a structured
        // binding.
        const int pressed = direction;
        // A lambda is used because OnClickArrow needs to know which arrow was pressed: 0 for left,
        // 1 for right.
        arrow->AddEvent(
            [weak, pressed](int) {
                if (UIPopupNoticeList* live = weak.Get()) {
                    live->OnClickArrow(pressed);
                }
            },
            arrow->GetButtonIdx());
    }
    return kit::Finish(root);
}

namespace {

// Four slots of 130 take 520 of the grid's 560 width, so a fifth would not fit in one row.
constexpr int kLevelUpSlots = 4;

}  // namespace

// The reward slots are made here in advance, and the popup finds them through wearSlotList. The
// old and new heart limits sit at -100 and 100 with a fixed ">" between them, which needs no field
// because its text is set once here.
GameObject* LobbyTemplates::BuildLevelUp(GameObject* parent) {
    const Vec2 size{600.0f, 760.0f};
    GameObject* root = kit::BeginRoot("UIPopupLevelUp", parent);
    auto* popup = root->AddComponent<UIPopupLevelUp>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->levelLabel = kit::Label("levelLabel", window, {0.0f, 280.0f}, {400.0f, 80.0f}, 56);
    popup->heartMaxDescLabel =
        kit::Label("heartMaxDescLabel", window, {0.0f, 180.0f}, {400.0f, 40.0f}, 24);
    popup->beforeHeartMaxCntLabel =
        kit::Label("beforeHeartMaxCntLabel", window, {-100.0f, 120.0f}, {120.0f, 40.0f}, 28);
    kit::Label("arrow", window, {0.0f, 120.0f}, {60.0f, 40.0f}, 28)->SetText(">");
    popup->nowHeartMaxCntLabel =
        kit::Label("nowHeartMaxCntLabel", window, {100.0f, 120.0f}, {120.0f, 40.0f}, 28);
    popup->rewardLabel = kit::Label("rewardLabel", window, {0.0f, 40.0f}, {400.0f, 40.0f}, 24);
    GameObject* gridObject = kit::Object("slotGrid", window, {0.0f, -80.0f}, {560.0f, 140.0f});
    auto* grid = gridObject->AddComponent<engine::Grid>();
    grid->SetCellSize(130.0f, 140.0f);
    popup->slotGrid = grid;
    for (int i = 0; i < kLevelUpSlots; ++i) {
        // Each cell gets a holder of the grid's cell size, so the grid arranges the holders and
        // the cell inside keeps its own layout.
        GameObject* holder = kit::Object("slot" + std::to_string(i), gridObject, {}, {130.0f, 140.0f});
        GameObject* cell = engine::Templates::Instantiate("UI/Components/CommonCompactWearSlot", holder);
        // When the slot template cannot be made, the holder stays empty and nothing is added, so
        // wearSlotList can be shorter than kLevelUpSlots. Code that fills the slots has to go by
        // the list's size.
        if (cell != nullptr) {
            popup->wearSlotList.emplace_back(cell->GetComponent<CommonCompactWearSlot>());
        }
    }
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 70.0f},
                                        {240.0f, 70.0f}, "btnConfirmLabel");
    // Fetched by the label name given to the button just above; the two strings have to stay
    // equal.
    popup->btnConfirmLabel = kit::Caption(confirm, "btnConfirmLabel");
    // The handler is named through the base class UIPopup, so the popup is cast to that type to
    // match it.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}
