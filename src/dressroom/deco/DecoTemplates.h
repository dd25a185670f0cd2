#pragma once
// The builders of the photo-deco templates: the composer page, its placed-object controller, its
// list cell, the name card and the decoration purchase popup. The game's template list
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

}  // namespace DecoTemplates
