#pragma once
// What the asset cache's decoded pictures hold: the pixels of every cached texture and atlas
// picture decoded so far, in bytes. For the memory figures; main thread only.

#include <cstddef>

namespace engine {

std::size_t DecodedPictureBytes();

}  // namespace engine
