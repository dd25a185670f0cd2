/*
 * Fills the club raid's referee cards, bonus rows and popups from two sources: DataManager holds
 * the server's referee entries, and TableManager holds the lists and names that those entries
 * point to by id. When a lookup misses, the code hides or blanks that part, logs, or returns
 * early. Scores are animated by routines that a setter starts and that rewrite a label frame by
 * frame, reading fields the card was given before. The referee card passes its data to the info
 * popup as a parameter, while the hint popup reads DataManager itself and makes its bonus rows
 * clickable.
 */
#include "club/ClubRaidWidgets.h"

#include <algorithm>

#include "club/ClubRaidRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/OwnedWearFilters.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/IDressRoomPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "ClubRaid";

// A mood without a multiplier is written as 0.0, the same fallback that SetReferee uses.
std::string MagnificationText(int feeling) {
    return ClubRaidRules::DecimalText(ClubRaidRules::FeelingMagnification(feeling).value_or(0.0));
}

// Returns a pointer into DataManager's dictionary, or null for an unknown id. Callers use it at
// once and don't keep it, since it is good only while that entry stays in the dictionary.
const ServerClubBossData* EntryOf(int serverId) {
    const auto& referees = DataManager::Instance().serverClubBossDic;
    const auto found = referees.find(serverId);
    return found != referees.end() ? &found->second : nullptr;
}

// Badge k takes attribute k of the list. With two attributes and three badges the third badge is
// hidden; an unknown list id hides them all, and attributes beyond the last badge are not shown.
template <class Badge>
void FillAttributes(const std::vector<engine::Ref<Badge>>& badges, int attrListId) {
    const auto& lists = TableManager::Instance().clubBossAttributeDic;
    const auto list = lists.find(attrListId);
    for (size_t k = 0; k < badges.size(); ++k) {
        const bool shown = list != lists.end() && k < list->second.size();
        Show(badges[k], shown);
        if (shown && badges[k]) {
            badges[k]->SetAttribute(list->second[k].attr_id);
        }
    }
}

}  // namespace

namespace ClubRaidView {

void SetFeelingIcons(const std::array<engine::Ref<engine::GameObject>, 4>& icons, int feeling) {
    const std::optional<int> lit = ClubRaidRules::FeelingIcon(feeling);
    // Each call sets all four icons, so an earlier mood doesn't stay lit. A mood without an icon
    // hides all four.
    for (size_t i = 0; i < icons.size(); ++i) {
        Show(icons[i], lit && static_cast<size_t>(*lit) == i);
    }
}

void SetRefereeImage(const engine::Ref<engine::Texture>& texture, int bossId) {
    if (!texture) {
        return;
    }
    const auto& bosses = TableManager::Instance().clubBossDataDic;
    const auto boss = bosses.find(bossId);
    // An id without a table row passes a null image rather than skipping the call, so the texture
    // isn't left with another referee's picture.
    texture->SetImage(boss != bosses.end() ? ResourceManager::Instance().GetClubIconTexure(boss->second.prefab)
                                           : nullptr);
}

const std::vector<TableManager::ClubBossAddon>* AddonsOf(int addOnId) {
    const auto& lists = TableManager::Instance().clubBossAddonDic;
    const auto list = lists.find(addOnId);
    // Points into the table's own list; a caller that needs the conditions later copies them, as
    // OnClickComp does.
    return list != lists.end() ? &list->second : nullptr;
}

}  // namespace ClubRaidView

// ---- the referee card ----

void ClubRaidReferee::Start() {
    Say(feelingLabel, Text("club_star_audition_mood_bonus_txt"));
}

void ClubRaidReferee::SetReferee(int id, int bossId, int feeling) {
    Say(contestScoreLabel, "0");
    // OnClickComp looks the entry up again by this id, so it works from the entry as it stands at
    // the click.
    serverId = id;
    ClubRaidView::SetFeelingIcons(feelingIconObj, feeling);
    // At exactly 1.0 neither mark shows. The 0.0 fallback is below 1.0, so a mood without a
    // multiplier shows scoreDownObj.
    const double m = ClubRaidRules::FeelingMagnification(feeling).value_or(0.0);
    Show(scoreUpObj, m > 1.0);
    Show(scoreDownObj, m < 1.0);
    Say(feelingMagniLabel, ClubRaidRules::DecimalText(m));
    // The inner Format puts the multiplier into the translated value text; the outer one joins
    // that to the mood caption with a space.
    Say(contestFeelingLabel,
        TextFormat::Format("{0} {1}", {Text("club_star_audition_mood_bonus_txt"),
                                       TextFormat::Format(Text("club_star_audition_bonus_condition_value"),
                                                          {ClubRaidRules::DecimalText(m)})}));
    ClubRaidView::SetRefereeImage(characterTexture, bossId);
}

void ClubRaidReferee::SetScore(int score, int attr) {
    Say(attributeLabel, Text(Utils::GetAttributeName(attr)));
    const auto& colours = DataManager::Instance().eTypeColor;
    // attr counts from 1 and the colours from 0, so attr 3 takes colours[2]. Without the lower
    // bound, attr 0 would pass the size test and index outside the list. Out of range, the sprite
    // keeps its colour.
    if (attributeSprite && attr >= 1 && static_cast<size_t>(attr) <= colours.size()) {
        attributeSprite->SetColor(colours[static_cast<size_t>(attr - 1)]);
    }
    StartRoutine(CoScoreUp(score));
}

engine::Routine ClubRaidReferee::CoScoreUp(int score) {
    double elapsed = 0.0;
    // The label is written before each wait, and elapsed grows by the frame's own length, so the
    // count lasts about kScoreSeconds at any frame rate.
    while (elapsed < kScoreSeconds) {
        Say(contestScoreLabel, std::to_string(ClubRaidRules::CountUp(0, score, elapsed, kScoreSeconds)));
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
    // The last write in the loop happens before the time is up and may fall short, so the exact
    // score is written here.
    Say(contestScoreLabel, std::to_string(score));
}

void ClubRaidReferee::OnClickComp() {
    // During the contest a click on the card opens nothing.
    if (isContest) {
        return;
    }
    const ServerClubBossData* entry = EntryOf(serverId);
    if (entry == nullptr) {
        return;
    }
    UIPopupClubRaidRefereeInfo::PopupData data;
    data.attrListId = entry->attr_type_id;
    // The list is copied, so the popup's data doesn't hang on a pointer into the table. With no
    // list, bonusList stays empty and the popup shows no bonus rows.
    if (const auto* addons = ClubRaidView::AddonsOf(entry->add_on_id)) {
        data.bonusList = *addons;
    }
    data.clubRaidFeeling = entry->condition;
    data.refereeId = entry->boss_id;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRaidRefereeInfo, Utils::ToParameter(data));
}

// ---- a bonus condition ----

void ClubRaidBonusSlot::SetSlot(const TableManager::ClubBossAddon& addonData, bool isHintPopup) {
    // A row can be filled again, so the old condition is dropped first; only a hint row keeps one
    // for OnClickSlot.
    _addonData.reset();
    if (isHintPopup) {
        _addonData = addonData;
    }
    // Undoes the hiding that FillBonusRows does before it fills the rows.
    Owner()->SetActive(true);
    Say(bonusMagnificationLabel, ClubRaidRules::DecimalText(addonData.multiple));
    Say(bonusLabel, GetBonusStrKey(addonData));
    _isHintPopup = isHintPopup;
}

std::string ClubRaidBonusSlot::GetBonusStrKey(const TableManager::ClubBossAddon& addonData) {
    return ClubRaidRules::BonusText(addonData);
}

void ClubRaidBonusSlot::OnClickSlot() {
    if (!_isHintPopup || !_addonData) {
        return;
    }
    const std::optional<OwnedWearFilters::WearList> found = ClubRaidRules::OwnedWearsMeeting(*_addonData);
    UIManager& ui = UIManager::Instance();
    // No result and an empty result end alike: a toast appears, the popup stays open and the dress
    // room's search is left as it was.
    if (!found || found->empty()) {
        ui.SetToastPopup(Text("txt_cloth_error"));
        return;
    }
    // The search is handed over only if the current page is a dress room, but the popup closes
    // either way.
    if (auto* room = ui.GetCurrentPageInstance<IDressRoomPage>()) {
        room->SetSearchItem(*found);
    }
    if (UIPopup* popup = ui.GetCurrentPopupInstance<UIPopup>()) {
        popup->OnClose();
    }
}

void FillBonusRows(const std::vector<engine::Ref<ClubRaidBonusSlot>>& rows,
                   const std::vector<TableManager::ClubBossAddon>* addons, bool isHintPopup) {
    for (const auto& row : rows) {
        Show(row, false);
    }
    if (addons == nullptr) {
        return;
    }
    // Stops at the shorter of the two lists: five conditions in three rows show the first three,
    // and two conditions leave the third row hidden. A null row still uses up its condition.
    for (size_t k = 0; k < addons->size() && k < rows.size(); ++k) {
        if (rows[k]) {
            rows[k]->SetSlot((*addons)[k], isHintPopup);
        }
    }
}

// ---- the comment card ----

void ClubRaideRefereeCommentSlot::SetReferee(int serverRefereeId, int total, const std::vector<int>& bonuses) {
    totalScore = total;
    bonusScoreList = bonuses;
    for (const int bonus : bonuses) {
        totalBonusScore += bonus;
    }
    // The card first shows the score without its bonuses, which gives CoScoreUpAnim its starting
    // point. On a new card, a total of 1200 with bonuses 100, 0 and 50 starts at 1050.
    beforeScore = totalScore - totalBonusScore;
    Say(totalScoreLabel, std::to_string(beforeScore));
    const ServerClubBossData* entry = EntryOf(serverRefereeId);
    // Without an entry the picture is looked up under id 0, and the null list leaves the bonus
    // rows hidden.
    ClubRaidView::SetRefereeImage(characterTexture, entry != nullptr ? entry->boss_id : 0);
    FillBonusRows(bonusSlotArr, entry != nullptr ? ClubRaidView::AddonsOf(entry->add_on_id) : nullptr, false);
}

void ClubRaideRefereeCommentSlot::SetBonusScore(int orderNum) {
    // Both routines begin with the same wait, so the count and the effects of one card start
    // together.
    StartRoutine(CoScoreUpAnim(orderNum));
    StartRoutine(CoBonusFx(orderNum));
}

engine::Routine ClubRaideRefereeCommentSlot::CoScoreUpAnim(int orderNum) {
    // Cards start in turn: orderNum 0 at once, orderNum 2 after 1.6 seconds. A count takes 1.0
    // second against a step of 0.8, so neighbouring cards overlap by about 0.2.
    co_await engine::WaitForSeconds{static_cast<float>(orderNum) * kOrderDelaySeconds};
    double elapsed = 0.0;
    while (elapsed < kCountSeconds) {
        Say(totalScoreLabel, std::to_string(ClubRaidRules::CountUp(beforeScore, totalScore, elapsed, kCountSeconds)));
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
    Say(totalScoreLabel, std::to_string(totalScore));
}

engine::Routine ClubRaideRefereeCommentSlot::CoBonusFx(int orderNum) {
    co_await engine::WaitForSeconds{static_cast<float>(orderNum) * kOrderDelaySeconds};
    for (size_t k = 0; k < bonusScoreList.size(); ++k) {
        // Effect k belongs to bonus k, so a zero bonus plays nothing and a bonus without an effect
        // is passed over.
        if (bonusScoreList[k] != 0 && k < scoreUpFxArr.size() && scoreUpFxArr[k]) {
            scoreUpFxArr[k]->Play();
        }
        // The wait also follows skipped bonuses, which keeps the rhythm fixed: for orderNum 1,
        // bonus 2 plays about 0.8 + 0.2 = 1.0 second after the start.
        co_await engine::WaitForSeconds{kFxStepSeconds};
    }
}

// ---- the hint ----

void ClubRaidHintSlot::SetSlot(int refereeId, int attrListId, int feeling,
                               const std::vector<TableManager::ClubBossAddon>& bonusList) {
    isSet = true;
    Say(styleDescLabel, Text("club_star_audition_audit_style"));
    Say(bonusDescLabel, Text("club_star_audition_bonus_condition"));
    Say(feelingLabel, Text("club_star_audition_mood_bonus_txt") +
                          TextFormat::Format(Text("club_star_audition_bonus_condition_value"),
                                             {MagnificationText(feeling)}));
    ClubRaidView::SetFeelingIcons(feelingIconObj, feeling);
    // Passing true stores the condition in each row, which is what lets OnClickSlot search the
    // owned wears.
    FillBonusRows(bonusArr, &bonusList, true);
    FillAttributes(attrArr, attrListId);
    ClubRaidView::SetRefereeImage(refereeTexture, refereeId);
}

void UIPopupClubRaidHint::SetData(const ParameterArray&) {
    Say(titleLabel, Text("club_star_audition_today_judge"));
    const auto& raid = DataManager::Instance().serverClubBossPlayData;
    // Entries are picked by trial number, counted from 1. With no raid data or no recharge it is
    // 1; after two recharges it is 3.
    const int sequence = (raid ? raid->boss_try_recharge_cnt : 0) + 1;
    size_t i = 0;
    for (const auto& [id, entry] : DataManager::Instance().serverClubBossDic) {
        if (entry.trial_sequence != sequence) {
            continue;
        }
        const auto* addons = ClubRaidView::AddonsOf(entry.add_on_id);
        // An entry without a bonus list is logged and its slot is not filled.
        if (addons == nullptr) {
            engine::Log::Error(kTag, "can not found add on id : " + std::to_string(entry.add_on_id));
        } else if (i < clubHintSlotArr.size() && clubHintSlotArr[i]) {
            clubHintSlotArr[i]->SetSlot(entry.boss_id, entry.attr_type_id, entry.condition, *addons);
        }
        // Counts each matching entry, filled or not, so a failed one leaves its own slot untouched
        // instead of moving the later referees up.
        ++i;
    }
}

// ---- the referee info ----

void UIPopupClubRaidRefereeInfo::OnAwake() {
    UIPopup::OnAwake();
    Say(titleLable, Text("club_star_audition_judge_info"));
    Say(bonusTitleLabel, Text("club_star_audition_bonus_condition"));
    Say(bonusDescLabel, Text("club_star_audition_bonus_condition_des"));
    Say(styleLabel, Text("club_star_audition_audit_style"));
    Say(feelingLabel, Text("club_star_audition_mood_bonus_txt"));
}

void UIPopupClubRaidRefereeInfo::SetData(const ParameterArray& param) {
    // The fallback PopupData has referee 0 and an empty bonus list, so the popup can still be
    // filled without a parameter.
    const PopupData data = UIParam::GetOr<PopupData>(param, 0, PopupData{});
    const auto& bosses = TableManager::Instance().clubBossDataDic;
    const auto boss = bosses.find(data.refereeId);
    Say(nameLabel, boss != bosses.end() ? Text(boss->second.name) : "");
    Say(feelingMagniLabel, MagnificationText(data.clubRaidFeeling));
    ClubRaidView::SetFeelingIcons(feelingIconObjArr, data.clubRaidFeeling);
    FillAttributes(attrArr, data.attrListId);
    // The pointer leads to a local, which is fine because FillBonusRows finishes with it before
    // returning, and rows filled with false keep no condition.
    FillBonusRows(bonusSlotArr, &data.bonusList, false);
    ClubRaidView::SetRefereeImage(refereeTexture, data.refereeId);
}
