#include "lobby/UIHUDWealthBox.h"

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "player/DataManager.h"

namespace {

// The amount a box shows for a currency; total_sapphire and none have none.
int AmountOf(const PlayerData& info, eWealthType type) {
    switch (type) {
        case eWealthType::inapp_sapphire:
            return info.inapp_sapphire;
        case eWealthType::free_sapphire:
            return info.free_sapphire;
        case eWealthType::coin:
            return info.coin;
        case eWealthType::princess_coin:
            return info.princess_coin;
        case eWealthType::heart:
            return info.heart;
        case eWealthType::upcycle_coin:
            return info.upcycle_coin;
        case eWealthType::honor_coin:
            return info.honor_coin;
        case eWealthType::none:
        case eWealthType::total_sapphire:
            break;
    }
    return 0;
}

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
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    SetLabel(countLabel, TextFormat::Format("{0:N0}", {AmountOf(info, type)}));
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
