/*
 * Fills the name card and passes button taps on to stored callbacks. SetCard fills all of it
 * except the picture, which SetNameCardTexture sets separately by table id. ChangeState and
 * ChangeTitle also work alone, to update one part of a card already filled.
 */
#include "ui/UIDecoCard.h"

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "tables/TableManager.h"
#include "ui/DecoFigures.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

}  // namespace

void UIDecoCard::SetCard(CardState state, const std::string& nickName, const std::string& title,
                         const std::string& nation, Action titleEdit, Action shareUser,
                         Action detail, const tsl::ordered_map<eWearType, int>& look) {
    Utils::SetNicknameLabel(nicknameLabel.Get(), nickName);
    ChangeState(state);
    // All three callbacks are replaced together, so an empty one drops the earlier card's and its
    // button then does nothing.
    titleEditAction = std::move(titleEdit);
    shareUserAction = std::move(shareUser);
    detailAction = std::move(detail);
    ChangeTitle(title);
    if (NationalFlagTexture* flag = nationalFlag.Get()) {
        flag->Set(nation);
    }
    DecoFigures::Dress(multiRoleCharacter.Get(), look);
}

void UIDecoCard::ChangeState(CardState state) {
    state_ = state;
    SetShown(titleEditBtnObj, state == CardState::Edit);
    // Purchase matches neither this nor the edit test, so it hides all four buttons.
    const bool viewing = state == CardState::None;
    SetShown(screenChangeBtnObj, viewing);
    SetShown(shareUserBtnObj, viewing);
    SetShown(detailBtnObj, viewing);
}

void UIDecoCard::ChangeTitle(const std::string& title) {
    if (engine::Label* label = titleLabel.Get()) {
        label->SetText(title);
    }
}

void UIDecoCard::SetNameCardTexture(int id) {
    engine::Texture* texture = cardTexture.Get();
    if (texture == nullptr) {
        return;
    }
    const auto& decos = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decos.find(id);
    // An unknown id sets a null image instead of keeping the picture of the previous id.
    texture->SetImage(row != decos.end() ? ResourceManager::Instance().GetNamecardIcon(row->second.deco_name)
                                         : nullptr);
}

void UIDecoCard::OnClickTitleEditBtn() {
    if (titleEditAction) {
        titleEditAction();
    }
}

void UIDecoCard::OnClickShareUserBtn() {
    if (shareUserAction) {
        shareUserAction();
    }
}

void UIDecoCard::OnClickDetailBtn() {
    if (detailAction) {
        detailAction();
    }
}
