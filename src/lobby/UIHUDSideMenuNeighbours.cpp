// What the side menu calls of the content hub, for as long as the hub's own definition is not in
// the build. Weak: the hub's definition replaces it at link time, and this file goes once it is in.

#include <string>

#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"

[[gnu::weak]] void ContentsMoveManager::EnterContents(eContentsType contents,
                                                      std::optional<ParameterArray> /*param*/) {
    engine::Log::Warning("ContentsMoveManager", "EnterContents : no content hub for " +
                                                    std::to_string(static_cast<int>(contents)));
}
