#pragma once
// A brand's designer talk (page 73): the designer stands on the brand background and talks. An
// opening line names the brand; three choices (a greeting, about the brand, about the designer)
// each start a longer text paged by taps; three link buttons open the brand's homepage,
// Instagram and Facebook pages. Parameters: [brand id].
//
// Also here: the brand popups other pages open, the brand's information (38), the follow list
// (37) and the follow notice (39). None sends a request.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/closet/BrandInfo.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIBrandZoneDesignerTalkSelectionBtn : public engine::Component {
public:
    engine::Ref<engine::Label> lbText;
    std::function<void()> _onClickAction;

    void Set(const std::string& text, std::function<void()> action);
    void OnClickBtn();
};

class UIBrandZoneDesigner : public UIPage {
public:
    engine::Ref<engine::GameObject> trDesignerPos;
    engine::Ref<engine::GameObject> objTalkPanel;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Texture> bgTex;
    engine::Ref<engine::GameObject> objFadeOut;
    std::array<engine::Ref<UIBrandZoneDesignerTalkSelectionBtn>, 3> selectionBtns;
    engine::Ref<engine::Sprite> sprHomeBtn, sprFacebookBtn, sprInstagramBtn;
    engine::Ref<engine::Label> lbDesignerName;
    engine::Ref<engine::GameObject> objTalkSelection, objTalkText;
    engine::Ref<engine::Label> lbSelectionMsg, lbTextMsg;
    engine::Ref<engine::GameObject> objNextArrow;
    int _brandId = -1;
    int talkIdx = 0;
    std::vector<std::string> talkList;

    void SetData(const ParameterArray& param) override;
    void SetDesigner();
    void SetTalkPanel();
    void SetTalkPanelMsg(int index);
    void OnClickTalkSelectionBtn(int choice);
    void OnClickTalkPanel();
    void OnClickHome();
    void OnClickInst();
    void OnClickFace();

    // Places the brand's designer figure under `holder`, scaled by the brand's designer scale and
    // moved by (dx, dy).
    static void PlaceDesigner(engine::GameObject* holder, int brandId, float dx, float dy);
    // A link button: white and tappable, or grey and dead for the link "0".
    static void SetLinkButton(const engine::Ref<engine::Sprite>& button, const std::string& link);
    // Opens a brand's table address in the browser: web addresses only.
    static void OpenBrandLink(int brandId, const std::string& link, int type);
};

class UIPopupBrandInfo : public UIPopup {
public:
    BrandInfo brandInfo;
    engine::Ref<engine::Sprite> BrandIcon;
    engine::Ref<engine::Label> BrandName, BrandDesc, Title;
    engine::Ref<engine::Sprite> homeBtnSprite, instaBtnSprite, facebookBtnSprite;

    void OnAwake() override;
    // [BrandInfo]
    void SetData(const ParameterArray& param) override;
    void OnClickHome();
    void OnClickInst();
    void OnClickFace();
    void OnClickFollow() {}
    void Back() {}
};

class UIPopupFollowManage : public UIPopup {
public:
    std::vector<engine::Ref<engine::GameObject>> uIBrandFollowSlots;
    engine::Ref<engine::Label> Title, Desc;

    void OnAwake() override;
    void SetData(const ParameterArray& /*param*/) override {}
};

class UIPopupFollowNotice : public UIPopup {
public:
    engine::Ref<engine::Label> Title, Desc1, Desc2, BtnLabel;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
};
