#include "social/diary/DiaryCells.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "dressroom/UIMultiRoleCharacter.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

UIDiaryMain* Hub() {
    return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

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
    Show(styleThumbnailObj, true);
    Show(pageThumbnailObj, false);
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
    Show(pageThumbnailObj, true);
    Show(styleThumbnailObj, false);
    ClearChildren(createPos.Get());
    SetText(pageLayoutLabel, "");
    SetText(pageAnswerLabel, "");
    const TableManager& tables = TableManager::Instance();
    const auto layout = tables.diaryPageLayoutDic.find(slotData.frameID);
    if (slotData.frameID == 0 || layout == tables.diaryPageLayoutDic.end()) {
        return;
    }
    SetText(pageLayoutLabel, TableText::GetString(layout->second.layout_txt));
    // The first whole-look step shows its look; objective answers show their text, essays
    // (other players' own words) only on the page itself.
    size_t look = 0;
    size_t answer = 0;
    for (int id : layout->second.pageDataIDList) {
        const auto step = tables.diaryPageDataDic.find(id);
        if (step == tables.diaryPageDataDic.end()) continue;
        if (step->second.page_type == 2) {
            if (look < slotData.wearDicList.size() && look == 0) {
                DressedFigure(createPos.Get(), slotData.wearDicList[look], {0.0f, -150.0f}, 0.45f);
            }
            ++look;
        } else if (step->second.page_type == 1) {
            if (step->second.type_value != 1 && answer < slotData.answerList.size() &&
                pageAnswerLabel && pageAnswerLabel->Text().empty()) {
                SetText(pageAnswerLabel, TableText::GetString(slotData.answerList[answer]));
            }
            ++answer;
        }
    }
    AuthorLine(slotData, pageLevelLabel, pageNickNameLabel, pageLikeCountLabel, pagenationalFlag);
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
    Show(followBtnObj, !isFollowingUser);
    Show(UnFollowBtnObj, isFollowingUser);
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
