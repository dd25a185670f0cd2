#include "tutorial/TutorialManager2.h"

void TutorialManager2::Init() {
    MonoSingleton::Init();
}

// No tutorial plays afterwards.
void TutorialManager2::Clear() {
    MonoSingleton::Clear();
    m_isTutorialPlaying = false;
    m_isJangsAdvice = false;
}
