#pragma once
// The base of every cell component of a recycling list (names ending in Slot). The grid pools a
// few cell objects and binds each to whatever item scrolls into its place: UpdateData shows the
// given item; the cell keeps the item and answers its index through Index.

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"

class UIReuseScrollViewCell : public engine::Component {
public:
    // The index of the item shown. Every cell overrides it; the base logs "override me" and
    // answers 0.
    virtual int Index() const;
    virtual void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) = 0;
    // A named message sent to the pool (UIReuseGrid::SendMessageFromCellList); cells that answer
    // one override this, the others ignore it.
    virtual void OnCellMessage(const std::string& /*methodName*/) {}

protected:
    UIReuseScrollViewCell() = default;
};
