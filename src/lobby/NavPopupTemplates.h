#pragma once
// The builders of the navigation popups: content unlock, sub contents, game guide and page move
// with its row; the folder's rows (lobby/LobbyRows.cpp) list each under its
// resource path.

namespace engine {
class GameObject;
}

namespace NavPopupTemplates {

engine::GameObject* BuildContentUnlock(engine::GameObject* parent);
engine::GameObject* BuildSubContents(engine::GameObject* parent);
engine::GameObject* BuildGameGuide(engine::GameObject* parent);
engine::GameObject* BuildPageMoveSlot(engine::GameObject* parent);
engine::GameObject* BuildPageMoveSelect(engine::GameObject* parent);

}  // namespace NavPopupTemplates
