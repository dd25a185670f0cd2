/*
 * Runs a plus/minus amount picker: taps and held buttons change one count kept within a minimum
 * and maximum, and the label and a callback follow it. Awake wires the buttons, and Init supplies
 * the range, the starting count and the callback. Taps and the hold routine share the same step
 * functions, so clamping, sound and reporting are identical for both. One routine handle and one
 * direction flag serve both buttons, so at most one repeat runs at a time.
 */
#include "ui/UICountController.h"

#include <string>

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/YieldReturnManager.h"
#include "engine/engine.h"
#include "engine/widgets/touch_listener.h"
#include "ui/CustomButton.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;

namespace {

void BindClick(const engine::Ref<engine::GameObject>& object, std::function<void()> onClick) {
    if (!object) {
        return;
    }
    // An object without a CustomButton is skipped silently, so its clicks do nothing.
    if (auto* button = object->GetComponent<CustomButton>()) {
        button->AddEvent([onClick](int) { onClick(); }, button->GetButtonIdx());
    }
}

void BindHold(const engine::Ref<engine::GameObject>& object, std::function<void()> onPress,
              std::function<void()> onRelease) {
    if (!object) {
        return;
    }
    engine::TouchListener* listener = engine::TouchListener::Get(*object);
    // This assignment replaces any onPress handler the object's listener already had. Press and
    // release arrive through the same callback.
    listener->onPress = [onPress, onRelease](bool pressed, const engine::TouchEvent&) {
        pressed ? onPress() : onRelease();
    };
}

}  // namespace

void UICountController::Awake() {
    BindClick(objPlusBtn, [this] { OnClickedPlus(); });
    BindClick(objMinusBtn, [this] { OnClickedMinus(); });
    BindClick(objMinBtn, [this] { OnClickedMin(); });
    BindClick(objMaxBtn, [this] { OnClickedMax(); });
    BindHold(
        objPlusBtn, [this] { OnPressedPlus(); }, [this] { OnReleasedPlus(); });
    BindHold(
        objMinusBtn, [this] { OnPressedMinus(); }, [this] { OnReleasedMinus(); });
}

// The starting count is stored as given, without clamping, and the callback already runs once from
// here with it. Call ShowMaxCount after this, since it formats the count and maximum set here.
void UICountController::Init(bool enable, UIIntAction onChanged, int begin, int min, int max) {
    _min = min;
    _max = max;
    count = begin;
    if (lbCount) {
        lbCount->SetText(std::to_string(count));
    }
    OnChangedCount = std::move(onChanged);
    if (OnChangedCount) {
        OnChangedCount(count);
    }
    SetShown(objMinusBtn, enable);
    SetShown(objPlusBtn, enable);
    SetShown(objAmount, enable);
    if (lbCount && lbCount->Owner() != nullptr) {
        lbCount->Owner()->SetActive(enable);
    }
}

void UICountController::ShowMaxCount() {
    showMaxCount = true;
    if (lbCount) {
        lbCount->SetText(TextFormat::Format("{0}/{1}", {count, _max}));
    }
}

void UICountController::EnableMinMaxButtons(bool enable) {
    SetShown(objMinBtn, enable);
    SetShown(objMaxBtn, enable);
}

void UICountController::Changed() {
    if (lbCount) {
        lbCount->SetText(showMaxCount ? TextFormat::Format("{0}/{1}", {count, _max})
                                      : std::to_string(count));
    }
    if (OnChangedCount) {
        OnChangedCount(count);
    }
}

// Only a step past the maximum counts as out of range. With a maximum of 10, going from 9 to 10 is
// a normal step; the next makes 11, is set back to 10, ends the repeat and raises
// OnOutOfRangeCount. Changed still runs afterwards, so the listener receives 10 again.
void UICountController::StepPlus() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    ++count;
    if (count > _max) {
        count = _max;
        StopRepeat();
        if (OnOutOfRangeCount) {
            OnOutOfRangeCount();
        }
    }
    Changed();
}

// Unlike the plus side, merely reaching the minimum ends the repeat, and no out-of-range event is
// raised. With a minimum of 1, the step from 2 to 1 already stops it.
void UICountController::StepMinus() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    --count;
    if (count <= _min) {
        count = _min;
        StopRepeat();
    }
    Changed();
}

void UICountController::OnClickedPlus() {
    StepPlus();
}

void UICountController::OnClickedMinus() {
    StepMinus();
}

void UICountController::OnClickedMin() {
    StopRepeat();
    count = _min;
    Changed();
}

void UICountController::OnClickedMax() {
    StopRepeat();
    count = _max;
    Changed();
}

void UICountController::OnPressedPlus() {
    StartRepeat(true);
}

// Either button's release ends whichever repeat is running, even one the other button started.
void UICountController::OnReleasedPlus() {
    StopRepeat();
}

void UICountController::OnPressedMinus() {
    StartRepeat(false);
}

void UICountController::OnReleasedMinus() {
    StopRepeat();
}

bool UICountController::IsRepeating() const {
    return repeat_.IsRunning();
}

void UICountController::StopRepeat() {
    if (repeat_) {
        StopRoutine(repeat_);
        repeat_ = {};
    }
}

void UICountController::StartRepeat(bool plus) {
    _isPlus = plus;
    // Ending the old routine first keeps its handle from being overwritten while it still runs,
    // which would leave it stepping with nothing able to stop it.
    StopRepeat();
    repeat_ = StartRoutine(CoRepeat());
}

engine::Routine UICountController::CoRepeat() {
    const engine::Engine& engine = engine::Engine::Get();
    _pressTime = 0.0f;
    _buttonCallTime = 0.0f;
    _buttonDelay = 0.2f * engine.Time().timeScale;
    while (true) {
        co_await YieldReturnManager::waitForEndOfFrame();
        const float delta = engine.Time().deltaTime;
        _pressTime += delta;
        _buttonCallTime += delta;
        const float scale = engine.Time().timeScale;
        // At a time scale of 1, steps come every 0.2 s during the first second, every 0.1 s up to
        // 2.5 s, then every 0.02 s.
        if (_pressTime >= 2.5f) {
            _buttonDelay = scale * 0.02f;
        } else if (_pressTime >= 1.0f) {
            _buttonDelay = scale * 0.1f;
        } else {
            _buttonDelay = scale * 0.2f;
        }
        if (_buttonCallTime >= _buttonDelay) {
            // Subtracting instead of zeroing carries the surplus over: 0.21 s against a 0.2 s
            // delay leaves 0.01 s towards the next step. At most one step is made per frame.
            _buttonCallTime -= _buttonDelay;
            // A step may end this very routine (a clamp stops the repeat).
            _isPlus ? StepPlus() : StepMinus();
        }
    }
}
