/*
 * Draws the tutorial's message box and lets the player act on one chosen target while the rest is
 * blocked. BuildTemplate creates the objects and wires their clicks; SetMessageBox then fills and
 * shows the box for a row. SetTouchEffect and SetPressEffect lay a proxy over a target, which
 * passes the input on. Clicks on the next button or a touch proxy reach OnClickNext, which moves
 * the runner on. Proxies and effects are kept in two lists until DestroyEffectObj removes them,
 * and targets are held by references that are tested before use.
 */
#include "tutorial/TutorialMessageBox.h"

#include <memory>

#include "core/ResourceManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UITemplateKit.h"

namespace kit = UITemplateKit;

namespace {

constexpr const char* kTag = "Tutorial";
// The anchor's distance from the middle to the top or bottom edge, for a reference height of 1280.
constexpr float kReferenceHalfHeight = 640.0f;
// Used for both the box and its background. SetMessageBox reads the background's height, here 200,
// to keep the box inside the screen.
constexpr engine::Vec2 kBoxSize{660.0f, 200.0f};

// Searched by name at each call instead of being cached, so the result may be null and callers
// have to expect that.
engine::GameObject* UIRoot() { return engine::GameObject::Find("UI Root"); }

// The component on the object itself, else the first one among its children, inactive ones
// included; `missing` is logged when the object itself has none.
template <typename T>
T* OnOrUnder(engine::GameObject& target, const char* missing) {
    if (T* own = target.GetComponent<T>()) {
        return own;
    }
    engine::Log::Debug(kTag, missing);
    return target.GetComponentInChildren<T>(true);
}

// An object without a widget counts as having size zero.
engine::Vec2 SizeOf(const engine::GameObject& object) {
    const engine::Widget* widget = engine::Widget::On(object);
    return widget != nullptr ? widget->Size() : engine::Vec2{};
}

// Shared by the three effect templates, which differ only in name and colour.
engine::GameObject* BuildEffect(const char* name, engine::Color color, engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot(name, parent);
    auto* sprite = root->AddComponent<engine::Sprite>();
    sprite->SetColor(color);
    sprite->SetSize({96.0f, 96.0f});
    sprite->SetHitMode(engine::HitMode::Invisible);
    return kit::Finish(root);
}

}  // namespace

// Builds the box in code and fills its fields. The message hangs under the anchor and so moves
// with it, while the skip button hangs under the root and keeps its place whichever side the box
// takes.
engine::GameObject* TutorialMessageBox::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("TutorialMessageBox", parent);
    auto* box = root->AddComponent<TutorialMessageBox>();
    box->anchor = kit::Object("anchor", root);
    engine::Widget* block = kit::Backdrop(root, 0.0f);
    block->Owner()->SetName("touchBlock");
    box->touchBlock = block->Owner();
    engine::GameObject* message = kit::Object("messageBox", box->anchor.Get(), {}, kBoxSize);
    box->messageBox = message;
    engine::Sprite* background = kit::Sprite("Background", message, {}, kBoxSize,
                                             engine::Color{0.16f, 0.12f, 0.22f, 0.92f});
    // Depths 1, 2 and 3 order the background, the character picture and the text, so the text is
    // not covered.
    background->SetDepth(1);
    box->characterImg =
        kit::Texture("characterImg", background->Owner(), {-240.0f, 0.0f}, {150.0f, 180.0f});
    box->characterImg->SetDepth(2);
    box->messageText =
        kit::Label("messageText", background->Owner(), {80.0f, 0.0f}, {460.0f, 170.0f}, 26);
    box->messageText->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    box->messageText->SetDepth(3);
    CustomButton* next = kit::Button("btnNext", message, {270.0f, -70.0f}, {100.0f, 50.0f});
    box->nextButtonCollider = next->Owner()->GetComponent<Collider2D>();
    // The handler holds a reference, not a bare pointer, so a click that arrives after the box was
    // destroyed does nothing.
    next->AddEvent([ref = engine::Ref<TutorialMessageBox>(box)](int index) {
        if (TutorialMessageBox* live = ref.Get()) {
            live->OnClickNext(index);
        }
    }, 0);
    CustomButton* skipButton = kit::Button("skip", root, {280.0f, 560.0f}, {120.0f, 60.0f});
    box->skip = skipButton->Owner();
    kit::Bind(skipButton, box, &TutorialMessageBox::OnClickSkip);
    box->touchEffectObj = engine::Template("TouchEffect", [](engine::GameObject* at) {
        return BuildEffect("TouchEffect", engine::Color{1.0f, 0.8f, 0.2f, 0.6f}, at);
    });
    box->hightlightEffectObj = engine::Template("HightlightEffect", [](engine::GameObject* at) {
        return BuildEffect("HightlightEffect", engine::Color{0.3f, 0.9f, 1.0f, 0.35f}, at);
    });
    box->pressEffectObj = engine::Template("PressEffect", [](engine::GameObject* at) {
        return BuildEffect("PressEffect", engine::Color{1.0f, 0.5f, 0.6f, 0.6f}, at);
    });
    // Box and skip button start hidden; SetMessageBox shows them when a row has something to say.
    message->SetActive(false);
    box->skip->SetActive(false);
    return kit::Finish(root);
}

// The side is recorded even when there is no anchor to move. Top gives y 640, Bottom -640 and
// Center 0.
void TutorialMessageBox::SetAnchorSide(eAnchorSide side) {
    anchorSide = side;
    if (!anchor) {
        return;
    }
    const float y = side == eAnchorSide::Top      ? kReferenceHalfHeight
                    : side == eAnchorSide::Bottom ? -kReferenceHalfHeight
                                                  : 0.0f;
    anchor->GetTransform().localPosition = {0.0f, y};
}

// Fills and shows the box for one row. The text argument is a string key that is looked up in the
// tables. Without a messageBox object it stops after lifting the touch block, leaving picture,
// text and skip button as they were.
void TutorialMessageBox::SetMessageBox(int position, const std::string& characterName,
                                       const std::string& text, bool isAdvice) {
    if (touchBlock) {
        touchBlock->SetActive(false);
    }
    if (!messageBox) {
        return;
    }
    // Clears the offset of the previous row, since position 2 sets none of its own.
    messageBox->GetTransform().localPosition = {0.0f, 0.0f};
    engine::GameObject* background = messageBox->FindChild("Background");
    const float height = background != nullptr ? SizeOf(*background).y : 0.0f;
    // The offset pulls the box inward from the anchored edge by its own height. With a height of
    // 200, position 1 puts it at 640 - 200 = 440 and position 3 at -640 + 200 = -440. Another
    // value keeps the anchor where the last row left it.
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
        messageText->SetText(TableManager::Instance().GetString(text));
    }
    messageBox->SetActive(true);
    if (skip) {
        // Skipping is offered for advices only, which matches OnClickSkip, where nothing happens
        // outside an advice.
        skip->SetActive(isAdvice);
    }
}

// The reverse of SetMessageBox for the touch block: with the box gone, the block is raised again
// until the next row shows.
void TutorialMessageBox::InactiveMessageBox() {
    if (messageBox) {
        messageBox->SetActive(false);
    }
    if (touchBlock) {
        touchBlock->SetActive(true);
    }
}

engine::GameObject* TutorialMessageBox::MakeProxy(const char* name, engine::GameObject& target,
                                                  engine::GameObject*& child) {
    child = nullptr;
    engine::GameObject* uiRoot = UIRoot();
    if (uiRoot == nullptr) {
        engine::Log::Error(kTag, "can not found UI Root");
        return nullptr;
    }
    const int layer = engine::Layers::NameToLayer("UI");
    engine::GameObject* root = engine::GameObject::Create(name, uiRoot);
    root->SetLayer(layer);
    root->SetWorldPosition(target.WorldPosition());
    root->GetTransform().localScale = {1.0f, 1.0f};
    auto* panel = root->AddComponent<engine::Panel>();
    // Order and depth come from one constant, so the proxy is sorted by its own panel and not by
    // the panel the target belongs to.
    panel->SetSortingOrder(kProxyOrder);
    panel->SetDepth(kProxyOrder);
    child = engine::GameObject::Create(name, root);
    child->SetLayer(layer);
    child->GetTransform().localPosition = {};
    child->GetTransform().localScale = {1.0f, 1.0f};
    child->AddComponent<engine::Widget>();
    child->AddComponent<Collider2D>();
    return root;
}

// The copy is a child of the target and so moves with it, although the proxy itself stands under
// the UI root.
void TutorialMessageBox::PlaceEffect(const engine::Template& effect, engine::GameObject& target,
                                     engine::Vec2 at) {
    engine::GameObject* copy = effect.Instantiate(&target);
    if (copy == nullptr) {
        return;
    }
    copy->SetWorldPosition(at);
    // World x 0 is the middle of the screen, where the UI root stands.
    const engine::GameObject* uiRoot = UIRoot();
    const float middle = uiRoot != nullptr ? uiRoot->WorldPosition().x : 0.0f;
    // The effect is mirrored for targets in the right half. With the middle at 0, a target at x
    // 100 or exactly at 0 gets scale -1, one at x -100 gets 1.
    copy->GetTransform().localScale = target.WorldPosition().x - middle >= 0.0f
                                          ? engine::Vec2{-1.0f, 1.0f}
                                          : engine::Vec2{1.0f, 1.0f};
    effectList.emplace_back(copy);
}

// Makes a target clickable through a proxy. A click runs the target's own action and then the
// runner's next step. The result is the proxy's root, or null when there is no UI root; by then
// the touch block is already up.
engine::GameObject* TutorialMessageBox::SetTouchEffect(engine::GameObject& target, int pivotChange) {
    if (touchBlock) {
        touchBlock->SetActive(true);
    }
    customButton = OnOrUnder<CustomButton>(target, "customButton is null");
    engine::GameObject* child = nullptr;
    engine::GameObject* root = MakeProxy("TouchObject", target, child);
    if (root == nullptr) {
        return nullptr;
    }
    auto* proxy = child->AddComponent<CustomButton>();
    engine::Widget* area = engine::Widget::On(*child);
    const engine::Ref<TutorialMessageBox> self(this);
    const auto next = [self](int index) {
        if (TutorialMessageBox* live = self.Get()) {
            live->OnClickNext(index);
        }
    };
    engine::Vec2 effectAt;
    if (CustomButton* button = customButton.Get()) {
        const engine::Vec2 size = SizeOf(*button->Owner());
        area->SetSize(size);
        // Moves the proxy right and down by half its size, so that it covers a target whose origin
        // is its top left corner: a 200 by 80 button gives the offset (100, -40).
        if (pivotChange == 1) {
            child->GetTransform().localPosition = {size.x / 2.0f, -size.y / 2.0f};
        }
        const engine::Ref<CustomButton> targetButton(button);
        // The target's event is read at click time, so handlers it gained after the proxy was made
        // run too. If the button is gone or has no event this part is skipped, and the handler
        // that advances the tutorial still runs.
        proxy->AddEvent([targetButton](int index) {
            if (CustomButton* live = targetButton.Get(); live != nullptr && live->OnButtonEvent) {
                live->OnButtonEvent->Invoke(index);
            }
        }, button->nBtnIndex);
        // Added after the target's own action and under the same button index, so the page reacts
        // before the next step is asked for.
        proxy->AddEvent(next, button->nBtnIndex);
        effectAt = child->WorldPosition();
    } else {
        // Without a CustomButton the proxy takes the size of the target object itself and
        // pivotChange is not used.
        area->SetSize(SizeOf(target));
        const engine::Ref<engine::GameObject> targetRef(&target);
        proxy->AddEvent([targetRef](int) {
            if (engine::GameObject* live = targetRef.Get()) {
                // A plain button is looked for on the target only, not among its children. If
                // there is none, the tap just advances the tutorial.
                if (auto* click = live->GetComponent<engine::Button>()) {
                    click->Click();
                }
            }
        }, 0);
        proxy->AddEvent(next, 0);
        // Our colliders have no offset of their own: the proxy stands on the target.
        child->SetWorldPosition(target.WorldPosition());
        effectAt = child->WorldPosition();
    }
    root->SetActive(false);
    root->SetActive(true);
    parentObjList.emplace_back(root);
    engine::Log::Debug(kTag, "---------------Create Touch Effect---------------");
    PlaceEffect(touchEffectObj, target, effectAt);
    return root;
}

// Like SetTouchEffect, but for targets that react to press and release. It adds no handler that
// advances the runner, so what follows depends on the target's own press handlers.
engine::GameObject* TutorialMessageBox::SetPressEffect(engine::GameObject& target, int pivotChange) {
    if (touchBlock) {
        touchBlock->SetActive(true);
    }
    eventTrigger = OnOrUnder<engine::TouchListener>(target, "eventTrigger is null");
    engine::GameObject* child = nullptr;
    engine::GameObject* root = MakeProxy("PressObject", target, child);
    if (root == nullptr) {
        return nullptr;
    }
    if (engine::TouchListener* trigger = eventTrigger.Get()) {
        const engine::Vec2 size = SizeOf(*trigger->Owner());
        engine::Widget::On(*child)->SetSize(size);
        if (pivotChange == 1) {
            child->GetTransform().localPosition = {size.x / 2.0f, -size.y / 2.0f};
        }
        // The proxy's own trigger runs the target's press and release handlers.
        auto* own = child->AddComponent<engine::TouchListener>();
        own->onPress = trigger->onPress;
    }
    root->SetActive(false);
    root->SetActive(true);
    parentObjList.emplace_back(root);
    engine::Log::Debug(kTag, "---------------Create Press Effect---------------");
    PlaceEffect(pressEffectObj, target, child->WorldPosition());
    return root;
}

// Only marks the target: no proxy is made and the touch block is left alone. The copy stands under
// the UI root, so it does not follow a target that moves later.
engine::GameObject* TutorialMessageBox::SetHightlightEffect(engine::GameObject& target,
                                                            int /*pivotChange*/) {
    engine::GameObject* copy = hightlightEffectObj.Instantiate(UIRoot());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetWorldPosition(target.WorldPosition());
    copy->GetTransform().localScale = {1.0f, 1.0f};
    effectList.emplace_back(copy);
    return copy;
}

// Ends the current target: drops the references to its components, then destroys effects and
// proxies. It can be called with nothing placed.
void TutorialMessageBox::DestroyEffectObj() {
    engine::Log::Debug(kTag, "DestroyEffectObj");
    customButton = {};
    eventTrigger = {};
    DestoryEffects();
    // An object may already have been destroyed along with its page, so each reference is tested
    // before the call.
    for (auto& proxy : parentObjList) {
        if (proxy) {
            engine::Destroy(proxy.Get());
        }
    }
    parentObjList.clear();
}

// Kept apart from DestroyEffectObj so that the effects can go while the proxies stay usable.
void TutorialMessageBox::DestoryEffects() {
    for (auto& effect : effectList) {
        if (effect) {
            engine::Destroy(effect.Get());
        }
    }
    effectList.clear();
}

// Waits until an object of that name exists, testing once per frame; if it is already there, no
// frame passes. There is no time limit, so a name that never appears keeps the routine waiting
// until it is stopped. The name is taken by value because the routine outlives the call.
engine::Routine TutorialMessageBox::SetActionObj(int /*type*/, std::string objName,
                                                 int /*pivotChange*/) {
    engine::Log::Debug(kTag, "Tutorial manager => SetEffectObj : " + objName);
    while (engine::GameObject::Find(objName) == nullptr) {
        co_await engine::NextFrame{};
        engine::Log::Debug(kTag, "objName : " + objName);
        engine::Log::Debug(kTag, "targetObj is null.");
    }
}

// The test variant does not look for the object. It finishes at once except for one case, where it
// waits two seconds.
engine::Routine TutorialMessageBox::SetActionObjTest(int /*type*/, std::string objName,
                                                     int /*pivotChange*/) {
    engine::Log::Debug(kTag, "Tutorial manager => SetEffectObj : " + objName);
    // The item detail's online view loads late; a real run waits for it.
    if (!TutorialManager::Instance().GetRealSimulationOnoff() &&
        objName.find("UIPopupCommonItemDetail") != std::string::npos &&
        objName.find("viewOnline") != std::string::npos &&
        objName.find("UIPopupCollectionEvent") == std::string::npos) {
        co_await engine::WaitForSeconds{2.0f};
    }
}

// Shared by the next button and the touch proxies. The button index is not used.
void TutorialMessageBox::OnClickNext(int /*index*/) {
    TutorialManager& runner = TutorialManager::Instance();
    // A box left over from an ended step has nothing to advance.
    if (runner.IsTutorialPlaying() || runner.isJangAdvice()) {
        runner.SetNextStep();
    }
}

void TutorialMessageBox::OnClickSkip() {
    TutorialManager& runner = TutorialManager::Instance();
    if (runner.isJangAdvice()) {
        runner.InactiveJangAdvice();
    }
}

// ---- the pulse ----

void TutorialHighlight::SetSize(int x, int y) {
    // Puts the object back on its parent's origin, so the highlight is centred wherever the parent
    // stands.
    Owner()->GetTransform().localPosition = {};
    if (engine::Sprite* sprite = highlightSprite.Get()) {
        sprite->SetSize({static_cast<float>(x), static_cast<float>(y)});
    }
}

// Swings opacity and scale between a base and a target value, taking toTime seconds for each
// direction. The time runs on even when the sprite is gone.
void TutorialHighlight::Update() {
    checkTime += engine::Engine::Get().Time().deltaTime;
    if (checkTime >= toTime) {
        // The remainder is kept instead of starting at zero, so the rhythm does not drift: with
        // toTime 1.0, a checkTime of 1.02 continues at 0.02.
        checkTime -= toTime;
        isOn = !isOn;
    }
    const float t = checkTime / toTime;
    // Rising ends at toAlpha and falling begins there, so the turn shows no jump. The values are
    // on a 0 to 255 scale: from 55 to 255, halfway gives 155 / 255, about 0.61.
    const float alpha = isOn ? (baseAlpha + t * (toAlpha - baseAlpha)) / 255.0f
                             : (toAlpha - t * (toAlpha - baseAlpha)) / 255.0f;
    // The same swing in percent: 110 becomes a scale of 1.1.
    const float scale = isOn ? (baseScale + t * (toScale - baseScale)) / 100.0f
                             : (toScale - t * (toScale - baseScale)) / 100.0f;
    if (engine::Sprite* sprite = highlightSprite.Get()) {
        sprite->SetAlpha(alpha);
        // The scale's third axis is 0 as the pulse writes it; our transforms are flat.
        sprite->Owner()->GetTransform().localScale = {scale, scale};
    }
}
