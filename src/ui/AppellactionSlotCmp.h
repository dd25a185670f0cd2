#pragma once
// A chat title (entitle) badge: the title's name, from the text "entitle_name_" + its id, on the
// badge's label. Id 0 hides the badge.
//
// Only what the shared popups ask of it so far; the badge's own art per title comes with chat.

#include "engine/object.h"
#include "engine/widgets/label.h"

class AppellactionSlotCmp : public engine::Component {
public:
    engine::Ref<engine::Label> lbAppellation;

    void Set(int id);

    int Id() const { return id_; }

private:
    int id_ = 0;
};
