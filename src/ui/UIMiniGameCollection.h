#pragma once
// The slide show of the asset-package screens. Two shows share the component, and whichever
// starts first is the one it runs (the other start then does nothing, though the gallery's start
// still asks for its music):
// - the cut-scene show (SetCutsceneSwapData) loops the widgets under `cutscenePrentTr` (texture
//   widgets aside) with a cross-fade every `waitTime` seconds, without end, while the component
//   is active. With no picture under the parent nothing starts.
// - the model gallery (SetModelSwapData) plays the mini-game music and shows `textureCount`
//   pictures "Texture/MiniGame/game_{bg,txt,cha}_NN" on two layers, moved through by the arrows or
//   a swipe with a 0.3-second cross-fade; an arrow during a cross-fade is ignored.
// OnCenterCallBack and GetWearPrefabArr serve the centred gallery variant, whose scroll view
// calls them. No player path starts either show: nothing calls UIAssetBundleGame::StartGame or
// SetModelSwapData. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

class GachaPageIndicator;

class UIMiniGameCollection : public engine::Component {
public:
    using TexturePtr = std::shared_ptr<const engine::TextureAsset>;

    static constexpr float kGallerySwapTime = 0.3f;

    // ---- settings of the template ----
    float waitTime = 0.5f;                // seconds each cut-scene picture stays
    float swapTime = 0.01f;               // seconds of a cut-scene cross-fade
    int imageWidth = 540;                 // width of one picture of the centred gallery
    int textureCount = 0;                 // number of model pictures
    std::vector<std::string> setNameArr;  // text keys, one per centred picture
    engine::Ref<engine::Label> setNameLabel;

    // ---- cut scenes ----
    engine::Ref<engine::GameObject> cutscenePrentTr;
    std::vector<engine::Ref<engine::Widget>> cutsceneAlphaList;

    // ---- indicators and arrows ----
    engine::Ref<engine::Grid> indicatorGrid;
    engine::Ref<engine::GameObject> indicatorParentTr;
    engine::Template indicatorPrefab;
    std::vector<engine::Ref<GachaPageIndicator>> indicatorArr;
    engine::Ref<engine::GameObject> rightArrowObj;
    engine::Ref<engine::GameObject> leftArrowObj;

    // ---- layout ----
    engine::Ref<engine::GameObject> topAnchor;
    engine::Ref<engine::GameObject> rightAnchor;

    // ---- the two layers of the gallery and its pictures ----
    engine::Ref<engine::Texture> frontBgTexture;
    engine::Ref<engine::Texture> backBgTexture;
    engine::Ref<engine::Texture> frontCharacterTexture;
    engine::Ref<engine::Texture> backCharacterTexture;
    engine::Ref<engine::Texture> frontTitleTexture;
    engine::Ref<engine::Texture> backTitleTexture;
    std::vector<TexturePtr> bgTextureList;
    std::vector<TexturePtr> titleTextureList;
    std::vector<TexturePtr> characterTextureList;

    // ---- state ----
    bool once = true;      // no show has started yet
    bool isFront = true;   // the front layer holds the current picture
    bool nowSwap = false;  // a gallery cross-fade runs
    int nowIndex = 0;
    float pressStartX = 0.0f;
    std::vector<engine::Template> allWearPrefabArr;  // loaded on first use

    void SetCutsceneSwapData();
    void SetModelSwapData();
    // The next (true) or previous (false) gallery picture.
    void OnClickArrow(bool isRight);
    // The swipe: the press keeps the touch's x, the release shows the next picture when the
    // finger moved left and the previous one otherwise. Outside a touch delivery they do nothing.
    void OnPressScreen();
    void OnReleaseScreen();
    // The centred gallery: the index of the centred object from its local x.
    void OnCenterCallBack(engine::GameObject* obj);
    void SetWearSetNameLabel(int index);
    // The wear templates under "MiniGame/Prefab/Wear" whose name contains `setName`, in the
    // order of the first load.
    std::vector<engine::Template> GetWearPrefabArr(const std::string& setName);

    void CreateIndicator();
    void SetIndicator(int select);
    void SetArrowState(int index);
    void LoadTextureData();

protected:
    void Start() override {}

private:
    engine::Routine CoCutsceneLoop();
    engine::Routine CoCutsceneCrossFade(int index);
    engine::Routine CoGalleryCrossFade();
    void ShowPicture(int index, bool onFront);
};
