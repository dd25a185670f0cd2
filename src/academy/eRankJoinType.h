#pragma once
// Which competition a ranking page shows.

enum class eRankJoinType { FashionWeek = 0, FashionAcademy = 1 };
