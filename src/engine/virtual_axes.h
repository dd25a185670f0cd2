#pragma once
// The virtual input-axis registry: named axes that on-screen controls (a joystick) feed and that
// game code reads by name, beside the device's own input. An axis holds one float, set by its
// owner; nothing is smoothed or clamped.
//
// Ownership: the registry shares ownership of every registered axis with whoever registered it;
// the owner keeps its pointer to set the value and unregisters the axis when it is done. A name is
// registered at most once: registering a second axis under a taken name is refused (false, with a
// warning), so two controls never fight over one axis. Reading an axis that is not registered
// gives 0. The registry is process-wide; each new engine starts it empty. Main thread only.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    float Value() const { return value_; }
    void Update(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0.0f;
};

class VirtualInput {
public:
    static bool RegisterAxis(std::shared_ptr<VirtualAxis> axis);
    // Removes the axis of that name; false when none is registered.
    static bool UnregisterAxis(std::string_view name);
    static bool AxisExists(std::string_view name);
    // The value of the axis of that name; 0 when none is registered.
    static float GetAxis(std::string_view name);
    static size_t AxisCount();
    static void Reset();
};

}  // namespace engine
