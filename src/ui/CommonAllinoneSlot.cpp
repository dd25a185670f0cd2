/*
 * Holds the row variants of a menu cell, shows one at a time, and builds the cell's template in
 * code. Init picks the row; SetHorizontalLine acts on whichever row is active, so it has to come
 * after Init.
 */
#include "ui/CommonAllinoneSlot.h"

#include "ui/UITemplateKit.h"

// An index with no row, such as -1, hides them all.
void CommonAllinoneSlot::Init(int row, bool /*setHorizontalLine*/) {
    for (size_t i = 0; i < rowList.size(); ++i) {
        if (rowList[i].rootGo) {
            rowList[i].rootGo->SetActive(static_cast<int>(i) == row);
        }
    }
}

void CommonAllinoneSlot::SetHorizontalLine(bool set) {
    for (const Row& row : rowList) {
        if (!row.rootGo || !row.rootGo->ActiveSelf()) {
            continue;
        }
        if (!row.horizontalLine) {
            return;
        }
        row.horizontalLine->SetActive(set);
    }
}

engine::GameObject* CommonAllinoneSlot::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    constexpr engine::Color kPaper{1.0f, 0.97f, 0.98f, 1.0f};
    constexpr engine::Color kInk{0.25f, 0.2f, 0.25f, 1.0f};
    // The icon's white takes the rose, its dark details stay dark.
    constexpr engine::Color kRose{0.93f, 0.45f, 0.62f, 1.0f};
    constexpr engine::Color kLine{0.85f, 0.78f, 0.82f, 1.0f};
    // Above the card or cell the list opens over, whose own widgets stay below depth 10.
    constexpr int kDepth = 10;
    engine::GameObject* root = kit::BeginRoot("CommonAllinoneSlot", parent);
    auto* slot = root->AddComponent<CommonAllinoneSlot>();
    auto* face = root->AddComponent<engine::Sprite>();
    face->SetColor(kPaper);
    face->SetSize(kSize);
    face->SetPivot({0.0f, 1.0f});
    face->SetDepth(kDepth);
    // The root is pivoted at its top left, so the middle of the 200 by 46 cell is at (100, -23);
    // the rows sit there and their parts are placed from that point.
    const engine::Vec2 middle{kSize.x / 2.0f, -kSize.y / 2.0f};
    // Rows are pushed in this order so that their places in rowList match kIconRow (0) and
    // kTextRow (1), the values Init is given.
    for (const int style : {kIconRow, kTextRow}) {
        Row row;
        row.rootGo = kit::Object(style == kIconRow ? "rowIcon" : "rowText", root, middle, kSize);
        if (style == kIconRow) {
            row.sprite = kit::Icon("sprite", row.rootGo.Get(), {-kSize.x / 2.0f + 26.0f, 0.0f}, {34.0f, 34.0f},
                                   {}, kRose);
            row.sprite->SetDepth(kDepth + 1);
        }
        const bool withIcon = style == kIconRow;
        // Beside the icon at x -74 the caption moves to x 22 and is 140 wide; alone it stays at x
        // 0 and is 188 wide.
        row.label = kit::Label("label", row.rootGo.Get(), {withIcon ? 22.0f : 0.0f, 0.0f},
                               {withIcon ? kSize.x - 60.0f : kSize.x - 12.0f, kSize.y - 8.0f}, 22);
        row.label->SetColor(kInk);
        row.label->SetAlignment(withIcon ? engine::Label::Alignment::Left : engine::Label::Alignment::Center);
        row.label->SetDepth(kDepth + 1);
        engine::Sprite* line = kit::Sprite("horizontalLine", row.rootGo.Get(), {0.0f, -kSize.y / 2.0f + 1.0f},
                                           {kSize.x - 16.0f, 2.0f}, kLine);
        line->SetDepth(kDepth + 1);
        row.horizontalLine = line->Owner();
        slot->rowList.push_back(row);
    }
    // Leaves only the caption row active, so a fresh cell does not show both rows on top of each
    // other.
    slot->Init(kTextRow, true);
    return kit::Finish(root);
}
