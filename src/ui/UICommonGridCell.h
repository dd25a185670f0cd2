#pragma once
// The cells of a common grid (UICommonGrid): ICommonGridCell is what the grid needs of a cell,
// UICommonGridCell the component base that feature cells derive from.
//
// A cell is a component on the root of the cell template; the grid owns the cell objects and hands
// callers the component. `Index` is the cell's place in the grid's list, kept by the grid.

#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"

class ICommonGridCell {
public:
    virtual ~ICommonGridCell() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    // The cell's object.
    virtual engine::GameObject* Go() = 0;
    // The touch listener of that object, added when it has none.
    virtual engine::TouchListener* EventListener() = 0;
    // The widget on that object; null when it has none.
    virtual engine::Widget* Widget() = 0;
};

class UICommonGridCell : public engine::Component, public ICommonGridCell {
public:
    UICommonGridCell() = default;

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
