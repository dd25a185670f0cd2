#pragma once
// What the wish-list popup shows, the first item of its parameters: the player's wish list, or
// the materials of the running craft event.

enum class eWishListType { wishList = 0, eventCraft = 1 };
