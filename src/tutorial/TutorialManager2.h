#pragma once
// The table-scripted tutorials: triggers on the event bus, steps, pointer and message box.

#include "core/MonoSingleton.h"

class TutorialManager2 : public MonoSingleton<TutorialManager2> {
public:
    void Init() override;
    void Clear() override;

    // True while a tutorial action runs. The step runner sets it; the page stack's back and up
    // keys read it and only show a toast meanwhile.
    bool IsTutorialPlaying() const { return m_isTutorialPlaying; }
    // True while the tutorial's advice mode is on.
    bool IsJangsAdvice() const { return m_isJangsAdvice; }

    void SetTutorialPlaying(bool playing) { m_isTutorialPlaying = playing; }
    void SetJangsAdvice(bool advice) { m_isJangsAdvice = advice; }

private:
    bool m_isTutorialPlaying = false;
    bool m_isJangsAdvice = false;
};
