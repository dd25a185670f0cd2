#pragma once
// The templates of the academy's pages, popups and cells: the academy page and its popups, the
// tier-up announcement and the temple girl's news (Rows), and the fashion week's, the rankings',
// the season results' and the style-arena event's (WeekRows, AcademyWeekTemplates.cpp).

#include <vector>

#include "engine/object.h"
#include "ui/UITemplateList.h"

class UICurtainBackground;

namespace AcademyTemplates {

// The stage backdrop of the academy's and the fashion week's pages, first under `parent` so that
// everything after it stands in front.
UICurtainBackground* Curtain(engine::GameObject* parent);

std::vector<UITemplateRow> Rows();
std::vector<UITemplateRow> WeekRows();
// The training, the temple and the skill cards (GrowthTemplates.cpp).
std::vector<UITemplateRow> GrowthRows();
// The skill cards (SkillCardTemplates.cpp).
std::vector<UITemplateRow> SkillCardRows();
// The dispatch page, its item cell and the set-up popups (DispatchTemplates.cpp).
std::vector<UITemplateRow> DispatchRows();
// The fashion-week event's set page and its recipe and package popups (SuperKTemplates.cpp).
std::vector<UITemplateRow> SuperKRows();

}  // namespace AcademyTemplates
