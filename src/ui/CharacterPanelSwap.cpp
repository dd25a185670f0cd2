/*
 * Switches a pair of talk panels between three states held in showState: 0 for both standing, 1
 * for the left one speaking, 2 for the right one. Swap applies a state, and the start routine and
 * panel clicks both go through it. The fashion week flag adds showing, moving and mask clipping to
 * the plain change of sorting order.
 */
#include "ui/CharacterPanelSwap.h"

#include "engine/object.h"

namespace {

// Sorting steps the speaker's panel is raised over its default.
constexpr int kFrontOrder = 11;

}  // namespace

void CharacterPanelSwap::Start() { StartRoutine(CoFirstSwap()); }

engine::Routine CharacterPanelSwap::CoFirstSwap() {
    co_await engine::NextFrame{};
    showState = 0;
    Swap(0, isFashionWeek);
}

void CharacterPanelSwap::Swap(int state, bool fashionWeek) {
    showState = state;
    if (state == 1 || state == 2) {
        // With a default order of 5, state 1 gives left 16 and right 5, and state 2 the reverse.
        if (leftPanel) {
            leftPanel->SetSortingOrder(defultSortingOrder + (state == 1 ? kFrontOrder : 0));
        }
        if (rightPanel) {
            rightPanel->SetSortingOrder(defultSortingOrder + (state == 2 ? kFrontOrder : 0));
        }
        if (fashionWeek && leftPanel && rightPanel) {
            engine::Panel* front = state == 1 ? leftPanel.Get() : rightPanel.Get();
            engine::Panel* back = state == 1 ? rightPanel.Get() : leftPanel.Get();
            for (auto* mask : {leftMaskPanel.Get(), rightMaskPanel.Get()}) {
                if (mask != nullptr) {
                    mask->SetClipping(engine::Clipping::None);
                }
            }
            back->Owner()->SetActive(false);
            back->Owner()->GetTransform().localPosition.x = 0.0f;
            front->Owner()->SetActive(true);
            front->Owner()->GetTransform().localPosition.x = state == 1 ? 194.0f : -194.0f;
        }
        return;
    }
    // State 0 leaves the sorting orders alone, so the last speaker's panel stays raised; outside
    // the fashion week it only records the state.
    if (state == 0 && fashionWeek) {
        for (auto* panel : {leftPanel.Get(), rightPanel.Get()}) {
            if (panel != nullptr) {
                panel->Owner()->SetActive(true);
                panel->Owner()->GetTransform().localPosition.x = 0.0f;
            }
        }
        for (auto* mask : {leftMaskPanel.Get(), rightMaskPanel.Get()}) {
            if (mask != nullptr) {
                mask->SetClipping(engine::Clipping::Clip);
            }
        }
    }
}

void CharacterPanelSwap::OnClickPanel() { Swap((showState + 1) % 3, isFashionWeek); }
