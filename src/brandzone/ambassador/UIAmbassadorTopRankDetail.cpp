/*
 * Fills and drives the hall of fame's detail page from the stored JSON answer in DataManager,
 * which Stored() exposes and the methods share. SetData is the entry point: it takes a zero-based
 * rank, reads the lookup dictionaries on its first run, then draws the owner, the look, the arrows
 * and the prize button. The arrows change currIndex and go through SetData again. Celebrating
 * sends a request, and its answer starts CoCelebrationFx, which writes the new count and the
 * celebrated mark back into the stored JSON. OutfitOf, SetCurrUserDeco and SetCurrUserData work
 * from the dictionaries, so they need SetData to have run.
 */
#include "brandzone/ambassador/UIAmbassadorTopRankDetail.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analytics/FirebaseLogManager.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "dressroom/deco/UIPopupDecoWearInfo.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/layers.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/answers/RecvReward.h"
#include "player/state/social/FriendItemCellData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/DressRoomDecoController.h"
#include "ui/IContentsMove.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"

namespace {

namespace Hall = AmbassadorHallOfFame;
namespace Rows = AmbassadorRows;

constexpr const char* kTag = "UIAmbassadorTopRankDetail";
// Time between the start of the celebration effect and the reward popup.
constexpr float kCelebrationSeconds = 1.5f;
// Compared with the current friend count before a request is sent, so a full list costs no server
// call.
constexpr int kFriendLimit = 200;
constexpr int kPreviewWidth = 720;
constexpr int kPreviewHeight = 1280;

using UIRefs::SetText;

using UIRefs::SetShown;

// Empties a holder from its last child backwards. Each child is detached before it is destroyed,
// so ChildCount falls on every pass and the loop ends even if Destroy does its work later.
void DestroyChildren(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    while (holder->ChildCount() > 0) {
        engine::GameObject* child = holder->Child(holder->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
}

// Returns a reference to the shared record, so a write through it is seen by the other readers of
// DataManager.
std::optional<RecvAmbCelebData>& Stored() { return DataManager::Instance().ambassadorCelebrationData; }

// Gives the feed id held in celeb_data, or -1 when there is no stored answer, celeb_data is no
// object, or feed_id is missing or not an integer. Callers take -1 as "not celebrated yet".
int CelebratedToday() {
    const auto& stored = Stored();
    const boost::json::object* celeb = stored ? stored->celeb_data.if_object() : nullptr;
    const boost::json::value* feed = celeb != nullptr ? celeb->if_contains("feed_id") : nullptr;
    return feed != nullptr && feed->is_int64() ? static_cast<int>(feed->as_int64()) : -1;
}

// Reads a number leniently: a missing key or a value of another type gives 0, and a double loses
// its fraction, so 7.9 reads as 7.
int IntOf(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->as_int64());
    }
    return value->is_double() ? static_cast<int>(value->as_double()) : 0;
}

}  // namespace

void UIAmbassadorTopRankDetail::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

// Converts the stored feeds into fresh records on each call, so changes made to the JSON through
// ShownFeed show up the next time. Without a stored answer the list is empty.
std::vector<AmbCelebFeedData> UIAmbassadorTopRankDetail::Feeds() const {
    const auto& stored = Stored();
    return stored ? Rows::ListOf<AmbCelebFeedData>(stored->feed_data) : std::vector<AmbCelebFeedData>{};
}

// The pointer leads into the stored JSON itself, which lets CoCelebrationFx raise the count in
// place. It must not be kept across a wait or a replacement of the stored answer.
boost::json::object* UIAmbassadorTopRankDetail::ShownFeed() {
    auto& stored = Stored();
    boost::json::array* feeds = stored ? stored->feed_data.if_array() : nullptr;
    if (feeds == nullptr || currIndex < 0 || static_cast<size_t>(currIndex) >= feeds->size()) {
        return nullptr;
    }
    return (*feeds)[static_cast<size_t>(currIndex)].if_object();
}

void UIAmbassadorTopRankDetail::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    SetShown(previewObj, false);
    // A missing parameter means index 0, the first rank. The index counts from zero and the label
    // from one, so index 2 of 10 looks reads "3/10".
    currIndex = UIParam::GetOr<int>(param, 0, 0);
    DestroyChildren(createPos.Get());
    const std::vector<AmbCelebFeedData> feeds = Feeds();
    SetText(pageIndexLabel, std::to_string(currIndex + 1) + "/" + std::to_string(feeds.size()));
    SetText(lbPromotionBtn, Text("product_delivery_address_button"));
    // The optional doubles as the first-run flag: the dictionaries are read and the buttons bound
    // once per page, and later arrow steps reuse them. A newer stored answer therefore changes the
    // feeds but not these dictionaries.
    if (!userNickNameDic) {
        const Hall::Index index = Hall::Read(Stored() ? *Stored() : RecvAmbCelebData{});
        userNickNameDic = index.profiles;
        userProfileSetDic = index.outfits;
        feedDecoDataDic = index.objects;
        feedModelDataDic = index.models;
        // The handlers hold a Ref and look the page up when clicked, so a click that comes after
        // the page is gone does nothing.
        engine::Ref<UIAmbassadorTopRankDetail> self(this);
        const auto bind = [self](const engine::Ref<CommonButtonCtrl>& button,
                                 void (UIAmbassadorTopRankDetail::*method)(int), const char* key) {
            if (CommonButtonCtrl* live = button.Get()) {
                live->SetButton(0, [self, method](int id) {
                    if (UIAmbassadorTopRankDetail* page = self.Get()) {
                        (page->*method)(id);
                    }
                }, Text(key));
            }
        };
        bind(congBtn, &UIAmbassadorTopRankDetail::OnClickCelebration, "ambassador_top_rank_celebration");
        bind(listBtn, &UIAmbassadorTopRankDetail::OnClickList, "skillcard_list");
        bind(addFriendBtn, &UIAmbassadorTopRankDetail::OnClickAddFriend, "friend_add");
    }
    // The prize button depends on the whole list and not on the shown rank, so it is still set up
    // when the index is out of range.
    if (currIndex < 0 || static_cast<size_t>(currIndex) >= feeds.size()) {
        SetArrowState();
        SetAmbassadorPromotionUI(feeds);
        return;  // nothing to show at that rank
    }
    const AmbCelebFeedData& feed = feeds[static_cast<size_t>(currIndex)];
    if (CommonButtonCtrl* button = congBtn.Get()) {
        // The notice mark stays on until today's celebration has been spent, whichever look is
        // shown.
        button->SetNewNoticeActive(CelebratedToday() == -1);
    }
    const TableManager& tables = TableManager::Instance();
    const std::string brand = tables.GetStringBrandName(feed.brand_id);
    SetText(brandNameLabel, brand);
    if (engine::Sprite* sprite = brandSprite.Get()) {
        sprite->SetSpriteName(tables.GetStringBrandLogoSpriteName(feed.brand_id));
    }
    SetText(cardDescLabel, TextFormat::Format(Text("ambassador_top_rank_card"), {FormatArg(brand)}));
    SetText(congCntLabel, TextFormat::ToString(feed.celebration_cnt, "N0"));
    SetCurrUserData(feed.user_id);
    SetCurrUserDeco(feed.feed_id);
    SetArrowState();
    SetAmbassadorPromotionUI(feeds);
}

// Both lookups may miss: an unknown owner gets an empty nickname and country code, which replace
// those of the look shown before.
void UIAmbassadorTopRankDetail::SetCurrUserData(const std::string& userId) {
    const AmbCelebProfile* profile = nullptr;
    if (userNickNameDic) {
        if (const auto found = userNickNameDic->find(userId); found != userNickNameDic->end()) {
            profile = &found->second;
        }
    }
    for (const auto& label : nickLabel) {
        Utils::SetNicknameLabel(label.Get(), profile != nullptr ? profile->nickname : std::string());
    }
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(profile != nullptr ? profile->profile_country_code : std::string());
    }
    UIMultiRoleCharacter* figure = profileChar.Get();
    if (figure == nullptr) {
        return;
    }
    // The figure is reused from rank to rank, so it goes back to the default wear first. Otherwise
    // pieces of the former owner would remain where the new outfit has none.
    figure->SetDefaultWear();
    const auto outfit = userProfileSetDic.find(userId);
    if (outfit == userProfileSetDic.end()) {
        return;
    }
    for (const auto& [type, id] : outfit->second) {
        // An id of 0 means nothing is worn in that place, and the default piece stays.
        if (id == 0) {
            continue;
        }
        if (type == eWearType::skin) {
            figure->SetSkinByPrefab(id, false);
        } else {
            figure->SetWearByPrefab(id, false, true);
        }
    }
}

// A feed without a stored model is treated as an empty one, so callers need not check for it.
AmbassadorPost::WearDic UIAmbassadorTopRankDetail::OutfitOf(int feedId) const {
    const auto model = feedModelDataDic.find(feedId);
    return AmbassadorPost::WearDicOf(model != feedModelDataDic.end() ? model->second : AmbModelData{});
}

void UIAmbassadorTopRankDetail::SetCurrUserDeco(int feedId) {
    // The index operator adds a default model for an unknown feed, so the lines below have a
    // record to work on. The resolved background is written back into the dictionary.
    AmbModelData& model = feedModelDataDic[feedId];
    model.bg = AmbassadorPost::Background(model.bg);
    AmbassadorPost::ShowBackground(bgTexture.Get(), model.bg);
    CreateFrame(model.frame);
    const auto objects = feedDecoDataDic.find(feedId);
    // The objects are drawn together with the outfit. A feed without decorations passes an empty
    // list.
    AmbassadorPost::Draw(createPos.Get(), objects != feedDecoDataDic.end() ? objects->second : std::vector<AmbDecoData>{},
                         OutfitOf(feedId), 0.5f);
}

// Clears the holder before looking the frame up, so a look with an unknown frame id ends up with
// no frame and does not keep the previous one. The template's name is the decoration's name with
// "_middle" added.
void UIAmbassadorTopRankDetail::CreateFrame(int decorationId) {
    engine::GameObject* holder = frameCreatePos.Get();
    DestroyChildren(holder);
    const auto& decorations = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decorations.find(decorationId);
    if (holder == nullptr || row == decorations.end()) {
        return;
    }
    const engine::Template frame = ResourceManager::Instance().LoadDressroomDecoObj(row->second.deco_name + "_middle");
    if (frame) {
        frame.Instantiate(holder);
    }
}

void UIAmbassadorTopRankDetail::SetArrowState() {
    const int count = static_cast<int>(Feeds().size());
    SetShown(arrowLeft, currIndex != 0);
    // The count check matters for an empty list: with index 0 and count 0, 1 != 0 holds and would
    // show the right arrow. With 5 looks the arrow hides at index 4.
    SetShown(arrowRight, currIndex + 1 != count && count > 0);
}

// Only 1 steps forward; any other value steps back. There is no range check here: SetArrowState
// hides the arrow at each end, and SetData draws no look for an index outside the list.
void UIAmbassadorTopRankDetail::OnClickArrow(int isRight) {
    currIndex += isRight == 1 ? 1 : -1;
    SetData(Utils::ToParameter(currIndex));
}

void UIAmbassadorTopRankDetail::OnClickList(int) {
    IContentsMove::Get().MoveContents(eMoveContents::AmbassadorTopRankList);
}

void UIAmbassadorTopRankDetail::OnClickScreenChange() {
    isPreview = !isPreview;
    SetPreview(isPreview);
}

void UIAmbassadorTopRankDetail::OnClickWearDetail() {
    const boost::json::object* feed = ShownFeed();
    if (feed == nullptr) {
        return;
    }
    // The popup receives the state that tells it which page it serves, and the outfit of the shown
    // look taken from the dictionaries.
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupDecoWearInfo,
        Utils::ToParameter(static_cast<int>(UIPopupDecoWearInfo::ePopupState::ambassadorTopRank),
                           UIPopupDecoWearInfo::Look(OutfitOf(IntOf(*feed, "feed_id")))));
}

// Moves an object and its whole subtree to the decoration layer or back to the UI layer. The
// preview camera draws the decoration layer alone, so a child left behind would be missing from
// the preview.
void UIAmbassadorTopRankDetail::ChangeLayer(bool isDecoUI, engine::GameObject* tr) {
    if (tr == nullptr) {
        return;
    }
    const int layer = isDecoUI ? DressRoomDecoController::DecoLayer()
                               : engine::Layers::NameToLayer(DressRoomDecoController::kUILayer);
    // A negative number means the layer is not defined; the objects then keep the layer they have.
    if (layer < 0) {
        return;
    }
    // A std::function is used because the lambda has to call itself for the children.
    std::function<void(engine::GameObject&)> apply = [&](engine::GameObject& object) {
        object.SetLayer(layer);
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            apply(*object.Child(i));
        }
    };
    apply(*tr);
}

// Switching off only hides the preview and returns the objects to the UI layer. Switching on also
// renders them into a texture, which is a still picture: Refresh has to call this again to draw it
// anew.
void UIAmbassadorTopRankDetail::SetPreview(bool isActive) {
    SetShown(previewObj, isActive);
    engine::GameObject* holder = createPos.Get();
    // The parent is taken, not the holder, so whatever lies beside the drawn objects under it
    // changes layer too.
    ChangeLayer(isActive, holder != nullptr ? holder->Parent() : nullptr);
    ChangeLayer(isActive, magazineBgTr.Get());
    engine::Camera* camera = decoCamera.Get();
    if (!isActive || camera == nullptr) {
        return;
    }
    const int layer = DressRoomDecoController::DecoLayer();
    // The mask has one bit per layer: layer 8 gives 1 << 8 = 256. An undefined layer gives 0, so
    // the camera draws nothing, and the negative shift is avoided.
    camera->SetCullingMask(layer >= 0 ? (1u << layer) : 0u);
    // The fallback of 640 is half of kPreviewHeight.
    const float top = topAnchorTr ? topAnchorTr->GetTransform().localPosition.y : 640.0f;
    camera->SetOrthographicSize(Hall::PreviewCameraSize(top));
    previewTarget_ = std::make_shared<engine::RenderTexture>("ambassadorPreview", kPreviewWidth, kPreviewHeight);
    // Mask, size and target must be set before Render, and the texture is handed to the widget
    // after it. The member keeps the render texture alive for as long as the widget shows it.
    camera->SetTargetTexture(previewTarget_);
    camera->Render();
    if (engine::Texture* preview = previewDecoTexture.Get()) {
        preview->SetImage(previewTarget_->AsTexture());
    }
}

// Starts from a hidden button and brand 0, so each early return below leaves the page without a
// prize. The button appears only if the player is in the list, a previous season exists, that
// season has promoted brands and PromotedBrand finds one for the player.
void UIAmbassadorTopRankDetail::SetAmbassadorPromotionUI(const std::vector<AmbCelebFeedData>& feedData) {
    SetShown(objPromotionBtn, false);
    _promotionBrandId = 0;
    if (feedData.empty()) {
        return;
    }
    const std::string& me = DataManager::Instance().m_cMyInfo->user_id;
    const bool ranked = std::any_of(feedData.begin(), feedData.end(),
                                    [&me](const AmbCelebFeedData& feed) { return feed.user_id == me; });
    if (!ranked) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const int prevSeason = Hall::PreviousSeason(tables.ambassadorSeasonDic, TimeManager::Instance().presentServerTime());
    if (prevSeason == 0) {
        return;
    }
    const auto promotions = tables.ambassadorPromotionBrandDic.find(prevSeason);
    if (promotions == tables.ambassadorPromotionBrandDic.end()) {
        engine::Log::Debug(kTag, "no promotion brand season : " + std::to_string(prevSeason));
        return;
    }
    const std::optional<int> brand = Hall::PromotedBrand(&promotions->second, feedData, me);
    if (!brand) {
        return;
    }
    _promotionBrandId = *brand;
    SetShown(objPromotionBtn, true);
    // SetData comes here on every arrow step, so the season last announced is kept in the
    // settings. With 6 stored and season 7 just ended, 7 is saved and the popup opens; on the next
    // step 7 equals 7 and only the button shows.
    if (engine::Settings::GetInt(PROMOTION_POP_KEY, 0) != prevSeason) {
        engine::Settings::SetInt(PROMOTION_POP_KEY, prevSeason);
        // The handler reads _promotionBrandId, so that must be set before this call.
        OnClickedPromotionBtn();
    }
}

void UIAmbassadorTopRankDetail::OnClickedPromotionBtn() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupAmbassadorAddressInput, Utils::ToParameter(_promotionBrandId));
}

void UIAmbassadorTopRankDetail::OnClickCelebration(int) {
    if (CelebratedToday() != -1) {
        UIManager::Instance().SetToastPopup(Text("ambassador_top_rank_celebration_error"));
        return;
    }
    const boost::json::object* feed = ShownFeed();
    // celebrating_ holds back a second request while the first is on its way. The callback clears
    // it before looking at the answer, so the player can try again after a failure.
    if (feed == nullptr || celebrating_) {
        return;
    }
    engine::Ref<UIAmbassadorTopRankDetail> self(this);
    const int feedId = IntOf(*feed, "feed_id");
    celebrating_ = true;
    NetworkManager::Instance().RequestPostAmbassadorCelebration(feedId, [self](const ParameterArray& results) {
        UIAmbassadorTopRankDetail* live = self.Get();
        if (live == nullptr) {
            return;
        }
        live->celebrating_ = false;
        if (const auto* answer = UIParam::Get<RecvAmbCeleMiniReward>(results, 0)) {
            live->StartRoutine(live->CoCelebrationFx(*answer));
        }
    });
}

// The answer is taken by value because the routine uses it after the wait, when the callback's
// results no longer exist.
engine::Routine UIAmbassadorTopRankDetail::CoCelebrationFx(RecvAmbCeleMiniReward answer) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(true);
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_stage_open);
    for (const auto& fx : congFxArr) {
        if (engine::ParticleSystem* live = fx.Get()) {
            live->Owner()->SetActive(true);
            live->Play();
        }
    }
    if (boost::json::object* feed = ShownFeed()) {
        // The count is raised in the stored JSON as well as on the label, so stepping to another
        // rank and back still shows 42 after 41.
        const int count = IntOf(*feed, "celebration_cnt") + 1;
        (*feed)["celebration_cnt"] = count;
        SetText(congCntLabel, TextFormat::ToString(count, "N0"));
    }
    co_await engine::WaitForSeconds{kCelebrationSeconds};
    // The top bar is fetched again because the pointer from before the wait may no longer be
    // valid.
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(false);
    }
    DataManager& data = DataManager::Instance();
    if (data.ambassadorCelebrationData) {
        // On this page the mark only has to differ from -1: CelebratedToday now returns 1 and
        // OnClickCelebration answers with the toast.
        data.ambassadorCelebrationData->celeb_data = boost::json::object{{"feed_id", 1}};
    }
    data.dailyCelebData.push_back(AmbCelebData{-1});
    if (CommonButtonCtrl* button = congBtn.Get()) {
        button->SetNewNoticeActive(false);
    }
    RecvReward reward;
    ReadGameRecord(answer.reward_data, reward);
    std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward);
    // The rewards are credited and logged before the popup, because the list is moved into the
    // popup call and is empty for this routine afterwards.
    data.OnGainedReward(&rewards, false, false);
    FirebaseLogManager::Instance().OnAmbassadorTopRank_Celebration(&rewards);
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), "", {}, 0,
                                               {}, true);
}

void UIAmbassadorTopRankDetail::OnClickAddFriend(int) {
    const boost::json::object* feed = ShownFeed();
    DataManager& data = DataManager::Instance();
    if (feed == nullptr) {
        return;
    }
    const boost::json::value* owner = feed->if_contains("user_id");
    const std::string userId = owner != nullptr && owner->is_string() ? std::string(owner->as_string()) : std::string();
    // The player's own look is in the list too, and no request goes out for it.
    if (userId == data.m_cMyInfo->user_id) {
        return;
    }
    const std::int64_t id = static_cast<std::int64_t>(Utils::UInt64Convert(userId));
    UIManager& ui = UIManager::Instance();
    // Checked before the known-friend lookup, so with 200 friends the limit message appears even
    // for someone already in the list.
    if (data.GetFriendCount() >= kFriendLimit) {
        ui.SetToastPopup(Text("server_error_16006"));
        return;
    }
    if (const auto known = data.serverFriendData.find(id); known != data.serverFriendData.end()) {
        // A request that is still open gets its own message; every other status gets the general
        // one.
        ui.SetToastPopup(Text(known->second.status == FriendItemCellData::kRequestSent ? "friend_delete_errordes"
                                                                                      : "server_error_16002"));
        return;
    }
    // Captures the id and not the page, so the friend data is updated even if the page has closed
    // meanwhile. An answer without an id changes nothing.
    NetworkManager::Instance().RequestAddFriend(id, [id](const ParameterArray& results) {
        if (UIParam::Get<std::int64_t>(results, 0) == nullptr) {
            return;
        }
        UIManager::Instance().SetToastPopup(Text("request_friend_add"));
        DataManager& store = DataManager::Instance();
        // A person already held in this second map only has the status changed there. Anyone else
        // gets a new record below, whose expiry is counted from server time, not the device clock.
        if (auto network = store.serverFacebookFriendData.find(id); network != store.serverFacebookFriendData.end()) {
            network.value().status = FriendItemCellData::kRequestSent;
            return;
        }
        FriendItemCellData record;
        record.id = id;
        record.status = FriendItemCellData::kRequestSent;
        record.expireTIme = TimeManager::Instance().presentServerTime().AddHours(FriendItemCellData::kRequestLapseHours);
        store.serverFriendData.insert_or_assign(id, std::move(record));
    });
}
