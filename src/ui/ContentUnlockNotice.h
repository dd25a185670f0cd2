#pragma once
// After a stage result or a level-up: the unlock popup of the contents that have just opened, or
// `callback` at once when there is none. The lobby keeps which unlocks the player has been told
// about and registers its announcement from the start-up (LobbyServices::Register); without a
// registration (a build without the lobby) `callback` runs at once.

#include <functional>

namespace ContentUnlockNotice {

using Notify = void (*)(bool isWin, int stageId, std::function<void()> callback);

void SetNotifyOpeningContent(bool isWin, int stageId, std::function<void()> callback);
void Register(Notify notify);

}  // namespace ContentUnlockNotice
