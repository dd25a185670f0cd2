/*
 * Measures the screen in UI units, derives from it the sizes of backgrounds and of the room's
 * space, and sets up the textures, stars and sprite images of pages. The room sizes build on each
 * other: VisibleHeight gives the height, GetAdjustedSpaceSize adds the width, and GetAdjustRatio
 * turns that width into one scale. Sizes are computed from the current screen size on every call,
 * so none goes stale when the screen changes. The image loaders log a failure and return an empty
 * result, which callers must test.
 */
#include "core/UtilsScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/widgets/ui_root.h"

namespace {

constexpr const char* kTag = "Utils";

engine::UIRoot* FindUIRoot() {
    engine::GameObject* object = engine::GameObject::Find("UI Root");
    return object != nullptr ? object->GetComponent<engine::UIRoot>() : nullptr;
}

// The visible UI height for the screen's aspect a = height / width.
float VisibleHeight() {
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    const float a = screen.y / screen.x;
    const float activeHeight = engine::UIRoot::kReferenceHeight;
    const float manualWidth = engine::UIRoot::kReferenceWidth;
    // With the 720 by 1280 reference, a 1080 by 1920 screen shows 1280 units; a 1080 by 2400 one
    // has a = 2.22, above 1.78, and shows 2.22 x 720 = 1600.
    return activeHeight / manualWidth >= a ? activeHeight : a * manualWidth;
}

// Walks depth first, an object's own textures before its children's, and appends to out without
// clearing it.
void CollectTextures(engine::GameObject& object, std::vector<engine::Texture*>& out) {
    for (engine::Texture* texture : object.GetComponents<engine::Texture>()) {
        out.push_back(texture);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        CollectTextures(*object.Child(i), out);
    }
}

}  // namespace

namespace Utils {

Vector3 GetResolution() {
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    return {screen.x, screen.y, 0.0f};
}

Vector3 GetUIScreenSize() {
    if (FindUIRoot() == nullptr) {
        return {};
    }
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    const float a = screen.y / screen.x;
    const float activeHeight = engine::UIRoot::kReferenceHeight;
    const float manualWidth = engine::UIRoot::kReferenceWidth;
    if (activeHeight / manualWidth >= a) {
        // An aspect of 1.6 gives 1280 / 1.6 = 800 wide; a square screen would give 1280 and is
        // held at 960.
        return {std::min(activeHeight / a, 960.0f), activeHeight, 0.0f};
    }
    return {manualWidth, a * manualWidth, 0.0f};
}

engine::Vec2 FitBackgroundToScreen(engine::Vec2 corner, engine::Vec2 size) {
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return size;
    }
    // nearbyint rounds in the default mode: to nearest, halves to the even neighbour.
    if (std::fabs(corner.y) != 640.0f) {
        // A bottom corner's y can be negative, so only its magnitude counts. With y = -800 the
        // height is 800 x 2 / 1280 x 2048 = 2560, and a square size becomes 2560 by 2560.
        const double height = std::nearbyint(std::fabs(corner.y) * 2.0 / 1280.0 * 2048.0);
        return {static_cast<float>(size.x * height / size.y), static_cast<float>(height)};
    }
    const double width = std::nearbyint(corner.x * 2.0 / 720.0 * 2048.0);
    return {static_cast<float>(width), static_cast<float>(size.y * width / size.x)};
}

Vector3 GetAdjustedSpaceSize() {
    if (FindUIRoot() == nullptr) {
        return {};
    }
    const float h = VisibleHeight();
    // A visible height of 1280 gives a width of 2304, from which GetAdjustRatio makes 2304 / 2880
    // = 0.8.
    return {h * SPACE_W / SPACE_H, h, 0.0f};
}

Vector3 GetAdjustRatio() {
    if (FindUIRoot() == nullptr) {
        return {1.0f, 1.0f, 1.0f};
    }
    const float r = GetAdjustedSpaceSize().x / SPACE_W;
    return {r, r, r};
}

void SetUITextureIconSize(engine::Texture* texture, float width) {
    if (texture == nullptr || !texture->MakePixelPerfect()) {
        return;
    }
    // Read only after MakePixelPerfect, because the size set before it need not have the image's
    // proportions. A 200 by 100 image at width 80 ends up 80 by 40.
    const engine::Vec2 own = texture->Size();
    if (own.x <= 0.0f) {
        return;
    }
    texture->SetSize({width, width * own.y / own.x});
}

void UpdateAllChildTextureImmediately(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    std::vector<engine::Texture*> textures;
    CollectTextures(*object, textures);
    for (engine::Texture* texture : textures) {
        // Most pictures of a template are named, resolved only when drawn: resolved here too.
        std::shared_ptr<const engine::TextureAsset> image = texture->Image();
        if (image == nullptr && !texture->TextureName().empty()) {
            image = engine::Assets::LoadTexture(texture->TextureName());
        }
        if (image != nullptr) {
            // Called for its decoding alone; the result is dropped.
            image->Surface();
        }
    }
}

void SetWearGradeStar(const std::vector<engine::GameObject*>& stars, int grade) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i] != nullptr) {
            // The cast keeps the comparison signed, so a negative grade hides every star. A null
            // entry still takes up its index.
            stars[i]->SetActive(static_cast<int>(i) < grade);
        }
    }
}

std::shared_ptr<const engine::TextureAsset> LoadUIImageResource(const std::string& folderName,
                                                                const std::string& resourceName) {
    if (resourceName.empty() || folderName.empty()) {
        engine::Log::Error(kTag, "resourceName or folderName is Empty");
        return nullptr;
    }
    auto image =
        engine::Assets::LoadTexture("Images/DinamicImage/" + folderName + "/" + resourceName);
    if (!image) {
        engine::Log::Error(kTag, "not exist image resource - " + resourceName);
    }
    return image;
}

std::optional<engine::AtlasSprite> LoadUIImageResourceFromAtlas(const std::string& folderName,
                                                                const std::string& atlasName,
                                                                const std::string& resourceName) {
    if (atlasName.empty() || resourceName.empty()) {
        engine::Log::Error(kTag, "atlasName or folderName is Empty");
        return std::nullopt;
    }
    // The folder is not tested: an empty one loads from the image folder itself (the asset
    // layer refuses the empty path segment that joining it would leave).
    const std::string folder = folderName.empty() ? std::string() : folderName + "/";
    auto atlas = engine::Assets::LoadAtlas("Images/DinamicImage/" + folder + atlasName);
    if (!atlas) {
        engine::Log::Error(kTag, "not exist atlas resource");
        return std::nullopt;
    }
    const engine::AtlasSprite* sprite = atlas->Find(resourceName);
    if (sprite == nullptr) {
        engine::Log::Error(kTag, "not exist sprite resource");
        return std::nullopt;
    }
    // Returned by value, so the caller does not depend on a pointer obtained through the local
    // atlas handle.
    return *sprite;
}

void LoadLevel(const std::string& /*currentSceneName*/, const std::string& /*nextSceneName*/) {}

}  // namespace Utils
