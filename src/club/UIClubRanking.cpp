/*
 * Draws the club ranking page, the activity popup and the rank reward list by turning server
 * records and table rows into cell objects, which reuse grids show through row components. The
 * page opens on the weekly data it was given, asks the server for the total ranking when that tab
 * first needs it, and keeps the answer in pageData. Claiming the weekly reward runs from a check
 * on the click, through a server request, to OnClaimed, which updates the player's data before the
 * gain is shown. The activity popup redraws from activityData and its two view flags. Grids are
 * refilled in a fixed order: clear, add the cells, then update them.
 */
#include "club/UIClubRanking.h"

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "club/ClubRules.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AmbassadorRankRewardSlot.h"
#include "ui/ClubView.h"
#include "ui/INewMarks.h"
#include "ui/UIFashionWeekRewardSlotItem.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Grouped;
using ClubView::Say;
using ClubView::Show;

namespace {

// Turns on at most one of the four flags its callers pass. Index 0 to 2 match ranks 1 to 3
// exactly, and index 3 stands for anything beyond: rank 2 lights index 1, rank 7 lights index 3,
// and rank 0 lights none.
void ShowRankFlags(std::span<const engine::Ref<engine::GameObject>> flags, int rank) {
    for (size_t i = 0; i < flags.size(); ++i) {
        const bool on = i < 3 ? rank == static_cast<int>(i) + 1 : rank > 3;
        Show(flags[i], on);
    }
}

// One reward icon cell per reward; an item ticket as one of its items with its count range.
void FillRewardGrid(UIReuseGrid* grid, const std::vector<RewardInfo>& rewards, bool ticketsAsItems) {
    // Shared by the rank reward slots, which pass ticketsAsItems as true, and by the activity
    // popup's reward grid, which passes false and so leaves tickets as they are.
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& tickets = TableManager::Instance().itemTicketDataGroupByTicketID();
    for (const RewardInfo& reward : rewards) {
        auto row = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // The cell gets its own copy of the reward, because callers pass a temporary list that is
        // gone once this call returns.
        row->data = std::make_shared<RewardInfo>(reward);
        if (ticketsAsItems && reward.rewardType == eRewardType::ItemTicket) {
            // A ticket without a group in the table still goes through ItemTicketRange, with an
            // empty list in place of its items.
            const auto group = tickets.find(reward.Id);
            const ClubRules::TicketRange range = ClubRules::ItemTicketRange(
                group != tickets.end() ? group->second : std::vector<TableManager::ItemTicketData>{});
            row->data = std::make_shared<RewardInfo>(eRewardType::Item, range.low, range.itemId, false);
            // The low end of the range is already the reward's count, so maxValue carries just the
            // high end, and 0 when there is no real range: 1 to 3 gives count 1 and maxValue 3,
            // while 2 to 2 gives count 2 and maxValue 0.
            row->maxValue = range.low != range.high ? range.high : 0;
        }
        grid->AddItem(row, false);
    }
    grid->UpdateAllCellData(true);
}

}  // namespace

// ---- cells ----

void ClubRankWeeklyTopRankPet::Set(int mascotId, const std::string& clubName, unsigned int points) {
    // Clears the model of the previous call first, as DrawWeekly sets the same pets again whenever
    // the weekly tab is drawn and the models would otherwise pile up under the anchor.
    ClubView::EmptyChildren(anchor.Get());
    ClubView::SayPlain(lbName, clubName);
    Say(lbPoint, std::to_string(points));
    ClubView::PlaceModel(ResourceManager::Instance().LoadClubMascotModelRankingPage(mascotId),
                         anchor.Get());
}

void ClubRankListSlot::Awake() {
    Say(lbCaption, Text("club_activity_total_point"));
}

void ClubRankListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type, or a null one, leaves this member null: the widgets keep what they
    // showed before and Index() falls back to 0.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    ClubView::SayPlain(lbName, cell->clubName);
    Say(lbLevel, "Lv." + std::to_string(cell->clubLevel));
    Say(lbPoint, std::to_string(cell->totalActivityPoint));
    if (nationalFlag) {
        nationalFlag->Set(cell->clubCountry);
    }
    if (iconCmp) {
        iconCmp->Set(cell->mascot, cell->emblem, cell->clubLevel);
    }
    ClubTagCmp::SetAll(tagCmp, cell->clubHashTagList);
    ShowRankFlags(rankFlags, cell->rank);
    Say(lbRank, std::to_string(cell->rank));
}

std::string ClubActivityTopRankSlot::ActivityScoreToString(unsigned long long score) {
    return ClubRules::ActivityScoreToString(score);
}

void ClubActivityTopRankSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    for (size_t i = 0; i < rankMarks.size(); ++i) {
        Show(rankMarks[i], cell->rank == static_cast<int>(i) + 1);
    }
    // Unlike ShowRankFlags, rank 0 gets a mark here: it shares the plain one with the ranks from 4
    // on, so a row always has one mark for any rank from 0 up.
    Show(plainRankMark, cell->rank == 0 || cell->rank > 3);
    Say(lbRank, std::to_string(cell->rank));
    Utils::SetNicknameLabel(lbNickname.Get(), cell->nickName);
    Say(lbScore, ActivityScoreToString(cell->score));
    if (nationalFlag) {
        nationalFlag->Set(cell->country);
    }
}

void ClubActivityScoreSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    Say(lbCount, cell->uIData.count);
    if (texIcon) {
        texIcon->SetImage(cell->uIData.texture);
        // Has to follow SetImage, since the size is taken from the texture that has just been set.
        texIcon->MakePixelPerfect();
    }
}

void ClubWeeklyRankRewardSlot::Awake() {
    Say(lbAllRewards, Text("club_star_audition_compensation_rank_participation_prize"));
}

void ClubWeeklyRankRewardSlot::SetRewardData(int rewardId) {
    FillRewardGrid(grid.Get(), RewardInfo::CreateRewardList(rewardId), true);
}

// ---- the ranking page ----

UIClubRanking::PageData UIClubRanking::PageData::From(const RecvGetClubWeeklyActivityRanking& weekly) {
    // Fills just the weekly half. The two optional total fields stay empty, and that emptiness is
    // what makes OnClickRankTab request the total ranking later.
    PageData data;
    data.rewardedYN = weekly.rank_reward_info.rewarded_yn;
    data.myWeeklyRankData = weekly.my_club_weekly_ranking;
    data.weeklyRankDataList = weekly.club_weekly_ranking;
    return data;
}

std::string UIClubRanking::GetRankString(int rank) {
    return Text(ClubRules::RankTextKey(rank));
}

void UIClubRanking::OnAwake() {
    Say(lbTitle, Text("contentname_UIClubRanking"));
    Say(lbDesc, Text("club_ranking_weekly_notice"));
    Say(lbActivityCaption, Text("club_activity_total_point"));
    Say(lbWeekCaption, Text("club_ranking_weekly"));
    Say(lbWeeklyTab, Text("club_ranking_weekly"));
    Say(lbTotalTab, Text("club_ranking_total"));
    Say(lbRewardInfo, Text("club_ranking_reward_notice"));
}

void UIClubRanking::SetData(const ParameterArray& param) {
    // Without a PageData in the parameters the page goes on with the pageData it already holds.
    if (const auto* data = UIParam::Get<PageData>(param, 0)) {
        pageData = *data;
    }
    OnClickRankTab(0);
    SetRewardState();
    // Must be set before the first TimeTick, which reads it. That direct call fills the countdown
    // at once instead of leaving it blank until the first tick event.
    endDate = ClubRules::WeekEnd(TimeManager::Instance().presentServerTime());
    TimeTick();
    engine::Ref<UIClubRanking> self(this);
    // The tick event is registered under the owner object's name, and OnDestroying removes it by
    // the same name, so the object must not be renamed while the page is open.
    TimeManager::Instance().AddTickEvent(Owner()->Name(), [self] {
        if (self) {
            self->TimeTick();
        }
    });
}

void UIClubRanking::OnDestroying() {
    if (Owner() != nullptr) {
        TimeManager::Instance().RemoveTickEvent(Owner()->Name());
    }
}

void UIClubRanking::TimeTick() {
    Say(lbTime, Utils::ConvertRemainTimeToString(endDate));
}

// Tab 0 is the weekly ranking and tab 1 the total. The panels are switched before any data is
// there, so on the first visit the total panel is already visible while its request is still under
// way.
void UIClubRanking::OnClickRankTab(int tab) {
    Show(objWeeklyTabOn, tab == 0);
    Show(objTotalTabOn, tab == 1);
    Say(lbDesc, Text(tab == 1 ? "club_ranking_total_notice" : "club_ranking_weekly_notice"));
    Show(objWeekly, tab == 0);
    Show(objTotal, tab == 1);
    if (tab == 0) {
        DrawWeekly();
        return;
    }
    // Tests whether an answer has been stored, not whether it has rows: an empty ranking from the
    // server counts as loaded and is not requested again for this pageData.
    if (pageData.totalRankDataList) {
        DrawTotal();
        return;
    }
    engine::Ref<UIClubRanking> self(this);
    NetworkManager::Instance().RequestGetClubTotalRanking(
        DataManager::Instance().serverClubData.detail.id, [self](const ParameterArray& answer) {
            const auto* total = UIParam::Get<RecvGetClubTotalActivityRanking>(answer, 0);
            // The reply comes later, so the page is checked again before it is touched. A reply
            // without the expected record stores nothing, which means the next click on the tab
            // sends a new request.
            if (!self || total == nullptr) {
                return;
            }
            self->pageData.totalRankDataList = total->club_total_ranking;
            self->pageData.myTotalRankData = total->my_club_total_ranking;
            self->DrawTotal();
        });
}

void UIClubRanking::DrawWeekly() {
    // Hides the five pets first, so that a list of three clubs shows the first three and leaves no
    // mascot of an earlier draw in the other two places.
    for (const auto& pet : topPets) {
        Show(pet, false);
    }
    const auto& list = pageData.weeklyRankDataList;
    // An empty list is taken as a ranking still being calculated. The member notice is cleared as
    // well, because the code that sets it further down is not reached.
    if (list.empty()) {
        Say(lbMyRank, Text("club_ranking_calculating"));
        Say(lbMemberMin, "");
        return;
    }
    // Places follow the order of the list as received; nothing is sorted here, and the loop ends
    // at the shorter of the pets and the clubs.
    for (size_t i = 0; i < topPets.size() && i < list.size(); ++i) {
        if (topPets[i]) {
            topPets[i]->Set(list[i].club_mascot_id, list[i].name, list[i].weekly_activity_point);
            Show(topPets[i], true);
        }
    }
    const int rank = pageData.myWeeklyRankData.rank;
    Say(lbMyRank, TextFormat::Format(Text("club_ranking_current"), {rank}) + "\n" + GetRankString(rank));
    // Compares the club's current member count with the table's minimum. The notice appears
    // strictly below it: with a minimum of 10, a club of 9 sees it and a club of 10 does not.
    const bool few = DataManager::Instance().serverClubData.detail.member_cnt <
                     TableManager::Instance().clubRankDetail.min_club_member_cnt;
    Say(lbMemberMin, few ? Text("club_ranking_notice_2") : "");
}

void UIClubRanking::DrawTotal() {
    if (totalGrid) {
        totalGrid->ClearItem(false);
        // The fallback to an empty vector lets the grid be cleared and updated even when no total
        // ranking is stored.
        for (const ServerClubActivityRankingData& club : pageData.totalRankDataList.value_or(
                 std::vector<ServerClubActivityRankingData>{})) {
            auto row = std::make_shared<ClubRankListSlot::Cell>();
            row->rank = club.rank;
            row->mascot = club.club_mascot_id;
            row->emblem = club.emblem_id;
            row->clubLevel = club.level;
            row->clubHashTagList = club.tag_info;
            row->clubName = club.name;
            row->clubCountry = club.country_id;
            row->totalActivityPoint = static_cast<long long>(club.weekly_total_activity_point);
            totalGrid->AddItem(row, false);
        }
        totalGrid->UpdateAllCellData(true);
    }
    // When the server sent no entry for the player's club, a default record is drawn in its place,
    // so the labels and flags below need no separate case.
    const ServerMyClubActivityRankingData mine = pageData.myTotalRankData.value_or(
        ServerMyClubActivityRankingData{});
    ClubView::SayPlain(lbMyTotalName, mine.name);
    Say(lbMyTotalPoint, std::to_string(mine.weekly_total_activity_point));
    Say(lbMyTotalRank, std::to_string(mine.rank));
    ShowRankFlags(myRankFlags, mine.rank);
}

// Decided from three things: the claimed flag in pageData, the club's own record and the table's
// ranking rules. OnClickWeeklyReward uses the same test as the buttons, so the look and the click
// agree.
bool UIClubRanking::IsRewardClaimable() const {
    return ClubRules::WeeklyRewardClaimable(pageData.rewardedYN,
                                            DataManager::Instance().serverClubData.detail,
                                            TableManager::Instance().clubRankDetail);
}

// Exactly one of the two button looks is shown, and the new mark goes with the active one. It
// draws the state of the moment, so it has to be called again after rewardedYN changes.
void UIClubRanking::SetRewardState() {
    const bool claimable = IsRewardClaimable();
    Show(objRewardBtnOn, claimable);
    Show(objRewardBtnOff, !claimable);
    Show(objRewardNewMark, claimable);
}

void UIClubRanking::OnClickWeeklyReward() {
    // Checked ahead of the general test so that a player who has already claimed gets a message of
    // their own, and not the one for a club that does not qualify.
    if (Utils::ConvertYN(pageData.rewardedYN)) {
        UIManager::Instance().SetToastPopup(Text("club_ranking_error_1"));
        return;
    }
    if (!IsRewardClaimable()) {
        UIManager::Instance().SetToastPopup(Text("club_ranking_error_2"));
        return;
    }
    engine::Ref<UIClubRanking> self(this);
    NetworkManager::Instance().RequestPostClubWeeklyRanking(
        DataManager::Instance().serverClubData.detail.id, [self](const ParameterArray& answer) {
            const auto* claimed = UIParam::Get<RecvClubActivityRankReward>(answer, 0);
            if (self && claimed != nullptr) {
                self->OnClaimed(*claimed);
            }
        });
}

void UIClubRanking::OnClaimed(const RecvClubActivityRankReward& claimed) {
    Show(objRewardNewMark, false);
    // Has to be set before SetRewardState runs, because the buttons are worked out again from this
    // flag. The copy in DataManager is marked too, so that the claim is known outside this page.
    pageData.rewardedYN = "Y";
    DataManager& data = DataManager::Instance();
    data.serverClubRankWeeklyRewardInfo = ServerClubActivityRankRewardInfo{"Y"};
    SetRewardState();
    std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&claimed.reward_info);
    // The title comes apart from the ordinary rewards and may be absent or have id 0, which counts
    // as no title. It is stored among the player's titles and appended to the list here, ahead of
    // the three calls below, so that the gain, the log and the popup include it.
    if (claimed.reward_entitle && claimed.reward_entitle->entitle_id != 0) {
        const UserEntitle& title = *claimed.reward_entitle;
        data.serverUserEntitleDic[title.entitle_id] = title;
        rewards.emplace_back(eRewardType::Entitle, 1, title.entitle_id, false);
        INewMarks::Get().SetProfileEntitle();
    }
    data.OnGainedReward(&rewards, false, false);
    FirebaseLogManager::Instance().OnClubRaidRankingReward(rewards);
    // The popup receives a shared copy, as the local list ends with this method.
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), "");
}

void UIClubRanking::OnClickWeeklyRewardInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRankRewardInfo, {}, true);
}

// ---- the activity popup ----

void UIPopupClubActivityScore::SetData(const ParameterArray& param) {
    if (const auto* data = UIParam::Get<RecvActivityData>(param, 0)) {
        activityData = *data;
    }
    Say(lbDesc, Text("club_activity_reward_desc"));
    SetUI();
    DrawRanking();
    // Runs although the reward view may be hidden: it also sets currRewardLevel to the club's own
    // level, which is where OnClickReward starts.
    DrawRewards(ClubRules::ActivityLevel(DataManager::Instance().serverClubData.detail.weekly_activity_point,
                                         TableManager::Instance().clubActivityDataDic));
}

void UIPopupClubActivityScore::SetUI() {
    Say(lbTitle, Text(isRewardOpen ? "common_rewardlist" : "club_contents_activity"));
    Show(objReward, isRewardOpen);
    Show(objRanking, !isRewardOpen);
    Show(objWeeklyTabOn, isWeeklyRanking);
    Show(objTotalTabOn, !isWeeklyRanking);
}

void UIPopupClubActivityScore::DrawRanking() {
    // ClubRules splits the week's points into a level, the points within it, the points needed and
    // the slider's fill. With progress 120 and need 500 the two labels read "120" and "/500".
    const ClubRules::ActivityProgress progress = ClubRules::ClubActivityProgress(
        DataManager::Instance().serverClubData.detail.weekly_activity_point,
        TableManager::Instance().clubActivityDataDic);
    Say(lbLevel, std::to_string(progress.level));
    Say(lbProgress, std::to_string(progress.progress));
    if (lbProgress) {
        lbProgress->SetBold(progress.over);
        if (progress.over) {
            lbProgress->SetColor(overExpColor);
        }
    }
    Say(lbNext, "/" + std::to_string(progress.need));
    if (sliderProgress) {
        sliderProgress->SetValue(progress.fill);
    }
    // A reference and not a copy, so the sort below reorders the list inside activityData itself.
    // The other tab's list is left alone until it is drawn.
    std::vector<ServerUserActivityData>& members =
        isWeeklyRanking ? activityData.weekly_ranking : activityData.overall_ranking;
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.ranking < b.ranking; });
    if (!memberGrid) {
        return;
    }
    memberGrid->ClearItem(false);
    const std::string& me = DataManager::Instance().m_cMyInfo->user_id;
    for (const ServerUserActivityData& member : members) {
        auto row = std::make_shared<ClubActivityTopRankSlot::Cell>();
        row->nickName = member.nickname;
        row->country = member.profile_country_code;
        row->rank = member.ranking;
        // The score has to come from the same period as the chosen list, or the numbers would not
        // match the ranks beside them.
        row->score = isWeeklyRanking ? member.weekly_activity_point : member.total_activity_point;
        memberGrid->AddItem(row, false);
        // The player's own row is drawn a second time in a fixed slot, from the same cell object
        // as the one in the grid.
        if (member.user_id == me && myRankSlot) {
            myRankSlot->UpdateData(row);
        }
    }
    memberGrid->UpdateAllCellData(true);
}

// Shows what the given level pays: its weekly reward in the shared grid and the three rank rewards
// in their slots. The level is stored before the table lookup, so the arrows step on from it even
// when the table has no such row.
void UIPopupClubActivityScore::DrawRewards(int level) {
    currRewardLevel = level;
    Say(lbRewardLevel, std::to_string(level));
    const auto& rows = TableManager::Instance().clubActivityDataDic;
    const auto row = rows.find(level);
    if (row == rows.end()) {
        return;  // level 0 and a table without the level have no rewards to show
    }
    FillRewardGrid(allRewardGrid.Get(), RewardInfo::CreateRewardList(row->second.weekly_reward), false);
    // The order here ties first, second and third to rankerRewards 0, 1 and 2.
    const int ranks[] = {row->second.first_rank_reward, row->second.second_rank_reward,
                         row->second.third_rank_reward};
    for (size_t i = 0; i < rankerRewards.size(); ++i) {
        if (rankerRewards[i]) {
            rankerRewards[i]->SetRewardData(ranks[i]);
        }
    }
}

void UIPopupClubActivityScore::DrawArrows() {
    const auto& rows = TableManager::Instance().clubActivityDataDic;
    // The rows are ordered by key, so the last one holds the top level. With levels 1 to 5, level
    // 1 shows just the right arrow, level 5 just the left one, and an empty table gives 0, which
    // hides the right arrow.
    const int top = rows.empty() ? 0 : std::prev(rows.end())->second.level;
    Show(objLeftArrow, currRewardLevel > 1);
    Show(objRightArrow, currRewardLevel < top);
}

void UIPopupClubActivityScore::OnClickWeeklyRank() {
    isWeeklyRanking = true;
    SetUI();
    DrawRanking();
}

void UIPopupClubActivityScore::OnClickTotalRank() {
    isWeeklyRanking = false;
    SetUI();
    DrawRanking();
}

void UIPopupClubActivityScore::OnClickReward() {
    isRewardOpen = true;
    SetUI();
    // Redraws the level last looked at, not the club's own, so opening the rewards again returns
    // to where the player left them.
    DrawRewards(currRewardLevel);
    DrawArrows();
}

void UIPopupClubActivityScore::OnClickLevelArrow(int direction) {
    const int next = currRewardLevel + (direction == 1 ? 1 : -1);
    const auto& rows = TableManager::Instance().clubActivityDataDic;
    const int top = rows.empty() ? 0 : std::prev(rows.end())->second.level;
    // Keeps the step inside the table: with a top of 5, going up from 5 gives 6 and is brought
    // back to 5, and going down from 1 gives 0 and is brought back to 1. For an empty table the
    // lower bound drops to 0 too, because std::clamp requires that its lower bound not exceed the
    // upper one.
    DrawRewards(std::clamp(next, std::min(1, top), top));
    DrawArrows();
}

void UIPopupClubActivityScore::OnClose() {
    // Closing works in two steps: from the reward view it goes back to the ranking, and from the
    // ranking it closes the popup.
    if (isRewardOpen) {
        isRewardOpen = false;
        SetUI();
        return;
    }
    UIPopup::OnClose();
}

// ---- the rank reward list ----

void UIPopupClubRankRewardInfo::SetData(const ParameterArray&) {
    Say(lbTitle, Text("club_ranking_reward_notice"));
    Say(lbDesc, Text("club_ranking_notice"));
    Say(lbConfirm, Text("common_confirm"));
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    // The rows are the same for every club, so they come straight from the table and the
    // parameters are ignored.
    for (const auto& [id, row] : TableManager::Instance().clubRankRewardDic) {
        auto cell = std::make_shared<AmbassadorRankRewardSlot::Cell>();
        cell->cellState = AmbassadorRankRewardSlot::Cell::eCellState::clubRankRewardCell;
        cell->clubRankRewardData = row;
        grid->AddItem(cell, false);
    }
    // The grid's own setup is done here if it has not run yet, after the cells are added and
    // before they are updated. Opening the list again skips it.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIPopupClubRankRewardInfo::OnClickConfirm() {
    UIPopup::OnClose();
}
