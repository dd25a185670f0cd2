// The stage info popup's club auto play: the server plays the clears at the stage's best score
// and answers the club's records, which replace the held ones before the result popup opens.

#include <algorithm>
#include <memory>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "story/ClubStageAnswer.h"
#include "story/StoryUI.h"
#include "story/UIPopupStageCountCharge.h"
#include "story/UIPopupStageInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr int kMostClubClears = 10;

DataManager& Data() { return DataManager::Instance(); }

// Reads the "point" field of the held record, which is separate from the "stage_point" the
// callback keeps. A stage with no held record counts as 0.
int HeldPoint(int stageId) {
    const boost::json::object* held = clubstage::HeldStage(stageId);
    return held != nullptr ? storyui::Number(*held, "point") : 0;
}

}  // namespace

void UIPopupStageInfo::OpenClubPlayCountCharge() {
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupStageCountCharge,
        Utils::ToParameter(UIPopupStageCountCharge::PopupData{
            UIPopupStageCountCharge::ePopupState::clubJourney, stageID, 0}),
        false);
}

// A missing club member counts as 0 plays, so it leads to the charge popup and no request is sent.
void UIPopupStageInfo::ClubStageAutoPlay(int count) {
    const auto& member = Data().serverUserClubMember;
    const int plays = member ? member->stage_play_cnt : 0;
    if (plays <= 0) {
        OpenClubPlayCountCharge();
        return;
    }
    // A count of 0 takes the plays left up to the cap: 14 plays give 10 clears, 3 plays give 3.
    // Any other count, even 5, gives one clear.
    autoCount = count == 0 ? std::max(std::min(plays, kMostClubClears), 1) : 1;
    const int stageId = stageID;
    const int clears = autoCount;
    // The lambda copies the stage id and clears and does not capture the popup, so the answer can
    // be handled after the popup is gone.
    NetworkManager::Instance().RequestPostClubStageAutoPlay(
        [stageId, clears](const ParameterArray& results) {
            ClubStageAutoPlayCallBack(stageId, clears, results);
        },
        stageId, clears);
}

void UIPopupStageInfo::ClubStageAutoPlayCallBack(int stageId, int count, const ParameterArray& results) {
    const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
    const boost::json::value* msgValue =
        envelope != nullptr && envelope->is_object() ? envelope->as_object().if_contains("msg") : nullptr;
    // Without a "msg" object nothing is stored, no play is deducted and no result popup opens.
    if (msgValue == nullptr || !msgValue->is_object()) {
        return;
    }
    const boost::json::object& msg = msgValue->as_object();
    // Must be read before PutStage replaces the held record, as the result popup and the log both
    // need the earlier value.
    const int pointBefore = HeldPoint(stageId);
    if (const boost::json::value* current = msg.if_contains("current_club_stage"); current && current->is_object()) {
        // A copy, since the answer is const and its "stage_point" may be overwritten below. With
        // no held record, the server's value stays.
        boost::json::object record = current->as_object();
        // The held record keeps the best score; an auto play never makes a new one.
        if (const boost::json::object* held = clubstage::HeldStage(stageId)) {
            record["stage_point"] = storyui::Number(*held, "stage_point");
        }
        clubstage::PutStage(record, true);
    }
    clubstage::StoreClubAndOpenings(msg);
    std::vector<RewardInfo> items = clubstage::ItemRewards(msg);
    Data().OnGainedReward(&items, false, true);
    if (auto& member = Data().serverUserClubMember) {
        // Takes the clears off the held count, stopping at 0: 12 plays less 10 clears leave 2.
        member->stage_play_cnt = std::max(member->stage_play_cnt - count, 0);
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupStageAutoPlay,
                                   Utils::ToParameter(stageId, count, pointBefore, items), false);
    UIManager::Instance().CurrentPageInstanceRefresh();
    // HeldPoint is called again here to get the value after the update, beside the one saved
    // earlier.
    FirebaseLogManager::Instance().OnClubJourneyAutoPlay(stageId, pointBefore, HeldPoint(stageId), count,
                                                         &items);
}
