#pragma once
// What the design page crafts, the first item of its parameters.

enum class eDesignPageState {
    DesignCraft = 0,
    Reform = 1,
    Upcycle = 2,
    JangWorkshop = 3,
    SoulRealization = 4,
    ClubCraft = 5,
    SecretLab = 6,
};
