#include "social/diary/DiaryCells.h"

#include <algorithm>
#include <optional>

#include <boost/json.hpp>
#include <stdexcept>

#include "analytics/SocialAnalytics.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/diary/DiaryPageSlot.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

UIDiaryMain* Hub() {
    return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
}

using UIRefs::SetText;

using UIRefs::SetShown;

void ClearChildren(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    for (size_t index = holder->ChildCount(); index > 0; --index) {
        engine::Destroy(holder->Child(index - 1));
    }
}

// A figure dressed in `look` under `parent`, from the look itself: the shared working look of
// the dress room is left alone.
void DressedFigure(engine::GameObject* parent, const tsl::ordered_map<eWearType, int>& look,
                   engine::Vec2 at, float scale) {
    engine::GameObject* figure =
        engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", parent);
    if (figure == nullptr) {
        return;
    }
    figure->GetTransform().localPosition = at;
    figure->GetTransform().localScale = {scale, scale};
    auto* model = figure->GetComponent<UIMultiRoleCharacter>();
    if (model == nullptr) {
        return;
    }
    model->SetDefaultWear();
    for (const auto& [type, id] : look) {
        if (id <= 0) continue;
        if (type == eWearType::skin) {
            model->SetSkinByPrefab(id, false);
        } else {
            model->SetWearByPrefab(id, false, true);
        }
    }
}

void AuthorLine(const DiaryPageDetailData& page, const engine::Ref<engine::Label>& level,
                const engine::Ref<engine::Label>& nickname, const engine::Ref<engine::Label>& likes,
                const engine::Ref<NationalFlagTexture>& flag) {
    SetText(level, "Lv. " + std::to_string(page.level));
    Utils::SetNicknameLabel(nickname.Get(), page.nickName);
    SetText(likes, Utils::DiaryLikeCountToString(page.pageLikeCount));
    if (flag) {
        flag->Set(page.profile_country_code);
    }
}

}  // namespace

void DiaryThumbnailControllSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto page = std::dynamic_pointer_cast<DiaryThumbnailCellData>(data);
    if (!page) {
        return;
    }
    // The same row handed again: nothing changed, nothing to build.
    if (cellData == page && cellData->m_Index == page->m_Index) {
        return;
    }
    cellData = page;
    slotData = page->diaryPageDetailData;
    if (UIDiaryMain* hub = Hub()) {
        hub->CountBuiltThumbnail();
    }
    if (slotData.type == 1) {
        ShowStylePage();
    } else {
        ShowQuestionPage();
    }
}

void DiaryThumbnailControllSlot::ShowStylePage() {
    SetShown(styleThumbnailObj, true);
    SetShown(pageThumbnailObj, false);
    const TableManager& tables = TableManager::Instance();
    if (magazineBgTexture) {
        const auto bg = tables.itemUIDataDic.find(slotData.bg);
        magazineBgTexture->SetImage(bg != tables.itemUIDataDic.end()
                                        ? ResourceManager::Instance().GetBGTexture(bg->second.middle_image, true)
                                        : nullptr);
    }
    ClearChildren(magazineCreaetePos.Get());
    size_t character = 1;
    for (const MagazineObjectData& object : slotData.style_object_list) {
        if (object.type != 0 || character >= slotData.wearDicList.size()) {
            continue;
        }
        // The card is 720 x 1280 with its origin at the lower left; the thumbnail a fifth of it.
        const engine::Vec2 at{(static_cast<float>(object.pos_x) / 1000.0f - 360.0f) * 0.2f,
                              (static_cast<float>(object.pos_y) / 1000.0f - 640.0f) * 0.2f - 60.0f};
        DressedFigure(magazineCreaetePos.Get(), slotData.wearDicList[character++], at,
                      0.25f * std::abs(static_cast<float>(object.scale)) / 1000.0f);
    }
    const auto title = tables.diaryStyleTitleDic.find(slotData.frameID);
    SetText(styleTitleLabel,
            title != tables.diaryStyleTitleDic.end() ? TableText::GetString(title->second.style_txt) : "");
    AuthorLine(slotData, styleLevelLabel, styleNickNameLabel, styleLikeCountLabel, styleNationalFlag);
}

void DiaryThumbnailControllSlot::ShowQuestionPage() {
    SetShown(pageThumbnailObj, true);
    SetShown(styleThumbnailObj, false);
    if (slotData.frameID == 0) {
        return;
    }
    try {
        const TableManager& tables = TableManager::Instance();
        const auto layout = tables.diaryPageLayoutDic.find(slotData.frameID);
        if (layout == tables.diaryPageLayoutDic.end()) {
            throw std::runtime_error("no diary layout " + std::to_string(slotData.frameID));
        }
        const std::string wanted = layout->second.layout_image + "_s";
        const auto named = std::find(pagePrefabList.begin(), pagePrefabList.end(), wanted);
        if (named != pagePrefabList.end()) {
            selectedLayoutIndex = static_cast<int>(named - pagePrefabList.begin());
        }
        ClearChildren(createPos.Get());
        if (selectedLayoutIndex >= static_cast<int>(pagePrefabList.size())) {
            throw std::runtime_error("no small page template " + wanted);
        }
        // The template used is the one the index names, which stays where it was when no
        // template of the list matches the layout.
        const std::string used =
            "UI/Components/" + pagePrefabList[static_cast<size_t>(selectedLayoutIndex)];
        engine::GameObject* made = engine::Templates::Instantiate(used, createPos.Get());
        if (made == nullptr) {
            throw std::runtime_error("the small page template " + used +
                                     " is not registered or made nothing");
        }
        made->GetTransform().localPosition = {0.0f, 0.0f};
        made->SetActive(true);
        if (auto* page = made->GetComponentInChildren<DiaryPageSlot>(true)) {
            page->SetData(slotData, true, false);
        }
        AuthorLine(slotData, pageLevelLabel, pageNickNameLabel, pageLikeCountLabel, pagenationalFlag);
    } catch (const std::exception& failure) {
        engine::Log::Error("DiaryThumbnailControllSlot", failure.what());
        engine::Log::Error("DiaryThumbnailControllSlot", "pagePrefabList " + std::to_string(pagePrefabList.size()));
        for (const std::string& name : pagePrefabList) {
            engine::Log::Error("DiaryThumbnailControllSlot", name);
        }
    }
}

void DiaryThumbnailControllSlot::OnClickSlot() {
    if (UIDiaryMain* hub = Hub()) {
        hub->ClickThumbnailSlot(slotData.pageID);
    }
}

// ---- user rows ----

void DiaryUserSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto row = std::dynamic_pointer_cast<DiaryUserCellData>(data);
    if (!row) {
        return;
    }
    cellData = row;
    userData = row->userSearchData;
    SetText(lbFollowBtn, TableText::GetString("brand_follow"));
    SetText(lbUnFollowBtn, TableText::GetString("brand_unfollow"));
    SetText(levelLabel, TextFormat::Format("LV.{0}", {userData.level}));
    Utils::SetNicknameLabel(nicknameLabel.Get(), userData.nickname);
    if (nationalFlag) {
        nationalFlag->Set(userData.profile_country_code);
    }
    const auto& following = DataManager::Instance().diaryMyFollowingUserList;
    isFollowingUser = std::any_of(following.begin(), following.end(), [this](const auto& user) {
        return user.user_id == userData.user_id;
    });
    SetButtons();
}

void DiaryUserSlot::SetButtons() {
    SetShown(followBtnObj, !isFollowingUser);
    SetShown(UnFollowBtnObj, isFollowingUser);
}

void DiaryUserSlot::OnClickFollowBtn() {
    engine::Ref<DiaryUserSlot> self(this);
    NetworkManager::Instance().RequestDiaryFollowSet(0, userData.user_id, [self](const ParameterArray& result) {
        if (DiaryUserSlot* slot = self.Get()) {
            slot->AfterFollowSet(UIParam::GetOr<bool>(result, 0, false));
        }
    });
}

void DiaryUserSlot::OnClickUnFollowBtn() {
    engine::Ref<DiaryUserSlot> self(this);
    NetworkManager::Instance().RequestDiaryFollowSet(1, userData.user_id, [self](const ParameterArray& result) {
        if (DiaryUserSlot* slot = self.Get()) {
            slot->AfterFollowSet(UIParam::GetOr<bool>(result, 0, false));
        }
    });
}

void DiaryUserSlot::AfterFollowSet(bool followed) {
    DataManager& data = DataManager::Instance();
    auto& following = data.diaryMyFollowingUserList;
    if (followed) {
        following.emplace_back(DiaryUserSearchData{userData.nickname, "", userData.user_id, userData.level});
        ++data.serverUserDiaryData.userFollowingCount;
        isFollowingUser = true;
    } else {
        isFollowingUser = false;
        const auto found = std::find_if(following.begin(), following.end(),
                                        [this](const auto& user) { return user.user_id == userData.user_id; });
        if (found != following.end()) {
            following.erase(found);
            --data.serverUserDiaryData.userFollowingCount;
        }
    }
    SetButtons();
    if (UIDiaryMain* hub = Hub()) {
        hub->SetDynamicLabels();
    }
}

void DiaryUserSlot::OnClickSlot() {
    UIDiaryMain* hub = Hub();
    if (hub == nullptr) {
        return;
    }
    const int kind = hub->currDiaryState.isPage ? 0 : 1;
    NetworkManager::Instance().RequestDiaryUserData(
        std::to_string(userData.user_id), kind, 0, [](const ParameterArray& result) {
            UIDiaryMain* live = Hub();
            if (live == nullptr) {
                return;
            }
            DataManager::Instance().InitServerDiaryData(DiaryRules::Parsed(UIParam::Text(result, 0)),
                                                        true);
            live->beforeDiaryState = live->currDiaryState;
            live->currDiaryState.selectedSubCat = eUISubCategory::OtherLogTab;
            live->currDiaryState.diaryStep = eDiaryState::isSearchAndFollow;
            live->SetOtherDiary();
        });
}

// ---- likes-received reward rows ----

void DiaryLikeRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto row = std::dynamic_pointer_cast<DiaryLikeRewardItemCellData>(data);
    if (!row) {
        return;
    }
    itemCellData = row;
    SetText(lbGetReward, TableText::GetString("common_receive"));
    SetText(lbComplete, TableText::GetString("txt_complete"));
    const auto& steps = TableManager::Instance().diaryFavoriteRewardDic;
    const auto step = steps.find(row->diaryRewardData.f_id);
    SetButtonState();
    if (step != steps.end()) {
        ShowReward(step->second.reward_id);
    }
}

void DiaryLikeRewardSlot::ShowReward(int rewardId) {
    const TableManager& tables = TableManager::Instance();
    const auto found = tables.rewardDataDic.find(rewardId);
    if (found == tables.rewardDataDic.end()) {
        return;
    }
    const auto& reward = found->second;
    ResourceManager& resources = ResourceManager::Instance();
    auto show = [&](const std::string& picture, std::optional<int> count, const std::string& name) {
        if (itemTexture) itemTexture->SetImage(resources.GetOtherIconTexture(picture, true));
        if (count) SetText(itemCountLabel, TextFormat::ToString(*count, "N0"));
        SetText(itemNameLabel, name);
    };
    if (reward.coin >= 1) {
        show("common_hud_coin_middle", reward.coin, TableText::GetString("common_coin"));
    } else if (reward.sapphire >= 1) {
        show("common_hud_sapphire_middle", reward.sapphire, TableText::GetString("common_sapphire"));
    } else if (reward.princess_coin >= 1) {
        show("common_hud_princessCoin_middle", reward.princess_coin, TableText::GetString("common_princess_coin"));
    } else if (reward.exp >= 1) {
        show("common_hud_princessCoin_middle", reward.exp, "exp");
    } else if (reward.wear_id >= 1) {
        const auto wear = tables.wearUIDataDic.find(reward.wear_id);
        if (itemTexture) {
            itemTexture->SetImage(wear != tables.wearUIDataDic.end()
                                      ? resources.GetWearIconTexture(wear->second.wear_icon)
                                      : nullptr);
        }
        SetText(itemNameLabel, TableText::GetString("wear_name_" + std::to_string(reward.wear_id)));
    } else if (reward.item_id >= 1) {
        const auto item = tables.itemUIDataDic.find(reward.item_id);
        show(item != tables.itemUIDataDic.end() ? item->second.middle_image : "", reward.item_cnt,
             TableText::GetString("item_name_" + std::to_string(reward.item_id)));
    } else if (reward.heart >= 1) {
        show("common_hud_heart_middle", reward.heart, TableText::GetString("common_heart"));
    }
}

void DiaryLikeRewardSlot::SetButtonState() {
    if (!itemCellData) {
        return;
    }
    const ServerDiaryRewardData& state = itemCellData->diaryRewardData;
    SetShown(progressObj, !state.isAcceptedReward && !state.isReceivedReward);
    SetShown(rewardObj, !state.isAcceptedReward && state.isReceivedReward);
    SetShown(completObj, state.isAcceptedReward);
    if (state.isAcceptedReward || state.isReceivedReward) {
        return;
    }
    const auto& steps = TableManager::Instance().diaryFavoriteRewardDic;
    const auto step = steps.find(state.f_id);
    if (step == steps.end()) {
        return;
    }
    const int needed = step->second.condition_cnt;
    SetText(likeCountLabel, std::to_string(needed));
    const ServerUserDiaryData& own = DataManager::Instance().serverUserDiaryData;
    const int received = step->second.take_type != 0 ? own.styleTrendCount : own.pageTrendCount;
    if (likeProgressSlider) {
        likeProgressSlider->SetValue(needed > 0 ? static_cast<float>(received) / static_cast<float>(needed) : 1.0f);
    }
}

void DiaryLikeRewardSlot::OnClickRewardBtn() {
    if (!itemCellData) {
        return;
    }
    engine::Ref<DiaryLikeRewardSlot> self(this);
    const int id = itemCellData->diaryRewardData.id;
    NetworkManager::Instance().RequestDiaryLikeReward(id, 0, [self, id](const ParameterArray& result) {
        DataManager& data = DataManager::Instance();
        for (ServerDiaryRewardData& held : data.diaryRewardDataList) {
            if (held.id == id) {
                held.isAcceptedReward = true;
                break;
            }
        }
        const boost::json::value* reply = UIParam::Get<boost::json::value>(result, 0);
        const boost::json::value reward =
            reply != nullptr ? DiaryRules::Nested(*reply, {"msg", "reward_data"}) : boost::json::value();
        auto rewards = std::make_shared<std::vector<RewardInfo>>(DiaryRules::ApplyRewardObject(reward));
        if (DiaryLikeRewardSlot* live = self.Get(); live != nullptr && live->itemCellData) {
            live->itemCellData->diaryRewardData.isAcceptedReward = true;
            live->SetButtonState();
        }
        if (UIDiaryMain* hub = Hub()) {
            hub->SetWeeklyLikeReward();
        }
        UIManager::Instance().SetCommonRewardPopup(rewards, {}, {}, 0, {}, true);
        SocialAnalytics::OnDiaryGetLikedReward(*rewards);
    });
}
