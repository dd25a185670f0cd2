#pragma once
// The chapter download page (page UIResourceDownload): the player browses a chapter's brand
// looks on a model, downloads the chapter's asset package and then unlocks the chapter.
//
// Parameters: the previous chapter id (int) and the chapter id (int). No player path opens the
// page yet; it is reached by its id like any page and rebuilt from those two parameters, so a
// rebuilt page starts in `ready` with no size known.
//
// States: ready (browsing; the button asks for the package size once per page object and opens
// the size prompt) -> download (after the prompt's confirmation; the top bar is disabled and the
// back key off) -> openEfx (the package is loaded: the chapter-clear request goes out and the
// unlock effect plays) -> complete (the button opens the chapter page, then the download reward
// when there is one). A failed version fetch or package download ends in the code-500 notice,
// whose confirmation resets the game; a server error on the size or clear request leaves the
// page where it was (ready, respectively openEfx).
//
// The download chain runs as routines on the page object and ends with it. ResourceManager
// reports the download's bytes to ProcDownload while this page is the lobby's current page.
// Template: "UI/Page/UIResourceDownload" (BuildTemplate). Main thread only.

#include <cstdint>
#include <vector>

#include "core/AssetBundleDownloadProgress.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "tables/MenuTables.h"
#include "ui/UIPage.h"

class AnimatorEventListener;
class DownloadResourceBtn;
class GachaPageIndicator;
class UIMultiRoleCharacter;

class UIResourceDownload : public UIPage, public AssetBundleDownloadProgress {
public:
    enum class eState { ready = 0, download = 1, openEfx = 2, complete = 3 };

    // ---- widgets set on the template ----
    engine::Ref<engine::Label> lbTitle;   // the brand name
    engine::Ref<engine::Grid> gridBrand;  // the brand buttons
    engine::Template objBrandBtn;         // one brand button (a DownloadResourceBtn)
    engine::Ref<engine::Texture> texBackground;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::GameObject> objArrowLeft;
    engine::Ref<engine::GameObject> objArrowRight;
    engine::Ref<engine::Grid> gridIndicator;  // one dot per look
    engine::Template pageIndicator;           // one dot (a GachaPageIndicator)
    engine::Ref<engine::Label> lbDesc;        // the status
    engine::Ref<engine::Label> lbSubDesc;     // the chapter's description
    engine::Ref<engine::Slider> slider;       // the progress bar
    engine::Ref<engine::GameObject> objBtnDownload;
    engine::Ref<engine::Label> lbBtnDownload;
    engine::Ref<engine::GameObject> objUnlockAni;  // the chapter-unlock effect
    engine::Ref<AnimatorEventListener> aniListener;

    // ---- page ----
    // Builds the page for (previous chapter id, chapter id).
    void SetData(const ParameterArray& param) override;

    // ---- browsing ----
    void OnClickedBrandSlot(int brandId);
    // Moves through the brand's looks by `value`; a step outside them does nothing.
    void OnClickedArrow(int value);
    void OnClickedInfo() {}

    // ---- download ----
    void OnClickedDownload();
    // The size prompt's confirmation: starts the download chain.
    void OnClickedDownloadAsset();
    void OnRecvAssetBundleVersion(bool success);
    void OnFinishedDownload(bool success);
    void OnFinishedLoadAssetBundle();
    // Shows the bytes received of the bytes to fetch. A total of 0 shows 0 %.
    void ProcDownload(std::uint64_t downloadedSize, std::uint64_t totalSize) override;
    // The end of the unlock effect.
    void OnFinishedOpenAnimation();

    // ---- redraws ----
    void RefreshBrandBtn();
    void RefreshBrandInfo();
    void InitBrandWears();
    void RefreshDownloadStateUI();
    void RefreshIndicator();
    void RefreshArrow();
    void RefreshModel();

    // ---- read by tests and the runner ----
    eState State() const { return _state; }
    int SelectedBrandId() const { return _selectedBrandId; }
    int SelectedWearIdx() const { return _selectedWearIdx; }
    const std::vector<int>& Brands() const { return _brands; }
    const std::vector<MenuTables::DownloadUI>& Wears() const { return _wears; }
    std::uint64_t FileSize() const { return _fileSize; }
    int RewardId() const { return _rewardId; }

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void ShowSlider(bool shown);
    // Opens the size prompt with the known size, outside the page's popup history.
    void OpenDownloadPrompt();
    // The answer of the chapter-clear request.
    void OnRecvChapterClear(const ParameterArray& result);
    // The package kind of this page's chapter (0, with an error line, when it has none).
    int ChapterBundleType() const;

    int _prevChapterId = 0;
    int _chapterId = 0;
    int _selectedBrandId = 0;
    int _selectedWearIdx = 0;
    std::vector<int> _brands;
    std::vector<MenuTables::DownloadUI> _wears;
    std::vector<engine::Ref<DownloadResourceBtn>> _brandBtns;
    std::vector<engine::Ref<GachaPageIndicator>> _wearIndicators;
    std::uint64_t _fileSize = 0;
    eState _state = eState::ready;
    int _rewardId = 0;
};
