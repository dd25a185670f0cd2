/*
 * Keeps the axes in one map from name to shared pointer, which all the static methods work on.
 * Readers go through that pointer to the axis itself, so a value its owner sets shows at the next
 * GetAxis without registering again.
 */
#include "engine/virtual_axes.h"

#include <map>

#include "engine/log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>>& Axes() {
    static std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>> axes;
    return axes;
}

}  // namespace

bool VirtualInput::RegisterAxis(std::shared_ptr<VirtualAxis> axis) {
    if (!axis || axis->Name().empty()) {
        Log::Warning("Input", "a virtual axis needs a name");
        return false;
    }
    auto& axes = Axes();
    if (axes.count(axis->Name()) != 0) {
        Log::Warning("Input", "virtual axis " + axis->Name() + " is registered already");
        return false;
    }
    // Copied while `axis` still points to the object, since the pointer is moved away in the next
    // step.
    const std::string name = axis->Name();
    axes.emplace(name, std::move(axis));
    return true;
}

bool VirtualInput::UnregisterAxis(std::string_view name) {
    auto& axes = Axes();
    const auto found = axes.find(name);
    if (found == axes.end()) {
        return false;
    }
    // Drops the registry's share only; an owner still holding the axis can update it, unseen by
    // GetAxis.
    axes.erase(found);
    return true;
}

bool VirtualInput::AxisExists(std::string_view name) {
    return Axes().find(name) != Axes().end();
}

float VirtualInput::GetAxis(std::string_view name) {
    const auto found = Axes().find(name);
    return found != Axes().end() ? found->second->Value() : 0.0f;
}

size_t VirtualInput::AxisCount() {
    return Axes().size();
}

void VirtualInput::Reset() {
    Axes().clear();
}

}  // namespace engine
