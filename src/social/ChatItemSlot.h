#pragma once
// A tile of the profile decorations' grid: a frame or name-tag icon, or a title badge, with a
// cover while it is not owned and a mark while it is chosen. A tap hands the tile's row to the
// grid's owner.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UIReuseScrollViewCell.h"

class ChatItemSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // The decoration kind: 0 frame, 1 title, 2 name tag.
        int type = 0;
        int id = 0;
        bool has = false;
        bool isSelected = false;
        std::function<void(Cell&)> onClickedSlot;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<AppellactionSlotCmp> appellation;
    engine::Ref<engine::GameObject> objNoHas;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Label> lbNoHas;

    void Awake() override;

    int Index() const override { return cell_ ? cell_->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();

private:
    std::shared_ptr<Cell> cell_;
};
