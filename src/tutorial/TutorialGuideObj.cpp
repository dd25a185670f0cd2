/*
 * Builds the tutorial overlay's object tree and runs what it shows. BuildTemplate stores
 * references to the parts used later, and the other methods check them first, so a part that is
 * gone is skipped. Showing a message or a pointer also switches on the overlay and its touch
 * block; taking them away leaves the block up until InactiveTouchBlock is called. The pointer
 * hangs under its target, outside the overlay's own tree, and is tracked through pointingPanel,
 * while highlight frames are the overlay's children and are tracked in highlightObjList.
 */
#include "tutorial/TutorialGuideObj.h"

#include <memory>

#include "core/ResourceManager.h"
#include "engine/widgets/button.h"
#include "engine/widgets/touch_listener.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIEventListenerExtension.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

namespace kit = UITemplateKit;

namespace {

constexpr float kReferenceHalfHeight = 640.0f;
constexpr engine::Vec2 kMessageBoxSize{660.0f, 220.0f};
constexpr float kHandSide = 72.0f;
// How far the finger reaches in over the target's corner.
constexpr float kFingerReach = 14.0f;
constexpr engine::Color kHighlightColor{0.3f, 0.9f, 1.0f, 0.35f};

// The skip confirmation's texts are the program's own, not the text table's.
constexpr const char* kSkipTitle = "Skip the tutorial";
constexpr const char* kSkipMessage = "Skip this tutorial? Its lessons can still be found later.";

engine::GameObject* BuildPointingEffect(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("PointingEffect", parent);
    // The effect takes the target's touches over the target's whole rectangle but paints
    // nothing there: the control's caption and picture stay readable under it. What shows is
    // the hand the guide sets beside it (clear widgets hide their children, so not under it).
    root->AddComponent<engine::Widget>()->SetAlpha(0.0f);
    root->AddComponent<engine::Button>();
    root->AddComponent<engine::TouchListener>();
    return kit::Finish(root);
}

// The pointing hand: the finger's tip is the picture's top-left corner.
engine::Sprite* MakeHand(engine::GameObject* panel) {
    engine::Sprite* hand = kit::Sprite("PointingHand", panel, {}, {kHandSide, kHandSide});
    hand->SetAtlasName(kit::kLobbyAtlas);
    hand->SetSpriteName("tutorial_pointer");
    // The pivot sits on the fingertip, so the negative scales that SetPointingEffect sets mirror
    // the picture about the tip and the tip stays on its spot.
    hand->SetPivot({0.0f, 1.0f});
    hand->SetHitMode(engine::HitMode::Invisible);
    return hand;
}

engine::GameObject* BuildHighlightEffect(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("HighlightEffect", parent);
    return kit::Finish(root);
}

// The centre of a widget's rectangle in world units.
engine::Vec2 WorldCentre(const engine::Widget& target) {
    const engine::Rect rect = target.WorldRect();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

}  // namespace

// The component is added before the parts so that their references can be stored as they are made.
// The message box hangs under the anchor, so moving the anchor moves the box with it.
engine::GameObject* TutorialGuideObj::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("TutorialGuideObj", parent);
    auto* panel = root->AddComponent<engine::Panel>();
    panel->SetSortingOrder(kPanelOrder);
    panel->SetDepth(kPanelOrder);
    auto* guide = root->AddComponent<TutorialGuideObj>();
    guide->anchor = kit::Object("anchor", root);
    // Clear: the page stays readable under the block, only touches stop.
    engine::Widget* touch = kit::Backdrop(root, 0.0f);
    touch->Owner()->SetName("touchBlock");
    guide->touchBlock = touch->Owner();
    engine::Widget* cut = kit::Backdrop(root, 0.0f);
    cut->Owner()->SetName("block");
    guide->block = cut->Owner();
    engine::GameObject* box = kit::Object("messageBox", guide->anchor.Get(), {}, kMessageBoxSize);
    guide->messageBox = box;
    // SetMessageBox finds this object by the name "Background" and takes the box's offset from its
    // height; under another name the offset would fall to 0.
    engine::Sprite* background = kit::Sprite("Background", box, {}, kMessageBoxSize,
                                             engine::Color{0.12f, 0.1f, 0.2f, 0.92f});
    background->SetDepth(1);
    guide->characterImg = kit::Texture("characterImg", background->Owner(), {-240.0f, 0.0f},
                                       {160.0f, 200.0f});
    guide->characterImg->SetDepth(2);
    guide->messageText =
        kit::Label("messageText", background->Owner(), {80.0f, 0.0f}, {460.0f, 190.0f}, 26);
    guide->messageText->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    guide->messageText->SetDepth(3);
    CustomButton* skipButton = kit::Button("skip", root, {280.0f, 560.0f}, {120.0f, 60.0f});
    guide->skip = skipButton->Owner();
    kit::Bind(skipButton, guide, &TutorialGuideObj::Skip);
    guide->pointingEffectPrefab = engine::Template("PointingEffect", BuildPointingEffect);
    guide->hightlightEffectPrefab = engine::Template("HighlightEffect", BuildHighlightEffect);
    return kit::Finish(root);
}

void TutorialGuideObj::Awake() {
    for (auto* part : {messageBox.Get(), skip.Get(), block.Get()}) {
        if (part != nullptr) {
            part->SetActive(false);
        }
    }
    for (auto& highlight : highlightObjList) {
        if (highlight) {
            highlight->SetActive(false);
        }
    }
}

void TutorialGuideObj::SetBlock(bool set) {
    if (block) {
        block->SetActive(set);
    }
}

// Switches the owner on first, because an active block under an inactive owner has no effect.
// InactiveTouchBlock takes down the block alone, so a message or highlight can stay.
void TutorialGuideObj::ActiveTouchBlock() {
    Owner()->SetActive(true);
    if (touchBlock) {
        touchBlock->SetActive(true);
    }
}

void TutorialGuideObj::InactiveTouchBlock() {
    if (touchBlock) {
        touchBlock->SetActive(false);
    }
}

void TutorialGuideObj::SetAnchorSide(eAnchorSide side) {
    anchorSide = side;
    if (!anchor) {
        return;
    }
    const float y = side == eAnchorSide::Top      ? kReferenceHalfHeight
                    : side == eAnchorSide::Bottom ? -kReferenceHalfHeight
                                                  : 0.0f;
    anchor->GetTransform().localPosition = {0.0f, y};
}

// Raises the touch block, then places the box in two parts: the anchor goes to a screen edge and
// the box is moved back inwards by the background's height. With the 220 high background, position
// 1 gives 640 - 220 = 420 above the middle, position 3 gives -640 + 220 = -420, and position 2
// gives 0.
void TutorialGuideObj::SetMessageBox(int position, const std::string& characterName,
                                     const std::string& text, bool /*isAdvice*/) {
    ActiveTouchBlock();
    if (!messageBox) {
        return;
    }
    messageBox->SetActive(true);
    messageBox->GetTransform().localPosition = {0.0f, 0.0f};
    engine::GameObject* background = messageBox->FindChild("Background");
    const engine::Widget* sprite = background ? engine::Widget::On(*background) : nullptr;
    const float height = sprite ? sprite->Height() : 0.0f;
    if (position == 1) {
        SetAnchorSide(eAnchorSide::Top);
        messageBox->GetTransform().localPosition = {0.0f, -height};
    } else if (position == 2) {
        SetAnchorSide(eAnchorSide::Center);
    } else if (position == 3) {
        SetAnchorSide(eAnchorSide::Bottom);
        messageBox->GetTransform().localPosition = {0.0f, height};
    }
    if (characterImg) {
        characterImg->SetImage(ResourceManager::Instance().GetStoryTexture(characterName, true, true));
    }
    if (messageText) {
        // `text` is a key into the string table, not the words to show.
        messageText->SetText(TableManager::Instance().GetString(text));
    }
}

void TutorialGuideObj::InactiveMessageBox() {
    if (messageBox) {
        messageBox->SetActive(false);
    }
}

// At most one pointer is up at a time: the old one goes before the new one is built. If the effect
// can't be made, the overlay still comes up and the bare panel is returned.
engine::GameObject* TutorialGuideObj::SetPointingEffect(engine::Widget& target,
                                                        std::function<void()> onClick,
                                                        std::function<void()> onLongClick,
                                                        int longClickDetectMs) {
    DestroyPointingEffectObj();
    engine::GameObject* panelObject = engine::GameObject::Create("TutorialEffectPanel");
    panelObject->SetLayer(target.Owner()->Layer());
    auto* panel = panelObject->AddComponent<engine::Panel>();
    panel->SetSortingOrder(kPointerOrder);
    panel->SetDepth(kPointerOrder);
    // The pointer lives under its target, in whichever layer that is, yet must draw above the
    // guide's block over every layer.
    panel->SetSortingRoot(true);
    // Recorded before the effect is made, so DestroyPointingEffectObj can remove the panel after
    // an early return too.
    pointingPanel = panelObject;
    panelObject->SetParent(target.Owner());
    engine::GameObject* effect = pointingEffectPrefab.Instantiate(panelObject);
    Owner()->SetActive(true);
    panelObject->SetActive(true);
    ActiveTouchBlock();
    if (effect == nullptr) {
        return panelObject;
    }
    auto* widget = engine::Widget::On(*effect);
    const engine::Vec2 pivot = target.Pivot();
    effect->SetWorldPosition(target.Owner()->WorldPosition());
    engine::Vec2& local = effect->GetTransform().localPosition;
    // Moves the effect from the target's pivot to its centre. For a target 200 wide with pivot x
    // 0, the shift is -(0 - 0.5) * 200 = +100; with a centred pivot it is 0.
    local.x -= (pivot.x - 0.5f) * target.Width();
    local.y -= (pivot.y - 0.5f) * target.Height();
    if (widget != nullptr) {
        widget->SetSize(target.Size());
    }
    // Faces the middle of the screen: the UI root stands at the screen's centre.
    const engine::GameObject* root = Owner()->Parent();
    const float middle = root != nullptr ? root->WorldPosition().x : 0.0f;
    // A target left of the middle gets scale 1; one right of it, or exactly on it, gets -1, and
    // the hand below uses the same sign.
    effect->GetTransform().localScale = effect->WorldPosition().x < middle
                                            ? engine::Vec2{1.0f, 1.0f}
                                            : engine::Vec2{-1.0f, 1.0f};
    // The hand stands at the target's lower corner towards the screen's middle and points in at
    // it; at the foot of the screen it stands at the upper corner and points down instead.
    {
        engine::Sprite* hand = MakeHand(panelObject);
        const engine::Vec2 half{target.Width() * 0.5f, target.Height() * 0.5f};
        const float bottom = target.WorldRect().y;
        const float side = effect->GetTransform().localScale.x;
        // World y 0 is taken as the foot of the screen. At world scale 1, a target whose bottom is
        // at 100 leaves 100 - 72 = 28, so the hand fits below; at 50 the result is -22 and the
        // hand goes to the upper corner.
        const bool roomBelow = bottom - kHandSide * effect->WorldScale().y > 0.0f;
        // For a 200 by 100 target on the left with room below, the offset from the centre is (100
        // - 14, -50 + 14) = (86, -36); on the right x becomes -86.
        hand->Owner()->GetTransform().localPosition =
            effect->GetTransform().localPosition +
            engine::Vec2{side * (half.x - kFingerReach),
                         roomBelow ? -half.y + kFingerReach : half.y - kFingerReach};
        hand->Owner()->GetTransform().localScale = {side, roomBelow ? 1.0f : -1.0f};
    }
    if (auto* button = effect->GetComponent<engine::Button>()) {
        button->ClearClickListeners();
        button->AddClickListener([onClick] {
            if (onClick) {
                onClick();
            }
        });
    }
    if (auto* listener = effect->GetComponent<engine::TouchListener>(); listener && onLongClick) {
        UIEventListenerExtension::SetLongClickHandler(
            listener, [onLongClick](engine::GameObject*) { onLongClick(); }, longClickDetectMs);
    }
    return panelObject;
}

// The pointer may already have gone with its target's page, hence the check before destroying; the
// reference is reset either way.
void TutorialGuideObj::DestroyPointingEffectObj() {
    if (pointingPanel) {
        engine::Destroy(pointingPanel.Get());
    }
    pointingPanel = {};
}

void TutorialGuideObj::SetHighlight(engine::Widget& target) {
    engine::GameObject* copy = hightlightEffectPrefab.Instantiate(Owner());
    if (copy == nullptr) {
        return;
    }
    // Placed once, at the target's centre at this moment: the frame hangs under the overlay and
    // does not follow a target that moves later.
    copy->SetWorldPosition(WorldCentre(target));
    copy->GetTransform().localScale = {1.0f, 1.0f};
    engine::GameObject* frame = engine::GameObject::Create("frame", copy);
    auto* widget = frame->AddComponent<engine::Sprite>();
    widget->SetColor(kHighlightColor);
    widget->SetPivot(target.Pivot());
    widget->SetSize(target.Size());
    widget->SetHitMode(engine::HitMode::Invisible);
    highlightObjList.push_back(copy);
}

void TutorialGuideObj::DestroyAllHighlightObj() {
    for (auto& highlight : highlightObjList) {
        if (highlight) {
            engine::Destroy(highlight.Get());
        }
    }
    highlightObjList.clear();
}

// Hides the overlay before asking, since it draws above the UI's layers and its block would cover
// the popup. Confirming finishes the tutorial in TutorialManager2; declining brings the overlay
// back.
void TutorialGuideObj::Skip() {
    Owner()->SetActive(false);
    // The popup may outlive the overlay, so its callback holds a checked reference rather than
    // `this`.
    engine::Ref<TutorialGuideObj> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        kSkipTitle, kSkipMessage, [] { TutorialManager2::Instance().FinishTutorial(); },
        [self] {
            if (self) {
                self->Owner()->SetActive(true);
            }
        });
}
