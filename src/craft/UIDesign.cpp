#include "craft/UIDesign.h"

#include <string>

#include "core/SoundManager.h"
#include "craft/UIPopupDesignCraft.h"
#include "engine/log.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIDesign";

}  // namespace

void UIDesign::SetData(const ParameterArray& param) {
    nowPageState = UIParam::GetOr<eDesignPageState>(param, 0, eDesignPageState::DesignCraft);
    nCurrKey = UIParam::GetOr<int>(param, 1, nCurrKey);
}

void UIDesign::onClickCategory(int cat) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    nCurrKey = cat;
}

void UIDesign::OpenIteminfoPopup(int index, bool isGetPath, int needCnt) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (!isGetPath) {
        engine::Log::Error(kTag,
                           "OpenIteminfoPopup : no list rows yet, row " + std::to_string(index));
        return;
    }
    UIManager& ui = UIManager::Instance();
    ui.SetCurrentBasePageParam(Utils::ToParameter(nowPageState, nCurrKey));
    using T = UIPopupDesignCraft::Type;
    auto craft = [&ui, index, needCnt](T type) {
        ui.AddPopup(eUIPopup::UIPopupDesignCraft, Utils::ToParameter(type, index, needCnt), true);
    };
    switch (nowPageState) {
        case eDesignPageState::DesignCraft:
            craft(T::Design);
            break;
        case eDesignPageState::Reform:
            craft(T::Reform);
            break;
        case eDesignPageState::Upcycle:
            craft(T::Upcycle);
            break;
        case eDesignPageState::SoulRealization:
            craft(T::SoulRealization);
            break;
        case eDesignPageState::ClubCraft:
            craft(T::ClubCraft);
            break;
        case eDesignPageState::JangWorkshop:
            ui.AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(index), true);
            break;
        case eDesignPageState::SecretLab:
            break;
    }
}
