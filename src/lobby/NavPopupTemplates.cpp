/*
 * Assembles five object trees in code: four popup windows and the row that the page-move list
 * shows. Each builder opens a root under the given parent, adds the controller component, creates
 * the parts and writes them into the controller's fields, then binds the buttons and returns the
 * result of kit::Finish. A part that is not stored in its field here stays unknown to the
 * controller. The builders keep no state between calls, and the list and its row are tied together
 * by the shared slot size and a resource path.
 */
#include "lobby/NavPopupTemplates.h"

#include <string>

#include "engine/widgets/panel.h"
#include "lobby/UIPopupContentUnlock.h"
#include "lobby/UIPopupGameGuide.h"
#include "lobby/UIPopupPageMoveSelect.h"
#include "lobby/UIPopupSubContents.h"
#include "ui/PopupClose.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

}  // namespace

// The confirm button's height is derived from the window: -640 / 2 + 70 = -250, so it follows the
// bottom edge when the height changes. The icon and the two labels below it have fixed offsets and
// must be moved by hand.
GameObject* NavPopupTemplates::BuildContentUnlock(GameObject* parent) {
    const Vec2 size{600.0f, 640.0f};
    GameObject* root = kit::BeginRoot("UIPopupContentUnlock", parent);
    auto* popup = root->AddComponent<UIPopupContentUnlock>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    GameObject* holder = kit::Object("contentIconRoot", window, {0.0f, 120.0f}, {160.0f, 160.0f});
    popup->contentIconRoot = holder;
    popup->contentIcon = kit::Sprite("contentIcon", holder, {}, {140.0f, 140.0f},
                                     engine::Color{0.95f, 0.75f, 0.85f, 1.0f});
    popup->contentsNameLabel =
        kit::Label("contentsNameLabel", window, {0.0f, -10.0f}, {520.0f, 50.0f}, 32);
    popup->descLabel = kit::Label("descLabel", window, {0.0f, -90.0f}, {520.0f, 90.0f}, 22);
    CustomButton* confirm = kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 70.0f},
                                        {240.0f, 70.0f}, "buttonLabel");
    // The caption is fetched by the name given to kit::Button just above, so the two strings have
    // to stay equal.
    popup->buttonLabel = kit::Caption(confirm, "buttonLabel");
    // OnClickConfirm is named through the base class, and the cast gives Bind a target of that
    // same class.
    kit::Bind(confirm, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

GameObject* NavPopupTemplates::BuildSubContents(GameObject* parent) {
    const Vec2 size{600.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupSubContents", parent);
    auto* popup = root->AddComponent<UIPopupSubContents>();
    GameObject* window = kit::PopupWindow(root, size);
    // Built by hand instead of with kit::CloseButton, because the click has to go to this popup's
    // own OnClickCloseBtn. Its centre is 40 units in from the right and top edges: (300 - 40, 210
    // - 40) = (260, 170).
    CustomButton* close =
        kit::Button("btnClose", window, {size.x * 0.5f - 40.0f, size.y * 0.5f - 40.0f},
                    {56.0f, 56.0f}, "lbClose");
    kit::Caption(close, "lbClose")->SetText("X");
    kit::Bind(close, popup, &UIPopupSubContents::OnClickCloseBtn);
    // The two entries mirror each other at x = -140 and x = 140. With a width of 240 they span
    // -260 to -20 and 20 to 260, which leaves a gap of 40 between them.
    CustomButton* academy =
        kit::Button("m_AcademyButton", window, {-140.0f, -20.0f}, {240.0f, 200.0f});
    popup->m_AcademyButton = academy->Owner();
    popup->m_PashionAcademyTag =
        kit::Label("m_PashionAcademyTag", academy->Owner(), {0.0f, -70.0f}, {220.0f, 40.0f}, 24);
    // The lock and open markers are children of the button, so they move and hide with it. Both
    // exist from the start, and nothing here chooses between them.
    popup->m_AcademyLock = kit::Object("m_AcademyLock", academy->Owner());
    popup->m_AcademyOpen = kit::Object("m_AcademyOpen", academy->Owner());
    kit::Bind(academy, popup, &UIPopupSubContents::ClickOpenFashionAcademy);
    CustomButton* lucky =
        kit::Button("m_LuckyColorButton", window, {140.0f, -20.0f}, {240.0f, 200.0f});
    popup->m_LuckyColorButton = lucky->Owner();
    popup->m_LuckyColor =
        kit::Label("m_LuckyColor", lucky->Owner(), {0.0f, -70.0f}, {220.0f, 40.0f}, 24);
    // kit::Sprite returns the widget while the field holds the object, hence the Owner() at the
    // end. Unlike the academy's lock, this one is a visible dark square.
    popup->m_LuckyColorLock = kit::Sprite("m_LuckyColorLock", lucky->Owner(), {}, {80.0f, 80.0f},
                                          engine::Color{0.3f, 0.3f, 0.3f, 0.8f})
                                  ->Owner();
    popup->m_LuckyColorOpen = kit::Object("m_LuckyColorOpen", lucky->Owner());
    kit::Bind(lucky, popup, &UIPopupSubContents::OnClickLuckyColor);
    return kit::Finish(root);
}

GameObject* NavPopupTemplates::BuildGameGuide(GameObject* parent) {
    const Vec2 size{560.0f, 420.0f};
    GameObject* root = kit::BeginRoot("UIPopupGameGuide", parent);
    auto* popup = root->AddComponent<UIPopupGameGuide>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    CustomButton* guide =
        kit::Button("btnGuide", window, {0.0f, 60.0f}, {360.0f, 70.0f}, "lbGuide");
    popup->lbGuide = kit::Caption(guide, "lbGuide");
    kit::Bind(guide, popup, &UIPopupGameGuide::OnClickedGuide);
    CustomButton* advice =
        kit::Button("btnJangAdvice", window, {0.0f, -30.0f}, {360.0f, 70.0f}, "lbJangAdvice");
    popup->lbJangAdvice = kit::Caption(advice, "lbJangAdvice");
    kit::Bind(advice, popup, &UIPopupGameGuide::OnClickedJangAdvice);
    CustomButton* close = kit::Button("button_close", window, {0.0f, -size.y * 0.5f + 60.0f},
                                      {200.0f, 60.0f}, "lbClose");
    popup->lbClose = kit::Caption(close, "lbClose");
    // This button gets no Bind: the PopupClose component on its object handles the closing, so
    // removing the component would leave the button without an action.
    close->Owner()->AddComponent<PopupClose>();
    return kit::Finish(root);
}

namespace {

// The row template and the grid's cell size both use these values. A row resized on one side only
// would overlap its neighbours or leave gaps.
constexpr int kSlotWidth = 520;
constexpr int kSlotHeight = 110;

}  // namespace

GameObject* NavPopupTemplates::BuildPageMoveSlot(GameObject* parent) {
    const Vec2 size{static_cast<float>(kSlotWidth), static_cast<float>(kSlotHeight)};
    GameObject* root = kit::BeginRoot("PageMoveSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(size);
    // The pivot is the top left corner, so the row's content lies to the right of and below its
    // origin. That is why the middle computed below is (260, -55), with a negative y.
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<PageMoveSlot>();
    const Vec2 middle{size.x * 0.5f, -size.y * 0.5f};
    CustomButton* touch = kit::Button("btnSlot", root, middle, {size.x - 10.0f, size.y - 10.0f});
    kit::Bind(touch, slot, &PageMoveSlot::OnClickCell);
    // The parts sit side by side across the 510-wide button, measured from its centre: the picture
    // from -240 to -160, the text from -140 to 200 and the arrow from 200 to 240.
    slot->imgTexture = kit::Texture("imgTexture", touch->Owner(), {-200.0f, 0.0f}, {80.0f, 80.0f});
    slot->descLabel = kit::Label("descLabel", touch->Owner(), {30.0f, 0.0f}, {340.0f, 60.0f}, 24);
    slot->arrowObj =
        kit::Label("arrowObj", touch->Owner(), {220.0f, 0.0f}, {40.0f, 40.0f}, 28)->Owner();
    // arrowObj holds the object and not the label, so the label is fetched back to set its text.
    // The arrow then starts hidden.
    slot->arrowObj->GetComponent<engine::Label>()->SetText(">");
    slot->arrowObj->SetActive(false);
    return kit::Finish(root);
}

GameObject* NavPopupTemplates::BuildPageMoveSelect(GameObject* parent) {
    const Vec2 size{620.0f, 820.0f};
    GameObject* root = kit::BeginRoot("UIPopupPageMoveSelect", parent);
    auto* popup = root->AddComponent<UIPopupPageMoveSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descLabel = kit::Label("descLabel", window, {0.0f, 310.0f}, {540.0f, 60.0f}, 22);
    // At a row height of 110, a list height of 560 shows five full rows (550) and a sliver of the
    // next.
    const Vec2 listSize{static_cast<float>(kSlotWidth), 560.0f};
    // The scroll view rests at its own origin, so its holder places the list in the window.
    GameObject* holder = kit::Object("listRoot", window, {0.0f, -70.0f});
    // The grid names its row by resource path instead of calling BuildPageMoveSlot, so the path
    // must match the one that builder is listed under.
    popup->reuseGrid =
        kit::ReuseGrid(holder, {}, listSize, {static_cast<float>(kSlotWidth), static_cast<float>(kSlotHeight)},
                       "UI/Components/PageMoveSlot", "reuseGrid");
    return kit::Finish(root);
}
