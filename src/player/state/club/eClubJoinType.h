#pragma once
// How a club takes new members. Plain, so the player's club record can name it.

// auto: anyone joins at once; manual: the master accepts each request.
enum class eClubJoinType { autoJoin = 0, manual = 1 };
