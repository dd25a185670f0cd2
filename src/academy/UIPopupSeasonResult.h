#pragma once
// The season's result (eUIPopup 85) of the fashion week, the fashion academy or the club raid,
// whose claim sends the season reward to the mail box; and the season's top-20 page
// (eUIPage 35) with its cells. The main lobby's entry flow opens the popup for the two
// competitions, the club page for the raid.
//
// Templates: "UI/Popup/UIPopupSeasonResult", "UI/Page/UISeasonResultTopRank" (AcademyTemplates).

#include <array>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/AcademyTables.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIMultiRoleCharacter;

class UIPopupSeasonResult : public UIPopup {
public:
    struct PopupData {
        enum class ePopupState { fashionWeek = 0, fashionAcademy = 1, clubRaid = 2 };
        ePopupState popupState = ePopupState::fashionWeek;
        boost::json::value loaddata;
    };
    struct RewardSlot {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Texture> texIcon;
        engine::Ref<engine::Label> lbCount;
    };

    PopupData popupData;
    int season = 0;
    int percentile = 0;
    int userRank = 0;
    int rewardId = 0;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbRankTitle;
    engine::Ref<engine::Label> lbSeasonName;
    engine::Ref<engine::Label> lbRank;
    engine::Ref<engine::Label> lbTop20;
    engine::Ref<engine::Label> lbGetReward;
    engine::Ref<engine::GameObject> objTop20;
    std::array<RewardSlot, 3> rewardSlots;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickTop20Button();
    void OnClickGetRewardButton();

    // The fashion-week reward row of the season for a rank (20 or less) or else a percentile;
    // none when no row of that season matches.
    static const AcademyTables::FashionWeekRankRewardData* FashionWeekRewardRow(int season, int rank,
                                                                                int percentile);
    // The count text of an item ticket's reward: the lowest count, or "{low}-{high}".
    static std::string TicketCountText(int ticketId);

private:
    void SetFashionWeek(const boost::json::object* msg);
    void SetFashionAcademy(const boost::json::object* msg);
    void SetClubRaid();
    void ReadStanding(const boost::json::object* msg);
    void ShowRewards(int id);
};

// One entry of the top-20 page.
class SeasonResultTopRankSlot : public engine::Component {
public:
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::Label> lbNickname;
    // first, second, third, 4th to 10th, 11th to 20th
    std::array<engine::Ref<engine::GameObject>, 5> rankMarks;
    std::array<engine::Ref<engine::Label>, 5> lbRankNumber;
    std::array<engine::Ref<engine::Label>, 5> lbRankSuffix;

    void Set(int ranking, const std::string& nickname, const boost::json::object& entry);
};

class UISeasonResultTopRank : public UIPage {
public:
    std::vector<engine::Ref<SeasonResultTopRankSlot>> topRankSlotList;
    engine::Ref<engine::GameObject> objFashionWeekTitle;
    engine::Ref<engine::GameObject> objFashionAcademyTitle;
    engine::Ref<engine::Label> lbSeason;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
};
