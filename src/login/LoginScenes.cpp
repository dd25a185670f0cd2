// The layouts of the intro and login scenes: every part the scenes show and hide themselves,
// named as the scenes and a person at the runner reach them.

#include "login/LoginScenes.h"

#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/widgets/slider.h"
#include "login/SceneIntro.h"
#include "login/SceneIntroVideo.h"
#include "login/SceneLogin.h"
#include "login/UIPopupCardMinigame.h"
#include "login/UIPopupNationSelect.h"
#include "login/UIPopupNicknameSetting.h"
#include "login/UIPopupSelectLogin.h"
#include "login/UIPopupQaUserIdSetting.h"
#include "login/UIPopupSelectServer.h"
#include "ui/UIManager.h"
#include "ui/UIPopupAssetBundleDownload.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace {

namespace kit = UITemplateKit;

// Looks the layer up by path among the objects that exist at that moment, so a scene builder has
// to run UIRootLayers::Create before its first call.
engine::GameObject* Layer(const char* path) {
    return engine::GameObject::Find(path);
}

// Runs when the intro scene is loaded. The splash and the logo are both created hidden and handed
// to SceneIntro through its fields, so nothing shows until one of them is switched on.
void BuildIntro() {
    UIRootLayers::Create();
    engine::GameObject* root = engine::GameObject::Create("SceneIntro");
    auto* scene = root->AddComponent<SceneIntro>();
    engine::GameObject* page = Layer(UIManager::kPageLayer);
    engine::GameObject* splash = kit::Texture("texGoogle", page, {}, {720.0f, 1280.0f})->Owner();
    splash->SetActive(false);
    scene->texGoogle = splash;
    engine::GameObject* logo = kit::Label("aniLogo", page, {}, {600.0f, 160.0f}, 64)->Owner();
    logo->GetComponent<engine::Label>()->SetText("Runway");
    logo->SetActive(false);
    scene->aniLogo = logo;
}

// The intro video's scene shows nothing of its own: the video is the whole of it.
void BuildIntroVideo() {
    UIRootLayers::Create();
    engine::GameObject::Create("SceneIntroVideo")->AddComponent<SceneIntroVideo>();
}

// Builds the title page under the given layer and returns its component for SceneLogin to keep.
// The parts are created first and stored in the component's fields, each button is bound to a
// method of that same component, and kit::Finish closes the page once its children exist.
UIPageBeginTitle* BuildTitle(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIPageBeginTitle", parent);
    auto* title = root->AddComponent<UIPageBeginTitle>();
    title->labelAppVersion =
        kit::Label("labelAppVersion", root, {0.0f, -600.0f}, {680.0f, 40.0f}, 20);
    kit::Label("title", root, {0.0f, 300.0f}, {600.0f, 160.0f}, 72)->SetText("Runway");
    // The area and the start button are siblings at the same position, not parent and child.
    // Hiding one therefore leaves the other as it is, and the component holds a field for each.
    title->objStartBtnArea = kit::Object("objStartBtnArea", root, {0.0f, -300.0f}, {720.0f, 300.0f});
    CustomButton* start =
        kit::Button("btnStart", root, {0.0f, -300.0f}, {360.0f, 100.0f}, "labelStartGame");
    title->objStartBtn = start->Owner();
    // The caption's name is written twice, once to create it with the button and once to fetch it.
    // Both must stay the same for the field to get this button's label.
    title->labelStartGame = kit::Caption(start, "labelStartGame");
    kit::Bind(start, title, &UIPageBeginTitle::OnclickGameStart);
    engine::GameObject* icons = kit::Object("trLoginedPlatform", root, {280.0f, 580.0f});
    // One label for each sign-in platform, named as in PlatformManager::EPlatform. They share one
    // position and start hidden; two switched on together would be drawn over each other.
    for (const char* name : {"Guest", "Facebook", "Apple", "Google"}) {
        engine::GameObject* icon = kit::Label(name, icons, {}, {140.0f, 40.0f}, 18)->Owner();
        icon->GetComponent<engine::Label>()->SetText(name);
        icon->SetActive(false);
    }
    title->trLoginedPlatform = icons;
    CustomButton* recovery =
        kit::Button("btnDelete", root, {-220.0f, -480.0f}, {240.0f, 60.0f}, "lbDeleteBtn");
    title->objDeleteBtn = recovery->Owner();
    title->lbDeleteBtn = kit::Caption(recovery, "lbDeleteBtn");
    kit::Bind(recovery, title, &UIPageBeginTitle::OnClickedDeleteBtn);
    CustomButton* inquiry =
        kit::Button("btnInquiry", root, {220.0f, -480.0f}, {240.0f, 60.0f}, "lbInquiryBtn");
    title->objInquiryBtn = inquiry->Owner();
    title->lbInquiryBtn = kit::Caption(inquiry, "lbInquiryBtn");
    kit::Bind(inquiry, title, &UIPageBeginTitle::OnClickInquiryBtn);
    kit::Finish(root);
    return title;
}

// Builds the loading view that takes the title page's place: a text line, a progress bar and two
// buttons bound to the UILoginProcess it returns.
UILoginProcess* BuildProgress(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UILoginProcess", parent);
    auto* process = root->AddComponent<UILoginProcess>();
    process->desc = kit::Label("desc", root, {0.0f, -420.0f}, {680.0f, 60.0f}, 24);
    engine::Sprite* track = kit::Sprite("slider", root, {0.0f, -480.0f}, {600.0f, 24.0f},
                                        engine::Color{0.85f, 0.85f, 0.85f, 1.0f});
    auto* slider = track->Owner()->AddComponent<engine::Slider>();
    // A bar that shows progress: a touch on it must not move it.
    track->SetHitMode(engine::HitMode::Invisible);
    // The fill is a child of the track and has the same 600 by 24 size, so a full bar covers the
    // track exactly. Being a child, it also disappears when objProgressBar, which is the track's
    // object, is hidden.
    engine::Sprite* fill = kit::Sprite("sprSlider", track->Owner(), {}, {600.0f, 24.0f},
                                       engine::Color{0.75f, 0.69f, 0.53f, 1.0f});
    slider->SetForeground(fill);
    process->slider = slider;
    process->sprSlider = fill;
    process->objProgressBar = track->Owner();
    CustomButton* lobby =
        kit::Button("btnGoToLobby", root, {0.0f, -300.0f}, {360.0f, 90.0f}, "lbBtnGameStart");
    process->btnGoToLobby = lobby->Owner();
    process->lbBtnGameStart = kit::Caption(lobby, "lbBtnGameStart");
    kit::Bind(lobby, process, &UILoginProcess::OnClickedGoToLobby);
    CustomButton* minigame =
        kit::Button("btnMinigame", root, {0.0f, -180.0f}, {360.0f, 80.0f}, "lbBtnMinigame");
    process->btnMinigame = minigame->Owner();
    process->lbBtnMinigame = kit::Caption(minigame, "lbBtnMinigame");
    kit::Bind(minigame, process, &UILoginProcess::OnClickedMinigame);
    kit::Finish(root);
    // Starts hidden, while BuildTitle leaves its page active, so the two do not show together when
    // the scene opens.
    root->SetActive(false);
    return process;
}

void BuildLogin() {
    UIRootLayers::Create();
    engine::GameObject* root = engine::GameObject::Create("SceneLogin");
    // SceneLogin's object stays inactive while its parts are built and assigned, and is switched
    // on as the very last step. It is thus never active here with only some of its fields filled;
    // a new part belongs before that last step.
    root->SetActive(false);
    auto* scene = root->AddComponent<SceneLogin>();
    engine::GameObject* page = Layer(UIManager::kPageLayer);
    engine::GameObject* popups = Layer(UIManager::kPopupLayer);
    scene->uiPageBeginTitle = BuildTitle(page);
    scene->uiLoginProcess = BuildProgress(page);
    scene->uiPopupNationSelectList = UIPopupNationSelectListLogin::Create(popups);
    scene->uiPopupNationSelect = UIPopupNationSelect::Create(popups);
    // Kept in a local as well as in the scene, because the terms popup receives its own detail
    // popup further down.
    UIPopupTerms* terms = UIPopupTerms::Create(popups);
    scene->uiPopupTerms = terms;
    scene->uiPopupSelectLogin = UIPopupSelectLogin::Create(popups);
    scene->uiPopupGuestConfirm = UIPopupGuestConfirm::Create(popups);
#ifdef RUNWAY_QA_TOOLS
    // Without RUNWAY_QA_TOOLS these two fields are not assigned here, so code that reads them
    // needs the same switch or a null test.
    scene->uiPopupSelectServer = UIPopupSelectServer::Create(popups);
    scene->uiPopupQaUserIdSetting = UIPopupQaUserIdSetting::Create(popups);
#endif
    scene->uiPopupNicknameSetting = UIPopupNicknameSetting::Create(popups);
    // The template is looked up by path, so the game's templates must be registered before this
    // scene loads. When no object comes back, the field stays unset and the rest of the scene is
    // still built.
    if (engine::GameObject* download =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupAssetBundleDownload", popups)) {
        download->SetActive(false);
        scene->uiPopupAssetBundleDownload = download->GetComponent<UIPopupAssetBundleDownload>();
    }
    scene->uiPopupCardMinigame = UIPopupCardMinigame::Create(popups);
    if (engine::GameObject* info =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupTermsInfo", popups)) {
        // This one goes to the terms popup, not to the scene. Neither it nor the notice below is
        // switched off here, unlike the download popup, so each starts in the state its template
        // gives it.
        terms->uiPopupTermsInfo = info->GetComponent<UIPopupTermsInfo>();
    }
    if (engine::GameObject* notice =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupNotice", popups)) {
        scene->uiPopupNotice = notice->GetComponent<UIPopupNotice>();
    }
    // The block and the cover go on the system message layer, apart from the pages and popups, and
    // both wait hidden until they are switched on.
    engine::GameObject* system = Layer("UI Root/SystemMsg");
    engine::GameObject* block = kit::Object("uiPanelBlock", system);
    kit::Backdrop(block, 0.0f);
    block->SetActive(false);
    scene->uiPanelBlock = block;
    // An opaque black sheet of 720 by 1280, the same size as the intro's splash picture.
    engine::GameObject* cover = kit::Sprite("screenCover", system, {}, {720.0f, 1280.0f},
                                            engine::Color{0.0f, 0.0f, 0.0f, 1.0f})
                                    ->Owner();
    cover->SetActive(false);
    scene->screenCover = cover;
    scene->trToast = kit::Object("trToast", Layer("UI Root/TOAST"));
    // Last on purpose: the fields set above are in place before the scene's object becomes active.
    root->SetActive(true);
}

}  // namespace

namespace LoginScenes {

// Hands over the builders without running them; each runs when its scene is loaded. The names come
// from SceneBase::SceneName, so registering and loading by scene type use the same text.
void Register() {
    engine::Engine& engine = engine::Engine::Get();
    engine.RegisterScene(SceneBase::SceneName(eSceneType::Intro), BuildIntro);
    engine.RegisterScene(SceneBase::SceneName(eSceneType::IntroVideo), BuildIntroVideo);
    engine.RegisterScene(SceneBase::SceneName(eSceneType::Login), BuildLogin);
}

}  // namespace LoginScenes
