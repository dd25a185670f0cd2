/*
 * Builds the framework's popups, loading screens and overlays in code, a new object tree per call.
 * A popup builder opens a root under the given parent, adds the owning component, creates the
 * child widgets and stores them in that component's public fields. It then binds the buttons to
 * the component's handlers and closes the tree with kit::Finish. File-local helpers make the
 * pieces that several builders share, and nothing is kept between calls.
 */
#include "ui/UIFrameworkTemplates.h"

#include "core/LoadingScript.h"
#include "core/TextLoading.h"
#include "core/UICommonLoading.h"
#include "engine/particle_system.h"
#include "engine/renderer_component.h"
#include "engine/tween.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/panel.h"
#include "ui/CustomButton.h"
#include "ui/LetterBoxManager.h"
#include "ui/ObjectTag.h"
#include "ui/PopupClose.h"
#include "ui/UICountController.h"
#include "ui/UILoading.h"
#include "ui/UINetworkTouchBlock.h"
#include "ui/UIPopupAssetBundleDownload.h"
#include "ui/UIPopupCommonConfirm.h"
#include "ui/UIPopupCommonCount.h"
#include "ui/UIPopupCommonInput.h"
#include "ui/UIPopupCommonNotice.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIPopupCommonSpend.h"
#include "ui/UIPopupNotice.h"
#include "ui/UIPopupToastMsg.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// The text box is 60 units narrower than the window, so a 560-wide window gives 500. Its height
// stays 160 whatever the window's, so a builder with more widgets under the text raises `y` to
// make room, as BuildSpend does with 60. Shrink keeps long text inside the box by drawing it
// smaller.
engine::Label* Desc(GameObject* window, Vec2 size, float y = 20.0f) {
    engine::Label* desc = kit::Label("lbDesc", window, {0.0f, y}, {size.x - 60.0f, 160.0f}, 24);
    desc->SetOverflow(engine::Label::Overflow::Shrink);
    return desc;
}

// The cancel and confirm buttons across the window's foot, laid out by a grid.
kit::ButtonRow CancelConfirmRow(GameObject* window, Vec2 size) {
    // Offsets count from the window's centre, so half the height down and 60 back up leaves the
    // row 60 units above the lower edge: a 380-high window gives -190 + 60 = -130.
    return kit::TwoButtonRow(window, {"btnCancel", "lbCancel"}, {"btnConfirm", "lbConfirm"},
                             {.y = -size.y * 0.5f + 60.0f});
}

}  // namespace

GameObject* UIFrameworkTemplates::BuildToast(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIPopupToastMsg", parent);
    auto* toast = root->AddComponent<UIPopupToastMsg>();
    engine::Sprite* bg = kit::Sprite("sprBG", root, {0.0f, -300.0f}, {600.0f, 80.0f},
                                     engine::Color{0.1f, 0.1f, 0.1f, 0.85f});
    toast->lbMsg = kit::Label("lbMsg", bg->Owner(), {}, {580.0f, 70.0f}, 24);
    toast->lbMsg->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Stays for a moment, then fades out; its end closes the toast.
    auto* fade = bg->Owner()->AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    // The fade begins after 1.5 seconds and lasts 0.5, so OnClose comes about two seconds after
    // the tween starts.
    fade->SetDelay(1.5f);
    fade->SetDuration(0.5f);
    // The callback holds a Ref and tests it before use, because it can outlive the toast; a
    // captured raw pointer would give no way to tell.
    engine::Ref<UIPopupToastMsg> weak(toast);
    fade->AddOnFinished([weak] {
        if (weak) {
            weak->OnClose();
        }
    });
    return kit::Finish(root);
}

namespace {

// The one wide confirm button at the foot of a window.
CustomButton* FootConfirm(GameObject* window, Vec2 size, const char* caption, UIPopup* popup) {
    // Taking the base UIPopup lets popups of different classes share this button. `caption` names
    // the label object, and a caller that wants the label must ask kit::Caption for the same name.
    CustomButton* confirm =
        kit::Button("btnConfirm", window, {0.0f, -size.y * 0.5f + 60.0f}, {220.0f, 70.0f}, caption);
    kit::Bind(confirm, popup, &UIPopup::OnClickConfirm);
    return confirm;
}

}  // namespace

GameObject* UIFrameworkTemplates::BuildNotice(GameObject* parent) {
    const Vec2 size{560.0f, 380.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonNotice", parent);
    auto* popup = root->AddComponent<UIPopupCommonNotice>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size);
    CustomButton* confirm = FootConfirm(window, size, "lbButton", popup);
    popup->lbButton = kit::Caption(confirm, "lbButton");
    return kit::Finish(root);
}

GameObject* UIFrameworkTemplates::BuildSelect(GameObject* parent) {
    const Vec2 size{560.0f, 380.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonSelect", parent);
    auto* popup = root->AddComponent<UIPopupCommonSelect>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size);
    const kit::ButtonRow row = CancelConfirmRow(window, size);
    popup->grid = row.grid;
    popup->btnCancel = row.left;
    popup->lbCancel = row.leftCaption;
    popup->btnConfirm = row.right;
    popup->lbConfirm = row.rightCaption;
    kit::Bind(row.left, popup, &UIPopupCommonSelect::OnClickCancel);
    // OnClickConfirm is named through UIPopup, so the pointer is cast to match the class of the
    // member pointer; OnClickCancel is named through the popup's own class and needs no cast.
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// The window is 60 units taller than BuildSelect's to fit a price line. The description, centred
// at 60 and 160 high, ends at -20; the icon and price, centred at -60 and 48 high, span -84 to
// -36; the buttons sit at -160. Moving one of these means checking the others.
GameObject* UIFrameworkTemplates::BuildSpend(GameObject* parent) {
    const Vec2 size{560.0f, 440.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonSpend", parent);
    auto* popup = root->AddComponent<UIPopupCommonSpend>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size, 60.0f);
    popup->texWealth = kit::Texture("texWealth", window, {-80.0f, -60.0f}, {48.0f, 48.0f});
    popup->lbPrice = kit::Label("lbPrice", window, {20.0f, -60.0f}, {200.0f, 48.0f}, 28);
    const kit::ButtonRow row = CancelConfirmRow(window, size);
    popup->lbCancel = row.leftCaption;
    popup->lbConfirm = row.rightCaption;
    kit::Bind(row.left, popup, &UIPopupCommonSpend::OnClickCancel);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

namespace {

// The count stepper: minus, the amount, plus, and the jumps to the minimum and the maximum.

}  // namespace

GameObject* UIFrameworkTemplates::BuildCount(GameObject* parent) {
    const Vec2 size{600.0f, 480.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonCount", parent);
    auto* popup = root->AddComponent<UIPopupCommonCount>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size, 90.0f);
    popup->lbOwned = kit::Label("lbOwned", window, {0.0f, 10.0f}, {400.0f, 40.0f}, 22);
    popup->countController = kit::CountStepper(window, -70.0f);
    CustomButton* confirm = FootConfirm(window, size, "lbConfirm", popup);
    popup->lbConfirm = kit::Caption(confirm, "lbConfirm");
    return kit::Finish(root);
}

// Builds two confirm controls in the same spot, a working button and a grey one, and leaves both
// active. The popup receives both objects, so that it can show one and hide the other.
GameObject* UIFrameworkTemplates::BuildInput(GameObject* parent) {
    const Vec2 size{600.0f, 440.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonInput", parent);
    auto* popup = root->AddComponent<UIPopupCommonInput>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size, 90.0f);

    engine::Sprite* fieldBg = kit::Sprite("input", window, {0.0f, -10.0f}, {480.0f, 64.0f});
    GameObject* fieldObject = fieldBg->Owner();
    engine::Label* typed = kit::Label("lbInput", fieldObject, {}, {460.0f, 56.0f}, 26);
    typed->SetDepth(1);
    engine::Label* placeholder = kit::Label("lbPlaceholder", fieldObject, {}, {460.0f, 56.0f}, 26);
    placeholder->SetDepth(1);
    auto* field = fieldObject->AddComponent<engine::InputField>();
    // The field is given the typed label only. The placeholder goes to the popup, so showing and
    // hiding it is not set up on the field.
    field->SetLabel(typed);
    popup->input = field;
    popup->lbPlaceholder = placeholder;
    popup->lbWarning = kit::Label("lbWarning", window, {0.0f, -60.0f}, {480.0f, 30.0f}, 20);

    CustomButton* active = FootConfirm(window, size, "lbConfirm", popup);
    popup->objConfirmActive = active->Owner();
    popup->lbConfirmActive = kit::Caption(active, "lbConfirm");
    // A bare sprite with no handler bound, so a press on it confirms nothing. Its place and size
    // repeat FootConfirm's, -220 + 60 = -160 and 220 by 70, and must change together with them, or
    // the button would jump when one replaces the other.
    engine::Sprite* inactive =
        kit::Sprite("btnConfirmDisable", window, {0.0f, -size.y * 0.5f + 60.0f}, {220.0f, 70.0f},
                    engine::Color{0.7f, 0.7f, 0.7f, 1.0f});
    popup->objConfirmInactive = inactive->Owner();
    popup->lbConfirmInactive =
        kit::Label("lbConfirmDisable", inactive->Owner(), {}, {220.0f, 70.0f}, 26);
    return kit::Finish(root);
}

GameObject* UIFrameworkTemplates::BuildConfirm(GameObject* parent) {
    const Vec2 size{560.0f, 380.0f};
    GameObject* root = kit::BeginRoot("UIPopupCommonConfirm", parent);
    auto* popup = root->AddComponent<UIPopupCommonConfirm>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbDesc = Desc(window, size);
    const kit::ButtonRow row = CancelConfirmRow(window, size);
    popup->lbCancel = row.leftCaption;
    popup->lbConfirm = row.rightCaption;
    kit::Bind(row.left, popup, &UIPopupCommonConfirm::OnClickCancel);
    kit::Bind(row.right, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    return kit::Finish(root);
}

// The 4000-unit square is far larger than the layout and consumes touches, so the screen beneath
// cannot be pressed while it is up. No LoadingScript is added here; UILoading gets the image
// object itself.
GameObject* UIFrameworkTemplates::BuildLoadingPopup(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UILoading", parent);
    auto* popup = root->AddComponent<UILoading>();
    popup->BG = kit::Texture("BG", root, {}, {4000.0f, 4000.0f});
    popup->BG->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.5f});
    popup->BG->SetHitMode(engine::HitMode::Consume);
    popup->objImage = kit::Sprite("objImage", root, {}, {120.0f, 120.0f})->Owner();
    return kit::Finish(root);
}

namespace {

// The spinner of the loading templates, turning in steps of 30 degrees.
GameObject* Spinner(GameObject* root) {
    // The script sits on `root` and is pointed at the image below it. Twelve steps make a full
    // turn, so at 0.1 seconds a step one turn takes 1.2 seconds.
    GameObject* image = kit::Sprite("sprSpinner", root, {}, {96.0f, 96.0f})->Owner();
    auto* script = root->AddComponent<LoadingScript>();
    script->image = image;
    script->timeStep = 0.1f;
    script->oneStepAngle = -30.0f;
    return image;
}

}  // namespace

GameObject* UIFrameworkTemplates::BuildCommonLoading(GameObject* parent) {
    GameObject* root = kit::BeginRoot("CommonLoadingPrefab", parent);
    // Takes touches while a key waits, so nothing below is pressed meanwhile.
    kit::Backdrop(root, 0.3f);
    // The spinner hangs under its own animRoot, apart from the backdrop, so the animation can be
    // switched without uncovering the screen below.
    GameObject* anim = kit::Object("animRoot", root);
    Spinner(anim);
    root->AddComponent<UICommonLoading>()->animRoot = anim;
    return kit::Finish(root);
}

GameObject* UIFrameworkTemplates::BuildTextLoading(GameObject* parent) {
    GameObject* root = kit::BeginRoot("TextLoadingPrefab", parent);
    kit::Backdrop(root, 0.3f);
    Spinner(root);
    auto* text = root->AddComponent<TextLoading>();
    // The 96-unit spinner image ends at -48 and this 40-high label begins at -70, so the two do
    // not touch.
    text->label = kit::Label("lbText", root, {0.0f, -90.0f}, {600.0f, 40.0f}, 24);
    text->label->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    return kit::Finish(root);
}

namespace {

// A letterbox bar: its sprite's inner edge sits 40 units inside the largest layout the bars
// leave free (1680 high, 960 wide), and the manager sets its length.
GameObject* LetterBox(const char* name, Vec2 position, Vec2 pivot, Vec2 size, GameObject* parent) {
    // `position` is where the inner edge lies, because the pivot is on that edge; a bar given its
    // size later grows outwards, away from the content. Callers pass 0 for the dimension still to
    // be set.
    GameObject* root = kit::BeginRoot(name, parent);
    root->AddComponent<ObjectTag>(LetterBoxManager::kBarTag);
    engine::Sprite* bar =
        kit::Sprite("sprBar", root, position, size, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    bar->SetPivot(pivot);
    // Touches on a bar stop here instead of reaching UI hidden behind it.
    bar->SetHitMode(engine::HitMode::Consume);
    bar->Owner()->AddComponent<ObjectTag>(LetterBoxManager::kBarTag);
    root->AddComponent<engine::Panel>()->SetSortingOrder(10000);
    return kit::Finish(root);
}

}  // namespace

// Half of 1680 is 840, less 40 gives 800. Pivot y 0 is the lower edge, so the bar grows upwards.
GameObject* UIFrameworkTemplates::BuildTopLetterBox(GameObject* parent) {
    return LetterBox("TopLetterBox", {0.0f, 800.0f}, {0.5f, 0.0f}, {4000.0f, 0.0f}, parent);
}

GameObject* UIFrameworkTemplates::BuildBottomLetterBox(GameObject* parent) {
    return LetterBox("BottomLetterBox", {0.0f, -800.0f}, {0.5f, 1.0f}, {4000.0f, 0.0f}, parent);
}

// Half of 960 is 480, less 40 gives 440. Here the width is the open dimension, and pivot x 0, the
// left edge, makes it grow to the right.
GameObject* UIFrameworkTemplates::BuildRightLetterBox(GameObject* parent) {
    return LetterBox("RightLetterBox", {440.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 4000.0f}, parent);
}

GameObject* UIFrameworkTemplates::BuildLeftLetterBox(GameObject* parent) {
    return LetterBox("LeftLetterBox", {-440.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 4000.0f}, parent);
}

GameObject* UIFrameworkTemplates::BuildNetworkBlock(GameObject* parent) {
    GameObject* root = kit::BeginRoot("NetworkBlock", parent);
    auto* block = root->AddComponent<UINetworkTouchBlock>();
    // With an alpha of 0 the cover is invisible but can still take touches, so input can be
    // blocked without dimming the screen.
    engine::Widget* cover = kit::Backdrop(root, 0.0f);
    cover->Owner()->SetName("objBlock");
    block->objBlock = cover->Owner();
    block->objIndicatorBG = kit::Sprite("objIndicatorBG", root, {}, {200.0f, 200.0f},
                                        engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
                                ->Owner();
    block->objIndicator = kit::Sprite("objIndicator", root, {}, {96.0f, 96.0f})->Owner();
    block->objErrorPopup = kit::Object("objErrorPopup", root);
    // The parts start hidden but the root is left active, so the component on it is live and can
    // show them when needed.
    for (auto* part : {block->objBlock.Get(), block->objIndicatorBG.Get(),
                       block->objIndicator.Get(), block->objErrorPopup.Get()}) {
        part->SetActive(false);
    }
    return kit::Finish(root);
}

GameObject* UIFrameworkTemplates::BuildSceneNotice(GameObject* parent) {
    const Vec2 size{560.0f, 380.0f};
    GameObject* root = kit::BeginRoot("UIPopupNotice", parent);
    auto* notice = root->AddComponent<UIPopupNotice>();
    GameObject* window = kit::PopupWindow(root, size);
    notice->titleText = kit::PopupTitle(window, size);
    notice->descriptionText = Desc(window, size);
    const kit::ButtonRow row =
        kit::TwoButtonRow(window, {"btnLeft", "leftBtnText"}, {"btnRight", "rightBtnText"},
                          {.y = -size.y * 0.5f + 60.0f});
    notice->grid = row.grid;
    notice->leftBtnObj = row.left->Owner();
    notice->rightBtnObj = row.right->Owner();
    notice->leftBtnText = row.leftCaption;
    notice->rightBtnText = row.rightCaption;
    kit::Bind(row.left, notice, &UIPopupNotice::OnClickedLeftBtn);
    kit::Bind(row.right, notice, &UIPopupNotice::OnClickedRightBtn);
    // Finish runs first and its result is dropped, so whatever active state it leaves, the root
    // goes out inactive.
    kit::Finish(root);
    // Kept ready in the scene, shown by its first SetNoticePopupInfo.
    root->SetActive(false);
    return root;
}

// The left button confirms and the right one closes, the reverse of CancelConfirmRow, where
// confirm stands on the right. The three texts are centred at 100, 30 and -50, above buttons at
// -240 + 60 = -180.
GameObject* UIFrameworkTemplates::BuildDownloadPrompt(GameObject* parent) {
    const Vec2 size{600.0f, 480.0f};
    GameObject* root = kit::BeginRoot("UIPopupAssetBundleDownload", parent);
    auto* popup = root->AddComponent<UIPopupAssetBundleDownload>();
    GameObject* window = kit::PopupWindow(root, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbFileSize = kit::Label("lbFileSize", window, {0.0f, 100.0f}, {400.0f, 40.0f}, 28);
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, 30.0f}, {540.0f, 80.0f}, 22);
    popup->lbSubDesc = kit::Label("lbSubDesc", window, {0.0f, -50.0f}, {540.0f, 60.0f}, 20);
    const kit::ButtonRow row = kit::TwoButtonRow(window, {"btnLeft", "lbLeftBtn"},
                                                 {"btnRight", "lbRightBtn"},
                                                 {.y = -size.y * 0.5f + 60.0f});
    popup->lbLeftBtn = row.leftCaption;
    popup->lbRightBtn = row.rightCaption;
    kit::Bind(row.left, static_cast<UIPopup*>(popup), &UIPopup::OnClickConfirm);
    kit::Bind(row.right, static_cast<UIBase*>(popup), &UIBase::OnClose);
    kit::Finish(root);
    // Starts hidden like the scene notice, so whoever shows the prompt has to activate the root.
    root->SetActive(false);
    return root;
}

GameObject* UIFrameworkTemplates::BuildTouchFx(GameObject* parent) {
    GameObject* root = kit::BeginRoot("TouchFx", parent);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    // A particle born at the very end of the 0.3 seconds lives another 0.3, so the effect is over
    // by 0.6.
    system->duration = 0.3f;
    system->startLifetime = 0.3f;
    root->AddComponent<engine::ParticleSystemRenderer>();
    return kit::Finish(root);
}
