#pragma once
// A scene that hides behind a cover until a page or a tutorial takes over (the main lobby's):
// the tutorials lift it on the current scene without knowing which scene it is.

class ICoveredScene {
public:
    virtual ~ICoveredScene() = default;
    virtual void SetActiveCover(bool active) = 0;
};
