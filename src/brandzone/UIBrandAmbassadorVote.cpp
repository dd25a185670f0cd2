// The ambassador page's Vote tab: the vote stock with its refill, the pair of posts, the vote and
// its result, and the vote purchase.

#include "brandzone/UIBrandAmbassador.h"

#include "analytics/FirebaseLogManager.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/BuyWealthAdData.h"
#include "ui/CustomUIMove.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/eGuideContents.h"

namespace {

namespace Rules = AmbassadorRules;
namespace Rows = AmbassadorRows;

constexpr const char* kTag = "UIBrandAmbassador";
constexpr float kScoreSeconds = 1.0f;
constexpr float kResultSeconds = 1.0f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideWait = 0.8f;
// Distances from the middle, used with a minus sign for the left post and as they stand for the
// right one.
constexpr float kInside = 175.0f;
constexpr float kOutside = 750.0f;
constexpr eSoundID kVoteSound = eSoundID::sfx_vote_01;
// The tutorial and the advice that show the vote tab itself.
constexpr int kVoteTutorial = 33;
constexpr int kVoteAdvice = static_cast<int>(eJangAdvice::brandAmbbassador2);

using UIRefs::SetShown;

DateTime Now() { return TimeManager::Instance().presentServerTime(); }

// Worked out anew on each call, so a season change or a pass bought meanwhile takes effect at
// once. Without ambassador data the player counts as having no pass.
std::optional<Rules::VoteRule> Rule() {
    const TableManager& tables = TableManager::Instance();
    const auto& held = DataManager::Instance().ambassadorGetData;
    const bool pass = held && held->user_amb_data.pass_purchase_yn == "Y";
    return Rules::VoteRuleOf(tables.ambassadorSeasonDic, tables.ambassadorPassRewardDataDic, Now(), pass);
}

// Gives null both when the table lacks the season and when the season is not running now. The
// pointer leads into the table, so nothing is copied.
const TableManager::AmbassadorSeason* InPlaySeason() {
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(AmbassadorSeason::GetSeasonId());
    return row != seasons.end() && Rules::InPlay(row->second, Now()) ? &row->second : nullptr;
}

// The first value of a dictionary of scores, as the score label shows it.
std::string FirstScore(const boost::json::value& points) {
    const boost::json::object* object = points.if_object();
    if (object == nullptr || object->empty()) {
        return "0";
    }
    // Boost.JSON keeps an object's keys in the order they were inserted, so this is the first
    // score in the answer. Whole and fractional numbers are both accepted; anything else shows as
    // "0".
    const boost::json::value& first = object->begin()->value();
    return first.is_number() ? Rules::ShortScore(first.to_number<double>()) : "0";
}

const boost::json::value& Key(const boost::json::value& object, const char* key) {
    // Callers get a reference, so a missing key needs a null value that outlives the call.
    // FirstScore turns that null into "0".
    static const boost::json::value kNone;
    const boost::json::value* value = object.is_object() ? object.as_object().if_contains(key) : nullptr;
    return value != nullptr ? *value : kNone;
}

// Without a CustomUIMove the object jumps straight to its end position and from is not used, so
// the post still ends up in the right place.
void Slide(const engine::Ref<engine::GameObject>& mover, float from, float to) {
    engine::GameObject* live = mover.Get();
    if (live == nullptr) {
        return;
    }
    if (auto* move = live->GetComponent<CustomUIMove>()) {
        move->StartMove(from, to, kSlideSeconds);
    } else {
        live->GetTransform().localPosition.x = to;
    }
}

}  // namespace

// Brings the vote stock up to date and redraws everything that depends on it. Code that changes
// vote_cnt calls this afterwards, or the label and buttons would show the old count.
void UIBrandAmbassador::VoteTimeTick() {
    const auto& held = DataManager::Instance().ambassadorGetData;
    if (!held || held->user_amb_data.inv_brand_id == 0) {
        return;
    }
    // Taken by reference because CatchUpVotes works on the stored record itself. The label and
    // buttons below read the count after that call.
    AmbUserData& user = DataManager::Instance().ambassadorGetData->user_amb_data;
    const std::optional<Rules::VoteRule> rule = Rule();
    // After the last season in the table no rule is left: the stock shows as it stands.
    const int max = rule ? rule->max : user.vote_cnt;
    const std::optional<int> remaining = rule ? Rules::CatchUpVotes(user, *rule, Now()) : std::nullopt;
    // No remaining time means there is no refill to wait for, so the timer is hidden rather than
    // shown at zero.
    SetShown(voteRefillTimeObj, remaining.has_value());
    if (remaining) {
        if (engine::Label* label = voteRefillTimeLabel.Get()) {
            label->SetText(Utils::ConvertRemainTimeToString(*remaining));
        }
    }
    if (engine::Label* label = voteCountLabel.Get()) {
        label->SetText(std::to_string(user.vote_cnt) + "/" + std::to_string(max));
    }
    for (const auto& button : voteButtonArr) {
        if (CommonButtonCtrl* live = button.Get()) {
            // This changes how the buttons look; OnClickVote still checks the stock itself and
            // opens the purchase when it is empty.
            live->SetActive(user.vote_cnt != 0);
        }
    }
}

// The two panels exclude each other, and canVote_ records which one is up, so all switching goes
// through here.
void UIBrandAmbassador::SetVoteUI(bool canVote) {
    canVote_ = canVote;
    SetShown(canVoteObj, canVote);
    SetShown(cannotVoteObj, !canVote);
}

void UIBrandAmbassador::SetCannotVote() {
    // SetVoteUI goes first so that the bottom buttons are refreshed with the new canVote_ already
    // in place.
    SetVoteUI(false);
    SetBottomButtonState();
}

void UIBrandAmbassador::EnterVote() {
    const TableManager::AmbassadorSeason* season = InPlaySeason();
    // The vote's own tutorial and advice keep the pair away; any other guide lets the vote go on.
    const TutorialGate& guides = TutorialGate::Get();
    const bool guided = (guides.IsTutorialPlaying() && guides.CurrentTutorialId() == kVoteTutorial) ||
                        (guides.IsJangsAdvice() && guides.JangsAdviceId() == kVoteAdvice);
    // Three cases keep the vote closed without sending a request: no season in play, the day the
    // season starts, and the vote's own guide on screen.
    if (season == nullptr || Rules::SameDay(season->GetStartDate(), Now()) || guided) {
        SetVoteUI(false);
        SetBottomButtonState();
        return;
    }
    engine::Ref<UIBrandAmbassador> self(this);
    NetworkManager::Instance().RequestGetAmbassadorCatalogue([self](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        const auto* pair = UIParam::Get<RecvAmbVoteCharacterData>(results, 0);
        if (live == nullptr || pair == nullptr) {
            return;
        }
        // Has to come before SetVoteCharacter, which turns the vote off again when the pair is
        // short. In the reverse order that decision would be overwritten.
        live->SetVoteUI(true);
        live->VoteTimeTick();
        live->SetVoteCharacter(*pair);
        live->SetBottomButtonState();
    });
}

void UIBrandAmbassador::SetVoteCharacter(const RecvAmbVoteCharacterData& data) {
    // The pair is kept because ShowVoteUserSet and OnClickVote read it later. It is stored even
    // when too short, and each of them checks the owner list again.
    currVoteCharData = data;
    const std::vector<AmbFeedUserData> owners = Rows::ListOf<AmbFeedUserData>(data.model_list);
    if (owners.size() < 2) {
        engine::Log::Error(kTag, "the vote pair lacks a post");
        SetVoteUI(false);
        return;
    }
    // The first owner is the left post. The detail lists are sorted into sides by feed_id, not by
    // their order in the answer.
    const int left = owners[0].id;
    std::vector<AmbModelData> models = Rows::ListOf<AmbModelData>(data.model_cloth_detail);
    AmbModelData outfits[2];
    for (const AmbModelData& model : models) {
        // Any feed other than the left one goes right: with owners 11 and 12, a row for 12 lands
        // in slot 1. If a side has several rows the last wins, and a side with none keeps an empty
        // outfit.
        outfits[model.feed_id == left ? 0 : 1] = model;
    }
    std::vector<AmbDecoData> objects[2];
    for (const AmbDecoData& object : Rows::ListOf<AmbDecoData>(data.model_cloth_obj_detail)) {
        objects[object.feed_id == left ? 0 : 1].push_back(object);
    }
    for (size_t side = 0; side < 2; ++side) {
        // The background is resolved and written back first, so the picture and the outfit passed
        // on below use the same value.
        outfits[side].bg = AmbassadorPost::Background(outfits[side].bg);
        AmbassadorPost::ShowBackground(voteBgTexture[side].Get(), outfits[side].bg);
        VoteCharacterSet(objects[side], AmbassadorPost::WearDicOf(outfits[side]), voteCharacterArr[side].Get());
        if (engine::Sprite* logo = brandSpriteArr[side].Get()) {
            logo->SetSpriteName(TableManager::Instance().GetStringBrandLogoSpriteName(owners[side].inv_brand_id));
        }
    }
}

void UIBrandAmbassador::VoteCharacterSet(const std::vector<AmbDecoData>& objects, const AmbassadorPost::WearDic& wearDic,
                                         engine::GameObject* holder) {
    AmbassadorPost::Draw(holder, objects, wearDic, 0.45f);
}

// Opens one post of the current pair in the detail view, rebuilt from the stored answer. A side
// outside the owner list does nothing.
void UIBrandAmbassador::ShowVoteUserSet(int side) {
    const std::vector<AmbFeedUserData> owners = Rows::ListOf<AmbFeedUserData>(currVoteCharData.model_list);
    if (side < 0 || static_cast<size_t>(side) >= owners.size()) {
        return;
    }
    const int post = owners[static_cast<size_t>(side)].id;
    // OutfitOf returns a pointer into this list, so the list needs a name that lives on; the
    // outfit is then copied before its background is changed.
    const std::vector<AmbModelData> models = Rows::ListOf<AmbModelData>(currVoteCharData.model_cloth_detail);
    const AmbModelData* found = AmbassadorPost::OutfitOf(models, post);
    AmbModelData outfit = found != nullptr ? *found : AmbModelData{};
    outfit.bg = AmbassadorPost::Background(outfit.bg);
    SetDetailData(AmbassadorPost::ObjectsOf(Rows::ListOf<AmbDecoData>(currVoteCharData.model_cloth_obj_detail), post),
                  AmbassadorPost::WearDicOf(outfit), outfit.bg);
}

void UIBrandAmbassador::OnClickVote(int side) {
    AmbUserData& user = Season().user_amb_data;
    // The stock is checked before the pair, so an empty stock leads to the purchase even when no
    // pair is loaded.
    if (user.vote_cnt <= 0) {
        OnClickVoteCountCharge();
        return;
    }
    const std::vector<AmbFeedUserData> owners = Rows::ListOf<AmbFeedUserData>(currVoteCharData.model_list);
    // Side must be 0 or 1, as the other post is found as 1 - side: a vote for 1 makes 0 the other.
    if (owners.size() < 2 || side < 0 || side > 1) {
        return;
    }
    const std::string chosen = owners[static_cast<size_t>(side)].user_id;
    const std::string other = owners[static_cast<size_t>(1 - side)].user_id;
    engine::Ref<UIBrandAmbassador> self(this);
    // The chosen player goes first and the other second. The stock is lowered in the answer and
    // not on the click, so a request without a usable answer costs no vote here.
    NetworkManager::Instance().RequestPostAmbassadorVote(chosen, other, [self, side](const ParameterArray& results) {
        UIBrandAmbassador* live = self.Get();
        const auto* answer = UIParam::Get<RecvAmbVoteAfterCharacterData>(results, 0);
        if (live == nullptr || answer == nullptr) {
            return;
        }
        FirebaseLogManager::Instance().OnBrandAmbassadorVote(AmbassadorSeason::GetSeasonId());
        RecvAmbassadorGetData& season = Season();
        season.user_amb_achieve_data = answer->amb_achv_data;
        // The vote is spent before AmbassadorPushCheck and VoteTimeTick, since both work from the
        // new count. Without a rule there is no refill to keep track of, and the count just drops
        // by one.
        if (const std::optional<Rules::VoteRule> rule = Rule()) {
            Rules::SpendVote(season.user_amb_data, *rule, Now());
        } else {
            season.user_amb_data.vote_cnt -= 1;
        }
        live->AmbassadorPushCheck();
        live->VoteTimeTick();
        SoundManager::Instance().PlaySFX(kVoteSound);
        const auto* scores = UIParam::Get<boost::json::value>(results, 1);
        // The scores are optional: without them a null value is passed and both labels show "0".
        live->StartRoutine(live->CoVoteWait(*answer, side, scores != nullptr ? *scores : boost::json::value()));
        live->SetNewMark();
    });
}

// Plays the result, then swaps in the next pair. The parameters are taken by value because the
// routine runs on after the callback has returned, when references into its results would be
// invalid. The waits add up to 2.6 seconds, or 3.6 with the extra result.
engine::Routine UIBrandAmbassador::CoVoteWait(RecvAmbVoteAfterCharacterData answer, int chosen,
                                              boost::json::value scores) {
    ITopBar* bar = UIManager::Instance().PeekTopBar();
    if (bar != nullptr) {
        // Touches stay blocked until the end of the routine, so no second vote can be tapped while
        // the pair is being exchanged.
        bar->SetTouchBlock(true);
    }
    const size_t mine = static_cast<size_t>(chosen);
    const size_t other = 1 - mine;
    if (engine::Label* label = lbVoteScore[mine].Get()) {
        label->SetText(FirstScore(Key(scores, "selected_point")));
    }
    if (engine::Label* label = lbVoteScore[other].Get()) {
        label->SetText(FirstScore(Key(scores, "unselected_point")));
    }
    SetShown(aniVote[0], true);
    SetShown(aniVote[1], true);
    co_await engine::WaitForSeconds{kScoreSeconds};
    SetShown(aniVote[0], false);
    SetShown(aniVote[1], false);
    // The extra result appears when ans_yn says yes; otherwise the posts slide out right after the
    // scores.
    if (Utils::ConvertYN(answer.ans_yn)) {
        SetShown(aniVoteSelectResult, true);
        co_await engine::WaitForSeconds{kResultSeconds};
        SetShown(aniVoteSelectResult, false);
    }
    // The left post goes from -175 to -750 and the right from 175 to 750, so they part to opposite
    // sides.
    Slide(voteCharMove[0], -kInside, -kOutside);
    Slide(voteCharMove[1], kInside, kOutside);
    co_await engine::WaitForSeconds{kSlideWait};
    RecvAmbVoteCharacterData next;
    // The vote's answer already carries the next pair, so no further request is needed. It is
    // drawn while both posts are outside, which hides the change.
    ReadGameRecord(answer.model_data, next);
    SetVoteCharacter(next);
    Slide(voteCharMove[0], -kOutside, -kInside);
    Slide(voteCharMove[1], kOutside, kInside);
    co_await engine::WaitForSeconds{kSlideWait};
    // The top bar may have changed during the waits, so it is fetched again instead of using the
    // pointer from the start.
    if (ITopBar* live = UIManager::Instance().PeekTopBar()) {
        live->SetTouchBlock(false);
    }
}

// Keeps the local notification in step with the moment the stock will be full. It must run after
// each change of vote_cnt, as the vote, the purchase and the ad do, or the notice would keep its
// old time.
void UIBrandAmbassador::AmbassadorPushCheck() {
    PlatformManager& platform = PlatformManager::Instance();
    const TableManager::AmbassadorSeason* season = InPlaySeason();
    const std::optional<Rules::VoteRule> rule = Rule();
    const auto& held = DataManager::Instance().ambassadorGetData;
    if (season == nullptr || !rule || !held) {
        platform.RemoveLocalPushAmbassador();
        return;
    }
    // No value means there is no such moment to announce, so a notification set earlier is
    // removed.
    const std::optional<float> after = Rules::VoteFullAfter(held->user_amb_data, *rule, *season, Now());
    if (after) {
        platform.AddLocalPushAmbassador(*after);
    } else {
        platform.RemoveLocalPushAmbassador();
    }
}

void UIBrandAmbassador::OnClickVoteCountCharge() {
    const TableManager::AmbassadorSeason* season = InPlaySeason();
    if (season == nullptr) {
        return;
    }
    int adId = 0;
    const auto& rows = TableManager::Instance().adRewardDic;
    // The first ad whose reward is the ambassador vote is taken. Ids the table lacks are logged
    // and passed over, and adId stays 0 when none fits.
    for (const auto& [id, watched] : DataManager::Instance().serverAdRewardData) {
        const auto row = rows.find(id);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == eAdReward::ambassadorVote) {
            adId = id;
            break;
        }
    }
    engine::Ref<UIBrandAmbassador> self(this);
    BuyWealthAdData data;
    data.type = 3;
    data.cost = season->cost;
    data.costInapp = season->inapp_cost;
    data.adId = adId;
    data.onConfirmed = [self](int count) {
        // The votes are added before the page is looked for, so they count even if the page was
        // closed while the popup was open. Only the redraw and the notification need the page.
        Season().user_amb_data.vote_cnt += count;
        if (UIBrandAmbassador* live = self.Get()) {
            live->AmbassadorPushCheck();
            live->VoteTimeTick();
        }
    };
    data.onShowAd = [self] {
        // An ad adds a single vote, where a purchase adds the count chosen in the popup; the rest
        // follows the same path.
        Season().user_amb_data.vote_cnt += 1;
        if (UIBrandAmbassador* live = self.Get()) {
            live->AmbassadorPushCheck();
            live->VoteTimeTick();
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonBuyWealthAd, Utils::ToParameter(std::move(data)), false);
}
