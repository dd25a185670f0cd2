/*
 * Fills the profile popup for the player or for someone else from one profile reply. SetData
 * stores the reply, settles the view and whether the profile is the player's own, and then runs
 * the refresh and fill steps, which read those shared fields. For the player's own profile,
 * nickname, level, look and VIP numbers come from the local player data; for others they come from
 * the reply. The friend buttons depend on the local friend store, and the ambassador page is
 * filled by its own step.
 */
#include "social/UIPopupProfile.h"

#include <cmath>
#include <string>

#include "brandzone/AmbassadorSeason.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/state/social/FriendItemCellData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/UIRefs.h"

namespace {

// For widgets, the object that owns the part is switched. An unset reference is skipped, so a
// layout may leave parts out.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->Owner()->SetActive(shown);
    }
}

// Chosen over the template for plain game objects, which are switched directly rather than through
// an owner.
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

using UIRefs::SetText;

// A target of 0 gives 0 instead of dividing by zero. The result is not clamped: 30 of 120 is 0.25,
// but 150 of 100 is 1.5.
float Ratio(int current, int target) {
    return target != 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f;
}

void Dress(UIMultiRoleCharacter* character, const tsl::ordered_map<eWearType, int>* look) {
    if (character == nullptr) {
        return;
    }
    // Default wear goes on first, so types the look does not name do not keep the clothes of the
    // profile shown before. Without a look the character stays in the default.
    character->SetDefaultWear();
    if (look == nullptr) {
        return;
    }
    for (const auto& [type, id] : *look) {
        if (type == eWearType::skin) {
            character->SetSkinByPrefab(id, false);
        } else {
            character->SetWearByPrefab(id, false, true);
        }
    }
}

}  // namespace

void UIPopupProfile::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbEditPreviewChat, kPreviewChat);
}

void UIPopupProfile::SetData(const ParameterArray& param) {
    // The pointer form of any_cast gives null on another type instead of throwing; in that case
    // the profile already held stays in use.
    if (const auto* profile = param.empty() ? nullptr : std::any_cast<RecvGetProfile>(&param[0])) {
        _profileData = *profile;
    }
    const int* view = param.size() > 1 ? std::any_cast<int>(&param[1]) : nullptr;
    // Views 0 to 2 are accepted; a missing value, -1 or 3 opens the info page.
    _type = view != nullptr && *view >= 0 && *view <= 2 ? static_cast<eType>(*view) : eType::info;
    _prevType = eType::info;
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Settled before the refresh steps below, which read it. The empty check keeps a reply without
    // an id from matching a player whose id is not set either.
    _isMyProfile = !_profileData.vip_data.user_id.empty() && _profileData.vip_data.user_id == me.user_id;
    InitSelectedItems();
    Show(objSettingBtn, _isMyProfile);
    RefreshTab();
    RefreshPage();
    RefreshChatItemStatus();
    RefreshInfoProfile();
    const UserProfile& shown = _profileData.user_profile_data;
    Utils::SetNicknameLabel(lbNickname.Get(), _isMyProfile ? me.nickname : shown.nickname);
    SetText(lbLevel, std::to_string(_isMyProfile ? me.level : shown.level));
    const float exp = _isMyProfile ? Ratio(me.current_exp, me.target_exp)
                                   : Ratio(shown.current_exp, shown.target_exp);
    // The percentage is cut, not rounded: 333 of 1000 shows 33%. The slider gets the uncut ratio.
    SetText(lbExp, std::to_string(static_cast<int>(exp * 100.0f)) + "%");
    if (sliderExp) {
        sliderExp->SetValue(exp);
    }
    // The level is worked out from the reply's ambassador experience, for the player's own profile
    // too.
    const int ambassadorLevel = TableManager::GetAmbassadorLevel(_profileData.amb_data.exp);
    SetText(lbInfoAmbassadorLevel, std::to_string(ambassadorLevel));
    if (texInfoAmbassadorLevel) {
        texInfoAmbassadorLevel->SetImage(
            ResourceManager::Instance().GetAmbassadorLevelIcon(ambassadorLevel));
    }
    FillLook();
    if (nationalFlag) {
        nationalFlag->Set(_isMyProfile ? me.profile_country_code : shown.profile_country_code);
    }
    FillVipAndClub();
    if (_isMyProfile) {
        SetText(lbEditPreviewChat, kPreviewChat);
        RefreshEditPreview();
    }
}

void UIPopupProfile::FillLook() {
    std::string name;
    const tsl::ordered_map<eWearType, int>* look = nullptr;
    // Declared at function level because look points into it; inside the branch it would be
    // destroyed before Dress reads it.
    tsl::ordered_map<eWearType, int> theirs;
    if (_isMyProfile) {
        const auto& saved = DataManager::Instance().userSetDataList;
        // The first saved look stands for the player. With none saved, or a null first entry, the
        // name stays empty and the character gets default wear.
        if (!saved.empty() && saved.front()) {
            name = saved.front()->SetName;
            look = &saved.front()->userSetDic;
        }
    } else if (_profileData.user_set_data) {
        name = _profileData.user_set_data->description;
        theirs = _profileData.user_set_data->GetUserWearDic();
        look = &theirs;
    }
    if (lbSetName) {
        // The parent is switched, so what surrounds the name disappears with it when there is no
        // name.
        lbSetName->Owner()->Parent()->SetActive(!name.empty());
        lbSetName->SetText(name);
    }
    // Dressed from the look itself, never through the player's working look.
    Dress(uiCharacter.Get(), look);
}

void UIPopupProfile::FillVipAndClub() {
    const ServerVipData& ownVip = DataManager::Instance().serverVipData;
    const UserProfileVIP& theirVip = _profileData.vip_data;
    const int level = _isMyProfile ? ownVip.level : theirVip.level;
    const int current = _isMyProfile ? ownVip.current_exp : theirVip.current_exp;
    const int target = _isMyProfile ? ownVip.target_exp : theirVip.target_exp;
    SetText(lbVipLevel, std::to_string(level));
    if (texVip) {
        texVip->SetImage(ResourceManager::Instance().GetVIPIcon(level, eIconSize::small));
    }
    // Shows the points still missing, not those gathered: 250 of 1000 leaves 750.
    SetText(lbVipRequiredSapphire,
            TextFormat::Format("{0} {1}", {TableText::GetString("common_vip_point"),
                                           TextFormat::ToString(target - current, "N0")}));
    if (sliderVip) {
        sliderVip->SetValue(Ratio(current, target));
    }
    // A club entry of level 0 counts as no club, just like a missing entry.
    const bool inClub = _profileData.club_data && _profileData.club_data->level != 0;
    Show(objClub, inClub);
    if (lbClubNone) {
        lbClubNone->Owner()->Parent()->SetActive(!inClub);
    }
    if (inClub) {
        const UserProfileClub& club = *_profileData.club_data;
        SetText(lbClubLevel, std::to_string(club.level));
        // A club's name is its founder's words: shown as typed, never read as markup.
        if (lbClubName) {
            lbClubName->SetMarkup(false);
        }
        SetText(lbClubName, club.name);
        if (clubIconCmp) {
            clubIconCmp->Set(club.club_mascot_id, club.emblem_id, club.level);
        }
    }
}

// Name box and title come from the reply even for the player's own profile, unlike the nickname
// and level set in SetData.
void UIPopupProfile::RefreshInfoProfile() {
    const UserProfile& shown = _profileData.user_profile_data;
    if (texNickname) {
        texNickname->SetImage(
            ResourceManager::Instance().GetNameBox(shown.using_name_tag, eIconSize::middle));
    }
    if (appellcationCmp) {
        appellcationCmp->Set(shown.using_entitle_id);
    }
}

// Editing hides the whole tab bar; otherwise the part matching the current view is shown.
void UIPopupProfile::RefreshTab() {
    Show(objTab, _type != eType::edit);
    Show(tabInfo, _type == eType::info);
    Show(tabBrand, _type == eType::brandAmbassador);
}

bool UIPopupProfile::IsWaitingFriend() const {
    std::int64_t id = 0;
    try {
        // std::stoll throws on an empty, non-numeric or too large id. Such a profile counts as not
        // waiting, and the page is still drawn.
        id = std::stoll(_profileData.vip_data.user_id);
    } catch (const std::exception&) {
        return false;
    }
    const auto& store = DataManager::Instance().serverFriendData;
    const auto found = store.find(id);
    // A request sent and not lapsed: a friend, or a lapsed or refused request, may be asked again.
    return found != store.end() && found->second.status == FriendItemCellData::kRequestSent &&
           !found->second.IsLapsed(TimeManager::Instance().presentServerTime());
}

// Derives the visibility of pages and buttons from the view, the profile's owner and the friend
// store, so it has to run after those change. Visit and friend buttons belong to another player's
// info page.
void UIPopupProfile::RefreshPage() {
    const bool info = _type == eType::info;
    const bool other = !_isMyProfile && info;
    Show(objInfoPage, info);
    Show(objBrandPage, _type == eType::brandAmbassador);
    Show(objEditPage, _type == eType::edit);
    Show(objConfirmBtn, _type == eType::edit);
    Show(objEditBtn, _isMyProfile && _type != eType::edit);
    Show(objDressRoomBtn, _isMyProfile);
    Show(objVisitSpaceBtn, other);
    const bool waiting = other && IsWaitingFriend();
    bool isFriend = false;
    if (other) {
        const auto& store = DataManager::Instance().serverFriendData;
        const auto found = store.find(Utils::Int64Convert(_profileData.vip_data.user_id));
        isFriend = found != store.end() && found->second.status == FriendItemCellData::kFriend;
    }
    // The add button needs neither a running request nor a friendship. A running request shows the
    // inactive button, a friend shows neither, and a lapsed request brings the active one back.
    Show(objAddFriendBtn, other && !waiting && !isFriend);
    Show(objAddFriendBtn_inactive, waiting);
    Show(newEditBtn, INewMarks::Get().CheckProfileNewmark());
    SetText(lbTitle, TableText::GetString(_type == eType::edit ? "profile_edit" : "profile_title"));
}

void UIPopupProfile::RefreshAmbassadorStatus() {
    // Other views leave early, so the feed rows are not read and the badge grid is not rebuilt for
    // a page that is hidden.
    if (_type != eType::brandAmbassador) {
        return;
    }
    // Today's post by the rule the ambassador page keeps: its day is the season's day.
    const RecvAmbMyFeedData& feed = _profileData.amb_feed_data;
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto season = seasons.find(AmbassadorSeason::GetSeasonId());
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::optional<AmbFeedUserData> today;
    for (AmbFeedUserData& post : AmbassadorRows::ListOf<AmbFeedUserData>(feed.feed_data)) {
        // Without a season entry no post can match, and the "no feed" label is shown. The first
        // match ends the search.
        if (season != seasons.end() && AmbassadorRules::IsTodaysPost(season->second, post.reg_day_index, now)) {
            today = std::move(post);
            break;
        }
    }
    Show(lbAmbassadorNoFeed, !today);
    Show(objAmBassadorPreview, today.has_value());
    if (today && feedSlot) {
        auto cell = std::make_shared<AmbassadorFeedSlot::Cell>();
        cell->detailData = *today;
        cell->decoDataList = AmbassadorPost::ObjectsOf(
            AmbassadorRows::ListOf<AmbDecoData>(feed.feed_cloth_object), today->id);
        for (const AmbModelData& outfit : AmbassadorRows::ListOf<AmbModelData>(feed.feed_cloth)) {
            // Takes the first outfit belonging to the post. If none matches, modelData keeps its
            // default.
            if (outfit.feed_id == today->id) {
                cell->modelData = outfit;
                break;
            }
        }
        cell->isProfile = true;
        // Has to follow the outfit search, because the wear list is derived from modelData.
        cell->wearDic = AmbassadorPost::WearDicOf(cell->modelData);
        // Another player's post may carry the same id as the one drawn last.
        feedSlot->SlotInit();
        feedSlot->UpdateData(cell);
    }
    if (UIReuseGrid* grid = reuseGridBadge.Get()) {
        grid->ClearItem(false);
        for (const ServerItemData& badge : _profileData.badge_list) {
            // Badges with a count below 1 are left out. The grid is cleared first and updated once
            // at the end, so badges of a profile shown earlier do not remain.
            if (badge.cnt >= 1) {
                auto cell = std::make_shared<AmbassadorBadgeSlot::Cell>();
                cell->id = badge.item_id;
                cell->count = badge.cnt;
                grid->AddItem(cell, false);
            }
        }
        grid->UpdateAllCellData(true);
    }
}
