#pragma once
// A player's profile thumbnail as a row below the social floor fills it: the row instantiates
// the thumbnail's template by its id and sets it through this, without including the social
// widget that draws it.

#include <string>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"

namespace engine {
class GameObject;
}

inline constexpr const char* kProfileThumbnailTemplate = "UI/Components/UserProfileThumbnail";

class IProfileThumbnail {
public:
    using WearDic = tsl::ordered_map<eWearType, int>;

    virtual ~IProfileThumbnail() = default;

    // The flag, then the look (none: the default wears), then the frame (0: none).
    virtual void Set(const WearDic* wearSet, const std::string& countryCode, int frameId) = 0;
    // The look alone (none: the default wears), and the frame alone (0: none).
    virtual void SetModel(const WearDic* wearSet) = 0;
    virtual void SetFrame(int frameItemId) = 0;
    // The dressed figure's object, its wears under its "Pivots" child; none in a template without
    // a figure.
    virtual engine::GameObject* Figure() const = 0;
};
