/*
 * Fills a club emblem's mascot and frame textures from their ids, and can build the whole emblem
 * in code. Build creates the three layers but chooses only the ground's image, so Set has to
 * follow to give the mascot and frame theirs.
 */
#include "ui/ClubIconCmp.h"

#include "core/ResourceManager.h"
#include "ui/UITemplateKit.h"

namespace {

void ShowTexture(const engine::Ref<engine::Texture>& texture, int id,
                 const ResourceManager::TexturePtr& image) {
    if (!texture) {
        return;
    }
    texture->Owner()->SetActive(id != 0);
    // On id 0 the hidden texture's image is left as it was, and the next nonzero id replaces it.
    if (id != 0) {
        texture->SetImage(image);
    }
}

}  // namespace

void ClubIconCmp::Set(int mascotId, int frameId, int level) {
    ResourceManager& resources = ResourceManager::Instance();
    ShowTexture(texCharacter, mascotId,
                mascotId != 0 ? resources.GetClubEmblemIcon(mascotId, level) : nullptr);
    // The frame's icon is always asked for at level 1; only the mascot's follows the club's level.
    ShowTexture(texFrame, frameId, frameId != 0 ? resources.GetClubEmblemIcon(frameId, 1) : nullptr);
}

ClubIconCmp* ClubIconCmp::Build(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 at, float size) {
    namespace kit = UITemplateKit;
    engine::GameObject* holder = kit::Object(name, parent, at, {size, size});
    auto* icon = holder->AddComponent<ClubIconCmp>();
    icon->texBg = kit::Texture("texBg", holder, {}, {size, size});
    // The ground is the template's own: the emblem's parts change, never it.
    icon->texBg->SetImage(ResourceManager::Instance().GetClubIconTexure("club_emblem_bg"));
    icon->texCharacter = kit::Texture("texCharacter", holder, {}, {size * 0.8f, size * 0.8f});
    icon->texCharacter->SetDepth(1);
    icon->texFrame = kit::Texture("texFrame", holder, {}, {size, size});
    icon->texFrame->SetDepth(2);
    return icon;
}
