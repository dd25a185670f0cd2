/*
 * Shows the title text of an id from the string table, and hides the whole object for id 0.
 */
#include "social/AppellactionSlotCmp.h"

#include <string>

#include "tables/TableManager.h"

void AppellactionSlotCmp::Set(int id) {
    id_ = id;
    if (Owner() == nullptr) {
        return;
    }
    Owner()->SetActive(id != 0);
    if (id != 0 && lbAppellation) {
        lbAppellation->SetText(
            TableManager::Instance().GetString("entitle_name_" + std::to_string(id)));
    }
}
