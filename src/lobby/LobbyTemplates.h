#pragma once
// The builders of the main lobby's page and of the lobby's own popups (notice, web notice,
// level-up); the folder's rows (lobby/LobbyRows.cpp) list each under its
// resource path.

namespace engine {
class GameObject;
}

namespace LobbyTemplates {

engine::GameObject* BuildMainLobby(engine::GameObject* parent);
engine::GameObject* BuildNoticeContents(engine::GameObject* parent);
engine::GameObject* BuildNoticeListSlot(engine::GameObject* parent);
engine::GameObject* BuildNoticeList(engine::GameObject* parent);
engine::GameObject* BuildWebView(engine::GameObject* parent);
engine::GameObject* BuildLevelUp(engine::GameObject* parent);

}  // namespace LobbyTemplates
