#pragma once
// The diary page maker: fills the signed-in test account's diary by sending the diary's ordinary
// page-create request many times, one page after another. On start, 300 pages on layout 104 with
// the current outfit; by hand (CoSetData), one page per row of two tab-separated files in the
// Editor folder of the data folder: "DiaryLayout.txt" (the pages) and "DiaryStyle.txt" (the
// outfits the rows name).
//
// A page that needs an answer no row holds is refused with a log line and ends the routine; a
// page-create request left unanswered for `answerTimeout` seconds ends it too.

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "ui/UIParam.h"

struct DiaryPageDetailData;

namespace qatools {

class DiaryMaker : public engine::Component {
public:
    using Outfit = tsl::ordered_map<eWearType, int>;

    std::vector<std::vector<std::string>> answerList;
    tsl::ordered_map<int, Outfit> styleDic;
    bool isWait = false;

    // Settings: the folder of the two files (empty: "Editor" in the data folder), how many pages
    // the start routine makes, and how long one page may wait for its answer.
    std::filesystem::path editorFolder;
    int customPageCount = 300;
    double answerTimeout = 30.0;
    // Pages the server took, and whether a routine ended on a fault (with its log line).
    int createdCnt = 0;
    bool failed = false;

    void Start() override;
    engine::Routine CoCustomSet();
    engine::Routine CoSetData();
    // False (with a log line) when a file is missing or a number does not parse.
    bool LoadData();
    void DiaryCreateCallBack(const ParameterArray& results);

    // The page rows of a layout file's text, and the outfits of a style file's text; false, with
    // `error`, for a cell that should be a whole number and is not.
    static bool ParseLayout(std::string_view text, std::vector<std::vector<std::string>>& rows,
                            std::string* error);
    static bool ParseStyle(std::string_view text, tsl::ordered_map<int, Outfit>& styles,
                           std::string* error);

private:
    engine::Routine Send(DiaryPageDetailData page);
    // A question-and-answer page on `layoutId` from a layout row (cell 0 its head); style steps
    // wear the current outfit when `currentOutfit`, else the style the step's cell names.
    bool BuildLayoutPage(int layoutId, const std::vector<std::string>& cells, bool currentOutfit,
                         DiaryPageDetailData& page, std::string* error) const;
};

}  // namespace qatools

#endif
