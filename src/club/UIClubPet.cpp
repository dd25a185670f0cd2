/*
 * Runs the club mascot page, where the player cares for the mascot once a day and can then give it
 * paid gifts. SetData places the model and draws the state from the shared club and membership
 * data. Care and gifts both go through DoAttendance to the server, and OnCared then books the
 * result into that shared data and refreshes the page. The refresh methods read the shared data
 * again, so the records have to be changed before they are called.
 */
#include "club/UIClubPet.h"

#include "analytics/FirebaseLogManager.h"
#include "player/state/club/ClubRecords.h"
#include "club/ClubRules.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "ui/AnimatorEventListener.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/eRewardListType.h"

using ClubView::Grouped;
using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";

// Whether today's free care is done. A player without a membership counts as not cared.
bool Cared() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member && Utils::ConvertYN(member->daily_care_yn);
}

// Paid gifts given today, which decides both the price of the next one and whether one is left.
int GiftsToday() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member ? member->daily_paid_care_cnt : 0;
}

}  // namespace

void UIClubPet::OnAwake() {
    Say(lbTitle, Text("club_contents_attendance"));
    Say(lbGrowthCaption, Text("club_mascot_growh_step"));
    Say(lbAttendanceCaption, Text("club_attendance_count"));
    Say(lbCare, Text("club_mascot_care"));
    Say(lbCareDesc, Text("club_mascot_care_desc"));
    Say(lbGift, Text("club_mascot_gift"));
    Say(lbGiftNotice, Text("club_mascot_gift_notice"));
}

// Can run more than once on the same page, so it clears the old model before placing a new one.
void UIClubPet::SetData(const ParameterArray&) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    // Without this a second call would leave two mascots standing in the same place.
    if (mascotModel) {
        engine::Destroy(mascotModel.Get());
        mascotModel = {};
    }
    toyModel = {};
    const ServerClubData& club = DataManager::Instance().serverClubData.detail;
    const TableManager& tables = TableManager::Instance();
    if (trCharacter) {
        mascotModel = ClubView::PlaceModel(
            ResourceManager::Instance().LoadClubMascotModel(club.club_mascot_id, club.level),
            trCharacter.Get());
    }
    // Stays null when there is no model or it has no animator; clicks on the mascot are then
    // ignored.
    aniModel = mascotModel ? mascotModel->GetComponent<engine::Animator>() : nullptr;
    Say(lbName, tables.GetStringClubMascotName(club.club_mascot_id));
    Say(lbGrowth, tables.GetStringClubMascotGrowth(club.level));
    const int grade = tables.clubData.GetMascotGrade(club.level);
    // Lights the steps below the grade: with grade 2, steps 0 and 1 show and the rest are hidden.
    for (size_t i = 0; i < growthSteps.size(); ++i) {
        Show(growthSteps[i], static_cast<int>(i) < grade);
    }
    BobAttendanceMark();
    RefreshEmotionBloom();
    RefreshMoodStatus();
    RefreshButton();
}

// Makes the attendance mark float 2 units up and back, one second each way, without end.
void UIClubPet::BobAttendanceMark() {
    if (!objAttendanceMark) {
        return;
    }
    // Laid from where the mark rests, so a second SetData does not lift it further.
    if (!markRest) {
        markRest = objAttendanceMark->GetTransform().localPosition;
    }
    objAttendanceMark->GetTransform().localPosition = *markRest;
    engine::TweenPosition* bob = engine::TweenPosition::Begin(
        *objAttendanceMark, 1.0f, {markRest->x, markRest->y + 2.0f});
    bob->SetStyle(engine::Tween::Style::PingPong);
    bob->SetCurve(engine::Curve::EaseInOut());
}

// Shows at most one emotion. When the rules give no value, nothing matches and all of them are
// hidden; a value of 1 shows the second.
void UIClubPet::RefreshEmotionBloom() {
    const std::optional<int> shown =
        ClubRules::Emotion(Cared(), DataManager::Instance().serverClubData.detail.mood_level);
    for (size_t i = 0; i < emotions.size(); ++i) {
        Show(emotions[i], shown && static_cast<int>(i) == *shown);
    }
}

void UIClubPet::RefreshMoodStatus() {
    const ServerClubData& club = DataManager::Instance().serverClubData.detail;
    Say(lbMood, Text("club_mascot_mood") + " Lv." + Grouped(club.mood_level));
    Say(lbMoodLevel, "Lv." + std::to_string(club.mood_level));
    const ClubRules::MoodBar bar =
        ClubRules::ClubMoodBar(club, TableManager::Instance().clubMoodLevelDataDic);
    // The level labels are already written at this point; without table data for the level, the
    // slider and counts keep their last content.
    if (!bar.found) {
        engine::Log::Error(kTag, "can not found mood lv data : " + std::to_string(club.mood_level));
        return;
    }
    if (sliderMood) {
        sliderMood->SetValue(bar.fill);
    }
    // At the top level there is no next one to name, so the label reads Lv.Max while the count is
    // still shown.
    if (bar.top) {
        Say(lbNextMoodLevel, "Lv.Max");
        Say(lbMoodCount, Grouped(bar.current) + "/" + Grouped(bar.target));
        return;
    }
    // For example, next 4, current 120 and target 500 read as "Lv.4" and "120/500".
    Say(lbNextMoodLevel, "Lv." + std::to_string(bar.next));
    Say(lbMoodCount, std::to_string(bar.current) + "/" + std::to_string(bar.target));
}

// Two separate conditions: the gift stays locked until today's care is done, and the price gives
// way to the used-up sign once no gift is left.
void UIClubPet::RefreshButton() {
    const bool cared = Cared();
    Show(objCareDone, cared);
    Show(objGiftLock, !cared);
    Show(lbGiftNotice, !cared);
    const TableManager::ClubData& rules = TableManager::Instance().clubData;
    const bool giftLeft = ClubRules::GiftAvailable(rules, GiftsToday());
    Show(objGiftCostIcon, giftLeft);
    Show(objGiftUsedUp, !giftLeft);
    // The price is looked up just while a gift remains, and the label is blank otherwise.
    Say(lbGiftCost, giftLeft ? Grouped(ClubRules::GiftCost(rules, GiftsToday())) : "");
}

void UIClubPet::OnClickedCare() {
    if (!Cared()) {
        DoAttendance(false, 0);
    }
}

// Repeats the conditions RefreshButton displays, since a press can arrive whatever the button
// looks like.
void UIClubPet::OnClickedGift() {
    const TableManager::ClubData& rules = TableManager::Instance().clubData;
    if (!Cared() || !ClubRules::GiftAvailable(rules, GiftsToday())) {
        return;
    }
    // The price depends on how many gifts were given today. It is read once and passed along, so
    // the amount checked here is the amount OnCared later deducts.
    const int cost = ClubRules::GiftCost(rules, GiftsToday());
    engine::Ref<UIClubPet> self(this);
    UIManager::Instance().CheckSapphireUse(cost, [self, cost] {
        if (self) {
            self->DoAttendance(true, cost);
        }
    });
}

// Sends the care or gift and applies it when the answer arrives, if the page is still there. Free
// care passes a cost of 0.
void UIClubPet::DoAttendance(bool isGift, int cost) {
    engine::Ref<UIClubPet> self(this);
    NetworkManager::Instance().RequestPostClubMascot(
        [self, isGift, cost](const ParameterArray&) {
            if (self) {
                self->OnCared(isGift, cost);
            }
        },
        DataManager::Instance().serverClubData.detail.id, isGift ? 2 : 1);
}

// Books an answered care or gift: sound, toast, log entry, payment, then the membership counters
// and the display.
void UIClubPet::OnCared(bool isGift, int cost) {
    SoundManager::Instance().PlaySFX(isGift ? eSoundID::sfx_club_pay_attendance_01
                                            : eSoundID::sfx_club_attendance_01);
    const auto& rows = TableManager::Instance().clubAttendanceDataDic;
    const auto row = rows.find(isGift ? 2 : 1);
    // A missing row counts as default gains, so the rest of the booking still runs.
    const TableManager::ClubAttendance gained =
        row != rows.end() ? row->second : TableManager::ClubAttendance{};
    UIManager::Instance().SetToastPopup(TextFormat::Format(
        Text("club_attendance_result_msg"),
        {lbName ? lbName->Text() : "", gained.gather_mood_point, gained.gather_point,
         gained.gather_personal_point}));
    DataManager& data = DataManager::Instance();
    // Must be worked out before UseSapphire changes the balance. Free care is 0; a gift costing 30
    // is 1 with 50 free sapphires, and 2 with 20.
    const int costType = !isGift ? 0 : (data.m_cMyInfo->free_sapphire >= cost ? 1 : 2);
    // The total including this gain, computed ahead because the record itself is raised further
    // down.
    const int contribution =
        (data.serverUserClubMember ? data.serverUserClubMember->contribution_point : 0) +
        gained.gather_personal_point;
    FirebaseLogManager::Instance().OnClubCareMascot(costType, cost, contribution);
    data.m_cMyInfo->UseSapphire(cost);
    if (auto& member = data.serverUserClubMember) {
        // A gift raises the count that sets the next price; free care sets the flag that unlocks
        // gifts.
        if (isGift) {
            ++member->daily_paid_care_cnt;
        } else {
            // The attendance reward the care leaves waiting is the server's to say
            // (`reward_yn`), read with the membership when the club is entered again.
            member->daily_care_yn = "Y";
        }
        member->contribution_point += gained.gather_personal_point;
    }
    // These read the membership just changed above, so the lock, price and emotion follow at once.
    RefreshEmotionBloom();
    RefreshMoodStatus();
    RefreshButton();
    // A gift given while a toy is still on screen does not start a second one.
    if (isGift && !toyModel) {
        PlayToy();
    }
}

// Places the toy beside the mascot for one run of its animation. A missing template or anchor is
// logged, and the gift itself still counts.
void UIClubPet::PlayToy() {
    const std::string name = "club/club_pet_toy";
    const engine::Template toy = ResourceManager::Instance().LoadAssetBundleAnimation(name);
    if (!toy || !trCharacter) {
        engine::Log::Error(kTag, name + " is null!!");
        return;
    }
    toyModel = ClubView::PlaceModel(toy, trCharacter.Get());
    if (!toyModel) {
        return;
    }
    auto* listener = toyModel->AddComponent<AnimatorEventListener>();
    engine::Ref<UIClubPet> self(this);
    // Removes the toy when its clip ends. Clearing the reference is what lets the next gift play a
    // new one.
    listener->SetOnFinishedAnimationClip([self] {
        if (self && self->toyModel) {
            engine::Destroy(self->toyModel.Get());
            self->toyModel = {};
        }
    });
}

// Plays the mascot's reaction to a touch. Touches during a running reaction are ignored, so quick
// tapping does not restart it.
void UIClubPet::OnClickedMascotModel() {
    engine::Animator* animator = aniModel.Get();
    if (animator == nullptr) {
        return;
    }
    if (const engine::AnimationState* state = animator->CurrentState();
        state != nullptr && state->name == "Action" && animator->IsPlaying()) {
        return;
    }
    engine::Log::Info(kTag, "Ani Start : " +
                                std::to_string(engine::Engine::Get().Time().realtimeSinceStartup));
    animator->Play("Action");
    // Queued behind the reaction, so the mascot returns to its idle motion and does not freeze on
    // the last frame.
    animator->Queue("Idle");
}

// Opens the shared reward popup; the parameter tells it to list the club attendance rewards.
void UIClubPet::OnClickedRewardInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonRewardList,
                                   Utils::ToParameter(eRewardListType::ClubAttendance), true);
}
