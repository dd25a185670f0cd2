#pragma once
// The ranking page (eUIPage 7) of the fashion week or the fashion academy: the overall top list
// and the friends' list in two tabs, the player's own row, and a podium whose character wears the
// look of the row chosen. The podium's look is put on directly: the player's working look is
// never written.
//
// Template: "UI/Page/UIRank", rows "UI/Components/UIRankUserSlot" (AcademyTemplates).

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
#include "player/eWearType.h"
#include "ui/IReuseCellData.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

// A ranking row.
class RankingCellData : public ItemCellData {
public:
    int index_ = 0;
    int ranking = 0;
    int percentile = 0;
    std::string nickname;
    std::string user_id;
    int collected_vote = 0;  // the score: votes of the fashion week, points of the academy
    tsl::ordered_map<eWearType, int> wearDic;
    int tagSetID = -1;
    std::string profile_country_code;
    bool isFriendSlot = false;
    int using_album = 0;
    int using_entitle_id = 0;
    int using_name_tag = 0;

    int Index() const override { return index_; }
};

// One row of the list; a tap puts its look on the podium.
class UIRankUserSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbRank;
    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Label> lbScore;

    int Index() const override { return data_ ? data_->index_ : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClicked();

private:
    std::shared_ptr<RankingCellData> data_;
};

class UIRank : public UIPage {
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
    void SetupRanking(const std::string& answer);

    // Standard competition ranking of the rows by score, highest first (90, 80, 80, 70 rank
    // 1, 2, 2, 4); index_ is each row's place.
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
