#pragma once
// The reward-list popup: the reward table of one feature in a recycling grid. Opened with
// AddPopup and the positional parameters 0 the list kind (eRewardListType) and, for the diary,
// 1 the page flag (bool, false when absent).
//
// The rows listed (cells in UIRewardListSlot.h; the two competitions' rows are the academy's
// UIFashionWeekRewardSlot, reached by their template name):
//   FashionWeek     the ranking-reward rows of the player's current season, as row indices;
//   FashionAcademy  every tier-map entry, valued by its key up to 20 and counted back from the
//                   top above it (entries - key + 21);
//   Diary           the player's diary rewards whose favourite-reward row has condition type 1
//                   and a take type other than 1 with the page flag, other than 0 without;
//   ClubAttendance  the attendance rewards of the player's club level with a mood level and a
//                   reward;
//   ClubRaidPoint   nothing, as any other kind.

#include <string>

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/eRewardListType.h"

class UIPopupCommonRewardList : public UIPopup {
public:
    // The cell templates (kind Components) and their sizes.
    static constexpr const char* kRankCell = "UIRewardListRankSlot";
    // The competitions' rank and tier rows: the academy's own row template.
    static constexpr const char* kCompetitionCell = "UIFashionWeekRewardSlot";
    // The diary's likes-received rows, with their claim: the diary's own row template.
    static constexpr const char* kDiaryCell = "DiaryLikeRewardSlot";
    // The club's own row (its mood-level rewards with the ticket odds), laid out by the club.
    static constexpr const char* kClubCell = "UIClubRewardSlot";

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<UIReuseGrid> grid;

    eRewardListType listType = eRewardListType::FashionWeek;
    bool isDiaryPage = false;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override { OnClose(); }

    // The value of a tier-map entry shown in the academy list.
    static int FashionAcademyTierValue(int key, int entries) {
        return key <= 20 ? key : entries - key + 21;
    }

private:
    void UseCell(const char* templateName, int width, int height);
    void SetDesc(const std::string& key);
};
