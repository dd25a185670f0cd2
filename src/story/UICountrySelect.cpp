/*
 * Builds the country selection page from a server answer, the popup that previews a country's
 * chapter, and a lighter pair of widgets that preview stage pictures by level. The page's SetData
 * turns the answer into slot states, and SelectCountry passes a country and chapter id on to the
 * popup. The popup looks up the chapter row, shows the matching background and dresses its
 * characters, then asks for confirmation before it calls back into the current page. Countries,
 * backgrounds and pictures are tied together by object names, so renaming an object in the scene
 * breaks the match without a compile error.
 */
#include "story/UICountrySelect.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "engine/log.h"
#include "player/DataManager.h"
#include "story/StoryUI.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using storyui::SetText;

constexpr const char* kTag = "UICountrySelect";


// The integers of the answer's array under `key`.
std::vector<int> Ids(const boost::json::object& msg, std::string_view key) {
    // A missing key or a value that is not an array gives an empty list, and elements that are not
    // integers are skipped, so a malformed answer marks fewer slots instead of throwing.
    std::vector<int> ids;
    const boost::json::value* list = msg.if_contains(key);
    if (list == nullptr || !list->is_array()) {
        return ids;
    }
    for (const boost::json::value& id : list->as_array()) {
        if (id.is_int64()) {
            ids.push_back(static_cast<int>(id.as_int64()));
        }
    }
    return ids;
}

// The prefix is the first part of the object names that the popups compare against, so the
// spelling must match the scene objects exactly. An unknown id gives nullptr, which callers must
// test before building a string from it.
const char* CountryPrefix(int countryId) {
    switch (countryId) {
        case 20000: return "Korea";
        case 30000: return "Thailand";
        case 40000: return "Ukraine";
        case 50000: return "China";
        default: return nullptr;
    }
}

// The country id after the "_" of a slot's object name; 0 without one.
int SlotCountry(const UIChapterCountrySlot& slot) {
    // The search runs from the end, so the name may hold other underscores: "Country_Slot_20000"
    // gives 20000.
    const std::string& name = slot.Owner()->Name();
    const size_t mark = name.rfind('_');
    return mark == std::string::npos ? 0 : Utils::IntConvert(name.substr(mark + 1));
}

}  // namespace

// ---- page ----

void UICountrySelect::OnAwake() {
    SetText(titleLabel, Text("txt_chapter_select_popup"));
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

// Parameters are the journey id, the difficulty and the server's JSON answer. The states are laid
// on in rising priority: Inactive first, then Lock, then Active. A country listed as both finished
// and locked therefore ends as Lock, and one that is also openable ends as Active. Changing the
// order of these steps changes which state wins.
void UICountrySelect::SetData(const ParameterArray& param) {
    journeyId = UIParam::GetOr<int>(param, 0, 0);
    difficulty = UIParam::GetOr<int>(param, 1, 0);
    const auto* answer = UIParam::Get<boost::json::value>(param, 2);
    const boost::json::value* found =
        answer != nullptr && answer->is_object() ? answer->as_object().if_contains("msg") : nullptr;
    // A static object gives both branches of the conditional below the same const lvalue type, so
    // msg refers to the answer itself without a copy and stays valid when there is no usable
    // "msg".
    static const boost::json::object empty;
    const boost::json::object& msg = found != nullptr && found->is_object() ? found->as_object() : empty;
    // The reset covers countries the answer doesn't mention: they stay Inactive with chapter id 0.
    for (const auto& slot : countrySlotList) {
        if (slot) {
            slot->SetInfo(SlotCountry(*slot), 0);
            slot->SetSlotState(eCountrySlotState::Inactive);
        }
    }
    const std::vector<int> finished = Ids(msg, "finish_country");
    const std::vector<int> locked = Ids(msg, "lock_country");
    for (const auto& slot : countrySlotList) {
        if (!slot) {
            continue;
        }
        const int country = SlotCountry(*slot);
        slot->SetInfo(country, 0);
        if (std::find(finished.begin(), finished.end(), country) != finished.end()) {
            slot->SetSlotState(eCountrySlotState::Inactive);
        }
        if (std::find(locked.begin(), locked.end(), country) != locked.end()) {
            slot->SetSlotState(eCountrySlotState::Lock);
        }
    }
    const boost::json::value* openable = msg.if_contains("openable_chapter");
    if (openable == nullptr || !openable->is_array()) {
        // Without a list of openable chapters no slot becomes Active, but the finished and locked
        // states set above remain.
        return;
    }
    for (const boost::json::value& entry : openable->as_array()) {
        if (!entry.is_object()) {
            continue;
        }
        // Reads one integer field of the entry, with 0 standing for a missing or non-integer
        // value.
        const auto number = [&entry](const char* key) {
            const boost::json::value* value = entry.as_object().if_contains(key);
            return value != nullptr && value->is_int64() ? static_cast<int>(value->as_int64()) : 0;
        };
        const int country = number("country_id");
        for (const auto& slot : countrySlotList) {
            if (slot && SlotCountry(*slot) == country) {
                // Only here does a slot receive a real chapter id. The first slot of the country
                // takes it and the search stops; a later entry for the same country overwrites the
                // earlier one.
                slot->SetInfo(country, number("chapter_id"));
                slot->SetSlotState(eCountrySlotState::Active);
                break;
            }
        }
    }
}

void UICountrySelect::SelectCountry(int chapterId) {
    selectChapterId = chapterId;
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(chapterId);
    // A chapter missing from the table gives country 0. The popup still opens, but finds no prefix
    // and no preview wears for it.
    const int country = chapter != chapters.end() ? chapter->second.country_id : 0;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCountrySelect,
                                   Utils::ToParameter(country, chapterId), false);
}

void UICountrySelect::RequestCountryOpen() {}

void UICountrySelect::RequestCountryOpenCallBack(const ParameterArray& /*param*/) {
    // The key is the difficulty stored by SetData, so the page must have received its parameters
    // before this runs.
    DataManager::Instance().difficultySelectCountryDic[difficulty] = false;
    OnClose();
}

// ---- chapter popup ----

std::vector<std::vector<int>> UIPopupCountrySelect::PreviewWears(int countryId, int difficulty) {
    // Difficulty 1 picks the first set and every other value the second. The outer list follows
    // the order of characterList, one entry per character, and the inner list holds the wear ids
    // in the order they are put on.
    const bool normal = difficulty == 1;
    switch (countryId) {
        case 20000:
            return normal ? std::vector<std::vector<int>>{{208006, 211003, 208013},
                                                          {205029, 205199, 201019}}
                          : std::vector<std::vector<int>>{{202059}, {201011, 201015, 204008, 207018}};
        case 30000:
            return normal ? std::vector<std::vector<int>>{{303014, 303010, 301019},
                                                          {301141, 301022, 301018, 301013, 301024}}
                          : std::vector<std::vector<int>>{{305008, 305015, 305011},
                                                          {307027, 406008, 301100}};
        case 40000:
            return normal ? std::vector<std::vector<int>>{{401019, 401068},
                                                          {404023, 404011, 302010, 404026}}
                          : std::vector<std::vector<int>>{{404150, 404151, 404022, 404073, 404024},
                                                          {401005, 401028}};
        case 50000:
            return normal ? std::vector<std::vector<int>>{{505025, 505043}, {507012, 507047, 507019}}
                          : std::vector<std::vector<int>>{{505049, 505007, 505054},
                                                          {507039, 505012, 507046}};
        default:
            return {};
    }
}

void UIPopupCountrySelect::OnAwake() {
    UIPopup::OnAwake();
    SetText(titleText, Text("common_chapter_info"));
    SetText(startChapterLabel, Text("txt_chapter_select_start"));
    SetText(stageCountLabel, Text("txt_chapter_select_stage_value") + " : ");
}

void UIPopupCountrySelect::SetData(const ParameterArray& param) {
    countryId = UIParam::GetOr<int>(param, 0, 0);
    chapterId = UIParam::GetOr<int>(param, 1, 0);
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(chapterId);
    // The row is a copy, so an id missing from the table can fall back to a default row and the
    // rest of the method needs no further checks.
    const StoryTables::ChapterData row =
        chapter != chapters.end() ? chapter->second : StoryTables::ChapterData{};
    const char* prefix = CountryPrefix(countryId);
    // Country 30000 with chapter number 2 and difficulty 1 gives "Thailand_Chapter_2_1". An
    // unknown country leaves the name empty, which hides every background in the loop below.
    const std::string background = prefix != nullptr
                                       ? std::string(prefix) + "_Chapter_" +
                                             std::to_string(row.chapter_num) + "_" +
                                             std::to_string(row.difficulty)
                                       : std::string();
    for (const auto& object : chapterBackgroundList) {
        if (object) {
            object->SetActive(!background.empty() && object->Name() == background);
        }
    }
    SetText(stageCountValueLabel, std::to_string(row.num_of_stage));
    const std::vector<std::vector<int>> looks = PreviewWears(countryId, row.difficulty);
    for (size_t i = 0; i < characterList.size(); ++i) {
        UIMultiRoleCharacter* character = characterList[i].Get();
        if (character == nullptr) {
            continue;
        }
        // The default wear goes on before the length check, so a character without a preview look
        // still appears in it, and the preview wears are applied over it.
        character->SetDefaultWear();
        if (i >= looks.size()) {
            continue;
        }
        // A preview: the wears show as owned and never reach the player's working look.
        for (int wearId : looks[i]) {
            character->SetWearByPrefab(wearId, false, true);
        }
    }
}

void UIPopupCountrySelect::StartChapter() {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(chapterId);
    const int number = chapter != chapters.end() ? chapter->second.chapter_num : 0;
    // The name joins the country, the chapter number and the chapter word, ends with a line break,
    // and fills the placeholder of the confirmation text.
    const std::string name = Text("country_name_" + std::to_string(countryId)) +
                             std::to_string(number) + Text("contentname_UIChapter") + "\n";
    // The callback runs only once the player answers, by which time the popup may be gone, so it
    // holds a reference and tests it before use.
    engine::Ref<UIPopupCountrySelect> self(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), Utils::CreateStringBuilderStrFormat(Text("txt_chapter_select"), {name}),
        [self] {
            if (self) {
                self->RequestCountryOpen();
                self->OnClose();
            }
        });
}

void UIPopupCountrySelect::RequestCountryOpen() {
    // The lookup gives null when the current page is of another type, and the call is then
    // dropped.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICountrySelect>()) {
        page->RequestCountryOpen();
    }
}

// ---- level preview ----

bool UIPopupCountrySelectMinigame::ActiveShown(const engine::Ref<engine::GameObject>& button) const {
    // A missing button or a button without an "Active" child counts as not shown, so the click
    // handlers go on instead of returning early.
    engine::GameObject* active = button ? button->FindChild("Active") : nullptr;
    return active != nullptr && active->ActiveSelf();
}

void UIPopupCountrySelectMinigame::SetActiveFace(const engine::Ref<engine::GameObject>& button,
                                                 bool shown) {
    if (engine::GameObject* active = button ? button->FindChild("Active") : nullptr) {
        active->SetActive(shown);
    }
}

void UIPopupCountrySelectMinigame::OnStart() {
    UIPopup::OnStart();
    for (const auto& label : lbBtnGirl) {
        SetText(label, Text("txt_stage_level_1"));
    }
    for (const auto& label : lbBtnGoddess) {
        SetText(label, Text("txt_stage_level_2"));
    }
}

void UIPopupCountrySelectMinigame::ShowStage(int level) {
    if (!trStageParent) {
        return;
    }
    // The chapter part is fixed at 1 and only the level varies: "Korea" with level 2 gives
    // "Korea_Chapter_1_2". Every other child of the parent is hidden, so at most the pictures of
    // that name stay visible.
    const std::string name = country + "_Chapter_1_" + std::to_string(level);
    for (size_t i = 0; i < trStageParent->ChildCount(); ++i) {
        engine::GameObject* picture = trStageParent->Child(i);
        picture->SetActive(picture->Name() == name);
    }
}

void UIPopupCountrySelectMinigame::SetData(const ParameterArray& param) {
    // The "Inactive" faces stay on all the time; selection is shown by switching the "Active" face
    // alone. Looping over pointers avoids copying the references.
    for (const auto* button : {&trBtnGirl, &tnBtnGoddess}) {
        if (engine::GameObject* inactive = *button ? (*button)->FindChild("Inactive") : nullptr) {
            inactive->SetActive(true);
        }
    }
    SetActiveFace(trBtnGirl, true);
    SetActiveFace(tnBtnGoddess, false);
    // The country must be set before ShowStage, which builds the picture name from it. An unknown
    // id is logged and leaves the previous value in place.
    const char* prefix = CountryPrefix(UIParam::GetOr<int>(param, 0, 0));
    if (prefix != nullptr) {
        country = prefix;
    } else {
        engine::Log::Error(kTag, "Not match object name");
    }
    ShowStage(1);
    Owner()->SetActive(true);
}

void UIPopupCountrySelectMinigame::OnClickedGirlLevel() {
    // A tap on the level already shown does nothing. Otherwise both faces are switched together,
    // keeping one level selected, and level 1 is drawn.
    if (ActiveShown(trBtnGirl)) {
        return;
    }
    SetActiveFace(trBtnGirl, true);
    SetActiveFace(tnBtnGoddess, false);
    ShowStage(1);
}

void UIPopupCountrySelectMinigame::OnClickedGoddessLevel() {
    if (ActiveShown(tnBtnGoddess)) {
        return;
    }
    SetActiveFace(tnBtnGoddess, true);
    SetActiveFace(trBtnGirl, false);
    ShowStage(2);
}

// Closing only hides the object, and SetData shows it again, so the same instance serves for the
// next country.
void UIPopupCountrySelectMinigame::OnClickedClose() { Owner()->SetActive(false); }
void UIPopupCountrySelectMinigame::OnClose() { Owner()->SetActive(false); }

void UICountrySelectMinigame::OnStart() { SetText(lbSelectContry, Text("txt_chapter_select_popup")); }

void UICountrySelectMinigameSlot::OnStart() {
    // The text key comes from the slot's own countryId, for example "country_name_20000", not from
    // its object name as on the main page.
    SetText(lbCountry, Text("country_name_" + std::to_string(countryId)));
}
