/*
 * Shows a sideways list of girls and, for a chosen one, a detail page with level, gauge, force,
 * profile and a typed-out line of speech. The list builds one slot per table row; a slot checks
 * its lock and new mark before it opens the detail page with the girl's id. Fixed data comes from
 * the tables and progress from DataManager's dictionary, where a girl without an entry counts as
 * locked and at level 0. A settings flag per girl links a level gain to a toast that the detail
 * page shows once.
 */
#include "academy/UIGirlTemple.h"

#include <cmath>
#include <string>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "academy/GrowthRules.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIGirlTemple";
constexpr const char* kModelName = "CharacterModel";
// Share of the remaining distance covered per second of frame time, used by the list's Update; a
// higher value makes the glide snappier.
constexpr float kGlidePerSecond = 8.0f;
constexpr float kTypeCharsPerSecond = 30.0f;

TableManager& Tables() { return TableManager::Instance(); }
// Null means the player has no record for this girl, which callers must treat as a normal case.
// The pointer leads into the live dictionary, so use it at once and do not store it.
const ServerTempleGirlData* StateOf(int girlId) {
    const auto& girls = DataManager::Instance().serverTempleGirlDataDic;
    const auto found = girls.find(girlId);
    return found != girls.end() ? &found->second : nullptr;
}

// A string field of a record by its name ("girl_script_2"), as the tables' line fields are read.
template <class Record>
std::string FieldByName(const Record& record, const std::string& name) {
    std::string value;
    // Walks the record's described public members and compares their names at run time, skipping
    // those that are not strings. A name that matches nothing gives an empty string, so a misspelt
    // field shows up as missing text and not as a build error.
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto member) {
        using Type = std::remove_cvref_t<decltype(record.*member.pointer)>;
        if constexpr (std::is_same_v<Type, std::string>) {
            if (name == member.name) {
                value = record.*member.pointer;
            }
        }
    });
    return value;
}

void SetHudBackOnly() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

// Saving, testing and clearing the flag all build the key here, so they cannot drift apart; girl 7
// gives "girl_has_levelup_7".
std::string UnlockKey(int girlId) { return Utils::CreateStringBuilderStrFormat("girl_has_levelup_{0}", {girlId}); }

}  // namespace

void PlaceGirlModel(engine::GameObject* pivot, const TableManager::GirlTempleClientData& girl) {
    if (pivot == nullptr) {
        return;
    }
    // The model is found again by its fixed name, so calling this repeatedly on one pivot replaces
    // the picture instead of stacking a second one on top.
    if (engine::GameObject* old = pivot->FindChild(kModelName)) {
        engine::Destroy(old);
    }
    auto* model = engine::GameObject::Create(kModelName, pivot);
    model->GetTransform().localPosition = {};
    model->GetTransform().localScale = {1.0f, 1.0f};
    model->GetTransform().size = {260.0f, 260.0f};
    auto* picture = model->AddComponent<engine::Texture>();
    picture->SetImage(ResourceManager::Instance().GetOtherIconTexture("girltemple_pet/" + girl.girl_prefab, true));
    picture->SetDepth(3);
}

// ---- the list ----

std::mt19937& UIGirlTemple::Random() {
    // Seeded once, on first use, and shared by all speech draws; a generator made anew on each
    // call would cost a fresh seed every time.
    static std::mt19937 random{std::random_device{}()};
    return random;
}

void UIGirlTemple::OnAwake() {
    SetText(titlelabel, Text("content_name_temple_girl"));
    SetHudBackOnly();
}

void UIGirlTemple::SetData(const ParameterArray& param) {
    SetHudBackOnly();
    // Without a parameter the earlier selection stays, so the list reopens at the same girl.
    if (!param.empty()) {
        selectGirlNum = UIParam::GetOr<int>(param, 0, 0);
    }
    engine::GameObject* list = grid.Get();
    if (list == nullptr) {
        return;
    }
    while (list->ChildCount() > 0) {
        engine::GameObject* child = list->Child(list->ChildCount() - 1);
        // Detaching is what lowers ChildCount, so the loop ends no matter when Destroy really
        // removes the object.
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    horiCnt = 0;
    horiIndex = 0;
    for (const auto& [id, row] : Tables().girlTempleClientDataDic) {
        engine::GameObject* made = engine::Templates::Instantiate(girlslot, list);
        if (made == nullptr) {
            continue;
        }
        // Position and index both follow the number of slots made so far, not the girl's id, so a
        // slot that fails to be created leaves no gap in the row.
        made->GetTransform().localPosition = {kGirlWidth * static_cast<float>(horiCnt), 0.0f};
        if (auto* slot = made->GetComponent<GirlTempleSelectSlot>()) {
            slot->Init(&row, horiCnt);
        }
        ++horiCnt;
    }
    if (uiPanel) {
        // The panel's position and its clip offset are always set as opposites: for index 2 the
        // panel moves two widths left and the clip window two widths right. OnClickArrow reads the
        // clip offset as the scroll position, so changing one without the other would break it.
        uiPanel->Owner()->GetTransform().localPosition = {-kGirlWidth * static_cast<float>(selectGirlNum), 0.0f};
        uiPanel->SetClipOffset({kGirlWidth * static_cast<float>(selectGirlNum), 0.0f});
    }
    // Stops a glide left from before, which Update would otherwise carry on and pull the list away
    // from the selected girl.
    springPanel.enabled = false;
}

// Finds the slot nearest to the current scroll position and aims one further. The live position
// counts, not the pending target: a second tap when a glide from slot 0 to slot 1 is only 0.3 of
// the way aims at slot 1 again.
void UIGirlTemple::OnClickArrow(int right) {
    if (!uiPanel) {
        return;
    }
    const float x = uiPanel->ClipOffset().x;
    const int n = horiCnt;
    horiIndex = 0;
    const auto windowOf = [x, n] {
        int k = 0;
        for (; k < n; ++k) {
            // Each window reaches half a width to both sides, with the lower edge included and the
            // upper one not, so no position belongs to two slots. An offset of 1.4 widths gives
            // slot 1, and exactly 1.5 gives slot 2.
            const float centre = kGirlWidth * static_cast<float>(k);
            if (x >= centre - kGirlWidth / 2 && x < centre + kGirlWidth / 2) {
                return std::make_pair(k, true);
            }
        }
        return std::make_pair(k, false);
    };
    if (right == 1) {
        if (n >= 1) {
            const int c = windowOf().first + 1;
            horiIndex = c;
            // The target changes only when there is a slot to go to: with five slots, a tap at
            // slot 4 gives 5 and is not taken over.
            if (c < n) {
                springPanel.target = -kGirlWidth * static_cast<float>(c);
            }
        }
    } else if (n >= 1) {
        const auto [k, found] = windowOf();
        const int c = found ? k - 1 : n - 2;
        horiIndex = c;
        if (c != -1) {
            springPanel.target = -kGirlWidth * static_cast<float>(c);
        }
    } else {
        springPanel.target = 0.0f;
    }
    springPanel.enabled = true;
}

void UIGirlTemple::Update() {
    if (!springPanel.enabled || !uiPanel) {
        return;
    }
    engine::Vec2& at = uiPanel->Owner()->GetTransform().localPosition;
    // Moves by a share of what is left, so the glide slows as it nears: a frame of 0.016 seconds
    // covers 12.8 percent. The cap at 1 keeps a frame longer than 0.125 seconds from overshooting.
    const float step = std::min(1.0f, kGlidePerSecond * engine::Engine::Get().Time().deltaTime);
    at.x += (springPanel.target - at.x) * step;
    // Shrinking steps would only creep towards the target, so the last half unit is jumped and the
    // glide switched off.
    if (std::fabs(springPanel.target - at.x) < 0.5f) {
        at.x = springPanel.target;
        springPanel.enabled = false;
    }
    uiPanel->SetClipOffset({-at.x, 0.0f});
}

// Serves both the slots and the detail page. The default line is always the first; otherwise one
// of four is drawn. Missing table rows are logged as errors, while a girl without server state
// quietly gives an empty string, as that is an ordinary case.
std::string UIGirlTemple::GetGirlSpeechMsg(int girlId, bool isDefault) {
    const auto& scripts = Tables().girlTempleScriptDic;
    const auto girl = scripts.find(girlId);
    if (girl == scripts.end()) {
        engine::Log::Error(kTag, "can not found girl id : " + std::to_string(girlId));
        return "";
    }
    const ServerTempleGirlData* state = StateOf(girlId);
    if (state == nullptr) {
        return "";
    }
    const auto row = girl->second.find(state->level);
    std::uniform_int_distribution<int> pick(1, 4);
    const int drawn = pick(Random());
    if (row == girl->second.end()) {
        engine::Log::Error(kTag, "can not found girl script level : " + std::to_string(state->level));
        return "";
    }
    const std::string key = FieldByName(row->second, "girl_script_" + std::to_string(isDefault ? 1 : drawn));
    return key.empty() ? "" : Text(key);
}

// ---- a girl's slot ----

void GirlTempleSelectSlot::Init(const TableManager::GirlTempleClientData* data, int index) {
    // Only a pointer to the table's row is kept, not a copy; the slot does not own it and needs
    // the row to stay in place.
    m_girltempleData = data;
    IndexProperty = index;
    if (TutorialGate::Get().IsTutorialPlaying()) {
        Owner()->SetName("GirlTempleSelectSlot_" + std::to_string(index));
    }
    if (data == nullptr) {
        return;
    }
    SetText(namelabel, Text(data->character_name_language));
    if (GirlTemple_Girl_pivot) {
        PlaceGirlModel(GirlTemple_Girl_pivot.Get(), *data);
        if (Guardian) {
            Guardian->SetSpriteName(data->pet_illustration);
        }
    }
    const ServerTempleGirlData* state = StateOf(data->id);
    // Both a missing record and one that is not open show the lock. onClickOpen later reads the
    // lock and the new mark from these objects' visibility, so they decide behaviour as well as
    // looks.
    SetShown(goLock, state == nullptr || !state->is_open);
    SetShown(newMark, state != nullptr && state->new_mark == "Y");
    SetText(lbSpeech, UIGirlTemple::GetGirlSpeechMsg(data->id, true));
}

void GirlTempleSelectSlot::onClickOpen() {
    if (m_girltempleData == nullptr) {
        return;
    }
    // The order of checks matters: a locked girl only gets a hint, a new one must have her mark
    // cleared first, and only then does the page open.
    if (goLock && goLock->ActiveSelf()) {
        const auto stage = Tables().girlTempleStageDic.find(m_girltempleData->id);
        int stageNum = 0;
        if (stage != Tables().girlTempleStageDic.end()) {
            // The stage number for the hint takes two lookups, from girl to opening stage and from
            // there to its number; if either row is missing, 0 is shown.
            const auto played = Tables().stageDataDic.find(stage->second.open_stage_id);
            stageNum = played != Tables().stageDataDic.end() ? played->second.stage_num : 0;
        }
        UIManager::Instance().SetToastPopup(Utils::CreateStringBuilderStrFormat(
            Text("temple_girl_des1"), {Text("labyrinthgarden_title"), std::to_string(stageNum)}));
        return;
    }
    if (newMark && newMark->ActiveSelf()) {
        engine::Ref<GirlTempleSelectSlot> self(this);
        // The page opens from the callback, not here, so the mark is cleared before the slot is
        // left. If the slot has gone by then, nothing happens.
        NetworkManager::Instance().RequestUnNewMark(2, m_girltempleData->id, [self] {
            if (self) {
                self->RequestUnNewMarkCallBack();
            }
        });
        return;
    }
    Open();
}

void GirlTempleSelectSlot::RequestUnNewMarkCallBack() {
    if (m_girltempleData == nullptr) {
        return;
    }
    INewMarks::Get().SetGirlOpenState(m_girltempleData->id, false);
    SetShown(newMark, false);
    Open();
}

// Needs m_girltempleData to be set; both callers test it first.
void GirlTempleSelectSlot::Open() {
    UIManager& ui = UIManager::Instance();
    // The list page's parameter is its slot index, which UIGirlTemple::SetData reads as the
    // selection, while the detail page takes the girl's id. The two must not be swapped.
    ui.SetCurrentBasePageParam(Utils::ToParameter(IndexProperty));
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGirlTempleCharacter), Utils::ToParameter(m_girltempleData->id));
}

// ---- the gauge ----

void LikeAbilityGuage::OnAwake() {
    if (GuageBar) {
        GuageBar->Owner()->SetActive(true);
    }
    if (GuageBar_move) {
        GuageBar_move->Owner()->SetActive(true);
    }
}

// ---- the detail page ----

void UIGirlTempleCharacter::OnAwake() {
    SetHudBackOnly();
    SetText(lbTitle, Text("contentname_UIGirlTempleCharacter"));
    SetText(Favorability_tag, Text("common_favorability"));
    SetText(skilltag, Text("common_force"));
    SetText(buttontag_sendgift, Text("common_gift"));
    // Emptied so that no placeholder text from the template shows before SetData has found its
    // girl.
    for (auto* label : {&charactername, &Favorabilityval, &Favorabilitylevel, &skillname, &skilldesc}) {
        SetText(*label, "");
    }
    if (likeslider) {
        likeslider->SetValue(0.0f);
    }
    currentData = nullptr;
}

void UIGirlTempleCharacter::SetData(const ParameterArray& param) {
    SetHudBackOnly();
    const int girlId = UIParam::GetOr<int>(param, 0, 0);
    // Must be known before SetCharacterData, which caps the level with it. An unknown id is logged
    // below and leaves the page unfilled.
    levelMax = GrowthRules::LevelMax();
    const auto found = Tables().girlTempleClientDataDic.find(girlId);
    if (found == Tables().girlTempleClientDataDic.end()) {
        engine::Log::Error(kTag, "can not found girl id : " + std::to_string(girlId));
        return;
    }
    currentData = &found->second;
    SetCharacterData();
    ShowProfileToast();
}

void UIGirlTempleCharacter::ShowProfileToast() {
    if (currentData != nullptr && HasUnlockedProfileData(currentData->id)) {
        UIManager::Instance().SetToastPopup(Text("temple_girl_added_profile"));
        // Clearing the flag right after the toast makes it appear once per unlock, although both
        // opening the page and closing the gift popup come through here.
        RemoveUnlockedProfileData(currentData->id);
    }
}

void UIGirlTempleCharacter::SetCharacterData() {
    if (currentData == nullptr) {
        return;
    }
    const TableManager::GirlTempleClientData& girl = *currentData;
    SetText(charactername, Text(girl.character_name_language));
    SetText(characterdesc, Text(girl.character_des_language));
    SetText(skillname, Text(girl.force_name_language));
    SetText(skilltag, Text("common_force"));
    const ServerTempleGirlData* state = StateOf(girl.id);
    girllevel = state != nullptr ? state->level : 0;
    const int currentExp = state != nullptr ? state->current_exp : 0;
    // Capped before the gauge, force and profile lookups use it, so they never ask for a level
    // beyond the maximum.
    if (girllevel > levelMax) {
        engine::Log::Error(kTag, "girl level is over max level : " + std::to_string(girllevel));
        girllevel = levelMax;
    }
    SetText(Favorabilitylevel, std::to_string(girllevel));
    float bar = 0.0f;
    if (girllevel < levelMax) {
        // The gauge measures progress to the next level: at level 3 with 40 points and 100
        // required for level 4, the bar stands at 0.4 and the label reads "40/100". At the maximum
        // level there is no next one, so the bar is empty and the label blank.
        const std::optional<int> required = GrowthRules::RequiredExp(girllevel + 1);
        if (required && *required > 0 && currentExp != 0) {
            bar = static_cast<float>(currentExp) / static_cast<float>(*required);
        }
        SetText(Favorabilityval, required ? std::to_string(currentExp) + "/" + std::to_string(*required) : "");
    } else {
        SetText(Favorabilityval, "");
    }
    if (likeslider) {
        likeslider->SetValue(bar);
    }
    if (skiltexture) {
        skiltexture->SetImage(ResourceManager::Instance().GetOtherIconTexture(girl.force_icon, true));
    }
    const TableManager::GirlTempleForceData* force = GrowthRules::DisplayedForce(girl.id, girllevel);
    const float percent = force != nullptr ? GrowthRules::ForcePercent(*force) : 0.0f;
    SetText(skilldesc, Utils::CreateStringBuilderStrFormat(Text(girl.force_des_language),
                                                           {TextFormat::ToString(percent, "0.##")}));
    PlaceGirlModel(trCharacterPivot.Get(), girl);
    int unlocked = 0;
    if (const auto scripts = Tables().girlTempleScriptDic.find(girl.id); scripts != Tables().girlTempleScriptDic.end()) {
        if (const auto row = scripts->second.find(girllevel); row != scripts->second.end()) {
            unlocked = row->second.activaty_profile;
        }
    }
    std::string profile;
    for (int i = 1; i <= PROFILE_MAX; ++i) {
        profile += Text("temple_girl_profile_0_" + std::to_string(i)) + " : ";
        if (i <= unlocked) {
            profile += Text(FieldByName(girl, "girl_profile_" + std::to_string(i)));
        }
        profile += "\n";
    }
    SetText(lbProfile, profile);
    PlaySpeech(true);
}

// Only sets up the line and empties the label; Update then types it out. Starting again at 0 lets
// a tap interrupt a line that is still being typed.
void UIGirlTempleCharacter::PlaySpeech(bool isDefault) {
    efxSpeech.full = currentData != nullptr ? UIGirlTemple::GetGirlSpeechMsg(currentData->id, isDefault) : "";
    efxSpeech.shown = 0.0f;
    SetText(lbSpeech, "");
}

void UIGirlTempleCharacter::Update() {
    if (efxSpeech.shown >= static_cast<float>(efxSpeech.full.size())) {
        return;
    }
    // Progress is counted in bytes, not characters: 90 bytes take three seconds, so text with
    // three bytes per character appears at about ten characters a second.
    efxSpeech.shown += kTypeCharsPerSecond * engine::Engine::Get().Time().deltaTime;
    std::size_t count = std::min(efxSpeech.full.size(), static_cast<std::size_t>(efxSpeech.shown));
    // Never cut a character of several bytes in two.
    while (count < efxSpeech.full.size() && (static_cast<unsigned char>(efxSpeech.full[count]) & 0xC0) == 0x80) {
        // If the count would stop after the first byte of a three-byte character, it moves on from
        // 1 to 3 and shows the whole character.
        ++count;
    }
    SetText(lbSpeech, efxSpeech.full.substr(0, count));
}

void UIGirlTempleCharacter::OnClickLikeRewardInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLikeabilityReward, {});
}

void UIGirlTempleCharacter::OnClickSkillInfo() {
    if (currentData != nullptr) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillInfo, Utils::ToParameter(currentData->id));
    }
}

void UIGirlTempleCharacter::OnClickSendGiftBtn() {
    // Testing for equality is enough because SetCharacterData never leaves girllevel above
    // levelMax.
    if (girllevel == levelMax) {
        UIManager::Instance().SetToastPopup(Text("server_error_27001"));
        return;
    }
    if (currentData != nullptr) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGift, Utils::ToParameter(currentData->id), true);
    }
}

void UIGirlTempleCharacter::OnClickedSpeech() { PlaySpeech(false); }

void UIGirlTempleCharacter::OnClosedPopupGift() { ShowProfileToast(); }

bool UIGirlTempleCharacter::HasUnlockedProfileData(int girlId) {
    return engine::Settings::GetInt(UnlockKey(girlId), 0) == 1;
}

// Writing 0 has the same effect as never having saved the flag, since 0 is also the default when
// reading.
void UIGirlTempleCharacter::RemoveUnlockedProfileData(int girlId) { engine::Settings::SetInt(UnlockKey(girlId), 0); }

// Leaves a mark for later and shows nothing itself; ShowProfileToast picks it up. It must
// therefore run before the gift popup reports its closing, or the toast waits until the page is
// next opened.
void UIGirlTempleCharacter::SaveUnlockedProfileData(int girlId, int prevLevel, int currLevel) {
    const auto& scripts = Tables().girlTempleScriptDic;
    const auto girl = scripts.find(girlId);
    if (girl == scripts.end()) {
        return;
    }
    const auto before = girl->second.find(prevLevel);
    const auto after = girl->second.find(currLevel);
    if (before == girl->second.end() || after == girl->second.end()) {
        return;
    }
    // Compares revealed lines, not levels: going from 2 lines to 3 sets the flag, while a level
    // gain that reveals nothing new leaves it untouched.
    if (before->second.activaty_profile < after->second.activaty_profile) {
        engine::Settings::SetInt(UnlockKey(girlId), 1);
    }
}
