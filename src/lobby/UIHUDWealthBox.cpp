#include "lobby/UIHUDWealthBox.h"

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "story/UIChapter.h"
#include "ui/UIManager.h"

namespace {

void SetLabel(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

void UIHUDWealthBox::SetWealth(eWealthType type) {
    if (type == eWealthType::none) {
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    for (const auto& slot : subWealthObjArr) {
        if (slot) {
            slot->SetActive(false);
        }
    }
    if (addButton) {
        engine::Ref<UIHUDWealthBox> self(this);
        addButton->SetButton(
            0,
            [self](int id) {
                if (UIHUDWealthBox* box = self.Get()) {
                    box->OnClickAdd(id);
                }
            },
            static_cast<const std::string*>(nullptr));
    }
    wealthType = type;
    SetLabel(maxCountLabel, {});
    const bool heart = type == eWealthType::heart;
    if (timeLabel) {
        timeLabel->SetEnabled(heart);
    }
    if (countLabel) {
        countLabel->SetFontSize(heart ? heartFontSize : otherFontSize);
    }
    if (wealthIconTexture) {
        wealthIconTexture->SetImage(
            ResourceManager::Instance().GetWealthIcon(type, eIconSize::small));
    }
    if (type == eWealthType::total_sapphire) {
        SetLabel(countLabel, {});
        return;
    }
    switch (type) {
        case eWealthType::inapp_sapphire:
        case eWealthType::free_sapphire:
            ShowSlot(1, eWealthType::free_sapphire);
            break;
        case eWealthType::coin:
        case eWealthType::princess_coin:
        case eWealthType::upcycle_coin:
        case eWealthType::honor_coin:
            ShowSlot(1, eWealthType::princess_coin);
            ShowSlot(2, eWealthType::honor_coin);
            ShowSlot(3, eWealthType::upcycle_coin);
            break;
        default:
            break;
    }
    SetLabel(countLabel,
             TextFormat::Format("{0:N0}", {DataManager::Instance().GetWealth(type)}));
    if (heart) {
        SetLabel(maxCountLabel,
                 TextFormat::Format("/{0}", {GameManager::Instance().maxHeartCount}));
        UpdateHeartRemainTime();
    }
}

void UIHUDWealthBox::UpdateWealthBox() {
    if (wealthType != eWealthType::none) {
        SetWealth(wealthType);
    }
}

void UIHUDWealthBox::UpdateHeartRemainTime() {
    if (wealthType != eWealthType::heart || !timeLabel) {
        return;
    }
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    if (info.heart >= GameManager::Instance().maxHeartCount) {
        timeLabel->Owner()->SetActive(false);
        return;
    }
    timeLabel->Owner()->SetActive(true);
    timeLabel->SetText(Utils::ConvertRemainTimeToString(info.heart_remain_time));
}

void UIHUDWealthBox::ShowSlot(size_t index, eWealthType type) {
    if (index < subWealthObjArr.size() && subWealthObjArr[index]) {
        subWealthObjArr[index]->SetActive(true);
    }
    if (index < subWealthIconArr.size() && subWealthIconArr[index]) {
        subWealthIconArr[index]->SetImage(
            ResourceManager::Instance().GetWealthIcon(type, eIconSize::small));
    }
    if (index < subWealthCntLabelArr.size()) {
        SetLabel(subWealthCntLabelArr[index],
                 TextFormat::Format("{0:N0}", {DataManager::Instance().GetWealth(type)}));
    }
}

bool UIHUDWealthBox::IsSubWealthShown() const {
    return subWealthParentObj && subWealthParentObj->ActiveSelf();
}

void UIHUDWealthBox::OnClickShowSubWealth() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    if (current) {
        switch (current->pageEnum) {
            case eUIPage::UIGachaShop:
            case eUIPage::UIEventJourney:
            case eUIPage::UIEventQuizMain:
            case eUIPage::UIEventQuizQnA:
            case eUIPage::UIEventDicegame:
            case eUIPage::UIBrandAmbassador:
                return;
            case eUIPage::UIChapter:
                // The event journey's chapter map shows its own currencies.
                if (const auto* chapter = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
                    chapter != nullptr &&
                    chapter->chapterState == UIChapter::eChapterState::EventJourney) {
                    return;
                }
                break;
            default:
                break;
        }
    }
    if (wealthType == eWealthType::none || wealthType == eWealthType::heart ||
        !subWealthParentObj) {
        return;
    }
    if (subWealthParentObj->ActiveSelf()) {
        InitSubWealthBox();
        return;
    }
    subWealthParentObj->SetActive(true);
    showTimer = StartRoutine(CoShowTimer());
}

void UIHUDWealthBox::InitSubWealthBox() {
    if (showTimer) {
        StopRoutine(showTimer);
        showTimer = {};
    }
    if (subWealthParentObj) {
        subWealthParentObj->SetActive(false);
    }
}

engine::Routine UIHUDWealthBox::CoShowTimer() {
    co_await engine::WaitForSeconds{kPanelSeconds};
    showTimer = {};
    if (subWealthParentObj) {
        subWealthParentObj->SetActive(false);
    }
}

void UIHUDWealthBox::OnClickAdd(int /*id*/) {
    UIHUD* hud = UIManager::Instance().UserInformationUI();
    if (hud == nullptr) {
        return;
    }
    switch (wealthType) {
        case eWealthType::inapp_sapphire:
        case eWealthType::free_sapphire:
            hud->OnClickAddSapphire();
            break;
        case eWealthType::coin:
            hud->OnClickAddCoin();
            break;
        case eWealthType::heart:
            hud->OnClickAddHeart();
            break;
        default:
            break;
    }
}
