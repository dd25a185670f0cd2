/*
 * Draws emoticon tiles and leads from picking an emoticon to sending or buying it. The select
 * popup turns the table rows into cells whose tap handler comes back to the popup: an owned
 * emoticon goes to the chat page for sending, an unowned one opens the purchase popup with its
 * table row. Ownership is looked up in the data store's emoticon set at each use, and a purchase
 * reply adds the bought id to that set.
 */
#include "social/ChatEmoticonSlot.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/social/ChatEmoticonRecords.h"
#include "social/UIChat.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

bool Owned(int id) { return DataManager::Instance().serverChatEmoticonData.contains(id); }

}  // namespace

void ChatEmoticonSlot::Awake() {
    if (lbUnowned) lbUnowned->SetText(Text("wardrobe_output_nothave"));
}

void ChatEmoticonSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell_ = std::dynamic_pointer_cast<Cell>(cellData);
    // Null or a cell of another class ends here: the tile forgets its row, so taps do nothing, but
    // it keeps its last picture.
    if (!cell_) {
        return;
    }
    if (texIcon) texIcon->SetImage(ResourceManager::Instance().GetChatEmoticon(cell_->data.id));
    // An icon tile is never covered, so the purchase popup shows the picture bare although the
    // player does not own it yet.
    if (objUnowned) objUnowned->SetActive(cell_->type == eType::send && !Owned(cell_->data.id));
}

void ChatEmoticonSlot::OnClickedSlot() {
    if (cell_ && cell_->onClickedSlot) {
        // The local copy keeps the cell, and with it the function being run, alive even if the
        // tile is bound to another row during the call.
        const std::shared_ptr<Cell> tapped = cell_;
        tapped->onClickedSlot(tapped);
    }
}

void UIPopupChatEmoticonSelect::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) lbTitle->SetText(Text("emoticon_select"));
}

void UIPopupChatEmoticonSelect::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (!reuseGrid) {
        return;
    }
    if (!reuseGrid->IsInit()) {
        reuseGrid->InitData();
    }
    // SetData can run again on a grid that is already filled, so the old cells go before the list
    // is built anew.
    reuseGrid->RemoveCellAll();
    std::vector<std::shared_ptr<ChatEmoticonSlot::Cell>> cells;
    engine::Ref<UIPopupChatEmoticonSelect> self(this);
    for (const SocialTables::ChatEmoticonData& row : TableManager::Instance().chatEmoticonList) {
        auto cell = std::make_shared<ChatEmoticonSlot::Cell>();
        cell->type = ChatEmoticonSlot::eType::send;
        cell->data = row;
        // The handler is stored in the cells, so it holds a Ref and tests it at the tap instead of
        // relying on a bare pointer to the popup.
        cell->onClickedSlot = [self](const std::shared_ptr<ChatEmoticonSlot::Cell>& tapped) {
            if (UIPopupChatEmoticonSelect* popup = self.Get()) {
                popup->OnClickedSlot(tapped);
            }
        };
        cells.push_back(std::move(cell));
    }
    // Owned emoticons come first, and each group runs by rising id: of 1, 3, 5 and 7 with 3 and 7
    // owned, the order is 3, 7, 1, 5.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        const bool ownA = Owned(a->data.id);
        const bool ownB = Owned(b->data.id);
        return ownA != ownB ? ownA : a->data.id < b->data.id;
    });
    for (size_t i = 0; i < cells.size(); ++i) {
        // Numbered after the sort, so m_Index is the place in the shown order and not in the
        // table.
        cells[i]->m_Index = static_cast<int>(i);
        reuseGrid->AddItem(cells[i], false);
    }
    reuseGrid->UpdateAllCellData(true);
}

void UIPopupChatEmoticonSelect::OnClickedSlot(const std::shared_ptr<ChatEmoticonSlot::Cell>& cell) {
    UIManager& ui = UIManager::Instance();
    if (!Owned(cell->data.id)) {
        ui.AddPopup(eUIPopup::UIPopupChatEmoticonPurchase, Utils::ToParameter(cell->data), false);
        return;
    }
    // The id is read before the popup closes, and the chat page is looked up after it. If the
    // current page is not the chat, nothing is sent.
    const int id = cell->data.id;
    OnClose();
    if (auto* page = ui.GetCurrentPageInstance<UIChat>()) {
        page->OnClickedSendEmoticon(id);
    }
}

void UIPopupChatEmoticonPurchase::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) lbTitle->SetText(Text("common_buying2"));
    if (lbConfirm) lbConfirm->SetText(Text("common_buying"));
}

void UIPopupChatEmoticonPurchase::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (const auto* row = UIParam::Get<SocialTables::ChatEmoticonData>(param, 0)) {
        data = *row;
    }
    if (texCurrency) {
        texCurrency->SetImage(
            ResourceManager::Instance().GetWealthIcon(eWealthType::inapp_sapphire, eIconSize::small));
    }
    if (lbPrice) lbPrice->SetText(TextFormat::ToString(data.price, "N0"));
    if (emoticonSlot) {
        auto cell = std::make_shared<ChatEmoticonSlot::Cell>();
        cell->type = ChatEmoticonSlot::eType::icon;
        cell->data = data;
        emoticonSlot->UpdateData(cell);
    }
}

void UIPopupChatEmoticonPurchase::OnClickedConfirm() {
    // Only the paid pool counts: free sapphires never make up the price.
    if (!DataManager::Instance().IsEnoughWealth(eWealthType::inapp_sapphire, data.price)) {
        UIManager::Instance().SetToastPopup(Text("toast_lack_sapphire"));
        return;
    }
    // The reply handler captures nothing of the popup, so the purchase is still booked if the
    // popup has been closed by then.
    NetworkManager::Instance().RequestPostChatEmoticon(data.id, [](const ParameterArray& reply) {
        const auto* bought = UIParam::Get<RecvPostChatEmoticon>(reply, 0);
        // A reply without the expected record leaves the balance and the owned set as they were
        // and shows no reward.
        if (bought == nullptr) {
            return;
        }
        DataManager& store = DataManager::Instance();
        // The server's totals are the truth: what it charged, from whichever pool.
        store.m_cMyInfo->SetSapphire(bought->sapphire.inapp_sapphire,
                                     bought->sapphire.free_sapphire);
        store.serverChatEmoticonData.insert(bought->emoticon.emoticon_id);
        auto rewards = std::make_shared<std::vector<RewardInfo>>();
        rewards->emplace_back(eRewardType::ChatEmoticon, 0, bought->emoticon.emoticon_id, false);
        UIManager::Instance().SetCommonRewardPopup(std::move(rewards), {}, [] {}, 0, {}, true);
    });
}

void UIPopupChatEmoticonPurchase::OnClose() { UIPopup::OnClose(); }
