/*
 * Holds three developer tests that share no state. LogScript writes lines to the engine log and to
 * a label that can be shown, hidden and cleared. TestScriptCh fills a recycling grid with cells of
 * random height, which TestScrollCell applies when it is given the data, and wraps one label's
 * text into another by character widths. JsonSaveLoad writes a sample document and logs parts of
 * it on loading; both go through File, so they meet at the same path.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/SmallTestScripts.h"

#include <ctime>
#include <fstream>

#include <boost/json.hpp>

#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_metrics.h"
#include "engine/widgets/widget.h"
#include "ui/UIReuseGridTov.h"

namespace qatools {
namespace {

namespace json = boost::json;
constexpr std::string_view kTag = "LogScript";

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// ---- the log panel ----

std::string LogScript::ClockText(int hour, int minute, int second) {
    // Hour 0 and hour 12 both show as 12, and 15:04:09 gives 03:04:09.
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return TwoDigits(twelve) + ":" + TwoDigits(minute) + ":" + TwoDigits(second);
}

void LogScript::Start() {
    if (logView != nullptr) {
        logText = logView->GetComponent<engine::Label>();
    }
    // Taken from the object's real state, so the first ShowHideLog flips what is on the screen.
    isShowing = scrollLog != nullptr && scrollLog->ActiveSelf();
}

void LogScript::Log(std::string_view message) { Log("", message); }

void LogScript::Log(std::string_view tag, std::string_view message) {
    const std::string line =
        tag.empty() ? std::string(message) : "[" + std::string(tag) + "]: " + std::string(message);
    engine::Log::Info(kTag, line);
    if (logText == nullptr) {
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Text is added to what is there, so the label grows until ClearLog. Tag net and message ok at
    // 15:04:09 add [03:04:09]::[net]: ok on a new line.
    logText->SetText(logText->Text() + "\n[" +
                     ClockText(local.tm_hour, local.tm_min, local.tm_sec) + "]::" + line);
}

void LogScript::ShowHideLog() {
    isShowing = !isShowing;
    if (scrollLog != nullptr) {
        scrollLog->SetActive(isShowing);
    }
}

void LogScript::ClearLog() {
    if (logText != nullptr) {
        logText->SetText("");
    }
}

void LogScript::AddEnter() {
    if (logText == nullptr) {
        return;
    }
    logText->SetText(logText->Text() + "\n");
    if (scrollLog != nullptr) {
        if (auto* scroll = scrollLog->GetComponentInChildren<engine::ScrollView>()) {
            scroll->SetDragAmount(0.0f, 1.0f);
        }
    }
}

// ---- the grid test ----

void TestScrollCell::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    const auto cell = std::dynamic_pointer_cast<ItemCellData>(CellData);
    if (cell == nullptr || sprite == nullptr) {
        return;
    }
    sprite->SetHeight(static_cast<float>(cell->cellSize));
    // The height must be set before it is read back. The cast drops the fraction, so a height of
    // 251 gives 125 and the position stays on whole units.
    const int halfWidth = static_cast<int>(sprite->Width() / 2);
    const int halfHeight = static_cast<int>(sprite->Height() / 2);
    sprite->Owner()->GetTransform().localPosition = {static_cast<float>(halfWidth),
                                                     static_cast<float>(-halfHeight)};
}

void TestScriptCh::Start() { SetData(); }

void TestScriptCh::SetData() {
    if (reuseGridTov == nullptr) {
        return;
    }
    std::uniform_int_distribution<int> size(100, 399);
    for (int i = 0; i < 100; ++i) {
        auto cell = std::make_shared<TestScrollCell::Cell>();
        cell->cellSize = size(random);
        reuseGridTov->AddItem(cell, false);
    }
    reuseGridTov->UpdateAllCellData(true);
}

std::string TestScriptCh::Wrap(std::string_view text, float fontSize, float lineLimit) {
    std::u32string out;
    float width = 0.0f;
    for (const char32_t c : engine::TextMetrics::Decode(text)) {
        const float advance = engine::TextMetrics::Advance(c, fontSize);
        if (c == U' ') {
            // A space stays while two font sizes still fit after the text so far; otherwise it
            // turns into the line break. At size 20 and limit 400, a space narrower than 40 is
            // kept at width 360 and breaks the line at 361.
            if (width + 2 * fontSize <= lineLimit && width + advance < lineLimit) {
                out += c;
                width += advance;
            } else {
                out += U'\n';
                width = 0.0f;
            }
            continue;
        }
        // A line stays below the limit, not at it: with characters 20 wide and a limit of 400, the
        // 20th would reach 400 and starts the next line.
        if (width + advance >= lineLimit) {
            out += U'\n';
            width = 0.0f;
        }
        out += c;
        width += advance;
    }
    return engine::TextMetrics::Encode(out);
}

void TestScriptCh::OnClickButton() {
    if (labelOne == nullptr || labelTwo == nullptr) {
        return;
    }
    // The font size is that of the label that will show the text, not of the one it comes from, so
    // the widths match the result.
    labelTwo->SetText(Wrap(labelOne->Text(), static_cast<float>(labelTwo->FontSize())));
}

// ---- the JSON save test ----

std::filesystem::path JsonSaveLoad::File() const {
    return (folder.empty() ? engine::DataFolder::Get() : folder) / "savedata.json";
}

bool JsonSaveLoad::Save() {
    std::uniform_real_distribution<double> real(0.0, 10.0);
    std::uniform_int_distribution<int> whole(0, 49);
    json::array reals, wholes;
    for (int i = 0; i < 5; ++i) {
        reals.push_back(real(random));
        wholes.push_back(whole(random));
    }
    const SaveData save{0, {"mina", "jun"}};
    json::array names;
    for (const std::string& name : save.namelist) {
        names.push_back(json::string(name));
    }
    const json::object document{
        {"key-name", "value-data"},
        {"anyname", 1.0},
        {"is-save", true},
        {"arraydata", reals},
        {"newarr", wholes},
        {"parent", json::object{{"child1", 123}, {"child2", 456}}},
        {"class-savedata", json::object{{"id", save.id}, {"namelist", names}}},
    };
    std::ofstream out(File(), std::ios::binary | std::ios::trunc);
    out << json::serialize(document) << "\n";
    // A stream that failed to open stays failed through the write, so this returns false.
    return static_cast<bool>(out);
}

bool JsonSaveLoad::Load() {
    const auto text = engine::ReadWholeFile(File());
    boost::system::error_code error;
    // Without text the parser is not called and the document is null; the test below sends a
    // missing file, bad JSON and a non-object to the same error.
    const json::value document = text ? json::parse(*text, error) : json::value();
    if (!text || error || !document.is_object()) {
        engine::Log::Error("JsonSaveLoad", "cannot read " + File().string());
        return false;
    }
    const json::object& root = document.get_object();
    engine::Log::Info("JsonSaveLoad", "key-value 개수 : " + std::to_string(root.size()));
    // A missing key logs nothing. With each set, an array gives one line per element; otherwise
    // the value is one line.
    const auto log = [&root](std::string_view key, bool each) {
        const json::value* value = root.if_contains(key);
        if (value == nullptr) {
            return;
        }
        if (each && value->is_array()) {
            for (const json::value& element : value->get_array()) {
                engine::Log::Info("JsonSaveLoad", json::serialize(element));
            }
        } else {
            engine::Log::Info("JsonSaveLoad", json::serialize(*value));
        }
    };
    log("class-savedata", false);
    log("arraydata", true);
    // The array from Save gives five lines here and one line with the whole array from the next
    // call.
    log("newarr", true);
    log("newarr", false);
    return true;
}

}  // namespace qatools

#endif
