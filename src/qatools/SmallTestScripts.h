#pragma once
// Small developer components no player path reaches: an on-screen log panel (LogScript), a test
// of the variable-height recycling grid and of fixed-width word wrapping (TestScriptCh with its
// cell TestScrollCell), and a save-and-load test of a sample JSON document (JsonSaveLoad).

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "ui/UIReuseScrollViewCell.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine
class UIReuseGridTov;

namespace qatools {

class LogScript : public engine::Component {
public:
    engine::GameObject* scrollLog = nullptr;
    engine::GameObject* logView = nullptr;
    engine::Label* logText = nullptr;
    bool isShowing = false;

    void Start() override;
    void Log(std::string_view message);
    void Log(std::string_view tag, std::string_view message);
    void ShowHideLog();
    void ClearLog();
    void AddEnter();

    // "hh:mm:ss" on the twelve-hour clock, without a day-half mark.
    static std::string ClockText(int hour, int minute, int second);
};

class TestScrollCell : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {};

    engine::Widget* sprite = nullptr;

    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
};

class TestScriptCh : public engine::Component {
public:
    engine::Label* labelOne = nullptr;
    engine::Label* labelTwo = nullptr;
    UIReuseGridTov* reuseGridTov = nullptr;
    std::mt19937 random{std::random_device{}()};

    void Start() override;
    void SetData();
    void OnClickButton();

    // `text` wrapped at `lineLimit` pixels by the advances of `fontSize`.
    static std::string Wrap(std::string_view text, float fontSize, float lineLimit = 400.0f);
};

class JsonSaveLoad : public engine::Component {
public:
    struct SaveData {
        int id = 0;
        std::vector<std::string> namelist;
    };

    // Settings: the folder of "savedata.json" (empty: the data folder).
    std::filesystem::path folder;
    std::mt19937 random{std::random_device{}()};

    bool Save();
    bool Load();
    std::filesystem::path File() const;
};

}  // namespace qatools

#endif
