/*
 * Draws the menu of six crafting contents and plays the unlock of one of them. A single row index
 * ties the parts together: kRows gives a content's name, lock and destination, and Contents gives
 * its widgets at the same position. Opening the menu draws each row from the player's data. An
 * unlock runs in a fixed order: draw locked, block input, play the effect for two seconds, release
 * input, ask the server, and draw unlocked when the answer comes.
 */
#include "craft/UIPopupAtelier.h"

#include <string>

#include <boost/json.hpp>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "craft/UIDesignJang.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

struct Row {
    const char* labelKey;
    eLimitedContents content;
    eMoveContents move;
};
// The order must match Contents() and the numbers the click handlers pass to Move. Row 4 is the
// workshop, so Move(4) goes there and Contents()[4] holds its label. Moving a row here alone would
// put names and locks on the wrong buttons.
constexpr Row kRows[] = {
    {"content_name_designmaking", eLimitedContents::DesignCraft, eMoveContents::DesignCraft},
    {"content_name_soulmaking", eLimitedContents::CraftSoul, eMoveContents::SoulRealization},
    {"reform_name", eLimitedContents::DesignReform, eMoveContents::ClothReform},
    {"process_name", eLimitedContents::DesignUpcycle, eMoveContents::Upcycle},
    {"workshop_name", eLimitedContents::DesignJang, eMoveContents::JangWorkshop},
    {"contentname_SecretLab", eLimitedContents::SecretLab, eMoveContents::SecretLab},
};

void Move(size_t index) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    IContentsMove::Get().MoveContents(kRows[index].move);
}

// Turns the back key and the top bar's touches off or on together. A call with true needs a later
// one with false, or the player stays locked out of input; here OnFinishedOpenAnimation makes it.
void Blocked(bool blocked) {
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = !blocked;
    if (ITopBar* hud = ui.TopBar()) {
        hud->SetTouchBlock(blocked);
    }
}

}  // namespace

// Gives the row of a content, or -1 for one that is not in this menu, so callers must test the
// result before using it as an index.
int UIPopupAtelier::IndexOf(eLimitedContents content) {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].content == content) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::array<UIPopupAtelier::Content, 6> UIPopupAtelier::Contents() const {
    return {{{DesignCraft, objDesignActive, objDesignInactive},
             {SoulCraft, objSoulAcitve, objSoulInactive},
             {RefromCraft, objReformActive, objReformInactive},
             {UpcycleCraft, objUpcycleActive, objUpcycleInactive},
             {JangAtelierCraft, objJangActive, objJangInactive},
             {SecretLabCraft, objSecretLabActive, objSecretLabInactive}}};
}

void UIPopupAtelier::DrawLooks(size_t index, bool unlocked) {
    const Content content = Contents()[index];
    if (engine::GameObject* active = content.active.Get()) {
        active->SetActive(unlocked);
    }
    // Exactly one of the two looks is meant to show, so both are set on each call.
    if (engine::GameObject* inactive = content.inactive.Get()) {
        inactive->SetActive(!unlocked);
    }
}

void UIPopupAtelier::OnAwake() {
    UIPopup::OnAwake();
    const TableManager& tables = TableManager::Instance();
    const std::array<Content, 6> contents = Contents();
    for (size_t i = 0; i < contents.size(); ++i) {
        if (engine::Label* label = contents[i].label.Get()) {
            label->SetText(tables.GetString(kRows[i].labelKey));
        }
        // A content that is still limited is drawn locked, hence the negation.
        DrawLooks(i, !DataManager::Instance().IsLimitedContent(kRows[i].content));
    }
    if (engine::GameObject* mark = objJangNewMark.Get()) {
        bool finished = false;
        int working = 0;
        UIDesignJang::GetWorkingCount(finished, working);
        mark->SetActive(finished);
    }
}

void UIPopupAtelier::OnClickMakeDesignPageOpen() { Move(0); }
void UIPopupAtelier::OnClickMakeSoulPageOpen() { Move(1); }
void UIPopupAtelier::OnClickReformPageOpen() { Move(2); }
void UIPopupAtelier::OnClickUpcyclePageOpen() { Move(3); }
void UIPopupAtelier::OnClickJangAtelierPageOpen() { Move(4); }
void UIPopupAtelier::OnClickSecretLab() { Move(5); }

void UIPopupAtelier::ContentsOpen(eLimitedContents content) {
    const int index = IndexOf(content);
    if (index < 0) {
        engine::Log::Error("UIPopupAtelier", "wrong type : " + std::to_string(static_cast<int>(content)));
        return;
    }
    // Drawn locked first, so the effect plays over the locked look whatever was shown before.
    DrawLooks(static_cast<size_t>(index), false);
    curOpenedContent = content;
    opening_ = true;
    Blocked(true);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_unlock_01);
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "openeffect");
    if (fx) {
        if (engine::GameObject* made = fx.Instantiate(Owner())) {
            if (engine::GameObject* look = Contents()[static_cast<size_t>(index)].inactive.Get()) {
                // The effect is made under the popup's own object and then moved onto the locked
                // picture of the content being opened.
                made->SetWorldPosition(look->WorldPosition());
            }
            objOpenAnimation = made;
        }
    }
    // Started even when the effect could not be loaded, because the end of this wait is what lifts
    // the input block and sends the request.
    StartRoutine(WaitForOpenEffect());
}

engine::Routine UIPopupAtelier::WaitForOpenEffect() {
    co_await engine::WaitForSeconds{2.0f};
    OnFinishedOpenAnimation();
}

void UIPopupAtelier::OnFinishedOpenAnimation() {
    // Input comes back before the request is sent, so a slow or failed answer cannot leave the
    // menu blocked.
    Blocked(false);
    opening_ = false;
    if (engine::GameObject* fx = objOpenAnimation.Get()) {
        engine::Destroy(fx);
    }
    engine::Ref<UIPopupAtelier> weak(this);
    // Copied for the callback, since another unlock may change curOpenedContent before this answer
    // arrives.
    const eLimitedContents content = curOpenedContent;
    // Drawn open only on the server's word: the request's error shows its popup and the content
    // stays locked, as the server keeps it. The answer is kept even when the menu has closed
    // before it came.
    NetworkManager::Instance().RequestContentsRequirementCondition(
        static_cast<int>(content), [weak, content](ParameterArray param) {
            OpenContent(param);
            const int index = IndexOf(content);
            if (UIPopupAtelier* live = weak.Get(); live != nullptr && index >= 0) {
                live->DrawLooks(static_cast<size_t>(index), true);
            }
        });
}

void UIPopupAtelier::OpenContent(const ParameterArray& param) {
    // The answer hands back the body that went out; its condition names the content.
    boost::system::error_code error;
    const boost::json::value sent = boost::json::parse(UIParam::Text(param, 0), error);
    // A body that does not parse, is not an object or has no "condition" gives null here and ends
    // in the log below, with no content marked open.
    const boost::json::value* condition =
        !error && sent.is_object() ? sent.as_object().if_contains("condition") : nullptr;
    if (condition == nullptr || !condition->is_string()) {
        engine::Log::Error("UIPopupAtelier", "no condition in the sent body");
        return;
    }
    // The condition travels as text, so "3" becomes 3 and is then cast to the content with that
    // value.
    const int content = Utils::IntConvert(std::string(condition->as_string()));
    DataManager::Instance().LimitedContentsServerData[static_cast<eLimitedContents>(content)].isOpen = true;
}
