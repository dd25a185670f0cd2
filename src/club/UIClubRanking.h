/*
 * Declares the ranking screens together with the cells and rows that fill their grids. A row slot
 * pairs with a nested Cell class: the screen fills Cells, a UIReuseGrid hands them over, and
 * UpdateData copies one into the widgets and keeps it for Index(). The page works from PageData,
 * whose total half is loaded later than its weekly half, while the activity popup works from one
 * RecvActivityData and a few view flags. Both screens use the same reward components for what a
 * rank or level pays.
 */
#pragma once
// The club rankings: the ranking page (eUIPage 58) with this week's clubs (the top five as
// mascots), the total ranking, the week's countdown and the weekly rank reward; the activity
// popup (eUIPopup 129) with the members by their activity, the club's activity level and the
// rewards of each level; and the rank reward list.
//
// Templates: "UI/Page/UIClubRanking", "UI/Popup/UIPopupClubActivityScore",
// "UI/Popup/UIPopupClubRankRewardInfo", rows "UI/Components/ClubRankListSlot",
// "UI/Components/ClubActivityTopRankSlot", "UI/Components/ClubActivityScoreSlot"
// (club/ClubTemplates.h).

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "player/state/club/ClubRecords.h"
#include "club/ClubWidgets.h"
#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// One of the week's top five: the club's mascot, name and points.
class ClubRankWeeklyTopRankPet : public engine::Component {
public:
    // Parent of the mascot model. Set removes whatever is below it before placing the new one, so
    // nothing permanent may be put there.
    engine::Ref<engine::GameObject> anchor;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbPoint;

    void Set(int mascotId, const std::string& clubName, unsigned int points);
};

// One club's row in the total ranking. The grid reuses rows for other cells, so UpdateData has to
// write every widget that differs between clubs, while the caption is set once in Awake.
class ClubRankListSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rank = 0;
        long long totalActivityPoint = 0;
        int mascot = 0;
        int emblem = 0;
        int clubLevel = 0;
        std::vector<ServerClubHashTag> clubHashTagList;
        std::string clubName;
        std::string clubCountry;
    };

    engine::Ref<engine::Label> lbCaption;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbRank;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<ClubIconCmp> iconCmp;
    std::array<engine::Ref<ClubTagCmp>, TableManager::ClubData::HASHTAG_MAX> tagCmp;
    // First, second, third and top (beyond the third) rank flags.
    std::array<engine::Ref<engine::GameObject>, 4> rankFlags;
    // Shared with the grid and not owned alone. It is null before the first UpdateData and after
    // one with a cell of another type.
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void Awake() override;
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

// One member's row in the activity popup. It serves both as a grid row and, outside the grid, as
// the fixed row of the player's own rank.
class ClubActivityTopRankSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rank = 0;
        std::string country;
        std::string nickName;
        unsigned long long score = 0;
    };

    // Marks for ranks 1 to 3 at index 0 to 2; other ranks, 0 included, use plainRankMark.
    std::array<engine::Ref<engine::GameObject>, 3> rankMarks;
    engine::Ref<engine::GameObject> plainRankMark;
    engine::Ref<engine::Label> lbRank;
    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Label> lbScore;
    engine::Ref<NationalFlagTexture> nationalFlag;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    static std::string ActivityScoreToString(unsigned long long score);
};

// A reward icon: the reward's texture at its own pixel size and its count text.
class ClubActivityScoreSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        // Held by value, so the cell does not depend on the reward it was made from.
        RewardInfo::UIData uIData;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbCount;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

// The rewards of one rank: an item ticket shows as one of its items with its count range.
class ClubWeeklyRankRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Label> lbAllRewards;  // may be missing
    engine::Ref<UIReuseGrid> grid;

    void Awake() override;
    // Takes a reward id from a table row, builds the reward list for it and replaces the grid's
    // contents.
    void SetRewardData(int rewardId);
};

// SetData starts the countdown's tick event and OnDestroying ends it, so the two belong together.
// Drawing the weekly tab needs no request, while the total tab may have to wait for one.
class UIClubRanking : public UIPage {
public:
    struct PageData {
        int currentTab = 0;
        // The server's yes or no flag, "Y" once the week's reward is claimed. OnClaimed sets it
        // locally, so the buttons change without asking the server again.
        std::string rewardedYN;
        ServerMyClubActivityRankingData myWeeklyRankData;
        std::optional<ServerMyClubActivityRankingData> myTotalRankData;
        std::vector<ServerClubActivityRankingData> weeklyRankDataList;
        // Empty means not requested or not answered yet, which is different from a stored list
        // without clubs. OnClickRankTab relies on this to choose between drawing and requesting.
        std::optional<std::vector<ServerClubActivityRankingData>> totalRankDataList;

        static PageData From(const RecvGetClubWeeklyActivityRanking& weekly);
    };

    PageData pageData;
    // End of the current ranking week, worked out from the server's time when the page gets its
    // data; TimeTick shows what remains until then.
    DateTime endDate;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbActivityCaption;
    engine::Ref<engine::Label> lbWeekCaption;
    engine::Ref<engine::Label> lbTime;
    engine::Ref<engine::Label> lbWeeklyTab;
    engine::Ref<engine::Label> lbTotalTab;
    engine::Ref<engine::GameObject> objWeeklyTabOn;
    engine::Ref<engine::GameObject> objTotalTabOn;
    engine::Ref<engine::GameObject> objWeekly;
    engine::Ref<engine::GameObject> objTotal;
    engine::Ref<engine::Label> lbMyRank;
    engine::Ref<engine::Label> lbMemberMin;
    // Filled from the front of weeklyRankDataList; places without a club are hidden.
    std::array<engine::Ref<ClubRankWeeklyTopRankPet>, 5> topPets;
    engine::Ref<UIReuseGrid> totalGrid;
    engine::Ref<engine::Label> lbMyTotalName;
    engine::Ref<engine::Label> lbMyTotalPoint;
    engine::Ref<engine::Label> lbMyTotalRank;
    // Same layout as the flags of a list row: first, second, third, and anything beyond the third.
    std::array<engine::Ref<engine::GameObject>, 4> myRankFlags;
    engine::Ref<engine::Label> lbRewardInfo;
    engine::Ref<engine::GameObject> objRewardBtnOn;
    engine::Ref<engine::GameObject> objRewardBtnOff;
    engine::Ref<engine::GameObject> objRewardNewMark;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClickRankTab(int tab);
    void OnClickWeeklyTab() { OnClickRankTab(0); }
    void OnClickTotalTab() { OnClickRankTab(1); }
    void OnClickWeeklyReward();
    void OnClickWeeklyRewardInfo();
    void TimeTick();
    void SetRewardState();
    // Also looks at the club and the table, so it can be false even when nothing has been claimed
    // yet.
    bool IsRewardClaimable() const;

    static std::string GetRankString(int rank);

private:
    void DrawWeekly();
    void DrawTotal();
    // Runs on the server's answer to a claim, not on the click, so the rewards are added after the
    // server has granted them.
    void OnClaimed(const RecvClubActivityRankReward& claimed);
};

// Holds two views in one popup, the member ranking and the level rewards. isRewardOpen picks the
// view and isWeeklyRanking picks the list within the ranking; both must be followed by SetUI to
// take effect.
class UIPopupClubActivityScore : public UIPopup {
public:
    // Colour of the progress number when the club's points run over what the level needs, about
    // 201, 78, 78 in 0 to 255 terms.
    static constexpr engine::Color overExpColor{0.7882353f, 0.30588236f, 0.30588236f, 1.0f};

    RecvActivityData activityData;
    bool isRewardOpen = false;
    bool isWeeklyRanking = true;
    // The level shown in the reward view, which the arrows move. It starts at the club's own
    // level, and 0 means that there is none to show.
    int currRewardLevel = 0;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbRewardLevel;
    engine::Ref<engine::Label> lbProgress;
    engine::Ref<engine::Label> lbNext;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::GameObject> objRanking;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::GameObject> objWeeklyTabOn;
    engine::Ref<engine::GameObject> objTotalTabOn;
    engine::Ref<UIReuseGrid> memberGrid;
    engine::Ref<ClubActivityTopRankSlot> myRankSlot;
    engine::Ref<UIReuseGrid> allRewardGrid;
    // Rewards of the first, second and third member, in that order.
    std::array<engine::Ref<ClubWeeklyRankRewardSlot>, 3> rankerRewards;
    engine::Ref<engine::GameObject> objLeftArrow;
    engine::Ref<engine::GameObject> objRightArrow;

    void SetData(const ParameterArray& param) override;
    void OnClickWeeklyRank();
    void OnClickTotalRank();
    void OnClickReward();
    // A direction of 1 goes up a level, and any other value goes down.
    void OnClickLevelArrow(int direction);
    void OnClickLevelUp() { OnClickLevelArrow(1); }
    void OnClickLevelDown() { OnClickLevelArrow(-1); }
    // Goes back to the ranking first when the rewards are open, so one close does not always end
    // the popup.
    void OnClose() override;

private:
    void SetUI();
    void DrawRanking();
    void DrawRewards(int level);
    void DrawArrows();
};

// A plain list of what the ranks pay, read from the table and not tied to the player's club.
class UIPopupClubRankRewardInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<UIReuseGrid> grid;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
};
