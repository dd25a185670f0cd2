/*
 * Runs the ranking page shared by the fashion week and the fashion academy, with one tab for all
 * players and one for friends. Each answer is parsed into rows, sorted and numbered on the client,
 * then handed to the grid, and the first row's character is brought onto the podium. The player's
 * own entry is kept apart in myRanking and supplies the footer, the extra row in the friend list
 * and the character shown for the player's own rank. Switching tabs sends a new request, and the
 * page changes when its reply arrives.
 */
#include "academy/UIRank.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/OtherLook.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIRank";
// The academy's own row of a player who has not played this season.
constexpr int kUnranked = 9999999;

// Accepts an integer, a decimal or a string, and gives 0 for a missing key or another kind of
// value.
int IntOf(const boost::json::object& element, const char* key) {
    const boost::json::value* value = element.if_contains(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        const std::int64_t number = value->as_int64();
        // Casting an out-of-range number would give an arbitrary rank or score, so 3000000000
        // becomes 0 instead.
        return number >= std::numeric_limits<int>::min() &&
                       number <= std::numeric_limits<int>::max()
                   ? static_cast<int>(number)
                   : 0;
    }
    if (value->is_double()) {
        // Another player's row: a number past what an int holds (or no number at all) is none.
        const double number = value->as_double();
        // A value that is not a number fails both comparisons and so also ends as 0.
        return number >= std::numeric_limits<int>::min() &&
                       number <= std::numeric_limits<int>::max()
                   ? static_cast<int>(number)
                   : 0;
    }
    return value->is_string() ? Utils::IntConvert(std::string_view(value->as_string())) : 0;
}
std::string TextOf(const boost::json::object& element, const char* key) {
    const boost::json::value* value = element.if_contains(key);
    if (value == nullptr) {
        return {};
    }
    if (value->is_string()) {
        return std::string(value->as_string());
    }
    // Ids may come as numbers: 12345 becomes "12345" and can then be compared with the player's
    // own user_id.
    return value->is_int64() ? std::to_string(value->as_int64()) : std::string();
}

const boost::json::object* MsgOf(const boost::json::value& answer) {
    const boost::json::object* root = answer.if_object();
    const boost::json::value* msg = root != nullptr ? root->if_contains("msg") : nullptr;
    return msg != nullptr ? msg->if_object() : nullptr;
}

// Bad text gives a null value instead of a parse exception. MsgOf and ArrayOf turn that into null
// pointers, so the page ends up with an empty list.
boost::json::value Parse(const std::string& text) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    return error ? boost::json::value() : value;
}

const boost::json::array* ArrayOf(const boost::json::object* msg, const char* key) {
    const boost::json::value* value = msg != nullptr ? msg->if_contains(key) : nullptr;
    return value != nullptr ? value->if_array() : nullptr;
}

}  // namespace

// ---- the page ----

RankingCellData UIRank::ReadRow(const boost::json::object& element, bool academy) {
    // Index and ranking are not filled here; RankRows gives them once the list is complete.
    RankingCellData row;
    row.nickname = TextOf(element, "nickname");
    row.user_id = TextOf(element, "user_id");
    row.profile_country_code = TextOf(element, "profile_country_code");
    row.using_album = IntOf(element, "using_album");
    row.using_entitle_id = IntOf(element, "using_entitle_id");
    row.using_name_tag = IntOf(element, "using_name_tag");
    // The two contests name the score differently, but both land in collected_vote, which sorting
    // and drawing use for either. A tag set exists for the academy alone; -1 marks its absence.
    row.collected_vote = IntOf(element, academy ? "point" : "collected_vote");
    row.tagSetID = academy ? IntOf(element, "playing_tag_set_id") : -1;
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        const auto wear = static_cast<eWearType>(type);
        // The enum names serve as JSON keys, so they must stay the same as the names the server
        // sends.
        row.wearDic[wear] = IntOf(element, boost::describe::enum_to_string(wear, ""));
    }
    return row;
}

void UIRank::RankRows(std::vector<std::shared_ptr<RankingCellData>>& list) {
    // Highest score first. The stable sort keeps equal scores in the order they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->collected_vote > b->collected_vote; });
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->index = static_cast<int>(i);
        // Equal scores share a rank and the next lower score skips ahead: 50, 40, 40, 10 are
        // ranked 1, 2, 2, 4. The index keeps counting 0, 1, 2, 3, since it is the row's place in
        // the list.
        list[i]->ranking = i > 0 && list[i]->collected_vote == list[i - 1]->collected_vote
                               ? list[i - 1]->ranking
                               : static_cast<int>(i) + 1;
    }
}

void UIRank::OnAwake() {
    SetText(lbMyDesc, Text("common_user_ranking"));
    SetShown(objTagSetInfo, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
}

void UIRank::SetData(const ParameterArray& param) {
    joinType = UIParam::GetOr<eRankJoinType>(param, 0, eRankJoinType::FashionWeek);
    const std::string answer = UIParam::Text(param, 1);
    SetText(lbTabs[0], Text("common_game_ranking"));
    SetText(lbTabs[1], Text("common_friend_ranking"));
    if (joinType == eRankJoinType::FashionAcademy) {
        SetText(lbTitle, Text("content_name_fashion_academy"));
        SetText(lbTheme, UIParam::Text(param, 2));
        SetShown(objTheme, true);
        // The academy list goes first: SetupRanking writes the player's rank and points into
        // serverAcademyData, and SetMyRanking then reads them from there.
        SetupRanking(answer);
        SetMyRanking(nullptr);
    } else {
        SetText(lbTitle, Text("content_name_fashion_week"));
        // The parsed value is kept in a local because the message pointer passed on points into
        // it.
        const boost::json::value parsed = Parse(answer);
        SetMyRanking(MsgOf(parsed));
        SetupRanking(answer);
    }
    DrawTabs();
}

void UIRank::SetMyRanking(const boost::json::object* msg) {
    DataManager& data = DataManager::Instance();
    const PlayerData& me = *data.m_cMyInfo;
    myRanking = RankingCellData{};
    // Index -1 marks the player's own entry, the same number OnClickMyRank passes to
    // MoveCharacters.
    myRanking.index = -1;
    myRanking.nickname = me.nickname;
    myRanking.user_id = me.user_id;
    myRanking.profile_country_code = me.profile_country_code;
    myRanking.using_album = me.using_album;
    myRanking.using_entitle_id = me.using_entitle_id;
    myRanking.using_name_tag = me.using_name_tag;
    if (joinType == eRankJoinType::FashionAcademy) {
        const ServerAcademyData& academy = data.serverAcademyData;
        // Without a game this season the stored rank means nothing, so a number far outside the
        // list replaces it and MyRankText shows the outrank text.
        myRanking.ranking = academy.season_play_cnt != 0 ? academy.my_ranking : kUnranked;
        myRanking.collected_vote = academy.my_point;
        myRanking.tagSetID = academy.last_play_tag_set;
        myRanking.wearDic = academy.myWearDic;
    } else {
        ServerFashionWeekData& week = data.ServerFashionWeekData_;
        // The server's own_data wins. Without it the player's row is searched for in the top list,
        // and if it is not there either, the stored week data stays as it was.
        if (msg != nullptr && msg->contains("own_data")) {
            data.UpdateFashionWeekData(boost::json::serialize(msg->at("own_data")));
        } else if (const boost::json::array* top = ArrayOf(msg, "top_ranking_data")) {
            for (const boost::json::value& element : *top) {
                if (const boost::json::object* row = element.if_object();
                    row != nullptr && TextOf(*row, "user_id") == me.user_id) {
                    week.ranking = IntOf(*row, "ranking");
                    week.percentile = IntOf(*row, "percentile");
                    week.collected_vote = IntOf(*row, "collected_vote");
                    break;
                }
            }
        }
        // Copied after the update above; week is a reference, so it shows the values just stored.
        myRanking.ranking = week.ranking;
        myRanking.percentile = week.percentile;
        myRanking.collected_vote = week.collected_vote;
        myRanking.wearDic = data.wearDefaultDic;
        SetText(lbTheme, Text("fw_topic_" + std::to_string(week.season)));
    }
    Utils::SetNicknameLabel(lbMyNickname.Get(), myRanking.nickname);
    SetText(lbMyScore, TextFormat::ToString(myRanking.collected_vote, "N0"));
    DrawMyRank(myRanking.ranking);
}

// Academy ranks 1 to 999 are shown as a number, while 0 or 9999999 gives the outrank text. In the
// fashion week 0 is outranked, 1 to 20 show the number, and from 21 on the percentile is shown:
// rank 350 at percentile 12 shows 12.
std::string UIRank::MyRankText(int ranking) const {
    if (joinType == eRankJoinType::FashionAcademy) {
        return ranking >= 1 && ranking <= 999
                   ? Utils::CreateStringBuilderStrFormat(Text("common_ranking_3"), {std::to_string(ranking)})
                   : Text("common_outrank");
    }
    if (ranking == 0) {
        return Text("common_outrank");
    }
    if (ranking <= 20) {
        return Utils::CreateStringBuilderStrFormat(Text("common_ranking_3"), {std::to_string(ranking)});
    }
    return Utils::CreateStringBuilderStrFormat(Text("common_ranking_1"), {std::to_string(myRanking.percentile)});
}

void UIRank::DrawMyRank(int ranking) {
    const bool medal = ranking >= 1 && ranking <= 3;
    for (size_t i = 0; i < myMedals.size(); ++i) {
        // Medal i belongs to rank i + 1, so rank 2 lights the second one. The medal takes the
        // place of the rank label, which is hidden for the first three.
        SetShown(myMedals[i], medal && static_cast<int>(i) + 1 == ranking);
    }
    SetShown(engine::Ref<engine::GameObject>(lbMyRank ? lbMyRank->Owner() : nullptr), !medal);
    SetText(lbMyRank, MyRankText(ranking));
}

void UIRank::DrawTabs() {
    SetShown(objTabActive[0], type == eType::all);
    SetShown(objTabActive[1], type == eType::friend_);
}

void UIRank::SetupRanking(const std::string& answer) {
    const bool academy = joinType == eRankJoinType::FashionAcademy;
    // Filled anew for each answer. Rows still shown elsewhere live on through their shared
    // pointers.
    rows.clear();
    const boost::json::value parsed = Parse(answer);
    const boost::json::object* msg = MsgOf(parsed);
    if (const boost::json::array* top = ArrayOf(msg, "top_ranking_data")) {
        for (const boost::json::value& element : *top) {
            if (const boost::json::object* row = element.if_object()) {
                rows.push_back(std::make_shared<RankingCellData>(ReadRow(*row, academy)));
            }
        }
    }
    if (!academy) {
        if (const boost::json::array* bots = ArrayOf(msg, "bot_ranking_data")) {
            for (const boost::json::value& element : *bots) {
                if (const boost::json::object* bot = element.if_object()) {
                    RankingCellData row = ReadRow(*bot, false);
                    // Bots carry their id under another key than players, so the user_id from
                    // ReadRow is replaced.
                    row.user_id = TextOf(*bot, "id");
                    rows.push_back(std::make_shared<RankingCellData>(std::move(row)));
                }
            }
        }
    }
    // Players and bots are ranked together, which is why this waits until both lists are in.
    RankRows(rows);
    if (academy) {
        ServerAcademyData& record = DataManager::Instance().serverAcademyData;
        // Runs after the ranking so that the record gets the final rank. If the player is not in
        // the list, the record keeps its earlier rank and points.
        for (const auto& row : rows) {
            if (row->user_id == DataManager::Instance().m_cMyInfo->user_id) {
                record.my_ranking = row->ranking;
                record.my_point = row->collected_vote;
            }
        }
    }
    RefreshGrid();
}

void UIRank::SetupFriendRanking(const std::string& answer) {
    const bool academy = joinType == eRankJoinType::FashionAcademy;
    rows.clear();
    const boost::json::value parsed = Parse(answer);
    if (const boost::json::array* friends = ArrayOf(MsgOf(parsed), "friend_ranking_data")) {
        for (const boost::json::value& element : *friends) {
            if (const boost::json::object* entry = element.if_object()) {
                RankingCellData row = ReadRow(*entry, academy);
                row.ranking = IntOf(*entry, "ranking");
                row.isFriendSlot = true;
                rows.push_back(std::make_shared<RankingCellData>(std::move(row)));
            }
        }
    }
    // A copy, because RankRows overwrites index and ranking. myRanking must keep -1 and the
    // overall rank, which the tab for all players draws again later.
    auto mine = std::make_shared<RankingCellData>(myRanking);
    mine->isFriendSlot = true;
    // The answer's friend rows are joined by the player's own before ranking. With friends at 90
    // and 50 and the player at 70, the player comes second.
    rows.push_back(mine);
    RankRows(rows);
    // mine is the same object as the row in the list, so it now holds the rank among friends.
    DrawMyRank(mine->ranking);
    RefreshGrid();
}

void UIRank::RefreshGrid() {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->ClearItem(false);
        for (const auto& row : rows) {
            grid->AddItem(row, false);
        }
        grid->UpdateAllCellData(true);
    }
    // An empty list leaves the podium and the selected player as they were.
    if (!rows.empty()) {
        MoveCharacters(0);
    }
}

void UIRank::OnClickedRankTab(int id) {
    if (id != static_cast<int>(eType::all) && id != static_cast<int>(eType::friend_)) {
        engine::Log::Error(kTag, "wrong tab value : " + std::to_string(id));
        return;
    }
    // Clicking the open tab sends no request.
    if (static_cast<eType>(id) == type) {
        return;
    }
    type = static_cast<eType>(id);
    if (type == eType::friend_) {
        OnClickFriendRank();
    } else {
        OnClickTopRank();
    }
}

void UIRank::OnClickTopRank() {
    engine::Ref<UIRank> self(this);
    auto shown = [self](const ParameterArray& reply) {
        if (UIRank* page = self.Get()) {
            // The highlight moves with the reply, together with the rows it belongs to.
            page->DrawTabs();
            page->SetupRanking(UIParam::Text(reply, 0));
            // The friend tab puts the rank among friends in the footer, so the overall rank has to
            // be drawn again here.
            page->DrawMyRank(page->myRanking.ranking);
        }
    };
    if (joinType == eRankJoinType::FashionAcademy) {
        NetworkManager::Instance().RequestFashionAcademyRank(shown);
    } else {
        NetworkManager::Instance().RequestFashionWeekTopRanking(shown);
    }
}

void UIRank::OnClickFriendRank() {
    engine::Ref<UIRank> self(this);
    NetworkManager::Instance().RequestFriendRank(
        static_cast<int>(joinType), std::nullopt, [self](const ParameterArray& reply) {
            if (UIRank* page = self.Get()) {
                page->DrawTabs();
                page->SetupFriendRanking(UIParam::Text(reply, 0));
            }
        });
}

void UIRank::OnClickMyRank() { MoveCharacters(-1); }

void UIRank::MoveCharacters(int index) {
    std::shared_ptr<RankingCellData> chosen;
    if (index == -1) {
        // A copy keeps the character on the podium unchanged when SetMyRanking later refills
        // myRanking.
        chosen = std::make_shared<RankingCellData>(myRanking);
    } else {
        if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
            return;
        }
        // Compares ids rather than pointers, since each answer builds new row objects. A player
        // who is already on the podium is not brought in again.
        if (selectRankingData && selectRankingData->user_id == rows[static_cast<size_t>(index)]->user_id) {
            return;
        }
        chosen = rows[static_cast<size_t>(index)];
    }
    selectRankingData = chosen;
    SetShown(objNoRank, false);
    // A running change is stopped first; otherwise its late half could dress the character in the
    // earlier player's outfit.
    StopRoutine(podium_);
    podium_ = StartRoutine(MovePodium(chosen));
}

// Slides the character out, changes the outfit and slides it back. The row is taken by value so
// that it stays alive through the wait even if a new answer clears the list.
engine::Routine UIRank::MovePodium(std::shared_ptr<RankingCellData> row) {
    UIMultiRoleCharacter* character = podium.Get();
    if (character == nullptr) {
        co_return;
    }
    SetShown(engine::Ref<engine::GameObject>(character->Owner()), true);
    SetShown(objTagSetInfo, false);
    engine::GameObject& object = *character->Owner();
    // An interrupted slide may have left the character off its place, so each one begins from the
    // start position.
    object.GetTransform().localPosition = vInitPos;
    engine::TweenPosition::Begin(object, 0.3f, {vInitPos.x - 500.0f, vInitPos.y});
    // The wait is as long as the slide out, so the outfit changes once the character is 500 units
    // to the left. Both times must be changed together.
    co_await engine::WaitForSeconds{0.3f};
    // The character is fetched again because it may have been destroyed during the wait.
    if (UIMultiRoleCharacter* live = podium.Get()) {
        OtherLook::Dress(live, row->wearDic);
        engine::TweenPosition::Begin(*live->Owner(), 0.3f, vInitPos);
    }
}
