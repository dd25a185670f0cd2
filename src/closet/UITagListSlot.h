#pragma once
// One stage tag line of the tag lists: what the tag asks for, and whether the look met it.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"

class UITagListSlot : public UIBase {
public:
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbTag;
    engine::Ref<engine::Sprite> sprTagBg;
    engine::Ref<engine::GameObject> objMatch;
    engine::Ref<engine::GameObject> objNoMatch;

    // Shows the slot with the tag's line: a slot tag (type 2) names the wear type, a count tag
    // (type 3) the number of tagged wears asked for.
    void SetSlot(const TableManager::TagData& tagData);
    void SetState(bool matched);

    int ShownTagId() const { return tagId_; }

private:
    int tagId_ = 0;
};
