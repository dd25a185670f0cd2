#include "ui/WearTemplates.h"

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "core/Utils.h"
#include "ui/PolygonCollider2D.h"
#include "ui/SkinColorController.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

namespace {

namespace json = boost::json;
constexpr const char* kTag = "WearTemplates";

engine::Vec2 Pair(const json::object& node, const char* key) {
    const json::value* value = node.if_contains(key);
    if (value == nullptr || !value->is_array() || value->as_array().size() != 2) {
        return {};
    }
    const json::array& pair = value->as_array();
    const auto number = [](const json::value& v) {
        return v.is_double() ? static_cast<float>(v.get_double())
               : v.is_int64() ? static_cast<float>(v.get_int64())
                              : 0.0f;
    };
    return {number(pair[0]), number(pair[1])};
}

std::string StringField(const json::object& node, const char* key) {
    const json::value* value = node.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : std::string();
}

engine::GameObject* Build(const json::object& node, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(StringField(node, "name"), parent);
    object->GetTransform().localPosition = Pair(node, "pos");
    if (const std::string texture = StringField(node, "texture"); !texture.empty()) {
        auto* picture = object->AddComponent<engine::Texture>();
        picture->SetTextureName(texture);
        picture->SetSize(Pair(node, "size"));
        if (const std::string color = StringField(node, "color"); !color.empty()) {
            picture->SetColor(Utils::HexToColor(color));
        }
    } else {
        object->GetTransform().size = Pair(node, "size");
    }
    // A touch outline: its points in the object's units (a prop's extent is measured by it).
    if (const json::value* outline = node.if_contains("polygon"); outline && outline->is_array()) {
        if (engine::Widget::On(*object) == nullptr) {
            // An invisible touch area of the node's size: alpha hides it, touches still land.
            auto* area = object->AddComponent<engine::Widget>();
            area->SetSize(Pair(node, "size"));
            area->SetAlpha(0.0f);
        }
        auto* collider = object->AddComponent<PolygonCollider2D>();
        for (const json::value& point : outline->as_array()) {
            if (point.is_array() && point.as_array().size() == 2) {
                json::object pair;
                pair["p"] = point;
                collider->points.push_back(Pair(pair, "p"));
            }
        }
    }
    if (const json::value* children = node.if_contains("children"); children && children->is_array()) {
        for (const json::value& child : children->as_array()) {
            if (child.is_object()) {
                Build(child.as_object(), object);
            }
        }
    }
    // Added last: the controller binds its pieces by name when it wakes.
    if (StringField(node, "component") == "SkinColorController") {
        object->AddComponent<SkinColorController>();
    }
    return object;
}

}  // namespace

namespace WearTemplates {

int Register(std::string_view assetName) {
    const std::shared_ptr<const engine::TextAsset> asset = engine::Assets::LoadText(assetName);
    if (asset == nullptr) {
        engine::Log::Error(kTag, "no template file " + std::string(assetName));
        return 0;
    }
    boost::system::error_code error;
    json::value file = json::parse(asset->text, error);
    if (error || !file.is_object()) {
        engine::Log::Error(kTag, std::string(assetName) + " is not a JSON object");
        return 0;
    }
    int registered = 0;
    for (const auto& [path, node] : file.as_object()) {
        if (!node.is_object() || StringField(node.as_object(), "name").empty()) {
            engine::Log::Error(kTag, "template " + std::string(path) + " has no named root");
            continue;
        }
        auto shared = std::make_shared<const json::object>(node.as_object());
        engine::Templates::Register(path, [shared](engine::GameObject* parent) {
            return Build(*shared, parent);
        });
        ++registered;
    }
    return registered;
}

}  // namespace WearTemplates
