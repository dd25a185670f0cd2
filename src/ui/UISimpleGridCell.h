#pragma once
// A ready-made common-grid cell with a label and a sprite, for lists that show a text and an icon.

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UICommonGridCell.h"

class UISimpleGridCell : public engine::Component, public ICommonGridCell {
public:
    UISimpleGridCell() = default;

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Sprite> sprite;

    int Index() const override { return index_; }
    void SetIndex(int index) override { index_ = index; }
    engine::GameObject* Go() override { return Owner(); }
    engine::TouchListener* EventListener() override {
        return Owner() ? engine::TouchListener::Get(*Owner()) : nullptr;
    }
    engine::Widget* Widget() override { return Owner() ? engine::Widget::On(*Owner()) : nullptr; }

private:
    int index_ = 0;
};
