#pragma once
// The builders of the photo-deco templates: the composer page, its placed-object controller, its
// list cell, the name card, the decoration purchase popup, and the friend-look, wear-info, tag,
// together-list and permission popups with their cells. The game's template list
// (lobby/GameTemplates.cpp) registers each under its resource path.

namespace engine {
class GameObject;
}

namespace DecoTemplates {

engine::GameObject* BuildController(engine::GameObject* parent);
engine::GameObject* BuildListSlot(engine::GameObject* parent);
engine::GameObject* BuildCard(engine::GameObject* parent);
engine::GameObject* BuildComposer(engine::GameObject* parent);
engine::GameObject* BuildDecorationPurchase(engine::GameObject* parent);
engine::GameObject* BuildFriendLoadSlot(engine::GameObject* parent);
engine::GameObject* BuildFriendLoad(engine::GameObject* parent);
engine::GameObject* BuildWearInfoSlot(engine::GameObject* parent);
engine::GameObject* BuildWearInfo(engine::GameObject* parent);
engine::GameObject* BuildSearchIntroduceSlot(engine::GameObject* parent);
engine::GameObject* BuildSearch(engine::GameObject* parent);
engine::GameObject* BuildTogetherSlot(engine::GameObject* parent);
engine::GameObject* BuildTogetherList(engine::GameObject* parent);
engine::GameObject* BuildPermissionSetting(engine::GameObject* parent);

}  // namespace DecoTemplates
