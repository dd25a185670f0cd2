/*
 * Supplies the fallback index for cells that do not bring their own.
 */
#include "ui/UIReuseScrollViewCell.h"

#include "engine/log.h"

int UIReuseScrollViewCell::Index() const {
    engine::Log::Warning("UIReuseScrollViewCell", "override me");
    return 0;
}
