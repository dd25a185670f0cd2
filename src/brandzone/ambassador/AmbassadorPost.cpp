/*
 * Turns a feed post's records into what a page draws. OutfitOf and ObjectsOf pick one post's rows
 * out of flat lists by feed_id, WearDicOf turns the outfit into wear ids by type, and Draw builds
 * the holder's children from the objects and that dictionary. ShowBackground fills the picture
 * beneath them separately. No state is kept here between calls: what is on screen lives in the
 * holder's children, which Draw replaces.
 */
#include "brandzone/ambassador/AmbassadorPost.h"

#include <algorithm>

#include <boost/describe/enum_from_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/ResourceManager.h"
#include "engine/templates.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "tables/TableManager.h"
#include "ui/ModelUIData.h"
#include "ui/UIMultiRoleCharacter.h"

namespace AmbassadorPost {
namespace {

constexpr int kDefaultBackground = 4000;
// The values of AmbDecoData::type that Draw can build.
constexpr int kCharacter = 0;
constexpr int kProp = 1;
constexpr int kDecoration = 2;

// A figure's parts keep their order among themselves and all come above the picture's
// background: every widget of a placed object is lifted by the same step.
void Lift(engine::GameObject& object, int depth) {
    std::vector<engine::Widget*> widgets;
    object.GetComponentsInChildren<engine::Widget>(widgets, true);
    for (engine::Widget* widget : widgets) {
        // Adding to the depth, not setting it, keeps the parts' order: depths 0 and 5 lifted by 2
        // become 2 and 7.
        widget->SetDepth(widget->Depth() + depth);
    }
}

}  // namespace

WearDic WearDicOf(const AmbModelData& model) {
    WearDic wears;
    // Seeding in enum order fixes the iteration order, since an ordered_map keeps a key's place
    // when its value is assigned again below.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        wears[static_cast<eWearType>(type)] = 0;
    }
    // Fields find their wear type by spelling: the field hair fills eWearType::hair, and a field
    // whose name is no enumerator is passed over. Renaming either side still compiles but leaves
    // that type at 0.
    boost::mp11::mp_for_each<boost::describe::describe_members<AmbModelData, boost::describe::mod_public>>(
        [&](auto member) {
            eWearType type = eWearType::none;
            if (boost::describe::enum_from_string(member.name, type) && type != eWearType::none &&
                type != eWearType::max) {
                wears[type] = model.*member.pointer;
            }
        });
    return wears;
}

int Background(int bg) { return bg == 0 ? kDefaultBackground : bg; }

void ShowBackground(engine::Texture* texture, int bg) {
    if (texture == nullptr) {
        return;
    }
    const auto& items = TableManager::Instance().itemUIDataDic;
    const auto row = items.find(Background(bg));
    // An item without a row still sets the image, to an empty pointer, so the earlier post's
    // picture is not simply left in place.
    texture->SetImage(row != items.end() ? ResourceManager::Instance().GetBGTexture(row->second.middle_image, true)
                                         : ResourceManager::TexturePtr{});
}

void Draw(engine::GameObject* holder, const std::vector<AmbDecoData>& objects, const WearDic& wearDic,
          float scale) {
    if (holder == nullptr) {
        return;
    }
    while (holder->ChildCount() > 0) {
        engine::GameObject* child = holder->Child(holder->ChildCount() - 1);
        // Detaching is what lowers ChildCount, so the loop ends whenever Destroy takes effect.
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    // Later in the drawing order is drawn on top: the objects are made in that order.
    std::vector<AmbDecoData> ordered = objects;
    // Stable, so objects of equal order keep their list order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AmbDecoData& a, const AmbDecoData& b) { return a.order < b.order; });
    for (const AmbDecoData& wire : ordered) {
        const ModelUIData placed(wire);
        engine::GameObject* made = nullptr;
        if (wire.type == kCharacter) {
            made = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", holder);
            if (auto* figure = made != nullptr ? made->GetComponent<UIMultiRoleCharacter>() : nullptr) {
                // The default wear goes on first because types with id 0 are skipped below and so
                // keep it.
                figure->SetDefaultWear();
                for (const auto& [type, id] : wearDic) {
                    if (id == 0) {
                        continue;
                    }
                    if (type == eWearType::skin) {
                        figure->SetSkinByPrefab(id, false);
                    } else {
                        figure->SetWearByPrefab(id, false, true);
                    }
                }
            }
        } else if (wire.type == kProp || wire.type == kDecoration) {
            made = engine::GameObject::Create(wire.type == kProp ? "prop" : "decoration", holder);
            auto* shape = made->AddComponent<engine::Sprite>();
            shape->SetSize({90.0f, 90.0f});
            shape->SetColor(wire.type == kProp ? engine::Color{0.95f, 0.78f, 0.45f, 1.0f}
                                               : engine::Color{0.7f, 0.6f, 0.95f, 1.0f});
        }
        // Reached for an unknown type and for a template that gave no object.
        if (made == nullptr) {
            continue;
        }
        made->GetTransform().localPosition = {placed.position.x * scale, placed.position.y * scale};
        // The y scale sets the size of both axes and x gives just the mirroring by its sign:
        // (-0.8, 0.8) at a page scale of 0.5 becomes (-0.4, 0.4). A y of 0 counts as 1, so the
        // object does not vanish.
        const float size = (placed.scale.y == 0.0f ? 1.0f : placed.scale.y) * scale;
        made->GetTransform().localScale = {placed.scale.x < 0.0f ? -size : size, size};
        Lift(*made, kObjectDepth);
    }
}

// The result points into `models`, so it lasts no longer than that vector stays alive and
// unchanged.
const AmbModelData* OutfitOf(const std::vector<AmbModelData>& models, int feedId) {
    const AmbModelData* found = nullptr;
    for (const AmbModelData& model : models) {
        if (model.feed_id == feedId) {
            found = &model;
        }
    }
    return found;
}

std::vector<AmbDecoData> ObjectsOf(const std::vector<AmbDecoData>& objects, int feedId) {
    std::vector<AmbDecoData> of;
    for (const AmbDecoData& object : objects) {
        if (object.feed_id == feedId) {
            of.push_back(object);
        }
    }
    return of;
}

}  // namespace AmbassadorPost
