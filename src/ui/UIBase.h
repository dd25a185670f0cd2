#pragma once
// The base of every page, popup and many reusable UI parts (the top bar among them): the same
// lifecycle hooks and one way to receive data, a positional parameter array (UIParam.h).
//
// Lifecycle: an object is created from its template (OnAwake runs during creation, once its
// children exist), receives SetData with its parameters right after, runs OnStart before its
// first frame and OnDestroying when it is destroyed. Pages and popups are never hidden and reused
// by the page stack: closing destroys the object and going back builds a new one from the saved
// parameters, so SetData must rebuild the whole view from the array alone.
//
// All seven operations are empty here. A class that replaces the start step itself overrides
// Start and does not run OnStart.

#include "core/Utils.h"
#include "engine/object.h"
#include "ui/UIParam.h"

class UIBase : public engine::Component {
public:
    // Once, when the object is created, before any data is set.
    virtual void OnAwake() {}
    // Once, before the object's first frame, after the data set right after creation.
    virtual void OnStart() {}
    // When the object is destroyed.
    virtual void OnDestroying() {}
    // Receives the positional parameter array.
    virtual void SetData(const ParameterArray& /*param*/) {}
    // Closes the page or popup.
    virtual void OnClose() {}
    // The up (home) action.
    virtual void OnMoveUp() {}
    // Redraws from current data.
    virtual void Refresh() {}

    // The engine's three lifecycle moments, forwarded.
    void Awake() override { OnAwake(); }
    void Start() override { OnStart(); }
    void OnDestroy() override { OnDestroying(); }
};
