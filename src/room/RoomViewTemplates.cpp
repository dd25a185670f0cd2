// The templates of the room view's parts: a prop's view, the edit tool with its music bubble.
#include "room/RoomTemplates.h"

#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_listener.h"
#include "room/UIMusicSettingCtrl.h"
#include "room/UIMyspacePropEditTool.h"
#include "room/UIProp.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// Shared by the tool's round handles, the scaling handle and the mark for active music, so one
// edit recolours them together.
constexpr engine::Color kToolInk{0.95f, 0.35f, 0.55f, 1.0f};

// One template serves two kinds of prop: commonRoot starts active and empty, while the character
// branch is complete but switched off.
GameObject* BuildProp(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIProp", parent);
    auto* view = root->AddComponent<UIProp>();
    view->layerPanel = root->AddComponent<engine::Panel>();
    view->commonRoot = kit::Object("commonRoot", root);
    GameObject* figure = kit::Object("charaRoot", root);
    view->charaRoot = figure;
    // This panel is separate from the root's layerPanel and covers only the character branch. No
    // clipping mode or region is set here, so the view has to supply them before it can cut the
    // figure.
    view->clippingPanel = figure->AddComponent<engine::Panel>();
    view->charaCmp = kit::Object("chara", figure)->AddComponent<UIMultiRoleCharacter>();
    GameObject* area = kit::Object("charaCollider", figure);
    auto* touch = area->AddComponent<engine::Widget>();
    // The touch area is a widget with nothing to show: alpha 0 keeps it out of sight, while depth
    // 50 and the collider make it the figure's touch target. It is given no size here.
    touch->SetAlpha(0.0f);
    touch->SetDepth(50);
    area->AddComponent<Collider2D>();
    view->charaCollider = touch;
    // A new view thus shows no character until the branch is switched on. Its panel, figure and
    // touch area all go on or off with this one object.
    figure->SetActive(false);
    return kit::Finish(root);
}

// Uses kit::Object and returns the plain object without kit::Finish, because the bubble is a part
// of the edit tool's tree and not a template with its own row.
GameObject* BuildMusicBubble(GameObject* parent) {
    GameObject* root = kit::Object("musicSettingCtrl", parent, {0.0f, 160.0f}, {260.0f, 90.0f});
    root->SetActive(false);
    kit::Sprite("bubble", root, {}, {260.0f, 90.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.95f});
    GameObject* window = kit::Object("titleWindow", root, {0.0f, 18.0f}, {205.0f, 34.0f});
    // The title is cut to this 205 by 34 window, so a long song name cannot run over the bubble's
    // border. The region repeats the object's size; keep the two equal.
    auto* clip = window->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    clip->SetClipRegion({}, {205.0f, 34.0f});
    engine::Label* title = kit::Label("lbTitle", window, {}, {205.0f, 30.0f}, 20);
    title->SetColor(engine::Color{0.25f, 0.2f, 0.25f, 1.0f});
    title->SetDepth(3);
    CustomButton* button = kit::Button("btnMusicActive", root, {0.0f, -22.0f}, {120.0f, 36.0f}, "lbBtn");
    engine::Label* caption = kit::Caption(button, "lbBtn");
    // The coloured and the grey mark lie on the same spot, and both are built active inside the
    // closed bubble. The controller gets both objects so that it can show the one that fits.
    GameObject* on = kit::Sprite("objMusicActive", root, {-90.0f, -22.0f}, {24.0f, 24.0f}, kToolInk)->Owner();
    GameObject* off =
        kit::Sprite("objMusicInactive", root, {-90.0f, -22.0f}, {24.0f, 24.0f},
                    engine::Color{0.6f, 0.6f, 0.6f, 1.0f})->Owner();
    // The fields are filled after AddComponent returns, so the controller must not read them in
    // its constructor.
    auto* ctrl = root->AddComponent<UIMusicSettingCtrl>();
    ctrl->lbTitle = title;
    ctrl->lbBtn = caption;
    ctrl->objMusicActive = on;
    ctrl->objMusicInactive = off;
    kit::Bind(button, ctrl, &UIMusicSettingCtrl::OnClickMusicActiveBtn);
    return root;
}

// Builds one handle of the tool. A null action leaves the button without a handler, and an empty
// mark leaves its caption blank for an icon. The sprite is used without a null check, which relies
// on kit::Button putting one on the button's object. Handles start at the root's centre, since
// their places depend on the prop being edited.
CustomButton* Handle(const char* name, const char* mark, GameObject* parent,
                     UIMyspacePropEditTool* tool, void (UIMyspacePropEditTool::*action)()) {
    CustomButton* button = kit::Button(name, parent, {}, {56.0f, 56.0f}, "mark");
    button->Owner()->GetComponent<engine::Sprite>()->SetColor(kToolInk);
    kit::Caption(button, "mark")->SetText(mark);
    if (action != nullptr) {
        kit::Bind(button, tool, action);
    }
    return button;
}

GameObject* BuildEditTool(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIMyspacePropEditTool", parent);
    auto* panel = root->AddComponent<engine::Panel>();
    // Over every prop of the room.
    panel->SetSortingOrder(1000);
    // No widget on the root: its alpha would pass to the frame and the handles. The frame is the
    // tool's own widget.
    auto* tool = root->AddComponent<UIMyspacePropEditTool>();
    // The 100 by 100 size is only a starting value: the tool keeps the sprite in its frame field,
    // next to the listener for touches on it.
    engine::Sprite* frame = kit::Sprite("frame", root, {}, {100.0f, 100.0f},
                                        engine::Color{1.0f, 0.55f, 0.75f, 0.25f});
    tool->frame = frame;
    tool->frameEventListener = engine::TouchListener::Get(*frame->Owner());
    CustomButton* remove =
        Handle("deleteBtn", "", root, tool, &UIMyspacePropEditTool::OnClickDeleteBtn);
    kit::Sign(remove, "icon_cancel");
    tool->deleteBtn = remove->Owner();
    CustomButton* flip = Handle("flipBtn", "", root, tool, &UIMyspacePropEditTool::OnClickFlipBtn);
    kit::Sign(flip, "icon_swap");
    tool->flipBtn = flip->Owner();
    CustomButton* setting =
        Handle("settingBtn", "", root, tool, &UIMyspacePropEditTool::OnClickSettingBtn);
    kit::Sign(setting, "icon_settings");
    tool->settingBtn = setting->Owner();
    // A plain sprite with a touch listener, not a button like the other handles, since scaling and
    // turning need the course of a touch and not just a tap.
    engine::Sprite* handle = kit::Sprite("scalingRotateHandle", root, {}, {56.0f, 56.0f}, kToolInk);
    // The icon is built by hand because the handle has no button to pass to kit::Sign. At 48 it
    // leaves a border of 4 inside the 56 handle, and depth 1 lifts it over the fill.
    engine::Sprite* sign = kit::Sprite("sign", handle->Owner(), {}, {48.0f, 48.0f});
    sign->SetAtlasName(kit::kControlsAtlas);
    sign->SetSpriteName("icon_turn_scale");
    sign->SetDepth(1);
    tool->scalingRotateHandle = handle->Owner();
    tool->scalingRotateHandleEvtListener = engine::TouchListener::Get(*handle->Owner());
    // The bubble hangs on the tool's root, not on the frame, so resizing the frame does not scale
    // it.
    tool->musicSettingCtrl = BuildMusicBubble(root)->GetComponent<UIMusicSettingCtrl>();
    return kit::Finish(root);
}

}  // namespace

namespace RoomTemplates {

// The bubble has no row here because it is built along with the edit tool.
std::vector<UITemplateRow> ViewRows() {
    return {
        {UIProp::kTemplate, BuildProp},
        {"UI/Components/UIMyspacePropEditTool", BuildEditTool},
    };
}

}  // namespace RoomTemplates
