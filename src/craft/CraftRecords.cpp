// Decoding of a collected workshop craft.

#include "craft/CraftRecords.h"

#include "core/TolerantConverters.h"
#include "engine/log.h"

void RecvWorkshopComplete::Init() {
    // Both are emptied first, so after a repeated call at most one of them is set: the wear for
    // result 1, the item for 0, and neither for other values.
    wearData.reset();
    itemData.reset();
    if (result == 1) {
        ServerWearData wear;
        ReadGameRecord(result_value, wear);
        wearData = std::move(wear);
    } else if (result == 0) {
        ServerItemData item;
        ReadGameRecord(result_value, item);
        itemData = std::move(item);
    } else {
        engine::Log::Error("RecvWorkshopComplete", "wrong result value :" + std::to_string(result));
    }
}
