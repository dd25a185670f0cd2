#pragma once
// The base of full-screen pages. A page lives under "UI Root/Page", one at a time, and is opened
// and closed through the page stack of UIManager.

#include "engine/signal.h"
#include "ui/UIBase.h"

class UIPage : public UIBase {
public:
    void OnAwake() override {}
    void OnStart() override {}
    void OnDestroying() override {}
    // Asks the page stack to close this page and rebuild the previous one.
    void OnClose() override;
    // Announces MoveUpRequested: the route manager, which listens from the game's start-up,
    // empties the page stack and opens a fresh main lobby. Pages that must confirm or tidy up
    // before leaving override it.
    void OnMoveUp() override;
    static engine::Signal<>& MoveUpRequested();
    // The idle hide has taken the interface off the camera; a page whose room view shares the
    // camera puts that view back on its own layer.
    virtual void OnAutoHidden() {}
};
