#pragma once
// The players who made style pages with a page's look, each beside the page's author, read from
// the reply of GET /v1/diary/log for that page. Parameters: [the reply, the author's nickname,
// the author's country code, the author's look]. A cell's home button opens that player's diary.
// Main thread only.

#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "core/eWearType.h"
#include "engine/widgets/label.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class DecoTogetherSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        std::string myName;
        std::string otherName;
        std::string otherUserId;
        std::string myCoutnry;
        std::string otherCoutnry;
        tsl::ordered_map<eWearType, int> myWearSet;
        tsl::ordered_map<eWearType, int> otherWearSet;
    };

    static constexpr const char* kTemplate = "UI/Components/DecoTogetherSlot";

    engine::Ref<engine::Label> myNickNameLabel;
    engine::Ref<engine::Label> otherNickNameLabel;
    engine::Ref<UIMultiRoleCharacter> myCharacter;
    engine::Ref<UIMultiRoleCharacter> otherCharacter;
    engine::Ref<NationalFlagTexture> myFlag;
    engine::Ref<NationalFlagTexture> otherFlag;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickHome();
};

class UIPopupDecoTogetherList : public UIPopup {
public:
    struct OtherUser {
        std::string user_id;
        std::string nickname;
        std::string profile_country_code;
    };

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> confirmLabel;
    engine::Ref<UIReuseGrid> reuseGrid;

    void SetData(const ParameterArray& param) override;
};
