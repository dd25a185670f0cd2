/*
 * Builds one text in three parts: a header with the scene, frame and time, the lines of the UI
 * stack, and an indented walk of the tree under the object named by kUiRootName. Before going into
 * a child, PrintTree looks ahead with ShowsSomething, which in turn rests on Hidden and Describe.
 * The tree is read live at each call and nothing is kept between calls.
 */
#include "app/screen_printer.h"

#include <cstdio>
#include <sstream>

#include "app/ui_stack_printer.h"
#include "ui/CustomButton.h"

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget.h"

namespace app {
namespace {

constexpr const char* kUiRootName = "UI Root";

// The visible facts of one object, or empty when it shows nothing of its own.
std::string Describe(const engine::GameObject& object) {
    // Each enabled widget adds a piece that starts with a space, so pieces join up behind the
    // name: `Play label "Go" [button]`. An enabled label with no text still adds `label ""`, so
    // its object counts as showing something.
    std::ostringstream out;
    if (const auto* label = object.GetComponent<engine::Label>(); label && label->Enabled()) {
        out << " label \"" << label->ProcessedText() << "\"";
    }
    if (const auto* button = object.GetComponent<engine::Button>(); button && button->Enabled()) {
        // Enabled() decides whether the button is printed at all, IsEnabled() only which of the
        // two words it gets.
        out << (button->IsEnabled() ? " [button]" : " [button, disabled]");
    }
    if (const auto* button = object.GetComponent<CustomButton>(); button && button->Enabled()) {
        // A button without a collider counts as taking taps; with one, the collider's state
        // decides.
        const bool takes = !button->m_Collider || button->m_Collider->IsColliderEnabled();
        out << (takes ? " [button]" : " [button, disabled]");
    }
    if (const auto* toggle = object.GetComponent<engine::Toggle>(); toggle && toggle->Enabled()) {
        out << (toggle->IsOn() ? " [toggle on]" : " [toggle off]");
    }
    if (const auto* field = object.GetComponent<engine::InputField>(); field && field->Enabled()) {
        out << " [input \"" << field->Text() << "\"]";
    }
    if (const auto* slider = object.GetComponent<engine::Slider>(); slider && slider->Enabled()) {
        out << " [slider " << slider->Value() << "]";
    }
    return out.str();
}

// Looks at the object's own state only. The walks start at the root and stop at a hidden parent,
// so hidden ancestors are already dealt with. A widget that is itself disabled does not hide its
// object.
bool Hidden(const engine::GameObject& object) {
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return true;
    }
    const engine::Widget* widget = engine::Widget::On(object);
    return widget != nullptr && widget->Enabled() && !widget->Visible();
}

// Whether anything visible lies at or below this object.
bool ShowsSomething(const engine::GameObject& object) {
    if (Hidden(object)) {
        return false;
    }
    if (!Describe(object).empty()) {
        return true;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (ShowsSomething(*object.Child(i))) {
            return true;
        }
    }
    return false;
}

// The root's line is printed even when nothing below it shows, since only children are tested with
// ShowsSomething. A bare container above a visible object keeps its line, so the indentation gives
// the true path: depth 2 is four spaces.
void PrintTree(const engine::GameObject& object, int depth, std::ostringstream& out) {
    if (Hidden(object)) {
        return;
    }
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.Name() << Describe(object)
        << "\n";
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const engine::GameObject& child = *object.Child(i);
        if (ShowsSomething(child)) {
            PrintTree(child, depth + 1, out);
        }
    }
}

// Milliseconds, whatever the run's length: the stream's default six digits turn into exponents
// and cut the fraction as a run grows.
std::string Seconds(double seconds) {
    char text[32];
    // 1234567.25 comes out as 1234567.250, where the stream would write 1.23457e+06.
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

std::string PrintScreen(const engine::Engine& engine) {
    std::ostringstream out;
    out << "scene: " << (engine.ActiveSceneName().empty() ? "(none)" : engine.ActiveSceneName())
        << "   frame " << engine.Time().frameCount
        << "   t=" << Seconds(engine.Time().realtimeSinceStartup) << "s\n";
    // This part ends in its own line break or is empty, so the tree can follow directly.
    out << PrintUIStack();
    const engine::GameObject* root = engine.FindRoot(kUiRootName);
    if (root == nullptr) {
        out << "(no UI root)\n";
        return out.str();
    }
    PrintTree(*root, 0, out);
    return out.str();
}

}  // namespace app
