// The composer's characters (numbered in the order they were added, without gaps), the layer
// order of the placed objects, and the turn and mirror of the selected one.

#include <algorithm>
#include <string>

#include "dressroom/deco/UIDressRoomDeco.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/eUIPopup.h"
#include "ui/UIManager.h"

namespace {

// Neighbours sit 11 orders apart: index 0 draws at 101, index 1 at 112 and index 2 at 123, which
// leaves ten unused orders between two objects.
int OrderAt(size_t index) { return 101 + 11 * static_cast<int>(index); }

}  // namespace

// Adds the look of the referenced page's user, mirrored and moved 150 to the right. The name is
// taken from entry 2 of `styleUserIdList`, which belongs to character 2, so this fits only when
// exactly one character has been added before.
void UIDressRoomDeco::CreateRefUserCharacter() {
    DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    // The controller is made before any list grows, so a failure here leaves `decoLayer` and
    // `wearDicList` as they were.
    DressRoomDecoController* friendCtrl = CreateDecoController(createPos.Get());
    if (friendCtrl == nullptr) {
        return;
    }
    decoLayer.emplace_back(friendCtrl);
    wearDicList.push_back(page.refUserWearDic);
    // Both values are read after the pushes. With one object and one look already present, the new
    // object has index 1 and order 112, and its number is 2.
    friendCtrl->CreateCharacter(OrderAt(decoLayer.size() - 1), {rootWidth, rootHeight}, wearDicList.back(),
                                static_cast<int>(wearDicList.size()));
    friendCtrl->SelectControl(false);
    friendCtrl->Flip();
    friendCtrl->Owner()->GetTransform().localPosition = {150.0f, 0.0f};
    if (page.styleUserIdList.size() > 2 && !userIdNickNameDic.contains(page.styleUserIdList[2])) {
        userIdNickNameDic[page.styleUserIdList[2]] = page.refUserNickName;
    }
}

void UIDressRoomDeco::SetCharacterList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    const auto& users = data.currentDiaryPageDetailData.styleUserIdList;
    // The first character never gets a delete action, and with a `refPage` neither does the
    // second. Deletion thus starts at number 2 without a reference page and at number 3 with one.
    const size_t undeletable = refPage != 0 ? 2 : 1;
    const DressRoomDecoController* selected = selectedCtrl.Get();
    for (size_t i = 0; i < wearDicList.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto cell = MakeCell(SlotState::Character, number, &UIDressRoomDeco::ClickCharacterSlot,
                             i + 1 > undeletable ? &UIDressRoomDeco::ClickCharacterDelete : nullptr);
        cell->wearDic = wearDicList[i];
        cell->isSelect = true;
        // Outside Magazine each cell shows the player's own nickname. In Magazine the name is
        // looked up through the user id at the character's number, and stays blank when the id or
        // its name is not known.
        cell->nickName = data.m_cMyInfo->nickname;
        if (joinType == eDecoJoinType::Magazine) {
            cell->nickName.clear();
            if (i + 1 < users.size()) {
                const auto name = userIdNickNameDic.find(users[i + 1]);
                if (name != userIdNickNameDic.end()) {
                    cell->nickName = name->second;
                }
            }
        }
        cell->isContolling = selected != nullptr && selected->decoControlType == Kind::Character &&
                             selected->id == number;
        grid->AddItem(cell, false);
    }
    // Only a diary page can take friends, so only there is the list filled up to five cells: two
    // looks are followed by three empty slots, five by none.
    if (joinType == eDecoJoinType::Magazine && wearDicList.size() <= 4) {
        for (size_t i = wearDicList.size(); i < CHARACTER_MAX; ++i) {
            grid->AddItem(MakeCell(SlotState::EmptyCharacter, 0, &UIDressRoomDeco::ClickEmptyCharacterSlot, nullptr),
                          false);
        }
    }
    grid->UpdateAllCellData(true);
}

// A cell and its placed object are matched by kind and number, so the ids on both sides must have
// been renumbered together before a tap can find the right character.
void UIDressRoomDeco::ClickCharacterSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto tapped = TakeControl(grid, idx);
    if (!tapped) {
        return;
    }
    for (const auto& placed : decoLayer) {
        DressRoomDecoController* live = placed.Get();
        if (live == nullptr) {
            continue;
        }
        live->SelectControl(false);
        if (live->decoControlType == Kind::Character && live->id == tapped->id) {
            selectedCtrl = placed;
            break;
        }
    }
    UpdateLayerBtnState();
    if (DressRoomDecoController* selected = selectedCtrl.Get()) {
        selected->SelectControl(true);
    }
    grid->UpdateAllCellData(false);
}

// The popup opens even when the reply carries no friend data, as only the storing depends on it.
// The callback captures nothing of the composer and so does not rely on this page still being
// open.
void UIDressRoomDeco::ClickEmptyCharacterSlot(int /*idx*/) {
    NetworkManager::Instance().RequestGetFriendList([](const ParameterArray& reply) {
        if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
            DataManager::Instance().SetFriendData(*envelope);
        }
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoFriendLoad, {});
    });
}

// The order matters: the object, user id and look are all found by the old number, so they go
// before `RefreshCharacterID` closes the gap. The cell must also have left the grid by then, or it
// would be counted.
void UIDressRoomDeco::ClickCharacterDelete(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto cell = CellOf(grid, idx);
    if (!cell) {
        return;
    }
    SetRotationCtrlBtnState(false);
    const Kind kind = SlotStateToCtrlType(cell->slotState);
    const bool wasControlling = cell->isContolling;
    RemoveFromLayer(Placed(kind, cell->id));
    DeleteCharacterData(cell->id);
    grid->RemoveItem(cell, false);
    RefreshCharacterID();
    // An empty slot at the end replaces the removed cell, so the list keeps its length.
    grid->AddItem(MakeCell(SlotState::EmptyCharacter, 0, &UIDressRoomDeco::ClickEmptyCharacterSlot, nullptr),
                  false);
    if (wasControlling) {
        SelectTopAfterRemoval(grid, cell->slotState, cell->id);
    }
    UpdateLayerBtnState();
    // Taking an object out shifts the index of those above it, so their draw orders have to be
    // derived again.
    RefreshSortOrder();
    grid->UpdateAllCellData(false);
}

// Appends the user id and the look together to keep them paired. With two looks and three ids
// present, the friend becomes character 3, with look entry 2 and id entry 3.
void UIDressRoomDeco::SetFriendCharacter(const std::string& userId, const std::string& nickName,
                                         const Look& wearDic) {
    DataManager::Instance().currentDiaryPageDetailData.styleUserIdList.push_back(userId);
    wearDicList.push_back(wearDic);
    if (!userIdNickNameDic.contains(userId)) {
        userIdNickNameDic[userId] = nickName;
    }
    const int number = static_cast<int>(wearDicList.size());
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        bool filled = false;
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            const auto cell = CellOf(grid, i);
            if (!cell) {
                continue;
            }
            cell->isContolling = false;
            // Just the first empty slot is filled, but the loop runs on so that the remaining
            // cells lose their controlling mark. The cell is changed in place, and `made` only
            // supplies its two actions.
            if (!filled && cell->slotState == SlotState::EmptyCharacter) {
                filled = true;
                auto made = MakeCell(SlotState::Character, number, &UIDressRoomDeco::ClickCharacterSlot,
                                     &UIDressRoomDeco::ClickCharacterDelete);
                cell->slotState = SlotState::Character;
                cell->nickName = nickName;
                cell->wearDic = wearDic;
                cell->clickAction = made->clickAction;
                cell->deleteAction = made->deleteAction;
                cell->isSelect = true;
                cell->isOpen = true;
                cell->isContolling = true;
                cell->id = number;
            }
        }
        grid->UpdateAllCellData(false);
    }
    DressRoomDecoController* made = CreateDecoController(createPos.Get());
    if (made == nullptr) {
        return;
    }
    decoLayer.emplace_back(made);
    made->CreateCharacter(OrderAt(decoLayer.size() - 1), {rootWidth, rootHeight}, wearDicList.back(), number);
    Unselect();
    Select(made);
    UpdateLayerBtnState();
}

// The two lists are offset by one: id 2 erases user entry 2 but look entry 1. Each has its own
// range check, so a look is still removed when the user list is too short.
void UIDressRoomDeco::DeleteCharacterData(int id) {
    auto& users = DataManager::Instance().currentDiaryPageDetailData.styleUserIdList;
    if (id >= 0 && static_cast<size_t>(id) < users.size()) {
        // Copied because the erase below shifts or destroys the element, while the name still has
        // to be removed by this key.
        const std::string owner = users[static_cast<size_t>(id)];
        users.erase(users.begin() + id);
        userIdNickNameDic.erase(owner);
    }
    if (id >= 1 && static_cast<size_t>(id) <= wearDicList.size()) {
        wearDicList.erase(wearDicList.begin() + (id - 1));
    }
}

// Closes the gap after a deletion: 1, 3, 4 become 1, 2, 3. Cells are numbered in list order,
// placed objects by their previous numbers.
void UIDressRoomDeco::RefreshCharacterID() {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        int next = 1;
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            const auto cell = CellOf(grid, i);
            if (cell && cell->slotState == SlotState::Character) {
                cell->id = next++;
            }
        }
    }
    std::vector<DressRoomDecoController*> characters;
    for (const auto& placed : decoLayer) {
        if (DressRoomDecoController* live = placed.Get(); live && live->decoControlType == Kind::Character) {
            characters.push_back(live);
        }
    }
    // `decoLayer` is in stacking order, which layer moves can change, so numbering follows the old
    // ids instead. Objects stacked as 4, 1, 3 become 3, 1, 2 and keep their places.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto* a, const auto* b) { return a->id < b->id; });
    for (size_t i = 0; i < characters.size(); ++i) {
        characters[i]->id = static_cast<int>(i) + 1;
    }
}

void UIDressRoomDeco::RefreshSortOrder() {
    for (size_t i = 0; i < decoLayer.size(); ++i) {
        if (DressRoomDecoController* live = decoLayer[i].Get()) {
            live->ChangeSortOrder(OrderAt(i));
        }
    }
}

// Every state other than Deco and Prop counts as a character, EmptyCharacter included.
DressRoomDecoController::eDecoControlType UIDressRoomDeco::SlotStateToCtrlType(
    DressRoomDecoListSlot::eSlotState state) {
    switch (state) {
        case DressRoomDecoListSlot::eSlotState::Deco: return Kind::Deco;
        case DressRoomDecoListSlot::eSlotState::Prop: return Kind::Prop;
        default: return Kind::Character;
    }
}

// Shows the inactive marker of a direction in which the selected object cannot move. A lone
// selected object shows both, and with no selection both are hidden.
void UIDressRoomDeco::UpdateLayerBtnState() {
    const DressRoomDecoController* selected = selectedCtrl.Get();
    const bool top = selected != nullptr && !decoLayer.empty() && decoLayer.back().Get() == selected;
    const bool bottom = selected != nullptr && !decoLayer.empty() && decoLayer.front().Get() == selected;
    if (engine::GameObject* up = layerUpInActiveObj.Get()) {
        up->SetActive(top);
    }
    if (engine::GameObject* down = layerDownInActiveObj.Get()) {
        down->SetActive(bottom);
    }
}

// Swaps the selected object with its direct neighbour; at either end, or without a selected object
// in the layer, nothing happens. Moving index 1 up exchanges orders 112 and 123, and the other
// objects keep theirs.
void UIDressRoomDeco::OnClickLayerCtrlBtn(bool isUp) {
    const int i = LayerIndexOf(selectedCtrl.Get());
    if (i < 0) {
        return;
    }
    const int j = isUp ? i + 1 : i - 1;
    if (j < 0 || j >= static_cast<int>(decoLayer.size())) {
        return;
    }
    std::swap(decoLayer[static_cast<size_t>(i)], decoLayer[static_cast<size_t>(j)]);
    for (const int at : {i, j}) {
        if (DressRoomDecoController* live = decoLayer[static_cast<size_t>(at)].Get()) {
            live->ChangeSortOrder(OrderAt(static_cast<size_t>(at)));
        }
    }
    UpdateLayerBtnState();
}

void UIDressRoomDeco::OnClickRotationCtrlBtn() {
    if (DressRoomDecoController* selected = selectedCtrl.Get()) {
        selected->RotationSetActive();
        // The flag is read after the call above, so the button shows the resulting rotation state.
        SetRotationCtrlBtnState(selected->rotationControlling);
    }
}

void UIDressRoomDeco::OnClickFlipBtn() {
    if (DressRoomDecoController* selected = selectedCtrl.Get()) {
        selected->Flip();
    }
}

void UIDressRoomDeco::SetRotationCtrlBtnState(bool isActive) {
    if (engine::Sprite* sprite = rotationBtnSprite.Get()) {
        sprite->SetColor(isActive ? inActiveColor : activeColor);
    }
}
