/*
 * Runs a brand's designer conversation and fills small brand popups from parameters and text
 * tables. SetData stores the brand id first, because the figure, the texts and the link buttons
 * are looked up by it. The talk is a small state machine held in talkIdx and talkList: index 0
 * shows the choices, a choice fills the list, and taps step through it until it runs out and index
 * 0 returns. The page and the information popup share the static link helpers, so both grey out
 * and open links by the same rules.
 */
#include "brandzone/mall/UIBrandZoneDesigner.h"

#include <cmath>

#include "analytics/AnalyticsTool.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "closet/UICollectionBrandSelect.h"
#include "core/ResourceManager.h"
#include "core/UtilsScreen.h"
#include "core/TextFormat.h"
#include "core/WebAddress.h"
#include "core/eCorvenaCountry.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "shop/ShopLinks.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/Collider2D.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIBrandZoneDesigner";
constexpr engine::Color kDeadLink{0.25f, 0.25f, 0.25f, 1.0f};
constexpr engine::Color kLiveLink{1.0f, 1.0f, 1.0f, 1.0f};

// Returns a pointer into the table's own row, not a copy, and null for an unknown brand, so
// callers test it before reading a field.
const TableManager::ClientBrandData* Brand(int brandId) {
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto found = brands.find(brandId);
    return found != brands.end() ? &found->second : nullptr;
}

// Looks only at the direct children of the figure's first child; the first one in child order with
// a listed name wins. Null means there is no marker, and the figure then keeps the position it was
// created with.
engine::GameObject* SizeMarker(engine::GameObject* figure) {
    if (figure == nullptr || figure->ChildCount() == 0) {
        return nullptr;
    }
    engine::GameObject* first = figure->Child(0);
    for (size_t i = 0; i < first->ChildCount(); ++i) {
        const std::string& name = first->Child(i)->Name();
        if (name == "wear_size" || name == "setbg_size" || name == "setfg_size" || name == "onepiece_size" ||
            name == "onepiece_beforesize") {
            return first->Child(i);
        }
    }
    return nullptr;
}

}  // namespace

void UIBrandZoneDesignerTalkSelectionBtn::Set(const std::string& text, std::function<void()> action) {
    UIRefs::SetText(lbText, text);
    _onClickAction = std::move(action);
}

void UIBrandZoneDesignerTalkSelectionBtn::OnClickBtn() {
    // Calling an empty std::function throws, so a tap that comes before Set must stop here.
    if (_onClickAction) {
        _onClickAction();
    }
}

// ---- the page ----

void UIBrandZoneDesigner::SetData(const ParameterArray& param) {
    // A missing parameter leaves -1. The three setters below read _brandId, so it has to be stored
    // before they run.
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    SetDesigner();
    SetTalkPanel();
    // Also puts talkIdx back to 0, the value from which OnClickTalkSelectionBtn counts when a
    // choice is tapped.
    SetTalkPanelMsg(0);
    const auto& pages = TableManager::Instance().brandPageUIDic;
    const auto ui = pages.find(_brandId);
    if (bgTex && ui != pages.end()) {
        bgTex->SetImage(ResourceManager::Instance().GetBGTexture(ui->second.bg, true));
        // The background is a square whose side follows the screen height alone: a UI height of
        // 1280 gives 2048, and 1920 gives 3072.
        const float height = std::floor(Utils::GetUIScreenSize().y * 2048.0f / 1280.0f);
        bgTex->SetSize({height, height});
    }
    UIRefs::SetShown(objTalkPanel, true);
    UIRefs::SetShown(objFadeOut, true);
    if (anim) {
        anim->Play("UIBrandZoneDesigner_FadeOut");
    }
}

void UIBrandZoneDesigner::PlaceDesigner(engine::GameObject* holder, int brandId, float dx, float dy) {
    if (holder == nullptr) {
        return;
    }
    // Empties the holder before anything can fail, so a brand without a figure leaves it bare and
    // not with the previous designer. Going from the last child down keeps the remaining indexes
    // valid even if a child leaves the list at once.
    for (size_t i = holder->ChildCount(); i > 0; --i) {
        engine::Destroy(holder->Child(i - 1));
    }
    TableManager& tables = TableManager::Instance();
    const TableManager::ClientBrandData* brand = Brand(brandId);
    auto page = tables.brandPageUIDic.find(brandId);
    if (brand == nullptr || page == tables.brandPageUIDic.end()) {
        return;
    }
    // The designer is stored as a wear id. It needs a row in both wear tables, one for the country
    // and one for the prefab name; if either is missing, the id is logged and nothing is placed.
    const int wearId = brand->brandpage_designer;
    const auto wear = tables.wearDataDic.find(wearId);
    const auto ui = tables.wearUIDataDic.find(wearId);
    if (wear == tables.wearDataDic.end() || ui == tables.wearUIDataDic.end()) {
        engine::Log::Error(kTag, "designer wear not found : " + std::to_string(wearId));
        return;
    }
    const engine::Template figure = ResourceManager::Instance().LoadAssetWearObj(
        static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab);
    engine::GameObject* copy = figure.Instantiate(holder);
    if (copy == nullptr) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + ui->second.wear_prefab);
        return;
    }
    if (engine::GameObject* marker = SizeMarker(copy)) {
        if (auto* picture = marker->GetComponent<engine::Texture>()) {
            // Only the alpha is changed, so the marker turns invisible but stays in place to be
            // measured.
            engine::Color clear = picture->GetColor();
            clear.a = 0.0f;
            picture->SetColor(clear);
        }
        // The marker's position is relative to this first child. With the child's own offset
        // zeroed, the marker's offset alone decides the shift: a marker at (0.5, -1.2) moves the
        // copy to (-50, 120).
        copy->Child(0)->GetTransform().localPosition = {};
        const engine::Vec2 at = marker->GetTransform().localPosition;
        copy->GetTransform().localPosition = {at.x * -100.0f, at.y * -100.0f};
    }
    // A scale of 0 in the table stands for the template's own.
    if (page->second.designer_scale == 0.0f) {
        // Writes to the shared table row itself, so later readers of this brand's scale find 1 as
        // well. Without it the multiplication below would shrink the holder to nothing.
        page.value().designer_scale = 1.0f;
    }
    engine::Vec2& scale = holder->GetTransform().localScale;
    // The table's scale multiplies the holder's present scale and (dx, dy) is added to its present
    // position: a holder at scale 2 with a designer scale of 0.5 ends at 1.
    scale = {scale.x * page->second.designer_scale, scale.y * page->second.designer_scale};
    engine::Vec2& position = holder->GetTransform().localPosition;
    position = {position.x + dx, position.y + dy};
}

void UIBrandZoneDesigner::SetDesigner() {
    const auto& pages = TableManager::Instance().brandPageUIDic;
    const auto page = pages.find(_brandId);
    // Without a page row the offsets are 0, and PlaceDesigner stops after emptying the holder.
    const float dx = page != pages.end() ? page->second.designer_x : 0.0f;
    const float dy = page != pages.end() ? page->second.designer_y : 0.0f;
    PlaceDesigner(trDesignerPos.Get(), _brandId, dx, dy);
}

void UIBrandZoneDesigner::SetLinkButton(const engine::Ref<engine::Sprite>& button, const std::string& link) {
    if (!button) {
        return;
    }
    // The tint and the collider follow the same flag, so a grey button takes no taps. Any text
    // other than "0" counts as live here; whether it is a web address is tested in OpenBrandLink,
    // on the tap.
    const bool live = link != "0";
    button->SetColor(live ? kLiveLink : kDeadLink);
    if (auto* collider = button->Owner()->GetComponent<Collider2D>()) {
        collider->SetColliderEnabled(live);
    }
}

void UIBrandZoneDesigner::SetTalkPanel() {
    const TableManager::ClientBrandData* brand = Brand(_brandId);
    const int designer = brand != nullptr ? brand->brandpage_designer : 0;
    const std::string designerName = Text("wear_name_" + std::to_string(designer));
    UIRefs::SetText(lbDesignerName, designerName);
    const std::string brandName = Text("brand_name_" + std::to_string(_brandId));
    // The order is a contract: position i is handed on as the choice, which picks dialogue_1,
    // dialogue_2 or dialogue_3. The last two share one template, filled with the brand's name and
    // then the designer's.
    const std::string texts[] = {Text("btn_bz_designer_hello"),
                                 TextFormat::Format(Text("btn_bz_designer_about"), {brandName}),
                                 TextFormat::Format(Text("btn_bz_designer_about"), {designerName})};
    engine::Ref<UIBrandZoneDesigner> self(this);
    for (int i = 0; i < 3; ++i) {
        if (UIBrandZoneDesignerTalkSelectionBtn* button = selectionBtns[static_cast<size_t>(i)].Get()) {
            // The callback tests its reference to the page first, so a tap after the page is gone
            // does nothing.
            button->Set(texts[i], [self, i] {
                if (self) {
                    self->OnClickTalkSelectionBtn(i);
                }
            });
        }
    }
    // An unknown brand passes "0", which turns the button grey and dead.
    SetLinkButton(sprHomeBtn, brand != nullptr ? brand->homepage_link : "0");
    SetLinkButton(sprInstagramBtn, brand != nullptr ? brand->instagram_link : "0");
    SetLinkButton(sprFacebookBtn, brand != nullptr ? brand->facebook_link : "0");
}

void UIBrandZoneDesigner::SetTalkPanelMsg(int index) {
    // Index 0 stands for the choices, so talkList[0] is never shown as a page of text; the pages
    // on screen start at index 1.
    if (index == 0) {
        UIRefs::SetShown(objTalkSelection, true);
        UIRefs::SetShown(objTalkText, false);
        const auto& pages = TableManager::Instance().brandPageUIDic;
        const auto page = pages.find(_brandId);
        const std::string opening = page != pages.end() ? Text(page->second.dialogue_0) : std::string();
        UIRefs::SetText(lbSelectionMsg, TextFormat::Format(opening, {Text("brand_name_" + std::to_string(_brandId))}));
    } else if (index > 0 && index < static_cast<int>(talkList.size())) {
        UIRefs::SetShown(objNextArrow, true);
        UIRefs::SetShown(objTalkText, true);
        UIRefs::SetShown(objTalkSelection, false);
        UIRefs::SetText(lbTextMsg, talkList[static_cast<size_t>(index)]);
    }
    talkIdx = index;
}

void UIBrandZoneDesigner::OnClickTalkSelectionBtn(int choice) {
    const auto& pages = TableManager::Instance().brandPageUIDic;
    const auto page = pages.find(_brandId);
    // Stays empty for a brand without a page row or a choice outside 0 to 2.
    std::string text;
    if (page != pages.end()) {
        const std::string* keys[] = {&page->second.dialogue_1, &page->second.dialogue_2, &page->second.dialogue_3};
        if (choice >= 0 && choice < 3) {
            text = Text(*keys[choice]);
        }
    }
    talkList = BrandZoneRules::TalkPages(text);
    // The choices are on screen while talkIdx is 0, so this normally opens page 1. The list has to
    // be replaced first, because SetTalkPanelMsg checks the index against its size.
    SetTalkPanelMsg(talkIdx + 1);
}

void UIBrandZoneDesigner::OnClickTalkPanel() {
    // With a list of 3 entries, a choice shows entry 1, the next tap shows entry 2, and the tap
    // after that finds 3 < 3 false and goes back to the choices.
    if (talkIdx + 1 < static_cast<int>(talkList.size())) {
        SetTalkPanelMsg(talkIdx + 1);
    } else {
        SetTalkPanelMsg(0);
    }
}

void UIBrandZoneDesigner::OpenBrandLink(int brandId, const std::string& link, int type) {
    // Logged before the address is tested, so a refused link is counted too. The callers pass 0
    // for the homepage, 1 for Instagram and 2 for Facebook, and these must match the enum.
    AnalyticsTool::BrandLink(brandId, static_cast<AnalyticsTool::eBrandLinkType>(type));
    // A table's address opens only as a page of the web.
    if (!IsWebAddress(link)) {
        engine::Log::Error(kTag, "a brand link that is no web address is not opened");
        return;
    }
    WebAddress::OpenInBrowser(link);
}

void UIBrandZoneDesigner::OnClickHome() {
    // The row is looked up again on each tap; an unknown brand opens nothing and logs nothing.
    if (const auto* brand = Brand(_brandId)) {
        OpenBrandLink(_brandId, brand->homepage_link, 0);
    }
}

void UIBrandZoneDesigner::OnClickInst() {
    if (const auto* brand = Brand(_brandId)) {
        OpenBrandLink(_brandId, brand->instagram_link, 1);
    }
}

void UIBrandZoneDesigner::OnClickFace() {
    if (const auto* brand = Brand(_brandId)) {
        OpenBrandLink(_brandId, brand->facebook_link, 2);
    }
}

// ---- the brand popups ----

void UIPopupBrandInfo::OnAwake() {
    UIPopup::OnAwake();
    UIRefs::SetText(Title, Text("brand_title"));
}

void UIPopupBrandInfo::SetData(const ParameterArray& param) {
    const BrandInfo* info = UIParam::Get<BrandInfo>(param, 0);
    // Without the parameter the popup keeps what it showed before.
    if (info == nullptr) {
        engine::Log::Warning(kTag, "UIPopupBrandInfo param is null");
        return;
    }
    // Copied into the popup, because the three link handlers read it later, when the parameters
    // may be gone.
    brandInfo = *info;
    if (BrandIcon) {
        BrandIcon->SetSpriteName(brandInfo.brandLogo);
    }
    UIRefs::SetText(BrandName, Text("brand_name_" + std::to_string(brandInfo.Id)));
    UIRefs::SetText(BrandDesc, brandInfo.Desc);
    UIBrandZoneDesigner::SetLinkButton(homeBtnSprite, brandInfo.Home);
    UIBrandZoneDesigner::SetLinkButton(instaBtnSprite, brandInfo.Inst);
    UIBrandZoneDesigner::SetLinkButton(facebookBtnSprite, brandInfo.Faceb);
}

void UIPopupBrandInfo::OnClickHome() { UIBrandZoneDesigner::OpenBrandLink(brandInfo.Id, brandInfo.Home, 0); }
void UIPopupBrandInfo::OnClickInst() { UIBrandZoneDesigner::OpenBrandLink(brandInfo.Id, brandInfo.Inst, 1); }
void UIPopupBrandInfo::OnClickFace() { UIBrandZoneDesigner::OpenBrandLink(brandInfo.Id, brandInfo.Faceb, 2); }

void UIPopupFollowManage::OnAwake() { UIPopup::OnAwake(); }

void UIPopupFollowNotice::SetData(const ParameterArray& /*param*/) {
    UIRefs::SetText(Title, Text("common_noti"));
    UIRefs::SetText(Desc1, Text("follow_des1"));
    UIRefs::SetText(Desc2, Text("follow_des2"));
    UIRefs::SetText(BtnLabel, Text("follow_admin"));
}

void UIPopupFollowNotice::OnClickConfirm() {
    // Confirming acts only while the brand selection page is the current one; over another page it
    // does nothing.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionBrandSelect>()) {
        page->ShowFollowPopup();
    }
}
