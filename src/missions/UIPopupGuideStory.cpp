/*
 * Plays a list of story lines one at a time, then passes the stored rewards to the common reward
 * popup. SetData copies both lists and fills in missing texts, and ShowStory draws the line at
 * curruntIndex and starts the typing routine. OnClickTextBox and ShowNext move the index on and
 * come back to ShowStory until the index leaves the list, which leads to EndStory. The routine and
 * the taps share typingType, which decides whether a tap completes the line or leaves it.
 */
#include "missions/UIPopupGuideStory.h"

#include <algorithm>
#include <memory>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "story/StoryMapWidgets.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupGuideStory";

// The search goes on behind the inserted text, so a replacement is not searched again. With an
// empty `to` it resumes at the same index, where the rest has moved up, so a whole run of
// backslashes goes. `from` must not be empty, or the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    // A lead byte of 0x41 gives 1, 0xC3 gives 2, 0xE3 gives 3 and 0xF0 gives 4. A continuation
    // byte (0x80 to 0xBF) counts as 1, so a step that starts inside a character still moves
    // forward.
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

void ClearChildren(engine::GameObject* holder) {
    if (holder == nullptr) {
        return;
    }
    // Counting down keeps the indexes still to be visited right even if a destroyed child leaves
    // the list at once.
    for (size_t i = holder->ChildCount(); i > 0; --i) {
        engine::Destroy(holder->Child(i - 1));
    }
}

}  // namespace

// Line breaks are converted before the other backslashes go; in the reverse order the text a\nb
// would show as "anb".
std::string UIPopupGuideStory::DisplayForm(const std::string& text) {
    return Replace(Replace(text, "\\n", "\n"), "\\", "");
}

engine::Color UIPopupGuideStory::TextBoxColor(int textboxType) {
    switch (textboxType) {
        case 1:
        case 2:
        case 4: return Utils::HexToColor("4B4B4B");
        case 3: return Utils::HexToColor("FFFFFF");
        default: return engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
}

size_t UIPopupGuideStory::RevealEnd(const std::string& text, size_t position) {
    const size_t size = text.size();
    size_t at = position;
    while (at < size && text[at] == '\\') {
        ++at;
    }
    if (at >= size) {
        return size;
    }
    // In "[FF0000]Hi[-]!" the first closing bracket is at 7 and the second at 12, so the step ends
    // at 14, past the "!". Without a second bracket, or with nothing after it, the rest of the
    // text appears in one step.
    if (text[at] == '[') {
        const size_t first = text.find(']', at);
        const size_t second = first == std::string::npos ? first : text.find(']', first + 1);
        if (second == std::string::npos || second + 1 >= size) {
            return size;
        }
        at = second + 1;
    }
    return std::min(size, at + SequenceLength(static_cast<unsigned char>(text[at])));
}

// A missing parameter becomes an empty list, and with no lines ShowStory goes straight to the
// ending.
void UIPopupGuideStory::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    curruntIndex = 0;
    const auto* lines = UIParam::Get<std::vector<TableManager::GuideStoryData>>(param, 0);
    storyDataList = lines != nullptr ? *lines : std::vector<TableManager::GuideStoryData>{};
    const auto* rewards = UIParam::Get<std::vector<RewardInfo>>(param, 1);
    rewardinfoList = rewards != nullptr ? *rewards : std::vector<RewardInfo>{};
    auto& stories = TableManager::Instance().guideStoryDataDic;
    for (TableManager::GuideStoryData& line : storyDataList) {
        if (!line.translation_language.empty()) {
            continue;
        }
        // Real line breaks are kept as backslash and n. RevealEnd skips the backslash and takes
        // the n in the same step, so a partly typed text never ends between the two.
        line.translation_language =
            Replace(TableText::GetString(line.script_language_id), "\n", "\\n");
        // The table keeps the text for the story's later plays.
        auto group = stories.find(line.group_id);
        if (group == stories.end()) {
            continue;
        }
        // storyDataList holds copies, so the text must also be written to the table's own row,
        // found by id.
        for (TableManager::GuideStoryData& row : group.value()) {
            if (row.id == line.id) {
                row.translation_language = line.translation_language;
            }
        }
    }
    settingUp_ = true;
    ShowStory();
    settingUp_ = false;
}

void UIPopupGuideStory::ShowStory() {
    if (curruntIndex < 0 || curruntIndex >= static_cast<int>(storyDataList.size())) {
        if (settingUp_) {
            // Still being opened: the page stack closes it once the opening is over.
            StartRoutine(CoEndStory());
        } else {
            EndStory();
        }
        return;
    }
    nowStory = storyDataList[static_cast<size_t>(curruntIndex)];
    ShowCharacter(leftCharPos, nowStory.character_1_id, nowStory.character_1_emotion_id);
    ShowCharacter(rightCharPos, nowStory.character_2_id, nowStory.character_2_emotion_id);
    const auto name = [](int npc) {
        return TableText::GetString("character_name_" + std::to_string(npc));
    };
    // Any teller_id other than 1 or 2 hides both name boxes.
    SetShown(leftNameBoxObj, nowStory.teller_id == 1);
    SetShown(rightNameBoxObj, nowStory.teller_id == 2);
    if (nowStory.teller_id == 1) {
        SetText(leftNameLabel, name(nowStory.character_1_id));
    } else if (nowStory.teller_id == 2) {
        SetText(rightNameLabel, name(nowStory.character_2_id));
    }
    // An empty line shows an empty box until a tap completes it.
    SetText(textBoxLabel, "");
    SetShown(nextBtn, false);
    if (!nowStory.translation_language.empty()) {
        StartTyping();
    }
    SetTextBoxState(nowStory.textbox_type);
}

void UIPopupGuideStory::ShowCharacter(const engine::Ref<engine::GameObject>& anchor, int npcId,
                                      int emotion) {
    // An earlier figure stays under the hidden anchor and is cleared when a character is next
    // shown there.
    if (npcId < 1) {
        SetShown(anchor, false);
        return;
    }
    SetShown(anchor, true);
    engine::GameObject* holder = anchor.Get();
    ClearChildren(holder);
    const auto& npcs = TableManager::Instance().npcDataDic;
    const auto npc = npcs.find(npcId);
    const std::string prefab = npc != npcs.end() ? npc->second.character_prefab : std::string();
    // An unknown npc, an empty prefab name and "0" all leave the place empty, and the line still
    // plays.
    if (prefab.empty() || prefab == "0") {
        engine::Log::Warning(kTag, "None character");
        return;
    }
    const engine::Template figure =
        ResourceManager::Instance().LoadAssetBundleCharacterObj(0, 0, prefab);
    engine::GameObject* copy = figure.Instantiate(holder);
    if (copy == nullptr) {
        engine::Log::Error(kTag, "Resoure Load Error. Path:" + prefab);
        return;
    }
    copy->GetTransform().localScale = {1.0f, 1.0f};
    auto* standing = copy->GetComponent<UICharaterStanding>();
    if (standing == nullptr) {
        standing = copy->AddComponent<UICharaterStanding>();
    }
    standing->SetEmotion(emotion);
    // A non-zero animal_type is used directly as the figure's vertical offset.
    if (npc->second.animal_type != 0) {
        copy->GetTransform().localPosition = {0.0f, static_cast<float>(npc->second.animal_type)};
    }
}

void UIPopupGuideStory::SetTextBoxState(int textboxType) {
    // Look 3 shows index 2. A look outside 1 to 4 shows none of the boxes, and the label turns
    // black.
    for (size_t i = 0; i < textBoxStateArr.size(); ++i) {
        SetShown(textBoxStateArr[i], textboxType == static_cast<int>(i) + 1);
    }
    if (engine::Label* label = textBoxLabel.Get()) {
        label->SetColor(TextBoxColor(textboxType));
    }
}

void UIPopupGuideStory::StartTyping() {
    // A tap while a line types replaces that run: the new one shows the whole line.
    if (typing_) {
        StopRoutine(typing_);
    }
    typing_ = StartRoutine(CoTyping());
}

engine::Routine UIPopupGuideStory::CoTyping() {
    SetText(textBoxLabel, "");
    SetShown(nextBtn, false);
    const std::string text = nowStory.translation_language;
    if (typingType == 1) {
        SetText(textBoxLabel, DisplayForm(text));
        SetShown(nextBtn, true);
        co_return;
    }
    size_t end = 0;
    // RevealEnd moves at least one byte forward, so the loop ends. Each step converts the text
    // again from its start; at 0.07 seconds a step, ten plain characters take about 0.7 seconds.
    while (end < text.size()) {
        end = RevealEnd(text, end);
        SetText(textBoxLabel, DisplayForm(text.substr(0, end)));
        co_await engine::WaitForSeconds{typingSpeed};
    }
    SetShown(nextBtn, true);
    typingType = 1;
}

void UIPopupGuideStory::OnClickTextBox() {
    if (typingType == 1) {
        ShowNext();
        return;
    }
    // Must be set before StartTyping, because CoTyping reads it to choose between the whole line
    // and single steps.
    typingType = 1;
    StartTyping();
}

void UIPopupGuideStory::ShowNext() {
    const engine::Label* box = textBoxLabel.Get();
    // The box holds the display form and nowStory the raw text, so a line with backslashes counts
    // as complete only through typingType.
    const bool shownWhole = box != nullptr && box->Text() == nowStory.translation_language;
    if (typingType != 1 && !shownWhole) {
        return;
    }
    typingType = 0;
    ++curruntIndex;
    ShowStory();
}

engine::Routine UIPopupGuideStory::CoEndStory() {
    co_await engine::NextFrame{};
    EndStory();
}

void UIPopupGuideStory::EndStory() {
    if (typing_) {
        StopRoutine(typing_);
    }
    UIManager& ui = UIManager::Instance();
    if (UIPopup* select = ui.commonSelectPopup.Get()) {
        select->OnClose();
    }
    // The rewards are copied to a local before OnClose, so nothing after it depends on this
    // popup's members.
    const auto rewards = std::make_shared<std::vector<RewardInfo>>(rewardinfoList);
    OnClose();
    ui.SetCommonRewardPopup(rewards, {}, {}, 0, {}, true);
}
