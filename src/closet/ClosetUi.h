#pragma once
// The small steps every closet and collection screen takes on its widgets: a label's text and an
// object's visibility, each doing nothing for a widget the template lacks; and, from TableText.h,
// a text by key.

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/TableText.h"

namespace ClosetUi {

inline void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

inline void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(show);
    }
}

}  // namespace ClosetUi
