/*
 * Declares a reusable scroll-view cell that holds a shared pointer to its record, from which both
 * the drawing in Init and the requests of the click handlers take their values.
 */
#pragma once
// A row of the friend-management popup and of the friend-request popup: a player with add,
// accept, refuse and delete buttons.

#include <memory>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/UIReuseScrollViewCell.h"

class FriendSlot : public UIReuseScrollViewCell {
public:
    std::shared_ptr<FriendItemCellData> itemdata;
    // Flipped by ShowDeleteBtn and kept when the row is bound to another record.
    bool isShowDeleteButton = false;

    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Label> lbVipLevel;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::GameObject> objAddFriend;
    engine::Ref<engine::GameObject> objAccept;
    engine::Ref<engine::GameObject> objRefuse;
    engine::Ref<engine::GameObject> objDelete;

    // Without a record the index is 0, so a 0 alone does not tell that one is bound.
    int Index() const override { return itemdata ? itemdata->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();

    void OnClickAddFriend();
    void OnClickAcceptFriend();
    void OnClickDelFriend();
    void OnClickDelFriendList();
    void OnClickConfirm();
    void OnClickFriendInfo();
    void ShowDeleteBtn();
    void RemovePopup();

private:
    void Answer(int acceptance);
};
