#pragma once
// The login scene's progress display: a progress bar shown while the tables download and load.

#include "engine/object.h"

class UILoginProcess : public engine::Component {
public:
    // The object of the progress bar; the scene's template sets it.
    engine::Ref<engine::GameObject> objProgressBar;

    // Hides the progress bar.
    void DisableProgressBar();
};
