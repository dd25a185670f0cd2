#pragma once
// The cells of the virtualised grid (UICommonGrid2) and their item records.
//
// `UICommonGridCell2::Data` is the record of one item: its place in the list, its top-left corner
// in the grid's units and its size, which the grid computes. Features derive their item records
// from it and hand them to the grid as shared pointers: the feature, the grid and the cell that
// shows a record share it. A cell component (derived from UICommonGridCell2) sits on the root of
// the cell template; the grid binds it to a record and raises its onCellChanged, where the feature
// fills the cell's visuals.

#include <memory>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"

class UICommonGrid2;

class ICommonGridCell2 {
public:
    virtual ~ICommonGridCell2() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual engine::GameObject* Go() = 0;
    // The touch listener of the cell's object, added when it has none.
    virtual engine::TouchListener* EventListener() = 0;
    virtual engine::Widget* Widget() = 0;
};

class UICommonGridCell2 : public engine::Component, public ICommonGridCell2 {
public:
    class Data {
    public:
        virtual ~Data() = default;
        int Index = 0;
        engine::Vec2 position;
        float height = 0.0f;
        float width = 0.0f;
        engine::Ref<UICommonGrid2> parentGrid;
    };

    UICommonGridCell2() : _data(std::make_shared<Data>()) {}

    int Index() const override { return _data ? _data->Index : 0; }
    void SetIndex(int index) override {
        if (_data) {
            _data->Index = index;
        }
    }
    engine::GameObject* Go() override { return Owner(); }
    engine::TouchListener* EventListener() override {
        return Owner() ? engine::TouchListener::Get(*Owner()) : nullptr;
    }
    engine::Widget* Widget() override { return Owner() ? engine::Widget::On(*Owner()) : nullptr; }

    // The record the cell shows (shared with the grid).
    virtual const std::shared_ptr<Data>& data() const { return _data; }
    virtual void data(std::shared_ptr<Data> record) { _data = std::move(record); }
    // Copies the record's place, size and grid into the cell's own record; feature cells extend
    // it to show their fields.
    virtual void UpdateCell(const Data& record) {
        if (!_data) {
            _data = std::make_shared<Data>();
        }
        _data->Index = record.Index;
        _data->position = record.position;
        _data->height = record.height;
        _data->width = record.width;
        _data->parentGrid = record.parentGrid;
    }

protected:
    std::shared_ptr<Data> _data;
};
