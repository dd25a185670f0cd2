#pragma once
// What the package contents popup is asked to show, the first item of its parameters: a cash-shop
// row, a reward table id, a comeback reward row, an event package row or a selectable set.

enum class eInappPackageInfoType {
    package = 0,
    rewards = 1,
    comebackUser = 2,
    eventPackage = 3,
    setSelect = 4
};
