#pragma once
// Screen geometry and widget helpers of Utils: conversions between the device screen, the UI
// root's units (a 720 by 1280 reference) and the personal room's scrolling space (a background of
// 2,880 by 1,600 design units scaled so that its height fills the visible UI height), a few
// widget helpers and the loaders of built-in sprite images.
//
// Every size helper but GetResolution looks for the scene's "UI Root" with its UI root component
// first; without one it returns its neutral value (a zero vector, or ones for the ratio). The
// main UI camera is the UI root's screen: its pixel size is the UI root's screen size.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Vector3.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"

namespace Utils {

inline constexpr float SPACE_W = 2880.0f;
inline constexpr float SPACE_H = 1600.0f;
// The size of a full room capture, in pixels.
inline constexpr int FINAL_SPACE_W = 2880;
inline constexpr int FINAL_SPACE_H = 1600;

// The screen's width and height in pixels (z 0), with or without a UI root.
Vector3 GetResolution();
// The screen in UI units: a screen wider than the reference keeps the active height (1280) and
// takes the width it shows, at most 960; a narrower one keeps the manual width (720).
Vector3 GetUIScreenSize();
// A page's full-screen background fitted from its bottom-right anchor's local position `corner`:
// on a screen taller than the reference (|y| other than 640) the height becomes |y| x 2 / 1280 x
// 2048, else the width x x 2 / 720 x 2048, each rounded half to even; the other side keeps the
// aspect of `size`. A size without area is given back as it is.
engine::Vec2 FitBackgroundToScreen(engine::Vec2 corner, engine::Vec2 size);
// The visible size of the personal room's space: the visible UI height, and 1.8 times that wide.
Vector3 GetAdjustedSpaceSize();
// The adjusted space width over SPACE_W, on all three axes; (1, 1, 1) without a UI root.
Vector3 GetAdjustRatio();

// The texture at its image's own pixel size, then `width` wide with the height keeping the
// aspect ratio. Nothing without a texture or an image.
void SetUITextureIconSize(engine::Texture* texture, float width);
// Decodes the pixels of every texture widget below the object now, the pictures they hold and
// the ones they name, so a capture that follows, or the next frame, does not wait for them.
void UpdateAllChildTextureImmediately(engine::GameObject* object);
// Star i (from 0) is shown when i < grade, hidden otherwise.
void SetWearGradeStar(const std::vector<engine::GameObject*>& stars, int grade);

// "Images/DinamicImage/<folder>/<resource>" as a texture; nothing, with an error line, for an
// empty name or a missing image.
std::shared_ptr<const engine::TextureAsset> LoadUIImageResource(const std::string& folderName,
                                                                const std::string& resourceName);
// The sprite `resourceName` of the atlas "Images/DinamicImage/<folder>/<atlas>"; nothing, with an
// error line, for an empty atlas or resource name (the folder is not tested), a missing atlas or
// a missing sprite.
std::optional<engine::AtlasSprite> LoadUIImageResourceFromAtlas(const std::string& folderName,
                                                                const std::string& atlasName,
                                                                const std::string& resourceName);
// Does nothing.
void LoadLevel(const std::string& currentSceneName, const std::string& nextSceneName);

}  // namespace Utils
