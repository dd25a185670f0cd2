#pragma once
// What the resource and sound managers read of the content tables, without naming them: the
// picture and music names of a room prop's row, the icon of a wear's and of an item's row, the
// mascot grade of a club level and the kind of a club emblem.
//
// The tables lend their rows at the game's start-up (RegisterTableListeners); every answer is then
// read from the table manager's own rows when asked, so a table loaded later answers at once.
// Without a registration (a build without the tables) no row exists: every id answers as one the
// tables lack, and every club level has the lowest mascot grade.

#include <cstdint>
#include <optional>
#include <string>

class ContentRows {
public:
    // The names a room prop's row gives; they point into the row and last as long as it does.
    struct PropNames {
        const std::string* prefab = nullptr;
        const std::string* middleImage = nullptr;
        const std::string* iconImage = nullptr;
        const std::string* soundName = nullptr;
    };
    // An item row's pictures, by size, pointing into the row.
    struct ItemImages {
        const std::string* largeImage = nullptr;
        const std::string* middleImage = nullptr;
        const std::string* iconImage = nullptr;
    };

    virtual ~ContentRows() = default;

    // The room prop's row; none for an id the prop table lacks.
    virtual std::optional<PropNames> Prop(std::int64_t propId) const = 0;
    // The icon name of a wear's UI row; null for a wear without one.
    virtual const std::string* WearIcon(int wearId) const = 0;
    // An item's UI row; none for an item without one.
    virtual std::optional<ItemImages> ItemIcons(int itemId) const = 0;
    // The mascot grade (1 to 3) a club of this level shows.
    virtual int MascotGrade(int clubLevel) const = 0;
    // The emblem row's emblem_type; none for an emblem the table lacks.
    virtual std::optional<int> EmblemType(int emblemId) const = 0;

    static const ContentRows& Get();
    static void Register(const ContentRows& rows);
};
