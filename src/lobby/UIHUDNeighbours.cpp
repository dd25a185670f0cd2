// What the top bar and the bottom menu call of the lobby's other classes, for as long as their own
// definitions are not in the build. Each one here is weak: the owner's definition replaces it at
// link time, and this file goes once they are all in.

#include <string>

#include "engine/log.h"
#include "lobby/UIMainLobby.h"

[[gnu::weak]] void UIMainLobby::OnOpenAnimationEnd() {
    engine::Log::Debug("UIMainLobby", "OnOpenAnimationEnd");
}
