// The hall of fame's pages are 720 by 1280: the title and explanation on top, the mini-game's
// candidates or the ranked list in the middle; the detail page shows the look's picture in the
// middle with its owner above and its buttons below.

#include "brandzone/ambassador/AmbassadorHallTemplates.h"

#include "brandzone/ambassador/AmbassadorTemplates.h"
#include "brandzone/ambassador/UIAmbassadorTopRankDetail.h"
#include "brandzone/ambassador/UIBrandAmbassadorTopRank.h"
#include "engine/widgets/widget.h"
#include "ui/BrandZoneTemplateParts.h"
#include "ui/CustomButton.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UITemplateKit.h"

namespace AmbassadorHallTemplates {
namespace {

namespace kit = UITemplateKit;
namespace parts = BrandZoneTemplateParts;
using AmbassadorTemplates::TwoLook;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Each slot path is used twice: by the grid that asks for the cell and by the entry in Rows that
// builds it. Both must use the same constant, or the grid would ask for a path these rows do not
// offer.
constexpr const char* kMinigameSlot = "UI/Components/AmbassadorMinigameSlot";
constexpr const char* kTopRankSlot = "UI/Components/AmbassadorTopRankSlot";

const Color kGold{0.98f, 0.8f, 0.35f, 1.0f};
const Color kRose{0.93f, 0.55f, 0.7f, 1.0f};
// White with zero alpha: it hides a button's sprite while the button stays in place to take taps.
const Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// Builds a one-shot effect: a coloured mark and a non-looping particle system on one object. The
// object is returned switched off, so nothing shows until the owner of the returned component
// activates it.
engine::ParticleSystem* Fx(const char* name, GameObject* parent, Vec2 at, Color colour) {
    GameObject* fx = kit::Object(name, parent, at, {200.0f, 200.0f});
    parts::Mark("burst", fx, {}, {200.0f, 200.0f}, colour)->GetComponent<engine::Sprite>()->SetDepth(30);
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->looping = false;
    fx->SetActive(false);
    return particles;
}

// Cell coordinates start at the top left corner with y going down into negatives, so the centre of
// this 660 by 300 cell is {330, -150}. The size must match the cell size given to minigameGrid in
// BuildTopRankPage.
GameObject* BuildMinigameSlot(GameObject* parent) {
    const Vec2 size{660.0f, 300.0f};
    GameObject* root = parts::CellRoot("AmbassadorMinigameSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorMinigameSlot>();
    kit::Sprite("cellBg", root, {330.0f, -150.0f}, {650.0f, 292.0f}, parts::kCell);
    const Vec2 centre{330.0f, -150.0f};
    // 160 by 284 keeps roughly the 9 to 16 shape of the 720 by 1280 page, so a look is scaled down
    // without being stretched.
    slot->bgTexture = kit::Texture("bgTexture", root, centre, {160.0f, 284.0f});
    slot->bgTexture->SetDepth(1);
    slot->createPos = kit::Object("createPos", root, centre);
    slot->numLabel = parts::Ink("numLabel", root, {80.0f, -60.0f}, {100.0f, 60.0f}, 44, parts::kAccent);
    slot->checkObj = parts::Mark("checkObj", root, {560.0f, -60.0f}, {70.0f, 70.0f}, kGold);
    // The button covers the whole cell, so a tap anywhere picks the candidate. Its sprite is made
    // clear to leave the picture visible, and its depth of 12 is set apart from the picture's
    // depth of 1.
    CustomButton* tap = kit::Button("btnSlot", root, centre, size);
    tap->Owner()->GetComponent<engine::Sprite>()->SetColor(kClear);
    tap->Owner()->GetComponent<engine::Sprite>()->SetDepth(12);
    kit::Bind(tap, slot, &AmbassadorMinigameSlot::OnClickSlot);
    return kit::Finish(root);
}

// The ranked list's cell follows the same corner-based layout, here with its centre at {330,
// -110}. Its 660 by 220 size must match the cell size given to topRankGrid.
GameObject* BuildTopRankSlot(GameObject* parent) {
    const Vec2 size{660.0f, 220.0f};
    GameObject* root = parts::CellRoot("AmbassadorTopRankSlot", parent, size);
    auto* slot = root->AddComponent<AmbassadorTopRankSlot>();
    kit::Sprite("cellBg", root, {330.0f, -110.0f}, {650.0f, 212.0f}, parts::kCell);
    slot->character = parts::Figure(root, {90.0f, -200.0f}, 0.28f);
    slot->firstRnakObj = parts::Mark("firstRnakObj", root, {90.0f, -30.0f}, {60.0f, 40.0f}, kGold);
    slot->nicknameLabel = parts::Ink("nicknameLabel", root, {330.0f, -50.0f}, {260.0f, 34.0f}, 24);
    slot->brandSprite = parts::Logo("brandSprite", root, {330.0f, -110.0f}, {160.0f, 60.0f});
    slot->pointLabel = parts::Ink("pointLabel", root, {330.0f, -170.0f}, {280.0f, 32.0f}, 22, kRose);
    // Both buttons are only placed and stored in the slot here; no click handler is bound. They
    // sit 45 above and below the cell's centre line, which leaves a gap of 26 between their
    // 64-high shapes.
    slot->detailBtn = TwoLook("detailBtn", root, {560.0f, -65.0f}, {150.0f, 64.0f});
    slot->profileBtn = TwoLook("profileBtn", root, {560.0f, -155.0f}, {150.0f, 64.0f});
    return kit::Finish(root);
}

// The mini-game and the ranked list are two layers laid over the same area, each under its own
// object so that either can be switched as a whole. The title and the two result effects hang from
// the root and do not depend on which layer is active.
GameObject* BuildTopRankPage(GameObject* parent) {
    GameObject* root = parts::PageRoot("UIBrandAmbassadorTopRank", parent);
    auto* page = root->AddComponent<UIBrandAmbassadorTopRank>();
    page->titleLabel = parts::Ink("titleLabel", root, {0.0f, 575.0f}, {500.0f, 50.0f}, 34);
    GameObject* minigame = kit::Object("minigameObj", root);
    page->miniGameObjArr.push_back(minigame);
    page->minigameDescLabel = parts::Ink("minigameDescLabel", minigame, {0.0f, 505.0f}, {640.0f, 60.0f}, 20);
    // The grid is as wide as one cell, which gives a single column, and 920 of height shows about
    // three cells of 300. It ends at y -470, clear of the confirm button, whose top edge is at
    // -515.
    page->minigameGrid = kit::ReuseGrid(minigame, {0.0f, -10.0f}, {660.0f, 920.0f}, {660.0f, 300.0f}, kMinigameSlot,
                                        "minigameGrid");
    page->minigameConfirmBtn = TwoLook("minigameConfirmBtn", minigame, {0.0f, -560.0f}, {300.0f, 90.0f}, 28);
    page->topRankObj = kit::Object("topRankObj", root);
    page->topRankDescLabel = parts::Ink("topRankDescLabel", page->topRankObj.Get(), {0.0f, 505.0f}, {640.0f, 60.0f}, 20);
    // The list has no confirm button below it, so it reaches down to y -590 and shows nearly five
    // cells of 220.
    page->topRankGrid = kit::ReuseGrid(page->topRankObj.Get(), {0.0f, -60.0f}, {660.0f, 1060.0f}, {660.0f, 220.0f},
                                       kTopRankSlot, "topRankGrid");
    page->correctFx = Fx("correctFx", root, {0.0f, 100.0f}, kGold);
    page->wrongFx = Fx("wrongFx", root, {0.0f, 100.0f}, Color{0.5f, 0.5f, 0.55f, 0.8f});
    return kit::Finish(root);
}

// Fills the picture, arrow and full-screen fields of a page component that must already exist,
// because the handlers bound here point at it.
void BuildDetailPicture(GameObject* root, UIAmbassadorTopRankDetail* page) {
    // Half of the 1280 page height, so the anchor lies on the top edge. At this height
    // AmbassadorHallOfFame::PreviewCameraSize gives 1.0.
    page->topAnchorTr = kit::Object("topAnchorTr", root, {0.0f, 640.0f});
    GameObject* picture = kit::Object("picture", root, {0.0f, 20.0f});
    page->magazineBgTr = kit::Object("magazineBgTr", picture);
    page->bgTexture = kit::Texture("bgTexture", page->magazineBgTr.Get(), {}, {360.0f, 640.0f});
    page->bgTexture->SetDepth(1);
    // The placed objects' root is a sibling of magazineBgTr, not a child, so moving or scaling the
    // background does not carry them along. Both start at the centre of picture and must stay
    // aligned there.
    GameObject* deco = kit::Object("decoRoot", picture);
    page->createPos = kit::Object("createPos", deco);
    page->frameCreatePos = kit::Object("frameCreatePos", picture);
    GameObject* camera = kit::Object("decoCamera", picture);
    page->decoCamera = camera->AddComponent<engine::Camera>();
    CustomButton* wear = parts::Button("btnWearDetail", root, {250.0f, 280.0f}, {150.0f, 56.0f}, "WEAR");
    kit::Bind(wear, page, &UIAmbassadorTopRankDetail::OnClickWearDetail);
    CustomButton* screen = parts::Button("btnScreenChange", root, {250.0f, 215.0f}, {150.0f, 56.0f}, "FULL");
    kit::Bind(screen, page, &UIAmbassadorTopRankDetail::OnClickScreenChange);
    page->arrowLeft = kit::Object("arrowLeft", root, {-300.0f, 20.0f});
    CustomButton* left = kit::Button("btnArrowLeft", page->arrowLeft.Get(), {}, {70.0f, 120.0f});
    kit::Sign(left, "icon_arrow_left");
    // The argument is the direction: 0 for the left arrow, 1 for the right one below. The lambda
    // keeps a plain pointer to the page, which sits on the root above this button.
    left->AddEvent([page](int) { page->OnClickArrow(0); }, 0);
    page->arrowRight = kit::Object("arrowRight", root, {300.0f, 20.0f});
    CustomButton* right = kit::Button("btnArrowRight", page->arrowRight.Get(), {}, {70.0f, 120.0f});
    kit::Sign(right, "icon_arrow_right");
    right->AddEvent([page](int) { page->OnClickArrow(1); }, 0);
    page->previewObj = kit::Object("previewObj", root);
    kit::Backdrop(page->previewObj.Get(), 0.9f);
    // The full-screen picture is 720 by 1280, exactly twice the 360 by 640 of bgTexture on each
    // side.
    page->previewDecoTexture = kit::Texture("previewDecoTexture", page->previewObj.Get(), {}, {720.0f, 1280.0f});
    page->previewDecoTexture->SetDepth(40);
    CustomButton* back = parts::Button("btnPreviewClose", page->previewObj.Get(), {290.0f, 560.0f}, {80.0f, 80.0f}, "X");
    back->Owner()->GetComponent<engine::Sprite>()->SetDepth(41);
    // The closing button calls the same handler as btnScreenChange, so OnClickScreenChange has to
    // serve both entering and leaving the full-screen view.
    kit::Bind(back, page, &UIAmbassadorTopRankDetail::OnClickScreenChange);
}

GameObject* BuildDetailPage(GameObject* parent) {
    GameObject* root = parts::PageRoot("UIAmbassadorTopRankDetail", parent);
    auto* page = root->AddComponent<UIAmbassadorTopRankDetail>();
    GameObject* owner = kit::Object("owner", root, {0.0f, 480.0f});
    page->profileChar = parts::Figure(owner, {-270.0f, -80.0f}, 0.2f);
    page->nickLabel.push_back(parts::Ink("nickLabel", owner, {-40.0f, 30.0f}, {300.0f, 36.0f}, 26));
    engine::Texture* flag = kit::Texture("nationalFlag", owner, {-40.0f, -15.0f}, {40.0f, 28.0f});
    page->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();
    // The flag component sits on the texture's own object but still needs its target set
    // explicitly to know which texture to fill.
    page->nationalFlag->target = engine::Ref<engine::Texture>(flag);
    page->pageIndexLabel = parts::Ink("pageIndexLabel", owner, {250.0f, 30.0f}, {140.0f, 36.0f}, 24, parts::kAccent);
    page->brandSprite = parts::Logo("brandSprite", owner, {180.0f, -40.0f}, {150.0f, 56.0f});
    page->brandNameLabel = parts::Ink("brandNameLabel", owner, {180.0f, -85.0f}, {220.0f, 28.0f}, 20);
    BuildDetailPicture(root, page);
    GameObject* foot = kit::Object("foot", root, {0.0f, -400.0f});
    page->cardDescLabel = parts::Ink("cardDescLabel", foot, {0.0f, 40.0f}, {640.0f, 40.0f}, 22);
    page->congCntLabel = parts::Ink("congCntLabel", foot, {0.0f, -10.0f}, {300.0f, 40.0f}, 30, kRose);
    page->congBtn = TwoLook("congBtn", foot, {-220.0f, -90.0f}, {200.0f, 80.0f});
    page->addFriendBtn = TwoLook("addFriendBtn", foot, {0.0f, -90.0f}, {200.0f, 80.0f});
    page->listBtn = TwoLook("listBtn", foot, {220.0f, -90.0f}, {200.0f, 80.0f});
    // TwoLook buttons get their active look here. The loop dereferences each one, so it must run
    // after all three fields are assigned.
    for (CommonButtonCtrl* button : {page->congBtn.Get(), page->addFriendBtn.Get(), page->listBtn.Get()}) {
        button->SetActive(true);
    }
    // The wrapper object lets the page show or hide the promotion button as one piece. The button
    // is built without a caption text, and its label is handed to the page instead. At local y
    // -180 under foot it is centred at -580, so its lower edge at -615 stays inside the page's
    // -640.
    page->objPromotionBtn = kit::Object("objPromotionBtn", foot, {0.0f, -180.0f});
    CustomButton* promotion = parts::Button("btnPromotion", page->objPromotionBtn.Get(), {}, {360.0f, 70.0f});
    page->lbPromotionBtn = parts::Caption(promotion);
    kit::Bind(promotion, page, &UIAmbassadorTopRankDetail::OnClickedPromotionBtn);
    // The left effect is stored first, so index 0 of congFxArr is left and index 1 is right.
    for (int i = 0; i < 2; ++i) {
        page->congFxArr.push_back(Fx(i == 0 ? "congFxLeft" : "congFxRight", root, {i == 0 ? -200.0f : 200.0f, 0.0f}, kGold));
    }
    return kit::Finish(root);
}

}  // namespace

// Cells are registered by path and pages by their page enum value; a new template needs a row here
// to be found.
std::vector<UITemplateRow> Rows() {
    return {
        {kMinigameSlot, BuildMinigameSlot},
        {kTopRankSlot, BuildTopRankSlot},
        UITemplateRow::Page(eUIPage::UIBrandAmbassadorTopRank, BuildTopRankPage),
        UITemplateRow::Page(eUIPage::UIAmbassadorTopRankDetail, BuildDetailPage),
    };
}

}  // namespace AmbassadorHallTemplates
