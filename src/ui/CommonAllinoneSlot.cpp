#include "ui/CommonAllinoneSlot.h"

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
