#pragma once
// The builders of the dress room's templates: the page, its cells, the save popups, the
// needed-wear popup, the shared priced and mini wear cells and the stand-alone styled character.
// The folder's rows (dressroom/DressRoomRows.cpp) list each under its resource path.

namespace engine {
class GameObject;
}

namespace DressRoomTemplates {

engine::GameObject* BuildCharacter(engine::GameObject* parent);
engine::GameObject* BuildWearCell(engine::GameObject* parent);
engine::GameObject* BuildBaseCell(engine::GameObject* parent);
engine::GameObject* BuildSkinCell(engine::GameObject* parent);
engine::GameObject* BuildBackgroundCell(engine::GameObject* parent);
engine::GameObject* BuildSetCell(engine::GameObject* parent);
engine::GameObject* BuildUserSetCell(engine::GameObject* parent);
engine::GameObject* BuildPricedCell(engine::GameObject* parent);
engine::GameObject* BuildMiniCell(engine::GameObject* parent);
engine::GameObject* BuildPage(engine::GameObject* parent);
engine::GameObject* BuildSetSave(engine::GameObject* parent);
engine::GameObject* BuildSetSaveConfirm(engine::GameObject* parent);
engine::GameObject* BuildWearNeed(engine::GameObject* parent);

}  // namespace DressRoomTemplates
