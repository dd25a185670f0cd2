#pragma once
// The one force lookup of a temple girl at a likeability level, shared by the friend buff
// (DataManager::GetTempleGirlBuff) and the temple's display: the level row's force_level (the
// level itself when the level table has no row for it) indexes her force's rows.

#include "tables/AcademyTables.h"

namespace TempleForce {

int ForceLevelOf(const AcademyTables& tables, int likeLevel);
// Null, with an error line, when the force has no row at that force level.
const AcademyTables::GirlTempleForceData* Lookup(const AcademyTables& tables, int forceId, int likeLevel);

}  // namespace TempleForce
