/*
 * Shows how a finished season went for the player and hands out its reward, and fills the page of
 * that season's best players. SetData settles which of three competitions is meant, and the
 * matching method reads the standing, finds a reward id in the tables and passes it to
 * ShowRewards. The two competitions with a server answer are claimed by a request whose reply
 * closes the popup, updates the local data and moves the lobby on. The raid reads its standing
 * from the club data already held, and its button merely closes. The top-20 button fetches the
 * history and opens the page with it, using the season stored while the popup was filled.
 */
#include "academy/UIPopupSeasonResult.h"

#include <algorithm>
#include <climits>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "missions/MissionSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/ServerMailItemData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IMainLobbyPage.h"
#include "ui/ITopBar.h"
#include "ui/OtherLook.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupSeasonResult";
using State = UIPopupSeasonResult::PopupData::ePopupState;

// Reads a number that may arrive as an integer, a decimal or a string. Decimals lose their
// fraction, so 7.9 gives 7. A null object, a missing key or another kind of value gives 0, which
// lets callers pass the result of ObjectOf or MsgOf straight in.
int IntOf(const boost::json::object* object, const char* key) {
    const boost::json::value* value = object != nullptr ? object->if_contains(key) : nullptr;
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->as_int64());
    }
    if (value->is_double()) {
        return static_cast<int>(value->as_double());
    }
    return value->is_string() ? Utils::IntConvert(std::string_view(value->as_string())) : 0;
}

// The result points into the given object and lives no longer than it does. It is null when the
// object, the key or the object kind is missing.
const boost::json::object* ObjectOf(const boost::json::object* object, const char* key) {
    const boost::json::value* value = object != nullptr ? object->if_contains(key) : nullptr;
    return value != nullptr ? value->if_object() : nullptr;
}

const boost::json::object* MsgOf(const boost::json::value& answer) {
    return ObjectOf(answer.if_object(), "msg");
}

// Joins the tier's text and its step: tier 3, step 2 gives the text of rank_tier_3 followed by "
// 2". An unknown id gives an empty name.
std::string TierName(int id) {
    const auto& map = TableManager::Instance().fashionAcademyTierMapDataDic;
    const auto row = map.find(id);
    if (row == map.end()) {
        return {};
    }
    return Text("rank_tier_" + std::to_string(row->second.tier)) + " " +
           std::to_string(row->second.tier_step);
}

}  // namespace

const AcademyTables::FashionWeekRankRewardData* UIPopupSeasonResult::FashionWeekRewardRow(int season, int rank,
                                                                                          int percentile) {
    for (const auto& row : TableManager::Instance().fashionWeekRankRewardList) {
        // Each season has its own rows: a row of another season would pay another season's reward.
        if (row.season_id != season) {
            continue;
        }
        // Ranks up to 20 have a row each and later ranks share rows by percentile. Rank 20 looks
        // for ranking 20; rank 21 at percentile 5 looks for rank_rate 5 and ignores the ranking
        // column.
        if (rank <= 20 ? row.ranking == rank : row.rank_rate == percentile) {
            return &row;
        }
    }
    return nullptr;
}

std::string UIPopupSeasonResult::TicketCountText(int ticketId) {
    const auto& groups = TableManager::Instance().itemTicketDataGroupByTicketID();
    const auto group = groups.find(ticketId);
    if (group == groups.end()) {
        return "0";
    }
    int low = INT_MAX;
    int high = 0;
    for (const auto& row : group->second) {
        // A row without an item means the ticket can give nothing, so it pulls the low end to 0
        // whatever its cnt says. Rows with counts 2 and 5 give "2-5"; an extra row without an item
        // makes that "0-5".
        low = std::min(low, row.item_id == 0 ? 0 : row.cnt);
        if (row.item_id != 0) {
            high = std::max(high, row.cnt);
        }
    }
    // An empty group leaves the start value in place, which must not reach the text.
    if (low == INT_MAX) {
        low = 0;
    }
    return low == high ? std::to_string(low) : Utils::CreateStringBuilderStrFormat("{0}-{1}", {std::to_string(low), std::to_string(high)});
}

void UIPopupSeasonResult::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbRankTitle, "Rank");
    SetText(lbTop20, "Top 20");
    SetText(lbGetReward, Text("tower_reward"));
}

void UIPopupSeasonResult::SetData(const ParameterArray& param) {
    // A caller may pass a ready PopupData or two separate parameters. Both end up copied into
    // popupData, which the buttons read later, long after the parameters are gone.
    if (const auto* data = UIParam::Get<PopupData>(param, 0)) {
        popupData = *data;
    } else {
        // The lobby's entry flow hands the answer and the season's kind apart.
        const auto* answer = UIParam::Get<boost::json::value>(param, 0);
        popupData.loaddata = answer != nullptr ? *answer : boost::json::value();
        popupData.popupState = static_cast<State>(UIParam::GetOr<int>(param, 1, 0));
    }
    // msg points into popupData.loaddata, so loaddata must not be replaced while the methods below
    // read it.
    const boost::json::object* msg = MsgOf(popupData.loaddata);
    switch (popupData.popupState) {
        case State::fashionWeek: SetFashionWeek(msg); break;
        case State::fashionAcademy: SetFashionAcademy(msg); break;
        case State::clubRaid: SetClubRaid(); break;
    }
}

void UIPopupSeasonResult::ReadStanding(const boost::json::object* msg) {
    season = IntOf(msg, "season");
    percentile = IntOf(msg, "user_percentile");
    // The last percentile is folded into the one before it, so 100 is looked up as 99.
    if (percentile == 100) {
        percentile = 99;
    }
    userRank = IntOf(msg, "ranking");
}

void UIPopupSeasonResult::SetFashionWeek(const boost::json::object* msg) {
    SetText(lbTitle, Text("txt_fashionweek_result"));
    ReadStanding(msg);
    SetText(lbSeasonName, Text("fw_topic_" + std::to_string(season)));
    SetText(lbRank, TextFormat::ToString(userRank, "N0"));
    const AcademyTables::FashionWeekRankRewardData* row = FashionWeekRewardRow(season, userRank, percentile);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found fashion week reward : " + std::to_string(userRank));
    }
    // Id 0 stands for no matching row; the popup still opens with its rank and title.
    ShowRewards(row != nullptr ? row->reward_id : 0);
}

void UIPopupSeasonResult::SetFashionAcademy(const boost::json::object* msg) {
    SetText(lbTitle, Text("fasionacademy_rank_result"));
    // This form has no season name to show, so the label's whole object is hidden. The null test
    // comes first because the label may not be bound.
    SetShown(engine::Ref<engine::GameObject>(lbSeasonName ? lbSeasonName->Owner() : nullptr), false);
    ReadStanding(msg);
    const int id = IntOf(ObjectOf(msg, "user_fashion_academy_data"), "set_tier_reward");
    // Ids below 21 are final ranks and are shown as plain numbers, so 5 reads "5". From 21 on the
    // id names a tier and its step. The reward comes from the same map in both cases.
    SetText(lbRank, id < 21 ? std::to_string(id) : TierName(id));
    const auto& map = TableManager::Instance().fashionAcademyTierMapDataDic;
    const auto row = map.find(id);
    ShowRewards(row != map.end() ? row->second.reward_id : 0);
}

void UIPopupSeasonResult::SetClubRaid() {
    SetText(lbTitle, Text("club_star_audition_rangking_result"));
    SetText(lbSeasonName, Text("club_star_audition_grade_rangking_des"));
    SetShown(objTop20, false);
    const DataManager& data = DataManager::Instance();
    const int rank = data.serverUserClubMember ? data.serverUserClubMember->boss_point_ranking : 0;
    // The first three clubs show their number and take the row of that rank. Any other rank,
    // including 0 when there is no member data, shows the outrank text and takes the row with
    // ranking 4. Rank 2 looks for row 2, rank 17 for row 4.
    const bool top = rank >= 1 && rank <= 3;
    SetText(lbRank, top ? std::to_string(rank) : Text("common_outrank"));
    const int level = data.serverClubData.detail.prev_week_boss_reward_level;
    int id = 0;
    for (const auto& [key, row] : TableManager::Instance().clubBossRankRewardDic) {
        if (row.reward_level == level && row.ranking == (top ? rank : 4)) {
            id = row.reward_id;
            break;
        }
    }
    ShowRewards(id);
}

void UIPopupSeasonResult::ShowRewards(int id) {
    rewardId = id;
    const std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList(id);
    // Walks the slots rather than the rewards: slots past the end of the list are hidden, and
    // rewards past the third are not drawn.
    for (size_t k = 0; k < rewardSlots.size(); ++k) {
        RewardSlot& slot = rewardSlots[k];
        SetShown(slot.obj, k < rewards.size());
        if (k >= rewards.size()) {
            continue;
        }
        const RewardInfo& reward = rewards[k];
        RewardInfo::UIData look = RewardInfo::GetRewardUIData(&reward, eIconSize::icon);
        // A ticket shows the item it can give and the range of its counts.
        if (popupData.popupState == State::clubRaid && reward.rewardType == eRewardType::ItemTicket) {
            const auto& groups = TableManager::Instance().itemTicketDataGroupByTicketID();
            if (const auto group = groups.find(reward.Id); group != groups.end()) {
                // The loop runs to the end of the group, so the picture comes from the last row
                // that has an item.
                for (const auto& row : group->second) {
                    if (row.item_id != 0) {
                        look = RewardInfo::GetRewardUIData(eRewardType::Item, row.item_id, eIconSize::icon);
                    }
                }
            }
            // Set after the loop, because taking another item's look replaces the whole struct,
            // count included.
            look.count = TicketCountText(reward.Id);
        }
        if (engine::Texture* icon = slot.texIcon.Get()) {
            icon->SetImage(look.texture);
        }
        SetText(slot.lbCount, look.count);
    }
}

void UIPopupSeasonResult::OnClickGetRewardButton() {
    const State state = popupData.popupState;
    if (state == State::clubRaid) {
        OnClose();
        return;
    }
    engine::Ref<UIPopupSeasonResult> self(this);
    // The reply may come after the popup is gone. The state is therefore copied into the callback,
    // and the popup is reached through a checked reference; the steps after the close run either
    // way.
    auto claimed = [self, state] {
        if (UIPopupSeasonResult* popup = self.Get()) {
            popup->OnClose();
        }
        DataManager& data = DataManager::Instance();
        // The local copy is marked as claimed at once, without loading the season data again.
        if (state == State::fashionAcademy) {
            data.serverAcademyData.can_reward = false;
        } else {
            data.ServerFashionWeekData_.reward_yn = "N";
        }
        UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("txt_fashionweek_rankreward_msg"),
                                                   Text("common_confirm"), {});
        // The reward waits in the mail box: its red dot shows until the box is loaded again.
        if (!data.serverSystemMailItemDataDic.contains(0)) {
            data.serverSystemMailItemDataDic.emplace(0, ServerMailItemData{});
        }
        MissionSideMenu::UpdateNewMarkAll();
        if (auto* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
            lobby->MainLobbyFlowNext();
        }
    };
    if (state == State::fashionAcademy) {
        NetworkManager::Instance().RequestFashionAcademyRankingReward(claimed);
    } else {
        NetworkManager::Instance().RequestFashionWeekRankingReward(claimed);
    }
}

void UIPopupSeasonResult::OnClickTop20Button() {
    const bool fashionWeek = popupData.popupState == State::fashionWeek;
    // The season is copied so that the reply needs nothing from the popup, which may be closed by
    // then.
    const int shown = season;
    auto open = [shown, fashionWeek](const ParameterArray& reply) {
        const auto* answer = UIParam::Get<boost::json::value>(reply, 0);
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UISeasonResultTopRank),
            Utils::ToParameter(shown, answer != nullptr ? *answer : boost::json::value(), fashionWeek));
    };
    if (fashionWeek) {
        NetworkManager::Instance().RequestFashionWeekRankingHistory(open, season);
    } else {
        NetworkManager::Instance().RequestFashionAcademyRankingHistory(open, season);
    }
}

// ---- the top-20 page ----

void SeasonResultTopRankSlot::Set(int ranking, const std::string& nickname, const boost::json::object& entry) {
    tsl::ordered_map<eWearType, int> look;
    // The range covers the wear types from hair to skin, and each enum name doubles as the key in
    // the entry. Renaming an enumerator would therefore lose that part of the outfit, since a
    // missing key reads as 0.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        const auto wear = static_cast<eWearType>(type);
        look[wear] = IntOf(&entry, boost::describe::enum_to_string(wear, ""));
    }
    OtherLook::Dress(character.Get(), look);
    Utils::SetNicknameLabel(lbNickname.Get(), nickname);
    // Picks one of the five designs: ranks 1, 2 and 3 have their own, 7 takes index 3 and 15 takes
    // index 4. The number and suffix labels share that index.
    const size_t mark = ranking == 1 ? 0 : ranking == 2 ? 1 : ranking == 3 ? 2 : ranking >= 4 && ranking <= 10 ? 3 : 4;
    // Up to 20 just 1, 2 and 3 need their own ending; 11, 12 and 13 take "th" like the rest.
    const char* suffix = ranking == 1 ? "st" : ranking == 2 ? "nd" : ranking == 3 ? "rd" : "th";
    for (size_t i = 0; i < rankMarks.size(); ++i) {
        SetShown(rankMarks[i], i == mark);
    }
    SetText(lbRankNumber[mark], std::to_string(ranking));
    SetText(lbRankSuffix[mark], suffix);
}

void UISeasonResultTopRank::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

void UISeasonResultTopRank::SetData(const ParameterArray& param) {
    const int season = UIParam::GetOr<int>(param, 0, 0);
    const auto* answer = UIParam::Get<boost::json::value>(param, 1);
    const bool fashionWeek = UIParam::GetOr<bool>(param, 2, false);
    SetShown(objFashionWeekTitle, fashionWeek);
    SetShown(objFashionAcademyTitle, !fashionWeek);
    if (fashionWeek) {
        SetText(lbSeason, Text("fw_topic_" + std::to_string(season)));
    } else {
        SetShown(engine::Ref<engine::GameObject>(lbSeason ? lbSeason->Owner() : nullptr), false);
    }
    // Each entry points into the answer held by param, so the list must not outlive this call.
    struct Entry {
        int ranking;
        const boost::json::object* row;
    };
    std::vector<Entry> entries;
    const boost::json::object* msg = answer != nullptr ? MsgOf(*answer) : nullptr;
    const boost::json::value* list = msg != nullptr ? msg->if_contains("ranker_data") : nullptr;
    if (list != nullptr && list->is_array()) {
        for (const boost::json::value& element : list->as_array()) {
            if (const boost::json::object* row = element.if_object()) {
                entries.push_back({IntOf(row, "ranking"), row});
            }
        }
    }
    // A stable sort keeps the server's order among players who share a rank.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.ranking < b.ranking; });
    for (size_t i = 0; i < topRankSlotList.size(); ++i) {
        SeasonResultTopRankSlot* slot = topRankSlotList[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // Spare slots are switched off, and entries beyond the last slot are left out.
        slot->Owner()->SetActive(i < entries.size());
        if (i < entries.size()) {
            const boost::json::value* name = entries[i].row->if_contains("nickname");
            slot->Set(entries[i].ranking, name != nullptr && name->is_string() ? std::string(name->as_string()) : "",
                      *entries[i].row);
        }
    }
}
