#pragma once
// A page of another content that the wear search narrows: it keeps only its own rows of the wears
// found and says whether any were left. The search popup asks the page on screen for it, so it
// needs to know no such page.

#include <vector>

#include "tables/TableManager.h"

class WearSearchTarget {
public:
    virtual ~WearSearchTarget() = default;

    // False when none of its rows are among the wears: the search then stays up to be changed.
    virtual bool SetSearchItem(const std::vector<TableManager::WearData>& wears) = 0;
};
