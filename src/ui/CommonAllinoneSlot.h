#pragma once
// A menu cell of a common grid with several row variants (a title row, a row with an icon, ...):
// the page picks the variant per cell with Init, sets that row's label and sprite, and hides the
// separator line of the last cell.
//
// Template: kTemplate (BuildTemplate), a 200 × 46 cell pivoted at its top-left corner as the
// common grid lays it out, drawn above the card it opens over. Its rows: kIconRow, an icon of the
// common atlas before a caption; kTextRow, a caption alone. Each has its separator line.

#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UICommonGridCell.h"

class CommonAllinoneSlot : public engine::Component, public ICommonGridCell {
public:
    struct Row {
        engine::Ref<engine::GameObject> rootGo;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::GameObject> horizontalLine;  // may be absent
    };

    static constexpr const char* kTemplate = "UI/Components/CommonAllinoneSlot";
    static constexpr int kIconRow = 0;
    static constexpr int kTextRow = 1;
    static constexpr engine::Vec2 kSize{200.0f, 46.0f};
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    std::vector<Row> rowList;

    // Shows the row at `row` (when there is one) and hides every other; the second argument
    // plays no part.
    void Init(int row, bool setHorizontalLine);
    // Shows or hides the separator line of the shown rows, in order, stopping at the first shown
    // row that has no line.
    void SetHorizontalLine(bool set);

    int Index() const override { return index_; }
    void SetIndex(int index) override { index_ = index; }
    engine::GameObject* Go() override { return Owner(); }
    engine::TouchListener* EventListener() override {
        return Owner() ? engine::TouchListener::Get(*Owner()) : nullptr;
    }
    engine::Widget* Widget() override { return Owner() ? engine::Widget::On(*Owner()) : nullptr; }

private:
    int index_ = 0;
};
