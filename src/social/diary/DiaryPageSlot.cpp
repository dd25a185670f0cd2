#include "social/diary/DiaryPageSlot.h"

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/assets.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryPageEdit.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/DecoFigures.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

// Question steps and wear steps of the step table.
constexpr int kQuestionStep = 1;
constexpr int kWearStep = 2;
enum : int { kTextEssay = 1, kTextObjective = 2, kImageObjective = 3, kTextImageObjective = 4 };
enum : int { kWearSet = 1, kWearParts = 2 };

}  // namespace

namespace {

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->Owner()->SetActive(shown);
    }
}

// A picture shows only when it has something to show.
void ShowPicture(const engine::Ref<engine::Texture>& texture,
                 std::shared_ptr<const engine::TextureAsset> image) {
    if (texture) {
        texture->SetImage(image);
        texture->Owner()->SetActive(image != nullptr);
    }
}

}  // namespace

void LayoutColorOption::SetOption(const ParameterArray& param) {
    const engine::Color colour = DiaryRules::LayoutColor(UIParam::Text(param, 0));
    if (syringeTexture) {
        syringeTexture->SetColor(colour);
    }
}

// ---- step components ----

void DiarySlotComponentCtrl::SetQeustionDataSlot(const ParameterArray& param, int stepNumber) {
    const auto kind = UIParam::GetOr<eDiarySlotComponentType>(param, 0, eDiarySlotComponentType::QText_AText);
    const std::string question = UIParam::Text(param, 1);
    const std::string answer = UIParam::Text(param, 2);
    slotComponentType = kind;
    ResourceManager& resources = ResourceManager::Instance();
    Show(questionLabel.Get(), kind != eDiarySlotComponentType::QImg_AText);
    Show(answerLabel.Get(), kind != eDiarySlotComponentType::QText_AImg);
    switch (kind) {
        case eDiarySlotComponentType::QText_AText:
            SetText(questionLabel, TextFormat::Format("Q.{0}", {question}));
            SetText(answerLabel, TextFormat::Format("A.{0}", {answer}));
            break;
        case eDiarySlotComponentType::QText_AImg:
        case eDiarySlotComponentType::QText_AImgAndText:
            SetText(questionLabel, TextFormat::Format("Q.{0}", {question}));
            ShowPicture(answerTexture, resources.GetOtherIconTexture(answer, true));
            if (answerTexture) {
                answerTexture->MakePixelPerfect();
            }
            if (kind == eDiarySlotComponentType::QText_AImgAndText) {
                SetText(answerLabel, TextFormat::Format("A.{0}", {TableText::GetString(answer)}));
            }
            break;
        case eDiarySlotComponentType::QImg_AText:
            ShowPicture(questionTexture, resources.GetOtherIconTexture(question, true));
            SetText(answerLabel, TextFormat::Format("A.{0}", {answer}));
            break;
    }
    // The add-on reads the stored answer: for a chosen row its key, not the text shown.
    if (slotOption) {
        slotOption->SetOption({param.size() > 3 ? UIParam::Text(param, 3) : answer});
    }
    step = stepNumber;
}

void DiarySlotComponentCtrl::SetCharacter(int stepNumber, const std::string& questionKey, const Look& look) {
    step = stepNumber;
    Show(questionLabel.Get(), true);
    SetText(questionLabel, TextFormat::Format("Q. {0}", {TableText::GetString(questionKey)}));
    Show(uICharacter.Get(), true);
    wearDic = look;
    if (Owner()->ActiveInHierarchy()) {
        Dress();
    } else {
        isWearSet = true;
    }
}

void DiarySlotComponentCtrl::OnEnable() {
    if (isWearSet) {
        Dress();
    }
}

void DiarySlotComponentCtrl::Dress() {
    DecoFigures::Dress(uICharacter.Get(), wearDic);
}

void DiarySlotComponentCtrl::SetWearParts(int wearId, int stepNumber) {
    step = stepNumber;
    if (!wearParts) {
        return;
    }
    const auto& wears = TableManager::Instance().wearUIDataDic;
    const auto row = wears.find(wearId);
    ShowPicture(wearParts, row != wears.end() ? ResourceManager::Instance().GetWearIconTexture(row->second.wear_icon)
                                              : nullptr);
}

void DiarySlotComponentCtrl::HideAll() {
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             questionLabel.Get(), answerLabel.Get(), questionTexture.Get(), answerTexture.Get(), wearParts.Get(),
             uICharacter.Get()}) {
        Show(part, false);
    }
}

void DiarySlotComponentCtrl::SetEditBtn(bool shown) {
    if (editBtnObj) {
        editBtnObj->SetActive(shown);
    }
}

void DiarySlotComponentCtrl::OnCilckEditBtn() {
    if (auto* edit = UIManager::Instance().GetCurrentPageInstance<UIDiaryPageEdit>()) {
        edit->EditCompoenet(step);
    }
}

// ---- the page ----

void DiaryPageSlot::SetData(const DiaryPageDetailData& pageData, bool thumbnail, bool isEdit) {
    pageDetailData = pageData;
    isThumbnail = thumbnail;
    type = pageData.type;
    answerListIndex = 0;
    wearListIndex = 0;
    qnaIndex = 0;
    // A step left unshown (a thumbnail's essay, a look past the last) shows nothing of its own.
    for (const auto& component : qnaCtrl) {
        if (component) component->HideAll();
    }
    const TableManager& tables = TableManager::Instance();
    if (type == 1) {
        const auto title = tables.diaryStyleTitleDic.find(pageData.frameID);
        if (!pageData.wearDicList.empty()) {
            ShowWearStep(kWearSet, title != tables.diaryStyleTitleDic.end() ? title->second.style_txt : "",
                         pageData.wearDicList.front());
        }
    } else if (const auto layout = tables.diaryPageLayoutDic.find(pageData.frameID);
               type == 0 && layout != tables.diaryPageLayoutDic.end()) {
        const auto& steps = layout->second.pageDataIDList;
        const int count = std::min<int>(layout->second.page_step_count, static_cast<int>(steps.size()));
        for (int s = 0; s < count; ++s) {
            const auto row = tables.diaryPageDataDic.find(steps[static_cast<size_t>(s)]);
            if (row == tables.diaryPageDataDic.end()) continue;
            const auto& stepData = row->second;
            if (stepData.page_type == kWearStep) {
                if (wearListIndex >= static_cast<int>(pageDetailData.wearDicList.size())) {
                    break;
                }
                ShowWearStep(stepData.type_value, stepData.question_key,
                             pageDetailData.wearDicList[static_cast<size_t>(wearListIndex++)]);
            } else if (stepData.page_type == kQuestionStep) {
                const auto& answers = pageDetailData.answerList;
                const std::string answer = answerListIndex < static_cast<int>(answers.size())
                                               ? answers[static_cast<size_t>(answerListIndex)]
                                               : "";
                ++answerListIndex;
                ShowQuestion(stepData.type_value, TableText::GetString(stepData.question_key), answer);
            }
        }
    }
    if (!isThumbnail) {
        for (const auto& component : qnaCtrl) {
            if (component) component->SetEditBtn(isEdit);
        }
    }
}

DiarySlotComponentCtrl* DiaryPageSlot::NextComponent() {
    const int at = qnaIndex++;
    return at < static_cast<int>(qnaCtrl.size()) ? qnaCtrl[static_cast<size_t>(at)].Get() : nullptr;
}

void DiaryPageSlot::ShowQuestion(int typeValue, const std::string& question, const std::string& answer) {
    DiarySlotComponentCtrl* component = NextComponent();
    if (component == nullptr) {
        return;
    }
    const int stepNumber = qnaIndex - 1;
    using Kind = eDiarySlotComponentType;
    switch (typeValue) {
        case kTextEssay:
            // Other players' own words: only on the page itself, and never read as markup.
            if (!isThumbnail) {
                component->SetQeustionDataSlot({Kind::QText_AText, question, ClubView::PlainText(answer)},
                                               stepNumber);
            }
            break;
        case kTextObjective:
            if (!isThumbnail) {
                component->SetQeustionDataSlot(
                    {Kind::QText_AText, question, TableText::GetString(answer), answer}, stepNumber);
            }
            break;
        case kImageObjective:
            component->SetQeustionDataSlot({Kind::QText_AImg, question, isThumbnail ? answer + "_s" : answer},
                                           stepNumber);
            break;
        case kTextImageObjective:
            component->SetQeustionDataSlot(
                {Kind::QText_AImgAndText, question, isThumbnail ? answer + "_s" : answer}, stepNumber);
            break;
        default:
            break;
    }
}

void DiaryPageSlot::ShowWearStep(int typeValue, const std::string& questionKey,
                                 const DiarySlotComponentCtrl::Look& look) {
    DiarySlotComponentCtrl* component = NextComponent();
    if (component == nullptr) {
        return;
    }
    const int stepNumber = qnaIndex - 1;
    if (typeValue == kWearParts) {
        for (const auto& [wearType, id] : look) {
            if (id > 0) {
                component->SetWearParts(id, stepNumber);
                break;
            }
        }
    } else if (typeValue == kWearSet) {
        component->SetCharacter(stepNumber, questionKey, look);
    }
}
