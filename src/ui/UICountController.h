#pragma once
// The count stepper of every quantity choice: minus and plus buttons with hold-to-repeat,
// optional jumps to the minimum and maximum, and a label with the count.
//
// Steps: plus adds one and, past the maximum, stays at the maximum, ends a running repeat and
// calls the out-of-range callback; minus takes one and, at or below the minimum, stays at the
// minimum and ends a running repeat. Every plus or minus step asks for the button sound; the
// jumps are silent. After every step or jump the label is rewritten and the change callback runs
// with the count, also when a clamped step changed nothing.
//
// Hold-to-repeat: a press on plus or minus starts a routine that, once per frame, adds the frame
// time to the time held and to the time since the last repeat, and takes one step each time the
// latter reaches the repeat delay (0.2 s, 0.1 s from 1 s held, 0.02 s from 2.5 s held, each times
// the time scale). At most one step happens per frame. The tap itself is a separate click step.
//
// Init does not clamp its starting count; the first step does.

#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "ui/UIParam.h"

class UICountController : public engine::Component {
public:
    int count = 0;

    engine::Ref<engine::GameObject> objMinusBtn;
    engine::Ref<engine::GameObject> objPlusBtn;
    engine::Ref<engine::GameObject> objAmount;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::GameObject> objMinBtn;
    engine::Ref<engine::GameObject> objMaxBtn;

    UIIntAction OnChangedCount;
    UIAction OnOutOfRangeCount;

    bool showMaxCount = false;

    // Sets the range and the count, shows the count as a plain number, stores the callback and
    // calls it once, and shows or hides the buttons, the frame and the label together.
    void Init(bool enable, UIIntAction onChanged, int begin, int min, int max);
    // From now on the label reads "{count}/{max}".
    void ShowMaxCount();
    void EnableMinMaxButtons(bool enable);
    void SetOutOfRangeCount(UIAction callback) { OnOutOfRangeCount = std::move(callback); }

    void OnClickedPlus();
    void OnClickedMinus();
    void OnClickedMin();
    void OnClickedMax();
    void OnPressedPlus();
    void OnReleasedPlus();
    void OnPressedMinus();
    void OnReleasedMinus();

    int Min() const { return _min; }
    int Max() const { return _max; }
    bool IsRepeating() const;

    // Binds the buttons' clicks and presses (CustomButton click, touch press and release).
    void Awake() override;

private:
    void StepPlus();
    void StepMinus();
    void StopRepeat();
    void StartRepeat(bool plus);
    void Changed();
    engine::Routine CoRepeat();

    engine::RoutineHandle repeat_;
    float _pressTime = 0.0f;
    float _buttonDelay = 0.2f;
    float _buttonCallTime = 0.0f;
    bool _isPlus = false;
    int _min = 0;
    int _max = 0;
};
