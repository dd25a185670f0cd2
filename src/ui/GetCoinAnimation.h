#pragma once
// A coin that drops 100 units, bounces up 40 and settles back 40 (0.2, 0.2 and 0.1 seconds), waits
// `addWaitTime` + 0.5 seconds, flies in 0.4 seconds to the target's world position, then calls
// the end callback and destroys its own object. Every phase is a straight line in scaled time,
// stepped once per frame; a phase ends in the frame after its time is over, and the next takes
// its first step in that same frame.

#include <functional>
#include <memory>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/texture.h"

class GetCoinAnimation : public engine::Component {
public:
    static constexpr float kDropTime = 0.2f;
    static constexpr float kBounceTime = 0.2f;
    static constexpr float kSettleTime = 0.1f;
    static constexpr float kFlyTime = 0.4f;
    static constexpr float kDropHeight = 100.0f;
    static constexpr float kBounceHeight = 40.0f;
    static constexpr float kExtraWait = 0.5f;

    // The coin's picture.
    engine::Ref<engine::Texture> texture;

    // `image` (when given) becomes the coin's picture; `target` is where it flies.
    void StartAnim(std::shared_ptr<const engine::TextureAsset> image, engine::GameObject* target,
                   float addWaitTime, std::function<void()> onEnd);

private:
    engine::Routine CoAnim(engine::Ref<engine::GameObject> target, float addWaitTime,
                           std::function<void()> onEnd);
    engine::Routine CoMoveY(float duration, float from, float to);
};
