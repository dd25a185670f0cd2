/*
 * Photographs its own object tree by drawing it with a separate camera into a render texture, then
 * stores the picture in the gallery or passes it to the share sheet. Awake prepares the camera and
 * the target, and Start moves the tree out of view. DoCapture starts a routine that waits some
 * frames, reads the pixels and raises a flag. Update sees the flag and calls Finish, which
 * destroys the object, so each instance serves one capture.
 */
#include "ui/CaptureShareScreen.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ClearAlphaForCamera.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/photo_gallery.h"
#include "engine/platform/platform.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/ui_root.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"

namespace {

constexpr const char* kTag = "[CaptureShareScreen]";
constexpr float kOffScreen = 5000.0f;
constexpr float kCapturePoseTime = 0.5f;

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

void SaveToGallery(std::string png, std::string name) {
    // The picture and its name are moved into the closure because the permission answer may arrive
    // after the capture object is destroyed. Nothing in here refers to that object.
    const auto save = [png = std::move(png), name = std::move(name)] {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png.data()),
                                                  png.size());
        const auto saved = engine::Platform::Gallery().SavePng(CaptureShareScreen::kAlbum,
                                                               name + ".png", bytes);
        UIManager::Instance().SetToastPopup(Text(
            saved.Succeeded() ? "txt_stage_dressroom_capture_complete" : "txt_save_photo_fail"));
    };
    engine::PhotoGallery& gallery = engine::Platform::Gallery();
    // A granted permission saves at once and a permanent refusal only reports failure. Any other
    // state asks first and saves only after a positive answer.
    switch (gallery.WritePermission()) {
        case engine::PermissionState::Granted:
            save();
            return;
        case engine::PermissionState::DeniedForever:
            UIManager::Instance().SetToastPopup(Text("txt_save_photo_fail"));
            return;
        default:
            gallery.RequestWritePermission(
                [save](const engine::ServiceAnswer<engine::PermissionState>& answer) {
                    if (answer.Succeeded() && answer.value == engine::PermissionState::Granted) {
                        save();
                    } else {
                        UIManager::Instance().SetToastPopup(Text("txt_save_photo_fail"));
                    }
                });
            return;
    }
}

}  // namespace

std::string CaptureShareScreen::CaptureName(std::chrono::system_clock::time_point local) {
    using namespace std::chrono;
    // The argument must already be local time, as no zone is applied here. Cutting it to whole
    // days gives midnight, and the rest is the time of day.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(local - day)};
    char text[64];
    // Fixed widths with leading zeros make names sort by time: 9:07:03 and 45 ms ends in
    // "-09-07-03-045". The milliseconds separate captures made within one second.
    std::snprintf(text, sizeof text, "Corvena_%04d-%02u-%02u-%02d-%02d-%02d-%03d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count()));
    return text;
}

std::filesystem::path CaptureShareScreen::TemporaryFolder() {
    return engine::DataFolder::Get() / "Temp";
}

float CaptureShareScreen::CaptureScale(engine::Vec2 screen) {
    // An empty screen size would divide by zero below, so it counts as needing no scaling.
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    const float aspect = screen.x / screen.y;
    // Only screens narrower than the reference are corrected: at half the reference aspect the
    // result is 2, and at or above it 1.
    return aspect < kReferenceAspect ? kReferenceAspect / aspect : 1.0f;
}

void CaptureShareScreen::Awake() {
    engine::Camera* camera = captureCam.Get();
    const engine::Texture* frame = texFrame.Get();
    if (camera == nullptr || frame == nullptr) {
        engine::Log::Error(kTag, "capture object without its camera or frame");
        // The target stays unset here. A later capture then finds an empty picture, logs it and
        // still finishes normally.
        return;
    }
    if (camera->Owner()->GetComponent<ClearAlphaForCamera>() == nullptr) {
        camera->Owner()->AddComponent<ClearAlphaForCamera>();
    }
    const engine::Vec2 size = frame->Size();
    renderTexture = std::make_shared<engine::RenderTexture>(
        "CaptureShareScreen", static_cast<int>(size.x), static_cast<int>(size.y));
    camera->SetTargetTexture(renderTexture);
    // The mask has a single bit, so this camera draws nothing until CoCapture moves the tree to
    // the capture layer.
    camera->SetCullingMask(1u << engine::Layers::NameToLayer(kCaptureLayer));
    // A frame as tall as `rootHeight` gives 1 and one half as tall gives 0.5, so the view follows
    // the frame's height.
    camera->SetOrthographicSize(size.y / static_cast<float>(rootHeight));
}

void CaptureShareScreen::Start() {
    engine::Transform& transform = Owner()->GetTransform();
    transform.localPosition = {kOffScreen, kOffScreen};
    const float scale = CaptureScale(engine::UIRoot::ScreenSize());
    transform.localScale = {scale, scale};
}

void CaptureShareScreen::DoCapture(bool share, UIAction finished) {
    isShare = share;
    onFinished = std::move(finished);
    // Results of an earlier run are cleared before the routine starts, since Update acts on the
    // flag alone.
    isFinishedCapture = false;
    filePath.clear();
    StartRoutine(CoCapture());
}

engine::Routine CaptureShareScreen::CoCapture() {
    // Two frames let the content settle before it is photographed. The layer changes only after
    // them, so children added in the meantime are included.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    SetLayerRecursively(*Owner(), engine::Layers::NameToLayer(kCaptureLayer));
    // The camera needs a frame after the layer change to draw the tree; reading at once would miss
    // it.
    co_await engine::NextFrame{};

    // The target is read once and let go with this object: its pixels are taken, not copied.
    engine::Image picture = renderTexture ? renderTexture->TakePixels() : engine::Image{};
    const std::string name = CaptureName(engine::DeviceClock::NowLocal());
    if (picture.Empty()) {
        engine::Log::Error(kTag, "nothing to capture");
    } else if (isShare) {
        std::error_code error;
        // The error is not examined: if the folder is missing, writing the picture fails,
        // `filePath` stays empty and Finish shares nothing.
        std::filesystem::create_directories(TemporaryFolder(), error);
        const std::filesystem::path path = TemporaryFolder() / (name + ".png");
        if (picture.WritePng(path)) {
            filePath = path.string();
        } else {
            engine::Log::Error(kTag, "cannot write the shared picture " + path.string());
        }
    } else {
        // `filePath` stays empty on this route, which also keeps Finish away from the share sheet.
        SaveToGallery(picture.EncodePng(), name);
    }
    engine::Log::Debug(kTag, "Saved capture file name : " + filePath);
    // Raised on success and failure alike, so the caller's callback runs and the object goes away
    // either way.
    isFinishedCapture = true;
}

void CaptureShareScreen::Update() {
    if (!isFinishedCapture) {
        return;
    }
    // Lowered first so that Finish runs once, even if the object receives another update before it
    // is gone.
    isFinishedCapture = false;
    Finish();
}

void CaptureShareScreen::Finish() {
    // Everything needed later is moved or copied into locals, because the members must not be used
    // once the owner is destroyed.
    UIAction finished = std::move(onFinished);
    const std::string path = std::exchange(filePath, {});
    const bool share = isShare;
    engine::Destroy(Owner());
    // The callback runs before the share sheet opens, and says nothing about whether the picture
    // was stored.
    if (finished) {
        finished();
    }
    if (!share || path.empty()) {
        return;
    }
    engine::ShareRequest request;
    request.files.emplace_back(path);
    if (!engine::Platform::Share().Share(request)) {
        engine::Log::Warning(kTag, "the share sheet refused the picture");
    }
    std::error_code error;
    std::filesystem::remove(path, error);
}

void CaptureShareScreen::OnDestroy() {
    if (engine::Camera* camera = captureCam.Get()) {
        // The camera lets go of the target before this object drops its own reference to it.
        camera->SetTargetTexture(nullptr);
    }
    renderTexture.reset();
}

void CaptureShareScreen::SetCaptureAnimation(UIMultiRoleCharacter* character) {
    if (character == nullptr) {
        return;
    }
    for (const char* pivot : {"Pivots/foregroundobject", "Pivots/backgroundobject"}) {
        engine::GameObject* holder = character->Owner()->FindChild(pivot);
        if (holder == nullptr) {
            continue;
        }
        std::vector<engine::Animator*> animations;
        // The flag includes inactive children, so effects that are switched off are posed too.
        holder->GetComponentsInChildren(animations, true);
        for (engine::Animator* animation : animations) {
            SetCaptureAniTime(animation);
        }
    }
}

void CaptureShareScreen::SetCaptureAniTime(engine::Animator* animation) {
    // Animators without a "capture" state are left running as they are.
    if (animation == nullptr || !animation->HasState("capture")) {
        return;
    }
    animation->Stop();
    animation->Play("capture");
    // The time is set after Play has selected the state. Zero speed then holds the pose at 0.5 s
    // through the frames that CoCapture waits.
    animation->SetTime(kCapturePoseTime);
    animation->SetSpeed(0.0f);
}
