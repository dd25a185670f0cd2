#include "login/UILoginProcess.h"

void UILoginProcess::DisableProgressBar() {
    if (engine::GameObject* bar = objProgressBar.Get()) {
        bar->SetActive(false);
    }
}
