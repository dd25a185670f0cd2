#include "story/UIStory.h"

#include <cmath>
#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/eSoundID.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/layout_group.h"
#include "net/NetworkManager.h"
#include "story/CommonCutSceneScript.h"
#include "story/StoryMapWidgets.h"
#include "story/StoryUI.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using storyui::Show;
using storyui::SetText;

constexpr const char* kTag = "UIStory";
constexpr int kDialogue = 1;
constexpr int kCutScene = 2;
constexpr int kChoice = 3;
constexpr float kAutoPause = 1.0f;

TableManager& Tables() { return TableManager::Instance(); }

void DestroyChildren(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    for (size_t i = holder->ChildCount(); i > 0; --i) {
        engine::Destroy(holder->Child(i - 1));
    }
}

engine::Label* LabelIn(const engine::Ref<engine::GameObject>& box) {
    return box ? box->GetComponentInChildren<engine::Label>(true) : nullptr;
}

ITopBar* Hud() { return UIManager::Instance().TopBar(); }

// Every line feed of a table text as the two characters backslash and "n", as the rows keep it.
std::string StoredLine(std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

}  // namespace

// ---- text ----

std::string UIStory::DisplayText(const std::string& line, size_t length) {
    std::string shown = line.substr(0, std::min(length, line.size()));
    std::string out;
    out.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == '\\') {
            if (i + 1 < shown.size() && shown[i + 1] == 'n') {
                out += '\n';
                ++i;
            }
            continue;
        }
        out += shown[i];
    }
    return out;
}

size_t UIStory::SpanEnd(const std::string& line, size_t at) {
    const size_t first = line.find(']', at + 1);
    if (first == std::string::npos) {
        return at;
    }
    const size_t second = line.find(']', first + 1);
    return second == std::string::npos ? at : second;
}

int UIStory::FitBackground(float x, float y, bool* byWidth) {
    const bool width = std::fabs(y) == 640.0f;
    if (byWidth != nullptr) {
        *byWidth = width;
    }
    const float value = width ? 2.0f * x / 720.0f * 2048.0f : 2.0f * std::fabs(y) / 1280.0f * 2048.0f;
    return static_cast<int>(std::nearbyint(value));
}

// ---- page ----

void UIStory::OnAwake() {
    SetText(replayButtonLabel, Text("txt_story_replay"));
    SetText(autoTextButtonLabel, Text("txt_story_auto"));
    SetText(skipButtonLabel, Text("common_skip"));
    SetText(lbCutsceneSkipBtn, Text("common_skip"));
    engine::Ref<UIStory> self(this);
    if (animEvent) {
        animEvent->SetOnFinishedAnimationClip([self] {
            if (self) {
                self->OnAnimationEnd();
            }
        });
    }
    Show(cutsceneSkipObj, false);
}

void UIStory::OnStart() {
    if (!bottomTr || !Background) {
        return;
    }
    const engine::Vec2 corner = bottomTr->GetTransform().localPosition;
    bool byWidth = false;
    const int fitted = FitBackground(std::fabs(corner.x), corner.y, &byWidth);
    const engine::Vec2 size = Background->Size();
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const float ratio = size.y / size.x;
    if (byWidth) {
        Background->SetSize({static_cast<float>(fitted), static_cast<float>(fitted) * ratio});
    } else {
        Background->SetSize({static_cast<float>(fitted) / ratio, static_cast<float>(fitted)});
    }
}

void UIStory::SetData(const ParameterArray& param) {
    previewPage = UIParam::GetOr<eUIPage>(param, 0, eUIPage::UIJourney);
    serverStageData = UIParam::GetOr<ServerStageData>(param, 1, ServerStageData{});
    isBackStory = UIParam::GetOr<bool>(param, 2, false);
    const eServer server = NetworkManager::Instance().Server();
    Show(testSkipButton, server == eServer::DEV || server == eServer::QA);
    SetStory();
}

void UIStory::SetStory() {
    storyDataList.clear();
    ITopBar* hud = Hud();
    if (!isBackStory) {
        if (TitleObj) {
            TitleObj->SetActive(true);
            if (auto* label = TitleObj->GetComponentInChildren<engine::Label>(true)) {
                label->SetText(Tables().GetStringStageName(serverStageData.stage_id));
            }
        }
        if (hud != nullptr) {
            hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
        }
    } else {
        Show(TitleObj, false);
        if (hud != nullptr) {
            hud->SetHUDState(eHUDState::DISABLE);
        }
    }
    const auto copy = [this](const auto& row) {
        StoryData story;
        story.id = row.id;
        story.stage_id = row.stage_id;
        story.type_id = row.type_id;
        story.animation_id = row.animation_id;
        story.background_image = row.background_image;
        story.character_1_id = row.character_1_id;
        story.character_2_id = row.character_2_id;
        story.character_1_emotion_id = row.character_1_emotion_id;
        story.character_2_emotion_id = row.character_2_emotion_id;
        story.teller_id = row.teller_id;
        story.popup_image = row.popup_image;
        story.script_language_id = StoredLine(Text(row.script_language_id));
        story.bgm_sound = row.bgm_sound;
        story.effect_sound = row.effect_sound;
        story.textbox_type = row.textbox_type;
        storyDataList.push_back(std::move(story));
    };
    if (isBackStory) {
        for (const auto& [id, row] : Tables().storyBackDataDic) {
            if (row.stage_id == serverStageData.stage_id) {
                copy(row);
            }
        }
    } else {
        for (const auto& [id, row] : Tables().storyDataDic) {
            if (row.stage_id == serverStageData.stage_id) {
                copy(row);
            }
        }
    }
    InitStory();
}

void UIStory::SetAutoIndicator() {
    Show(autoTextActiveImage, isAutoText);
    Show(autoTextInactiveImage, !isAutoText);
}

void UIStory::InitStory() {
    curruntIndex = 0;
    isAutoText = false;
    SetAutoIndicator();
    Show(skipButton, true);
    typingType = eTypingType::Typing_Text;
    ShowStory();
}

void UIStory::ShowStory() {
    if (curruntIndex >= static_cast<int>(storyDataList.size())) {
        EndStory();
        return;
    }
    nowStory = storyDataList[static_cast<size_t>(curruntIndex)];
    if (!nowStory.bgm_sound.empty() && nowStory.bgm_sound != "0") {
        if (const auto music = ParseSoundID(nowStory.bgm_sound)) {
            SoundManager::Instance().PlayBGM(*music, true);
        }
    }
    switch (nowStory.type_id) {
        case kDialogue: {
            Show(Dialog, true);
            if (!nowStory.background_image.empty() && Background) {
                Background->SetImage(
                    ResourceManager::Instance().GetBGTexture(nowStory.background_image, true));
                Background->Owner()->SetActive(false);
                Background->Owner()->SetActive(true);
            }
            SetCharacter(LeftChara, nowStory.character_1_id, nowStory.character_1_emotion_id);
            SetCharacter(RightChara, nowStory.character_2_id, nowStory.character_2_emotion_id);
            if (nowStory.teller_id == 1 || nowStory.teller_id == 2) {
                const bool left = nowStory.teller_id == 1;
                Show(NameBoxLeft, left);
                Show(NameBoxRight, !left);
                if (engine::Label* name = LabelIn(left ? NameBoxLeft : NameBoxRight)) {
                    name->SetText(Text("character_name_" +
                                       std::to_string(left ? nowStory.character_1_id
                                                           : nowStory.character_2_id)));
                }
                if (panelSwap) {
                    panelSwap->Swap(left ? 1 : 2, false);
                }
            } else {
                Show(NameBoxLeft, false);
                Show(NameBoxRight, false);
            }
            if (!nowStory.script_language_id.empty()) {
                StartTyping();
            }
            SetSubImage(nowStory.popup_image);
            SetTextBoxState(nowStory.textbox_type);
            break;
        }
        case kChoice:
            ShowStoryDistractor();
            break;
        case kCutScene:
            Show(Dialog, false);
            ShowCutIn();
            break;
        default:
            break;  // nothing shown: skip, replay or back go on
    }
}

void UIStory::SetCharacter(const engine::Ref<engine::GameObject>& holder, int npcId, int emotion) {
    if (!holder) {
        return;
    }
    if (npcId < 1) {
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    DestroyChildren(holder.Get());
    const auto npc = Tables().npcDataDic.find(npcId);
    if (npc == Tables().npcDataDic.end() || npc->second.character_prefab.empty() ||
        npc->second.character_prefab == "0") {
        return;
    }
    const StoryTables::ChapterData* chapter = GetChapterData();
    const bool common = npc->second.common != 0;
    const engine::Template figure = ResourceManager::Instance().LoadAssetBundleCharacterObj(
        common || chapter == nullptr ? 0 : chapter->chapter_type,
        common || chapter == nullptr ? 0 : chapter->chapter_num, npc->second.character_prefab);
    engine::GameObject* copy = figure.Instantiate(holder.Get());
    if (copy == nullptr) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + npc->second.character_prefab);
        return;
    }
    copy->GetTransform().localScale = {1.0f, 1.0f};
    auto* standing = copy->GetComponent<UICharaterStanding>();
    if (standing == nullptr) {
        standing = copy->AddComponent<UICharaterStanding>();
    }
    standing->SetEmotion(emotion);
    if (npc->second.animal_type != 0) {
        copy->GetTransform().localPosition = {0.0f, static_cast<float>(npc->second.animal_type)};
    }
}

void UIStory::SetSubImage(const std::string& name) {
    if (name == "0") {
        currSubImageName.clear();
        DestroyChildren(SubImage.Get());
        return;
    }
    if (name == currSubImageName) {
        return;
    }
    currSubImageName = name;
    DestroyChildren(SubImage.Get());
    const engine::Template picture =
        ResourceManager::Instance().LoadAssetBundleUIObject(eUIType::UIPrefabs, name);
    engine::GameObject* copy = picture.Instantiate(SubImage.Get());
    if (copy == nullptr) {
        engine::Log::Error(kTag, "SubImageName : " + name + " Is Null");
        return;
    }
    copy->GetTransform().localPosition = {};
    copy->GetTransform().localScale = {1.0f, 1.0f};
}

void UIStory::SetTextBoxState(int textBoxType) {
    for (size_t i = 0; i < objTextBoxStateArr.size(); ++i) {
        Show(objTextBoxStateArr[i], textBoxType == static_cast<int>(i) + 1);
    }
    if (!storyTextLabel) {
        return;
    }
    constexpr float kGrey = 0x4B / 255.0f;
    switch (textBoxType) {
        case 1:
        case 2:
        case 4: storyTextLabel->SetColor({kGrey, kGrey, kGrey, 1.0f}); break;
        case 3: storyTextLabel->SetColor({1.0f, 1.0f, 1.0f, 1.0f}); break;
        default: storyTextLabel->SetColor({0.0f, 0.0f, 0.0f, 1.0f}); break;
    }
}

// ---- typing ----

void UIStory::StopTyping() {
    for (const engine::RoutineHandle& handle : typing_) {
        StopRoutine(handle);
    }
    typing_.clear();
}

void UIStory::StartTyping() {
    // One typing routine writes the label at a time.
    StopTyping();
    typing_.push_back(StartRoutine(DIalogTyping()));
}

engine::Routine UIStory::DIalogTyping() {
    Show(NextBtn, false);
    SetText(storyTextLabel, "");
    const std::string line = nowStory.script_language_id;
    if (typingType == eTypingType::Show_All_Text) {
        SetText(storyTextLabel, DisplayText(line));
        Show(NextBtn, true);
        co_return;
    }
    for (size_t i = 0; i < line.size(); ++i) {
        if (typingType == eTypingType::Show_All_Text) {
            break;
        }
        if (line[i] == '\\') {
            continue;
        }
        if (line[i] == '[') {
            i = SpanEnd(line, i);
        }
        SetText(storyTextLabel, DisplayText(line, i + 1));
        co_await engine::WaitForSeconds{typingSpeed};
    }
    Show(NextBtn, true);
    typingType = eTypingType::Show_All_Text;
    if (isAutoText) {
        autoNext_ = StartRoutine(CoAutoNext());
    }
}

engine::Routine UIStory::CoAutoNext() {
    co_await engine::WaitForSeconds{kAutoPause};
    ShowNext();
}

engine::Routine UIStory::WaitForEndTying() {
    while (typingType != eTypingType::Show_All_Text) {
        co_await engine::NextFrame{};
    }
    waitForEndTyping = {};
    Advance();
}

void UIStory::Advance() {
    typingType = eTypingType::Typing_Text;
    ++curruntIndex;
    ShowStory();
}

void UIStory::ShowNext() {
    const bool complete = typingType == eTypingType::Show_All_Text ||
                          (storyTextLabel && storyTextLabel->Text() == nowStory.script_language_id) ||
                          nowStory.animation_id != "0";
    if (complete) {
        Advance();
    }
}

void UIStory::OnClickTextBox() {
    if (isAutoText) {
        return;
    }
    if (typingType == eTypingType::Show_All_Text) {
        ShowNext();
        return;
    }
    if (waitForEndTyping) {
        StopRoutine(waitForEndTyping);
        waitForEndTyping = {};
    }
    typingType = eTypingType::Show_All_Text;
    StartTyping();
}

void UIStory::AutoText() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    isAutoText = !isAutoText;
    SetAutoIndicator();
    if (isAutoText && typingType == eTypingType::Show_All_Text) {
        ShowNext();
    }
}

void UIStory::OnPopupAnimEnd() {
    if (isAutoText) {
        return;
    }
    if (curruntIndex >= static_cast<int>(storyDataList.size()) ||
        nowStory.script_language_id.empty() || typingType == eTypingType::Show_All_Text) {
        Advance();
        return;
    }
    if (waitForEndTyping) {
        StopRoutine(waitForEndTyping);
    }
    waitForEndTyping = StartRoutine(WaitForEndTying());
}

// ---- choices ----

void UIStory::ShowStoryDistractor() {
    for (const auto& collider : selectColliderArr) {
        Show(collider, true);
    }
    isAutoText = false;
    Show(textBoxCollider, false);
    if (choiceAnim) {
        choiceAnim->Play("ShowDistractor");
    }
    for (const auto& slot : choiceSlotObjArr) {
        Show(slot, false);
    }
    for (const auto& option : Tables().storySelectDataList) {
        if (option.select_group != nowStory.id) {
            continue;
        }
        const int slot = option.select_order - 1;
        if (slot < 0 || static_cast<size_t>(slot) >= choiceSlotObjArr.size()) {
            continue;
        }
        Show(choiceSlotObjArr[static_cast<size_t>(slot)], true);
        if (static_cast<size_t>(slot) < choiceSlotLabelArr.size()) {
            SetText(choiceSlotLabelArr[static_cast<size_t>(slot)], Text(option.language_id));
        }
    }
    if (choiceSlotGrid) {
        if (auto* grid = choiceSlotGrid->GetComponent<engine::LayoutGroup>()) {
            grid->Reposition();
        }
    }
}

void UIStory::OnClickStorySelect(int num) {
    for (const auto& collider : selectColliderArr) {
        Show(collider, false);
    }
    static constexpr const char* kTriggers[] = {"ShowDistractor", "SelectOne", "SelectTwo",
                                                "SelectThree"};
    if (choiceAnim && num >= 1 && num <= 3) {
        choiceAnim->Play(kTriggers[num]);
    }
}

void UIStory::OnAnimationEnd() {
    Show(textBoxCollider, true);
    isAutoText = false;
    Advance();
}

// ---- cut scenes ----

const StoryTables::ChapterData* UIStory::GetChapterData() const {
    const int stageId = nowStory.stage_id != 0 ? nowStory.stage_id : serverStageData.stage_id;
    const auto stage = Tables().stageDataDic.find(stageId);
    if (stage == Tables().stageDataDic.end()) {
        engine::Log::Error(kTag, "can not found stage id : " + std::to_string(stageId));
        return nullptr;
    }
    const auto chapter = Tables().chapterDataDic.find(stage->second.chapter_id);
    if (chapter == Tables().chapterDataDic.end()) {
        engine::Log::Error(kTag,
                           "can not found chapter id : " + std::to_string(stage->second.chapter_id));
        return nullptr;
    }
    return &chapter->second;
}

void UIStory::ShowCutIn() {
    const StoryTables::ChapterData* chapter = GetChapterData();
    if (chapter == nullptr) {
        return;
    }
    const std::string name = nowStory.animation_id;
    const engine::Template cutScene = ResourceManager::Instance().LoadAssetBundleCutScene(
        chapter->chapter_type, chapter->chapter_num, name);
    if (!cutScene) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + name);
        return;
    }
    DestroyChildren(cutsceneParant.Get());
    engine::GameObject* copy = cutScene.Instantiate(cutsceneParant.Get());
    if (copy == nullptr) {
        return;
    }
    copy->SetLayer(engine::Layers::NameToLayer("UI"));
    copy->GetTransform().localScale = {1.0f, 1.0f};
    copy->GetTransform().localPosition = {};
    if (auto* script = copy->GetComponent<CommonCutSceneScript>()) {
        engine::Ref<UIStory> self(this);
        script->AddCloseCutSceneEvent([self] {
            if (self) {
                self->EndCutScene();
            }
        });
        script->SetText(CutSceneTexts(name));
        script->SetEffect(CommonCutSceneScript::LoadEffects(name));
    }
    Show(bottomButtonParentObj, false);
    Show(cutsceneParant, true);
    if (Background) {
        Background->Owner()->SetActive(false);
    }
    Show(LeftChara, false);
    Show(RightChara, false);
    if (ITopBar* hud = Hud()) {
        hud->SetBackBtn(false);
    }
    if (copy->GetComponentInChildren<engine::AudioSource>(true) != nullptr) {
        SoundManager::Instance().StopBGM(false);
    }
    Show(cutsceneSkipObj, true);
}

std::vector<std::string> UIStory::CutSceneTexts(const std::string& name) {
    const auto& keys = FirebaseLogManager::Instance().korStringDic;
    if (!textIndex_) {
        std::vector<std::string_view> ordered;
        ordered.reserve(keys.size());
        for (const auto& [key, text] : keys) {
            ordered.push_back(key);
        }
        textIndex_.emplace(ordered);
    }
    std::vector<std::string> texts;
    for (const std::string& key : textIndex_->Find(name)) {
        texts.push_back(ReplaceSlashN(Tables().GetString(key)));
    }
    return texts;
}

void UIStory::CheckBGM() {
    if (nowStory.bgm_sound != "0") {
        if (const auto music = ParseSoundID(nowStory.bgm_sound)) {
            SoundManager::Instance().PlayBGM(*music, true);
        }
        return;
    }
    eSoundID music = eSoundID::bgm_labyrinth_garden_bgm_01;
    const auto stage = Tables().stageDataDic.find(nowStory.stage_id);
    const auto client = stage != Tables().stageDataDic.end()
                            ? Tables().chapterMapData.find(stage->second.chapter_id)
                            : Tables().chapterMapData.end();
    if (client != Tables().chapterMapData.end()) {
        if (const auto parsed = ParseSoundID(client->second.chapter_bgm)) {
            music = *parsed;
        } else {
            engine::Log::Error(kTag, "can not found sound Id : " + client->second.chapter_bgm);
        }
    }
    SoundManager::Instance().PlayBGM(music, true);
}

void UIStory::EndCutScene() {
    Show(bottomButtonParentObj, true);
    if (Background) {
        Background->Owner()->SetActive(true);
    }
    Show(LeftChara, true);
    Show(RightChara, true);
    Show(cutsceneParant, false);
    Show(cutsceneSkipObj, false);
    if (ITopBar* hud = Hud()) {
        hud->SetBackBtn(true);
    }
    CheckBGM();
    ShowNext();
}

void UIStory::OnClickSkipCutscene() {
    // The cut scene goes without its close actions.
    DestroyChildren(cutsceneParant.Get());
    if (CheckCanSkip()) {
        EndStory();
    } else {
        EndCutScene();
    }
}

// ---- skipping and the end ----

bool UIStory::CheckCanSkip() const {
    const auto stage = Tables().stageDataDic.find(serverStageData.stage_id);
    if (stage != Tables().stageDataDic.end()) {
        const auto chapter = Tables().chapterDataDic.find(stage->second.chapter_id);
        if (chapter != Tables().chapterDataDic.end() && chapter->second.difficulty == 2 &&
            chapter->second.chapter_type == 1) {
            return true;
        }
    }
    if (isBackStory) {
        return serverStageData.best_clear_star > 0;
    }
    return serverStageData.played_yn == "Y" ||
           engine::Settings::HasKey("story_stage_f_" + std::to_string(serverStageData.stage_id));
}

void UIStory::Skip() {
    const bool whole = CheckCanSkip();
    engine::Ref<UIStory> self(this);
    UIManager::Instance().SetCommonSelectPopup("", Text("txt_skip_story"), [self, whole] {
        if (!self) {
            return;
        }
        if (whole) {
            self->EndStory();
        } else {
            self->SceneSkip();
        }
    });
}

void UIStory::SceneSkip() {
    const int count = static_cast<int>(storyDataList.size());
    if (curruntIndex >= count - 1) {
        EndStory();
        return;
    }
    StopTyping();
    typingType = eTypingType::Typing_Text;
    do {
        ++curruntIndex;
    } while (curruntIndex < count &&
             storyDataList[static_cast<size_t>(curruntIndex)].type_id != kCutScene);
    ShowStory();
}

void UIStory::Replay() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    engine::Ref<UIStory> self(this);
    UIManager::Instance().SetCommonSelectPopup("", Text("txt_stage_story_replay_popup"), [self] {
        if (self) {
            self->SetReplay();
        }
    });
}

void UIStory::SetReplay() {
    StopTyping();
    InitStory();
}

void UIStory::EndStory() {
    StopTyping();
    if (UIManager::Instance().commonSelectPopup) {
        UIManager::Instance().commonSelectPopup->OnClose();
    }
    const int stageId = serverStageData.stage_id;
    if (!isBackStory) {
        engine::Settings::SetInt("story_stage_f_" + std::to_string(stageId), stageId);
        GoDressRoom();
        return;
    }
    if (previewPage == eUIPage::UIEventJourney) {
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIContest),
            Utils::ToParameter(eUIPage::UIEventJourneyStory, serverStageData));
    } else if (previewPage == eUIPage::UIJourney) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest),
                                            Utils::ToParameter(eUIPage::UIStory, serverStageData));
    }
}

void UIStory::GoDressRoom() {
    if (previewPage != eUIPage::UIEventJourney && previewPage != eUIPage::UIJourney) {
        return;
    }
    UIManager::Instance().AddUIBaseInfo(
        UIBaseInfo::Make(eUIPage::UIDressRoom),
        Utils::ToParameter(previewPage, storyDataList, serverStageData));
}

void UIStory::OnClose() {
    if (ITopBar* hud = Hud()) {
        hud->SetBackBtn(true);
    }
    if (isBackStory) {
        EndStory();
        return;
    }
    UIPage::OnClose();
}

void CommonStoryPopupAnim::OnCloseAnim() {
    if (auto* story = UIManager::Instance().GetCurrentPageInstance<UIStory>()) {
        story->OnPopupAnimEnd();
    }
}
