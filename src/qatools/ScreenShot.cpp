/*
 * Saves pictures of the collection sets with real transparency by drawing the same screen over two
 * backgrounds. ClickScreenShot hides the listed backgrounds and starts AutoCapture, which renders
 * over white, then over black, lets Compose work out colour and alpha, writes the PNG and moves
 * the page to its next set. Start must have run first, because it supplies cameras that were left
 * unset.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/ScreenShot.h"

#include <algorithm>
#include <cmath>

#include "closet/UICollectionSetDetail.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"

namespace qatools {
namespace {

constexpr std::string_view kTag = "ScreenShot";
constexpr int kRendersPerPhase = 10;
constexpr float kEmptyAlpha = 1.0f / 255.0f;

float Channel(uint8_t value) { return static_cast<float>(value) / 255.0f; }

// Clamping first keeps 1.2 at 255 instead of wrapping when narrowed; 0.5 becomes 128.
uint8_t Byte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::Image ScreenShot::Compose(const engine::Image& white, const engine::Image& black) {
    engine::Image out = white;
    const int width = std::min(white.Width(), black.Width());
    const int height = std::min(white.Height(), black.Height());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const engine::Rgba8 b = black.At(x, y);
            const engine::Rgba8 w = white.At(x, y);
            const float br = Channel(b.r), bg = Channel(b.g), bb = Channel(b.b), ba = Channel(b.a);
            // The smallest nonzero channel squared is about 1.5e-5, so only a pixel with four zero
            // bytes passes.
            if (br * br + bg * bg + bb * bb + ba * ba < 1e-10f) {
                continue;  // keeps the white picture's pixel
            }
            // Over black a pixel shows c*a, over white c*a + 1 - a, so the difference gives a. Red
            // at half cover reads 128 over black and 255 over white: alpha is 128/255, and
            // dividing the black value by it restores red to 255.
            const float alpha = br + 1.0f - Channel(w.r);
            // Also keeps the divisions below from a zero or negative alpha.
            if (alpha <= kEmptyAlpha) {
                out.Set(x, y, {0, 0, 0, 0});
                continue;
            }
            out.Set(x, y, {Byte(br / alpha), Byte(bg / alpha), Byte(bb / alpha), Byte(alpha)});
        }
    }
    return out;
}

void ScreenShot::RecordScreenSize() {
    const engine::Vec2 size = engine::UIRoot::ScreenSize();
    resWidth = static_cast<int>(size.x);
    resHeight = static_cast<int>(size.y);
}

void ScreenShot::Start() {
    RecordScreenSize();
    for (engine::Camera** camera : {&main_camera, &uiCamera}) {
        if (*camera == nullptr) {
            auto* object = engine::GameObject::Create("ScreenShotCamera", Owner());
            *camera = object->AddComponent<engine::Camera>();
            (*camera)->SetCullingMask(0xFFFFFFFFu);
        }
    }
}

engine::Image ScreenShot::RenderOver(engine::Color background) {
    main_camera->SetBackgroundColor(background);
    uiCamera->SetBackgroundColor(background);
    main_camera->RenderToImage(resWidth, resHeight);
    // The main camera's picture is dropped; the returned one comes from uiCamera, drawn second.
    return uiCamera->RenderToImage(resWidth, resHeight);
}

void ScreenShot::ClickScreenShot() {
    RecordScreenSize();
    for (engine::GameObject* bg : bgs) {
        bg->SetActive(false);
    }
    main_camera->RenderToImage(resWidth, resHeight);
    StartRoutine(AutoCapture());
}

engine::Routine ScreenShot::AutoCapture() {
    co_await engine::NextFrame{};
    if (collection == nullptr) {
        engine::Log::Error(kTag, "no collection set page to step through");
        co_return;
    }
    const std::filesystem::path folder = saveFolder.empty() ? engine::DataFolder::Get() : saveFolder;
    for (;;) {
        engine::Image white, black;
        for (int i = 0; i < kRendersPerPhase; ++i) {
            // Each pass overwrites the last, so the tenth picture is the one kept.
            white = RenderOver({1, 1, 1, 1});
            co_await engine::NextFrame{};
        }
        for (int i = 0; i < kRendersPerPhase; ++i) {
            black = RenderOver({0, 0, 0, 1});
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
        capturedImage = Compose(white, black);
        // The id is read before OnNextBtn, while the page still shows the set in the picture.
        const std::string name = "set_" + std::to_string(collection->selectSet.id);
        if (!capturedImage.WritePng(folder / (name + ".png"))) {
            engine::Log::Error(kTag, "cannot write " + (folder / (name + ".png")).string());
            co_return;
        }
        engine::Log::Warning(kTag, "Save : " + (folder / name).string());
        co_await engine::WaitForSeconds{0.5f};
        collection->OnNextBtn();
    }
}

}  // namespace qatools

#endif
