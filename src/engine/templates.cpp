/*
 * Keeps one process-wide map from exact names to builder functions and runs those builders to make
 * object trees. Get turns an entry into a Template value, and instantiating by name goes through
 * Get, so an unknown name ends as an empty Template whose Instantiate returns null.
 */
#include "engine/templates.h"

#include <map>

#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Templates";

// Built on the first call, so a registration made during static initialisation finds a constructed
// map. The transparent std::less<> lets a string_view be looked up without making a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}

}  // namespace

GameObject* Template::Instantiate(GameObject* parent) const {
    if (!builder_) {
        return nullptr;
    }
    GameObject* root = builder_(parent);
    if (root == nullptr) {
        Log::Warning(kTag, "template " + name_ + " built nothing");
        return nullptr;
    }
    if (root->Parent() != parent) {
        root->SetParent(parent);
    }
    return root;
}

bool Templates::Register(std::string_view name, TemplateBuilder builder) {
    if (name.empty() || !builder) {
        Log::Error(kTag,
                   "refused a template without a name or a builder: '" + std::string(name) + "'");
        return false;
    }
    Registry().insert_or_assign(std::string(name), std::move(builder));
    return true;
}

bool Templates::Has(std::string_view name) {
    return Registry().contains(name);
}

Template Templates::Get(std::string_view name) {
    const auto& registry = Registry();
    const auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Debug(kTag, "no template named " + std::string(name));
        return {};
    }
    // Name and builder are copied out of the map, so a builder that replaces or unregisters its
    // own name while running does not destroy the function being executed.
    return Template(it->first, it->second);
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    return Get(name).Instantiate(parent);
}

bool Templates::Unregister(std::string_view name) {
    auto& registry = Registry();
    const auto it = registry.find(name);
    if (it == registry.end()) {
        return false;
    }
    registry.erase(it);
    return true;
}

void Templates::Clear() {
    Registry().clear();
}

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    names.reserve(Registry().size());
    for (const auto& entry : Registry()) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace engine
