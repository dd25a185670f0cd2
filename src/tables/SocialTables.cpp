// The shaping of the diary tables' rows as they are filed.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "tables/SocialTables.h"

namespace {

using Layout = SocialTables::DiaryPageLayout;
using PageData = SocialTables::DiaryPageData;

// The step and answer columns by number (index 0 is column 1).
constexpr std::array<int Layout::*, Layout::kStepFields> kStepColumns = {
    &Layout::step_1, &Layout::step_2, &Layout::step_3, &Layout::step_4, &Layout::step_5,
    &Layout::step_6, &Layout::step_7, &Layout::step_8, &Layout::step_9, &Layout::step_10,
};

constexpr std::array<std::optional<std::string> PageData::*, PageData::kAnswerFields>
    kAnswerColumns = {
        &PageData::answer_1,  &PageData::answer_2,  &PageData::answer_3,  &PageData::answer_4,
        &PageData::answer_5,  &PageData::answer_6,  &PageData::answer_7,  &PageData::answer_8,
        &PageData::answer_9,  &PageData::answer_10, &PageData::answer_11, &PageData::answer_12,
        &PageData::answer_13, &PageData::answer_14, &PageData::answer_15, &PageData::answer_16,
};

// How many numbered columns a count names: a count past the columns is cut to them, a count of
// 0 or below names none.
std::size_t ColumnsNamed(int count, std::size_t columns) {
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), columns);
}

}  // namespace

void SocialTables::BuildPageDataIDList(DiaryPageLayout& layout) {
    layout.pageDataIDList.clear();
    const std::size_t steps = ColumnsNamed(layout.page_step_count, kStepColumns.size());
    for (std::size_t j = 0; j < steps; ++j) {
        layout.pageDataIDList.push_back(layout.*kStepColumns[j]);
    }
}

void SocialTables::BuildAnswerList(DiaryPageData& page) {
    page.answerList.clear();
    const std::size_t answers = ColumnsNamed(page.answer_count, kAnswerColumns.size());
    for (std::size_t j = 0; j < answers; ++j) {
        if (const std::optional<std::string>& answer = page.*kAnswerColumns[j]) {
            page.answerList.push_back(*answer);
        }
    }
}
