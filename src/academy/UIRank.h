#pragma once
// The ranking page (eUIPage 7) of the fashion week or the fashion academy: the overall top list
// and the friends' list in two tabs, the player's own row, and a podium whose character wears the
// look of the row chosen. The podium's look is put on directly: the player's working look is
// never written.
//
// Template: "UI/Page/UIRank" (AcademyTemplates), rows "UI/Components/UIRankUserSlot" (the social
// folder's ranking row).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <boost/json/value.hpp>
#include <tsl/ordered_map.h>

#include "academy/eRankJoinType.h"
#include "engine/routine.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "core/eWearType.h"
#include "ui/RankingCellData.h"
#include "ui/IRankSlotPage.h"
#include "core/IReuseCellData.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

class UIRank : public UIPage, public IRankSlotPage {
public:
    enum class eType { all = 0, friend_ = 1 };
    static constexpr engine::Vec2 vInitPos{0.0f, 421.3249f};

    eRankJoinType joinType = eRankJoinType::FashionWeek;
    eType type = eType::all;
    RankingCellData myRanking;
    std::shared_ptr<RankingCellData> selectRankingData;
    std::vector<std::shared_ptr<RankingCellData>> rows;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbTheme;
    engine::Ref<engine::GameObject> objTheme;
    engine::Ref<engine::GameObject> objTagSetInfo;
    engine::Ref<engine::Label> lbMyDesc;
    engine::Ref<engine::Label> lbMyNickname;
    engine::Ref<engine::Label> lbMyScore;
    engine::Ref<engine::Label> lbMyRank;
    std::array<engine::Ref<engine::GameObject>, 3> myMedals;
    std::array<engine::Ref<engine::Label>, 2> lbTabs;
    std::array<engine::Ref<engine::GameObject>, 2> objTabActive;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIMultiRoleCharacter> podium;
    engine::Ref<engine::GameObject> objNoRank;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnClickedRankTab(int id);
    void OnClickTopRank();
    void OnClickFriendRank();
    void OnClickMyRank();
    void MoveCharacters(int index);
    // A row tapped: its look goes on the podium.
    void OnRankSlotClicked(int index) override { MoveCharacters(index); }
    void SetupRanking(const std::string& answer);

    // Standard competition ranking of the rows by score, highest first (90, 80, 80, 70 rank
    // 1, 2, 2, 4); index is each row's place.
    static void RankRows(std::vector<std::shared_ptr<RankingCellData>>& rows);
    // A row from a ranking answer's element; `academy` reads "point" and the tag set.
    static RankingCellData ReadRow(const boost::json::object& element, bool academy);
    // The own rank label's text.
    std::string MyRankText(int ranking) const;

private:
    void SetMyRanking(const boost::json::object* msg);
    void DrawMyRank(int ranking);
    void DrawTabs();
    void SetupFriendRanking(const std::string& answer);
    void RefreshGrid();
    engine::Routine MovePodium(std::shared_ptr<RankingCellData> row);
    engine::RoutineHandle podium_;
};
