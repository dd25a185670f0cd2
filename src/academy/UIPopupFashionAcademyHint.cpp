/*
 * Fills one hint popup for several game modes, with the first parameter choosing the mode. The
 * academy, club and theatre paths each hide the tag slots and attribute badges through
 * InitSlotArr, then fill in what their table rows provide, so a missing row leaves the badges
 * hidden. Club and theatre share the same attribute and tag steps but read different stage tables.
 * Theatre also dresses a model and picks an interview line from the player's conversation
 * progress.
 */
#include "academy/UIPopupFashionAcademyHint.h"

#include <algorithm>
#include <array>

#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tables/UtilsTables.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"
#include "ui/UITagListSlot.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupFashionAcademyHint";

// A stage row's "attribute_1" to "attribute_5", by badge.
template <class Row>
int AttributeOf(const Row& row, size_t badge) {
    // Pointers to members let one template serve both stage row types. The badge index starts at
    // 0, so badge 0 reads attribute_1 and badge 4 reads attribute_5; anything beyond gives 0,
    // which ShowAttribute treats as nothing to show.
    const std::array<int Row::*, 5> fields{&Row::attribute_1, &Row::attribute_2, &Row::attribute_3,
                                           &Row::attribute_4, &Row::attribute_5};
    return badge < fields.size() ? row.*fields[badge] : 0;
}

}  // namespace

void UIPopupFashionAcademyHint::SetData(const ParameterArray& param) {
    SetText(titleLabel, TableText::GetString("hint_wear"));
    // Parameter 1 is the stage id for club and theatre, and parameter 2 the chapter for theatre; a
    // missing number falls back to 0.
    const auto mode = static_cast<eHintPopupType>(UIParam::GetOr<int>(param, 0, 0));
    SetShown(objTheatre, mode == eHintPopupType::Theatre);
    switch (mode) {
        case eHintPopupType::FashionAcademy:
            SetAcademyHintData();
            break;
        case eHintPopupType::Club:
            SetClubStageHintData(UIParam::GetOr<int>(param, 1, 0));
            break;
        case eHintPopupType::Theatre: {
            const auto* chapter = UIParam::Get<TableManager::TheatreChapter>(param, 2);
            SetTheatreHintData(UIParam::GetOr<int>(param, 1, 0),
                               chapter != nullptr ? std::optional(*chapter) : std::nullopt);
            break;
        }
        // This mode sets only the title and leaves the slots and badges untouched.
        case eHintPopupType::Ambassador:
            break;
    }
}

// Has to run before any slot or badge is filled, since the fill steps skip absent entries and
// would otherwise leave old ones visible.
void UIPopupFashionAcademyHint::InitSlotArr() {
    for (const auto& slot : tagSlotArr) {
        if (slot) {
            slot->Owner()->SetActive(false);
        }
    }
    for (const AttributeBadge& badge : attributeSlotArr) {
        SetShown(badge.obj, false);
    }
}

// An attribute of 0 leaves its badge hidden without moving later ones up, so attributes 3, 0, 5
// show badges 0 and 2.
void UIPopupFashionAcademyHint::ShowAttribute(size_t index, int attribute) {
    if (attribute == 0 || index >= attributeSlotArr.size()) {
        return;
    }
    const AttributeBadge& badge = attributeSlotArr[index];
    SetText(badge.label, TableText::GetString(Utils::GetAttributeName(attribute)));
    const auto& colours = DataManager::Instance().eTypeColor;
    // Attributes count from 1 and colours from 0, so attribute 3 takes colours[2]. A number
    // outside the colour list still shows its label, with the frame colour left as it was.
    if (engine::Sprite* frame = badge.frame.Get(); frame != nullptr && attribute >= 1 &&
                                                   static_cast<size_t>(attribute) <= colours.size()) {
        frame->SetColor(colours[static_cast<size_t>(attribute - 1)]);
    }
    SetShown(badge.obj, true);
}

void UIPopupFashionAcademyHint::SetAcademyHintData() {
    const TableManager& tables = TableManager::Instance();
    const int tagSet = DataManager::Instance().serverAcademyData.tag_set_id;
    if (const auto subject = tables.fashionAcademySubjectDataDic.find(tagSet);
        subject != tables.fashionAcademySubjectDataDic.end()) {
        SetText(academyDescLabel, TableText::GetString(subject->second.subject_language_id));
    }
    InitSlotArr();
    SetAcademyTagInfo();
}

void UIPopupFashionAcademyHint::SetAcademyTagInfo() {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.fashionAcademySeasonTagDataDic.find(DataManager::Instance().serverAcademyData.tag_set_id);
    if (row == tables.fashionAcademySeasonTagDataDic.end()) {
        return;
    }
    std::vector<TableManager::TagData> tags;
    // Each entry can expand to several tags, joined in order: two entries of two tags each fill
    // slots 0 to 3. Tags beyond the number of slots are dropped.
    for (int entry : row->second.tagList) {
        const std::vector<TableManager::TagData> rows = Utils::GetStageTagList(entry);
        tags.insert(tags.end(), rows.begin(), rows.end());
    }
    for (size_t i = 0; i < tags.size() && i < tagSlotArr.size(); ++i) {
        if (UITagListSlot* slot = tagSlotArr[i].Get()) {
            slot->SetSlot(tags[i]);
        }
    }
    // Only the first two attributes of a tag set are shown.
    const auto& attributes = row->second.attributeList;
    for (size_t i = 0; i < 2 && i < attributes.size(); ++i) {
        ShowAttribute(i, attributes[i]);
    }
}

// A tag with id 0 is skipped but still uses up its position, leaving a gap in the slots.
void UIPopupFashionAcademyHint::ShowStageTags(int stageId) {
    const std::vector<TableManager::TagData> tags = Utils::GetStageTagList(stageId);
    for (size_t i = 0; i < tags.size() && i < tagSlotArr.size(); ++i) {
        if (UITagListSlot* slot = tagSlotArr[i].Get(); slot != nullptr && tags[i].id != 0) {
            slot->SetSlot(tags[i]);
        }
    }
}

void UIPopupFashionAcademyHint::SetClubStageHintData(int stageId) {
    InitSlotArr();
    // Set before the row lookup, so stage 12 asks for "stage_name_12" even when the table has no
    // such stage.
    SetText(academyDescLabel, TableText::GetString("stage_name_" + std::to_string(stageId)));
    const auto& stages = TableManager::Instance().clubStageDataDic;
    const auto row = stages.find(stageId);
    if (row == stages.end()) {
        return;
    }
    for (size_t i = 0; i < attributeSlotArr.size(); ++i) {
        ShowAttribute(i, AttributeOf(row->second, i));
    }
    // Tags are shown only for stages whose clear_type is 2; the attributes above appear
    // regardless.
    if (row->second.clear_type == 2) {
        ShowStageTags(stageId);
    }
}

// Finds the player's progress with this designer, then the conversation that progress points to,
// and returns the id of the line just before the first one with teller 1 and output 2. A failed
// lookup or an empty conversation gives no value.
std::optional<int> UIPopupFashionAcademyHint::InterviewLine(int designerId) {
    const auto& progress = DataManager::Instance().serverTheatreData.user_conv_data;
    const auto entry = std::find_if(progress.begin(), progress.end(),
                                    [designerId](const auto& e) { return e.designer_id == designerId; });
    if (entry == progress.end()) {
        return std::nullopt;
    }
    const auto& designers = TableManager::Instance().theatreConvClientDic;
    const auto designer = designers.find(designerId);
    if (designer == designers.end()) {
        return std::nullopt;
    }
    const auto conversation = designer->second.find(entry->conv_prog_id);
    if (conversation == designer->second.end() || conversation->second.empty()) {
        return std::nullopt;
    }
    const auto& lines = conversation->second;
    // Trails one line behind the check: for ids 10, 11, 12 with the match at 12 the result is 11.
    // A match on the first line gives no value, and no match at all gives the last id.
    std::optional<int> kept;
    for (const auto& line : lines) {
        if (line.teller == 1 && line.output == 2) {
            return kept;
        }
        kept = line.id;
    }
    return kept;
}

void UIPopupFashionAcademyHint::SetTheatreHintData(int stageId,
                                                   const std::optional<TableManager::TheatreChapter>& chapter) {
    InitSlotArr();
    SetText(academyDescLabel, "");
    // Without a chapter the designer and wear set ids are both 0 and go through the same lookups
    // as real ones.
    const int designer = chapter ? chapter->designer_id : 0;
    const std::optional<int> line = InterviewLine(designer);
    SetText(lbTheatre, line ? Utils::CreateStringBuilderStrFormat(TableText::GetString("theatre_interview_text_{0}"),
                                                                  {std::to_string(*line)})
                            : std::string());
    if (UIMultiRoleCharacter* model = modelTheatre.Get()) {
        // The default outfit goes on first, so the set's pieces are applied over it and a missing
        // set leaves the model in the default.
        model->SetDefaultWear();
        const auto& sets = TableManager::Instance().wearSetDataDic;
        const int setId = chapter ? chapter->wear_set_id : 0;
        if (const auto set = sets.find(setId); set != sets.end()) {
            for (const auto& [type, wear] : set->second.GetWearSetDic()) {
                // Foreground and background objects belong to the set but are not put on the
                // model.
                if (type != eWearType::foregroundobject && type != eWearType::backgroundobject) {
                    model->SetWearByPrefab(wear, false, true);
                }
            }
        } else {
            engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        }
    }
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto row = stages.find(stageId);
    // The interview text and model are already in place here, so an unknown stage costs only the
    // attributes and tags.
    if (row == stages.end()) {
        return;
    }
    for (size_t i = 0; i < attributeSlotArr.size(); ++i) {
        ShowAttribute(i, AttributeOf(row->second, i));
    }
    if (row->second.clear_type == 2) {
        ShowStageTags(stageId);
    }
}
