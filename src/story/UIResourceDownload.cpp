/*
 * Builds and drives a page where the player browses a chapter's brand looks on a model, then
 * downloads that chapter's asset package and unlocks the chapter. SetData fills the brand buttons
 * and picks the first; a brand click reloads the looks, and an arrow click moves within them. The
 * download half is a chain of callbacks: size request, confirmation prompt, version fetch, package
 * download, package load, chapter-clear request, unlock effect. Those steps share _state, which
 * RefreshDownloadStateUI turns into widgets and which decides what the download button does.
 * Callbacks hold an engine::Ref to the page and test it first, because they can arrive after the
 * page is gone.
 */
#include "story/UIResourceDownload.h"

#include <any>
#include <string>

#include <boost/json.hpp>

#include "core/AssetBundleTypes.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/JourneyAnswers.h"
#include "player/state/shop/eInappPackageInfoType.h"
#include "story/DownloadResourceBtn.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AnimatorEventListener.h"
#include "ui/GachaPageIndicator.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopupAssetBundleDownloadInGame.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIResourceDownload";

// Without a top bar the request is dropped, so callers need no check of their own.
void SetHUD(eHUDState state) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(state);
    }
}

void SetTouchBlock(bool block) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(block);
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void DestroyChildren(engine::GameObject* parent) {
    for (size_t i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
        engine::Destroy(parent->Child(i));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Browsing

void UIResourceDownload::SetData(const ParameterArray& param) {
    SetHUD(eHUDState::ONLY_BACK_BUTTON);
    // Hooked up before the table lookups below, which can return early. Assigning onFinished
    // replaces the earlier callback, so calling SetData again does not make
    // OnFinishedOpenAnimation run twice for one effect.
    if (aniListener) {
        engine::Ref<UIResourceDownload> self(this);
        aniListener->onFinished = [self] {
            if (self) {
                self->OnFinishedOpenAnimation();
            }
        };
    }
    // A missing parameter becomes 0; for the chapter id, 0 then goes through the same table lookup
    // as any other id.
    _prevChapterId = UIParam::GetOr<int>(param, 0, 0);
    _chapterId = UIParam::GetOr<int>(param, 1, 0);

    // Keyed by chapter id, then by brand id; the innermost value is the list of looks that
    // InitBrandWears pages through.
    const auto& chapters = TableManager::Instance().downloadUIDataDic;
    const auto chapter = chapters.find(_chapterId);
    if (chapter == chapters.end()) {
        engine::Log::Error(kTag, "can not found chapter num : " + std::to_string(_chapterId));
        return;
    }
    _brands.clear();
    for (const auto& [brandId, rows] : chapter->second) {
        _brands.push_back(brandId);
    }
    _brandBtns.clear();
    if (gridBrand) {
        DestroyChildren(gridBrand->Owner());
        for (int brandId : _brands) {
            engine::GameObject* copy = objBrandBtn.Instantiate(gridBrand->Owner());
            auto* button = copy != nullptr ? copy->GetComponent<DownloadResourceBtn>() : nullptr;
            // A copy without the component gets no entry, so _brandBtns can be shorter than
            // _brands and the two must not be indexed in parallel.
            if (button == nullptr) {
                continue;
            }
            button->Set(brandId);
            _brandBtns.emplace_back(button);
        }
        gridBrand->Reposition();
    }
    if (_brandBtns.empty()) {
        engine::Log::Error(kTag, "can not found brand data");
        return;
    }
    // The selection comes from the first button that was really built, not from _brands, so there
    // is a button to highlight. It must be set before the calls below, which all but
    // RefreshDownloadStateUI read it.
    _selectedBrandId = _brandBtns.front()->BrandId();
    RefreshBrandBtn();
    RefreshBrandInfo();
    InitBrandWears();
    // Draws the state the object already holds; SetData itself does not reset _state or _fileSize.
    RefreshDownloadStateUI();
    // The chapter id is part of the text key: chapter 7 looks up "chapter7_desc".
    SetText(lbSubDesc, Text(TextFormat::Format("chapter{0}_desc", {_chapterId})));
}

// Repaints all buttons by comparing ids, so the old highlight goes off and the new one comes on
// without remembering which button was selected before.
void UIResourceDownload::RefreshBrandBtn() {
    for (const auto& button : _brandBtns) {
        if (button) {
            button->SetSelectState(button->BrandId() == _selectedBrandId);
        }
    }
}

void UIResourceDownload::RefreshBrandInfo() {
    SetText(lbTitle, TableManager::Instance().GetStringBrandName(_selectedBrandId));
}

// Loads the looks of the selected brand in the current chapter and restarts at the first one.
// _chapterId and _selectedBrandId must be set beforehand; SetData and OnClickedBrandSlot both do
// so.
void UIResourceDownload::InitBrandWears() {
    std::vector<MenuTables::DownloadUI> rows;
    const auto& chapters = TableManager::Instance().downloadUIDataDic;
    if (const auto chapter = chapters.find(_chapterId); chapter != chapters.end()) {
        if (const auto brand = chapter->second.find(_selectedBrandId);
            brand != chapter->second.end()) {
            // Copies the rows, since the table is shared and must keep its own; the copy is then
            // moved into _wears.
            rows = brand->second;
        }
    }
    // Leaves before any member changes, so _wears, the dots and the selected index still belong
    // together when a brand has no rows.
    if (rows.empty()) {
        engine::Log::Error(kTag, "can not found wear data");
        return;
    }
    _wears = std::move(rows);
    _wearIndicators.clear();
    if (gridIndicator) {
        DestroyChildren(gridIndicator->Owner());
        for (size_t i = 0; i < _wears.size(); ++i) {
            engine::GameObject* copy = pageIndicator.Instantiate(gridIndicator->Owner());
            if (copy == nullptr) {
                continue;
            }
            // Each dot starts switched off; RefreshIndicator fills the selected one.
            auto* indicator = copy->GetComponent<GachaPageIndicator>();
            if (indicator != nullptr) {
                indicator->SetState(false);
            }
            // A null indicator is stored too, which keeps dot i lined up with look i;
            // RefreshIndicator skips the empty entry.
            _wearIndicators.emplace_back(indicator);
        }
        gridIndicator->Reposition();
    }
    // The new list may be shorter than the old one, so the index goes back to 0 before the three
    // redraws read it.
    _selectedWearIdx = 0;
    RefreshIndicator();
    RefreshArrow();
    RefreshModel();
}

void UIResourceDownload::RefreshIndicator() {
    for (size_t i = 0; i < _wearIndicators.size(); ++i) {
        if (_wearIndicators[i]) {
            _wearIndicators[i]->SetState(static_cast<int>(i) == _selectedWearIdx);
        }
    }
}

// Hides the arrow that would step outside the list. With three looks, index 0 shows only the right
// arrow, index 1 shows both, and index 2 shows only the left one because 2 + 1 equals the size. A
// single look shows neither.
void UIResourceDownload::RefreshArrow() {
    SetActive(objArrowLeft, _selectedWearIdx != 0);
    SetActive(objArrowRight, _selectedWearIdx + 1 != static_cast<int>(_wears.size()));
}

void UIResourceDownload::RefreshModel() {
    // The index is checked against the current list because _wears is empty until InitBrandWears
    // has succeeded once.
    if (!model || _selectedWearIdx < 0 || _selectedWearIdx >= static_cast<int>(_wears.size())) {
        return;
    }
    // Goes back to the default outfit first; otherwise a piece from the previous look would stay
    // on when the new look has nothing of that type.
    model->SetDefaultWear();
    for (const auto& [type, wearId] : _wears[_selectedWearIdx].GetWearData()) {
        // A skin goes through its own setter; the other wear types share SetWearByPrefab.
        if (type == eWearType::skin) {
            model->SetSkinByPrefab(wearId, true);
        } else {
            model->SetWearByPrefab(wearId, true, true);
        }
    }
}

// Changes only the browsing side: _state and _fileSize stay as they are, since the package belongs
// to the chapter and not to the brand.
void UIResourceDownload::OnClickedBrandSlot(int brandId) {
    _selectedBrandId = brandId;
    RefreshBrandBtn();
    RefreshBrandInfo();
    InitBrandWears();
}

void UIResourceDownload::OnClickedArrow(int value) {
    const int index = _selectedWearIdx + value;
    // Steps do not wrap. With three looks, +1 from index 2 gives 3 and -1 from index 0 gives -1;
    // both are rejected before the index is stored. An empty list rejects every step.
    if (index < 0 || index >= static_cast<int>(_wears.size())) {
        return;
    }
    _selectedWearIdx = index;
    RefreshIndicator();
    RefreshArrow();
    RefreshModel();
}

// Toggles the object that owns the slider, so the bar's background and its fill, a child of it,
// appear and vanish together.
void UIResourceDownload::ShowSlider(bool shown) {
    if (slider) {
        slider->Owner()->SetActive(shown);
    }
}

// Sets the status text, bar and button for _state. It does not change _state, so callers assign
// that first and then call this.
void UIResourceDownload::RefreshDownloadStateUI() {
    switch (_state) {
        case eState::ready:
            SetText(lbDesc, "");
            ShowSlider(false);
            SetActive(objBtnDownload, true);
            SetText(lbBtnDownload, Text("common_download2"));
            break;
        // Leaves lbDesc alone here: the download steps write their own status lines, and
        // ProcDownload overwrites them with progress.
        case eState::download:
            ShowSlider(true);
            if (slider) {
                slider->SetValue(0.0f);
            }
            SetActive(objBtnDownload, false);
            break;
        // Does not show the bar itself; it is still visible from the download state and is only
        // filled up to 1.
        case eState::openEfx:
            SetText(lbDesc, "");
            if (slider) {
                slider->SetValue(1.0f);
            }
            SetActive(objBtnDownload, false);
            break;
        case eState::complete:
            SetText(lbDesc, "");
            ShowSlider(false);
            SetActive(objBtnDownload, true);
            SetText(lbBtnDownload, Text("chapter_move"));
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Download

int UIResourceDownload::ChapterBundleType() const {
    // Looks in chapterDataDic, whereas the browsing code uses downloadUIDataDic; a chapter can be
    // in one and not in the other. The bundle type is derived from the row's chapter_num, not from
    // the id used as key.
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(_chapterId);
    if (chapter == chapters.end()) {
        engine::Log::Error(kTag, "can not found chapter id : " + std::to_string(_chapterId));
        return 0;
    }
    return static_cast<int>(ResourceManager::GetChapterBundleType(chapter->second.chapter_num));
}

// Hands the popup a callback instead of starting the download, so nothing is fetched and _state
// stays ready until the player confirms.
void UIResourceDownload::OpenDownloadPrompt() {
    engine::Ref<UIResourceDownload> self(this);
    const UIAction confirm = [self] {
        if (self) {
            self->OnClickedDownloadAsset();
        }
    };
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupAssetbundleDownloadInGame,
        Utils::ToParameter(UIPopupAssetBundleDownloadInGame::EType::Confirm, _fileSize, confirm),
        false);
}

void UIResourceDownload::OnClickedDownload() {
    switch (_state) {
        case eState::ready: {
            // 0 stands for "size not known". Once a size has been stored, later clicks reopen the
            // prompt without asking the server again; after a missing size row the value is still
            // 0, so the next click sends a new request.
            if (_fileSize != 0) {
                OpenDownloadPrompt();
                return;
            }
            engine::Ref<UIResourceDownload> self(this);
            NetworkManager::Instance().RequestAssetBundleSize([self](const ParameterArray&) {
                if (!self) {
                    return;
                }
                // Checked here because ChapterBundleType answers 0 for an unknown chapter, and
                // that 0 would be used below as if it were a real bundle type.
                if (!TableManager::Instance().chapterDataDic.contains(self->_chapterId)) {
                    engine::Log::Error(
                        kTag, "can not found chapter id : " + std::to_string(self->_chapterId));
                    return;
                }
                const auto kind = static_cast<eAssetBundleType>(self->ChapterBundleType());
                const auto& sizes = DataManager::Instance().serverAssetbundleSizeDataDic;
                const auto row = sizes.find(kind);
                if (row != sizes.end()) {
                    self->_fileSize = row->second.size;
                } else {
                    // The prompt still opens with size 0, and the download can go ahead;
                    // ProcDownload copes with a total of 0.
                    self->_fileSize = 0;
                    engine::Log::Error(kTag,
                                       "can not found file size : " + AssetBundleTypes::Name(kind));
                }
                ResourceManager& resources = ResourceManager::Instance();
                // Clears the byte counter and sets the new total before the prompt opens, so
                // progress does not carry on from an earlier download.
                resources.downloadedFileSize = 0;
                resources.downloadFileSize = self->_fileSize;
                self->OpenDownloadPrompt();
            });
            return;
        }
        case eState::complete: {
            UIManager& ui = UIManager::Instance();
            // Gives the back key back, which OnClickedDownloadAsset switched off and
            // OnFinishedOpenAnimation kept off.
            ui.isEnableAndroidBackButton = true;
            // Removes two entries from the page history before the chapter page is added, so going
            // back does not lead to them. _chapterId and _rewardId are read after this, so the
            // page object has to outlive the pops.
            ui.PopUIBaseInfo();
            ui.PopUIBaseInfo();
            const ParameterArray chapterParam = Utils::ToParameter(false, _chapterId);
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter, false, chapterParam),
                             chapterParam, false);
            // Runs after the chapter page has been added, so the reward popup is opened on top of
            // it. _rewardId is 0 when OnFinishedOpenAnimation found no matching row.
            if (_rewardId != 0) {
                auto& mails = DataManager::Instance().serverSystemMailItemDataDic;
                // Makes sure an entry with key 0 exists before the popup is opened; an entry
                // already there is kept.
                if (!mails.contains(0)) {
                    mails.emplace(0, ServerMailItemData{});
                }
                ui.AddPopup(eUIPopup::UIPopupInappPackageInfo,
                            Utils::ToParameter(eInappPackageInfoType::rewards, _rewardId),
                            false);
            }
            return;
        }
        // A click while the chain is running does nothing, so a second download cannot be started
        // from the button.
        case eState::download:
        case eState::openEfx:
            return;
    }
}

// Locks the top bar and the back key before the first routine starts, so the player does not leave
// by them in the middle of the chain. The back key stays off until the button is pressed in the
// complete state.
void UIResourceDownload::OnClickedDownloadAsset() {
    SetHUD(eHUDState::DISABLE);
    UIManager::Instance().isEnableAndroidBackButton = false;
    _state = eState::download;
    RefreshDownloadStateUI();
    SetText(lbDesc, Text("txt_data_resource_check"));
    ResourceManager& resources = ResourceManager::Instance();
    resources.LoadLocalAssetBundleVersion();
    engine::Ref<UIResourceDownload> self(this);
    StartRoutine(resources.DownloadAssetBundleVersion([self](bool success) {
        if (self) {
            self->OnRecvAssetBundleVersion(success);
        }
    }));
}

// On failure the chain stops here with _state still at download, so the button remains hidden and
// the error popup is the way on.
void UIResourceDownload::OnRecvAssetBundleVersion(bool success) {
    if (!success) {
        NetworkManager::Instance().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
        return;
    }
    // Versions are not compared: the chapter's package is always fetched.
    engine::Ref<UIResourceDownload> self(this);
    StartRoutine(ResourceManager::Instance().DownloadAssetBundle(
        static_cast<eAssetBundleType>(ChapterBundleType()), [self](bool ok) {
            if (self) {
                self->OnFinishedDownload(ok);
            }
        }));
}

void UIResourceDownload::OnFinishedDownload(bool success) {
    if (!success) {
        NetworkManager::Instance().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
        return;
    }
    // Replaces the last progress line, since loading the package reports no bytes through this
    // callback.
    SetText(lbDesc, Text("txt_data_loading"));
    engine::Ref<UIResourceDownload> self(this);
    StartRoutine(ResourceManager::Instance().LoadAssetBundle(
        static_cast<eAssetBundleType>(ChapterBundleType()), [self] {
            if (self) {
                self->OnFinishedLoadAssetBundle();
            }
        }));
}

// Enters openEfx before the request goes out, so the bar is full and the button hidden while the
// answer is awaited. The chapter being cleared is the previous one; clearing it is what opens this
// page's chapter.
void UIResourceDownload::OnFinishedLoadAssetBundle() {
    _state = eState::openEfx;
    RefreshDownloadStateUI();
    engine::Ref<UIResourceDownload> self(this);
    NetworkManager::Instance().RequestChapterClear(_prevChapterId,
                                                   [self](const ParameterArray& result) {
                                                       if (self) {
                                                           self->OnRecvChapterClear(result);
                                                       }
                                                   });
}

// Starts the effect and brings the local player data in line with the clear. The page moves on to
// complete later, when the clip's final event reaches OnFinishedOpenAnimation.
void UIResourceDownload::OnRecvChapterClear(const ParameterArray& result) {
    if (objUnlockAni) {
        // The template keeps this object inactive, so it is switched on before its animator is
        // told to play.
        objUnlockAni->SetActive(true);
        // The effect plays its first state when shown, as the engine's editor sets it up.
        if (auto* animator = objUnlockAni->GetComponent<engine::Animator>();
            animator != nullptr && !animator->States().empty()) {
            animator->Play(animator->States().front().name);
        }
    }
    // Held for the length of the effect; OnFinishedOpenAnimation lifts it.
    SetTouchBlock(true);

    DataManager& data = DataManager::Instance();
    auto& chapters = data.serverJourneyData.userChapterDataDic;
    // Marks the previous chapter cleared locally first, then applies the server's answer on top. A
    // missing or unreadable answer skips only the Apply step.
    if (auto prev = chapters.find(_prevChapterId); prev != chapters.end()) {
        prev.value().cleared_yn = "Y";
    }
    if (const auto* answer = UIParam::Get<boost::json::value>(result, 0)) {
        if (const auto open = answer::ReadMsg<RecvChapterOpen>(*answer, "UIResourceDownload")) {
            data.Apply(*open);
        }
    }

    // The labyrinth garden's stage that the previous chapter opens.
    const auto& chapterTable = TableManager::Instance().chapterDataDic;
    const auto prevRow = chapterTable.find(_prevChapterId);
    const int gardenStage =
        prevRow != chapterTable.end() ? prevRow->second.labyrinth_open_stage_id : 0;
    // 0 means the previous chapter opens no garden stage. The garden is looked up after Apply, so
    // the search runs on the chapter map as the answer left it.
    if (gardenStage != 0) {
        auto garden = chapters.find(TableManager::GetLabyrinthGardenChapterId());
        if (garden != chapters.end()) {
            auto& stages = garden.value().stageDataDic;
            // Only a stage marked "N" is switched to "Y"; a stage with another value, or one the
            // player data does not hold, is left alone.
            if (auto stage = stages.find(gardenStage);
                stage != stages.end() && stage->second.is_open == "N") {
                stage.value().is_open = "Y";
            }
        }
    }
}

void UIResourceDownload::OnFinishedOpenAnimation() {
    // Cleared first so that a chapter without a reward row ends with 0, which the complete button
    // reads as "no reward". The first matching row wins.
    _rewardId = 0;
    for (const auto& [id, row] : TableManager::Instance().downloadRewardDataDic) {
        if (row.download_type == 1 && row.chapter_id == _chapterId) {
            _rewardId = row.reward_id;
            break;
        }
    }
    SetTouchBlock(false);
    UIManager::Instance().isEnableAndroidBackButton = false;
    _state = eState::complete;
    RefreshDownloadStateUI();
}

// Only redraws; it neither reads nor changes _state. The sizes are cast to float before dividing
// because integer division would give 0 until the end: 5 of 20 bytes gives 0.25, which goes to the
// slider and, as a fraction, to the text.
void UIResourceDownload::ProcDownload(std::uint64_t downloadedSize, std::uint64_t totalSize) {
    // A chapter without a size row downloads against a total of 0: show 0 % rather than divide.
    const float fraction =
        totalSize == 0 ? 0.0f : static_cast<float>(downloadedSize) / static_cast<float>(totalSize);
    if (slider) {
        slider->SetValue(fraction);
    }
    SetText(lbDesc, TextFormat::Format(
                        Text("txt_intro_data_update"),
                        {Utils::SizeSuffix(downloadedSize, 2), Utils::SizeSuffix(totalSize, 2),
                         TextFormat::ToString(fraction, "P")}));
}

// ---------------------------------------------------------------------------------------------
// Template

namespace {

namespace kit = UITemplateKit;

// Binds a button's click to an arrow step of the page, through a weak handle.
void BindArrow(CustomButton* button, UIResourceDownload* page, int value) {
    engine::Ref<UIResourceDownload> weak(page);
    button->AddEvent(
        [weak, value](int) {
            if (weak) {
                weak->OnClickedArrow(value);
            }
        },
        button->GetButtonIdx());
}

engine::GameObject* BuildBrandButton(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("DownloadResourceBtn", parent);
    auto* slot = root->AddComponent<DownloadResourceBtn>();
    CustomButton* button = kit::Button("btnBrand", root, {}, {120.0f, 120.0f});
    slot->sprIcon = kit::Sprite("sprIcon", button->Owner(), {}, {100.0f, 100.0f});
    // Depths stack the parts: the icon at 1, the half-transparent black cover at 2, so the cover
    // darkens the icon when it is shown.
    slot->sprIcon->SetDepth(1);
    slot->objDeactive = kit::Sprite("objDeactive", button->Owner(), {}, {120.0f, 120.0f},
                                    engine::Color{0.0f, 0.0f, 0.0f, 0.5f})
                            ->Owner();
    slot->objDeactive->GetComponent<engine::Sprite>()->SetDepth(2);
    kit::Bind(button, slot, &DownloadResourceBtn::OnClickedSlot);
    return kit::Finish(root);
}

}  // namespace

// Builds the widget tree in code and stores its parts in the page's fields. No chapter data is
// used here; SetData fills the brand buttons, dots and texts later.
engine::GameObject* UIResourceDownload::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIResourceDownload", parent);
    auto* page = root->AddComponent<UIResourceDownload>();
    page->texBackground = kit::Texture("texBackground", root, {}, {720.0f, 1280.0f});
    page->texBackground->SetDepth(-10);
    page->lbTitle = kit::Label("lbTitle", root, {0.0f, 520.0f}, {600.0f, 60.0f}, 34);

    engine::GameObject* brands = kit::Object("gridBrand", root, {-240.0f, 420.0f});
    page->gridBrand = brands->AddComponent<engine::Grid>();
    page->gridBrand->SetCellSize(130.0f, 130.0f);
    // Registered as a template rather than built in place, because SetData makes one copy per
    // brand.
    page->objBrandBtn = engine::Template("DownloadResourceBtn", BuildBrandButton);

    engine::GameObject* model = kit::Object("model", root, {0.0f, 0.0f}, {380.0f, 1000.0f});
    page->model = model->AddComponent<UIMultiRoleCharacter>();

    CustomButton* left =
        kit::Button("objArrowLeft", root, {-300.0f, 0.0f}, {80.0f, 120.0f}, "lbArrowLeft");
    kit::Caption(left, "lbArrowLeft")->SetText("<");
    page->objArrowLeft = left->Owner();
    BindArrow(left, page, -1);
    CustomButton* right =
        kit::Button("objArrowRight", root, {300.0f, 0.0f}, {80.0f, 120.0f}, "lbArrowRight");
    kit::Caption(right, "lbArrowRight")->SetText(">");
    page->objArrowRight = right->Owner();
    BindArrow(right, page, 1);

    engine::GameObject* dots = kit::Object("gridIndicator", root, {0.0f, -380.0f});
    page->gridIndicator = dots->AddComponent<engine::Grid>();
    page->gridIndicator->SetCellSize(30.0f, 30.0f);
    page->pageIndicator = GachaPageIndicator::MakeTemplate("pageIndicator");

    page->lbSubDesc = kit::Label("lbSubDesc", root, {0.0f, -440.0f}, {620.0f, 60.0f}, 22);
    page->lbDesc = kit::Label("lbDesc", root, {0.0f, -500.0f}, {620.0f, 40.0f}, 22);
    engine::Sprite* bar = kit::Sprite("slider", root, {0.0f, -540.0f}, {560.0f, 24.0f},
                                      engine::Color{0.3f, 0.3f, 0.3f, 1.0f});
    // The fill has the same size as the bar and sits one depth above it, so a value of 1 covers
    // the bar completely.
    engine::Sprite* fill = kit::Sprite("sprFill", bar->Owner(), {}, {560.0f, 24.0f},
                                       engine::Color{1.0f, 0.4f, 0.6f, 1.0f});
    fill->SetDepth(1);
    page->slider = bar->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    bar->SetHitMode(engine::HitMode::Invisible);
    page->slider->SetForeground(fill);

    CustomButton* download =
        kit::Button("objBtnDownload", root, {0.0f, -580.0f}, {260.0f, 80.0f}, "lbBtnDownload");
    page->objBtnDownload = download->Owner();
    page->lbBtnDownload = kit::Caption(download, "lbBtnDownload");
    kit::Bind(download, page, &UIResourceDownload::OnClickedDownload);

    // The unlock effect: one clip whose last event ends it.
    engine::GameObject* effect = kit::Object("objUnlockAni", root, {}, {720.0f, 1280.0f});
    auto* animator = effect->AddComponent<engine::Animator>();
    // The event sits at 1.5 seconds, the full length of the clip, so the listener hears of it when
    // the effect is over. Without it the page would stay in openEfx with touch blocked.
    animator->AddState({"ChapterUnlock", 1.5f, false, {{1.5f, "OnFinishedAnimationClip"}}});
    // Placed on the same object as the animator whose clip events it receives; SetData attaches
    // the page's callback to it.
    page->aniListener = effect->AddComponent<AnimatorEventListener>();
    page->objUnlockAni = effect;
    effect->SetActive(false);
    return kit::Finish(root);
}
