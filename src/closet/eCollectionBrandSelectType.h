#pragma once
// What the collection's brand list is opened for, the first item of its parameters: the player's
// own collection, or picking a brand for the wish list.

enum class eCollectionBrandSelectType { normal = 0, wishList = 1 };
