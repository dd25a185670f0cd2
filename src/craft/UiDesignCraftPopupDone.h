#pragma once
// A craft result panel of the design hub's templates that nothing opens: its pieces are bound,
// and waking it or giving it an item shows nothing.

#include <array>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/MannequinBox.h"
#include "ui/UIBase.h"

class UiDesignCraftPopupDone : public UIBase {
public:
    engine::Ref<engine::Label> lbTitle;
    std::array<engine::Ref<engine::Label>, 2> lbProperties;
    std::array<engine::Ref<engine::Label>, 2> lbItemNames;
    engine::Ref<engine::Label> lbScript;
    engine::Ref<engine::Label> lbAccept;
    std::array<engine::Ref<engine::GameObject>, 7> stars;
    int itemIndex = 0;
    engine::Ref<MannequinBox> mannequin;

    void OnAwake() override {}
    void SetItem(int /*index*/) {}
};
