#pragma once
// The looks of a style page's players (the magazine state) or one look of the ambassador ranking
// (the ambassador state), with the wears of the selected look. From the magazine state the player
// may start a new style page together with a listed player who lets them, or jump to that
// player's diary.
//
// Parameters, magazine: [ePopupState::magazine, the reply of GET /v1/diary/load_check for the
// page's players (or its "msg"), the page id, the user ids (entry 0 the page's owner, who is not
// listed), the looks in the same order, the selected position counting the listed players from
// 0]. Ambassador: [ePopupState::ambassadorTopRank, the look]. The looks given are never changed:
// every cell holds its own copy, and figures are dressed without touching the player's working
// look. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/value.hpp>
#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "core/eWearType.h"
#include "engine/math.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// A player of the wear-info popup's list.
class DecoFriendWearInfoSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        std::string nickName;
        std::string userId;
        bool isSelected = false;
        bool isPermit = false;
        tsl::ordered_map<eWearType, int> wearDic;
        std::function<void(int)> clickAction;
        int pageId = 0;
        std::string countryCode;
    };

    static constexpr const char* kTemplate = "UI/Components/DecoFriendWearInfoSlot";

    engine::Ref<engine::Label> nickNameLabel;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> permitObj;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<NationalFlagTexture> nationalFlag;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
    // A new style page with this player: not within 600 s of the last one, and asked first once
    // the diary holds 50 pages.
    void OnClickWithFriend();
    // The new page becomes the one being built, and the dress room opens for it.
    void CreatePageFnc();
};

class UIPopupDecoWearInfo : public UIPopup {
public:
    using Look = tsl::ordered_map<eWearType, int>;
    enum class ePopupState { magazine = 0, ambassadorTopRank = 1 };

    // One entry of the reply's "user_data_list".
    struct OtherUser {
        std::string user_id;
        std::string nickname;
        std::string profile_country_code;
        std::string friend_style_load_yn;
        std::string style_load_yn;
    };

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> effectInclusionLabel;
    engine::Ref<engine::Label> withFriendLabel;
    engine::Ref<engine::Label> wearLabel;
    engine::Ref<engine::GameObject> inclusionActiveObj;
    engine::Ref<engine::GameObject> friendListObj;
    engine::Ref<engine::GameObject> homeButtonObj;
    engine::Ref<engine::Panel> charPanel;
    engine::Ref<engine::GameObject> charGrid;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<UIReuseGrid> friendReuseGrid;
    engine::Ref<UIReuseGrid> wearReuseGrid;
    bool includEffect = true;
    std::shared_ptr<DecoFriendWearInfoSlot::Cell> selectedCell;
    boost::json::value loadData;
    std::vector<Look> wearDicList;
    std::vector<std::string> userIdList;
    int pageId = 0;
    ePopupState currState = ePopupState::magazine;
    Look ambassadorWearDic;
    engine::Vec2 magazineClipSize{340.0f, 700.0f};

    void SetData(const ParameterArray& param) override;
    void ClickSlot(int idx);
    void OnClickWearSlot(int idx);
    void OnClickIncludeEffect();
    void OnClickHomeBtn();
    void OnClose() override;

    // Whether the player may start a style page with a listed player: never with themselves;
    // with anyone who allows everyone; with a friend (accepted) who allows friends.
    static bool IsPermitted(const OtherUser& user);
    // After the user-diary reply of `userId`: the viewed diary replaced, and the diary hub below
    // the diary page rebuilt on that player's log at `shownPageId`. `forgetOwnPages` empties the
    // player's own cached pages when the player is the one chosen.
    static void JumpToUserDiary(const std::string& userId, int shownPageId, bool forgetOwnPages);

private:
    void SetAmbassador(const ParameterArray& param);
    void SetMagazine(const ParameterArray& param);
    void SetWearList(const Look& look);
    ParameterArray ReopenParam() const;
};
