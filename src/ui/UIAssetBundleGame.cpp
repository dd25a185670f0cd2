/*
 * BuildTemplate assembles the mini game screen in code: a root holding the slide show with its
 * pictures, swipe area, indicators and arrows, left inactive. StartGame later activates the root,
 * has the show set its cut-scene swap data and activates the show's object. Touches and arrow
 * clicks reach the show through callbacks that hold a checked reference to it.
 */
#include "ui/UIAssetBundleGame.h"

#include "engine/widgets/touch_listener.h"
#include "ui/GachaPageIndicator.h"
#include "ui/UITemplateKit.h"

void UIAssetBundleGame::StartGame() {
    Owner()->SetActive(true);
    // The root is already active here, so a screen without a mini game still appears, only without
    // the show.
    if (!miniGame) {
        return;
    }
    miniGame->SetCutsceneSwapData();
    miniGame->Owner()->SetActive(true);
}

namespace {

namespace kit = UITemplateKit;

// The gallery's two layers, the back one transparent to start with; none of them takes a touch.
void AddGalleryLayers(engine::GameObject* object, UIMiniGameCollection* show) {
    const engine::Vec2 full{720.0f, 1280.0f};
    show->backBgTexture = kit::Texture("backBgTexture", object, {}, full);
    show->backCharacterTexture = kit::Texture("backCharacterTexture", object, {}, {});
    show->backTitleTexture = kit::Texture("backTitleTexture", object, {0.0f, 400.0f}, {});
    show->frontBgTexture = kit::Texture("frontBgTexture", object, {}, full);
    show->frontCharacterTexture = kit::Texture("frontCharacterTexture", object, {}, {});
    show->frontTitleTexture = kit::Texture("frontTitleTexture", object, {0.0f, 400.0f}, {});
    // Depths follow the order of this list: the back layer gets 1 to 3 and the front layer 4 to 6,
    // so reordering the list changes the stacking.
    int depth = 1;
    for (const auto& texture :
         {show->backBgTexture, show->backCharacterTexture, show->backTitleTexture,
          show->frontBgTexture, show->frontCharacterTexture, show->frontTitleTexture}) {
        texture->SetDepth(depth++);
        texture->SetHitMode(engine::HitMode::Invisible);
    }
    for (const auto& texture :
         {show->backBgTexture, show->backCharacterTexture, show->backTitleTexture}) {
        texture->SetAlpha(0.0f);
    }
}

void AddArrows(engine::GameObject* object, UIMiniGameCollection* show) {
    // The click handlers capture this reference, not the raw pointer, and test it before use, so a
    // click after the show is gone does nothing.
    engine::Ref<UIMiniGameCollection> weak(show);
    CustomButton* left =
        kit::Button("leftArrowObj", object, {-300.0f, 0.0f}, {80.0f, 120.0f}, "lbLeft");
    // The caption is fetched by the name given to the button above and used without a null check,
    // so the two strings must stay the same.
    kit::Caption(left, "lbLeft")->SetText("<");
    CustomButton* right =
        kit::Button("rightArrowObj", object, {300.0f, 0.0f}, {80.0f, 120.0f}, "lbRight");
    kit::Caption(right, "lbRight")->SetText(">");
    show->leftArrowObj = left->Owner();
    show->rightArrowObj = right->Owner();
    // The handler ignores its argument; the direction is fixed per button, false for left and true
    // for right.
    left->AddEvent(
        [weak](int) {
            if (weak) {
                weak->OnClickArrow(false);
            }
        },
        left->GetButtonIdx());
    right->AddEvent(
        [weak](int) {
            if (weak) {
                weak->OnClickArrow(true);
            }
        },
        right->GetButtonIdx());
}

// The slide show (shown with its screen): three cut-scene pictures (the first one showing), the
// gallery's two layers over a swipe area, its indicators, arrows and anchors at the top and right
// edges.
UIMiniGameCollection* BuildMiniGame(engine::GameObject* parent) {
    engine::GameObject* object = kit::Object("miniGame", parent, {}, {720.0f, 1280.0f});
    auto* show = object->AddComponent<UIMiniGameCollection>();
    show->topAnchor = kit::Object("topAnchor", object, {0.0f, 640.0f});
    show->rightAnchor = kit::Object("rightAnchor", object, {360.0f, 0.0f});

    // Clear: it only takes the swipes.
    engine::Widget* swipe = kit::Backdrop(object, 0.0f);
    swipe->Owner()->SetName("swipeArea");
    engine::Ref<UIMiniGameCollection> weak(show);
    auto* listener = engine::TouchListener::Get(*swipe->Owner());
    // One callback receives both ends of a touch: pressed is true when it goes down and false when
    // it is released.
    listener->onPress = [weak](bool pressed, const engine::TouchEvent&) {
        if (!weak) {
            return;
        }
        if (pressed) {
            weak->OnPressScreen();
        } else {
            weak->OnReleaseScreen();
        }
    };

    engine::GameObject* cutscenes = kit::Object("cutscenes", object);
    show->cutscenePrentTr = cutscenes;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* picture =
            kit::Sprite("cutscene" + std::to_string(i), cutscenes, {}, {720.0f, 1280.0f});
        // All three pictures exist from the start, and only alpha tells them apart: picture 0
        // begins at 1, pictures 1 and 2 at 0.
        picture->SetAlpha(i == 0 ? 1.0f : 0.0f);
        picture->SetHitMode(engine::HitMode::Invisible);
    }

    AddGalleryLayers(object, show);

    engine::GameObject* dots = kit::Object("indicatorGrid", object, {0.0f, -560.0f});
    // The grid component and indicatorParentTr share this one object. No indicator is placed in it
    // here; the show only receives the template to use.
    show->indicatorGrid = dots->AddComponent<engine::Grid>();
    show->indicatorGrid->SetCellSize(30.0f, 30.0f);
    show->indicatorParentTr = dots;
    show->indicatorPrefab = GachaPageIndicator::MakeTemplate("indicator");

    AddArrows(object, show);
    show->setNameLabel = kit::Label("setNameLabel", object, {0.0f, -500.0f}, {600.0f, 40.0f}, 24);
    show->textureCount = 1;
    return show;
}

}  // namespace

engine::GameObject* UIAssetBundleGame::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIAssetBundleGame", parent);
    auto* game = root->AddComponent<UIAssetBundleGame>();
    game->miniGame = BuildMiniGame(root);
    kit::Finish(root);
    // Switched off last, once the tree is built and finished, so the screen stays hidden until
    // StartGame.
    root->SetActive(false);
    return root;
}
