/*
 * Runs one named content check over a folder of game tables and turns its result into an exit
 * code. RunContentTool picks the entry from Tools(), brings up an engine, loads the tables into a
 * scratch folder under the result folder and then calls the entry's function. Those functions
 * share one contract: a count of findings, or -1 with the error text set. Checks that work across
 * frames are driven by RunUntil, and the wear checks get their counts back by reading the lines of
 * the reports they wrote.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/QaContentTools.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/WearTemplates.h"
#include "engine/assets.h"
#include "qatools/ContentTables.h"
#include "qatools/FindNotUsingLanguageDataKey.h"
#include "qatools/GetRouteCheck.h"
#include "qatools/csImgAndPrefebNullCheck.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;

// The tool's findings count, or -1 when it could not run (with `error`).
using Tool = std::function<int(const ContentToolOptions&, std::ostream&, std::string&)>;

int RouteCheck(const ContentToolOptions& o, std::ostream& out, std::string& error) {
    GetRouteCheck check(o.out);
    if (!check.Check(&error)) {
        return -1;
    }
    out << "route check: " << check.errorWearIDDic.size() << " wears without a route, "
        << check.wearGetRouteDataListDic.size() << " wears indexed\n";
    return static_cast<int>(check.errorWearIDDic.size());
}

// The route check, then every route row checked against the source it names: the rows that fail
// fill "RouteError.txt" beside the wear report.
int RouteDataCheck(const ContentToolOptions& o, std::ostream& out, std::string& error) {
    GetRouteCheck check(o.out);
    if (!check.Check(&error)) {
        return -1;
    }
    check.CheckRouteData();
    if (!check.PrintError(&error)) {
        return -1;
    }
    out << "route data check: " << check.errorRoute.size() << " route rows that fail, "
        << check.errorWearIDDic.size() << " wears without a route\n";
    // A wear without a route counts beside the failing rows, so 3 bad rows and 2 such wears give
    // 5.
    return static_cast<int>(check.errorRoute.size() + check.errorWearIDDic.size());
}

// Steps the engine until `done`, at most `frames` frames.
bool RunUntil(const std::function<bool()>& done, int frames = 10000000) {
    engine::Engine& engine = engine::Engine::Get();
    // The condition is tested before each step, so one that already holds costs no frame. When the
    // limit runs out it is tested once more below, which lets the last frame still count.
    for (int frame = 0; frame < frames && !done(); ++frame) {
        engine.RunFrames(1);
    }
    return done();
}

// A file that cannot be opened yields no lines and so counts as 0. A last line without a line end
// still counts, while a final line end adds none.
int LineCount(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    return lines;
}

// The template files the game registers at start.
constexpr const char* kTemplateFiles[] = {"Templates/wear_templates", "Templates/deco_templates",
                                          "Templates/brandzone_templates",
                                          "Templates/room_templates"};

// The wear art checker over the game's templates, reporting into the result folder.
csImgAndPrefebNullCheck* NewWearArtCheck(const ContentToolOptions& o) {
    for (const char* templates : kTemplateFiles) {
        WearTemplates::Register(templates);
    }
    auto* object = engine::GameObject::Create("csImgAndPrefebNullCheck");
    auto* check = object->AddComponent<csImgAndPrefebNullCheck>();
    check->reportFolder = o.out;
    check->iconFolder = fs::path(o.content) / "Icon_Wear";
    return check;
}

int WearArtCheck(const ContentToolOptions& o, std::ostream& out, std::string& error) {
    auto* check = NewWearArtCheck(o);
    // The component removes itself during the run, so the raw pointer may dangle; the reference
    // turns empty instead and doubles as the signal that the reports are done.
    engine::Ref<csImgAndPrefebNullCheck> alive(check);
    check->StartIconPrefabCheck();
    // The check destroys its own object when both reports are written.
    if (!RunUntil([&alive] { return !alive || alive->failed; }) || alive) {
        // Reached on a failed check as well as on the frame limit: in both cases the object is
        // still there.
        error = "the wear art check did not end";
        return -1;
    }
    // Two report lines make one finding here, so a nullIcon.txt of 6 lines gives 3 icons.
    const int icons = LineCount(fs::path(o.out) / "nullIcon.txt") / 2;
    const int templates = LineCount(fs::path(o.out) / "nullPrefab.txt") / 2;
    out << "wear art check: " << icons << " icons and " << templates
        << " templates that do not load\n";
    return icons + templates;
}

// Wear templates that no row of the wear UI table names, and icons the table names that have no
// picture.
int WearDataMatch(const ContentToolOptions& o, std::ostream& out, std::string& error) {
    auto* check = NewWearArtCheck(o);
    engine::RoutineHandle templates = check->StartRoutine(check->NotFoundWearData());
    if (!RunUntil([&templates] { return !templates.IsRunning(); }) || check->failed) {
        error = "the wear data match could not write its reports";
        return -1;
    }
    check->IconMissMatch();
    if (check->failed) {
        error = "the wear data match could not write its reports";
        return -1;
    }
    // One line is one finding in these two reports, so the count is not halved as in WearArtCheck.
    const int orphans = LineCount(fs::path(o.out) / "DataMissMatch.txt");
    const int icons = LineCount(fs::path(o.out) / "IconMissMatch.txt");
    out << "wear data match: " << orphans << " templates without a table row, " << icons
        << " icons without a picture\n";
    return orphans + icons;
}

int TextKeyCheck(const ContentToolOptions& o, std::ostream& out, std::string& error) {
    if (o.sources.empty()) {
        error = "--sources is needed";
        return -1;
    }
    auto* object = engine::GameObject::Create("FindNotUsingLanguageDataKey");
    auto* finder = object->AddComponent<FindNotUsingLanguageDataKey>();
    finder->scriptFolder = o.sources;
    finder->reportFolder = o.out;
    // The wait ends on done alone and failed is looked at afterwards, so a finder that fails must
    // set done too or it waits out the frame limit.
    if (!RunUntil([finder] { return finder->done; }) || finder->failed) {
        error = "the text-key check could not read or write its files";
        return -1;
    }
    out << "text-key check: " << finder->fileList.size() << " sources, "
        << finder->isUsingKeyDic.size() << " keys used nowhere\n";
    return static_cast<int>(finder->isUsingKeyDic.size());
}

struct Entry {
    std::string_view name;
    Tool run;
};

// Built once on the first call and kept for the life of the program, so the Entry pointer
// RunContentTool takes from it stays valid.
const std::array<Entry, 5>& Tools() {
    static const std::array<Entry, 5> tools = {{
        {"route-check", RouteCheck},
        {"route-data-check", RouteDataCheck},
        {"wear-art-check", WearArtCheck},
        {"wear-data-match", WearDataMatch},
        {"text-key-check", TextKeyCheck},
    }};
    return tools;
}

}  // namespace

bool IsContentTool(std::string_view tool) {
    for (const Entry& entry : Tools()) {
        if (entry.name == tool) {
            return true;
        }
    }
    return false;
}

int RunContentTool(const ContentToolOptions& o, std::ostream& out) {
    const Entry* entry = nullptr;
    for (const Entry& e : Tools()) {
        if (e.name == o.tool) {
            entry = &e;
        }
    }
    if (entry == nullptr || o.content.empty() || o.out.empty()) {
        out << "--content, --out and a content tool are needed\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(o.out, ec);
    const fs::path work = fs::path(o.out) / ".tables";
    std::string error;
    // Stays negative when the tables do not load, so that case and a tool returning -1 share the
    // error path below.
    int found = -1;
    {
        // The block ends the engine's life before the scratch tables are deleted.
        engine::Engine engine;
        engine::Log::SetEnabled(false);
        engine::Assets::SetContentRoot(o.content);
        if (LoadContentTables(o.content, work, &error)) {
            found = entry->run(o, out, error);
        }
    }
    fs::remove_all(work, ec);
    if (found < 0) {
        out << o.tool << ": " << error << "\n";
        return 2;
    }
    return found == 0 ? 0 : 1;
}

}  // namespace qatools

#endif
