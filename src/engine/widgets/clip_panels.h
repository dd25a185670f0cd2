#pragma once
// Inside the engine: the panels that clip a widget, those on its object and on each object above
// it, nearest first, leaving out panels being destroyed, switched off or not clipping. The
// painter clips by them and the capture cameras record them, so both walk the same ones.

#include <cstddef>

#include "engine/object.h"
#include "engine/widgets/panel.h"

namespace engine {

// `clips(panel, object)` for each clipping panel, then `climbed(object)` once each object's
// panels are done.
template <class Clips, class Climbed>
void ForEachClippingPanel(const GameObject& owner, Clips&& clips, Climbed&& climbed) {
    for (const GameObject* o = &owner; o != nullptr; o = o->Parent()) {
        if (o->CountOf(ComponentKind::Panel) != 0) {
            for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
                const Component* c = o->ComponentAt(i);
                const Panel* panel = ComponentCast<Panel>(c);
                if (panel != nullptr && !c->IsDestroying() && panel->Enabled() && panel->Clips()) {
                    clips(*panel, *o);
                }
            }
        }
        climbed(*o);
    }
}

}  // namespace engine
