/*
 * Turns rows of text into diary pages and sends them one at a time. LoadData parses the two files
 * into answerList and styleDic; BuildLayoutPage joins a row with the layout's steps into a page;
 * Send posts it and waits, frame by frame, until DiaryCreateCallBack clears isWait or the time
 * runs out. CoSetData loads the files itself, while CoCustomSet uses whatever rows are already
 * held. The routines return no value, so a fault travels through the failed flag, which both test
 * after each Send.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/DiaryMaker.h"

#include <charconv>
#include <chrono>
#include <memory>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "tables/TableManager.h"

namespace qatools {
namespace {

constexpr std::string_view kTag = "DiaryMaker";
constexpr int kCustomLayout = 104;
constexpr int kStyleStep = 2;
// The page_type of a layout step that takes an outfit; a step of another type takes a text answer.
constexpr int kWearTypes = 29;

// Keeps empty parts, so columns hold their places: "a", tab, tab, "b" gives three parts. Empty
// text gives one empty part, so the result has a front in every case. The parts are views into the
// text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A number cell; the carriage return a line's last cell keeps is no part of the number.
bool WholeNumber(std::string_view cell, int& value) {
    if (!cell.empty() && cell.back() == '\r') {
        cell.remove_suffix(1);
    }
    // The whole cell must be used up: "12" passes, while "12a", an empty cell, a leading blank or
    // a number too large for int fails. A failed call may still have written the value, as "12a"
    // leaves 12.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return error == std::errc() && end == cell.data() + cell.size();
}

// The data lines of a file: the header skipped, up to the first line whose first cell is empty.
std::vector<std::vector<std::string_view>> Records(std::string_view text) {
    std::vector<std::vector<std::string_view>> records;
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string_view> cells = Split(lines[i], '\t');
        // A newline at the end of the file leaves one last empty line, which stops the loop here
        // as well.
        if (cells.front().empty()) {
            break;
        }
        records.push_back(std::move(cells));
    }
    return records;
}

}  // namespace

// Appends to the rows, and those read before a bad line stay. The line's first cell is used only
// in the error text, so a stored row starts with the page head.
bool DiaryMaker::ParseLayout(std::string_view text, std::vector<std::vector<std::string>>& rows,
                             std::string* error) {
    for (const auto& cells : Records(text)) {
        int head = 0;
        if (cells.size() < 2 || !WholeNumber(cells[1], head)) {
            *error = "a page head is no whole number: " + std::string(cells.front());
            return false;
        }
        // Copies the views into strings, because the rows outlive the file's text.
        rows.emplace_back(cells.begin() + 1, cells.end());
    }
    return true;
}

// Column 0 is the style key and columns 1 to 29 are the wear ids, each column number being the
// wear type's number. An empty or absent cell means 0, so a line that ends after column 5 gives 0
// for types 6 to 29.
bool DiaryMaker::ParseStyle(std::string_view text, tsl::ordered_map<int, Outfit>& styles,
                            std::string* error) {
    for (const auto& cells : Records(text)) {
        int key = 0;
        if (!WholeNumber(cells[0], key)) {
            *error = "a style key is no whole number: " + std::string(cells[0]);
            return false;
        }
        Outfit outfit;
        for (int type = 1; type <= kWearTypes; ++type) {
            std::string_view cell =
                static_cast<size_t>(type) < cells.size() ? cells[static_cast<size_t>(type)] : "";
            if (!cell.empty() && cell.back() == '\r') {
                cell.remove_suffix(1);
            }
            int wear = 0;
            if (!cell.empty() && !WholeNumber(cell, wear)) {
                *error = "style " + std::to_string(key) + " has a wear that is no whole number";
                return false;
            }
            outfit[static_cast<eWearType>(type)] = wear;
        }
        // A key that comes twice keeps the outfit of its later line.
        styles[key] = std::move(outfit);
    }
    return true;
}

// Rows are added to those already in answerList, while a style replaces the one held under the
// same key. The error is logged here, so callers need only stop.
bool DiaryMaker::LoadData() {
    const std::filesystem::path folder =
        editorFolder.empty() ? engine::DataFolder::Get() / "Editor" : editorFolder;
    std::string error;
    const auto layout = engine::ReadWholeFile(folder / "DiaryLayout.txt");
    const auto style = engine::ReadWholeFile(folder / "DiaryStyle.txt");
    if (!layout || !style) {
        error = "cannot read " + (folder / (layout ? "DiaryStyle.txt" : "DiaryLayout.txt")).string();
    } else if (ParseLayout(*layout, answerList, &error) && ParseStyle(*style, styleDic, &error)) {
        return true;
    }
    engine::Log::Error(kTag, error);
    failed = true;
    return false;
}

void DiaryMaker::DiaryCreateCallBack(const ParameterArray&) {
    // Ends the wait in Send.
    isWait = false;
    ++createdCnt;
}

// Takes the page by value, since a routine can outlive its caller's variables. A timeout is
// reported through failed alone, with createdCnt unchanged.
engine::Routine DiaryMaker::Send(DiaryPageDetailData page) {
    // The request call is given no page, only a callback and a number, so the page has to be in
    // DataManager beforehand.
    DataManager::Instance().currentDiaryPageDetailData = std::move(page);
    // Set before the request goes out: were it set afterwards, an answer arriving within the call
    // would be overwritten and the loop would wait until the timeout.
    isWait = true;
    // The request holds a handle to this maker, not the maker itself: an answer after the maker
    // is gone is dropped.
    engine::Ref<DiaryMaker> self(this);
    NetworkManager::Instance().RequestDiaryPageCreate(
        [self](const ParameterArray& results) {
            if (self) {
                self->DiaryCreateCallBack(results);
            }
        },
        0);
    // A steady clock is not moved by changes to the system time. The cast is needed because the
    // timeout is a fractional number of seconds.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(answerTimeout));
    while (isWait) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            engine::Log::Error(kTag, "the page-create request was not answered; giving up");
            failed = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Walks the layout's steps in order, step k reading cell k + 1. With steps question, style,
// question and the row 104, A, 7, B, the page gets the answers A and B and outfit 7. With
// currentOutfit the 7 is ignored but still takes up its column, so B stays the second answer. On
// failure the page may be partly filled and is not to be sent.
bool DiaryMaker::BuildLayoutPage(int layoutId, const std::vector<std::string>& cells,
                                 bool currentOutfit, DiaryPageDetailData& page,
                                 std::string* error) const {
    const TableManager& tables = TableManager::Instance();
    const auto layout = tables.diaryPageLayoutDic.find(layoutId);
    if (layout == tables.diaryPageLayoutDic.end()) {
        *error = "no diary layout " + std::to_string(layoutId);
        return false;
    }
    page.type = 0;
    page.frameID = layoutId;
    const std::vector<int>& steps = layout->second.pageDataIDList;
    for (size_t k = 0; k < steps.size(); ++k) {
        const auto step = tables.diaryPageDataDic.find(steps[k]);
        // A step id missing from the table counts as a question.
        const bool style = step != tables.diaryPageDataDic.end() &&
                           step->second.page_type == kStyleStep;
        // Comes before the cell check, so a style step worn from the current outfit needs no cell.
        if (style && currentOutfit) {
            page.wearDicList.push_back(DataManager::Instance().wearCurrentDic);
            continue;
        }
        // Cell 0 is the row's page head; step k's value follows it.
        if (k + 1 >= cells.size()) {
            *error = "step " + std::to_string(k + 1) + " of layout " + std::to_string(layoutId) +
                     " has no cell in its row";
            return false;
        }
        const std::string& cell = cells[k + 1];
        if (!style) {
            page.answerList.push_back(cell);
            continue;
        }
        int key = 0;
        // A cell that is no number and a key that no style has end alike, in the refusal below.
        const auto outfit = WholeNumber(cell, key) ? styleDic.find(key) : styleDic.end();
        if (outfit == styleDic.end()) {
            *error = "no style " + cell;
            return false;
        }
        page.wearDicList.push_back(outfit->second);
    }
    return true;
}

void DiaryMaker::Start() { StartRoutine(CoCustomSet()); }

// Loads nothing itself: row i of answerList must be there before page i is built, if the layout
// has question steps.
engine::Routine DiaryMaker::CoCustomSet() {
    for (int i = 0; i < customPageCount; ++i) {
        // The answers of layout 104's question steps come from the layout file's row i, the
        // style steps from the outfit worn now; a row the file never gave is refused.
        static const std::vector<std::string> kNoRow;
        const std::vector<std::string>& row =
            static_cast<size_t>(i) < answerList.size() ? answerList[static_cast<size_t>(i)] : kNoRow;
        DiaryPageDetailData page;
        std::string error;
        if (!BuildLayoutPage(kCustomLayout, row, true, page, &error)) {
            engine::Log::Error(kTag, "page " + std::to_string(i) + " refused: " + error +
                                         " (load the files first)");
            failed = true;
            co_return;
        }
        co_await Send(std::move(page));
        if (failed) {
            co_return;
        }
    }
}

// The length of a row's head picks the kind of page. A head of three characters, such as 104, is a
// layout id and the remaining cells feed its steps. Another length makes a style page: the row 12,
// 7 gives type 1, frame 12 and the outfit of style 7.
engine::Routine DiaryMaker::CoSetData() {
    engine::Log::Info(kTag, "DataLoadStart");
    if (!LoadData()) {
        co_return;
    }
    engine::Log::Info(kTag, "DataLoadComplete");
    engine::Log::Info(kTag, "DiaryCreateStart");
    // The loop holds a reference into answerList across the waits in Send, so the list must not
    // change while this routine runs.
    for (const std::vector<std::string>& row : answerList) {
        int head = 0;
        // The result can be ignored because ParseLayout refuses a row whose head is no whole
        // number.
        WholeNumber(row[0], head);
        DiaryPageDetailData page;
        std::string error;
        if (row[0].size() == 3) {
            if (!BuildLayoutPage(head, row, false, page, &error)) {
                engine::Log::Error(kTag, error);
                failed = true;
                co_return;
            }
        } else {
            int key = 0;
            const auto outfit =
                row.size() > 1 && WholeNumber(row[1], key) ? styleDic.find(key) : styleDic.end();
            if (outfit == styleDic.end()) {
                engine::Log::Error(kTag, "no style for the style page " + row[0]);
                failed = true;
                co_return;
            }
            page.type = 1;
            page.frameID = head;
            page.wearDicList.push_back(outfit->second);
        }
        co_await Send(std::move(page));
        if (failed) {
            co_return;
        }
    }
    engine::Log::Info(kTag, "DiaryCreateComplete");
    co_await engine::NextFrame{};
    // Reached only when every row was sent; the early returns leave the owner in place, with
    // failed still readable.
    engine::Destroy(Owner());
}

}  // namespace qatools

#endif
