/*
 * Fills a reuse grid with friends, keeps track of which one is chosen and passes that friend's
 * look on. SetData copies the records from Candidates() into cells and chooses the first; the grid
 * binds cells to slots through UpdateData, and a tapped slot reports its index back to ClickSlot
 * by way of UIManager. The choice is stored nowhere but in the cells' isSelected flags, which
 * Selected() searches for the effect toggle and for confirm. A favourite tap takes its own path:
 * it goes to the server, and the reply updates the shared friend data, the cell and the slot.
 */
#include "dressroom/deco/UIPopupDecoFriendLoad.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "dressroom/deco/DecoUi.h"
#include "core/Utils.h"
#include "ui/DecoFigures.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using DecoUi::Say;
using DecoUi::Show;

}  // namespace

// ---- the friend cell ----

void DecoFriendLoadSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Null or a cell of another type fails the cast, and the slot goes on showing the friend it
    // had.
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    userData = std::move(bound);
    SetData();
}

// Needs a bound userData, since it is dereferenced unchecked; UpdateData calls it only after
// binding one.
void DecoFriendLoadSlot::SetData() {
    const FriendItemCellData& record = userData->userData;
    Show(selectObj, userData->isSelected);
    Show(favoriteObj, record.favorite_yn == "Y");
    Utils::SetNicknameLabel(nicknameLabel.Get(), record.nickName);
    Say(collectCntLabel, record.userSetName);
    DecoFigures::Dress(character.Get(), record.LookOrEmpty());
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(record.profile_country_code);
    }
}

void DecoFriendLoadSlot::OnClickSlot() {
    if (!userData) {
        return;
    }
    // The slot holds no pointer to its popup, so it asks for it at each tap; if none is returned,
    // the tap is dropped.
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupDecoFriendLoad>()) {
        popup->ClickSlot(userData->m_Index);
    }
}

void DecoFriendLoadSlot::OnClickFavorite() {
    if (!userData) {
        return;
    }
    // Whatever is not "Y", an empty mark included, counts as not a favourite, so the tap asks for
    // "Y".
    const std::string wanted = userData->userData.favorite_yn == "Y" ? "N" : "Y";
    const std::int64_t id = userData->userData.id;
    // The reply comes back through a callback, and by then this slot may show another friend. The
    // id and the wanted mark are therefore copied, and the cell is held weakly so that the request
    // does not keep a cleared list's data alive.
    engine::Ref<DecoFriendLoadSlot> self(this);
    std::weak_ptr<Cell> cell = userData;
    NetworkManager::Instance().RequestPostMagazineFavorite(
        std::to_string(id), wanted, [self, cell, id, wanted](const ParameterArray& /*reply*/) {
            // The cell holds a copy of the record, so both are written: the shared one for the
            // next Candidates() call, the cell's for later redraws of this list. A friend no
            // longer in the shared data is skipped.
            auto& friends = DataManager::Instance().serverFriendData;
            if (auto stored = friends.find(id); stored != friends.end()) {
                stored.value().favorite_yn = wanted;
            }
            if (const auto live = cell.lock()) {
                live->userData.favorite_yn = wanted;
            }
            DecoFriendLoadSlot* slot = self.Get();
            // Redraws only a slot still bound to the same friend. If friend 7 was tapped and the
            // slot now shows friend 9, the data of 7 has changed above and the mark of 9 stays as
            // it is.
            if (slot != nullptr && slot->userData && slot->userData->userData.id == id) {
                Show(slot->favoriteObj, wanted == "Y");
            }
        });
}

// ---- the popup ----

void UIPopupDecoFriendLoad::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLabel, Text("friend_import"));
    Say(effectInclusionLabel, Text("effect_inclusion"));
    Say(gameFriendLabel, Text("txt_friend_game"));
    Say(confirmLabel, Text("dressroom_reload"));
    Show(inclusionActiveObj, includEffect);
}

// Builds the list anew from the shared friend data, returning copies. Only an explicit "N" keeps a
// friend out, so an empty friend_style_load_yn counts as allowed. The page keeps its user ids as
// text, hence the to_string before the search.
std::vector<FriendItemCellData> UIPopupDecoFriendLoad::Candidates() {
    const DataManager& data = DataManager::Instance();
    const std::vector<std::string>& onPage = data.currentDiaryPageDetailData.styleUserIdList;
    std::vector<FriendItemCellData> friends;
    for (const auto& [id, record] : data.serverFriendData) {
        if (record.status == FriendItemCellData::kFriend && record.friend_style_load_yn != "N" &&
            std::find(onPage.begin(), onPage.end(), std::to_string(record.id)) == onPage.end()) {
            friends.push_back(record);
        }
    }
    // Latest login first, then the favourites lifted ahead keeping that order.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const FriendItemCellData& left, const FriendItemCellData& right) {
                         // Swapping the sides sorts downwards; equal times compare false both
                         // ways, so the stable sort leaves those friends in the order of the
                         // friend data.
                         return right.loginTime < left.loginTime;
                     });
    // With login times A 5, B 9 and C 7, the sort gives B, C, A; if only C is a favourite, this
    // gives C, B, A. A plain partition could lose the login order within the two groups.
    std::stable_partition(friends.begin(), friends.end(),
                          [](const FriendItemCellData& record) { return record.favorite_yn == "Y"; });
    return friends;
}

void UIPopupDecoFriendLoad::SetData(const ParameterArray& param) {
    // The callback is optional: a missing or empty one leaves _callback as it was.
    if (const auto* action = UIParam::Get<FriendLookAction>(param, 0); action != nullptr && *action) {
        _callback = *action;
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const std::vector<FriendItemCellData> friends = Candidates();
    for (const FriendItemCellData& record : friends) {
        auto cell = std::make_shared<DecoFriendLoadSlot::Cell>();
        cell->userData = record;
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
    // With nobody to offer, the preview figure is hidden and no cell is selected, so confirming
    // hands nothing back and only closes.
    if (friends.empty()) {
        if (UIMultiRoleCharacter* figure = character.Get()) {
            figure->Owner()->SetActive(false);
        }
        return;
    }
    // Comes after the grid is filled because ClickSlot looks the cell up there. It also dresses
    // the preview, so a non-empty list opens with a friend already chosen.
    ClickSlot(0);
}

void UIPopupDecoFriendLoad::ClickSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto chosen = grid != nullptr ? grid->GetCellData<DecoFriendLoadSlot::Cell>(idx) : nullptr;
    // An index without a cell leaves the earlier choice and preview untouched.
    if (!chosen) {
        return;
    }
    // Clearing every flag before setting one keeps at most one cell selected, which Selected()
    // relies on as it stops at the first it finds.
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto cell = grid->GetCellData<DecoFriendLoadSlot::Cell>(i)) {
            cell->isSelected = false;
        }
    }
    chosen->isSelected = true;
    DecoFigures::Dress(character.Get(), chosen->userData.LookOrEmpty(), includEffect);
    grid->UpdateAllCellData(false);
}

void UIPopupDecoFriendLoad::OnClickIncludeEffect() {
    includEffect = !includEffect;
    Show(inclusionActiveObj, includEffect);
    // The toggle flips even with nobody selected; the next ClickSlot or confirm then uses the new
    // value.
    if (const auto selected = Selected()) {
        DecoFigures::SetEffects(character.Get(), selected->userData.LookOrEmpty(), includEffect);
    }
}

std::shared_ptr<DecoFriendLoadSlot::Cell> UIPopupDecoFriendLoad::Selected() const {
    const UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (auto cell = grid->GetCellData<DecoFriendLoadSlot::Cell>(i); cell && cell->isSelected) {
            return cell;
        }
    }
    return nullptr;
}

void UIPopupDecoFriendLoad::OnClickConfirm() {
    if (const auto selected = Selected()) {
        // A copy, so zeroing the effects below leaves the cell's own record whole, and turning the
        // toggle on again can still show them.
        Look look = selected->userData.LookOrEmpty();
        if (!includEffect) {
            // Indexing adds a missing entry, so with effects off the look handed over holds both
            // types, each with 0.
            look[eWearType::backgroundobject] = 0;
            look[eWearType::foregroundobject] = 0;
        }
        const std::string id = std::to_string(selected->userData.id);
        // Refers into the cell, which the selected pointer keeps alive until the calls below have
        // returned.
        const std::string& nickname = selected->userData.nickName;
        if (auto* composer = UIManager::Instance().GetCurrentPageInstance<UIDressRoomDeco>()) {
            composer->SetFriendCharacter(id, nickname, look);
        } else if (_callback) {
            _callback(id, nickname, look);
        }
    }
    OnClose();
}
