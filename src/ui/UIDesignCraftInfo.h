#pragma once
// The design part of the item-detail popup: for a wear that a design makes, the design's
// material wears (their names, from "wear_name_" + id, with the counts, one line each); hidden
// for a wear that no design makes.
//
// Only what the item-detail popup asks of it so far; the design hub's links come with crafting.

#include "engine/object.h"
#include "engine/widgets/label.h"

class UIDesignCraftInfo : public engine::Component {
public:
    engine::Ref<engine::Label> lbInfo;

    // The popup that holds it.
    void Init(engine::Component* parent);
    void SetInfoText(int wearId);
    // The wear's card: its name, shown whatever makes it (a pity reward's card).
    void SetReformWearInfo(int wearId);

    engine::Component* Parent() const { return parent_.Get(); }

private:
    engine::Ref<engine::Component> parent_;
};
