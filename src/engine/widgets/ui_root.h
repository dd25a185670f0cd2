#pragma once
// The root of the UI: the object "UI Root" that lays out the game's 720 × 1280 portrait layout on
// whatever screen the game runs on.
//
// Fit: the layout is scaled uniformly by min(screen width / 720, screen height / 1280), so the
// whole reference area is always visible and the spare length goes to the longer side (a 9:20
// phone shows 720 × 1600 units, a 3:4 tablet 960 × 1280); the game covers the spare length with
// letterbox bars. The root sits at the centre of the screen, so below it world units are screen
// pixels with the origin at the bottom-left corner, and layout units have theirs at the centre.
//
// The screen size is process-wide (the window's size in the app, set by tests); every root follows
// a change at once. Tests that change it put it back.
//
// The root also runs the late step of the UI once per frame (the engine's LateUpdate stage): it
// applies the screen and lays out dirty grids and tables under it, so what a frame leaves on screen
// is laid out. It makes sure `Input` is attached to the engine.

#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class UIRoot : public Component {
public:
    static constexpr float kReferenceWidth = 720.0f;
    static constexpr float kReferenceHeight = 1280.0f;

    UIRoot() = default;

    // Makes a root object named `name` (a scene root) carrying a UIRoot.
    static UIRoot* Create(std::string name = "UI Root");
    // The first live root, or null.
    static UIRoot* Find();
    // The root at or above an object, or null.
    static UIRoot* Above(const GameObject& object);

    static void SetScreenSize(Vec2 pixels);
    static Vec2 ScreenSize();
    // Layout units to pixels for a screen of that size.
    static float ScaleFor(Vec2 screenPixels);

    float Scale() const { return ScaleFor(ScreenSize()); }
    // The layout units the screen shows.
    Vec2 VisibleSize() const;
    // Screen pixels to the root's units (origin at the centre of the screen) and back.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;

    // Objects on layers outside the mask are neither drawn nor touched. Objects here start on
    // layer 0 (nothing inherits its parent's layer), so the default mask takes every layer.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const;

    // Puts the root's transform in step with the screen.
    void ApplyScreen();

    void Awake() override;
    void OnDestroy() override;

private:
    void LateStep();

    uint32_t cullingMask_ = 0xFFFFFFFFu;
    int lateHook_ = 0;
};

}  // namespace engine
