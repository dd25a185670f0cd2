#pragma once
// The friends whose looks the player may borrow for a photo card: accepted friends who allow
// friends to load their look and are not on the page being built yet, favourites first, each
// group in the friend list's order (the friend record keeps no login time). The chosen friend's look is previewed and handed back on confirm: to the
// composer when it is the live page, else to the callback the opener passed ([callback], the
// personal-room capture page passes one). With the effect toggle off the look goes back without
// its foreground and background objects. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "core/eWearType.h"
#include "engine/widgets/label.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// A friend of the friend-load list.
class DecoFriendLoadSlot : public UIReuseScrollViewCell {
public:
    // A copy of the friend's record, and whether the list has it chosen.
    class Cell : public ItemCellData {
    public:
        FriendItemCellData userData;
        bool isSelected = false;
    };

    static constexpr const char* kTemplate = "UI/Components/DecoFriendLoadSlot";

    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> collectCntLabel;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> favoriteObj;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<NationalFlagTexture> nationalFlag;
    std::shared_ptr<Cell> userData;

    int Index() const override { return userData ? userData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
    // The favourite mark changes once the server has taken it; the list's order only when the
    // popup opens next.
    void OnClickFavorite();

private:
    void SetData();
};

class UIPopupDecoFriendLoad : public UIPopup {
public:
    using Look = tsl::ordered_map<eWearType, int>;
    // The friend's user id as text, nickname and look.
    using FriendLookAction = std::function<void(const std::string&, const std::string&, const Look&)>;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> effectInclusionLabel;
    engine::Ref<engine::Label> gameFriendLabel;
    engine::Ref<engine::Label> confirmLabel;
    engine::Ref<engine::GameObject> inclusionActiveObj;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIMultiRoleCharacter> character;
    bool includEffect = true;
    FriendLookAction _callback;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void ClickSlot(int idx);
    void OnClickIncludeEffect();
    void OnClickConfirm() override;

    // The friends the list offers, in its order.
    static std::vector<FriendItemCellData> Candidates();

private:
    std::shared_ptr<DecoFriendLoadSlot::Cell> Selected() const;
};
