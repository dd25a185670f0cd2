#pragma once
// The templates of the main lobby's page and of the lobby's own popups (notice, web notice,
// level-up), registered with the lobby scene.

namespace LobbyTemplates {

void Register();

}  // namespace LobbyTemplates
