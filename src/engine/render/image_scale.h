#pragma once
// Resampling a picture to another size.

#include "engine/render/image.h"

namespace engine {

// The picture resampled to width × height, its pixels averaged where it shrinks (as the renderer
// draws a shrunk picture), so that a picture shown at a fixed smaller size can be shrunk once
// rather than at every frame; empty when the picture is or a side is unusable.
Image Scaled(const Image& picture, int width, int height);

}  // namespace engine
