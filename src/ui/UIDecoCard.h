#pragma once
// The name card of a photo card: the card picture, the owner's nickname and flag, a title, a
// styled character in a given look and up to four buttons, shown by state (viewing, editing in the
// composer, or a still purchase preview). Showing a look never writes the working look. Each button
// runs its callback when one is set. Main thread only.

#include <functional>
#include <string>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"

class UIDecoCard : public engine::Component {
public:
    enum class CardState { None = 0, Edit = 1, Purchase = 2 };
    using Action = std::function<void()>;

    static constexpr const char* kTemplate = "UI/Components/UIDecoCard";

    engine::Ref<engine::Label> nicknameLabel;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Texture> cardTexture;
    engine::Ref<engine::GameObject> titleEditBtnObj;
    engine::Ref<engine::GameObject> shareUserBtnObj;
    engine::Ref<engine::GameObject> detailBtnObj;
    engine::Ref<engine::GameObject> screenChangeBtnObj;
    engine::Ref<UIMultiRoleCharacter> multiRoleCharacter;
    engine::Ref<NationalFlagTexture> nationalFlag;
    Action titleEditAction;
    Action shareUserAction;
    Action detailAction;

    void SetCard(CardState state, const std::string& nickName, const std::string& title,
                 const std::string& nation, Action titleEdit, Action shareUser, Action detail,
                 const tsl::ordered_map<eWearType, int>& look);
    void ChangeState(CardState state);
    void ChangeTitle(const std::string& title);
    void SetNameCardTexture(int id);
    void OnClickTitleEditBtn();
    void OnClickShareUserBtn();
    void OnClickDetailBtn();

    CardState State() const { return state_; }

private:
    CardState state_ = CardState::None;
};
