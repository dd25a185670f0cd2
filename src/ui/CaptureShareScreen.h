#pragma once
// The base of the hidden picture makers (the share card, the diary story card): an object placed
// far off screen whose own camera renders it into a render target of its frame widget's size.
// One DoCapture per object: the routine waits two frames for the layout to settle, moves the
// object onto the layer "CaptureUI" (the only one its camera sees), waits one more frame for the
// camera's render, and reads the target back. A share writes "Corvena_<local time>.png" into the
// temporary folder; a save hands the PNG to the gallery album "Corvena" and shows the saved toast.
//
// The frame after the picture is taken the object destroys itself (its render target with it),
// runs the caller's action and, for a share, hands the file to the share sheet; the file is
// removed once the sheet has taken it, so temporary pictures never pile up. A picture that could
// not be written still finishes: the caller's lock on its share button must always come off.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/routine.h"
#include "engine/widgets/texture.h"
#include "ui/UIParam.h"

class UIMultiRoleCharacter;

class CaptureShareScreen : public engine::Component {
public:
    static constexpr int rootHeight = 1280;
    static constexpr const char* kAlbum = "Corvena";
    static constexpr const char* kCaptureLayer = "CaptureUI";
    // Screens narrower than this (width / height) shrink the picture so it keeps its margins.
    static constexpr float kReferenceAspect = 0.5625f;

    engine::Ref<engine::Camera> captureCam;
    engine::Ref<engine::Texture> texFrame;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    UIAction onFinished;
    bool isShare = false;
    bool isFinishedCapture = false;
    std::string filePath;

    void DoCapture(bool share, UIAction finished);
    // Freezes the skeletal animations of the character's foreground and background objects at
    // their capture pose.
    static void SetCaptureAnimation(UIMultiRoleCharacter* character);
    // Plays the animation's "capture" state looping, held half a second in; an animation without
    // that state keeps its pose.
    static void SetCaptureAniTime(engine::Animator* animation);

    // "Corvena_" and the local date and time, "yyyy-MM-dd-HH-mm-ss-fff".
    static std::string CaptureName(std::chrono::system_clock::time_point local);
    // Where shared pictures wait for the share sheet.
    static std::filesystem::path TemporaryFolder();
    // The object's x and y scale on a screen of that size.
    static float CaptureScale(engine::Vec2 screen);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine CoCapture();
    void Finish();
};
