// The ambassador page's frame: set-up, the bottom tabs, the tick, the red dots and the back key.

#include "brandzone/UIBrandAmbassador.h"

#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "engine/log.h"
#include "engine/widgets/layers.h"
#include "missions/UIPopupSeasonPassPurchase.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/DressRoomDecoController.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

// The server's answer to a vote with none left.
constexpr int kNoVotesLeft = 49002;

using UIRefs::SetText;

using UIRefs::SetShown;

// Null when the table has no row under the id GetSeasonId returns. A row that is found may belong
// to a season yet to start, so a caller that needs a running season also checks InPlay.
const TableManager::AmbassadorSeason* CurrentRow() {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(AmbassadorSeason::GetSeasonId());
    return row != seasons.end() ? &row->second : nullptr;
}

bool InPlay() {
    const TableManager::AmbassadorSeason* row = CurrentRow();
    return row != nullptr && AmbassadorRules::InPlay(*row, TimeManager::Instance().presentServerTime());
}

}  // namespace

// Makes an empty record on first use, so callers can read and write its fields without a check.
// After this call ambassadorGetData is set even if no answer has filled it; code that asks whether
// there is one must look at the holder itself, as Joined does.
RecvAmbassadorGetData& UIBrandAmbassador::Season() {
    auto& held = DataManager::Instance().ambassadorGetData;
    if (!held) {
        held.emplace();
    }
    return *held;
}

// A record with brand id 0 counts as not joined, the same as no record. The holder is read
// directly because Season() would create a record as a side effect of the question.
bool UIBrandAmbassador::Joined() const {
    const auto& held = DataManager::Instance().ambassadorGetData;
    return held && held->user_amb_data.inv_brand_id != 0;
}

void UIBrandAmbassador::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    // The time manager keeps this callback outside the page, so it holds a Ref and not a bare
    // pointer: Get() is checked on each tick before the page is touched.
    engine::Ref<UIBrandAmbassador> self(this);
    TimeManager::Instance().AddTickEvent(kTickName, [self] {
        if (UIBrandAmbassador* live = self.Get()) {
            live->TimeTick();
        }
    });
    NetworkManager::lobbyErrorConfirmed.Connect(*this, [this](int code) {
        // The signal carries an error code, and only the no-votes one turns the Vote tab to its
        // empty view. Other codes leave the page as it is.
        if (code == kNoVotesLeft) {
            SetCannotVote();
        }
    });
    UIPopupSeasonPassPurchase::AmbassadorPassClosed().Connect(
        *this, [this](bool purchased) { OnClosedPopupPurchase(purchased); });
    SetText(titleLabel, Text("contentname_brandambassador"));
    SetText(homeTitleLabel, Text("contentname_brandambassador"));
    SetText(promotionBtnLabel, Text("ambassador_promotion"));
    SetText(sortLabel, Text("wardrobe_output_all"));
    // Both labels of an entry get the same text, since OnClickSortDropDownElement shows one of the
    // two at a time. Entry 0 is the whole list, entry 1 the promoted brands first.
    for (size_t entry = 0; entry < sortSelectedLabelArr.size(); ++entry) {
        const std::string text = Text(entry == 0 ? "wardrobe_output_all" : "ambassador_promotion");
        SetText(sortSelectedLabelArr[entry], text);
        SetText(sortUnselectedLabelArr[entry], text);
    }
    SetText(rankTitleLabel, Text("ambassador_information"));
    SetText(voteDescLabel, Text("ambassador_information_2"));
    SetText(votePointCaptionLabel, Text("txt_diary_like_count"));
    SetText(cannotVoteLabel, Text("ambassador_vote_empty"));
    SetText(passRewardCaptionLabel, Text("common_reward2"));
    SetText(badgeCaptionLabel, Text("ambassador_badge"));
    SetText(levelCaptionLabel, Text("ambassador_level"));
    SetText(achievementDescLabel, Text("ambassador_achievement"));
}

void UIBrandAmbassador::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    INewMarks::Get().SetAmbassadorSeason();
    BindButtons();
    // Home is set and drawn before the parameter is looked at, so the five tab roots agree with
    // the state whichever branch below runs.
    ambassadorState = eAmbassadorState::Home;
    SetBottomButtonState();
    SetShown(countryMarker, false);
    SetShown(sortDropDown, false);
    SetShown(detailObj, false);
    const bool inPlay = InPlay();
    for (const auto& holder : durationTimeObjArr) {
        SetShown(holder, inPlay);
    }
    // Only the presence of a parameter counts, not its value: SaveParam stores one so that the
    // page, when it comes back, opens on the player's own posts. The feed is still filled first,
    // so Home is ready when the player goes there.
    const bool saved = !param.empty();
    if (saved) {
        SetFeedGrid();
        ambassadorState = eAmbassadorState::Setting;
        SetBottomButtonState();
        // Crowding is what the brand list needs, and RecordJoined leaves none, so a running season
        // without it shows the feed. Between seasons the brand list is shown whatever the record
        // holds.
        OnClickMyFeedTab();
    } else if (inPlay && Season().room_complexity.is_null()) {
        SetFeedGrid();
    } else {
        SetBrandGrid(0);
    }
    SetNewMark();
    TimeTick();
}

void UIBrandAmbassador::BindButtons() {
    for (int i = 0; i < kTabs; ++i) {
        if (CommonButtonCtrl* button = bottomButtonArr[static_cast<size_t>(i)].Get()) {
            // The first argument is the index the callback gets back. For the bottom buttons it is
            // cast to eAmbassadorState, so the order of bottomButtonArr must follow that enum.
            button->SetButton(i, [this](int idx) { OnClickBottomCategoryButton(idx); }, nullptr);
            button->SetActive(false);
            button->SetNewNoticeActive(false);
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (CommonButtonCtrl* button = voteButtonArr[static_cast<size_t>(side)].Get()) {
            button->SetButton(side, [this](int idx) { OnClickVote(idx); }, Text("common_select_do"));
        }
    }
    for (int tab = 0; tab < 2; ++tab) {
        if (CommonButtonCtrl* button = rankTabBtnArr[static_cast<size_t>(tab)].Get()) {
            button->SetButton(tab, [this](int idx) { OnClickRankTabBtn(idx); },
                              Text(tab == 0 ? "ambassador_rank_brandtab" : "ambassador_rank_alltab"));
            button->SetActive(tab == 0);
        }
    }
    if (CommonButtonCtrl* button = recordTabBtn.Get()) {
        button->SetButton(0, [this](int) { OnClickRecordTab(); }, Text("ambassador_record"));
    }
    if (CommonButtonCtrl* button = myFeedTabBtn.Get()) {
        button->SetButton(0, [this](int) { OnClickMyFeedTab(); }, Text("ambassador_brandfeed"));
    }
    if (CommonButtonCtrl* button = achievementBtn.Get()) {
        button->SetButton(0, [this](int) { OnClickAchievementButton(); }, Text("ambassador_achievement"));
    }
    if (CommonButtonCtrl* button = achievementProgressBtn.Get()) {
        button->SetButton(0, [this](int idx) { OnClickAchievementProgressButton(idx); }, Text("common_proceeding"));
    }
    if (CommonButtonCtrl* button = achievementCompleteBtn.Get()) {
        // The index 1 picks the complete list and the 0 of the button above picks the progress
        // list; both buttons share one handler that tells them apart by this number.
        button->SetButton(1, [this](int idx) { OnClickAchievementProgressButton(idx); }, Text("txt_complete"));
    }
    if (CommonButtonCtrl* button = achievementAllRewardBtn.Get()) {
        button->SetButton(0, [this](int) { OnClickAchievementAllReward(); }, Text("common_receive_all"));
    }
}

void UIBrandAmbassador::OnDestroying() {
    // Takes out the tick that OnAwake added; both use kTickName, and the name is the only handle
    // on it.
    TimeManager::Instance().RemoveTickEvent(kTickName);
    UIPage::OnDestroying();
}

void UIBrandAmbassador::OnClickBottomCategoryButton(int idx) {
    const auto state = static_cast<eAmbassadorState>(idx);
    // Vote alone ignores a second tap, so the pair on screen is not entered anew. The other tabs
    // run their set-up again when tapped while open.
    if (state == eAmbassadorState::Vote && ambassadorState == eAmbassadorState::Vote) {
        return;
    }
    const bool needsJoin = state == eAmbassadorState::Vote || state == eAmbassadorState::Rank ||
                           state == eAmbassadorState::Pass;
    // The refusal comes before ambassadorState is written, so the tab on screen and the state
    // still match after the toast.
    if (needsJoin && !Joined()) {
        UIManager::Instance().SetToastPopup(Text("perticipation_error_msg"));
        return;
    }
    // Written before the switch because SetBottomButtonState reads it to choose the root to show.
    // Clearing achievementActiveState as well keeps the back key from closing an achievement list
    // the player has already left.
    ambassadorState = state;
    achievementActiveState = false;
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetBackButtonPreInfo();
    }
    switch (state) {
        case eAmbassadorState::Home: SetBottomButtonState(); return;
        case eAmbassadorState::Vote: EnterVote(); return;
        case eAmbassadorState::Rank: EnterRank(); return;
        case eAmbassadorState::Pass: EnterPass(); return;
        case eAmbassadorState::Setting:
            SetSettingTabUI(eAmbassadorSettingState::Main);
            SetSettingUI();
            SetBottomButtonState();
            return;
    }
}

void UIBrandAmbassador::SetBottomButtonState() {
    // The roots stand in the order of eAmbassadorState, as the index is compared with the state's
    // number: with Rank, which is 2, rankObj is shown and the other four are hidden. A new tab
    // needs its root at the same place here, in the enum and in the button array.
    const std::array<engine::Ref<engine::GameObject>, kTabs> roots{homeObj, voteObj, rankObj, passObj, settingObj};
    for (int i = 0; i < kTabs; ++i) {
        const bool selected = i == static_cast<int>(ambassadorState);
        if (CommonButtonCtrl* button = bottomButtonArr[static_cast<size_t>(i)].Get()) {
            button->SetActive(selected);
        }
        SetShown(roots[static_cast<size_t>(i)], selected);
    }
}

// The value 1 only makes the parameter non-empty, which is all SetData tests for.
void UIBrandAmbassador::SaveParam() { UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(1)); }

void UIBrandAmbassador::SetNewMark() {
    // One answer lights two dots, the Setting tab's and the achievement button's inside it, so the
    // player is led from the tab to the list.
    const bool achievement = AmbassadorSeason::AchievementRewardWaiting();
    const auto dot = [this](eAmbassadorState tab, bool shown) {
        if (CommonButtonCtrl* button = bottomButtonArr[static_cast<size_t>(tab)].Get()) {
            button->SetNewNoticeActive(shown);
        }
    };
    dot(eAmbassadorState::Setting, achievement);
    if (CommonButtonCtrl* button = achievementBtn.Get()) {
        button->SetNewNoticeActive(achievement);
    }
    dot(eAmbassadorState::Pass, AmbassadorSeason::PassRewardWaiting());
    // Starts false and is always passed on, so a dot lit earlier goes out when the season ends or
    // votes are spent. The stock is not asked about on the start date itself: for a season that
    // starts on the 3rd, the dot can first show on the 4th.
    bool vote = false;
    const TableManager::AmbassadorSeason* row = CurrentRow();
    const DateTime now = TimeManager::Instance().presentServerTime();
    if (row != nullptr && AmbassadorRules::InPlay(*row, now) && !AmbassadorRules::SameDay(row->GetStartDate(), now)) {
        vote = AmbassadorSeason::VotesFull(row->season);
    }
    dot(eAmbassadorState::Vote, vote);
}

void UIBrandAmbassador::TimeTick() {
    const TableManager::AmbassadorSeason* row = CurrentRow();
    if (row != nullptr) {
        // A running season counts down to its end, one still to come to its start. When the start
        // passes with the page open, the next tick changes the target by itself.
        const DateTime until = AmbassadorRules::InPlay(*row, TimeManager::Instance().presentServerTime())
                                   ? row->GetEndDate()
                                   : row->GetStartDate();
        // The text is made again only when what it says changes, not every second.
        if (const std::int64_t step = Utils::RemainTimeStep(until); step != shownDurationStep_) {
            shownDurationStep_ = step;
            const std::string left = Utils::ConvertRemainTimeToString(until);
            for (const auto& label : durationTimeLabel) {
                SetText(label, left);
            }
        }
    }
    // Runs even without a season row, as the vote refill has its own display.
    VoteTimeTick();
}

void UIBrandAmbassador::OnClosedPopupPurchase(bool purchased) {
    // The flag goes into the held record before the steps below, because owning the pass raises
    // the vote ceiling and that changes when the stock counts as full. A popup closed without a
    // purchase still refreshes the page but leaves the flag alone.
    if (purchased) {
        Season().user_amb_data.pass_purchase_yn = 'Y';
    }
    if (ambassadorState == eAmbassadorState::Pass) {
        SetPassData(false);
    }
    VoteTimeTick();
    SetNewMark();
}

// Each press of the back key undoes one layer: first the post detail, which lies over the page,
// then the achievement list, and only then the page itself. The early returns keep one press from
// closing two of them.
void UIBrandAmbassador::OnClose() {
    if (detailOpen) {
        OnClickDetailClose();
        return;
    }
    if (achievementActiveState) {
        achievementActiveState = false;
        SetSettingUI();
        if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
            bar->SetBackButtonPreInfo();
        }
        SetSettingTabUI(eAmbassadorSettingState::Main);
        return;
    }
    UIPage::OnClose();
}

void UIBrandAmbassador::Update() {
    // A feed page that failed left no request behind and no answer: the guard goes.
    if (nextPageLoading && !NetworkManager::Instance().HasPendingRequest()) {
        // The check covers requests in general, not the feed's own, so the guard also stays while
        // an unrelated request is out and goes on a later frame.
        nextPageLoading = false;
    }
    // Objects made under the detail view during the frame join the layer it is drawn on.
    if (detailOpen) {
        MoveDetailToCameraLayer();
    }
}

void UIBrandAmbassador::MoveDetailToCameraLayer() {
    engine::GameObject* anchor = detailCreatePos.Get();
    const int layer = DressRoomDecoController::DecoLayer();
    // The walk starts from the anchor's parent, so both must exist. A negative layer means there
    // is none to draw on, and the objects keep theirs.
    if (anchor == nullptr || anchor->Parent() == nullptr || layer < 0) {
        return;
    }
    // Walks the tree with its own stack instead of recursion: an object is taken off, put on the
    // layer, and its children are added. The order does not matter, as each object gets the same
    // layer.
    std::vector<engine::GameObject*> open{anchor->Parent()};
    while (!open.empty()) {
        engine::GameObject* object = open.back();
        open.pop_back();
        object->SetLayer(layer);
        for (size_t i = 0; i < object->ChildCount(); ++i) {
            open.push_back(object->Child(i));
        }
    }
}
