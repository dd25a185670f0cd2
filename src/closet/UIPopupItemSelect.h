#pragma once
// The selection tickets: an item ticket (popup 123) offers wears and items of which the player
// picks one and then, in the shop's count popup, how many tickets to spend; a set ticket (popup
// 158) offers collection sets, of which one ticket gives the chosen set's wears. The server
// decides; the results are applied here (new totals minus the cached counts) and shown in the
// reward popup. Parameters of both: [0] the ticket's item id (int).

#include <memory>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/ServerWearData.h"
#include "player/state/shop/VendingData.h"
#include "tables/TableManager.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

namespace SelectTickets {

// The option rows of a ticket, in table order.
std::vector<TableManager::ItemSelectTicketData> Options(int ticketId);
// Applies an item ticket's result for `used` tickets and opens the reward popup; the live item
// detail page is told after the counts change and when the popup is confirmed.
void ApplyItemResult(int ticketId, int used, const RecvItemSelectReward& result);
// The same for a set ticket (one ticket).
void ApplySetResult(int ticketId, const std::vector<ServerWearData>& result);

}  // namespace SelectTickets

class UIPopupItemSelect : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> selectBtnLabel;
    engine::Ref<engine::GameObject> selectBtnInactiveObj;
    engine::Ref<UIReuseGrid> reuseGrid;
    int ticketId = 0;
    int selectedIndex = -1;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClickSlot(int index);
};

class UIPopupSetSelect : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> selectDescLabel;
    engine::Ref<engine::Label> choiceDescLabel;
    engine::Ref<engine::Label> choiceSetNameLabel;
    engine::Ref<engine::Label> choiceSetBrandLabel;
    engine::Ref<engine::Sprite> brandSprite;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIMultiRoleCharacter> choiceSetChar;
    engine::Ref<CommonButtonCtrl> selectBtn;
    engine::Ref<engine::GameObject> notSelectObj;
    engine::Ref<engine::GameObject> selectObj;
    int ticketId = 0;
    int selectedIndex = -1;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClickSlot(int index);
};

// A set option of the set ticket: its name and its character in the set.
class SetSelectTicketSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int setId = 0;
        bool isSelect = false;
        std::function<void(int)> clickAction;
    };

    engine::Ref<engine::Label> setNameLabel;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> selectObj;
    std::shared_ptr<Cell> cell_;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClick();

private:
    int shownSet_ = 0;
};
