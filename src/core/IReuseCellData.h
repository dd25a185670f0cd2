#pragma once
// The data item of one entry of a recycling list (UIReuseGrid, UIReuseGridTov).
//
// Features derive their items from ItemCellData (names ending in CellData) and hand them to the
// grid as shared pointers: the feature owns its items, the grid and the cell showing an item keep
// references. The grid writes `Index` just before it binds an item to a cell.

#include <memory>
#include <vector>

class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

class ItemCellData : public IReuseCellData {
public:
    int m_Index = 0;
    // Free for the feature.
    int m_value = 0;
    // The item's height in layout units; read only by UIReuseGridTov.
    int cellSize = 0;

    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
};

using ReuseCellDataList = std::vector<std::shared_ptr<IReuseCellData>>;
