#include "lobby/UIHUDWealthBox.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "story/UIChapter.h"
#include "ui/UIManager.h"

namespace {

// An amount as "{0:N0}" writes it in the invariant locale ("12,345", "-1,000"): every page that
// opens redraws the top bar's eight amounts, where the general formatter's parsing of its
// pattern and its digits cost more than all the rest of the redraw.
std::string Grouped(int amount) {
    // The magnitude as unsigned, so the lowest int has one too.
    std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(amount))
                                         : static_cast<std::uint64_t>(amount);
    // Ten digits, three commas and a sign at most, written from the end.
    char text[16];
    char* at = text + sizeof text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            *--at = ',';
        }
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (amount < 0) {
        *--at = '-';
    }
    return std::string(at, static_cast<std::size_t>(text + sizeof text - at));
}

// Most redraws show what the label shows already: told apart where the text stands, the label
// looked up once.
void SetLabel(const engine::Ref<engine::Label>& ref, std::string text) {
    if (engine::Label* label = ref.Get(); label != nullptr && label->Text() != text) {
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
    // Every page that opens sets the top bar's boxes again, mostly to the currencies they show
    // already: the look of a currency (its icons, slots, font, plus button) is built when it
    // changes, and only the amounts are drawn afresh each time.
    if (type != wealthType || !lookComplete) {
        ShowLook(type);
    }
    ShowAmounts();
}

// The panel's slots of a box's currency, by index; none past the end.
namespace {

struct PanelSlots {
    std::array<eWealthType, 3> types{};
    size_t count = 0;
};

PanelSlots PanelOf(eWealthType type) {
    switch (type) {
        case eWealthType::inapp_sapphire:
        case eWealthType::free_sapphire:
            return {{eWealthType::free_sapphire}, 1};
        case eWealthType::coin:
        case eWealthType::princess_coin:
        case eWealthType::upcycle_coin:
        case eWealthType::honor_coin:
            return {{eWealthType::princess_coin, eWealthType::honor_coin, eWealthType::upcycle_coin}, 3};
        default:
            return {};
    }
}

}  // namespace

void UIHUDWealthBox::ShowLook(eWealthType type) {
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
    const bool heart = type == eWealthType::heart;
    if (timeLabel) {
        timeLabel->SetEnabled(heart);
    }
    if (countLabel) {
        countLabel->SetFontSize(heart ? heartFontSize : otherFontSize);
    }
    // An icon that is not to be had yet (its package still to come) is asked for again next time.
    lookComplete = true;
    const auto showIcon = [this](const engine::Ref<engine::Texture>& icon, eWealthType of) {
        if (icon) {
            ResourceManager::TexturePtr texture =
                ResourceManager::Instance().GetWealthIcon(of, eIconSize::small);
            lookComplete = lookComplete && texture != nullptr;
            icon->SetImage(std::move(texture));
        }
    };
    showIcon(wealthIconTexture, type);
    if (type == eWealthType::total_sapphire) {
        return;
    }
    const PanelSlots panel = PanelOf(type);
    for (size_t n = 0; n < panel.count; ++n) {
        const size_t index = n + 1;
        if (index < subWealthObjArr.size() && subWealthObjArr[index]) {
            subWealthObjArr[index]->SetActive(true);
        }
        if (index < subWealthIconArr.size()) {
            showIcon(subWealthIconArr[index], panel.types[n]);
        }
    }
}

void UIHUDWealthBox::ShowAmounts() {
    // The maximum is set once to what it ends as: emptied first and written again, the heart
    // box's was laid out twice at every redraw.
    const bool hearts = wealthType == eWealthType::heart;
    SetLabel(maxCountLabel,
             hearts ? "/" + std::to_string(GameManager::Instance().maxHeartCount) : std::string());
    if (wealthType == eWealthType::total_sapphire) {
        SetLabel(countLabel, {});
        return;
    }
    const DataManager& data = DataManager::Instance();
    const PanelSlots panel = PanelOf(wealthType);
    for (size_t n = 0; n < panel.count; ++n) {
        if (const size_t index = n + 1; index < subWealthCntLabelArr.size()) {
            SetLabel(subWealthCntLabelArr[index], Grouped(data.GetWealth(panel.types[n])));
        }
    }
    SetLabel(countLabel, Grouped(data.GetWealth(wealthType)));
    if (hearts) {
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
