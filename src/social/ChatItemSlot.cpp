/*
 * Draws one decoration tile from its row and hands a tap to the row's handler. Titles use the text
 * badge, the other kinds the icon texture.
 */
#include "social/ChatItemSlot.h"

#include "core/ResourceManager.h"
#include "tables/TableText.h"

namespace {

constexpr int kTitleTile = 1;
constexpr int kNameTagTile = 2;

}  // namespace

void ChatItemSlot::Awake() {
    if (lbNoHas) lbNoHas->SetText(TableText::GetString("wardrobe_output_nothave"));
}

void ChatItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell_) {
        return;
    }
    const bool title = cell_->type == kTitleTile;
    if (texIcon) {
        // Both views are switched at each bind, because a recycled tile may have shown the other
        // kind before.
        texIcon->Owner()->SetActive(!title);
        if (!title) {
            ResourceManager& resources = ResourceManager::Instance();
            // Whatever is neither a title nor a name tag gets an item icon, which is how frames
            // (type 0) are drawn.
            texIcon->SetImage(cell_->type == kNameTagTile
                                  ? resources.GetNameBox(cell_->id, eIconSize::middle)
                                  : resources.GetItemIcon(cell_->id, eIconSize::middle));
        }
    }
    if (appellation) {
        appellation->Owner()->SetActive(title);
        if (title) {
            // Set comes after SetActive and has the last word: a title row with id 0 hides the
            // badge again.
            appellation->Set(cell_->id);
        }
    }
    if (objNoHas) {
        objNoHas->SetActive(!cell_->has);
    }
    if (objActive) {
        objActive->SetActive(cell_->isSelected);
    }
}

void ChatItemSlot::OnClickSlot() {
    if (cell_ && cell_->onClickedSlot) {
        // The handler may rebuild the grid, which rebinds this tile: keep the row alive.
        const std::shared_ptr<Cell> tapped = cell_;
        tapped->onClickedSlot(*tapped);
    }
}
