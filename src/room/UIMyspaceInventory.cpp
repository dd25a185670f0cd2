/*
 * Shows the player's own props and sells them out of a private copy of the page data. SetData
 * builds that copy and hands it to the widget together with the event handler; the handler turns a
 * tap or a long press into a popup, and the popup's callbacks come back to the page. A finished
 * sale replaces the copy, so the widget is then handed the new one.
 */
#include "room/UIMyspaceInventory.h"

#include <stdexcept>

#include "player/RewardInfo.h"
#include "player/answers/RecvReward.h"
#include "room/RoomEdits.h"
#include "room/UIPopupPropDetail.h"
#include "room/UIPopupPropSell.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

void UIMyspaceInventory::SetData(const ParameterArray& param) {
    SnapshotableUIPage::SetData(param);
    // The widget gets this as a raw pointer in Init below, so the page owns the handler and builds
    // it first.
    _invenWidgetEvtHandler = std::make_unique<InvenWidgetEvtHandler>(this);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BOTH_BACK_HOME_BTN);
    }
    // The pointer form of any_cast gives null when the first parameter holds another type, so no
    // parameter, a wrong type and a null pointer all end in an empty OwnSpace.
    const auto* page = param.empty() ? nullptr : std::any_cast<std::shared_ptr<OwnSpace>>(&param[0]);
    // A private deep copy: the page never edits the shared page data.
    _pageData = GenerateSnapshot(page != nullptr && *page ? **page : OwnSpace{}).value;
    if (UIMyspaceInvenWidget* widget = invenWidget.Get()) {
        widget->Init(invenWidgetFrame.Get(), _pageData, _invenWidgetEvtHandler.get());
    }
    if (engine::Label* title = titleLabel_lb.Get()) {
        title->SetText(TableText::GetString("contentname_UIMyspaceInventory"));
    }
}

int UIMyspaceInventory::GetSellableCount(const MyspaceInventoryPropData& entry) const {
    return _pageData->GetSellableCount(entry);
}

void UIMyspaceInventory::OnPropSellClicked(const MyspaceInventoryPropData& entry, int count) {
    engine::Ref<UIMyspaceInventory> self(this);
    // The callback tests the page and the copy: a page that has gone, or a null copy, ends the
    // handling here with the old data kept and no reward popup.
    RoomEdits::SellProp(_pageData, entry, count, [self](std::shared_ptr<OwnSpace> copy, int gained) {
        if (!self || !copy) {
            return;
        }
        self->_pageData = std::move(copy);
        if (UIMyspaceInvenWidget* widget = self->invenWidget.Get()) {
            widget->UpdateData(self->_pageData);
        }
        RecvReward reward;
        reward.coin = gained;
        auto rewards = std::make_shared<std::vector<RewardInfo>>(RewardInfo::CreateRewardList2(&reward));
        UIManager::Instance().SetCommonRewardPopup(rewards, "txt_result", {}, 0, {},
                                                   true);
    });
}

// The inventory works on its own copy and offers no undo, so restoring a snapshot into it has no
// meaning: a caller that asks is wrong, and is told so loudly rather than ignored.
void UIMyspaceInventory::ApplySnapshot(const Snapshot<OwnSpace>&) {
    throw std::logic_error("UIMyspaceInventory::ApplySnapshot is not implemented");
}

void UIMyspaceInventory::InvenWidgetEvtHandler::OnClickCell(const MyspaceInventoryPropData& entry) {
    engine::Ref<UIMyspaceInventory> page(_page);
    UIPopupPropSell::SellAction sell = [page, entry](int count) {
        if (page) {
            page->OnPropSellClicked(entry, count);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPropSell,
                                   Utils::ToParameter(entry, _page->GetSellableCount(entry), sell), true);
}

void UIMyspaceInventory::InvenWidgetEvtHandler::OnLongClickCell(const MyspaceInventoryPropData& entry) {
    engine::Ref<UIMyspaceInventory> page(_page);
    // Asked through the page at call time, so the answer comes from the current copy, even after a
    // sale; a page that has gone counts as 0.
    UIPopupPropDetail::CountFunc count = [page](const MyspaceInventoryPropData& e) {
        return page ? page->GetSellableCount(e) : 0;
    };
    UIPopupPropDetail::Refresh refresh = [page](int) {
        if (page && page->invenWidget) {
            page->invenWidget->UpdateData(page->_pageData);
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPropDetail, Utils::ToParameter(entry, count, refresh),
                                   false);
}
