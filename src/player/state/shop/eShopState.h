#pragma once
// What the shop page sells, the first item of its parameters: the plain shop, the mileage and
// potato shops of a pay item, the fashion week's, the academy's and the exhibition's.

enum class eShopState {
    normal = 1,
    mileage = 2,
    potato = 3,
    fashionWeek = 4,
    fashionAcademy = 5,
    exhibition = 6,
};
