/*
 * Runs the coin's whole motion as one coroutine. StartAnim sets the picture and starts CoAnim,
 * which awaits CoMoveY for each vertical leg, waits, and then steps the flight itself. Both loops
 * compute the position from the elapsed time through Factor, so uneven frames do not shift the end
 * points.
 */
#include "ui/GetCoinAnimation.h"

#include <algorithm>

#include "core/YieldReturnManager.h"
#include "engine/engine.h"

namespace {

float Factor(float elapsed, float duration) {
    // The clamp makes an overshooting frame land on the end: 0.25 s into a 0.2 s leg gives 1, not
    // 1.25. A duration of zero counts as finished and avoids the division.
    return duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void GetCoinAnimation::StartAnim(std::shared_ptr<const engine::TextureAsset> image,
                                 engine::GameObject* target, float addWaitTime,
                                 std::function<void()> onEnd) {
    if (image && texture) {
        texture->SetImage(std::move(image));
    }
    StartRoutine(CoAnim(engine::Ref<engine::GameObject>(target), addWaitTime, std::move(onEnd)));
}

engine::Routine GetCoinAnimation::CoMoveY(float duration, float from, float to) {
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        elapsed += engine::Engine::Get().Time().deltaTime;
        Owner()->GetTransform().localPosition.y = from + (to - from) * Factor(elapsed, duration);
        co_await engine::NextFrame{};
    }
}

engine::Routine GetCoinAnimation::CoAnim(engine::Ref<engine::GameObject> target, float addWaitTime,
                                         std::function<void()> onEnd) {
    const float startY = Owner()->GetTransform().localPosition.y;
    // With a start at y 50 the legs run 50 to -50, -50 to -10 and -10 to -50.
    const float dropped = startY - kDropHeight;
    co_await CoMoveY(kDropTime, startY, dropped);
    co_await CoMoveY(kBounceTime, dropped, dropped + kBounceHeight);
    co_await CoMoveY(kSettleTime, dropped + kBounceHeight, dropped);
    co_await YieldReturnManager::waitForSeconds(addWaitTime + kExtraWait);

    // Read after the wait, so the flight aims at where the target stands then and does not follow
    // it later.
    const engine::Vec2 from = Owner()->WorldPosition();
    // A target that went away meanwhile leaves the coin where it is.
    const engine::Vec2 to = target ? target->WorldPosition() : from;
    float elapsed = 0.0f;
    while (elapsed <= kFlyTime) {
        elapsed += engine::Engine::Get().Time().deltaTime;
        const float f = Factor(elapsed, kFlyTime);
        Owner()->SetWorldPosition(from + (to - from) * f);
        co_await engine::NextFrame{};
    }
    if (onEnd) {
        onEnd();
    }
    engine::Destroy(Owner());
}
