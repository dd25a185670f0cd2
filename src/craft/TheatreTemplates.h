#pragma once
// The designer theatre's page templates.

#include <vector>

#include "ui/UITemplateList.h"

namespace TheatreTemplates {

std::vector<UITemplateRow> Rows();
// The designer conversation's page and row (TheatreTalkTemplates.cpp), gathered by Rows().
std::vector<UITemplateRow> TalkRows();
// The workshop's job-start popup and the slot list of the workshop and dispatch
// (WorkshopTemplates.cpp), gathered by Rows().
std::vector<UITemplateRow> WorkshopRows();

}  // namespace TheatreTemplates
