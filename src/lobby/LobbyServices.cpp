/*
 * Hands the lobby's managers to the ui interfaces as functions that return a reference, along with
 * the unlock announcement and the scene.
 */
#include "lobby/LobbyServices.h"

#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/GetRouteManager.h"
#include "lobby/SceneMainLobby.h"
#include "lobby/UIMainLobby.h"
#include "ui/ContentUnlockNotice.h"
#include "ui/IContentsMove.h"
#include "ui/IGetRoutes.h"
#include "ui/INewMarks.h"

namespace LobbyServices {

void Register() {
    // The lambda calls Instance() only when it runs, so the lookup waits until the interface is
    // used.
    IContentsMove::Register([]() -> IContentsMove& { return ContentsMoveManager::Instance(); });
    INewMarks::Register([]() -> INewMarks& { return CorvenaNewMarkManager::Instance(); });
    IGetRoutes::Register([]() -> IGetRoutes& { return GetRouteManager::Instance(); });
    ContentUnlockNotice::Register(&UIMainLobby::SetNotifyOpeningContent);
    SceneMainLobby::Register();
}

}  // namespace LobbyServices
