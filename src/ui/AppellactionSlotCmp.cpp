#include "ui/AppellactionSlotCmp.h"

#include <string>

#include "tables/TableText.h"

void AppellactionSlotCmp::Set(int id) {
    id_ = id;
    if (Owner() == nullptr) {
        return;
    }
    Owner()->SetActive(id != 0);
    if (id != 0 && lbAppellation) {
        lbAppellation->SetText(TableText::GetString("entitle_name_" + std::to_string(id)));
    }
}
