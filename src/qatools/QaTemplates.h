#pragma once
// The templates of the testers' pages and popups: the brand-zone test page with its row and
// gift popup, and the sapphire cheat popup. A build without the QA tools has none of them.

#include <vector>

#include "ui/UITemplateList.h"

namespace QaTemplates {

std::vector<UITemplateRow> Rows();

}  // namespace QaTemplates
