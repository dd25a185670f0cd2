#pragma once
// The QA command's offline tools: checkers that read a content folder's tables, pictures and
// templates (and, for the text keys, a source folder) and write their reports into the result
// folder, with no server.
//
//   runway-qa --content DIR --out DIR TOOL [--sources DIR]
//
// Tools: route-check, route-data-check (the route rows checked against their sources too),
// wear-art-check, wear-data-match (templates without a table row, icons without a picture),
// text-key-check.

#ifdef RUNWAY_QA_TOOLS

#include <ostream>
#include <string>
#include <string_view>

namespace qatools {

struct ContentToolOptions {
    std::string tool;
    std::string content;  // a folder laid out like the project's content/
    std::string out;      // reports, and the scratch data folder while the tool runs
    std::string sources;  // the folder of sources the text-key finder reads
};

bool IsContentTool(std::string_view tool);

// 0 when the tool found nothing wrong, 1 when it reported findings, 2 when it could not run.
int RunContentTool(const ContentToolOptions& options, std::ostream& out);

}  // namespace qatools

#endif
