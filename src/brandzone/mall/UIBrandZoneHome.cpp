/*
 * Builds a brand's home page from tables and moves its banner, menu and figure as one, and also
 * drives a shop entry whose doors can be locked. SetData plays the enter cover or skips it, and
 * both ways lead to OnEnterAnimFinished, which starts a single endless glide routine. Gliding and
 * dragging write the same positions and take turns through _isDragging: a drag places the parts
 * directly, and its end sets _isBannerDown and hands the movement back to the glide. Menu taps
 * open further pages with the brand id as their parameter.
 */
#include "brandzone/mall/UIBrandZoneHome.h"

#include <algorithm>
#include <cmath>

#include "brandzone/mall/BrandZoneRules.h"
#include "core/ResourceManager.h"
#include "core/UtilsScreen.h"
#include "core/Vector3Extension.h"
#include "core/WebAddress.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "shop/ShopLinks.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIBrandZoneHome";

void SetY(const engine::Ref<engine::GameObject>& object, float y) {
    if (object) {
        object->GetTransform().localPosition.y = y;
    }
}

// Turns a touch position into the local units in which the parts are placed, so a difference of
// two results can be added straight to a localPosition.
float LocalY(const engine::Vec2& screen) {
    return Vector3Extension::WorldToLocal(Vector3{screen.x, screen.y, 0.0f}).y;
}

float LocalX(const engine::Vec2& screen) {
    return Vector3Extension::WorldToLocal(Vector3{screen.x, screen.y, 0.0f}).x;
}

float FrameSeconds() { return engine::Engine::Get().Time().deltaTime; }

}  // namespace

// ---- the menu button ----

void UIBrandZoneHomeMenuBtn::Set(const std::string& text, std::function<void()> action) {
    if (lbText) {
        lbText->SetText(text);
    }
    _onClickAction = std::move(action);
}

void UIBrandZoneHomeMenuBtn::OnClickBtn() {
    if (_onClickAction) {
        _onClickAction();
    }
}

// ---- the page ----

void UIBrandZoneHome::SetData(const ParameterArray& param) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    // A missing second parameter means that the animation plays. OpenMenuPage stores false there,
    // so this page skips the cover when it is filled from those stored parameters.
    const bool* playEnter = UIParam::Get<bool>(param, 1);
    if (playEnter == nullptr || *playEnter) {
        PlayEnterAnimation();
    } else {
        // Skips the cover and the wait, but still goes through OnEnterAnimFinished, since the
        // glide routine starts there.
        UIRefs::SetShown(objLoadingCover, false);
        SetY(trBanner, BannerDstPosY());
        SetY(trMenu, MenuDstPosY());
        SetY(trChara, CharaDstPosY());
        OnEnterAnimFinished();
    }
    // Runs in both cases, so with the animation the page is filled while the cover is up.
    CreateMenu();
    SetBrandHome();
}

void UIBrandZoneHome::PlayEnterAnimation() {
    if (engine::Texture* cover = loadingCoverBrandLogo.Get()) {
        cover->SetImage(nullptr);
        cover->SetImage(ResourceManager::Instance().GetEtcImageTexture("brand_logo_big_" + std::to_string(_brandId)));
    }
    UIRefs::SetShown(objLoadingCover, true);
    // Stays up until OnEnterAnimFinished hides it, so the page can't be dragged or tapped halfway
    // through the entrance.
    UIRefs::SetShown(touchBlock, true);
    if (engine::Animator* animator = enterAnim.Get()) {
        animator->Play("enter");
    }
    StartRoutine(CoEnter());
}

engine::Routine UIBrandZoneHome::CoEnter() {
    // The enter clip's length: its end event lands here.
    co_await engine::WaitForSeconds{kEnterSeconds};
    UIRefs::SetShown(objLoadingCover, false);
    OnEnterAnimFinished();
}

void UIBrandZoneHome::OnEnterAnimFinished() {
    UIRefs::SetShown(touchBlock, false);
    _isBannerDown = true;
    // One routine is enough for the life of the page. A second would move the parts twice a frame:
    // at a step of 0.2 they would cover 0.36 of the distance and not 0.2.
    if (!gliding_) {
        gliding_ = StartRoutine(UpdateBannerPos());
    }
}

engine::Routine UIBrandZoneHome::UpdateBannerPos() {
    while (true) {
        // While a finger drags, PlaceParts owns the positions; gliding at the same time would pull
        // the parts away from it.
        if (!_isDragging) {
            // The share of the remaining distance covered in this frame. At 0.02 s it is 0.2, so a
            // part 100 away is next 80 and then 64 away. A slow frame of 0.2 s would give 2 and
            // overshoot; the clamp makes it 1, which lands exactly on the destination.
            const float k = std::clamp(FrameSeconds() * 10.0f, 0.0f, 1.0f);
            const auto glide = [k](const engine::Ref<engine::GameObject>& part, float destination) {
                if (part) {
                    engine::Vec2& at = part->GetTransform().localPosition;
                    at.y += (destination - at.y) * k;
                }
            };
            glide(trBanner, BannerDstPosY());
            glide(trMenu, MenuDstPosY());
            glide(trChara, CharaDstPosY());
            if (trChara) {
                engine::Vec2& scale = trChara->GetTransform().localScale;
                // Only x is read and the result is written to both axes, so the figure keeps its
                // proportions.
                const float next = scale.x + (CharaDstScale() - scale.x) * k;
                scale = {next, next};
            }
        }
        co_await engine::NextFrame{};
    }
}

void UIBrandZoneHome::CreateMenu() {
    if (brandLabel) {
        brandLabel->SetText(Text("brand_name_" + std::to_string(_brandId)));
    }
    engine::Ref<UIBrandZoneHome> self(this);
    // Makes a tap handler from a member function. It holds a reference to the page and tests it at
    // tap time, so a button that outlives the page does nothing.
    const auto action = [self](void (UIBrandZoneHome::*method)()) {
        return [self, method] {
            if (UIBrandZoneHome* live = self.Get()) {
                (live->*method)();
            }
        };
    };
    // The order is fixed by the button slots: the checks below hide slot 1 as the shop and slot 2
    // as the exhibition, so moving a row means changing those indexes too. The loop runs to
    // menuBtn.size(), which must not exceed the five rows here.
    const std::pair<const char*, void (UIBrandZoneHome::*)()> menu[] = {
        {"btn_bz_designer", &UIBrandZoneHome::OnClickDesignerBtn},
        {"btn_bz_shop", &UIBrandZoneHome::OnClickShopBtn},
        {"txt_brandexhibition", &UIBrandZoneHome::OnClickBrandExhibition},
        {"btn_bz_collection", &UIBrandZoneHome::OnClickCollectionBtn},
        {"btn_bz_story", &UIBrandZoneHome::OnClickStoryBtn}};
    for (size_t i = 0; i < menuBtn.size(); ++i) {
        if (UIBrandZoneHomeMenuBtn* button = menuBtn[i].Get()) {
            button->Set(Text(menu[i].first), action(menu[i].second));
            // Shown first and hidden below if need be, so a button hidden for one brand comes back
            // when the page is filled for another.
            button->Owner()->SetActive(true);
        }
    }
    if (menuBtn[1] && !BrandZoneRules::HasSelectionShop(_brandId)) {
        menuBtn[1]->Owner()->SetActive(false);
    }
    if (menuBtn[2] && !BrandZoneRules::HasExhibition(_brandId)) {
        menuBtn[2]->Owner()->SetActive(false);
    }
}

void UIBrandZoneHome::SetBrandHome() {
    TableManager& tables = TableManager::Instance();
    const auto ui = tables.brandPageUIDic.find(_brandId);
    if (engine::Texture* bg = bgTex.Get(); bg != nullptr && ui != tables.brandPageUIDic.end()) {
        bg->SetImage(ResourceManager::Instance().GetBGTexture(ui->second.bg, true));
        const float height = std::floor(Utils::GetUIScreenSize().y * 2048.0f / 1280.0f);
        bg->SetSize({height, height});
    }
    // The figure wears the brand's look from this page's own list; the dress room's working look
    // stays as the player left it.
    brandLook.clear();
    // The table is not keyed by brand, so the whole of it is walked; the pieces go on in the order
    // in which they are met.
    for (const auto& [id, row] : tables.brandPageClothDic) {
        if (row.brand_id == _brandId) {
            brandLook.push_back(row.wear_id);
        }
    }
    if (UIMultiRoleCharacter* figure = chara.Get()) {
        // The figure goes back to its default wear before the brand's pieces are put on, so the
        // look doesn't build on the one before it.
        figure->ClearPivots();
        figure->SetDefaultWear();
        for (int wearId : brandLook) {
            figure->SetWearByPrefab(wearId, false, true);
        }
    }
    engine::Ref<UIBrandZoneHome> self(this);
    // The listeners share one set of handlers and one drag state (prevMousePos, dragDirection), so
    // the page follows one drag at a time, whichever area it starts in.
    for (const auto& listener : dragListeners) {
        if (engine::TouchListener* area = listener.Get()) {
            area->onDragStart = [self](const engine::TouchEvent& touch) {
                if (self) {
                    self->OnDragStart(touch);
                }
            };
            area->onDrag = [self](const engine::TouchEvent& touch) {
                if (self) {
                    self->OnDrag(touch);
                }
            };
            area->onDragEnd = [self](const engine::TouchEvent& touch) {
                if (self) {
                    self->OnDragEnd(touch);
                }
            };
        }
    }
    if (AutoSlideBanner* banner = autoSlideBanner.Get()) {
        // Clears the banners of an earlier fill, which would otherwise stay beside the new ones.
        banner->ResetObject();
        if (ui != tables.brandPageUIDic.end()) {
            const int brandId = _brandId;
            for (const std::string& name : {ui->second.banner1, ui->second.banner2, ui->second.banner3}) {
                // An unused banner slot is "0" or empty in the table; skipping it keeps blank
                // slides out.
                if (name == "0" || name.empty()) {
                    continue;
                }
                // The slide's index is ignored: each banner leads to the homepage of the brand
                // that was set when the banner was added.
                banner->AddBanner(ResourceManager::Instance().GetEtcImageTexture(name), [self, brandId](int) {
                    if (self) {
                        self->MoveToHomepageLink(brandId);
                    }
                });
            }
        }
        banner->StartSlide();
    }
}

void UIBrandZoneHome::MoveToHomepageLink(int brandId) {
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto row = brands.find(brandId);
    // A brand without a homepage is an ordinary case and ends silently; an address of the wrong
    // kind is logged below.
    if (row == brands.end() || row->second.homepage_link == "0") {
        return;
    }
    // A table's address opens only as a page of the web.
    if (!IsWebAddress(row->second.homepage_link)) {
        engine::Log::Error(kTag, "a brand's homepage link that is no web address is not opened");
        return;
    }
    WebAddress::OpenInBrowser(row->second.homepage_link);
}

// ---- dragging ----

float UIBrandZoneHome::DragDeltaY(const engine::TouchEvent& touch) const {
    // Measured from prevMousePos, so it has to be read before the handler moves prevMousePos on to
    // the current touch.
    return LocalY(touch.position) - LocalY(prevMousePos);
}

void UIBrandZoneHome::OnDragStart(const engine::TouchEvent& touch) {
    _isDragging = true;
    prevMousePos = touch.position;
    // Zero on both axes means that the direction is still undecided; OnDrag settles it on the
    // first real movement.
    dragDirection = {};
}

void UIBrandZoneHome::PlaceParts(float bannerY) {
    const float low = static_cast<float>(BANNER_DOWN_POS_Y);
    const float high = static_cast<float>(BANNER_UP_POS_Y);
    // The banner can't be dragged past either end, and its position is cut to whole units. The
    // clamp needs the down position to be no higher than the up position.
    const float y = std::trunc(std::clamp(bannerY, low, high));
    SetY(trBanner, y);
    // How far the banner has risen, 0 when down and 1 when up; menu, figure and scale are blended
    // by it and so stay in step. If down were 0 and up 400, a banner at 100 would give 0.25, and
    // the menu would stand a quarter of the way along its own range. The two ends must differ, or
    // this divides by zero.
    const float t = std::clamp((y - low) / (high - low), 0.0f, 1.0f);
    SetY(trMenu, std::trunc(MENU_DOWN_POS_Y + (MENU_UP_POS_Y - MENU_DOWN_POS_Y) * t));
    SetY(trChara, std::trunc(CHARA_DOWN_POS_Y + (CHARA_UP_POS_Y - CHARA_DOWN_POS_Y) * t));
    if (trChara) {
        const float scale = CHARA_DOWN_SCALE + (CHARA_UP_SCALE - CHARA_DOWN_SCALE) * t;
        trChara->GetTransform().localScale = {scale, scale};
    }
}

void UIBrandZoneHome::OnDrag(const engine::TouchEvent& touch) {
    _isDragging = true;
    const float dx = LocalX(touch.position) - LocalX(prevMousePos);
    const float dy = DragDeltaY(touch);
    // The direction is settled once per drag and then kept. A first step of (3, -5) gives (0, -1),
    // a vertical drag; equal steps count as vertical too, because the comparison is strict.
    if (dragDirection.x == 0.0f && dragDirection.y == 0.0f && (dx != 0.0f || dy != 0.0f)) {
        dragDirection = std::fabs(dx) > std::fabs(dy) ? engine::Vec2{dx > 0.0f ? 1.0f : -1.0f, 0.0f}
                                                      : engine::Vec2{0.0f, dy > 0.0f ? 1.0f : -1.0f};
    }
    // Only the axis matters here, not the sign, so a finger that turns back still carries the
    // parts with it. A sideways drag leaves them where they are.
    if (dragDirection.y != 0.0f && trBanner) {
        PlaceParts(trBanner->GetTransform().localPosition.y + dy);
    }
    prevMousePos = touch.position;
}

void UIBrandZoneHome::OnDragEnd(const engine::TouchEvent& touch) {
    const float dy = DragDeltaY(touch);
    // From the next frame on UpdateBannerPos moves the parts again.
    _isDragging = false;
    const float bannerY = trBanner ? trBanner->GetTransform().localPosition.y : 0.0f;
    _isBannerDown = bannerY < (BANNER_UP_POS_Y - BANNER_DOWN_POS_Y) * 0.5f;
    // The lower limit keeps a frame time of 0 from dividing by zero.
    const float frame = std::max(FrameSeconds(), 1e-6f);
    // Local units per millisecond over the last step only, not the whole drag: 12 units in a frame
    // of 0.016 s give 0.75.
    const float speed = dy / (frame * 1000.0f);
    engine::Log::Debug(kTag, "speed: " + std::to_string(speed));
    // A quick flick overrules the choice made from the position: its direction alone decides, and
    // a negative dy means down.
    if (std::fabs(speed) > kFlickSpeed) {
        _isBannerDown = dy < 0.0f;
    }
}

// ---- the menu ----

void UIBrandZoneHome::OpenMenuPage(eUIPage page) {
    UIManager& ui = UIManager::Instance();
    // Changes this page's own stored parameters while it is still the current one, so it has to
    // come before the new page is added. The false is the second parameter that SetData reads to
    // skip the entrance.
    ui.SetCurrentBasePageParam(Utils::ToParameter(_brandId, false));
    ui.AddUIBaseInfo(UIBaseInfo::Make(page), Utils::ToParameter(_brandId));
}

void UIBrandZoneHome::OnClickDesignerBtn() { OpenMenuPage(eUIPage::UIBrandZoneDesigner); }
void UIBrandZoneHome::OnClickShopBtn() { OpenMenuPage(eUIPage::UIBrandZoneCorvenaSelection); }
void UIBrandZoneHome::OnClickBrandExhibition() { OpenMenuPage(eUIPage::UIBrandZoneBrandExhibition); }
void UIBrandZoneHome::OnClickCollectionBtn() { OpenMenuPage(eUIPage::UIBrandZoneCollection); }
void UIBrandZoneHome::OnClickStoryBtn() { OpenMenuPage(eUIPage::UIBrandZoneStory); }
void UIBrandZoneHome::OnClickAmbassadorTopRankBtn() { engine::Log::Debug(kTag, "AmbassadorTopRank Btn"); }

// ---- the shop entry ----

void UIBrandZoneShopEntry::SetData(const ParameterArray& param) {
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    SetEntryState();
}

void UIBrandZoneShopEntry::SetEntryState() {
    if (lbBrandExhibitionEntry) {
        lbBrandExhibitionEntry->SetText(Text("txt_brandexhibition"));
    }
    if (lbCorvenaSelectionEntry) {
        lbCorvenaSelectionEntry->SetText(Text("txt_corvenaselection"));
    }
    if (lbMemorialStoreEntry) {
        lbMemorialStoreEntry->SetText(Text("txt_memorialstore"));
    }
    // Worked out once per fill; the locks, the press highlights and the taps read these flags, so
    // a door that looks locked also refuses the tap. The home page asks the same two rules but
    // hides its buttons where this entry shows a lock.
    _bOpenBrandExhibition = BrandZoneRules::HasExhibition(_brandId);
    _bOpenCorvenaSelection = BrandZoneRules::HasSelectionShop(_brandId);
    _bOpenMemorialStore = false;
    UIRefs::SetShown(objBrandExhibitionLocked, !_bOpenBrandExhibition);
    UIRefs::SetShown(objCorvenaSelectionLocked, !_bOpenCorvenaSelection);
    UIRefs::SetShown(objMemorialStoreLocked, !_bOpenMemorialStore);
}

void UIBrandZoneShopEntry::OnPressBrandExhibitionEntry() { UIRefs::SetShown(objBrandExhibitionPressed, _bOpenBrandExhibition); }
void UIBrandZoneShopEntry::OnPressCorvenaSelectionEntry() { UIRefs::SetShown(objCorvenaSelectionPressed, _bOpenCorvenaSelection); }
void UIBrandZoneShopEntry::OnPressMemorialStoreEntry() { UIRefs::SetShown(objMemorialStorePressed, _bOpenMemorialStore); }
// Releasing hides the highlight without asking the flag, so none can stay lit if the flag changed
// during the press.
void UIBrandZoneShopEntry::OnReleaseBrandExhibitionEntry() { UIRefs::SetShown(objBrandExhibitionPressed, false); }
void UIBrandZoneShopEntry::OnReleaseCorvenaSelectionEntry() { UIRefs::SetShown(objCorvenaSelectionPressed, false); }
void UIBrandZoneShopEntry::OnReleaseMemorialStoreEntry() { UIRefs::SetShown(objMemorialStorePressed, false); }

void UIBrandZoneShopEntry::OnClickBrandExhibitionEntry() {
    // Opens the same page as the home menu does, but leaves the current page's stored parameters
    // as they are.
    if (_bOpenBrandExhibition) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneBrandExhibition),
                                            Utils::ToParameter(_brandId));
    }
}

void UIBrandZoneShopEntry::OnClickCorvenaSelectionEntry() {
    if (_bOpenCorvenaSelection) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneCorvenaSelection),
                                            Utils::ToParameter(_brandId));
    }
}

void UIBrandZoneShopEntry::OnClickMemorialStoreEntry() {}
