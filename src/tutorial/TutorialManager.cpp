#include "tutorial/TutorialManager.h"

void TutorialManager::Clear() {
    MonoSingleton::Clear();
}
