// The templates of a brand's home, its shop entry, its designer talk and the brand popups.

#include <string>
#include <vector>

#include "brandzone/mall/UIBrandZoneDesigner.h"
#include "brandzone/mall/UIBrandZoneHome.h"
#include "engine/widgets/touch_listener.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/Collider2D.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"
#include "ui/UITemplateList.h"

namespace BrandZoneTemplates {

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;
using namespace BrandZoneTemplateParts;

// Builds the home page's menu row and fills the page's trMenu and menuBtn fields. A button carries
// its own UIBrandZoneHomeMenuBtn, which receives the click; the page itself is not bound here.
void AddHomeMenu(GameObject* root, UIBrandZoneHome* page) {
    GameObject* menu = kit::Object("trMenu", root, {0.0f, 0.0f});
    page->trMenu = menu;
    const char* names[] = {"btnDesigner", "btnShop", "btnExhibition", "btnCollection", "btnStory"};
    // The loop follows the page's menuBtn slots but reads names by the same index, so names needs
    // at least as many entries as there are slots. Indexes 0 to 4 give x = -288, -144, 0, 144 and
    // 288; a width of 132 leaves 12 between neighbours.
    for (size_t i = 0; i < page->menuBtn.size(); ++i) {
        CustomButton* button = Button(names[i], menu, {-288.0f + 144.0f * static_cast<float>(i), -180.0f}, {132.0f, 80.0f});
        button->Owner()->GetComponent<engine::Sprite>()->SetDepth(10);
        auto* item = button->Owner()->AddComponent<UIBrandZoneHomeMenuBtn>();
        item->lbText = Caption(button);
        item->lbText->SetFontSize(18);
        // One above the button's sprite at 10, so that the caption is drawn over it.
        item->lbText->SetDepth(11);
        kit::Bind(button, item, &UIBrandZoneHomeMenuBtn::OnClickBtn);
        page->menuBtn[i] = item;
    }
}

GameObject* BuildHome(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneHome", parent);
    // The component is added before the rest because the lines below read its position and scale
    // constants and store the objects they build in its fields.
    auto* page = root->AddComponent<UIBrandZoneHome>();
    page->bgTex = kit::Texture("bgTex", root, {}, {2048.0f, 2048.0f});
    page->dragListeners.emplace_back(TouchArea("dragArea", root, {0.0f, -200.0f}, {720.0f, 880.0f}));
    // The position and scale sit on this holder, not on the figure, which hangs under it with an
    // offset and scale of its own. Moving or scaling trChara therefore carries the figure along;
    // trBanner does the same for the banner.
    GameObject* figure = kit::Object("trChara", root, {0.0f, static_cast<float>(page->CHARA_UP_POS_Y)});
    figure->GetTransform().localScale = {page->CHARA_UP_SCALE, page->CHARA_UP_SCALE};
    page->trChara = figure;
    page->chara = Figure(figure, {0.0f, 450.0f}, 0.55f);
    page->brandLabel = Ink("brandLabel", root, {0.0f, 500.0f}, {600.0f, 50.0f}, 34);
    GameObject* banner = kit::Object("trBanner", root, {0.0f, static_cast<float>(page->BANNER_UP_POS_Y)});
    page->trBanner = banner;
    page->autoSlideBanner = Banner(banner, "autoSlideBanner", {0.0f, 380.0f}, {640.0f, 200.0f});
    AddHomeMenu(root, page);
    CustomButton* topRank = Button("btnAmbassadorTopRank", root, {300.0f, 220.0f}, {80.0f, 60.0f}, "");
    // Above the drag area, as the home menu's buttons are.
    topRank->Owner()->GetComponent<engine::Sprite>()->SetDepth(10);
    kit::Sign(topRank, "icon_crown")->SetDepth(11);
    kit::Bind(topRank, page, &UIBrandZoneHome::OnClickAmbassadorTopRankBtn);
    GameObject* cover = kit::Object("objLoadingCover", root);
    page->objLoadingCover = cover;
    // Depth 20 puts the cover over the menu and the top-rank button, which use 10 and 11; the
    // brand logo at 21 lies over the cover in turn.
    kit::Sprite("cover", cover, {}, {720.0f, 1280.0f}, kCover)->SetDepth(20);
    page->loadingCoverBrandLogo = kit::Texture("loadingCoverBrandLogo", cover, {}, {480.0f, 240.0f});
    page->loadingCoverBrandLogo->SetDepth(21);
    GameObject* block = kit::Object("touchBlock", root);
    kit::Backdrop(block, 0.0f);
    page->touchBlock = block;
    // The cover and the touch block start switched off. The page reaches them through
    // objLoadingCover and touchBlock when it needs them.
    cover->SetActive(false);
    block->SetActive(false);
    return kit::Finish(root);
}

// An entry's three handlers: touch-down, touch-up (a release that a scroll took away too) and
// the click.
struct EntryHandlers {
    // These are pointers to member functions, so the struct holds no page; the page is supplied at
    // the moment of the call.
    void (UIBrandZoneShopEntry::*press)();
    void (UIBrandZoneShopEntry::*release)();
    void (UIBrandZoneShopEntry::*click)();
};

// Builds one entry and hands its label and its two marks back through the reference parameters,
// which BuildShopEntry points at the page's own fields. The click goes through Bind, while press
// and release come from the touch listener.
GameObject* ShopEntryButton(UIBrandZoneShopEntry* page, GameObject* root, const std::string& name, float y,
                            EntryHandlers handlers, engine::Ref<engine::Label>& label,
                            engine::Ref<engine::GameObject>& pressed, engine::Ref<engine::GameObject>& locked) {
    CustomButton* button = Button(name, root, {0.0f, y}, {560.0f, 200.0f});
    label = Caption(button);
    // The shade has the button's own size, 560 by 200, so it darkens the whole entry, and it
    // starts hidden until a press.
    pressed = Mark("pressed", button->Owner(), {}, {560.0f, 200.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.2f});
    pressed->SetActive(false);
    locked = Mark("locked", button->Owner(), {230.0f, 60.0f}, {50.0f, 50.0f}, kBar);
    kit::Bind(button, page, handlers.click);
    // The listener captures a Ref instead of the raw pointer and resolves it at each touch, so a
    // release that arrives after the page is gone does nothing.
    engine::Ref<UIBrandZoneShopEntry> owner(page);
    engine::TouchListener::Get(*button->Owner())->onPress = [owner, handlers](bool down, const engine::TouchEvent&) {
        if (UIBrandZoneShopEntry* live = owner.Get()) {
            (live->*(down ? handlers.press : handlers.release))();
        }
    };
    return button->Owner();
}

GameObject* BuildShopEntry(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneShopEntry", parent);
    auto* page = root->AddComponent<UIBrandZoneShopEntry>();
    using Page = UIBrandZoneShopEntry;
    // The entries stand 280 apart, which leaves 80 between buttons 200 high. The handlers in
    // braces are matched by position: press, release, click. All three have the same type, so a
    // swapped pair would still compile and react to the wrong touch.
    ShopEntryButton(page, root, "btnBrandExhibition", 280.0f,
                    {&Page::OnPressBrandExhibitionEntry, &Page::OnReleaseBrandExhibitionEntry,
                     &Page::OnClickBrandExhibitionEntry},
                    page->lbBrandExhibitionEntry, page->objBrandExhibitionPressed, page->objBrandExhibitionLocked);
    ShopEntryButton(page, root, "btnCorvenaSelection", 0.0f,
                    {&Page::OnPressCorvenaSelectionEntry, &Page::OnReleaseCorvenaSelectionEntry,
                     &Page::OnClickCorvenaSelectionEntry},
                    page->lbCorvenaSelectionEntry, page->objCorvenaSelectionPressed, page->objCorvenaSelectionLocked);
    ShopEntryButton(page, root, "btnMemorialStore", -280.0f,
                    {&Page::OnPressMemorialStoreEntry, &Page::OnReleaseMemorialStoreEntry,
                     &Page::OnClickMemorialStoreEntry},
                    page->lbMemorialStoreEntry, page->objMemorialStorePressed, page->objMemorialStoreLocked);
    return kit::Finish(root);
}

// Makes one button of a link row. Its sprite is written to the caller's field, and the button is
// returned so that the caller can bind its own handler. The row's height comes from the parent,
// hence y = 0.
CustomButton* LinkButton(GameObject* parent, const std::string& name, float x, const std::string& text,
                         engine::Ref<engine::Sprite>& sprite) {
    CustomButton* button = Button(name, parent, {x, 0.0f}, {90.0f, 90.0f}, text);
    sprite = button->Owner()->GetComponent<engine::Sprite>();
    return button;
}

// Fills the talk panel with two views in the same area: the choices under objTalkSelection and the
// spoken text under objTalkText. Nothing here hides either one, so which of them shows is up to
// the page.
void AddTalk(GameObject* panel, UIBrandZoneDesigner* page) {
    page->lbDesignerName = Ink("lbDesignerName", panel, {-180.0f, 170.0f}, {300.0f, 40.0f}, 26);
    GameObject* selection = kit::Object("objTalkSelection", panel);
    page->objTalkSelection = selection;
    page->lbSelectionMsg = Ink("lbSelectionMsg", selection, {0.0f, 90.0f}, {620.0f, 100.0f}, 22);
    const char* names[] = {"btnHello", "btnAboutBrand", "btnAboutDesigner"};
    // As in the home menu, names must cover the slots of selectionBtns. Indexes 0, 1 and 2 give y
    // = -10, -90 and -170, which leaves 14 between buttons 66 high.
    for (size_t i = 0; i < page->selectionBtns.size(); ++i) {
        CustomButton* button = Button(names[i], selection, {0.0f, -10.0f - 80.0f * static_cast<float>(i)}, {560.0f, 66.0f});
        auto* choice = button->Owner()->AddComponent<UIBrandZoneDesignerTalkSelectionBtn>();
        choice->lbText = Caption(button);
        // The choice component on the button takes the click, not the page, so the page has to
        // tell the choices apart through selectionBtns.
        kit::Bind(button, choice, &UIBrandZoneDesignerTalkSelectionBtn::OnClickBtn);
        page->selectionBtns[i] = choice;
    }
    GameObject* text = kit::Object("objTalkText", panel);
    page->objTalkText = text;
    // The button is larger than the text box laid on it, 660 by 360 against 620 by 300, so a tap
    // around the words counts as well.
    CustomButton* tap = kit::Button("btnTalkPanel", text, {}, {660.0f, 360.0f});
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kCell);
    kit::Bind(tap, page, &UIBrandZoneDesigner::OnClickTalkPanel);
    page->lbTextMsg = Ink("lbTextMsg", text, {0.0f, 10.0f}, {620.0f, 300.0f}, 22);
    page->lbTextMsg->SetMaxLineCount(8);
    page->objNextArrow = Mark("objNextArrow", text, {290.0f, -150.0f}, {30.0f, 30.0f}, kAccent);
}

GameObject* BuildDesigner(GameObject* parent) {
    GameObject* root = PageRoot("UIBrandZoneDesigner", parent);
    auto* page = root->AddComponent<UIBrandZoneDesigner>();
    page->bgTex = kit::Texture("bgTex", root, {}, {2048.0f, 2048.0f});
    page->trDesignerPos = kit::Object("trDesignerPos", root, {0.0f, 300.0f});
    GameObject* panel = kit::Object("objTalkPanel", root, {0.0f, -380.0f});
    // The panel object is stored before AddTalk hangs both views under it, so hiding objTalkPanel
    // hides the background, the name and the views together.
    page->objTalkPanel = panel;
    kit::Sprite("panelBg", panel, {}, {680.0f, 420.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.92f})->SetDepth(2);
    AddTalk(panel, page);
    GameObject* links = kit::Object("links", root, {0.0f, 480.0f});
    // LinkButton runs as an argument of Bind, so the sprite field is already filled when the
    // handler is attached. The buttons stand 120 apart and are 90 wide, leaving 30 between them.
    kit::Bind(LinkButton(links, "btnHome", -120.0f, "H", page->sprHomeBtn), page, &UIBrandZoneDesigner::OnClickHome);
    kit::Bind(LinkButton(links, "btnInstagram", 0.0f, "I", page->sprInstagramBtn), page, &UIBrandZoneDesigner::OnClickInst);
    kit::Bind(LinkButton(links, "btnFacebook", 120.0f, "F", page->sprFacebookBtn), page, &UIBrandZoneDesigner::OnClickFace);
    page->objFadeOut = kit::Object("objFadeOut", root);
    return kit::Finish(root);
}

GameObject* BuildBrandInfo(GameObject* parent) {
    // One size feeds the window, the close button and the title, so these three follow a change of
    // it. The positions further down are plain numbers and have to be adjusted by hand.
    const Vec2 size{620.0f, 720.0f};
    GameObject* root = kit::BeginRoot("UIPopupBrandInfo", parent);
    auto* popup = root->AddComponent<UIPopupBrandInfo>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->Title = kit::PopupTitle(window, size);
    popup->BrandIcon = Logo("BrandIcon", window, {0.0f, 170.0f}, {260.0f, 160.0f});
    popup->BrandName = Ink("BrandName", window, {0.0f, 50.0f}, {540.0f, 44.0f}, 28);
    popup->BrandDesc = Ink("BrandDesc", window, {0.0f, -60.0f}, {540.0f, 150.0f}, 20);
    popup->BrandDesc->SetMaxLineCount(5);
    // The same link row as on the designer page, but bound to the popup's own handlers and sprite
    // fields.
    GameObject* links = kit::Object("links", window, {0.0f, -240.0f});
    kit::Bind(LinkButton(links, "btnHome", -120.0f, "H", popup->homeBtnSprite), popup, &UIPopupBrandInfo::OnClickHome);
    kit::Bind(LinkButton(links, "btnInstagram", 0.0f, "I", popup->instaBtnSprite), popup, &UIPopupBrandInfo::OnClickInst);
    kit::Bind(LinkButton(links, "btnFacebook", 120.0f, "F", popup->facebookBtnSprite), popup, &UIPopupBrandInfo::OnClickFace);
    return kit::Finish(root);
}

// Builds a window with a title and a description and binds no handler of its own; the close button
// comes from the kit.
GameObject* BuildFollowManage(GameObject* parent) {
    const Vec2 size{620.0f, 720.0f};
    GameObject* root = kit::BeginRoot("UIPopupFollowManage", parent);
    auto* popup = root->AddComponent<UIPopupFollowManage>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->Title = kit::PopupTitle(window, size);
    popup->Desc = Ink("Desc", window, {0.0f, 240.0f}, {540.0f, 60.0f}, 20);
    return kit::Finish(root);
}

GameObject* BuildFollowNotice(GameObject* parent) {
    const Vec2 size{600.0f, 480.0f};
    GameObject* root = kit::BeginRoot("UIPopupFollowNotice", parent);
    auto* popup = root->AddComponent<UIPopupFollowNotice>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->Title = kit::PopupTitle(window, size);
    popup->Desc1 = Ink("Desc1", window, {0.0f, 80.0f}, {520.0f, 60.0f}, 20);
    popup->Desc2 = Ink("Desc2", window, {0.0f, 0.0f}, {520.0f, 60.0f}, 20);
    CustomButton* confirm = Button("btnConfirm", window, {0.0f, -160.0f}, {260.0f, 70.0f});
    // The button is made without a text; its caption goes to BtnLabel, through which the popup can
    // set one.
    popup->BtnLabel = Caption(confirm);
    kit::Bind(confirm, popup, &UIPopupFollowNotice::OnClickConfirm);
    return kit::Finish(root);
}

}  // namespace

// Pairs each page or popup id with its builder. The builders have internal linkage, so these rows
// are how the rest of the program reaches them, and a new template in this group needs a row here.
// The builder is passed as a function, not called.
std::vector<UITemplateRow> HomeRows() {
    return {
        UITemplateRow::Page(eUIPage::UIBrandZoneHome, BuildHome),
        UITemplateRow::Page(eUIPage::UIBrandZoneShopEntry, BuildShopEntry),
        UITemplateRow::Page(eUIPage::UIBrandZoneDesigner, BuildDesigner),
        UITemplateRow::Popup(eUIPopup::UIPopupBrandInfo, BuildBrandInfo),
        UITemplateRow::Popup(eUIPopup::UIPopupFollowManage, BuildFollowManage),
        UITemplateRow::Popup(eUIPopup::UIPopupFollowNotice, BuildFollowNotice),
    };
}

}  // namespace BrandZoneTemplates
