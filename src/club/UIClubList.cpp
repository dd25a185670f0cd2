/*
 * Shows clubs a player can join and carries out the taps on their rows. A server answer becomes
 * clubList, RefreshList wraps its entries in cells for the current tab's grid, and each
 * ClubJoinSlot draws its cell and passes taps back to the page that CurrentList finds. Pending
 * requests live in DataManager's serverUserClubReqJoinDic, which a row reads while drawing, so a
 * callback must change that map before it redraws the grid. Network callbacks hold a reference to
 * the page and test it before touching the page.
 */
#include "club/UIClubList.h"

#include "club/ClubRules.h"
#include "club/UIClubMain.h"
#include "club/UIClubSetting.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";

// The result is null when the page on display is not a club list, so a row's click handler tests
// it before use.
UIClubList* CurrentList() {
    return UIManager::Instance().GetCurrentPageInstance<UIClubList>();
}

// Copies the clubs out in the map's insertion order, which tsl::ordered_map keeps, so rows appear
// in the order the answer filled it. The keys are dropped because each record carries its own id.
std::vector<ServerClubMergedData> ValuesOf(const tsl::ordered_map<int, ServerClubMergedData>& map) {
    std::vector<ServerClubMergedData> values;
    values.reserve(map.size());
    for (const auto& [id, club] : map) {
        values.push_back(club);
    }
    return values;
}

}  // namespace

// ---- the row ----

void ClubJoinSlot::Awake() {
    // These captions are the same for each club, so they are set once here; UpdateData only
    // decides which button is visible.
    Say(lbJoinManualBtn, Text("club_join_ask"));
    Say(lbJoinAutoBtn, Text("club_join_ask"));
    Say(lbJoinManualCondition, Text("club_join_manual_confirm"));
    Say(lbJoinAutoCondition, Text("club_join_auto_confirm"));
    Say(lbJoinCancle, Text("club_join_cancle"));
}

// Rows are reused for different clubs, so a call must overwrite whatever the previous cell left. A
// null pointer or a cell of another type comes out of the cast as null and takes the clearing
// path.
void ClubJoinSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    // A row without its club or its master is cleared rather than left showing the club it drew
    // before, whose buttons would then join the wrong club.
    const bool drawable = cell && cell->data.master && !cell->data.master->nickname.empty();
    // Hiding the three buttons first means the paths below only have to show the one that applies,
    // and an early return leaves none of an earlier club's buttons behind.
    Show(objJoinManualBtn, false);
    Show(objJoinAutoBtn, false);
    Show(objJoinCancleBtn, false);
    if (!drawable) {
        // With the cell dropped, both click handlers return without acting and Index gives 0.
        cell.reset();
        Say(lbName, "");
        Say(lbMasterName, "");
        Say(lbMemberCnt, "");
        Say(lbLevel, "");
        return;
    }
    const ServerClubData& club = cell->data.detail;
    ClubView::SayPlain(lbName, club.name);
    Utils::SetNicknameLabel(lbMasterName.Get(), cell->data.master->nickname);
    // With 12 members and a table limit of 30 the label reads "12/30".
    Say(lbMemberCnt, std::to_string(club.member_cnt) + "/" +
                         std::to_string(TableManager::Instance().clubData.member_max));
    Say(lbLevel, std::to_string(club.level));
    if (nationalFlag) {
        nationalFlag->Set(club.country_id);
    }
    if (iconCmp) {
        iconCmp->Set(club.club_mascot_id, club.emblem_id, club.level);
    }
    ClubTagCmp::SetAll(tagCmp, cell->data.hashTag);
    // A pending request wins over the join type: the row then offers withdrawal alone, and the
    // return keeps both join buttons hidden.
    if (DataManager::Instance().serverUserClubReqJoinDic.contains(club.id)) {
        Show(objJoinCancleBtn, true);
        return;
    }
    // At most one of the two buttons shows, and a join type that is neither of these leaves the
    // row without a join button.
    Show(objJoinAutoBtn, club.GetJoinType() == eClubJoinType::autoJoin);
    Show(objJoinManualBtn, club.GetJoinType() == eClubJoinType::manual);
}

void ClubJoinSlot::ShowRejoinNotice(int hours) {
    UIManager::Instance().SetCommonNoticePopup(
        Text("common_noti"), TextFormat::Format(Text("club_rejoin_rest_time"), {hours}),
        Text("common_confirm"), {});
}

// RejoinWaitHours gives no value when there is nothing to wait for. The check uses server time, so
// the device clock does not decide it.
bool ClubJoinSlot::CheckCanRequestJoin() {
    const std::optional<int> hours = ClubRules::RejoinWaitHours(
        DataManager::Instance().serverUserClubLeaver, TimeManager::Instance().presentServerTime());
    if (!hours) {
        return true;
    }
    ShowRejoinNotice(*hours);
    return false;
}

void ClubJoinSlot::OnClickedJoin() {
    UIClubList* page = CurrentList();
    // The penalty check comes last because it can raise a notice; a cleared row or a missing page
    // ends the tap silently before that.
    if (page == nullptr || !cell || !CheckCanRequestJoin()) {
        return;
    }
    page->OnClickedJoin(cell);
}

void ClubJoinSlot::OnClickedJoinCancle() {
    if (UIClubList* page = CurrentList(); page != nullptr && cell) {
        page->OnClickedJoinCancle(cell);
    }
}

// ---- the page ----

void UIClubList::OnAwake() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_club_bgm_01, true);
    Say(lbTitle, Text("club_list_title"));
    Say(lbMake, Text("club_making_ask"));
    // The order must match the numbers the tab handlers pass to OnClickedTab: 0 recommended, 1
    // full list, 2 waiting, 3 search.
    const char* tabs[] = {"club_list_recommend", "skillcard_list", "club_list_waiting",
                          "dressroom_search"};
    for (size_t i = 0; i < lbTab.size(); ++i) {
        Say(lbTab[i], Text(tabs[i]));
    }
    Say(lbSearchValue, Text("dressroom_search"));
    if (inputSearch) {
        inputSearch->SetText("");
        inputSearch->SetPlaceholder(Text("dressroom_search"));
        inputSearch->SetSubmitOnFocusLoss(true);
        // The listeners capture a reference instead of the bare this pointer and test it before
        // each call into the page.
        engine::Ref<UIClubList> self(this);
        inputSearch->AddChangeListener([self](const std::string&) {
            if (self) {
                self->OnChangedSearchName();
            }
        });
        inputSearch->AddSubmitListener([self](const std::string&) {
            if (self) {
                self->OnSubmitSearchName();
            }
        });
    }
}

void UIClubList::SetData(const ParameterArray& param) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    using Map = tsl::ordered_map<int, ServerClubMergedData>;
    // The first parameter is the map of clubs to show at opening. When it is absent the page
    // starts with an empty list.
    const Map* clubs = UIParam::Get<Map>(param, 0);
    clubList = clubs != nullptr ? ValuesOf(*clubs) : std::vector<ServerClubMergedData>{};
    Show(objList, true);
    Show(objListSearch, false);
    RefreshTab();
    RefreshList();
}

void UIClubList::RefreshTab() {
    for (size_t i = 0; i < objTabActivated.size(); ++i) {
        // The position in the array is compared with the tab's numeric value, so the markers must
        // stay in the order of the enum's values.
        Show(objTabActivated[i], static_cast<int>(i) == static_cast<int>(currTap));
    }
}

// Search has a grid of its own and the other tabs share reuseList. The answer follows currTap, so
// currTap must be set before anything is drawn, and callers must expect null when the grid is not
// bound.
UIReuseGrid* UIClubList::GridInUse() const {
    return (currTap == eTab::search ? reuseListSearch : reuseList).Get();
}

void UIClubList::RefreshList() {
    UIReuseGrid* grid = GridInUse();
    if (grid == nullptr) {
        return;
    }
    // Old rows go first, because clubList replaces the shown list and does not extend it.
    grid->ClearItem(false);
    for (const ServerClubMergedData& club : clubList) {
        auto row = std::make_shared<ClubJoinSlot::Cell>();
        // The cell holds its own record and does not point into clubList, so a join callback that
        // captured the cell can still read it after another answer has replaced the list.
        row->data = club;
        grid->AddItem(row, false);
    }
    grid->UpdateAllCellData(true);
}

// Replaces the whole list without drawing it; the caller follows with RefreshList.
void UIClubList::TakeClubs(const RecvGetClubSearch& found) {
    clubList = ValuesOf(found.mergedData);
}

void UIClubList::OnClickedTab(int tab) {
    const eTab asked = static_cast<eTab>(tab);
    if (asked == currTap) {
        return;
    }
    // The tab is taken only once its list has arrived: a refused request leaves the page on the
    // tab it shows, so tapping the asked tab again asks again.
    if (asked == eTab::search) {
        // Search needs no request to open, so it is taken at once. RefreshTab and RefreshList both
        // read currTap, which is why it is set ahead of them.
        currTap = asked;
        Show(objList, false);
        Show(objListSearch, true);
        // Without this the search grid would open with the clubs of the tab just left.
        clubList.clear();
        RefreshTab();
        RefreshList();
        return;
    }
    engine::Ref<UIClubList> self(this);
    NetworkManager::Instance().RequestGetClubSearch(
        [self, asked](const ParameterArray& answer) {
            const auto* found = UIParam::Get<RecvGetClubSearch>(answer, 0);
            if (!self || found == nullptr) {
                return;
            }
            // Set before RefreshList, which would otherwise fill the grid of the previous tab.
            self->currTap = asked;
            Show(self->objList, true);
            Show(self->objListSearch, false);
            if (self->reuseList) {
                self->reuseList->ClearItem(false);
            }
            self->TakeClubs(*found);
            self->RefreshTab();
            self->RefreshList();
        },
        asked, "");
}

void UIClubList::OnChangedSearchName() {
    if (!inputSearch || inputSearch->Text().empty()) {
        return;
    }
    // Spaces are treated first, then emoji. The result is written back only when it differs, so
    // text that is already clean does not cause another SetText from inside the change listener.
    const std::string cleaned = TextInputController::ReplaceEmojiText(
        TextInputController::ReplaceSpaceText(inputSearch->Text()));
    if (cleaned != inputSearch->Text()) {
        inputSearch->SetText(cleaned);
    }
}

// An empty submission brings the prompt back to the label; any other text is left for
// OnClickedSearch to send.
void UIClubList::OnSubmitSearchName() {
    if (inputSearch && inputSearch->Text().empty()) {
        Say(lbSearchValue, Text("dressroom_search"));
    }
}

void UIClubList::OnClickedSearch() {
    const std::string name = inputSearch ? inputSearch->Text() : "";
    // The name is checked before any request, so one outside the allowed range costs a toast and
    // leaves the shown list alone. An unbound input field counts as an empty name.
    if (inputCtrl.IsOutOfRangeClubName(name)) {
        UIManager::Instance().SetToastPopup(Text("club_name_outofrange"));
        return;
    }
    engine::Ref<UIClubList> self(this);
    NetworkManager::Instance().RequestGetClubSearch(
        [self](const ParameterArray& answer) {
            const auto* found = UIParam::Get<RecvGetClubSearch>(answer, 0);
            if (self && found != nullptr) {
                self->TakeClubs(*found);
                self->RefreshList();
            }
        },
        currTap, name);
}

void UIClubList::OnClickedMake() {
    // Emptied before the page opens, so founding a club does not start with emblems still stored
    // from an earlier request. The change route in UIClubMain requests the emblems instead.
    DataManager::Instance().serverClubEmblemSet.clear();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClubSetting),
                                        Utils::ToParameter(UIClubSetting::eType::make), false);
}

// The answer leads one of three ways: a refusal with its penalty notice, a stored request that
// waits for approval, or immediate membership that goes on to the club home. The id and join type
// are copied out now, so the callback works with the values that were sent.
void UIClubList::OnClickedJoin(const std::shared_ptr<ClubJoinSlot::Cell>& cell) {
    const int clubId = cell->data.detail.id;
    const auto joinType = static_cast<eClubJoinType>(cell->data.detail.join_type);
    engine::Ref<UIClubList> self(this);
    NetworkManager::Instance().RequestPostClubJoin(
        [self, cell, clubId, joinType](const ParameterArray& answer) {
            // A missing first value counts as a refusal. The second value is then read as the time
            // the penalty ends.
            if (!UIParam::GetOr<bool>(answer, 0, false)) {
                const std::string penalty = UIParam::Text(answer, 1);
                const std::optional<DateTime> end = DateTime::TryParse(penalty);
                if (!end) {
                    engine::Log::Error(kTag, "failed to parse penalty time : " + penalty);
                    return;
                }
                const std::optional<int> hours =
                    ClubRules::RejoinWaitHours(*end, TimeManager::Instance().presentServerTime());
                // The server has refused, yet the wait worked out here can already be over and
                // give no value; the notice then says 1 hour.
                ClubJoinSlot::ShowRejoinNotice(hours.value_or(1));
                return;
            }
            DataManager& data = DataManager::Instance();
            // Any join type other than autoJoin is handled as a request that waits.
            if (joinType != eClubJoinType::autoJoin) {
                // The entry must be in the map before the redraw below, since UpdateData looks
                // there to swap the join button for the withdraw button.
                data.serverUserClubReqJoinDic[clubId] =
                    ServerUserClubMember(clubId, eClubMemberType::waiting);
                if (self && self->GridInUse() != nullptr) {
                    self->GridInUse()->UpdateAllCellData(false);
                }
                return;
            }
            // Membership is recorded at once with the normal rank, then GetClubMemberData asks the
            // server for the full record before the club home is opened.
            data.serverUserClubMember = ServerUserClubMember(clubId, eClubMemberType::normal);
            UIClubMain::GetClubMemberData([self, cell] {
                if (self) {
                    self->OnFinishedAutoJoin(cell);
                }
            });
        },
        clubId, joinType);
}

void UIClubList::OnFinishedAutoJoin(const std::shared_ptr<ClubJoinSlot::Cell>& cell) {
    // The club home draws from the stored club, so it is opened from this request's callback and
    // not before. The callback uses only UIManager and needs no reference to the list page.
    NetworkManager::Instance().RequestGetClub(
        [](const ParameterArray&) {
            UIManager& ui = UIManager::Instance();
            // Back from the club home skips this list.
            ui.PopUIBaseInfo();
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClubMain), {}, false);
        },
        cell->data.detail.id);
}

void UIClubList::OnClickedJoinCancle(const std::shared_ptr<ClubJoinSlot::Cell>& cell) {
    const int clubId = cell->data.detail.id;
    engine::Ref<UIClubList> self(this);
    NetworkManager::Instance().RequestPutClubMemberJoinCancle(
        [self, clubId](const ParameterArray&) {
            auto& requests = DataManager::Instance().serverUserClubReqJoinDic;
            if (!requests.contains(clubId)) {
                engine::Log::Error(kTag, "can not found req join club id : " + std::to_string(clubId));
                return;
            }
            // Erasing comes before the redraw, so the row finds no pending request and shows the
            // join button of its type again.
            requests.erase(clubId);
            if (self && self->GridInUse() != nullptr) {
                self->GridInUse()->UpdateAllCellData(false);
            }
        },
        clubId);
}
