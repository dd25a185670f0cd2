#pragma once
// A brand's home (page 72): its background, a figure in the brand's signature look, a banner of
// the brand's pictures that leads to its web site, and a menu to the designer's talk, the
// selection shop, the exhibition, the collection and the stories. The first visit plays the enter
// animation behind a cover with the brand's big logo; afterwards banner, menu and figure glide to
// their lower places, and a vertical drag moves the three between the lower and upper layouts.
// Parameters: [brand id] (with the enter animation) or [brand id, play the enter animation].
// Sends no request.
//
// The figure dresses from the page's own look: the shared working look of the dress room is
// never written here.
//
// Also here: the shop entry page (76), a second way into the exhibition and the selection shop.

#include <array>
#include <functional>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/touch_listener.h"
#include "tables/eUIPage.h"
#include "ui/AutoSlideBanner.h"
#include "ui/UIPage.h"

class UIMultiRoleCharacter;

class UIBrandZoneHomeMenuBtn : public engine::Component {
public:
    engine::Ref<engine::Label> lbText;
    std::function<void()> _onClickAction;

    void Set(const std::string& text, std::function<void()> action);
    void OnClickBtn();
};

class UIBrandZoneHome : public UIPage {
public:
    static constexpr float kEnterSeconds = 1.2f;
    static constexpr float kFlickSpeed = 0.7f;

    engine::Ref<engine::GameObject> touchBlock;
    engine::Ref<engine::Texture> loadingCoverBrandLogo;
    engine::Ref<engine::Animator> enterAnim;
    engine::Ref<engine::Label> brandLabel;
    engine::Ref<engine::Texture> bgTex;
    engine::Ref<UIMultiRoleCharacter> chara;
    engine::Ref<engine::GameObject> objLoadingCover;
    std::array<engine::Ref<UIBrandZoneHomeMenuBtn>, 5> menuBtn;
    std::vector<engine::Ref<engine::TouchListener>> dragListeners;
    bool _isDragging = false;
    engine::Vec2 dragDirection;
    engine::Vec2 prevMousePos;
    engine::Ref<engine::GameObject> trBanner, trMenu, trChara;
    int BANNER_UP_POS_Y = 330;
    int MENU_UP_POS_Y = 330;
    int CHARA_UP_POS_Y = -820;
    float CHARA_UP_SCALE = 1.0f;
    int BANNER_DOWN_POS_Y = 0;
    int MENU_DOWN_POS_Y = 0;
    int CHARA_DOWN_POS_Y = -1150;
    float CHARA_DOWN_SCALE = 1.3f;
    bool _isBannerDown = false;
    engine::Ref<AutoSlideBanner> autoSlideBanner;
    int _brandId = -1;
    // The look the figure wears, wear type -> wear id; the page's own.
    std::vector<int> brandLook;

    float BannerDstPosY() const { return static_cast<float>(_isBannerDown ? BANNER_DOWN_POS_Y : BANNER_UP_POS_Y); }
    float MenuDstPosY() const { return static_cast<float>(_isBannerDown ? MENU_DOWN_POS_Y : MENU_UP_POS_Y); }
    float CharaDstPosY() const { return static_cast<float>(_isBannerDown ? CHARA_DOWN_POS_Y : CHARA_UP_POS_Y); }
    float CharaDstScale() const { return _isBannerDown ? CHARA_DOWN_SCALE : CHARA_UP_SCALE; }

    void SetData(const ParameterArray& param) override;
    void PlayEnterAnimation();
    void OnEnterAnimFinished();
    void CreateMenu();
    void SetBrandHome();
    engine::Routine UpdateBannerPos();
    void MoveToHomepageLink(int brandId);
    void OnDragStart(const engine::TouchEvent& touch);
    void OnDrag(const engine::TouchEvent& touch);
    void OnDragEnd(const engine::TouchEvent& touch);
    void OnClickDesignerBtn();
    void OnClickShopBtn();
    void OnClickCollectionBtn();
    void OnClickBrandExhibition();
    void OnClickStoryBtn();
    void OnClickAmbassadorTopRankBtn();

    // The three parts placed for a banner at local y `bannerY` (clamped to the two layouts).
    void PlaceParts(float bannerY);

private:
    void OpenMenuPage(eUIPage page);
    engine::Routine CoEnter();
    float DragDeltaY(const engine::TouchEvent& touch) const;
    engine::RoutineHandle gliding_;
};

class UIBrandZoneShopEntry : public UIPage {
public:
    engine::Ref<engine::Label> lbBrandExhibitionEntry, lbCorvenaSelectionEntry, lbMemorialStoreEntry;
    engine::Ref<engine::GameObject> objBrandExhibitionPressed, objCorvenaSelectionPressed,
        objMemorialStorePressed;
    engine::Ref<engine::GameObject> objBrandExhibitionLocked, objCorvenaSelectionLocked,
        objMemorialStoreLocked;
    bool _bOpenBrandExhibition = false;
    bool _bOpenCorvenaSelection = false;
    bool _bOpenMemorialStore = false;
    int _brandId = -1;

    void SetData(const ParameterArray& param) override;
    void SetEntryState();
    void OnPressBrandExhibitionEntry();
    void OnPressCorvenaSelectionEntry();
    void OnPressMemorialStoreEntry();
    void OnReleaseBrandExhibitionEntry();
    void OnReleaseCorvenaSelectionEntry();
    void OnReleaseMemorialStoreEntry();
    void OnClickBrandExhibitionEntry();
    void OnClickCorvenaSelectionEntry();
    void OnClickMemorialStoreEntry();
};
